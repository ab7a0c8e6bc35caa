#include "fmConAvanPedidosCompra.h"

#include "dmConAvanPedidosCompraModel.h"
#include "dmPedidosCompra.h"
#include "fmDlgEnviarEmailSimplificado.h"
#include "fmDlgPedidosCompraAcoes.h"
#include "fmDlgPesquisaCotacao.h"
#include "fmDlgPesquisaPedidoCompra.h"
#include "fmLanPedidosCompra.h"
#include "repPedidosHist.h"
#include "uCompras.h"
#include "uFiltrosCompras.h"
#include "uTelasCompras.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <uGravacaoNaSessao.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgStatus.h>
#include <frPeriodo.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmConAvanPedidosCompra_impl {

using uCompras::Tx;

const char* const Programa = "CON_PEDIDOS_CPR";
const char* const Secao = "ConAvanPedidosCompra.";

const TItemMarcavel ItensStatus[] = {
    {"Aberto", "A"}, {"Ag. Aprovação", "G"}, {"Pendente", "P"}, {"Baixado", "B"}, {"Cancelado", "C"}};
const TItemMarcavel ItensStatusAtend[] = {{"Aberto", "A"}, {"Parcial. Atendido", "P"}, {"Total. Atendido", "T"}};
const TItemMarcavel ItensTipoFrete[] = {{"Emitente", "0"}, {"Destinatário", "1"}, {"Terceiros", "2"}, {"Sem Frete", "9"}};

const char* const DicaComparador =
    "Igual à:  Permite definir o número do registro que deseja localizar \r\n"
    "Diferente de: Permite definir o número do registro que deseja que não seja localizado\r\n"
    "Vazio: Permite localizar todos os registros que não tem nenhum valor no campo informado\r\n"
    "Não vazio: Permite localizar todos os registros que tem qualquer valor no campo informado";

QComboBox* Comparador(QWidget* Pai, const char* Nome) {
    QComboBox* c = ComboComparador(Pai, Nome);
    c->setToolTip(Tx(DicaComparador));
    return c;
}

}  // namespace fmConAvanPedidosCompra_impl

using namespace fmConAvanPedidosCompra_impl;

// One of the bulk actions on the listed orders.
struct TfrmConAvanPedidosCompra::TAcaoLote {
    QStringList Aceitos;
    const char* ErroUnico;
    const char* Permissao;
    const char* MensagemAutorizacao;
    const char* Recusa;
    int Modo;
    std::function<void(int PedidoId, const QString& Motivo, TDBContext Ctx, int Usuario, const QString& StatusCarregado)>
        Operacao;
    Byte TipoLog;
    const char* Log;
    const char* Titulo;
    const char* Nenhum;
};

TfrmConAvanPedidosCompra::TServicos& TfrmConAvanPedidosCompra::Servicos() {
    static TServicos servicos;
    return servicos;
}

TfrmConAvanPedidosCompra::TfrmConAvanPedidosCompra(QWidget* Owner) : TfrmCustomConAvanPedidos(Owner) {
    setObjectName(QStringLiteral("frmConAvanPedidosCompra"));
    SetCaption(Tx("Consulta Avançada de Pedidos de Compra"));
    SetClientSize(1000, 620);
    lblNomeConsulta->setText(Tx("Consulta Avançada de Pedidos de Compra"));
    cboTipoData->clear();
    cboTipoData->addItems({Tx("Data de Emissão"), QStringLiteral("Data da Entrega")});
    FModel = new TConAvanPedidosCompraModel(this);
    CriarFiltros();
    CriarAcoes();
}

TfrmConAvanPedidosCompra::~TfrmConAvanPedidosCompra() {
    Guard([this] { FormDestroy(); });
    DSDados.SetDataSet(nullptr);
}

