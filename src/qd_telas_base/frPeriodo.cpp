/*
 * Lets the user set a first and a last day through a list of ready-made periods, typing, arrow
 * keys, month buttons or a calendar dialog. Each way writes into the two date edits, which hold
 * the frame's only copy of the period; the getters read it back from there. A change in either
 * edit runs edtDataChange, which clears the list's choice unless the list itself is writing, and
 * then tells the host. The dialog uses TCalendarioPeriodo, a calendar that selects a range with
 * Shift and limits its length.
 */
#include "frPeriodo.h"
#include "uCalendarioPeriodo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <ztButton.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace frPeriodo_impl {

const char* const DicaData =
    "Use as setas(Up / Down) ou (Page Up / Page Down) do teclado para modificar a data. ";

struct TIntervalo {
    TDateTime Inicio;
    TDateTime Fim;
};

// EndOfTheMonth gives the last instant of the month, so DateOf drops the time: a moment in
// February 2024 yields 29/02/2024 at midnight.
TDateTime UltimoDiaDoMes(TDateTime Data) { return DateOf(EndOfTheMonth(Data)); }

// The ready-made period Indice (0 to 9) counted from Hoje.
std::optional<TIntervalo> PeriodoPronto(int Indice, TDateTime Hoje) {
    // The cases follow the order of the texts added to cboPeriodo; a change in one needs the same
    // change in the other. IncMonth falls back to the month's last day when the day does not exist
    // there: from 31/01/2025, case 2 reaches 28/02/2025 and gives 01/02/2025 to 28/02/2025. The
    // 15-day periods include both ends, so case 3 from 10/03 runs to 25/03, 16 days. Index -1,
    // nothing chosen, gives no period.
    switch (Indice) {
        case 0: return TIntervalo{Hoje, Hoje};
        case 1: return TIntervalo{StartOfTheMonth(Hoje), UltimoDiaDoMes(Hoje)};
        case 2: {
            const TDateTime mes = IncMonth(Hoje, 1);
            return TIntervalo{StartOfTheMonth(mes), UltimoDiaDoMes(mes)};
        }
        case 3: return TIntervalo{Hoje, IncDay(Hoje, 15)};
        case 4: return TIntervalo{StartOfTheMonth(Hoje), Hoje};
        case 5: {
            const TDateTime mes = IncMonth(Hoje, -1);
            return TIntervalo{StartOfTheMonth(mes), UltimoDiaDoMes(mes)};
        }
        case 6: return TIntervalo{Hoje, UltimoDiaDoMes(Hoje)};
        case 7: return TIntervalo{IncDay(Hoje, -15), Hoje};
        case 8: return TIntervalo{StartOfTheYear(Hoje), Hoje};
        case 9: return TIntervalo{Hoje, DateOf(EndOfTheYear(Hoje))};
        default: return std::nullopt;
    }
}

QString DataOuInterrogacao(const QVariant& Data) {
    if (VarIsClear(Data)) return QStringLiteral("(?)");
    return FormatDateTime(FormatSettings.ShortDateFormat, VarToDateTime(Data));
}

// The picker, built at run time: the first and last day chosen, or nothing
// when the user gave up.
class TfrmEscolhaData : public TForm {
public:
    TfrmEscolhaData() {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);   // no border icons
        SetCaption(QStringLiteral("Escolha a data"));
        SetPosition(poScreenCenter);
        QFont fonte(QStringLiteral("Tahoma"));
        fonte.setPixelSize(11);
        setFont(fonte);
        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);   // auto-sized round the calendar
        MonthCalendar1 = new TCalendarioPeriodo(this, QStringLiteral("MonthCalendar1"));
        // Today is selected at the start, so Ok without a click returns today as both ends.
        MonthCalendar1->SetSelecao(ToQDate(Date()), ToQDate(Date()));
        layout->addWidget(MonthCalendar1);
        auto* botoes = new QHBoxLayout;
        botoes->addStretch();
        auto* ok = new TztButton(this, QStringLiteral("btnOk"));
        ok->SetCaption(QStringLiteral("&Ok"));
        ok->SetDefault(true);
        ok->SetModalResult(mrOk);
        auto* cancelar = new TztButton(this, QStringLiteral("btnCancelar"));
        cancelar->SetCaption(QStringLiteral("Ca&ncelar"));
        cancelar->SetCancel(true);
        cancelar->SetModalResult(mrCancel);
        botoes->addWidget(ok);
        botoes->addWidget(cancelar);
        layout->addLayout(botoes);
        resize(178, 227);
    }
    TCalendarioPeriodo* MonthCalendar1;
};

