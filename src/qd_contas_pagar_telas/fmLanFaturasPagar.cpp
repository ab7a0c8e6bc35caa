/*
 * Runs the screen that groups a supplier's notes and payable titles into one invoice. The invoice
 * being edited is held in memory by FFatura: LerCabecalho copies the header controls into it and
 * MostrarFatura redraws the controls and grids from it, so handlers read, change the object, then
 * redraw. The searches fill FBuscaNotas and FBuscaTitulos, from which rows are launched into the
 * invoice. Saving, deleting and launching a new title go through NaTransacao, which commits or
 * rolls back the session. While FIniciando is set, the number field holds the number of an invoice
 * being created and is not used as a search key.
 */
#include "fmLanFaturasPagar.h"

#include "fmDlgPesquisaFaturas_Pagar.h"
#include "fmDlgPesquisaNF_FaturasForn.h"
#include "repFaturasPagar.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmFornecedores.h>
#include <dmImageLists.h>
#include <fmDlgPesquisaForn.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <uUtilidadesImpressao.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace fmLanFaturasPagar_impl {

// The kinds a new title of the invoice may take, with the codes stored.
const struct {
    const char* Nome;
    // Kept as the item data of cboTipoDocumento, where btnLancarTituloClick reads it back, so the
    // code follows the item and not its position.
    const char* Codigo;
} TiposTitulo[] = {{"Cheque", "C"}, {"Título", "D"}, {"Cartão", "T"},        {"Boleto", "B"},
                   {"Outro", "O"},  {"Fatura", "0"}, {"DARF", "1"},          {"DAE", "2"},
                   {"DAS", "3"},    {"DAM", "4"},    {"Contra Cheque", "H"}, {"Carnê", "N"}};
// Position of "Boleto" in TiposTitulo counted from 0 (Cheque 0, Título 1, Cartão 2, Boleto 3). It
// must move with that row if the table is reordered.
constexpr int IndiceBoleto = 3;

constexpr char CaptionPesquisaNF[] = "Pesquisa de Nota Fiscal";
constexpr char CaptionLancamentoNF[] = "Lançamento de NF";
constexpr char CaptionPesquisaCP[] = "Pesquisa de Contas a Pagar";
constexpr char CaptionLancamentoCP[] = "Lançamento de Contas a Pagar";

// A TDateTime counts days from 30/12/1899, so 01/01/1900 becomes 2.0. The result has no time part.
TDateTime DataDoEdit(const QDateEdit* E) { return TDateTime(double(QDate(1899, 12, 30).daysTo(E->date()))); }

// Inverse of DataDoEdit. The cast drops the time of day, so 2.75 gives 01/01/1900.
QDate DataParaEdit(TDateTime D) { return QDate(1899, 12, 30).addDays(qint64(D.Value())); }

// Turns an empty period date into a validation error, so a search never runs with an open-ended
// period.
TDateTime DataDoPeriodo(const QVariant& Data) {
    if (Data.isNull()) throw uAppCore::EValidationError(QString::fromUtf8("Informe as duas datas do período."));
    return VarToDateTime(Data);
}

void Informar(const QString& Texto, const char* Caption) {
    MessageBox(Texto, QString::fromUtf8(Caption), MB_OK | MB_ICONINFORMATION);
}

}  // namespace fmLanFaturasPagar_impl

using namespace fmLanFaturasPagar_impl;

TfrmLanFaturasPagar::TfrmLanFaturasPagar(QWidget* Owner) : TfrmCustomLanFaturas(Owner) {
    // FFatura works on the session, so the session is created first. Without a connection FFatura
    // stays empty, which is why MostrarFatura and the action updates test it.
    if (Connection) {
        FSessao = Connection->NovaSessao();
        FFatura = std::make_unique<TFaturaPagar>(*FSessao);
    }
    SetChavePrograma(QStringLiteral("LANFATURASPAGA"));
    CriarComponentes();
}

TfrmLanFaturasPagar::~TfrmLanFaturasPagar() = default;

