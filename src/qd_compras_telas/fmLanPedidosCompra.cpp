#include "fmLanPedidosCompra.h"

#include "dmPedidosCompra.h"
#include "fmDlgEnviarEmailSimplificado.h"
#include "fmDlgPedidosCompraAcoes.h"
#include "fmDlgPesquisaPedidoCompra.h"
#include "fmDlgPesquisaSolicitacoesCompras.h"
#include "fmDlgSelecionarSolicitacoesCompras.h"
#include "uCompras.h"
#include "uTelasSugestaoCompra.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <uGravacaoNaSessao.h>
#include <Variants.h>
#include <Dinheiro.h>
#include <Math.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <fmCadProdutos.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgStatus.h>
#include <fmDlgReferenciaPesq.h>
#include <fmDlgInfoPedidoOS.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgPesquisaProduto.h>
#include <repAuditoria.h>
#include <uAppCore.h>
#include <uAppCoreSistema.h>
#include <uQD_Proc.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmLanPedidosCompra_impl {

// The status window's line while requests are brought into the order.
QString ProgressoSolicitacoes(int Feitos, int Total) {
    return QString::fromUtf8("Inserindo/Atualizado as solicitações de compras correspondentes ao item. (%1/%2) ")
        .arg(Feitos)
        .arg(Total);
}

using uCompras::Tx;

const char* const Programa = "LANPEDCOMPRA";
// The items grid's layout as the user left it.
const char* const ArquivoColunas = "LanPedidosCompra.col";

QString Moeda(const QVariant& V) {
    return FormatCurr(QStringLiteral(",0.00"), V.isNull() ? ::Currency() : V.value<::Currency>());
}

// A session of the status actions: "nowait", so a row another station holds fails at once.
IConnectionSessionPtr NovaSessao() {
    return Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
}

bool TemDireito(const QString& Chave) {
    return UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(Chave);
}

}  // namespace fmLanPedidosCompra_impl

using namespace fmLanPedidosCompra_impl;

// One of the actions that ask for a reason: its accepted statuses, messages,
// right, dialog mode, operation and audit.
struct TfrmLanPedidosCompra::TAcaoMotivo {
    QStringList Aceitos;
    const char* MensagemStatus;
    const char* Permissao;
    const char* AuditoriaComDireito;
    const char* Prompt;
    const char* Recusa;
    int Modo;
    std::function<void(int PedidoId, const QString& Motivo, TDBContext Ctx, int Usuario, const QString& StatusCarregado)>
        Operacao;
    int TipoAuditoria;
    const char* AuditoriaOperacao;
};

TfrmLanPedidosCompra::TServicos& TfrmLanPedidosCompra::Servicos() {
    static TServicos servicos;
    return servicos;
}

TfrmLanPedidosCompra::TfrmLanPedidosCompra(QWidget* Owner) : TfrmToolBarForm(Owner) {
    CriarComponentes();
    CriarAcoes();
}

TfrmLanPedidosCompra::~TfrmLanPedidosCompra() {
    if (FPedido) Guard([this] { dbgItens->SaveColumnsToFile(QLatin1String(ArquivoColunas)); });
    for (TDataSource* d : {&DSDados, &DSItens, &DSSolicitacoes, &DSHist, &DSFormasPgto}) {
        d->OnDataChange = nullptr;
        d->OnStateChange = nullptr;
        d->SetDataSet(nullptr);
    }
    delete FPedido;
}