std::optional<TIntervalo> EscolherDatas() {
    TFormPtr<TfrmEscolhaData> form(TForm::Create<TfrmEscolhaData>());
    if (form->ShowModal() != mrOk) return std::nullopt;
    return TIntervalo{FromQDate(form->MonthCalendar1->SelecaoInicio()),
                      FromQDate(form->MonthCalendar1->SelecaoFim())};
}

}  // namespace frPeriodo_impl

// ---- TCalendarioPeriodo --------------------------------------------------------------------

TCalendarioPeriodo::TCalendarioPeriodo(QWidget* Parent, const QString& Nome) : QCalendarWidget(Parent) {
    setObjectName(Nome);
    setGridVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Ligar(this, &QCalendarWidget::selectionChanged, this, &TCalendarioPeriodo::SelecaoAlterada);
}

void TCalendarioPeriodo::SetSelecao(const QDate& Inicio, const QDate& Fim) {
    Marcar(Inicio, Fim);
    FAncora = FInicio;
    // Without the blocker setSelectedDate could run SelecaoAlterada, which would shrink the range
    // just marked to a single day.
    const QSignalBlocker bloqueio(this);
    setSelectedDate(FInicio);
}

void TCalendarioPeriodo::Marcar(const QDate& De, const QDate& Ate) {
    // The old range loses its highlight while FInicio and FFim still hold it.
    Destacar(FInicio, FFim, false);
    FInicio = std::min(De, Ate);
    FFim = std::max(De, Ate);
    // daysTo leaves out one end, so a difference equal to the limit is already one day too many.
    // With a limit of 31, De 01/03 and Ate 10/04 differ by 40, and FFim becomes 31/03; with De and
    // Ate exchanged, FInicio becomes 11/03. De, the anchor, stays in place.
    if (FInicio.daysTo(FFim) >= FMaxSelectRange) {   // cut on the side the user moved
        if (Ate < De)
            FInicio = FFim.addDays(1 - FMaxSelectRange);
        else
            FFim = FInicio.addDays(FMaxSelectRange - 1);
    }
    Destacar(FInicio, FFim, true);
}

// A plain click sets a new anchor and a one-day range; with Shift the anchor stays and the range
// runs from it to the clicked day. A click on 10, then Shift on 15 and on 5, gives 10 to 10, 10 to
// 15 and 5 to 10.
void TCalendarioPeriodo::SelecaoAlterada() {
    const QDate dia = selectedDate();
    const bool estender = (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) && FAncora.isValid();
    if (!estender) FAncora = dia;
    Marcar(FAncora, dia);
}

void TCalendarioPeriodo::Destacar(const QDate& Inicio, const QDate& Fim, bool Ligado) {
    // Before the first selection the range is null. addDays on a null date returns null again, so
    // the loop below would never end.
    if (!Inicio.isValid()) return;
    QTextCharFormat formato;
    if (Ligado) {
        formato.setBackground(palette().highlight());
        formato.setForeground(palette().highlightedText());
    }
    for (QDate d = Inicio; d <= Fim; d = d.addDays(1)) setDateTextFormat(d, formato);
}

// ---- TfmePeriodo ---------------------------------------------------------------------------

TfmePeriodo::TfmePeriodo(QWidget* Owner) : TFrame(Owner) {
    CriarComponentes();
    SetDataInicial(QVariant::fromValue(Date()));
    SetDataFinal(QVariant::fromValue(Date()));
}

