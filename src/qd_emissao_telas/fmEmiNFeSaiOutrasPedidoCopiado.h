// Unit fmEmiNFeSaiOutrasPedidoCopiado: the NF-e other-operation note typed from
// a sale order or service order, copied for convenience: the order is
// neither invoiced nor referred to in the electronic document.
#pragma once

#include "fmEmiNFeSaiOutras.h"

class TfrmEmiNFeSaiOutrasEspecial : public TfrmEmiNFeSaiOutras {
    Q_OBJECT
public:
    explicit TfrmEmiNFeSaiOutrasEspecial(QWidget* Owner = nullptr);

protected:
    QString ObterSQLTiposNota() override;
    // The order copied into the note instead of the base's loading.
    void PedidoAlterado(TField& Campo) override;
};