void TfrmConAvanPedidosCompra::CriarFiltros() {
    auto* grade = new QGridLayout(pnlFiltrosPedidos);
    grade->setContentsMargins(0, 8, 0, 0);
    const auto caixa = [this](const char* Nome, const char* Texto) {
        auto* c = new QCheckBox(Tx(Texto), pnlFiltrosPedidos);
        c->setObjectName(QLatin1String(Nome));
        return c;
    };
    QWidget* pai = pnlFiltrosPedidos;
    chkPeriodo = caixa("chkPeriodo", "Período");
    chkPeriodo->setChecked(true);
    grade->addWidget(chkPeriodo, 0, 0);

    const auto linhaCodigo = [&](int Linha, QCheckBox* Caixa, TztEdit* Cod, QToolButton* Botao, QWidget* Resto) {
        auto* l = new QHBoxLayout;
        l->addWidget(Cod);
        l->addWidget(Botao);
        if (Resto) l->addWidget(Resto, 1);
        l->addStretch();
        grade->addWidget(Caixa, Linha, 0);
        grade->addLayout(l, Linha, 1);
    };
    chkFornecedor = caixa("chkFornecedor", "Fornecedor");
    edtCodFornecedor = CaixaCodigo(pai, "edtCodFornecedor", 6);
    spdFindFornecedor = BotaoPesquisa(pai, "spdFindFornecedor");
    edtNomeFornecedor = CaixaNome(pai, "edtNomeFornecedor");
    linhaCodigo(1, chkFornecedor, edtCodFornecedor, spdFindFornecedor, edtNomeFornecedor);
    chkTransportador = caixa("chkTransportador", "Transportador");
    edtCodTransportador = CaixaCodigo(pai, "edtCodTransportador", 6);
    spdFindTransportador = BotaoPesquisa(pai, "spdFindTransportador");
    edtNomeTransportador = CaixaNome(pai, "edtNomeTransportador");
    linhaCodigo(2, chkTransportador, edtCodTransportador, spdFindTransportador, edtNomeTransportador);

    const auto linhaNumero = [&](int Linha, QCheckBox* Caixa, QComboBox* Cmp, TztEdit* Num, QToolButton* Botao) {
        auto* l = new QHBoxLayout;
        l->addWidget(Cmp);
        l->addWidget(Num);
        l->addWidget(Botao);
        l->addStretch();
        grade->addWidget(Caixa, Linha, 0);
        grade->addLayout(l, Linha, 1);
        // "Vazio" and "Não vazio" need no number.
        Ligar(Cmp, &QComboBox::currentIndexChanged, this, [Num, Botao](int Indice) {
            const bool numero = Indice < TConAvanPedidosCompraModel::cmpVazio;
            Num->setVisible(numero);
            Botao->setVisible(numero);
        });
    };
    chkNumPedCompra = caixa("chkNumPedCompra", "Número Pedido");
    cboPedCompra = Comparador(pai, "cboPedCompra");
    edtNumPedCompra = CaixaCodigo(pai, "edtNumPedCompra", 11);
    spdFindPedCompra = BotaoPesquisa(pai, "spdFindPedCompra");
    linhaNumero(3, chkNumPedCompra, cboPedCompra, edtNumPedCompra, spdFindPedCompra);
    chkCotacao = caixa("chkCotacao", "Número Cotação");
    cboCotacao = Comparador(pai, "cboCotacao");
    edtNumCotacao = CaixaCodigo(pai, "edtNumCotacao", 9);
    spdFindCotacao = BotaoPesquisa(pai, "spdFindCotacao");
    linhaNumero(4, chkCotacao, cboCotacao, edtNumCotacao, spdFindCotacao);

    popStatus = new QMenu(this);
    popStatus->setObjectName(QStringLiteral("popStatus"));
    auto* listas = new QHBoxLayout;
    const auto lista = [&](QCheckBox* Caixa, const char* Nome, const TItemMarcavel* Itens, int Quantos) {
        return NovaColunaMarcavel(*listas, Caixa, Nome, Itens, Quantos, *popStatus,
                                  [this](QListWidget* L) { FListaMarcada = L; });
    };
    chkStatus = caixa("chkStatus", "Status");
    clbStatus = lista(chkStatus, "clbStatus", ItensStatus, int(std::size(ItensStatus)));
    chkStatusAtend = caixa("chkStatusAtend", "Status do Atendimento");
    clbStatusAtend = lista(chkStatusAtend, "clbStatusAtend", ItensStatusAtend, int(std::size(ItensStatusAtend)));
    chkTipoFrete = caixa("chkTipoFrete", "Tipo de Frete");
    clbTipoFrete = lista(chkTipoFrete, "clbTipoFrete", ItensTipoFrete, int(std::size(ItensTipoFrete)));
    listas->addStretch();
    grade->addLayout(listas, 5, 0, 1, 2);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(6, 1);

    Ligar(edtCodFornecedor, &TztCustomEdit::Exit, this, &TfrmConAvanPedidosCompra::ConsultarNomeFornecedor);
    Ligar(edtCodTransportador, &TztCustomEdit::Exit, this, &TfrmConAvanPedidosCompra::ConsultarNomeTransportador);
    Ligar(spdFindFornecedor, &QToolButton::clicked, this, [this] {
        ExigirDireitoCompras("FORNECEDORES", true);
        PesquisarFornecedor(false);
    });
    Ligar(spdFindTransportador, &QToolButton::clicked, this, [this] {
        ExigirDireitoCompras("FORNECEDORES", true);
        PesquisarFornecedor(true);
    });
    Ligar(spdFindPedCompra, &QToolButton::clicked, this, &TfrmConAvanPedidosCompra::PesquisarPedido);
    Ligar(spdFindCotacao, &QToolButton::clicked, this, &TfrmConAvanPedidosCompra::PesquisarCotacao);
}

