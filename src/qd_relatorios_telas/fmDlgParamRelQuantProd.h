// Unit fmDlgParamRelQuantProd: the choices of the dot-matrix "RELACAO
// QUANTITATIVA DE PRODUTOS": the product groups ticked (when "Por Classe:")
// and only the products in stock; it previews or prints and stays open.
#pragma once

#include <fmDlgParamRelMatricialBase.h>

class QCheckBox;
class QListWidget;
class QMenu;

class TfrmDlgParamRelQuantProd : public TfrmDlgParamRelMatricialBase {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelQuantProd(QWidget* Owner = nullptr);

    static void Abrir();

    QCheckBox* chkClasse{};
    QListWidget* ckbClasse{};  // each item's code in Qt::UserRole
    QMenu* popClasse{};        // the list's pop-up: "Marcar Todos", "Desmarcar Todos"
    QCheckBox* chkApenasEmEstoque{};

    // Ticks (or unticks) every group of the list.
    void MarcarTodos(bool Marcar);

protected:
    void GerarRelatorio(bool Imprimir) override;
};
