// The station settings: every part of the system reaches qd_config.ini
// through the one TLocalConfig that GetLocalConfig returns.
#pragma once

#include <IniFiles.h>
#include <uAppCore.h>

#include <QString>

#include <functional>
#include <memory>

class TBalancaConfig;
class TImpressoraBloquetosConfig;
class TImpressoraCaixaConfig;
class TImpressoraCarneConfig;
class TImpressoraComandasConfig;
class TImpressoraComprovanteCreditoConfig;
class TImpressoraCupomCaixaConfig;
class TImpressoraDAVConfig;
class TImpressoraDAVPdfEmailConfig;
class TImpressoraEtiquetaCodBarraConfig;
class TImpressoraNotaFiscalConfig;
class TImpressoraOrcamentoConfig;
class TImpressoraOrcamentoPdfEmailConfig;
class TImpressoraPedidoCompraConfig;
class TImpressoraPreVendaConfig;
class TImpressoraPreVendaPdfEmailConfig;
class TImpressoraRelatoriosConfig;
class TImpressoraRomaneioSepConfig;
class TImpressoraServiceOSConfig;
class TImpressoraServiceOSPdfEmailConfig;
class TImpressoraServiceOSTecnicaBobinaConfig;
class TImpressoraServiceOrcamentosConfig;
class TImpressoraServiceOrcamentosPdfEmailConfig;
class TNotaConfig;

// Keys are the section, a point and the ident ("Estacao.ID"); further points
// belong to the ident ("A.B.C" is ident "B.C" of section "A"). A key without a
// section or an ident fails the assertion "Nome da propriedade inválido".
// Nothing is cached: each read looks at the file, each write goes straight to it.
class TLocalConfig {
public:
    explicit TLocalConfig(const QString& NomeArquivo);
    ~TLocalConfig();
    TLocalConfig(const TLocalConfig&) = delete;
    TLocalConfig& operator=(const TLocalConfig&) = delete;

    // Registered defaults, shared by every LerXPadrao caller of the same key.
    IConfiguration& Padroes() const { return *FPadroes; }
    TIniFile& Arquivo() { return FArquivo; }

    // The model-1 note layout, the scale and one printer-settings object per
    // printed document, all on this file (dmConfigImpressoras.h).
    TNotaConfig& NotaConfig() const { return *FNotaConfig; }
    TBalancaConfig& Balanca() const { return *FBalanca; }
    TImpressoraBloquetosConfig& ImpressoraBloquetos() const { return *FImpressoraBloquetos; }
    TImpressoraCaixaConfig& ImpressoraCaixa() const { return *FImpressoraCaixa; }
    TImpressoraComandasConfig& ImpressoraComandas() const { return *FImpressoraComandas; }
    TImpressoraCupomCaixaConfig& ImpressoraCupomCaixa() const { return *FImpressoraCupomCaixa; }
    TImpressoraOrcamentoConfig& ImpressoraOrcamento() const { return *FImpressoraOrcamento; }
    TImpressoraOrcamentoPdfEmailConfig& ImpressoraOrcamentoPdfEmail() const { return *FImpressoraOrcamentoPdfEmail; }
    TImpressoraDAVConfig& ImpressoraDAV() const { return *FImpressoraDAV; }
    TImpressoraDAVPdfEmailConfig& ImpressoraDAVPdfEmail() const { return *FImpressoraDAVPdfEmail; }
    TImpressoraPreVendaConfig& ImpressoraPreVenda() const { return *FImpressoraPreVenda; }
    TImpressoraPreVendaPdfEmailConfig& ImpressoraPreVendaPdfEmail() const { return *FImpressoraPreVendaPdfEmail; }
    TImpressoraRomaneioSepConfig& ImpressoraRomaneioSep() const { return *FImpressoraRomaneioSep; }
    TImpressoraComprovanteCreditoConfig& ImpressoraComprovanteCredito() const {
        return *FImpressoraComprovanteCredito;
    }
    TImpressoraEtiquetaCodBarraConfig& ImpressoraEtiquetaCodBarra() const { return *FImpressoraEtiquetaCodBarra; }
    TImpressoraNotaFiscalConfig& ImpressoraNotaFiscal() const { return *FImpressoraNotaFiscal; }
    TImpressoraRelatoriosConfig& ImpressoraRelatorios() const { return *FImpressoraRelatorios; }
    TImpressoraServiceOrcamentosConfig& ImpressoraServiceOrcamentos() const { return *FImpressoraServiceOrcamentos; }
    TImpressoraServiceOSConfig& ImpressoraServiceOS() const { return *FImpressoraServiceOS; }
    TImpressoraServiceOSTecnicaBobinaConfig& ImpressoraServiceOSTecnicaBobina() const {
        return *FImpressoraServiceOSTecnicaBobina;
    }
    TImpressoraCarneConfig& ImpressoraCarne() const { return *FImpressoraCarne; }
    TImpressoraServiceOrcamentosPdfEmailConfig& ImpressoraServiceOrcamentosPdfEmail() const {
        return *FImpressoraServiceOrcamentosPdfEmail;
    }
    TImpressoraServiceOSPdfEmailConfig& ImpressoraServiceOSPdfEmail() const { return *FImpressoraServiceOSPdfEmail; }
    TImpressoraPedidoCompraConfig& ImpressoraPedidoCompra() const { return *FImpressoraPedidoCompra; }

