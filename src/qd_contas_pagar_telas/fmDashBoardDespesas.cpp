/*
 * Shows a year of expenses for the current company against the year before and against the
 * budgets, as totals, quarters, two pies, two bar charts and two line charts. CriarComponentes
 * builds the widgets, FormCreate fills the two lookup lists and subscribes to a database event,
 * and FormShow makes the first load. Showing the form, the update button and the event end in
 * Atualizar, which reruns the queries through Abrir and rewrites labels and charts, while a lookup
 * list reloads just its own line chart. The year is read from the edit box through Ano() each
 * time. Charts, titles, print buttons and the cases of Imprimir share one index from 0 to 5, so
 * they have to be reordered together.
 */
#include "fmDashBoardDespesas.h"

#include "repCustomDespesasMensais.h"
#include "repDespesasAnoAtuallXAnterior.h"
#include "repDespesasAnualXMeta.h"
#include "repResumoDespesas.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <IBEvents.h>
#include <SysUtils.h>
#include <TeEngine.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <fmDlgStatus.h>
#include <uAppCoreValores.h>
#include <ztDBEdits.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace fmDashBoardDespesas_impl {

// These are Windows colour values, not Qt's RGB order, so they have to pass through CorWindows:
// 0x4F4FFF becomes red 255, green 79, blue 79. Slices take them in order, largest amount first.
const QRgb PaletaCategorias[30] = {0x4F4FFF, 0x80FFFF, 0x5CCBB3, 0xA8A8FF, 0xE4CB89, 0xFF88F7, 0xACFF91, 0x6FC2FB,
                                   0xDA833A, 0x7AB470, 0x6C809F, 0xD99AE9, 0x31E8F7, 0xEF6371, 0xB9F0A2, 0xFF9D9D,
                                   0x3A577E, 0xB7D984, 0x7C3AE9, 0xB0FFFF, 0xFEDE72, 0x2F2FFF, 0xC0C0C0, 0xEAEAEA,
                                   0x468A1A, 0xD6C49E, 0x1CE3CB, 0x427841, 0xFFFFFF, 0x2F4DC6};
const QRgb PaletaCentrosCusto[30] = {0xD99AE9, 0x5BF2FF, 0xFEDE72, 0x4F4FFF, 0x7AB470, 0x6C809F, 0xFF88F7, 0xA8A8FF,
                                     0x80FFFF, 0xACFF91, 0xFF9D9D, 0xE4CB89, 0x31E8F7, 0xB9F0A2, 0x3A577E, 0xB7D984,
                                     0x6FC2FB, 0xB0FFFF, 0x2F2FFF, 0xDA833A, 0xC0C0C0, 0xEAEAEA, 0xEF6371, 0xD6C49E,
                                     0x468A1A, 0x1CE3CB, 0x7C3AE9, 0x427841, 0xFFFFFF, 0x2F4DC6};

// Windows colour values keep blue in the high byte and red in the low one.
QColor CorWindows(QRgb Valor) { return QColor(int(Valor & 0xFF), int((Valor >> 8) & 0xFF), int((Valor >> 16) & 0xFF)); }

// The same pair marks the years in the monthly bars and, in the line charts, the budget (this one)
// and the expenses (the next one).
const QColor CorAnoAnterior = CorWindows(0x8080FF);
const QColor CorAnoCorrente = CorWindows(0xC5BA5A);

// In chart order, indexed like the arrays in CriarComponentes. The texts hold accented UTF-8 and
// are converted with fromUtf8 there.
const char* const Titulos[6] = {"Despesas por Categorias",
                                "Despesas por Centros de Custos",
                                "Despesas por Mês (R$)",
                                "Despesas Por Centros de Custo X Total Metas (R$)",
                                "Despesas X Metas (Categorias)",
                                "Despesas X Metas (Centros de Custos)"};

// Opens a query for one year. The SQL must contain :ano and :acodempresa, because both are bound
// without a check. Filtro is the name of an extra integer parameter, not SQL text: the caller must
// already have put the matching condition into Sql, and leaves Filtro empty when there is none.
IConsultaPtr Abrir(const QString& Sql, int Ano, const QString& Filtro = {}, const QVariant& Valor = {}) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->ParamByName(QStringLiteral("ano")).SetAsInteger(Ano);
    // Each company sees its own expenses and budgets only.
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    if (!Filtro.isEmpty()) q->ParamByName(Filtro).SetAsInteger(Valor.toInt());
    q->Open();
    return q;
}

