/*
 * Builds a sale note from a consumer receipt already stored in notas. btnCarregarCupomClick finds
 * the receipt and writes its id into CUPOM_ID; the change handler set in AfterConstruction then
 * runs DoCupomDataChange, which copies header, reference and lines into the datasets.
 * CarregandoDocumento is the shared switch: while it is true the line locks open and the reactions
 * to each posted line stay quiet, so it must be cleared before the totals are computed. Saving
 * goes through Validar, which compares the two totals, and GravarTitulos, which annotates the
 * receipt's receivables.
 */
#include "fmCustomEmiNotaFiscalSaiVincCupom.h"

#include "fmDlgSelecionaCF.h"
#include "uEmissaoSaidaOutras.h"
#include "uNotaDoCupom.h"
#include "uMotorFiscalVariantes.h"

#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uEmpresaAtual.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTime>
#include <QToolButton>

namespace fmCustomEmiNotaFiscalSaiVincCupom_impl {

// The layout holding Controle, searched from Raiz down.
QBoxLayout* LayoutDe(QLayout* Raiz, QWidget* Controle) {
    // This test also ends the recursion: item->layout() is null for a widget or a spacer, so the
    // recursive call below returns at once for them.
    if (!Raiz) return nullptr;
    for (int i = 0; i < Raiz->count(); ++i) {
        QLayoutItem* item = Raiz->itemAt(i);
        // The cast gives null when the layout holding the control is not a box layout, a grid for
        // example, so a caller must be ready for null even when the control is there.
        if (item->widget() == Controle) return qobject_cast<QBoxLayout*>(Raiz);
        if (QBoxLayout* l = LayoutDe(item->layout(), Controle)) return l;
    }
    return nullptr;
}

// How the fiscal remark names the receipt: its kind, device and device number.
struct TDispositivo {
    QString Tipo, Aparelho;
    QVariant Numero;
};

// NumEcf is used for model 37 and the station for the others. A model outside the three keeps the
// station but has an empty kind, so the remark built from it names no kind of receipt.
TDispositivo DispositivoDoModelo(const QString& Modelo, const QVariant& NumEcf, const QVariant& Estacao) {
    if (Modelo == QLatin1String("37")) return {QStringLiteral("CUPOM FISCAL"), QStringLiteral("ECF"), NumEcf};
    if (Modelo == QLatin1String("59")) return {QStringLiteral("CF-e"), QStringLiteral("CX"), Estacao};
    if (Modelo == QLatin1String("65")) return {QStringLiteral("NFC-e"), QStringLiteral("CX"), Estacao};
    return {QString(), QStringLiteral("CX"), Estacao};
}

// Text made of spaces counts as no value, but a zero does not: a customer code of 0 is a value
// here.
bool SemValor(const QVariant& V) { return V.isNull() || !V.isValid() || V.toString().trimmed().isEmpty(); }

}  // namespace fmCustomEmiNotaFiscalSaiVincCupom_impl

using namespace fmCustomEmiNotaFiscalSaiVincCupom_impl;

// The base constructor must have run first, because CriarComponentesCupom reworks widgets it
// created, such as cboTipoPedido and edtNumPed.
TfrmCustomEmiNotaFiscalSaiVincCupom::TfrmCustomEmiNotaFiscalSaiVincCupom(QWidget* Owner)
    : TfrmCustomEmiNotaFiscalSai(Owner) {
    SetCaption(QString::fromUtf8("Emissão de Nota Fiscal Vinculada ao Cupom"));
    CriarComponentesCupom();
}

