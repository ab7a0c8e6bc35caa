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
#include <utility>

class QAction;
class QListWidget;
class QMenu;
class QToolButton;
class TConAvanPedidosModel;
class TztEdit;

class TfrmCustomConAvanPedidosClientes : public TfrmCustomConAvanPedidos {
    Q_OBJECT
public:
    QMenu* popOpcoesMarcacao{};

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

    TConAvanPedidosModel* FPedidos{};
    // The code boxes whose search F3 runs.
    QList<std::pair<TztEdit*, QToolButton*>> FPesquisasF3;

private:
    QListWidget* FListaMarcada{};
};
