#include "fmCadVendedores.h"

#include "repFichaVendedor.h"
#include "uCamposCadastro.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmContas.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <dmVendedores.h>
#include <fmDlgAlterarSenha.h>
#include <fmDlgPesquisaVendedor.h>
#include <frEndereco.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>
#include <uGravacaoNaSessao.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace fmCadVendedores_impl {

const QString Chave = QStringLiteral("VENDEDORES");

// The stored form of a seller's password: what the seller prompt compares.
QString Digest(const QString& Senha) { return TCryptService::MD5(Senha.toUpper()); }

void Avisar(QWidget* Foco, const char* Texto) {
    MostrarAviso(QString::fromUtf8(Texto));
    if (Foco) Foco->setFocus(Qt::OtherFocusReason);
    Abort();
}

}  // namespace fmCadVendedores_impl

using namespace fmCadVendedores_impl;

TfrmCadVendedores::TfrmCadVendedores(QWidget* Owner) : TfrmCadPessoa(Owner) {
    SetChavePrograma(Chave);
    FVendedores = new TVendedores(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FVendedores);
    FVendedores->FindByKey(-1);
    DSDados.SetDataSet(&FVendedores->GetDataSet());
    FContas = new TContas(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    DSContas.SetDataSet(&FContas->GetDataSet());
    CriarComponentes();
}

TfrmCadVendedores::~TfrmCadVendedores() {
    lkConta->SetListSource(nullptr);
    DSContas.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
}

std::function<void(const QString&)>& TfrmCadVendedores::FaturaComissoes() {
    static std::function<void(const QString&)> Fatura;
    return Fatura;
}

QString TfrmCadVendedores::CodigoFatura(int Vendedor, const QString& Frequencia, TDateTime Hoje) {
    Word ano = 0, mes = 0, dia = 0;
    DecodeDate(Hoje, ano, mes, dia);
    const QString sufixo = Frequencia == u"Q" && dia > 15 ? QStringLiteral("B") : QStringLiteral("A");
    return Format(QStringLiteral("%.3d-%.4d%.2d/%s"), {Vendedor, int(ano), int(mes), sufixo});
}

void TfrmCadVendedores::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadVendedores"));
    SetCaption(QStringLiteral("Cadastro de Vendedores/Corretores"));
    SetClientSize(860, 620);
    lblRazaoSocial->setText(QStringLiteral("Nome"));
    edtNome->setToolTip(QStringLiteral("Nome do vendedor/corretor"));
    spdFindVendedor = new TSpeedButton(this, QStringLiteral("spdFindVendedor"));
    spdFindVendedor->SetFlat(true);
    spdFindVendedor->setToolTip(QStringLiteral("Pesquisar vendedores (F3)"));
    ColocarBotaoPesquisa(spdFindVendedor);

    const TCamposCadastro c{*this, DSDados};
    const QStringList tf{QStringLiteral("T"), QStringLiteral("F")};
    auto* paginas = new QTabWidget(this);
    paginas->setObjectName(QStringLiteral("PageControl1"));

    auto* geral = new QWidget;
    auto* g = new QGridLayout(geral);
    edtApelido = c.Edit("edtApelido", "AAPELIDO", 220, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    cboTipoVendedor = c.Valores("cboTipoVendedor", "ATIPO_VENDEDOR", {QStringLiteral("Vendedor"), QStringLiteral("Corretor")},
                                {QStringLiteral("V"), QStringLiteral("C")});
    cboTipoPessoa = c.Valores("cboTipoPessoa", "ATIPO", {QStringLiteral("Pessoa Fisica"), QStringLiteral("Pessoa Jurídica")},
                              {QStringLiteral("F"), QStringLiteral("J")});
    edtCNPJ = c.Edit("edtCNPJ", "ACGC", 130, &TfrmToolBarForm::SomenteNumerosKeyPress);
    edtCPF = c.Edit("edtCPF", "ACPF", 110, &TfrmToolBarForm::SomenteNumerosKeyPress);
    edtRG = c.Edit("edtRG", "ARG", 110);
    edtIE = c.Edit("edtIE", "ACGF", 130, &TfrmToolBarForm::SomenteNumerosKeyPress);
    edtDataNasc = c.Edit("edtDataNasc", "DATA_NASC", 90, &TfrmToolBarForm::DataKeyPress);
    cboSexo = c.Valores("cboSexo", "SEXO", {QStringLiteral("Masculino"), QStringLiteral("Feminino")},
                        {QStringLiteral("M"), QStringLiteral("F")});
    edtDataCadastro = c.Edit("edtDataCadastro", "DCADASTRO", 90);
    edtDataCadastro->SetReadOnly(true);
    cboInativo = c.Valores("cboInativo", "INATIVO", {QStringLiteral("Sim"), QStringLiteral("Não")}, tf);
    TCamposCadastro::Por(g, QStringLiteral("Apelido"), edtApelido, 0, 0, 2);
    TCamposCadastro::Por(g, QStringLiteral("Tipo de cadastro"), cboTipoVendedor, 0, 2);
    TCamposCadastro::Por(g, QStringLiteral("Tipo de pessoa"), cboTipoPessoa, 0, 3);
    TCamposCadastro::Por(g, QStringLiteral("CNPJ"), edtCNPJ, 1, 0);
    TCamposCadastro::Por(g, QStringLiteral("CPF"), edtCPF, 1, 1);
    TCamposCadastro::Por(g, QStringLiteral("RG"), edtRG, 1, 2);
    TCamposCadastro::Por(g, QStringLiteral("IE"), edtIE, 1, 3);
    TCamposCadastro::Por(g, QStringLiteral("Data Nascimento"), edtDataNasc, 2, 0);
    TCamposCadastro::Por(g, QStringLiteral("Sexo"), cboSexo, 2, 1);
    TCamposCadastro::Por(g, QStringLiteral("Data do Cadastro"), edtDataCadastro, 2, 2);
    TCamposCadastro::Por(g, QStringLiteral("Inativo"), cboInativo, 2, 3);
    fmeEndereco = new TfmeEndereco(geral);
    fmeEndereco->lblTitulo->setText(QStringLiteral("ENDEREÇO"));
    fmeEndereco->lblSubtitulo->clear();
    fmeEndereco->edtCEP->SetDataField(QStringLiteral("ACEP"));
    fmeEndereco->edtPontoReferencia->SetDataField(QStringLiteral("APONTO_REFERENCIA"));
    fmeEndereco->lkPais->SetDataField(QString());  // sellers keep no country
    fmeEndereco->SetDataSource(&DSDados);
    TCamposCadastro::Ocultar(fmeEndereco->lkPais);
    fmeEndereco->edtNomePais->hide();
    fmeEndereco->lblUF->setText(QStringLiteral("UF"));
    fmeEndereco->OnSelecionarCEP = [this](TfmeEndereco*, const IBundlePtr& Dados) {
        if (!EmEdicao(*DadosVinculados())) DadosVinculados()->Edit();
        FVendedores->SetCEP(Dados->GetString(QStringLiteral("cep")));
    };
    g->addWidget(fmeEndereco, 3, 0, 1, 5);
    g->setColumnStretch(4, 1);
    g->setRowStretch(4, 1);
    paginas->addTab(geral, QStringLiteral("&Geral"));

    auto* contato = new QWidget;
    auto* k = new QGridLayout(contato);
    edtFone = c.Edit("edtFone", "AFONE", 130, &TfrmToolBarForm::FoneKeyPress);
    edtWhatsapp = c.Edit("edtWhatsapp", "WHATSAPP", 130, &TfrmToolBarForm::FoneKeyPress);
    edtContato = c.Edit("edtContato", "ACONTATO", 0, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    edtEmail = c.Edit("edtEmail", "AEMAIL");
    edtSite = c.Edit("edtSite", "ASITE");
    edtInstagram = c.Edit("edtInstagram", "INSTAGRAM");
    edtFacebook = c.Edit("edtFacebook", "FACEBOOK");
    edtTwitter = c.Edit("edtTwitter", "TWITTER");
    TCamposCadastro::Por(k, QStringLiteral("Fone"), edtFone, 0, 0);
    TCamposCadastro::Por(k, QStringLiteral("Whatsapp"), edtWhatsapp, 0, 1);
    TCamposCadastro::Por(k, QStringLiteral("Contato"), edtContato, 0, 2);
    TCamposCadastro::Por(k, QStringLiteral("E-Mail"), edtEmail, 1, 0, 2);
    TCamposCadastro::Por(k, QStringLiteral("Site"), edtSite, 1, 2);
    TCamposCadastro::Por(k, QStringLiteral("Instagram"), edtInstagram, 2, 0);
    TCamposCadastro::Por(k, QStringLiteral("Facebook"), edtFacebook, 2, 1);
    TCamposCadastro::Por(k, QStringLiteral("Twitter"), edtTwitter, 2, 2);
    memObservacoes = new TDBMemo(nullptr, QStringLiteral("memObservacoes"));
    memObservacoes->SetDataSource(&DSDados);
    memObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    TCamposCadastro::Por(k, QStringLiteral("Observações:"), memObservacoes, 3, 0, 3);
    k->setColumnStretch(2, 1);
    k->setRowStretch(4, 1);
    paginas->addTab(contato, QStringLiteral("&Contato"));

    auto* config = new QWidget;
    auto* f = new QGridLayout(config);
    edtComissao = c.Edit("edtComissao", "NCOMISSAO", 70, &TfrmToolBarForm::PercentualKeyPress);
    edtComissaoPrazo = c.Edit("edtComissaoPrazo", "NCOMISSAO_PRAZO", 70, &TfrmToolBarForm::PercentualKeyPress);
    cboFreqPgto = c.Valores("cboFreqPgto", "FREQ_PGTO_FATURA",
                            {QStringLiteral("Quinzenal"), QStringLiteral("Mensal"), QStringLiteral("Indeterminado")},
                            {QStringLiteral("Q"), QStringLiteral("M"), QStringLiteral("I")});
    lkConta = new TDBLookupComboBox(nullptr, QStringLiteral("lkConta"));
    lkConta->SetListSource(&DSContas);
    lkConta->SetKeyField(QStringLiteral("ID"));
    lkConta->SetListField(QStringLiteral("NOME"));
    lkConta->SetDataSource(&DSDados);
    lkConta->SetDataField(QStringLiteral("CONTA_ID"));
    lkConta->setMinimumWidth(260);
    TCamposCadastro::Por(f, QStringLiteral("Comissão AV (%)"), edtComissao, 0, 0);
    TCamposCadastro::Por(f, QStringLiteral("Comissão AP (%)"), edtComissaoPrazo, 0, 1);
    TCamposCadastro::Por(f, QStringLiteral("Frequência de pagamento de comissões"), cboFreqPgto, 0, 2);
    TCamposCadastro::Por(f, QStringLiteral("Conta"), lkConta, 1, 0, 3);

    grpSeguranca = new QGroupBox(QStringLiteral("Segurança"), config);
    grpSeguranca->setObjectName(QStringLiteral("grpSeguranca"));
    auto* s = new QGridLayout(grpSeguranca);
    edtNovaSenha = new TztEdit(nullptr, QStringLiteral("edtNovaSenha"));
    edtConfirmeSenha = new TztEdit(nullptr, QStringLiteral("edtConfirmeSenha"));
    for (TztEdit* e : {edtNovaSenha, edtConfirmeSenha}) {
        e->setEchoMode(QLineEdit::Password);
        e->setFixedWidth(140);
        InstalarFiltro(e, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    }
    TCamposCadastro::Por(s, QStringLiteral("Senha:"), edtNovaSenha, 0, 0);
    TCamposCadastro::Por(s, QStringLiteral("Confirme a Senha:"), edtConfirmeSenha, 0, 1);
    f->addWidget(grpSeguranca, 2, 0, 1, 3, Qt::AlignLeft);
    btnSetPassword = new TztButton(config, QStringLiteral("btnSetPassword"));
    btnSetPassword->SetCaption(QStringLiteral("Modificar Senha"));
    f->addWidget(btnSetPassword, 3, 0, Qt::AlignLeft);
    f->setColumnStretch(3, 1);
    f->setRowStretch(4, 1);
    paginas->addTab(config, QStringLiteral("Con&figurações"));
    AdicionarAoCorpo(paginas);
    grpSeguranca->hide();

    actImprimirFatura = new TAction(&ActionList1, QStringLiteral("actImprimirFatura"));
    actImprimirFatura->SetCaption(QStringLiteral("Fatura de comissões"));
    actImprimirFatura->OnExecute = [this](TAction&) { actImprimirFaturaExecute(); };
    actImprimirFatura->OnUpdate = [this](TAction& a) {
        a.SetEnabled(!FVendedores->GetDataSet().IsEmpty() && FVendedores->GetDataSet().State() == dsBrowse);
    };
    actImprimir->OnExecute = [this](TAction&) { actImprimirExecute(); };
    if (tbImprimir) {
        auto* menu = new QMenu(tbImprimir);
        menu->addAction(QStringLiteral("Ficha do vendedor"), this, [this] { Guard([this] { actImprimir->Execute(); }); });
        menu->addAction(QStringLiteral("Fatura de comissões"), this,
                        [this] { Guard([this] { actImprimirFatura->Execute(); }); });
        tbImprimir->setMenu(menu);
        tbImprimir->setPopupMode(QToolButton::MenuButtonPopup);
    }

    Ligar(spdFindVendedor, &QToolButton::clicked, this, [this] { Pesquisar(); });
    Ligar(btnSetPassword, &QPushButton::clicked, this, [this] { btnSetPasswordClick(); });
    Ligar(edtNovaSenha, &QLineEdit::textEdited, this, [this] { edtConfirmeSenha->clear(); });
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCadVendedores::edtCodigoExitVendedor);
    Ligar(cboTipoPessoa, &QComboBox::currentIndexChanged, this, [this] { AplicarTipoPessoa(); });
    actPesquisa->OnExecute = [this](TAction&) {
        if (ActiveControl() == edtCodigo) Pesquisar();
        else if (ActiveControl() == fmeEndereco->edtCEP) PesquisarCEP();
    };
    // A document that fails its check gets the focus back, without a message.
    const auto voltarSeInvalido = [this](TDBEdit* Edicao, TDBEdit* Documento, bool (*Valido)(const QString&, bool)) {
        Ligar(Edicao, &TztCustomEdit::Exit, this, [Documento, Valido] {
            const QString texto = Documento->text();
            if (!texto.trimmed().isEmpty() && !Valido(texto, false)) Documento->setFocus(Qt::OtherFocusReason);
        });
    };
    voltarSeInvalido(edtCNPJ, edtCNPJ, &TCNPJ::EhValido);
    voltarSeInvalido(edtIE, edtCNPJ, &TCNPJ::EhValido);
    voltarSeInvalido(edtCPF, edtCPF, &TCPF::EhValido);
    setTabOrder(edtNome, edtApelido);
}

void TfrmCadVendedores::FormCreate() {
    TfrmCadPessoa::FormCreate();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindVendedor->SetGlyph(lupa);
    btnSetPassword->setVisible(UsaSenha());
    ReabrirContas();
    if (Config && !Config->GetUsarFaturaComissoes()) {
        cboFreqPgto->parentWidget()->hide();
        edtComissaoPrazo->parentWidget()->hide();
    }
    AplicarTipoPessoa();
}

void TfrmCadVendedores::FormShow() {
    TfrmCadPessoa::FormShow();
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

bool TfrmCadVendedores::UsaSenha() const { return Config && Config->GetUsarSenhaParaVendedor(); }

void TfrmCadVendedores::FormActivate() {
    TfrmCadPessoa::FormActivate();
    ReabrirContas();
}

void TfrmCadVendedores::ReabrirContas() { FContas->FindAll(QStringLiteral("NOME"), 12); }

void TfrmCadVendedores::MostrarSeguranca(bool Visivel) {
    grpSeguranca->setVisible(Visivel);
    btnSetPassword->setVisible(!Visivel && UsaSenha());
}

void TfrmCadVendedores::AplicarTipoPessoa() {
    const bool juridica = cboTipoPessoa->currentIndex() == 1;
    edtCNPJ->setEnabled(juridica);
    edtCPF->setEnabled(!juridica);
    edtRG->setEnabled(!juridica);
}

void TfrmCadVendedores::Exibir(const QVariant& Codigo) {
    auto* f = TForm::Create<TfrmCadVendedores>();
    f->Show();
    ExigirDireito(Chave, &TPermissoes::PodeConsultar);
    if (f->FVendedores->FindByKey(Codigo)) f->edtCodigo->SetText(f->FVendedores->GetCodigo().toString());
    f->AplicarTipoPessoa();
}

void TfrmCadVendedores::Incluir() {
    TfrmCadPessoa::Incluir();
    if (UsaSenha()) MostrarSeguranca(true);
}

void TfrmCadVendedores::Cancelar() {
    TfrmCadPessoa::Cancelar();
    if (UsaSenha()) {
        MostrarSeguranca(false);
        edtConfirmeSenha->clear();
    }
}

void TfrmCadVendedores::Gravar() {
    TDataSet& ds = FVendedores->GetDataSet();
    const bool inserindo = ds.State() == dsInsert;
    if (edtNome->text().trimmed().isEmpty()) Avisar(edtNome, "Informe o nome do vendedor.");
    if (edtApelido->text().trimmed().isEmpty()) Avisar(edtApelido, "Informe o apelido do vendedor.");
    if (ds.FieldByName(QStringLiteral("ATIPO")).AsString() == u"F" && !FVendedores->GetCPF().trimmed().isEmpty() &&
        !TCPF::EhValido(edtCPF->text(), false))
        Avisar(edtCPF, "CPF inválido.");
    if (UsaSenha()) {
        if (inserindo && edtNovaSenha->text().isEmpty()) Avisar(edtNovaSenha, "Informe a senha");
        if (inserindo && edtNovaSenha->text() != edtConfirmeSenha->text()) {
            MostrarAviso(QString::fromUtf8("A senha não foi confirmada exatamente. Por favor, assegure-se de que a "
                                           "nova senha e a confirmação são exatamente iguais"));
            edtConfirmeSenha->setFocus(Qt::OtherFocusReason);
            Abort();
        }
        if (inserindo) FVendedores->SetSenha(Digest(edtNovaSenha->text()));
        edtNovaSenha->clear();
        edtConfirmeSenha->clear();
        MostrarSeguranca(false);
    }
    AplicarVendedor();
    ReabrirContas();
    edtCodigo->SetText(FVendedores->GetCodigo().toString());
    edtCodigo->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadVendedores::AplicarVendedor() {
    GravarNaSessao(FSessao.get(), [&] {
        FVendedores->Post();
    }, TFalhaDesfazer::Mostrar);
}

bool TfrmCadVendedores::SolicitarNovaSenha(bool ExigirSenhaAnterior, QString& NovaSenha) {
    const QString guardada = FVendedores->GetSenha();
    return TfrmDlgAlterarSenha::SolicitarNovaSenha(
        ExigirSenhaAnterior, [guardada](const QString& Senha) { return Digest(Senha) == guardada; }, NovaSenha);
}

void TfrmCadVendedores::btnSetPasswordClick() {
    TDataSet& ds = FVendedores->GetDataSet();
    if (ds.IsEmpty()) return;
    const bool supervisor = UsuarioLogado && UsuarioLogado->GetSupervisor();
    QString nova;
    if (!SolicitarNovaSenha(!supervisor, nova)) return;
    const bool editava = EmEdicao(ds);
    if (!editava) ds.Edit();
    FVendedores->SetSenha(Digest(nova));
    if (editava) return;
    AplicarVendedor();
}

bool TfrmCadVendedores::EscolherVendedor(int& Codigo) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaVendedor::Pesquisar(dados, 7)) return false;
    Codigo = dados->GetInteger(QStringLiteral("codigo"));
    return true;
}

void TfrmCadVendedores::Pesquisar() {
    TDataSet& ds = FVendedores->GetDataSet();
    if (ds.State() != dsInsert && !(UsuarioLogado && UsuarioLogado->Permissoes().PodeConsultar(Chave))) {
        MostrarAviso(QStringLiteral("Acesso Negado!"));
        return;
    }
    int codigo = 0;
    if (!EscolherVendedor(codigo)) return;
    if (FVendedores->FindByKey(codigo)) edtCodigo->SetText(QString::number(codigo));
    AplicarTipoPessoa();
}

void TfrmCadVendedores::PesquisarCEP() { fmeEndereco->spdFindCEPClick(); }

void TfrmCadVendedores::edtCodigoExit() {
    if (FVendedores->GetDataSet().State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    TfrmCadPessoa::edtCodigoExit();
}

void TfrmCadVendedores::edtCodigoExitVendedor() {
    if (IncluindoRegistro()) return;
    AplicarTipoPessoa();
}

void TfrmCadVendedores::actImprimirExecute() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir);
    TqrFichaVendedor::Visualizar(int(edtCodigo->AsInteger()));
}

void TfrmCadVendedores::actImprimirFaturaExecute() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir);
    if (!FaturaComissoes()) return;
    FaturaComissoes()(CodigoFatura(FVendedores->GetCodigo().toInt(), FVendedores->GetFreqPgtoFatura(), Date()));
}
