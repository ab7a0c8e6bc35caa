// Unit fmLanNFeEntRetornoEmGarantiaRMA: the entry of the NF-e with which the
// manufacturer returns an RMA's product under warranty, RMA status "3" to
// "8". The number typed under "No. RMA" (of any company) replaces the
// note's items with the RMA's product at the sale's price; the save is
// TGravacaoRetornoGarantiaRMA: the goods enter sector 9 without touching the
// product's cost, and once the note is stored the RMA moves in the same
// transaction.
#pragma once

#include <fmLanNFeEntOutras.h>

class TfrmLanNFeEntRetornoEmGarantiaRMA : public TfrmLanNFeEntOutras {
    Q_OBJECT
public:
    explicit TfrmLanNFeEntRetornoEmGarantiaRMA(QWidget* Owner = nullptr);

    // Leaving "No. RMA": a number other than 0 loads its RMA.
    void CarregarRMA();

    QString GetSQLTiposNota() override;
    QString GetTextoHistorico() override;

protected:
    void AfterConstruction() override;
    void PesquisarPedido() override;
    // At least one item, then the base's checks.
    void ValidarCabecalho() override;
    void CarregarSetores() override;
    std::unique_ptr<TGravacaoNotaLancada> CriarGravacao() override;
};