void TfrmLanFaturasPagar::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanFaturasPagar"));
    SetCaption(QString::fromUtf8("Lançamento de Faturas a Pagar"));
    // A widget placed in a QToolBar is shown or hidden through its QAction, so the action that
    // carries each button has to be found and hidden instead of the button.
    for (QToolButton* b : {ToolButton1, ToolButton2})
        for (QAction* a : MainToolBar->actions())
            if (MainToolBar->widgetForAction(a) == b) a->setVisible(false);
    lblParticipante->setText(QStringLiteral("Fornecedor:"));
    pgcMain->setTabText(pgcMain->indexOf(tbsContas), QStringLiteral("Contas a Pagar"));
    auto* lateral = new QVBoxLayout(pnlLateral);
    lateral->setContentsMargins(0, 0, 0, 0);
    gpbPrestacaoContas = new QGroupBox(QString::fromUtf8("Prestação de Contas"), pnlLateral);
    gpbPrestacaoContas->setObjectName(QStringLiteral("gpbPrestacaoContas"));
    lateral->addWidget(gpbPrestacaoContas);
    lateral->addStretch(1);
    auto* g = new QGridLayout(gpbPrestacaoContas);
    // Builds a display-only amount box. NoFocus also takes it out of the Tab order, so the
    // keyboard goes straight to the fields that accept input.
    const auto leitura = [this](const char* Nome) {
        auto* e = new TztEdit(gpbPrestacaoContas, QLatin1String(Nome));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->SetAlignment(taRightJustify);
        e->setFixedWidth(120);
        return e;
    };
    edtVrNotas = leitura("edtVrNotas");
    edtVrBoletos = leitura("edtVrBoletos");
    edtResto = leitura("edtResto");
    cboTipoDocumento = new QComboBox(gpbPrestacaoContas);
    cboTipoDocumento->setObjectName(QStringLiteral("cboTipoDocumento"));
    for (const auto& t : TiposTitulo)
        cboTipoDocumento->addItem(QString::fromUtf8(t.Nome), QString::fromLatin1(t.Codigo));
    edtNumDocumento = new TztEdit(gpbPrestacaoContas, QStringLiteral("edtNumDocumento"));
    edtNumDocumento->SetMaxLength(25);
    const auto data = [this](const char* Nome) {
        auto* d = new QDateEdit(gpbPrestacaoContas);
        d->setObjectName(QLatin1String(Nome));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    dtpEmissao = data("dtpEmissao");
    dtpVencimento = data("dtpVencimento");
    edtValorTitulo = new TNumEdit(gpbPrestacaoContas, QStringLiteral("edtValorTitulo"));
    edtValorTitulo->SetAlignment(taRightJustify);
    edtValorTitulo->setFixedWidth(120);
    btnLancarTitulo = new TztButton(gpbPrestacaoContas, QStringLiteral("btnLancarTitulo"));
    btnLancarTitulo->SetCaption(QString::fromUtf8("Lançar Título"));
    const struct {
        const char* Rotulo;
        QWidget* Controle;
    } linhas[] = {
        {"Valor das Notas (+):", edtVrNotas},
        {"Valor dos Boletos ( - ):", edtVrBoletos},
        {"Resto (=):", edtResto},
        {"Tipo de Documento", cboTipoDocumento},
        {"Nº Documento", edtNumDocumento},
        {"Emissão", dtpEmissao},
        {"Vencimento", dtpVencimento},
        {"Valor", edtValorTitulo},
    };
    // The label uses the current row and the control's call then advances it. The eight pairs fill
    // rows 0 to 7, and the counter is left at 8 for the button.
    int linha = 0;
    for (const auto& l : linhas) {
        auto* rotulo = new QLabel(QString::fromUtf8(l.Rotulo), gpbPrestacaoContas);
        rotulo->setBuddy(l.Controle);
        g->addWidget(rotulo, linha, 0);
        g->addWidget(l.Controle, linha++, 1);
    }
    g->addWidget(btnLancarTitulo, linha, 1);

    // The callback receives the id of the note in the edited row and the typed text. The blank row
    // is added with id 0.
    PermitirDigitarDocumento([this](int Nota, const QString& Texto) { DigitarDocumento(Nota, Texto); });
    Ligar(edtNumeroFatura, &TztCustomEdit::Exit, this, [this] { edtNumeroFaturaExit(); });
    Ligar(edtCodParticipante, &TztCustomEdit::Exit, this, [this] { edtCodParticipanteExit(); });
    Ligar(btnPesquisarContas, &QPushButton::clicked, this, [this] { btnPesquisarContasClick(); });
    Ligar(btnLancarTitulo, &QPushButton::clicked, this, [this] { btnLancarTituloClick(); });
}

