#include "fmCustomConAvanPedidosClientes.h"

#include <dmConAvanPedidosModel.h>
#include <fmCadClientes.h>
#include <fmDlgInfoPedidoOS.h>
#include <fmDlgLancHistPed.h>
#include <repPedidosHist.h>
#include <uCompras.h>
#include <uFiltrosCompras.h>
#include <uTelasCompras.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QColor>
#include <QMenu>
#include <QToolButton>

using uCompras::Tx;

TfrmCustomConAvanPedidosClientes::TfrmCustomConAvanPedidosClientes(QWidget* Owner) : TfrmCustomConAvanPedidos(Owner) {
    popOpcoesMarcacao = new QMenu(this);
    popOpcoesMarcacao->setObjectName(QStringLiteral("popOpcoesMarcacao"));
}

void TfrmCustomConAvanPedidosClientes::CriarAcoesPedido(const char* TextoDetalhes, const char* TextoLancarHistorico) {
    const auto nova = [this](const char* Nome, const char* Texto) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Tx(Texto));
        return a;
    };
    actAbrirDetalhesPedido = nova("actAbrirDetalhesPedido", TextoDetalhes);
    actAbrirCadCliente = nova("actAbrirCadCliente", "Cadastro do Cliente");
    actLancarHistorico = nova("actLancarHistorico", TextoLancarHistorico);
    actVerHistorico = nova("actVerHistorico", "Ver Histórico");
    actMarcarTodos = nova("actMarcarTodos", "Marcar Todos");
    actDesmarcarTodos = nova("actDesmarcarTodos", "Desmarcar Todos");
    const auto comLinhas = [this](TAction& A) { A.SetEnabled(TemLinhas()); };
    for (TAction* a : {actAbrirDetalhesPedido, actLancarHistorico, actVerHistorico}) a->OnUpdate = comLinhas;
    actAbrirCadCliente->OnUpdate = ComCodigo("cliente_id");
    actAbrirDetalhesPedido->OnExecute = [this](TAction&) {
        ExigirDireitoCompras("LANPEDCOMPRA");
        TfrmDlgInfoPedidoOS::Exibir(InteiroAtual("id"));
    };
    actAbrirCadCliente->OnExecute = [this](TAction&) {
        ExigirDireitoCompras("CLIENTES");
        TfrmCadClientes::Exibir(InteiroAtual("cliente_id"));
    };
    actLancarHistorico->OnExecute = [this](TAction&) {
        ExigirDireitoCompras("LAN_HIST_PED");
        TfrmDlgLancHistPed::Abrir(FPedidos->GetDados().FieldByName(QStringLiteral("tipo")).AsString(),
                                  InteiroAtual("numero"));
    };
    actVerHistorico->OnExecute = [this](TAction&) {
        ExigirDireitoCompras("REL_HIST_PED");
        TqrPedidosHist::Imprimir(InteiroAtual("numero"),
                                 FPedidos->GetDados().FieldByName(QStringLiteral("tipo")).AsString());
    };
    actMarcarTodos->OnExecute = [this](TAction&) {
        if (FListaMarcada) MarcarTodos(*FListaMarcada, true);
    };
    actDesmarcarTodos->OnExecute = [this](TAction&) {
        if (FListaMarcada) MarcarTodos(*FListaMarcada, false);
    };
    popOpcoesMarcacao->addAction(actMarcarTodos);
    popOpcoesMarcacao->addAction(actDesmarcarTodos);
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] {
        ActionList1.UpdateActions();
        if (actAbrirDetalhesPedido->isEnabled()) actAbrirDetalhesPedido->Execute();
    });
    // Orders being settled at the register stand out bold on yellow, the
    // cancelled ones on red; a selected row keeps the selection's colours.
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        const QString status = FPedidos->GetDados().FieldByName(QStringLiteral("status")).AsString();
        if (status == u'X') {
            Estilo.Background = QColor(255, 255, 185);
            Estilo.Bold = true;
        } else if (status == u'C') {
            Estilo.Background = QColor(255, 187, 187);
        }
    };
}

QList<QAction*> TfrmCustomConAvanPedidosClientes::MontarMenuDaGrade(const QList<TAction*>& Cadastros,
                                                                    const QList<QList<TAction*>>& Grupos) {
    // The grid's items come before the base's.
    QAction* antes = popGrid->actions().value(0);
    const auto item = [&](QAction* A) { popGrid->insertAction(antes, A); };
    item(actAbrirDetalhesPedido);
    popGrid->setDefaultAction(actAbrirDetalhesPedido);
    item(actAbrirCadCliente);
    for (TAction* a : Cadastros) item(a);
    popGrid->insertSeparator(antes);
    item(actLancarHistorico);
    item(actVerHistorico);
    QList<QAction*> separadores;
    for (const QList<TAction*>& grupo : Grupos) {
        separadores << popGrid->insertSeparator(antes);
        for (TAction* a : grupo) item(a);
    }
    popGrid->insertSeparator(antes);
    return separadores;
}

std::function<void(TAction&)> TfrmCustomConAvanPedidosClientes::ComCodigo(const char* Campo) {
    return [this, Campo](TAction& A) {
        A.SetEnabled(TemLinhas() && !FPedidos->GetDados().FieldByName(QLatin1String(Campo)).IsNull());
    };
}

void TfrmCustomConAvanPedidosClientes::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState()) {
        QWidget* foco = focusWidget();
        for (const auto& [edit, botao] : FPesquisasF3)
            if (foco == edit) {
                Key = 0;
                botao->click();
                return;
            }
    }
    TfrmCustomConAvanPedidos::FormKeyDown(Key, Shift);
}

void TfrmCustomConAvanPedidosClientes::btnPesquisarClick() {
    ConferirEscolhas();
    FPedidos->LimparFiltros();
    TransferirFiltros();
    FPedidos->Pesquisar();
    TfrmCustomConAvanPedidos::btnPesquisarClick();
}

bool TfrmCustomConAvanPedidosClientes::TemLinhas() const {
    const TClientDataSet& d = FPedidos->GetDados();
    return d.Active() && !d.IsEmpty();
}

int TfrmCustomConAvanPedidosClientes::InteiroAtual(const char* Campo) const {
    return FPedidos->GetDados().FieldByName(QLatin1String(Campo)).AsInteger();
}
