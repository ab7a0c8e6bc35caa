// Unit fmCadGruposUsuarios: the user groups, a code and a name; the rights a
// group gives its members are edited from here.
#pragma once

#include <fmCadPessoa.h>

class TGruposUsuarios;
class TSpeedButton;
class TztButton;

class TfrmCadGruposUsuarios : public TfrmCadPessoa {
    Q_OBJECT
public:
    explicit TfrmCadGruposUsuarios(QWidget* Owner = nullptr);
    ~TfrmCadGruposUsuarios() override;

    TGruposUsuarios& Grupos() const { return *FGrupos; }
    TSpeedButton* spdPesquisa{};
    TztButton* btnPermissoes{};

    void edtCodigoExitGrupo();
    void Pesquisar();
    void btnPermissoesClick();

protected:
    // The group search; true with the chosen group's code. Tests replace it.
    virtual bool EscolherGrupo(int& Codigo);
    // The rights editor for the group; tests replace it.
    virtual void EditarPermissoes(int Codigo);

    void Gravar() override;
    void Excluir() override;
    void AntesExcluir() override;

private:
    void CriarComponentes();

    TGruposUsuarios* FGrupos{};
};