// The base class runs first, then the tool bar actions get update rules based on the state of
// FFatura.
void TfrmLanFaturasPagar::FormCreate() {
    TfrmCustomLanFaturas::FormCreate();
    // The invoice lives in memory, not in a dataset of the tool bar.
    const auto aberta = [this] { return FFatura && (FIniciando || !FFatura->EhNova()); };
    // Delete and print need a stored invoice, while post and cancel also accept a new one once
    // Incluir has set FIniciando.
    const auto gravada = [this] { return FFatura && !FFatura->EhNova(); };
    actDataSetInsert->OnUpdate = [](TAction& a) { a.SetEnabled(true); };
    actDataSetPost->OnUpdate = [aberta](TAction& a) { a.SetEnabled(aberta()); };
    actDataSetCancel->OnUpdate = [aberta](TAction& a) { a.SetEnabled(aberta()); };
    actDataSetDelete->OnUpdate = [gravada](TAction& a) { a.SetEnabled(gravada()); };
    actImprimir->OnUpdate = [gravada](TAction& a) { a.SetEnabled(gravada()); };
    LimparNovoTitulo();
    gpbPrestacaoContas->setEnabled(false);
    MostrarFatura();
    // Zero is the idle value: edtNumeroFaturaExit loads nothing for it.
    edtNumeroFatura->SetText(QStringLiteral("0"));
}

// Both dates restart at today and the kind at "Boleto", ready for the next title.
void TfrmLanFaturasPagar::LimparNovoTitulo() {
    cboTipoDocumento->setCurrentIndex(IndiceBoleto);
    edtNumDocumento->SetText(QString());
    dtpEmissao->setDate(DataParaEdit(Date()));
    dtpVencimento->setDate(DataParaEdit(Date()));
    edtValorTitulo->SetAsFloat(0);
}

// Runs F and commits what it wrote, returning true. EAbort rolls back silently, any other
// Exception rolls back and shows its message, and both return false. Only the database is undone:
// a caller whose F also changes FFatura must restore the object itself, as btnLancarTituloClick
// does.
bool TfrmLanFaturasPagar::NaTransacao(const std::function<void()>& F) {
    // A refusal before the first statement leaves no transaction to end.
    const auto desfazer = [this] {
        if (FSessao->GetTransaction().InTransaction()) FSessao->RollbackRetaining();
    };
    try {
        F();
        // F may finish without having started a transaction, and then there is nothing to commit.
        if (FSessao->GetTransaction().InTransaction()) FSessao->CommitRetaining();
        return true;
    } catch (const EAbort&) {
        desfazer();
        return false;
    } catch (const Exception& e) {
        desfazer();
        MostrarErro(e.Message());
        return false;
    }
}

void TfrmLanFaturasPagar::Incluir() {
    LimparFatura();
    LimparPesquisaNotas();
    FFatura->Nova();
    // From here until the invoice is saved, cancelled or replaced by a searched one, leaving the
    // number field does not try to load the number being typed.
    FIniciando = true;
    edtCodParticipante->setEnabled(true);
    dtpDataFatura->setEnabled(true);
    gpbPrestacaoContas->setEnabled(true);
    MostrarFatura();
    // MostrarFatura leaves the number alone for a new invoice, so the one shown before has to be
    // cleared here.
    edtNumeroFatura->SetText(QString());
    LimparNovoTitulo();
    edtNumeroFatura->setFocus();
}

