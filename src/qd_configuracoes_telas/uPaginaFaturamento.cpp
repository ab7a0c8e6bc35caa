#include "uPaginaFaturamento.h"

#include "fmDlgConfiguracoes.h"
#include "uCamposPaginas.h"
#include "uControlesConfiguracoes.h"
#include "uEnderecosNFCe.h"

#include <CustomEdit.h>
#include <NfeCoreCertificados.h>
#include <SysUtils.h>
#include <StdCtrls.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uVarConst.h>
#include <ztCheckBox.h>

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <tuple>

namespace uPaginaFaturamento_impl {

using namespace uCamposPaginas;

// tipo_frete_padrao by item.
const int ValoresFrete[] = {0, 1, 2, 9};

QStringList Ambientes() { return {QStringLiteral("Produção"), QStringLiteral("Homologação")}; }

// The environment list and the state list of a document kind, on two rows.
void AmbienteEUF(QGridLayout& Grade, QComboBox*& Ambiente, const char* NomeAmbiente, QComboBox*& UF,
                 const char* NomeUF) {
    QWidget* pai = Grade.parentWidget();
    Ambiente = ControlesConfiguracoes::NovaLista(pai, QString::fromLatin1(NomeAmbiente), Ambientes());
    Linha(Grade, QStringLiteral("Ambiente**:"), Ambiente);
    QStringList siglas;
    for (const TUFRec& uf : TUFs::Tabela()) siglas << uf.Sigla;
    UF = ControlesConfiguracoes::NovaLista(pai, QString::fromLatin1(NomeUF), siglas);
    Linha(Grade, QStringLiteral("UF SEFAZ:"), UF);
}

// A folder edit (disabled when only its button may change it) and its "..."
// button, which starts from what Atual reads of the stored value.
template <class F>
void Pasta(QGridLayout& Grade, const QString& Rotulo, TztEdit*& Edit, const char* NomeEdit, TSpeedButton*& Botao,
           const char* NomeBotao, bool SoPeloBotao, F Atual) {
    QWidget* pai = Grade.parentWidget();
    Edit = NovoTexto(pai, QString::fromLatin1(NomeEdit));
    Edit->setEnabled(!SoPeloBotao);
    Botao = NovoBotao(pai, QString::fromLatin1(NomeBotao));
    TztEdit* edit = Edit;
    Ligar(Botao, &QAbstractButton::clicked, edit, [edit, Atual] { EscolherPasta(*edit, Atual()); });
    Linha(Grade, Rotulo, Edit, Botao);
}

QPlainTextEdit* Memo(QWidget* Pai, const char* Nome, int Altura) {
    auto* memo = new QPlainTextEdit(Pai);
    memo->setObjectName(QString::fromLatin1(Nome));
    memo->setFixedHeight(Altura);
    memo->setTabChangesFocus(true);
    return memo;
}

// "Nenhum" (value 0) first when there are rows, then each note type of the
// kind Tipo with its id.
void PreencherTiposNota(QComboBox& Lista, const QString& Tipo) {
    Lista.clear();
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select * from tipos_nota where atipo in (:atipo) order by atipo,id"));
    q->ParamByName(QStringLiteral("atipo")).SetAsString(Tipo);
    q->Open();
    if (!q->IsEmpty()) Lista.addItem(QStringLiteral("Nenhum"), 0);
    for (; !q->Eof(); q->Next())
        Lista.addItem(q->FieldByName(QStringLiteral("adescricao")).AsString(),
                      q->FieldByName(QStringLiteral("id")).AsInteger());
}

void SelecionarDado(QComboBox& Lista, const QVariant& Valor) {
    Lista.setCurrentIndex(Valor.isNull() ? -1 : Lista.findData(Valor));
}

// The id of the chosen note type; "Nenhum" or no selection gives Padrao.
int TipoNotaEscolhido(const QComboBox& Lista, int Padrao) {
    return Lista.currentIndex() <= 0 ? Padrao : Lista.currentData().toInt();
}

bool PastaInexistente(const TztEdit& Edit) {
    const QString pasta = Edit.Text().trimmed();
    return !pasta.isEmpty() && !QDir(pasta).exists();
}

bool PodeAlterarAmbiente(const QString& Direito) {
    if (!UsuarioLogado) return false;
    const QVariant codigo = UsuarioLogado->GetCodigo();
    return (!codigo.isNull() && codigo.toInt() == 0) || UsuarioLogado->Permissoes().PodeAcessar(Direito);
}

}  // namespace uPaginaFaturamento_impl

using namespace uPaginaFaturamento_impl;

TPaginaFaturamento::TPaginaFaturamento(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsFaturamento"),
                           QStringLiteral("Configurações relativas ao setor de Faturamento"), true) {
    CriarGeral();
    CriarNFe();
    CriarNFCe();
    CriarCFe();
    CriarMDFe();
    CriarOutras();
    CriarObservacoes();
}

