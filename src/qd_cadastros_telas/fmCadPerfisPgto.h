// Unit fmCadPerfisPgto: the registry of the payment profiles: the profile's
// description above the grid of its conditions (payment form and term). A
// profile is saved only with at least one condition. The screen asks for no
// rights of its own: the hub's action decides who opens it.
#pragma once

#include <fmCad2Flds.h>

class TPerfisPgto;
class TztDBGrid;

class TfrmCadPerfisPgto : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadPerfisPgto(QWidget* Owner = nullptr);
    ~TfrmCadPerfisPgto() override;

    QLabel* lblFormas{};
    TztDBGrid* dbgFormas_PGTO{};
    TDataSource DSItems;

    TPerfisPgto* PerfisPgto() const { return FPerfisPgto; }

protected:
    void FormCreate() override;

    void Incluir() override;
    void Gravar() override;
    // A code that names no profile keeps the focus: "Registro não encontrado".
    void edtCodigoExit() override;

private:
    void CriarComponentes();
    // The grid's columns offer the descriptions of the object's lists.
    void MontarColunas();
    TPerfisPgto* FPerfisPgto = nullptr;  // owned by the form
};