// Meant for an aggregate without group by, which gives one row even when no expense matches, so
// the first field can be read without testing Eof. The temporary query stays alive until the value
// has been taken.
Currency Soma(const QString& Sql, int Ano) { return Abrir(Sql, Ano)->Fields()[0].AsCurrency(); }

// The change in percent, a rate of two amounts; none over a year of ten centavos or less.
double Variacao(Currency Atual, Currency Anterior) {
    // For example 150.00 after 120.00 gives 25, and 90.00 after 120.00 gives -25. With a previous
    // amount of zero the result is 0, which avoids the division and shows as no change.
    return Anterior > Currency::FromUnits(1000) ? (Atual - Anterior).ToDouble() / Anterior.ToDouble() * 100 : 0;
}

QString Moeda(Currency Valor) { return Format(QStringLiteral("%.2m"), {Valor}); }

// The twelve month columns of the current row, as running totals when Acumulado.
void Meses(IConsulta& Q, TChartSeries& Serie, bool Acumulado, bool Rotulos, const QColor& Cor = {}) {
    // With monthly values 100, 50 and 0 the points are 100, 150, 150 when Acumulado, else 100, 50,
    // 0. The row must have the columns M_01 to M_12; the two-digit padding in the name matters.
    double soma = 0;
    for (int m = 1; m <= 12; ++m) {
        const double v = Q.FieldByName(QStringLiteral("M_%1").arg(m, 2, 10, QLatin1Char('0'))).AsFloat();
        soma = Acumulado ? soma + v : v;
        Serie.Add(soma, Rotulos ? TqrCustomDespesasMensais::AbreviacaoMes(m) : QString(), Cor);
    }
}

// Twelve points at zero: a bar series of a year without rows.
void Zeros(TChartSeries& Serie, bool Rotulos) {
    // Keeps twelve positions on the axis, so the bars of the other series still stand over their
    // own months.
    for (int m = 1; m <= 12; ++m) Serie.Add(0.0, Rotulos ? TqrCustomDespesasMensais::AbreviacaoMes(m) : QString());
}

// Describes an empty chart; the values come later from the refresh methods. These address
// Series[0] and Series[1] by position, so the order of the AddSeries calls is part of the
// contract.
TChartDescription Grafico(TChartSeriesKind Tipo, const QString& Titulo, const QString& Serie1, const QString& Serie2) {
    TChartDescription g;
    g.Title = Titulo;
    g.LegendAlignment = Qt::AlignBottom;
    g.LeftAxis.ValueFormat = Tipo == skLine ? QStringLiteral("#,##0.##") : QStringLiteral("#,##0.00");
    // A pie has one series, named after the chart, and ignores Serie1 and Serie2. Its values are
    // already percentages when they are added.
    if (Tipo == skPie) {
        g.AddSeries(skPie, Titulo).ValueFormat = QStringLiteral("##0.0 %");
        return g;
    }
    g.AddSeries(Tipo, Serie1).ValueFormat = QStringLiteral("#,##0.00");
    g.AddSeries(Tipo, Serie2).ValueFormat = QStringLiteral("#,##0.00");
    return g;
}

}  // namespace fmDashBoardDespesas_impl

using namespace fmDashBoardDespesas_impl;

QColor CorFatia(const QRgb (&Paleta)[30], int Indice) {
    // The palette is used as it stands for 0 to 29. Past that, index 30 gives hue 30 * 137 % 360 =
    // 150 and index 31 gives 287, so neighbouring slices stay well apart in colour.
    if (Indice < 30) return CorWindows(Paleta[Indice]);
    // Spread over the hues by the golden angle; every component stays within 0..254.
    const QColor c = QColor::fromHsv((Indice * 137) % 360, 150, 230);
    return QColor(std::min(c.red(), 254), std::min(c.green(), 254), std::min(c.blue(), 254));
}

TfrmDashBoardDespesas::TfrmDashBoardDespesas(QWidget* Owner) : TForm(Owner) {
    setObjectName(QStringLiteral("frmDashBoardDespesas"));
    SetCaption(QStringLiteral("DASHBOARD - Financeiro"));
    CriarComponentes();
}

// The event handler captures this form and writes to its labels and charts, so the subscription is
// dropped before anything else is torn down.
TfrmDashBoardDespesas::~TfrmDashBoardDespesas() { FEventos.reset(); }

