// Unit fmEmiNF1SaiOutrasPedidoCopiado: the model-1 other-operation note typed
// from a sale order or service order, copied for convenience: the order is
// neither invoiced nor referred to, and no stock is written off for it.
#pragma once

#include "fmEmiNF1SaiOutras.h"

class TfrmEmiNF1SaiOutrasEspecial : public TfrmEmiNF1SaiOutras {
    Q_OBJECT
public:
    explicit TfrmEmiNF1SaiOutrasEspecial(QWidget* Owner = nullptr);

protected:
    QString ObterSQLTiposNota() override;
    QString ObterTextoHistorico() override;
    // The order copied into the note instead of the base's loading.
    void PedidoAlterado(TField& Campo) override;
};
