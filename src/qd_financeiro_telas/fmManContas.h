// Unit fmManContas: the financial accounts manager. The groups of accounts
// in a tree on the left (each group open to the users it grants), the
// accounts and groups directly inside the chosen one on the right; from here
// accounts and groups are created, renamed, moved, deleted, moved in money
// and reported on. Every change is committed at once.
#pragma once

#include <fmToolBarForm.h>

#include <Currency.h>

#include <QVariant>

#include <memory>

class IConnectionSession;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TContasEx;
class TztButton;
class TztEdit;

class TfrmManContas : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmManContas(QWidget* Owner = nullptr);
    ~TfrmManContas() override;

    void MontarArvore();
    void CarregarGrupos(QTreeWidgetItem* No);
    void CarregarContas(QTreeWidgetItem* No);
    void MostrarSaldoConsolidado(QTreeWidgetItem* No);
    // Whether the current user may leave for No: "Acesso negado" otherwise.
    bool TreeView1Changing(QTreeWidgetItem* No);
    void TreeView1Change(QTreeWidgetItem* No);
    void AbrirConta();
    void Propriedades();
    void PropriedadesGrupo();
    void NovaConta();
    void NovoGrupo();
    void RenomearGrupo();
    void ExcluirConta();
    void ExcluirGrupo();
    // The selected list items into Destino's group (the top level for the
    // two fixed nodes), all or none.
    void MoverContas(QTreeWidgetItem* Destino);
    void Pesquisar();
    void ListView1ColumnClick(int Coluna);
    // Enables the group menu's items for No, as NoGrupoClicado.
    void PrepararMenuGrupo(QTreeWidgetItem* No);
    void RelatorioConta(int Relatorio);
    void RelatorioGrupo(int Relatorio);

    QTreeWidgetItem* NoGrupoClicado = nullptr;  // owned by the tree
    int ColunaOrdenacao = 0;
    bool SentidoOrdenacao = false;

    QTreeWidget* TreeView1{};
    QLabel* Label1{};
    QLabel* Label2{};
    QLabel* Label3{};
    TztEdit* edtWhat{};
    QComboBox* cboPesquisar{};
    TztButton* btnPesquisar{};
    QTreeWidget* ListView1{};
    QToolButton* btnAcoes{};
    QToolButton* btnVisualizacao{};
    QMenu* mnuConta{};
    QMenu* mnuListaVazia{};
    QMenu* mnuGrupo{};
    QMenu* mnuAcoes{};
    QAction* actAbrirConta{};
    QAction* actSelecionar{};
    QAction* actNovoGrupo{};
    QAction* actExcluirGrupo{};
    QAction* actRenomear{};
    QMenu* mnuRelatoriosGrupo{};

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void CriarComponentes();
    void CriarMenus();
    QTreeWidgetItem* ItemSelecionado() const;
    // Empty, with the four columns, sorted by name.
    void PrepararLista();
    void AdicionarItem(int ID, const QString& Nome, const QString& Titular, const QString& Tipo, Currency Saldo);
    void Ordenar();
    std::shared_ptr<IConnectionSession> FSessao;
    std::unique_ptr<TContasEx> FContas;
};