void TfrmDashBoardDespesas::CriarComponentes() {
    // Under the shops' 768 lines, with the title bar and the taskbar.
    resize(1180, 690);
    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    principal->addLayout(topo);
    // Builds one indicator box. Rotulo and Perc may be null: without Rotulo the title label is not
    // kept for later changes, and without Perc the box has neither a percentage nor the footer, so
    // Rodape is ignored.
    const auto indicador = [&](const QString& Titulo, QLabel** Rotulo, QLabel*& Valor, QLabel** Perc,
                               const QString& Rodape) {
        auto* caixa = new QGroupBox(this);
        auto* l = new QVBoxLayout(caixa);
        auto* t = new QLabel(Titulo, caixa);
        t->setStyleSheet(QStringLiteral("font-weight: bold"));
        if (Rotulo) *Rotulo = t;
        Valor = new QLabel(QStringLiteral("R$ 0,00"), caixa);
        Valor->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold"));
        l->addWidget(t);
        l->addWidget(Valor);
        if (Perc) {
            *Perc = new QLabel(QStringLiteral("0,00%"), caixa);
            l->addWidget(*Perc);
            l->addWidget(new QLabel(Rodape, caixa));
        }
        topo->addWidget(caixa);
    };
    indicador(QStringLiteral("Total Despesas"), &lblTituloTotal, lblTotal, &lblPercTotal,
              QStringLiteral("(x ano anterior)"));
    indicador(QStringLiteral("Total Despesas Ano Ant."), &lblTituloTotalAnt, lblTotalAnt, nullptr, {});
    // The quarter titles are fixed, so no pointer to them is kept; index 0 holds the first
    // quarter, as in AtualizarTotais.
    for (int t = 0; t < 4; ++t)
        indicador(QString::fromUtf8("%1° Trimestre").arg(t + 1), nullptr, lblTrimestre[size_t(t)],
                  &lblPercTrimestre[size_t(t)], QStringLiteral("(x trimestre ano anterior)"));

    auto* opcoes = new QGroupBox(QString::fromUtf8("Opções"), this);
    auto* lo = new QGridLayout(opcoes);
    edtAno = new TztEdit(opcoes, QStringLiteral("edtAno"));
    edtAno->SetEditStyle(esInteger);
    edtAno->SetMaxLength(4);
    edtAno->setFixedWidth(56);
    auto* rotuloAno = new QLabel(QStringLiteral("&Ano"), opcoes);
    rotuloAno->setBuddy(edtAno);
    btnAnoUp = new QToolButton(opcoes);
    btnAnoUp->setObjectName(QStringLiteral("btnAnoUp"));
    btnAnoUp->setArrowType(Qt::UpArrow);
    btnAnoDown = new QToolButton(opcoes);
    btnAnoDown->setObjectName(QStringLiteral("btnAnoDown"));
    btnAnoDown->setArrowType(Qt::DownArrow);
    // Without a focus policy a click on an arrow leaves the focus in the year box, so typing and
    // the arrow keys go on working there.
    for (QToolButton* b : {btnAnoUp, btnAnoDown}) {
        b->setFixedSize(18, 11);
        b->setFocusPolicy(Qt::NoFocus);
    }
    btnAtualizar = new QPushButton(QStringLiteral("&Atualizar"), opcoes);
    btnAtualizar->setObjectName(QStringLiteral("btnAtualizar"));
    lo->addWidget(rotuloAno, 0, 0);
    lo->addWidget(edtAno, 0, 1);
    lo->addWidget(btnAnoUp, 0, 2, Qt::AlignBottom);
    lo->addWidget(btnAnoDown, 1, 2, Qt::AlignTop);
    lo->addWidget(btnAtualizar, 2, 0, 1, 3);
    topo->addWidget(opcoes);

    auto* grade = new QGridLayout;
    principal->addLayout(grade, 1);
    // These three arrays run in parallel with Titulos and btnImprimir. The pies have empty series
    // names because Grafico takes their title instead.
    const TChartSeriesKind tipos[6] = {skPie, skPie, skBar, skBar, skLine, skLine};
    const char* series[6][2] = {{"", ""},
                                {"", ""},
                                {"Ano Anterior", "Ano Corrente"},
                                {"Despesas", "Metas (Geral)"},
                                {"Despesas", "Meta"},
                                {"Despesas", "Meta"}};
    // Addresses of the members, so that the loop can fill them; the refresh methods use these
    // members directly and need all six to be set.
    TChart** graficos[6] = {&chtCategorias,     &chtCentrosCusto,    &chtDespesasMes,
                            &chtDespesasXMetas, &chtMetasCategorias, &chtMetasCentrosCusto};
    for (int i = 0; i < 6; ++i) {
        auto* celula = new QVBoxLayout;
        auto* cabecalho = new QHBoxLayout;
        celula->addLayout(cabecalho);
        auto* g = new TChart(this, QStringLiteral("cht%1").arg(i));
        g->SetDescription(Grafico(tipos[i], QString::fromUtf8(Titulos[i]), QString::fromUtf8(series[i][0]),
                                  QString::fromUtf8(series[i][1])));
        // Three rows of charts under the indicators within 768 lines.
        g->setMinimumHeight(150);
        *graficos[i] = g;
        // The last two charts, 4 and 5, get a lookup list in their header to narrow them to one
        // category or one cost centre.
        if (i >= 4) {
            auto* lista = new TDBLookupComboBox(this, i == 4 ? QStringLiteral("dlcbCategorias") : QStringLiteral("dlcbCentrosCusto"));
            lista->SetListField(QStringLiteral("DESCRICAO"));
            lista->setMinimumWidth(220);
            (i == 4 ? dlcbCategorias : dlcbCentrosCusto) = lista;
            cabecalho->addWidget(lista);
        }
        cabecalho->addStretch();
        auto* imprimir = new QToolButton(this);
        imprimir->setObjectName(QStringLiteral("btnImprimir%1").arg(i));
        imprimir->setText(QStringLiteral("Imprimir"));
        imprimir->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        btnImprimir[size_t(i)] = imprimir;
        cabecalho->addWidget(imprimir);
        celula->addWidget(g, 1);
        // Two charts to a row: index 3 lands in row 1, column 1.
        grade->addLayout(celula, i / 2, i % 2);
        // The index is captured by value, since the loop variable is gone by the time the button
        // is clicked.
        Ligar(imprimir, &QToolButton::clicked, this, [this, i] { Imprimir(i); });
    }
    Ligar(btnAtualizar, &QPushButton::clicked, this, &TfrmDashBoardDespesas::btnAtualizarClick);
    // The arrows step from whatever Ano() makes of the text, so with an empty box they count from
    // the current year. They change the box alone and load nothing.
    Ligar(btnAnoUp, &QToolButton::clicked, this, [this] { edtAno->SetAsInteger(Ano() + 1); });
    Ligar(btnAnoDown, &QToolButton::clicked, this, [this] { edtAno->SetAsInteger(Ano() - 1); });
    // While the year box has the focus the update button is the default one, so Enter reloads the
    // dashboard; on leaving the box this is undone.
    Ligar(edtAno, &TztCustomEdit::Enter, this, [this] { btnAtualizar->setDefault(true); });
    Ligar(edtAno, &TztCustomEdit::Exit, this, [this] { btnAtualizar->setDefault(false); });
}