void TfrmCustomEmiNotaFiscalSaiVincCupom::CriarComponentesCupom() {
    // The combo is reused for the receipt's model, so the label tied to it as buddy is found and
    // renamed along with it.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == cboTipoPedido) l->setText(QStringLiteral("Modelo"));
    cboTipoPedido->clear();
    // The order must match TipoCFe, TipoNFCe and TipoCF, since the code compares currentIndex with
    // those constants.
    cboTipoPedido->addItems({QStringLiteral("CF-e"), QStringLiteral("NFC-e"), QStringLiteral("CF")});
    edtNumPed->hide();
    spdFindPedido->hide();

    edtNumCupom = new QLineEdit(this);
    edtNumCupom->setObjectName(QStringLiteral("edtNumCupom"));
    // Nine digits at most keeps the number within a 32-bit int, so the toInt in
    // btnCarregarCupomClick cannot overflow.
    edtNumCupom->setValidator(new QIntValidator(0, 999999999, edtNumCupom));
    edtNumCupom->setFixedWidth(90);
    cboNumCaixa = new QComboBox(this);
    cboNumCaixa->setObjectName(QStringLiteral("cboNumCaixa"));
    cboNumCaixa->setFixedWidth(60);
    lblNumSerie = new QLabel(QString::fromUtf8("Nº Série MFe"), this);
    lblNumSerie->setObjectName(QStringLiteral("lblNumSerie"));
    cboNumeroSerieMFe = new QComboBox(this);
    cboNumeroSerieMFe->setObjectName(QStringLiteral("cboNumeroSerieMFe"));
    cboNumeroSerieMFe->setMinimumWidth(110);
    edtNumSerieNF = new QLineEdit(this);
    edtNumSerieNF->setObjectName(QStringLiteral("edtNumSerieNF"));
    edtNumSerieNF->setValidator(new QIntValidator(0, 999, edtNumSerieNF));
    edtNumSerieNF->setFixedWidth(45);
    btnCarregarCupom = new QPushButton(QStringLiteral("Abrir"), this);
    btnCarregarCupom->setObjectName(QStringLiteral("btnCarregarCupom"));

    // The new controls go right after the combo in the row that holds it. Since pos grows with
    // each insertion, they appear from left to right in the order of the list below.
    if (QBoxLayout* faixa = LayoutDe(layout(), cboTipoPedido)) {
        int pos = faixa->indexOf(cboTipoPedido) + 1;
        auto inserir = [&](QWidget* W) { faixa->insertWidget(pos++, W); };
        auto* rotuloCupom = new QLabel(QString::fromUtf8("Nº Cupom"), this);
        rotuloCupom->setBuddy(edtNumCupom);
        auto* rotuloCaixa = new QLabel(QString::fromUtf8("Nº CX"), this);
        rotuloCaixa->setBuddy(cboNumCaixa);
        for (QWidget* w : std::initializer_list<QWidget*>{rotuloCupom, edtNumCupom, rotuloCaixa, cboNumCaixa, lblNumSerie,
                                                          cboNumeroSerieMFe, edtNumSerieNF, btnCarregarCupom})
            inserir(w);
    }
    Ligar(btnCarregarCupom, &QPushButton::clicked, this, [this] { btnCarregarCupomClick(); });
    // Enter in the number or the series opens the receipt, as the default button would.
    for (QLineEdit* e : {edtNumCupom, edtNumSerieNF})
        Ligar(e, &QLineEdit::returnPressed, this, [this] { btnCarregarCupomClick(); });
    // Connected after the combo is filled, so clear and addItems above do not run the handler;
    // AfterConstruction makes the first call itself.
    Ligar(cboTipoPedido, &QComboBox::currentIndexChanged, this, [this] { cboTipoPedidoChange(); });
}

