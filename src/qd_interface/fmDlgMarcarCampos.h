// Unit fmDlgMarcarCampos: the column picker of the query screens, one
// check per grid column.
#pragma once

#include "fmDlgOkCancelHelp.h"

class QCheckBox;
class QLabel;
class QTreeWidget;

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
