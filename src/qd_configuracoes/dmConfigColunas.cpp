// The accessors of the company settings row: one getter (and setter) per
// column, the accessors with rules of their own, the document models a station
// may override, and the columns of the e-mail accounts and of the NFC-e.
#include "dmConfig.h"

#include "dmUsuarios.h"

#include <uAppCore.h>
#include <uEmpresaAtual.h>

#include <IBDatabase.h>
#include <fbapi.h>

#include <QString>

#include <optional>

namespace dmConfigColunas_impl {

// A document model and the station keys that may override it.
struct TModeloDocumento {
    const char* Coluna;
    const char* ChaveUsarLocal;
    const char* ChaveModelo;
    int PadraoLocal;
};

// The pre-sale models follow the switches of the order models.
constexpr TModeloDocumento Modelos[] = {
    {"modelo_pedido", "Miscelaneas.UsarModeloPedidoLocal", "Miscelaneas.ModeloPedido", 0},
    {"modelo_pre_venda", "Miscelaneas.UsarModeloPedidoLocal", "Miscelaneas.ModeloPreVenda", 0},
    {"modelo_orcamento", "Miscelaneas.UsarModeloOrcamentoLocal", "Miscelaneas.ModeloOrcamento", 0},
    {"modelo_romaneio_separacao", "Miscelaneas.UsarModeloRomaneioSeparacaoLocal", "Miscelaneas.ModeloRomaneioSeparacao",
     1},
    {"modelo_carne", "Miscelaneas.UsarModeloCarneLocal", "Miscelaneas.ModeloCarne", 0},
    {"modelo_service_orcamento", "Miscelaneas.UsarModeloServiceOrcamentoLocal", "Miscelaneas.ModeloServiceOrcamento",
     0},
    {"modelo_service_os", "Miscelaneas.UsarModeloServiceOSLocal", "Miscelaneas.ModeloServiceOS", 0},
    {"modelo_pedido_email", "Miscelaneas.UsarModeloPedidoEmailLocal", "Miscelaneas.ModeloPedidoEmail", 0},
    {"modelo_pre_venda_email", "Miscelaneas.UsarModeloPedidoEmailLocal", "Miscelaneas.ModeloPreVendaEmail", 0},
    {"modelo_orcamento_email", "Miscelaneas.UsarModeloOrcamentoEmailLocal", "Miscelaneas.ModeloOrcamentoEmail", 0},
    {"modelo_service_orcamento_email", "Miscelaneas.UsarModeloServiceOrcamentoEmailLocal",
     "Miscelaneas.ModeloServiceOrcamentoEmail", 0},
    {"modelo_service_os_email", "Miscelaneas.UsarModeloServiceOSEmailLocal", "Miscelaneas.ModeloServiceOSEmail", 0},
};

enum TIndiceModelo {
    imPedido,
    imPreVenda,
    imOrcamento,
    imRomaneioSeparacao,
    imCarne,
    imServiceOrcamento,
    imServiceOS,
    imPedidoEmail,
    imPreVendaEmail,
    imOrcamentoEmail,
    imServiceOrcamentoEmail,
    imServiceOSEmail
};

struct TVersaoLinha {
    qint64 Linha = 0;      // the transaction that wrote the row as it is seen now
    qint64 Transacao = 0;  // the one reading it
};

// The company's row by its key, with the statement the attachment prepared
// once: one index entry, where the row's own query sorts the table and reads
// every column. Empty when the company has no row.
std::optional<TVersaoLinha> VersaoLinha(const TDBContext& Ctx, const QString& Empresa) {
    fb::Transaction& transacao = Ctx.Transaction->Handle();
    const auto cursor =
        Ctx.Database->Attachment()
            .Prepare(transacao, QStringLiteral("select rdb$record_version, current_transaction from TABPARAM "
                                               "where ACODEMPRESA = :ACODEMPRESA"))
            ->Open(transacao, {{QStringLiteral("ACODEMPRESA"), Empresa}});
    fb::Row linha;
    if (!cursor->Fetch(linha)) return std::nullopt;
    return TVersaoLinha{linha.at(0).toLongLong(), linha.at(1).toLongLong()};
}

const QString LayoutNaoSuportado = QStringLiteral("Versao de Layout da NF-e não suportada.");

}  // namespace dmConfigColunas_impl

// ---- Column access ------------------------------------------------------------

TField& TConfig::Campo(const QString& Coluna) const { return Tab_Param.FieldByName(Coluna); }
bool TConfig::LerBool(const QString& Coluna) const { return Campo(Coluna).AsBoolean(); }
int TConfig::LerInteger(const QString& Coluna) const { return Campo(Coluna).AsInteger(); }
Byte TConfig::LerByte(const QString& Coluna) const { return Byte(Campo(Coluna).AsInteger() & 0xFF); }
double TConfig::LerFloat(const QString& Coluna) const { return Campo(Coluna).AsFloat(); }
QString TConfig::LerString(const QString& Coluna) const { return Campo(Coluna).AsString(); }
QVariant TConfig::LerVariant(const QString& Coluna) const { return Campo(Coluna).Value(); }
TDateTime TConfig::LerDateTime(const QString& Coluna) const { return Campo(Coluna).AsDateTime(); }
void TConfig::GravarBool(const QString& Coluna, bool Valor) { Campo(Coluna).SetAsBoolean(Valor); }
void TConfig::GravarInteger(const QString& Coluna, int Valor) { Campo(Coluna).SetAsInteger(Valor); }
void TConfig::GravarFloat(const QString& Coluna, double Valor) { Campo(Coluna).SetAsFloat(Valor); }
void TConfig::GravarString(const QString& Coluna, const QString& Valor) { Campo(Coluna).SetAsString(Valor); }
void TConfig::GravarVariant(const QString& Coluna, const QVariant& Valor) { Campo(Coluna).SetValue(Valor); }
void TConfig::GravarDateTime(const QString& Coluna, TDateTime Valor) { Campo(Coluna).SetAsDateTime(Valor); }

bool TConfig::Editando() const {
    const TDataSetState estado = Tab_Param.State();
    return estado == dsEdit || estado == dsInsert || estado == dsSetKey;
}

void TConfig::AtualizarSeNaoEditando() {
    if (FLeiturasUnicas == 0 && !Editando()) Tab_Param.Refresh();
}

void TConfig::LerLinhaSeMudou() {
    using namespace dmConfigColunas_impl;
    const QString empresa = DadosEmpresaAtual().Codigo;
    const bool comparavel =
        !empresa.isEmpty() && Tab_Param.Active() && !Tab_Param.IsEmpty() && !Tab_Param.UpdatesPending();
    // Taken before the row is read: a change between the two is read again
    // next time, never missed.
    const std::optional<TVersaoLinha> versao = comparavel ? VersaoLinha(Ctx, empresa) : std::nullopt;
    // A row this very transaction wrote keeps its number however often it is
    // written again: it is read every time.
    if (versao && versao->Linha != versao->Transacao && FVersaoLida.Chave == empresa &&
        FVersaoLida.Versao == versao->Linha &&
        LerString(QStringLiteral("ACODEMPRESA")).trimmed() == empresa.trimmed())
        return;
    FVersaoLida = versao ? TVersaoLida{empresa, versao->Linha} : TVersaoLida{};
    Tab_Param.Refresh();
}

TConfig::TLeituraUnica::TLeituraUnica(TConfig& Config) {
    if (Config.Editando()) return;
    if (Config.FLeiturasUnicas == 0) Config.LerLinhaSeMudou();
    ++Config.FLeiturasUnicas;
    FConfig = &Config;
}

TConfig::TLeituraUnica::~TLeituraUnica() {
    if (FConfig) --FConfig->FLeiturasUnicas;
}

// ---- Accessors with rules of their own ------------------------------------------

int TConfig::GetLayoutNFe() const {
    if (LerInteger(QStringLiteral("layout_nfe")) != 5)
        throw uAppCore::EValidationError(dmConfigColunas_impl::LayoutNaoSuportado);
    return 5;
}

