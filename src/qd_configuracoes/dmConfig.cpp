#include "dmConfig.h"

#include "uQD_Proc.h"
#include "uSegredoEstacao.h"

#include <SysUtils.h>
#include <System.h>
#include <uAppCoreString.h>
#include <ztFunc.h>

#include <QStringList>

#include <memory>
#include <utility>

namespace dmConfig_impl {

std::unique_ptr<TLocalConfig> Instancia;

struct TEndereco {
    QString Secao;
    QString Ident;
};

TEndereco Enderecar(const QString& Chave) {
    // A plain split: a regular expression compiled per read cost more than the read itself.
    const QStringList partes = Chave.split(u'.', Qt::KeepEmptyParts);
    Assert(partes.size() >= 2 && !partes[0].isEmpty() && !partes[1].isEmpty(),
           QStringLiteral("Nome da propriedade inválido"));
    return {partes[0], partes.mid(1).join(u'.')};
}

void ValidarPasta(const QString& Pasta) {
    if (!DirectoryExists(Pasta))
        throw uAppCore::EValidationError(QStringLiteral("O diretório (%1) selecionado é inválido").arg(Pasta));
}

}  // namespace dmConfig_impl

using dmConfig_impl::Enderecar;

TLocalConfig::TLocalConfig(const QString& NomeArquivo)
    : FArquivo(NomeArquivo), FPadroes(std::make_shared<TConfiguration>()) {
    FNotaConfig = std::make_unique<TNotaConfig>(&FArquivo);
    FBalanca = std::make_unique<TBalancaConfig>(*this);
    FImpressoraCaixa = std::make_unique<TImpressoraCaixaConfig>(*this);
    FImpressoraCupomCaixa = std::make_unique<TImpressoraCupomCaixaConfig>(*this);
    FImpressoraOrcamento = std::make_unique<TImpressoraOrcamentoConfig>(*this);
    FImpressoraOrcamentoPdfEmail = std::make_unique<TImpressoraOrcamentoPdfEmailConfig>(*this);
    FImpressoraDAV = std::make_unique<TImpressoraDAVConfig>(*this);
    FImpressoraDAVPdfEmail = std::make_unique<TImpressoraDAVPdfEmailConfig>(*this);
    FImpressoraPreVenda = std::make_unique<TImpressoraPreVendaConfig>(*this);
    FImpressoraPreVendaPdfEmail = std::make_unique<TImpressoraPreVendaPdfEmailConfig>(*this);
    FImpressoraRomaneioSep = std::make_unique<TImpressoraRomaneioSepConfig>(*this);
    FImpressoraComprovanteCredito = std::make_unique<TImpressoraComprovanteCreditoConfig>(*this);
    FImpressoraBloquetos = std::make_unique<TImpressoraBloquetosConfig>(*this);
    FImpressoraComandas = std::make_unique<TImpressoraComandasConfig>(*this);
    FImpressoraEtiquetaCodBarra = std::make_unique<TImpressoraEtiquetaCodBarraConfig>(*this);
    FImpressoraNotaFiscal = std::make_unique<TImpressoraNotaFiscalConfig>(*this);
    FImpressoraRelatorios = std::make_unique<TImpressoraRelatoriosConfig>(*this);
    FImpressoraServiceOrcamentos = std::make_unique<TImpressoraServiceOrcamentosConfig>(*this);
    FImpressoraServiceOrcamentosPdfEmail = std::make_unique<TImpressoraServiceOrcamentosPdfEmailConfig>(*this);
    FImpressoraServiceOS = std::make_unique<TImpressoraServiceOSConfig>(*this);
    FImpressoraServiceOSTecnicaBobina = std::make_unique<TImpressoraServiceOSTecnicaBobinaConfig>(*this);
    FImpressoraServiceOSPdfEmail = std::make_unique<TImpressoraServiceOSPdfEmailConfig>(*this);
    FImpressoraCarne = std::make_unique<TImpressoraCarneConfig>(*this);
    FImpressoraPedidoCompra = std::make_unique<TImpressoraPedidoCompraConfig>(*this);
    RegistrarPadroes();
}

TLocalConfig::~TLocalConfig() = default;