void TPaginaFaturamento::CriarGeral() {
    QGridLayout& g = *NovoGrupo(QStringLiteral("Emissão de Documentos Fiscais Eletrônicos (Geral)"), QStringLiteral("grpGeral"));
    edtNumSerieCert = NovoTexto(Conteudo(), QStringLiteral("edtNumSerieCert"));
    btnSelecionarCert = NovoBotao(Conteudo(), QStringLiteral("btnSelecionarCert"));
    Ligar(btnSelecionarCert, &QAbstractButton::clicked, this, &TPaginaFaturamento::btnSelecionarCertClick);
    Linha(g, QStringLiteral("Nº Série do Certificado Digital (s/ espaços em branco):"), edtNumSerieCert,
          btnSelecionarCert);
    cboVersaoLayout = ControlesConfiguracoes::NovaLista(Conteudo(), QStringLiteral("cboVersaoLayout"),
                                                        {QStringLiteral("4.00")});
    Linha(g, QStringLiteral("Versão do Layout (NFe/NFCe):"), cboVersaoLayout);
}

void TPaginaFaturamento::CriarNFe() {
    QWidget* p = Conteudo();
    QGridLayout& g = *NovoGrupo(QStringLiteral("NFe"), QStringLiteral("grpNFe"));
    AmbienteEUF(g, cboAmbiente, "cboAmbiente", cboUFSefaz, "cboUFSefaz");
    cboDANFE = ControlesConfiguracoes::NovaLista(p, QStringLiteral("cboDANFE"),
                                                 {QStringLiteral("Retrato"), QStringLiteral("Paisagem")});
    Linha(g, QStringLiteral("DANFE:"), cboDANFE);
    edtNumCopiasDANFE = NovoNumero(p, QStringLiteral("edtNumCopiasDANFE"));
    Linha(g, QStringLiteral("Nº Cópias:"), edtNumCopiasDANFE);
    edtSerieDefaultNFe = NovoNumero(p, QStringLiteral("edtSerieDefaultNFe"));
    Linha(g, QStringLiteral("Série:"), edtSerieDefaultNFe);
    edtSerieConting = NovoNumero(p, QStringLiteral("edtSerieConting"));
    Linha(g, QStringLiteral("Série Conting.:"), edtSerieConting);
    edtIntervaloEntreConsultas = NovoNumero(p, QStringLiteral("edtIntervaloEntreConsultas"));
    Linha(g, QStringLiteral("Intervalo entre consultas WS (milissegundos):"), edtIntervaloEntreConsultas);
    edtNumTentativas = NovoNumero(p, QStringLiteral("edtNumTentativas"));
    Linha(g, QStringLiteral("Num. Max Consultas WS:"), edtNumTentativas);
    Pasta(g, QStringLiteral("Pasta onde está o UniDANFE:"), edtPastaUnidanfe, "edtPastaUnidanfe",
          btnLocalizarUnidanfe, "btnLocalizarUnidanfe", true, [] { return GetLocalConfig().GetPastaUniDANFE(); });
    Pasta(g, QStringLiteral("Pasta onde estão os arquivos de Schemas (Xml):"), edtPastaSchemas, "edtPastaSchemas",
          btnLocalizarPastaSchemas, "btnLocalizarPastaSchemas", true,
          [] { return GetLocalConfig().GetPastaSchemasNFe(); });
    Pasta(g, QStringLiteral("Pasta onde serão salvos os arquivos de comunicação com a Sefaz (Config. Global)"),
          edtPastaXMLWSNFe, "edtPastaXMLWSNFe", edtLocalizarPastaXMLWSNFe, "edtLocalizarPastaXMLWSNFe", false,
          [] { return Config->GetPastaXmlWS(); });
    chkEnviarXMLNFePorEmail = ControlesConfiguracoes::NovaCaixa(p, QStringLiteral("chkEnviarXMLNFePorEmail"),
                                                                QStringLiteral("Enviar XML da NFe por email?"));
    Linha(g, chkEnviarXMLNFePorEmail);
}

