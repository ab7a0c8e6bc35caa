// Unit fmConNecesCompraProducao: "Análise da Necessidade de Compra -
// Produção": the finished products to produce (by default the month's plan
// of the production map), the raw materials they need against the stock in
// their purchase units, the quantities, prices, IPI and suppliers typed per
// material, the total per supplier, and the list saved to and recovered
// from a file.
#pragma once

#include <fmToolBarForm.h>
#include <uNecesCompraProducao.h>

class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class TztEdit;

class TfrmConNecesCompraProducao : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmConNecesCompraProducao(QWidget* Owner = nullptr);

    void edtCodProdutoExit();
    void btnLancarClick();
    void btnAnalisarClick();
    void btnNovoClick();
    // A typed cell of the need grid goes to its row; a refused value is
    // told and the row shows what it keeps.
    void CelulaAlterada(int Linha, int Coluna);
    // "Visualizar Resumo Geral": the supplier tree.
    void btnResumoGeralClick();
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
    QTreeWidget* vstResumo{};
    TztEdit* edtVrTotal{};

    // Grid columns, by the index the checks use.
    enum { colUnd = 6, colAPedir = 7, colPreco = 8, colIPI = 9, colSubTotal = 10, colRefForn = 11, colCodForn = 12 };

private:
    void MostrarProdutos();
    void MostrarNecessidades();
    bool FMostrando = false;
};