void TfrmConAvanPedidosCompra::CriarAcoes() {
    const auto nova = [this](const char* Nome, const char* Texto) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Tx(Texto));
        return a;
    };
    actAbrirPedido = nova("actAbrirPedido", "Abrir Cadastro do Pedido");
    actAprovar = nova("actAprovar", "&Aprovar");
    actAprovar->SetShortCut(QKeySequence(QStringLiteral("Ctrl+A")));
    actAprovar->setToolTip(Tx("Clique aqui para aprovar o pedido de compras"));
    actRecusar = nova("actRecusar", "&Recusar");
    actRecusar->SetShortCut(QKeySequence(QStringLiteral("Ctrl+R")));
    actRecusar->setToolTip(Tx("Clique aqui para recusar o pedido de compras"));
    actEstornar = nova("actEstornar", "&Estornar");
    actEstornar->SetShortCut(QKeySequence(QStringLiteral("Ctrl+E")));
    actEstornar->setToolTip(Tx("Clique aqui para estornar o pedido de compras"));
    actImprimir = nova("actImprimir", "&Imprimir");
    actEnviarEmail = nova("actEnviarEmail", "Enviar E-Mail");
    actLancarHistorico = nova("actLancarHistorico", "Lancar Histórico");
    actVerHistorico = nova("actVerHistorico", "Ver Histórico");
    actAbrirCadFornecedor = nova("actAbrirCadFornecedor", "Cadastro do Fornecedor");
    actAbrirCadTransportador = nova("actAbrirCadTransportador", "Cadastro do Transportador");
    actSelecionarTodos = nova("actSelecionarTodos", "Selecionar Todos");
    actMarcarTodosStatus = nova("actMarcarTodosStatus", "Marcar Todos");
    actDesmarcarTodosStatus = nova("actDesmarcarTodosStatus", "Desmarcar Todos");

    const auto comLinhas = [this](TAction& A) { A.SetEnabled(TemLinhas()); };
    for (TAction* a : {actAbrirPedido, actImprimir, actEnviarEmail, actLancarHistorico, actVerHistorico})
        a->OnUpdate = comLinhas;
    actAprovar->OnUpdate = [this](TAction& A) { A.SetEnabled(TemLinhas() && QStringList{"A", "G"}.contains(StatusAtual())); };
    actRecusar->OnUpdate = [this](TAction& A) {
        A.SetEnabled(TemLinhas() && QStringList{"A", "G", "P"}.contains(StatusAtual()));
    };
    actEstornar->OnUpdate = [this](TAction& A) { A.SetEnabled(TemLinhas() && QStringList{"C", "G"}.contains(StatusAtual())); };
    const auto comCodigo = [this](const char* Campo) {
        return [this, Campo](TAction& A) {
            A.SetEnabled(TemLinhas() && !Model().GetDados().FieldByName(QLatin1String(Campo)).IsNull());
        };
    };
    actAbrirCadFornecedor->OnUpdate = comCodigo("acodfornecedor");
    actAbrirCadTransportador->OnUpdate = comCodigo("cod_transp");

    const auto abrirPedido = [this](TAction&) {
        ExigirDireitoCompras("LANPEDCOMPRA");
        TfrmLanPedidosCompra::Exibir(true, Model().GetDados().FieldByName(QStringLiteral("numero")).AsInteger());
    };
    actAbrirPedido->OnExecute = abrirPedido;
    actAprovar->OnExecute = abrirPedido;
    actRecusar->OnExecute = [this](TAction&) { Recusar(); };
    actEstornar->OnExecute = [this](TAction&) { Estornar(); };
    actImprimir->OnExecute = [this](TAction&) { PedidoAtual()->Imprimir(); };
    actEnviarEmail->OnExecute = [this](TAction&) {
        std::unique_ptr<TPedidosCompra> pedido = PedidoAtual();
        // The order goes through the send dialog, as from the entry form.
        pedido->OnEnviarEmail = [](const TSMTPData& Smtp, const QString& Assunto, const QString& Anexo,
                                   const QString& Destinatario, const QString& Corpo) {
            if (TfrmLanPedidosCompra::Servicos().EnviarEmail)
                TfrmLanPedidosCompra::Servicos().EnviarEmail(Smtp, Assunto, Anexo, Destinatario, Corpo);
            else
                TfrmDlgEnviarEmailSimplificado::Exibir(Smtp, Assunto, Anexo, Destinatario, Corpo);
        };
        pedido->EnviarPorEmail();
    };
    actLancarHistorico->OnExecute = [this](TAction&) {
        ExigirDireitoCompras("LAN_HIST_PED");
        TDataSet& d = Model().GetDados();
        if (Servicos().LancarHistorico)
            Servicos().LancarHistorico(d.FieldByName(QStringLiteral("tipo")).AsString(),
                                       d.FieldByName(QStringLiteral("numero")).AsInteger());
    };
    actVerHistorico->OnExecute = [this](TAction&) {
        ExigirDireitoCompras("REL_HIST_PED");
        TDataSet& d = Model().GetDados();
        TqrPedidosHist::Imprimir(d.FieldByName(QStringLiteral("numero")).AsInteger(),
                                 d.FieldByName(QStringLiteral("tipo")).AsString());
    };
    actAbrirCadFornecedor->OnExecute = [this](TAction&) {
        ExigirDireitoCompras("FORNECEDORES");
        if (Servicos().AbrirFornecedor)
            Servicos().AbrirFornecedor(Model().GetDados().FieldByName(QStringLiteral("acodfornecedor")).AsInteger());
    };
    actAbrirCadTransportador->OnExecute = [this](TAction&) {
        ExigirDireitoCompras("FORNECEDORES", true);
        if (Servicos().AbrirFornecedor)
            Servicos().AbrirFornecedor(Model().GetDados().FieldByName(QStringLiteral("cod_transp")).AsInteger());
    };
    actSelecionarTodos->OnExecute = [this](TAction&) {
        TClientDataSet& d = Model().GetDados();
        if (!d.Active()) return;
        const TBookmark atual = d.GetBookmark();
        d.DisableControls();
        const auto liberar = qScopeGuard([&] {
            d.GotoBookmark(atual);
            d.EnableControls();
        });
        for (d.First(); !d.Eof(); d.Next()) dbgResultados->SelectedRows().SetCurrentRowSelected(true);
    };
    actMarcarTodosStatus->OnExecute = [this](TAction&) { MarcarTodos(true); };
    actDesmarcarTodosStatus->OnExecute = [this](TAction&) { MarcarTodos(false); };
    popStatus->addAction(actMarcarTodosStatus);
    popStatus->addAction(actDesmarcarTodosStatus);

    // The grid's items come before the base's.
    QAction* antes = popGrid->actions().value(0);
    const auto item = [&](QAction* A) { popGrid->insertAction(antes, A); };
    const auto separador = [&] { popGrid->insertSeparator(antes); };
    item(actAbrirPedido);
    popGrid->setDefaultAction(actAbrirPedido);
    item(actImprimir);
    item(actEnviarEmail);
    separador();
    item(actLancarHistorico);
    item(actVerHistorico);
    separador();
    item(actAprovar);
    item(actRecusar);
    item(actEstornar);
    separador();
    item(actAbrirCadFornecedor);
    item(actAbrirCadTransportador);
    separador();
    item(actSelecionarTodos);
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] { actAbrirPedido->Execute(); });

    // "Ações" and "Histórico" beside the grid.
    auto* painel = new QWidget(tbsResultados);
    painel->setObjectName(QStringLiteral("pnlAcoes"));
    auto* vertical = new QVBoxLayout(painel);
    const auto grupo = [&](const QString& Titulo, std::initializer_list<std::pair<TAction*, const char*>> Botoes) {
        auto* g = new QGroupBox(Titulo, painel);
        auto* v = new QVBoxLayout(g);
        for (const auto& [acao, texto] : Botoes) {
            auto* b = new TztButton(g, QStringLiteral("btn") + acao->objectName().mid(3));
            b->SetCaption(Tx(texto));
            b->setToolTip(acao->toolTip());
            Ligar(b, &TztButton::clicked, this, [this, acao = acao] {
                ActionList1.UpdateActions();
                acao->Execute();
            });
            Ligar(acao, &QAction::enabledChanged, b, [b](bool Ligado) { b->setEnabled(Ligado); });
            b->setEnabled(acao->isEnabled());
            v->addWidget(b);
        }
        vertical->addWidget(g);
    };
    grupo(Tx("Ações"), {{actAprovar, "&Aprovar"}, {actRecusar, "&Recusar"}, {actEstornar, "&Estornar"},
                        {actImprimir, "&Imprimir"}});
    grupo(Tx("Histórico"), {{actVerHistorico, "Visualizar"}, {actLancarHistorico, "Lançar"}});
    vertical->addStretch();
    auto* resultados = static_cast<QVBoxLayout*>(tbsResultados->layout());
    auto* linha = new QHBoxLayout;
    resultados->removeWidget(dbgResultados);
    linha->addWidget(dbgResultados, 1);
    linha->addWidget(painel);
    resultados->insertLayout(0, linha, 1);

    DefinirColunas(*dbgResultados, {{"ID", "#", 90},
                                    {"NUMERO", "Número", 90},
                                    {"DATAEMISSAO", "Data Emissão", 85},
                                    {"VR_PEDIDO", "Vr Pedido", 90},
                                    {"DESC_STATUS", "Status", 95},
                                    {"DESC_STATUS_ATEND", "Status Atend.", 140},
                                    {"ACODFORNECEDOR", "Cód", 75},
                                    {"NOME_FORN", "Nome", 220},
                                    {"UF_FORN", "UF", 30},
                                    {"CPF_CNPJ_FORN", "CPF/CNPJ", 130},
                                    {"FORMA_PGTO", "Forma Pgto", 110},
                                    {"PRAZO_PGTO", "Prazo", 90},
                                    {"COD_TRANSP", "Cód", 85},
                                    {"NOME_TRANSP", "Transportadora", 200},
                                    {"DESC_TIPO_FRETE", "Tipo Frete", 150},
                                    {"PRAZO_ENTREGA", "Prazo Entrega", 85},
                                    {"DATA_ENTREGA", "Data Entrega", 85},
                                    {"VR_FRETE", "Vr Frete", 80}});
    TColumns& colunas = dbgResultados->Columns();
    AgruparColunas(colunas, QStringLiteral("Pedido"), {"NUMERO", "DATAEMISSAO", "VR_PEDIDO"});
    AgruparColunas(colunas, QStringLiteral("Fornecedor"), {"ACODFORNECEDOR", "NOME_FORN", "UF_FORN", "CPF_CNPJ_FORN"});
    AgruparColunas(colunas, QStringLiteral("Pagamento"), {"FORMA_PGTO", "PRAZO_PGTO"});
    AgruparColunas(colunas, QStringLiteral("Entrega"),
                   {"COD_TRANSP", "NOME_TRANSP", "DESC_TIPO_FRETE", "PRAZO_ENTREGA", "DATA_ENTREGA", "VR_FRETE"});
    // The orders' value and freight summed over the rows shown.
    for (const char* campo : {"VR_PEDIDO", "VR_FRETE"})
        colunas[colunas.IndexOf(QLatin1String(campo))].SetRodapeSoma(QStringLiteral("%12n"));
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        const QString status = Model().GetDados().FieldByName(QStringLiteral("status")).AsString();
        if (status == u'G')
            Estilo.Background = QColor(255, 209, 187);
        else if (status == u'P')
            Estilo.Background = QColor(179, 234, 183);
        else if (status == u'C')
            Estilo.Background = QColor(255, 187, 187);
    };
}