void TfrmLanFaturasPagar::edtNumeroFaturaExit() {
    if (FIniciando) return;
    LimparPesquisaNotas();
    // Blank or non-numeric text converts to 0, which skips the load and only refreshes the
    // balance.
    const int numero = edtNumeroFatura->Text().trimmed().toInt();
    if (numero != 0) {
        if (!FFatura->Carregar(numero)) {
            MostrarAviso(QString::fromUtf8("Fatura não cadastrada!"));
            LimparPesquisaNotas();
            MostrarFatura();
            edtNumeroFatura->setFocus();
            AtualizarSaldo();
            return;
        }
        // A stored invoice keeps its supplier and date, so both inputs are locked. Incluir unlocks
        // them.
        edtCodParticipante->setEnabled(false);
        dtpDataFatura->setEnabled(false);
        gpbPrestacaoContas->setEnabled(true);
        MostrarFatura();
        edtCodParticipante->setFocus();
    }
    AtualizarSaldo();
}

// Copies the header controls into FFatura. It runs before searches, new titles and saving, so that
// they work with what is on the screen.
void TfrmLanFaturasPagar::LerCabecalho() {
    TFaturaPagar& f = *FFatura;
    const QString fornecedor = edtCodParticipante->Text().trimmed();
    // A blank code becomes null, which the searches refuse. Text that is not a number becomes 0,
    // which is not null and so passes that test.
    f.FornecedorId = fornecedor.isEmpty() ? QVariant() : QVariant(fornecedor.toInt());
    f.Observacao = edtOBSERVACAO->Text().toUpper();
    // The date of a stored invoice is never taken from the control.
    if (f.EhNova()) f.DataEmissao = DataDoEdit(dtpDataFatura);
}

// Resolves the supplier's name and refreshes the remainder. Since it starts with LerCabecalho, it
// also writes the whole header to FFatura, so the header controls must be up to date before it is
// called.
void TfrmLanFaturasPagar::edtCodParticipanteExit() {
    LerCabecalho();
    QString nome;
    if (!VarIsNull(FFatura->FornecedorId)) {
        TFornecedores fornecedores(nullptr, FSessao->Contexto());
        // Shows the legal name with the trade name in brackets, or a notice when the code has no
        // record.
        nome = fornecedores.FindByKey(FFatura->FornecedorId) ? fornecedores.GetRazaoSocial() + QStringLiteral(" (") +
                                                                   fornecedores.GetFantasia() + QStringLiteral(")")
                                                             : QString::fromUtf8("Fornecedor não cadastrado");
    }
    edtNomeParticipante->SetText(nome);
    // Scrolls a long name back to its beginning.
    edtNomeParticipante->setCursorPosition(0);
    AtualizarResto();
}

// Redraws the whole screen from FFatura. The number is written only for a stored invoice, so a
// number typed for a new one survives each redraw.
void TfrmLanFaturasPagar::MostrarFatura() {
    if (!FFatura) return;
    const TFaturaPagar& f = *FFatura;
    if (!f.EhNova()) edtNumeroFatura->SetText(f.Documento);
    // Setting the date from code must not look like an edit by the user, so the control's signals
    // are held meanwhile.
    dtpDataFatura->blockSignals(true);
    dtpDataFatura->setDate(DataParaEdit(f.DataEmissao));
    dtpDataFatura->blockSignals(false);
    edtCodParticipante->SetText(VarToStr(f.FornecedorId));
    edtOBSERVACAO->SetText(f.Observacao);
    // Must come after the date, supplier and observation are set: it reads those controls back
    // into the same invoice, and running it earlier would overwrite the object with what the
    // screen showed before.
    edtCodParticipanteExit();
    dbgFaturas_Items->Limpar();
    for (const auto& n : f.Notas) dbgFaturas_Items->Adicionar(n.NotaId, LinhaNota(n));
    // The blank row at the end, where a number is typed.
    dbgFaturas_Items->SetReadOnly(false);
    dbgFaturas_Items->Adicionar(0, {});
    dbgFaturas_Items->Dados().First();
    dbgContas_Items->Limpar();
    for (const auto& t : f.Titulos) dbgContas_Items->Adicionar(t.CrId, LinhaTitulo(t));
    dbgContas_Items->Dados().First();
    AtualizarRodape();
    AtualizarSaldo();
    AtualizarAcoes();
}

void TfrmLanFaturasPagar::MostrarBusca() { ExibirBusca(FBuscaNotas, FBuscaTitulos); }