// Only the defaults bundle is filled; the file is not touched.
void TLocalConfig::RegistrarPadroes() {
    IConfiguration& p = *FPadroes;
    const QString pastaPrograma = PastaDoPrograma();
    p.SetBoolean(QStringLiteral("Dispositivos.AbrirGaveta"), false);
    p.SetInteger(QStringLiteral("Miscelaneas.Imp_Orc_Salvar"), 0);
    p.SetInteger(QStringLiteral("Miscelaneas.ImprimirRomaneioSaida"), -1);
    p.SetInteger(QStringLiteral("Miscelaneas.Imp_Ped_Finalizar"), 0);
    p.SetInteger(QStringLiteral("Miscelaneas.Imp_Ped_Salvar"), -1);
    p.SetBoolean(QStringLiteral("Miscelaneas.AgrupaProdAuto"), true);
    p.SetBoolean(QStringLiteral("Miscelaneas.AvisarReferenciaRepetida"), true);
    p.SetBoolean(QStringLiteral("Dispositivos.UsarF1PraConsultaProduto"), false);
    p.SetInteger(QStringLiteral("Miscelaneas.CategoriaPadrao"), 0);
    p.SetInteger(QStringLiteral("Balanca.CodigoBarra_InicioPreco"), 3);
    p.SetInteger(QStringLiteral("Miscelaneas.CodigoBarra_TamPreco"), 3);
    p.SetInteger(QStringLiteral("Balanca.CodigoBarra_InicioCodProd"), 3);
    p.SetString(QStringLiteral("Transaction.Params"), QStringLiteral("read_committed,no_rec_version,wait"));
    p.SetBoolean(QStringLiteral("Miscelaneas.DesdobramentoNumerico"), false);
    p.SetString(QStringLiteral("Miscelaneas.DiretorioBalanca_Prix5"), pastaPrograma);
    p.SetString(QStringLiteral("Miscelaneas.DiretorioBalanco"), pastaPrograma);
    p.SetBoolean(QStringLiteral("Miscelaneas.EntregaDomicilio"), true);
    p.SetBoolean(QStringLiteral("Miscelaneas.ImprimeBarrasEtiqueta"), true);
    p.SetBoolean(QStringLiteral("Miscelaneas.ImprimePrecoEtiqueta"), true);
    p.SetBoolean(QStringLiteral("Miscelaneas.PainelFavoritosVisivel"), true);
    p.SetBoolean(QStringLiteral("Miscelaneas.ObsCpCrParaContas"), true);
    p.SetString(QStringLiteral("Miscelaneas.ObservacaoPadraoRecibo"), QStringLiteral("PAGAMENTO"));
    p.SetBoolean(QStringLiteral("Data Location.fazer_bck_aosair"), true);
    p.SetBoolean(QStringLiteral("Dispositivos.FonteComprimida"), true);
    p.SetBoolean(QStringLiteral("Miscelaneas.GerarAutenticacaoCaixa"), false);
    p.SetBoolean(QStringLiteral("Miscelaneas.GerarAutenticacaoQuindora"), false);
    p.SetBoolean(QStringLiteral("Dispositivos.ImprimirBoletosAuto"), false);
    p.SetBoolean(QStringLiteral("Dispositivos.ImprimirDuplicatasAuto"), false);
    p.SetBoolean(QStringLiteral("Miscelaneas.ImprimirDuplicatasNoCx"), false);
    p.SetInteger(QStringLiteral("PAF-ECF.DAVsEmitidos"), -1);
    p.SetInteger(QStringLiteral("PAF-ECF.IdentPAFECF"), -1);
    p.SetInteger(QStringLiteral("PAF-ECF.MeiosPgto"), -1);
    p.SetInteger(QStringLiteral("PAF-ECF.IndiceParamConfig"), -1);
    p.SetInteger(QStringLiteral("log.log_level"), 0);
    p.SetString(QStringLiteral("Miscelaneas.CNF_Qtd_Format"), QStringLiteral("##0.000"));
    p.SetBoolean(QStringLiteral("Data Location.ModoStandAlone"), false);
    // The official schemas are installed with the program (its folder esquemas).
    p.SetString(QStringLiteral("NFe.pasta_schemas"), pastaPrograma + QStringLiteral("esquemas"));
    p.SetInteger(QStringLiteral("Compatibilidade.NF"), 3);
#ifdef Q_OS_WIN
    p.SetString(QStringLiteral("NFe.PastaUNIDANFE"), QStringLiteral("c:\\unidanfe\\"));
#else
    // Our qd-danfe is installed beside the program where UniDANFE does not run.
    p.SetString(QStringLiteral("NFe.PastaUNIDANFE"), PastaDoPrograma());
#endif
    p.SetBoolean(QStringLiteral("Miscelaneas.AvisarItemRepetidoNoPedido"), false);
    p.SetInteger(QStringLiteral("Separacao.ImprimirRomaneioAoFinalizar"), -1);
    p.SetInteger(QStringLiteral("Separacao.ImprimirRomaneioAoFinalizarOS"), -1);
    p.SetBoolean(QStringLiteral("Miscelaneas.InformarNumPedAoConcluir"), true);
    p.SetBoolean(QStringLiteral("Miscelaneas.visualizar_romaneio_separacao"), false);
    p.SetBoolean(QStringLiteral("Compatibilidade.PermiteVersaoDiferente"), false);
    p.SetInteger(QStringLiteral("Miscelaneas.SituacaoPadrao"), 0);
    p.SetString(QStringLiteral("Miscelaneas.TipoAtlzPrecoDefault"), QStringLiteral("M"));
    p.SetString(QStringLiteral("Dispositivos.CodBarrasBalanca"), QStringLiteral("PSO"));
    p.SetBoolean(QStringLiteral("Validacoes.ValidarIE"), true);
    p.SetBoolean(QStringLiteral("Dispositivos.VenderItemCom3DecimaisQtde"), false);
}

bool TLocalConfig::LerBool(const QString& Chave, bool Padrao) const {
    const auto e = Enderecar(Chave);
    return FArquivo.ReadBool(e.Secao, e.Ident, Padrao);
}

