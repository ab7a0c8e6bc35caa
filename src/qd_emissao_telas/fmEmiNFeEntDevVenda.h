// Unit fmEmiNFeEntDevVenda: the NF-e of a customer's return of goods sold,
// typed, loaded from an open sales return (number field) or from the sold
// document ("Carregar Doc."). Its items need only their PIS and COFINS
// CSTs and a sales-return CFOP; the seller's commissions come back.
#pragma once

#include "fmEmiNFeEntOutras.h"

class TfrmEmiNFeEntDevVenda : public TfrmEmiNFeEntOutras {
    Q_OBJECT
public:
    explicit TfrmEmiNFeEntDevVenda(QWidget* Owner = nullptr);

protected:
    void AfterConstruction() override;
    QString ObterSQLTiposNota() override;
    QString ObterTextoHistorico() override;
    void ValidarCabecalho() override {}
    void ValidarComplemento() override {}
    void ValidarItem(TDataSet& Itens) override { ValidarCSTPISCOFINS(Itens); }
    void ValidarCFOPItemUF(const QString& CFOP) override;
    // Nothing when the loaded sales return had its stock posted already.
    void AtualizarEstoque(int NotaId, int Modo) override;
};