// The base goes first so that the handlers it leaves on the datasets exist when they are chained
// or wrapped here.
void TfrmCustomEmiNotaFiscalSaiVincCupom::AfterConstruction() {
    TfrmCustomEmiNotaFiscalSai::AfterConstruction();
    if (Connection) {
        IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
        // Stations without an opening date for their till are left out of the list.
        q->GetSQL().SetText(QStringLiteral("select id from estacoes e where e.data_abert_cx is not null order by e.id"));
        q->Open();
        for (; !q->Eof(); q->Next()) cboNumCaixa->addItem(q->FieldByName(QStringLiteral("id")).AsString());
    }
    // Adding the first item to an empty combo selects it. Clearing the selection makes the user
    // choose the station instead of taking the first one unnoticed.
    cboNumCaixa->setCurrentIndex(-1);
    cboTipoPedidoChange();

    EncadearAlteracao(cdsDados.FieldByName(QStringLiteral("AUF")), [this](TField&) { AUFAlterada(); });
    // DoCupomDataChange clears CUPOM_ID itself when it refuses a receipt; the flag keeps that
    // write from starting a second load inside the first.
    EncadearAlteracao(cdsDados.FieldByName(QStringLiteral("CUPOM_ID")), [this](TField&) {
        if (!CarregandoDocumento) DoCupomDataChange();
    });
    cdsItens.FieldByName(QStringLiteral("cfop")).OnValidate = [this](TField& Campo) { ValidarCFOPItem(Campo); };
    BloquearEdicaoLinhas();
    // After a line is posted the base reacts only outside a receipt's load,
    // which computes the totals once at its end.
    cdsItens.AfterPost = [this, anterior = cdsItens.AfterPost](TDataSet& D) {
        if (!CarregandoDocumento && anterior) anterior(D);
    };
}

void TfrmCustomEmiNotaFiscalSaiVincCupom::BloquearEdicaoLinhas() {
    // Each event keeps its earlier handler, which runs after the check passes. The lines appended
    // by DoCupomDataChange pass because the loading flag is on; with no logged user the edit is
    // refused, as for a user other than 0.
    for (auto* evento : {&cdsItens.BeforeInsert, &cdsItens.BeforeDelete})
        *evento = [this, anterior = *evento](TDataSet& D) {
            if (!CarregandoDocumento && !(UsuarioLogado && VarToInt(UsuarioLogado->GetCodigo()) == 0)) Abort();
            if (anterior) anterior(D);
        };
}

QString TfrmCustomEmiNotaFiscalSaiVincCupom::ObterSQLTiposNota() {
    return SqlTiposNotaOutras(QStringLiteral("09"));
}

std::unique_ptr<TMotorFiscalNota> TfrmCustomEmiNotaFiscalSaiVincCupom::CriarMotor() {
    // The engine works on this form's own datasets. DoCupomDataChange tells it when a load starts
    // and ends, so its flag must follow CarregandoDocumento.
    return std::make_unique<TMotorFiscalVincCupom>(cdsDados, cdsItens, ParametrosFiscais());
}

// The taxpayer flag and the note type play no part: the state alone decides. For a company in CE,
// a destination of CE or an empty one gives 5929 and SP gives 6929.
QString TfrmCustomEmiNotaFiscalSaiVincCupom::ObterCFOPPadrao(bool, const QVariant&, const QString& UFDestino) {
    const QString ufEmpresa = Config ? Config->GetUF() : QString();
    return UFDestino.isEmpty() || UFDestino == ufEmpresa ? QStringLiteral("5929") : QStringLiteral("6929");
}

void TfrmCustomEmiNotaFiscalSaiVincCupom::cdsDadosNovaNota() {
    TfrmCustomEmiNotaFiscalSai::cdsDadosNovaNota();
    // Written after the base has filled the new note, so these values win. The customer's state is
    // not known yet, so the code for the company's own state is the start and AUFAlterada corrects
    // it later.
    cdsDados.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5929"));
    cdsDados.FieldByName(QStringLiteral("DESTACAR_TRIB_IBPT")).SetAsString(QStringLiteral("T"));
}

void TfrmCustomEmiNotaFiscalSaiVincCupom::AUFAlterada() {
    const QString auf = cdsDados.FieldByName(QStringLiteral("AUF")).AsString();
    // An empty state says nothing about the destination, so the CFOP already on the note stays.
    if (auf.isEmpty()) return;
    // Back to 5929 too when the state returns to the company's: a 6929
    // inside the state is refused by SEFAZ.
    TField& cfop = cdsDados.FieldByName(QStringLiteral("CFOP"));
    const QString novo = ObterCFOPPadrao(false, QVariant(), auf);
    // Writing only a different value avoids raising the field's change event for nothing.
    if (cfop.AsString() != novo) cfop.SetAsString(novo);
}

