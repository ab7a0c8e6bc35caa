// Unit fmDlgPesquisaCEP: the search over the postal-code registry, by code
// or street, for the screens that fill an address from the chosen code.
#pragma once

#include "fmDlgPesquisa.h"

#include <uAppCore.h>

class TfrmDlgPesquisaCEP : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCEP(QWidget* Owner = nullptr);

    enum { CampoPorCEP = 0, CampoPorLogradouro = 1 };

    // Dados is always a new bundle; on Ok it holds the chosen code's "cep",
    // "endereco" (street type and street), "complemento" (the numbers the
    // code covers), "nome_bairro", "nome_cidade", "cod_ibge" and "uf", and
    // the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    // An empty text is refused: the registry holds the whole country.
    void ValidarPesquisa() override;
    void CampoAlterado() override;
    void MontarSQL() override;

private:
    void CriarComponentes();
};
