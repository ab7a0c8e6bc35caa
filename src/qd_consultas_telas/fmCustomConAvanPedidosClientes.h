// Unit fmCustomConAvanPedidosClientes: what the advanced queries over the
// customers' orders (sales orders, workshop services) share over their one
// model (TConAvanPedidosModel): the grid's actions on the row (the order's
// details, the customer, the order's history entered or printed), the row
// colours of its status, F3 on a code box running its search, and the
// marking of the check list a right click remembered.
#pragma once

#include <fmCustomConAvanPedidos.h>

#include <QList>

#include <functional>
#include <initializer_list>
#include <utility>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QListWidget;
class QMenu;
class QToolButton;
class TConAvanPedidosModel;
class TztEdit;
struct TItemMarcavel;

class TfrmCustomConAvanPedidosClientes : public TfrmCustomConAvanPedidos {
    Q_OBJECT
public:
    QMenu* popOpcoesMarcacao{};

    // The filters both queries have: number, customer, invoicing and status.
    QCheckBox* chkNumero{};
    TztEdit* edtNumero{};
    QCheckBox* chkCliente{};
    TztEdit* edtCodCliente{};
    QToolButton* spdFindCliente{};
    TztEdit* edtNomeCliente{};
    QComboBox* cboFaturado{};
    QComboBox* cboFaturadoServicos{};
    QCheckBox* chkStatus{};
    QListWidget* ckbStatus{};
    // Leaving the customer's code: the customer's name beside it.
    void edtCodClienteExit();
    // The customer's search (each query asks its right its own way).
    virtual void spdFindClienteClick() = 0;

    TAction* actAbrirDetalhesPedido{};
    TAction* actAbrirCadCliente{};
    TAction* actLancarHistorico{};
    TAction* actVerHistorico{};
    TAction* actMarcarTodos{};
    TAction* actDesmarcarTodos{};

    // The check list a right click remembered.
    QListWidget* ListaMarcada() const { return FListaMarcada; }

    // The screen's checks (ConferirEscolhas), then the model's search on the
    // filters the screen hands over (TransferirFiltros).
    void btnPesquisarClick() override;

protected:
    explicit TfrmCustomConAvanPedidosClientes(QWidget* Owner = nullptr);
    // Refuses a search the check lists leave empty.
    virtual void ConferirEscolhas() = 0;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // The grid on the model's rows (FPedidos), the row's id shown to the administrator only.
    void FormCreate() override;

    // The shared actions, with the captions each query has always shown, on
    // FPedidos (set before): enabled on a row, opened by a double click.
    void CriarAcoesPedido(const char* TextoDetalhes, const char* TextoLancarHistorico);
    // The grid's menu before the base's items: the details (its default), the
    // customer and Cadastros, a separator, the history, then each of Grupos
    // after a separator of its own (returned, in order), and a separator.
    QList<QAction*> MontarMenuDaGrade(const QList<TAction*>& Cadastros, const QList<QList<TAction*>>& Grupos);
    // Enabled on a row whose Campo is not null.
    std::function<void(TAction&)> ComCodigo(const char* Campo);
    // A list's right click remembers it for the marking actions.
    void LembrarLista(QListWidget* Lista) { FListaMarcada = Lista; }

    bool TemLinhas() const;
    int InteiroAtual(const char* Campo) const;

    // The screen's name and the query's title, on its caption and heading.
    void Apresentar(const char* Nome, const char* Titulo);
    // The query on Modelo, its filters and actions made (CriarFiltros, CriarAcoes).
    void Montar(TConAvanPedidosModel* Modelo);
    virtual void CriarFiltros() = 0;
    virtual void CriarAcoes() = 0;
    // What a query's destructor does first: its choices kept (FormDestroy), the grid let go.
    void Encerrar();
    // The filter panel (pnlFiltrosPedidos), a grid of rows: a check box,
    // then its controls left-aligned; IniciarFiltros first (it adds the
    // number's row), FecharFiltros last.
    void IniciarFiltros();
    QCheckBox* CaixaFiltro(const char* Nome, const char* Texto);
    void LinhaFiltro(QCheckBox* Caixa, QWidget* Codigo, QToolButton* Botao = nullptr, TztEdit* Nome = nullptr);
    // A code filter of a registry: "chk"/"edtCod"/"spdFind" + Palavra, the
    // name box "edtNome" + Palavra unless NomeEdit names it; leaving the
    // code runs Sair, the button (and F3 on the code) Pesquisar.
    struct TFiltroCodigo {
        QCheckBox*& Caixa;
        TztEdit*& Codigo;
        QToolButton*& Botao;
        TztEdit*& Nome;
        const char* Palavra;
        const char* Texto;
        int Digitos;
        std::function<void()> Sair, Pesquisar;
        const char* NomeEdit = nullptr;
    };
    void FiltrosPorCodigo(std::initializer_list<TFiltroCodigo> Filtros);
    // The customer's code filter (chkCliente, edtCodCliente …).
    TFiltroCodigo FiltroCliente();
    // The row of drop-down lists: the query's own kind (Tipo, made by the
    // caller), then cboFaturado and cboFaturadoServicos (Todos, Sim, Não).
    void LinhaEscolhas(const char* RotuloTipo, QComboBox* Tipo);
    // A check list beside the others in Listas, enabled by its check box.
    QListWidget* ColunaFiltro(QHBoxLayout& Listas, QCheckBox* Caixa, const char* Nome, const TItemMarcavel* Itens,
                              int Quantos);
    // The row of the check lists, and the grid's spare room below.
    void FecharFiltros(QHBoxLayout* Listas);
    // The status list's check box and list (chkStatus, ckbStatus), the first in Listas.
    void ColunaStatus(QHBoxLayout& Listas);

    TConAvanPedidosModel* FPedidos{};
    // The code boxes whose search F3 runs.
    QList<std::pair<TztEdit*, QToolButton*>> FPesquisasF3;

private:
    QListWidget* FListaMarcada{};
    QGridLayout* FGradeFiltros{};
    int FLinhaFiltro = 0;
};
