// Unit dmBaseProdutos: the business object of table produtos, one row per
// product and company. It finds a product by code, barcode or reference,
// reads and writes the row, validates its tax data before a post, assigns
// product codes, and is the only door through which stock is posted (its
// strategy IEstoque, on the object's transaction). Rows are written at once;
// the caller commits or rolls back.
#pragma once

#include "uCalcPrecos.h"
#include "uEstoque.h"

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

#include <functional>

class TClientDataSet;
class IConnectionSession;

// The internal ICMS sale rate of the company's state, set by the start-up
// from the regions table; the MVA value is computed with it.
extern double AliquotaICMSVenda;

class TBaseProdutos : public TDataSetBizObj {
    Q_OBJECT
public:
    // On the context's database and transaction (a session's, for writing).
    TBaseProdutos(QObject* Owner, TDBContext Ctx, bool VerificarEstoqueNaReserva, Byte TipoHistorico);
    // On the default connection.
    explicit TBaseProdutos(QObject* Owner = nullptr, bool VerificarEstoqueNaReserva = false, Byte TipoHistorico = 0);
    ~TBaseProdutos() override;

    // ---- Look-ups: the current company's products; true when a row came.
    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcao) override;  // Opcao is not used
    bool CheckExist(const QVariant& Key) override;          // any company
    bool LocalizarPorCodigo(const QString& Codigo);
    bool LocalizarPorCodBarras(const QString& CodBarras);
    bool LocalizarPorReferencia(const QString& Referencia);  // not trimmed
    // Every product the stored lines of note NotaID carry, in one query, for
    // a caller that reads them all (the NF-e emission positions with Locate).
    bool LocalizarDaNota(int NotaID);
    // The stock dialogs' look-up: barcode (scale barcodes by their product
    // code), reference or code, as the station and company settings say.
    bool LocalizarProduto(const QString& Texto);
    // Every company: the criteria's WHERE and ORDER BY; Quantidade the count.
    bool PesquisarPorCriterios(ICriteria& Criterios, int& Quantidade);

    // ---- Accessors of the current row.
    QString GetCodProduto();
    void SetCodProduto(const QString& Value);
    QString GetCodBarras();
    void SetCodBarras(const QString& Value);
    QString GetReferencia();
    void SetReferencia(const QString& Value);
    QString GetDescricao();
    void SetDescricao(const QString& Value);
    QString GetDescricaoFiscal();
    QString GetUnidade();
    void SetUnidade(const QString& Value);
    QString GetLocalizacao();
    QString GetLegendaAliquota();
    void SetLegendaAliquota(const QString& Value);
    int GetPosicaoAliquota();
    QString GetSituacaoTrib();
    void SetSituacaoTrib(const QString& Value);
    QString GetCSTIPI();
    void SetCSTIPI(const QString& Value);
    int GetCodFornecedor();
    void SetCodFornecedor(const QString& Value);
    void SetFabricanteId(const QString& Value);
    void SetMarcaId(int Value);
    QVariant GetClasse();
    void SetClasse(const QVariant& Value);
    QVariant GetSubClasse();
    void SetSubClasse(const QVariant& Value);
    // The four sale prices are rounded, halves to even, to the station's
    // price decimals (Precos.Digitos).
    Currency GetPrecoVenda();
    void SetPrecoVenda(Currency Value);
    Currency GetPrecoVendaLiq();
    void SetPrecoVendaLiq(Currency Value);
    Currency GetPrecoA();
    void SetPrecoA(Currency Value);
    Currency GetPrecoB();
    void SetPrecoB(Currency Value);
    Currency GetPrecoCompra();
    void SetPrecoCompra(Currency Value);
    void SetPrecoCompraNF(Currency Value);
    void SetPrecoCompraNFIPI(Currency Value);
    Currency GetPrecoCusto();
    void SetPrecoCusto(Currency Value);
    void SetPrecoContabil(Currency Value);
    void SetPrecoTransf(Currency Value);
    Currency GetPrecoSugerido();
    void SetPrecoSugerido(Currency Value);
    Currency GetPrecoAtacadoAPrazo();
    void SetPrecoAtacadoAPrazo(Currency Value);
    Currency GetPrecoAtacadoAVista();
    void SetPrecoAtacadoAVista(Currency Value);
    Currency GetBaseCalculoPreco();
    void SetBaseCalculoPreco(Currency Value);
    double GetICMSVenda();
    void SetICMSVenda(double Value);
    double GetICMSCompra();
    void SetICMSCompra(double Value);
    double GetIPI();
    void SetIPI(double Value);
    double GetLucro();
    void SetLucro(double Value);
    double GetLucro2();
    void SetLucro2(double Value);
    double GetLucroA();
    void SetLucroA(double Value);
    double GetLucroB();
    void SetLucroB(double Value);
    double GetFrete();
    void SetFrete(double Value);
    double GetSeguro();
    void SetSeguro(double Value);
    double GetDespesasAcessorias();
    void SetDespesasAcessorias(double Value);
    double GetAgregado();
    void SetAgregado(double Value);
    double GetPercICMSFrete();
    void SetPercICMSFrete(double Value);
    double GetPercCustoAdic();
    void SetPercCustoAdic(double Value);
    double GetISS();
    double GetDesconto();
    double GetComissao();
    double GetFatorReducao();
    void SetFatorReducao(double Value);
    double GetFatorReducaoCompra();
    void SetFatorReducaoCompra(double Value);
    double GetEstoqueAtual();
    double GetEstoqueReservado();
    double GetEstoqueBloqueado();
    double GetEstoqueTotal();  // available + reserved + blocked
    double GetEstoqueMinimo();
    double GetEstoqueMaximo();
    double GetPontoRessuprimento();
    TDateTime GetDataEncerramento();
    void SetDataUltimaCompra(const QVariant& Value);
    void SetQtdeUltimaCompra(double Value);
    void SetDataUltAtlzPreco(TDateTime Value);
    QString GetTipoProduto();
    void SetTipoProduto(const QString& Value);
    void SetVendaFracionada(bool Value);
    bool GetInativo();
    bool GetPesavel();
    QString GetClassFiscal();
    void SetClassFiscal(const QString& Value);
    int GetClassFiscalServico();
    QString GetCEST();
    void SetCEST(const QString& Value);
    QString GetNumFCI();
    void SetNumFCI(const QString& Value);
    QVariant GetCodANP();
    double GetPesoBruto();
    double GetPesoLiquido();
    QString GetObservacao();
    void SetObservacao(const QString& Value);
    QString GetCodProdutoMatriz();
    QString GetProductId();
    void SetProductId(const QString& Value);
    int GetId();

    bool EhServico();             // type 2 or 3
    bool NaoEhServico();          // an empty type is not a service
    bool NaoEhServicoSemICMS();   // the type is not 3

    // ---- Class operations (own query; the given transaction or the default connection).
    static bool PossuiSerialProducao(const QString& Codigo, TIBTransaction* Transaction = nullptr);
    static bool ControlaValidadeLote(const QString& Codigo);
    // A note line of the product waits for price marking.
    static bool AguardandoMarcacaoPreco(const QString& Codigo);
    // In a session of their own, committed (rolled back and raised on any
    // error): linativo of the current company's product of each code of
    // Produtos (column acodproduto), and the stock-count mark of each of
    // them; both answer the number of rows.
    static int DefinirInativo(TDataSet& Produtos, bool Inativo);
    static int MarcarTodosParaBalanco(TDataSet& Produtos);
    // The product totals from the sums of their sector rows (only the
    // physical sectors when the company issues packing slips), in a session
    // of its own.
    static void SincronizarTabelasEstoque();
    // The record digest of every product of every company, in the caller's
    // transaction (the data migration's).
    static void AtualizarTodosMD5(TDBContext Ctx);

    void AtualizarDataUltimaVenda(const QString& Codigo, TDateTime Data);
    // Exception "Não é possível executar operação: Produto não encontrado" without a current row.
    void GarantirEncontrado();
    // Exception "Produto em balanço" while the product is marked for a stock count.
    void GarantirForaDeBalanco();

    // ---- Fiscal validation, run first in the before-post step.
    virtual void ValidarDadosFiscais(TDataSet& DataSet);
    static void ValidarSituacaoTrib(TField& Field);
    static void ValidarCSTIPI(TField& Field);
    static void ValidarFatorReducao(TField& Field);

    // ---- Codes and digest.
    // The next number of PRODUTOS_COD_IDGEN, zero-padded to the company's
    // digits, or with its check digit (plus tabparam.inc_dv_prod).
    void GerarProximoCodigo(bool ComDigito, QString& Codigo);
    // Modulo 11 with weights 2, 3, 4... from the rightmost digit; 10 gives "0".
    static QString CalcularDigitoVerificador(const QString& Codigo);
    QString CalcularMD5();

    // ---- Stock (the current product, company and sector).
    QVariant GetSetor() const { return FSetor; }
    // Unassigned: EValidationError "Setor inválido"; negative: the
    // strategy's default sector.
    void SetSetor(const QVariant& Setor);
    int GetPedidoId() const { return FPedidoId; }
    void SetPedidoId(int Pedido) { FPedidoId = Pedido; }
    bool GetVerificarEstoque() const { return FVerificarEstoque; }
    void SetVerificarEstoque(bool Valor) { FVerificarEstoque = Valor; }
    IEstoque& Estoque() { return *FEstoque; }

    // Quant is signed: a negative quantity takes stock out.
    virtual void BaixaEstoque(double Quant);
    virtual void BaixarReserv(double Quant);
    virtual void Reservar(double Quant);
    virtual void RecupReserv(double Quant);
    virtual void ReservarPeloPedido(int Pedido, bool Verificar, bool LimitarAoDisponivel);
    void CancelarReservasDoPedido(int Pedido);
    // SemVerificar turns the stock check off for this call only.
    void RefazerReservasDoPedido(int Pedido, bool Reservar, bool SemVerificar);
    void DisponibilizarEstoque(double Quant);
    virtual void MovimentarComFornecedor(const QVariant& NumNota, const QVariant& Fornecedor, TDateTime Data,
                                         double Quant, const QVariant& DevolucaoId, const QString& Obs);
    virtual void MovimentarComCliente(const QVariant& NumNota, const QVariant& Cliente, TDateTime Data, double Quant,
                                      const QString& Obs);
    virtual void MovimentarNotaPeloPedido(const QString& Obs, const QVariant& NumNota, TDateTime Data, double Quant,
                                          bool DaReserva);
    virtual void MovimentarPeloPedido(const QString& Obs, TDateTime Data, double Quant, bool DaReserva);
    void AjustarEstoqueProduto(const QString& Obs, TDateTime Data, double Quant);
    virtual void EntrarEstoqueBloqueado(const QVariant& NumNota, const QVariant& Fornecedor, TDateTime Data,
                                        double Quant, const QString& Obs);
    virtual void SairEstoqueBloqueado(const QVariant& NumNota, const QVariant& Fornecedor, TDateTime Data,
                                      double Quant, const QString& Obs);
    void TransferirSetor(int SetorOrigem, int SetorDestino, double Quant, const QString& Obs, bool Reservado);
    bool EstoqueInicializado();
    double GetEstoqueSetor(const QVariant& Setor, quint8 Tipo);
    double GetEstoqueReservadoNoSetor(const QVariant& Setor);
    double GetEstoqueDisponivel();
    double GetEstoqueDoDiaNoSetor(int Setor, TDateTime Data);
    void SetQuantContada(TDateTime Data, double Quant);
    void EncerrarBalanco();
    void CancelarBalanco();
    void AlterarSaldoInicial(int Setor, double SaldoInicial);
    void AlterarEstoqueAtual(int Setor, double QuantContada);
    virtual void ValidarInicializacaoEstoque();
    // Recorded on the row and posted to the strategy after the row is saved.
    virtual void InicializarEstoque(TDateTime Data, double Quant);
    virtual void InicializarEstoqueNoSetor(int Setor, TDateTime Data, double Quant);
    void MarcarParaBalanco();

    // ---- Cost and prices of the current row (percentages as 12 for 12 %).
    // The cost of a purchase price; Memoria gets the printable breakdown.
    Currency CalcularPrecoCusto(Currency PrecoCompra, QString& Memoria);
    Currency CalcularPrecoCustoDe(Currency PrecoCompra);
    Currency CalcularPrecoCustoAtual();  // of nprecocompra
    // The cost parts of the stored purchase price.
    Currency ValorIPI();
    Currency ValorFrete();
    Currency ValorSeguro();
    Currency ValorDespesas();
    Currency ValorICMSFrete();
    // The ICMS tax-substitution value added to a purchase price.
    Currency ValorMVA(Currency PrecoCompra);
    // The charges in percent (ComoSoma), else the mark-up divisor
    // 100 - (charges + Margem): price = cost * 100 / divisor.
    double FatorPreco(bool ComoSoma, double Margem);
    // New sale prices from the cost and margins; without Forcar a price is
    // only raised. Posts the row.
    void RecalcularPrecos(bool Forcar);
    double GetDescontoPadrao();  // noutros, or the company's discount
    // TipoPreco: 0 retail, 1 retail net of discount, 2 and 3 tables A and B,
    // 4 wholesale on instalments, 5 wholesale in cash.
    void PreencherParametrosCalculoPreco(int TipoPreco, ICalcPrecosPtr& Parametros);
    // The average cost from the movements since the base inventory of the
    // settings, in a session of its own. The stock card keeps its running
    // figures in double precision, as its table does; the average becomes an
    // amount once, at the end (four places, halves to even).
    static Currency CalcularPrecoCustoMedio(const QString& Codigo);
    // The last purchase or inbound-transfer line of the product; false (all
    // zero) when there is none. Unit values to four places, as read.
    static bool UltimoCustoCompra(const QString& Codigo, Currency& PrecoCusto, Currency& PrecoTransf,
                                 Currency& PrecoCompraNF, Currency& PrecoCompraNFIPI, Currency& PrecoCustoReal);
    // One line of an inbound note (Nota and Item positioned on it) into
    // AtualizarCusto's bundle.
    void AtualizarCustoPelaNota(TDataSet& Nota, TDataSet& Item, IBundle* Opcoes, TIBTransaction& Transaction);
    // The current product's purchase price, costs (unit values to 4
    // decimals, halves to even) and weighted average cost after one note
    // line, written through a TProdutos on Transaction; the caller commits.
    // Opcoes (may be null; each on by default): "atlz_pelo_custo_medio",
    // "atlz_icms", "atlz_frete", "atlz_ipi".
    void AtualizarCusto(IBundle* Dados, IBundle* Opcoes, TIBTransaction& Transaction);

    // ---- Similar products: the whole family of Codigo, followed both ways
    // for kind 'B', loaded into Destino (emptied first). Sessao null: a new
    // session. Opcoes: "apenas_sai_lista_precos".
    void CarregarSemelhantes(TClientDataSet& Destino, const QString& Codigo, IConnectionSession* Sessao,
                             IBundle* Opcoes, const QString& Empresa);
    // The MERGE that refreshes tbl_tmp_proj_itens_ped_compra: per product, the
    // quantity still to arrive on open purchase orders, in stock units. The
    // product search runs it too, once per search.
    static QString SqlQuantidadesACaminho();
    void LerSemelhantes(TClientDataSet& Destino, const QString& Pai, IConnectionSession& Sessao,
                        const QString& Empresa);

    // Fired by every change of a price or cost parameter.
    std::function<void(QObject* Sender)> OnPrecoAlterado;
    std::function<void(QObject* Sender)> OnPrecosRecalculados;

    // Set by both constructors; cleared, the query is refreshed after every
    // post and delete (as the product registry wants).
    bool SemAtualizarAposGravar = true;