void TfrmDashBoardDespesas::FormCreate() {
    // The query is kept as a member because the lookup list reads from it for as long as the form
    // lives. Its first select supplies the row with key 0, which Escolhido turns into "no filter".
    FCategorias = ConsultaFactory->NovaConsulta();
    // The "all" row stands even for a company with no category of its own.
    FCategorias->GetSQL().SetText(
        QStringLiteral("select 0 codigo, 'Todas' descricao from rdb$database\r\nunion\r\n"
                       "select acodcategoria codigo, case when descricao_curta is null then adescricao else "
                       "descricao_curta end descricao from categoria where acodempresa = :acodempresa"));
    FCategorias->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    FCategorias->Open();
    dsCategorias.SetDataSet(FCategorias->GetDataSet());
    dlcbCategorias->SetKeyField(QStringLiteral("CODIGO"));
    dlcbCategorias->SetListSource(&dsCategorias);
    FCentrosCusto = ConsultaFactory->NovaConsulta();
    FCentrosCusto->GetSQL().SetText(
        QStringLiteral("select 0 id, 0 codigo, 'Todos' descricao from rdb$database\r\nunion\r\n"
                       "select id, codigo, case when descricao_curta is null then descricao else descricao_curta end "
                       "descricao from centro_custos where acodempresa = :acodempresa"));
    FCentrosCusto->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    FCentrosCusto->Open();
    dsCentrosCusto.SetDataSet(FCentrosCusto->GetDataSet());
    // The key is the internal id and not the visible code, because the expenses refer to a cost
    // centre by centro_custo_id, which AtualizarLinhas compares with this key.
    dlcbCentrosCusto->SetKeyField(QStringLiteral("ID"));
    dlcbCentrosCusto->SetListSource(&dsCentrosCusto);
    // Selects the row with key 0 in both lists by walking back from the last row and stopping at
    // the match, since its position in the union is not assumed. If no row had that key, the first
    // one would stay selected.
    for (TDBLookupComboBox* l : {dlcbCategorias, dlcbCentrosCusto})
        for (int i = l->count() - 1; i >= 0; --i) {
            l->setCurrentIndex(i);
            if (VarToStr(l->KeyValue()) == u"0") break;
        }
    // Connected after the preselection above, so that moving through the rows does not run a chart
    // query for each step.
    Ligar(dlcbCategorias, &QComboBox::currentIndexChanged, this, &TfrmDashBoardDespesas::dlcbCategoriasChange);
    Ligar(dlcbCentrosCusto, &QComboBox::currentIndexChanged, this, &TfrmDashBoardDespesas::dlcbCentrosCustoChange);
    edtAno->SetAsInteger(YearOf(Date()));
    QPixmap glifo;
    CarregarImagemDaBarra(14, glifo);
    for (QToolButton* b : btnImprimir) b->setIcon(glifo);

    const TDBContext ctx = TDBContext::Compartilhado();
    // Without a shared database there is no subscription and EventoRegistrado stays false; the
    // form then still reloads through the button.
    if (!ctx.Database) return;
    FEventos = std::make_unique<TIBEvents>();
    FEventos->SetDatabase(ctx.Database);
    FEventos->Events().Add(QStringLiteral("DASHBOARD_DESP_EVENT"));
    // The year is read when the event arrives, so the reload follows what is in the box at that
    // moment and not the year of the last load.
    FEventos->OnEventAlert = [this](const QString&, int, bool&) { Atualizar(Ano()); };
    FEventos->RegisterEvents();
}