bool TLocalConfig::LerBoolPadrao(const QString& Chave) const { return LerBool(Chave, FPadroes->GetBoolean(Chave)); }

void TLocalConfig::GravarBool(const QString& Chave, bool Valor) {
    const auto e = Enderecar(Chave);
    FArquivo.WriteBool(e.Secao, e.Ident, Valor);
}

int TLocalConfig::LerInteger(const QString& Chave, int Padrao) const {
    const auto e = Enderecar(Chave);
    return FArquivo.ReadInteger(e.Secao, e.Ident, Padrao);
}

int TLocalConfig::LerIntegerPadrao(const QString& Chave) const {
    return LerInteger(Chave, FPadroes->GetInteger(Chave));
}

void TLocalConfig::GravarInteger(const QString& Chave, int Valor) {
    const auto e = Enderecar(Chave);
    FArquivo.WriteInteger(e.Secao, e.Ident, Valor);
}

QString TLocalConfig::LerString(const QString& Chave, const QString& Padrao) const {
    const auto e = Enderecar(Chave);
    return FArquivo.ReadString(e.Secao, e.Ident, Padrao);
}

QString TLocalConfig::LerStringPadrao(const QString& Chave) const {
    return LerString(Chave, FPadroes->GetString(Chave));
}

void TLocalConfig::GravarString(const QString& Chave, const QString& Valor) {
    const auto e = Enderecar(Chave);
    FArquivo.WriteString(e.Secao, e.Ident, Valor);
}

double TLocalConfig::LerFloat(const QString& Chave, double Padrao) const {
    const auto e = Enderecar(Chave);
    return FArquivo.ReadFloat(e.Secao, e.Ident, Padrao);
}

void TLocalConfig::GravarFloat(const QString& Chave, double Valor) {
    const auto e = Enderecar(Chave);
    FArquivo.WriteFloat(e.Secao, e.Ident, Valor);
}

void TLocalConfig::SetFonteCodCliente(std::function<int()> Fonte) { FFonteCodCliente = std::move(Fonte); }

int TLocalConfig::CodCliente() const { return FFonteCodCliente ? FFonteCodCliente() : 0; }

// ---- Start-up, database and station

QString TLocalConfig::GetUsuarioPdvs() const { return LerString(QStringLiteral("StatusPDV.Usuario"), QString()).trimmed(); }
void TLocalConfig::SetUsuarioPdvs(const QString& Valor) { GravarString(QStringLiteral("StatusPDV.Usuario"), Valor.trimmed()); }
QString TLocalConfig::GetSenhaPdvs() const {
    return SegredoEstacao::Decifrar(LerString(QStringLiteral("StatusPDV.Senha"), QString()).trimmed(),
                                    QString::fromUtf8("Senha dos PDVs"));
}
void TLocalConfig::SetSenhaPdvs(const QString& Valor) {
    GravarString(QStringLiteral("StatusPDV.Senha"), SegredoEstacao::Cifrar(Valor));
}

QString TLocalConfig::GetBancoDados() const { return LerString(QStringLiteral("Data Location.Quindora"), QString()); }

QString TLocalConfig::GetServerName() const { return LerString(QStringLiteral("Data Location.ServerName"), QString()); }

// The user the old program had built in is the default of a setting; its
// password is not: a server's database is opened only with the password the
// station's file gives (the embedded engine asks none).
namespace dmConfig_impl {

QString Usuario(const TIniFile& Arquivo) {
    return Arquivo.ReadString(QStringLiteral("Data Location"), QStringLiteral("db_user"), QStringLiteral("QUINDORA"));
}

QString Senha(const TIniFile& Arquivo) {
    return Arquivo.ReadString(QStringLiteral("Data Location"), QStringLiteral("db_password"), QString());
}

}  // namespace dmConfig_impl

QString TLocalConfig::GetDbUser() const { return dmConfig_impl::Usuario(FArquivo); }

QString TLocalConfig::GetDbPassword() const { return dmConfig_impl::Senha(FArquivo); }

void TLocalConfig::ExigirSenhaDoServidor(const QString& Servidor, const QString& Senha, const QString& Arquivo) {
    if (Servidor.trimmed().isEmpty() || !Senha.isEmpty()) return;
    throw Exception(QString::fromUtf8("A estação abre o banco de dados no servidor %1, mas não tem a senha do banco. "
                                      "Informe-a na chave db_password da seção [Data Location] do arquivo %2.")
                        .arg(Servidor.trimmed(), Arquivo));
}

TLocalConfig::TLogin TLocalConfig::LerLogin(const QString& Arquivo) {
    const TIniFile arquivo(Arquivo);
    return {dmConfig_impl::Usuario(arquivo), dmConfig_impl::Senha(arquivo)};
}

QString TLocalConfig::GetPastaBackup() const {
    return LerString(QStringLiteral("Data Location.quindora_bck"), QString());
}

void TLocalConfig::SetPastaBackup(const QString& Valor) {
    GravarString(QStringLiteral("Data Location.quindora_bck"), Valor);
}

bool TLocalConfig::GetFazerBackupAoSair() const {
    return LerBoolPadrao(QStringLiteral("Data Location.fazer_bck_aosair"));
}

