#include "fmCustomConAvanPedidosClientes.h"

#include <dmConAvanPedidosModel.h>
#include <fmCadClientes.h>
#include <fmDlgInfoPedidoOS.h>
#include <fmDlgLancHistPed.h>
#include <repPedidosHist.h>
#include <uCompras.h>
#include <uFiltrosCompras.h>
#include <uTelasCompras.h>
#include "uTelasConsultas.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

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

void TfrmCustomConAvanPedidosClientes::Apresentar(const char* Nome, const char* Titulo) {
    setObjectName(QLatin1String(Nome));
    SetCaption(Tx(Titulo));
    SetClientSize(1000, 620);
    lblNomeConsulta->setText(Tx(Titulo));
}

void TfrmCustomConAvanPedidosClientes::FormCreate() {
    TfrmCustomConAvanPedidos::FormCreate();
    DSDados.SetDataSet(&FPedidos->GetDados());
    TColumns& colunas = dbgResultados->Columns();
    const QVariant usuario = uCompras::CodigoUsuario();
    colunas[colunas.IndexOf(QStringLiteral("ID"))].SetVisible(!usuario.isNull() && usuario.toInt() == 0);
}

void TfrmCustomConAvanPedidosClientes::Montar(TConAvanPedidosModel* Modelo) {
    FPedidos = Modelo;
    CriarFiltros();
    CriarAcoes();
}

void TfrmCustomConAvanPedidosClientes::Encerrar() {
    Guard([this] { FormDestroy(); });
    DSDados.SetDataSet(nullptr);
}

TfrmCustomConAvanPedidosClientes::TFiltroCodigo TfrmCustomConAvanPedidosClientes::FiltroCliente() {
    return {chkCliente, edtCodCliente, spdFindCliente, edtNomeCliente, "Cliente", "Cliente", 6,
            [this] { edtCodClienteExit(); }, [this] { spdFindClienteClick(); }};
}

void TfrmCustomConAvanPedidosClientes::edtCodClienteExit() {
    edtNomeCliente->SetText(TConAvanPedidosModel::ObterNomeCliente(int(edtCodCliente->AsInteger())));
}

void TfrmCustomConAvanPedidosClientes::IniciarFiltros() {
    FGradeFiltros = new QGridLayout(pnlFiltrosPedidos);
    FGradeFiltros->setContentsMargins(0, 8, 0, 0);
    FLinhaFiltro = 0;
    chkNumero = CaixaFiltro("chkNumero", "Número");
    edtNumero = CaixaCodigo(pnlFiltrosPedidos, "edtNumero", 11);
    LinhaFiltro(chkNumero, edtNumero);
}

QCheckBox* TfrmCustomConAvanPedidosClientes::CaixaFiltro(const char* Nome, const char* Texto) {
    auto* c = new QCheckBox(Tx(Texto), pnlFiltrosPedidos);
    c->setObjectName(QLatin1String(Nome));
    return c;
}

void TfrmCustomConAvanPedidosClientes::LinhaFiltro(QCheckBox* Caixa, QWidget* Codigo, QToolButton* Botao,
                                                   TztEdit* Nome) {
    auto* l = new QHBoxLayout;
    l->addWidget(Codigo);
    if (Botao) l->addWidget(Botao);
    if (Nome) l->addWidget(Nome, 1);
    l->addStretch();
    FGradeFiltros->addWidget(Caixa, FLinhaFiltro, 0);
    FGradeFiltros->addLayout(l, FLinhaFiltro++, 1);
}

void TfrmCustomConAvanPedidosClientes::FiltrosPorCodigo(std::initializer_list<TFiltroCodigo> Filtros) {
    QWidget* pai = pnlFiltrosPedidos;
    for (const TFiltroCodigo& f : Filtros) {
        const QByteArray palavra(f.Palavra);
        f.Caixa = CaixaFiltro(("chk" + palavra).constData(), f.Texto);
        f.Codigo = CaixaCodigo(pai, ("edtCod" + palavra).constData(), f.Digitos);
        f.Botao = BotaoPesquisa(pai, ("spdFind" + palavra).constData());
        f.Nome = CaixaNome(pai, f.NomeEdit ? f.NomeEdit : ("edtNome" + palavra).constData());
        LinhaFiltro(f.Caixa, f.Codigo, f.Botao, f.Nome);
    }
    for (const TFiltroCodigo& f : Filtros) Ligar(f.Codigo, &TztCustomEdit::Exit, this, f.Sair);
    for (const TFiltroCodigo& f : Filtros) Ligar(f.Botao, &QToolButton::clicked, this, f.Pesquisar);
    for (const TFiltroCodigo& f : Filtros) FPesquisasF3.append({f.Codigo, f.Botao});
}

void TfrmCustomConAvanPedidosClientes::LinhaEscolhas(const char* RotuloTipo, QComboBox* Tipo) {
    QWidget* pai = pnlFiltrosPedidos;
    auto* combos = new QHBoxLayout;
    const auto combo = [&](const char* Rotulo, QComboBox* C) {
        auto* v = new QVBoxLayout;
        auto* l = new QLabel(Tx(Rotulo), pai);
        l->setBuddy(C);
        v->addWidget(l);
        v->addWidget(C);
        combos->addLayout(v);
        return C;
    };
    combo(RotuloTipo, Tipo);
    const QStringList simNao{QStringLiteral("Todos"), QStringLiteral("Sim"), Tx("Não")};
    cboFaturado = combo("Faturado", NovaListaEscolhas(pai, "cboFaturado", simNao));
    cboFaturadoServicos = combo("Faturado Serviços", NovaListaEscolhas(pai, "cboFaturadoServicos", simNao));
    combos->addStretch();
    FGradeFiltros->addLayout(combos, FLinhaFiltro++, 0, 1, 2);
}

QListWidget* TfrmCustomConAvanPedidosClientes::ColunaFiltro(QHBoxLayout& Listas, QCheckBox* Caixa, const char* Nome,
                                                            const TItemMarcavel* Itens, int Quantos) {
    QListWidget* l = NovaColunaMarcavel(Listas, Caixa, Nome, Itens, Quantos, *popOpcoesMarcacao,
                                        [this](QListWidget* L) { LembrarLista(L); });
    Ligar(Caixa, &QCheckBox::toggled, l, &QWidget::setEnabled);
    return l;
}

void TfrmCustomConAvanPedidosClientes::FecharFiltros(QHBoxLayout* Listas) {
    Listas->addStretch();
    FGradeFiltros->addLayout(Listas, FLinhaFiltro++, 0, 1, 2);
    FGradeFiltros->setColumnStretch(1, 1);
    FGradeFiltros->setRowStretch(FLinhaFiltro, 1);
}

void TfrmCustomConAvanPedidosClientes::ColunaStatus(QHBoxLayout& Listas) {
    chkStatus = CaixaFiltro("chkStatus", "Status");
    ckbStatus = ColunaFiltro(Listas, chkStatus, "ckbStatus", ItensStatusPedido, int(std::size(ItensStatusPedido)));
}
