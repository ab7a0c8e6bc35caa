// Unit fmDlgPesquisaEntregadores: the search over the delivery persons, by
// code, name or nickname.
#pragma once

#include <fmDlgPesquisaPessoa.h>

#include <uAppCore.h>

class TfrmDlgPesquisaEntregadores : public TfrmDlgPesquisaPessoa {
    Q_OBJECT
public:
    enum { CampoPorApelido = 2 };

    explicit TfrmDlgPesquisaEntregadores(QWidget* Owner = nullptr);

    // Resultado is always a new bundle; on Ok it holds the chosen row's
    // "codigo" and "nome", and the result is true.
    static bool Pesquisar(IBundlePtr& Resultado, bool ExibirInativos);

    bool ExibirInativos = false;

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
};
