// Unit uGravacaoRetornoGarantiaRMA: the save of the NF-e with which the
// manufacturer returns an RMA's product under warranty. The note names its
// RMA (rma_id of the header), its goods come back into the note's sector
// without touching the product's cost (the note is the manufacturer's, not
// a purchase), it serves no purchase order, and once it is stored the RMA
// records its return note in the same transaction.
#pragma once

#include "uGravacaoNotaEntrada.h"

class TGravacaoRetornoGarantiaRMA : public TGravacaoNotaEntrada {
public:
    using TGravacaoNotaEntrada::TGravacaoNotaEntrada;

    // The number the screen's order box holds is the RMA's, never a
    // purchase order's: no order is served.
    void PrepararGravacao() override;
    QString GetSQLInsertNota() override;
    void DoBaixarEstoque(int NotaId) override;
    // The inbound rule on notes without an order, then the RMA's return.
    void ConferirPedidoCompra(int NotaId) override;
};
