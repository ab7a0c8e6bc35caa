// Unit fmDlgInventario: the choices of the inventory report ("Relatório de
// Inventário"): price, order, product type, sector and supplier.
#pragma once

#include <fmDlgOkCancelHelp.h>

#include <QVariant>

class QComboBox;
class QLabel;
class QRadioButton;

class TfrmDlgInventario : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgInventario(QWidget* Owner = nullptr);

    // Shows the dialog modally; false when cancelled. TipoPreco 0 "Compra",
    // 1 "Venda", 2 "Custo"; Ordem 0 "Código", 1 "Alfabética"; TipoProduto
    // Null or the chosen type's code; SetorId and FornecedorId -1 when none.
    static bool Executar(bool ExibirSetor, int& TipoPreco, int& FornecedorId, QVariant& TipoProduto, int& SetorId,
                         int& Ordem);

    // The lists of the company's sectors and suppliers; the sector's only when shown.
    void Carregar(bool ExibirSetor);
    int TipoPreco() const;
    int Ordem() const;
    QVariant TipoProduto() const;
    int SetorId() const;
    int FornecedorId() const;

    QRadioButton* rbCompra{};
    QRadioButton* rbVenda{};
    QRadioButton* rbCusto{};
    QRadioButton* rbCodigo{};
    QRadioButton* rbAlfabetica{};
    QLabel* lblSetor{};
    QComboBox* cbxSetor{};
    QComboBox* cbxTipo{};
    QComboBox* cbxFabrica{};

protected:
    // Delete in the type list clears the choice.
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    bool FExibirSetor = false;
};