void TLocalConfig::SetFazerBackupAoSair(bool Valor) {
    GravarBool(QStringLiteral("Data Location.fazer_bck_aosair"), Valor);
}

bool TLocalConfig::GetModoStandAlone() const { return LerBoolPadrao(QStringLiteral("Data Location.ModoStandAlone")); }
int TLocalConfig::GetIdEstacao() const { return LerInteger(QStringLiteral("Estacao.ID"), 1); }
QString TLocalConfig::GetTransactionParams() const { return LerStringPadrao(QStringLiteral("Transaction.Params")); }
int TLocalConfig::GetCompatibilidadeNF() const { return LerIntegerPadrao(QStringLiteral("Compatibilidade.NF")); }

bool TLocalConfig::GetPermiteVersaoDiferente() const {
    return LerBoolPadrao(QStringLiteral("Compatibilidade.PermiteVersaoDiferente"));
}

bool TLocalConfig::GetValidarIE() const { return LerBoolPadrao(QStringLiteral("Validacoes.ValidarIE")); }
int TLocalConfig::GetLogLevel() const { return LerIntegerPadrao(QStringLiteral("log.log_level")); }

QString TLocalConfig::GetHostPathDatabase() const {
    return LerString(QStringLiteral("Servidor_remoto.hostpath_database"), QString());
}

QString TLocalConfig::GetDiretorioBackupCR() const {
    return LerString(QStringLiteral("Backup_CR.Diretorio"), QString());
}

int TLocalConfig::GetIntervaloBackupCR() const { return LerInteger(QStringLiteral("Backup_CR.Intervalo"), 0); }

// ---- Devices, scale and fiscal printer

bool TLocalConfig::GetUsarCodBarras() const { return LerBool(QStringLiteral("Dispositivos.UsarCodBarras"), true); }
void TLocalConfig::SetUsarCodBarras(bool Valor) { GravarBool(QStringLiteral("Dispositivos.UsarCodBarras"), Valor); }
bool TLocalConfig::GetAbrirGaveta() const { return LerBoolPadrao(QStringLiteral("Dispositivos.AbrirGaveta")); }
int TLocalConfig::GetLinhasAvancar() const { return LerInteger(QStringLiteral("Dispositivos.LinhasAvancar"), 16); }
void TLocalConfig::SetLinhasAvancar(int Valor) { GravarInteger(QStringLiteral("Dispositivos.LinhasAvancar"), Valor); }

// "PSO": scale barcodes carry the weight; anything else, the price.
bool TLocalConfig::GetCodBarrasBalancaPeso() const {
    return LerStringPadrao(QStringLiteral("Dispositivos.CodBarrasBalanca"))
               .compare(QStringLiteral("PSO"), Qt::CaseInsensitive) == 0;
}

bool TLocalConfig::GetFonteComprimida() const { return LerBoolPadrao(QStringLiteral("Dispositivos.FonteComprimida")); }

bool TLocalConfig::GetImprimirBoletosAuto() const {
    return LerBoolPadrao(QStringLiteral("Dispositivos.ImprimirBoletosAuto"));
}

bool TLocalConfig::GetImprimirDuplicatasAuto() const {
    return LerBoolPadrao(QStringLiteral("Dispositivos.ImprimirDuplicatasAuto"));
}

bool TLocalConfig::GetUsarF1PraConsultaProduto() const {
    return LerBoolPadrao(QStringLiteral("Dispositivos.UsarF1PraConsultaProduto"));
}

bool TLocalConfig::GetVenderItemCom3DecimaisQtde() const {
    return LerBoolPadrao(QStringLiteral("Dispositivos.VenderItemCom3DecimaisQtde"));
}

bool TLocalConfig::GetTipoImpressoraJatoTinta() const {
    return LerBool(QStringLiteral("Dispositivos.TipoImpressoraJatoTinta"), false);
}

bool TLocalConfig::GetUsarBalanca() const { return LerBool(QStringLiteral("Dispositivos.UsarBalanca"), false); }
bool TLocalConfig::GetUsarMiniTeclado() const { return LerBool(QStringLiteral("Dispositivos.UsarMiniTeclado"), false); }
int TLocalConfig::GetPortaECF() const { return LerInteger(QStringLiteral("Dispositivos.PortaECF"), 1); }
QString TLocalConfig::GetPortaBalanca() const {
    return LerString(QStringLiteral("Balanca.Porta"), QStringLiteral("COM2"));
}

int TLocalConfig::GetCodigoBarraInicioPreco() const {
    return LerIntegerPadrao(QStringLiteral("Balanca.CodigoBarra_InicioPreco"));
}

int TLocalConfig::GetCodigoBarraInicioCodProd() const {
    return LerIntegerPadrao(QStringLiteral("Balanca.CodigoBarra_InicioCodProd"));
}

int TLocalConfig::GetCodigoBarraTamPreco() const {
    return LerIntegerPadrao(QStringLiteral("Miscelaneas.CodigoBarra_TamPreco"));
}

int TLocalConfig::GetDigitosPreco() const { return LerInteger(QStringLiteral("Precos.Digitos"), 2); }

