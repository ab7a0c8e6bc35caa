/*
 * Collects the data of a payment receipt in a modal dialog and prints it as a TqrRecibo report or
 * as rows of 80 characters sent raw to the printer. The fields the user edits feed read-only ones
 * through the exit handlers: the amount gives the words, the date gives day, month and year, the
 * customer code gives the payer. btnOkClick first brings the payer lines and the date parts up to
 * date, then chooses the output by chkJatoTinta. Both outputs read the widgets directly, so what
 * stands on screen at that moment is what gets printed. The two payer lines are edited together
 * through an event filter.
 */
#include "fmDlgEmissaoRecibos.h"
#include "fmDlgPesquisaCliente.h"

#include "repRecibo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Passthru.h>
#include <SysUtils.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConfigImpressoras.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmVendedores.h>
#include <repGenHeader.h>
#include <uAppCoreString.h>
#include <uImpressoraRaw.h>
#include <ztButton.h>
#include <ztFunc.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolButton>

namespace fmDlgEmissaoRecibos_impl {

// Width of each payer line. The edits' maximum length, the cursor tests that pass typing on to the
// second line and the splitting of names and prefixes all use it, so they must change together.
constexpr int TamanhoLinhaPagador = 60;
// Limit for typing in memReferenteA, applied key by key in eventFilter because QPlainTextEdit has
// no maximum length of its own.
constexpr int TamanhoReferente = 300;
// The city a text receipt signs with when the company has none.
const QString CidadePadrao = QStringLiteral("Fortaleza");

// Keeps the digits and picks the mask by their count: "12.345.678/0001-95" leaves 14 digits and
// takes the CNPJ mask, while 11 digits, or anything up to 13, take the CPF one.
QString FormatarCpfCnpj(const QString& Texto) {
    const QString digitos = TString::FilterChars(Texto, u"0123456789", true);
    return AplicarMascara(
        digitos.size() > 13 ? QStringLiteral("99.999.999/9999-99;0; ") : QStringLiteral("999.999.999-99;0; "), digitos);
}

// A text row of the text receipt: 79 characters and the right border.
QString LinhaTexto(const QString& Texto) { return Format(QStringLiteral("%-79.79s"), {Texto}) + u'|'; }
// One corner, 78 dashes and one corner make 80 characters, the same width as LinhaTexto and
// LinhaVazia, so the right border lines up on every row.
QString LinhaBorda() { return u'+' + QString(78, u'-') + u'+'; }
QString LinhaVazia() { return u'|' + QString(78, u' ') + u'|'; }

}  // namespace fmDlgEmissaoRecibos_impl

using namespace fmDlgEmissaoRecibos_impl;

// The customer lookup is a replaceable function: it returns true when a customer was chosen and
// leaves the data in the bundle. spdFindClienteClick also accepts it empty.
std::function<bool(IBundlePtr& Dados)> TfrmDlgEmissaoRecibos::PesquisarCliente = TfrmDlgPesquisaCliente::Pesquisar;

