#include "fmCadFormasPgto.h"

#include "fmDlgPesquisaCartoesBandeiras.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmFormasPgto.h>
#include <dmImageLists.h>
#include <dmPOS.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaFormasPgto.h>
#include <uCadFormasPgto.h>
#include <uControlesContas.h>
#include <uQD_Proc.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>

namespace fmCadFormasPgto_impl {

// The document types in their book's order.
const QString LetrasTipoDoc = QStringLiteral("CDTBPEVLOF01234HNX");

TztDbValueCombobox* ComboFiscal(QWidget* Pai, const char* Nome, bool CFe, TDataSource* Fonte, const char* Campo) {
    QStringList textos, codigos;
    for (const auto& [codigo, texto] : CadFormasPgto::CodigosFiscais(CFe)) {
        codigos << codigo;
        textos << texto;
    }
    return NovaListaDB(Pai, Nome, Fonte, Campo, textos, codigos);
}

}  // namespace fmCadFormasPgto_impl

using namespace fmCadFormasPgto_impl;

TfrmCadFormasPgto::TfrmCadFormasPgto(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadFormasPgto::~TfrmCadFormasPgto() {
    DSDados.SetDataSet(nullptr);
    delete FFormas;
}

void TfrmCadFormasPgto::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadFormasPgto"));
    SetCaption(QStringLiteral("Cadastro de Formas de Pagamento"));
    SetChavePrograma(QStringLiteral("FORMAS_PGTO"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(6);  // "(Auto)" while a new form is typed
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(30);
    edtDescricao->setToolTip(
        QStringLiteral("Ex.: DINHEIRO ou BOLETO. Deve ser igual ao nome da forma de pagamento na impressora fiscal"));
    for (QAction* a : MainToolBar->actions())
        if (MainToolBar->widgetForAction(a) == tbImprimir) a->setVisible(false);

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    auto Rotulo = [grade](const QString& Texto, int Linha, int Coluna, int Colunas = 1) {
        return NovoRotulo(grade, Texto, Linha, Coluna, Colunas);
    };
    auto Edit = [this](QWidget* Pai, const char* Nome, const char* Campo, int Largura) {
        return NovoCampoDB(Pai, Nome, &DSDados, Campo, Largura);
    };
    auto Botao = [&](const char* Nome) {
        auto* b = new TSpeedButton(painel, QLatin1String(Nome));
        b->SetFlat(true);
        return b;
    };
    Rotulo(QStringLiteral("Tipo Documento"), 0, 0, 2);
    QStringList nomes, letras;
    for (QChar l : LetrasTipoDoc) {
        letras << QString(l);
        nomes << NomeTipoDocumento(QString(l));
    }
    dlcbTipoDoc = NovaListaDB(painel, "dlcbTipoDoc", &DSDados, "TIPO_DOC", nomes, letras);
    grade->addWidget(dlcbTipoDoc, 1, 0, 1, 2);

    Rotulo(QStringLiteral("Administradora Cartão"), 2, 0, 2);
    edtCodigoADM = Edit(painel, "edtCodigoADM", "ADM_CARTAO_ID", 80);
    edtCodigoADM->setToolTip(QStringLiteral("Informe o código da administradora ou pressione F3 para pesquisar"));
    spdFindADM = Botao("spdFindADM");
    edtDescricaoADM = Edit(painel, "edtDescricaoADM", "NOME_ADM", 0);
    grade->addWidget(edtCodigoADM, 3, 0);
    grade->addWidget(spdFindADM, 3, 1);
    grade->addWidget(edtDescricaoADM, 3, 2, 1, 3);
    lblBandeira = Rotulo(QStringLiteral("&Bandeira"), 4, 0, 2);
    edtCodBandeira = Edit(painel, "edtCodBandeira", "COD_BANDEIRA", 80);
    lblBandeira->setBuddy(edtCodBandeira);
    spdFindBandeira = Botao("spdFindBandeira");
    edtDescricaoBandeira = Edit(painel, "edtDescricaoBandeira", "DESCR_BANDEIRA", 0);
    grade->addWidget(edtCodBandeira, 5, 0);
    grade->addWidget(spdFindBandeira, 5, 1);
    grade->addWidget(edtDescricaoBandeira, 5, 2, 1, 3);
    for (TDBEdit* e : {edtDescricaoADM, edtDescricaoBandeira}) {
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    edtCodigoADM->installEventFilter(this);
    edtCodBandeira->installEventFilter(this);

    pnlOutrasInfor = new QWidget(painel);
    pnlOutrasInfor->setObjectName(QStringLiteral("pnlOutrasInfor"));
    auto* outras = new QGridLayout(pnlOutrasInfor);
    outras->setContentsMargins(0, 8, 0, 0);
    auto* prazo = new QGroupBox(QStringLiteral("Acréscimo financeiro (prazo médio)"), pnlOutrasInfor);
    auto* gp = new QGridLayout(prazo);
    NovoRotulo(gp, QStringLiteral("Mínimo"), 0, 0);
    NovoRotulo(gp, QStringLiteral("Máximo"), 0, 1);
    edtPrazoMedioMin = Edit(prazo, "edtPrazoMedioMin", "NPRZMEDMIN", 70);
    edtPrazoMedioMax = Edit(prazo, "edtPrazoMedioMax", "NPRZMEDMAX", 70);
    gp->addWidget(edtPrazoMedioMin, 1, 0);
    gp->addWidget(edtPrazoMedioMax, 1, 1);
    outras->addWidget(prazo, 0, 0, 2, 2);
    NovoRotulo(outras, QStringLiteral("% IOF"), 0, 2);
    NovoRotulo(outras, QStringLiteral("% Desc. Máx."), 0, 3);
    edtIOF = Edit(pnlOutrasInfor, "edtIOF", "NIOF", 80);
    edtDescontoMax = Edit(pnlOutrasInfor, "edtDescontoMax", "NDESCONTO_MAX", 80);
    outras->addWidget(edtIOF, 1, 2);
    outras->addWidget(edtDescontoMax, 1, 3);
    NovoRotulo(outras, QStringLiteral("Forma pgto (CF-e)"), 2, 0, 2);
    NovoRotulo(outras, QStringLiteral("Forma pgto (NF-e/NFC-e)"), 2, 2, 2);
    dlcbCFe = ComboFiscal(pnlOutrasInfor, "dlcbCFe", true, &DSDados, "ACODCFE");
    dvcbFPNFCE = ComboFiscal(pnlOutrasInfor, "dvcbFPNFCE", false, &DSDados, "ACODNFCE");
    outras->addWidget(dlcbCFe, 3, 0, 1, 2);
    outras->addWidget(dvcbFPNFCE, 3, 2, 1, 2);

    const struct {
        TDBCheckBox* TfrmCadFormasPgto::*Membro;
        const char* Nome;
        const char* Legenda;
        const char* Campo;
    } caixas[] = {{&TfrmCadFormasPgto::chkEquivDinheiro, "chkEquivDinheiro", "Equivale a dinheiro", "IS_CASH"},
                  {&TfrmCadFormasPgto::chkInativo, "chkInativo", "Inativo", "LINATIVO"},
                  {&TfrmCadFormasPgto::chkPermiteTef, "chkPermiteTef", "Permite TEF", "PERMITE_TEF"},
                  {&TfrmCadFormasPgto::chkPermiteTroco, "chkPermiteTroco", "Permite Troco", "PERMITE_TROCO"},
                  {&TfrmCadFormasPgto::chkDepositoEmConta, "chkDepositoEmConta", "É depósito em conta",
                   "E_DEPOSITO_EM_CONTA"},
                  {&TfrmCadFormasPgto::chkRessarcivel, "chkRessarcivel", "É ressarcível", "E_RESSARCIVEL"},
                  {&TfrmCadFormasPgto::chkPodeEmitirRomaneio, "chkPodeEmitirRomaneio", "Pode emitir romaneio",
                   "PODE_EMITIR_ROMANEIO"},
                  {&TfrmCadFormasPgto::chkAVista, "chkAVista", "É à vista", "A_VISTA"},
                  {&TfrmCadFormasPgto::chkPgtoFuturo, "chkPgtoFuturo", "É pagamento futuro", "PGT_FUT"},
                  {&TfrmCadFormasPgto::chkCartao, "chkCartao", "É cartão", "CARTAO"},
                  {&TfrmCadFormasPgto::chkDebito, "chkDebito", "Débito", "DEBITO"},
                  {&TfrmCadFormasPgto::chkPix, "chkPix", "É PIX", "PIX"}};
    int i = 0;
    for (const auto& c : caixas) {
        auto* chk = new TDBCheckBox(pnlOutrasInfor, QLatin1String(c.Nome));
        chk->SetCaption(QString::fromUtf8(c.Legenda));
        chk->SetDataSource(&DSDados);
        chk->SetDataField(QLatin1String(c.Campo));
        chk->SetValueChecked(QStringLiteral("T"));
        chk->SetValueUnchecked(QStringLiteral("F"));
        this->*(c.Membro) = chk;
        outras->addWidget(chk, 4 + i / 3, i % 3);
        ++i;
    }
    grade->addWidget(pnlOutrasInfor, 6, 0, 1, 5);
    grade->setColumnStretch(4, 1);
    AdicionarAoCorpo(painel);

    Ligar(edtCodigoADM, &TztCustomEdit::Exit, this, &TfrmCadFormasPgto::edtCodigoADMExit);
    Ligar(spdFindADM, &QToolButton::clicked, this, [this] { PesquisarAdministradora(); });
    Ligar(spdFindBandeira, &QToolButton::clicked, this, [this] { PesquisarBandeira(); });
}

void TfrmCadFormasPgto::FormCreate() {
    FFormas = new TFormasPgto(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    // A system form is never loaded here, whatever code is typed.
    FFormas->OcultarSistema = true;
    SetBizObj(FFormas);
    FFormas->FindByKey(QVariant());
    DSDados.SetDataSet(&FFormas->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaFormasPgto::Pesquisar);
    TfrmCad2Flds::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFindADM->SetGlyph(glifo);
    spdFindBandeira->SetGlyph(glifo);
    chkPodeEmitirRomaneio->setVisible(Config && Config->GetPermiteEmissaoRomaneio());
    const bool comBandeira = Config && Config->GetCodCliente() == 4;
    for (QWidget* w : std::initializer_list<QWidget*>{lblBandeira, edtCodBandeira, spdFindBandeira,
                                                      edtDescricaoBandeira})
        w->setVisible(comBandeira);
}

void TfrmCadFormasPgto::Incluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeIncluir);
    TfrmCad2Flds::Incluir();
}

void TfrmCadFormasPgto::Excluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeExcluir);
    TfrmCad2Flds::Excluir();
}

