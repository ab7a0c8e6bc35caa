#pragma once

// The company settings row (TConfig over TABPARAM), its e-mail accounts and
// the typed view of its NFC-e columns; with the least of the services of
// other subsystems that these reach (current company, NF-e controllers,
// product-images service), as settable hooks until those exist.

#include "dmConfig.h"

#include <CustomEditTypes.h>
#include <IBDatabase.h>
#include <IBQuery.h>
#include <IBSQL.h>
#include <IBUpdateSQL.h>
#include <SysUtils.h>
#include <System.h>
#include <dmBizObj.h>
#include <uAppCoreSistema.h>

#include <QFlags>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

struct TSMTPData;
class TConfig;

// The company in use and its state ("SP", handed to the NF-e controllers) come
// from FonteEmpresaAtual (uEmpresaAtual), which start-up sets and tests set
// their own.

// ---- Services of other subsystems --------------------------------------------

// What the settings need of the NF-e controller: its save-XML switches.
class INFeControlador {
public:
    virtual ~INFeControlador() = default;
    virtual void SetSalvarXml(bool Valor) = 0;
    virtual bool GetSalvarXml() const = 0;
    virtual void SetPastaXml(const QString& Pasta) = 0;
    virtual QString GetPastaXml() const = 0;
};
using INFeControladorPtr = std::shared_ptr<INFeControlador>;

// The constructors of TNFe_Controlador400 and TNFCe_Controlador400, with their
// arguments in their order; registered by the fiscal-document layer at
// start-up. Their checks and EnfeCoreError messages are theirs.
using TCriarNFe_Controlador400 =
    std::function<INFeControladorPtr(Byte Ambiente, const QString& PastaSchemas, const QString& UFEmitente,
                                     const QString& UFSefaz, const QString& NumSerieCertificado, int LocalCertificado)>;
using TCriarNFCe_Controlador400 = std::function<INFeControladorPtr(
    Byte Ambiente, const QString& PastaSchemas, const QString& UFEmitente, const QString& UFSefaz,
    const QString& NumSerieCertificado, int LocalCertificado, int IdToken, const QString& CSC,
    const QString& UrlConsulta, const QString& UrlQrCode)>;
extern TCriarNFe_Controlador400 CriarNFe_Controlador400;
extern TCriarNFCe_Controlador400 CriarNFCe_Controlador400;

// The product-images service factory of the remote-services layer.
class IProductImagesServicesFactory {
public:
    virtual ~IProductImagesServicesFactory() = default;
};
using IProductImagesServicesFactoryPtr = std::shared_ptr<IProductImagesServicesFactory>;
// TProductImagesServicesFactory.Create (EndPoint, ApiKey), registered by that
// layer; unset, reloading the settings leaves the process-wide factory alone.
extern std::function<IProductImagesServicesFactoryPtr(const QString& EndPoint, const QString& ApiKey)>
    CriarProductImagesServicesFactory;
// The process-wide factory; replaced (the previous one released) at each reload.
extern IProductImagesServicesFactoryPtr ProductImagesServicesFactory;

// ---- Edits that receive a product code ------------------------------------------


// ---- Registry -----------------------------------------------------------------

// A value of the per-user store that is missing or of another type.
QD_DECLARE_EXCEPTION(ERegistryException, Exception)

// ---- E-mail accounts ------------------------------------------------------------

// One SMTP account of the settings row: kind 1 the NF-e account ("_nfe"
// columns), 2 the boleto account ("_boleto"), any other the general one
// ("_geral"). Holds no values; reads and writes the current row.
class TEmailAccount {
public:
    TEmailAccount(TConfig* Config, int Tipo) : Config(Config), Tipo(Tipo) {}

    QString GetEmail() const;
    void SetEmail(const QString& Valor);
    QString GetServidorSMTP() const;
    void SetServidorSMTP(const QString& Valor);
    int GetPortaSMTP() const;
    void SetPortaSMTP(int Valor);
    QString GetUsuario() const;
    void SetUsuario(const QString& Valor);
    // Stored as typed; never to be logged.
    QString GetSenha() const;
    void SetSenha(const QString& Valor);
    bool GetRequerAutenticacao() const;
    void SetRequerAutenticacao(bool Valor);
    int GetTipoCriptografia() const;  // 0 none, 1 SSL, 2 TLS
    void SetTipoCriptografia(int Valor);
    QString GetNomeAmigavel() const;
    void SetNomeAmigavel(const QString& Valor);
    // The account as the e-mail sender takes it; the sender's name is the
    // friendly name, or NomePadrao when that is blank.
    TSMTPData DadosSMTP(const QString& NomePadrao) const;

