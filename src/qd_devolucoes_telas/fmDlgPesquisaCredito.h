// Unit fmDlgPesquisaCredito: "Pesquisa de Créditos": the credits that sales
// returns gave, found by customer, CPF/CNPJ, day, return, note key or order;
// the edits under the grid repeat the chosen row.
#pragma once

#include <fmDlgPesquisa.h>
#include <uAppCore.h>

class TDBEdit;

class TfrmDlgPesquisaCredito : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCredito(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "num_credito", the chosen
    // movement's id as text, and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
    void AposPesquisar() override;
};