void TfrmLanPedidosCompra::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanPedidosCompra"));
    SetCaption(Tx("Lançamento de Pedidos de Compra"));
    SetClientSize(1000, 640);
    pnlTituloDaJanela->setText(Tx("Lançamento de pedidos de compra"));
    SetChavePrograma(QLatin1String(Programa));
    for (QToolButton* b : {ToolButton1, ToolButton2, tbAjuda})
        if (b) b->setVisible(false);
    if (actCopiar) actCopiar->SetVisible(false);
    if (actColar) actColar->SetVisible(false);

    auto* corpo = new QWidget(this);
    auto* vertical = new QVBoxLayout(corpo);
    vertical->setContentsMargins(8, 4, 8, 8);

    const auto rotulo = [](const QString& Texto, QWidget* Pai) { return new QLabel(Texto, Pai); };
    const auto campo = [this](QWidget* Pai, const char* Nome, const char* Campo, TDataSource* Fonte, bool SoLeitura,
                              int Largura = 0) {
        auto* e = new TDBEdit(Pai, QLatin1String(Nome));
        e->SetDataSource(Fonte ? Fonte : &DSDados);
        e->SetDataField(QLatin1String(Campo));
        e->SetReadOnly(SoLeitura);
        if (SoLeitura) e->SetColor(Qt::lightGray);
        if (Largura) e->setFixedWidth(Largura);
        return e;
    };

    // Header.
    auto* cabecalho = new QWidget(corpo);
    auto* linha = new QHBoxLayout(cabecalho);
    linha->setContentsMargins(0, 0, 0, 0);
    lblNumPedido = rotulo(Tx("Nº Pedido"), cabecalho);
    edtNumPedido = new TztEdit(cabecalho, QStringLiteral("edtNumPedido"));
    edtNumPedido->SetEditStyle(esInteger);
    edtNumPedido->SetMaxLength(11);
    edtNumPedido->setFixedWidth(110);
    lblNumPedido->setBuddy(edtNumPedido);
    spdFindPedido = new TSpeedButton(cabecalho, QStringLiteral("spdFindPedido"));
    spdFindPedido->SetCaption(QStringLiteral("..."));
    spdFindPedido->setToolTip(Tx("Pesquisar pedido de compra (F3)"));
    edtDataEmissao = campo(cabecalho, "edtDataEmissao", "DATAEMISSAO", nullptr, true, 130);
    cbxStatus = new TztDbValueCombobox(cabecalho, QStringLiteral("cbxStatus"));
    cbxStatus->SetDataSource(&DSDados);
    cbxStatus->SetDataField(QStringLiteral("STATUS"));
    cbxStatus->SetItems({Tx("Em Aberto"), Tx("Ag. Aprovação"), Tx("Pendente"), Tx("Baixado"), Tx("Cancelado")});
    cbxStatus->SetValues({QStringLiteral("A"), QStringLiteral("G"), QStringLiteral("P"), QStringLiteral("B"),
                          QStringLiteral("C")});
    cbxStatus->SetReadOnly(true);
    cbxStatusAtend = new TztDbValueCombobox(cabecalho, QStringLiteral("cbxStatusAtend"));
    cbxStatusAtend->SetDataSource(&DSDados);
    cbxStatusAtend->SetDataField(QStringLiteral("STATUS_ATEND"));
    cbxStatusAtend->SetItems({Tx("Aberto"), Tx("Parcialmente atendido"), Tx("Totalmente atendido")});
    cbxStatusAtend->SetValues({QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("T")});
    cbxStatusAtend->SetReadOnly(true);
    edtContato = campo(cabecalho, "edtContato", "ACONTATO", nullptr, false, 180);
    for (auto [texto, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Data Emissão", edtDataEmissao}, {"Status", cbxStatus}, {"Status do Atendimento", cbxStatusAtend},
             {"Contato", edtContato}}) {
        QLabel* l = rotulo(Tx(texto), cabecalho);
        l->setBuddy(w);
        linha->addWidget(l);
        linha->addWidget(w);
    }
    linha->insertWidget(0, spdFindPedido);
    linha->insertWidget(0, edtNumPedido);
    linha->insertWidget(0, lblNumPedido);
    linha->addStretch(1);
    vertical->addWidget(cabecalho);

    pgcPrincipal = new QTabWidget(corpo);
    pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
    vertical->addWidget(pgcPrincipal, 1);

    // Page "Geral (F7)".
    tsGeral = new QWidget(pgcPrincipal);
    tsGeral->setObjectName(QStringLiteral("tsGeral"));
    auto* geral = new QVBoxLayout(tsGeral);
    const auto grupo = [&](const char* Titulo) {
        auto* g = new QGroupBox(Tx(Titulo), tsGeral);
        geral->addWidget(g);
        auto* grade = new QGridLayout(g);
        return std::make_pair(g, grade);
    };
    {
        auto [g, grade] = grupo("Dados do Fornecedor");
        edtFornecedor = campo(g, "edtFornecedor", "ACODFORNECEDOR", nullptr, false, 80);
        spdFindFornecedor = new TSpeedButton(g, QStringLiteral("spdFindFornecedor"));
        spdFindFornecedor->SetCaption(QStringLiteral("..."));
        edtNomeFornecedor = campo(g, "edtNomeFornecedor", "NOME_FORN", nullptr, true);
        QLabel* l = rotulo(Tx("Fornecedor"), g);
        l->setBuddy(edtFornecedor);
        grade->addWidget(l, 0, 0);
        grade->addWidget(edtFornecedor, 0, 1);
        grade->addWidget(spdFindFornecedor, 0, 2);
        grade->addWidget(edtNomeFornecedor, 0, 3, 1, 5);
        const struct {
            const char* Rotulo;
            const char* Nome;
            const char* Campo;
            int Linha, Coluna, Colunas;
        } dados[] = {{"Fone", "edtFoneForn", "FONE_FORN", 1, 0, 2},
                     {"CPF/CNPJ", "edtCpfCnpjForn", "CPF_CNPJ_FORN", 1, 3, 1},
                     {"Inscr. Estadual", "edtCgfForn", "CGF_FORN", 1, 5, 2},
                     {"Endereço", "edtEnderecoForn", "ENDERECO_FORN", 2, 0, 4},
                     {"Número", "edtNumeroForn", "NUMERO_FORN", 2, 5, 2},
                     {"Bairro", "edtBairroForn", "BAIRRO_FORN", 3, 0, 2},
                     {"Cidade", "edtCidadeForn", "CIDADE_FORN", 3, 3, 1},
                     {"Cep", "edtCepForn", "CEP_FORN", 4, 0, 2},
                     {"UF", "edtUfForn", "UF_FORN", 4, 3, 1}};
        for (const auto& d : dados) {
            QLabel* r = rotulo(Tx(d.Rotulo), g);
            TDBEdit* e = campo(g, d.Nome, d.Campo, nullptr, true);
            r->setBuddy(e);
            grade->addWidget(r, d.Linha, d.Coluna);
            grade->addWidget(e, d.Linha, d.Coluna + 1, 1, d.Colunas);
        }
    }
    {
        auto [g, grade] = grupo("Dados da Transportadora");
        edtTransportador = campo(g, "edtTransportador", "TRANSP_ID", nullptr, false, 80);
        spdFindTransportador = new TSpeedButton(g, QStringLiteral("spdFindTransportador"));
        spdFindTransportador->SetCaption(QStringLiteral("..."));
        edtNomeTransportador = campo(g, "edtNomeTransportador", "NOME_TRANSP", nullptr, true);
        QLabel* l = rotulo(Tx("Transportador"), g);
        l->setBuddy(edtTransportador);
        grade->addWidget(l, 0, 0);
        grade->addWidget(edtTransportador, 0, 1);
        grade->addWidget(spdFindTransportador, 0, 2);
        grade->addWidget(edtNomeTransportador, 0, 3, 1, 3);
        TDBEdit* cnpj = campo(g, "edtCpfCnpjTransp", "CPF_CNPJ_TRANSP", nullptr, true);
        TDBEdit* fone = campo(g, "edtFoneTransp", "FONE_TRANSP", nullptr, true);
        cbxTipoFrete = new TztDbValueCombobox(g, QStringLiteral("cbxTipoFrete"));
        cbxTipoFrete->SetDataSource(&DSDados);
        cbxTipoFrete->SetDataField(QStringLiteral("TIPO_FRETE"));
        cbxTipoFrete->SetItems({Tx("0. Remetente (CIF)"), Tx("1. Destinatário (FOB)"), Tx("2. Terceiros"),
                                Tx("3. Transporte Próprio por conta do Remetente"),
                                Tx("4. Transporte Próprio por conta do Destinatário"), Tx("9. Sem Frete")});
        cbxTipoFrete->SetValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4"), QStringLiteral("9")});
        edtVrFrete = campo(g, "edtVrFrete", "VR_FRETE", nullptr, false, 100);
        TDBEdit* liquido = campo(g, "edtPesoLiq", "PESO_LIQ", nullptr, false, 100);
        TDBEdit* bruto = campo(g, "edtPesoBruto", "PESO_BRUTO", nullptr, false, 100);
        int coluna = 0;
        for (auto [texto, w, linhaGrade] : std::initializer_list<std::tuple<const char*, QWidget*, int>>{
                 {"CPF/CNPJ", cnpj, 1}, {"Fone", fone, 1}, {"Tipo de Frete", cbxTipoFrete, 2},
                 {"Valor Frete", edtVrFrete, 2}, {"Peso Líquido", liquido, 3}, {"Peso Bruto", bruto, 3}}) {
            QLabel* r = rotulo(Tx(texto), g);
            r->setBuddy(w);
            grade->addWidget(r, linhaGrade, coluna % 2 ? 3 : 0);
            grade->addWidget(w, linhaGrade, coluna % 2 ? 4 : 1, 1, 2);
            ++coluna;
        }
    }
    {
        auto [g, grade] = grupo("Informações do Pagamento");
        edtCondicaoPgto = campo(g, "edtCondicaoPgto", "ACONDICAO_PGTO", nullptr, false);
        cbxFormaPgto = new TDBLookupComboBox(g, QStringLiteral("cbxFormaPgto"));
        cbxFormaPgto->SetDataSource(&DSDados);
        cbxFormaPgto->SetDataField(QStringLiteral("FORMAPGTO"));
        cbxFormaPgto->SetListSource(&DSFormasPgto);
        cbxFormaPgto->SetKeyField(QStringLiteral("CODIGO"));
        cbxFormaPgto->SetListField(QStringLiteral("DESCRICAO"));
        cbxFormaPgto->setMinimumWidth(240);
        QLabel* c = rotulo(Tx("Condições de pagamento"), g);
        c->setBuddy(edtCondicaoPgto);
        QLabel* f = rotulo(Tx("Forma de pagamento"), g);
        f->setBuddy(cbxFormaPgto);
        grade->addWidget(c, 0, 0);
        grade->addWidget(edtCondicaoPgto, 0, 1);
        grade->addWidget(f, 0, 2);
        grade->addWidget(cbxFormaPgto, 0, 3);
    }
    {
        auto [g, grade] = grupo("Outras Informações");
        edtDataEntrega = campo(g, "edtDataEntrega", "DATA_ENTREGA", nullptr, false, 110);
        edtDiasEntrega = campo(g, "edtDiasEntrega", "DIAS_ENTREGA", nullptr, false, 60);
        memObservacao = new TDBMemo(g, QStringLiteral("memObservacao"));
        memObservacao->SetDataSource(&DSDados);
        memObservacao->SetDataField(QStringLiteral("OBSERVACAO"));
        memObservacao->setMaximumHeight(70);
        int coluna = 0;
        for (auto [texto, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
                 {"Data Entrega", edtDataEntrega}, {"Dias Ent.", edtDiasEntrega}, {"Observações", memObservacao}}) {
            QLabel* r = rotulo(Tx(texto), g);
            r->setBuddy(w);
            grade->addWidget(r, 0, coluna++);
            grade->addWidget(w, 0, coluna++);
        }
        grade->setColumnStretch(5, 1);
    }
    geral->addStretch(1);
    pgcPrincipal->addTab(tsGeral, Tx("Geral (F7)"));

    // Page "Itens (F8)".
    tsItens = new QWidget(pgcPrincipal);
    tsItens->setObjectName(QStringLiteral("tsItens"));
    auto* itens = new QVBoxLayout(tsItens);
    dbgItens = new TztDBGrid(tsItens, QStringLiteral("dbgItens"));
    dbgItens->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgAlwaysShowSelection);
    dbgItens->SetDataSource(&DSItens);
    dbgItens->setToolTip(Tx("Itens do pedido de compra\r\rA cor VERDE, indica que existem solicitações de compras "
                            "vinculadas ao item"));
    itens->addWidget(dbgItens, 3);
    lblTotais = new QLabel(tsItens);
    lblTotais->setObjectName(QStringLiteral("lblTotais"));
    itens->addWidget(lblTotais);
    QLabel* sc = rotulo(Tx("Solicitações de compras"), tsItens);
    itens->addWidget(sc);
    dbgSolicitacoes = new TztDBGrid(tsItens, QStringLiteral("dbgSolicitacoes"));
    dbgSolicitacoes->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines);
    dbgSolicitacoes->SetDataSource(&DSSolicitacoes);
    dbgSolicitacoes->setToolTip(Tx("Solicitações de compras vinculadas ao item do pedido de compra\r\r[VERMELHO] "
                                   "Solicitações de compras do tipo emergencial"));
    sc->setBuddy(dbgSolicitacoes);
    itens->addWidget(dbgSolicitacoes, 2);
    pgcPrincipal->addTab(tsItens, Tx("Itens (F8)"));

    // Page "Histórico".
    tsHistorico = new QWidget(pgcPrincipal);
    tsHistorico->setObjectName(QStringLiteral("tsHistorico"));
    auto* hist = new QVBoxLayout(tsHistorico);
    dbgHistorico = new TztDBGrid(tsHistorico, QStringLiteral("dbgHistorico"));
    dbgHistorico->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect);
    dbgHistorico->SetDataSource(&DSHist);
    dbgHistorico->SetReadOnly(true);
    hist->addWidget(dbgHistorico, 3);
    auto* detalhe = new QWidget(tsHistorico);
    auto* formulario = new QGridLayout(detalhe);
    formulario->setContentsMargins(0, 0, 0, 0);
    int colunaHist = 0;
    for (auto [texto, nome, campoHist] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"Data/Hora", "edtHistDataHora", "DATA_HORA"},
             {"Status", "edtHistStatus", "DESC_STATUS"},
             {"Usuário", "edtHistUsuario", "ACODUSUARIO"},
             {"", "edtHistNomeUsuario", "ANOMEUSUARIO"}}) {
        TDBEdit* e = campo(detalhe, nome, campoHist, &DSHist, true);
        if (*texto) {
            QLabel* r = rotulo(Tx(texto), detalhe);
            r->setBuddy(e);
            formulario->addWidget(r, 0, colunaHist++);
        }
        formulario->addWidget(e, 0, colunaHist++);
    }
    memHistorico = new TDBMemo(detalhe, QStringLiteral("memHistorico"));
    memHistorico->SetDataSource(&DSHist);
    memHistorico->SetDataField(QStringLiteral("OBSERVACOES"));
    memHistorico->SetReadOnly(true);
    QLabel* obs = rotulo(Tx("Observações"), detalhe);
    obs->setBuddy(memHistorico);
    formulario->addWidget(obs, 1, 0);
    formulario->addWidget(memHistorico, 1, 1, 1, colunaHist - 1);
    hist->addWidget(detalhe, 2);
    pgcPrincipal->addTab(tsHistorico, Tx("Histórico"));

    AdicionarAoCorpo(corpo);

    Ligar(edtNumPedido, &TztCustomEdit::Exit, this, &TfrmLanPedidosCompra::CarregarPedido);
    Ligar(spdFindPedido, &QToolButton::clicked, this, &TfrmLanPedidosCompra::PesquisarPedido);
    Ligar(spdFindFornecedor, &QToolButton::clicked, this, [this] { PesquisarFornecedor(false); });
    Ligar(spdFindTransportador, &QToolButton::clicked, this, [this] { PesquisarFornecedor(true); });
    DSDados.OnDataChange = [this](QObject*, TField* Campo) {
        if (!Campo || Campo->FieldName().compare(QLatin1String("status"), Qt::CaseInsensitive) == 0)
            Guard([this] { AtualizarCorStatus(); });
    };
    DSItens.OnDataChange = [this](QObject*, TField*) { Guard([this] { AtualizarTotais(); }); };
}

