// Unit fmDlgPesquisaCodDesc: the search over a table of an integer code and a
// description; a concrete dialog only names the two columns and the table.
#pragma once

#include "fmDlgPesquisa.h"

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