void TfrmDashBoardDespesas::FormShow() { Atualizar(Ano()); }

bool TfrmDashBoardDespesas::EventoRegistrado() const { return FEventos && FEventos->Registered(); }

// An empty or non-numeric box counts as the current year, so callers get a number in any case. In
// the methods with a parameter called Ano, that parameter hides this method.
int TfrmDashBoardDespesas::Ano() const { return StrToIntDef(edtAno->Text().trimmed(), YearOf(Date())); }

void TfrmDashBoardDespesas::FormKeyDown(Word& Key, TShiftState Shift) {
    // Up and Down step the year only while the year box is active and Shift is not held; other
    // keys, and these keys elsewhere, go on to the base form.
    if ((Key == VK_UP || Key == VK_DOWN) && !(Shift & ssShift) && ActiveControl() == edtAno) {
        edtAno->SetAsInteger(Ano() + (Key == VK_UP ? 1 : -1));
        // Zero marks the key as used up, so nothing further acts on it.
        Key = 0;
        return;
    }
    TForm::FormKeyDown(Key, Shift);
}

void TfrmDashBoardDespesas::btnAtualizarClick() { Atualizar(Ano()); }

void TfrmDashBoardDespesas::MostrarPercentual(QLabel& Rotulo, double Valor) {
    Rotulo.setText(Format(QStringLiteral("%.2f%%"), {Valor}));
    QPalette p = Rotulo.palette();
    // The normal colour is taken from the parent, because the label's own palette may still hold
    // the red or green of an earlier call.
    QColor cor = Rotulo.parentWidget() ? Rotulo.parentWidget()->palette().color(QPalette::WindowText)
                                       : p.color(QPalette::WindowText);
    // An increase in expenses is the bad case, hence red. The small margin keeps rounding noise
    // around zero, such as 0.00005, in the neutral colour.
    if (Valor > 0.0001) cor = Qt::red;
    else if (Valor < -0.0001) cor = Qt::darkGreen;
    p.setColor(QPalette::WindowText, cor);
    Rotulo.setPalette(p);
}