// Customer 21 always prints the code, whatever the station says.
bool TLocalConfig::GetImprimirCodClienteRecibo() const {
    if (CodCliente() == 21) return true;
    return LerBool(QStringLiteral("Recibo.ImprimirCodCliente"), false);
}

int TLocalConfig::GetIndiceRGComprovanteTEF() const {
    return LerInteger(QStringLiteral("TEF.IndiceRGComprovante"), -1);
}
int TLocalConfig::GetIndiceRelDAVsEmitidos() const { return LerIntegerPadrao(QStringLiteral("PAF-ECF.DAVsEmitidos")); }

int TLocalConfig::GetIndiceRelParamConfig() const {
    return LerIntegerPadrao(QStringLiteral("PAF-ECF.IndiceParamConfig"));
}

int TLocalConfig::GetIndiceRelMeiosPgto() const { return LerIntegerPadrao(QStringLiteral("PAF-ECF.MeiosPgto")); }
int TLocalConfig::GetIndiceRelIdentPAFECF() const { return LerIntegerPadrao(QStringLiteral("PAF-ECF.IdentPAFECF")); }

QString TLocalConfig::GetArquivoAuxiliarPAF() const {
    return LerString(QStringLiteral("paf.local_arq_aux"),
                     IncludeTrailingPathDelimiter(PastaSistema()) + QStringLiteral("qdhelper.phf"));
}

// ---- Electronic documents and boletos

// The station's folder while it exists; a folder that is gone, or one copied
// from a Windows station (the old program's C:\schemas), would only stop every
// exchange with SEFAZ, so the schemas installed with the program take its place.
QString TLocalConfig::GetPastaSchemasNFe() const {
    const QString pasta = LerString(QStringLiteral("NFe.pasta_schemas"), QString());
    if (!pasta.trimmed().isEmpty() && DirectoryExists(pasta)) return pasta;
    return FPadroes->GetString(QStringLiteral("NFe.pasta_schemas"));
}
void TLocalConfig::SetPastaSchemasNFe(const QString& Valor) {
    GravarString(QStringLiteral("NFe.pasta_schemas"), Valor);
}
QString TLocalConfig::GetPastaUniDANFE() const { return LerStringPadrao(QStringLiteral("NFe.PastaUNIDANFE")); }
void TLocalConfig::SetPastaUniDANFE(const QString& Valor) { GravarString(QStringLiteral("NFe.PastaUNIDANFE"), Valor); }
QString TLocalConfig::GetNumSerieCertificado() const {
    return LerString(QStringLiteral("NFe.num_serie_cert"), QString());
}

void TLocalConfig::SetNumSerieCertificado(const QString& Valor) {
    GravarString(QStringLiteral("NFe.num_serie_cert"), Valor);
}

// The store code the NF-e library takes: 1 the current user's, 2 the machine's.
int TLocalConfig::GetCertificadoCurrentUser() const {
    return LerBool(QStringLiteral("NFe.CertificadoCurrentUser"), false) ? 1 : 2;
}

QString TLocalConfig::GetPastaSchemasCFe() const { return LerString(QStringLiteral("CFe.pasta_schemas"), QString()); }
void TLocalConfig::SetPastaSchemasCFe(const QString& Valor) {
    GravarString(QStringLiteral("CFe.pasta_schemas"), Valor);
}
QString TLocalConfig::GetPastaXmlWsCFe() const { return LerString(QStringLiteral("CFe.pasta_xml_ws"), QString()); }
void TLocalConfig::SetPastaXmlWsCFe(const QString& Valor) { GravarString(QStringLiteral("CFe.pasta_xml_ws"), Valor); }
QString TLocalConfig::GetPastaSchemasMDFe() const { return LerString(QStringLiteral("MDFe.pasta_schemas"), QString()); }

void TLocalConfig::SetPastaSchemasMDFe(const QString& Valor) {
    GravarString(QStringLiteral("MDFe.pasta_schemas"), Valor);
}

int TLocalConfig::GetQtdeCopiasDAMDFE() const { return LerInteger(QStringLiteral("MDFe.QtdeCopias_DAMDFE"), 1); }
void TLocalConfig::SetQtdeCopiasDAMDFE(int Valor) { GravarInteger(QStringLiteral("MDFe.QtdeCopias_DAMDFE"), Valor); }

QString TLocalConfig::GetArquivoBoletoFastReport() const {
    return LerString(QStringLiteral("Boletos.ArquivoBoletoFastReport"),
                     PastaDoPrograma() + QStringLiteral("BoletoFR.fr3"));
}

bool TLocalConfig::ArquivoBoletoFastReportDefinido() const {
    const auto e = Enderecar(QStringLiteral("Boletos.ArquivoBoletoFastReport"));
    return FArquivo.ValueExists(e.Secao, e.Ident);
}

void TLocalConfig::SetArquivoBoletoFastReport(const QString& Valor) {
    GravarString(QStringLiteral("Boletos.ArquivoBoletoFastReport"), Valor);
}

QString TLocalConfig::GetPastaLogosBancos() const { return PastaDoPrograma() + QStringLiteral("logos_bancos"); }

// ---- Print and send choices