void TfrmLanPedidosCompra::CriarAcoes() {
    const auto nova = [this](const char* Nome, const char* Legenda, const char* Dica = nullptr) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Tx(Legenda));
        if (Dica) a->SetHint(Tx(Dica));
        return a;
    };
    actAprovar = nova("actAprovar", "Aprovar", "Clique aqui para aprovar o pedido de compras");
    actAprovar->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_A));
    actRecusar = nova("actRecusar", "Recusar", "Clique aqui para recusar o pedido de compras");
    actRecusar->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_R));
    actEstornar = nova("actEstornar", "Estornar", "Clique aqui para estornar o pedido de compras");
    actEstornar->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_E));
    actEnviarEmail = nova("actEnviarEmail", "E-Mail");
    actCancelarSolicitacoes = nova("actCancelarSolicitacoes", "Cancelar Solicitações",
                                   "Clique aqui para cancelar todas as solicitações de compras de todos os itens do pedido");
    actDesvincularSolicitacoes =
        nova("actDesvincularSolicitacoes", "Desvincular Solicitações",
             "Clique aqui para desvincular as solicitações de compras de todos os itens do pedido");
    actInfoPedido = nova("actInfoPedido", "Detalhes");
    actTabGeralShow = nova("actTabGeralShow", "Mostrar aba Geral");
    actTabGeralShow->SetShortCut(QKeySequence(Qt::Key_F7));
    actTabItensShow = nova("actTabItensShow", "Mostrar aba dos Itens");
    actTabItensShow->SetShortCut(QKeySequence(Qt::Key_F8));
    actAbrirCadProduto = nova("actAbrirCadProduto", "Abrir Cadastro do Produto");
    actAuditoria = nova("actAuditoria", "Auditoria do Estoque");
    actAuditoria->SetShortCut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    actEstatisticasProduto = nova("actEstatisticasProduto", "Estatísticas do Produto");
    actEstatisticasProduto->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    actAbrirConsultaProdutosPorReferencia =
        nova("actAbrirConsultaProdutosPorReferencia", "Consulta de Produtos por Referência");
    actAbrirConsultaProdutosPorReferencia->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_F3));
    actAdicionarItensPorSolicitacoes =
        nova("actAdicionarItensPorSolicitacoes", "Adicionar Itens Por Solicitações de Compras");
    actExcluirItem = nova("actExcluirItem", "Excluir Item");
    actAbrirCadSolicitacao = nova("actAbrirCadSolicitacao", "Abrir Cadastro...");
    actAdicionarSolicitacoes = nova("actAdicionarSolicitacoes", "Adicionar Solicitações de Compras");

    const auto semAlteracoes = [this] { return PedidoCarregado() && !ExistemAlteracoes(); };
    const auto comItens = [this] { return FPedido && Pedido().Itens().Active() && !Pedido().Itens().IsEmpty(); };
    const auto produtoAtual = [this] {
        return Pedido().Itens().FieldByName(QStringLiteral("produto_id")).AsString().trimmed();
    };
    actAprovar->OnUpdate = [=, this](TAction& a) { a.SetEnabled(PedidoCarregado() && QStringList{"A", "G"}.contains(Status())); };
    actRecusar->OnUpdate = [=, this](TAction& a) { a.SetEnabled(PedidoCarregado() && QStringList{"A", "G"}.contains(Status())); };
    actEstornar->OnUpdate = [=, this](TAction& a) { a.SetEnabled(PedidoCarregado() && QStringList{"C", "P"}.contains(Status())); };
    for (TAction* a : {actCancelarSolicitacoes, actDesvincularSolicitacoes})
        a->OnUpdate = [=, this](TAction& A) { A.SetEnabled(PedidoCarregado() && QStringList{"A", "C"}.contains(Status())); };
    actEnviarEmail->OnUpdate = [=, this](TAction& a) { a.SetEnabled(PedidoCarregado()); };
    actInfoPedido->OnUpdate = [=](TAction& a) { a.SetEnabled(semAlteracoes()); };
    actImprimir->OnUpdate = [=](TAction& a) { a.SetEnabled(semAlteracoes()); };
    for (TAction* a : {actAbrirCadProduto, actAuditoria, actEstatisticasProduto, actAbrirCadSolicitacao})
        a->OnUpdate = [=](TAction& A) { A.SetEnabled(comItens()); };
    const auto referenciaAtual = [this] {
        return Pedido().Itens().FieldByName(QStringLiteral("areferencia")).AsString().trimmed();
    };
    actAbrirConsultaProdutosPorReferencia->OnUpdate = [=](TAction& A) {
        A.SetEnabled(comItens() && !referenciaAtual().isEmpty());
    };
    // The process's one reference window, searching the item's reference at once.
    actAbrirConsultaProdutosPorReferencia->OnExecute = [=](TAction&) {
        TfrmDlgReferenciaPesq::Exibir();
        TfrmDlgReferenciaPesq* janela = TfrmDlgReferenciaPesq::Instancia();
        janela->edtIdentProduto->SetText(referenciaAtual());
        janela->actPesquisarExecute();
    };
    actExcluirItem->OnUpdate = [=, this](TAction& a) {
        a.SetEnabled(comItens() && !QStringList{"B", "C"}.contains(Status()) && !produtoAtual().isEmpty());
    };
    actAdicionarSolicitacoes->OnUpdate = [=](TAction& a) { a.SetEnabled(comItens() && !produtoAtual().isEmpty()); };
    actAdicionarItensPorSolicitacoes->OnUpdate = [this](TAction& a) { a.SetEnabled(FPedido && Pedido().Itens().Active()); };

    actAprovar->OnExecute = [this](TAction&) { Aprovar(); };
    actRecusar->OnExecute = [this](TAction&) { Recusar(); };
    actEstornar->OnExecute = [this](TAction&) { Estornar(); };
    actCancelarSolicitacoes->OnExecute = [this](TAction&) { CancelarSolicitacoes(); };
    actDesvincularSolicitacoes->OnExecute = [this](TAction&) { DesvincularSolicitacoes(); };
    actImprimir->OnExecute = [this](TAction&) { Pedido().Imprimir(); };
    actEnviarEmail->OnExecute = [this](TAction&) { Pedido().EnviarPorEmail(); };
    actInfoPedido->OnExecute = [this](TAction&) { TfrmDlgInfoPedidoOS::Exibir(Pedido().GetId()); };
    actTabGeralShow->OnExecute = [this](TAction&) { pgcPrincipal->setCurrentWidget(tsGeral); };
    actTabItensShow->OnExecute = [this](TAction&) { pgcPrincipal->setCurrentWidget(tsItens); };
    actAbrirCadProduto->OnExecute = [=](TAction&) {
        if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("PRODUTOS")))
            throw Exception(QStringLiteral("Acesso negado"));
        TfrmCadProdutos::Exibir(produtoAtual());
    };
    actAuditoria->OnExecute = [=](TAction&) {
        if (!TemDireito(QStringLiteral("RAUDITORIA"))) throw ESecurityError(QStringLiteral("Acesso negado"));
        TqrAuditoria::ImprimirDesdeImplantacao(produtoAtual(), uCompras::CodigoEmpresa());
    };
    actEstatisticasProduto->OnExecute = [=](TAction&) { TfrmDlgEstatisticaProduto::Exibir(produtoAtual()); };
    actAdicionarItensPorSolicitacoes->OnExecute = [this](TAction&) { AdicionarItensPorSolicitacoes(); };
    actAdicionarSolicitacoes->OnExecute = [this](TAction&) { AdicionarSolicitacoesAoItem(); };
    actExcluirItem->OnExecute = [this](TAction&) { ExcluirItem(); };
    actAbrirCadSolicitacao->OnExecute = [this](TAction&) {
        if (!TemDireito(QStringLiteral("SOLICIT_COMPRAS")))
            throw uAppCore::EValidationError(QStringLiteral("Acesso negado"));
        TClientDataSet& vinculos = Pedido().Solicitacoes();
        if (Servicos().AbrirSolicitacao && !vinculos.IsEmpty())
            Servicos().AbrirSolicitacao(vinculos.FieldByName(QStringLiteral("cod_sc")).AsInteger());
    };

    // A new order needs no right here; saving an existing one needs the change right.
    actDataSetInsert->OnExecute = [this](TAction&) { Incluir(); };
    actDataSetPost->OnExecute = [this](TAction&) {
        if (FPedido->GetDataSet().State() != dsInsert &&
            !(UsuarioLogado && UsuarioLogado->Permissoes().PodeAlterar(QLatin1String(Programa))))
            throw Exception(QStringLiteral("Acesso negado"));
        Gravar();
    };

    // The toolbar's own buttons after the base's, and the "Ações" menu.
    MainToolBar->addSeparator();
    for (TAction* a : {actAprovar, actRecusar, actEstornar, actEnviarEmail}) MainToolBar->addAction(a);
    pmAcoes = new QMenu(this);
    pmAcoes->addAction(actCancelarSolicitacoes);
    pmAcoes->addAction(actDesvincularSolicitacoes);
    tbAcoes = new QToolButton(this);
    tbAcoes->setObjectName(QStringLiteral("tbAcoes"));
    tbAcoes->setText(Tx("Ações"));
    tbAcoes->setMenu(pmAcoes);
    tbAcoes->setPopupMode(QToolButton::InstantPopup);
    MainToolBar->addWidget(tbAcoes);
    MainToolBar->addAction(actInfoPedido);

    // The grids' menus.
    dbgItens->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (TAction* a : {actAbrirCadProduto, actAuditoria, actEstatisticasProduto, actAbrirConsultaProdutosPorReferencia,
                       actAdicionarItensPorSolicitacoes, actExcluirItem, actAdicionarSolicitacoes})
        dbgItens->addAction(a);
    dbgSolicitacoes->setContextMenuPolicy(Qt::ActionsContextMenu);
    dbgSolicitacoes->addAction(actAbrirCadSolicitacao);
    dbgSolicitacoes->addAction(actAdicionarSolicitacoes);
    Ligar(dbgItens, &QAbstractItemView::doubleClicked, this, [this] { actAbrirCadProduto->Execute(); });
    Ligar(dbgSolicitacoes, &QAbstractItemView::doubleClicked, this, [this] { actAbrirCadSolicitacao->Execute(); });
}