void TfrmLanFaturasPagar::spdFindFaturaClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaFaturas_Pagar::Pesquisar(dados)) return;
    // If an invoice was being created, edtNumeroFaturaExit would return at once and the chosen one
    // would not load.
    FIniciando = false;
    edtNumeroFatura->SetText(dados->GetString(QStringLiteral("documento")));
    edtOBSERVACAO->setFocus();
    edtNumeroFaturaExit();
}

void TfrmLanFaturasPagar::spdFindParticipanteClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    edtCodParticipante->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    // Called directly because the code was filled in by the dialog and not by leaving the field.
    edtCodParticipanteExit();
}

// Needs a supplier and both period dates. A missing date raises before FBuscaNotas is assigned, so
// the previous result stays in place.
void TfrmLanFaturasPagar::PesquisarNotas() {
    LerCabecalho();
    if (VarIsNull(FFatura->FornecedorId)) {
        Informar(QStringLiteral("Escolha um fornecedor para realizar uma pesquisa!"), CaptionPesquisaNF);
        return;
    }
    FBuscaNotas = FFatura->PesquisarNotas(DataDoPeriodo(fmePeriodo1->GetDataInicial()),
                                          DataDoPeriodo(fmePeriodo1->GetDataFinal()));
    // The invoice on the screen may hold notes not saved yet.
    std::erase_if(FBuscaNotas, [this](const TNotaFatura& n) { return FFatura->TemNota(n.NotaId); });
    MostrarBusca();
    // Tested after the filter, so the notice also appears when every note found is already in the
    // invoice.
    if (FBuscaNotas.empty())
        Informar(QString::fromUtf8("Não há NF´s ou já foram geradas as faturas \rpara esse fornecedor no período "
                                   "selecionado!"),
                 CaptionPesquisaNF);
}

// Same preconditions as PesquisarNotas, but with its own period and result list. MostrarBusca
// redraws both lists together.
void TfrmLanFaturasPagar::btnPesquisarContasClick() {
    LerCabecalho();
    if (VarIsNull(FFatura->FornecedorId)) {
        Informar(QStringLiteral("Escolha um fornecedor para realizar uma pesquisa!"), CaptionPesquisaCP);
        return;
    }
    FBuscaTitulos =
        FFatura->PesquisarTitulos(DataDoPeriodo(fmprd2->GetDataInicial()), DataDoPeriodo(fmprd2->GetDataFinal()));
    MostrarBusca();
    if (FBuscaTitulos.empty())
        Informar(QString::fromUtf8("Não há Contas a Pagar desse fornecedor no período selecionado!"),
                 CaptionPesquisaCP);
}

void TfrmLanFaturasPagar::LancarNotaSelecionada() {
    // The last argument chooses between the selected rows (false) and the whole result (true). A
    // false return skips both redraws.
    if (!LancarNotasDaBusca(*FFatura, FBuscaNotas, false)) return;
    MostrarBusca();
    MostrarFatura();
}

void TfrmLanFaturasPagar::LancarTodasNotas() {
    if (!LancarNotasDaBusca(*FFatura, FBuscaNotas, true)) return;
    MostrarBusca();
    MostrarFatura();
}

void TfrmLanFaturasPagar::LancarContaSelecionada() {
    if (!LancarTitulosDaBusca(*FFatura, FBuscaTitulos, false, QString::fromUtf8(CaptionLancamentoCP))) return;
    MostrarBusca();
    MostrarFatura();
}

void TfrmLanFaturasPagar::LancarTodasContas() {
    if (!LancarTitulosDaBusca(*FFatura, FBuscaTitulos, true, QString::fromUtf8(CaptionLancamentoCP))) return;
    MostrarBusca();
    MostrarFatura();
}

// Applies a document number typed in the notes grid. NotaDaLinha is the note already in that row.
// The grid is redrawn in every outcome, so it ends up showing the invoice's notes and not the raw
// text.
void TfrmLanFaturasPagar::DigitarDocumento(int NotaDaLinha, const QString& Texto) {
    bool mudou = false;
    try {
        mudou =
            DigitarNota(*FFatura, NotaDaLinha, Texto, [this](int Numero) { return FFatura->LocalizarNota(Numero); });
    } catch (...) {
        // Puts the grid back to the state of FFatura before the error travels on to the caller.
        MostrarFatura();
        throw;
    }
    if (mudou) {
        // A note that has just entered the invoice must not be offered again in the search result.
        std::erase_if(FBuscaNotas, [this](const TNotaFatura& n) { return FFatura->TemNota(n.NotaId); });
        MostrarBusca();
    }
    MostrarFatura();
}