void TPaginaFaturamento::CriarNFCe() {
    QWidget* p = Conteudo();
    QGridLayout& g = *NovoGrupo(QStringLiteral("NFC-e"), QStringLiteral("grpNFCe"));
    AmbienteEUF(g, cboAmbienteNFCe, "cboAmbienteNFCe", cboUFSefazNFCe, "cboUFSefazNFCe");
    // Both lists refill the addresses: the environment does not choose among the tables.
    for (QComboBox* lista : {cboAmbienteNFCe, cboUFSefazNFCe})
        Ligar(lista, &QComboBox::currentIndexChanged, this, &TPaginaFaturamento::cboAmbienteNFCeChange);
    edtNFCeIdToken = NovoNumero(p, QStringLiteral("edtNFCeIdToken"));
    edtNFCeIdToken->SetMaxLength(37);
    Linha(g, QStringLiteral("ID Token"), edtNFCeIdToken);
    // The taxpayer's security code is a secret: masked like the activation code.
    edtNFCeCSC = NovoTexto(p, QStringLiteral("edtNFCeCSC"), 37);
    spdVerCSC = NovoBotao(p, QStringLiteral("spdVerCSC"));
    MascararSegredo(*edtNFCeCSC, *spdVerCSC);
    Linha(g, QStringLiteral("CSC (Código de Segurança do Contribuinte)"), edtNFCeCSC, spdVerCSC);
    edtSerieDefaultNFCe = NovoNumero(p, QStringLiteral("edtSerieDefaultNFCe"));
    Linha(g, QStringLiteral("Série:"), edtSerieDefaultNFCe);
    edtWebserviceConsultaNFCeProd = NovoTexto(p, QStringLiteral("edtWebserviceConsultaNFCeProd"));
    Linha(g, QStringLiteral("URL Base do QRCode (Ambiente de Produção)"), edtWebserviceConsultaNFCeProd);
    edtWebserviceConsultaNFCeHom = NovoTexto(p, QStringLiteral("edtWebserviceConsultaNFCeHom"));
    Linha(g, QStringLiteral("URL Base do QRCode (Ambiente de Homologação)"), edtWebserviceConsultaNFCeHom);
    edtWebserviceConsultaNFCeQRCodeChave = NovoTexto(p, QStringLiteral("edtWebserviceConsultaNFCeQRCodeChave"));
    Linha(g, QStringLiteral("URL (Consulta QRCode versão 2.0 por chave de acesso)"),
          edtWebserviceConsultaNFCeQRCodeChave);
    Pasta(g, QStringLiteral("Pasta onde serão salvos os arquivos de comunicação com a Sefaz (Config. Global)"),
          edtPastaXMLWSNFCe, "edtPastaXMLWSNFCe", edtLocalizarPastaXMLWSNFCe, "edtLocalizarPastaXMLWSNFCe", false,
          [] { return Config->NFCeConfig.GetPastaXmlWs(); });
}

void TPaginaFaturamento::CriarCFe() {
    QWidget* p = Conteudo();
    QGridLayout& g = *NovoGrupo(QStringLiteral("CF-e"), QStringLiteral("grpCFe"));
    edtCodAtivacaoMFe = NovoTexto(p, QStringLiteral("edtCodAtivacaoMFe"), 32);
    spdVerCodAtivacao = NovoBotao(p, QStringLiteral("spdVerCodAtivacao"));
    MascararSegredo(*edtCodAtivacaoMFe, *spdVerCodAtivacao);
    Linha(g, QStringLiteral("Código de ativação"), edtCodAtivacaoMFe, spdVerCodAtivacao);
    edtChaveAcessoValidador = NovoTexto(p, QStringLiteral("edtChaveAcessoValidador"), 36);
    Linha(g, QStringLiteral("Chave de Acesso Validador - VFP-e"), edtChaveAcessoValidador);
    cboVersaoLayoutMFe = ControlesConfiguracoes::NovaLista(
        p, QStringLiteral("cboVersaoLayoutMFe"),
        {QStringLiteral("0.07"), QStringLiteral("0.08"), QStringLiteral("0.09")});
    Linha(g, QStringLiteral("Versão do Layout:"), cboVersaoLayoutMFe);
    Pasta(g, QStringLiteral("Pasta onde estão os arquivos de Schemas (Xml):"), edtPastaSchemasCFe,
          "edtPastaSchemasCFe", btnLocalizarPastaSchemasCFe, "btnLocalizarPastaSchemasCFe", true,
          [] { return GetLocalConfig().GetPastaSchemasCFe(); });
    Pasta(g, QStringLiteral("Pasta onde serão salvos os arquivos de comunicação com MF-e (Config. Local)"),
          edtPastaXMLCFe, "edtPastaXMLCFe", edtLocalizarPastaXMLCFe, "edtLocalizarPastaXMLCFe", false,
          [] { return GetLocalConfig().GetPastaXmlWsCFe(); });
    memCodigoAssinaturaAC = Memo(p, "memCodigoAssinaturaAC", 244);
    Linha(g, QStringLiteral("Código da assinatura do aplicativo comercial"), memCodigoAssinaturaAC);
}

void TPaginaFaturamento::CriarMDFe() {
    QWidget* p = Conteudo();
    QGridLayout& g = *NovoGrupo(QStringLiteral("MDF-e"), QStringLiteral("grpMDFe"));
    grpMDFe = qobject_cast<QGroupBox*>(g.parentWidget());
    cboAmbienteMDFe = ControlesConfiguracoes::NovaLista(p, QStringLiteral("cboAmbienteMDFe"), Ambientes());
    cboAmbienteMDFe->setEnabled(false);
    Linha(g, QStringLiteral("Ambiente**:"), cboAmbienteMDFe);
    edtNumCopiasDAMDFE = NovoNumero(p, QStringLiteral("edtNumCopiasDAMDFE"));
    Linha(g, QStringLiteral("Nº Cópias:"), edtNumCopiasDAMDFE);
    Pasta(g, QStringLiteral("Pasta onde estão os arquivos de Schemas (Xml):"), edtPastaSchemasMDFe,
          "edtPastaSchemasMDFe", btnLocalizarPastaSchemasMDFe, "btnLocalizarPastaSchemasMDFe", true,
          [] { return GetLocalConfig().GetPastaSchemasMDFe(); });
}

