/*
 * Shows one row of a title table in a form, lets the user start an operation on it, and hands the
 * write to the rules object. Apart from deletion, which writes at once, an action only puts the
 * row in edit and records its kind in FOperacao; btnOkClick later checks the screen, writes
 * through FRegras and commits. Field changes come back through DSTitulosDataChange, which keeps
 * the paid value and its parts in step, and FRecalculando and FAplicando silence it while code
 * rather than the user is writing. The queries share one session, so a rollback takes back what
 * was sent. Descendants hook in through the virtual methods called along this path.
 */
#include "fmDlgPropTitulo.h"

#include "fmDlgAutenticacao.h"
#include "fmDlgDadosAdcNF.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmContasContabeis.h>
#include <Dinheiro.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgPropTitulo_impl {

// Grey has two uses: the background of boxes that cannot be typed in, and the due-date box of a
// title that is no longer open.
const QColor Prata(0xC0, 0xC0, 0xC0);
// TColor values are BGR: 11266989 light green, 9823980 light yellow, 8553215 light red.
const QColor AVencer(0xAD, 0xEB, 0xAB);
const QColor ParaHoje(0xEC, 0xE5, 0x95);
const QColor Atrasado(0xFF, 0x82, 0x82);

// Customer personalisation 4 keeps ledger accounts on its titles and posts
// every settlement to the ledger.
bool ComContasContabeis() { return Config && Config->GetCodCliente() == 4; }

// Changes only the Base role, the background behind the text, so the widget's other palette
// colours stay as they were.
void Pintar(QWidget* W, const QColor& Cor) {
    QPalette p = W->palette();
    p.setColor(QPalette::Base, Cor);
    W->setPalette(p);
}

}  // namespace fmDlgPropTitulo_impl

using namespace fmDlgPropTitulo_impl;

// The order matters: queries get their SQL and handlers first, and the widgets, which bind to the
// data sources, are created last. Handlers that may run before the widgets exist test a pointer
// first, as MostrarConta and DSTitulosStateChange do.
TfrmDlgPropTitulo::TfrmDlgPropTitulo(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    // The queries are put on one session and one transaction, so the lookup lists read in the same
    // transaction the title is written in, and the commit or rollback in btnOkClick covers them
    // together. Without a Connection they stay unbound and FSessao is not set here.
    if (Connection) {
        FSessao = Connection->NovaSessao();
        for (TIBQuery* q : {&Titulos, &Categorias, &qryContas, &qry_Notas, &qryContasFinanceiras,
                            &qryContasFinanceirasOrigem}) {
            q->SetDatabase(&FSessao->GetDatabase());
            q->SetTransaction(&FSessao->GetTransaction());
        }
    }
    Titulos.setObjectName(QStringLiteral("Titulos"));
    Titulos.SQL().SetText(QStringLiteral("SELECT * FROM CONTASRECEBER"));
    // With cached updates a Post stays in memory until the updates are applied through
    // IBUpdateSQL1, so posting the row is not yet a write to the database.
    Titulos.SetCachedUpdates(true);
    Titulos.SetUpdateObject(&IBUpdateSQL1);
    DSTitulos.SetDataSet(&Titulos);
    Categorias.SQL().SetText(QStringLiteral("SELECT ACODCATEGORIA, ADESCRICAO FROM CATEGORIA ORDER BY ADESCRICAO"));
    DSCategorias.SetDataSet(&Categorias);
    // The company's own accounts only: another company's never pays or receives this title.
    qryContas.SQL().SetText(
        QStringLiteral("SELECT ID, NOME, NUMERO, SALDO FROM CONTAS WHERE (CLIENTE_ID IS NULL) AND (FORNECEDOR_ID IS "
                       "NULL) AND (TIPO = 'D') AND (ACODEMPRESA = :ACODEMPRESA) ORDER BY NOME"));
    DSContas.SetDataSet(&qryContas);
    qry_Notas.SQL().SetText(
        QStringLiteral("SELECT ID, DOCUMENTO, NTOTAL, DVENDA FROM NOTAS WHERE ACODFORNECEDOR = :ACODFORNECEDOR"));
    DSNotas.SetDataSet(&qry_Notas);
    // Offers the ledger accounts tied to a collection agent plus the cash account given by its
    // code. UNION drops duplicates, so an account that is both appears once, and "order by 3"
    // sorts on the third column, nome.
    qryContasFinanceiras.SQL().SetText(QStringLiteral(
        "select c.row_id, c.codigo, c.nome from contas_contabeis c where c.classificacao = 'A' and c.row_id in "
        "(select a.conta_agente_cob_id from agentes_cobranca a) union select c.row_id, c.codigo, c.nome from "
        "contas_contabeis c where c.classificacao = 'A' and c.codigo_cicc = :conta_caixa order by 3"));
    DSContasFinanceiras.SetDataSet(&qryContasFinanceiras);
    // Starts at the root account and walks down through conta_mae_id to any depth, then keeps only
    // the rows classified 'A'. The value of cicc_conta_raiz must be in place before the title
    // opens, because BeforeOpen assigns only conta_caixa.
    qryContasFinanceirasOrigem.SQL().SetText(QStringLiteral(
        "with recursive ctas as (select ct.row_id, ct.codigo, ct.nome, ct.classificacao from contas_contabeis ct "
        "where ct.codigo_cicc in (:cicc_conta_raiz) union all select ctb.row_id, ctb.codigo, ctb.nome, "
        "ctb.classificacao from contas_contabeis ctb inner join ctas t on (ctb.conta_mae_id = t.row_id)) select "
        "o.row_id, o.codigo, o.nome from ctas o where o.classificacao = 'A' order by o.nome"));
    DSContasFinanceirasOrigem.SetDataSet(&qryContasFinanceirasOrigem);
    // The lists are read again before the title itself, so they reflect the current company and
    // are already active when AfterScroll looks up the title's account. With qryContas still
    // closed, MostrarConta would return without selecting anything.
    Titulos.BeforeOpen = [this](TDataSet&) {
        Categorias.Close();
        Categorias.Open();
        qryContas.Close();
        qryContas.ParamByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
        qryContas.Open();
        if (ComContasContabeis()) {
            qryContasFinanceiras.Close();
            qryContasFinanceiras.ParamByName(QStringLiteral("conta_caixa")).SetAsString(QStringLiteral("1.1.01.01"));
            qryContasFinanceiras.Open();
            qryContasFinanceirasOrigem.Close();
            qryContasFinanceirasOrigem.Open();
        }
    };
    Titulos.AfterOpen = [this](TDataSet& D) { TitulosAfterOpen(D); };
    Titulos.AfterClose = [this](TDataSet&) { qry_Notas.Close(); };
    Titulos.BeforePost = [this](TDataSet& D) { TitulosBeforePost(D); };
    Titulos.BeforeEdit = [this](TDataSet&) { TitulosBeforeEdit(); };
    // A cancelled edit must not leave its operation behind, or a later OK would treat a plain edit
    // as, say, a settlement.
    Titulos.AfterCancel = [this](TDataSet&) { FOperacao = opNenhuma; };
    // Raising here stops the move to another row while this one is in edit, so the edit can end
    // only by being confirmed or cancelled.
    Titulos.BeforeScroll = [](TDataSet& D) {
        if (EmEdicao(D))
            throw uAppCore::EValidationError(
                QString::fromUtf8("Há um título sendo editado. Confirme ou cancele as alterações"));
    };
    // The account combo is not bound to a field, so it has to be moved to the title's CONTA_ID by
    // hand each time the current row changes.
    Titulos.AfterScroll = [this](TDataSet& D) { MostrarConta(D.FieldByName(QStringLiteral("CONTA_ID")).Value()); };
    Titulos.OnNewRecord = [](TDataSet& D) {
        D.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
        D.FieldByName(QStringLiteral("LENVIARCONTA")).SetAsString(QStringLiteral("T"));
    };
    DSTitulos.OnStateChange = [this](QObject*) { Guard([this] { DSTitulosStateChange(); }); };
    // Both flags must be down for a change to count as the user's. FRecalculando is up while this
    // class fills amounts itself, and FAplicando while the rules write; without them those writes
    // could start new sums or raise the partial payment question.
    DSTitulos.OnDataChange = [this](QObject*, TField* F) {
        Guard([&] {
            if (!FRecalculando && !FAplicando) DSTitulosDataChange(F);
        });
    };
    CriarComponentes();
}