void TfrmConAvanPedidosCompra::FormCreate() {
    TfrmCustomConAvanPedidos::FormCreate();
    DSDados.SetDataSet(&Model().GetDados());
    edtCodFornecedor->SetAsInteger(0);
    edtCodTransportador->SetAsInteger(0);
    edtNumPedCompra->SetAsInteger(0);
    edtNomeFornecedor->SetText(QString());
    edtNomeTransportador->SetText(QString());
    LerAjustes();
    TColumns& colunas = dbgResultados->Columns();
    colunas[colunas.IndexOf(QStringLiteral("ID"))].SetVisible(uCompras::CodigoUsuario().toInt() == 0 &&
                                                              !uCompras::CodigoUsuario().isNull());
}

void TfrmConAvanPedidosCompra::FormDestroy() { GravarAjustes(); }

void TfrmConAvanPedidosCompra::LerAjustes() {
    TLocalConfig& cfg = GetLocalConfig();
    const QString s = QLatin1String(Secao);
    chkStatus->setChecked(cfg.LerBool(s + QStringLiteral("CheckBoxStatus"), true));
    chkStatusAtend->setChecked(cfg.LerBool(s + QStringLiteral("CheckBoxStatusAtend"), true));
    chkTipoFrete->setChecked(cfg.LerBool(s + QStringLiteral("CheckBoxTipoFrete"), true));
    MarcarPeloTexto(*clbStatus, cfg.LerString(s + QStringLiteral("CheckListStatus"), QStringLiteral("11110")));
    MarcarPeloTexto(*clbStatusAtend, cfg.LerString(s + QStringLiteral("CheckListStatusAtend"), QStringLiteral("100")));
    MarcarPeloTexto(*clbTipoFrete, cfg.LerString(s + QStringLiteral("CheckListTipoFrete"), QStringLiteral("1111")));
}

