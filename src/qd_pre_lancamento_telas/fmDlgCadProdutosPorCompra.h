// Unit fmDlgCadProdutosPorCompra: the screen of uCadProdutosPorCompra. The
// pre-entry of a supplier's NF-e fills its list with the items no product
// matches; "&Gravar" registers them and closes with OK.
#pragma once

#include "uCadProdutosPorCompra.h"

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QMenu;
class QTabWidget;
class TDBCheckBox;
class TDBEdit;
class TDBMemo;
class TztDBGrid;
class TztDbValueCombobox;

class TfrmDlgCadProdutosPorCompra : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    // Cadastro (not owned) holds the rows and the rules; it outlives the dialog.
    explicit TfrmDlgCadProdutosPorCompra(TCadProdutosPorCompra& Cadastro, QWidget* Owner = nullptr);
    ~TfrmDlgCadProdutosPorCompra() override;

    // "&Gravar": registers the rows; closes with OK when every row went through.
    void btnOkClick();
    // F3 in the grid: the search of the current column's field (units,
    // groups, subgroups, manufacturer, brand, CST, NCM), its query right
    // checked first ("Acesso negado"); the choice written into the row.
    void PesquisarColuna(const QString& Campo);
    // The grid's selected rows (RecNo), or the current one when none is selected.
    QList<int> LinhasSelecionadas();

    QTabWidget* pgcPrincipal{};
    QCheckBox* chkProibirCodBarrasInvalido{};
    QCheckBox* chkAvisarCodBarrasInvalido{};
    TDBEdit* edtCodProduto{};
    TDBEdit* edtCodProdutoQD{};
    TDBEdit* edtDescricao{};
    TztDbValueCombobox* cboTipoProduto{};
    TDBCheckBox* chkVendaFrac{};
    TDBMemo* memObservacao{};
    TztDBGrid* dbgItens{};
    QMenu* popItens{};
    TDataSource DSItens;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void CriarComponentes();
    TCadProdutosPorCompra& FCadastro;
};

// Shows the dialog modally over Cadastro's rows; true when it ended with OK.
bool ExibirCadProdutosPorCompra(TCadProdutosPorCompra& Cadastro);