// The handlers are lambdas that hold this, and the datasets are members that outlive the body of
// the destructor. Clearing the handlers and unhooking the sources first keeps a dataset that
// closes during destruction from calling into an object already half destroyed. The descendant's
// part is gone by now, so its overrides would no longer be reached either.
TfrmDlgPropTitulo::~TfrmDlgPropTitulo() {
    DSTitulos.OnStateChange = nullptr;
    DSTitulos.OnDataChange = nullptr;
    // A handler newly assigned to Titulos in the constructor has to be added to this list too.
    for (auto* e : {&Titulos.BeforeOpen, &Titulos.AfterOpen, &Titulos.AfterClose, &Titulos.BeforePost,
                    &Titulos.BeforeEdit, &Titulos.AfterCancel, &Titulos.BeforeScroll, &Titulos.AfterScroll,
                    &Titulos.OnNewRecord})
        *e = nullptr;
    DSTitulos.SetDataSet(nullptr);
    DSCategorias.SetDataSet(nullptr);
    DSContas.SetDataSet(nullptr);
    DSNotas.SetDataSet(nullptr);
    DSContasFinanceiras.SetDataSet(nullptr);
    DSContasFinanceirasOrigem.SetDataSet(nullptr);
}

// Puts the label in column 0 and the controls side by side in column 1 of the next free row, so
// the order of the calls is the order on screen. The list must hold at least one control, since
// the first becomes the label's buddy. NovoBotaoPesquisa relies on each row being a QHBoxLayout.
void TfrmDlgPropTitulo::AdicionarLinha(const QString& Rotulo, std::initializer_list<QWidget*> Controles,
                                       QLabel** Label) {
    auto* grade = static_cast<QGridLayout*>(FGrade->layout());
    auto* linha = new QHBoxLayout;
    for (QWidget* c : Controles) linha->addWidget(c);
    linha->addStretch(1);
    auto* l = new QLabel(Rotulo, FGrade);
    l->setBuddy(*Controles.begin());
    if (Label) *Label = l;
    grade->addWidget(l, FLinha, 0);
    grade->addLayout(linha, FLinha, 1);
    ++FLinha;
}

