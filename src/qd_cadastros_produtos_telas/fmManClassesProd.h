// Unit fmManClassesProd: products moved between product groups
// (produtos.aclasse) by dragging them onto a group of the tree.
#pragma once

#include <fmCustomManGrupos.h>

class TfrmManClassesProd : public TfrmCustomManGrupos {
    Q_OBJECT
public:
    explicit TfrmManClassesProd(QWidget* Owner = nullptr);

protected:
    void CarregarArvore() override;
};
