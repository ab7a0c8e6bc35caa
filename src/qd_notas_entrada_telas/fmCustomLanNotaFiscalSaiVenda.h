// Unit fmCustomLanNotaFiscalSaiVenda: the outbound entry layer restricted to
// sales: a seller is required, the customer and its state come before any
// item, and the goods leave the station's own sector.
#pragma once

#include "fmCustomLanNotaFiscalSai.h"

class TfrmCustomLanNotaFiscalSaiVenda : public TfrmCustomLanNotaFiscalSai {
    Q_OBJECT
public:
    ~TfrmCustomLanNotaFiscalSaiVenda() override;

    QString GetSQLTiposNota() override;
    void DoAntesCarregarProduto() override;
    void ValidarCabecalho() override;
    virtual void ValidarVendedor();

    TAction* actMudaVendedor{};

protected:
    explicit TfrmCustomLanNotaFiscalSaiVenda(QWidget* Owner = nullptr);
    // Each item's quantity as typed (no unit factor) out of the station's sector.
    void PreencherGravacao(TGravacaoNotaLancada& G) override;
    void NovaNotaSaida() override;
};
