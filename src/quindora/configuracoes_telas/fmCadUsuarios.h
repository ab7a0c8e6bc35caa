// Unit fmCadUsuarios: the users: identity, address, contact, the supervisor,
// seller and inactive flags, group membership and the password. The rights
// each user holds are edited from here.
#pragma once

#include <fmCadPessoa.h>

class QLabel;
class TDBCheckBox;
class TDBGrid;
class TDBMemo;
class TUsuarios;
class TztButton;

class TfrmCadUsuarios : public TfrmCadPessoa {
    Q_OBJECT
public:
    explicit TfrmCadUsuarios(QWidget* Owner = nullptr);
    ~TfrmCadUsuarios() override;

    TUsuarios& Usuarios() const { return *FUsuarios; }

    TDBEdit* edtEndereco{};
    TDBEdit* edtBairro{};
    TDBEdit* edtCEP{};
    TDBEdit* edtFone{};
    TDBEdit* edtEMail{};
    TDBMemo* memObservacoes{};
    TDBCheckBox* dckSupervisorGeral{};
    TDBCheckBox* dckSupervisorCx{};
    TDBCheckBox* DBCheckBox1{};
    TDBCheckBox* dckVendedor{};
    QLabel* lblGrupos{};
    TDBGrid* dbgGrupos{};
    QLabel* lblNovaSenha{};
    TztEdit* edtNovaSenha{};
    QLabel* lblConfirmeSenha{};
    TztEdit* edtConfirmeSenha{};
    TztButton* btnAlterarSenha{};
    TztButton* btnGerenciarAcessos{};

    void edtCodigoExitUsuario();
    void btnGerenciarAcessosClick();

protected:
    // The rights editor for the user; tests replace it.
    virtual void EditarPermissoes(int Codigo);

    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void AntesExcluir() override;

private:
    void CriarComponentes();
    void MostrarSenhas(bool Visiveis);

    TUsuarios* FUsuarios{};
    TDataSource dsGrupos;
};
