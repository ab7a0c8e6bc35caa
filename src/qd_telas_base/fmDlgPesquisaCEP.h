// Unit fmDlgPesquisaCEP: the search over the postal-code registry, by state,
// city, code or street, for the screens that fill an address from the
// chosen code.
#pragma once

#include "fmDlgPesquisa.h"

#include <uAppCore.h>

class QComboBox;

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

    // The state ("" for any, then every state by abbreviation) and the cities
    // of the chosen state ("" for any).
    QComboBox* lkEditUF{};
    QComboBox* dlcbCidade{};

protected:
    // An empty text with neither state nor city is refused: the registry
    // holds the whole country. With either, every code of it is listed.
    void ValidarPesquisa() override;
    void FormShow() override;
    void CampoAlterado() override;
    void MontarSQL() override;

private:
    void CriarComponentes();
    void CarregarEstados();
    void lkEditUFChange();
};
