#include "fmConAvanSolicitacoesCompras.h"

#include "dmConAvanSolicitacoesComprasModel.h"
#include "dmSolicitacoesCompras.h"
#include "fmCadSolicitacoesCompras.h"
#include "fmDlgPesquisaPedidoCompra.h"
#include "fmLanPedidosCompra.h"
#include "fmMyInputBox.h"
#include "frSolicitacoesComprasLegenda.h"
#include "repSolicitacaoCompraHist.h"
#include "uCompras.h"
#include "uFiltrosCompras.h"
#include "uTelasCompras.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <fmCadProdutos.h>
#include <fmDlgPesquisaClasse.h>
#include <fmDlgPesquisaMarcas.h>
#include <fmDlgPesquisaPedido.h>
#include <fmDlgPesquisaUsuario.h>
#include <fmDlgStatus.h>
#include <frPeriodo.h>
#include <uAberturasProdutos.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>
#include <vector>

namespace fmConAvanSolicitacoesCompras_impl {

using uCompras::Tx;

const char* const ProgramaSolic = "CON_SOLIC_COMP";
const char* const SecaoSolic = "ConAvanSolicitacoesCompras.";

const TItemMarcavel ItensTipoSolic[] = {{"Rotineira", "R"}, {"Emergencial", "E"}, {"Nova", "N"}};
const TItemMarcavel ItensStatusSolic[] = {{"Aberta", "A"}, {"Em processo", "P"}, {"Cancelada", "C"}, {"Finalizada", "F"}};
const TItemMarcavel ItensAprovSolic[] = {{"Pendente", "P"}, {"Aprovada", "A"}, {"Recusada", "R"}};
const TItemMarcavel ItensOrigemSolic[] = {{"Livre", "L"}, {"Ordem de Serviço", "R"}, {"DAV", "P"}, {"Pré-Venda", "V"}};

// A row's colours: unselected, editable cell, selected; bold dark text (and
// the grey of a selected row) where the request was decided.
struct TCoresLinha {
    QColor Normal, Editavel, Selecionada;
    bool Negrito;
    bool CinzaSelecionada;
};

TCoresLinha CoresLinha(const QString& Status, const QString& StatusAprov) {
    if (StatusAprov == u'R') return {QColor(244, 96, 96), QColor(255, 176, 176), QColor(244, 96, 96), true, false};
    if (StatusAprov == u'A') {
        if (Status == u'A') return {QColor(70, 162, 230), QColor(142, 199, 240), QColor(38, 146, 225), false, false};
        if (Status == u'P') return {QColor(255, 168, 81), QColor(255, 190, 125), QColor(255, 146, 36), true, true};
        if (Status == u'C') return {QColor(244, 96, 96), QColor(255, 176, 176), QColor(244, 96, 96), true, true};
        if (Status == u'F') return {QColor(53, 181, 120), QColor(84, 205, 148), QColor(48, 165, 109), true, true};
    }
    if (Status == u'P') return {QColor(255, 183, 74), QColor(255, 163, 70), QColor(255, 159, 17), false, false};
    if (Status == u'C') return {QColor(255, 128, 128), QColor(255, 155, 155), QColor(255, 91, 91), false, false};
    if (Status == u'F') return {QColor(131, 233, 133), QColor(181, 242, 182), QColor(67, 222, 71), false, false};
    return {QColor(Qt::white), QColor(Qt::white), QColor(230, 230, 230), false, false};
}

// One member of the workflow family: what differs between approve, refuse,
// cancel, finish and reverse, alone or for the whole list.
struct TFluxo {
    const char* Permissao;
    const char* Verbo;  // "aprovar"…, in the rights question
    const char* Log;    // the supervisor's grant
    // Whether a row is acted on.
    std::function<bool(const QString& Status, const QString& Aprov)> Aceita;
    // The first-row check of a single selected row: the error, or nullptr.
    std::function<const char*(const QString& Status, const QString& Aprov)> ChecarUnica;
    bool SoSelecionadas;  // with no selection nothing is found (else the current row)
    // The reason box (single members but "Aprovar"); nullptr: none.
    const char *TituloMotivo, *MensagemMotivo, *RotuloMotivo, *TituloMotivoCurto;
    const char *TituloTodosMotivo, *MensagemTodosMotivo;  // "Todos" with a reason
    const char *ConfirmacaoTodos, *TituloConfirmacaoTodos, *MotivoTodos;  // "Todos" with a question
    bool VazioParaTodos;  // "Todos" stops on an empty list
    std::function<void(int Id, const QString& Motivo, TDBContext Ctx)> Operacao;
    const char *Titulo, *TituloTodos, *Nenhum;
};

const TFluxo& Fluxo(TfrmConAvanSolicitacoesCompras::TAcaoFluxo Acao) {
    static const TFluxo fluxos[] = {
        {"SOLIC_CPR_APROV", "aprovar", "Autorizado aprovação em lote das solicitações de compras por %.3d-%s",
         [](const QString& S, const QString& A) { return S == u'A' && A == u'P'; },
         [](const QString& S, const QString&) -> const char* {
             return S != u'A' ? "Não é possível aprovar uma solicitação de compra que não esteja em aberto" : nullptr;
         },
         false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Aprovar todas as solicitações de compra",
         "Confirma a aprovação de todos?", "Aprovação em lote via manutenção", false,
         [](int Id, const QString& M, TDBContext C) { TSolicitacoesCompras::Aprovar(Id, M, C); },
         "Aprovar Solicitação de Compra", "Aprovar Todas as Solicitações de Compras",
         "Nenhuma solicitação de compra aberta ou pendente encontrada para efetuar a aprovação"},
        {"SOLIC_CPR_RECUS", "recusar", "Autorizado recusa em lote das solicitações de compras por %.3d-%s",
         [](const QString& S, const QString&) { return S == u'A'; },
         [](const QString& S, const QString&) -> const char* {
             return S != u'A' ? "Não é possível recusar uma solicitação de compra que não esteja em aberto" : nullptr;
         },
         true, "Recusar Solicitação de Compra", "Confirma a recusa?", "Informe o Motivo", "Recusar solicitação de compra",
         "Recusar todas as solicitações de compra", "Confirma a recusa de todos?", nullptr, nullptr, nullptr, true,
         [](int Id, const QString& M, TDBContext C) { TSolicitacoesCompras::Recusar(Id, M, C); },
         "Recusar Solicitação de Compra", "Recusar Todas as Solicitações de Compras",
         "Nenhuma solicitação de compra aberta encontrada para efetuar a recusa"},
        {"SOLIC_CPR_CANCE", "cancelar", "Autorizado cancelamento em lote das solicitações de compras por %.3d-%s",
         [](const QString& S, const QString&) { return S == u'A'; },
         [](const QString& S, const QString&) -> const char* {
             return S == u'C' || S == u'F' || S == u'P'
                        ? "Não é possível cancelar uma solicitação de compra que não esteja em aberto"
                        : nullptr;
         },
         false, "Cancelar Solicitação de Compra", "Confirma o cancelamento?", "Informe o motivo",
         "Cancelar solicitação de compra", "Cancelar Solicitação de Compra",
         "Atenção! Somente as solicitações que estão em aberto serão processadas. Confirma o cancelamento de todos?",
         nullptr, nullptr, nullptr, false,
         [](int Id, const QString& M, TDBContext C) { TSolicitacoesCompras::Cancelar(Id, M, C); },
         "Cancelar Solicitação de Compra", "Cancelar Todas as Solicitações de Compras",
         "Nenhuma solicitação de compra aberta encontrada para efetuar o cancelamento"},
        {"SOLIC_CPR_FINAL", "finalizar", "Autorizado finalização em lote das solicitações de compras por %.3d-%s",
         [](const QString& S, const QString& A) { return (S == u'A' || S == u'P') && A == u'A'; },
         [](const QString& S, const QString& A) -> const char* {
             if (S != u'A' && S != u'P')
                 return "Não é possível finalizar uma solicitação de compra que não esteja em aberto ou em processo";
             return A != u'A' ? "Não é possível finalizar uma solicitação de compra que não esteja aprovada" : nullptr;
         },
         true, "Finalizar Solicitação de Compra", "Confirma a finalização?", "Informe o motivo",
         "Finalizar solicitação de compra", nullptr, nullptr, "Finalizar todas as solicitações de compra",
         "Confirmar a finalização de todos?", "Finalização em lote via manutenção", true,
         [](int Id, const QString& M, TDBContext C) { TSolicitacoesCompras::Finalizar(Id, M, C); },
         "Finalizar Solicitação de Compra", "Finalizar Todas as Solicitações de Compras",
         "Nenhuma solicitação de compra aberta ou em processo que esteja aprovada foi encontrada para efetuar a "
         "finalização"},
        {"SOLIC_CPR_ESTOR", "estornar", "Autorizado estorno em lote das solicitações de compras por %.3d-%s",
         [](const QString& S, const QString&) { return S == u'C' || S == u'P'; },
         [](const QString& S, const QString&) -> const char* {
             return S != u'P' && S != u'C'
                        ? "Não é possível estornar uma solicitação de compra que não esteja cancelada ou em processo"
                        : nullptr;
         },
         false, "Estornar Solicitação de Compra", "Confirma o estorno?", "Informe o motivo",
         "Estornar solicitação de compra", nullptr, nullptr, "Estornar todas as solicitações de compra",
         "Confirma o estorno de todos?", "Estorno em lote via manutenção", true,
         [](int Id, const QString& M, TDBContext C) { TSolicitacoesCompras::Estornar(Id, M, C); },
         "Estornar Solicitação de Compra", "Estornar Todas as Solicitações de Compras",
         "Nenhuma solicitação de compra cancelada ou em processo encontrada para efetuar o estorno"},
    };
    return fluxos[Acao];
}

// Thrown by "Interromper": rolls the action back without a message.
struct EInterrompido {};

}  // namespace fmConAvanSolicitacoesCompras_impl

