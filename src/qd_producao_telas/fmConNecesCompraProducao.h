// Unit fmConNecesCompraProducao: "Análise da Necessidade de Compra -
// Produção": the finished products to produce (by default the month's plan
// of the production map), the raw materials they need against the stock in
// their purchase units, the quantities, prices, IPI and suppliers typed per
// material, the total per supplier (a tree, and per supplier the rows that
// go to a new purchase order), the quotation sheet, and the list saved to
// and recovered from a file.
#pragma once

#include <fmToolBarForm.h>
#include <uNecesCompraProducao.h>

#include <functional>
#include <utility>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class TztEdit;

class TfrmConNecesCompraProducao : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmConNecesCompraProducao(QWidget* Owner = nullptr);

    // What this screen opens of libraries it does not link; the hub sets it.
    struct TServicos {
        // The purchase-order screen with a new order of the supplier and
        // lines filled in, left open for the user to complete and save.
        std::function<void(const TPedidoCompraNecessidade& Pedido)> AbrirPedidoCompra;
    };
    static TServicos& Servicos();

    void edtCodProdutoExit();
    void btnLancarClick();
    void btnAnalisarClick();
    void btnNovoClick();
    // A typed cell of the need grid goes to its row; a refused value is
    // told and the row shows what it keeps.
    void CelulaAlterada(int Linha, int Coluna);
    // "Visualizar Resumo Geral": the supplier tree.
    void btnResumoGeralClick();
    // "Visualizar Resumo Analítico": the suppliers of the summary, the first
    // one's rows shown.
    void btnResumoAnaliticoClick();
    void cboFornecedorChange();
    // "Gerar Pedido Compra": the supplier shown to a new purchase order, and
    // a line in the history memo.
    void btnGerarPedidoCompraClick();
    // "Gerar Planilha de Cotação": the summary rows of every supplier through
    // the grid exporter (Excel by default). Arquivo empty: the exporter's
    // dialog asks the format and the name.
    bool GerarPlanilhaCotacao(const QString& Arquivo = {});
    // F3 on the need grid: the supplier search, its choice to the current row.
    void PesquisarFornecedor();
    // Enter in the need grid: the cell it goes to from Linha, Coluna. It
    // walks "A Pedir", "Preço Unt.", "IPI (%)", "Referencia Forn." and "Cod.
    // Forn.", then the next row's "A Pedir" (the last row stays the last).
    static std::pair<int, int> CelulaSeguinte(int Linha, int Coluna, int Linhas);
    void SalvarNecessidade(const QString& Arquivo);
    void RecuperarNecessidade(const QString& Arquivo);
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    QDate Hoje;
    TNecesCompraProducao Necessidade;

    TztEdit* edtCodProduto{};
    TztEdit* edtDescricaoProd{};
    TztEdit* edtQtdProduzir{};
    QPushButton* btnLancar{};
    QTableWidget* dbgProdProduzir{};
    QPushButton* btnAnalisar{};
    QPushButton* btnNovo{};
    QTabWidget* pgcNecessidade{};
    QTableWidget* dbgNecesCompra{};
    TztEdit* edtTotal{};
    QWidget* tbsNecessidade{};
    QWidget* tbsResumoAnalitico{};
    QWidget* tbsResumoGeral{};
    QComboBox* cboFornecedor{};
    QTableWidget* dbgResumo{};
    QLabel* lblItens{};
    TztEdit* edtTotalResumoAnalitico{};
    QPushButton* btnGerarPedidoCompra{};
    QPlainTextEdit* mmoResumo{};
    QTreeWidget* vstResumo{};
    TztEdit* edtVrTotal{};
    QPushButton* btnGerarPlanilhaCotacao{};

    // Grid columns, by the index the checks use.
    enum { colUnd = 6, colAPedir = 7, colPreco = 8, colIPI = 9, colSubTotal = 10, colRefForn = 11, colCodForn = 12 };

private:
    void MostrarProdutos();
    void MostrarNecessidades();
    // The summaries need typed rows: the refusals of both buttons.
    void ExigirResumo(const QString& ListaVazia);
    void MostrarAba(QWidget* Aba);
    bool FMostrando = false;
    bool FTrocandoAba = false;
};
