// Unit fmCadGruposClientes: the registry of the customer groups; a group that
// customers still belong to cannot be deleted.
#pragma once

#include <fmCad2Flds.h>

class TGruposClientes;

class TfrmCadGruposClientes : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadGruposClientes(QWidget* Owner = nullptr);
    ~TfrmCadGruposClientes() override;

    // The registry as an MDI child of the application.
    static void Exibir();

    TGruposClientes* GruposClientes() const { return FGrupos; }

protected:
    void FormCreate() override;

    void Gravar() override;
    void Excluir() override;
    void Pesquisar() override;
    void edtCodigoExit() override;

private:
    // The query right, unless a new group is being typed.
    void ExigirConsulta() const;
    TGruposClientes* FGrupos = nullptr;  // owned by the form
};
