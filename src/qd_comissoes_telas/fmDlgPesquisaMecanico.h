// Unit fmDlgPesquisaMecanico: "Pesquisa Mecânico/Auxiliar", the active
// mechanics and auxiliaries of the current company by code, name or
// nickname (the nickname chosen at first).
#pragma once

#include <fmDlgPesquisaPessoa.h>

class TfrmDlgPesquisaMecanico : public TfrmDlgPesquisaPessoa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaMecanico(QWidget* Owner = nullptr);

    // On Ok true with the chosen mechanic's code and name; otherwise false
    // and both untouched.
    static bool Pesquisar(int& Codigo, QString& Nome);

    TDBEdit* edtApelido{};

protected:
    void FormCreate() override;
    void MontarSQL() override;
};
