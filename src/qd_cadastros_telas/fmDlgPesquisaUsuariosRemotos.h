// Unit fmDlgPesquisaUsuariosRemotos: the search of the remote users by code or
// name, with the chosen account's customer and access shown below the grid.
#pragma once

#include <fmDlgPesquisaPessoa.h>

class TfrmDlgPesquisaUsuariosRemotos : public TfrmDlgPesquisaPessoa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaUsuariosRemotos(QWidget* Owner = nullptr);

    // True on Ok, with the chosen account's id and user name.
    static bool Pesquisar(int& Id, QString& NomeUsuario);

    TDBEdit* edtAcessoAutorizado{};
    TDBEdit* edtCodCliente{};
    TDBEdit* edtNomeCliente{};

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
};