using namespace fmConAvanSolicitacoesCompras_impl;

using namespace uPaineisProduto;

// ---- The screen -----------------------------------------------------------------------------------------------

TfrmConAvanSolicitacoesCompras::TServicos& TfrmConAvanSolicitacoesCompras::Servicos() {
    static TServicos servicos;
    return servicos;
}

TfrmConAvanSolicitacoesCompras::TfrmConAvanSolicitacoesCompras(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmConAvanSolicitacoesCompras"));
    SetCaption(Tx("Consulta e Manutenção de Solicitações de Compras"));
    SetClientSize(1100, 680);
    lblNomeConsulta->setText(Tx("Consulta e Manutenção de Solicitações de Compras"));
    FModel = new TConAvanSolicitacoesComprasModel(this);
    CriarFiltros();
    CriarResultados();
    CriarAcoes();
}

TfrmConAvanSolicitacoesCompras::~TfrmConAvanSolicitacoesCompras() {
    Guard([this] { FormDestroy(); });
    Paineis.reset();
    DSDados.SetDataSet(nullptr);
    grdSemelhantes->SetDataSource(nullptr);
    grdMedias->SetDataSource(nullptr);
}

void TfrmConAvanSolicitacoesCompras::CriarFiltros() {
    QWidget* pai = pnlFiltros;
    auto* grade = new QGridLayout(pai);
    grade->setContentsMargins(0, 8, 0, 0);
    const auto caixa = [pai](const char* Nome, const char* Texto) {
        auto* c = new QCheckBox(Tx(Texto), pai);
        c->setObjectName(QLatin1String(Nome));
        return c;
    };
    const auto linha = [&](int Linha, QWidget* Rotulo, std::initializer_list<QWidget*> Widgets) {
        auto* l = new QHBoxLayout;
        for (QWidget* w : Widgets) l->addWidget(w);
        l->addStretch();
        grade->addWidget(Rotulo, Linha, 0);
        grade->addLayout(l, Linha, 1);
    };

    cboCampoBusca = new QComboBox(pai);
    cboCampoBusca->setObjectName(QStringLiteral("cboCampoBusca"));
    cboCampoBusca->addItems({Tx("Código"), Tx("Descrição"), Tx("Nome Solicitador"), Tx("Observações"),
                             Tx("Código do Produto"), Tx("Descrição do Produto"), Tx("Referência do Produto"),
                             Tx("Cód. Barras do Produto"), Tx("Detalhes do Produto")});
    cboCampoBusca->setCurrentIndex(TConAvanSolicitacoesComprasModel::cbDescricao);
    edtBusca = new TztEdit(pai, QStringLiteral("edtBusca"));
        edtBusca->setMinimumWidth(420);
    auto* lblBusca = new QLabel(Tx("Pesquisar por"), pai);
    linha(0, lblBusca, {cboCampoBusca, edtBusca});
    // The text's length follows the field searched.
    Ligar(cboCampoBusca, &QComboBox::currentIndexChanged, this, [this](int Indice) {
        static const int tamanhos[] = {10, 100, 45, 5000, 14, 45, 100, 14, 5000};
        edtBusca->SetEditStyle(Indice == TConAvanSolicitacoesComprasModel::cbCodigo ? esInteger : esGeneral);
        edtBusca->SetMaxLength(tamanhos[qBound(0, Indice, 8)]);
    });
    edtBusca->SetMaxLength(100);

    const auto periodo = [&](int Linha, QCheckBox*& Caixa, TfmePeriodo*& Frame, const char* NomeCaixa,
                             const char* Texto, const char* NomeFrame) {
        Caixa = caixa(NomeCaixa, Texto);
        Frame = new TfmePeriodo(pai);
        Frame->setObjectName(QLatin1String(NomeFrame));
        linha(Linha, Caixa, {Frame});
    };
    periodo(1, chkDhCriacao, fmeDhCriacao, "chkDhCriacao", "Data da criação", "fmeDhCriacao");
    periodo(2, chkDhNecessidade, fmeDhNecessidade, "chkDhNecessidade", "Data da Necessidade", "fmeDhNecessidade");
    periodo(3, chkDhLimite, fmeDhLimite, "chkDhLimite", "Data Limite", "fmeDhLimite");

    chkUsuario = caixa("chkUsuario", "Usuário");
    edtCodUsuario = CaixaCodigo(pai, "edtCodUsuario", 3);
    spdUsuario = BotaoPesquisa(pai, "spdUsuario");
    edtNomeUsuario = CaixaNome(pai, "edtNomeUsuario");
    linha(4, chkUsuario, {edtCodUsuario, spdUsuario, edtNomeUsuario});

    chkPedidoOrigem = caixa("chkPedidoOrigem", "Origem (Pedido/OS)");
    cboTipoDocOrigem = new QComboBox(pai);
    cboTipoDocOrigem->setObjectName(QStringLiteral("cboTipoDocOrigem"));
    cboTipoDocOrigem->addItems({Tx("Ordem de Serviço"), Tx("Pedido (DAV)"), Tx("Pedido (Pré-Venda)")});
    cboFiltroOrigem = ComboComparador(pai, "cboFiltroOrigem");
    edtNumOrigem = CaixaCodigo(pai, "edtNumOrigem", 9);
    spdNumOrigem = BotaoPesquisa(pai, "spdNumOrigem");
    linha(5, chkPedidoOrigem, {cboTipoDocOrigem, cboFiltroOrigem, edtNumOrigem, spdNumOrigem});
    Ligar(cboTipoDocOrigem, &QComboBox::currentIndexChanged, this,
          [this](int Indice) { edtNumOrigem->SetMaxLength(Indice == 0 ? 9 : 11); });

    chkPedidoCompra = caixa("chkPedidoCompra", "Pedido de Compra");
    cboFiltroPedidoCompra = ComboComparador(pai, "cboFiltroPedidoCompra");
    edtNumPedidoCompra = CaixaCodigo(pai, "edtNumPedidoCompra", 11);
    spdNumPedidoCompra = BotaoPesquisa(pai, "spdNumPedidoCompra");
    linha(6, chkPedidoCompra, {cboFiltroPedidoCompra, edtNumPedidoCompra, spdNumPedidoCompra});
    // "Vazio" and "Não vazio" need no number.
    for (auto [cmp, num, botao] : {std::tuple{cboFiltroOrigem, edtNumOrigem, spdNumOrigem},
                                   std::tuple{cboFiltroPedidoCompra, edtNumPedidoCompra, spdNumPedidoCompra}})
        Ligar(cmp, &QComboBox::currentIndexChanged, this, [num = num, botao = botao](int Indice) {
            const bool numero = Indice < TConAvanSolicitacoesComprasModel::cmpVazio;
            num->setVisible(numero);
            botao->setVisible(numero);
        });

    chkGrupo = caixa("chkGrupo", "Grupo do Produto");
    edtCodGrupo = CaixaCodigo(pai, "edtCodGrupo", 5);
    spdGrupo = BotaoPesquisa(pai, "spdGrupo");
    edtNomeGrupo = CaixaNome(pai, "edtNomeGrupo");
    linha(7, chkGrupo, {edtCodGrupo, spdGrupo, edtNomeGrupo});
    chkMarca = caixa("chkMarca", "Marca do Produto");
    edtCodMarca = CaixaCodigo(pai, "edtCodMarca", 5);
    spdMarca = BotaoPesquisa(pai, "spdMarca");
    edtNomeMarca = CaixaNome(pai, "edtNomeMarca");
    linha(8, chkMarca, {edtCodMarca, spdMarca, edtNomeMarca});

    popLista = new QMenu(this);
    popLista->setObjectName(QStringLiteral("popLista"));
    auto* listas = new QHBoxLayout;
    const auto lista = [&](QCheckBox*& Caixa, const char* NomeCaixa, const char* Texto, const char* Nome,
                           const TItemMarcavel* Itens, int Quantos) {
        Caixa = caixa(NomeCaixa, Texto);
        return NovaColunaMarcavel(*listas, Caixa, Nome, Itens, Quantos, *popLista,
                                  [this](QListWidget* L) { FListaMarcada = L; });
    };
    clbTipo = lista(chkTipo, "chkTipo", "Tipo", "clbTipo", ItensTipoSolic, int(std::size(ItensTipoSolic)));
    clbStatus = lista(chkStatus, "chkStatus", "Status", "clbStatus", ItensStatusSolic, int(std::size(ItensStatusSolic)));
    clbStatusAprov = lista(chkStatusAprov, "chkStatusAprov", "Status Aprovação", "clbStatusAprov", ItensAprovSolic,
                           int(std::size(ItensAprovSolic)));
    clbOrigem = lista(chkOrigem, "chkOrigem", "Origem", "clbOrigem", ItensOrigemSolic, int(std::size(ItensOrigemSolic)));
    listas->addStretch();
    grade->addLayout(listas, 9, 0, 1, 2);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(10, 1);

    Ligar(edtCodUsuario, &TztCustomEdit::Exit, this, &TfrmConAvanSolicitacoesCompras::ConsultarUsuario);
    Ligar(edtCodGrupo, &TztCustomEdit::Exit, this, &TfrmConAvanSolicitacoesCompras::ConsultarGrupo);
    Ligar(edtCodMarca, &TztCustomEdit::Exit, this, &TfrmConAvanSolicitacoesCompras::ConsultarMarca);
    const auto pesquisa = [this](QToolButton* Botao, const char* Direito, std::function<bool(int&)> Escolher,
                                 TztEdit* Edit, void (TfrmConAvanSolicitacoesCompras::*Consultar)()) {
        Ligar(Botao, &QToolButton::clicked, this, [=, this] {
            if (Direito) ExigirDireitoCompras(Direito, true);
            int codigo = 0;
            if (!Escolher(codigo)) return;
            Edit->SetAsInteger(codigo);
            if (Consultar) (this->*Consultar)();
        });
    };
    const auto porBundle = [](bool (*Dialogo)(IBundlePtr&)) {
        return [Dialogo](int& Codigo) {
            IBundlePtr dados;
            if (!Dialogo(dados) || !dados) return false;
            Codigo = dados->GetInteger(QStringLiteral("codigo"));
            return true;
        };
    };
    pesquisa(spdUsuario, "USUARIOS",
             [](int& Codigo) {
                 IBundlePtr dados;
                 if (!TfrmDlgPesquisaUsuario::PesquisarUsuario(dados, 0) || !dados) return false;
                 Codigo = dados->GetInteger(QStringLiteral("codigo"));
                 return true;
             },
             edtCodUsuario, &TfrmConAvanSolicitacoesCompras::ConsultarUsuario);
    pesquisa(spdGrupo, "CLASSES", porBundle(&TfrmDlgPesquisaClasse::Pesquisar), edtCodGrupo,
             &TfrmConAvanSolicitacoesCompras::ConsultarGrupo);
    pesquisa(spdMarca, "MARCAS", porBundle(&TfrmDlgPesquisaMarcas::Pesquisar), edtCodMarca,
             &TfrmConAvanSolicitacoesCompras::ConsultarMarca);
    pesquisa(spdNumPedidoCompra, nullptr, [](int& Numero) { return TfrmDlgPesquisaPedidoCompra::Pesquisar(Numero); },
             edtNumPedidoCompra, nullptr);
    pesquisa(spdNumOrigem, nullptr,
             [this](int& Numero) {
                 static const char* const tipos[] = {"R", "V", "P"};
                 return TfrmDlgPesquisaPedido::Pesquisar(QLatin1String(tipos[qBound(0, cboTipoDocOrigem->currentIndex(), 2)]),
                                                         Numero, 0);
             },
             edtNumOrigem, nullptr);
}

