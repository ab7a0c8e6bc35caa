// Unit fmManGruposCliente: customers moved between customer groups
// (cliente.grupo_id) by dragging them onto a group of the tree.
#pragma once

#include <fmCustomManGrupos.h>

class TfrmManGruposCliente : public TfrmCustomManGrupos {
    Q_OBJECT
public:
    explicit TfrmManGruposCliente(QWidget* Owner = nullptr);

protected:
    void CarregarArvore() override;
};
