// Unit fmCadUsuariosRemotos: the registry of the accounts for access from
// outside the program: name, password, whether access is authorised, and the
// customer and seller each account acts for.
#pragma once

#include <fmCadDataSet.h>

class QLabel;
class QPushButton;
class TDBCheckBox;
class TDBEdit;
class TUsuariosRemotos;
class TztEdit;

class TfrmCadUsuariosRemotos : public TfrmCadDataSet {
    Q_OBJECT
public:
    explicit TfrmCadUsuariosRemotos(QWidget* Owner = nullptr);
    ~TfrmCadUsuariosRemotos() override;

    void FormKeyDown(Word& Key, TShiftState Shift) override;

    QLabel* lblCodigo{};
    TztEdit* edtCodigo{};
    TSpeedButton* spdFind{};
    QLabel* lblNome{};
    TDBEdit* edtNome{};
    QLabel* lblSenha{};
    TDBEdit* edtSenha{};
    QLabel* lblConfirmeSenha{};
    TztEdit* edtConfirmeSenha{};
    QPushButton* btnSetPassword{};
    TDBCheckBox* chkAcessoAutorizado{};
    QLabel* lblCliente{};
    TDBEdit* edtCodCliente{};
    TSpeedButton* spdFindCliente{};
    TztEdit* edtNomeCliente{};
    QLabel* lblVendedor{};
    TDBEdit* edtCodVendedor{};
    TSpeedButton* spdFindVendedor{};
    TztEdit* edtNomeVendedor{};

    TUsuariosRemotos* UsuariosRemotos() const { return FUsuarios; }
    // The two password fields while a new account is typed, the button otherwise.
    void MostrarCamposSenha(bool Mostrar);

protected:
    void FormCreate() override;

    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void AntesExcluir() override;
    void DSDadosStateChange() override;
    void edtCodigoExit();
    void spdFindClick();
    void spdFindClienteClick();
    void spdFindVendedorClick();
    void btnSetPasswordClick();
    void DSDadosDataChange(TField* Field);

private:
    void CriarComponentes();
    // Post, write and commit in the screen's transaction; rolled back on error.
    void GravarConta();
    void MostrarCliente(bool Alterado);
    void MostrarVendedor();
    TUsuariosRemotos* FUsuarios = nullptr;  // owned by the form
};