// Runs as the validation of the item's cfop field, so an exception here refuses the value being
// assigned. A blank passes; a filled one must be accepted for the note type first and by this
// screen second. A 5102 is refused here even if the note type allows it.
void TfrmCustomEmiNotaFiscalSaiVincCupom::ValidarCFOPItem(TField& Campo) {
    const QString cfop = Campo.AsString().trimmed();
    if (cfop.isEmpty()) return;
    if (!ValidarCFOPTipoNota(cfop, cdsDados.FieldByName(QStringLiteral("TIPO_NOTA_ID")).Value()))
        throw uAppCore::EValidationError(
            Format(QString::fromUtf8("CFOP (%s) não permitido para o tipo de nota selecionado"), {cfop}));
    if (!QStringLiteral("5929,6929").contains(cfop))
        throw uAppCore::EValidationError(Format(QString::fromUtf8("CFOP (%s) inválido para esta opção"), {cfop}));
}

void TfrmCustomEmiNotaFiscalSaiVincCupom::cboTipoPedidoChange() {
    const int tipo = cboTipoPedido->currentIndex();
    // The state common to the kinds is set first and each branch then changes what differs, so
    // nothing of the kind chosen before stays on screen. The number box starts with six zeros, and
    // the NFC-e branch widens it to nine.
    edtNumCupom->setText(QStringLiteral("000000"));
    edtNumSerieNF->clear();
    edtNumSerieNF->setEnabled(false);
    edtNumSerieNF->setVisible(false);
    edtNumSerieNF->setStyleSheet(QStringLiteral("background-color: silver;"));
    lblNumSerie->setVisible(true);
    cboNumeroSerieMFe->setVisible(true);
    if (tipo == TipoCFe) {
        lblNumSerie->setText(QString::fromUtf8("Nº Série MFe"));
        // The list is rebuilt from mfe on every switch to CF-e, so it must be emptied first or the
        // serials would pile up.
        cboNumeroSerieMFe->clear();
        if (Connection) {
            IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
            q->GetSQL().SetText(QStringLiteral("select num_serie from mfe where  inativo = 'F' order by  num_serie desc"));
            q->Open();
            for (; !q->Eof(); q->Next()) cboNumeroSerieMFe->addItem(q->FieldByName(QStringLiteral("num_serie")).AsString());
        }
        // The query sorts in descending order, so index 0 is the highest active serial; with no
        // serial nothing is selected.
        cboNumeroSerieMFe->setCurrentIndex(cboNumeroSerieMFe->count() > 0 ? 0 : -1);
    } else if (tipo == TipoNFCe) {
        lblNumSerie->setText(QString::fromUtf8("Nº Série NFe"));
        // The label stays visible with its new text, because it now describes edtNumSerieNF, which
        // takes the place of the serial combo.
        cboNumeroSerieMFe->setVisible(false);
        edtNumCupom->setText(QStringLiteral("000000000"));
        edtNumSerieNF->setEnabled(true);
        edtNumSerieNF->setVisible(true);
        edtNumSerieNF->setStyleSheet(QStringLiteral("background-color: white;"));
    } else {
        lblNumSerie->setVisible(false);
        cboNumeroSerieMFe->setVisible(false);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Choosing and loading the receipt.
void TfrmCustomEmiNotaFiscalSaiVincCupom::btnCarregarCupomClick() {
    // One note refers to one receipt. Existing lines mean a receipt was loaded or lines were
    // entered, and a second load would append to them.
    if (!cdsItens.IsEmpty())
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não é possível informar mais de um cupom para emissão da NF vinculada."));
    const int tipo = cboTipoPedido->currentIndex();
    const QString modelo = tipo == TipoCFe ? QStringLiteral("59") : tipo == TipoNFCe ? QStringLiteral("65") : QStringLiteral("37");
    const int numero = edtNumCupom->text().toInt();
    const QString estacao = cboNumCaixa->currentText();
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    // Each company numbers its receipts on its own stations: the branch's
    // receipt of the same number and station is not this one.
    QString sql = QStringLiteral("select id from notas where documento = :documento  and especie = 'C'  and modelo = :modelo "
                                 "and acodempresa = :acodempresa ");
    // What identifies a receipt depends on its kind: a CF-e needs station and device serial, an
    // NFC-e series and station, a CF the printer number. The parameter sestacao is in the three
    // variants, so it can be filled once below; for a CF it is compared with num_ecf.
    if (tipo == TipoCFe)
        sql += QStringLiteral("and sestacao = :sestacao and numero_serie_ecf = :numero_serie_ecf");
    else if (tipo == TipoNFCe)
        sql += QStringLiteral("and serie = :serie and sestacao = :sestacao ");
    else
        sql += QStringLiteral("and num_ecf = :sestacao ");
    q->GetSQL().SetText(sql);
    q->ParamByName(QStringLiteral("documento")).SetAsInteger(numero);
    q->ParamByName(QStringLiteral("modelo")).SetAsString(modelo);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    // With no station selected the text is empty and toInt gives 0, so the search runs for station
    // 0.
    q->ParamByName(QStringLiteral("sestacao")).SetAsInteger(estacao.toInt());
    // These parameters exist only in the SQL of their own kind, so the conditions must mirror
    // those that built the text. The series is padded to three digits: 1 is searched as 001.
    if (tipo == TipoCFe)
        q->ParamByName(QStringLiteral("numero_serie_ecf")).SetAsString(cboNumeroSerieMFe->currentText());
    else if (tipo == TipoNFCe)
        q->ParamByName(QStringLiteral("serie")).SetAsString(Format(QStringLiteral("%.3d"), {edtNumSerieNF->text().toInt()}));
    q->Open();
    if (q->IsEmpty())
        throw uAppCore::EValidationError(
            Format(QString::fromUtf8("Cupom não encontrado: %s ECF No. %s"), {edtNumCupom->text(), estacao}));
    // The id is taken before Next moves the cursor. Next then shows whether a second receipt
    // matches, in which case the user chooses in the dialog.
    int id = q->FieldByName(QStringLiteral("id")).AsInteger();
    VerificarNotaDoCupom(id);
    q->Next();
    if (!q->Eof()) {
        if (!TfrmDlgSelecionaCF::Selecionar(numero, estacao.toInt(), id, modelo)) {
            edtNumCupom->setFocus();
            return;
        }
        // The one chosen may not be the first: it is checked too, or a
        // second note could be issued for it.
        VerificarNotaDoCupom(id);
    }
    // The header must be in edit or insert state before a field is written. The assignment below
    // is what loads the receipt, through the change handler of CUPOM_ID.
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("CUPOM_ID")).SetAsInteger(id);
    // Leaves the box ready for another number: nine zeros for an NFC-e, six for the others. This
    // is reached only when the load was not aborted.
    edtNumCupom->setText(QStringLiteral("%1").arg(0, tipo == TipoNFCe ? 9 : 6, 10, QLatin1Char('0')));
    cboNumCaixa->setCurrentIndex(-1);
}

// The link is looked up by cupom_id, the field DoCupomDataChange loads from, so a note saved with
// it blocks another for the same receipt. It returns quietly when there is none; otherwise the
// exception stops the caller before CUPOM_ID is written.
void TfrmCustomEmiNotaFiscalSaiVincCupom::VerificarNotaDoCupom(int CupomId) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select documento, dvenda, acodcliente, anomecliente, valor_contabil from notas "
                                       "where cupom_id = :cupom_id"));
    q->ParamByName(QStringLiteral("cupom_id")).SetAsInteger(CupomId);
    q->Open();
    if (q->IsEmpty()) return;
    auto c = [&](const char* Nome) -> TField& { return q->FieldByName(QLatin1String(Nome)); };
    throw uAppCore::EValidationError(Format(
        QString::fromUtf8("Atenção: Já foi emitido uma NF para este CUPOM.\r\nDetalhes \r\nNo NF.: %s\r\nCliente: "
                          "%.5d-%s \r\nData: %s \r\nValor: %s"),
        {c("documento").AsString(), c("acodcliente").AsInteger(), c("anomecliente").AsString(),
         DateToStr(c("dvenda").AsDateTime()), FormatFloat(QStringLiteral("###,###,##0.00"), c("valor_contabil").AsFloat())}));
}