void TfrmConAvanPedidosCompra::GravarAjustes() {
    TLocalConfig& cfg = GetLocalConfig();
    const QString s = QLatin1String(Secao);
    cfg.GravarBool(s + QStringLiteral("CheckBoxStatus"), chkStatus->isChecked());
    cfg.GravarBool(s + QStringLiteral("CheckBoxStatusAtend"), chkStatusAtend->isChecked());
    cfg.GravarBool(s + QStringLiteral("CheckBoxTipoFrete"), chkTipoFrete->isChecked());
    cfg.GravarString(s + QStringLiteral("CheckListStatus"), MarcasComoTexto(*clbStatus));
    cfg.GravarString(s + QStringLiteral("CheckListStatusAtend"), MarcasComoTexto(*clbStatusAtend));
    cfg.GravarString(s + QStringLiteral("CheckListTipoFrete"), MarcasComoTexto(*clbTipoFrete));
}

TfrmConAvanPedidosCompra* TfrmConAvanPedidosCompra::Abrir(const IBundlePtr& Filtros) {
    ExigirDireitoCompras(Programa);
    auto* tela = TForm::Create<TfrmConAvanPedidosCompra>();
    tela->Show();
    if (!Filtros) return tela;
    for (QCheckBox* c : {tela->chkStatus, tela->chkStatusAtend, tela->chkTipoFrete, tela->chkPeriodo,
                         tela->chkFornecedor, tela->chkTransportador, tela->chkNumPedCompra})
        c->setChecked(false);
    const IBundle& f = *Filtros;
    if (f.Contains(QStringLiteral("chk_periodo"))) tela->chkPeriodo->setChecked(f.GetBoolean(QStringLiteral("chk_periodo")));
    if (f.Contains(QStringLiteral("dt_ini"))) tela->fmePeriodo1->SetDataInicial(f.GetVariant(QStringLiteral("dt_ini")));
    if (f.Contains(QStringLiteral("dt_fin"))) tela->fmePeriodo1->SetDataFinal(f.GetVariant(QStringLiteral("dt_fin")));
    if (f.Contains(QStringLiteral("chk_fornecedor")))
        tela->chkFornecedor->setChecked(f.GetBoolean(QStringLiteral("chk_fornecedor")));
    if (f.Contains(QStringLiteral("cod_fornecedor"))) {
        tela->edtCodFornecedor->SetAsInteger(f.GetInteger(QStringLiteral("cod_fornecedor")));
        tela->ConsultarNomeFornecedor();
    }
    if (f.Contains(QStringLiteral("chk_transportador")))
        tela->chkTransportador->setChecked(f.GetBoolean(QStringLiteral("chk_transportador")));
    if (f.Contains(QStringLiteral("cod_transportador"))) {
        tela->edtCodTransportador->SetAsInteger(f.GetInteger(QStringLiteral("cod_transportador")));
        tela->ConsultarNomeTransportador();
    }
    if (f.Contains(QStringLiteral("chk_num_ped_compra"))) {
        tela->chkNumPedCompra->setChecked(f.GetBoolean(QStringLiteral("chk_num_ped_compra")));
        tela->cboPedCompra->setCurrentIndex(f.GetIntegerDef(QStringLiteral("comparador_ped_compra"), 0));
        tela->edtNumPedCompra->SetAsInteger(f.GetIntegerDef(QStringLiteral("num_ped_compra"), 0));
    }
    if (f.Contains(QStringLiteral("num_cotacao"))) {
        tela->chkCotacao->setChecked(true);
        if (f.Contains(QStringLiteral("comparador_cotacao")))
            tela->cboCotacao->setCurrentIndex(f.GetInteger(QStringLiteral("comparador_cotacao")));
        tela->edtNumCotacao->SetAsInteger(f.GetInteger(QStringLiteral("num_cotacao")));
    }
    tela->btnPesquisarClick();
    return tela;
}

