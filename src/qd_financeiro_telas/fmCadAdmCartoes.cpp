#include "fmCadAdmCartoes.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmCidades.h>
#include <dmClientesMD.h>
#include <dmConfig.h>
#include <dmContasContabeis.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmCadClientes.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaCobranca.h>
#include <fmDlgPesquisaContasContabeis.h>
#include <frEndereco.h>
#include <uAdmCartoes.h>
#include <uAppCoreValidadores.h>
#include <uCampoContaContabil.h>
#include <uControlesContas.h>
#include <uGravacaoNaSessao.h>
#include <uVarConst.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace fmCadAdmCartoes_impl {

bool Personalizacao4() { return Config && Config->GetCodCliente() == 4; }

}  // namespace fmCadAdmCartoes_impl

using namespace fmCadAdmCartoes_impl;

TfrmCadAdmCartoes::TfrmCadAdmCartoes(QWidget* Owner) : TfrmCadDataSet(Owner) { CriarComponentes(); }

TfrmCadAdmCartoes::~TfrmCadAdmCartoes() {
    DSDados.SetDataSet(nullptr);
    delete FClientes;
}

void TfrmCadAdmCartoes::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadAdmCartoes"));
    SetCaption(QStringLiteral("Cadastro de Administradoras de Cartões"));
    SetChavePrograma(QStringLiteral("ADM_CARTOES"));
    for (QAction* a : MainToolBar->actions())
        if (MainToolBar->widgetForAction(a) == tbImprimir) a->setVisible(false);
    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 16, 16, 16);
    auto Edit = [this](QWidget* Pai, const char* Nome, const char* Campo, int Largura) {
        return NovoCampoDB(Pai, Nome, &DSDados, Campo, Largura);
    };
    auto Combo = [this](QWidget* Pai, const char* Nome, const char* Campo, const QStringList& Itens,
                        const QStringList& Valores) { return NovaListaDB(Pai, Nome, &DSDados, Campo, Itens, Valores); };

    NovoRotulo(grade, QStringLiteral("Código:"), 0, 0, 2);
    NovoRotulo(grade, QStringLiteral("Razão Social:"), 0, 2, 3);
    edtCodigo = new TztEdit(painel, QStringLiteral("edtCodigo"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setFixedWidth(80);
    spdFindCliente = new TSpeedButton(painel, QStringLiteral("spdFindCliente"));
    spdFindCliente->SetFlat(true);
    edtNome = Edit(painel, "edtNome", "ANOME", 0);
    InstalarFiltro(edtNome, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    grade->addWidget(edtCodigo, 1, 0);
    grade->addWidget(spdFindCliente, 1, 1);
    grade->addWidget(edtNome, 1, 2, 1, 3);
    NovoRotulo(grade, QStringLiteral("CNPJ:"), 2, 0, 2);
    NovoRotulo(grade, QStringLiteral("IE:"), 2, 2);
    NovoRotulo(grade, QStringLiteral("Codinome da Rede Adquirente:"), 2, 3, 2);
    edtCNPJ = Edit(painel, "edtCNPJ", "ACGC", 160);
    InstalarFiltro(edtCNPJ, &TfrmToolBarForm::SomenteNumerosKeyPress);
    edtCGF = Edit(painel, "edtCGF", "ACGF", 160);
    edtCGF->SetMaxLength(20);
    edtCodinomeRedeAdq = Edit(painel, "edtCodinomeRedeAdq", "AAPELIDO", 0);
    edtCodinomeRedeAdq->setToolTip(
        QStringLiteral("Codinome da rede adquirente exatamente como escrito por ela, "
                       "ex.: VISANET, REDECARD, BANRISUL"));
    InstalarFiltro(edtCodinomeRedeAdq, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    grade->addWidget(edtCNPJ, 3, 0, 1, 2);
    grade->addWidget(edtCGF, 3, 2);
    grade->addWidget(edtCodinomeRedeAdq, 3, 3, 1, 2);

    fmeEndereco1 = new TfmeEndereco(painel);
    fmeEndereco1->setObjectName(QStringLiteral("fmeEndereco1"));
    fmeEndereco1->lblTitulo->setText(QString::fromUtf8("ENDEREÇO"));
    fmeEndereco1->lblSubtitulo->setText(QString());
    fmeEndereco1->edtCEP->SetDataField(QStringLiteral("acep"));
    fmeEndereco1->edtEndereco->SetDataField(QStringLiteral("aendereco"));
    fmeEndereco1->edtNumero->SetDataField(QStringLiteral("nnumero"));
    fmeEndereco1->edtBairro->SetDataField(QStringLiteral("abairro"));
    fmeEndereco1->lkEditUF->SetDataField(QStringLiteral("auf"));
    fmeEndereco1->dlcbCidade->SetDataField(QStringLiteral("acidade"));
    fmeEndereco1->edtCod_Municipio->SetDataField(QStringLiteral("cod_municipio"));
    fmeEndereco1->lkPais->SetDataField(QStringLiteral("cod_pais"));
    fmeEndereco1->edtPontoReferencia->SetDataField(QStringLiteral("aponto_referencia"));
    grade->addWidget(fmeEndereco1, 4, 0, 1, 5);

    auto* lblMail = NovoRotulo(grade, QStringLiteral("E-Mail:"), 5, 0, 2);
    auto* lblSite = NovoRotulo(grade, QStringLiteral("Site:"), 5, 2, 3);
    edtMail = Edit(painel, "edtMail", "AEMAIL", 0);
    InstalarFiltro(edtMail, &TfrmToolBarForm::MinusculasKeyPress);
    edtSite = Edit(painel, "edtSite", "ASITE", 0);
    InstalarFiltro(edtSite, &TfrmToolBarForm::MinusculasKeyPress);
    grade->addWidget(edtMail, 6, 0, 1, 2);
    grade->addWidget(edtSite, 6, 2, 1, 3);

    auto* lblAgente = NovoRotulo(grade, QStringLiteral("Agente de cobrança:"), 7, 0, 3);
    auto* lblConta = NovoRotulo(grade, QStringLiteral("Conta Financeira"), 7, 3, 2);
    edtCodigoAgenteCobranca = Edit(painel, "edtCodigoAgenteCobranca", "AGENTE_COBRANCA_ID", 80);
    spdFindAgenteCobranca = NovoBotaoPesquisa(painel, "spdFindAgenteCobranca");
    edtNomeAgenteCobranca = new TztEdit(painel, QStringLiteral("edtNomeAgenteCobranca"));
    edtCodContaFinanc = new TztEdit(painel, QStringLiteral("edtCodContaFinanc"));
    edtCodContaFinanc->setFixedWidth(120);
    spdFindContaFinanc = NovoBotaoPesquisa(painel, "spdFindContaFinanc");
    edtDescContaFinanc = new TztEdit(painel, QStringLiteral("edtDescContaFinanc"));
    for (TztEdit* e : {edtNomeAgenteCobranca, edtDescContaFinanc}) {
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    auto* agente = new QHBoxLayout();
    agente->addWidget(edtCodigoAgenteCobranca);
    agente->addWidget(spdFindAgenteCobranca);
    agente->addWidget(edtNomeAgenteCobranca, 1);
    grade->addLayout(agente, 8, 0, 1, 3);
    auto* conta = new QHBoxLayout();
    conta->addWidget(edtCodContaFinanc);
    conta->addWidget(spdFindContaFinanc);
    conta->addWidget(edtDescContaFinanc, 1);
    grade->addLayout(conta, 8, 3, 1, 2);

    auto* geracao = new QGroupBox(QStringLiteral("Geração do contas à receber"), painel);
    auto* gg = new QGridLayout(geracao);
    QStringList dias{QStringLiteral("Mensal")}, valoresDias{QStringLiteral("0")};
    for (int d = 1; d <= 31; ++d) {
        dias << (d == 1 ? QStringLiteral("1 dia") : QStringLiteral("%1 dias").arg(d));
        valoresDias << QString::number(d);
    }
    NovoRotulo(gg, QStringLiteral("Vencimento"), 0, 0);
    NovoRotulo(gg, QStringLiteral("Antecipar"), 0, 1);
    NovoRotulo(gg, QStringLiteral("Parcelamento"), 0, 2);
    cboQtdeDiasGeracaoCRCartao =
        Combo(geracao, "cboQtdeDiasGeracaoCRCartao", "QTDE_DIAS_GER_CR_ADM", dias, valoresDias);
    cboGerarCRAntecipAuto =
        Combo(geracao, "cboGerarCRAntecipAuto", "ANTECIP_CR_AUTO_ADM", {QStringLiteral("Sim"), QStringLiteral("Não")},
              {QStringLiteral("T"), QStringLiteral("F")});
    cboPlanoParc = Combo(geracao, "cboPlanoParc", "TIPO_PARCELAMENTO",
                         {QStringLiteral("Em sequência "), QStringLiteral("Pro mesmo dia")},
                         {QStringLiteral("S"), QStringLiteral("D")});
    gg->addWidget(cboQtdeDiasGeracaoCRCartao, 1, 0);
    gg->addWidget(cboGerarCRAntecipAuto, 1, 1);
    gg->addWidget(cboPlanoParc, 1, 2);
    grade->addWidget(geracao, 9, 0, 1, 3);

    auto* taxas = new QGroupBox(QStringLiteral("Taxas"), painel);
    auto* gt = new QGridLayout(taxas);
    NovoRotulo(gt, QStringLiteral("Taxa de débito"), 0, 0);
    NovoRotulo(gt, QStringLiteral("Taxa de crédito"), 0, 1);
    NovoRotulo(gt, QStringLiteral("Taxa da loja"), 0, 2);
    edtPercTaxaDebito = Edit(taxas, "edtPercTaxaDebito", "PERC_TAXA_DEB", 80);
    edtPercTaxaCredito = Edit(taxas, "edtPercTaxaCredito", "PERC_TAXA_CRED", 80);
    edtPercTaxaParcLoja = Edit(taxas, "edtPercTaxaParcLoja", "PERC_TAXA_PARC", 80);
    gt->addWidget(edtPercTaxaDebito, 1, 0);
    gt->addWidget(edtPercTaxaCredito, 1, 1);
    gt->addWidget(edtPercTaxaParcLoja, 1, 2);
    grade->addWidget(taxas, 9, 3, 1, 2);

    lblIdEquals = NovoRotulo(grade, QStringLiteral("ID Equals:"), 10, 0, 2);
    edtIdEquals = Edit(painel, "edtIdEquals", "ID_ADQUIRENTE_EQUALS", 120);
    edtIdEquals->setToolTip(QStringLiteral("Id da adquirente na plataforma Equals"));
    InstalarFiltro(edtIdEquals, &TfrmToolBarForm::SomenteNumerosKeyPress);
    grade->addWidget(edtIdEquals, 11, 0, 1, 2);
    btnAprovCred = new QPushButton(QStringLiteral("Aprov. Cred."), painel);
    btnAprovCred->setObjectName(QStringLiteral("btnAprovCred"));
    btnContaDoCliente = new QPushButton(QStringLiteral("Conta"), painel);
    btnContaDoCliente->setObjectName(QStringLiteral("btnContaDoCliente"));
    auto* botoes = new QHBoxLayout();
    botoes->addWidget(btnAprovCred);
    botoes->addWidget(btnContaDoCliente);
    botoes->addStretch(1);
    grade->addLayout(botoes, 11, 2, 1, 3);
    grade->setColumnStretch(4, 1);
    grade->setRowStretch(12, 1);
    AdicionarAoCorpo(painel);

    FSoPersonalizacao4 = {lblMail,
                          lblSite,
                          edtMail,
                          edtSite,
                          lblAgente,
                          lblConta,
                          edtCodigoAgenteCobranca,
                          spdFindAgenteCobranca,
                          edtNomeAgenteCobranca,
                          edtCodContaFinanc,
                          spdFindContaFinanc,
                          edtDescContaFinanc,
                          taxas};

    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCadAdmCartoes::edtCodigoExit);
    Ligar(edtCodigoAgenteCobranca, &TztCustomEdit::Exit, this, &TfrmCadAdmCartoes::edtCodigoAgenteCobrancaExit);
    Ligar(edtCodContaFinanc, &TztCustomEdit::Exit, this, &TfrmCadAdmCartoes::edtCodContaFinancExit);
    Ligar(edtCodContaFinanc, &QLineEdit::textEdited, this, [this] {
        if (TDataSet* ds = DadosVinculados(); ds && ds->Active() && !EmEdicao(*ds) && !ds->IsEmpty()) ds->Edit();
    });
    // The CNPJ is checked as it is left, as the Equals id is.
    for (TDBEdit* e : {edtCNPJ, edtIdEquals})
        Ligar(e, &TztCustomEdit::Exit, this, [this] {
            try {
                TCNPJ::Validar(edtCNPJ->Text(), false);
            } catch (...) {
                edtCNPJ->setFocus(Qt::OtherFocusReason);
                throw;
            }
        });
    Ligar(spdFindCliente, &QToolButton::clicked, this, [this] { PesquisarAdministradora(); });
    Ligar(spdFindAgenteCobranca, &QToolButton::clicked, this,
          [this] { Guard([this] { spdFindAgenteCobrancaClick(); }); });
    Ligar(spdFindContaFinanc, &QToolButton::clicked, this, [this] { Guard([this] { spdFindContaFinancClick(); }); });
    Ligar(btnAprovCred, &QPushButton::clicked, this, [this] { Guard([this] { btnAprovCredClick(); }); });
    Ligar(btnContaDoCliente, &QPushButton::clicked, this, [this] { Guard([this] { btnContaDoClienteClick(); }); });
    // The frame's postal-code search writes the code; the data change fills the rest.
    fmeEndereco1->OnSelecionarCEP = [this](TfmeEndereco*, const IBundlePtr& Dados) {
        if (!Dados) return;
        TDataSet& ds = FClientes->GetDataSet();
        if (ds.State() == dsBrowse) ds.Edit();
        ds.FieldByName(QStringLiteral("acep")).SetAsString(Dados->GetString(QStringLiteral("cep")));
    };
    DSDados.OnDataChange = [this](QObject*, TField* Field) { Guard([&] { DSDadosDataChange(Field); }); };
    actPesquisa->OnExecute = [this](TAction&) { actPesquisaExecute(); };
}

void TfrmCadAdmCartoes::FormCreate() {
    FClientes = new TClientesMD(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FClientes);
    FClientes->FindAdministradora(-1);
    DSDados.SetDataSet(&FClientes->GetDataSet());
    fmeEndereco1->SetDataSource(&DSDados);
    TfrmCadDataSet::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFindCliente->SetGlyph(glifo);
    SetBotaoPesquisa(spdFindCliente);
    const bool p4 = Personalizacao4();
    for (QWidget* w : FSoPersonalizacao4) w->setVisible(p4);
    const bool equals = ConfiguracaoAplicacao &&
                        ConfiguracaoAplicacao->GetBooleanDef(QStringLiteral("integracoes.equals.ativa"), false);
    lblIdEquals->setVisible(equals);
    edtIdEquals->setVisible(equals);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmCadAdmCartoes::Abrir(int Codigo) {
    auto* f = TForm::Create<TfrmCadAdmCartoes>();
    f->Show();
    f->ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    f->edtCodigo->SetText(QString::number(Codigo));
    f->edtCodigoExit();
}

void TfrmCadAdmCartoes::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    if (TDataSet* ds = DadosVinculados(); ds && EmEdicao(*ds)) return;
    const QString texto = edtCodigo->Text().trimmed();
    if (texto.isEmpty()) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    if (!FClientes->FindAdministradora(texto.toInt())) {
        edtNomeAgenteCobranca->SetText(QString());
        MostrarAviso(QStringLiteral("Registro não encontrado"));
        edtCodigo->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    if (!Personalizacao4()) return;
    TDataSet& ds = FClientes->GetDataSet();
    const int agente = ds.FieldByName(QStringLiteral("agente_cobranca_id")).AsInteger();
    QString nome;
    if (agente > 0) {
        try {
            nome = AdmCartoes::AgenteCobranca(agente);
        } catch (const Exception&) {
            // an agent gone or without its account shows no name; saving asks again
        }
    }
    edtNomeAgenteCobranca->SetText(nome);
    MostrarContaFinanceira();
}

void TfrmCadAdmCartoes::MostrarContaFinanceira() {
    TDataSet& ds = FClientes->GetDataSet();
    TContasContabeis contas;
    const int id = ds.Active() ? ds.FieldByName(QStringLiteral("conta_adm_cartao_id")).AsInteger() : 0;
    const bool achou = id > 0 && contas.FindByRowID(id);
    edtCodContaFinanc->SetText(achou ? contas.GetCodigo() : QString());
    edtDescContaFinanc->SetText(achou ? contas.GetNome() : QString());
}

void TfrmCadAdmCartoes::edtCEPExit() {
    TDataSet& ds = FClientes->GetDataSet();
    // Leaving the code blank keeps the address typed by hand.
    if (!EmEdicao(ds) || ds.FieldByName(QStringLiteral("acep")).AsString().trimmed().isEmpty()) return;
    FClientes->PreencherPorCEP(ds, QString(), false);
}

void TfrmCadAdmCartoes::DSDadosDataChange(TField* Field) {
    if (!Field) return;
    const QString nome = Field->FieldName().toLower();
    if (nome == u"acep") {
        edtCEPExit();
    } else if (nome == u"acidade" && !Field->AsString().trimmed().isEmpty()) {
        // The city chosen names its IBGE code, as the frame's city list holds it.
        TDataSet& ds = FClientes->GetDataSet();
        TCidades cidades(nullptr, FSessao ? FSessao->Contexto() : TDBContext());
        const int uf = TUFs::CodigoIBGE(ds.FieldByName(QStringLiteral("auf")).AsString().trimmed());
        if (!cidades.FindByNomeUF(Field->AsString().trimmed(), uf)) return;
        if (ds.State() == dsBrowse) ds.Edit();
        ds.FieldByName(QStringLiteral("cod_municipio"))
            .SetValue(cidades.FieldByName(QStringLiteral("cidade_cod_ibge")).Value());
    }
}

void TfrmCadAdmCartoes::edtCodigoAgenteCobrancaExit() {
    const QString texto = edtCodigoAgenteCobranca->Text().trimmed();
    if (texto.isEmpty()) {
        edtNomeAgenteCobranca->SetText(QString());
        return;
    }
    try {
        edtNomeAgenteCobranca->SetText(AdmCartoes::AgenteCobranca(texto.toInt()));
    } catch (...) {
        TDataSet& ds = FClientes->GetDataSet();
        if (EmEdicao(ds)) ds.FieldByName(QStringLiteral("agente_cobranca_id")).Clear();
        edtNomeAgenteCobranca->SetText(QString());
        throw;
    }
}

void TfrmCadAdmCartoes::edtCodContaFinancExit() {
    const QString nome = AdmCartoes::NomeContaFinanceira(edtCodContaFinanc->Text());
    if (nome.isEmpty()) edtCodContaFinanc->SetText(QString());
    edtDescContaFinanc->SetText(nome);
}

void TfrmCadAdmCartoes::spdFindAgenteCobrancaClick() {
    ExigirDireito(QStringLiteral("CAD_AGENTES_COB"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaAgentesCobranca::Pesquisar(dados) || !dados) return;
    TDataSet& ds = FClientes->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    const int agente = dados->GetInteger(QStringLiteral("codigo"));
    try {
        edtNomeAgenteCobranca->SetText(AdmCartoes::AgenteCobranca(agente));
    } catch (...) {
        ds.FieldByName(QStringLiteral("agente_cobranca_id")).Clear();
        edtNomeAgenteCobranca->SetText(QString());
        throw;
    }
    ds.FieldByName(QStringLiteral("agente_cobranca_id")).SetAsInteger(agente);
}

void TfrmCadAdmCartoes::spdFindContaFinancClick() {
    IBundlePtr dados;
    const QString filtros = QStringLiteral("ExibirCtasSinteticas=False;CICCContaMae=") + AdmCartoes::CICCContaMae();
    if (!TfrmDlgPesquisaContasContabeis::PesquisarComFiltros(dados, filtros, true) || !dados) return;
    edtCodContaFinanc->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDescContaFinanc->SetText(dados->GetString(QStringLiteral("nome")));
    edtCodContaFinanc->setFocus(Qt::OtherFocusReason);
}

void TfrmCadAdmCartoes::actPesquisaExecute() {
    QWidget* foco = focusWidget();
    if (foco == edtCodigo)
        PesquisarAdministradora();
    else if (foco == fmeEndereco1->edtCEP)
        fmeEndereco1->spdFindCEPClick();
    else if (foco == edtCodigoAgenteCobranca)
        spdFindAgenteCobrancaClick();
    else if (foco == edtCodContaFinanc)
        spdFindContaFinancClick();
}

void TfrmCadAdmCartoes::btnAprovCredClick() {
    TfrmCadClientes::AprovarCreditoDe(FClientes->GetCodigo(), EmEdicao(FClientes->GetDataSet()), FSessao.get(),
                                      Caption());
}

void TfrmCadAdmCartoes::btnContaDoClienteClick() {
    TfrmCadClientes::PropriedadesContaDe(FClientes->GetCodigo(), QStringLiteral("A"), FSessao.get(), Caption());
}

void TfrmCadAdmCartoes::PesquisarAdministradora() {
    if (IncluindoRegistro()) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::PesquisarComFiltro(dados, QStringLiteral("ExibirAdmCartao=True"), false)) return;
    edtCodigo->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtCodigoExit();
    edtNome->setFocus(Qt::OtherFocusReason);
}

void TfrmCadAdmCartoes::Incluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeIncluir);
    TfrmCadDataSet::Incluir();
    edtCodigo->SetText(QStringLiteral("(Auto)"));
    edtCodigo->setEnabled(false);
    edtNomeAgenteCobranca->SetText(QString());
    edtCodContaFinanc->SetText(QString());
    edtDescContaFinanc->SetText(QString());
    edtNome->setFocus(Qt::OtherFocusReason);
}

// Everything a user can correct is refused before anything is written.
void TfrmCadAdmCartoes::ValidarDados() {
    TDataSet& ds = FClientes->GetDataSet();
    TField& nome = ds.FieldByName(QStringLiteral("anome"));
    const QString aparado = AdmCartoes::ValidarNomeCNPJ(nome.AsString(), QString());
    if (aparado != nome.AsString()) nome.SetAsString(aparado);
    // Only the master user (code 0) is asked about an IE that looks wrong.
    const QString ie = ds.FieldByName(QStringLiteral("acgf")).AsString().trimmed();
    if (!ie.isEmpty() && UsuarioLogado && UsuarioLogado->GetCodigo().toInt() == 0 && GetLocalConfig().GetValidarIE() &&
        !TValidador::ValidarIE(ie, ds.FieldByName(QStringLiteral("auf")).AsString().trimmed()) &&
        MessageBox(QStringLiteral("A IE informada parece inválida. Por favor, antes de continuar, verifique no site do "
                                  "SINTEGRA se está correta. Deseja continuar assim mesmo?"),
                   QStringLiteral("Validação dos dados"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        Abort();
    AdmCartoes::ValidarNomeCNPJ(aparado, ds.FieldByName(QStringLiteral("acgc")).AsString());
    if (!Personalizacao4()) return;
    if (edtCodContaFinanc->Text().trimmed().isEmpty()) {
        edtCodContaFinanc->setFocus(Qt::OtherFocusReason);
        throw uAppCore::EValidationError(QStringLiteral("Informe a conta financeira"));
    }
    ds.FieldByName(QStringLiteral("conta_adm_cartao_id"))
        .SetAsInteger(AdmCartoes::ContaFinanceira(edtCodContaFinanc->Text()));
    if (ds.FieldByName(QStringLiteral("agente_cobranca_id")).IsNull()) {
        edtCodigoAgenteCobranca->setFocus(Qt::OtherFocusReason);
        throw uAppCore::EValidationError(QStringLiteral("Informe o Agente de Cobrança"));
    }
}

void TfrmCadAdmCartoes::Gravar() {
    TDataSet& ds = FClientes->GetDataSet();
    ds.UpdateRecord();
    const bool nova = ds.State() == dsInsert || IncluindoRegistro();
    if (!nova) ExigirDireitoDoPrograma(&TPermissoes::PodeAlterar);
    if (!EmEdicao(ds)) ds.Edit();
    ValidarDados();
    if (nova) {
        ds.FieldByName(QStringLiteral("tipo_cadastro")).SetAsString(QStringLiteral("A"));
        ds.FieldByName(QStringLiteral("ind_ie")).SetAsString(QStringLiteral("9"));
    }
    GravarNaSessao(FSessao.get(), [this] { FClientes->Post(); }, TFalhaDesfazer::Mostrar);
    edtCodigo->setEnabled(true);
    edtCodigo->SetText(VarToStr(FClientes->GetCodigo()));
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadAdmCartoes::Excluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeExcluir);
    if (!Confirmar(QStringLiteral("Quer realmente excluir este registro?"), QStringLiteral("Exclusão"))) return;
    GravarNaSessao(
        FSessao.get(),
        [this] {
            AntesExcluir();
            FClientes->GetDataSet().Delete();
        },
        TFalhaDesfazer::Mostrar);
    edtCodigo->SetText(QString());
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadAdmCartoes::Cancelar() {
    TfrmCadDataSet::Cancelar();
    if (Personalizacao4()) MostrarContaFinanceira();
    edtCodigo->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}
