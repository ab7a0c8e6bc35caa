// Unit fmDlgEstatisticaProduto: everything the company knows about one
// product on six pages (purchases against sales, price history, consumption,
// stock, characteristics, last purchases and sales). It opens at once with
// the registry data and fills the other figures as their background tasks
// finish, each area greyed until its figure arrives.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <DB.h>
#include <DBClient.h>
#include <dmConsulta.h>
#include <uTasks.h>

#include <QString>

#include <array>
#include <initializer_list>
#include <memory>

class QJsonObject;
class QLabel;
class QProgressBar;
class QTabWidget;
class TAction;
class TActionList;
class TChart;
class TDBEdit;
class TztDBGrid;
class TztEdit;

// The consumption chart's figures: the exits of each month of last year and
// of this year, read from the stock-exits task's answer (months without an
// exit stay 0).
struct TConsumoMensal {
    std::array<double, 12> AnoPassado{};
    std::array<double, 12> AnoCorrente{};

    static TConsumoMensal Ler(const QJsonObject& Resposta, int AnoCorrente);
    // The three-month moving average: point k (0 to 12) is the mean of the
    // three months before month k + 1 of this year (point 0: last year's
    // October to December; point 12: this year's last quarter).
    std::array<double, 13> MM3() const;
};

class TfrmDlgEstatisticaProduto : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgEstatisticaProduto(QWidget* Owner = nullptr);
    ~TfrmDlgEstatisticaProduto() override;

    // Shows the statistics of CodProduto modally and frees the dialog.
    static void Exibir(const QString& CodProduto);

    virtual void AtualizarInformacoes();
    virtual QString GetCodigoProduto();
    virtual void IndicarCarregamento();
    virtual void IniciarTarefas();
    virtual void LimparInformacoes();
    virtual void CarregarInformacoes();

    QString CodProduto;

    // The dialog's own runner: closing waits for its tasks only.
    std::unique_ptr<TBackgroundTaskRunner> Runner;
    int Contador = 0;

    IConsultaPtr qryProduto;
    IConsultaPtr qryEstoqueSetor;
    IConsultaPtr qryReservas;
    IConsultaPtr qryAguardandoChegada;
    TClientDataSet cdsHistCompras;
    TClientDataSet cdsHistVendas;
    TDataSource dsProduto, dsEstoqueSetor, dsReservas, dsAguardandoChegada, dsHistCompras, dsHistVendas;

    QTabWidget* pgcEstatisticas{};
    QWidget* tabComprasVendas{};
    QWidget* tabHistPrecos{};
    QWidget* tabConsumo{};
    QWidget* tabEstoque{};
    QWidget* tabCaracteristicas{};
    QWidget* tabUltimasComprasVendas{};
    TActionList* ActionList1{};
    TAction* actComprasVendas{};
    TAction* actHistPrecos{};
    TAction* actConsumo{};
    TAction* actEstoque{};
    TAction* actCaracteristicas{};
    TAction* actUltimasComprasVendas{};

    QProgressBar* pbCarregando{};
    QLabel* lblCarregando{};
    TDBEdit* edtCusto{};
    TDBEdit* edtContabil{};

    // "Resumo das últimas movimentações": date and quantity of the last
    // purchase order, inbound note, sales order and outbound note.
    TztEdit* edtDataUltPedCompra{};
    TztEdit* edtQtdeUltPedCompra{};
    TztEdit* edtDataUltNFEntrada{};
    TztEdit* edtQtdeUltNFEntrada{};
    TztEdit* edtDataUltPedVenda{};
    TztEdit* edtQtdeUltPedVenda{};
    TztEdit* edtDataUltNFSaida{};
    TztEdit* edtQtdeUltNFSaida{};
    // "Media de Compras" and "Media de Vendas": four months and the mean.
    std::array<QLabel*, 4> lblMesCompra{};
    std::array<TztEdit*, 4> edtMesCompra{};
    TztEdit* edtMediaCompras{};
    std::array<QLabel*, 4> lblMesVenda{};
    std::array<TztEdit*, 4> edtMesVenda{};
    TztEdit* edtMediaVendas{};

    TChart* chtComprasVendas{};
    TChart* chtHistPrecos{};
    TChart* chtConsumo{};

    TztDBGrid* grdReservas{};
    TztDBGrid* grdEstoqueSetor{};
    TztDBGrid* grdAguardandoChegada{};
    TztDBGrid* grdHistCompras{};
    TztDBGrid* grdHistVendas{};
    // The grids' footers: "TOTAL" and the sums of the sector stock, the
    // quantity awaiting arrival.
    QLabel* lblTotalDisponivel{};
    QLabel* lblTotalReservado{};
    QLabel* lblTotalBloqueado{};
    QLabel* lblTotalAguardando{};

protected:
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

    void AvancarProgresso();
    // The figures of each task, on the user-interface thread.
    void CarregarHistCompras(TCustomTask& Task);
    void CarregarHistVendas(TCustomTask& Task);
    void CarregarUltPedCompra(TCustomTask& Task);
    void CarregarUltPedVenda(TCustomTask& Task);
    void CarregarMediaVendas(TCustomTask& Task);
    void CarregarMediaCompras(TCustomTask& Task);
    void CarregarGraficoComprasVendas(TCustomTask& Task);
    void CarregarGraficoHistPrecos(TCustomTask& Task);
    void CarregarGraficoMovEstoque(TCustomTask& Task);

private:
    // The shared steps of the handlers above.
    void CarregarHistorico(TCustomTask& Task, TClientDataSet& Historico, const char* Data,
                           std::initializer_list<const char*> Valores, TztEdit* EdtData, TztEdit* EdtQtde);
    void CarregarUltimoPedido(TCustomTask& Task, TztEdit* EdtData, TztEdit* EdtQtde);
    // Months PrimeiroMes to PrimeiroMes + 3 from today, labelled "mmm/yy".
    void CarregarMedia(TCustomTask& Task, std::array<QLabel*, 4>& Rotulos, std::array<TztEdit*, 4>& Meses,
                       TztEdit* Media, int PrimeiroMes);
    void CriarComponentes();
    QWidget* CriarCabecalho();
    void CriarPaginaComprasVendas();
    void CriarPaginaEstoque();
    void CriarPaginas();
    void AplicarDireitos();
    void AbrirEstoqueSetor();
    void AbrirReservas();
    void AbrirAguardandoChegada();
    // Grey with the hourglass while loading, white with the normal cursor
    // once the figure arrived.
    void Marcar(std::initializer_list<QWidget*> Areas, bool Carregando);

    bool FHistCompras = false;  // the rights to see the histories
    bool FHistVendas = false;
    int FPassosEsperados = 12;  // 3 steps of the load and one per task
};