void TConfig::SetLayoutNFe(int Valor) {
    if (Valor != 5) throw uAppCore::EValidationError(dmConfigColunas_impl::LayoutNaoSuportado);
    GravarInteger(QStringLiteral("layout_nfe"), 5);
}

bool TConfig::GetControlarCredito() {
    AtualizarSeNaoEditando();
    return LerBool(QStringLiteral("controlar_credito"));
}

QString TConfig::GetMetodoLeiTransp() {
    AtualizarSeNaoEditando();
    return LerString(QStringLiteral("metodo_lei_transp"));
}

QString TConfig::GetCFOVendaDentroEstado() const {
    return LerString(QStringLiteral("cfovenda_dentroestado")).trimmed();
}
QString TConfig::GetCFOVendaForaEstado() const { return LerString(QStringLiteral("cfovenda_foraestado")).trimmed(); }

void TConfig::SetObsDefaultDuplicata(const QString& Valor) {
    GravarString(QStringLiteral("obs_default_duplicata"), Valor.left(200));
}

QString TConfig::GetLinhaCom(int Indice) const {
    if (Indice < 0 || Indice > 7) return {};
    return LerString(QStringLiteral("alinhacom%1").arg(Indice + 1));
}

void TConfig::SetLinhaCom(int Indice, const QString& Valor) {
    GravarString(QStringLiteral("alinhacom%1").arg(Indice + 1), Valor);
}

QString TConfig::GetSituacao(int N) const {
    if (N < 1 || N > 5) return {};
    return LerString(QStringLiteral("asituacao%1").arg(N));
}

void TConfig::SetSituacao(int N, const QString& Valor) { GravarString(QStringLiteral("asituacao%1").arg(N), Valor); }

QString TConfig::GetObservacaoNota(int N) const { return LerString(QStringLiteral("ALinhaComV%1").arg(N)); }

void TConfig::SetObservacaoNota(int N, const QString& Valor) {
    GravarString(QStringLiteral("ALinhaComV%1").arg(N), Valor);
}

bool TConfig::GetRegistrarComissoes() const {
    return LerBool(QStringLiteral("registrar_comissoes")) || LerBool(QStringLiteral("gerar_comiss_sob_classe_prod"));
}

bool TConfig::GetTravarVdrCliente() const {
    const int codCliente = GetCodCliente();
    return LerBool(QStringLiteral("travar_vdr_cliente")) || codCliente == 2 || codCliente == 3 || codCliente == 8;
}

bool TConfig::GetUsaTabelaPrecos() const {
    return LerBool(QStringLiteral("usa_tabela_precos")) || GetCodCliente() == 2;
}

bool TConfig::GetUsaCodigoFortes() const {
    const int codCliente = GetCodCliente();
    return codCliente == 27 || codCliente == 33;
}

bool TConfig::TemModuloProducao() const {
    return GetCodCliente() == 4 && UsuarioLogado &&
           UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("MENU_PRODUCAO"));
}

// ---- Document models ------------------------------------------------------------

int TConfig::LerModelo(int Indice) const {
    const dmConfigColunas_impl::TModeloDocumento& m = dmConfigColunas_impl::Modelos[Indice];
    const TLocalConfig& local = GetLocalConfig();
    if (local.LerBool(QString::fromLatin1(m.ChaveUsarLocal), false))
        return local.LerInteger(QString::fromLatin1(m.ChaveModelo), m.PadraoLocal);
    return LerInteger(QString::fromLatin1(m.Coluna));
}

void TConfig::GravarModelo(int Indice, int Valor) {
    const dmConfigColunas_impl::TModeloDocumento& m = dmConfigColunas_impl::Modelos[Indice];
    TLocalConfig& local = GetLocalConfig();
    if (local.LerBool(QString::fromLatin1(m.ChaveUsarLocal), false))
        local.GravarInteger(QString::fromLatin1(m.ChaveModelo), Valor);
    else
        GravarInteger(QString::fromLatin1(m.Coluna), Valor);
}

int TConfig::GetModeloPedido() const { return LerModelo(dmConfigColunas_impl::imPedido); }
void TConfig::SetModeloPedido(int Valor) { GravarModelo(dmConfigColunas_impl::imPedido, Valor); }
int TConfig::GetModeloPreVenda() const { return LerModelo(dmConfigColunas_impl::imPreVenda); }
void TConfig::SetModeloPreVenda(int Valor) { GravarModelo(dmConfigColunas_impl::imPreVenda, Valor); }
int TConfig::GetModeloOrcamento() const { return LerModelo(dmConfigColunas_impl::imOrcamento); }
void TConfig::SetModeloOrcamento(int Valor) { GravarModelo(dmConfigColunas_impl::imOrcamento, Valor); }
int TConfig::GetModeloRomaneioSeparacao() const { return LerModelo(dmConfigColunas_impl::imRomaneioSeparacao); }
void TConfig::SetModeloRomaneioSeparacao(int Valor) { GravarModelo(dmConfigColunas_impl::imRomaneioSeparacao, Valor); }
int TConfig::GetModeloCarne() const { return LerModelo(dmConfigColunas_impl::imCarne); }
void TConfig::SetModeloCarne(int Valor) { GravarModelo(dmConfigColunas_impl::imCarne, Valor); }
int TConfig::GetModeloServiceOrcamento() const { return LerModelo(dmConfigColunas_impl::imServiceOrcamento); }
void TConfig::SetModeloServiceOrcamento(int Valor) { GravarModelo(dmConfigColunas_impl::imServiceOrcamento, Valor); }
int TConfig::GetModeloServiceOS() const { return LerModelo(dmConfigColunas_impl::imServiceOS); }
void TConfig::SetModeloServiceOS(int Valor) { GravarModelo(dmConfigColunas_impl::imServiceOS, Valor); }
int TConfig::GetModeloPedidoEmail() const { return LerModelo(dmConfigColunas_impl::imPedidoEmail); }
void TConfig::SetModeloPedidoEmail(int Valor) { GravarModelo(dmConfigColunas_impl::imPedidoEmail, Valor); }
int TConfig::GetModeloPreVendaEmail() const { return LerModelo(dmConfigColunas_impl::imPreVendaEmail); }
void TConfig::SetModeloPreVendaEmail(int Valor) { GravarModelo(dmConfigColunas_impl::imPreVendaEmail, Valor); }
int TConfig::GetModeloOrcamentoEmail() const { return LerModelo(dmConfigColunas_impl::imOrcamentoEmail); }
void TConfig::SetModeloOrcamentoEmail(int Valor) { GravarModelo(dmConfigColunas_impl::imOrcamentoEmail, Valor); }
int TConfig::GetModeloServiceOrcamentoEmail() const { return LerModelo(dmConfigColunas_impl::imServiceOrcamentoEmail); }
void TConfig::SetModeloServiceOrcamentoEmail(int Valor) {
    GravarModelo(dmConfigColunas_impl::imServiceOrcamentoEmail, Valor);
}
int TConfig::GetModeloServiceOSEmail() const { return LerModelo(dmConfigColunas_impl::imServiceOSEmail); }
void TConfig::SetModeloServiceOSEmail(int Valor) { GravarModelo(dmConfigColunas_impl::imServiceOSEmail, Valor); }

// ---- E-mail accounts ----------------------------------------------------------------

TSMTPData TEmailAccount::DadosSMTP(const QString& NomePadrao) const {
    TSMTPData dados;
    dados.NomeRemetente = GetNomeAmigavel().trimmed().isEmpty() ? NomePadrao : GetNomeAmigavel();
    dados.Host = GetServidorSMTP();
    dados.Porta = GetPortaSMTP();
    dados.EmailRemetente = GetEmail();
    dados.Usuario = GetUsuario();
    dados.Senha = GetSenha();
    dados.UsarTLS = GetTipoCriptografia() == 1;
    dados.RequerAutenticacao = GetRequerAutenticacao();
    return dados;
}

