// Unit fmEmiNFeSaiEntregaClienteRMA: the NF-e that delivers an RMA's
// repaired product back to its customer (CFOP 5949/6949), RMA status "8" to
// "9", which concludes it. The recipient proposed is the RMA's customer.
#pragma once

#include "fmCustomEmiNFeSaiRMA.h"

class TfrmEmiNFeSaiEntregaClienteRMA : public TfrmCustomEmiNFeSaiRMA {
    Q_OBJECT
public:
    explicit TfrmEmiNFeSaiEntregaClienteRMA(QWidget* Owner = nullptr);

protected:
    void CarregarRMA(TField* Campo) override;
    TNotaRMA NotaRMA() const override { return TNotaRMA::Entrega; }
    QString HistoricoEstoque() const override { return QStringLiteral("NF SAI No: %s"); }
    void AvancarRMA(int RmaId, int NotaId) override;
};