TfrmDlgEmissaoRecibos::TfrmDlgEmissaoRecibos(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

TfrmDlgEmissaoRecibos::~TfrmDlgEmissaoRecibos() = default;

// Builds the widgets in code with Corpo() as Qt parent, which therefore deletes them. The fields
// created read-only are derived ones, written by edtDataReciboExit and edtValorReciboExit.
void TfrmDlgEmissaoRecibos::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgEmissaoRecibos"));
    SetCaption(QStringLiteral("Emissão de Recibos"));
    SetClientSize(640, 470);
    auto* g = new QGridLayout(Corpo());
    g->setContentsMargins(12, 12, 12, 4);
    auto edit = [this](const char* Nome, bool SoLeitura = false) {
        auto* e = new TztEdit(Corpo(), QString::fromLatin1(Nome));
        e->SetReadOnly(SoLeitura);
        return e;
    };
    auto rotulo = [this](const QString& Texto) { return new QLabel(Texto, Corpo()); };

    edtDataRecibo = edit("edtDataRecibo");
    edtDataRecibo->SetEditStyle(esDateTime);
    edtDia = edit("edtDia", true);
    edtMes = edit("edtMes", true);
    edtAno = edit("edtAno", true);
    edtValorRecibo = new TNumEdit(Corpo(), QStringLiteral("edtValorRecibo"));
    edtValorRecibo->SetEditStyle(esCurrency);
    edtValorRecibo->SetDecimals(2);
    edtValorRecibo->SetDisplaySymbol(false);
    edtValorExtenso1 = edit("edtValorExtenso1", true);
    edtValorExtenso2 = edit("edtValorExtenso2", true);
    edtCodigoCliente = edit("edtCodigoCliente");
    edtCodigoCliente->SetOptions(foNumeric);  // blank while no customer is chosen
    spdFindCliente = new QToolButton(Corpo());
    spdFindCliente->setObjectName(QStringLiteral("spdFindCliente"));
    edtPagador1 = edit("edtPagador1");
    edtPagador1->SetMaxLength(TamanhoLinhaPagador);
    edtPagador2 = edit("edtPagador2");
    edtPagador2->SetMaxLength(TamanhoLinhaPagador);
    edtCPF_CNPJ = edit("edtCPF_CNPJ");
    memReferenteA = new QPlainTextEdit(Corpo());
    memReferenteA->setObjectName(QStringLiteral("memReferenteA"));
    memReferenteA->setFixedHeight(60);
    edtObservacao = edit("edtObservacao");
    auto marca = [this](const char* Nome, const QString& Texto) {
        auto* c = new QCheckBox(Texto, Corpo());
        c->setObjectName(QString::fromLatin1(Nome));
        return c;
    };
    chkImprimirDoc = marca("chkImprimirDoc", QStringLiteral("Timbrado"));
    chkJatoTinta = marca("chkJatoTinta", QStringLiteral("Jato de Tinta"));
    chkImprimirCopia = marca("chkImprimirCopia", QStringLiteral("Cópia"));
    chkImprimirCodCliente = marca("chkImprimirCodCliente", QStringLiteral("Cód. Cliente"));
    // The starting state is a report with letterhead and copy. The customer code box is left out
    // here because FormCreate sets it from the local configuration.
    for (QCheckBox* c : {chkImprimirDoc, chkJatoTinta, chkImprimirCopia}) c->setChecked(true);
    lblCidade = new QLabel(Corpo());
    lblCidade->setObjectName(QStringLiteral("lblCidade"));

    g->addWidget(rotulo(QStringLiteral("Data:")), 0, 0);
    g->addWidget(edtDataRecibo, 0, 1);
    g->addWidget(rotulo(QStringLiteral("Valor R$:")), 0, 2);
    g->addWidget(edtValorRecibo, 0, 3);
    g->addWidget(rotulo(QStringLiteral("Cliente:")), 1, 0);
    g->addWidget(edtCodigoCliente, 1, 1);
    g->addWidget(spdFindCliente, 1, 2, Qt::AlignLeft);
    g->addWidget(rotulo(QStringLiteral("RECEBI(EMOS) DE:")), 2, 0);
    g->addWidget(edtPagador1, 2, 1, 1, 3);
    g->addWidget(edtPagador2, 3, 1, 1, 3);
    g->addWidget(rotulo(QStringLiteral("A QUANTIA DE:")), 4, 0);
    g->addWidget(edtValorExtenso1, 4, 1, 1, 3);
    g->addWidget(edtValorExtenso2, 5, 1, 1, 3);
    g->addWidget(rotulo(QStringLiteral("REFERENTE A ")), 6, 0);
    g->addWidget(memReferenteA, 6, 1, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Observação:")), 7, 0);
    g->addWidget(edtObservacao, 7, 1, 1, 3);
    g->addWidget(lblCidade, 8, 0);
    // Created without a parent; addLayout below hands it over to the grid. The same holds for
    // marcas.
    auto* data = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{edtDia, rotulo(QStringLiteral("de")), edtMes,
                                                      rotulo(QStringLiteral("de")), edtAno})
        data->addWidget(w);
    g->addLayout(data, 8, 1, 1, 3);
    g->addWidget(rotulo(QStringLiteral("CPF/CNPJ:")), 9, 0);
    g->addWidget(edtCPF_CNPJ, 9, 1);
    auto* marcas = new QHBoxLayout;
    for (QCheckBox* c : {chkImprimirDoc, chkJatoTinta, chkImprimirCopia, chkImprimirCodCliente}) marcas->addWidget(c);
    g->addLayout(marcas, 10, 0, 1, 4);
    btnOk->SetCaption(QStringLiteral("Im&primir"));
    btnCancela->SetCaption(QStringLiteral("&Cancela"));

    Ligar(edtValorRecibo, &TztCustomEdit::Exit, this, &TfrmDlgEmissaoRecibos::edtValorReciboExit);
    Ligar(edtDataRecibo, &TztCustomEdit::Exit, this, &TfrmDlgEmissaoRecibos::edtDataReciboExit);
    Ligar(edtCodigoCliente, &TztCustomEdit::Exit, this, &TfrmDlgEmissaoRecibos::edtCodigoClienteExit);
    Ligar(spdFindCliente, &QToolButton::clicked, this, &TfrmDlgEmissaoRecibos::spdFindClienteClick);
    // textEdited fires for the user's edits and not for text set by the program, so the shifting
    // of characters between the payer lines does not move the focus by itself.
    Ligar(edtPagador1, &QLineEdit::textEdited, this, &TfrmDlgEmissaoRecibos::edtPagador1Change);
    // The filter sees the keys before the widgets do, which lets eventFilter rewrite both payer
    // lines first and then decide whether the widget still gets the key.
    for (QObject* o : std::initializer_list<QObject*>{edtPagador1, edtPagador2, memReferenteA})
        o->installEventFilter(this);
}