void TPaginaFaturamento::CriarOutras() {
    QWidget* p = Conteudo();
    QGridLayout& g = *NovoGrupo(QStringLiteral("Outras configurações"), QStringLiteral("grpOutras"));
    chkIncluiServicosEmiNF = ControlesConfiguracoes::NovaCaixa(
        p, QStringLiteral("chkIncluiServicosEmiNF"), QStringLiteral("Incluir Serviços na Emissão de Notas Fiscais"));
    Linha(g, chkIncluiServicosEmiNF);
    chkSubstituidoTributario = ControlesConfiguracoes::NovaCaixa(p, QStringLiteral("chkSubstituidoTributario"),
                                                                 QStringLiteral("Substituído Tributário"));
    Linha(g, chkSubstituidoTributario);
    cboFrete = ControlesConfiguracoes::NovaLista(p, QStringLiteral("cboFrete"),
                                                 {QStringLiteral("Emitente"), QStringLiteral("Destinatário"),
                                                  QStringLiteral("Conta de Terceiros"), QStringLiteral("Sem Frete")});
    Linha(g, QStringLiteral("Frete padrão:"), cboFrete);
    cboTipoAtlzPrecoNFEnt = ControlesConfiguracoes::NovaLista(
        p, QStringLiteral("cboTipoAtlzPrecoNFEnt"),
        {QStringLiteral("Preço de Custo Médio"), QStringLiteral("Preço Digitado")});
    Linha(g, QStringLiteral("Tipo Atlz de Preço NF Entrada:"), cboTipoAtlzPrecoNFEnt);
    chkExigirFCI = ControlesConfiguracoes::NovaCaixa(p, QStringLiteral("chkExigirFCI"), QStringLiteral("Exigir FCI"));
    Linha(g, chkExigirFCI);
    chkColocarRefInfAdProd = ControlesConfiguracoes::NovaCaixa(
        p, QStringLiteral("chkColocarRefInfAdProd"),
        QStringLiteral("Colocar referência nas informações adicionais do produto"));
    Linha(g, chkColocarRefInfAdProd);
    cboTipoNotaPadraoEmissaoCFeComplCX =
        ControlesConfiguracoes::NovaLista(p, QStringLiteral("cboTipoNotaPadraoEmissaoCFeComplCX"), {});
    lblTipoNotaPadraoEmissaoCFeComplCX =
        Linha(g, QStringLiteral("Tipo de nota padrão para emissão de CFe complementar (Caixa)"),
              cboTipoNotaPadraoEmissaoCFeComplCX);

    QGridLayout& d = *NovoGrupo(QStringLiteral("Nota fiscal de devolução"), QStringLiteral("grpDevolucao"));
    chkEmitirNFeDevAuto = ControlesConfiguracoes::NovaCaixa(
        p, QStringLiteral("chkEmitirNFeDevAuto"),
        QStringLiteral("Emitir NF-e de devolução de venda automaticamente ao lançar devolução"));
    Linha(d, chkEmitirNFeDevAuto);
    cboTipoNotaPadraoEmissaoNFeDevolucao =
        ControlesConfiguracoes::NovaLista(p, QStringLiteral("cboTipoNotaPadraoEmissaoNFeDevolucao"), {});
    Linha(d, QStringLiteral("Tipo de nota padrão para emissão de NF-e de devolução"),
          cboTipoNotaPadraoEmissaoNFeDevolucao);
}

void TPaginaFaturamento::CriarObservacoes() {
    QWidget* p = Conteudo();
    QGridLayout& a = *NovoGrupo(QStringLiteral("Observações Adicionais"), QStringLiteral("grpObsAdicionais"));
    memObsDefaultParaNFSai = Memo(p, "memObsDefaultParaNFSai", 60);
    Linha(a, QStringLiteral("Nota fiscal de saída"), memObsDefaultParaNFSai);
    QGridLayout& o = *NovoGrupo(QStringLiteral("Observações Obrigatórias p/ Nota Fiscal"), QStringLiteral("grpObsObrigatorias"));
    memObsObrigatoriasNota = Memo(p, "memObsObrigatoriasNota", 60);
    memObsObrigatoriasNota->setPlaceholderText(QStringLiteral("Digite aqui as observações obrigatórias p/ o fisco"));
    Linha(o, memObsObrigatoriasNota);
    QGridLayout& l = *NovoGrupo(QStringLiteral("Observações Obrigatórias p/ Nota Fiscal"), QStringLiteral("grpObsNota"));
    for (int i = 0; i < 5; ++i) {
        edtObsNota[i] = NovoTexto(p, QStringLiteral("edtObsNota%1").arg(i + 1), 100);
        Linha(l, edtObsNota[i]);
    }

    QGridLayout& s = *NovoGrupo(QStringLiteral("Simples Nacional"), QStringLiteral("grpSimplesNacional"));
    QLabel* perc = nullptr;
    edtAliqCredICMSSN = ControlesConfiguracoes::NovoEditPercentual(p, QStringLiteral("edtAliqCredICMSSN"), &perc);
    Ligar(edtAliqCredICMSSN, &TztCustomEdit::Exit, this, &TPaginaFaturamento::edtAliqCredICMSSNExit);
    FSimplesNacional << edtAliqCredICMSSN << perc
                     << Linha(s, QStringLiteral("Aliquota de Crédito ICMS SN"), edtAliqCredICMSSN, perc);
    for (auto [edit, nome, rotulo] :
         {std::tuple{&edtFaturamento12Meses, "edtFaturamento12Meses", "Faturamento dos ult. 12 Meses"},
          std::tuple{&edtLimiteIsencaoSN, "edtLimiteIsencaoSN", "Limite Isenção SN"}}) {
        *edit = new TNumEdit(p, QString::fromLatin1(nome));
        (*edit)->SetEditStyle(esCurrency);
        (*edit)->SetAlignment(taRightJustify);
        (*edit)->setMaximumWidth(140);
        FSimplesNacional << *edit << Linha(s, QString::fromUtf8(rotulo), *edit);
    }

    QGridLayout& t = *NovoGrupo(QStringLiteral("Tabela IBPT"), QStringLiteral("grpTabelaIBPT"));
    dlcbTabelaIBPT = ControlesConfiguracoes::NovaLista(p, QStringLiteral("dlcbTabelaIBPT"), {});
    Linha(t, QStringLiteral("Tabela IBPT Vigente"), dlcbTabelaIBPT);
}

