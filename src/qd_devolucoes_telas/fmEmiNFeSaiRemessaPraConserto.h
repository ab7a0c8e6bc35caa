// Unit fmEmiNFeSaiRemessaPraConserto: the NF-e that ships an RMA's product
// to its manufacturer for repair (CFOP 5915/6915), RMA status "2" to "3".
// The recipient proposed is the customer registration with the
// manufacturer's CNPJ or CPF.
#pragma once

#include "fmCustomEmiNFeSaiRMA.h"

class TfrmEmiNFeSaiRemessaPraConserto : public TfrmCustomEmiNFeSaiRMA {
    Q_OBJECT
public:
    explicit TfrmEmiNFeSaiRemessaPraConserto(QWidget* Owner = nullptr);

protected:
    void CarregarRMA(TField* Campo) override;
    TNotaRMA NotaRMA() const override { return TNotaRMA::Remessa; }
    QString HistoricoEstoque() const override { return QStringLiteral("NF REM. No: %s"); }
    void AvancarRMA(int RmaId, int NotaId) override;
};
