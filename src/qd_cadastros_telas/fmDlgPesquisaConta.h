// Unit fmDlgPesquisaConta: "Pesquisa Conta", the company's financial accounts
// by name, number, customer or supplier, restricted to the kinds the caller
// asks for.
#pragma once

#include <fmDlgPesquisa.h>

class TDBEdit;

class TfrmDlgPesquisaConta : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    // The search fields, in the order of the field list.
    enum TCampo { CampoNome = 0, CampoNumero, CampoCliente, CampoFornecedor };
    // The bits of Tipos: 1 groups, 2 debit accounts, 4 credit accounts, 8 only
    // accounts of no customer or supplier; -1 or 7 every kind.
    enum : int { TipoGrupo = 1, TipoDebito = 2, TipoCredito = 4, TipoSemDono = 8 };

    explicit TfrmDlgPesquisaConta(QWidget* Owner = nullptr);

    // On Ok true with the chosen account's id; ContaID untouched otherwise.
    static bool Executar(int& ContaID, int Tipos);

    int Tipos = -1;
    TDBEdit* edtNome{};
    TDBEdit* edtNumero{};
    TDBEdit* edtProprietario{};

protected:
    void MontarSQL() override;
};