    TConfig* Config;  // not owned; owns this account
    int Tipo;

private:
    QString Coluna(const char* Nome) const;
};

// ---- NFC-e --------------------------------------------------------------------

// The nfce_ columns and pasta_xml_ws_nfce of the settings row; nothing cached.
class TNFCeConfig {
public:
    explicit TNFCeConfig(TConfig* Owner) : Owner(Owner) {}

    Byte GetAmbiente() const;  // 1 production
    QString GetCSC() const;    // a secret of the taxpayer: never to be logged
    int GetIdToken() const;
    QString GetPastaXmlWs() const;
    int GetSerie() const;
    QString GetUrlConsultaProducao() const;
    QString GetUrlConsultaHomologacao() const;
    QString GetUrlConsultaQrCode() const;
    void SetAmbiente(Byte Valor);
    void SetCSC(const QString& Valor);
    void SetIdToken(int Valor);
    void SetSerie(int Valor);
    // The settings row cuts both query addresses at their first "?" when posted.
    void SetUrlConsultaProducao(const QString& Valor);
    void SetUrlConsultaHomologacao(const QString& Valor);
    QString GetUfSefaz() const;
    void SetPastaXmlWs(const QString& Valor);
    void SetUrlConsultaQrCode(const QString& Valor);
    void SetUfSefaz(const QString& Valor);

    TConfig* Owner;  // not owned; owns this view
};

// ---- Company settings --------------------------------------------------------

// The process-wide instance, created by start-up after the shared connection
// opens (tests create their own and point this at it). Not owned here.
extern TConfig* Config;

// The statement the settings row is read with (parameter ACODEMPRESA). What
// reads that row earlier in the start-up uses the very same text, so the
// attachment prepares the wide row once.
QString SqlParametrosEmpresa();

// The company settings row of TABPARAM. Values are read from the row the
// last open or refresh loaded: the current company's row, or the row of the
// lowest key when the company is unknown or has none. Changing settings:
// Tab_Param.Edit() unless editing, setters, Tab_Param.Post() and
// Tab_Param.ApplyUpdates(); the caller commits the transaction it bound the
// instance to. Boolean columns read true on "T", "t", "Y" or "y"; Null reads
// false, 0, an empty text, the zero date or Null by the accessor's type.
// User-interface thread only.
class TConfig : public TBizObj {
    Q_OBJECT
public:
    using TModoEmissaoAlteradoEvent = std::function<void(QObject* Sender)>;

    // One operation that reads the row once (an NF-e emission): opening the
    // outermost scope refreshes the row, and until it closes the accessors
    // and controller factories that refresh read that row instead. Each
    // refresh re-reads the whole row, and an emission used to do several. A
    // row being edited is neither refreshed nor frozen: the scope then
    // changes nothing.
    class TLeituraUnica {
    public:
        explicit TLeituraUnica(TConfig& Config);
        ~TLeituraUnica();
        TLeituraUnica(const TLeituraUnica&) = delete;
        TLeituraUnica& operator=(const TLeituraUnica&) = delete;

    private:
        TConfig* FConfig = nullptr;  // not owned; null when the scope changes nothing
    };