void TfrmConAvanSolicitacoesCompras::CriarResultados() {
    dbgResultados->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgAlwaysShowSelection |
                              dgMultiSelect);
    dbgResultados->SetReadOnly(false);
    DefinirColunas(*dbgResultados, {{"ID", "#", 90},
                                    {"CODIGO_PRODUTO", "Código", 70},
                                    {"COD_BARRAS_PRODUTO", "Código barras", 100},
                                    {"REFERENCIA_PRODUTO", "Referência", 100},
                                    {"DESCRICAO_PRODUTO", "Descrição", 240},
                                    {"UNIDADE_PRODUTO", "Und", 45},
                                    {"QTDE", "Qtde", 60},
                                    {"NPRECOCOMPRA", "Pr Compra", 80},
                                    {"VR_ESTIMADO_CPR", "Vr Estim Compra", 108},
                                    {"MEDIA", "Média Venda Mensal", 128},
                                    {"NESTOQATUAL", "Disp. Venda", 75},
                                    {"NESTOQUEMIN", "Mínimo", 60},
                                    {"NESTOQUEMAX", "Máximo", 60},
                                    {"NPONTORESSUP", "Ponto Res.", 65},
                                    {"MARCA_ID", "Código", 55},
                                    {"DESCR_MARCA", "Descrição", 120},
                                    {"GRUPO_ID", "Código", 55},
                                    {"DESCR_GRUPO", "Descrição", 120},
                                    {"CODIGO", "Código", 80},
                                    {"DESCRICAO", "Descrição", 220},
                                    {"DH_CRIACAO", "Data/Hora Criação", 110},
                                    {"DH_NECESSIDADE", "Data/Hora Necessidade", 130},
                                    {"DH_LIMITE", "Data/Hora Limite", 105},
                                    {"NOME_SOLICITADOR", "Solicitador", 120},
                                    {"DESC_TIPO", "Tipo", 85},
                                    {"DESC_STATUS", "Status", 85},
                                    {"DESC_STATUS_APROV", "Status Aprovação", 105},
                                    {"DESC_ORIGEM", "Origem", 110},
                                    {"OBSERVACOES", "Observações", 200},
                                    {"NUM_PED_OS", "Pedido/OS", 90},
                                    {"NUM_PEDIDO_COMPRA", "Pedido de compra", 105},
                                    {"USUARIO_ID", "Código", 50},
                                    {"NOME_USUARIO", "Nome", 120}});
    TColumns& colunas = dbgResultados->Columns();
    AgruparColunas(colunas, Tx("Informações do Produto"),
                   {"CODIGO_PRODUTO", "COD_BARRAS_PRODUTO", "REFERENCIA_PRODUTO", "DESCRICAO_PRODUTO", "UNIDADE_PRODUTO",
                    "QTDE"});
    AgruparColunas(colunas, Tx("Informações do Estoque"), {"NESTOQATUAL", "NESTOQUEMIN", "NESTOQUEMAX", "NPONTORESSUP"});
    AgruparColunas(colunas, Tx("Marca do Produto"), {"MARCA_ID", "DESCR_MARCA"});
    AgruparColunas(colunas, Tx("Grupo do Produto"), {"GRUPO_ID", "DESCR_GRUPO"});
    AgruparColunas(colunas, Tx("Informações da Solicitação de Compra"),
                   {"CODIGO", "DESCRICAO", "DH_CRIACAO", "DH_NECESSIDADE", "DH_LIMITE", "NOME_SOLICITADOR", "DESC_TIPO",
                    "DESC_STATUS", "DESC_STATUS_APROV", "DESC_ORIGEM", "OBSERVACOES"});
    AgruparColunas(colunas, Tx("Vinculação com documentos"), {"NUM_PED_OS", "NUM_PEDIDO_COMPRA"});
    AgruparColunas(colunas, Tx("Usuário"), {"USUARIO_ID", "NOME_USUARIO"});
    for (int i = 0; i < colunas.Count(); ++i) {
        const QString campo = colunas[i].FieldName();
        colunas[i].SetReadOnly(campo != QLatin1String("UNIDADE_PRODUTO") && campo != QLatin1String("QTDE"));
    }
    dbgResultados->OnGetCellStyle = [this](int, TColumn& Coluna, TCellStyle& Estilo) { EstiloLinha(Coluna, Estilo); };

    // Below the grid: the current request, the legend and "&Salvar"; beside
    // it the two look-up panels.
    auto* detalhe = new QWidget(tbsResultados);
    detalhe->setObjectName(QStringLiteral("pnlDetalhe"));
    auto* gradeDetalhe = new QGridLayout(detalhe);
    gradeDetalhe->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* Rotulo;
        const char* Campo;
        int Linha, Coluna, Extensao;
    } caixas[] = {{"Código", "CODIGO", 0, 0, 1},
                  {"Criação", "DH_CRIACAO", 0, 2, 1},
                  {"Necessidade", "DH_NECESSIDADE", 0, 4, 1},
                  {"Limite", "DH_LIMITE", 0, 6, 1},
                  {"Descrição", "DESCRICAO", 1, 0, 7},
                  {"Tipo", "DESC_TIPO", 2, 0, 1},
                  {"Origem", "DESC_ORIGEM", 2, 2, 1},
                  {"Status", "DESC_STATUS", 2, 4, 1},
                  {"Aprovação", "DESC_STATUS_APROV", 2, 6, 1},
                  {"Observações", "OBSERVACOES", 3, 0, 7}};
    for (const auto& c : caixas) {
        gradeDetalhe->addWidget(new QLabel(Tx(c.Rotulo), detalhe), c.Linha, c.Coluna);
        TDBEdit* e = NovaCaixaSomenteLeitura(detalhe, (QByteArray("edt") + c.Campo).constData(), DSDados, c.Campo);
        e->setMinimumWidth(c.Extensao > 1 ? 300 : 105);
        gradeDetalhe->addWidget(e, c.Linha, c.Coluna + 1, 1, c.Extensao);
    }
    for (int coluna : {1, 3, 5, 7}) gradeDetalhe->setColumnStretch(coluna, 1);
    fmeLegenda = new TfmeSolicitacoesComprasLegenda(tbsResultados);
    btnSalvar = new TztButton(tbsResultados, QStringLiteral("btnSalvar"));
    btnSalvar->SetCaption(Tx("&Salvar"));

    auto* painel = new QWidget(tbsResultados);
    painel->setObjectName(QStringLiteral("pnlConsultas"));
    auto* vertical = new QVBoxLayout(painel);
    vertical->setContentsMargins(0, 0, 0, 0);
    grdSemelhantes = new TztDBGrid(painel, QStringLiteral("grdSemelhantes"));
    grdMedias = new TztDBGrid(painel, QStringLiteral("grdMedias"));
    for (TztDBGrid* g : {grdSemelhantes, grdMedias}) {
        g->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
        g->SetReadOnly(true);
    }
    CriarCamposSemelhantes(cdsSemelhantes);
    CriarCamposMedias(cdsMedias);
    dsSemelhantes.SetDataSet(&cdsSemelhantes);
    dsMedias.SetDataSet(&cdsMedias);
    grdSemelhantes->SetDataSource(&dsSemelhantes);
    grdMedias->SetDataSource(&dsMedias);
    DefinirColunas(*grdSemelhantes, {{"FILHO", "Código", 70},
                                     {"AREFERENCIA", "Referência", 90},
                                     {"ADESCRICAO", "Descrição", 200},
                                     {"NESTOQATUAL", "Estoq. Disp.", 75},
                                     {"UNIDADE", "UN", 35},
                                     {"NPRECOVENDA", "Preço Venda", 80},
                                     {"NIPI_VENDA", "%IPI", 45},
                                     {"VR_IPI", "Vr. IPI", 60},
                                     {"NPRECOVENDA_IPI", "Pr Vda + IPI", 80},
                                     {"MEDIA", "Méd. 4m", 55},
                                     {"QTDE_AG_CHEGADA", "Ag. Cheg", 60},
                                     {"MARCA", "Marca", 90},
                                     {"FABRICANTE", "Fabricante", 120},
                                     {"QTDE_SOLICITADA", "Qtde Solicitada", 95}});
    // Under the similar products: how many there are and the stock they hold together.
    TColumns& semelhantes = grdSemelhantes->Columns();
    semelhantes[semelhantes.IndexOf(QStringLiteral("FILHO"))].SetRodapeTexto(QStringLiteral("Qtde Reg.:"));
    semelhantes[semelhantes.IndexOf(QStringLiteral("AREFERENCIA"))].SetRodapeContagem(QStringLiteral("%d"));
    semelhantes[semelhantes.IndexOf(QStringLiteral("ADESCRICAO"))].SetRodapeTexto(QStringLiteral("Estoque Total"));
    semelhantes[semelhantes.IndexOf(QStringLiteral("NESTOQATUAL"))].SetRodapeSoma(QStringLiteral("%.3g"));
    DefinirColunas(*grdMedias, {{"M_01", "Mês 1", 55},
                                {"M_02", "Mês 2", 55},
                                {"M_03", "Mês 3", 55},
                                {"M_04", "Mês 4", 55},
                                {"MEDIA", "Média", 60},
                                {"UNIDADE", "Und", 40}});
    grdMedias->OnGetCellStyle = [](int, TColumn& Coluna, TCellStyle& Estilo) {
        if (Coluna.FieldName() == QLatin1String("MEDIA")) Estilo.Background = QColor(210, 236, 204);
    };
    grdMedias->setFixedHeight(60);
    vertical->addWidget(new QLabel(Tx("Produtos Semelhantes"), painel));
    vertical->addWidget(grdSemelhantes, 1);
    vertical->addWidget(new QLabel(Tx("Média de Vendas"), painel));
    vertical->addWidget(grdMedias);

    auto* resultados = static_cast<QVBoxLayout*>(tbsResultados->layout());
    resultados->removeWidget(dbgResultados);
    auto* divisor = new QSplitter(Qt::Vertical, tbsResultados);
    divisor->setObjectName(QStringLiteral("splResultados"));
    divisor->addWidget(dbgResultados);
    auto* baixo = new QWidget(divisor);
    auto* linhaBaixo = new QHBoxLayout(baixo);
    linhaBaixo->setContentsMargins(0, 0, 0, 0);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(detalhe);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(fmeLegenda);
    rodape->addStretch();
    rodape->addWidget(btnSalvar, 0, Qt::AlignBottom);
    esquerda->addLayout(rodape);
    esquerda->addStretch();
    linhaBaixo->addLayout(esquerda, 1);
    linhaBaixo->addWidget(painel, 1);
    divisor->addWidget(baixo);
    divisor->setStretchFactor(0, 3);
    divisor->setStretchFactor(1, 2);
    resultados->insertWidget(0, divisor, 1);

    Paineis = std::make_unique<TPaineisProduto>(FModel->GetDados(),
                                                TPaineisProduto::TCampos{"id", "codigo_produto", "unidade_produto"},
                                                &cdsSemelhantes, &cdsMedias);
}