// Loads the defaults: observation, company number and city, today's date and the customer code
// option. Without a current company the number and the city simply stay blank.
void TfrmDlgEmissaoRecibos::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    TLocalConfig& local = GetLocalConfig();
    edtObservacao->SetText(local.GetObservacaoPadraoRecibo());
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    spdFindCliente->setIcon(imagem);
    if (EmpresaAtual) {
        edtCPF_CNPJ->SetText(AplicarMascara(QStringLiteral("##.###.###/####-##;0; "), EmpresaAtual->GetCGC()));
        lblCidade->setText(TString::ProperCase(EmpresaAtual->GetCidade().toLower()));
    }
    edtDataRecibo->SetAsDateTime(Date());
    chkImprimirCodCliente->setChecked(local.GetImprimirCodClienteRecibo());
}

// Opens the dialog prefilled and returns when it closes. The exit handlers are called by hand so
// that the words, the date parts and the payer are already filled when it appears. A null
// CodCliente means a payer without a record, whose name is used as given; otherwise the name comes
// from the customer's record and Pagador is ignored.
void TfrmDlgEmissaoRecibos::Emitir(const QString& CpfCnpj, const QVariant& CodCliente, const QString& Pagador,
                                   TDateTime Data, Currency Valor, const QString& Referente, bool SemSelecao) {
    TFormPtr<TfrmDlgEmissaoRecibos> f(TForm::Create<TfrmDlgEmissaoRecibos>());
    f->edtCPF_CNPJ->SetText(FormatarCpfCnpj(CpfCnpj));
    f->edtDataRecibo->SetAsDateTime(Data);
    f->edtDataReciboExit();
    f->edtValorRecibo->SetAsFloat(Valor.ToDouble());  // the edit holds a double
    f->edtValorReciboExit();
    if (CodCliente.isNull()) {
        f->edtPagador1->SetText(Pagador);
    } else {
        f->edtCodigoCliente->SetText(CodCliente.toString());
        // An unknown code shows its message and aborts here, so the dialog is not opened for it.
        f->edtCodigoClienteExit();
    }
    // An empty Referente falls back to the same default text that FormCreate puts in the
    // observation field.
    f->memReferenteA->setPlainText(Referente.isEmpty() ? GetLocalConfig().GetObservacaoPadraoRecibo() : Referente);
    if (!SemSelecao) f->memReferenteA->selectAll();
    f->ShowModal();
}

