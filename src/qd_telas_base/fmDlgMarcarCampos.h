// Unit fmDlgMarcarCampos: the column picker of the query screens, one
// check per grid column.
#pragma once

#include "fmDlgOkCancelHelp.h"

class QCheckBox;
class QLabel;
class QTreeWidget;
class TDBGrid;

class TfrmDlgMarcarCampos : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgMarcarCampos(QWidget* Owner = nullptr);

    void AdicionarCampo(const QString& Titulo, bool Marcado);
    int QtdCampos() const;
    bool Marcado(int Indice) const;

    QLabel* Label1{};
    QTreeWidget* ListView1{};
    QCheckBox* chkMarcarTodos{};

private:
    void chkMarcarTodosClick();
};

// The chooser over a grid's columns, in column order, titled by their
// captions (the field's label when a column has none) and ticked when shown;
// on OK each column is shown exactly when ticked. False when cancelled, and
// nothing changes then.
bool EscolherColunasDaGrade(TDBGrid& Grade);