void TPaginaFaturamento::Criar() {
    PreencherTiposNota(*cboTipoNotaPadraoEmissaoNFeDevolucao, TTiposDocFiscal::DevolucaoVenda());
    PreencherTiposNota(*cboTipoNotaPadraoEmissaoCFeComplCX, TTiposDocFiscal::OutrasSaidas());
    const bool romaneio = Config->GetPermiteEmissaoRomaneio();
    cboTipoNotaPadraoEmissaoCFeComplCX->setVisible(romaneio);
    lblTipoNotaPadraoEmissaoCFeComplCX->setVisible(romaneio);
    const bool simples = EmpresaAtual && EmpresaAtual->GetCRT() == QLatin1String("1");
    for (QWidget* w : FSimplesNacional) w->setEnabled(simples);
}

void TPaginaFaturamento::Carregar() {
    const TLocalConfig& local = GetLocalConfig();
    edtNumSerieCert->SetText(local.GetNumSerieCertificado());
    // A layout the getter refuses leaves the list empty instead of keeping the
    // dialog closed; saving leaves it as stored until one is chosen.
    try {
        SelecionarValor(*cboVersaoLayout, Config->GetLayoutNFe(), 5);
    } catch (const uAppCore::EValidationError&) {
        cboVersaoLayout->setCurrentIndex(-1);
    }
    edtNumCopiasDANFE->SetAsInteger(local.GetQtdeCopiasDANFE());
    edtPastaUnidanfe->SetText(local.GetPastaUniDANFE());
    edtPastaSchemas->SetText(local.GetPastaSchemasNFe());
    edtPastaSchemasCFe->SetText(local.GetPastaSchemasCFe());
    edtPastaXMLCFe->SetText(local.GetPastaXmlWsCFe());
    edtNumCopiasDAMDFE->SetAsInteger(local.GetQtdeCopiasDAMDFE());
    edtPastaSchemasMDFe->SetText(local.GetPastaSchemasMDFe());
    grpMDFe->setVisible(false);
    cboTipoAtlzPrecoNFEnt->setCurrentIndex(local.GetTipoAtlzPrecoDefault() == QLatin1String("D") ? 1 : 0);
    CarregarNFeNFCe();
    CarregarOutras();
    PreencherTabelasIBPT();

    const bool nfe = PodeAlterarAmbiente(QStringLiteral("ALT_AMB_NFE"));
    for (QWidget* w : {cboAmbiente, cboUFSefaz, cboAmbienteNFCe, cboUFSefazNFCe}) w->setEnabled(nfe);
    cboAmbienteMDFe->setEnabled(PodeAlterarAmbiente(QStringLiteral("ALT_AMB_MDFE")));

    const TNFCeConfig& nfce = Config->NFCeConfig;
    if (nfce.GetUrlConsultaProducao().trimmed().isEmpty() || nfce.GetUrlConsultaHomologacao().trimmed().isEmpty())
        cboAmbienteNFCeChange();
}

