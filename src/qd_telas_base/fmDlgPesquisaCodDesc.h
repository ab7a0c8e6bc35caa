// Unit fmDlgPesquisaCodDesc: the search over a table of an integer code and a
// description; a concrete dialog only names the two columns and the table.
#pragma once

#include "fmDlgPesquisa.h"

#include <Forms.h>
#include <uAppCore.h>

#include <memory>

class TfrmDlgPesquisaCodDesc : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCodDesc(QWidget* Owner = nullptr);

    // The code and the description of Query1's current row.
    QVariant GetCodigo() const;
    QString GetDescricao() const;

    enum { CampoPorCodigo = 0, CampoPorDescricao = 1 };

protected:
    virtual QString CampoCodigo() const = 0;
    virtual QString CampoDescricao() const = 0;
    virtual QString NomeTabela() const = 0;

    void FormCreate() override;
    void MontarSQL() override;
};

// The modal run of a search dialog: Dados is always a new bundle; on Ok,
// Preencher fills it from the dialog (its chosen row is Query1's current one)
// and the result is true.
template <class TDialogo, class TPreencher>
bool ExecutarPesquisaCodDesc(IBundlePtr& Dados, TPreencher Preencher) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TDialogo> dialogo(TForm::Create<TDialogo>());
    if (dialogo->ShowModal() != mrOk) return false;
    Preencher(*dialogo, *Dados);
    return true;
}