void TfrmLanPedidosCompra::MontarColunas() {
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
        bool SoLeitura;
    } itens[] = {{"ITEM_ID", "Nº Item", 50, true},
                 {"EXCLUIR_ITEM", "...", 24, true},
                 {"AUDITORIA", "...", 24, true},
                 {"ESTATISTICA", "...", 24, true},
                 {"SOLICITACOES", "...", 24, true},
                 {"PRODUTO_ID", "Código", 80, false},
                 {"AREFERENCIA", "Referência", 100, false},
                 {"AREFERENCIA2", "Referência Forn.", 100, false},
                 {"ACODBARRAS", "Cód. Barras", 110, false},
                 {"ADESCRICAO", "Descrição do Produto", 260, true},
                 {"AUNIDADE", "Und", 50, false},
                 {"NUNID_TRANS", "Und Transf.", 70, false},
                 {"QTDE", "Qtde", 70, false},
                 {"NQTDE_TRANS", "Qtde Transf.", 80, true},
                 {"VALORUNIT", "Vr Unit.", 90, false},
                 {"NPRECO_TRANS", "Vr Transf.", 90, true},
                 {"DESCONTO", "Desc. (%)", 70, false},
                 {"NPERCIPI", "IPI (%)", 60, false},
                 {"TOTAL", "Vr. Líquido", 90, true},
                 {"DULTIMACOMPRA", "Data Últ. Compra", 100, true}};
    TColumns& colunas = dbgItens->Columns();
    colunas.Clear();
    for (const auto& c : itens) {
        TColumn& coluna = colunas.Add(QLatin1String(c.Campo), Tx(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.SetReadOnly(c.SoLeitura);
    }
    uTelasSugestaoCompra::CarregarColunas(*dbgItens, ArquivoColunas);
    // The supplier's reference is the personalisation 4's, whatever the saved layout says.
    for (int i = 0; i < colunas.Count(); ++i)
        if (colunas[i].FieldName() == u"AREFERENCIA2") colunas[i].SetVisible(Config && Config->GetCodCliente() == 4);
    AgruparColunas(colunas, Tx("Acesso rápido"), {"EXCLUIR_ITEM", "AUDITORIA", "ESTATISTICA", "SOLICITACOES"});
    AgruparColunas(colunas, Tx("Identificação do Produto"),
                   {"PRODUTO_ID", "AREFERENCIA", "AREFERENCIA2", "ACODBARRAS", "ADESCRICAO"});

    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
    } vinculos[] = {{"EXCLUIR_ITEM", "...", 24},           {"COD_SC", "Código", 80},
                    {"DESCR_SC", "Descrição", 220},        {"UNIDADE_PRODUTO", "Und", 50},
                    {"QTDE", "Qtde", 70},                  {"DH_CRIACAO", "D/H Criação", 140},
                    {"DH_NECESSIDADE", "D/H Necessidade", 140}, {"DH_LIMITE", "D/H Limite", 140},
                    {"NOME_SOLICITADOR", "Solicitador", 140}, {"TIPO", "Tipo", 40},
                    {"STATUS", "Status", 50},              {"STATUS_APROV", "Status Aprovação", 60},
                    {"ORIGEM", "Origem", 50},              {"NUM_PED_OS", "Pedido", 80},
                    {"USUARIO_ID", "Código", 60},          {"NOME_USUARIO", "Nome", 140}};
    TColumns& sc = dbgSolicitacoes->Columns();
    sc.Clear();
    for (const auto& c : vinculos) {
        TColumn& coluna = sc.Add(QLatin1String(c.Campo), Tx(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.SetReadOnly(QLatin1String(c.Campo) != QLatin1String("COD_SC"));
    }
    AgruparColunas(sc, Tx("Informações da Solicitação de Compra"),
                   {"COD_SC", "DESCR_SC", "DH_CRIACAO", "DH_NECESSIDADE", "DH_LIMITE", "NOME_SOLICITADOR", "TIPO",
                    "STATUS", "STATUS_APROV", "ORIGEM"});
    AgruparColunas(sc, Tx("Vinculação com documentos"), {"NUM_PED_OS"});
    AgruparColunas(sc, Tx("Usuário"), {"USUARIO_ID", "NOME_USUARIO"});
    // How many requests the item carries and how much they ask for.
    sc[sc.IndexOf(QStringLiteral("DESCR_SC"))].SetRodapeContagem(QStringLiteral("%3d"));
    sc[sc.IndexOf(QStringLiteral("QTDE"))].SetRodapeSoma(QStringLiteral("%.3g"));

    TColumns& hist = dbgHistorico->Columns();
    hist.Clear();
    hist.Add(QStringLiteral("DATA_HORA"), Tx("Data/Hora")).SetWidth(130);
    hist.Add(QStringLiteral("OBSERVACOES"), Tx("Observações")).SetWidth(420);
    hist.Add(QStringLiteral("DESC_STATUS"), Tx("Status")).SetWidth(110);
    hist.Add(QStringLiteral("ACODUSUARIO"), Tx("Código")).SetWidth(60);
    hist.Add(QStringLiteral("ANOMEUSUARIO"), Tx("Nome")).SetWidth(160);
    AgruparColunas(hist, Tx("Usuário"), {"ACODUSUARIO", "ANOMEUSUARIO"});

    // Lines with linked requests are green; emergency requests pink, cancelled ones red.
    dbgItens->OnGetCellStyle = [this](int, TColumn& Coluna, TCellStyle& Estilo) {
        // What the line computes or reads is silver, unless its links paint it.
        if (Coluna.ReadOnly() && Coluna.FieldName().compare(QLatin1String("EXCLUIR_ITEM"), Qt::CaseInsensitive) != 0 &&
            QStringList{"AUDITORIA", "ESTATISTICA", "SOLICITACOES"}.indexOf(Coluna.FieldName().toUpper()) < 0)
            Estilo.Background = QColor(192, 192, 192);
        const QString produto = Pedido().Itens().FieldByName(QStringLiteral("produto_id")).AsString().trimmed();
        if (produto.isEmpty()) return;
        TClientDataSet vinculos;
        vinculos.CloneCursor(Pedido().Solicitacoes(), true);
        if (!vinculos.Locate(QStringLiteral("acodproduto"), produto)) return;
        Estilo.Background = Coluna.ReadOnly() ? QColor(116, 197, 112) : QColor(128, 255, 128);
    };
    dbgSolicitacoes->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        TClientDataSet& v = Pedido().Solicitacoes();
        if (v.FieldByName(QStringLiteral("status")).AsString().trimmed() == u"C") {
            Estilo.Background = Qt::red;
            Estilo.Foreground = QApplication::palette().color(QPalette::Base);
        } else if (v.FieldByName(QStringLiteral("tipo")).AsString().trimmed() == u"E") {
            Estilo.Background = QColor(255, 225, 225);
        }
    };
    for (TztDBGrid* g : {dbgItens, dbgSolicitacoes, dbgHistorico})
        g->OnTitleClick = [g](TColumn& Coluna) { OrdenarPelaColuna(*g, Coluna); };
    dbgItens->OnCellClick = [this](TColumn& Coluna) {
        if (Pedido().Itens().IsEmpty() ||
            Pedido().Itens().FieldByName(QStringLiteral("produto_id")).AsString().trimmed().isEmpty())
            return;
        const QString campo = Coluna.FieldName().toLower();
        if (campo == u"excluir_item") actExcluirItem->Execute();
        else if (campo == u"auditoria") actAuditoria->Execute();
        else if (campo == u"estatistica") actEstatisticasProduto->Execute();
        else if (campo == u"solicitacoes") {
            if (Pedido().Itens().FieldByName(QStringLiteral("qtde_solicit_desvinc")).AsFloat() <= 0)
                throw uAppCore::EValidationError(
                    Tx("Não existem solicitações desviculadas em aberto ou em cotação para este item"));
            actAdicionarSolicitacoes->Execute();
        }
    };
    dbgSolicitacoes->OnCellClick = [this](TColumn& Coluna) {
        TClientDataSet& v = Pedido().Solicitacoes();
        if (Coluna.FieldName().toLower() != u"excluir_item" || v.IsEmpty() ||
            v.FieldByName(QStringLiteral("cod_sc")).IsNull())
            return;
        if (MessageBox(Tx("Tem certeza que deseja excluir a solicitação?"), Tx("Excluir solicitação"),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
            v.Delete();
    };
}

void TfrmLanPedidosCompra::FormCreate() {
    // The screen writes in a session of its own: the connection's shared transaction only reads.
    FSessao = Connection->NovaSessao();
    FSessao->StartTransaction();
    FPedido = new TPedidosCompra(nullptr, FSessao->Contexto());
    FPedido->OnPergunta = MessageBox;
    FPedido->FindByKey(-1);
    DSDados.SetDataSet(&FPedido->GetDataSet());
    DSItens.SetDataSet(&FPedido->Itens());
    DSSolicitacoes.SetDataSet(&FPedido->Solicitacoes());
    DSHist.SetDataSet(&FPedido->Hist());
    DSFormasPgto.SetDataSet(&FPedido->FormasPgto());
    MontarColunas();
    pgcPrincipal->setCurrentWidget(tsGeral);
    FPedido->OnConfirmar = [](const QString& Pergunta) {
        return MessageBox(Pergunta, Tx("Pedido de Compra"), MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    FPedido->OnEnviarEmail = [](const TSMTPData& Smtp, const QString& Assunto, const QString& Anexo,
                                const QString& Destinatario, const QString& Corpo) {
        if (Servicos().EnviarEmail)
            Servicos().EnviarEmail(Smtp, Assunto, Anexo, Destinatario, Corpo);
        else
            TfrmDlgEnviarEmailSimplificado::Exibir(Smtp, Assunto, Anexo, Destinatario, Corpo);
    };
    TfrmToolBarForm::FormCreate();
    AtualizarCorStatus();
    AtualizarTotais();
}

void TfrmLanPedidosCompra::FormShow() {
    if (edtNumPedido->isEnabled()) edtNumPedido->setFocus(Qt::OtherFocusReason);
}

TfrmLanPedidosCompra* TfrmLanPedidosCompra::Exibir(bool PorNumero, const QVariant& Chave, const QString& CodProduto) {
    if (!TemDireito(QLatin1String(Programa))) throw Exception(QStringLiteral("Acesso negado"));
    TfrmLanPedidosCompra* tela = TForm::Create<TfrmLanPedidosCompra>();
    tela->Show();
    const bool achou = PorNumero ? tela->Pedido().FindByNumero(Chave) : tela->Pedido().FindByKey(Chave);
    if (!achou) return tela;
    tela->edtNumPedido->SetAsInteger(tela->Pedido().GetNumero());
    if (!CodProduto.trimmed().isEmpty() &&
        tela->Pedido().Itens().Locate(QStringLiteral("produto_id"), CodProduto.trimmed()))
        tela->pgcPrincipal->setCurrentWidget(tela->tsItens);
    return tela;
}

bool TfrmLanPedidosCompra::PedidoCarregado() const {
    return FPedido && FPedido->GetDataSet().Active() && !FPedido->GetDataSet().IsEmpty() &&
           !FPedido->GetDataSet().FieldByName(QStringLiteral("id")).IsNull();
}

QString TfrmLanPedidosCompra::Status() const { return PedidoCarregado() ? FPedido->GetStatus().trimmed() : QString(); }

void TfrmLanPedidosCompra::AtualizarCorStatus() {
    static const QHash<QString, QColor> cores{{QStringLiteral("A"), Qt::lightGray},
                                              {QStringLiteral("G"), QColor(255, 209, 187)},
                                              {QStringLiteral("P"), QColor(179, 234, 183)},
                                              {QStringLiteral("B"), Qt::lightGray},
                                              {QStringLiteral("C"), QColor(255, 187, 187)}};
    const QString status = FPedido && FPedido->GetDataSet().Active() && !FPedido->GetDataSet().IsEmpty()
                               ? FPedido->GetStatus().trimmed()
                               : QString();
    QPalette paleta = cbxStatus->palette();
    const QColor cor = cores.value(status, QApplication::palette().color(QPalette::Button));
    paleta.setColor(QPalette::Button, cor);
    paleta.setColor(QPalette::Base, cor);
    cbxStatus->setPalette(paleta);
}

void TfrmLanPedidosCompra::AtualizarTotais() {
    if (!FPedido || !FPedido->Itens().Active()) {
        lblTotais->clear();
        return;
    }
    const auto valor = [this](const char* Nome) {
        TAggregate* a = FPedido->Itens().Aggregates().Find(QLatin1String(Nome));
        return a ? a->Value() : QVariant();
    };
    lblTotais->setText(Tx("Vr Bruto: %1    Desconto: %2    Vr IPI: %3    Vr Pedido: %4    Qtde Reg.: %5")
                           .arg(Moeda(valor("NValorBruto")), Moeda(valor("NSumDesc")), Moeda(valor("NSumIPI")),
                                Moeda(valor("TotalPedido")))
                           .arg(valor("QtdeItens").toInt(), 5, 10, QLatin1Char('0')));
}

// ---- Loading, new, save, cancel, delete.

void TfrmLanPedidosCompra::CarregarPedido() {
    if (FPedido->GetDataSet().State() == dsInsert || edtNumPedido->Text().trimmed().isEmpty()) return;
    if (FPedido->FindByNumero(edtNumPedido->AsInteger())) return;
    MessageBox(Tx("Registro não encontrado"), Tx("Aviso"), MB_OK | MB_ICONINFORMATION);
    edtNumPedido->setFocus(Qt::OtherFocusReason);
}

void TfrmLanPedidosCompra::RecarregarPeloNumero() {
    if (!edtNumPedido->Text().trimmed().isEmpty()) FPedido->FindByNumero(edtNumPedido->AsInteger());
}

void TfrmLanPedidosCompra::Incluir() {
    TfrmToolBarForm::Incluir();
    edtNumPedido->setEnabled(false);
    spdFindPedido->setEnabled(false);
    edtNumPedido->SetText(QStringLiteral("(Auto)"));
}

void TfrmLanPedidosCompra::Cancelar() {
    TDataSet& dados = FPedido->GetDataSet();
    if (EmEdicao(FPedido->Solicitacoes())) FPedido->Solicitacoes().Cancel();
    if (EmEdicao(FPedido->Itens())) FPedido->Itens().Cancel();
    if (EmEdicao(dados)) dados.Cancel();
    FPedido->Solicitacoes().CancelUpdates();
    dados.CancelUpdates();
    edtNumPedido->setEnabled(true);
    spdFindPedido->setEnabled(true);
    if (edtNumPedido->Text() == u"(Auto)") edtNumPedido->clear();
    edtNumPedido->setFocus(Qt::OtherFocusReason);
}

void TfrmLanPedidosCompra::Gravar() {
    TDataSet& dados = FPedido->GetDataSet();
    const bool novo = dados.State() == dsInsert;
    // The base asked for the include right on a new order: none is needed here.
    auto voltar = qScopeGuard([this] { FSessao->RollbackRetaining(); });
    if (EmEdicao(FPedido->Solicitacoes())) FPedido->Solicitacoes().Post();
    if (EmEdicao(FPedido->Itens())) FPedido->Itens().Post();
    FPedido->ValidarPedido();
    if (!EmEdicao(dados)) dados.Edit();
    const auto agregado = [this](const char* Nome) {
        const QVariant v = FPedido->Itens().Aggregates().Find(QLatin1String(Nome))->Value();
        return v.isNull() ? ::Currency() : ArredondarDinheiroABNT(v.value<::Currency>(), 2);
    };
    FPedido->SetValorPedido(agregado("TotalPedido"));
    FPedido->SetValorBruto(agregado("NValorBruto"));
    dados.FieldByName(QStringLiteral("nvalordesc")).SetAsCurrency(agregado("NSumDesc"));
    if (novo) FPedido->SetDataEmissao(Now());
    FPedido->Post();
    const int numero = FPedido->GetNumero();
    FSessao->CommitRetaining();
    voltar.dismiss();
    edtNumPedido->setEnabled(true);
    spdFindPedido->setEnabled(true);
    edtNumPedido->SetAsInteger(numero);
    FPedido->FindByNumero(numero);
    edtNumPedido->setFocus(Qt::OtherFocusReason);
    MessageBox(Tx("Registro Gravado com Sucesso!"), Application->Title(), MB_OK | MB_ICONINFORMATION);
    if (MessageBox(Format(Tx("Deseja imprimir o pedido de compra Nº: %.6d?"), {numero}),
                   Tx("Impressão de Pedido de Compra"), MB_YESNO | MB_ICONQUESTION) == IDYES)
        FPedido->Imprimir();
}

void TfrmLanPedidosCompra::Excluir() {
    if (MessageBox(Tx("Quer realmente excluir o registro?"), Tx("Exclusão"), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    auto voltar = qScopeGuard([this] { FSessao->RollbackRetaining(); });
    FPedido->GetDataSet().Delete();
    FPedido->Post();
    FSessao->CommitRetaining();
    voltar.dismiss();
    edtNumPedido->clear();
    edtNumPedido->setEnabled(true);
    spdFindPedido->setEnabled(true);
    edtNumPedido->setFocus(Qt::OtherFocusReason);
    FPedido->FindByKey(-1);
    MessageBox(Tx("Pedido de compra excluído com sucesso"), Tx("Excluir"), MB_OK | MB_ICONINFORMATION);
}

// ---- Status actions.

QString TfrmLanPedidosCompra::TextoAuditoria(const char* Formato, int Usuario, const QString& NomeUsuario) {
    TDataSet& d = FPedido->GetDataSet();
    return Format(Tx(Formato), {FPedido->GetNumero(), d.FieldByName(QStringLiteral("acodfornecedor")).AsInteger(),
                                d.FieldByName(QStringLiteral("nome_forn")).AsString().trimmed(),
                                d.FieldByName(QStringLiteral("valorpedido")).AsFloat(), Usuario, NomeUsuario});
}

bool TfrmLanPedidosCompra::ObterAutorizacao(const QString& Permissao, const QString& Mensagem, int& Usuario,
                                            QString& Nome) {
    if (TemDireito(Permissao)) {
        Usuario = uCompras::CodigoUsuario().toInt();
        Nome = uCompras::NomeUsuario();
        return true;
    }
    return Servicos().Autorizar && Servicos().Autorizar(Permissao, Mensagem, Usuario, Nome);
}

void TfrmLanPedidosCompra::ExecutarNaSessao(const std::function<void(TDBContext Ctx)>& Operacao) {
    IConnectionSessionPtr sessao = NovaSessao();
    GravarEmTransacao(*sessao, [&] {
        Operacao(sessao->Contexto());
    });
}

void TfrmLanPedidosCompra::ExecutarAprovacao(int Usuario, const QString& Nome) {
    const int id = FPedido->GetId();
    const QString carregado = Status();
    const QString auditoria =
        TextoAuditoria("AUTORIZADO PEDIDO DE COMPRA No.: %.11d, Fornecedor: %.6d-%s, Valor: %.2f por %.3d-%s.",
                       Usuario, Nome);
    ExecutarNaSessao([&](TDBContext Ctx) {
        TPedidosCompra::Aprovar(id, Usuario, Ctx, carregado);
        GravarLogSistemaNaTransacao(auditoria, 8, *Ctx.Transaction);
    });
}

void TfrmLanPedidosCompra::SolicitarAprovacao() {
    const int id = FPedido->GetId();
    const QString auditoria = TextoAuditoria(
        "Solicitado aprovação do pedido de compra No.: %.11d, Fornecedor: %.6d-%s, Valor: %.2f por %.3d-%s.",
        uCompras::CodigoUsuario().toInt(), uCompras::NomeUsuario());
    ExecutarNaSessao([&](TDBContext Ctx) {
        TPedidosCompra::SolicitarAprovacao(id, Ctx);
        GravarLogSistemaNaTransacao(auditoria, 8, *Ctx.Transaction);
    });
    TPedidosCompra::NotificarSolicitacaoAprovacao(id);
}

void TfrmLanPedidosCompra::Aprovar() {
    if (ExistemAlteracoes()) throw ESecurityError(Tx("Salve as alterações e tente novamente"));
    TCursorGuard ampulheta(crHourGlass);
    const auto recarregar = qScopeGuard([this] { RecarregarPeloNumero(); });
    if (Status() != u"A" && Status() != u"G") throw ESecurityError(Tx("Operação inválida"));
    FPedido->ValidarAprovacao();
    const QString permissao = QStringLiteral("APROV_PED_COMP");
    if (TemDireito(permissao)) {
        GravarLogSistema(TextoAuditoria("Usuário com permissão para autorizar pedido de compra. No.: %.11d, "
                                        "Fornecedor: %.6d-%s, Valor: %.2f por %.3d-%s.",
                                        uCompras::CodigoUsuario().toInt(), uCompras::NomeUsuario()),
                         8, true);
        ExecutarAprovacao(uCompras::CodigoUsuario().toInt(), uCompras::NomeUsuario());
    } else {
        int usuario = 0;
        QString nome;
        if (Servicos().Autorizar &&
            Servicos().Autorizar(permissao,
                                 Tx("Você não tem permissão para autorizar pedido de compra.\r\nPara continuar, "
                                    "digite as credenciais de quem tenha."),
                                 usuario, nome)) {
            ExecutarAprovacao(usuario, nome);
        } else if (Status() == u"A" &&
                   MessageBox(Tx("Você não tem permissão para autorizar pedidos de compra. Deseja solicitar a "
                                 "aprovação pelo setor de compras?"),
                              Tx("Aprovar Pedido de Compra"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
            SolicitarAprovacao();
        } else {
            throw ESecurityError(Tx("Aprovação do pedido de compra não autorizada"));
        }
    }
    MessageBox(Tx("Operação realizada com sucesso"), Tx("Pedido de compras"), MB_OK | MB_ICONINFORMATION);
}

void TfrmLanPedidosCompra::ExecutarComMotivo(const TAcaoMotivo& Acao) {
    if (ExistemAlteracoes()) throw ESecurityError(Tx("Confirme as alterações e tente novamente"));
    const auto recarregar = qScopeGuard([this] { RecarregarPeloNumero(); });
    if (!Acao.Aceitos.contains(Status())) throw uAppCore::EValidationError(Tx(Acao.MensagemStatus));
    const QString permissao = QLatin1String(Acao.Permissao);
    int usuario = 0;
    QString nome;
    if (TemDireito(permissao)) {
        usuario = uCompras::CodigoUsuario().toInt();
        nome = uCompras::NomeUsuario();
        GravarLogSistema(TextoAuditoria(Acao.AuditoriaComDireito, usuario, nome), 8, true);
    } else if (!(Servicos().Autorizar && Servicos().Autorizar(permissao, Tx(Acao.Prompt), usuario, nome))) {
        throw ESecurityError(Tx(Acao.Recusa));
    }
    const int id = FPedido->GetId();
    QString motivo;
    if (!TfrmDlgPedidosCompraAcoes::InformarMotivo(id, Acao.Modo, motivo)) return;
    const QString auditoria = TextoAuditoria(Acao.AuditoriaOperacao, usuario, nome);
    const QString carregado = Status();
    ExecutarNaSessao([&](TDBContext Ctx) {
        Acao.Operacao(id, motivo, Ctx, usuario, carregado);
        GravarLogSistemaNaTransacao(auditoria, Byte(Acao.TipoAuditoria), *Ctx.Transaction);
    });
    MessageBox(Tx("Operação realizada com sucesso"), Tx("Pedido de compras"), MB_OK | MB_ICONINFORMATION);
}

void TfrmLanPedidosCompra::Recusar() {
    ExecutarComMotivo({{"A", "G", "P"},
                       "Operação inválida",
                       "RECUS_PED_COMP",
                       "Usuário com permissão para recusar pedido de compra. No.: %.11d, Fornecedor: %.6d-%s, Valor: "
                       "%.2f por %.3d-%s.",
                       "Você não tem permissão para recusar o pedido de compra.\r\nPara continuar, digite as "
                       "credenciais de quem tenha.",
                       "Recusa do pedido de compra não autorizada",
                       0,
                       [](int Id, const QString& M, TDBContext C, int U, const QString& S) {
             TPedidosCompra::Recusar(Id, M, C, U, S);
         },
                       8,
                       "PEDIDO DE COMPRA RECUSADO, No.: %.11d, Fornecedor: %.6d-%s, Valor: %.2f por %.3d-%s."});
}

void TfrmLanPedidosCompra::Estornar() {
    ExecutarComMotivo({{"C", "P"},
                       "Operação inválida",
                       "ESTORN_PED_COMP",
                       "Usuário com permissão para estornar pedido de compra. No.: %.11d, Fornecedor: %.6d-%s, Valor: "
                       "%.2f por %.3d-%s.",
                       "Você não tem permissão para estornar o pedido de compra.\r\nPara continuar, digite as "
                       "credenciais de quem tenha.",
                       "Estorno do pedido de compra não autorizada",
                       1,
                       [](int Id, const QString& M, TDBContext C, int U, const QString& S) {
             TPedidosCompra::Estornar(Id, M, C, U, S);
         },
                       5,
                       "PEDIDO DE COMPRA ESTORNADO, No.: %.11d, Fornecedor: %.6d-%s, Valor: %.2f por %.3d-%s."});
}

void TfrmLanPedidosCompra::CancelarSolicitacoes() {
    ExecutarComMotivo(
        {{"A", "C"},
         "Operação inválida para pedidos baixados ou aprovados",
         "CANC_SC_PED_CPA",
         "Usuário com permissão para cancelar as solicitações de compra do pedido de compra. No.: %.11d, Fornecedor: "
         "%.6d-%s, Valor: %.2f por %.3d-%s.",
         "Você não tem permissão para cancelar as solicitações de compra do pedido de compra.\r\nPara continuar, digite "
         "as credenciais de quem tenha.",
         "Cancelamento das solicitações de compra do pedido de compra não autorizada",
         3,
         [](int Id, const QString& M, TDBContext C, int U, const QString&) {
             TPedidosCompra::CancelarSolicitacoes(Id, M, C, U);
         },
         8,
         "SOLICITAÇÕES DO PEDIDO DE COMPRA CANCELADAS, No.: %.11d, Fornecedor: %.6d-%s, Valor: %.2f por %.3d-%s."});
}

void TfrmLanPedidosCompra::DesvincularSolicitacoes() {
    ExecutarComMotivo(
        {{"A", "C"},
         "Operação inválida para pedidos baxados ou aprovados",
         "DESV_SC_PED_CPA",
         "Usuário com permissão para desvincular as solicitações de compra do pedido de compra. No.: %.11d, "
         "Fornecedor: %.6d-%s, Valor: %.2f por %.3d-%s.",
         "Você não tem permissão para desvincular as solicitações de compra do pedido de compra.\r\nPara continuar, "
         "digite as credenciais de quem tenha.",
         "Desvinculação das solicitações de compra do pedido de compra não autorizada",
         2,
         [](int Id, const QString& M, TDBContext C, int U, const QString&) {
             TPedidosCompra::DesvincularSolicitacoes(Id, M, C, U);
         },
         8,
         "SOLICITAÇÕES DOS ITENS DO PEDIDO DE COMPRA DESVINCULADAS, No.: %.11d, Fornecedor: %.6d-%s, Valor: %.2f por "
         "%.3d-%s."});
}

// ---- Lines and requests.

void TfrmLanPedidosCompra::ExigirAberto() {
    if (Status() != u"A" && !(FPedido->GetDataSet().State() == dsInsert && FPedido->GetStatus().trimmed() == u"A"))
        throw uAppCore::EValidationError(
            Tx("Não é possível executar operação. Informe um pedido de compra que esteja em aberto e tente novamente"));
}

void TfrmLanPedidosCompra::IncluirItemDaSolicitacao(const QString& Produto, const QString& CodigoSc) {
    TClientDataSet& itens = FPedido->Itens();
    TClientDataSet& vinculos = FPedido->Solicitacoes();
    // A line of the product already there keeps its typed price and rates: only a new one is filled
    // from the product.
    if (!itens.Locate(QStringLiteral("produto_id"), Produto)) {
        itens.Append();
        try {
            itens.FieldByName(QStringLiteral("produto_id")).SetAsString(Produto);
            itens.Post();
        } catch (...) {
            itens.Cancel();
            throw;
        }
    }
    TClientDataSet todos;
    todos.CloneCursor(vinculos, true);
    if (!todos.Locate(QStringLiteral("cod_sc"), CodigoSc.toInt())) {
        vinculos.Append();
        try {
            vinculos.FieldByName(QStringLiteral("acodproduto")).SetAsString(Produto);
            vinculos.FieldByName(QStringLiteral("cod_sc")).SetAsInteger(CodigoSc.toInt());
            vinculos.Post();
        } catch (...) {
            vinculos.Cancel();
            throw;
        }
    }
    double soma = 0;
    todos.CloneCursor(vinculos, true);
    for (todos.First(); !todos.Eof(); todos.Next())
        if (todos.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed() == Produto)
            soma += todos.FieldByName(QStringLiteral("qtde")).AsFloat();
    FPedido->VerificarEstoqueMinimo = false;
    const auto religar = qScopeGuard([this] { FPedido->VerificarEstoqueMinimo = true; });
    itens.Edit();
    itens.FieldByName(QStringLiteral("qtde")).SetAsFloat(RoundTo(soma, -4));
    itens.Post();
}

QJsonArray TfrmLanPedidosCompra::SelecionarSolicitacoes(QJsonObject& Parametros) {
    if (!TfrmDlgSelecionarSolicitacoesCompras::Selecionar(Parametros)) return {};
    const QJsonArray produtos = Parametros.value(QStringLiteral("produtos")).toArray();
    if (produtos.isEmpty())
        MessageBox(Tx("Não foi selecionado nenhuma solicitação de compra"), Tx("Solicitações de compras"),
                   MB_OK | MB_ICONINFORMATION);
    return produtos;
}

void TfrmLanPedidosCompra::AdicionarItensPorSolicitacoes() {
    ExigirAberto();
    QJsonObject parametros{{QStringLiteral("pedido_id"), -1},
                           {QStringLiteral("pedido_numero"), -1},
                           {QStringLiteral("pedido_item_id"), -1},
                           {QStringLiteral("pedido_cod_produto"), QString()},
                           {QStringLiteral("selecionar_todos"), false}};
    const QJsonArray produtos = SelecionarSolicitacoes(parametros);
    if (produtos.isEmpty()) return;
    TCursorGuard ampulheta(crHourGlass);
    TfrmDlgStatus* status = MostrarStatus(Tx("Aguarde enquanto realiza operação..."));
    const auto fechar = qScopeGuard([status] { FecharStatus(status); });
    int n = 0;
    for (const QJsonValue& p : produtos) {
        const QJsonObject o = p.toObject();
        IncluirItemDaSolicitacao(o.value(QStringLiteral("codigo")).toString().trimmed(),
                                 o.value(QStringLiteral("codigo_sc")).toVariant().toString());
        status->SetMensagem(ProgressoSolicitacoes(++n, int(produtos.size())));
    }
}

void TfrmLanPedidosCompra::AdicionarSolicitacoesAoItem() {
    ExigirAberto();
    TClientDataSet& itens = FPedido->Itens();
    const QString produto = itens.FieldByName(QStringLiteral("produto_id")).AsString().trimmed();
    QJsonObject parametros{{QStringLiteral("pedido_id"), FPedido->GetId()},
                           {QStringLiteral("pedido_numero"), FPedido->GetNumero()},
                           {QStringLiteral("pedido_item_id"), itens.FieldByName(QStringLiteral("item_id")).AsInteger()},
                           {QStringLiteral("pedido_cod_produto"), produto},
                           {QStringLiteral("selecionar_todos"), true}};
    const QJsonArray produtos = SelecionarSolicitacoes(parametros);
    if (produtos.isEmpty()) return;
    TCursorGuard ampulheta(crHourGlass);
    TfrmDlgStatus* status = MostrarStatus(Tx("Aguarde enquanto realiza operação..."));
    const auto fechar = qScopeGuard([status] { FecharStatus(status); });
    TClientDataSet& vinculos = FPedido->Solicitacoes();
    int n = 0;
    for (const QJsonValue& p : produtos) {
        vinculos.Append();
        vinculos.FieldByName(QStringLiteral("acodproduto")).SetAsString(produto);
        vinculos.FieldByName(QStringLiteral("cod_sc"))
            .SetAsInteger(p.toObject().value(QStringLiteral("codigo_sc")).toVariant().toInt());
        vinculos.Post();
        status->SetMensagem(ProgressoSolicitacoes(++n, int(produtos.size())));
    }
}

void TfrmLanPedidosCompra::ExcluirItem() {
    if (MessageBox(Tx("Tem certeza que deseja excluir o item?"), Tx("Excluir item"),
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
        FPedido->Itens().Delete();
}

// ---- Searches.

void TfrmLanPedidosCompra::PesquisarPedido() {
    if (FPedido->GetDataSet().State() == dsInsert) return;
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QLatin1String(Programa)))
        throw Exception(QStringLiteral("Acesso negado"));
    int numero = 0;
    if (!TfrmDlgPesquisaPedidoCompra::Pesquisar(numero)) return;
    edtNumPedido->SetAsInteger(numero);
    edtNumPedido->setFocus(Qt::OtherFocusReason);
    CarregarPedido();
}

void TfrmLanPedidosCompra::PesquisarFornecedor(bool Transportador) {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("FORNECEDORES")))
        throw Exception(QStringLiteral("Acesso negado"));
    IBundlePtr dados;
    const bool ok = Transportador
                        ? TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirTransportadores=True;"), false)
                        : TfrmDlgPesquisaForn::Pesquisar(dados);
    if (!ok || !dados) return;
    TDataSet& d = FPedido->GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    d.FieldByName(Transportador ? QStringLiteral("transp_id") : QStringLiteral("acodfornecedor"))
        .SetValue(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmLanPedidosCompra::PesquisarProduto() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("PRODUTOS")))
        throw Exception(QStringLiteral("Acesso negado"));
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 10) || !dados) return;
    TClientDataSet& itens = FPedido->Itens();
    if (!EmEdicao(itens)) itens.Edit();
    itens.FieldByName(QStringLiteral("produto_id")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmLanPedidosCompra::PesquisarSolicitacao() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("SOLICIT_COMPRAS")))
        throw Exception(QStringLiteral("Acesso negado"));
    IBundlePtr dados;
    if (!TfrmDlgPesquisaSolicitacoesCompras::Pesquisar(dados, 3) || !dados) return;
    TClientDataSet& v = FPedido->Solicitacoes();
    if (!EmEdicao(v)) v.Edit();
    v.FieldByName(QStringLiteral("cod_sc")).SetAsInteger(dados->GetString(QStringLiteral("codigo")).toInt());
}

void TfrmLanPedidosCompra::FormKeyDown(Word& Key, TShiftState Shift) {
    QWidget* foco = QApplication::focusWidget();
    if (Key == VK_F3 && Shift == 0) {
        const auto em = [foco](QWidget* W) { return foco && (foco == W || W->isAncestorOf(foco)); };
        if (em(edtNumPedido)) {
            Key = 0;
            PesquisarPedido();
            return;
        }
        if (em(edtFornecedor)) {
            Key = 0;
            PesquisarFornecedor(false);
            return;
        }
        if (em(edtTransportador)) {
            Key = 0;
            PesquisarFornecedor(true);
            return;
        }
        if (em(dbgItens)) {
            Key = 0;
            if (TColumn* c = dbgItens->SelectedField();
                c && QStringList{"produto_id", "areferencia", "acodbarras"}.contains(c->FieldName().toLower()))
                PesquisarProduto();
            return;
        }
        if (em(dbgSolicitacoes)) {
            Key = 0;
            if (TColumn* c = dbgSolicitacoes->SelectedField(); c && c->FieldName().toLower() == u"cod_sc")
                PesquisarSolicitacao();
            return;
        }
    }
    // The record form's keys stay out of the lines' grid.
    if (foco && (foco == dbgItens || dbgItens->isAncestorOf(foco)) &&
        (Key == VK_F9 || (Shift == ssCtrl && (Key == 'S' || Key == 'G'))))
        return;
    TfrmToolBarForm::FormKeyDown(Key, Shift);
}

QChar TfrmLanPedidosCompra::FiltrarTeclaItem(const QString& Campo, QChar Key, int DigitosCodigo) {
    const QString campo = Campo.toLower();
    if ((campo == u"aunidade" || campo == u"acodbarras") && Key >= u'a' && Key <= u'z') return Key.toUpper();
    if (campo == u"areferencia" || campo == u"areferencia2") {
        const QChar k = Key.toUpper();
        const bool aceita = k < u' ' || QStringLiteral(" -./@").contains(k) || (k >= u'0' && k <= u'9') ||
                            (k >= u'A' && k <= u'Z');
        return aceita ? k : QChar();
    }
    if (campo == u"produto_id" && Key >= u' ' && !(Key >= u'0' && Key <= u'9'))
        return DigitosCodigo > 0 ? QChar() : Key.toUpper();
    return Key;
}

void TfrmLanPedidosCompra::FormKeyPress(QChar& Key) {
    QWidget* foco = QApplication::focusWidget();
    if (foco && (foco == dbgItens || dbgItens->isAncestorOf(foco)))
        if (TColumn* coluna = dbgItens->SelectedField()) {
            const QChar antes = Key;
            Key = FiltrarTeclaItem(coluna->FieldName(), Key, Config ? Config->GetQtdeDigCodProduto() : 0);
            if (Key.isNull() && !antes.isNull()) QApplication::beep();
        }
    TfrmToolBarForm::FormKeyPress(Key);
}