    // Ctx binds every dataset and statement (CreateComTransacao); the default
    // is the shared connection and its default transaction.
    explicit TConfig(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TConfig() override;

    // Re-opens Tab_Param, merges app_config into ConfiguracaoAplicacao and
    // renews the product-images service factory from end_point_wms/api_key_wms.
    void RecarregarParametros();

    TEmailAccount& GetContaEmailGeral() { return ContaEmailGeral; }
    TEmailAccount& GetContaEmailNFe() { return ContaEmailNFe; }
    TEmailAccount& GetContaEmailBoleto() { return ContaEmailBoleto; }
    // Tipo 0 general, 1 NF-e, 2 boleto; any other leaves Smtp untouched.
    // Smtp.Reservado stays as the caller set it.
    void PreencherDadosSMTP(Byte Tipo, TSMTPData& Smtp);

    // Stores cod_cliente of the current company (the row's own key when no
    // company is known) at once in IBTransaction1, committed, then refreshes
    // the row. On error, EOperationError for a company without a row among
    // them, IBTransaction1 is rolled back and the error raised again.
    // Tab_Param's own changes are saved by a TConfig built on a session: the
    // shared transaction only reads.
    void SetCodCliente(int Valor);
    // Stores the XML exchange folder of the current company only (another
    // company keeps its own) in a session of its own on the shared
    // connection, committed, then re-reads the row. On error that session is
    // rolled back and the error raised again.
    void GravarPastaXmlWS(const QString& Pasta);
    // Modo: 4 FS-DA, 5 SVC-AN, 6 SVC-RS. Sets mode, reason and time in every
    // row with an audit entry in IBTransaction1, commits it, refreshes and
    // fires OnModoEmissaoAlterado. On error IBTransaction1 is rolled back (the
    // audit entry with it), the mode stays as it was and the error is raised
    // again.
    void EntrarContingencia(Byte Modo, const QString& Motivo);
    // Back to mode 0 with Null reason and time; otherwise as EntrarContingencia.
    void SairContingencia();
    void SetOnModoEmissaoAlterado(TModoEmissaoAlteradoEvent Handler) { OnModoEmissaoAlterado = std::move(Handler); }
    void DoModoEmissaoAlterado();
    // Both refresh the row first (not inside a TLeituraUnica);
    // uAppCore::EValidationError for a missing exchange folder (when
    // gravar_xml_ws) or a layout other than 5; the controller's own errors
    // pass on.
    INFeControladorPtr CriarControladorNFe();
    INFeControladorPtr CriarControladorNFCe();
    // setor_id of this station's row of ESTACOES; Null when none.
    void GetSetorEstacao(QVariant& Valor);
    // Sets up an edit that receives a product code by the global Config and
    // the station's barcode switch. TEdit is the maker's edit control (or
    // anything with its SetDecimalPlaces, SetEditStyle, SetOptions and
    // SetMaxLength).
    template <class TEdit>
    static void ConfigurarEditCodProduto(TEdit& Edit);
    // One value of the current user's store (an INI file in the user's
    // configuration folder; Chave's "\" separate groups). Tipo: 0 Boolean,
    // 1 Currency, 2 DateTime, 3 Float, 4 Integer, 5 String, 6 Time. False
    // when the store cannot be opened; a missing or mistyped value raises
    // ERegistryException (a missing String reads empty).
    static bool LerRegistro(const QString& Chave, const QString& Nome, Byte Tipo, QVariant& Valor);
    static bool GravarRegistro(const QString& Chave, const QString& Nome, Byte Tipo, const QVariant& Valor);

    // ---- Accessors that do more than read or write one column

    // Refuses a count below 1 ("Quantidade de dígitos do produto inválida!");
    // keeps the old count, with a warning, when the greatest product code has
    // another number of characters.
    void SetQtdeDigCodProduto(int Valor);
    // Both raise uAppCore::EValidationError "Versao de Layout da NF-e não
    // suportada." for anything but 5.
    int GetLayoutNFe() const;
    void SetLayoutNFe(int Valor);
    // These two refresh the row first unless it is being edited or a
    // TLeituraUnica is open.
    bool GetControlarCredito();
    QString GetMetodoLeiTransp();
    QString GetCFOVendaDentroEstado() const;  // trimmed
    QString GetCFOVendaForaEstado() const;    // trimmed
    // Keeps the first 200 characters.
    void SetObsDefaultDuplicata(const QString& Valor);
    // Indice 0 to 7: alinhacom1 to alinhacom8; empty for any other index.
    QString GetLinhaCom(int Indice) const;
    void SetLinhaCom(int Indice, const QString& Valor);
    // N 1 to 5: asituacao1 to asituacao5, the title situations; empty for any other N.
    QString GetSituacao(int N) const;
    void SetSituacao(int N, const QString& Valor);
    // Column "ALinhaComV" followed by N.
    QString GetObservacaoNota(int N) const;
    void SetObservacaoNota(int N, const QString& Valor);
    bool GetRegistrarComissoes() const;  // or gerar_comiss_sob_classe_prod
    bool GetTravarVdrCliente() const;    // or cod_cliente 2, 3 or 8
    bool GetUsaTabelaPrecos() const;     // or cod_cliente 2
    bool GetUsaCodigoFortes() const;     // cod_cliente 27 or 33
    // cod_cliente 4 and the logged-on user may access "MENU_PRODUCAO".
    bool TemModuloProducao() const;
    bool GetTemSeparacaoConferencia() const { return false; }
    bool GetDestacarSemEstoque() const { return true; }

    // ---- Document models: the station's own model when its switch key
    // ("Miscelaneas.UsarModelo…Local") is true, else the column.
    int GetModeloPedido() const;
    void SetModeloPedido(int Valor);
    int GetModeloPreVenda() const;
    void SetModeloPreVenda(int Valor);
    int GetModeloOrcamento() const;
    void SetModeloOrcamento(int Valor);
    int GetModeloRomaneioSeparacao() const;
    void SetModeloRomaneioSeparacao(int Valor);
    int GetModeloCarne() const;
    void SetModeloCarne(int Valor);
    int GetModeloServiceOrcamento() const;
    void SetModeloServiceOrcamento(int Valor);
    int GetModeloServiceOS() const;
    void SetModeloServiceOS(int Valor);
    int GetModeloPedidoEmail() const;
    void SetModeloPedidoEmail(int Valor);
    int GetModeloPreVendaEmail() const;
    void SetModeloPreVendaEmail(int Valor);
    int GetModeloOrcamentoEmail() const;
    void SetModeloOrcamentoEmail(int Valor);
    int GetModeloServiceOrcamentoEmail() const;
    void SetModeloServiceOrcamentoEmail(int Valor);
    int GetModeloServiceOSEmail() const;
    void SetModeloServiceOSEmail(int Valor);

    // ---- One column each (the getters of get-only columns have no setter)

    // Identity, personalisation and screens
    int GetCodCliente() const;  // 0 standard; SetCodCliente above
    bool TemCodCliente() const;  // false while the company never chose one (null)
    int GetTemaSistema() const;
    void SetTemaSistema(int Valor);
    bool GetTabEnter() const;
    void SetTabEnter(bool Valor);
    int GetLayoutEtiqueta() const;
    void SetLayoutEtiqueta(int Valor);
    QString GetTituloPrecoProdUsuario1() const;
    void SetTituloPrecoProdUsuario1(const QString& Valor);
    QString GetTituloPrecoProdUsuario2() const;
    void SetTituloPrecoProdUsuario2(const QString& Valor);
    bool GetImprimirEmailNosRelatorios() const;
    void SetImprimirEmailNosRelatorios(bool Valor);
    bool GetImprimirCNPJNosRelatorios() const;
    void SetImprimirCNPJNosRelatorios(bool Valor);
    bool GetImprimirRazSclNosRelatorios() const;
    void SetImprimirRazSclNosRelatorios(bool Valor);
    // Product codes and the product registry
    bool GetReferenciaOuCodigo() const;
    void SetReferenciaOuCodigo(bool Valor);
    bool GetDigitoVerificador() const;
    void SetDigitoVerificador(bool Valor);
    int GetQtdeDigCodProduto() const;
    bool GetDigComplZerosCodProdCad() const;
    bool GetPermiteCadRefRepet() const;
    bool GetClasseSubclasseAuto() const;
    bool GetPodeCadProdSemNCM() const;
    bool GetControlaLote() const;
    bool GetAuditarAltPrecosProduto() const;
    void SetAuditarAltPrecosProduto(bool Valor);
    // Price formation and discounts
    double GetPIS() const;
    void SetPIS(double Valor);
    double GetCOFINS() const;
    void SetCOFINS(double Valor);
    double GetIRPJ() const;
    void SetIRPJ(double Valor);
    double GetContrSocial() const;
    void SetContrSocial(double Valor);
    double GetCustoFixo() const;
    void SetCustoFixo(double Valor);
    double GetPerdas() const;
    void SetPerdas(double Valor);
    double GetDesconto() const;
    void SetDesconto(double Valor);
    bool GetCalcAutoPrecos() const;
    void SetCalcAutoPrecos(bool Valor);
    bool GetMudarPrecoUnit() const;
    void SetMudarPrecoUnit(bool Valor);
    double GetMaiorDescUnit() const;
    void SetMaiorDescUnit(double Valor);
    double GetMaiorDescGlobal() const;
    void SetMaiorDescGlobal(double Valor);
    QString GetMetodoArred() const;
    bool GetAltPrCprCalcPrVda() const;
    void SetAltPrCprCalcPrVda(bool Valor);
    bool GetCompatPrecos() const;
    void SetCompatPrecos(bool Valor);
    bool GetPrecoAvAuto() const;
    void SetPrecoAvAuto(bool Valor);
    bool GetExibirPrecosAB() const;
    void SetExibirPrecosAB(bool Valor);
    bool GetExibirPrecosAtacado() const;
    void SetExibirPrecosAtacado(bool Valor);
    void SetUsaTabelaPrecos(bool Valor);
    bool GetConsiderarFatorRedFrete() const;
    bool GetConverterRedPrecoDescPed() const;
    void SetConverterRedPrecoDescPed(bool Valor);
    bool GetDescontoPorPecas() const;
    void SetDescontoPorPecas(bool Valor);
    int GetQtdePecasParaDesconto() const;
    void SetQtdePecasParaDesconto(int Valor);
    int GetInventBaseCalcPreco() const;
    void SetInventBaseCalcPreco(int Valor);
    bool GetProibirVendaProdDesat() const;
    void SetProibirVendaProdDesat(bool Valor);
    int GetDiasLimiteVendaProdDesat() const;
    void SetDiasLimiteVendaProdDesat(int Valor);
    int GetDiasToleranPrecoProdDesat() const;
    void SetDiasToleranPrecoProdDesat(int Valor);
    // Stock
    bool GetVenderSemEstoque() const;
    void SetVenderSemEstoque(bool Valor);
    bool GetBloqEstoqMarcPrc() const;
    void SetBloqEstoqMarcPrc(bool Valor);
    bool GetPermManutEstoq() const;
    void SetPermManutEstoq(bool Valor);
    bool GetPermTransfEstoqSetores() const;
    void SetPermTransfEstoqSetores(bool Valor);
    int GetTipoAlertaFaltaEstoque() const;
    void SetTipoAlertaFaltaEstoque(int Valor);
    // Sales, orders, packing slips and services
    bool GetReservarPedidoNoSalvar() const;
    bool GetRecalcDescAoMudarFormaPgtoPed() const;
    void SetRecalcDescAoMudarFormaPgtoPed(bool Valor);
    bool GetUsarSenhaParaVendedor() const;
    void SetUsarSenhaParaVendedor(bool Valor);
    void SetTravarVdrCliente(bool Valor);
    bool GetPermiteFzDAV() const;
    void SetPermiteFzDAV(bool Valor);
    bool GetPermiteFzPreVendas() const;
    void SetPermiteFzPreVendas(bool Valor);
    bool GetExigirCorretorPedido() const;
    void SetExigirCorretorPedido(bool Valor);
    bool GetExigirVendedorCxStandAlone() const;
    void SetExigirVendedorCxStandAlone(bool Valor);
    bool GetMostrarObsClientePedido() const;
    void SetMostrarObsClientePedido(bool Valor);
    bool GetImpCaractProdDAV() const;
    void SetImpCaractProdDAV(bool Valor);
    int GetPrazoValidadeOrc() const;
    void SetPrazoValidadeOrc(int Valor);
    QString GetCondPgtoDefaultOrcamento() const;
    void SetCondPgtoDefaultOrcamento(const QString& Valor);
    QVariant GetVendedorOnlineId() const;
    void SetVendedorOnlineId(const QVariant& Valor);
    bool GetUsarFPCliente() const;
    void SetUsarFPCliente(bool Valor);
    bool GetTemFaturamentoNoQuindora() const;
    bool GetTemOpcaoFaturasPorServicos() const;
    bool GetPermiteEmissaoRomaneio() const;
    void SetPermiteEmissaoRomaneio(bool Valor);
    bool GetAgruparItensRomSep() const;
    void SetAgruparItensRomSep(bool Valor);
    int GetTipoOrdemRomSep() const;
    void SetTipoOrdemRomSep(int Valor);
    bool GetImprimirComprovanteEntrega() const;
    void SetImprimirComprovanteEntrega(bool Valor);
    int GetTipoFretePadrao() const;
    void SetTipoFretePadrao(int Valor);
    bool GetRecomporGT() const;
    void SetRecomporGT(bool Valor);
    bool GetTEFHabilitado() const;
    void SetTEFHabilitado(bool Valor);
    bool GetObrigarMecanicoItemOS() const;
    void SetObrigarMecanicoItemOS(bool Valor);
    // Receivables, collection and credit
    double GetJurosMora() const;
    void SetJurosMora(double Valor);
    double GetPercMulta() const;
    void SetPercMulta(double Valor);
    void SetControlarCredito(bool Valor);
    bool GetBaixaAuto() const;
    void SetBaixaAuto(bool Valor);
    int GetDiasBxAuto() const;
    void SetDiasBxAuto(int Valor);
    QString GetTiposDoc() const;
    void SetTiposDoc(const QString& Valor);
    QVariant GetBxContaId() const;
    void SetBxContaId(const QVariant& Valor);
    int GetDiasAtrasoContas() const;
    void SetDiasAtrasoContas(int Valor);
    bool GetBloquearContaAutoNDiasAtraso() const;
    void SetBloquearContaAutoNDiasAtraso(bool Valor);
    QString GetCobranca1() const;
    void SetCobranca1(const QString& Valor);
    QString GetCobranca2() const;
    void SetCobranca2(const QString& Valor);
    QString GetCobranca3() const;
    void SetCobranca3(const QString& Valor);
    QString GetCobranca4() const;
    void SetCobranca4(const QString& Valor);
    QString GetObsDefaultDuplicata() const;
    bool GetImprimeValeCredito() const;
    void SetImprimeValeCredito(bool Valor);
    bool GetImpSaldoCreditoCompCredito() const;
    void SetImpSaldoCreditoCompCredito(bool Valor);
    bool GetMascararCPFCNPJCompCredito() const;
    void SetMascararCPFCNPJCompCredito(bool Valor);
    bool GetConRecebimentosConvenio() const;
    int GetAgenteCobrancaEmissaoBoleto() const;
    void SetAgenteCobrancaEmissaoBoleto(int Valor);
    bool GetPermAdiantRecTitulos() const;
    void SetPermAdiantRecTitulos(bool Valor);
    QVariant GetCodBancoPadrao() const;
    void SetCodBancoPadrao(const QVariant& Valor);
    QVariant GetCategoriaIdCompras() const;
    void SetCategoriaIdCompras(const QVariant& Valor);
    QVariant GetFornecedorPadraoDAEST() const;
    void SetFornecedorPadraoDAEST(const QVariant& Valor);
    int GetDiasVencimentoDAEST() const;
    void SetDiasVencimentoDAEST(int Valor);
    // Commissions
    bool GetGerarComissSobClasseProd() const;
    double GetComissPzo() const;
    void SetComissPzo(double Valor);
    double GetComissVst() const;
    void SetComissVst(double Valor);
    QVariant GetIdCategoriaComissoes() const;
    void SetIdCategoriaComissoes(const QVariant& Valor);
    bool GetUsarFaturaComissoes() const;
    void SetRegistrarComissoes(bool Valor);
    // Purchasing
    QString GetCondGeraisPedCompra() const;
    void SetCondGeraisPedCompra(const QString& Valor);
    bool GetTemCotacaoOnLine() const;
    void SetTemCotacaoOnLine(bool Valor);
    QString GetEnderecoCotacaoWeb() const;
    void SetEnderecoCotacaoWeb(const QString& Valor);
    QString GetUsuarioCotacaoWeb() const;
    void SetUsuarioCotacaoWeb(const QString& Valor);
    QString GetSenhaCotacaoWeb() const;
    void SetSenhaCotacaoWeb(const QString& Valor);
    int GetTipoIncFornAutoCotacao() const;
    void SetTipoIncFornAutoCotacao(int Valor);
    int GetDiasValidadeCotacao() const;
    void SetDiasValidadeCotacao(int Valor);
    bool GetAprovarSolicitCompraAuto() const;
    void SetAprovarSolicitCompraAuto(bool Valor);
    bool GetPermLanNFSemPedComp() const;
    void SetPermLanNFSemPedComp(bool Valor);
    bool GetEnviarSolicCmpAutoCotacao() const;
    void SetEnviarSolicCmpAutoCotacao(bool Valor);
    // NF-e and fiscal notes
    Byte GetAmbiente() const;
    void SetAmbiente(Byte Valor);
    bool GetEmiteNFe() const;
    void SetEmiteNFe(bool Valor);
    int GetSerieNFe() const;
    void SetSerieNFe(int Valor);
    int GetFormaDANFE() const;
    void SetFormaDANFE(int Valor);
    bool GetGravarXmlWS() const;
    QString GetPastaXmlWS() const;
    void SetPastaXmlWS(const QString& Valor);
    int GetIntervaloEntreConsultasWS() const;
    void SetIntervaloEntreConsultasWS(int Valor);
    int GetNumMaxTentativasWS() const;
    void SetNumMaxTentativasWS(int Valor);
    bool GetEnviarXmlNFePorEmail() const;
    void SetEnviarXmlNFePorEmail(bool Valor);
    QString GetTpNFIncluirIPIBICMS() const;
    Byte GetMetodoCalcVrICMS() const;
    bool GetIncIPIBaseICMS() const;
    bool GetIncluirServicosEmiNF() const;
    void SetIncluirServicosEmiNF(bool Valor);
    bool GetColocarReferInfAdProd() const;
    void SetColocarReferInfAdProd(bool Valor);
    bool GetExigirFCI() const;
    void SetExigirFCI(bool Valor);
    bool GetMostrarColCodProdutoEmiNotas() const;
    bool GetUsarCSTCadProduto() const;
    QString GetObsDefaultNFSaida() const;
    void SetObsDefaultNFSaida(const QString& Valor);
    QString GetObsObrigatoriasNota() const;
    void SetObsObrigatoriasNota(const QString& Valor);
    bool GetDestImpNFVinc() const;
    int GetTNOutras() const;
    void SetTNOutras(int Valor);
    int GetTNDevVenda() const;
    void SetTNDevVenda(int Valor);
    bool GetEmitirNFeDevVendaAuto() const;
    void SetEmitirNFeDevVendaAuto(bool Valor);
    QString GetCFOPVendaConsST() const;
    QString GetAIDF() const;
    QString GetSerieSelo() const;
    QVariant GetTabelaIBPTId() const;
    void SetTabelaIBPTId(const QVariant& Valor);
    bool GetAtivarLicit() const;
    bool GetExportaFortes() const;
    QString GetCNPJSoftwareHouse() const;
    QString GetContatoSoftwareHouse() const;
    QString GetEmailSoftwareHouse() const;
    QString GetFoneSoftwareHouse() const;
    QString GetIdCSRTSoftwareHouse() const;
    QString GetHashCSRTSoftwareHouse() const;
    QString GetUF() const;
    void SetUF(const QString& Valor);
    // NF-e contingency
    Byte GetModoEmissaoNFe() const;
    QString GetFraseConting() const;
    TDateTime GetDhCont() const;
    int GetNumSerieConting() const;
    void SetNumSerieConting(int Valor);
    // Company taxes
    bool GetSubstituidoTributario() const;
    void SetSubstituidoTributario(bool Valor);
    double GetAliqCredSN() const;
    void SetAliqCredSN(double Valor);
    double GetFat12Meses() const;
    void SetFat12Meses(double Valor);
    double GetLimIsencaoSN() const;
    double GetAliqBaseIBSUF() const;
    void SetAliqBaseIBSUF(double Valor);
    double GetAliqBaseIBSMun() const;
    void SetAliqBaseIBSMun(double Valor);
    double GetAliqBaseCBS() const;
    void SetAliqBaseCBS(double Valor);
    // Consumer receipts (CF-e SAT and MF-e)
    QString GetAssinaturaAC() const;
    void SetAssinaturaAC(const QString& Valor);
    QString GetCodigoAtivacaoMFe() const;
    void SetCodigoAtivacaoMFe(const QString& Valor);
    QString GetChaveAcessoValidador() const;
    void SetChaveAcessoValidador(const QString& Valor);
    bool GetGravarXmlCFe() const;
    QString GetVersaoLayoutMFeCFe() const;
    void SetVersaoLayoutMFeCFe(const QString& Valor);
    bool GetInfEndEntgCupom() const;
    void SetInfEndEntgCupom(bool Valor);
    int GetTabelaPrecoCupom() const;
    void SetTabelaPrecoCupom(int Valor);
    // Print models
    int GetModeloRomaneio() const;
    // Remote services
    QString GetEndPointWMS() const;
    void SetEndPointWMS(const QString& Valor);
    QString GetApiKeyWMS() const;
    void SetApiKeyWMS(const QString& Valor);
    bool GetTemIntegracaoWMS() const;
    void SetTemIntegracaoWMS(bool Valor);
    bool GetTemSeparacaoMercadoriasWMS() const;
    void SetTemSeparacaoMercadoriasWMS(bool Valor);
    bool GetTemConferenciaMercadoriasWMS() const;
    void SetTemConferenciaMercadoriasWMS(bool Valor);
    bool GetUsaFotosServidorWMS() const;
    void SetUsaFotosServidorWMS(bool Valor);
    QString GetEndPointOrvanti() const;
    void SetEndPointOrvanti(const QString& Valor);
    QString GetApiKeyOrvanti() const;
    void SetApiKeyOrvanti(const QString& Valor);
    bool GetTemIntegracaoOrvanti() const;
    int GetCodIdentServidorFotos() const;
    void SetCodIdentServidorFotos(int Valor);
    bool GetUsaServidorFotosCompart() const;
    void SetUsaServidorFotosCompart(bool Valor);

    // Declared in lifetime order. Public like the components of the data
    // module: callers edit, post and apply through Tab_Param.
    TIBTransaction IBTransaction1;
    TIBUpdateSQL IBUpdateSQL1;
    TIBQuery Tab_Param;
    TIBSQL IBSQL2;

    TEmailAccount ContaEmailGeral{this, 0};
    TEmailAccount ContaEmailNFe{this, 1};
    TEmailAccount ContaEmailBoleto{this, 2};
    TNFCeConfig NFCeConfig{this};
    TModoEmissaoAlteradoEvent OnModoEmissaoAlterado;

protected:
    void Tab_ParamBeforePost(TDataSet& DataSet);
    void Tab_ParamUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction);

private:
    friend class TEmailAccount;
    friend class TNFCeConfig;

