// Unit fmDlgPesquisaVendedor: the search over the current company's active
// sellers and brokers, by code or name.
#pragma once

#include "fmDlgPesquisaPessoa.h"

#include <uAppCore.h>

class TfrmDlgPesquisaVendedor : public TfrmDlgPesquisaPessoa {
    Q_OBJECT
public:
    // Bits of Filtro: the kinds listed; with neither, every kind.
    enum { fvVendedores = 1, fvCorretores = 2 };

    explicit TfrmDlgPesquisaVendedor(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds the chosen row's "codigo"
    // (integer), "codigo_corretor" (Null without a broker) and "nome", and
    // the result is true.
    static bool Pesquisar(IBundlePtr& Dados, int Filtro);

    int Filtro = 0;

protected:
    void CampoAlterado() override;
    void MontarSQL() override;

private:
    void CriarComponentes();
};