void TfrmDashBoardDespesas::Atualizar(int Ano) {
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Coletando dados... isso pode levar alguns minutos"));
    // Closes the status window on any way out, including an exception thrown by one of the queries
    // below.
    const auto fechar = qScopeGuard([status] { FecharStatus(status); });
    // Everything is set back to zero first, so a query that fails halfway does not leave figures
    // of the former year beside new ones.
    for (QLabel* l : {lblTotal, lblTotalAnt, lblTrimestre[0], lblTrimestre[1], lblTrimestre[2], lblTrimestre[3]})
        l->setText(QStringLiteral("R$ 0,00"));
    for (QLabel* l : {lblPercTotal, lblPercTrimestre[0], lblPercTrimestre[1], lblPercTrimestre[2], lblPercTrimestre[3]})
        MostrarPercentual(*l, 0);
    AtualizarTotais(Ano);
    AtualizarBarras(Ano);
    AtualizarPizzas(Ano);
    AtualizarLinhas(chtMetasCentrosCusto, false, Ano);
    AtualizarLinhas(chtMetasCategorias, true, Ano);
}

void TfrmDashBoardDespesas::AtualizarTotais(int Ano) {
    const QString total = QStringLiteral("select sum(d.valor) valor from despesas d where extract(year from d.dh_mov) = :ano and d.acodempresa = :acodempresa");
    // The percentage compares the whole of the previous year, so for the year in progress it sets
    // the amounts recorded so far against twelve full months.
    const Currency atual = Soma(total, Ano), anterior = Soma(total, Ano - 1);
    lblTotal->setText(Moeda(atual));
    lblTotalAnt->setText(Moeda(anterior));
    MostrarPercentual(*lblPercTotal, Variacao(atual, anterior));
    lblTituloTotal->setText(Format(QStringLiteral("Despesa Total em %.4d"), {Ano}));
    lblTituloTotalAnt->setText(Format(QStringLiteral("Despesa Total em %.4d"), {Ano - 1}));

    // Builds four conditional sums, so one query brings all quarters in a single row: t = 2 gives
    // months 4 to 6 as trim_2.
    QStringList trimestres;
    for (int t = 1; t <= 4; ++t)
        trimestres << QStringLiteral("sum(case when extract(month from d.dh_mov) between %1 and %2 then d.valor else 0 "
                                     "end) trim_%3")
                          .arg(3 * t - 2)
                          .arg(3 * t)
                          .arg(t);
    const QString sql = QStringLiteral("select ") + trimestres.join(QStringLiteral(", ")) +
                        QStringLiteral(" from despesas d where extract(year from d.dh_mov) = :ano and d.acodempresa = :acodempresa");
    // The same SQL runs twice and differs in the bound year only. As an aggregate without group by
    // it gives one row for an empty year too, so Eof is not tested.
    IConsultaPtr atuais = Abrir(sql, Ano), anteriores = Abrir(sql, Ano - 1);
    for (int t = 0; t < 4; ++t) {
        // Fields are read by position, which matches the order in which the sums were joined
        // above.
        const Currency a = atuais->Fields()[t].AsCurrency(), b = anteriores->Fields()[t].AsCurrency();
        lblTrimestre[size_t(t)]->setText(Moeda(a));
        MostrarPercentual(*lblPercTrimestre[size_t(t)], Variacao(a, b));
    }
}

void TfrmDashBoardDespesas::AtualizarBarras(int Ano) {
    using T = TqrCustomDespesasMensais;
    TChartDescription& metas = chtDespesasXMetas->Description();
    // Drops the old points and keeps the titles, series and formats set by Grafico; without it
    // each refresh would add twelve more points.
    metas.ClearValues();
    // Expenses and cost-centre budgets come as two rows of the same shape, told apart by the
    // column tipo.
    IConsultaPtr q = Abrir(
        T::SelectMensal(QStringLiteral("select 'despesas' tipo, "), T::lnMeses, T::orDespesas,
                        QStringLiteral("from despesas d where extract(year from d.dh_mov) = :ano and d.acodempresa = :acodempresa group by 1")) +
            QStringLiteral("\r\nunion\r\n") +
            T::SelectMensal(QStringLiteral("select 'metas' tipo, "), T::lnMeses, T::orMetas,
                            QStringLiteral("from metas_centro_custos mc where mc.ano = :ano and mc.acodempresa = :acodempresa group by 1")),
        Ano);
    for (q->First(); !q->Eof(); q->Next()) {
        // Trimmed because fixed-length literals of different lengths in a union can come back
        // padded with blanks.
        const bool despesas = q->FieldByName(QStringLiteral("TIPO")).AsString().trimmed().toLower() == u"despesas";
        // Only the expenses series carries the month names; the second series shares its
        // positions.
        Meses(*q, metas.Series[despesas ? 0 : 1], false, despesas);
    }
    // With group by, a kind without records yields no row at all, so its series would be empty. It
    // is filled with zeros here, and series 0 still brings the month names.
    for (int s = 0; s < 2; ++s)
        if (metas.Series[size_t(s)].Points.empty()) Zeros(metas.Series[size_t(s)], s == 0);
    chtDespesasXMetas->Refresh();

    TChartDescription& meses = chtDespesasMes->Description();
    meses.ClearValues();
    // The inner join leaves out expenses that have no matching cost centre, so these bars can add
    // up to less than the yearly total in the label.
    const QString porMes = T::SelectMensal(
        QStringLiteral("select 'despesas' tipo, "), T::lnMeses, T::orDespesas,
        QStringLiteral("from despesas d inner join centro_custos cc on (d.centro_custo_id = cc.id) "
                       "where extract(year from d.dh_mov) = :ano and d.acodempresa = :acodempresa group by 1"));
    // Series 0 is the previous year and series 1 the chosen one, in line with the names given in
    // CriarComponentes.
    for (int s = 0; s < 2; ++s) {
        IConsultaPtr m = Abrir(porMes, s == 0 ? Ano - 1 : Ano);
        TChartSeries& serie = meses.Series[size_t(s)];
        serie.Color = s == 0 ? CorAnoAnterior : CorAnoCorrente;
        if (m->Eof())
            Zeros(serie, s == 0);
        else
            Meses(*m, serie, false, s == 0);
    }
    chtDespesasMes->Refresh();
}