void TfrmConAvanSolicitacoesCompras::CriarAcoes() {
    const auto nova = [this](const char* Nome, const char* Texto) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Tx(Texto));
        return a;
    };
    actAbrirSolicitacao = nova("actAbrirSolicitacao", "Acessar Cadastro");
    actHistoricoSolicitacao = nova("actHistoricoSolicitacao", "Ver Histórico da Solicitação de Compra");
    actAbrirPedidoCompra = nova("actAbrirPedidoCompra", "Ver Pedido de Compra Vinculado");
    actAbrirCadastroProduto = nova("actAbrirCadastroProduto", "Acessar o Cadastro do Produto");
    actAbrirCadastroProduto->SetShortCut(QKeySequence(QStringLiteral("Ctrl+P")));
    actAbrirRelatorioAuditoria = nova("actAbrirRelatorioAuditoria", "Ver Relatório de Auditoria do Produto");
    actAbrirRelatorioAuditoria->SetShortCut(QKeySequence(QStringLiteral("Ctrl+A")));
    actExibirEstatisticasProduto = nova("actExibirEstatisticasProduto", "Ver as Estatísticas do Produto");
    actExibirEstatisticasProduto->SetShortCut(QKeySequence(QStringLiteral("Ctrl+F12")));
    actAprovar = nova("actAprovar", "Aprovar");
    actAprovarTodos = nova("actAprovarTodos", "Aprovar Todos");
    actRecusar = nova("actRecusar", "Recusar");
    actRecusarTodos = nova("actRecusarTodos", "Recusar Todos");
    actCancelar = nova("actCancelar", "Cancelar");
    actCancelarTodos = nova("actCancelarTodos", "Cancelar Todos");
    actFinalizar = nova("actFinalizar", "Finalizar");
    actFinalizarTodos = nova("actFinalizarTodos", "Finalizar Todos");
    actEstornar = nova("actEstornar", "Estornar");
    actEstornarTodos = nova("actEstornarTodos", "Estornar Todos");
    actCopiarPraTodos = nova("actCopiarPraTodos", "Copiar valor para todos os registros");
    actDesfazerSelecionados = nova("actDesfazerSelecionados", "Desfazer alterações dos registros selecionados");
    actDesfazerTudo = nova("actDesfazerTudo", "Desfazer todas as alterações");
    actSalvar = nova("actSalvar", "&Salvar");
    auto* actMarcarTodos = nova("actMarcarTodos", "Marcar Todos");
    auto* actDesmarcarTodos = nova("actDesmarcarTodos", "Desmarcar Todos");

    const auto comLinhas = [this](TAction& A) { A.SetEnabled(TemLinhas()); };
    for (TAction* a : {actAbrirSolicitacao, actHistoricoSolicitacao, actAbrirCadastroProduto, actAprovar,
                       actAprovarTodos, actRecusar, actRecusarTodos, actCancelar, actCancelarTodos, actFinalizar,
                       actFinalizarTodos, actEstornar, actEstornarTodos})
        a->OnUpdate = comLinhas;
    const auto campo = [this](const char* Nome) {
        return TemLinhas() ? Model().GetDados().FieldByName(QLatin1String(Nome)).AsString().trimmed() : QString();
    };
    actAbrirPedidoCompra->OnUpdate = [=](TAction& A) { A.SetEnabled(!campo("num_pedido_compra").isEmpty()); };
    for (TAction* a : {actAbrirRelatorioAuditoria, actExibirEstatisticasProduto})
        a->OnUpdate = [=](TAction& A) { A.SetEnabled(!campo("codigo_produto").isEmpty()); };
    actCopiarPraTodos->OnUpdate = [this](TAction& A) {
        const TColumn* c = dbgResultados->currentIndex().isValid()
                               ? dbgResultados->Model().ColumnAt(dbgResultados->currentIndex().column())
                               : nullptr;
        A.SetVisible(TemLinhas() && c && !c->ReadOnly());
    };
    for (TAction* a : {actDesfazerSelecionados, actDesfazerTudo, actSalvar})
        a->OnUpdate = [this](TAction& A) { A.SetEnabled(TemAlteracoes()); };

    actAbrirSolicitacao->OnExecute = [this](TAction&) {
        ExigirDireitoCompras("SOLICIT_COMPRAS");
        TfrmCadSolicitacoesCompras::AbrirSolicitacao(Model().GetDados().FieldByName(QStringLiteral("codigo")).AsInteger());
    };
    actHistoricoSolicitacao->OnExecute = [this](TAction&) {
        TqrSolicitacaoCompraHist::Visualizar(Model().GetDados().FieldByName(QStringLiteral("id")).AsInteger());
    };
    actAbrirPedidoCompra->OnExecute = [this](TAction&) {
        TDataSet& d = Model().GetDados();
        TfrmLanPedidosCompra::Exibir(true, d.FieldByName(QStringLiteral("num_pedido_compra")).AsInteger(),
                                     d.FieldByName(QStringLiteral("codigo_produto")).AsString());
    };
    actAbrirCadastroProduto->OnExecute = [this](TAction&) {
        ExigirDireitoCompras("PRODUTOS");
        TfrmCadProdutos::Exibir(ProdutoEmFoco());
    };
    actAbrirRelatorioAuditoria->OnExecute = [this](TAction&) {
        if (TAberturasProdutos::AuditoriaDesdeImplantacao)
            TAberturasProdutos::AuditoriaDesdeImplantacao(ProdutoEmFoco());
    };
    actExibirEstatisticasProduto->OnExecute = [this](TAction&) {
        if (TAberturasProdutos::EstatisticaProduto) TAberturasProdutos::EstatisticaProduto(ProdutoEmFoco());
    };
    const struct {
        TAction* Acao;
        TAcaoFluxo Fluxo;
        bool Todos;
    } fluxos[] = {{actAprovar, afAprovar, false},     {actAprovarTodos, afAprovar, true},
                  {actRecusar, afRecusar, false},     {actRecusarTodos, afRecusar, true},
                  {actCancelar, afCancelar, false},   {actCancelarTodos, afCancelar, true},
                  {actFinalizar, afFinalizar, false}, {actFinalizarTodos, afFinalizar, true},
                  {actEstornar, afEstornar, false},   {actEstornarTodos, afEstornar, true}};
    for (const auto& f : fluxos)
        f.Acao->OnExecute = [this, fluxo = f.Fluxo, todos = f.Todos](TAction&) { ExecutarFluxo(fluxo, todos); };
    actCopiarPraTodos->OnExecute = [this](TAction&) { CopiarParaTodos(); };
    actDesfazerSelecionados->OnExecute = [this](TAction&) {
        TClientDataSet& d = Model().GetDados();
        TBookmarkList& selecao = dbgResultados->SelectedRows();
        if (d.State() == dsEdit) d.Cancel();
        const TBookmark atual = d.GetBookmark();
        for (int i = 0; i < selecao.Count(); ++i) {
            d.GotoBookmark(selecao[i]);
            if (d.UpdateStatus() != usUnmodified) d.RevertRecord();
        }
        d.GotoBookmark(atual);
    };
    actDesfazerTudo->OnExecute = [this](TAction&) { Model().GetDados().CancelUpdates(); };
    actSalvar->OnExecute = [this](TAction&) { Salvar(); };
    actMarcarTodos->OnExecute = [this](TAction&) {
        if (FListaMarcada) MarcarTodos(*FListaMarcada, true);
    };
    actDesmarcarTodos->OnExecute = [this](TAction&) {
        if (FListaMarcada) MarcarTodos(*FListaMarcada, false);
    };
    popLista->addAction(actMarcarTodos);
    popLista->addAction(actDesmarcarTodos);

    QAction* antes = popGrid->actions().value(0);
    const auto item = [&](QAction* A) { popGrid->insertAction(antes, A); };
    for (TAction* a : {actAbrirSolicitacao, actHistoricoSolicitacao, actAbrirPedidoCompra, actAbrirCadastroProduto,
                       actAbrirRelatorioAuditoria, actExibirEstatisticasProduto})
        item(a);
    popGrid->insertSeparator(antes);
    for (TAction* a : {actAprovar, actAprovarTodos, actRecusar, actRecusarTodos, actCancelar, actCancelarTodos,
                       actFinalizar, actFinalizarTodos, actEstornar, actEstornarTodos})
        item(a);
    popGrid->insertSeparator(antes);
    for (TAction* a : {actCopiarPraTodos, actDesfazerSelecionados, actDesfazerTudo}) item(a);
    popGrid->insertSeparator(antes);
    popGrid->setDefaultAction(actAbrirSolicitacao);
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] {
        ActionList1.UpdateActions();
        if (actAbrirSolicitacao->isEnabled()) actAbrirSolicitacao->Execute();
    });

    auto* popSemelhantes = new QMenu(this);
    popSemelhantes->setObjectName(QStringLiteral("popSemelhantes"));
    for (TAction* a : {actAbrirCadastroProduto, actExibirEstatisticasProduto, actAbrirRelatorioAuditoria})
        popSemelhantes->addAction(a);
    popSemelhantes->setDefaultAction(actAbrirCadastroProduto);
    grdSemelhantes->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(grdSemelhantes, &QWidget::customContextMenuRequested, this, [this, popSemelhantes](const QPoint& P) {
        ActionList1.UpdateActions();
        popSemelhantes->popup(grdSemelhantes->viewport()->mapToGlobal(P));
    });
    Ligar(grdSemelhantes, &QAbstractItemView::doubleClicked, this, [this] { actAbrirCadastroProduto->Execute(); });

    Ligar(btnSalvar, &TztButton::clicked, this, [this] {
        ActionList1.UpdateActions();
        if (actSalvar->isEnabled()) actSalvar->Execute();
    });
    Ligar(actSalvar, &QAction::enabledChanged, btnSalvar, [this](bool Ligado) { btnSalvar->setEnabled(Ligado); });
    btnSalvar->setEnabled(false);
}