QString TEmailAccount::Coluna(const char* Nome) const {
    const char* sufixo = Tipo == 1 ? "_nfe" : Tipo == 2 ? "_boleto" : "_geral";
    return QString::fromLatin1(Nome) + QString::fromLatin1(sufixo);
}

QString TEmailAccount::GetEmail() const { return Config->LerString(Coluna("email")); }
void TEmailAccount::SetEmail(const QString& Valor) { Config->GravarString(Coluna("email"), Valor); }
QString TEmailAccount::GetServidorSMTP() const { return Config->LerString(Coluna("smtpserver")); }
void TEmailAccount::SetServidorSMTP(const QString& Valor) { Config->GravarString(Coluna("smtpserver"), Valor); }
int TEmailAccount::GetPortaSMTP() const { return Config->LerInteger(Coluna("smtpserverport")); }
void TEmailAccount::SetPortaSMTP(int Valor) { Config->GravarInteger(Coluna("smtpserverport"), Valor); }
QString TEmailAccount::GetUsuario() const { return Config->LerString(Coluna("usuarioemail")); }
void TEmailAccount::SetUsuario(const QString& Valor) { Config->GravarString(Coluna("usuarioemail"), Valor); }
QString TEmailAccount::GetSenha() const { return Config->LerString(Coluna("senhaemail")); }
void TEmailAccount::SetSenha(const QString& Valor) { Config->GravarString(Coluna("senhaemail"), Valor); }
bool TEmailAccount::GetRequerAutenticacao() const { return Config->LerBool(Coluna("requer_autenticacao")); }
void TEmailAccount::SetRequerAutenticacao(bool Valor) { Config->GravarBool(Coluna("requer_autenticacao"), Valor); }
int TEmailAccount::GetTipoCriptografia() const { return Config->LerInteger(Coluna("tipocriptografia")); }
void TEmailAccount::SetTipoCriptografia(int Valor) { Config->GravarInteger(Coluna("tipocriptografia"), Valor); }
QString TEmailAccount::GetNomeAmigavel() const { return Config->LerString(Coluna("nome_amigavel_email")); }
void TEmailAccount::SetNomeAmigavel(const QString& Valor) {
    Config->GravarString(Coluna("nome_amigavel_email"), Valor);
}

// ---- NFC-e ------------------------------------------------------------------------------

Byte TNFCeConfig::GetAmbiente() const { return Owner->LerByte(QStringLiteral("nfce_ambiente")); }
QString TNFCeConfig::GetCSC() const { return Owner->LerString(QStringLiteral("nfce_csc")); }
int TNFCeConfig::GetIdToken() const { return Owner->LerInteger(QStringLiteral("nfce_id_token")); }
QString TNFCeConfig::GetPastaXmlWs() const { return Owner->LerString(QStringLiteral("pasta_xml_ws_nfce")); }
int TNFCeConfig::GetSerie() const { return Owner->LerInteger(QStringLiteral("nfce_serie")); }
QString TNFCeConfig::GetUrlConsultaProducao() const { return Owner->LerString(QStringLiteral("nfce_ws_cons_prod")); }
QString TNFCeConfig::GetUrlConsultaHomologacao() const { return Owner->LerString(QStringLiteral("nfce_ws_cons_hom")); }
QString TNFCeConfig::GetUrlConsultaQrCode() const {
    return Owner->LerString(QStringLiteral("nfce_ws_cons_qrcode_chave"));
}
void TNFCeConfig::SetAmbiente(Byte Valor) { Owner->GravarInteger(QStringLiteral("nfce_ambiente"), Valor); }
void TNFCeConfig::SetCSC(const QString& Valor) { Owner->GravarString(QStringLiteral("nfce_csc"), Valor); }
void TNFCeConfig::SetIdToken(int Valor) { Owner->GravarInteger(QStringLiteral("nfce_id_token"), Valor); }
void TNFCeConfig::SetSerie(int Valor) { Owner->GravarInteger(QStringLiteral("nfce_serie"), Valor); }
void TNFCeConfig::SetUrlConsultaProducao(const QString& Valor) {
    Owner->GravarString(QStringLiteral("nfce_ws_cons_prod"), Valor);
}
void TNFCeConfig::SetUrlConsultaHomologacao(const QString& Valor) {
    Owner->GravarString(QStringLiteral("nfce_ws_cons_hom"), Valor);
}
QString TNFCeConfig::GetUfSefaz() const { return Owner->LerString(QStringLiteral("nfce_uf_sefaz")); }
void TNFCeConfig::SetPastaXmlWs(const QString& Valor) {
    Owner->GravarString(QStringLiteral("pasta_xml_ws_nfce"), Valor);
}
void TNFCeConfig::SetUrlConsultaQrCode(const QString& Valor) {
    Owner->GravarString(QStringLiteral("nfce_ws_cons_qrcode_chave"), Valor);
}
void TNFCeConfig::SetUfSefaz(const QString& Valor) { Owner->GravarString(QStringLiteral("nfce_uf_sefaz"), Valor); }

// ---- One column each --------------------------------------------------------------------

// ---- Identity, personalisation and screens ----

int TConfig::GetCodCliente() const { return LerInteger(QStringLiteral("cod_cliente")); }
bool TConfig::TemCodCliente() const { return !LerVariant(QStringLiteral("cod_cliente")).isNull(); }
int TConfig::GetTemaSistema() const { return LerInteger(QStringLiteral("tema_sistema")); }
void TConfig::SetTemaSistema(int Valor) { GravarInteger(QStringLiteral("tema_sistema"), Valor); }
bool TConfig::GetTabEnter() const { return LerBool(QStringLiteral("ltab_enter")); }
void TConfig::SetTabEnter(bool Valor) { GravarBool(QStringLiteral("ltab_enter"), Valor); }
int TConfig::GetLayoutEtiqueta() const { return LerInteger(QStringLiteral("layout_etiqueta")); }
void TConfig::SetLayoutEtiqueta(int Valor) { GravarInteger(QStringLiteral("layout_etiqueta"), Valor); }
QString TConfig::GetTituloPrecoProdUsuario1() const { return LerString(QStringLiteral("titulo_preco_prod_usuario_1")); }
void TConfig::SetTituloPrecoProdUsuario1(const QString& Valor) {
    GravarString(QStringLiteral("titulo_preco_prod_usuario_1"), Valor);
}
QString TConfig::GetTituloPrecoProdUsuario2() const { return LerString(QStringLiteral("titulo_preco_prod_usuario_2")); }
void TConfig::SetTituloPrecoProdUsuario2(const QString& Valor) {
    GravarString(QStringLiteral("titulo_preco_prod_usuario_2"), Valor);
}
bool TConfig::GetImprimirEmailNosRelatorios() const { return LerBool(QStringLiteral("imprimir_email_nos_relatorios")); }
void TConfig::SetImprimirEmailNosRelatorios(bool Valor) {
    GravarBool(QStringLiteral("imprimir_email_nos_relatorios"), Valor);
}
bool TConfig::GetImprimirCNPJNosRelatorios() const { return LerBool(QStringLiteral("imprimir_cnpj_nos_relatorios")); }
void TConfig::SetImprimirCNPJNosRelatorios(bool Valor) {
    GravarBool(QStringLiteral("imprimir_cnpj_nos_relatorios"), Valor);
}
bool TConfig::GetImprimirRazSclNosRelatorios() const {
    return LerBool(QStringLiteral("imprimir_raz_scl_nos_relatorios"));
}
void TConfig::SetImprimirRazSclNosRelatorios(bool Valor) {
    GravarBool(QStringLiteral("imprimir_raz_scl_nos_relatorios"), Valor);
}

// ---- Product codes and the product registry ----

