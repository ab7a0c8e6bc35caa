#include "fmLanDevolucaoVenda.h"

#include "uBotaoPesquisa.h"
#include "uTitulosAgrupados.h"

#include <ActnList.h>
#include <DBClient.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmEmpresas.h>
#include <dmNotas.h>
#include <uEnvioNFe.h>
#include <dmUsuarios.h>
#include <fmCadProdutos.h>
#include <fmDlgCadClienteSimplificado.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaMotivosDevolucoes.h>
#include <fmDlgPesquisaNotas.h>
#include <fmDlgPesquisaRMA.h>
#include <repAuditoria.h>
#include <uAppCore.h>
#include <uValidacaoDevolucaoVenda.h>
#include <uAppCorePermissoes.h>

#include <QCheckBox>
#include <QComboBox>
#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using uPesquisaDocVenda::TCampoFiltroItens;

namespace fmLanDevolucaoVenda_impl {

const QLocale Brasil(QLocale::Portuguese, QLocale::Brazil);

QString Reais(Currency Valor) { return Brasil.toString(Valor.ToDouble(), 'f', 2); }
QString Qtde(double Valor) { return Brasil.toString(Valor, 'f', 3); }

QTableWidgetItem* Celula(const QString& Texto, bool Numero = true, bool Editavel = false) {
    auto* c = new QTableWidgetItem(Texto);
    if (Numero) c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!Editavel) c->setFlags(c->flags() & ~Qt::ItemIsEditable);
    return c;
}

// Columns of one width but the description's, which takes the rest.
QTableWidget* Grade(QWidget* Pai, const char* Nome, const QStringList& Titulos, int ColunaDescricao) {
    auto* g = new QTableWidget(0, Titulos.size(), Pai);
    g->setObjectName(QLatin1String(Nome));
    g->setHorizontalHeaderLabels(Titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setDefaultSectionSize(82);
    g->horizontalHeader()->setSectionResizeMode(ColunaDescricao, QHeaderView::Stretch);
    return g;
}

// A field with its search button at its right.
QHBoxLayout* ComBotao(QWidget* Campo, QWidget* Botao) {
    auto* h = new QHBoxLayout;
    h->setSpacing(2);
    h->addWidget(Campo);
    h->addWidget(Botao);
    // A field of fixed width keeps its button beside it.
    if (Campo->maximumWidth() < QWIDGETSIZE_MAX) h->addStretch(1);
    return h;
}

// The grid that has the focus shows it in its titles.
void MarcarFoco(QTableWidget* Grade, bool Foco) {
    Grade->horizontalHeader()->setStyleSheet(Foco ? QStringLiteral("QHeaderView::section { background-color: #B3D8F2; }")
                                                  : QString());
}

QVariant Numero(double Valor) { return Valor; }
QVariant Numero(Currency Valor) { return Valor.ToDouble(); }

}  // namespace fmLanDevolucaoVenda_impl

using namespace fmLanDevolucaoVenda_impl;

TfrmLanDevolucaoVenda::TfrmLanDevolucaoVenda(QWidget* Owner) : TfrmToolBarForm(Owner) { CriarComponentes(); }

TfrmLanDevolucaoVenda::~TfrmLanDevolucaoVenda() {
    // The station keeps the model searched and the filter's field for the
    // next opening; a configuration that cannot be written loses only that.
    try {
        uPesquisaDocVenda::TPreferenciasEstacao{cboModeloDocumento->currentIndex(), cboFiltroItens->currentIndex()}
            .Gravar(GetLocalConfig());
    } catch (...) {
    }
    DSDados.SetDataSet(nullptr);
}