void TfrmDlgEmissaoRecibos::edtValorReciboExit() {
    QString extenso = TString::ValorPorExtenso(MoedasPadrao(), edtValorRecibo->AsFloat());
    // The spelled-out text has the plural for exactly one real, so that single case is replaced as
    // a whole. Amounts with cents do not match the comparison and stay as they came.
    if (extenso == QLatin1String("UM REAIS")) extenso = QStringLiteral("UM REAL");
    edtValorExtenso1->SetText(extenso.left(74));
    edtValorExtenso2->SetText(extenso.mid(74, 200));
}

// Splits the date into the three read-only boxes that both print formats read. An empty date
// clears them, so no parts of an earlier date remain.
void TfrmDlgEmissaoRecibos::edtDataReciboExit() {
    if (edtDataRecibo->IsEmpty()) {
        for (TztEdit* e : {edtDia, edtMes, edtAno}) e->SetText(QString());
        return;
    }
    const TDateTime data = edtDataRecibo->AsDateTime();
    edtDia->SetText(QString::number(DayOf(data)));
    // MonthOf counts from 1 and the name table from 0: March is month 3 and is read at index 2.
    edtMes->SetText(TString::ProperCase(FormatSettings.LongMonthNames[MonthOf(data) - 1]));
    edtAno->SetText(QString::number(YearOf(data)));
}