bool TConfig::GetReferenciaOuCodigo() const { return LerBool(QStringLiteral("lreferenciaoucodigo")); }
void TConfig::SetReferenciaOuCodigo(bool Valor) { GravarBool(QStringLiteral("lreferenciaoucodigo"), Valor); }
bool TConfig::GetDigitoVerificador() const { return LerBool(QStringLiteral("ldigito_verificador")); }
void TConfig::SetDigitoVerificador(bool Valor) { GravarBool(QStringLiteral("ldigito_verificador"), Valor); }
int TConfig::GetQtdeDigCodProduto() const { return LerInteger(QStringLiteral("qtdedigcodproduto")); }
bool TConfig::GetDigComplZerosCodProdCad() const { return LerBool(QStringLiteral("dig_compl_zeros_cod_prod_cad")); }
bool TConfig::GetPermiteCadRefRepet() const { return LerBool(QStringLiteral("permite_cad_ref_repet")); }
bool TConfig::GetClasseSubclasseAuto() const { return LerBool(QStringLiteral("classe_subclasse_auto")); }
bool TConfig::GetPodeCadProdSemNCM() const { return LerBool(QStringLiteral("pode_cad_prod_sem_ncm")); }
bool TConfig::GetControlaLote() const { return LerBool(QStringLiteral("controla_lote")); }
bool TConfig::GetAuditarAltPrecosProduto() const { return LerBool(QStringLiteral("auditar_alt_precos_produto")); }
void TConfig::SetAuditarAltPrecosProduto(bool Valor) {
    GravarBool(QStringLiteral("auditar_alt_precos_produto"), Valor);
}

// ---- Price formation and discounts ----

double TConfig::GetPIS() const { return LerFloat(QStringLiteral("npis")); }
void TConfig::SetPIS(double Valor) { GravarFloat(QStringLiteral("npis"), Valor); }
double TConfig::GetCOFINS() const { return LerFloat(QStringLiteral("ncofins")); }
void TConfig::SetCOFINS(double Valor) { GravarFloat(QStringLiteral("ncofins"), Valor); }
double TConfig::GetIRPJ() const { return LerFloat(QStringLiteral("nirpj")); }
void TConfig::SetIRPJ(double Valor) { GravarFloat(QStringLiteral("nirpj"), Valor); }
double TConfig::GetContrSocial() const { return LerFloat(QStringLiteral("ncontrsocial")); }
void TConfig::SetContrSocial(double Valor) { GravarFloat(QStringLiteral("ncontrsocial"), Valor); }
double TConfig::GetCustoFixo() const { return LerFloat(QStringLiteral("ncustofixo")); }
void TConfig::SetCustoFixo(double Valor) { GravarFloat(QStringLiteral("ncustofixo"), Valor); }
double TConfig::GetPerdas() const { return LerFloat(QStringLiteral("nperdas")); }
void TConfig::SetPerdas(double Valor) { GravarFloat(QStringLiteral("nperdas"), Valor); }
double TConfig::GetDesconto() const { return LerFloat(QStringLiteral("ndesconto")); }
void TConfig::SetDesconto(double Valor) { GravarFloat(QStringLiteral("ndesconto"), Valor); }
bool TConfig::GetCalcAutoPrecos() const { return LerBool(QStringLiteral("lcalcautoprecos")); }
void TConfig::SetCalcAutoPrecos(bool Valor) { GravarBool(QStringLiteral("lcalcautoprecos"), Valor); }
bool TConfig::GetMudarPrecoUnit() const { return LerBool(QStringLiteral("lmudarprecounit")); }
void TConfig::SetMudarPrecoUnit(bool Valor) { GravarBool(QStringLiteral("lmudarprecounit"), Valor); }
double TConfig::GetMaiorDescUnit() const { return LerFloat(QStringLiteral("nmaiordescunit")); }
void TConfig::SetMaiorDescUnit(double Valor) { GravarFloat(QStringLiteral("nmaiordescunit"), Valor); }
double TConfig::GetMaiorDescGlobal() const { return LerFloat(QStringLiteral("nmaiordescglobal")); }
void TConfig::SetMaiorDescGlobal(double Valor) { GravarFloat(QStringLiteral("nmaiordescglobal"), Valor); }
QString TConfig::GetMetodoArred() const { return LerString(QStringLiteral("metodo_arred")); }
bool TConfig::GetAltPrCprCalcPrVda() const { return LerBool(QStringLiteral("alt_pr_cpr_calc_pr_vda")); }
void TConfig::SetAltPrCprCalcPrVda(bool Valor) { GravarBool(QStringLiteral("alt_pr_cpr_calc_pr_vda"), Valor); }
bool TConfig::GetCompatPrecos() const { return LerBool(QStringLiteral("compat_precos")); }
void TConfig::SetCompatPrecos(bool Valor) { GravarBool(QStringLiteral("compat_precos"), Valor); }
bool TConfig::GetPrecoAvAuto() const { return LerBool(QStringLiteral("preco_av_auto")); }
void TConfig::SetPrecoAvAuto(bool Valor) { GravarBool(QStringLiteral("preco_av_auto"), Valor); }
bool TConfig::GetExibirPrecosAB() const { return LerBool(QStringLiteral("exibir_precos_ab")); }
void TConfig::SetExibirPrecosAB(bool Valor) { GravarBool(QStringLiteral("exibir_precos_ab"), Valor); }
bool TConfig::GetExibirPrecosAtacado() const { return LerBool(QStringLiteral("exibir_precos_atacado")); }
void TConfig::SetExibirPrecosAtacado(bool Valor) { GravarBool(QStringLiteral("exibir_precos_atacado"), Valor); }
void TConfig::SetUsaTabelaPrecos(bool Valor) { GravarBool(QStringLiteral("usa_tabela_precos"), Valor); }
bool TConfig::GetConsiderarFatorRedFrete() const { return LerBool(QStringLiteral("considerarfatorredfrete")); }
bool TConfig::GetConverterRedPrecoDescPed() const { return LerBool(QStringLiteral("converter_red_preco_desc_ped")); }
void TConfig::SetConverterRedPrecoDescPed(bool Valor) {
    GravarBool(QStringLiteral("converter_red_preco_desc_ped"), Valor);
}
bool TConfig::GetDescontoPorPecas() const { return LerBool(QStringLiteral("desconto_por_pecas")); }
void TConfig::SetDescontoPorPecas(bool Valor) { GravarBool(QStringLiteral("desconto_por_pecas"), Valor); }
int TConfig::GetQtdePecasParaDesconto() const { return LerInteger(QStringLiteral("qtde_pecas_para_desconto")); }
void TConfig::SetQtdePecasParaDesconto(int Valor) { GravarInteger(QStringLiteral("qtde_pecas_para_desconto"), Valor); }
int TConfig::GetInventBaseCalcPreco() const { return LerInteger(QStringLiteral("invent_base_calc_preco")); }
void TConfig::SetInventBaseCalcPreco(int Valor) { GravarInteger(QStringLiteral("invent_base_calc_preco"), Valor); }
bool TConfig::GetProibirVendaProdDesat() const { return LerBool(QStringLiteral("proibir_venda_prod_desat")); }
void TConfig::SetProibirVendaProdDesat(bool Valor) { GravarBool(QStringLiteral("proibir_venda_prod_desat"), Valor); }
int TConfig::GetDiasLimiteVendaProdDesat() const { return LerInteger(QStringLiteral("dias_limite_venda_prod_desat")); }
void TConfig::SetDiasLimiteVendaProdDesat(int Valor) {
    GravarInteger(QStringLiteral("dias_limite_venda_prod_desat"), Valor);
}
int TConfig::GetDiasToleranPrecoProdDesat() const {
    return LerInteger(QStringLiteral("dias_toleran_preco_prod_desat"));
}
void TConfig::SetDiasToleranPrecoProdDesat(int Valor) {
    GravarInteger(QStringLiteral("dias_toleran_preco_prod_desat"), Valor);
}

// ---- Stock ----