    void RegistrarPadroes();

    bool LerBool(const QString& Chave, bool Padrao) const;
    // LerBoolPadrao and LerIntegerPadrao raise EConvertError for a key
    // without a registered default; LerStringPadrao then uses the empty text.
    bool LerBoolPadrao(const QString& Chave) const;
    void GravarBool(const QString& Chave, bool Valor);
    int LerInteger(const QString& Chave, int Padrao) const;
    int LerIntegerPadrao(const QString& Chave) const;
    void GravarInteger(const QString& Chave, int Valor);
    QString LerString(const QString& Chave, const QString& Padrao) const;
    QString LerStringPadrao(const QString& Chave) const;
    void GravarString(const QString& Chave, const QString& Valor);
    double LerFloat(const QString& Chave, double Padrao) const;
    void GravarFloat(const QString& Chave, double Valor);

    // The company's customer-personalisation number, which two getters
    // depend on; set by whoever loads the company settings. Unset reads 0.
    void SetFonteCodCliente(std::function<int()> Fonte);

    // Start-up, database and station
    QString GetBancoDados() const;
    QString GetServerName() const;
    // The database login; never to be logged.
    QString GetDbUser() const;
    QString GetDbPassword() const;
    // The same login read from station file Arquivo without building the
    // settings (whose defaults need the application object): the program
    // reads it before that object exists.
    struct TLogin {
        QString Usuario, Senha;
    };
    static TLogin LerLogin(const QString& Arquivo);
    // A server's database is opened with the password of the station file
    // Arquivo (key db_password), never with one written in the program:
    // without it, Exception saying where to set it. An empty Servidor (the
    // embedded engine, the demo's) needs none.
    static void ExigirSenhaDoServidor(const QString& Servidor, const QString& Senha, const QString& Arquivo);
    QString GetPastaBackup() const;
    void SetPastaBackup(const QString& Valor);
    bool GetFazerBackupAoSair() const;
    void SetFazerBackupAoSair(bool Valor);
    bool GetModoStandAlone() const;
    int GetIdEstacao() const;
    QString GetTransactionParams() const;
    int GetCompatibilidadeNF() const;
    bool GetPermiteVersaoDiferente() const;
    bool GetValidarIE() const;
    int GetLogLevel() const;  // a level name in the file reads as 0
    QString GetHostPathDatabase() const;
    QString GetDiretorioBackupCR() const;
    int GetIntervaloBackupCR() const;

    // Devices, scale and fiscal printer
    bool GetUsarCodBarras() const;
    void SetUsarCodBarras(bool Valor);
    bool GetAbrirGaveta() const;
    int GetLinhasAvancar() const;
    void SetLinhasAvancar(int Valor);
    bool GetCodBarrasBalancaPeso() const;
    bool GetFonteComprimida() const;
    bool GetImprimirBoletosAuto() const;
    bool GetImprimirDuplicatasAuto() const;
    bool GetUsarF1PraConsultaProduto() const;
    bool GetVenderItemCom3DecimaisQtde() const;
    bool GetTipoImpressoraJatoTinta() const;
    bool GetUsarBalanca() const;
    bool GetUsarMiniTeclado() const;
    int GetPortaECF() const;
    QString GetPortaBalanca() const;
    int GetCodigoBarraInicioPreco() const;
    int GetCodigoBarraInicioCodProd() const;
    int GetCodigoBarraTamPreco() const;
    int GetDigitosPreco() const;
    bool GetImprimirCodClienteRecibo() const;
    int GetIndiceRGComprovanteTEF() const;
    int GetIndiceRelDAVsEmitidos() const;
    int GetIndiceRelParamConfig() const;
    int GetIndiceRelMeiosPgto() const;
    int GetIndiceRelIdentPAFECF() const;
    QString GetArquivoAuxiliarPAF() const;