protected:
    virtual IEstoquePtr CriarEstrategiaEstoque();
    // The base constructor cannot reach a descendant's strategy: the
    // descendants that choose another one call this from theirs.
    void RecriarEstrategiaEstoque() { FEstoque = CriarEstrategiaEstoque(); }
    virtual void ReservarQuantidade(double Quant);

    void qryDadosAfterPost(TDataSet& DataSet) override;
    void qryDadosAfterDelete(TDataSet& DataSet) override;
    void qryDadosAfterCancel(TDataSet& DataSet) override;
    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                    TUpdateKind UpdateKind, bool& Applied) override;
    // A changed description, reference or barcode goes to the WMS service.
    void dspDadosAfterUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction);

    bool VerificarEstoqueNaReserva;
    Byte TipoHistorico;
    bool EstoqueInicialPendente = false;
    double QuantEstoqueInicial = 0;

private:
    void Construir();
    // Close, the company condition and Condicao (bound to Parametros), open.
    bool Localizar(const QString& Condicao, const QVariantMap& Parametros, bool LimparOrdem);
    IConsultaPtr NovaConsulta();
    QString Texto(const char* Campo);
    // Rates, quantities and weights; money goes through Dinheiro.
    double Real(const char* Campo);
    void Definir(const char* Campo, const QVariant& Valor);
    void DefinirPreco(const char* Campo, Currency Valor);
    void VerificarDataInicializacao(TDateTime Data);
    void InicializarSeNecessario(TDateTime Data);
    void ExigirSetor(const char* Mensagem = "Setor inválido");
    void RegistrarEstoqueInicial(TDateTime Data, double Quant);
    int Setor() const { return FSetor.toInt(); }
    QString Empresa() const;
    int Usuario() const;
    // The code of a new row: the check-digit generator, the lowest free
    // code (profile 5) or the next number of the company's counter.
    QString ProximoCodigoLivre();
    QString ProximoCodigoNumerado();
    qint64 ProximoNumeroProduto();
    void GarantirTipoAlteravel(TDataSet& DataSet);

    // Similar products: the family's root while a load runs, and the depth.
    QString ProdutoRaiz;
    bool ApenasSaiListaPrecos = false;
    int ProfundidadeSemelhantes = 0;

    QVariant FSetor{1};
    int FPedidoId = 0;
    bool FVerificarEstoque = true;
    IEstoquePtr FEstoque;
};