bool TConfig::GetVenderSemEstoque() const { return LerBool(QStringLiteral("lvendersemestoque")); }
void TConfig::SetVenderSemEstoque(bool Valor) { GravarBool(QStringLiteral("lvendersemestoque"), Valor); }
bool TConfig::GetBloqEstoqMarcPrc() const { return LerBool(QStringLiteral("bloq_estoq_marc_prc")); }
void TConfig::SetBloqEstoqMarcPrc(bool Valor) { GravarBool(QStringLiteral("bloq_estoq_marc_prc"), Valor); }
bool TConfig::GetPermManutEstoq() const { return LerBool(QStringLiteral("perm_manut_estoq")); }
void TConfig::SetPermManutEstoq(bool Valor) { GravarBool(QStringLiteral("perm_manut_estoq"), Valor); }
bool TConfig::GetPermTransfEstoqSetores() const { return LerBool(QStringLiteral("perm_transf_estoq_setores")); }
void TConfig::SetPermTransfEstoqSetores(bool Valor) { GravarBool(QStringLiteral("perm_transf_estoq_setores"), Valor); }
int TConfig::GetTipoAlertaFaltaEstoque() const { return LerInteger(QStringLiteral("tipo_alerta_falta_estoque")); }
void TConfig::SetTipoAlertaFaltaEstoque(int Valor) {
    GravarInteger(QStringLiteral("tipo_alerta_falta_estoque"), Valor);
}

// ---- Sales, orders, packing slips and services ----

bool TConfig::GetReservarPedidoNoSalvar() const { return LerBool(QStringLiteral("reservar_pedido_no_salvar")); }
bool TConfig::GetRecalcDescAoMudarFormaPgtoPed() const {
    return LerBool(QStringLiteral("recalcdescaomudarformapgto_ped"));
}
void TConfig::SetRecalcDescAoMudarFormaPgtoPed(bool Valor) {
    GravarBool(QStringLiteral("recalcdescaomudarformapgto_ped"), Valor);
}
bool TConfig::GetUsarSenhaParaVendedor() const { return LerBool(QStringLiteral("usarsenhaparavendedor")); }
void TConfig::SetUsarSenhaParaVendedor(bool Valor) { GravarBool(QStringLiteral("usarsenhaparavendedor"), Valor); }
void TConfig::SetTravarVdrCliente(bool Valor) { GravarBool(QStringLiteral("travar_vdr_cliente"), Valor); }
bool TConfig::GetPermiteFzDAV() const { return LerBool(QStringLiteral("permite_fz_dav")); }
void TConfig::SetPermiteFzDAV(bool Valor) { GravarBool(QStringLiteral("permite_fz_dav"), Valor); }
bool TConfig::GetPermiteFzPreVendas() const { return LerBool(QStringLiteral("permite_fz_pre_vendas")); }
void TConfig::SetPermiteFzPreVendas(bool Valor) { GravarBool(QStringLiteral("permite_fz_pre_vendas"), Valor); }
bool TConfig::GetExigirCorretorPedido() const { return LerBool(QStringLiteral("exigir_corretor_pedido")); }
void TConfig::SetExigirCorretorPedido(bool Valor) { GravarBool(QStringLiteral("exigir_corretor_pedido"), Valor); }
bool TConfig::GetExigirVendedorCxStandAlone() const {
    return LerBool(QStringLiteral("exigir_vendedor_cx_stand_alone"));
}
void TConfig::SetExigirVendedorCxStandAlone(bool Valor) {
    GravarBool(QStringLiteral("exigir_vendedor_cx_stand_alone"), Valor);
}
bool TConfig::GetMostrarObsClientePedido() const { return LerBool(QStringLiteral("mostrar_obs_cliente_pedido")); }
void TConfig::SetMostrarObsClientePedido(bool Valor) {
    GravarBool(QStringLiteral("mostrar_obs_cliente_pedido"), Valor);
}
bool TConfig::GetImpCaractProdDAV() const { return LerBool(QStringLiteral("imp_caract_prod_dav")); }
void TConfig::SetImpCaractProdDAV(bool Valor) { GravarBool(QStringLiteral("imp_caract_prod_dav"), Valor); }
int TConfig::GetPrazoValidadeOrc() const { return LerInteger(QStringLiteral("prazo_validade_orc")); }
void TConfig::SetPrazoValidadeOrc(int Valor) { GravarInteger(QStringLiteral("prazo_validade_orc"), Valor); }
QString TConfig::GetCondPgtoDefaultOrcamento() const {
    return LerString(QStringLiteral("cond_pgto_default_orcamento"));
}
void TConfig::SetCondPgtoDefaultOrcamento(const QString& Valor) {
    GravarString(QStringLiteral("cond_pgto_default_orcamento"), Valor);
}
QVariant TConfig::GetVendedorOnlineId() const { return LerVariant(QStringLiteral("vendedor_online_id")); }
void TConfig::SetVendedorOnlineId(const QVariant& Valor) { GravarVariant(QStringLiteral("vendedor_online_id"), Valor); }
bool TConfig::GetUsarFPCliente() const { return LerBool(QStringLiteral("usar_fp_cliente")); }
void TConfig::SetUsarFPCliente(bool Valor) { GravarBool(QStringLiteral("usar_fp_cliente"), Valor); }
bool TConfig::GetTemFaturamentoNoQuindora() const { return LerBool(QStringLiteral("tem_faturamento_no_quindora")); }
bool TConfig::GetTemOpcaoFaturasPorServicos() const {
    return LerBool(QStringLiteral("tem_opcao_faturas_por_servicos"));
}
bool TConfig::GetPermiteEmissaoRomaneio() const { return LerBool(QStringLiteral("permite_emissao_romaneio")); }
void TConfig::SetPermiteEmissaoRomaneio(bool Valor) { GravarBool(QStringLiteral("permite_emissao_romaneio"), Valor); }
bool TConfig::GetAgruparItensRomSep() const { return LerBool(QStringLiteral("agrupar_itens_rom_sep")); }
void TConfig::SetAgruparItensRomSep(bool Valor) { GravarBool(QStringLiteral("agrupar_itens_rom_sep"), Valor); }
int TConfig::GetTipoOrdemRomSep() const { return LerInteger(QStringLiteral("tipo_ordem_rom_sep")); }
void TConfig::SetTipoOrdemRomSep(int Valor) { GravarInteger(QStringLiteral("tipo_ordem_rom_sep"), Valor); }
bool TConfig::GetImprimirComprovanteEntrega() const { return LerBool(QStringLiteral("imprimir_comprovante_entrega")); }
void TConfig::SetImprimirComprovanteEntrega(bool Valor) {
    GravarBool(QStringLiteral("imprimir_comprovante_entrega"), Valor);
}
int TConfig::GetTipoFretePadrao() const { return LerInteger(QStringLiteral("tipo_frete_padrao")); }
void TConfig::SetTipoFretePadrao(int Valor) { GravarInteger(QStringLiteral("tipo_frete_padrao"), Valor); }
bool TConfig::GetRecomporGT() const { return LerBool(QStringLiteral("recompor_gt")); }
void TConfig::SetRecomporGT(bool Valor) { GravarBool(QStringLiteral("recompor_gt"), Valor); }
bool TConfig::GetTEFHabilitado() const { return LerBool(QStringLiteral("tef_habilitado")); }
void TConfig::SetTEFHabilitado(bool Valor) { GravarBool(QStringLiteral("tef_habilitado"), Valor); }
bool TConfig::GetObrigarMecanicoItemOS() const { return LerBool(QStringLiteral("obrigar_mecanico_item_os")); }
void TConfig::SetObrigarMecanicoItemOS(bool Valor) { GravarBool(QStringLiteral("obrigar_mecanico_item_os"), Valor); }

// ---- Receivables, collection and credit ----