void TfrmCadFormasPgto::Pesquisar() {
    if (!IncluindoRegistro()) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    TfrmCad2Flds::Pesquisar();
}

// "5" finds "05": codes are two digits.
void TfrmCadFormasPgto::edtCodigoExit() {
    if (TDataSet* ds = DadosVinculados(); ds && ds->State() == dsEdit) return;
    if (IncluindoRegistro()) return;
    const QString texto = edtCodigo->Text().trimmed();
    if (texto.isEmpty()) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    if (numero && codigo >= 0) edtCodigo->SetText(Format(QStringLiteral("%.2d"), {codigo}));
    TfrmCad2Flds::edtCodigoExit();
}

// The new code is taken at the moment of saving, from the codes stored then;
// the form, its cash-session rows and the customers' defaults are written
// in the form's one transaction, so a failure keeps none of them.
void TfrmCadFormasPgto::Gravar() {
    TDataSet& ds = FFormas->GetDataSet();
    const bool nova = ds.State() == dsInsert || IncluindoRegistro();
    if (!nova) ExigirDireitoDoPrograma(&TPermissoes::PodeAlterar);
    if (nova) {
        if (ds.State() != dsInsert && ds.State() != dsEdit) ds.Edit();
        ds.FieldByName(QStringLiteral("codigo")).SetAsString(FFormas->ProximoCodigo());
    }
    if (EmEdicao(ds)) ds.Post();
    const QString codigo = ds.FieldByName(QStringLiteral("codigo")).AsString();
    const TDBContext ctx = FSessao ? FSessao->Contexto() : TDBContext::Compartilhado();
    if (nova) CadFormasPgto::IncluirNosCaixasAbertos(ctx, codigo);
    if (ds.FieldByName(QStringLiteral("linativo")).AsString() == u"T")
        CadFormasPgto::RetirarPadraoDosClientes(ctx, codigo);
    TfrmCad2Flds::Gravar();
    edtCodigo->SetText(codigo);
}

