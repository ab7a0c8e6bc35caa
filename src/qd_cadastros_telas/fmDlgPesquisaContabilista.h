// Unit fmDlgPesquisaContabilista: the search over the accountants of every
// company, by code or name.
#pragma once

#include <fmDlgPesquisaPessoa.h>
#include <uAppCore.h>

class TfrmDlgPesquisaContabilista : public TfrmDlgPesquisaPessoa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaContabilista(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" (integer) and
    // "nome" of the chosen row and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    void CampoAlterado() override;
    void MontarSQL() override;

private:
    void CriarComponentes();
};