double TConfig::GetJurosMora() const { return LerFloat(QStringLiteral("njurosmora")); }
void TConfig::SetJurosMora(double Valor) { GravarFloat(QStringLiteral("njurosmora"), Valor); }
double TConfig::GetPercMulta() const { return LerFloat(QStringLiteral("npercmulta")); }
void TConfig::SetPercMulta(double Valor) { GravarFloat(QStringLiteral("npercmulta"), Valor); }
void TConfig::SetControlarCredito(bool Valor) { GravarBool(QStringLiteral("controlar_credito"), Valor); }
bool TConfig::GetBaixaAuto() const { return LerBool(QStringLiteral("lbaixaauto")); }
void TConfig::SetBaixaAuto(bool Valor) { GravarBool(QStringLiteral("lbaixaauto"), Valor); }
int TConfig::GetDiasBxAuto() const { return LerInteger(QStringLiteral("ndiasbxauto")); }
void TConfig::SetDiasBxAuto(int Valor) { GravarInteger(QStringLiteral("ndiasbxauto"), Valor); }
QString TConfig::GetTiposDoc() const { return LerString(QStringLiteral("atiposdoc")); }
void TConfig::SetTiposDoc(const QString& Valor) { GravarString(QStringLiteral("atiposdoc"), Valor); }
QVariant TConfig::GetBxContaId() const { return LerVariant(QStringLiteral("bx_conta_id")); }
void TConfig::SetBxContaId(const QVariant& Valor) { GravarVariant(QStringLiteral("bx_conta_id"), Valor); }
int TConfig::GetDiasAtrasoContas() const { return LerInteger(QStringLiteral("dias_atraso_contas")); }
void TConfig::SetDiasAtrasoContas(int Valor) { GravarInteger(QStringLiteral("dias_atraso_contas"), Valor); }
bool TConfig::GetBloquearContaAutoNDiasAtraso() const {
    return LerBool(QStringLiteral("bloquearcontaautondiasatraso"));
}
void TConfig::SetBloquearContaAutoNDiasAtraso(bool Valor) {
    GravarBool(QStringLiteral("bloquearcontaautondiasatraso"), Valor);
}
QString TConfig::GetCobranca1() const { return LerString(QStringLiteral("cobranca_1")); }
void TConfig::SetCobranca1(const QString& Valor) { GravarString(QStringLiteral("cobranca_1"), Valor); }
QString TConfig::GetCobranca2() const { return LerString(QStringLiteral("cobranca_2")); }
void TConfig::SetCobranca2(const QString& Valor) { GravarString(QStringLiteral("cobranca_2"), Valor); }
QString TConfig::GetCobranca3() const { return LerString(QStringLiteral("cobranca_3")); }
void TConfig::SetCobranca3(const QString& Valor) { GravarString(QStringLiteral("cobranca_3"), Valor); }
QString TConfig::GetCobranca4() const { return LerString(QStringLiteral("cobranca_4")); }
void TConfig::SetCobranca4(const QString& Valor) { GravarString(QStringLiteral("cobranca_4"), Valor); }
QString TConfig::GetObsDefaultDuplicata() const { return LerString(QStringLiteral("obs_default_duplicata")); }
bool TConfig::GetImprimeValeCredito() const { return LerBool(QStringLiteral("imprimevalecredito")); }
void TConfig::SetImprimeValeCredito(bool Valor) { GravarBool(QStringLiteral("imprimevalecredito"), Valor); }
bool TConfig::GetImpSaldoCreditoCompCredito() const {
    return LerBool(QStringLiteral("imp_saldo_credito_comp_credito"));
}
void TConfig::SetImpSaldoCreditoCompCredito(bool Valor) {
    GravarBool(QStringLiteral("imp_saldo_credito_comp_credito"), Valor);
}
bool TConfig::GetMascararCPFCNPJCompCredito() const {
    return LerBool(QStringLiteral("mascarar_cpf_cnpj_comp_credito"));
}
void TConfig::SetMascararCPFCNPJCompCredito(bool Valor) {
    GravarBool(QStringLiteral("mascarar_cpf_cnpj_comp_credito"), Valor);
}
bool TConfig::GetConRecebimentosConvenio() const { return LerBool(QStringLiteral("con_recebimentos_convenio")); }
int TConfig::GetAgenteCobrancaEmissaoBoleto() const {
    return LerInteger(QStringLiteral("agente_cobranca_emissao_boleto"));
}
void TConfig::SetAgenteCobrancaEmissaoBoleto(int Valor) {
    GravarInteger(QStringLiteral("agente_cobranca_emissao_boleto"), Valor);
}
bool TConfig::GetPermAdiantRecTitulos() const { return LerBool(QStringLiteral("perm_adiant_rec_titulos")); }
void TConfig::SetPermAdiantRecTitulos(bool Valor) { GravarBool(QStringLiteral("perm_adiant_rec_titulos"), Valor); }
QVariant TConfig::GetCodBancoPadrao() const { return LerVariant(QStringLiteral("cod_banco_padrao")); }
void TConfig::SetCodBancoPadrao(const QVariant& Valor) { GravarVariant(QStringLiteral("cod_banco_padrao"), Valor); }
QVariant TConfig::GetCategoriaIdCompras() const { return LerVariant(QStringLiteral("categoria_id_compras")); }
void TConfig::SetCategoriaIdCompras(const QVariant& Valor) {
    GravarVariant(QStringLiteral("categoria_id_compras"), Valor);
}
QVariant TConfig::GetFornecedorPadraoDAEST() const { return LerVariant(QStringLiteral("fornecedor_padrao_dae_st")); }
void TConfig::SetFornecedorPadraoDAEST(const QVariant& Valor) {
    GravarVariant(QStringLiteral("fornecedor_padrao_dae_st"), Valor);
}
int TConfig::GetDiasVencimentoDAEST() const { return LerInteger(QStringLiteral("dias_vencimento_dae_st")); }
void TConfig::SetDiasVencimentoDAEST(int Valor) { GravarInteger(QStringLiteral("dias_vencimento_dae_st"), Valor); }

// ---- Commissions ----

bool TConfig::GetGerarComissSobClasseProd() const { return LerBool(QStringLiteral("gerar_comiss_sob_classe_prod")); }
double TConfig::GetComissPzo() const { return LerFloat(QStringLiteral("ncomisspzo")); }
void TConfig::SetComissPzo(double Valor) { GravarFloat(QStringLiteral("ncomisspzo"), Valor); }
double TConfig::GetComissVst() const { return LerFloat(QStringLiteral("ncomissvst")); }
void TConfig::SetComissVst(double Valor) { GravarFloat(QStringLiteral("ncomissvst"), Valor); }
QVariant TConfig::GetIdCategoriaComissoes() const { return LerVariant(QStringLiteral("id_categoria_comissoes")); }
void TConfig::SetIdCategoriaComissoes(const QVariant& Valor) {
    GravarVariant(QStringLiteral("id_categoria_comissoes"), Valor);
}
bool TConfig::GetUsarFaturaComissoes() const { return LerBool(QStringLiteral("usar_fatura_comissoes")); }
void TConfig::SetRegistrarComissoes(bool Valor) { GravarBool(QStringLiteral("registrar_comissoes"), Valor); }

// ---- Purchasing ----

