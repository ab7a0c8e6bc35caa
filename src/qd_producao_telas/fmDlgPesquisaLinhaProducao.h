// Unit fmDlgPesquisaLinhaProducao: "Pesquisa linhas de Producao": the
// production lines by code or description.
#pragma once

#include <fmDlgPesquisa.h>

class TfrmDlgPesquisaLinhaProducao : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaLinhaProducao(QWidget* Owner = nullptr);
    static bool Pesquisar(int& Codigo);

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
};