    // Electronic documents and boletos
    QString GetPastaSchemasNFe() const;
    void SetPastaSchemasNFe(const QString& Valor);
    QString GetPastaUniDANFE() const;
    void SetPastaUniDANFE(const QString& Valor);
    QString GetNumSerieCertificado() const;
    void SetNumSerieCertificado(const QString& Valor);
    int GetCertificadoCurrentUser() const;  // 1 current user, 2 local machine
    QString GetPastaSchemasCFe() const;
    void SetPastaSchemasCFe(const QString& Valor);
    QString GetPastaXmlWsCFe() const;
    void SetPastaXmlWsCFe(const QString& Valor);
    QString GetPastaSchemasMDFe() const;
    void SetPastaSchemasMDFe(const QString& Valor);
    int GetQtdeCopiasDAMDFE() const;
    void SetQtdeCopiasDAMDFE(int Valor);
    QString GetArquivoBoletoFastReport() const;
    // Whether this station ever named its boleto file (the getter falls back to
    // the program's folder, where a station that prints no boleto has none).
    bool ArquivoBoletoFastReportDefinido() const;
    void SetArquivoBoletoFastReport(const QString& Valor);
    QString GetPastaLogosBancos() const;

    // Print and send choices: -1 do not print, 0 ask, 1 print without asking
    int GetImpOrcSalvar() const;
    int GetImpPedSalvar() const;
    int GetImpPedFinalizar() const;
    int GetImpFaturaSalvar() const;
    int GetImpFaturaFinalizar() const;
    int GetImprimirRomaneioSaida() const;
    int GetImprimirRomaneioAoFinalizar() const;
    void SetImprimirRomaneioAoFinalizar(int Valor);
    int GetImprimirRomaneioAoFinalizarOS() const;
    void SetImprimirRomaneioAoFinalizarOS(int Valor);
    int GetImprimirCupomCaixa() const;
    void SetImprimirCupomCaixa(int Valor);
    int GetImprimirRelAbertFechCaixa() const;
    void SetImprimirRelAbertFechCaixa(int Valor);
    int GetEnviarOrcamentoOrvanti() const;
    void SetEnviarOrcamentoOrvanti(int Valor);

    // Behaviour of screens
    bool GetAgrupaProdAuto() const;
    bool GetAvisarReferenciaRepetida() const;
    bool GetAvisarItemRepetidoNoPedido() const;
    void SetAvisarItemRepetidoNoPedido(bool Valor);
    bool GetManterCursorNoUltItemPed() const;
    bool GetInformarNumPedAoConcluir() const;
    bool GetCalcularJurosComposto() const;
    int GetPrecoPadraoTroca() const;
    QString GetBancoPadrao() const;
    int GetCategoriaPadrao() const;
    int GetSituacaoPadrao() const;
    void SetSituacaoPadrao(int Valor);
    // The login the points-of-sale report opens each cash desk's database
    // with ("StatusPDV" section); the password is kept ciphered
    // (uSegredoEstacao), and a value there that is not raises
    // uAppCore::EValidationError naming the field.
    QString GetUsuarioPdvs() const;
    void SetUsuarioPdvs(const QString& Valor);
    QString GetSenhaPdvs() const;
    void SetSenhaPdvs(const QString& Valor);
    bool GetDesdobramentoNumerico() const;
    bool GetObsCpCrParaContas() const;
    QString GetObservacaoPadraoRecibo() const;
    bool GetGerarAutenticacaoCaixa() const;
    bool GetGerarAutenticacaoQuindora() const;
    bool GetImprimirDuplicatasNoCx() const;
    bool GetEntregaDomicilio() const;
    QString GetValorAberturaCx() const;
    QString GetCNFQtdFormat() const;
    int GetQtdeCopiasDANFE() const;
    void SetQtdeCopiasDANFE(int Valor);
    bool GetVisualizarDANFE() const;
    bool GetReduzirValorNFCx() const;
    bool GetLanHistNotaAuto() const;
    bool GetOcultarLinhasDeServicosExtras() const;
    bool GetPedePrecoNFEntPC() const;
    QString GetTipoAtlzPrecoDefault() const;
    void SetTipoAtlzPrecoDefault(const QString& Valor);
    bool GetVisualizarRomaneioSeparacao() const;
    bool GetForcarImpressaoRomSepCompleta() const;
    void SetForcarImpressaoRomSepCompleta(bool Valor);
    bool GetPainelFavoritosVisivel() const;
    int GetIndiceCampoPesquisaProduto() const;
    void SetIndiceCampoPesquisaProduto(int Valor);
    int GetTipoPreVisualizacaoImagensProduto() const;
    void SetTipoPreVisualizacaoImagensProduto(int Valor);
    // The folder setters raise uAppCore::EValidationError for a folder that
    // does not exist and leave the stored value as it was.
    QString GetDiretorioBalancaPrix5() const;
    void SetDiretorioBalancaPrix5(const QString& Valor);
    QString GetDiretorioBalanco() const;
    void SetDiretorioBalanco(const QString& Valor);