void TfrmConAvanSolicitacoesCompras::FormCreate() {
    TfrmCustomConAvan::FormCreate();
    DSDados.SetDataSet(&Model().GetDados());
    DSDados.SetAutoEdit(true);
    for (TztEdit* e : {edtCodUsuario, edtCodGrupo, edtCodMarca, edtNumOrigem, edtNumPedidoCompra}) e->SetAsInteger(0);
    LerAjustes();
    TColumns& colunas = dbgResultados->Columns();
    colunas[colunas.IndexOf(QStringLiteral("ID"))].SetVisible(uCompras::CodigoUsuario().toInt() == 0 &&
                                                              !uCompras::CodigoUsuario().isNull());
    // The units a request may be bought in.
    QStringList unidades;
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QStringLiteral("select unidade from unidades_medida u "
                                                                     "order by unidade"));
    for (q->Open(); !q->Eof(); q->Next()) unidades << q->Fields()[0].AsString().trimmed();
    colunas[colunas.IndexOf(QStringLiteral("UNIDADE_PRODUTO"))].SetPickList(unidades);
    for (QComboBox* c : {cboFiltroOrigem, cboFiltroPedidoCompra}) emit c->currentIndexChanged(c->currentIndex());
    // The average's timer waits from the start for a list with rows.
    Paineis->tmrMedias.start();
}