void TfrmConAvanPedidosCompra::TransferirFiltros() {
    TConAvanPedidosCompraModel& m = Model();
    m.Tipo = QStringLiteral("C");
    m.TipoData = cboTipoData->currentIndex() == 1 ? TConAvanPedidosCompraModel::tdEntrega
                                                 : TConAvanPedidosCompraModel::tdEmissao;
    m.Periodo = fmePeriodo1->GetPeriodo();
    m.FiltrarPorPeriodo = chkPeriodo->isChecked();
    if (chkFornecedor->isChecked()) m.CodFornecedor = int(edtCodFornecedor->AsInteger());
    if (chkTransportador->isChecked()) m.CodTransportador = int(edtCodTransportador->AsInteger());
    m.FiltrarPorPedido = chkNumPedCompra->isChecked();
    m.ComparadorPedido = cboPedCompra->currentIndex();
    m.NumPedido = int(edtNumPedCompra->AsInteger());
    m.FiltrarPorCotacao = chkCotacao->isChecked();
    m.ComparadorCotacao = cboCotacao->currentIndex();
    m.NumCotacao = int(edtNumCotacao->AsInteger());
    if (chkStatus->isChecked()) m.Status = LetrasMarcadas(*clbStatus);
    if (chkStatusAtend->isChecked()) m.StatusAtend = LetrasMarcadas(*clbStatusAtend);
    if (chkTipoFrete->isChecked()) m.TipoFrete = LetrasMarcadas(*clbTipoFrete);
}