    // Labels
    bool GetImprimeBarrasEtiqueta() const;
    void SetImprimeBarrasEtiqueta(bool Valor);
    bool GetImprimePrecoEtiqueta() const;
    void SetImprimePrecoEtiqueta(bool Valor);
    int GetTipoCodigoEtiqueta() const;
    void SetTipoCodigoEtiqueta(int Valor);
    int GetTipoNomeEmpresaEtiqueta() const;
    void SetTipoNomeEmpresaEtiqueta(int Valor);
    int GetTipoComplementoDescricaoEtiqueta() const;
    void SetTipoComplementoDescricaoEtiqueta(int Valor);
    double GetEtiquetaTop() const;
    void SetEtiquetaTop(double Valor);
    double GetEtiquetaBotton() const;
    void SetEtiquetaBotton(double Valor);
    double GetEtiquetaLeft() const;
    void SetEtiquetaLeft(double Valor);
    double GetEtiquetaRight() const;
    void SetEtiquetaRight(double Valor);
    double GetEtiquetaCPUTop() const;
    double GetEtiquetaCPUBotton() const;
    double GetEtiquetaCPULeft() const;
    double GetEtiquetaCPURight() const;

private:
    int CodCliente() const;

    TIniFile FArquivo;
    IConfigurationPtr FPadroes;
    std::function<int()> FFonteCodCliente;
    // Declared after the file they read, so they go before it.
    std::unique_ptr<TNotaConfig> FNotaConfig;
    std::unique_ptr<TBalancaConfig> FBalanca;
    std::unique_ptr<TImpressoraCaixaConfig> FImpressoraCaixa;
    std::unique_ptr<TImpressoraCupomCaixaConfig> FImpressoraCupomCaixa;
    std::unique_ptr<TImpressoraOrcamentoConfig> FImpressoraOrcamento;
    std::unique_ptr<TImpressoraOrcamentoPdfEmailConfig> FImpressoraOrcamentoPdfEmail;
    std::unique_ptr<TImpressoraDAVConfig> FImpressoraDAV;
    std::unique_ptr<TImpressoraDAVPdfEmailConfig> FImpressoraDAVPdfEmail;
    std::unique_ptr<TImpressoraPreVendaConfig> FImpressoraPreVenda;
    std::unique_ptr<TImpressoraPreVendaPdfEmailConfig> FImpressoraPreVendaPdfEmail;
    std::unique_ptr<TImpressoraRomaneioSepConfig> FImpressoraRomaneioSep;
    std::unique_ptr<TImpressoraComprovanteCreditoConfig> FImpressoraComprovanteCredito;
    std::unique_ptr<TImpressoraBloquetosConfig> FImpressoraBloquetos;
    std::unique_ptr<TImpressoraComandasConfig> FImpressoraComandas;
    std::unique_ptr<TImpressoraEtiquetaCodBarraConfig> FImpressoraEtiquetaCodBarra;
    std::unique_ptr<TImpressoraNotaFiscalConfig> FImpressoraNotaFiscal;
    std::unique_ptr<TImpressoraRelatoriosConfig> FImpressoraRelatorios;
    std::unique_ptr<TImpressoraServiceOrcamentosConfig> FImpressoraServiceOrcamentos;
    std::unique_ptr<TImpressoraServiceOrcamentosPdfEmailConfig> FImpressoraServiceOrcamentosPdfEmail;
    std::unique_ptr<TImpressoraServiceOSConfig> FImpressoraServiceOS;
    std::unique_ptr<TImpressoraServiceOSTecnicaBobinaConfig> FImpressoraServiceOSTecnicaBobina;
    std::unique_ptr<TImpressoraServiceOSPdfEmailConfig> FImpressoraServiceOSPdfEmail;
    std::unique_ptr<TImpressoraCarneConfig> FImpressoraCarne;
    std::unique_ptr<TImpressoraPedidoCompraConfig> FImpressoraPedidoCompra;
};

// The process-wide instance, created on the first call on ArquivoConfig
// (CarregarConfiguracaoLocal must have run) and freed at the end of the process.
TLocalConfig& GetLocalConfig();
// Frees the instance now; the next GetLocalConfig makes a new one.
void LiberarLocalConfig();

// The rest of the unit: printed documents' and devices' settings of the station,
// and the company settings row.
#include "dmConfigImpressoras.h"
#include "dmConfigEmpresa.h"