int TLocalConfig::GetImpOrcSalvar() const { return LerIntegerPadrao(QStringLiteral("Miscelaneas.Imp_Orc_Salvar")); }
int TLocalConfig::GetImpPedSalvar() const { return LerIntegerPadrao(QStringLiteral("Miscelaneas.Imp_Ped_Salvar")); }

int TLocalConfig::GetImpPedFinalizar() const {
    return LerIntegerPadrao(QStringLiteral("Miscelaneas.Imp_Ped_Finalizar"));
}

int TLocalConfig::GetImpFaturaSalvar() const { return LerInteger(QStringLiteral("Miscelaneas.Imp_Fatura_Salvar"), 0); }

int TLocalConfig::GetImpFaturaFinalizar() const {
    return LerInteger(QStringLiteral("Miscelaneas.Imp_Fatura_Finalizar"), 0);
}

int TLocalConfig::GetImprimirRomaneioSaida() const {
    return LerIntegerPadrao(QStringLiteral("Miscelaneas.ImprimirRomaneioSaida"));
}

int TLocalConfig::GetImprimirRomaneioAoFinalizar() const {
    return LerIntegerPadrao(QStringLiteral("Separacao.ImprimirRomaneioAoFinalizar"));
}

void TLocalConfig::SetImprimirRomaneioAoFinalizar(int Valor) {
    GravarInteger(QStringLiteral("Separacao.ImprimirRomaneioAoFinalizar"), Valor);
}

int TLocalConfig::GetImprimirRomaneioAoFinalizarOS() const {
    return LerIntegerPadrao(QStringLiteral("Separacao.ImprimirRomaneioAoFinalizarOS"));
}

void TLocalConfig::SetImprimirRomaneioAoFinalizarOS(int Valor) {
    GravarInteger(QStringLiteral("Separacao.ImprimirRomaneioAoFinalizarOS"), Valor);
}

// Customer 6 is asked by default; everyone else prints without asking.
int TLocalConfig::GetImprimirCupomCaixa() const {
    return LerInteger(QStringLiteral("Miscelaneas.ImprimirCupomCaixa"), CodCliente() == 6 ? 0 : 1);
}

void TLocalConfig::SetImprimirCupomCaixa(int Valor) {
    GravarInteger(QStringLiteral("Miscelaneas.ImprimirCupomCaixa"), Valor);
}

int TLocalConfig::GetImprimirRelAbertFechCaixa() const {
    return LerInteger(QStringLiteral("Miscelaneas.ImprimirRelAbertFechCaixa"), 0);
}

void TLocalConfig::SetImprimirRelAbertFechCaixa(int Valor) {
    GravarInteger(QStringLiteral("Miscelaneas.ImprimirRelAbertFechCaixa"), Valor);
}

int TLocalConfig::GetEnviarOrcamentoOrvanti() const {
    return LerInteger(QStringLiteral("Miscelaneas.EnviarOrcamentoOrvanti"), 0);
}

void TLocalConfig::SetEnviarOrcamentoOrvanti(int Valor) {
    GravarInteger(QStringLiteral("Miscelaneas.EnviarOrcamentoOrvanti"), Valor);
}

// ---- Behaviour of screens

bool TLocalConfig::GetAgrupaProdAuto() const { return LerBoolPadrao(QStringLiteral("Miscelaneas.AgrupaProdAuto")); }

bool TLocalConfig::GetAvisarReferenciaRepetida() const {
    return LerBoolPadrao(QStringLiteral("Miscelaneas.AvisarReferenciaRepetida"));
}

bool TLocalConfig::GetAvisarItemRepetidoNoPedido() const {
    return LerBoolPadrao(QStringLiteral("Miscelaneas.AvisarItemRepetidoNoPedido"));
}

void TLocalConfig::SetAvisarItemRepetidoNoPedido(bool Valor) {
    GravarBool(QStringLiteral("Miscelaneas.AvisarItemRepetidoNoPedido"), Valor);
}

bool TLocalConfig::GetManterCursorNoUltItemPed() const {
    return LerBool(QStringLiteral("Miscelaneas.ManterCursorNoUltItemPed"), false);
}

bool TLocalConfig::GetInformarNumPedAoConcluir() const {
    return LerBoolPadrao(QStringLiteral("Miscelaneas.InformarNumPedAoConcluir"));
}

bool TLocalConfig::GetCalcularJurosComposto() const {
    return LerBool(QStringLiteral("Miscelaneas.CalcularJurosComposto"), false);
}

int TLocalConfig::GetPrecoPadraoTroca() const { return LerInteger(QStringLiteral("Miscelaneas.PrecoPadraoTroca"), 0); }
QString TLocalConfig::GetBancoPadrao() const { return LerString(QStringLiteral("Miscelaneas.BancoPadrao"), QString()); }
int TLocalConfig::GetCategoriaPadrao() const { return LerIntegerPadrao(QStringLiteral("Miscelaneas.CategoriaPadrao")); }
int TLocalConfig::GetSituacaoPadrao() const { return LerIntegerPadrao(QStringLiteral("Miscelaneas.SituacaoPadrao")); }
void TLocalConfig::SetSituacaoPadrao(int Valor) { GravarInteger(QStringLiteral("Miscelaneas.SituacaoPadrao"), Valor); }