// Runs on a change of CUPOM_ID outside a load. It checks the receipt, fills the header, adds the
// reference, appends the lines and only then computes totals. An empty id leaves the note as it
// is.
void TfrmCustomEmiNotaFiscalSaiVincCupom::DoCupomDataChange() {
    TField& cupom = cdsDados.FieldByName(QStringLiteral("CUPOM_ID"));
    if (cupom.IsNull()) return;
    Log(QStringLiteral("TfrmCustomEmiNotaFiscalSaiVincCupom.DoCupomDataChange"));
    QElapsedTimer tempo;
    tempo.start();
    CarregandoDocumento = true;
    FMotor->SetCarregandoDocumento(true);
    // Both flags must fall on any way out, including the Abort of a refusal. If they stayed on,
    // hand edits of the lines would be let through and their totals would not follow.
    auto fim = qScopeGuard([this] {
        CarregandoDocumento = false;
        FMotor->SetCarregandoDocumento(false);
    });
    auto h = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };

    IConsultaPtr r = Connection->GetSessao()->NovaConsulta();
    // The order is joined with a left join, so a receipt sold without an order still returns its
    // row, with ped_ind_pres null.
    r->GetSQL().SetText(
        QStringLiteral("select n.documento, n.chave_acesso, n.acodcliente, n.transportador_id, n.aobservacao, n.obs_fisco, "
                       " n.num_ecf, n.dvenda, numero_serie_ecf, sestacao, n.modelo, "
                       " n.valor_frete, n.volumes, n.npeso_bruto, n.npeso_liq, n.volumes_esp, n.astatus, p.ind_pres "
                       "ped_ind_pres, "
                       " n.acodvendedor, n.auf from notas n left join pedidos p on (n.pedido_id = p.id) where n.id = "
                       ":id"));
    r->ParamByName(QStringLiteral("id")).SetAsInteger(cupom.AsInteger());
    r->Open();
    auto c = [&](const char* Nome) -> TField& { return r->FieldByName(QLatin1String(Nome)); };
    // Clearing the field raises its change event again, which the loading flag ignores. Abort then
    // leaves the whole load, so the code after a call to recusar does not run.
    auto recusar = [&](const QString& Texto) {
        // The note stays empty: no receipt on it.
        cupom.Clear();
        MessageBox(Texto, QStringLiteral("Abrir Cupom"), MB_OK | MB_ICONERROR);
        Abort();
    };
    if (r->IsEmpty()) {
        if (edtNumPed->isVisible()) edtNumPed->setFocus();
        recusar(QString::fromUtf8("Cupom não encontrado"));
    }
    const QString status = c("astatus").AsString().trimmed();
    // Both status letters are treated as cancelled, and the test comes before anything is copied
    // to the note.
    if (status == QLatin1String("C") || status == QLatin1String("M"))
        recusar(QString::fromUtf8("Operação inválida: Cupom cancelado"));

    // Participant.
    const QVariant cliente = c("acodcliente").Value();
    // A receipt without a state was sold at the counter: the company's.
    const QString ufCupom = c("auf").AsString().trimmed().isEmpty() ? (Config ? Config->GetUF() : QString())
                                                                     : c("auf").AsString();
    // A customer already on the note is kept and only the state comes from the receipt. Otherwise
    // the receipt's customer is taken and AtualizarParticipante handles its data. With neither,
    // the note gets just the state. Writing AUF also sets the CFOP through AUFAlterada.
    if (!SemValor(h("ACODCLIENTE").Value()))
        h("AUF").SetAsString(ufCupom);
    else if (!SemValor(cliente)) {
        h("ACODCLIENTE").SetValue(cliente);
        AtualizarParticipante(cliente);
    } else
        h("AUF").SetAsString(ufCupom);

    // Copied as raw values, so a null on the receipt stays null on the note, unlike the amounts
    // below.
    for (const char* campo : {"transportador_id", "aobservacao", "volumes_esp", "acodvendedor"})
        h(campo).SetValue(c(campo).Value());
    // A receipt without freight or weights has none: zero, as the note needs.
    h("VALOR_FRETE").SetAsCurrency(c("valor_frete").AsCurrency());
    for (const char* campo : {"volumes", "npeso_bruto", "npeso_liq"}) h(campo).SetAsFloat(c(campo).AsFloat());
    h("FRETE").SetAsString(QStringLiteral("9"));
    // A receipt with no order, or whose order left this empty, gets 1.
    h("IND_PRES").SetAsString(c("ped_ind_pres").IsNull() ? QStringLiteral("1") : c("ped_ind_pres").AsString());

    const QString modelo = c("modelo").AsString().trimmed();
    const TDispositivo d = DispositivoDoModelo(modelo, c("num_ecf").Value(), c("sestacao").Value());
    const QString obs = c("obs_fisco").AsString();
    // The receipt's own remark comes first and the new sentence starts on a new line, without a
    // blank line when there was no remark. For NFC-e 1234 of station 2 it reads "... através do
    // NFC-e No. 1234 CX No. 2, de" and the date.
    h("OBS_FISCO").SetAsString(
        obs + (obs.isEmpty() ? QString() : QStringLiteral("\r\n")) +
        Format(QString::fromUtf8("Imposto desta nota foi recolhido através do %s No. %s %s No. %s, de %s."),
               {d.Tipo, c("documento").AsString(), d.Aparelho, VarToStr(d.Numero), DateToStr(c("dvenda").AsDateTime())}));

    auto ref = [&](const char* Nome) -> TField& { return cdsNotasRef.FieldByName(QLatin1String(Nome)); };
    // A model 37 receipt is referenced by printer and document number; the electronic models are
    // referenced by their access key. Another model adds no reference row.
    if (modelo == QLatin1String("37")) {
        cdsNotasRef.Append();
        ref("TIPO").SetAsString(QStringLiteral("ECF"));
        ref("MODELO").SetAsString(QStringLiteral("2D"));
        ref("DOCUMENTO").SetAsString(c("documento").AsString());
        ref("NUM_ECF").SetValue(c("num_ecf").Value());
        ref("NUM_COO").SetAsString(c("documento").AsString());
        cdsNotasRef.Post();
    } else if (modelo == QLatin1String("55") || modelo == QLatin1String("59") || modelo == QLatin1String("65")) {
        cdsNotasRef.Append();
        ref("TIPO").SetAsString(QStringLiteral("NFE"));
        ref("CHAVE_ACESSO").SetAsString(c("chave_acesso").AsString());
        cdsNotasRef.Post();
    }

    IConsultaPtr linhas = Connection->GetSessao()->NovaConsulta();
    linhas->GetSQL().SetText(
        QStringLiteral("select ni.acodproduto, ni.nqtde, ni.npreco, ni.nsubtotal, ni.vr_liq, ni.npercipi, "
                       "ni.descr_servico, ni.cst, ni.mecanico_id from notas_items ni where astatus = 'E' and nota_id = "
                       ":nota_id"));
    linhas->ParamByName(QStringLiteral("nota_id")).SetAsInteger(cupom.AsInteger());
    linhas->Open();
    // Read once before the loop, so every line of the note follows the same choice.
    const bool destacar = Config && Config->GetDestImpNFVinc();
    for (; !linhas->Eof(); linhas->Next()) {
        auto l = [&](const char* Nome) -> TField& { return linhas->FieldByName(QLatin1String(Nome)); };
        auto i = [&](const char* Nome) -> TField& { return cdsItens.FieldByName(QLatin1String(Nome)); };
        cdsItens.Append();
        // The product goes first, since the fields after it replace what the line already holds:
        // the description is overwritten only when the receipt has one, and the tax codes are
        // changed from their current value.
        i("acodproduto").SetAsString(l("acodproduto").AsString());
        i("nqtde").SetAsFloat(l("nqtde").AsFloat());
        i("npreco").SetAsCurrency(l("npreco").AsCurrency());
        // The discount is the gap between gross and net: a subtotal of 100.00 with 90.00 net gives
        // 10.00.
        i("vr_desc").SetAsCurrency(l("nsubtotal").AsCurrency() - l("vr_liq").AsCurrency());
        i("astatus").SetAsString(QStringLiteral("E"));
        i("npercipi").SetAsFloat(l("npercipi").AsFloat());
        // A receipt line without its own description keeps the product's.
        if (!l("descr_servico").IsNull()) i("descr_servico").SetValue(l("descr_servico").Value());
        i("mecanico_id").SetValue(l("mecanico_id").Value());
        // The first digit of cst, the origin of the goods, is kept and the rest becomes 90: 060
        // turns into 090 and 160 into 190. This must come after the product is set, as it starts
        // from the cst on the line.
        if (!destacar) {
            // The receipt already paid the taxes: the note shows none.
            i("cst").SetAsString(i("cst").AsString().left(1) + QStringLiteral("90"));
            i("cst_pis").SetAsString(QStringLiteral("99"));
            i("cst_cofins").SetAsString(QStringLiteral("99"));
            for (const char* v : {"vr_base_icms", "vr_icms", "vr_base_pis", "vr_pis", "vr_base_cofins", "vr_cofins"})
                i(v).SetAsCurrency(Currency());
        }
        // While the flag is on, the AfterPost wrapper skips the base handler, so a receipt of 50
        // lines does not recompute the totals 50 times.
        cdsItens.Post();
    }
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    // The flags are cleared by hand here because the totals and the item check must run as outside
    // a load; the guard would do it only at the end of the method.
    fim.dismiss();
    CarregandoDocumento = false;
    FMotor->SetCarregandoDocumento(false);
    AtualizarTotais();
    ValidarItens();
    Log(Format(QStringLiteral("Tempo de carregamento do cupom = %s"),
               {QTime::fromMSecsSinceStartOfDay(int(tempo.elapsed())).toString(QStringLiteral("hh:mm:ss,zzz"))}));
}