void TPaginaFaturamento::CarregarNFeNFCe() {
    SelecionarValor(*cboAmbiente, Config->GetAmbiente(), 1);
    cboUFSefaz->setCurrentIndex(cboUFSefaz->findText(Config->GetUF()));
    SelecionarValor(*cboDANFE, Config->GetFormaDANFE(), 1);
    edtSerieDefaultNFe->SetText(TresDigitos(Config->GetSerieNFe()));
    edtSerieConting->SetText(TresDigitos(Config->GetNumSerieConting()));
    edtIntervaloEntreConsultas->SetAsInteger(Config->GetIntervaloEntreConsultasWS());
    edtNumTentativas->SetAsInteger(Config->GetNumMaxTentativasWS());
    edtPastaXMLWSNFe->SetText(Config->GetPastaXmlWS());
    chkEnviarXMLNFePorEmail->SetChecked(Config->GetEnviarXmlNFePorEmail());

    const TNFCeConfig& nfce = Config->NFCeConfig;
    {
        // Loading shows the stored addresses; only the user's change refills them.
        const QSignalBlocker a(cboAmbienteNFCe), u(cboUFSefazNFCe);
        SelecionarValor(*cboAmbienteNFCe, nfce.GetAmbiente(), 1);
        cboUFSefazNFCe->setCurrentIndex(cboUFSefazNFCe->findText(nfce.GetUfSefaz()));
    }
    edtNFCeIdToken->SetAsInteger(nfce.GetIdToken());
    edtNFCeCSC->SetText(nfce.GetCSC());
    edtSerieDefaultNFCe->SetText(TresDigitos(nfce.GetSerie()));
    edtWebserviceConsultaNFCeProd->SetText(nfce.GetUrlConsultaProducao());
    edtWebserviceConsultaNFCeHom->SetText(nfce.GetUrlConsultaHomologacao());
    edtWebserviceConsultaNFCeQRCodeChave->SetText(nfce.GetUrlConsultaQrCode());
    edtPastaXMLWSNFCe->SetText(nfce.GetPastaXmlWs());

    edtCodAtivacaoMFe->SetText(Config->GetCodigoAtivacaoMFe());
    edtChaveAcessoValidador->SetText(Config->GetChaveAcessoValidador());
    cboVersaoLayoutMFe->setCurrentIndex(cboVersaoLayoutMFe->findText(Config->GetVersaoLayoutMFeCFe()));
    memCodigoAssinaturaAC->setPlainText(Config->GetAssinaturaAC());
}

void TPaginaFaturamento::CarregarOutras() {
    chkIncluiServicosEmiNF->SetChecked(Config->GetIncluirServicosEmiNF());
    chkSubstituidoTributario->SetChecked(Config->GetSubstituidoTributario());
    const int frete = Config->GetTipoFretePadrao();
    cboFrete->setCurrentIndex(frete > 2 ? 3 : frete);
    chkExigirFCI->SetChecked(Config->GetExigirFCI());
    chkColocarRefInfAdProd->SetChecked(Config->GetColocarReferInfAdProd());
    SelecionarDado(*cboTipoNotaPadraoEmissaoCFeComplCX, Config->GetTNOutras());
    chkEmitirNFeDevAuto->SetChecked(Config->GetEmitirNFeDevVendaAuto());
    SelecionarDado(*cboTipoNotaPadraoEmissaoNFeDevolucao, Config->GetTNDevVenda());
    memObsDefaultParaNFSai->setPlainText(Config->GetObsDefaultNFSaida());
    memObsObrigatoriasNota->setPlainText(Config->GetObsObrigatoriasNota());
    for (int i = 0; i < 5; ++i) edtObsNota[i]->SetText(Config->GetObservacaoNota(i + 1));
    edtAliqCredICMSSN->SetAsFloat(Config->GetAliqCredSN());
    edtFaturamento12Meses->SetAsFloat(Config->GetFat12Meses());
    edtLimiteIsencaoSN->SetAsFloat(Config->GetLimIsencaoSN());
}

void TPaginaFaturamento::PreencherTabelasIBPT() {
    dlcbTabelaIBPT->clear();
    IConsultaPtr q = Dialogo().ConsultaIBPT();
    TDataSet* tabelas = q ? q->GetDataSet() : nullptr;
    if (tabelas && tabelas->Active()) {
        for (tabelas->First(); !tabelas->Eof(); tabelas->Next()) {
            QString texto = tabelas->FieldByName(QStringLiteral("VERSAO")).AsString();
            if (TField* inicio = tabelas->FindField(QStringLiteral("DT_VIGENCIA_INI")); inicio && !inicio->IsNull())
                texto += QStringLiteral(" (vigência a partir de %1)").arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), inicio->AsDateTime()));
            dlcbTabelaIBPT->addItem(texto, tabelas->FieldByName(QStringLiteral("ID")).Value());
        }
        tabelas->First();
    }
    SelecionarDado(*dlcbTabelaIBPT, Config->GetTabelaIBPTId());
}

void TPaginaFaturamento::Validar() {
    if (PastaInexistente(*edtPastaXMLWSNFe))
        Confirmar(QStringLiteral("A pasta de armazenamento dos XMLs de comunicação da NF-e com a SEFAZ informada não "
                                 "existe neste computador. Deseja continuar mesmo assim?"),
                  QStringLiteral("Armazenanento de XML da NF-e"));
    if (PastaInexistente(*edtPastaXMLWSNFCe))
        Confirmar(QStringLiteral("A pasta de armazenamento dos XMLs de comunicação da NFC-e com a SEFAZ informada "
                                 "não existe neste computador. Deseja continuar mesmo assim?"),
                  QStringLiteral("Armazenanento de XML da NFC-e"));
    if (PastaInexistente(*edtPastaXMLCFe))
        Erro(edtPastaXMLCFe, QStringLiteral("A pasta de armazenamento dos XMLs de comunicação do MF-e com o "
                                            "integrador é inválida. Verifique e tente novamente"));
}

