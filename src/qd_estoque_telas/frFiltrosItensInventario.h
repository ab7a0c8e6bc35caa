// Unit frFiltrosItensInventario: the product filter frame adapted to an
// inventory's items: the code, quantity and prices are the item's own
// ("inventarios_items i"), everything else the product's.
#pragma once

#include <frCustomFiltrosProduto.h>

class TfmeFiltrosItensInventario : public TfmeCustomFiltrosProduto {
    Q_OBJECT
public:
    explicit TfmeFiltrosItensInventario(QWidget* Owner = nullptr);

    // The whole condition built here, over the item's columns where it has them.
    void MontarCriterios(QString& Where) override;

protected:
    // Only the comparator and the values: the quantity is the item's.
    void AtualizarVisibilidadeEstoque() override;
};