// Picks one note of the supplier in a dialog. Unlike PesquisarNotas, the period is optional here:
// a blank date is simply not passed on.
void TfrmLanFaturasPagar::PesquisarNotaDoFornecedor() {
    LerCabecalho();
    if (VarIsNull(FFatura->FornecedorId)) {
        Informar(QStringLiteral("Escolha um fornecedor para realizar uma pesquisa!"), CaptionPesquisaNF);
        return;
    }
    TFormPtr<TfrmDlgPesquisaNF_FaturasForn> dialogo(TForm::Create<TfrmDlgPesquisaNF_FaturasForn>());
    dialogo->ClienteId = int(VarToInt(FFatura->FornecedorId));
    if (!fmePeriodo1->GetDataInicial().isNull()) dialogo->DataIni = VarToDateTime(fmePeriodo1->GetDataInicial());
    if (!fmePeriodo1->GetDataFinal().isNull()) dialogo->DataFin = VarToDateTime(fmePeriodo1->GetDataFinal());
    if (dialogo->ShowModal() != mrOk || !dialogo->Query1.Active() || dialogo->Query1.IsEmpty()) return;
    const int id = dialogo->Query1.FieldByName(QStringLiteral("ID")).AsInteger();
    // The duplicate is refused by id before the row is touched.
    if (FFatura->TemNota(id)) {
        MessageBox(QString::fromUtf8("Esse documento já foi lançado"), QString::fromUtf8(CaptionLancamentoNF),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    // The choice is handled as if its number had been typed in the current row, so it follows the
    // same lookup and redraw.
    DigitarDocumento(IdAtual(dbgFaturas_Items), dialogo->Query1.FieldByName(QStringLiteral("DOCUMENTO")).AsString());
}

void TfrmLanFaturasPagar::btnLancarTituloClick() {
    LerCabecalho();
    const TNovoTituloFatura titulo{cboTipoDocumento->currentData().toString(), edtNumDocumento->Text(),
                                   DataDoEdit(dtpEmissao), DataDoEdit(dtpVencimento),
                                   edtValorTitulo->AsCurrency()};
    // Validation refusals raise before anything is written; the title is committed at once.
    const auto titulos = FFatura->Titulos;
    // A rollback does not reach the titles held in memory, so on failure the list goes back to the
    // copy taken just before.
    if (!NaTransacao([&] { FFatura->LancarTitulo(titulo); })) {
        FFatura->Titulos = titulos;
        return;
    }
    pgcMain->setCurrentWidget(tbsContas);
    MostrarFatura();
}

Currency TfrmLanFaturasPagar::CalcularResto() { return FFatura->CalcularResto(); }

// Shows the sum of the titles with negatives as zero, then updates the remainder, which depends on
// it.
void TfrmLanFaturasPagar::AtualizarSaldo() {
    const Currency titulos = FFatura->SomaTitulos();
    edtVrBoletos->SetText(Dinheiro(titulos > Currency() ? titulos : Currency()));
    AtualizarResto();
}

void TfrmLanFaturasPagar::AtualizarResto() {
    // Only the display stops at zero. A remainder of -200.00 is shown as 0.00, while CalcularResto
    // still returns the negative value.
    const Currency resto = CalcularResto();
    edtResto->SetText(Dinheiro(resto > Currency() ? resto : Currency()));
}

void TfrmLanFaturasPagar::AtualizarRodape() {
    // The grid counts and sums its rows itself.
    edtVrNotas->SetText(Dinheiro(FFatura->SomaNotas()));
}

// Clears only the displayed name and totals. FFatura is untouched, so callers follow it with a
// change to the object or a redraw.
void TfrmLanFaturasPagar::LimparFatura() {
    edtNomeParticipante->SetText(QString());
    edtVrNotas->SetText(Dinheiro(Currency()));
    edtVrBoletos->SetText(Dinheiro(Currency()));
    edtResto->SetText(Dinheiro(Currency()));
}

// The result lists are emptied together with the grids, because the launch methods work from the
// lists and would otherwise use rows no longer shown.
void TfrmLanFaturasPagar::LimparPesquisaNotas() {
    TfrmCustomLanFaturas::LimparPesquisaNotas();
    FBuscaNotas.clear();
    FBuscaTitulos.clear();
    dbgPesquisaContas->Limpar();
}

// Saves the header, the invoice and the number typed on the screen. If that fails the method stops
// with the inputs as they were, so the user can correct them and try again.
void TfrmLanFaturasPagar::Gravar() {
    LerCabecalho();
    if (!NaTransacao([this] { FFatura->Gravar(edtNumeroFatura->Text()); })) return;
    FIniciando = false;
    edtCodParticipante->setEnabled(false);
    dtpDataFatura->setEnabled(false);
    MostrarFatura();
    // A setting of 0 asks before printing and 1 prints without asking. Any other value skips
    // printing.
    const int imprimir = GetLocalConfig().GetImpFaturaSalvar();
    if ((imprimir == 0 && MessageBox(QStringLiteral("Deseja imprimir a Fatura?"),
                                     QString::fromUtf8("Impressão de Fatura"), MB_YESNO | MB_ICONQUESTION) == IDYES) ||
        imprimir == 1)
        ImprimirFatura();
    LimparPesquisaNotas();
    LimparNovoTitulo();
    edtNumeroFatura->setFocus();
}

// Drops unsaved changes: a new invoice is replaced by a blank one and the screen returns to idle,
// while a stored one is read again by its number.
void TfrmLanFaturasPagar::Cancelar() {
    LimparPesquisaNotas();
    if (FFatura->EhNova()) {
        FFatura->Nova();
        FIniciando = false;
        gpbPrestacaoContas->setEnabled(false);
        MostrarFatura();
        edtNumeroFatura->SetText(QStringLiteral("0"));
    } else {
        FFatura->Carregar(FFatura->Documento.toInt());
        MostrarFatura();
    }
    edtNumeroFatura->setFocus();
}

// A new invoice has nothing stored to delete. The screen is reset only after the deletion is
// committed.
void TfrmLanFaturasPagar::Excluir() {
    if (FFatura->EhNova()) return;
    if (!NaTransacao([this] { FFatura->Excluir(); })) return;
    LimparPesquisaNotas();
    LimparFatura();
    FIniciando = false;
    gpbPrestacaoContas->setEnabled(false);
    MostrarFatura();
    edtNumeroFatura->SetText(QStringLiteral("0"));
    MessageBox(QStringLiteral("Fatura excluida com sucesso!"), QStringLiteral("Excluir"), MB_OK | MB_ICONINFORMATION);
}

void TfrmLanFaturasPagar::ImprimirFatura() {
    if (FFatura->EhNova()) {
        MessageBox(QString::fromUtf8("Não há nenhuma uma fatura aberta no momento! "),
                   QStringLiteral("Imprimir Fatura"), MB_OK | MB_ICONWARNING);
        return;
    }
    TqrFaturasPagar relatorio;
    relatorio.FaturaId = int(VarToInt(FFatura->Id()));
    // The totals are taken as text from the screen, so the screen must already show this invoice.
    // Gravar therefore calls MostrarFatura before printing.
    relatorio.ValorFatura = edtVrNotas->Text();
    relatorio.Resto = edtResto->Text();
    ConfigurarImpressoraRelatorio(relatorio, QString());
    relatorio.PreviewModal();
}

void TfrmLanFaturasPagar::FormKeyDown(Word& Key, TShiftState Shift) {
    // F3 opens the note search only without modifiers, with the notes grid focused and the current
    // cell in the first column. The column is -1 when no cell is current, which also qualifies.
    if (Key == VK_F3 && Shift == 0 && QApplication::focusWidget() == dbgFaturas_Items &&
        dbgFaturas_Items->currentIndex().column() <= 0) {
        // Marks the key as handled before the dialog opens. Other keys go on to the base class.
        Key = 0;
        PesquisarNotaDoFornecedor();
        return;
    }
    TfrmCustomLanFaturas::FormKeyDown(Key, Shift);
}