void TfrmDlgPropTitulo::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPropTitulo"));
    SetCaption(QStringLiteral("Propriedades do Título"));
    SetClientSize(720, 560);
    auto* colunas = new QHBoxLayout(Corpo());
    FGrade = new QWidget(Corpo());
    auto* grade = new QGridLayout(FGrade);
    grade->setColumnStretch(1, 1);
    colunas->addWidget(FGrade, 1);
    auto edit = [this](const char* Nome, const char* Campo, int Largura) {
        auto* e = new TDBEdit(FGrade, QLatin1String(Nome));
        e->SetDataSource(&DSTitulos);
        e->SetDataField(QLatin1String(Campo));
        e->setFixedWidth(Largura);
        return e;
    };
    // A null Campo leaves the combo unbound: choosing an item then changes nothing in the title
    // until code copies the key, as btnOkClick does with CONTA_ID. That is why other methods test
    // DataField() before they touch a field through such a combo.
    auto lookup = [this](const char* Nome, const char* Campo, TDataSource* Lista, const char* Chave,
                         const char* Mostrado, int Largura) {
        auto* c = new TDBLookupComboBox(FGrade, QLatin1String(Nome));
        if (Campo) {
            c->SetDataSource(&DSTitulos);
            c->SetDataField(QLatin1String(Campo));
        }
        c->SetListSource(Lista);
        c->SetKeyField(QLatin1String(Chave));
        c->SetListField(QLatin1String(Mostrado));
        c->setFixedWidth(Largura);
        return c;
    };

    cboTipoDoc = new TztDbValueCombobox(FGrade, QStringLiteral("cboTipoDoc"));
    cboTipoDoc->SetStyle(csDropDownList);
    cboTipoDoc->SetDataSource(&DSTitulos);
    cboTipoDoc->SetDataField(QStringLiteral("TIPO_DOC"));
    cboTipoDoc->SetReadOnly(true);
    QStringList nomes, codigos;
    // Each character is one document type code. Names and codes are matched by position, so both
    // lists must grow together in the same order; 'H' takes its name here instead of from
    // NomeTipoDocumento.
    for (QChar c : QStringLiteral("CDTBPEVLO01234HN")) {
        codigos << QString(c);
        nomes << (c == u'H' ? QStringLiteral("Contra Cheque") : NomeTipoDocumento(QString(c)));
    }
    cboTipoDoc->SetItems(nomes);
    cboTipoDoc->SetValues(codigos);
    cboTipoDoc->setFixedWidth(150);
    dbeDocumento = edit("dbeDocumento", "DOCUMENTO", 150);
    dbeDesdobramento = edit("dbeDesdobramento", "DESDOBRAMENTO", 50);
    AdicionarLinha(QStringLiteral("Tipo Doc:"), {cboTipoDoc, dbeDocumento, dbeDesdobramento}, &lblTipoDoc);
    dbeResponsavel = edit("dbeResponsavel", "CLIENTE_ID", 70);
    edtNome = new TztEdit(FGrade, QStringLiteral("edtNome"));
    // Not a TDBEdit, so the loop in AfterConstruction passes it by, and its read-only state has to
    // be set here.
    edtNome->SetReadOnly(true);
    edtNome->setFixedWidth(330);
    edtNome->setFocusPolicy(Qt::NoFocus);
    AdicionarLinha(QStringLiteral("Credor/Devedor:"), {dbeResponsavel, edtNome}, &lblResponsavel);
    dbeBanco = edit("dbeBanco", "BANCO", 50);
    lblAgencia = new QLabel(QString::fromUtf8("Agência:"), FGrade);
    dbeAgencia = edit("dbeAgencia", "AGENCIA", 70);
    lblConta = new QLabel(QStringLiteral("Conta:"), FGrade);
    dbeConta = edit("dbeConta", "CONTA_NO", 100);
    lblCheque = new QLabel(QStringLiteral("Cheque:"), FGrade);
    dbeCheque = edit("dbeCheque", "CHEQUE_NO", 90);
    AdicionarLinha(QStringLiteral("Banco:"), {dbeBanco, lblAgencia, dbeAgencia, lblConta, dbeConta, lblCheque, dbeCheque});
    dbeDataEmissao = edit("dbeDataEmissao", "DATA_EMISSAO", 90);
    dbeDataVencto = edit("dbeDataVencto", "DATA_VENCTO", 90);
    edtDataVenctoReal = edit("edtDataVenctoReal", "DATA_VENCTO_REAL", 90);
    auto* lblVencto = new QLabel(QStringLiteral("Vencto*:"), FGrade);
    auto* lblVenctoReal = new QLabel(QStringLiteral("Vencto Real:"), FGrade);
    AdicionarLinha(QString::fromUtf8("Emissão:"),
                   {dbeDataEmissao, lblVencto, dbeDataVencto, lblVenctoReal, edtDataVenctoReal});
    dbeValorNominal = edit("dbeValorNominal", "VALOR_NOMINAL", 110);
    edtVrOriginal = edit("edtVrOriginal", "VALOR_ORIGINAL", 110);
    AdicionarLinha(QStringLiteral("Valor Nomin.:"),
                   {dbeValorNominal, new QLabel(QStringLiteral("Vr. Original :"), FGrade), edtVrOriginal});
    dbeJuros = edit("dbeJuros", "JUROS", 100);
    dbeMulta = edit("dbeMulta", "MULTA", 100);
    AdicionarLinha(QStringLiteral("Juros (+):"), {dbeJuros, new QLabel(QStringLiteral("Multa (+):"), FGrade), dbeMulta});
    dbeDesconto = edit("dbeDesconto", "DESCONTO", 100);
    edtVrAbatimento = edit("edtVrAbatimento", "VR_ABATIMENTO", 100);
    AdicionarLinha(QStringLiteral("Desconto (-):"),
                   {dbeDesconto, new QLabel(QStringLiteral("Abatimento:"), FGrade), edtVrAbatimento});
    dbeValorPago = edit("dbeValorPago", "VALOR_PAGO", 110);
    dbeDataPgto = edit("dbeDataPgto", "DATA_PGTO", 90);
    AdicionarLinha(QStringLiteral("Valor Pago:"),
                   {dbeValorPago, new QLabel(QStringLiteral("Data Pgto:"), FGrade), dbeDataPgto});
    dvcbStatus = new TztDbValueCombobox(FGrade, QStringLiteral("dvcbStatus"));
    dvcbStatus->SetStyle(csDropDownList);
    dvcbStatus->SetDataSource(&DSTitulos);
    dvcbStatus->SetDataField(QStringLiteral("STATUS"));
    dvcbStatus->SetItems({QStringLiteral("ABERTO"), QStringLiteral("BAIXADO"), QStringLiteral("CANCELADO")});
    dvcbStatus->SetValues({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // The user cannot pick a status directly: it changes through the actions, which test the
    // current one first and set the fields that go with it.
    dvcbStatus->SetReadOnly(true);
    dvcbSituacao = new TztDbValueCombobox(FGrade, QStringLiteral("dvcbSituacao"));
    dvcbSituacao->SetStyle(csDropDownList);
    dvcbSituacao->SetDataSource(&DSTitulos);
    dvcbSituacao->SetDataField(QStringLiteral("SITUACAO"));
    AdicionarLinha(QStringLiteral("Status:"),
                   {dvcbStatus, new QLabel(QString::fromUtf8("Situação:"), FGrade), dvcbSituacao});
    dbeObservacoes = edit("dbeObservacoes", "OBSERVACAO", 420);
    dbeObservacoes->SetMaxLength(80);
    spdObsComplementar = new QToolButton(FGrade);
    spdObsComplementar->setObjectName(QStringLiteral("spdObsComplementar"));
    spdObsComplementar->setText(QStringLiteral("..."));
    spdObsComplementar->setToolTip(QString::fromUtf8("Observação Complementar"));
    // Speed buttons beside a field never take the focus: Enter and Tab walk the fields.
    spdObsComplementar->setFocusPolicy(Qt::NoFocus);
    Ligar(spdObsComplementar, &QToolButton::clicked, this, [this] { spdObsComplementarClick(); });
    AdicionarLinha(QString::fromUtf8("Observações:"), {dbeObservacoes, spdObsComplementar});
    dlcbCategoria = lookup("dlcbCategoria", "CATEGORIA_ID", &DSCategorias, "ACODCATEGORIA", "ADESCRICAO", 250);
    AdicionarLinha(QStringLiteral("Categoria:"), {dlcbCategoria});
    dlcbNota = lookup("dlcbNota", "NOTA_ID", &DSNotas, "ID", "DOCUMENTO", 150);
    AdicionarLinha(QStringLiteral("Nota:"), {dlcbNota});
    dlcbContas = lookup("dlcbContas", nullptr, &DSContas, "ID", "NOME", 300);
    AdicionarLinha(QStringLiteral("Conta:"), {dlcbContas}, &lblContas);
    dlcbContasFinanceirasOrigem = lookup("dlcbContasFinanceirasOrigem", nullptr, &DSContasFinanceirasOrigem, "ROW_ID",
                                         "NOME", 300);
    AdicionarLinha(QStringLiteral("Conta Financeira Origem:"), {dlcbContasFinanceirasOrigem},
                   &lblContasFinanceirasOrigem);
    dlcbContasFinanceirasDestino = lookup("dlcbContasFinanceirasDestino", nullptr, &DSContasFinanceiras, "ROW_ID",
                                          "NOME", 300);
    AdicionarLinha(QStringLiteral("Conta Financeira Destino:"), {dlcbContasFinanceirasDestino},
                   &lblContasFinanceirasDestino);

    auto* direita = new QVBoxLayout;
    colunas->addLayout(direita);
    // Builds an action and its button as a pair, both ending in the same Execute, so the shortcut
    // and the click take the same path. Adding the action to the form is what makes the shortcut
    // work without the button having focus. Botao and Acao are references to the members, which
    // are filled here.
    auto link = [this, direita](QPushButton*& Botao, TAction*& Acao, const char* Nome, const char* Acao_,
                                const char* Legenda, const QKeySequence& Tecla, void (TfrmDlgPropTitulo::*Exec)()) {
        Acao = new TAction(&ActionList1, QLatin1String(Acao_));
        Acao->SetCaption(QString::fromUtf8(Legenda));
        Acao->SetShortCut(Tecla);
        Acao->OnExecute = [this, Exec](TAction&) { (this->*Exec)(); };  // virtual: the descendant's own
        addAction(Acao);
        Botao = new QPushButton(QString::fromUtf8(Legenda), Corpo());
        Botao->setObjectName(QLatin1String(Nome));
        Botao->setFlat(true);
        Botao->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline; text-align: left"));
        Ligar(Botao, &QPushButton::clicked, this, [Acao] { Acao->Execute(); });
        direita->addWidget(Botao);
    };
    link(hypBaixar, actBaixar, "hypBaixar", "actBaixar", "Baixar (Ctrl-B)", QKeySequence(Qt::CTRL | Qt::Key_B),
         &TfrmDlgPropTitulo::actBaixarExecute);
    link(hypCancelar, actCancelar, "hypCancelar", "actCancelar", "Cancelar (Ctrl-N)", QKeySequence(Qt::CTRL | Qt::Key_N),
         &TfrmDlgPropTitulo::actCancelarExecute);
    link(hypExtornar, actExtornar, "hypExtornar", "actExtornar", "Estornar (Ctrl-E)", QKeySequence(Qt::CTRL | Qt::Key_E),
         &TfrmDlgPropTitulo::actExtornarExecute);
    link(hypExcluir, actExcluir, "hypExcluir", "actExcluir", "Excluir (Shift+DEL)",
         QKeySequence(Qt::SHIFT | Qt::Key_Delete), &TfrmDlgPropTitulo::actExcluirExecute);
    direita->addSpacing(20);
    direita->addWidget(new QLabel(QStringLiteral(" * Legenda"), Corpo()));
    lblLegendaAVencer = new QLabel(QStringLiteral("A vencer"), Corpo());
    lblLegendaAVencer->setObjectName(QStringLiteral("lblLegendaAVencer"));
    // The legend colours are written out as text and do not follow the constants used by Colorir,
    // so a change of colour has to be made in both places.
    lblLegendaAVencer->setStyleSheet(QStringLiteral("background: #abebad"));
    auto* hoje = new QLabel(QStringLiteral("Para hoje"), Corpo());
    hoje->setStyleSheet(QStringLiteral("background: #ece595"));
    lblLegendaAtrasado = new QLabel(QStringLiteral("Atrasado"), Corpo());
    lblLegendaAtrasado->setObjectName(QStringLiteral("lblLegendaAtrasado"));
    lblLegendaAtrasado->setStyleSheet(QStringLiteral("background: #ff8282"));
    for (QLabel* l : {lblLegendaAVencer, hoje, lblLegendaAtrasado}) direita->addWidget(l);
    direita->addStretch(1);

    // With mrNone a click does not close the dialog by itself; btnOkClick and btnCancelaClick
    // decide that. This lets a failed check, or a saved title, leave the dialog open.
    btnOk->SetModalResult(mrNone);
    // Shown while a title is edited or settled: Enter after its last field confirms.
    btnOk->SetDefault(true);
    btnCancela->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    Ligar(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
    TStringList situacoes, codigosSituacao;
    ListarNomesSituacaoCheque(situacoes);
    ListarCodigosSituacaoCheque(codigosSituacao);
    // Names and codes come from two separate lists and are joined by position, so both must keep
    // the same order and length.
    dvcbSituacao->SetItems(situacoes.ToStringList());
    dvcbSituacao->SetValues(codigosSituacao.ToStringList());
    ExibirContasFinanceiras();
}

// The loop first makes each database box either fixed and grey or writable and white, which also
// opens the settlement boxes. HabilitarCamposBaixa(false) must therefore come after it, or
// interest, fine and paid value could be typed with no settlement started. The document number is
// writable only under customer code 29.
void TfrmDlgPropTitulo::AfterConstruction() {
    TfrmDlgOkCancelHelp::AfterConstruction();
    const bool documento = Config && Config->GetCodCliente() == 29;
    for (TDBEdit* e : FGrade->findChildren<TDBEdit*>()) {
        const bool fixo = e == dbeDesdobramento || e == dbeValorNominal || e == edtVrOriginal || e == dbeDataEmissao ||
                          (e == dbeDocumento && !documento) || e == edtDataVenctoReal;
        e->SetReadOnly(fixo);
        e->SetColor(fixo ? Prata : QColor(Qt::white));
    }
    HabilitarCamposBaixa(false);
    DSTitulosStateChange();
}

void TfrmDlgPropTitulo::ExibirContasFinanceiras() {
    for (QWidget* w : std::initializer_list<QWidget*>{lblContasFinanceirasOrigem, dlcbContasFinanceirasOrigem,
                                                      lblContasFinanceirasDestino, dlcbContasFinanceirasDestino})
        w->setVisible(ComContasContabeis());
}

// Compares money with a tolerance: 100.00 and 100.01 differ, while a gap of exactly 0.0001 counts
// as equal. Taking the difference both ways round makes the order of the arguments irrelevant.
bool TfrmDlgPropTitulo::Difere(Currency A, Currency B) {
    return A - B > Currency(0.0001) || B - A > Currency(0.0001);
}

// Only "R" selects the receivables table; any other type reads the payables. The query is left
// closed with its id set, so the caller still has to open it.
void TfrmDlgPropTitulo::DefinirTitulo(int Id, const QString& Tipo) {
    Titulos.Close();
    Titulos.SQL().SetText(QStringLiteral("select * \nfrom ") +
                          (Tipo == QLatin1String("R") ? QStringLiteral("contasreceber") : QStringLiteral("contaspagar")) +
                          QStringLiteral("\nwhere id = :id"));
    Titulos.ParamByName(QStringLiteral("id")).SetAsInteger(Id);
}

// Prepares the form for editing alone: the action links and the settlement account are hidden, and
// the title is selected but not opened.
void TfrmDlgPropTitulo::PrepararAlteracao(int Id, const QString& Tipo) {
    for (QWidget* w : std::initializer_list<QWidget*>{hypBaixar, hypCancelar, hypExtornar, hypExcluir, dlcbContas,
                                                      lblContas})
        w->setVisible(false);
    DefinirTitulo(Id, Tipo);
}

// The operation starts as a correction, so typing straight into a box and pressing OK takes the
// plain edit path. The query may return many rows, hence the Locate; if the id is not among them
// the error is shown and the dialog never appears.
void TfrmDlgPropTitulo::ExibirTitulo(int Id) {
    FOperacao = opCorrigir;
    Titulos.Close();
    Titulos.Open();
    if (!Titulos.Locate(QStringLiteral("ID"), Id, {})) {
        MostrarErro(Format(QString::fromUtf8("%s não encontrado"), {QString::fromUtf8("Título")}));
        return;
    }
    ShowModal();
}

// Formats and the validator hang on the field objects, which are there to be reached once the
// query is open, so they are set again after each opening.
void TfrmDlgPropTitulo::TitulosAfterOpen(TDataSet& D) {
    for (const auto& f : D.Fields())
        if (f->DataType() == ftBCD || f->DataType() == ftFMTBcd || f->DataType() == ftCurrency)
            f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    // An abatement must be filled in, not negative and not above the face value, with 0.0001 of
    // slack at both ends. For a title of 100.00, an abatement of 100.00 passes and 100.01 is
    // refused. The exception stops the value from being accepted.
    D.FieldByName(QStringLiteral("VR_ABATIMENTO")).OnValidate = [this](TField& F) {
        if (F.IsNull()) throw uAppCore::EValidationError(Format(QStringLiteral("Campo requerido: (%s)"), {F.DisplayLabel()}));
        if (F.AsCurrency() < Currency(-0.0001))
            throw uAppCore::EValidationError(Format(
                QString::fromUtf8("Não são permitidos números negativos neste campo: (%s)"), {F.DisplayLabel()}));
        if (F.AsCurrency() - Valor("VALOR_NOMINAL") > Currency(0.0001))
            throw uAppCore::EValidationError(
                QString::fromUtf8("O valor do abatimento não pode ultrapassar o valor do título"));
    };
    qry_Notas.Close();
    qry_Notas.Open();
}

// Replaces the combo's list with one that also knows the code 'X'; names and codes must again line
// up by position.
void TfrmDlgPropTitulo::ListarTiposDocumento() {
    QStringList nomes, codigos;
    for (QChar c : QStringLiteral("CDTBPEVLO01234HNX")) {
        codigos << QString(c);
        nomes << (c == u'H' ? QStringLiteral("Contra Cheque") : NomeTipoDocumento(QString(c)));
    }
    cboTipoDoc->SetItems(nomes);
    cboTipoDoc->SetValues(codigos);
}

// Finds the row that holds edtNome and inserts the button just before it, giving code, button,
// name. CriarComponentes must have run, since it creates both the grid and edtNome. Grid items
// that are plain labels have no layout and are passed over. The button takes no focus, so Tab
// still goes from field to field.
QToolButton* TfrmDlgPropTitulo::NovoBotaoPesquisa(const char* Nome) {
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    auto* botao = new QToolButton(FGrade);
    botao->setObjectName(QLatin1String(Nome));
    botao->setIcon(lupa);
    botao->setFocusPolicy(Qt::NoFocus);
    auto* grade = static_cast<QGridLayout*>(FGrade->layout());
    for (int i = 0; i < grade->count(); ++i)
        if (auto* linha = qobject_cast<QHBoxLayout*>(grade->itemAt(i)->layout()); linha && linha->indexOf(edtNome) >= 0) {
            linha->insertWidget(linha->indexOf(edtNome), botao);
            break;
        }
    return botao;
}

// Does not return: the message is shown first, then Abort raises its silent exception, so the
// caller's remaining steps are skipped without a second message.
void TfrmDlgPropTitulo::Recusar(const QString& Mensagem) {
    MostrarAviso(Mensagem);
    Abort();
}

// Only the test ignores spaces: text with content comes back untouched, outer spaces included,
// while blank text becomes "Vazio".
QString TfrmDlgPropTitulo::Vazio(const QString& Texto) {
    return Texto.trimmed().isEmpty() ? QStringLiteral("Vazio") : Texto;
}

QString TfrmDlgPropTitulo::Dinheiro2(Currency Valor) { return FormatCurr(QStringLiteral("###,###,##0.00"), Valor); }

QString TfrmDlgPropTitulo::Texto(const char* Campo) const {
    return Titulos.FieldByName(QLatin1String(Campo)).AsString();
}

Currency TfrmDlgPropTitulo::Valor(const char* Campo) const {
    return Titulos.FieldByName(QLatin1String(Campo)).AsCurrency();
}

QVariant TfrmDlgPropTitulo::ContaEscolhida() const { return dlcbContas->KeyValue(); }

// Counts rows while walking qryContas, because the combo lists the same query in the same order
// and is set by index. With accounts 7, 3 and 9, account 3 gives row 1. Keys are compared as text
// so that differing variant types still match. A null or unlisted account gives -1, which empties
// the combo, and a settlement then asks for an account.
void TfrmDlgPropTitulo::MostrarConta(const QVariant& Conta) {
    if (!dlcbContas || !qryContas.Active()) return;
    int linha = -1;
    int r = 0;
    for (qryContas.First(); !VarIsNull(Conta) && !qryContas.Eof(); qryContas.Next(), ++r)
        if (VarToStr(qryContas.FieldByName(QStringLiteral("ID")).Value()) == VarToStr(Conta)) {
            linha = r;
            break;
        }
    dlcbContas->setCurrentIndex(linha);
}

// The legend texts are reset first because the same dialog can be shown again for another title,
// and a day count left from the last one would be wrong.
void TfrmDlgPropTitulo::FormShow() {
    lblLegendaAVencer->setText(QStringLiteral("A vencer"));
    lblLegendaAtrasado->setText(QStringLiteral("Atrasado"));
    if (Titulos.IsEmpty()) return;
    // An open title is offered the company's default settlement account.
    if (Texto("STATUS") == QLatin1String("A") && Config) {
        // Replaces what AfterScroll selected from the title; with no default configured, that
        // earlier selection stays.
        const QVariant conta = Config->GetBxContaId();
        if (!VarIsNull(conta)) MostrarConta(conta);
    }
    // Whole days from the due date to today, ignoring the time. On 10 March a title due on the
    // 15th gives -5 and reads "5 Dias p/ Vencer"; one due on the 7th gives 3 and reads "3 Dias
    // Atrasado"; one due today changes neither label. The count uses DATA_VENCTO, whereas Colorir
    // compares DATA_VENCTO_REAL.
    const int d = int(Date().Value() - DateOf(Titulos.FieldByName(QStringLiteral("DATA_VENCTO")).AsDateTime()).Value());
    if (d < 0) lblLegendaAVencer->setText(QString::number(-d) + QStringLiteral(" Dias p/ Vencer"));
    if (d > 0) lblLegendaAtrasado->setText(QString::number(d) + QStringLiteral(" Dias Atrasado"));
}

// Returns early when the buttons do not exist yet. The actions are disabled along with their
// buttons, since otherwise a shortcut could start a second operation in the middle of an edit. OK
// is visible only while there is something to confirm, and the other button reads as cancel or
// close to match what it will do.
void TfrmDlgPropTitulo::DSTitulosStateChange() {
    if (!hypBaixar) return;
    const bool editando = EmEdicao(Titulos);
    for (TAction* a : {actBaixar, actCancelar, actExtornar, actExcluir}) a->SetEnabled(!editando);
    for (QWidget* w : std::initializer_list<QWidget*>{hypBaixar, hypCancelar, hypExtornar, hypExcluir})
        w->setEnabled(!editando);
    btnOk->setVisible(editando);
    btnCancela->SetCaption(editando ? QStringLiteral("Cancelar") : QStringLiteral("Fechar"));
}

// Bank details are shown only for document type 'C'. The real due date is coloured only for an
// open title: before today is overdue, today is due now, later is still to come. Settled and
// cancelled titles stay grey whatever their date.
void TfrmDlgPropTitulo::Colorir() {
    for (QWidget* w : std::initializer_list<QWidget*>{lblAgencia, dbeAgencia, lblConta, dbeConta, lblCheque, dbeCheque})
        w->setVisible(Texto("TIPO_DOC") == QLatin1String("C"));
    QColor cor = Prata;
    if (Texto("STATUS") == QLatin1String("A")) {
        const double real = DateOf(Titulos.FieldByName(QStringLiteral("DATA_VENCTO_REAL")).AsDateTime()).Value();
        const double hoje = Date().Value();
        cor = real < hoje ? Atrasado : (real == hoje ? ParaHoje : AVencer);
    }
    Pintar(edtDataVenctoReal, cor);
}

// A null Field means the row as a whole changed, so only the colours are refreshed. Otherwise a
// change to a part moves the paid value, and a change to the paid value may move the discount. An
// empty dataset is ignored unless a new row is being entered.
void TfrmDlgPropTitulo::DSTitulosDataChange(TField* Field) {
    if (Titulos.IsEmpty() && !EmEdicao(Titulos)) return;
    if (!Field) {
        Colorir();
        return;
    }
    // What the title is worth now. Face value 100, interest 5, fine 2, discount 3 and no abatement
    // give 104.
    const Currency total =
        Valor("VALOR_NOMINAL") + Valor("JUROS") + Valor("MULTA") - Valor("DESCONTO") - Valor("VR_ABATIMENTO");
    const QString nome = Field->FieldName().toUpper();
    if ((nome == QLatin1String("JUROS") || nome == QLatin1String("MULTA") || nome == QLatin1String("DESCONTO") ||
         nome == QLatin1String("VR_ABATIMENTO")) &&
        Texto("STATUS") == QLatin1String("B")) {
        // Without the flag, writing VALOR_PAGO would bring this method back in through the data
        // source. The scope guard lowers it even if setting the field throws.
        FRecalculando = true;
        const auto fim = qScopeGuard([this] { FRecalculando = false; });
        Titulos.FieldByName(QStringLiteral("VALOR_PAGO")).SetAsCurrency(total);
    } else if (nome == QLatin1String("VALOR_PAGO") && Difere(Valor("VALOR_PAGO"), total)) {
        // Yes keeps the typed value as a partial payment. No means the title is settled in full,
        // so the gap goes into the discount: with a total of 104, a discount of 3 and 100 paid,
        // the discount becomes 7 and the total is 100 again. Paying 106 instead lowers it to 1.
        if (MessageBox(QStringLiteral("Pagamento Parcial?"), QStringLiteral("Tipo de Baixa"), MB_YESNO | MB_ICONQUESTION) ==
            IDYES)
            return;
        FRecalculando = true;
        const auto fim = qScopeGuard([this] { FRecalculando = false; });
        Titulos.FieldByName(QStringLiteral("DESCONTO")).SetAsCurrency(Valor("DESCONTO") + (total - Valor("VALOR_PAGO")));
    }
}

// Runs before the row enters edit, so it captures the values as they were before the first change,
// whichever action opened the edit. Combo and name texts are taken as well as codes, because once
// the user changes the field the screen shows only the new name. The dates are kept as displayed
// text.
void TfrmDlgPropTitulo::TitulosBeforeEdit() {
    TInstantaneo& s = FInstantaneo;
    s.ValorNominal = Valor("VALOR_NOMINAL");
    s.ValorOriginal = Valor("VALOR_ORIGINAL");
    s.Juros = Valor("JUROS");
    s.Multa = Valor("MULTA");
    s.Desconto = Valor("DESCONTO");
    s.Abatimento = Valor("VR_ABATIMENTO");
    s.Documento = Texto("DOCUMENTO");
    s.Desdobramento = Texto("DESDOBRAMENTO");
    s.CategoriaId = Texto("CATEGORIA_ID");
    s.Categoria = dlcbCategoria->currentText();
    s.Banco = Texto("BANCO");
    s.Agencia = Texto("AGENCIA");
    s.Conta = Texto("CONTA_NO");
    s.Cheque = Texto("CHEQUE_NO");
    s.Emissao = Titulos.FieldByName(QStringLiteral("DATA_EMISSAO")).DisplayText();
    s.Vencimento = Titulos.FieldByName(QStringLiteral("DATA_VENCTO")).DisplayText();
    s.Observacao = Texto("OBSERVACAO");
    s.Situacao = Texto("SITUACAO");
    s.NomeSituacao = dvcbSituacao->currentText();
    s.Nome = edtNome->Text();
}

// Locks or opens the boxes of a settlement as a group, the remark included. The ledger combos are
// handled only where ledger accounts are in use.
void TfrmDlgPropTitulo::HabilitarCamposBaixa(bool Habilitar) {
    for (TDBEdit* e : {dbeDataPgto, dbeJuros, dbeMulta, dbeDesconto, dbeValorPago, dbeObservacoes, edtVrAbatimento}) {
        e->SetReadOnly(!Habilitar);
        e->SetColor(Habilitar ? QColor(Qt::white) : Prata);
    }
    if (!ComContasContabeis()) return;
    dlcbContasFinanceirasDestino->setEnabled(Habilitar);
    // An origin under the suppliers' liabilities ("2.1.01") was chosen when
    // the title was written and stays.
    bool origemLivre = VarIsNull(dlcbContasFinanceirasOrigem->KeyValue());
    if (!origemLivre) {
        const QString codigo = TContasContabeis::ObterCodigo(int(VarToInt(dlcbContasFinanceirasOrigem->KeyValue())));
        QString passivo;
        // A chart of accounts without this entry is not an error here: passivo stays empty and the
        // origin account is left free to choose.
        try {
            passivo = TContasContabeis::ObterCodigoPorCICC(QStringLiteral("2.1.01"));
        } catch (const uAppCore::ERecNotFoundError&) {
        }
        origemLivre = passivo.isEmpty() || !TContasContabeis::EhContaDescendente(passivo, codigo);
    }
    dlcbContasFinanceirasOrigem->setEnabled(Habilitar && origemLivre);
}

// Returns the invoice holding the title, or -1 when there is none, which is the value the cancel
// and delete actions test for. If several invoices match, the first row decides.
int TfrmDlgPropTitulo::FaturaDoTitulo(const QString& Documento, const QString& Empresa) {
    // Each company numbers its own titles: the branch's title of the same
    // document in one of its invoices holds nothing back here.
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select f.fatura_id fatura from faturas_items f inner join contasreceber c on "
                                       "(c.id = f.cr_id) where c.documento = :documento and c.acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("documento")).SetAsString(Documento);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    q->Open();
    if (q->IsEmpty() || q->Fields()[0].IsNull()) return -1;
    return q->Fields()[0].AsInteger();
}

// Only fills the row in edit; the write waits for OK, and Cancel drops it. AntesDeBaixar must run
// after Edit and before the sum, so that the amounts it sets are part of the paid value: 200 plus
// interest 4 and fine 2, less abatement 6, gives 200. Once STATUS is 'B', a later change to one of
// those parts recalculates the paid value in DSTitulosDataChange.
void TfrmDlgPropTitulo::actBaixarExecute() {
    if (Texto("STATUS") != QLatin1String("A")) {
        MostrarErro(QString::fromUtf8("Não é possivel baixar um título que não esteja em aberto."));
        return;
    }
    FOperacao = opBaixar;
    Titulos.Edit();
    AntesDeBaixar();
    Titulos.FieldByName(QStringLiteral("LENVIARCONTA")).SetAsString(QStringLiteral("T"));
    {
        FRecalculando = true;
        const auto fim = qScopeGuard([this] { FRecalculando = false; });
        Titulos.FieldByName(QStringLiteral("VALOR_PAGO"))
            .SetAsCurrency(Valor("VALOR_NOMINAL") + Valor("JUROS") + Valor("MULTA") - Valor("DESCONTO") -
                           Valor("VR_ABATIMENTO"));
    }
    Titulos.FieldByName(QStringLiteral("DATA_PGTO")).SetAsDateTime(Date());
    Titulos.FieldByName(QStringLiteral("STATUS")).SetAsString(QStringLiteral("B"));
    HabilitarCamposBaixa(true);
    dbeDataPgto->setFocus();
}

// Returns nothing, so a refusal can stop the caller only by an exception from the rules.
void TfrmDlgPropTitulo::ExigirDireitoDaOperacao(int Operacao) const {
    if (FRegras) FRegras->ExigirDireito(Operacao);
}

// Copies what the screen holds now into the rules object, so it must be called right before the
// write. FRegras must already exist, since it is used without a test.
void TfrmDlgPropTitulo::PrepararRegras() {
    FRegras->Conta = ContaEscolhida();
    FRegras->CodigoResponsavel = dbeResponsavel->Text();
    FRegras->Responsavel = edtNome->Text();
}

// Right, status and invoice are checked before Edit, so a refusal leaves the row untouched. The
// title is not written until OK.
void TfrmDlgPropTitulo::actCancelarExecute() {
    ExigirDireitoDaOperacao(opCancelar);
    if (Texto("STATUS") != QLatin1String("A")) {
        MostrarErro(QString::fromUtf8("Não é possivel cancelar um título que não esteja em aberto."));
        return;
    }
    const int fatura = FaturaLigada();
    if (fatura != -1) {
        MostrarErro(QString::fromUtf8("Não é possivel cancelar um título que esteja ligado a uma fatura.\r\nÉ necessário "
                                      "antes excluir o título da fatura Nº ") +
                    QString::number(fatura) + QStringLiteral("."));
        return;
    }
    FOperacao = opCancelar;
    Titulos.Edit();
    Titulos.FieldByName(QStringLiteral("STATUS")).SetAsString(QStringLiteral("C"));
    Titulos.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("D"));
    // This also locks the remark, so the box has to be reopened afterwards for the user to type
    // one.
    HabilitarCamposBaixa(false);
    dbeObservacoes->SetReadOnly(false);
    dbeObservacoes->SetColor(QColor(Qt::white));
    dbeObservacoes->setFocus();
}

// Applies to settled and to cancelled titles alike. Answering No starts no edit, though the
// settlement boxes are still locked.
void TfrmDlgPropTitulo::actExtornarExecute() {
    if (Texto("STATUS") == QLatin1String("A")) {
        MostrarErro(QString::fromUtf8("Não é possivel estornar um título que já esteja em aberto."));
        return;
    }
    ExigirDireitoDaOperacao(opEstornar);
    if (Confirmar(QStringLiteral("Quer realmente estornar este título?"), QStringLiteral("Confirme"))) {
        FOperacao = opEstornar;
        Titulos.Edit();
        // Must come before STATUS is overwritten, or the former state would be lost. A settled
        // title ends with STATUS_ANT 'B' and STATUS 'A'.
        Titulos.FieldByName(QStringLiteral("STATUS_ANT")).SetAsString(Texto("STATUS"));
        Titulos.FieldByName(QStringLiteral("STATUS")).SetAsString(QStringLiteral("A"));
    }
    HabilitarCamposBaixa(false);
}

// Unlike the other actions, this one writes and commits as soon as the user confirms, with no OK
// to follow. A title must be cancelled first, and must not belong to an invoice.
void TfrmDlgPropTitulo::actExcluirExecute() {
    ExigirDireitoDaOperacao(opExcluir);
    if (Texto("STATUS") != QLatin1String("C")) {
        MostrarErro(QString::fromUtf8(
            "Não é possivel excluir um titulo qua não tenha sido cancelado. Cancele-o e tente novamente."));
        return;
    }
    const int fatura = FaturaLigada();
    if (fatura != -1) {
        MostrarErro(QString::fromUtf8("Não é possivel excluir um título que esteja ligado a uma fatura.\r\nÉ necessário "
                                      "antes excluir o título da fatura Nº ") +
                    QString::number(fatura) + QStringLiteral("."));
        return;
    }
    HabilitarCamposBaixa(false);
    if (!Confirmar(QStringLiteral("Quer realmente excluir este título?"), QStringLiteral("Confirme"))) return;
    ExigirDireitoDaOperacao(opExcluir);  // the rights may have changed while the question was open
    FOperacao = opExcluir;
    try {
        PrepararRegras();
        // Keeps DSTitulosDataChange quiet while the rules touch the row; the scope guard lowers
        // the flag on failure as well.
        FAplicando = true;
        const auto fim = qScopeGuard([this] { FAplicando = false; });
        FRegras->Excluir();
        FSessao->CommitRetaining();
        FOperacao = opNenhuma;
    } catch (...) {
        FOperacao = opNenhuma;
        FSessao->RollbackRetaining();
        throw;
    }
}

// With nothing in edit, OK just closes. Otherwise it gathers pending input, asks for the right,
// checks a settlement's data, writes and commits, and the dialog stays open to show the result.
// Each failed check returns with the row still in edit and FOperacao unchanged, so the user can
// correct the value and press OK again.
void TfrmDlgPropTitulo::btnOkClick() {
    // The descendant set the ledger pair just before; each OK takes it once.
    const int contaDebito = ContaDebitoCtb;
    const int contaCredito = ContaCreditoCtb;
    ContaDebitoCtb = 0;
    ContaCreditoCtb = 0;
    if (!EmEdicao(Titulos)) {
        SetModalResult(mrOk);
        return;
    }
    // Enter can trigger the default button while the cursor is still in a box. This moves text not
    // yet stored into its field, so the checks below and the write see what was typed.
    Titulos.UpdateRecord();
    // The rights may have changed since the action began: the write asks again.
    ExigirDireitoDaOperacao(FOperacao);
    if (FOperacao == opBaixar) {
        Titulos.FieldByName(QStringLiteral("LENVIARCONTA")).SetAsString(QStringLiteral("T"));
        if (VarIsNull(ContaEscolhida())) {
            MessageBox(QStringLiteral("Escolha a conta"), Caption(), MB_OK);
            return;
        }
        // Only the dates count: a title issued at 15:00 can be settled with that same day's date,
        // but not with the day before.
        if (DateOf(Titulos.FieldByName(QStringLiteral("DATA_PGTO")).AsDateTime()).Value() <
            DateOf(Titulos.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime()).Value()) {
            MessageBox(QString::fromUtf8("A Data de Pagamento não pode ser anterior à Data de Emissão"), Caption(), MB_OK);
            return;
        }
        if (ComContasContabeis()) {
            if (VarIsNull(dlcbContasFinanceirasOrigem->KeyValue())) {
                MessageBox(QString::fromUtf8("Necessário informar a conta financeira origem para baixar o título"),
                           Caption(), MB_OK);
                return;
            }
            if (VarIsNull(dlcbContasFinanceirasDestino->KeyValue())) {
                MessageBox(QString::fromUtf8("Necessário informar a conta financeira para baixar o título"), Caption(),
                           MB_OK);
                return;
            }
        }
        // The combo is unbound, so the chosen account enters the row only here, after it is known
        // not to be null.
        Titulos.FieldByName(QStringLiteral("CONTA_ID")).SetValue(ContaEscolhida());
    }
    // A copy, because an event during the write may reset FOperacao while the steps after the
    // commit still depend on which operation it was.
    const int operacao = FOperacao;
    try {
        if (operacao == opEstornar && !dlcbContasFinanceirasDestino->DataField().isEmpty())
            Titulos.FieldByName(dlcbContasFinanceirasDestino->DataField()).Clear();
        // The state-changing operations go to the rules with the row still in edit, while a plain
        // edit is posted here and then saved by GravarEdicao. AntesDeGravar runs before FAplicando
        // is raised, so changes it makes to fields are still noticed by the screen.
        if (operacao == opBaixar || operacao == opCancelar || operacao == opEstornar) {
            AntesDeGravar(operacao);
            PrepararRegras();
            FRegras->ContaDebitoCtb = ComContasContabeis() ? contaDebito : 0;
            FRegras->ContaCreditoCtb = ComContasContabeis() ? contaCredito : 0;
            FAplicando = true;
            const auto fim = qScopeGuard([this] { FAplicando = false; });
            FRegras->Gravar(operacao);
        } else {
            if (EmEdicao(Titulos)) Titulos.Post();
            FAplicando = true;
            const auto fim = qScopeGuard([this] { FAplicando = false; });
            FRegras->GravarEdicao();
        }
        // CommitRetaining makes the write permanent but keeps the transaction context, so the open
        // queries stay usable for the next action.
        FSessao->CommitRetaining();
    } catch (const ERecusaTitulo& e) {
        // The state forbids it: nothing written, the dialog keeps what was typed.
        FSessao->RollbackRetaining();
        MostrarAviso(e.Message());
        return;
    } catch (...) {
        // Anything other than a refusal is undone and passed on to the caller, with FOperacao
        // unchanged.
        FSessao->RollbackRetaining();
        throw;
    }
    // The rules posted while the screen was not listening: what it shows of the title now.
    if (operacao == opBaixar || operacao == opCancelar || operacao == opEstornar) DSTitulosDataChange(nullptr);
    // Comes after the commit, so closing this dialog or an error in it cannot undo the settlement.
    if (operacao == opBaixar && GetLocalConfig().GetGerarAutenticacaoQuindora()) {
        TFormPtr<TfrmDlgAutenticacao> autenticacao(TForm::Create<TfrmDlgAutenticacao>());
        autenticacao->Prefixo = QStringLiteral("QD");
        autenticacao->Documento = Texto("DOCUMENTO");
        autenticacao->Valor = Valor("VALOR_PAGO");
        autenticacao->ShowModal();
    }
    if (operacao == opBaixar) HabilitarCamposBaixa(false);
    FOperacao = opNenhuma;
    btnCancela->setFocus();
}

// Handles two keys itself and sets Key to 0 so that nothing else acts on them. Both need no
// modifier held, which leaves Shift+Delete to the delete action.
void TfrmDlgPropTitulo::FormKeyDown(Word& Key, TShiftState Shift) {
    QWidget* foco = focusWidget();
    if (Key == VK_F3 && Shift == TShiftState() && FOperacao == opBaixar &&
        (foco == dbeJuros || foco == dbeMulta || foco == dbeDesconto)) {
        Key = 0;
        PedirPercentual(static_cast<TDBEdit*>(foco));
        return;
    }
    if (Key == VK_DELETE && Shift == TShiftState() &&
        (foco == dlcbNota || foco == dlcbContasFinanceirasOrigem || foco == dlcbContasFinanceirasDestino)) {
        Key = 0;
        auto* combo = static_cast<TDBLookupComboBox*>(foco);
        // A bound combo has its field cleared in the row, opening an edit if needed, so the change
        // still waits for OK. An unbound one only loses its selection.
        if (!combo->DataField().isEmpty()) {
            if (!EmEdicao(Titulos)) Titulos.Edit();
            Titulos.FieldByName(combo->DataField()).Clear();
        }
        combo->setCurrentIndex(-1);
        return;
    }
    TfrmDlgOkCancelHelp::FormKeyDown(Key, Shift);
}

void TfrmDlgPropTitulo::PedirPercentual(TDBEdit* Caixa) {
    const Currency nominal = Valor("VALOR_NOMINAL");
    const char* campo = Caixa == dbeJuros ? "JUROS" : Caixa == dbeMulta ? "MULTA" : "DESCONTO";
    const QString titulo = Caixa == dbeJuros ? QStringLiteral("Juros")
                           : Caixa == dbeMulta ? QStringLiteral("Multa")
                                               : QStringLiteral("Desconto");
    // Proposes the percentage the current amount stands for: interest of 5 on 200 shows 2.5. A
    // face value of zero gives 0, avoiding a division by zero.
    double percentual = nominal == Currency() ? 0 : Razao(Valor(campo), nominal) * 100;
    if (!PedirValor(titulo, QStringLiteral("Digite o Percentual (%): "), percentual, 2)) return;
    // The percentage is always taken of the face value: 3 on 200 writes 6. During a settlement
    // this write reaches DSTitulosDataChange, which updates the paid value.
    Titulos.FieldByName(QLatin1String(campo)).SetAsCurrency(AplicarPercentual(nominal, percentual, TRegraDinheiro::MeioAcima));
}

void TfrmDlgPropTitulo::spdObsComplementarClick() {
    TFormPtr<TfrmDlgDadosAdcNF> dialogo(TForm::Create<TfrmDlgDadosAdcNF>());
    dialogo->SetCaption(QString::fromUtf8("Observação Complementar"));
    dialogo->SetDataSource(&DSTitulos);
    dialogo->ShowModal();
    // The remark reaches its field while the memo still exists; the next OK saves it.
    if (EmEdicao(Titulos)) Titulos.UpdateRecord();
}

// Leaves in two steps: the first click drops the edit, resets FOperacao through AfterCancel and
// locks the settlement boxes, and the next closes the dialog.
void TfrmDlgPropTitulo::btnCancelaClick() {
    if (EmEdicao(Titulos)) {
        Titulos.Cancel();
        HabilitarCamposBaixa(false);
        return;
    }
    SetModalResult(mrCancel);
}