void TfrmConAvanSolicitacoesCompras::FormDestroy() { GravarAjustes(); }

void TfrmConAvanSolicitacoesCompras::FormCloseQuery(bool& CanClose) {
    TClientDataSet& d = Model().GetDados();
    if (d.Active() && (d.State() == dsEdit)) d.Post();
    if (TemAlteracoes())
        CanClose = MessageBox(Tx("Existem alterações que ainda não foram salvas. Se você fechar a tela as alterações "
                                 "serão perdidas. Confirma?"),
                              QStringLiteral("Fechar"), MB_YESNO | MB_ICONWARNING) == IDYES;
}

void TfrmConAvanSolicitacoesCompras::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState()) {
        QWidget* foco = focusWidget();
        for (auto [edit, botao] : {std::pair{edtCodUsuario, spdUsuario}, std::pair{edtNumOrigem, spdNumOrigem},
                                   std::pair{edtNumPedidoCompra, spdNumPedidoCompra}, std::pair{edtCodGrupo, spdGrupo},
                                   std::pair{edtCodMarca, spdMarca}})
            if (foco == edit) {
                Key = 0;
                botao->click();
                return;
            }
    }
    TfrmCustomConAvan::FormKeyDown(Key, Shift);
}

// The station settings: each check box and each list with its default.
struct TfrmConAvanSolicitacoesCompras::TAjustes {
    std::vector<std::pair<QCheckBox*, const char*>> Caixas;
    std::vector<std::tuple<QListWidget*, const char*, const char*>> Listas;
};

TfrmConAvanSolicitacoesCompras::TAjustes TfrmConAvanSolicitacoesCompras::Ajustes() {
    return {{{chkDhCriacao, "CheckBoxDhCriacao"},
             {chkDhNecessidade, "CheckBoxDhNecessidade"},
             {chkDhLimite, "CheckBoxDhLimite"},
             {chkTipo, "CheckBoxTipo"},
             {chkStatus, "CheckBoxStatus"},
             {chkStatusAprov, "CheckBoxStatusAprov"},
             {chkOrigem, "CheckBoxOrigem"}},
            {{clbTipo, "CheckListTipo", "111"},
             {clbStatus, "CheckListStatus", "1000"},
             {clbStatusAprov, "CheckListStatusAprov", "110"},
             {clbOrigem, "CheckListOrigem", "1111"}}};
}

void TfrmConAvanSolicitacoesCompras::LerAjustes() {
    TLocalConfig& cfg = GetLocalConfig();
    const QString s = QLatin1String(SecaoSolic);
    const TAjustes a = Ajustes();
    for (const auto& [caixa, chave] : a.Caixas) caixa->setChecked(cfg.LerBool(s + QLatin1String(chave), true));
    for (const auto& [lista, chave, padrao] : a.Listas)
        MarcarPeloTexto(*lista, cfg.LerString(s + QLatin1String(chave), QLatin1String(padrao)));
}