void TfrmLanDevolucaoVenda::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanDevolucaoVenda"));
    SetCaption(QStringLiteral("Lançamento de Devolução de Venda"));
    SetChavePrograma(QStringLiteral("LAN_DEV_VENDA"));
    SetClientSize(1000, 640);
    // The record only keeps the toolbar's save and cancel live while a
    // return is being typed; the return itself lives in the lists below.
    auto* dados = new TClientDataSet(this);
    dados->FieldDefs().Add(QStringLiteral("CLIENTE_ID"), ftInteger);
    dados->CreateDataSet();
    DSDados.SetDataSet(dados);

    auto* painel = new QWidget(this);
    auto* v = new QVBoxLayout(painel);
    // Close margins and rows: the screen opens whole on 1366×768 under a title bar.
    v->setContentsMargins(12, 4, 12, 4);
    v->setSpacing(4);
    auto* g = new QGridLayout;
    v->addLayout(g);
    const auto rotulo = [painel](const QString& T) { return new QLabel(T, painel); };
    const auto edicao = [painel](const char* Nome, int Largura, int Max) {
        auto* e = new QLineEdit(painel);
        e->setObjectName(QLatin1String(Nome));
        if (Largura) e->setFixedWidth(Largura);
        if (Max) e->setMaxLength(Max);
        return e;
    };
    edtCpfCnpj = edicao("edtCpfCnpj", 150, 18);
    edtNomeCliente = edicao("edtNomeCliente", 0, 0);
    edtNomeCliente->setReadOnly(true);
    edtNomeCliente->setFocusPolicy(Qt::NoFocus);
    // The customer's whole name shows: the strip's spare width is his.
    edtNomeCliente->setMinimumWidth(260);
    g->setColumnStretch(1, 1);
    edtCodMotivo = edicao("edtCodMotivo", 50, 10);
    edtCodMotivo->setToolTip(QStringLiteral("Código do Motivo da Devolução"));
    edtCodMotivo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), edtCodMotivo));
    edtDescricaoMotivo = edicao("edtDescricaoMotivo", 0, 0);
    edtDescricaoMotivo->setReadOnly(true);
    edtDescricaoMotivo->setFocusPolicy(Qt::NoFocus);
    edtDescricaoMotivo->setMinimumWidth(190);
    g->addWidget(rotulo(QStringLiteral("CPF / CNPJ")), 0, 0);
    edtFone = edicao("edtFone", 130, 0);
    edtFone->setReadOnly(true);
    edtFone->setFocusPolicy(Qt::NoFocus);
    auto* titulosNome = new QHBoxLayout;
    titulosNome->addWidget(rotulo(QStringLiteral("Nome / Razão Social")), 1);
    auto* tituloFone = rotulo(QStringLiteral("Fone / Fax"));
    tituloFone->setFixedWidth(130);
    titulosNome->addWidget(tituloFone);
    g->addLayout(titulosNome, 0, 1);
    g->addWidget(rotulo(QStringLiteral("Motivo da devolução")), 0, 2);
    g->addWidget(rotulo(QStringLiteral("Número RMA")), 0, 3);
    edtNumRMA = edicao("edtNumRMA", 110, 10);
    edtNumRMA->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), edtNumRMA));
    spdFindCliente = NovoBotaoPesquisa(painel, QStringLiteral("spdFindCliente"), QStringLiteral("Pesquisar cliente (F3)"));
    spdFindMotivo = NovoBotaoPesquisa(painel, QStringLiteral("spdFindMotivo"), QStringLiteral("Pesquisar motivo (F3)"));
    spdFindRMA = NovoBotaoPesquisa(painel, QStringLiteral("spdFindRMA"), QStringLiteral("Pesquisar RMA (F3)"));
    Ligar(spdFindCliente, &QToolButton::clicked, this, [this] { PesquisarCliente(); });
    Ligar(spdFindMotivo, &QToolButton::clicked, this, [this] { PesquisarMotivo(); });
    Ligar(spdFindRMA, &QToolButton::clicked, this, [this] { PesquisarRMA(); });
    g->addLayout(ComBotao(edtCpfCnpj, spdFindCliente), 1, 0);
    auto* nome = new QHBoxLayout;
    nome->addWidget(edtNomeCliente, 1);
    nome->addWidget(edtFone);
    g->addLayout(nome, 1, 1);
    {
        auto* motivo = new QHBoxLayout;
        motivo->setSpacing(2);
        motivo->addWidget(edtCodMotivo);
        motivo->addWidget(spdFindMotivo);
        motivo->addWidget(edtDescricaoMotivo, 1);
        g->addLayout(motivo, 1, 2);
    }
    g->addLayout(ComBotao(edtNumRMA, spdFindRMA), 1, 3);
    Ligar(edtCpfCnpj, &QLineEdit::editingFinished, this, [this] { ClienteDigitado(true); });
    Ligar(edtNumRMA, &QLineEdit::editingFinished, this, [this] { RmaDigitado(); });
    Ligar(edtCodMotivo, &QLineEdit::editingFinished, this, [this] { MotivoDigitado(); });

    cboModeloDocumento = new QComboBox(painel);
    cboModeloDocumento->setObjectName(QStringLiteral("cboModeloDocumento"));
    cboModeloDocumento->addItems({QStringLiteral("Cupom Fiscal Eletrônico (CF-e)"),
                                  QStringLiteral("Cupom Fiscal Eletrônico ao Consumidor (NFC-e)"),
                                  QStringLiteral("Nota Fiscal Eletrônica (NF-e)"), QStringLiteral("Pedido")});
    cboModeloDocumento->setCurrentIndex(1);
    cboCampoDocFiscal = new QComboBox(painel);
    cboCampoDocFiscal->setObjectName(QStringLiteral("cboCampoDocFiscal"));
    cboCampoDocFiscal->addItems({QStringLiteral("Chave de acesso"), QStringLiteral("N° Documento / Série / PDV")});
    // Each field on a page of its own: the search takes only what is shown.
    pgcDocFiscal = new QStackedWidget(painel);
    pgcDocFiscal->setObjectName(QStringLiteral("pgcDocFiscal"));
    auto* pagChave = new QWidget(pgcDocFiscal);
    auto* pagNumero = new QWidget(pgcDocFiscal);
    edtFiltroChaveAcesso = edicao("edtFiltroChaveAcesso", 360, 44);
    edtFiltroChaveAcesso->setParent(pagChave);
    edtFiltroNumDocumento = edicao("edtFiltroNumDocumento", 100, 9);
    edtFiltroNumDocumento->setParent(pagNumero);
    edtFiltroNumDocumento->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edtFiltroNumDocumento));
    Ligar(edtFiltroNumDocumento, &QLineEdit::editingFinished, this, [this] { FormatarNumero(); });
    cboFiltroNumSerie = new QComboBox(pagNumero);
    cboFiltroNumSerie->setObjectName(QStringLiteral("cboFiltroNumSerie"));
    cboFiltroNumSerie->setEditable(true);
    cboFiltroNumSerie->setInsertPolicy(QComboBox::NoInsert);
    cboFiltroNumSerie->setFixedWidth(110);
    cboFiltroNumSerie->lineEdit()->setMaxLength(21);
    cboFiltroNumSerie->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,21}")), cboFiltroNumSerie));
    edtNumCx = edicao("edtNumCx", 60, 3);
    edtNumCx->setParent(pagNumero);
    edtNumCx->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), edtNumCx));
    auto* lblNumCx = new QLabel(QStringLiteral("N° Caixa"), pagNumero);
    {
        auto* c = new QGridLayout(pagChave);
        c->setContentsMargins(0, 0, 0, 0);
        c->addWidget(new QLabel(QStringLiteral("Chave de acesso"), pagChave), 0, 0);
        c->addWidget(edtFiltroChaveAcesso, 1, 0);
        auto* n = new QGridLayout(pagNumero);
        n->setContentsMargins(0, 0, 0, 0);
        n->addWidget(new QLabel(QStringLiteral("N° Documento"), pagNumero), 0, 0);
        n->addWidget(new QLabel(QStringLiteral("Série"), pagNumero), 0, 1);
        n->addWidget(lblNumCx, 0, 2);
        n->addWidget(edtFiltroNumDocumento, 1, 0);
        n->addWidget(cboFiltroNumSerie, 1, 1);
        n->addWidget(edtNumCx, 1, 2);
        n->setColumnStretch(3, 1);
    }
    // As wide as the key: the buttons stay beside the field, not at the edge.
    pgcDocFiscal->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pgcDocFiscal->addWidget(pagChave);
    pgcDocFiscal->addWidget(pagNumero);
    Ligar(cboCampoDocFiscal, &QComboBox::currentIndexChanged, pgcDocFiscal,
          [this](int I) { pgcDocFiscal->setCurrentIndex(std::max(0, I)); });
    // The cash desk and its caption only for a packing slip.
    Ligar(cboModeloDocumento, &QComboBox::currentIndexChanged, lblNumCx,
          [lblNumCx](int I) { lblNumCx->setVisible(I == static_cast<int>(TModeloDocVenda::Romaneio)); });
    Ligar(cboModeloDocumento, &QComboBox::currentIndexChanged, this, [this] { ConfigurarPesquisa(); });
    lblNumCx->setVisible(false);
    edtNumCx->setVisible(false);
    btnPesquisarCupom = new QPushButton(QStringLiteral("&Pesquisar"), painel);
    btnPesquisarCupom->setObjectName(QStringLiteral("btnPesquisarCupom"));
    btnPesquisarCupom->setToolTip(QStringLiteral("Clique aqui para pesquisar o cupom de acordo com os dados informados"));
    Ligar(btnPesquisarCupom, &QPushButton::clicked, this, [this] { PesquisarDocumento(); });
    g->addWidget(rotulo(QStringLiteral("Modelo de Documento (Ctrl+M)")), 2, 0);
    g->addWidget(rotulo(QStringLiteral("Tipo de Campo")), 2, 1);
    g->addWidget(cboModeloDocumento, 3, 0);
    g->addWidget(cboCampoDocFiscal, 3, 1, Qt::AlignLeft);
    // The field's page (its own captions over its edits) and the buttons
    // take the reason and RMA columns.
    auto* num = new QHBoxLayout;
    num->setSpacing(6);
    num->addWidget(pgcDocFiscal);
    spdFindCupomFiscal = NovoBotaoPesquisa(painel, QStringLiteral("spdFindCupomFiscal"),
                                           QStringLiteral("Pesquisar documentos do cliente (F3)"));
    Ligar(spdFindCupomFiscal, &QToolButton::clicked, this, [this] { PesquisarDocumentoVenda(); });
    // The buttons on the line of the edits, under the captions.
    auto* busca = new QVBoxLayout;
    busca->addStretch();
    auto* botoesBusca = new QHBoxLayout;
    botoesBusca->addWidget(spdFindCupomFiscal);
    botoesBusca->addWidget(btnPesquisarCupom);
    busca->addLayout(botoesBusca);
    num->addLayout(busca);
    num->addStretch(1);
    g->addLayout(num, 2, 2, 2, 2);

    v->addWidget(rotulo(QStringLiteral("PESQUISA DE CUPONS")));
    v->addLayout(CriarFiltroItens(painel));
    pgcDocVenda = new QTabWidget(painel);
    pgcDocVenda->setObjectName(QStringLiteral("pgcDocVenda"));
    dbgNotasItems = Grade(pgcDocVenda, "dbgNotasItems",
                          {QStringLiteral("Item"), QStringLiteral("Código"), QStringLiteral("Descrição"),
                           QStringLiteral("Vendida"), QStringLiteral("Devolvida"), QStringLiteral("Disponível"),
                           QStringLiteral("Preço"), QStringLiteral("Desconto"), QStringLiteral("Frete")},
                          2);
    dbgNotasItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Ligar(dbgNotasItems, &QTableWidget::cellDoubleClicked, this, [this](int, int) { AdicionarItem(); });
    pgcDocVenda->addTab(dbgNotasItems, QStringLiteral("Itens do cupom (Ctrl+I)"));
    dbgNotasPgtos = Grade(pgcDocVenda, "dbgNotasPgtos",
                          {QStringLiteral("Código"), QStringLiteral("Forma de pagamento"), QStringLiteral("Valor"),
                           QStringLiteral("Ressarcível"), QStringLiteral("NSU"), QStringLiteral("Autorização"),
                           QStringLiteral("POS"), QStringLiteral("Serial POS")},
                          1);
    dbgNotasPgtos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click on either of the document's grids adds its current line.
    Ligar(dbgNotasPgtos, &QTableWidget::cellDoubleClicked, this, [this](int, int) { AdicionarItem(); });
    pgcDocVenda->addTab(dbgNotasPgtos, QStringLiteral("Forma de pagamento (Ctrl+P)"));
    v->addWidget(pgcDocVenda, 2);
    auto* botoes = new QHBoxLayout;
    btnAdicionar = new QPushButton(QStringLiteral("Adicionar Item"), painel);
    btnAdicionar->setObjectName(QStringLiteral("btnAdicionar"));
    btnAdicionarTodos = new QPushButton(QStringLiteral("Adicionar &Todos os Itens (Ctrl+T)"), painel);
    btnAdicionarTodos->setObjectName(QStringLiteral("btnAdicionarTodos"));
    btnAdicionarTodos->setToolTip(QStringLiteral("Pressione Ctrl+T para adicionar todos os itens do cupom a devolução"));
    btnAdicionarTodos->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    Ligar(btnAdicionar, &QPushButton::clicked, this, [this] { AdicionarItem(); });
    Ligar(btnAdicionarTodos, &QPushButton::clicked, this, [this] { AdicionarTodos(); });
    botoes->addWidget(btnAdicionar);
    botoes->addWidget(btnAdicionarTodos);
    botoes->addStretch();
    v->addLayout(botoes);

    v->addWidget(rotulo(QStringLiteral("Itens da Devolução (Ctrl+I)")));
    dbgItems = Grade(painel, "dbgItems",
                     {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Vendida"),
                      QStringLiteral("Devolvida"), QStringLiteral("Disponível"), QStringLiteral("Devolver"),
                      QStringLiteral("Preço"), QStringLiteral("Bruto"), QStringLiteral("Desconto"),
                      QStringLiteral("Frete"), QStringLiteral("Sub Total"), QStringLiteral("Ressarcível"),
                      QStringLiteral("Não Ressarcível"), QStringLiteral("Código"), QStringLiteral("Nome"),
                      QStringLiteral("Vr. Comissão"), QStringLiteral("Código"), QStringLiteral("Nome"),
                      QStringLiteral("Vr. Comissão"), QStringLiteral("Documento"), QStringLiteral("Emissão"),
                      QStringLiteral("Chave de acesso"), QStringLiteral("Observação")},
                     colDescricao);
    {
        auto* titulos = new TTitulosAgrupados(dbgItems);
        dbgItems->setHorizontalHeader(titulos);
        const QString produto = QStringLiteral("Identificação do Produto"), qtde = QStringLiteral("Quantidade"),
                      credito = QStringLiteral("Crédito"), vendedor = QStringLiteral("Vendedor"),
                      corretor = QStringLiteral("Corretor"), documento = QStringLiteral("Dados do Documento Fiscal ");
        titulos->SetGrupos({produto, produto, qtde, qtde, qtde, qtde, {}, {}, {}, {}, {}, credito, credito, vendedor,
                            vendedor, vendedor, corretor, corretor, corretor, documento, documento, documento, {}});
        titulos->setDefaultSectionSize(78);
        titulos->setStretchLastSection(true);
        const std::pair<int, int> larguras[] = {
            {colCodigo, 70},       {colDescricao, 230},    {colNaoRessarcivel, 112}, {colVendedor, 52},
            {colNomeVendedor, 170}, {colComissaoVend, 92}, {colCorretor, 52},        {colNomeCorretor, 170},
            {colComissaoCorr, 92}, {colDocumento, 110},    {colChave, 330},          {colObservacao, 200}};
        for (const auto& [coluna, largura] : larguras) dbgItems->setColumnWidth(coluna, largura);
    }
    // The rows behind the lines follow the columns every user sees.
    dbgItems->setColumnCount(TotalColunasItens);
    for (const auto& [coluna, titulo] :
         {std::pair{colNotaId, "Nota"}, {colItemId, "Item"}, {colNotaItemId, "Item da Nota"}})
        dbgItems->setHorizontalHeaderItem(coluna, new QTableWidgetItem(QLatin1String(titulo)));
    dbgNotasItems->setColumnCount(TotalColunasNotasItems);
    dbgNotasItems->setHorizontalHeaderItem(colDocNotaId, new QTableWidgetItem(QStringLiteral("Nota")));
    dbgNotasItems->setHorizontalHeaderItem(colDocId, new QTableWidgetItem(QStringLiteral("Id")));
    Ligar(dbgItems, &QTableWidget::cellChanged, this, [this](int Linha, int Coluna) {
        if (FMostrando) return;
        if (Coluna == colDevolver) QuantidadeDigitada(Linha, dbgItems->item(Linha, colDevolver)->text());
        if (Coluna == colObservacao) ObservacaoDigitada(Linha, dbgItems->item(Linha, colObservacao)->text());
    });
    v->addWidget(dbgItems, 2);
    auto* rodape = new QHBoxLayout;
    btnExcluirItem = new QPushButton(QStringLiteral("Excluir"), painel);
    btnExcluirItem->setObjectName(QStringLiteral("btnExcluirItem"));
    Ligar(btnExcluirItem, &QPushButton::clicked, this, [this] { ExcluirItem(); });
    lblTotais = new QLabel(painel);
    lblTotais->setObjectName(QStringLiteral("lblTotais"));
    rodape->addWidget(btnExcluirItem);
    btnLimpar = new QPushButton(QStringLiteral("Limpar"), painel);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    btnLimpar->setToolTip(QStringLiteral("Pressione Ctrl+L para limpar os itens da devolução"));
    Ligar(btnLimpar, &QPushButton::clicked, this, [this] { actLimpar->Execute(); });
    rodape->addWidget(btnLimpar);
    chkEmiteNFe = new QCheckBox(QStringLiteral("Emitir NF-e"), painel);
    chkEmiteNFe->setObjectName(QStringLiteral("chkEmiteNFe"));
    chkEmiteNFe->setEnabled(false);
    rodape->addWidget(chkEmiteNFe);
    rodape->addStretch();
    rodape->addWidget(lblTotais);
    v->addLayout(rodape);
    pgcGeral = new QTabWidget(painel);
    pgcGeral->setObjectName(QStringLiteral("pgcGeral"));
    auto* observacoes = new QWidget(pgcGeral);
    observacoes->setObjectName(QStringLiteral("tsObservacoes"));
    auto* ho = new QHBoxLayout(observacoes);
    ho->setContentsMargins(0, 0, 0, 0);
    memObservacoes = new QPlainTextEdit(observacoes);
    memObservacoes->setObjectName(QStringLiteral("memObservacoes"));
    memObservacoes->setFixedHeight(48);
    ho->addWidget(memObservacoes, 1);
    lblObservacaoNFe = new QLabel(QStringLiteral("* A observação será incluída na NF-e, caso o motivo de devolução "
                                                 "esteja configurado pra emitir NF-e"),
                                  observacoes);
    lblObservacaoNFe->setObjectName(QStringLiteral("lblObservacaoNFe"));
    lblObservacaoNFe->setWordWrap(true);
    lblObservacaoNFe->setMaximumWidth(260);
    ho->addWidget(lblObservacaoNFe);
    pgcGeral->addTab(observacoes, QStringLiteral("Observações Gerais*"));
    auto* configuracoes = new QWidget(pgcGeral);
    configuracoes->setObjectName(QStringLiteral("tsConfiguracoes"));
    auto* hc = new QHBoxLayout(configuracoes);
    hc->setContentsMargins(4, 2, 4, 2);
    auto* grpComprovante = new QGroupBox(QStringLiteral("Impressão do comprovante de crédito"), configuracoes);
    auto* hv = new QHBoxLayout(grpComprovante);
    hv->setContentsMargins(6, 2, 6, 2);
    chkImprimirSaldo = new QCheckBox(QStringLiteral("Imprimir Saldo do Crédito"), grpComprovante);
    chkImprimirSaldo->setObjectName(QStringLiteral("chkImprimirSaldo"));
    chkMascararCPFCNPJ = new QCheckBox(QStringLiteral("Mascarar o CPF/CNPJ (Ex.: 99.***.***-99)"), grpComprovante);
    chkMascararCPFCNPJ->setObjectName(QStringLiteral("chkMascararCPFCNPJ"));
    hv->addWidget(chkImprimirSaldo);
    hv->addWidget(chkMascararCPFCNPJ);
    hc->addWidget(grpComprovante);
    auto* grpNFe = new QGroupBox(QStringLiteral("Emissão da NF-e de devolução"), configuracoes);
    auto* hn = new QHBoxLayout(grpNFe);
    hn->setContentsMargins(6, 2, 6, 2);
    chkEmiteNFeProprioNome = new QCheckBox(QStringLiteral("Emitir NF-e como destinatário o próprio emitente?"), grpNFe);
    chkEmiteNFeProprioNome->setObjectName(QStringLiteral("chkEmiteNFeProprioNome"));
    hn->addWidget(chkEmiteNFeProprioNome);
    hc->addWidget(grpNFe);
    hc->addStretch();
    pgcGeral->addTab(configuracoes, QStringLiteral("Configurações"));
    pgcGeral->setFixedHeight(memObservacoes->height() + pgcGeral->tabBar()->sizeHint().height() + 16);
    v->addWidget(pgcGeral);
    lblSituacao = new QLabel(painel);
    lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
    v->addWidget(lblSituacao);
    AdicionarAoCorpo(painel);
    for (QTableWidget* grade : {dbgNotasItems, dbgItems}) {
        grade->horizontalHeader()->setSectionsClickable(true);
        grade->horizontalHeader()->setSortIndicatorShown(false);
        grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    Ligar(dbgNotasItems->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int Coluna) { OrdenarPor(dbgNotasItems, FOrdemDoc, Coluna); });
    Ligar(dbgItems->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int Coluna) { OrdenarPor(dbgItems, FOrdemItens, Coluna); });
    Ligar(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Novo) {
        if (Novo == dbgItems || Novo == dbgNotasItems) {
            MarcarFoco(dbgItems, Novo == dbgItems);
            MarcarFoco(dbgNotasItems, Novo == dbgNotasItems);
        }
    });
    CriarAcoesItens();
    CriarAcoesProduto();
    CriarAcoesFoco();

    // The note kept signed and waiting in a session of its own, committed
    // before the send; the answer is stored apart from any transaction here.
    EnviarNFe = [](int NotaId) {
        IConnectionSessionPtr s = Connection->NovaSessao();
        s->StartTransaction();
        const EnvioNFe::TNotaPreparada nota = EnvioNFe::Preparar(s->Contexto(), NotaId);
        s->Commit();
        EnvioNFe::EnviarEGravar(nota);
    };
    ImprimirDanfe = [](int NotaId, bool Iex) {
        TNotas::ImprimirDANFE(NotaId, Iex, 1, 1, QString(), QStringLiteral("selecionar"));
    };
    EnviarEmailNFe = [](int NotaId) {
        TNotas::EnviarEmailNFe(NotaId, [](const QString& T, const QString& C, int F) { return MessageBox(T, C, F); });
    };
}