QString TConfig::GetCondGeraisPedCompra() const { return LerString(QStringLiteral("cond_gerais_ped_compra")); }
void TConfig::SetCondGeraisPedCompra(const QString& Valor) {
    GravarString(QStringLiteral("cond_gerais_ped_compra"), Valor);
}
bool TConfig::GetTemCotacaoOnLine() const { return LerBool(QStringLiteral("tem_cotacao_on_line")); }
void TConfig::SetTemCotacaoOnLine(bool Valor) { GravarBool(QStringLiteral("tem_cotacao_on_line"), Valor); }
QString TConfig::GetEnderecoCotacaoWeb() const { return LerString(QStringLiteral("endereco_cotacao_web")); }
void TConfig::SetEnderecoCotacaoWeb(const QString& Valor) {
    GravarString(QStringLiteral("endereco_cotacao_web"), Valor);
}
QString TConfig::GetUsuarioCotacaoWeb() const { return LerString(QStringLiteral("usuario_cotacao_web")); }
void TConfig::SetUsuarioCotacaoWeb(const QString& Valor) { GravarString(QStringLiteral("usuario_cotacao_web"), Valor); }
QString TConfig::GetSenhaCotacaoWeb() const { return LerString(QStringLiteral("senha_cotacao_web")); }
void TConfig::SetSenhaCotacaoWeb(const QString& Valor) { GravarString(QStringLiteral("senha_cotacao_web"), Valor); }
int TConfig::GetTipoIncFornAutoCotacao() const { return LerInteger(QStringLiteral("tipo_inc_forn_auto_cotacao")); }
void TConfig::SetTipoIncFornAutoCotacao(int Valor) {
    GravarInteger(QStringLiteral("tipo_inc_forn_auto_cotacao"), Valor);
}
int TConfig::GetDiasValidadeCotacao() const { return LerInteger(QStringLiteral("dias_validade_cotacao")); }
void TConfig::SetDiasValidadeCotacao(int Valor) { GravarInteger(QStringLiteral("dias_validade_cotacao"), Valor); }
bool TConfig::GetAprovarSolicitCompraAuto() const { return LerBool(QStringLiteral("aprovar_solicit_compra_auto")); }
void TConfig::SetAprovarSolicitCompraAuto(bool Valor) {
    GravarBool(QStringLiteral("aprovar_solicit_compra_auto"), Valor);
}
bool TConfig::GetPermLanNFSemPedComp() const { return LerBool(QStringLiteral("perm_lan_nf_sem_ped_comp")); }
void TConfig::SetPermLanNFSemPedComp(bool Valor) { GravarBool(QStringLiteral("perm_lan_nf_sem_ped_comp"), Valor); }
bool TConfig::GetEnviarSolicCmpAutoCotacao() const { return LerBool(QStringLiteral("enviar_solic_cmp_auto_cotacao")); }
void TConfig::SetEnviarSolicCmpAutoCotacao(bool Valor) {
    GravarBool(QStringLiteral("enviar_solic_cmp_auto_cotacao"), Valor);
}

// ---- NF-e and fiscal notes ----

Byte TConfig::GetAmbiente() const { return LerByte(QStringLiteral("ambiente")); }
void TConfig::SetAmbiente(Byte Valor) { GravarInteger(QStringLiteral("ambiente"), Valor); }
bool TConfig::GetEmiteNFe() const { return LerBool(QStringLiteral("emite_nfe")); }
void TConfig::SetEmiteNFe(bool Valor) { GravarBool(QStringLiteral("emite_nfe"), Valor); }
int TConfig::GetSerieNFe() const { return LerInteger(QStringLiteral("serie_nfe")); }
void TConfig::SetSerieNFe(int Valor) { GravarInteger(QStringLiteral("serie_nfe"), Valor); }
int TConfig::GetFormaDANFE() const { return LerInteger(QStringLiteral("forma_danfe")); }
void TConfig::SetFormaDANFE(int Valor) { GravarInteger(QStringLiteral("forma_danfe"), Valor); }
bool TConfig::GetGravarXmlWS() const { return LerBool(QStringLiteral("gravar_xml_ws")); }
QString TConfig::GetPastaXmlWS() const { return LerString(QStringLiteral("pasta_xml_ws")); }
void TConfig::SetPastaXmlWS(const QString& Valor) { GravarString(QStringLiteral("pasta_xml_ws"), Valor); }
int TConfig::GetIntervaloEntreConsultasWS() const { return LerInteger(QStringLiteral("intervaloentreconsultasws")); }
void TConfig::SetIntervaloEntreConsultasWS(int Valor) {
    GravarInteger(QStringLiteral("intervaloentreconsultasws"), Valor);
}
int TConfig::GetNumMaxTentativasWS() const { return LerInteger(QStringLiteral("nummaxtentativasws")); }
void TConfig::SetNumMaxTentativasWS(int Valor) { GravarInteger(QStringLiteral("nummaxtentativasws"), Valor); }
bool TConfig::GetEnviarXmlNFePorEmail() const { return LerBool(QStringLiteral("enviar_xml_nfe_por_email")); }
void TConfig::SetEnviarXmlNFePorEmail(bool Valor) { GravarBool(QStringLiteral("enviar_xml_nfe_por_email"), Valor); }
QString TConfig::GetTpNFIncluirIPIBICMS() const { return LerString(QStringLiteral("tp_nf_incluir_ipi_bicms")); }
Byte TConfig::GetMetodoCalcVrICMS() const { return LerByte(QStringLiteral("metodo_calc_vr_icms")); }
bool TConfig::GetIncIPIBaseICMS() const { return LerBool(QStringLiteral("inc_ipi_base_icms")); }
bool TConfig::GetIncluirServicosEmiNF() const { return LerBool(QStringLiteral("incluir_servicos_emi_nf")); }
void TConfig::SetIncluirServicosEmiNF(bool Valor) { GravarBool(QStringLiteral("incluir_servicos_emi_nf"), Valor); }
bool TConfig::GetColocarReferInfAdProd() const { return LerBool(QStringLiteral("colocar_refer_inf_ad_prod")); }
void TConfig::SetColocarReferInfAdProd(bool Valor) { GravarBool(QStringLiteral("colocar_refer_inf_ad_prod"), Valor); }
bool TConfig::GetExigirFCI() const { return LerBool(QStringLiteral("exigir_fci")); }
void TConfig::SetExigirFCI(bool Valor) { GravarBool(QStringLiteral("exigir_fci"), Valor); }
bool TConfig::GetMostrarColCodProdutoEmiNotas() const {
    return LerBool(QStringLiteral("mostrarcolcodprodutoeminotas"));
}
bool TConfig::GetUsarCSTCadProduto() const { return LerBool(QStringLiteral("usarcstcadproduto")); }
QString TConfig::GetObsDefaultNFSaida() const { return LerString(QStringLiteral("obs_default_nf_saida")); }
void TConfig::SetObsDefaultNFSaida(const QString& Valor) {
    GravarString(QStringLiteral("obs_default_nf_saida"), Valor);
}
QString TConfig::GetObsObrigatoriasNota() const { return LerString(QStringLiteral("obs_obrigatorias_nota")); }
void TConfig::SetObsObrigatoriasNota(const QString& Valor) {
    GravarString(QStringLiteral("obs_obrigatorias_nota"), Valor);
}
bool TConfig::GetDestImpNFVinc() const { return LerBool(QStringLiteral("dest_imp_nf_vinc")); }
int TConfig::GetTNOutras() const { return LerInteger(QStringLiteral("tn_outras")); }
void TConfig::SetTNOutras(int Valor) { GravarInteger(QStringLiteral("tn_outras"), Valor); }
int TConfig::GetTNDevVenda() const { return LerInteger(QStringLiteral("tn_dev_venda")); }
void TConfig::SetTNDevVenda(int Valor) { GravarInteger(QStringLiteral("tn_dev_venda"), Valor); }
bool TConfig::GetEmitirNFeDevVendaAuto() const { return LerBool(QStringLiteral("emitir_nfe_dev_venda_auto")); }
void TConfig::SetEmitirNFeDevVendaAuto(bool Valor) { GravarBool(QStringLiteral("emitir_nfe_dev_venda_auto"), Valor); }
QString TConfig::GetCFOPVendaConsST() const { return LerString(QStringLiteral("cfop_venda_cons_st")); }
QString TConfig::GetAIDF() const { return LerString(QStringLiteral("aidf")); }
QString TConfig::GetSerieSelo() const { return LerString(QStringLiteral("serie_selo")); }
QVariant TConfig::GetTabelaIBPTId() const { return LerVariant(QStringLiteral("tabela_ibpt_id")); }
void TConfig::SetTabelaIBPTId(const QVariant& Valor) { GravarVariant(QStringLiteral("tabela_ibpt_id"), Valor); }
bool TConfig::GetAtivarLicit() const { return LerBool(QStringLiteral("ativar_licit")); }
bool TConfig::GetExportaFortes() const { return LerBool(QStringLiteral("exporta_fortes")); }
QString TConfig::GetCNPJSoftwareHouse() const { return LerString(QStringLiteral("cnpj_software_house")); }
QString TConfig::GetContatoSoftwareHouse() const { return LerString(QStringLiteral("contato_software_house")); }
QString TConfig::GetEmailSoftwareHouse() const { return LerString(QStringLiteral("email_software_house")); }
QString TConfig::GetFoneSoftwareHouse() const { return LerString(QStringLiteral("fone_software_house")); }
QString TConfig::GetIdCSRTSoftwareHouse() const { return LerString(QStringLiteral("id_csrt_software_house")); }
QString TConfig::GetHashCSRTSoftwareHouse() const { return LerString(QStringLiteral("hash_csrt_software_house")); }
QString TConfig::GetUF() const { return LerString(QStringLiteral("uf")); }
void TConfig::SetUF(const QString& Valor) { GravarString(QStringLiteral("uf"), Valor); }