void TfrmCadFormasPgto::edtCodigoADMExit() {
    TDataSet& ds = FFormas->GetDataSet();
    if (!ds.Active() || (ds.IsEmpty() && !EmEdicao(ds))) return;
    const QString texto = edtCodigoADM->Text().trimmed();
    TField& nome = ds.FieldByName(QStringLiteral("nome_adm"));
    if (texto.isEmpty()) {
        if (!nome.AsString().isEmpty()) {
            if (!EmEdicao(ds)) ds.Edit();
            nome.Clear();
        }
        return;
    }
    QString nomeAdm;
    try {
        nomeAdm = TPOS::NomeAdministradora(texto.toInt());
    } catch (const uAppCore::EValidationError&) {
        if (!EmEdicao(ds)) ds.Edit();
        ds.FieldByName(QStringLiteral("adm_cartao_id")).Clear();
        nome.Clear();
        throw;
    }
    if (!EmEdicao(ds)) ds.Edit();
    nome.SetAsString(nomeAdm);
}

bool TfrmCadFormasPgto::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_F3) {
        if (Objeto == edtCodigoADM) {
            PesquisarAdministradora();
            return true;
        }
        if (Objeto == edtCodBandeira) {
            PesquisarBandeira();
            return true;
        }
    }
    return TfrmCad2Flds::eventFilter(Objeto, Evento);
}

void TfrmCadFormasPgto::PesquisarAdministradora() {
    ExigirDireito(QStringLiteral("CLIENTES"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::PesquisarComFiltro(dados, QStringLiteral("ExibirAdmCartao=true"), false)) return;
    TDataSet& ds = FFormas->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    ds.FieldByName(QStringLiteral("adm_cartao_id")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtCodigoADMExit();
}

void TfrmCadFormasPgto::PesquisarBandeira() {
    if (!IncluindoRegistro()) ExigirDireito(QStringLiteral("CARTOES_BAND"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCartoesBandeiras::Pesquisar(dados)) return;
    TDataSet& ds = FFormas->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    ds.FieldByName(QStringLiteral("cod_bandeira")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}