void TfrmLanDevolucaoVenda::FormCreate() {
    TfrmToolBarForm::FormCreate();
    // The company's choice for its vouchers; only a user with the right may
    // change it for one return.
    chkImprimirSaldo->setChecked(Config && Config->GetImpSaldoCreditoCompCredito());
    chkMascararCPFCNPJ->setChecked(Config && Config->GetMascararCPFCNPJCompCredito());
    FConfiguraComprovante =
        UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("CMP_CRD_CFG_IMP"));
    chkImprimirSaldo->setEnabled(FConfiguraComprovante);
    chkMascararCPFCNPJ->setEnabled(FConfiguraComprovante);
    FMotivos = uDevolucaoVenda::Motivos(TDBContext::Compartilhado(), CodigoEmpresaAtual());
    FRegra = uDevolucaoVenda::RegraArredondamento(TDBContext::Compartilhado(), CodigoEmpresaAtual());
    chkEmiteNFeProprioNome->setEnabled(false);
    // The recipient is a question only for a return that issues its note.
    Ligar(chkEmiteNFe, &QCheckBox::toggled, chkEmiteNFeProprioNome, [this](bool Emite) {
        chkEmiteNFeProprioNome->setEnabled(Emite);
    });
    // Whether this return issues its NF-e is the administrator's (code 0)
    // to change; everyone else follows the reason.
    FDecideNFe = UsuarioLogado && !UsuarioLogado->GetCodigo().isNull() && UsuarioLogado->GetCodigo().toInt() == 0;
    chkEmiteNFe->setVisible(FDecideNFe);
    for (int c : {colNotaId, colItemId, colNotaItemId}) dbgItems->setColumnHidden(c, FDecideNFe);
    for (int c : {colDocNotaId, colDocId}) dbgNotasItems->setColumnHidden(c, FDecideNFe);
    const bool romaneio = uDevolucaoVenda::PermiteRomaneio({}, CodigoEmpresaAtual());
    if (cboModeloDocumento->count() == static_cast<int>(TModeloDocVenda::Romaneio) && romaneio)
        cboModeloDocumento->addItem(QStringLiteral("Romaneio"));
    cboModeloDocumento->setToolTip(
        QStringLiteral("Escolha o modelo do documento que deseja pesquisar\r\n\r\nCupom Fiscal Eletrônico (CF-e)\r\n"
                       "Cupom Fiscal Eletrônico ao Consumidor (NFC-e)\r\nNota Fiscal Eletrônica (NF-e)") +
        (romaneio ? QStringLiteral("\r\nRomaneio") : QString()));
    // A remembered index the lists do not hold selects nothing: the screen
    // still opens.
    const auto preferencias = uPesquisaDocVenda::TPreferenciasEstacao::Ler(GetLocalConfig());
    cboModeloDocumento->setCurrentIndex(preferencias.ModeloDocumento < cboModeloDocumento->count()
                                            ? preferencias.ModeloDocumento
                                            : -1);
    ConfigurarPesquisa();
    NovaDevolucao();
    if (preferencias.CampoFiltroItens >= 0 && preferencias.CampoFiltroItens < cboFiltroItens->count())
        EscolherCampoFiltro(preferencias.CampoFiltroItens);
}