void TPaginaFaturamento::GravarEmpresa() {
    GravarNFe();
    GravarNFCe();
    GravarOutras();
}

void TPaginaFaturamento::GravarNFe() {
    using C = TConfig;
    if (cboVersaoLayout->currentIndex() >= 0) Config->SetLayoutNFe(ValorSelecionado(*cboVersaoLayout, 5));
    Alterar(&C::GetAmbiente, &C::SetAmbiente, Byte(ValorSelecionado(*cboAmbiente, 1)));
    // With no state chosen, "Sim" keeps the state stored before: the list has
    // no entry to store.
    if (cboUFSefaz->currentIndex() < 0) {
        Mostrar(cboUFSefaz);
        Confirmar(QStringLiteral("A UF da Sefaz para NF-e é inválida. Verifique e tente novamente. "
                                 "Deseja continuar mesmo assim?"));
    } else {
        Alterar(&C::GetUF, &C::SetUF, cboUFSefaz->currentText());
    }
    Alterar(&C::GetFormaDANFE, &C::SetFormaDANFE, ValorSelecionado(*cboDANFE, 1));
    Alterar(&C::GetSerieNFe, &C::SetSerieNFe, int(edtSerieDefaultNFe->AsInteger()));
    Alterar(&C::GetNumSerieConting, &C::SetNumSerieConting, int(edtSerieConting->AsInteger()));
    Alterar(&C::GetIntervaloEntreConsultasWS, &C::SetIntervaloEntreConsultasWS,
            int(edtIntervaloEntreConsultas->AsInteger()));
    Alterar(&C::GetNumMaxTentativasWS, &C::SetNumMaxTentativasWS, int(edtNumTentativas->AsInteger()));
    Alterar(&C::GetPastaXmlWS, &C::SetPastaXmlWS, edtPastaXMLWSNFe->Text());
    Alterar(&C::GetEnviarXmlNFePorEmail, &C::SetEnviarXmlNFePorEmail, chkEnviarXMLNFePorEmail->Checked());
}

void TPaginaFaturamento::GravarNFCe() {
    using N = TNFCeConfig;
    TNFCeConfig& nfce = Config->NFCeConfig;
    Alterar(nfce, &N::GetAmbiente, &N::SetAmbiente, Byte(ValorSelecionado(*cboAmbienteNFCe, 1)));
    Alterar(nfce, &N::GetIdToken, &N::SetIdToken, int(edtNFCeIdToken->AsInteger()));
    Alterar(nfce, &N::GetCSC, &N::SetCSC, edtNFCeCSC->Text());
    Alterar(nfce, &N::GetSerie, &N::SetSerie, int(edtSerieDefaultNFCe->AsInteger()));
    const struct {
        TztEdit* Edit;
        QString (N::*Ler)() const;
        void (N::*Gravar)(const QString&);
        const char* Ambiente;
    } enderecos[] = {
        {edtWebserviceConsultaNFCeProd, &N::GetUrlConsultaProducao, &N::SetUrlConsultaProducao, "produção"},
        {edtWebserviceConsultaNFCeHom, &N::GetUrlConsultaHomologacao, &N::SetUrlConsultaHomologacao, "homologação"},
    };
    for (const auto& e : enderecos) {
        Alterar(nfce, e.Ler, e.Gravar, e.Edit->Text());
        if (!TValidador::ValidarURL(e.Edit->Text())) {
            Mostrar(e.Edit);
            Confirmar(QStringLiteral("A URL(Ambiente de %1) nas configurações da NFC-e informada é inválida. "
                                     "Deseja continuar mesmo assim?")
                          .arg(QString::fromUtf8(e.Ambiente)));
        }
    }
    Alterar(nfce, &N::GetUrlConsultaQrCode, &N::SetUrlConsultaQrCode, edtWebserviceConsultaNFCeQRCodeChave->Text());
    Alterar(nfce, &N::GetPastaXmlWs, &N::SetPastaXmlWs, edtPastaXMLWSNFCe->Text());
    if (cboUFSefazNFCe->currentIndex() < 0) {
        Mostrar(cboUFSefazNFCe);
        Confirmar(QStringLiteral("A UF da Sefaz para NFC-e é inválida. Verifique e tente novamente. "
                                 "Deseja continuar mesmo assim?"));
    } else {
        Alterar(nfce, &N::GetUfSefaz, &N::SetUfSefaz, cboUFSefazNFCe->currentText());
    }

    using C = TConfig;
    Alterar(&C::GetCodigoAtivacaoMFe, &C::SetCodigoAtivacaoMFe, edtCodAtivacaoMFe->Text());
    Alterar(&C::GetChaveAcessoValidador, &C::SetChaveAcessoValidador, edtChaveAcessoValidador->Text());
    Alterar(&C::GetVersaoLayoutMFeCFe, &C::SetVersaoLayoutMFeCFe,
            cboVersaoLayoutMFe->currentIndex() < 0 ? QString() : cboVersaoLayoutMFe->currentText());
    Alterar(&C::GetAssinaturaAC, &C::SetAssinaturaAC, memCodigoAssinaturaAC->toPlainText());
}

