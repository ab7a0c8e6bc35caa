// Unit fmEmiNF1EntDevVenda: the model-1 note of a customer's return of goods
// sold, typed or loaded from the sold document ("Carregar Doc."); its items
// need only their PIS and COFINS CSTs and a sales-return CFOP.
#pragma once

#include "fmEmiNF1EntOutras.h"

class TfrmEmiNF1EntDevVenda : public TfrmEmiNF1EntOutras {
    Q_OBJECT
public:
    explicit TfrmEmiNF1EntDevVenda(QWidget* Owner = nullptr);

protected:
    void AfterConstruction() override;
    QString ObterSQLTiposNota() override;
    QString ObterTextoHistorico() override;
    void cdsDadosNovaNota(TDataSet& Dados) override;
    void ValidarCabecalho() override {}
    void ValidarComplemento() override {}
    void ValidarItem(TDataSet& Itens) override { ValidarCSTPISCOFINS(Itens); }
    void ValidarCFOPItemUF(const QString& CFOP) override;
    void AtualizarEstoque(int NotaId, int Modo) override;
};
