// Unit fmDlgPesquisaUsuario: the search over users and groups, by code or
// name, that many screens use to pick one.
#pragma once

#include <fmDlgPesquisaPessoa.h>
#include <uAppCore.h>

class TfrmDlgPesquisaUsuario : public TfrmDlgPesquisaPessoa {
    Q_OBJECT
public:
    // Bits of Filtro; the others have no effect.
    enum { fpInativos = 1, fpSoUsuarios = 4, fpSoGrupos = 8 };

    explicit TfrmDlgPesquisaUsuario(QWidget* Owner = nullptr);

    // Resultado is always a new bundle; on Ok it holds the chosen row's
    // "codigo" and "nome" and the result is true.
    static bool PesquisarUsuario(IBundlePtr& Resultado, int Filtro);

    int Filtro = 0;

protected:
    void CampoAlterado() override;
    void MontarSQL() override;

private:
    void CriarComponentes();
};