void TfrmDashBoardDespesas::AtualizarPizzas(int Ano) {
    // Both pies run through the same loop; an entry holds the chart, its query, the column with
    // the slice name and the palette. The left joins keep expenses without a category or cost
    // centre, which then form a slice without a name.
    const struct {
        TChart* Grafico;
        const char* Sql;
        const char* Rotulo;
        const QRgb (&Paleta)[30];
    } pizzas[] = {
        {chtCategorias,
         "select d.categoria_id codigo, case when c.descricao_curta is null then c.adescricao else c.descricao_curta "
         "end descr_categoria, sum(d.valor) valor from despesas d left join categoria c on (d.categoria_id = "
         "c.acodcategoria) where extract(year from d.dh_mov) = :ano and d.acodempresa = :acodempresa group by 1, 2 order by 3 desc ",
         "DESCR_CATEGORIA", PaletaCategorias},
        {chtCentrosCusto,
         "select c.codigo, case when c.descricao_curta is null then c.descricao else c.descricao_curta end "
         "descr_centro_custo, sum(d.valor) valor from despesas d left join centro_custos c on (d.centro_custo_id = "
         "c.id) where extract(year from d.dh_mov) = :ano and d.acodempresa = :acodempresa group by 1, 2 order by 3 desc ",
         "DESCR_CENTRO_CUSTO", PaletaCentrosCusto},
    };
    for (const auto& p : pizzas) {
        TChartSeries& fatias = p.Grafico->Description().Series[0];
        fatias.Clear();
        IConsultaPtr q = Abrir(QString::fromUtf8(p.Sql), Ano);
        // The first pass sums the rows, because a share cannot be known before the total is; the
        // second pass starts over with First(). Amounts of 300 and 100 become slices of 75 and 25.
        double total = 0;
        for (q->First(); !q->Eof(); q->Next()) total += q->FieldByName(QStringLiteral("VALOR")).AsFloat();
        // Each slice carries its share, so the pie shows percentages beside the names.
        int n = 0;
        // The rows come sorted by amount, largest first, so n is a rank. The colour therefore
        // follows the rank, and the same category may change colour from one year to another. A
        // total of zero or less gives slices of 0 instead of a division.
        for (q->First(); !q->Eof(); q->Next(), ++n)
            fatias.Add(total > 0 ? q->FieldByName(QStringLiteral("VALOR")).AsFloat() / total * 100 : 0.0,
                       q->FieldByName(QLatin1String(p.Rotulo)).AsString().trimmed(), CorFatia(p.Paleta, n));
        p.Grafico->Refresh();
    }
}

QVariant TfrmDashBoardDespesas::Escolhido(TDBLookupComboBox* Lista) const {
    const QVariant chave = Lista->KeyValue();
    // Key 0 is the "all" row of the lists, so it counts as no choice, the same as a null key.
    // Callers test the result with VarIsNull.
    return VarIsNull(chave) || chave.toInt() == 0 ? QVariant() : QVariant(chave.toInt());
}

