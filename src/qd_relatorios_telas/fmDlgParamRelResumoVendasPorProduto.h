// Unit fmDlgParamRelResumoVendasPorProduto: "Resumo de Vendas por Produto":
// the sales-summary dialog with, besides the seller and broker, a product
// group, subgroup, manufacturer and brand, each checked against its registry,
// and the product type. The summary gets [seller, broker, group, subgroup,
// manufacturer, brand, type], codes as typed, Null for a box left unchecked,
// the type as its position (0 all, 1 goods, 2 services).
#pragma once

#include "fmDlgParamRelResumoVendas.h"

class QComboBox;

class TfrmDlgParamRelResumoVendasPorProduto : public TfrmDlgParamRelResumoVendas {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelResumoVendasPorProduto(QWidget* Owner = nullptr);

    struct TFiltroProduto {
        QCheckBox* Marcado{};
        TztEdit* Codigo{};
        QToolButton* Busca{};
        TztEdit* Descricao{};
    };
    TFiltroProduto Grupo, Subgrupo, Fabricante, Marca;
    QComboBox* cbxTipo{};

protected:
    // Raises EValidationError for a checked code its registry lacks.
    void ObterParametros(QVariant& Parametros) override;

private:
    void CriarComponentes();
};