// Looks the customer up and fills the payer lines, replacing whatever was typed there; a blank
// code clears them. The observation is touched only when it is blank.
void TfrmDlgEmissaoRecibos::edtCodigoClienteExit() {
    if (edtCodigoCliente->Text().trimmed().isEmpty()) {
        edtPagador1->SetText(QString());
        edtPagador2->SetText(QString());
        return;
    }
    TClientes clientes;
    if (!clientes.FindByKey(edtCodigoCliente->AsInteger())) {
        MessageBox(QStringLiteral("Cliente não cadastrado"), QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
        // Abort raises the silent exception, so nothing below runs and the payer lines keep their
        // previous text. Callers such as Emitir and spdFindClienteClick are interrupted too.
        Abort();
    }
    const QString nome = clientes.GetNome();
    // A name of 75 characters puts the first 60 in the first line and the other 15 in the second.
    edtPagador1->SetText(nome.left(TamanhoLinhaPagador));
    edtPagador2->SetText(nome.mid(TamanhoLinhaPagador, 120));
    // Text already in the observation is kept, whether typed or put there as the default by
    // FormCreate. Only a blank one gets the salesperson, when the customer has one that is found,
    // followed by the default text.
    if (!edtObservacao->Text().trimmed().isEmpty()) return;
    const QString padrao = GetLocalConfig().GetObservacaoPadraoRecibo();
    const QVariant vendedorId = clientes.GetVendedorID();
    TVendedores vendedores;
    if (!vendedorId.isNull() && vendedores.FindByKey(vendedorId))
        edtObservacao->SetText(QStringLiteral("Vendedor: ") + vendedorId.toString() + u'-' + vendedores.GetApelido() +
                               QStringLiteral(". ") + padrao);
    else
        edtObservacao->SetText(padrao);
}

void TfrmDlgEmissaoRecibos::spdFindClienteClick() {
    IBundlePtr dados;
    // The first test matters because calling an empty std::function throws. The bundle is read
    // only after the lookup reports a choice.
    if (PesquisarCliente && PesquisarCliente(dados)) {
        edtCodigoCliente->SetText(dados->GetVariant(QStringLiteral("codigo")).toString());
        edtCodigoClienteExit();
    }
    // The focus goes on to the next field to fill even when the lookup was cancelled.
    memReferenteA->setFocus();
}

void TfrmDlgEmissaoRecibos::FormKeyUp(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelpApp::FormKeyUp(Key, Shift);
    const QWidget* foco = focusWidget();
    // F3 is the keyboard way to the search button, accepted only from the customer code or the
    // first payer line and without Shift.
    if (Key == VK_F3 && !(Shift & ssShift) && (foco == edtCodigoCliente || foco == edtPagador1)) spdFindClienteClick();
}

// Returns true to swallow an event. Keys of the payer lines go to the handlers below, whose result
// says whether the key has been fully dealt with; everything not taken goes on to the base class.
bool TfrmDlgEmissaoRecibos::eventFilter(QObject* Watched, QEvent* Event) {
    bool tomado = false;
    Guard([&] {
        // Entering the field selects its text, so typing replaces the default. The event is not
        // taken, since the widget still needs it to gain the focus.
        if (Watched == memReferenteA && Event->type() == QEvent::FocusIn) {
            memReferenteA->selectAll();
            return;
        }
        if (Event->type() != QEvent::KeyPress) return;
        auto* tecla = static_cast<QKeyEvent*>(Event);
        if (Watched == memReferenteA) {
            // One paragraph of at most 300 characters: the receipt prints no breaks.
            const bool quebra = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
            // Only printable characters count against the limit, so Backspace and the arrows still
            // work at 300 characters. With a selection the key is let through as well, because it
            // replaces text instead of adding to it.
            const bool texto = !tecla->text().isEmpty() && tecla->text().at(0).isPrint();
            tomado = quebra || (texto && memReferenteA->toPlainText().size() >= TamanhoReferente &&
                                !memReferenteA->textCursor().hasSelection());
        } else if (Watched == edtPagador1) {
            // The order counts: edtPagador1KeyPress runs only if edtPagador1KeyDown did not take
            // the key, so one Delete is not handled twice.
            tomado = edtPagador1KeyDown(tecla->key()) ||
                     (!tecla->text().isEmpty() && edtPagador1KeyPress(tecla->text().at(0)));
        } else if (Watched == edtPagador2) {
            tomado = edtPagador2KeyDown(tecla->key());
        }
    });
    return tomado || TfrmDlgOkCancelHelpApp::eventFilter(Watched, Event);
}

// Once typing brings the cursor to position 60, the next character belongs to the second line.
void TfrmDlgEmissaoRecibos::edtPagador1Change() {
    if (edtPagador1->cursorPosition() >= TamanhoLinhaPagador) edtPagador2->setFocus();
}

// The two payer lines behave as one 120-character field: characters flow
// between them as the first line fills or empties.
bool TfrmDlgEmissaoRecibos::edtPagador1KeyPress(QChar Key) {
    const int cursor1 = edtPagador1->cursorPosition();
    const int cursor2 = edtPagador2->cursorPosition();
    // Setting the text moves the cursor, so both positions are put back on every way out. The key
    // that goes on to the widget after a false return then acts where the user was typing.
    const auto manterCursores = qScopeGuard([&] {
        edtPagador1->setCursorPosition(cursor1);
        edtPagador2->setCursorPosition(cursor2);
    });
    // With the cursor at the end of a full line there is no room for the key, so it is swallowed.
    if (cursor1 >= TamanhoLinhaPagador) return true;
    QString linha1 = edtPagador1->Text();
    QString linha2 = edtPagador2->Text();
    if (Key == QChar(8) && !linha2.isEmpty() && cursor1 > 0) {
        edtPagador1->SetText(linha1 + linha2.left(1));
        edtPagador2->SetText(linha2.mid(1));
        return false;
    }
    // A full line gives its last character to the front of the second one before the key is
    // inserted. With 60 characters and the cursor at 10, the line drops to 59, the false return
    // lets the widget insert the new character, and it is back at 60.
    if (linha1.size() >= TamanhoLinhaPagador && Key != u'.' && Key != QChar(8) && !Key.isNull()) {
        edtPagador2->SetText(linha1.right(1) + linha2);
        linha1.chop(1);
        edtPagador1->SetText(linha1);
    }
    return false;
}

// Handles Delete by itself: removes the character at the cursor and closes the gap with the first
// one of the second line. "ABC" and "XY" with the cursor at 1 become "ACX" and "Y". Returning true
// keeps the widget from deleting a second character.
bool TfrmDlgEmissaoRecibos::edtPagador1KeyDown(int Key) {
    if (Key != Qt::Key_Delete || edtPagador1->cursorPosition() >= TamanhoLinhaPagador) return false;
    const int cursor = edtPagador1->cursorPosition();
    QString linha1 = edtPagador1->Text();
    const QString linha2 = edtPagador2->Text();
    linha1.remove(cursor, 1);
    edtPagador1->SetText(linha1 + linha2.left(1));
    edtPagador2->SetText(linha2.mid(1));
    edtPagador1->setCursorPosition(cursor);
    return true;
}

// Backspace in an empty second line carries on into the first: its last character goes and the
// cursor moves to its end. While the second line has text, the key is left to the widget.
bool TfrmDlgEmissaoRecibos::edtPagador2KeyDown(int Key) {
    if (Key != Qt::Key_Backspace || edtPagador2->cursorPosition() != 0 || !edtPagador2->Text().isEmpty()) return false;
    QString linha1 = edtPagador1->Text();
    linha1.chop(1);
    edtPagador1->SetText(linha1);
    edtPagador1->setFocus();
    edtPagador1->setCursorPosition(linha1.size());
    return true;
}

// Pads the code with zeros to five digits: 42 gives "00042 - ", 8 characters. Longer codes are not
// cut, so the prefix has no fixed length and callers must measure it.
QString TfrmDlgEmissaoRecibos::CodigoClienteFormatado() const {
    return Format(QStringLiteral("%.5d - "), {int(edtCodigoCliente->AsInteger())});
}

// Makes the payer lines agree with chkImprimirCodCliente just before printing. It must bear
// repeated calls, since the dialog's text is changed and may be printed again.
void TfrmDlgEmissaoRecibos::AjustarCodigoClienteNoPagador() {
    if (edtCodigoCliente->Text().trimmed().isEmpty()) return;
    const QString prefixo = CodigoClienteFormatado();
    const QString linha1 = edtPagador1->Text();
    const QString linha2 = edtPagador2->Text();
    if (chkImprimirCodCliente->isChecked()) {
        // A line that already carries the code is left alone, so a second print does not add the
        // prefix twice.
        if (linha1.contains(edtCodigoCliente->Text().trimmed())) return;
        const QString nova = prefixo + linha1;
        edtPagador1->SetText(nova.left(TamanhoLinhaPagador));
        // What the prefix pushes out goes to the front of the second line: 8 characters before a
        // name of 58 make 66, so 60 stay and 6 move on.
        edtPagador2->SetText(nova.mid(TamanhoLinhaPagador, 50) + linha2);
    } else if (linha1.startsWith(prefixo)) {
        const int n = prefixo.size();
        // The reverse step: dropping n characters from the first line makes room for n from the
        // second, so the result still fits in 60.
        edtPagador1->SetText(linha1.mid(n, TamanhoLinhaPagador) + linha2.left(n));
        edtPagador2->SetText(linha2.mid(n));
    }
}

// Prints the receipt. The payer lines and the date parts are refreshed first because both formats
// copy them from the widgets, and the date edit may not have lost the focus since its last change.
void TfrmDlgEmissaoRecibos::btnOkClick() {
    AjustarCodigoClienteNoPagador();
    edtDataReciboExit();
    TImpressoraRaw& impressora = Printer();
    const QStringList impressoras = impressora.Printers();
    if (impressoras.isEmpty()) {
        MessageBox(QStringLiteral("Não há nenhuma impressora instalada. Deseja tentar novamente?"), Caption(), MB_OK);
        return;
    }
    const int anterior = impressora.PrinterIndex();
    // The printer object is shared, so the index chosen for this receipt is undone on every exit
    // from here on, exceptions included.
    const auto restaurar = qScopeGuard([&] { impressora.SetPrinterIndex(anterior); });
    const QString configurada = GetLocalConfig().ImpressoraRelatorios().GetNomeImpPadrao();
    // An empty setting selects index -1. A configured name that is not among the installed
    // printers changes nothing, and the receipt goes to the printer already selected.
    if (configurada.isEmpty())
        impressora.SetPrinterIndex(-1);
    else if (impressoras.contains(configurada))
        impressora.SetPrinterIndex(impressoras.indexOf(configurada));
    if (!chkJatoTinta->isChecked()) {
        ImprimirReciboTexto();
        return;
    }
    std::unique_ptr<TqrRecibo> recibo = MontarRecibo();
    if (GetLocalConfig().ImpressoraRelatorios().GetPreVisualizar())
        recibo->PreviewModal();
    else
        recibo->Print();
}

// Copies the widgets into a report that the caller owns. It derives nothing itself, so the exit
// handlers and AjustarCodigoClienteNoPagador must have run before.
std::unique_ptr<TqrRecibo> TfrmDlgEmissaoRecibos::MontarRecibo() {
    auto recibo = std::make_unique<TqrRecibo>();
    TDadosRecibo dados;
    // An empty amount prints as a blank space, for a receipt to be completed by hand, whatever
    // text the numeric edit shows.
    dados.Valor = edtValorRecibo->IsEmpty() ? QString() : edtValorRecibo->Text();
    dados.Pagador1 = edtPagador1->Text();
    dados.Pagador2 = edtPagador2->Text();
    dados.Observacao = edtObservacao->Text();
    dados.Extenso1 = edtValorExtenso1->Text();
    dados.Extenso2 = edtValorExtenso2->Text();
    dados.Dia = edtDia->Text();
    dados.Mes = edtMes->Text();
    dados.Ano = edtAno->Text();
    dados.Referente = memReferenteA->toPlainText();
    dados.CpfCnpj = edtCPF_CNPJ->Text().trimmed();
    recibo->Preencher(dados, chkImprimirDoc->isChecked(), chkImprimirCopia->isChecked());
    return recibo;
}

// Builds the rows without touching the printer. Their count does not depend on the length of the
// texts: 19 rows, plus 4 when the letterhead is on. Missing text leaves its row blank instead of
// removing it, so the signature keeps its place.
QStringList TfrmDlgEmissaoRecibos::LinhasReciboTexto() {
    QStringList linhas;
    if (chkImprimirDoc->isChecked()) {
        QString cnpjFone;
        const QString cnpj = EmpresaAtual ? EmpresaAtual->GetCGC().trimmed() : QString();
        const QString fone = EmpresaAtual ? EmpresaAtual->GetFone().trimmed() : QString();
        if (!cnpj.isEmpty())
            cnpjFone += QStringLiteral("CNPJ: ") + AplicarMascara(QStringLiteral("##.###.###/####-##;0;"), cnpj);
        if (!fone.isEmpty()) cnpjFone += QStringLiteral("    Fone: ") + fone;
        linhas << LinhaBorda()
               << LinhaTexto(QStringLiteral("| ") + (EmpresaAtual ? EmpresaAtual->GetRazaoSocial() : QString()))
               << LinhaTexto(QStringLiteral("| ") +
                             (EmpresaAtual ? EmpresaAtual->GetEndereco().trimmed() + QStringLiteral("  ") +
                                                 EmpresaAtual->GetBairro().trimmed()
                                           : QString()))
               << LinhaTexto(QStringLiteral("| ") + cnpjFone);
    }
    linhas << LinhaBorda()
           << QStringLiteral("|                                 R E C I B O                                  |")
           << LinhaTexto(QStringLiteral("|                                                          R$ ") +
                         edtValorRecibo->Text())
           << LinhaTexto(QStringLiteral("| RECEBI(EMOS) DE: ") + edtPagador1->Text())
           << LinhaTexto(QStringLiteral("| ") + edtPagador2->Text()) << LinhaVazia();
    TStringList extenso;
    // The width of 58 comes from the row: 20 characters of border and label plus 58 of text make
    // 78. The closing " |" would give 80, so LinhaTexto cuts its bar at 79 and adds its own in the
    // same column.
    JustificarTexto(edtValorExtenso1->Text() + u' ' + edtValorExtenso2->Text(), extenso, 58, true);
    // Three rows are printed in any case; asterisks fill the short and the unused ones, leaving no
    // blank room next to the amount.
    for (int i = 0; i < 3; ++i)
        linhas << (i < extenso.Count() ? LinhaTexto(QStringLiteral("| A IMPORTANCIA DE: ") +
                                                    PadRChar(extenso[i], 58, u'*') + QStringLiteral(" |"))
                                       : LinhaTexto(QStringLiteral("| ") + QString(76, u'*') + QStringLiteral(" |")));
    linhas << LinhaVazia();
    const QStringList memo = memReferenteA->toPlainText().split(u'\n');
    const QString referente = QStringLiteral("REFERENTE A: ") + memo.mid(0, 6).join(QString());
    // The slices follow each other without gap or overlap: 0 to 75, 76 to 152, 153 to 229 and 230
    // to 306. With the 2 characters of the border, 77 is the most that fits in the 79 of
    // LinhaTexto.
    for (int inicio : {0, 76, 153, 230})
        linhas << LinhaTexto(QStringLiteral("| ") + referente.mid(inicio, inicio == 0 ? 76 : 77));
    QString cidade = EmpresaAtual ? EmpresaAtual->GetCidade().trimmed() : QString();
    if (cidade.isEmpty()) cidade = CidadePadrao;
    linhas << LinhaVazia() << LinhaTexto(QStringLiteral("|   ___________________________________"))
           << LinhaTexto(QStringLiteral("|                 assinatura              ") + cidade + QStringLiteral(", ") +
                         edtDia->Text() + QStringLiteral(" de ") + edtMes->Text() + QStringLiteral(" de ") +
                         edtAno->Text())
           << LinhaTexto(QStringLiteral("|       CPF/CNPJ: ") + edtCPF_CNPJ->Text()) << LinhaBorda();
    return linhas;
}

void TfrmDlgEmissaoRecibos::ImprimirReciboTexto() {
    // The rows are built before BeginDoc, so a failure while composing them leaves no print job
    // open.
    const QStringList linhas = LinhasReciboTexto();
    TImpressoraRaw& impressora = Printer();
    impressora.BeginDoc();
    try {
        SetPassthruRow(0);
        PassthruNewPage();
        // The new page ends with a carriage return: the head stands at column
        // 0 whatever the previous document left in the column counter.
        SetPassthruCol(0);
        PassthruWrite(QByteArray("\x1b\x40"));
        // The length is given because the sequence ends in a zero byte; without it QByteArray
        // would stop at that byte and send only two.
        PassthruWrite(QByteArray("\x1bx\x00", 3));
        PassthruWrite(QByteArray("\x1b\x32"));
        PassthruWrite(QByteArray("\x1bO"));
        PassthruWrite(QByteArray("\x1b\x12"));
        PassthruWrite(QByteArray("\x1b\x43\x2c"));
        // Without letterhead the receipt starts one row down.
        const int primeira = chkImprimirDoc->isChecked() ? 0 : 1;
        for (int i = 0; i < linhas.size(); ++i) PassthruTextOut(primeira + i, 0, linhas[i], false);
    } catch (...) {
        // A failure midway discards the job instead of ending it as a finished one, and the
        // exception goes on to the caller, where btnOkClick still restores the printer.
        impressora.Abort();
        throw;
    }
    impressora.EndDoc();
}