void TfrmLanDevolucaoVenda::NovaDevolucao() {
    FDoc = {};
    FItensDoc.clear();
    FItens.clear();
    FClienteId = 0;
    FRmaId = 0;
    edtNumRMA->clear();
    edtCpfCnpj->clear();
    edtNomeCliente->clear();
    edtFone->clear();
    edtCodMotivo->clear();
    FMotivoId = 0;
    AplicarMotivo(nullptr);
    edtFiltroChaveAcesso->clear();
    edtFiltroNumDocumento->clear();
    memObservacoes->clear();
    MostrarDocumento();
    // The return's lines of this sale show its lines' state as read now.
    MostrarItens();
    MostrarPagamentos();
    pgcDocVenda->setCurrentWidget(dbgNotasItems);
    MostrarItens();
    TDataSet* ds = DSDados.DataSet();
    if (ds->State() != dsInsert) ds->Append();
    edtCpfCnpj->setFocus(Qt::OtherFocusReason);
}

void TfrmLanDevolucaoVenda::ClienteDigitado(bool OferecerCadastro) {
    const auto [codigo, nome] = uDevolucaoVenda::ClientePorCpfCnpj(TDBContext::Compartilhado(), edtCpfCnpj->text());
    FClienteId = codigo;
    edtNomeCliente->setText(codigo ? nome : QString());
    edtFone->setText(uDevolucaoVenda::FoneCliente(TDBContext::Compartilhado(), codigo));
    if (codigo || edtCpfCnpj->text().trimmed().isEmpty()) return;
    if (!OferecerCadastro)
        throw uAppCore::ERecNotFoundError(QStringLiteral("Nenhum cliente cadastrado com o CPF/CNPJ informado"));
    // The question and the registration take the focus from the field,
    // which finishes its editing again: asked once.
    if (FOferecendoCadastro) return;
    FOferecendoCadastro = true;
    auto fim = qScopeGuard([this] { FOferecendoCadastro = false; });
    // A customer who comes back with goods may never have been registered
    // (a sale to an unnamed consumer): registered here, the return goes on.
    if (MessageBox(QStringLiteral("Cliente não cadastrado. Deseja cadastrá-lo agora?"), QStringLiteral("Erro"),
                   MB_YESNO | MB_ICONERROR) != IDYES)
        Abort();
    QString digitos = edtCpfCnpj->text();
    digitos.remove(QRegularExpression(QStringLiteral("\\D")));
    IBundlePtr cliente;
    if (!TfrmDlgCadClienteSimplificado::Cadastrar(cliente, digitos, false, true, false)) Abort();
    if (cliente) edtCpfCnpj->setText(cliente->GetString(QStringLiteral("cpf_cnpj")));
    ClienteDigitado(false);
}

void TfrmLanDevolucaoVenda::RmaDigitado() {
    const QString numero = edtNumRMA->text().trimmed();
    if (numero.isEmpty()) {
        FRmaId = 0;
        return;
    }
    if (!FClienteId && !edtCpfCnpj->text().trimmed().isEmpty()) ClienteDigitado();
    const uDevolucaoVenda::TRmaDevolucao rma = uDevolucaoVenda::ConferirRMA(
        TDBContext::Compartilhado(), CodigoEmpresaAtual(), numero.toLongLong(), FClienteId, FMotivoId);
    if (rma.Id == FRmaId) return;
    FRmaId = rma.Id;
    EscolherModelo(rma.Modelo());
    edtFiltroNumDocumento->clear();
    edtFiltroChaveAcesso->setText(rma.ChaveVenda);
    if (!rma.NotaVendaId || rma.ChaveVenda.isEmpty()) return;
    PesquisarDocumento();
    for (int i = 0; i < FItensDoc.size(); ++i) {
        const TItemDocVenda& item = FItensDoc[i];
        if (item.Produto != rma.Produto || item.NotaId != rma.NotaVendaId) continue;
        if (item.Disponivel() <= 0.0001)
            throw uAppCore::EValidationError(QStringLiteral("Não há quantidade disponível para devolução"));
        FItens << uDevolucaoVenda::CalcularLinha(item, std::min(1.0, item.Disponivel()), FDoc, FRegra);
        FItensDoc.removeAt(i);
        break;
    }
    MostrarDocumento();
    MostrarItens();
}