void TfmePeriodo::CriarComponentes() {
    using namespace frPeriodo_impl;
    setAutoFillBackground(true);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, Qt::white);
    setPalette(cores);
    resize(250, 57);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* linha1 = new QHBoxLayout;
    Label21 = new QLabel(QStringLiteral("&Período:"), this);
    Label21->setObjectName(QStringLiteral("Label21"));
    cboPeriodo = new QComboBox(this);
    cboPeriodo->setObjectName(QStringLiteral("cboPeriodo"));
    cboPeriodo->addItems({QStringLiteral("Hoje"), QStringLiteral("Este Mês"), QStringLiteral("Próximo Mês"),
                          QStringLiteral("Próximos 15 dias"), QStringLiteral("Desde o início do mês até agora"),
                          QStringLiteral("Mês Anterior"), QStringLiteral("De agora até o final do mês"),
                          QStringLiteral("Ultimos 15 dias"), QStringLiteral("Desde o início do ano até agora"),
                          QStringLiteral("De agora até o final do ano")});
    cboPeriodo->setMaxVisibleItems(10);
    // Adding items to an empty combo selects the first, so the choice is cleared after filling;
    // the frame opens on today's dates with no ready-made period marked.
    cboPeriodo->setCurrentIndex(-1);
    cboPeriodo->setFixedWidth(209);
    linha1->addWidget(Label21);
    linha1->addWidget(cboPeriodo);
    linha1->addStretch();
    layout->addLayout(linha1);

    auto* linha2 = new QHBoxLayout;
    linha2->setSpacing(1);
    auto NovaData = [&](const char* Nome) {
        auto* edit = new TztEdit(this, QString::fromLatin1(Nome));
        edit->SetEditStyle(esDateTime);
        // The system's short date (dd/mm/yyyy), as every other date on screen:
        // a typed "01/09/2026" must not come back as "1/9/2026" on leaving.
        // 65 pixels fit the widest date in Tahoma; a substituted font may need more.
        edit->setFixedWidth(std::max(65, edit->fontMetrics().horizontalAdvance(QStringLiteral("30/12/2026")) + 12));
        edit->setToolTip(QString::fromUtf8(DicaData));
        edit->installEventFilter(this);
        linha2->addWidget(edit);
        return edit;
    };
    auto NovoBotao = [&](const char* Nome, const char* Legenda) {
        auto* botao = new TSpeedButton(this, QString::fromLatin1(Nome));
        botao->SetCaption(QString::fromLatin1(Legenda));
        botao->SetFlat(true);
        linha2->addWidget(botao);
        return botao;
    };
    edtDataIni = NovaData("edtDataIni");
    btnDlgGetData1 = NovoBotao("btnDlgGetData1", "...");
    linha2->addSpacing(6);
    edtDataFin = NovaData("edtDataFin");
    btnDlgGetData2 = NovoBotao("btnDlgGetData2", "...");
    linha2->addSpacing(6);
    btnMesAnterior = NovoBotao("btnMesAnterior", "<");
    btnProxMes = NovoBotao("btnProxMes", ">");
    linha2->addStretch();
    layout->addLayout(linha2);
    // Alt+P goes to the first date, not to the list beside the label.
    Label21->setBuddy(edtDataIni);

    // Connected last, so that filling the list and clearing its choice above do not call the
    // handlers.
    Ligar(cboPeriodo, &QComboBox::currentIndexChanged, this, &TfmePeriodo::cboPeriodoChange);
    Ligar(edtDataIni, &QLineEdit::textChanged, this, &TfmePeriodo::edtDataChange);
    Ligar(edtDataFin, &QLineEdit::textChanged, this, &TfmePeriodo::edtDataChange);
    Ligar(btnMesAnterior, &QToolButton::clicked, this, &TfmePeriodo::btnMesAnteriorClick);
    Ligar(btnProxMes, &QToolButton::clicked, this, &TfmePeriodo::btnProxMesClick);
    Ligar(btnDlgGetData1, &QToolButton::clicked, this, &TfmePeriodo::btnDlgGetData1Click);
    Ligar(btnDlgGetData2, &QToolButton::clicked, this, &TfmePeriodo::btnDlgGetData2Click);
}

// An empty edit gives Null, which AsString shows as "(?)" and GetPeriodo passes on.
QVariant TfmePeriodo::GetData(const TztEdit* Edit) {
    if (Edit->IsEmpty()) return Null();
    return QVariant::fromValue(DateOf(Edit->AsDateTime()));
}

void TfmePeriodo::SetData(TztEdit* Edit, const QVariant& Valor) {
    if (VarIsClear(Valor))
        Edit->SetText(QString());
    else
        Edit->SetAsDateTime(DateOf(VarToDateTime(Valor)));
}

QVariant TfmePeriodo::GetDataInicial() const { return GetData(edtDataIni); }

void TfmePeriodo::SetDataInicial(const QVariant& Valor) { SetData(edtDataIni, Valor); }

QVariant TfmePeriodo::GetDataFinal() const { return GetData(edtDataFin); }

void TfmePeriodo::SetDataFinal(const QVariant& Valor) { SetData(edtDataFin, Valor); }

