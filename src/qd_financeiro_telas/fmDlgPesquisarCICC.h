// Unit fmDlgPesquisarCICC: the search of the internal chart's codes (CICC)
// by code or description, each a prefix of what is typed.
#pragma once

#include <fmDlgPesquisa.h>
#include <uAppCore.h>

class TfrmDlgPesquisarCICC : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisarCICC(QWidget* Owner = nullptr);

    enum { CampoPorCICC = 0, CampoPorDescricao = 1 };

    // Dados is always a new bundle; on Ok it holds "codigo" and "descricao"
    // of the chosen row and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
};