void TPaginaFaturamento::GravarOutras() {
    using C = TConfig;
    Alterar(&C::GetIncluirServicosEmiNF, &C::SetIncluirServicosEmiNF, chkIncluiServicosEmiNF->Checked());
    Alterar(&C::GetSubstituidoTributario, &C::SetSubstituidoTributario, chkSubstituidoTributario->Checked());
    const int frete = cboFrete->currentIndex();
    Alterar(&C::GetTipoFretePadrao, &C::SetTipoFretePadrao, frete < 0 ? 9 : ValoresFrete[frete]);
    Alterar(&C::GetExigirFCI, &C::SetExigirFCI, chkExigirFCI->Checked());
    Alterar(&C::GetColocarReferInfAdProd, &C::SetColocarReferInfAdProd, chkColocarRefInfAdProd->Checked());
    Alterar(&C::GetTNOutras, &C::SetTNOutras, TipoNotaEscolhido(*cboTipoNotaPadraoEmissaoCFeComplCX, 7));
    Alterar(&C::GetEmitirNFeDevVendaAuto, &C::SetEmitirNFeDevVendaAuto, chkEmitirNFeDevAuto->Checked());
    Alterar(&C::GetTNDevVenda, &C::SetTNDevVenda, TipoNotaEscolhido(*cboTipoNotaPadraoEmissaoNFeDevolucao, 3));
    Alterar(&C::GetObsDefaultNFSaida, &C::SetObsDefaultNFSaida, memObsDefaultParaNFSai->toPlainText());
    Alterar(&C::GetObsObrigatoriasNota, &C::SetObsObrigatoriasNota, memObsObrigatoriasNota->toPlainText());
    for (int i = 0; i < 5; ++i)
        if (Config->GetObservacaoNota(i + 1) != edtObsNota[i]->Text())
            Config->SetObservacaoNota(i + 1, edtObsNota[i]->Text());
    Alterar(&C::GetAliqCredSN, &C::SetAliqCredSN, edtAliqCredICMSSN->AsFloat());
    Alterar(&C::GetFat12Meses, &C::SetFat12Meses, edtFaturamento12Meses->AsFloat());
    // lim_isencao_sn has no setter: the edit only shows it.
    Alterar(&C::GetTabelaIBPTId, &C::SetTabelaIBPTId,
            dlcbTabelaIBPT->currentIndex() < 0 ? QVariant() : dlcbTabelaIBPT->currentData());
}

void TPaginaFaturamento::GravarEstacao(TLocalConfig& Local) {
    using L = TLocalConfig;
    Alterar(Local, &L::GetTipoAtlzPrecoDefault, &L::SetTipoAtlzPrecoDefault,
            cboTipoAtlzPrecoNFEnt->currentIndex() == 1 ? QStringLiteral("D") : QStringLiteral("M"));
    Alterar(Local, &L::GetQtdeCopiasDANFE, &L::SetQtdeCopiasDANFE, int(edtNumCopiasDANFE->AsInteger()));
    Alterar(Local, &L::GetQtdeCopiasDAMDFE, &L::SetQtdeCopiasDAMDFE, int(edtNumCopiasDAMDFE->AsInteger()));
    Alterar(Local, &L::GetNumSerieCertificado, &L::SetNumSerieCertificado, edtNumSerieCert->Text());
    Alterar(Local, &L::GetPastaSchemasNFe, &L::SetPastaSchemasNFe, edtPastaSchemas->Text());
    Alterar(Local, &L::GetPastaSchemasMDFe, &L::SetPastaSchemasMDFe, edtPastaSchemasMDFe->Text());
    Alterar(Local, &L::GetPastaUniDANFE, &L::SetPastaUniDANFE, edtPastaUnidanfe->Text());
    Alterar(Local, &L::GetPastaSchemasCFe, &L::SetPastaSchemasCFe, edtPastaSchemasCFe->Text());
    Alterar(Local, &L::GetPastaXmlWsCFe, &L::SetPastaXmlWsCFe, edtPastaXMLCFe->Text());
}

void TPaginaFaturamento::btnSelecionarCertClick() {
    QString serie;
    if (TCertificadosDigitais::Selecionar(serie, GetLocalConfig().GetCertificadoCurrentUser()))
        edtNumSerieCert->SetText(serie);
}

void TPaginaFaturamento::cboAmbienteNFCeChange() {
    const TEnderecosNFCe enderecos = EnderecosNFCe(cboUFSefazNFCe->currentText());
    edtWebserviceConsultaNFCeProd->SetText(enderecos.QrCodeProducao);
    edtWebserviceConsultaNFCeHom->SetText(enderecos.QrCodeHomologacao);
    edtWebserviceConsultaNFCeQRCodeChave->SetText(enderecos.ConsultaChave);
}

void TPaginaFaturamento::edtAliqCredICMSSNExit() { ControlesConfiguracoes::ValidarPercentual(*edtAliqCredICMSSN); }