// ---------------------------------------------------------------------------------------------------------------
// Saving.
void TfrmCustomEmiNotaFiscalSaiVincCupom::Validar() {
    // The base checks come first, so the question about the totals is asked only for a note that
    // passed them.
    TfrmCustomEmiNotaFiscalSai::Validar();
    ValidarTotalCupom();
}

void TfrmCustomEmiNotaFiscalSaiVincCupom::ValidarTotalCupom() {
    TField& cupom = cdsDados.FieldByName(QStringLiteral("CUPOM_ID"));
    // A note without a receipt has no total to compare with.
    if (cupom.IsNull()) return;
    Log(QStringLiteral("Verificando se o total da nota corresponde ao total do cupom"));
    // Read before the save's transaction starts: on the shared connection.
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select n.valor_contabil from notas n where n.id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(cupom.AsInteger());
    q->Open();
    const Currency doCupom = q->FieldByName(QStringLiteral("valor_contabil")).AsCurrency();
    const Currency daNota = cdsDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
    // The tolerance absorbs rounding in the conversion to double and still catches one cent:
    // 100.00 against 100.01 asks the question. An answer other than yes aborts the save.
    if (qAbs((doCupom - daNota).ToDouble()) <= 0.001) return;
    if (MessageBox(Format(QString::fromUtf8("O valor total da nota viculada (R$ %.2f), é diferente do valor do cupom "
                                            "(R$ %.2f).\r\nDeseja continuar mesmo assim?"),
                          {daNota.ToDouble(), doCupom.ToDouble()}),
                   QStringLiteral("Aviso Importante"), MB_YESNO | MB_ICONWARNING) != IDYES)
        Abort();
}

// The base method is not called and both parameters go unused: the sale's receivables belong to
// the receipt, so they are only annotated with this note's series and number. FSessao must already
// be set, as it is dereferenced here.
void TfrmCustomEmiNotaFiscalSaiVincCupom::GravarTitulos(TClientDataSet&, int) {
    TField& cupom = cdsDados.FieldByName(QStringLiteral("CUPOM_ID"));
    if (cupom.IsNull()) return;
    EmissaoCupom::AnotarNotaNosTitulos(*FSessao, cupom.AsInteger(),
                                       cdsDados.FieldByName(QStringLiteral("SERIE")).AsString().toInt(),
                                       cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString());
}