bool TLocalConfig::GetDesdobramentoNumerico() const {
    return LerBoolPadrao(QStringLiteral("Miscelaneas.DesdobramentoNumerico"));
}

bool TLocalConfig::GetObsCpCrParaContas() const {
    return LerBoolPadrao(QStringLiteral("Miscelaneas.ObsCpCrParaContas"));
}

QString TLocalConfig::GetObservacaoPadraoRecibo() const {
    return LerStringPadrao(QStringLiteral("Miscelaneas.ObservacaoPadraoRecibo"));
}

bool TLocalConfig::GetGerarAutenticacaoCaixa() const {
    return LerBoolPadrao(QStringLiteral("Miscelaneas.GerarAutenticacaoCaixa"));
}

bool TLocalConfig::GetGerarAutenticacaoQuindora() const {
    return LerBoolPadrao(QStringLiteral("Miscelaneas.GerarAutenticacaoQuindora"));
}

bool TLocalConfig::GetImprimirDuplicatasNoCx() const {
    return LerBoolPadrao(QStringLiteral("Miscelaneas.ImprimirDuplicatasNoCx"));
}

bool TLocalConfig::GetEntregaDomicilio() const { return LerBoolPadrao(QStringLiteral("Miscelaneas.EntregaDomicilio")); }

QString TLocalConfig::GetValorAberturaCx() const {
    return LerString(QStringLiteral("Miscelaneas.ValorAberturaCx"), QStringLiteral("0"));
}

QString TLocalConfig::GetCNFQtdFormat() const { return LerStringPadrao(QStringLiteral("Miscelaneas.CNF_Qtd_Format")); }
int TLocalConfig::GetQtdeCopiasDANFE() const { return LerInteger(QStringLiteral("Miscelaneas.QtdeCopias_DANFE"), 1); }

void TLocalConfig::SetQtdeCopiasDANFE(int Valor) {
    GravarInteger(QStringLiteral("Miscelaneas.QtdeCopias_DANFE"), Valor);
}

bool TLocalConfig::GetVisualizarDANFE() const { return LerBool(QStringLiteral("Miscelaneas.Visualizar_DANFE"), true); }

bool TLocalConfig::GetReduzirValorNFCx() const {
    return LerBool(QStringLiteral("Miscelaneas.ReduzirValorNFCx"), false);
}

bool TLocalConfig::GetLanHistNotaAuto() const { return LerBool(QStringLiteral("Miscelaneas.LanHistNotaAuto"), false); }

bool TLocalConfig::GetOcultarLinhasDeServicosExtras() const {
    return LerBool(QStringLiteral("Miscelaneas.OcultarLinhasDeServicosExtras"), false);
}

bool TLocalConfig::GetPedePrecoNFEntPC() const {
    return LerBool(QStringLiteral("Miscelaneas.PedePrecoNFEnt_PC"), false);
}

QString TLocalConfig::GetTipoAtlzPrecoDefault() const {
    return LerStringPadrao(QStringLiteral("Miscelaneas.TipoAtlzPrecoDefault"));
}

void TLocalConfig::SetTipoAtlzPrecoDefault(const QString& Valor) {
    GravarString(QStringLiteral("Miscelaneas.TipoAtlzPrecoDefault"), Valor);
}

bool TLocalConfig::GetVisualizarRomaneioSeparacao() const {
    return LerBoolPadrao(QStringLiteral("Miscelaneas.visualizar_romaneio_separacao"));
}

bool TLocalConfig::GetForcarImpressaoRomSepCompleta() const {
    return LerBool(QStringLiteral("Miscelaneas.ForcarImpressaoRomSepCompleta"), false);
}

void TLocalConfig::SetForcarImpressaoRomSepCompleta(bool Valor) {
    GravarBool(QStringLiteral("Miscelaneas.ForcarImpressaoRomSepCompleta"), Valor);
}

bool TLocalConfig::GetPainelFavoritosVisivel() const {
    return LerBool(QStringLiteral("Miscelaneas.PainelFavoritosVisivel"), true);
}

int TLocalConfig::GetIndiceCampoPesquisaProduto() const {
    return LerInteger(QStringLiteral("Miscelaneas.IndiceCampoPesquisaProduto"), 1);
}

void TLocalConfig::SetIndiceCampoPesquisaProduto(int Valor) {
    GravarInteger(QStringLiteral("Miscelaneas.IndiceCampoPesquisaProduto"), Valor);
}

int TLocalConfig::GetTipoPreVisualizacaoImagensProduto() const {
    return LerInteger(QStringLiteral("Miscelaneas.TipoPreVisualizacaoImagensProduto"), 0);
}

void TLocalConfig::SetTipoPreVisualizacaoImagensProduto(int Valor) {
    GravarInteger(QStringLiteral("Miscelaneas.TipoPreVisualizacaoImagensProduto"), Valor);
}

QString TLocalConfig::GetDiretorioBalancaPrix5() const {
    return LerStringPadrao(QStringLiteral("Miscelaneas.DiretorioBalanca_Prix5"));
}

void TLocalConfig::SetDiretorioBalancaPrix5(const QString& Valor) {
    dmConfig_impl::ValidarPasta(Valor);
    GravarString(QStringLiteral("Miscelaneas.DiretorioBalanca_Prix5"), Valor);
}