void TfrmConAvanPedidosCompra::btnPesquisarClick() {
    const struct {
        QCheckBox* Caixa;
        QListWidget* Lista;
        const char* Erro;
    } listas[] = {{chkStatus, clbStatus, "Selecione pelo menos um STATUS e tente novamente"},
                  {chkStatusAtend, clbStatusAtend, "Selecione pelo menos um STATUS DE ATENDIMENTO e tente novamente"},
                  {chkTipoFrete, clbTipoFrete, "Selecione pelo menos um TIPO DE FRETE e tente novamente"}};
    for (const auto& l : listas)
        if (l.Caixa->isChecked() && LetrasMarcadas(*l.Lista).isEmpty()) throw uAppCore::EValidationError(Tx(l.Erro));
    Model().Limpar();
    TransferirFiltros();
    Model().Pesquisar();
    TfrmCustomConAvanPedidos::btnPesquisarClick();
}

void TfrmConAvanPedidosCompra::ConsultarNomeFornecedor() {
    edtNomeFornecedor->SetText(TConAvanPedidosCompraModel::NomeFornecedor(int(edtCodFornecedor->AsInteger())));
}

void TfrmConAvanPedidosCompra::ConsultarNomeTransportador() {
    edtNomeTransportador->SetText(
        TConAvanPedidosCompraModel::NomeTransportador(int(edtCodTransportador->AsInteger())));
}

void TfrmConAvanPedidosCompra::PesquisarFornecedor(bool Transportador) {
    IBundlePtr dados;
    const bool ok = Transportador
                        ? TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirTransportadores=True;"), false)
                        : TfrmDlgPesquisaForn::Pesquisar(dados);
    if (!ok || !dados) return;
    TztEdit* codigo = Transportador ? edtCodTransportador : edtCodFornecedor;
    TztEdit* nome = Transportador ? edtNomeTransportador : edtNomeFornecedor;
    codigo->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    nome->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanPedidosCompra::PesquisarPedido() {
    int numero = 0;
    if (TfrmDlgPesquisaPedidoCompra::Pesquisar(numero)) edtNumPedCompra->SetAsInteger(numero);
}

void TfrmConAvanPedidosCompra::PesquisarCotacao() {
    int codigo = 0;
    if (TfrmDlgPesquisaCotacao::Pesquisar(codigo)) edtNumCotacao->SetAsInteger(codigo);
}

void TfrmConAvanPedidosCompra::MarcarTodos(bool Marcar) {
    if (FListaMarcada) ::MarcarTodos(*FListaMarcada, Marcar);
}

void TfrmConAvanPedidosCompra::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState()) {
        QWidget* foco = focusWidget();
        const auto acao = [&]() -> std::function<void()> {
            if (foco == edtCodFornecedor) return [this] { PesquisarFornecedor(false); };
            if (foco == edtCodTransportador) return [this] { PesquisarFornecedor(true); };
            if (foco == edtNumPedCompra) return [this] { PesquisarPedido(); };
            if (foco == edtNumCotacao) return [this] { PesquisarCotacao(); };
            return {};
        }();
        if (acao) {
            Key = 0;
            acao();
            return;
        }
    }
    TfrmCustomConAvanPedidos::FormKeyDown(Key, Shift);
}

bool TfrmConAvanPedidosCompra::TemLinhas() const {
    const TClientDataSet& d = FModel->GetDados();
    return d.Active() && !d.IsEmpty();
}

QString TfrmConAvanPedidosCompra::StatusAtual() const {
    if (!TemLinhas()) return {};
    return FModel->GetDados().FieldByName(QStringLiteral("status")).AsString();
}

std::unique_ptr<TPedidosCompra> TfrmConAvanPedidosCompra::PedidoAtual() {
    const int id = Model().GetDados().FieldByName(QStringLiteral("id")).AsInteger();
    auto pedido = std::make_unique<TPedidosCompra>();
    if (!pedido->FindByKey(id))
        throw uAppCore::ERecNotFoundError(Format(QStringLiteral("Pedido de compra não localizado. Id: %.11d"), {id}));
    return pedido;
}

