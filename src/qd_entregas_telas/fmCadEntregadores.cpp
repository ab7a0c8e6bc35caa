#include "fmCadEntregadores.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Forms.h>
#include <KitConsultaCNPJ.h>
#include <StdCtrls.h>
#include <dmConfig.h>
#include <dmCidades.h>
#include <dmEntregadores.h>
#include <dmRegioes.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCEP.h>
#include <fmDlgPesquisaEntregadores.h>
#include <fmDlgValidacaoCEP.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>
#include <uCadastroEntregadores.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QScopeGuard>
#include <QVBoxLayout>

TfrmCadEntregadores::TfrmCadEntregadores(QWidget* Owner) : TfrmCadEntregasBase(Owner) { CriarComponentes(); }

TfrmCadEntregadores::~TfrmCadEntregadores() {
    DSDados.OnDataChange = nullptr;
    for (TDataSource* d : {&DSRegioes, &DSCidades}) d->SetDataSet(nullptr);
}

void TfrmCadEntregadores::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadEntregadores"));
    SetCaption(QStringLiteral("Cadastro de Entregadores"));
    SetChavePrograma(QStringLiteral("ENTREGADORES"));
    SetClientSize(900, 600);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setFixedWidth(70);
    edtDescricao->SetDataField(QStringLiteral("ANOME"));
    Label2->setText(QStringLiteral("Nome / Razão Social"));
    edtDescricao->SetMaxLength(60);

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(16, 0, 16, 8);
    const auto campo = [this](QWidget* Pai, const char* Nome, const char* Campo, int Largura) {
        auto* e = new TDBEdit(Pai, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        if (Largura) e->setFixedWidth(Largura);
        return e;
    };
    const auto rotulo = [](QWidget* Pai, const char* Texto, QWidget* Companheiro) {
        auto* l = new QLabel(QString::fromUtf8(Texto), Pai);
        l->setBuddy(Companheiro);
        return l;
    };
    auto* topo = new QGridLayout;
    edtApelido = campo(corpo, "edtApelido", "AAPELIDO", 300);
    InstalarFiltro(edtApelido, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    dvcbTipoPessoa = new TztDbValueCombobox(corpo, QStringLiteral("dvcbTipoPessoa"));
    dvcbTipoPessoa->SetStyle(csDropDownList);
    dvcbTipoPessoa->SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
    dvcbTipoPessoa->SetValues({QStringLiteral("F"), QStringLiteral("J")});
    dvcbTipoPessoa->SetDataSource(&DSDados);
    dvcbTipoPessoa->SetDataField(QStringLiteral("ATIPO"));
    edtCPF = campo(corpo, "edtCPF", "ACPF", 140);
    edtCNPJ = campo(corpo, "edtCNPJ", "ACGC", 160);
    lblDocumento = new QLabel(QStringLiteral("CPF:"), corpo);
    edtRG = campo(corpo, "edtRG", "ARG", 130);
    edtIE = campo(corpo, "edtIE", "ACGF", 130);
    spdCarregarDadosSefaz = new TSpeedButton(corpo, QStringLiteral("spdCarregarDadosSefaz"));
    spdCarregarDadosSefaz->setText(QStringLiteral("Carregar dados"));
    spdCarregarDadosSefaz->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    spdCarregarDadosSefaz->setToolTip(QStringLiteral("Carregar os dados da empresa pelo CNPJ (F3)"));
    auto* docs = new QHBoxLayout;
    docs->addWidget(edtCPF);
    docs->addWidget(edtCNPJ);
    docs->addWidget(spdCarregarDadosSefaz);
    docs->addStretch(1);
    topo->addWidget(rotulo(corpo, "Apelido:", edtApelido), 0, 0);
    topo->addWidget(edtApelido, 0, 1);
    topo->addWidget(rotulo(corpo, "Tipo:", dvcbTipoPessoa), 0, 2);
    topo->addWidget(dvcbTipoPessoa, 0, 3);
    topo->addWidget(lblDocumento, 1, 0);
    topo->addLayout(docs, 1, 1);
    topo->addWidget(rotulo(corpo, "RG:", edtRG), 1, 2);
    topo->addWidget(edtRG, 1, 3);
    topo->addWidget(rotulo(corpo, "IE:", edtIE), 1, 4);
    topo->addWidget(edtIE, 1, 5);
    topo->setColumnStretch(6, 1);
    v->addLayout(topo);

    pgcDados = new QTabWidget(corpo);
    pgcDados->setObjectName(QStringLiteral("pgcDados"));
    auto* geral = new QWidget(pgcDados);
    auto* g = new QGridLayout(geral);
    edtFone = campo(geral, "edtFone", "AFONE", 140);
    InstalarFiltro(edtFone, &TfrmToolBarForm::FoneKeyPress);
    edtMail = campo(geral, "edtMail", "AEMAIL", 0);
    InstalarFiltro(edtMail, &TfrmToolBarForm::MinusculasKeyPress);
    edtWhatsapp = campo(geral, "edtWhatsapp", "WHATSAPP", 140);
    edtInstagram = campo(geral, "edtInstagram", "INSTAGRAM", 0);
    edtFacebook = campo(geral, "edtFacebook", "FACEBOOK", 0);
    edtTwitter = campo(geral, "edtTwitter", "TWITTER", 0);
    for (TDBEdit* e : {edtInstagram, edtFacebook, edtTwitter}) InstalarFiltro(e, &TfrmToolBarForm::MinusculasKeyPress);
    dvcbSexo = new TztDbValueCombobox(geral, QStringLiteral("dvcbSexo"));
    dvcbSexo->SetStyle(csDropDownList);
    dvcbSexo->SetItems({QStringLiteral("Masculino"), QStringLiteral("Feminino")});
    dvcbSexo->SetValues({QStringLiteral("M"), QStringLiteral("F")});
    dvcbSexo->SetDataSource(&DSDados);
    dvcbSexo->SetDataField(QStringLiteral("SEXO"));
    edtDataCadastro = campo(geral, "edtDataCadastro", "DCADASTRO", 100);
    edtDataCadastro->SetReadOnly(true);
    edtDataCadastro->setFocusPolicy(Qt::NoFocus);
    edtDataNasc = campo(geral, "edtDataNasc", "DATA_NASC", 100);
    InstalarFiltro(edtDataNasc, &TfrmToolBarForm::DataKeyPress);
    dckInativo = new TDBCheckBox(geral, QStringLiteral("dckInativo"));
    dckInativo->SetCaption(QStringLiteral("Inativo"));
    dckInativo->SetValueChecked(QStringLiteral("T"));
    dckInativo->SetValueUnchecked(QStringLiteral("F"));
    dckInativo->SetDataSource(&DSDados);
    dckInativo->SetDataField(QStringLiteral("INATIVO"));
    edtCEP = campo(geral, "edtCEP", "ACEP", 100);
    InstalarFiltro(edtCEP, &TfrmToolBarForm::SomenteNumerosKeyPress);
    spdFindCEP = new TSpeedButton(geral, QStringLiteral("spdFindCEP"));
    spdFindCEP->SetFlat(true);
    spdFindCEP->setToolTip(QStringLiteral("Pesquisar CEP (F3)"));
    auto* cep = new QWidget(geral);
    auto* lc = new QHBoxLayout(cep);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(edtCEP);
    lc->addWidget(spdFindCEP);
    lc->addStretch(1);
    edtEndereco = campo(geral, "edtEndereco", "AENDERECO", 0);
    edtNumero = campo(geral, "edtNumero", "NNUMERO", 70);
    edtBairro = campo(geral, "edtBairro", "ABAIRRO", 0);
    const auto lista = [this](QWidget* Pai, const char* Nome, TDataSource* Lista, const char* Chave,
                              const char* Campo) {
        auto* c = new TDBLookupComboBox(Pai, QLatin1String(Nome));
        c->SetListSource(Lista);
        c->SetKeyField(QLatin1String(Chave));
        c->SetListField(QLatin1String(Chave));
        c->SetDataSource(&DSDados);
        c->SetDataField(QLatin1String(Campo));
        return c;
    };
    dlcbUF = lista(geral, "dlcbUF", &DSRegioes, "AUF", "AUF");
    dlcbUF->setFixedWidth(70);
    dlcbUF->setMaxVisibleItems(16);
    dlcbCidade = lista(geral, "dlcbCidade", &DSCidades, "CIDADE_DESCRICAO", "ACIDADE");
    dlcbCidade->setMinimumWidth(220);
    edtCodMunicipio = campo(geral, "edtCodMunicipio", "ACOD_MUNICIPIO", 80);
    const struct {
        const char* Texto;
        QWidget* Campo;
        int Linha, Coluna, Largura;
    } posicoes[] = {{"Fone:", edtFone, 0, 0, 1},          {"E-mail:", edtMail, 0, 2, 3},
                    {"WhatsApp:", edtWhatsapp, 1, 0, 1},  {"Instagram:", edtInstagram, 1, 2, 3},
                    {"Facebook:", edtFacebook, 2, 0, 1},  {"Twitter:", edtTwitter, 2, 2, 3},
                    {"Sexo:", dvcbSexo, 3, 0, 1},         {"Data Cadastro:", edtDataCadastro, 3, 2, 1},
                    {"Data Nasc.:", edtDataNasc, 3, 4, 1}, {"CEP:", cep, 4, 0, 1},
                    {"Endereço:", edtEndereco, 4, 2, 3},  {"Número:", edtNumero, 5, 0, 1},
                    {"Bairro:", edtBairro, 5, 2, 3},      {"UF:", dlcbUF, 6, 0, 1},
                    {"Cidade:", dlcbCidade, 6, 2, 1},      {"Cód. Município:", edtCodMunicipio, 6, 4, 1}};
    for (const auto& p : posicoes) {
        g->addWidget(rotulo(geral, p.Texto, p.Campo), p.Linha, p.Coluna);
        g->addWidget(p.Campo, p.Linha, p.Coluna + 1, 1, p.Largura);
    }
    g->addWidget(dckInativo, 7, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(8, 1);
    pgcDados->addTab(geral, QStringLiteral("&Geral"));
    auto* obs = new QWidget(pgcDados);
    auto* lo = new QVBoxLayout(obs);
    mmoObservacoes = new TDBMemo(obs, QStringLiteral("mmoObservacoes"));
    mmoObservacoes->SetDataSource(&DSDados);
    mmoObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    lo->addWidget(mmoObservacoes);
    pgcDados->addTab(obs, QStringLiteral("&Observações"));
    v->addWidget(pgcDados, 1);
    AdicionarAoCorpo(corpo);

    Ligar(spdCarregarDadosSefaz, &QToolButton::clicked, this, [this] { CarregarDadosSefaz(); });
    Ligar(spdFindCEP, &QToolButton::clicked, this, [this] { PesquisarCEP(); });
    Ligar(dlcbUF, &QComboBox::currentIndexChanged, this, [this](int) { Guard([this] { CarregarCidades(); }); });
    // A wrong number keeps the focus in its field, blank ones pass.
    Ligar(edtCPF, &TztCustomEdit::Exit, this, [this] { TCPF::Validar(edtCPF->Text().trimmed(), false); });
    Ligar(edtCNPJ, &TztCustomEdit::Exit, this, [this] { TCNPJ::Validar(edtCNPJ->Text().trimmed(), false); });
    // The address follows the postal code, the city code the city, and the
    // documents the person type.
    DSDados.OnDataChange = [this](QObject*, TField* Campo) {
        if (!Campo || FPreenchendo) return;
        const QString nome = Campo->FieldName().toUpper();
        if (nome == u"ATIPO") AplicarTipoPessoa();
        if ((nome != u"ACEP" && nome != u"ACIDADE") || !DadosVinculados() || !EmEdicao(*DadosVinculados())) return;
        FPreenchendo = true;
        const auto fim = qScopeGuard([this] { FPreenchendo = false; });
        Guard([this, &nome] {
            if (nome == u"ACEP")
                uCadastroEntregadores::PreencherEndereco(*DadosVinculados());
            else
                uCadastroEntregadores::CodigoDaCidade(*DadosVinculados());
        });
    };
}

void TfrmCadEntregadores::CarregarCidades() {
    if (!FRegioes || !FCidades) return;
    const QString uf = dlcbUF->KeyValue().toString().trimmed();
    TDataSet& regioes = FRegioes->GetDataSet();
    int codigo = -1;
    if (!uf.isEmpty() && regioes.Locate(QStringLiteral("AUF"), uf))
        codigo = regioes.FieldByName(QStringLiteral("ACODUF")).AsString().trimmed().toInt();
    FCidades->FindByUF(codigo);
}

void TfrmCadEntregadores::FormCreate() {
    FRegioes = std::make_unique<TRegioes>(nullptr, Contexto());
    FCidades = std::make_unique<TCidades>(nullptr, Contexto());
    FRegioes->FindAll(QString(), -1);
    FRegioes->GetDataSet().SetIndexFieldNames(QStringLiteral("ANOMEUF"));
    DSRegioes.SetDataSet(&FRegioes->GetDataSet());
    FCidades->FindByUF(-1);
    DSCidades.SetDataSet(&FCidades->GetDataSet());
    FEntregadores = CriarObjeto<TEntregadores>(
        [](IBundlePtr& Dados) { return TfrmDlgPesquisaEntregadores::Pesquisar(Dados, true); });
    TfrmCad2Flds::FormCreate();
    CarregarCidades();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdCarregarDadosSefaz->SetGlyph(glifo);
    spdFindCEP->SetGlyph(glifo);
    pgcDados->setCurrentIndex(0);
    AplicarTipoPessoa();
}

void TfrmCadEntregadores::AplicarTipoPessoa() {
    TDataSet* d = DadosVinculados();
    const bool juridica = d && d->Active() && d->FieldByName(QStringLiteral("ATIPO")).AsString().trimmed() == u"J";
    edtCPF->setVisible(!juridica);
    edtCNPJ->setVisible(juridica);
    lblDocumento->setText(juridica ? QStringLiteral("CNPJ:") : QStringLiteral("CPF:"));
}

void TfrmCadEntregadores::CarregarDadosSefaz() {
    TDataSet& d = FEntregadores->GetDataSet();
    const bool juridica = d.FieldByName(QStringLiteral("ATIPO")).AsString().trimmed() == u"J";
    const QString numero = (juridica ? edtCNPJ : edtCPF)->Text().trimmed();
    if (numero.isEmpty())
        throw uAppCore::EValidationError(juridica ? QStringLiteral("Informe um CNPJ válido é tente novamente")
                                                  : QStringLiteral("Informe um CPF válido é tente novamente"));
    if (juridica ? !TCNPJ::EhValido(numero, true) : !TCPF::EhValido(numero, true))
        throw uAppCore::EValidationError(
            juridica ? QStringLiteral("O CNPJ informado é inválido. Não foi possível carregar os dados junto a SEFAZ")
                     : QStringLiteral("O CPF informado é inválido. Não foi possível carregar os dados junto a SEFAZ"));
    const IConsultaCNPJPtr consulta = NovaConsultaCNPJ();
    FPreenchendo = true;
    const auto fim = qScopeGuard([this] { FPreenchendo = false; });
    const QString falha = uCadastroEntregadores::CarregarEmpresa(d, *consulta, numero);
    if (!falha.isEmpty()) MessageBox(falha, Caption(), MB_OK | MB_ICONWARNING);
}

void TfrmCadEntregadores::PesquisarCEP() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCEP::Pesquisar(dados) || !dados) return;
    TDataSet& d = FEntregadores->GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    d.FieldByName(QStringLiteral("ACEP")).SetAsString(dados->GetString(QStringLiteral("cep")));
}