    // Column access by name on the current row, by the value conventions above.
    TField& Campo(const QString& Coluna) const;
    bool LerBool(const QString& Coluna) const;
    int LerInteger(const QString& Coluna) const;
    Byte LerByte(const QString& Coluna) const;
    double LerFloat(const QString& Coluna) const;
    QString LerString(const QString& Coluna) const;
    QVariant LerVariant(const QString& Coluna) const;
    TDateTime LerDateTime(const QString& Coluna) const;
    void GravarBool(const QString& Coluna, bool Valor);
    void GravarInteger(const QString& Coluna, int Valor);
    void GravarFloat(const QString& Coluna, double Valor);
    void GravarString(const QString& Coluna, const QString& Valor);
    void GravarVariant(const QString& Coluna, const QVariant& Valor);
    void GravarDateTime(const QString& Coluna, TDateTime Valor);

    int LerModelo(int Indice) const;
    void GravarModelo(int Indice, int Valor);
    // Refresh unless the row is in edit, insert or set-key state or a
    // TLeituraUnica holds it.
    void AtualizarSeNaoEditando();
    bool Editando() const;
    void GravarContingencia(Byte Modo, const QVariant& Frase, const QVariant& DataHora, const QString& Observacao);
    // The company whose row is read and whose code SetCodCliente stores.
    QString CodigoEmpresa() const;