// ---- NF-e contingency ----

Byte TConfig::GetModoEmissaoNFe() const { return LerByte(QStringLiteral("modo_emissao_nfe")); }
QString TConfig::GetFraseConting() const { return LerString(QStringLiteral("frase_conting")); }
TDateTime TConfig::GetDhCont() const { return LerDateTime(QStringLiteral("dh_cont")); }
int TConfig::GetNumSerieConting() const { return LerInteger(QStringLiteral("num_serie_conting")); }
void TConfig::SetNumSerieConting(int Valor) { GravarInteger(QStringLiteral("num_serie_conting"), Valor); }

// ---- Company taxes ----

bool TConfig::GetSubstituidoTributario() const { return LerBool(QStringLiteral("substituidotributario")); }
void TConfig::SetSubstituidoTributario(bool Valor) { GravarBool(QStringLiteral("substituidotributario"), Valor); }
double TConfig::GetAliqCredSN() const { return LerFloat(QStringLiteral("aliq_cred_sn")); }
void TConfig::SetAliqCredSN(double Valor) { GravarFloat(QStringLiteral("aliq_cred_sn"), Valor); }
double TConfig::GetFat12Meses() const { return LerFloat(QStringLiteral("fat_12_meses")); }
void TConfig::SetFat12Meses(double Valor) { GravarFloat(QStringLiteral("fat_12_meses"), Valor); }
double TConfig::GetLimIsencaoSN() const { return LerFloat(QStringLiteral("lim_isencao_sn")); }
double TConfig::GetAliqBaseIBSUF() const { return LerFloat(QStringLiteral("aliq_base_ibs_uf")); }
void TConfig::SetAliqBaseIBSUF(double Valor) { GravarFloat(QStringLiteral("aliq_base_ibs_uf"), Valor); }
double TConfig::GetAliqBaseIBSMun() const { return LerFloat(QStringLiteral("aliq_base_ibs_mun")); }
void TConfig::SetAliqBaseIBSMun(double Valor) { GravarFloat(QStringLiteral("aliq_base_ibs_mun"), Valor); }
double TConfig::GetAliqBaseCBS() const { return LerFloat(QStringLiteral("aliq_base_cbs")); }
void TConfig::SetAliqBaseCBS(double Valor) { GravarFloat(QStringLiteral("aliq_base_cbs"), Valor); }

// ---- Consumer receipts (CF-e SAT and MF-e) ----

QString TConfig::GetAssinaturaAC() const { return LerString(QStringLiteral("assinatura_ac")); }
void TConfig::SetAssinaturaAC(const QString& Valor) { GravarString(QStringLiteral("assinatura_ac"), Valor); }
QString TConfig::GetCodigoAtivacaoMFe() const { return LerString(QStringLiteral("codigo_ativacao_mfe")); }
void TConfig::SetCodigoAtivacaoMFe(const QString& Valor) { GravarString(QStringLiteral("codigo_ativacao_mfe"), Valor); }
QString TConfig::GetChaveAcessoValidador() const { return LerString(QStringLiteral("chave_acesso_validador")); }
void TConfig::SetChaveAcessoValidador(const QString& Valor) {
    GravarString(QStringLiteral("chave_acesso_validador"), Valor);
}
bool TConfig::GetGravarXmlCFe() const { return LerBool(QStringLiteral("gravar_xml_cfe")); }
QString TConfig::GetVersaoLayoutMFeCFe() const { return LerString(QStringLiteral("versao_layout_mfe_cfe")); }
void TConfig::SetVersaoLayoutMFeCFe(const QString& Valor) {
    GravarString(QStringLiteral("versao_layout_mfe_cfe"), Valor);
}
bool TConfig::GetInfEndEntgCupom() const { return LerBool(QStringLiteral("inf_end_entg_cupom")); }
void TConfig::SetInfEndEntgCupom(bool Valor) { GravarBool(QStringLiteral("inf_end_entg_cupom"), Valor); }
int TConfig::GetTabelaPrecoCupom() const { return LerInteger(QStringLiteral("tabela_preco_cupom")); }
void TConfig::SetTabelaPrecoCupom(int Valor) { GravarInteger(QStringLiteral("tabela_preco_cupom"), Valor); }

// ---- Print models ----

int TConfig::GetModeloRomaneio() const { return LerInteger(QStringLiteral("modelo_romaneio")); }

// ---- Remote services ----

QString TConfig::GetEndPointWMS() const { return LerString(QStringLiteral("end_point_wms")); }
void TConfig::SetEndPointWMS(const QString& Valor) { GravarString(QStringLiteral("end_point_wms"), Valor); }
QString TConfig::GetApiKeyWMS() const { return LerString(QStringLiteral("api_key_wms")); }
void TConfig::SetApiKeyWMS(const QString& Valor) { GravarString(QStringLiteral("api_key_wms"), Valor); }
bool TConfig::GetTemIntegracaoWMS() const { return LerBool(QStringLiteral("tem_integracao_wms")); }
void TConfig::SetTemIntegracaoWMS(bool Valor) { GravarBool(QStringLiteral("tem_integracao_wms"), Valor); }
bool TConfig::GetTemSeparacaoMercadoriasWMS() const { return LerBool(QStringLiteral("tem_separacao_mercadorias_wms")); }
void TConfig::SetTemSeparacaoMercadoriasWMS(bool Valor) {
    GravarBool(QStringLiteral("tem_separacao_mercadorias_wms"), Valor);
}
bool TConfig::GetTemConferenciaMercadoriasWMS() const {
    return LerBool(QStringLiteral("tem_conferencia_mercadorias_wms"));
}
void TConfig::SetTemConferenciaMercadoriasWMS(bool Valor) {
    GravarBool(QStringLiteral("tem_conferencia_mercadorias_wms"), Valor);
}
bool TConfig::GetUsaFotosServidorWMS() const { return LerBool(QStringLiteral("usa_fotos_servidor_wms")); }
void TConfig::SetUsaFotosServidorWMS(bool Valor) { GravarBool(QStringLiteral("usa_fotos_servidor_wms"), Valor); }
QString TConfig::GetEndPointOrvanti() const { return LerString(QStringLiteral("end_point_orvanti")); }
void TConfig::SetEndPointOrvanti(const QString& Valor) { GravarString(QStringLiteral("end_point_orvanti"), Valor); }
QString TConfig::GetApiKeyOrvanti() const { return LerString(QStringLiteral("api_key_orvanti")); }
void TConfig::SetApiKeyOrvanti(const QString& Valor) { GravarString(QStringLiteral("api_key_orvanti"), Valor); }
bool TConfig::GetTemIntegracaoOrvanti() const { return LerBool(QStringLiteral("tem_integracao_orvanti")); }
int TConfig::GetCodIdentServidorFotos() const { return LerInteger(QStringLiteral("cod_ident_servidor_fotos")); }
void TConfig::SetCodIdentServidorFotos(int Valor) { GravarInteger(QStringLiteral("cod_ident_servidor_fotos"), Valor); }
bool TConfig::GetUsaServidorFotosCompart() const { return LerBool(QStringLiteral("usa_servidor_fotos_compart")); }
void TConfig::SetUsaServidorFotosCompart(bool Valor) {
    GravarBool(QStringLiteral("usa_servidor_fotos_compart"), Valor);
}

// ---- NFC-e ----
