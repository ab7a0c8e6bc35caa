// Unit fmDlgConsultaSituacaoCliente: everything a salesperson or credit
// clerk needs of one customer before selling on credit: identity, account,
// titles paid and to pay, the overdue ones with interest and fine, the
// purchases and the observations.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <DB.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCoreValores.h>

#include <memory>

class QLabel;
class QTabWidget;
class TAction;
class TActionList;
class TChart;
class TClientes;
class TDBEdit;
class TNumEdit;
class TztDBGrid;
class TztEdit;

// The amounts of one overdue title, as of Hoje: interest by the month of 30
// days, the fine once, and what is left to pay.
struct TEncargosAtraso {
    int DiasAtraso = 0;
    Currency Juros, Multa, EmAberto;
};
TEncargosAtraso CalcularEncargosAtraso(TDateTime Vencimento, TDateTime Hoje, Currency ValorNominal,
                                       Currency Desconto, Currency ValorPago, double PercJurosMes,
                                       double PercMulta);

class TfrmDlgConsultaSituacaoCliente : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgConsultaSituacaoCliente(QWidget* Owner = nullptr);
    ~TfrmDlgConsultaSituacaoCliente() override;

    static void Executar(int CodCliente);

    std::unique_ptr<TClientes> Clientes;
    int CodCliente = 0;
    IConnectionSessionPtr Sessao;
    IConsultaPtr Consulta;

    IConsultaPtr qryDadosConta;
    IConsultaPtr qrySituacaoFinanceira;
    IConsultaPtr qryTitulosEmAtraso;
    IConsultaPtr qryComprasPorPagamento;
    IConsultaPtr qryResumoProdutosComprados;
    IConsultaPtr qryDocumentosProduto;
    IConsultaPtr qryPedidosPendentes;
    IConsultaPtr qryItensPedido;
    TDataSource dsClientes, dsDadosConta, dsSituacaoFinanceira, dsTitulosEmAtraso, dsComprasPorPagamento,
        dsResumoProdutosComprados, dsHistorico, dsDocumentosProduto, dsPedidosPendentes, dsItensPedido;

    QTabWidget* pgcSituacao{};
    QWidget* tabFinanceiro{};
    QWidget* tabProdutosComprados{};
    QWidget* tabComprasPorPgto{};
    QWidget* tabDavPvPendentes{};
    QWidget* tabObservacoes{};
    QWidget* tabResumoCompras{};
    TActionList* ActionList1{};
    TAction* actFinanceiro{};
    TAction* actProdutosComprados{};
    TAction* actComprasPorPgto{};
    TAction* actDavPvPendentes{};
    TAction* actObservacoes{};
    TAction* actResumoCompras{};
    QList<QWidget*> ControlesFone;
    TNumEdit* edtCreditoDisponivel{};
    TztEdit* edtQtdPagosEmDia{};
    TNumEdit* edtVrPagosEmDia{};
    TztEdit* edtQtdPagosEmAtraso{};
    TNumEdit* edtVrPagosEmAtraso{};
    TztEdit* edtQtdAVencer{};
    TNumEdit* edtVrAVencer{};
    TztEdit* edtQtdEmAtraso{};
    TNumEdit* edtTotalEmAtraso{};
    TNumEdit* edtMaiorCompra{};
    TNumEdit* edtMenorCompra{};
    TNumEdit* edtMediaCompras{};
    TNumEdit* edtMes[4]{};
    QLabel* lblMes[4]{};
    TNumEdit* edtMediaMeses{};
    TztDBGrid* grdTitulosEmAtraso{};
    TztDBGrid* grdProdutosComprados{};
    TztDBGrid* grdDocumentosProduto{};
    TChart* chtComprasPorPgto{};
    TztDBGrid* grdPedidosPendentes{};
    TztDBGrid* grdItensPedido{};

protected:
    void FormShow() override;
    void btnAjudaClick();
    void CarregarComprasUltimosMeses();
    void CarregarHistoricoCompras();
    void CarregarResumoFinanceiro();
    void CarregarProdutosComprados();
    void CarregarDocumentosProduto();
    void CarregarGraficoComprasPorPgto();
    void CarregarPedidosPendentes();
    void CarregarItensPedido();
    // The line total of the price strategies: the discount one when
    // acrescimo_desconto is "D", the surcharge one otherwise.
    static Currency CalcularTotalItem(TDataSet& Item);

private:
    void CriarComponentes();
    QWidget* CriarCabecalho();
    void CriarPaginaFinanceiro();
    void CriarPaginaPedidosPendentes();
    void CriarPaginas();
    void qryTitulosEmAtrasoCalcFields(TDataSet& DataSet);
};