void TfrmConAvanPedidosCompra::ExecutarEmLote(const TAcaoLote& Acao) {
    TClientDataSet& dados = Model().GetDados();
    if (!TemLinhas()) return;
    TBookmarkList& selecao = dbgResultados->SelectedRows();
    if (selecao.Count() == 1) {
        dados.GotoBookmark(selecao[0]);
        if (!Acao.Aceitos.contains(StatusAtual())) throw uAppCore::EValidationError(Tx(Acao.ErroUnico));
    }
    int usuario = 0;
    QString nome;
    const QString permissao = QLatin1String(Acao.Permissao);
    if (TemDireitoCompras(permissao)) {
        usuario = uCompras::CodigoUsuario().toInt();
        nome = uCompras::NomeUsuario();
    } else if (!(TfrmLanPedidosCompra::Servicos().Autorizar &&
                 TfrmLanPedidosCompra::Servicos().Autorizar(permissao, Tx(Acao.MensagemAutorizacao), usuario, nome))) {
        throw ESecurityError(Tx(Acao.Recusa));
    }

    FCancelar = false;
    int processados = 0;
    TfrmDlgStatus* status = MostrarStatus(Tx("Processando... Aguarde, por favor\r\nRegistros processados: 0"), true,
                                          100, [this](QObject*) {
                                              if (Confirmar(Tx("Tem certeza que deseja cancelar o processo?"),
                                                            Tx("Solicitações de compras")))
                                                  FCancelar = true;
                                          });
    TCursorGuard ampulheta(crHourGlass);
    dados.DisableControls();
    const auto fim = qScopeGuard([&] {
        dados.EnableControls();
        FecharStatus(status);
        // The result as the database holds it now, from its first row.
        Model().Pesquisar();
        dbgResultados->SelectedRows().Clear();
        dados.First();
        AtualizarQtdRegistros();
    });

    QString motivo;
    if (!TfrmDlgPedidosCompraAcoes::InformarMotivo(dados.FieldByName(QStringLiteral("id")).AsInteger(), Acao.Modo,
                                                    motivo))
        throw ESecurityError(Tx("Operação cancelada pelo usuário"));

    const auto processar = [&] {
        const int id = dados.FieldByName(QStringLiteral("id")).AsInteger();
        const QString log = Format(
            Tx(Acao.Log), {dados.FieldByName(QStringLiteral("numero")).AsInteger(),
                           dados.FieldByName(QStringLiteral("acodfornecedor")).AsInteger(),
                           dados.FieldByName(QStringLiteral("nome_forn")).AsString().trimmed(),
                           dados.FieldByName(QStringLiteral("vr_pedido")).AsFloat(), usuario, nome});
        IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
        GravarEmTransacao(*sessao, [&] {
            Acao.Operacao(id, motivo, sessao->Contexto(), usuario, StatusAtual());
            GravarLogSistemaNaTransacao(log, Acao.TipoLog, *sessao->Contexto().Transaction);
        });
        ++processados;
    };
    QList<TBookmark> marcadas;
    for (int i = 0; i < selecao.Count(); ++i) marcadas << selecao[i];
    if (marcadas.isEmpty()) {
        processar();
    } else {
        for (const TBookmark& b : marcadas) {
            if (FCancelar) break;
            dados.GotoBookmark(b);
            if (Acao.Aceitos.contains(StatusAtual())) processar();
            if (status)
                status->SetMensagem(Format(Tx("Processando... Aguarde, por favor \r\nRegistros processados: %d/%d"),
                                           {processados, int(marcadas.size())}));
        }
    }
    if (processados > 0)
        MessageBox(Format(Tx("Operação finalizada com %d pedido(s) processado(s)"), {processados}), Tx(Acao.Titulo),
                   MB_OK | MB_ICONINFORMATION);
    else
        MessageBox(Tx(Acao.Nenhum), Tx(Acao.Titulo), MB_OK | MB_ICONINFORMATION);
}

void TfrmConAvanPedidosCompra::Recusar() {
    ExecutarEmLote(
        {{"A", "G", "P"},
         "Não é possível recusar um pedido de compra que não esteja [Em aberto, Ag. Aprovação ou Pendente]",
         "RECUS_PED_COMP",
         "Você não tem permissão para recusar pedidos de compras.\r\nPara continuar, digite as credenciais de quem "
         "tenha.",
         "Recusa de pedido de compra não autorizada",
         0,
         [](int Id, const QString& M, TDBContext C, int U, const QString& S) {
             TPedidosCompra::Recusar(Id, M, C, U, S);
         },
         8,
         "PEDIDO DE COMPRA RECUSADO, No.: %.11d, Fornecedor: %.6d-%s, Valor: %.2f por %.3d-%s.",
         "Recusar pedido de compra",
         "Nenhum pedido de compra que possa ser recusado foi encontrado"});
}

void TfrmConAvanPedidosCompra::Estornar() {
    ExecutarEmLote(
        {{"C", "G"},
         "Não é possível estornar um pedido de compra que não esteja [Cancelado ou Ag. Aprovação]",
         "ESTORN_PED_COMP",
         "Você não tem permissão para estornar pedidos de compras.\r\nPara continuar, digite as credenciais de quem "
         "tenha.",
         "Estorno de pedido de compra não autorizado",
         1,
         [](int Id, const QString& M, TDBContext C, int U, const QString& S) {
             TPedidosCompra::Estornar(Id, M, C, U, S);
         },
         5,
         "PEDIDO DE COMPRA ESTORNADO, No.: %.11d, Fornecedor: %.6d-%s, Valor: %.2f por %.3d-%s.",
         "Estornar pedido de compra",
         "Nenhum pedido de compra que possa ser estornado foi encontrado"});
}
