// Unit fmDlgPesquisaTabelaPrecos: "Pesquisa tabela de preços": the
// promotional price tables of the company by code, description or the day
// their validity starts or ends.
#pragma once

#include <fmDlgPesquisa.h>
#include <uAppCore.h>

class TfrmDlgPesquisaTabelaPrecos : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    enum { CampoCodigo = 0, CampoDescricao, CampoInicioVigencia, CampoFimVigencia };

    explicit TfrmDlgPesquisaTabelaPrecos(QWidget* Owner = nullptr);
    // Dados is always a new bundle; on Ok it holds "id" and "codigo" (both the
    // table's id) and "descricao", and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    void MontarSQL() override;
    void CampoAlterado() override;
    void AposPesquisar() override;
};