void TfrmConAvanSolicitacoesCompras::GravarAjustes() {
    TLocalConfig& cfg = GetLocalConfig();
    const QString s = QLatin1String(SecaoSolic);
    const TAjustes a = Ajustes();
    for (const auto& [caixa, chave] : a.Caixas) cfg.GravarBool(s + QLatin1String(chave), caixa->isChecked());
    for (const auto& [lista, chave, padrao] : a.Listas) cfg.GravarString(s + QLatin1String(chave), MarcasComoTexto(*lista));
}

TfrmConAvanSolicitacoesCompras* TfrmConAvanSolicitacoesCompras::Abrir() {
    ExigirDireitoCompras(ProgramaSolic, true);
    auto* tela = TForm::Create<TfrmConAvanSolicitacoesCompras>();
    tela->Show();
    return tela;
}

void TfrmConAvanSolicitacoesCompras::TransferirFiltros() {
    TConAvanSolicitacoesComprasModel& m = Model();
    m.Limpar();
    m.CampoBusca = cboCampoBusca->currentIndex();
    m.TextoBusca = edtBusca->Text();
    if (chkDhCriacao->isChecked()) m.DhCriacao = fmeDhCriacao->GetPeriodo();
    if (chkDhNecessidade->isChecked()) m.DhNecessidade = fmeDhNecessidade->GetPeriodo();
    if (chkDhLimite->isChecked()) m.DhLimite = fmeDhLimite->GetPeriodo();
    if (chkTipo->isChecked()) m.Tipo = LetrasMarcadas(*clbTipo);
    if (chkStatus->isChecked()) m.Status = LetrasMarcadas(*clbStatus);
    if (chkStatusAprov->isChecked()) m.StatusAprov = LetrasMarcadas(*clbStatusAprov);
    if (chkOrigem->isChecked()) m.Origem = LetrasMarcadas(*clbOrigem);
    if (chkUsuario->isChecked()) m.UsuarioId = int(edtCodUsuario->AsInteger());
    m.FiltrarOrigemPedido = chkPedidoOrigem->isChecked();
    m.TipoDocOrigem = cboTipoDocOrigem->currentIndex();
    m.ComparadorOrigem = cboFiltroOrigem->currentIndex();
    m.NumOrigem = int(edtNumOrigem->AsInteger());
    m.FiltrarPedidoCompra = chkPedidoCompra->isChecked();
    m.ComparadorPedidoCompra = cboFiltroPedidoCompra->currentIndex();
    m.NumPedidoCompra = int(edtNumPedidoCompra->AsInteger());
    if (chkGrupo->isChecked()) m.GrupoId = int(edtCodGrupo->AsInteger());
    if (chkMarca->isChecked()) m.MarcaId = int(edtCodMarca->AsInteger());
}

void TfrmConAvanSolicitacoesCompras::btnPesquisarClick() {
    const struct {
        QCheckBox* Caixa;
        QListWidget* Lista;
        const char* Erro;
    } listas[] = {{chkTipo, clbTipo, "Selecione pelo menos um TIPO e tente novamente"},
                  {chkStatus, clbStatus, "Selecione pelo menos um STATUS e tente novamente"},
                  {chkStatusAprov, clbStatusAprov, "Selecione pelo menos um STATUS DE APROVAÇÃO e tente novamente"},
                  {chkOrigem, clbOrigem, "Selecione pelo menos uma ORIGEM e tente novamente"}};
    for (const auto& l : listas)
        if (l.Caixa->isChecked() && LetrasMarcadas(*l.Lista).isEmpty()) throw uAppCore::EValidationError(Tx(l.Erro));
    TfrmCustomConAvan::btnPesquisarClick();
}

void TfrmConAvanSolicitacoesCompras::Pesquisar() {
    // A new search drops what the panels showed of the old list.
    Paineis->Descartar();
    TransferirFiltros();
    Model().Pesquisar();
    AtualizarQtdRegistros();
}

void TfrmConAvanSolicitacoesCompras::Salvar() {
    if (MessageBox(Tx("As alterações feitas serão salvas. Confirma?"), Tx("Manutenção de preços"),
                   MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING) != IDYES)
        return;
    TCursorGuard ampulheta(crHourGlass);
    try {
        Model().Salvar();
    } catch (const Exception& E) {
        MessageBox(E.Message(), Tx("Erro aplicando alterações"), MB_OK | MB_ICONERROR);
        return;
    }
    MessageBox(Tx("As alterações foram salvas com sucesso"), Caption(), MB_OK | MB_ICONINFORMATION);
}

void TfrmConAvanSolicitacoesCompras::CopiarParaTodos() {
    TClientDataSet& d = Model().GetDados();
    const TColumn* coluna = dbgResultados->currentIndex().isValid()
                                ? dbgResultados->Model().ColumnAt(dbgResultados->currentIndex().column())
                                : nullptr;
    if (!TemLinhas() || !coluna || coluna->ReadOnly()) return;
    if (d.State() == dsEdit) d.Post();
    TField& campo = d.FieldByName(coluna->FieldName());
    const QVariant valor = campo.Value();
    const TBookmark atual = d.GetBookmark();
    TfrmDlgStatus* status = MostrarStatus(Format(QStringLiteral("Processando... %d/%d"), {0, d.RecordCount()}));
    TCursorGuard ampulheta(crHourGlass);
    d.DisableControls();
    const auto fim = qScopeGuard([&] {
        d.GotoBookmark(atual);
        d.EnableControls();
        FecharStatus(status);
    });
    int feitos = 0;
    for (d.First(); !d.Eof(); d.Next()) {
        if (campo.Value() != valor) {
            d.Edit();
            campo.SetValue(valor);
            d.Post();
        }
        if (status) status->SetMensagem(Format(QStringLiteral("Processando... %d/%d"), {++feitos, d.RecordCount()}));
    }
}

void TfrmConAvanSolicitacoesCompras::ConsultarUsuario() {
    const int codigo = int(edtCodUsuario->AsInteger());
    if (codigo == 0) return;
    const QString nome = TConAvanSolicitacoesComprasModel::NomeUsuario(codigo);
    edtNomeUsuario->SetText(nome);
    chkUsuario->setChecked(!nome.isEmpty());
    if (nome.isEmpty()) MostrarAviso(Tx("Usuário não cadastrado"));
}

void TfrmConAvanSolicitacoesCompras::ConsultarGrupo() {
    if (edtCodGrupo->Text().trimmed().isEmpty()) return;
    const int codigo = int(edtCodGrupo->AsInteger());
    const QString nome = codigo == 0 ? QString() : TConAvanSolicitacoesComprasModel::NomeGrupo(codigo);
    edtNomeGrupo->SetText(nome);
    chkGrupo->setChecked(!nome.isEmpty());
    if (codigo != 0 && nome.isEmpty()) MostrarAviso(Tx("Grupo não cadastrado"));
}

void TfrmConAvanSolicitacoesCompras::ConsultarMarca() {
    if (edtCodMarca->Text().trimmed().isEmpty()) return;
    const int codigo = int(edtCodMarca->AsInteger());
    const QString nome = codigo == 0 ? QString() : TConAvanSolicitacoesComprasModel::NomeMarca(codigo);
    edtNomeMarca->SetText(nome);
    chkMarca->setChecked(!nome.isEmpty());
    if (codigo != 0 && nome.isEmpty()) MostrarAviso(Tx("Marca não cadastrada"));
}

bool TfrmConAvanSolicitacoesCompras::TemLinhas() const {
    const TClientDataSet& d = FModel->GetDados();
    return d.Active() && !d.IsEmpty();
}

