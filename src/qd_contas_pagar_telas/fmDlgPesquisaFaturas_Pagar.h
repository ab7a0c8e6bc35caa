// Unit fmDlgPesquisaFaturas_Pagar: the search of the supplier invoices
// (kind "P" only) by number, issue date or supplier name.
#pragma once

#include <fmDlgPesquisaFaturas.h>

class TfrmDlgPesquisaFaturas_Pagar : public TfrmDlgPesquisaFaturas {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaFaturas_Pagar(QWidget* Owner = nullptr);

    // On OK: true, and Dados holds "documento", "data_emissao" (as text),
    // "nome" (the supplier's) and "cliente_id" (the supplier's code).
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    void MontarSQL() override;
    QString CampoOrdenacao(TColumn& Column) override;
};