void TfrmLanDevolucaoVenda::PesquisarDocumento() {
    if (FMotivoId <= 0)
        throw uAppCore::ERecNotFoundError(QStringLiteral("Informe o motivo da devolução e tente novamente"));
    if (!FClienteId) ClienteDigitado();
    if (!FClienteId) throw uAppCore::EValidationError(QStringLiteral("Informe um CPF ou CNPJ válido e tente novamente"));
    TFiltroDocVenda f;
    f.Modelo = static_cast<TModeloDocVenda>(cboModeloDocumento->currentIndex());
    // Only the chosen field counts: a key left typed does not steer a
    // search by number, nor a number one by key.
    f.PorChave = cboCampoDocFiscal->currentIndex() == 0;
    if (f.PorChave)
        f.Chave = edtFiltroChaveAcesso->text().trimmed();
    else {
        f.Numero = edtFiltroNumDocumento->text().trimmed().toInt();
        f.Serie = cboFiltroNumSerie->currentText().trimmed();
        f.Caixa = edtNumCx->text().trimmed().toInt();
    }
    TDocVenda doc = uDevolucaoVenda::PesquisarDocumento(TDBContext::Compartilhado(), CodigoEmpresaAtual(), f,
                                                        edtCpfCnpj->text());
    if (doc.EntregaDevolvida &&
        MessageBox(QStringLiteral("Atenção! A entrega referente a esta venda foi cancelada. A devolução deve ser total. "
                                  "Confirma?"),
                   QStringLiteral("Devolução por entrega devolvida"), MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return;
    FDoc = doc;
    // A line already in the return is not offered again.
    FItensDoc.clear();
    for (const TItemDocVenda& i : FDoc.Itens) {
        const bool presente = std::any_of(FItens.cbegin(), FItens.cend(),
                                          [&](const TLinhaDevolucao& l) { return l.NotaItemId == i.Id; });
        if (!presente) FItensDoc << i;
    }
    MostrarDocumento();
    // The return's lines of this sale show its lines' state as read now.
    MostrarItens();
    MostrarPagamentos();
    pgcDocVenda->setCurrentWidget(dbgNotasItems);
    dbgNotasItems->setFocus(Qt::OtherFocusReason);
    if (!FItensDoc.isEmpty()) dbgNotasItems->selectRow(0);
    // The delivery came back: the whole sale returns at once.
    if (FDoc.EntregaDevolvida && !FItensDoc.isEmpty()) AdicionarTodos();
}

void TfrmLanDevolucaoVenda::Adicionar(const TItemDocVenda& Item) {
    if (Item.Disponivel() <= 0.0001)
        throw uAppCore::EValidationError(QStringLiteral("Não há quantidade disponível para devolução"));
    FItens << uDevolucaoVenda::CalcularLinha(Item, Item.Disponivel(), FDoc, FRegra);
}

void TfrmLanDevolucaoVenda::AdicionarItem() {
    const int linha = IndiceDoc(dbgNotasItems->currentRow());
    if (FItensDoc.isEmpty() || linha < 0)
        throw uAppCore::EValidationError(QStringLiteral("Nenhum item foi selecionado.\r\nVerifique e tente novamente"));
    Adicionar(FItensDoc[linha]);
    FItensDoc.removeAt(linha);
    MostrarDocumento();
    MostrarItens();
}

void TfrmLanDevolucaoVenda::AdicionarTodos() {
    if (FItensDoc.isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Nenhum item foi selecionado.\r\nVerifique e tente novamente"));
    QList<TItemDocVenda> restantes;
    for (const TItemDocVenda& i : FItensDoc) {
        if (i.Disponivel() > 0.0001 && i.Status != QLatin1String("C"))
            Adicionar(i);
        else
            restantes << i;
    }
    FItensDoc = restantes;
    MostrarDocumento();
    MostrarItens();
}

void TfrmLanDevolucaoVenda::ExcluirItem() {
    const int linha = IndiceItem(dbgItems->currentRow());
    if (linha < 0) return;
    if (MessageBox(QStringLiteral("Confirma a exclusão do item?"), QStringLiteral("Devolução de venda"),
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    FItens.removeAt(linha);
    MostrarItens();
}

void TfrmLanDevolucaoVenda::Limpar() {
    FItens.clear();
    MostrarItens();
    // The document's lines that went into the return come back to its grid.
    if (FDoc.NotaId > 0)
        PesquisarDocumento();
    else
        cboModeloDocumento->setFocus(Qt::OtherFocusReason);
}

void TfrmLanDevolucaoVenda::CriarAcoesItens() {
    auto acao = [this](const char* Nome, const QString& Legenda, const QKeySequence& Atalho,
                       std::function<void()> Executar, std::function<bool()> Habilitada) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Legenda);
        if (!Atalho.isEmpty()) a->SetShortCut(Atalho);
        a->OnExecute = [Executar](TAction&) { Executar(); };
        a->OnUpdate = [Habilitada](TAction& A) { A.SetEnabled(Habilitada()); };
        return a;
    };
    actAdicionar = acao("actAdicionar", QStringLiteral("Adicionar Item"), {}, [this] { AdicionarItem(); },
                        [this] { return !FItensDoc.isEmpty(); });
    actExcluirItem = acao("actExcluirItem", QStringLiteral("Excluir"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                          [this] { ExcluirItem(); },
                          [this] { return !FItens.isEmpty() && ActiveControl() == dbgItems; });
    actLimpar = acao("actLimpar", QStringLiteral("Limpar"), QKeySequence(Qt::CTRL | Qt::Key_L), [this] { Limpar(); },
                     [this] { return !FItens.isEmpty(); });
    // The grids' menus: each offers its own action before the product's.
    dbgItems->addAction(actExcluirItem);
    for (QTableWidget* grade : {dbgNotasItems, dbgNotasPgtos}) grade->addAction(actAdicionar);
    dbgNotasPgtos->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TfrmLanDevolucaoVenda::QuantidadeDigitada(int Linha, const QString& Texto) {
    Linha = IndiceItem(Linha);
    if (Linha < 0) return;
    bool ok = false;
    double q = Brasil.toDouble(Texto.trimmed(), &ok);
    if (!ok) q = Texto.trimmed().toDouble(&ok);
    TLinhaDevolucao& l = FItens[Linha];
    // The sale line as loaded: what the line's values are worked out from.
    TItemDocVenda item;
    for (const TItemDocVenda& i : FDoc.Itens)
        if (i.Id == l.NotaItemId) item = i;
    try {
        if (!ok) throw uAppCore::EValidationError(QStringLiteral("Quantidade inválida"));
        if (item.Id != l.NotaItemId)
            throw uAppCore::EValidationError(QStringLiteral("Pesquise o documento do item novamente para alterar a quantidade"));
        const QString obs = l.Observacoes;
        l = uDevolucaoVenda::CalcularLinha(item, q, FDoc, FRegra);
        l.Observacoes = obs;
    } catch (...) {
        MostrarItens();  // the quantity typed goes back to the one in force
        throw;
    }
    MostrarItens();
}

void TfrmLanDevolucaoVenda::ObservacaoDigitada(int Linha, const QString& Texto) {
    Linha = IndiceItem(Linha);
    // As long as the line's column keeps it.
    if (Linha >= 0) FItens[Linha].Observacoes = Texto.trimmed().left(500);
}

void TfrmLanDevolucaoVenda::MostrarDocumento() {
    dbgNotasItems->setRowCount(0);
    const auto campo = static_cast<TCampoFiltroItens>(std::max(0, cboFiltroItens->currentIndex()));
    QList<int> filtradas;
    QList<QVariantList> valores;
    for (int i = 0; i < FItensDoc.size(); ++i) {
        const TItemDocVenda& d = FItensDoc[i];
        if (!uPesquisaDocVenda::AtendeFiltro(d, campo, edtFiltroItens->text())) continue;
        filtradas << i;
        valores << QVariantList{d.ItemId,           d.Produto,          d.Descricao,
                                Numero(d.QtdeVendida), Numero(d.QtdeDevolvida), Numero(d.Disponivel()),
                                Numero(d.Preco),    Numero(d.Desconto), Numero(d.Frete),
                                d.NotaId,           d.Id};
    }
    FLinhasDoc.clear();
    for (int o : FOrdemDoc.Ordenar(valores)) FLinhasDoc << filtradas[o];
    for (int indice : FLinhasDoc) {
        const TItemDocVenda& i = FItensDoc[indice];
        const int r = dbgNotasItems->rowCount();
        dbgNotasItems->insertRow(r);
        const QString cols[] = {QStringLiteral("%1").arg(i.ItemId, 3, 10, QLatin1Char('0')), i.Produto, i.Descricao,
                                Qtde(i.QtdeVendida), Qtde(i.QtdeDevolvida), Qtde(i.Disponivel()),
                                Reais(i.Preco), Reais(i.Desconto), Reais(i.Frete),
                                QString::number(i.NotaId), QString::number(i.Id)};
        for (int c = 0; c < TotalColunasNotasItems; ++c)
            dbgNotasItems->setItem(r, c, Celula(cols[c], c != 1 && c != 2));
        // A cancelled or used-up line shows in salmon.
        if (i.Status == QLatin1String("C") || i.Disponivel() <= 0.001)
            for (int c = 0; c < TotalColunasNotasItems; ++c) {
                dbgNotasItems->item(r, c)->setBackground(QColor(0xFF, 0x80, 0x80));
                dbgNotasItems->item(r, c)->setForeground(Qt::white);
            }
    }
    btnAdicionar->setEnabled(!FItensDoc.isEmpty());
    btnAdicionarTodos->setEnabled(!FItensDoc.isEmpty());
}

void TfrmLanDevolucaoVenda::MostrarItens() {
    FMostrando = true;
    uDevolucaoVenda::RepartirCredito(FItens);
    Currency total, ress, naoRess;
    for (const TLinhaDevolucao& l : FItens) {
        total += l.Total;
        ress += l.Ressarcivel;
        naoRess += l.NaoRessarcivel;
    }
    const auto codigo = [](int Codigo) {
        return Codigo > 0 ? QStringLiteral("%1").arg(Codigo, 5, 10, QLatin1Char('0')) : QString();
    };
    // What the seller and the broker give back for the quantity, shown
    // truncated.
    const auto comissao = [](Currency Valor) { return TruncarDinheiro(Valor, 2); };
    QList<QVariantList> valores;
    for (int i = 0; i < FItens.size(); ++i) {
        const TLinhaDevolucao& l = FItens[i];
        valores << QVariantList{l.Produto,
                                l.Descricao,
                                Numero(l.QtdeVendida),
                                Numero(l.QtdeDevolvida),
                                Numero(l.QtdeVendida - l.QtdeDevolvida),
                                Numero(l.Qtde),
                                Numero(l.Preco),
                                Numero(l.Bruto),
                                Numero(l.Desconto),
                                Numero(l.Frete),
                                Numero(l.Total),
                                Numero(l.Ressarcivel),
                                Numero(l.NaoRessarcivel),
                                l.Vendedor,
                                l.NomeVendedor,
                                Numero(comissao(l.ComissaoVend)),
                                l.Corretor,
                                l.NomeCorretor,
                                Numero(comissao(l.ComissaoCorr)),
                                l.Documento,
                                l.DataVenda.Value(),
                                l.Chave,
                                l.Observacoes,
                                l.NotaId,
                                i + 1,
                                l.NotaItemId};
    }
    FLinhasItens = FOrdemItens.Ordenar(valores);
    // The rows are written over, not made again: a cell the operator just
    // typed in keeps its editor while the line is worked out anew.
    dbgItems->setRowCount(int(FLinhasItens.size()));
    for (int r = 0; r < FLinhasItens.size(); ++r) {
        const TLinhaDevolucao& l = FItens[FLinhasItens[r]];
        const QString cols[TotalColunasItens] = {
            l.Produto,
            l.Descricao,
            Qtde(l.QtdeVendida),
            Qtde(l.QtdeDevolvida),
            Qtde(l.QtdeVendida - l.QtdeDevolvida),
            Qtde(l.Qtde),
            Reais(l.Preco),
            Reais(l.Bruto),
            Reais(l.Desconto),
            Reais(l.Frete),
            Reais(l.Total),
            Reais(l.Ressarcivel),
            Reais(l.NaoRessarcivel),
            codigo(l.Vendedor),
            l.NomeVendedor,
            Reais(comissao(l.ComissaoVend)),
            codigo(l.Corretor),
            l.NomeCorretor,
            Reais(comissao(l.ComissaoCorr)),
            l.Documento,
            l.DataVenda.Value() > 0 ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), l.DataVenda) : QString(),
            l.Chave,
            l.Observacoes,
            QString::number(l.NotaId),
            // The line's number in the return, as it is saved.
            QString::number(FLinhasItens[r] + 1),
            QString::number(l.NotaItemId)};
        for (int c = 0; c < TotalColunasItens; ++c) {
            const bool texto = c == colDescricao || c == colNomeVendedor || c == colNomeCorretor || c == colDocumento ||
                               c == colChave || c == colObservacao || c == colCodigo;
            QTableWidgetItem* celula = Celula(cols[c], !texto, c == colDevolver || c == colObservacao);
            if (QTableWidgetItem* atual = dbgItems->item(r, c)) {
                atual->setText(celula->text());
                atual->setTextAlignment(Qt::Alignment(celula->textAlignment()));
                atual->setFlags(celula->flags());
                atual->setData(Qt::BackgroundRole, QVariant());
                atual->setData(Qt::ForegroundRole, QVariant());
                delete celula;
            } else {
                dbgItems->setItem(r, c, celula);
            }
        }
        // A line whose sale line was cancelled since it came in shows in
        // salmon, as the document's grid shows that sale line.
        const bool cancelada = std::any_of(FDoc.Itens.cbegin(), FDoc.Itens.cend(), [&l](const TItemDocVenda& i) {
            return i.Id == l.NotaItemId && i.Status == QLatin1String("C");
        });
        if (cancelada)
            for (int c = 0; c < TotalColunasItens; ++c) {
                dbgItems->item(r, c)->setBackground(QColor(0xFF, 0x80, 0x80));
                dbgItems->item(r, c)->setForeground(Qt::white);
            }
    }
    lblTotais->setText(QStringLiteral("Sub Total: R$ %1    Ressarcível: R$ %2    Não Ressarcível: R$ %3")
                           .arg(Reais(total), Reais(ress), Reais(naoRess)));
    btnExcluirItem->setEnabled(!FItens.isEmpty());
    btnLimpar->setEnabled(!FItens.isEmpty());
    FMostrando = false;
}

TDevolucaoVenda TfrmLanDevolucaoVenda::Devolucao() const {
    TDevolucaoVenda d;
    d.Empresa = CodigoEmpresaAtual();
    d.ClienteId = FClienteId;
    d.CpfCnpj = edtCpfCnpj->text();
    d.MotivoId = FMotivoId;
    if (d.MotivoId > 0) d.ProprioNome = chkEmiteNFeProprioNome->isChecked();
    if (d.MotivoId > 0 && FDecideNFe) d.EmiteNFe = chkEmiteNFe->isChecked();
    if (FRmaId) d.RmaId = FRmaId;
    d.Observacoes = memObservacoes->toPlainText().trimmed();
    d.Itens = FItens;
    return d;
}

void TfrmLanDevolucaoVenda::Incluir() {
    if (!FItens.isEmpty() && MessageBox(QStringLiteral("Deseja realmente cancelar as alterações?"),
                                        QStringLiteral("Cancelar Alterações"), MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    NovaDevolucao();
}

// The whole return to the saver; a refusal raises and leaves every field
// as typed.
void TfrmLanDevolucaoVenda::Gravar() {
    const TDevolucaoVenda dev = Devolucao();
    TMotivoDevolucaoVenda motivo =
        dev.MotivoId > 0 ? uDevolucaoVenda::CarregarMotivo({}, CodigoEmpresaAtual(), dev.MotivoId) : TMotivoDevolucaoVenda();
    motivo.EmiteNFe = dev.EmiteNFe.value_or(motivo.EmiteNFe);
    uDevolucaoVenda::Validar(dev, motivo, uDevolucaoVenda::ProdutoDoRMA({}, CodigoEmpresaAtual(), dev.RmaId));
    // Only the NF-e e-mail is at stake here (the voucher's goes to the
    // customer's general address), and only where the company e-mails the XML.
    if (motivo.EmiteNFe && uValidacaoDevolucaoVenda::EnviaXmlPorEmail({}, CodigoEmpresaAtual()) &&
        !uValidacaoDevolucaoVenda::EmailValido({}, dev.CpfCnpj) &&
        MessageBox(QStringLiteral("O e-mail de NF-e do cliente (campo \"E-mail NF-e\" do cadastro) é inválido ou não "
                                  "está cadastrado\r\nIsso impossibilitará o envio do XML da NF-e pro cliente\r\n"
                                  "Deseja continuar mesmo assim?"),
                   QStringLiteral("Devolução de venda"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    TGravacaoDevolucaoVenda g;
    g.EnviarNFe = EnviarNFe;
    const TResultadoDevolucao r = g.Gravar(dev);
    // The return is saved: a DANFE or e-mail that fails is told and ends there.
    Guard([&] {
        const uValidacaoDevolucaoVenda::TConclusao c =
            uValidacaoDevolucaoVenda::Conclusao({}, CodigoEmpresaAtual(), r, motivo, dev.CpfCnpj);
        if (c.ImprimirDanfe && ImprimirDanfe) ImprimirDanfe(r.NotaId, c.Iex);
        if (c.EnviarEmailNFe && EnviarEmailNFe) EnviarEmailNFe(r.NotaId);
    });
    const QString numero = QStringLiteral("%1").arg(r.Numero, 6, 10, QLatin1Char('0'));
    lblSituacao->setText(r.NFePendente
                             ? QStringLiteral("Devolução %1 gravada. NF-e de devolução pendente: %2").arg(numero, r.MotivoPendencia)
                             : QStringLiteral("Devolução %1 gravada.").arg(numero));
    if (AoEmitirComprovante) AoEmitirComprovante(r.Id);
    const bool aviso = r.NFePendente || !r.Aviso.isEmpty();
    if (!r.Aviso.isEmpty()) lblSituacao->setText(QStringLiteral("Devolução %1 gravada. %2").arg(numero, r.Aviso));
    MessageBox(r.NFePendente ? QStringLiteral("Devolução %1 gravada, mas a NF-e de devolução ficou pendente:\r\n%2")
                                   .arg(numero, r.MotivoPendencia)
               : aviso       ? QStringLiteral("Devolução %1 gravada.\r\n%2").arg(numero, r.Aviso)
                             : QStringLiteral("Operação executada com sucesso"),
               QStringLiteral("Devolução de venda"), MB_OK | (aviso ? MB_ICONWARNING : MB_ICONINFORMATION));
    const QString situacao = lblSituacao->text();
    DSDados.DataSet()->Cancel();
    NovaDevolucao();
    lblSituacao->setText(situacao);
}

bool TfrmLanDevolucaoVenda::ImprimirSaldo() const { return chkImprimirSaldo->isChecked(); }
bool TfrmLanDevolucaoVenda::MascararCpfCnpj() const { return chkMascararCPFCNPJ->isChecked(); }

bool TfrmLanDevolucaoVenda::Digitada() const {
    return !FItens.isEmpty() || FRmaId || !edtCpfCnpj->text().trimmed().isEmpty() || FMotivoId > 0 || !edtCodMotivo->text().trimmed().isEmpty() ||
           !edtNumRMA->text().trimmed().isEmpty() || !memObservacoes->toPlainText().trimmed().isEmpty();
}

void TfrmLanDevolucaoVenda::FormCloseQuery(bool& CanClose) {
    TDataSet* ds = DSDados.DataSet();
    if (!Digitada()) {
        if (ds) ds->Cancel();
        return;
    }
    switch (MessageBox(QStringLiteral("Há dados ainda não gravados. Quer gravá-los agora?"), QStringLiteral("Fechar"),
                       MB_YESNOCANCEL | MB_ICONWARNING)) {
        case IDYES:
            Gravar();  // a refusal raises: the screen stays with what was typed
            break;
        case IDNO:
            if (ds) ds->Cancel();
            break;
        default:
            CanClose = false;
    }
}

void TfrmLanDevolucaoVenda::Cancelar() {
    if (MessageBox(QStringLiteral("Deseja realmente cancelar as alterações?"), QStringLiteral("Cancelar Alterações"),
                   MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    DSDados.DataSet()->Cancel();
    NovaDevolucao();
}

int TfrmLanDevolucaoVenda::IndiceDoc(int Linha) const {
    return Linha >= 0 && Linha < FLinhasDoc.size() ? FLinhasDoc[Linha] : -1;
}

int TfrmLanDevolucaoVenda::IndiceItem(int Linha) const {
    return Linha >= 0 && Linha < FLinhasItens.size() ? FLinhasItens[Linha] : -1;
}

void TfrmLanDevolucaoVenda::OrdenarPor(QTableWidget* Grade, uPesquisaDocVenda::TOrdemGrade& Ordem, int Coluna) {
    Ordem.Clicar(Coluna);
    QHeaderView* titulos = Grade->horizontalHeader();
    titulos->setSortIndicatorShown(true);
    titulos->setSortIndicator(Coluna, Ordem.Decrescente() ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (Grade == dbgNotasItems)
        MostrarDocumento();
    else
        MostrarItens();
}

QHBoxLayout* TfrmLanDevolucaoVenda::CriarFiltroItens(QWidget* Pai) {
    auto* h = new QHBoxLayout;
    cboFiltroItens = new QComboBox(Pai);
    cboFiltroItens->setObjectName(QStringLiteral("cboFiltroItens"));
    cboFiltroItens->addItems({QStringLiteral("F4. Código"), QStringLiteral("F5. Referência"),
                              QStringLiteral("F6. Cód. Barras"), QStringLiteral("F7. Descrição")});
    cboFiltroItens->setToolTip(QStringLiteral("Pressione...\r\nF4 para filtrar pelo código;\r\nF5 para filtrar pela "
                                              "referência;\r\nF6 para filtrar pelo código de barras;\r\nF7 para filtrar "
                                              "pela descrição; "));
    edtFiltroItens = new QLineEdit(Pai);
    edtFiltroItens->setObjectName(QStringLiteral("edtFiltroItens"));
    btnLimparFiltroItens = new QPushButton(QStringLiteral("<-- Limpar (Esc)"), Pai);
    btnLimparFiltroItens->setObjectName(QStringLiteral("btnLimparFiltroItens"));
    Ligar(cboFiltroItens, &QComboBox::activated, this, [this](int Campo) { EscolherCampoFiltro(Campo); });
    Ligar(edtFiltroItens, &QLineEdit::textChanged, this, [this] { MostrarDocumento(); });
    Ligar(btnLimparFiltroItens, &QPushButton::clicked, this, [this] { LimparFiltroItens(); });
    h->addWidget(new QLabel(QStringLiteral("Filtrar itens (Ctrl+F)"), Pai));
    h->addWidget(cboFiltroItens);
    h->addWidget(edtFiltroItens, 1);
    h->addWidget(btnLimparFiltroItens);
    return h;
}

void TfrmLanDevolucaoVenda::EscolherCampoFiltro(int Campo) {
    const uPesquisaDocVenda::TFormatoFiltro formato = uPesquisaDocVenda::FormatoFiltro(Campo);
    cboFiltroItens->setCurrentIndex(Campo);
    edtFiltroItens->setMaxLength(formato.Tamanho);
    edtFiltroItens->setValidator(
        formato.SoDigitos ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edtFiltroItens)
                          : nullptr);
    LimparFiltroItens();
}

void TfrmLanDevolucaoVenda::LimparFiltroItens() {
    if (edtFiltroItens->text().isEmpty())
        MostrarDocumento();
    else
        edtFiltroItens->clear();
}

void TfrmLanDevolucaoVenda::CriarAcoesProduto() {
    auto acao = [this](const char* Nome, const QString& Legenda, const QKeySequence& Atalho,
                       void (TfrmLanDevolucaoVenda::*Executar)()) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Legenda);
        if (!Atalho.isEmpty()) a->SetShortCut(Atalho);
        a->OnExecute = [this, Executar](TAction&) {
            if (!ProdutoEmFoco().isEmpty()) (this->*Executar)();
        };
        // With the focus off both grids the actions keep their state.
        a->OnUpdate = [this](TAction& A) {
            QWidget* foco = ActiveControl();
            if (foco == dbgItems || foco == dbgNotasItems) A.SetEnabled(!ProdutoEmFoco().isEmpty());
        };
        for (QTableWidget* grade : {dbgItems, dbgNotasItems, dbgNotasPgtos}) grade->addAction(a);
        return a;
    };
    actAbrirCadProdutos = acao("actAbrirCadProdutos", QStringLiteral("Abrir Cadastro do Produto"), {},
                               &TfrmLanDevolucaoVenda::AbrirCadastroProduto);
    actAbrirAuditoriaProduto = acao("actAbrirAuditoriaProduto", QStringLiteral("Auditoria do Produto"), {},
                                    &TfrmLanDevolucaoVenda::AuditarProduto);
    actAbrirEstatisticasProduto =
        acao("actAbrirEstatisticasProduto", QStringLiteral("Estatisticas do Produto"),
             QKeySequence(Qt::CTRL | Qt::Key_F12), &TfrmLanDevolucaoVenda::EstatisticasProduto);
}

QString TfrmLanDevolucaoVenda::ProdutoEmFoco() const {
    QWidget* foco = ActiveControl();
    if (foco == dbgItems) {
        const int i = IndiceItem(dbgItems->currentRow() < 0 && !FLinhasItens.isEmpty() ? 0 : dbgItems->currentRow());
        return i < 0 ? QString() : FItens[i].Produto;
    }
    if (foco == dbgNotasItems) {
        const int i = IndiceDoc(dbgNotasItems->currentRow() < 0 && !FLinhasDoc.isEmpty() ? 0 : dbgNotasItems->currentRow());
        return i < 0 ? QString() : FItensDoc[i].Produto;
    }
    return {};
}

void TfrmLanDevolucaoVenda::AbrirCadastroProduto() { TfrmCadProdutos::Exibir(ProdutoEmFoco()); }

void TfrmLanDevolucaoVenda::AuditarProduto() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("RAUDITORIA")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    TqrAuditoria::ImprimirDesdeImplantacao(ProdutoEmFoco(), CodigoEmpresaAtual());
}

void TfrmLanDevolucaoVenda::EstatisticasProduto() { TfrmDlgEstatisticaProduto::Exibir(ProdutoEmFoco()); }

void TfrmLanDevolucaoVenda::PesquisarCliente() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    // A return is made out to a CPF/CNPJ: a customer without one cannot take it.
    const QString cpfCnpj = dados->GetString(QStringLiteral("cpf_cnpj"));
    if (cpfCnpj.isEmpty()) throw uAppCore::EValidationError(QStringLiteral("CPF/CNPJ do cliente não informado"));
    edtCpfCnpj->setText(cpfCnpj);
    ClienteDigitado();
}

void TfrmLanDevolucaoVenda::PesquisarMotivo() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaMotivosDevolucoes::Pesquisar(dados)) return;
    edtCodMotivo->setText(dados->GetString(QStringLiteral("codigo")).trimmed());
    MotivoDigitado();
}

void TfrmLanDevolucaoVenda::MotivoDigitado() {
    // The confirmations take the focus from the field, which finishes its
    // editing again: the reason is looked at once.
    if (FConferindoMotivo) return;
    const QString codigo = edtCodMotivo->text().trimmed();
    const TMotivoDevolucaoVenda* atual = nullptr;
    for (const TMotivoDevolucaoVenda& m : FMotivos)
        if (m.Id == FMotivoId) atual = &m;
    if (atual && uDevolucaoVenda::MotivoDoCodigo({*atual}, codigo)) return;  // the same reason
    if (codigo.isEmpty()) {
        FMotivoId = 0;
        AplicarMotivo(nullptr);
        return;
    }
    const TMotivoDevolucaoVenda* m = uDevolucaoVenda::MotivoDoCodigo(FMotivos, codigo);
    if (!m) {
        // One registered since the screen opened.
        FMotivos = uDevolucaoVenda::Motivos(TDBContext::Compartilhado(), CodigoEmpresaAtual());
        for (const TMotivoDevolucaoVenda& r : FMotivos)
            if (r.Id == FMotivoId) atual = &r;
        m = uDevolucaoVenda::MotivoDoCodigo(FMotivos, codigo);
    }
    if (!m) throw uAppCore::ERecNotFoundError(QStringLiteral("Motivo não cadastrado"));
    FConferindoMotivo = true;
    auto fim = qScopeGuard([this] { FConferindoMotivo = false; });
    // A reason that will not do all of a return's work is confirmed, each
    // point in turn; a "Não" puts the previous reason back.
    for (const QString& aviso : uDevolucaoVenda::AvisosDoMotivo(*m))
        if (MessageBox(aviso, QStringLiteral("Devolução de vendas"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
            edtCodMotivo->setText(atual ? atual->Codigo : QString());
            return;
        }
    FMotivoId = m->Id;
    edtCodMotivo->setText(m->Codigo);
    AplicarMotivo(m);
}

void TfrmLanDevolucaoVenda::AplicarMotivo(const TMotivoDevolucaoVenda* Motivo) {
    edtDescricaoMotivo->setText(Motivo ? Motivo->Descricao : QString());
    edtDescricaoMotivo->setToolTip(Motivo ? uDevolucaoVenda::DicaDoMotivo(*Motivo) : QString());
    // Each reason brings its note type's recipient, for the operator to keep
    // or change on "Configurações".
    chkEmiteNFeProprioNome->setChecked(Motivo && Motivo->ProprioNome);
    {
        // The reason's choice, which the administrator may overturn.
        const QSignalBlocker bloqueio(chkEmiteNFe);
        chkEmiteNFe->setChecked(Motivo && Motivo->EmiteNFe);
    }
    chkEmiteNFe->setEnabled(Motivo);
    chkEmiteNFeProprioNome->setEnabled(Motivo && Motivo->EmiteNFe);
    // A reason that gives no credit has no balance to print, nor credit to
    // show on the lines.
    const bool credito = !Motivo || Motivo->GeraCredito;
    chkImprimirSaldo->setEnabled(FConfiguraComprovante && credito);
    chkMascararCPFCNPJ->setEnabled(FConfiguraComprovante && credito);
    dbgItems->setColumnHidden(colRessarcivel, !credito);
    dbgItems->setColumnHidden(colNaoRessarcivel, !credito);
}

void TfrmLanDevolucaoVenda::PesquisarRMA() {
    if (!FClienteId && !edtCpfCnpj->text().trimmed().isEmpty()) ClienteDigitado();
    IBundlePtr dados;
    if (!TfrmDlgPesquisaRMA::Pesquisar(FClienteId, dados)) return;
    edtNumRMA->setText(QString::number(dados->GetInteger(QStringLiteral("numero"))));
    RmaDigitado();
}

// The customer's fiscal sales of the last 30 days; the chosen one names the
// document by its key (by number and series when it has none).
void TfrmLanDevolucaoVenda::PesquisarDocumentoVenda() {
    if (!FClienteId && !edtCpfCnpj->text().trimmed().isEmpty()) ClienteDigitado();
    constexpr int Romaneio = 1 << 0, NFe = 1 << 4, CFe = 1 << 16, NFCe = 1 << 17, Emitidas = 1 << 14,
                  Periodo = 1 << 18;
    // Packing slips only where the company issues them.
    const bool romaneios = cboModeloDocumento->count() > static_cast<int>(TModeloDocVenda::Romaneio);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaNotaSaida::PesquisarPorCliente(dados, FClienteId ? QVariant(FClienteId) : QVariant(),
                                                       NFe | CFe | NFCe | Emitidas | Periodo |
                                                           (romaneios ? Romaneio : 0)))
        return;
    // The note's columns come as the query gave them; the device serial as text.
    const auto coluna = [&](const char* Nome) { return dados->GetVariant(QLatin1String(Nome)).toString().trimmed(); };
    const QString modelo = coluna("modelo");
    const auto filtro = uPesquisaDocVenda::FiltroDaNota(
        modelo, coluna("chave_acesso"), coluna("documento").toInt(),
        modelo == QLatin1String("59") ? dados->GetString(QStringLiteral("num_serie_mfe")) : coluna("serie"),
        coluna("sestacao").toInt());
    if (!filtro) return;
    EscolherModelo(filtro->Modelo);
    // Only the chosen note's field is filled; the other's edits stay as typed.
    const bool porChave = filtro->BuscaPorChave();
    cboCampoDocFiscal->setCurrentIndex(porChave ? 0 : 1);
    if (porChave)
        edtFiltroChaveAcesso->setText(filtro->Chave);
    else {
        edtFiltroNumDocumento->setText(filtro->Numero ? QString::number(filtro->Numero) : QString());
        FormatarNumero();
        cboFiltroNumSerie->setEditText(filtro->Serie);
    }
    edtNumCx->setText(filtro->Caixa ? QString::number(filtro->Caixa) : QString());
    btnPesquisarCupom->setFocus(Qt::OtherFocusReason);
}

void TfrmLanDevolucaoVenda::ConfigurarPesquisa() {
    const auto modelo = static_cast<TModeloDocVenda>(cboModeloDocumento->currentIndex());
    const bool romaneio = modelo == TModeloDocVenda::Romaneio;
    FormatarNumero();
    CarregarSeries();
    edtNumCx->setVisible(romaneio);
    // A packing slip has no access key: only its number names it.
    cboCampoDocFiscal->setCurrentIndex(romaneio ? 1 : 0);
    cboCampoDocFiscal->setEnabled(!romaneio);
}

void TfrmLanDevolucaoVenda::EscolherModelo(TModeloDocVenda Modelo) {
    if (cboModeloDocumento->currentIndex() == static_cast<int>(Modelo))
        ConfigurarPesquisa();
    else
        cboModeloDocumento->setCurrentIndex(static_cast<int>(Modelo));
}

int TfrmLanDevolucaoVenda::DigitosNumero() const {
    const auto modelo = static_cast<TModeloDocVenda>(cboModeloDocumento->currentIndex());
    return modelo == TModeloDocVenda::NFCe || modelo == TModeloDocVenda::NFe ? 9 : 6;
}

void TfrmLanDevolucaoVenda::FormatarNumero() {
    // The value is kept across a change of model; the length follows it.
    const QString texto = edtFiltroNumDocumento->text().trimmed();
    const int digitos = DigitosNumero();
    edtFiltroNumDocumento->setMaxLength(digitos);
    if (!texto.isEmpty())
        edtFiltroNumDocumento->setText(QStringLiteral("%1").arg(texto.toLongLong(), digitos, 10, QLatin1Char('0')));
}

void TfrmLanDevolucaoVenda::CarregarSeries() {
    cboFiltroNumSerie->clear();
    const int modelo = cboModeloDocumento->currentIndex();
    if (modelo < 0) return;
    cboFiltroNumSerie->addItems(uPesquisaDocVenda::Series({}, CodigoEmpresaAtual(), static_cast<TModeloDocVenda>(modelo)));
    if (cboFiltroNumSerie->count()) cboFiltroNumSerie->setCurrentIndex(0);
}

void TfrmLanDevolucaoVenda::MostrarPagamentos() {
    dbgNotasPgtos->setRowCount(0);
    for (const TPagamentoDocVenda& p : FDoc.Pagamentos) {
        const int r = dbgNotasPgtos->rowCount();
        dbgNotasPgtos->insertRow(r);
        const QString cols[] = {p.Forma, p.Descricao, Reais(p.Valor), p.Ressarcivel ? QStringLiteral("Sim") : QStringLiteral("Não"),
                                p.Nsu,   p.Autorizacao, p.Pos, p.SerialPos};
        for (int c = 0; c < 8; ++c) dbgNotasPgtos->setItem(r, c, Celula(cols[c], c == 2));
    }
}

void TfrmLanDevolucaoVenda::CriarAcoesFoco() {
    auto acao = [this](const char* Nome, std::function<void()> Executar) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->OnExecute = [Executar](TAction&) { Executar(); };
        return a;
    };
    actFocoNotasItems = acao("actFocoNotasItems", [this] {
        QWidget* foco = ActiveControl();
        pgcDocVenda->setCurrentWidget(dbgNotasItems);
        (foco == dbgNotasItems ? dbgItems : dbgNotasItems)->setFocus(Qt::ShortcutFocusReason);
    });
    actFocoPesquisaCupom =
        acao("actFocoPesquisaCupom", [this] { cboModeloDocumento->setFocus(Qt::ShortcutFocusReason); });
    actFocoFormasPgto = acao("actFocoFormasPgto", [this] {
        pgcDocVenda->setCurrentWidget(dbgNotasPgtos);
        dbgNotasPgtos->setFocus(Qt::ShortcutFocusReason);
    });
    actFocoFiltroProdutos =
        acao("actFocoFiltroProdutos", [this] { edtFiltroItens->setFocus(Qt::ShortcutFocusReason); });
}

void TfrmLanDevolucaoVenda::FormKeyDown(Word& Key, TShiftState Shift) {
    QWidget* foco = ActiveControl();
    const bool noFiltro = foco == edtFiltroItens || foco == cboFiltroItens;
    if (Key == VK_F3 && Shift == 0) {
        void (TfrmLanDevolucaoVenda::*busca)() =
            foco == edtCpfCnpj  ? &TfrmLanDevolucaoVenda::PesquisarCliente
            : foco == edtCodMotivo ? &TfrmLanDevolucaoVenda::PesquisarMotivo
            : foco == edtNumRMA ? &TfrmLanDevolucaoVenda::PesquisarRMA
            : foco == edtFiltroChaveAcesso || foco == edtFiltroNumDocumento || foco == cboFiltroNumSerie ||
                    foco == cboFiltroNumSerie->lineEdit()
                ? &TfrmLanDevolucaoVenda::PesquisarDocumentoVenda
                : nullptr;
        if (busca) {
            Key = 0;
            (this->*busca)();
            return;
        }
    }
    if (noFiltro && Shift == 0 && Key >= VK_F4 && Key <= VK_F7) {
        const int campo = Key - VK_F4;
        Key = 0;
        EscolherCampoFiltro(campo);
        return;
    }
    if (noFiltro && Shift == 0 && Key == VK_ESCAPE) {
        Key = 0;
        LimparFiltroItens();
        return;
    }
    if (Shift == ssCtrl && foco == dbgNotasItems && (Key == VK_RETURN)) {
        Key = 0;
        actAdicionar->Execute();
        return;
    }
    if (Shift == ssCtrl) {
        const std::pair<Word, TAction*> focos[] = {{'I', actFocoNotasItems},
                                                   {'M', actFocoPesquisaCupom},
                                                   {'P', actFocoFormasPgto},
                                                   {'F', actFocoFiltroProdutos}};
        for (const auto& [tecla, acao] : focos)
            if (Key == tecla) {
                Key = 0;
                acao->Execute();
                return;
            }
    }
    TfrmToolBarForm::FormKeyDown(Key, Shift);
}