QString TfmePeriodo::AsString() const {
    using frPeriodo_impl::DataOuInterrogacao;
    return Format(QStringLiteral("Período de %s a %s"),
                  {DataOuInterrogacao(GetDataInicial()), DataOuInterrogacao(GetDataFinal())});
}

// Each call builds a new period from the edits, so one already handed out does not follow later
// changes.
IPeriodoPtr TfmePeriodo::GetPeriodo() const { return std::make_shared<TPeriodo>(GetDataInicial(), GetDataFinal()); }

void TfmePeriodo::cboPeriodoChange() {
    const auto periodo = frPeriodo_impl::PeriodoPronto(cboPeriodo->currentIndex(), Date());
    // edtDataChange sets the index to -1 when a date is changed by hand, which comes back here;
    // returning leaves the dates as typed.
    if (!periodo) return;
    // While FSetting is true, edtDataChange keeps the list's choice, which the first date written
    // would otherwise clear. The host's AoAlterar still runs, so between the two writes it can see
    // the new first day with the old last day. The scope guard resets the flag on an exception
    // too.
    FSetting = true;
    const auto fim = qScopeGuard([this] { FSetting = false; });
    edtDataIni->SetAsDateTime(periodo->Inicio);
    edtDataFin->SetAsDateTime(periodo->Fim);
}

void TfmePeriodo::edtDataChange() {
    if (!FSetting) cboPeriodo->setCurrentIndex(-1);
    if (AoAlterar) AoAlterar(this);
}

// Counts from the first date alone; the last date is replaced whatever it was. From 15/01/2025 to
// 20/03/2025, one month ahead gives 01/02/2025 to 28/02/2025.
void TfmePeriodo::MudarMes(int Meses) {
    const TDateTime inicio = StartOfTheMonth(IncMonth(edtDataIni->AsDateTime(), Meses));
    edtDataIni->SetAsDateTime(inicio);
    edtDataFin->SetAsDateTime(frPeriodo_impl::UltimoDiaDoMes(inicio));
}

void TfmePeriodo::btnMesAnteriorClick() { MudarMes(-1); }

void TfmePeriodo::btnProxMesClick() { MudarMes(1); }

void TfmePeriodo::btnDlgGetData1Click() {
    const auto escolha = frPeriodo_impl::EscolherDatas();
    if (!escolha) return;
    edtDataIni->SetAsDateTime(escolha->Inicio);
    // A single day picked changes the first date alone; a range sets both. Picking 05/03 leaves
    // the last date as it was, picking 05/03 to 09/03 replaces it.
    if (escolha->Fim > escolha->Inicio) edtDataFin->SetAsDateTime(escolha->Fim);
}

void TfmePeriodo::btnDlgGetData2Click() {
    const auto escolha = frPeriodo_impl::EscolherDatas();
    if (!escolha) return;
    // The mirror of the other button: a single day goes to the last date and leaves the first.
    if (escolha->Fim > escolha->Inicio) edtDataIni->SetAsDateTime(escolha->Inicio);
    edtDataFin->SetAsDateTime(escolha->Fim);
}

bool TfmePeriodo::eventFilter(QObject* Alvo, QEvent* Evento) {
    if (Evento->type() != QEvent::KeyPress || (Alvo != edtDataIni && Alvo != edtDataFin)) return false;
    int dias = 0;
    switch (VirtualKey(static_cast<QKeyEvent*>(Evento)->key())) {
        // Up and Page Up go forward in time: on 28/02/2025 Up gives 01/03/2025, and Page Down on
        // 05/03/2025 gives 23/02/2025.
        case VK_PRIOR: dias = 10; break;
        case VK_NEXT: dias = -10; break;
        case VK_UP: dias = 1; break;
        case VK_DOWN: dias = -1; break;
        default: return false;
    }
    auto* edit = static_cast<TztEdit*>(Alvo);
    if (edit->IsEmpty()) return false;   // no date to move
    Guard([&] { edit->SetAsDateTime(IncDay(edit->AsDateTime(), dias)); });
    // The key is used up, so the edit does not act on it as well.
    return true;
}

bool EscolherDatasNoCalendario(TDateTime& Inicio, TDateTime& Fim) {
    const auto escolha = frPeriodo_impl::EscolherDatas();
    // On cancel Inicio and Fim keep the caller's values.
    if (!escolha) return false;
    Inicio = escolha->Inicio;
    Fim = escolha->Fim;
    return true;
}