QString TLocalConfig::GetDiretorioBalanco() const {
    return LerStringPadrao(QStringLiteral("Miscelaneas.DiretorioBalanco"));
}

void TLocalConfig::SetDiretorioBalanco(const QString& Valor) {
    dmConfig_impl::ValidarPasta(Valor);
    GravarString(QStringLiteral("Miscelaneas.DiretorioBalanco"), Valor);
}

// ---- Labels (the idents "Etiqueta_Botton" are spelled so in the file)

bool TLocalConfig::GetImprimeBarrasEtiqueta() const {
    return LerBoolPadrao(QStringLiteral("Miscelaneas.ImprimeBarrasEtiqueta"));
}

void TLocalConfig::SetImprimeBarrasEtiqueta(bool Valor) {
    GravarBool(QStringLiteral("Miscelaneas.ImprimeBarrasEtiqueta"), Valor);
}

bool TLocalConfig::GetImprimePrecoEtiqueta() const {
    return LerBoolPadrao(QStringLiteral("Miscelaneas.ImprimePrecoEtiqueta"));
}

void TLocalConfig::SetImprimePrecoEtiqueta(bool Valor) {
    GravarBool(QStringLiteral("Miscelaneas.ImprimePrecoEtiqueta"), Valor);
}

int TLocalConfig::GetTipoCodigoEtiqueta() const {
    return LerInteger(QStringLiteral("Miscelaneas.TipoCodigoEtiqueta"), 0);
}

void TLocalConfig::SetTipoCodigoEtiqueta(int Valor) {
    GravarInteger(QStringLiteral("Miscelaneas.TipoCodigoEtiqueta"), Valor);
}

int TLocalConfig::GetTipoNomeEmpresaEtiqueta() const {
    return LerInteger(QStringLiteral("Miscelaneas.TipoNomeEmpresaEtiqueta"), 0);
}

void TLocalConfig::SetTipoNomeEmpresaEtiqueta(int Valor) {
    GravarInteger(QStringLiteral("Miscelaneas.TipoNomeEmpresaEtiqueta"), Valor);
}

int TLocalConfig::GetTipoComplementoDescricaoEtiqueta() const {
    return LerInteger(QStringLiteral("Miscelaneas.TipoComplementoDescricaoEtiqueta"), 0);
}

void TLocalConfig::SetTipoComplementoDescricaoEtiqueta(int Valor) {
    GravarInteger(QStringLiteral("Miscelaneas.TipoComplementoDescricaoEtiqueta"), Valor);
}

double TLocalConfig::GetEtiquetaTop() const { return LerFloat(QStringLiteral("Miscelaneas.Etiqueta_Top"), 0.3); }
void TLocalConfig::SetEtiquetaTop(double Valor) { GravarFloat(QStringLiteral("Miscelaneas.Etiqueta_Top"), Valor); }
double TLocalConfig::GetEtiquetaBotton() const { return LerFloat(QStringLiteral("Miscelaneas.Etiqueta_Botton"), 0.3); }
void TLocalConfig::SetEtiquetaBotton(double Valor) {
    GravarFloat(QStringLiteral("Miscelaneas.Etiqueta_Botton"), Valor);
}
double TLocalConfig::GetEtiquetaLeft() const { return LerFloat(QStringLiteral("Miscelaneas.Etiqueta_Left"), 0.3); }
void TLocalConfig::SetEtiquetaLeft(double Valor) { GravarFloat(QStringLiteral("Miscelaneas.Etiqueta_Left"), Valor); }
double TLocalConfig::GetEtiquetaRight() const { return LerFloat(QStringLiteral("Miscelaneas.Etiqueta_Right"), 0.3); }
void TLocalConfig::SetEtiquetaRight(double Valor) { GravarFloat(QStringLiteral("Miscelaneas.Etiqueta_Right"), Valor); }

double TLocalConfig::GetEtiquetaCPUTop() const { return LerFloat(QStringLiteral("Miscelaneas.Etiqueta_CPU_Top"), 0.3); }

double TLocalConfig::GetEtiquetaCPUBotton() const {
    return LerFloat(QStringLiteral("Miscelaneas.Etiqueta_CPU_Botton"), 0.3);
}

double TLocalConfig::GetEtiquetaCPULeft() const {
    return LerFloat(QStringLiteral("Miscelaneas.Etiqueta_CPU_Left"), 0.3);
}

double TLocalConfig::GetEtiquetaCPURight() const {
    return LerFloat(QStringLiteral("Miscelaneas.Etiqueta_CPU_Right"), 0.3);
}

// ---- The process-wide instance

TLocalConfig& GetLocalConfig() {
    auto& instancia = dmConfig_impl::Instancia;
    if (!instancia) {
        Assert(!ArquivoConfig.isEmpty(), QStringLiteral("GetLocalConfig: ArquivoConfig is not set; "
                                                        "CarregarConfiguracaoLocal runs first"));
        instancia = std::make_unique<TLocalConfig>(ArquivoConfig);
    }
    return *instancia;
}

void LiberarLocalConfig() { dmConfig_impl::Instancia.reset(); }