// Draws running totals of expenses against budget for one year. Categorias picks the list, the
// filter column and the budget table together, so the caller has to pass the chart that belongs to
// it.
void TfrmDashBoardDespesas::AtualizarLinhas(TChart* Grafico, bool Categorias, int Ano) {
    using T = TqrCustomDespesasMensais;
    const QVariant chave = Escolhido(Categorias ? dlcbCategorias : dlcbCentrosCusto);
    const QString campo = Categorias ? QStringLiteral("categoria_id") : QStringLiteral("centro_custo_id");
    // The column name serves as the parameter name as well, for instance " and d.categoria_id =
    // :categoria_id". With no choice the filter is empty and the chart covers the whole company.
    const QString filtroD = VarIsNull(chave) ? QString() : QStringLiteral(" and d.%1 = :%1").arg(campo);
    const QString filtroM = VarIsNull(chave) ? QString() : QStringLiteral(" and mc.%1 = :%1").arg(campo);
    const QString sql =
        T::SelectMensal(QStringLiteral("select 'despesas' tipo, "), T::lnMeses, T::orDespesas,
                        QStringLiteral("from despesas d where extract(year from d.dh_mov) = :ano and d.acodempresa = :acodempresa%1 group by 1").arg(filtroD)) +
        QStringLiteral("\r\nunion\r\n") +
        T::SelectMensal(QStringLiteral("select 'metas' tipo, "), T::lnMeses, T::orMetas,
                        QStringLiteral("from %1 mc where mc.ano = :ano and mc.acodempresa = :acodempresa%2 group by 1")
                            .arg(Categorias ? QStringLiteral("metas_categoria") : QStringLiteral("metas_centro_custos"),
                                 filtroM));
    // The parameter is named only when the filter went into the SQL; binding a name that the text
    // does not contain has to be avoided.
    IConsultaPtr q = Abrir(sql, Ano, VarIsNull(chave) ? QString() : campo, chave);
    TChartDescription& g = Grafico->Description();
    g.ClearValues();
    for (q->First(); !q->Eof(); q->Next()) {
        const QString tipo = q->FieldByName(QStringLiteral("TIPO")).AsString().trimmed().toLower();
        // The values are accumulated, so 100 in January and 50 in February show as 100 and 150. A
        // kind without a row leaves its line without points, as no zeros are filled in here.
        if (tipo == u"despesas") Meses(*q, g.Series[0], true, true, CorAnoCorrente);
        else if (tipo == u"metas") Meses(*q, g.Series[1], true, false, CorAnoAnterior);
    }
    g.Series[0].Color = CorAnoCorrente;
    g.Series[1].Color = CorAnoAnterior;
    Grafico->Refresh();
}

void TfrmDashBoardDespesas::dlcbCategoriasChange() { AtualizarLinhas(chtMetasCategorias, true, Ano()); }

void TfrmDashBoardDespesas::dlcbCentrosCustoChange() { AtualizarLinhas(chtMetasCentrosCusto, false, Ano()); }

// Grafico is the chart index from CriarComponentes. The report gets its parameters from the year
// box and the lists at the moment of the click, not from the values drawn on the screen.
void TfrmDashBoardDespesas::Imprimir(int Grafico) {
    const int ano = Ano();
    // The period runs from 1 January to 31 December of the year, both given as dates.
    const IPeriodoPtr periodo = std::make_shared<TPeriodo>(QVariant::fromValue(EncodeDate(Word(ano), 1, 1)),
                                                           QVariant::fromValue(EncodeDate(Word(ano), 12, 31)));
    switch (Grafico) {
        case 0: TqrResumoDespesasPorCategorias::Imprimir(periodo, QVariantList{QVariant()}); break;
        case 1: TqrResumoDespesasPorCentrosCusto::Imprimir(periodo, QVariantList{ano}); break;
        case 2: TqrDespesasAnoAtuallXAnterior::Executar(periodo, QVariantList{ano, QVariant()}); break;
        case 3: TqrDespesasXMetasCentrosCustoGeral::Executar(periodo, QVariantList{ano}); break;
        // The selected entry goes along, so the report is asked for the same category as the
        // chart; it is null when "all" is selected.
        case 4: TqrDespesasAnualXMetaPorCategorias::Executar(periodo, QVariantList{ano, Escolhido(dlcbCategorias)}); break;
        default: TqrDespesasAnualXMetaPorCentrosCusto::Executar(periodo, QVariantList{ano, Escolhido(dlcbCentrosCusto)});
    }
}