    // An operation's first read: Tab_Param refreshed unless its row is the
    // current company's, with no change pending, and the database holds the
    // same version of it as the last refresh made here read.
    void LerLinhaSeMudou();

    int FLeiturasUnicas = 0;  // open TLeituraUnica scopes
    struct TVersaoLida {
        QString Chave;       // the company whose row was read; empty: none
        qint64 Versao = -1;  // its rdb$record_version then
    } FVersaoLida;
};

template <class TEdit>
void TConfig::ConfigurarEditCodProduto(TEdit& Edit) {
    Edit.SetDecimalPlaces(0);
    Edit.SetEditStyle(esGeneral);
    Edit.SetOptions(TFilterEditOptions(foAlpha) | foNumeric | foChar);
    const bool referencia = Config->GetReferenciaOuCodigo();
    if (referencia || GetLocalConfig().GetUsarCodBarras()) {
        if (referencia) Edit.SetMaxLength(100);
        return;
    }
    Edit.SetMaxLength(14);
    const int digitos = Config->GetQtdeDigCodProduto();
    if (digitos > 0) {
        Edit.SetDecimalPlaces(digitos);
        Edit.SetMaxLength(digitos);
        Edit.SetEditStyle(esInteger);
        Edit.SetOptions(foNumeric);
    }
}