void TfrmCadEntregadores::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtCEP) {
        PesquisarCEP();
        Key = 0;
        return;
    }
    if (Key == VK_F3 && Shift == 0 && (ActiveControl() == edtCPF || ActiveControl() == edtCNPJ)) {
        CarregarDadosSefaz();
        Key = 0;
        return;
    }
    TfrmCadEntregasBase::FormKeyDown(Key, Shift);
}

void TfrmCadEntregadores::Pesquisar() {
    if (!IncluindoRegistro()) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadEntregadores::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    TfrmCad2Flds::edtCodigoExit();
    AplicarTipoPessoa();
}

void TfrmCadEntregadores::Incluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeIncluir);
    TfrmCad2Flds::Incluir();
    AplicarTipoPessoa();
}

// A refused save keeps the row in edit as typed.
void TfrmCadEntregadores::Gravar() {
    TDataSet& d = FEntregadores->GetDataSet();
    if (d.State() == dsEdit) ExigirDireitoDoPrograma(&TPermissoes::PodeAlterar);
    uCadastroEntregadores::ValidarGravacao(d);
    if (uCadastroEntregadores::CepDuvidoso(d)) {
        bool naoAvisar = false;
        TfrmDlgValidacaoCEP::Confirmar(d.FieldByName(QStringLiteral("ACEP")).AsString(),
                                       d.FieldByName(QStringLiteral("AUF")).AsString(), naoAvisar);
        if (!naoAvisar)
            throw uAppCore::EValidationError(
                QStringLiteral("CEP inválido ou incompativel com a UF informada. Digite-o corretamente."));
    }
    uCadastroEntregadores::ValidarCidade(d);
    ValidarIE(d);
    uCadastroEntregadores::ValidarDocumento(d);
    GravarObjeto(*FEntregadores, [this] { return FEntregadores->GetCodigo(); });
}

// User 0 is never asked.
void TfrmCadEntregadores::ValidarIE(TDataSet& D) {
    const QString ie = D.FieldByName(QStringLiteral("ACGF")).AsString().trimmed();
    const bool mestre = UsuarioLogado && UsuarioLogado->GetCodigo().toInt() == 0;
    if (!ie.isEmpty() && !mestre && GetLocalConfig().GetValidarIE() &&
        !TValidador::ValidarIE(ie, D.FieldByName(QStringLiteral("AUF")).AsString().trimmed()) &&
        MessageBox(QStringLiteral("A IE informada parece inválida. Por favor, antes de continuar, verifique no site do "
                                  "SINTEGRA se está correta. Deseja continuar assim mesmo?"),
                   QStringLiteral("Validação dos dados"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        Abort();
}

void TfrmCadEntregadores::Excluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeExcluir);
    TfrmCad2Flds::Excluir();
}