bool TfrmConAvanSolicitacoesCompras::TemAlteracoes() const {
    const TClientDataSet& d = FModel->GetDados();
    return d.Active() && (d.ChangeCount() > 0 || d.State() == dsEdit);
}

QString TfrmConAvanSolicitacoesCompras::ProdutoEmFoco() const {
    if (grdSemelhantes->hasFocus() && cdsSemelhantes.Active() && !cdsSemelhantes.IsEmpty())
        return cdsSemelhantes.FieldByName(QStringLiteral("filho")).AsString();
    return TemLinhas() ? FModel->GetDados().FieldByName(QStringLiteral("codigo_produto")).AsString() : QString();
}

void TfrmConAvanSolicitacoesCompras::EstiloLinha(TColumn& Coluna, TCellStyle& Estilo) {
    TClientDataSet& d = Model().GetDados();
    const TCoresLinha cores = CoresLinha(d.FieldByName(QStringLiteral("status")).AsString(),
                                         d.FieldByName(QStringLiteral("status_aprov")).AsString());
    const bool selecionada = dbgResultados->SelectedRows().CurrentRowSelected();
    Estilo.Background = selecionada ? cores.Selecionada : Coluna.ReadOnly() ? cores.Normal : cores.Editavel;
    if (cores.Negrito) {
        Estilo.Bold = true;
        Estilo.Foreground = selecionada && cores.CinzaSelecionada ? QColor(87, 87, 87) : QColor(68, 68, 68);
    }
}

// ---- Workflow ---------------------------------------------------------------------------------------------

bool TfrmConAvanSolicitacoesCompras::ExecutarFluxo(TAcaoFluxo Acao, bool Todos) {
    const TFluxo& f = Fluxo(Acao);
    TClientDataSet& dados = Model().GetDados();
    if (!dados.Active()) return false;
    // The list is refreshed after the action: edits not saved would be lost
    // without a word.
    if (TemAlteracoes())
        throw uAppCore::EValidationError(Tx("Existem alterações que ainda não foram salvas. Salve ou desfaça as "
                                            "alterações e tente novamente"));
    const auto status = [&] { return dados.FieldByName(QStringLiteral("status")).AsString().trimmed(); };
    const auto aprov = [&] { return dados.FieldByName(QStringLiteral("status_aprov")).AsString().trimmed(); };
    TBookmarkList& selecao = dbgResultados->SelectedRows();
    if (Todos && f.VazioParaTodos && dados.IsEmpty())
        throw uAppCore::EValidationError(Tx("Nenhuma solicitação de compra localizada para executar esta operação"));
    if (!Todos && selecao.Count() == 1) {
        dados.GotoBookmark(selecao[0]);
        if (const char* erro = f.ChecarUnica(status(), aprov())) throw uAppCore::EValidationError(Tx(erro));
    }

    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    // Released uncommitted (any stop, error or "Interromper"), the session
    // rolls back everything the action wrote, the audit line too.
    sessao->StartTransaction();
    const QString permissao = QLatin1String(f.Permissao);
    if (!TemDireitoCompras(permissao)) {
        if (MessageBox(Format(Tx("Você não tem permissão para %s as solicitações de compras.\r\nDeseja solicitar acesso "
                                 "a algúem que tenha permissão?"),
                              {QString::fromLatin1(f.Verbo)}),
                       QStringLiteral("Acesso Negado"), MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING) != IDYES)
            return false;
        int usuario = 0;
        QString nome;
        if (!(Servicos().Autorizar && Servicos().Autorizar(permissao, usuario, nome))) return false;
        // Settled with the action: its rollback takes the line along.
        GravarLogSistemaNaTransacao(Format(Tx(f.Log), {usuario, nome}), 8, *sessao->Contexto().Transaction);
    }

    QString motivo;
    const auto motivoCurto = [&](const char* Titulo) {
        if (motivo.trimmed().size() >= 3) return;
        if (MessageBox(Tx("O motivo não foi informado corretamente. Deseja continuar mesmo assim?"), Tx(Titulo),
                       MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
            throw uAppCore::EValidationError(Tx("Operação cancelada pelo usuário"));
    };
    if (Todos && f.ConfirmacaoTodos) {
        if (MessageBox(Tx(f.ConfirmacaoTodos), Tx(f.TituloConfirmacaoTodos), MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) !=
            IDYES)
            return false;
        motivo = Tx(f.MotivoTodos);
    } else if (Todos && f.TituloTodosMotivo) {
        if (!TfrmMyInputBox::Executar(Tx(f.TituloTodosMotivo), Tx(f.MensagemTodosMotivo), QStringLiteral("Informe o Motivo"),
                                      motivo))
            return false;
        if (Acao == afRecusar) {
            if (motivo.trimmed().size() < 3)
                throw uAppCore::EValidationError(Tx("Informe um motivo válido e tente novamente"));
        } else {
            motivoCurto(f.TituloMotivoCurto);
        }
    } else if (!Todos && f.TituloMotivo) {
        if (!TfrmMyInputBox::Executar(Tx(f.TituloMotivo), Tx(f.MensagemMotivo), Tx(f.RotuloMotivo), motivo)) return false;
        motivoCurto(f.TituloMotivoCurto);
    }

    FCancelar = false;
    int processados = 0;
    TfrmDlgStatus* janela = MostrarStatus(Tx("Processando... Aguarde, por favor\r\nRegistros processados: 0"), true, 100,
                                          [this](QObject*) {
                                              if (Confirmar(Tx("Tem certeza que deseja cancelar o processo?"),
                                                            Tx("Solicitações de compras")))
                                                  FCancelar = true;
                                          });
    TCursorGuard ampulheta(crHourGlass);
    dados.DisableControls();
    // The status window alone takes clicks while the rows are walked, so
    // "Interromper" can be pressed and nothing else of the screen runs meanwhile.
    setEnabled(false);
    const auto fim = qScopeGuard([&] {
        setEnabled(true);
        dados.EnableControls();
        FecharStatus(janela);
    });
    const auto processar = [&] {
        if (!f.Aceita(status(), aprov())) return;
        f.Operacao(dados.FieldByName(QStringLiteral("id")).AsInteger(), motivo, sessao->Contexto());
        ++processados;
    };
    const auto progresso = [&](int Total) {
        if (janela)
            janela->SetMensagem(Format(Tx("Processando... Aguarde, por favor \r\nRegistros processados: %d/%d"),
                                       {processados, Total}));
        QCoreApplication::processEvents();
    };
    try {
        if (Todos) {
            const int total = dados.RecordCount();
            for (dados.First(); !dados.Eof(); dados.Next()) {
                if (FCancelar) throw EInterrompido();
                processar();
                progresso(total);
            }
        } else if (selecao.Count() == 0) {
            if (!f.SoSelecionadas) processar();
        } else {
            QList<TBookmark> marcadas;
            for (int i = 0; i < selecao.Count(); ++i) marcadas << selecao[i];
            for (const TBookmark& b : marcadas) {
                if (FCancelar) throw EInterrompido();
                dados.GotoBookmark(b);
                processar();
                progresso(int(marcadas.size()));
            }
        }
        sessao->Commit();
    } catch (const EInterrompido&) {
        return false;
    }
    const QString titulo = Tx(Todos ? f.TituloTodos : f.Titulo);
    if (processados > 0)
        MessageBox(Format(Tx("Operação finalizada com %d item(ns) processado(s)"), {processados}), titulo,
                   MB_OK | MB_ICONINFORMATION);
    else
        MessageBox(Tx(f.Nenhum), titulo, MB_OK | MB_ICONINFORMATION);
    // The list as the database holds it now.
    selecao.Clear();
    Model().Pesquisar();
    AtualizarQtdRegistros();
    return true;
}
