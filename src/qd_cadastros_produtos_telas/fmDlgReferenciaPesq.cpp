#include "fmDlgReferenciaPesq.h"

#include "dmReferenciaPesqModel.h"
#include "fmDlgSelecionarRegistro.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <uAberturasProdutos.h>
#include <uAppCore.h>
#include <uTituloPrograma.h>
#include <uVarConst.h>
#include <ztButton.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgReferenciaPesq_impl {

QPointer<TfrmDlgReferenciaPesq> Unica;

// $00BBGGRR colours of the old form.
QColor Cor(unsigned Delphi) { return QColor(Delphi & 0xFF, (Delphi >> 8) & 0xFF, (Delphi >> 16) & 0xFF); }

const QColor FundoHistorico = Cor(14406355);
const QColor TituloSemelhanteAtivo = Cor(13010432);
constexpr int AlturaSemelhantes = 123;
constexpr int AlturaSemelhantesExpandida = 360;

struct TColunaGrade {
    const char* Campo;
    const char* Titulo;
    int Largura;
};

TDBGrid* NovaGrade(QWidget* Pai, const char* Nome, TDataSource& Fonte, std::initializer_list<TColunaGrade> Colunas) {
    auto* g = new TDBGrid(Pai, QString::fromLatin1(Nome));
    g->SetReadOnly(true);
    g->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    g->SetDataSource(&Fonte);
    for (const TColunaGrade& c : Colunas)
        g->Columns().Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
    return g;
}

void PintarTitulos(TDBGrid* Grade, const QColor& Texto, const QColor& Fundo) {
    Grade->setStyleSheet(QStringLiteral("QHeaderView::section { color: %1; background-color: %2; }")
                             .arg(Texto.name(), Fundo.name()));
}

}  // namespace fmDlgReferenciaPesq_impl

using namespace fmDlgReferenciaPesq_impl;

TfrmDlgReferenciaPesq::TfrmDlgReferenciaPesq(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), dsPesqProd(this), dsResumoEstoq(this), dsSemelhantes(this), dsMedias(this),
      dsHistCompras(this), dsHistVendas(this), dsMovimentacao(this), dsFornecedores(this), dsReferencias(this) {
    FModel = new TReferenciaPesqModel(this);
    dsPesqProd.SetDataSet(&FModel->qryPesqProd);
    dsResumoEstoq.SetDataSet(&FModel->qryResumoEstoq);
    dsSemelhantes.SetDataSet(&FModel->cdsSemelhantes);
    dsMedias.SetDataSet(&FModel->cdsMedias);
    dsHistCompras.SetDataSet(&FModel->HistCompras());
    dsHistVendas.SetDataSet(&FModel->HistVendas());
    dsMovimentacao.SetDataSet(&FModel->Movimentacao());
    dsFornecedores.SetDataSet(&FModel->PrincipaisFornecedores());
    dsReferencias.SetDataSet(&FModel->Referencias());
    CriarComponentes();
}

TfrmDlgReferenciaPesq::~TfrmDlgReferenciaPesq() {
    dsPesqProd.OnDataChange = nullptr;
    tmrAviso->stop();
}

TfrmDlgReferenciaPesq* TfrmDlgReferenciaPesq::Instancia() { return Unica.data(); }

void TfrmDlgReferenciaPesq::Exibir() {
    if (!Unica) {
        // Owned by the main window: it goes with it, before the connection
        // its model reads through (a logoff ends both); without one, at exit.
        auto* principal = Application ? dynamic_cast<QWidget*>(Application->MainForm()) : nullptr;
        Unica = TForm::Create<TfrmDlgReferenciaPesq>(principal);
        Ligar(qApp, &QCoreApplication::aboutToQuit, Unica.data(), [] { delete Unica.data(); });
    }
    Unica->Show();
    Unica->raise();
    Unica->activateWindow();
}

QWidget* TfrmDlgReferenciaPesq::CriarPainelProduto() {
    auto* painel = new QGroupBox(Corpo());
    painel->setObjectName(QStringLiteral("pnlProduto"));
    auto* h = new QHBoxLayout(painel);
    h->setContentsMargins(6, 4, 6, 4);
    auto* g = new QGridLayout;
    h->addLayout(g, 1);
    g->setVerticalSpacing(2);
    const struct {
        const char* Rotulo;
        const char* Nome;
        const char* Campo;
        int Linha, Coluna, Colunas;
    } campos[] = {{"Código", "edtCodigo", "ACODPRODUTO", 0, 0, 1},
                  {"Descrição", "edtDescricao", "ADESCRICAO", 0, 2, 3},
                  {"Classe", "edtClasse", "DESC_CLASSE", 1, 0, 1},
                  {"Fabricante", "edtFabricante", "FABRICANTE", 1, 2, 1},
                  {"Cód Fabricante", "edtCodFabr", "COD_FABR", 1, 4, 1},
                  {"Fornecedor", "edtFornecedor", "FORNECEDOR", 2, 0, 1},
                  {"Marca", "edtMarca", "MARCA", 2, 2, 1},
                  {"Localização", "edtLocalizacao", "ALOCALIZACAO", 2, 4, 1},
                  {"Peso Líq(Kg)", "edtPesoLiq", "NPESO_LIQ", 3, 0, 1},
                  {"Peso Bruto(Kg)", "edtPesoBruto", "NPESO_BRUTO", 3, 2, 1},
                  {"%IPI", "edtIPI", "NIPI_VENDA", 3, 4, 1},
                  {"Pr. de Compra", "edtPrecoCompra", "NPRECOCOMPRA_NF", 4, 0, 1},
                  {"Pr. de Custo", "edtPrecoCusto", "NPRECOCUSTO", 4, 2, 1},
                  {"Ult. atlz. Preço", "edtUltAtlzPreco", "DULT_ATLZ_PRECO", 4, 4, 1},
                  {"Pr. de Venda", "edtPrecoVenda", "NPRECOVENDA", 5, 0, 1},
                  {"Pr Venda+IPI", "edtPrecoVendaIPI", "NPRECO_VP_IPI", 5, 2, 1}};
    for (const auto& c : campos) {
        auto* e = new TDBEdit(painel, QString::fromLatin1(c.Nome));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->SetDataSource(&dsPesqProd);
        e->SetDataField(QString::fromLatin1(c.Campo));
        e->setMinimumWidth(70);
        g->addWidget(new QLabel(QString::fromUtf8(c.Rotulo), painel), c.Linha, c.Coluna);
        g->addWidget(e, c.Linha, c.Coluna + 1, 1, c.Colunas);
    }
    for (int coluna : {1, 3, 5}) g->setColumnStretch(coluna, 1);

    auto* estoque = new QGroupBox(QStringLiteral("ESTOQUE"), painel);
    estoque->setObjectName(QStringLiteral("grpEstoque"));
    auto* ge = new QGridLayout(estoque);
    ge->setContentsMargins(4, 2, 4, 2);
    const struct {
        const char* Rotulo;
        const char* Nome;
        const char* Campo;
    } quantidades[] = {{"Disp.", "edtDisponivel", "NESTOQATUAL"},      {"Máximo", "edtMaximo", "NESTOQUEMAX"},
                       {"Mínimo", "edtMinimo", "NESTOQUEMIN"},          {"Reservado", "edtReservado", "NESTOQRESERV"},
                       {"Ag. Cheg.", "edtAgChegada", "QTDE_AG_CHEGADA"}, {"Ag. Marc.", "edtAgMarcacao", "NESTOQBLOQ"}};
    int i = 0;
    for (const auto& q : quantidades) {
        auto* e = new TDBEdit(estoque, QString::fromLatin1(q.Nome));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->SetDataSource(&dsPesqProd);
        e->SetDataField(QString::fromLatin1(q.Campo));
        e->SetAlignment(taRightJustify);
        // The reserved quantity stands out in red for personalisation 33.
        if (qstrcmp(q.Campo, "NESTOQRESERV") == 0 && Config && Config->GetCodCliente() == 33) {
            QPalette p = e->palette();
            p.setColor(QPalette::Text, Qt::red);
            e->setPalette(p);
        }
        e->setMaximumWidth(80);
        ge->addWidget(new QLabel(QString::fromUtf8(q.Rotulo), estoque), i % 3, (i / 3) * 2);
        ge->addWidget(e, i % 3, (i / 3) * 2 + 1);
        ++i;
    }
    h->addWidget(estoque, 0, Qt::AlignTop);
    return painel;
}

QWidget* TfrmDlgReferenciaPesq::CriarPainelLateral() {
    pgcLateral = new QTabWidget(Corpo());
    pgcLateral->setObjectName(QStringLiteral("pgcLateral"));
    pgcLateral->setFixedWidth(400);
    grdMedias = NovaGrade(pgcLateral, "grdMedias", dsMedias,
                          {{"desc_periodo", "Período", 88},
                           {"compras_total", "Compr. Total", 70},
                           {"compras_media", "Compr. Média", 70},
                           {"vendas_total", "Vend. Total", 70},
                           {"vendas_media", "Vend. Média", 70}});
    pgcLateral->addTab(grdMedias, QStringLiteral("Médias"));
    memCaracteristicas = new TDBMemo(pgcLateral, QStringLiteral("memCaracteristicas"));
    memObservacoes = new TDBMemo(pgcLateral, QStringLiteral("memObservacoes"));
    for (auto [memo, campo] : {std::pair{memCaracteristicas, "AOBS_COMPLEMENTAR"}, std::pair{memObservacoes, "AOBSERVACAO"}}) {
        memo->SetReadOnly(true);
        memo->SetDataSource(&dsPesqProd);
        memo->SetDataField(QString::fromLatin1(campo));
    }
    pgcLateral->addTab(memCaracteristicas, QStringLiteral("Características"));
    pgcLateral->addTab(memObservacoes, QStringLiteral("Observações/Aplicação"));
    for (int aba = 0; aba < pgcLateral->count(); ++aba) pgcLateral->setTabToolTip(aba, pgcLateral->tabText(aba));
    auto* estoque = new QWidget(pgcLateral);
    grdEstoque = NovaGrade(estoque, "grdEstoque", dsResumoEstoq,
                           {{"NOME", "Setor", 110},
                            {"NESTOQRESERV", "Reservado", 64},
                            {"NESTOQATUAL", "Disponível", 64},
                            {"NESTOQBLOQ", "Ag. Marc. Pr.", 64}});
    btnEstoqueLojas = new QToolButton(estoque);
    btnEstoqueLojas->setObjectName(QStringLiteral("btnEstoqueLojas"));
    btnEstoqueLojas->setText(QStringLiteral("..."));
    auto* ve = new QVBoxLayout(estoque);
    ve->setContentsMargins(0, 0, 0, 0);
    ve->addWidget(grdEstoque);
    ve->addWidget(btnEstoqueLojas, 0, Qt::AlignRight);
    pgcLateral->addTab(estoque, QStringLiteral("Estoque"));
    grdMovimentacao = NovaGrade(pgcLateral, "grdMovimentacao", dsMovimentacao,
                                {{"MES_ANO", "Mês/Ano", 80}, {"QTD_ENT", "Ent.", 70}, {"QTD_SAI", "Sai.", 70}});
    pgcLateral->addTab(grdMovimentacao, QStringLiteral("Movimentação(Entradas/Saídas)"));
    grdFornecedores =
        NovaGrade(pgcLateral, "grdFornecedores", dsFornecedores, {{"CODIGO", "Cód", 50}, {"NOME", "Nome", 200}});
    pgcLateral->addTab(grdFornecedores, QStringLiteral("Principais Fornecedores"));
    return pgcLateral;
}

void TfrmDlgReferenciaPesq::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgReferenciaPesq"));
    SetCaption(TituloPrograma(QString::fromUtf8("Sistema de Automação Comercial")));
    SetClientSize(1180, 760);
    SetKeyPreview(true);
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* rotulo = new QLabel(QStringLiteral("&Referência:"), Corpo());
    edtIdentProduto = new TztEdit(Corpo(), QStringLiteral("edtIdentProduto"));
    edtIdentProduto->SetMaxLength(100);
    edtIdentProduto->installEventFilter(this);
    rotulo->setBuddy(edtIdentProduto);
    btnConsultar = new QToolButton(Corpo());
    btnConsultar->setObjectName(QStringLiteral("btnConsultar"));
    btnConsultar->setFocusPolicy(Qt::NoFocus);
    btnPesquisar = new TztButton(Corpo(), QStringLiteral("btnPesquisar"));
    btnPesquisar->SetCaption(QStringLiteral("&Pesquisar"));
    auto* busca = new QHBoxLayout;
    busca->addWidget(rotulo);
    busca->addWidget(edtIdentProduto, 1);
    busca->addWidget(btnConsultar);
    busca->addWidget(btnPesquisar);
    busca->addStretch(1);

    lblHistCompras = new QLabel(QStringLiteral("HISTÓRICO DE ENTRADAS"), Corpo());
    grdHistCompras = NovaGrade(Corpo(), "grdHistCompras", dsHistCompras,
                               {{"DENTSAID", "Data", 76},          {"DOCUMENTO", "NF", 60},
                                {"ARAZAOSOCIAL", "Fornecedor", 180}, {"AUF", "UF", 28},
                                {"QTDE_CONV", "Quant. ", 60},        {"AUNIDADE", "UN", 32},
                                {"VALOR_CONV", "Pr. Unit. ", 70},    {"VR_UNIT_IPI_FRT", "+IPI+Frete", 70},
                                {"NPRECOCUSTO", "Pr. Custo", 70},    {"CST", "CST", 40},
                                {"CFOP", "CFOP", 44},                {"VR_ICMS", "Vr ICMS", 60},
                                {"VR_ICMS_ST", "Vr ICMS ST", 60},    {"NVALORIPI", "Vr IPI", 60},
                                {"VR_FRETE", "Vr Frete", 60},        {"VR_FRETE_CT", "Vr Frete CT", 60},
                                {"VR_SEGURO", "Vr Seguro", 60},      {"VR_DESPESAS", "Vr Despesas", 60},
                                {"VR_CUSTO_ADIC", "Vr Custo Adic", 60}, {"VR_CUSTO_ADIC_FRETE", "Custo Adc Frete", 60}});
    lblHistVendas = new QLabel(QStringLiteral("HISTÓRICO DE SAÍDAS"), Corpo());
    grdHistVendas = NovaGrade(Corpo(), "grdHistVendas", dsHistVendas,
                              {{"DVENDA", "Data", 76},
                               {"DOCUMENTO", "NF/CF", 60},
                               {"DESC_MODELO", "Mod.", 50},
                               {"NUM_PED", "Num. Pedido", 110},
                               {"ANOME", "Cliente", 220},
                               {"AUF", "UF", 28},
                               {"NQTDE", "Qtde", 60},
                               {"NPRECO", "Pr. Unit", 70},
                               {"NPERCIPI", "%IPI", 44}});
    for (TDBGrid* g : {grdHistCompras, grdHistVendas}) {
        TDataSet& dados = g == grdHistCompras ? Model().HistCompras() : Model().HistVendas();
        g->OnGetCellStyle = [this, &dados](int, TColumn&, TCellStyle& Estilo) { ColorirHistorico(dados, Estilo); };
    }

    auto* tituloSemelhantes = new QLabel(QStringLiteral("SEMELHANTES"), Corpo());
    btnExpandirSemelhantes = new QToolButton(Corpo());
    btnExpandirSemelhantes->setObjectName(QStringLiteral("btnExpandirSemelhantes"));
    btnExpandirSemelhantes->setFocusPolicy(Qt::NoFocus);
    grdSemelhantes = NovaGrade(Corpo(), "grdSemelhantes", dsSemelhantes,
                               {{"filho", "Código", 70},
                                {"areferencia", "Referência", 100},
                                {"adescricao", "Descrição", 240},
                                {"nestoqatual", "Estoque", 60},
                                {"media", "Méd 4m", 56},
                                {"unidade", "UN", 32},
                                {"nprecovenda", "Pr Venda", 70},
                                {"nipi_venda", "%IPI", 44},
                                {"nprecovenda_ipi", "Pr Vda + IPI", 80},
                                {"qtde_ag_chegada", "Ag. Cheg.", 60},
                                {"marca", "Marca", 90},
                                {"fabricante", "Fabricante", 130}});
    grdSemelhantes->installEventFilter(this);
    grdSemelhantes->OnGetCellStyle = [this](int Row, TColumn&, TCellStyle& Estilo) {
        if (grdSemelhantes->currentIndex().row() == Row) return;
        Estilo.Foreground =
            Model().cdsSemelhantes.FieldByName(QStringLiteral("nestoqatual")).AsFloat() > 0 ? QColor(Qt::black) : QColor(0x80, 0, 0);
    };
    auto* notaSemelhantes =
        new QLabel(QStringLiteral("(Ctrl+S) para alternar entre os semelhantes/produto principal"), Corpo());
    auto* cabSemelhantes = new QHBoxLayout;
    cabSemelhantes->addWidget(tituloSemelhantes);
    cabSemelhantes->addWidget(btnExpandirSemelhantes);
    cabSemelhantes->addStretch(1);
    cabSemelhantes->addWidget(notaSemelhantes);

    lblAviso = new QLabel(Corpo());
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    auto* notaAtalhos =
        new QLabel(QStringLiteral("Ctrl+F12 - Estatísticas do Produto\r\nCtrl+E - Consultar estoque das lojas"), Corpo());
    btnExibirHistorico = new TztButton(Corpo(), QStringLiteral("btnExibirHistorico"));
    btnExibirHistorico->SetCaption(QStringLiteral("&Exibir Histórico"));
    btnExibirHistorico->hide();
    tmrAviso = new QTimer(this);
    tmrAviso->setInterval(800);
    Ligar(tmrAviso, &QTimer::timeout, this, [this] { lblAviso->setVisible(!lblAviso->isVisible()); });

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(CriarPainelProduto());
    esquerda->addWidget(lblHistCompras);
    esquerda->addWidget(grdHistCompras, 1);
    esquerda->addWidget(lblHistVendas);
    esquerda->addWidget(grdHistVendas, 1);
    esquerda->addLayout(cabSemelhantes);
    esquerda->addWidget(grdSemelhantes);
    auto* centro = new QHBoxLayout;
    centro->addLayout(esquerda, 1);
    centro->addWidget(CriarPainelLateral());
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblAviso, 1);
    rodape->addWidget(notaAtalhos);
    rodape->addWidget(btnExibirHistorico);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(6, 6, 6, 2);
    v->addLayout(busca);
    v->addLayout(centro, 1);
    v->addLayout(rodape);

    // The footer's buttons: "Imprimir" and "Fechar" (Esc).
    btnOk->hide();
    btnAjuda->SetCaption(QStringLiteral("Im&primir"));
    btnAjuda->SetModalResult(mrNone);
    btnCancela->SetCaption(QStringLiteral("&Fechar"));
    btnCancela->SetModalResult(mrNone);
    Ligar(btnCancela, &QPushButton::clicked, this, [this] { Close(); });
    Ligar(btnExibirHistorico, &QPushButton::clicked, this, [this] { CarregarHistorico(); });
    Ligar(btnEstoqueLojas, &QToolButton::clicked, this, [this] { actConEstoqueLojas->Execute(); });
    Ligar(btnConsultar, &QToolButton::clicked, this, [this] { actConsultar->Execute(); });
    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { actPesquisar->Execute(); });
    Ligar(btnAjuda, &QPushButton::clicked, this, [this] { actImprimir->Execute(); });
    Ligar(btnExpandirSemelhantes, &QToolButton::clicked, this,
          [this] { actExpandirEncolherSemelhantes->Execute(); });
    Ligar(grdSemelhantes, &QAbstractItemView::doubleClicked, this, [this] { PesquisarSemelhante(); });
    Ligar(grdHistCompras, &QAbstractItemView::doubleClicked, this, [this] {
        if (TAberturasProdutos::PropriedadesItemNota && !Model().HistCompras().IsEmpty())
            TAberturasProdutos::PropriedadesItemNota(Model().HistCompras().FieldByName(QStringLiteral("ID")).AsInteger());
    });
    dsPesqProd.OnDataChange = [this](QObject*, TField* Campo) {
        if (!Campo) AtualizarDicas();
    };
    CriarAcoes();
    lblAviso->clear();
    ExpandirSemelhantes(false);
}

void TfrmDlgReferenciaPesq::CriarAcoes() {
    ActionList1 = new TActionList(this);
    auto nova = [this](TAction*& Acao, const char* Nome, const char* Titulo, QKeySequence Tecla,
                       std::function<void()> Executar) {
        Acao = new TAction(ActionList1, QString::fromLatin1(Nome));
        Acao->SetCaption(QString::fromUtf8(Titulo));
        if (!Tecla.isEmpty()) Acao->SetShortCut(Tecla);
        Acao->OnExecute = [Executar](TAction&) { Executar(); };
        addAction(Acao);
    };
    nova(actConsultar, "actConsultar", "Consultar", QKeySequence(Qt::Key_F3), [this] {
        // 42: stock fields, saleable and price-list products, the box that hides products without stock.
        const IBundlePtr dados = TAberturasProdutos::ProdutoPesquisado(42);
        if (!dados) return;
        edtIdentProduto->SetText(dados->GetString(QStringLiteral("referencia")));
        actPesquisarExecute();
    });
    nova(actPesquisar, "actPesquisar", "&Pesquisar", {}, [this] { actPesquisarExecute(); });
    actPesquisar->OnUpdate = [this](TAction& A) { A.SetEnabled(!edtIdentProduto->Text().trimmed().isEmpty()); };
    nova(actExpandirEncolherSemelhantes, "actExpandirEncolherSemelhantes", "Expandir Semelhantes",
         QKeySequence(Qt::Key_F4), [this] { ExpandirSemelhantes(!Expandido()); });
    nova(actSemelhantes, "actSemelhantes", "Semelhantes", QKeySequence(Qt::ALT | Qt::Key_S), [this] {
        if (grdSemelhantes->hasFocus())
            AtivarCampo();
        else if (Model().TemSemelhantes())
            AtivarSemelhantes();
    });
    nova(actEstatisticaDoProduto, "actEstatisticaDoProduto", "Estatísticas do Produto",
         QKeySequence(Qt::CTRL | Qt::Key_F12), [this] {
             if (Model().cdsSemelhantes.IsEmpty()) {
                 MessageBox(QStringLiteral("Escolha um produto semelhante para ver as estatísticas"),
                            QStringLiteral("Estatísticas do Produto"), MB_OK | MB_ICONINFORMATION);
                 return;
             }
             if (TAberturasProdutos::EstatisticaProduto) TAberturasProdutos::EstatisticaProduto(CodigoParaEstatistica());
         });
    actEstatisticaDoProduto->OnUpdate = [this](TAction& A) {
        if (grdSemelhantes->hasFocus())
            A.SetEnabled(Model().TemSemelhantes());
        else if (edtIdentProduto->hasFocus())
            A.SetEnabled(!edtIdentProduto->Text().trimmed().isEmpty());
    };
    nova(actConEstoqueLojas, "actConEstoqueLojas", "Consultar estoque das lojas", QKeySequence(Qt::CTRL | Qt::Key_E),
         [this] {
             const QString titulo = QStringLiteral("Consultar estoque das lojas");
             if (!Model().qryPesqProd.Active() || Model().qryPesqProd.IsEmpty()) {
                 MessageBox(QStringLiteral("Nenhum item foi informado para realizar a consulta do estoque nas lojas"),
                            titulo, MB_OK | MB_ICONWARNING);
                 return;
             }
             QString codigo = Model().qryPesqProd.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
             if (grdSemelhantes->hasFocus()) {
                 if (Model().cdsSemelhantes.IsEmpty()) {
                     MessageBox(QStringLiteral("Não foi selecionado nenhum item semelhante para realizar a consulta "
                                               "do estoque nas lojas"),
                                titulo, MB_OK | MB_ICONWARNING);
                     return;
                 }
                 codigo = Model().cdsSemelhantes.FieldByName(QStringLiteral("filho")).AsString();
             }
             if (TAberturasProdutos::EstoqueLojas) TAberturasProdutos::EstoqueLojas(codigo);
         });
    nova(actImprimir, "actImprimir", "Im&primir", {}, [this] {
        if (!Model().qryPesqProd.Active() || Model().qryPesqProd.IsEmpty())
            throw EOperacaoInvalida(QStringLiteral("Não é possível imprimir. Não há produto selecionado"));
        if (TAberturasProdutos::ImprimirFichaProduto)
            TAberturasProdutos::ImprimirFichaProduto(
                Model().qryPesqProd.FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
    });
    actImprimir->OnUpdate = [this](TAction& A) {
        A.SetEnabled(Model().qryPesqProd.Active() && !Model().qryPesqProd.IsEmpty());
        btnAjuda->setEnabled(A.isEnabled());
    };
    // The menus of the lists.
    for (TAction* a : {actExpandirEncolherSemelhantes, actEstatisticaDoProduto, actConEstoqueLojas})
        grdSemelhantes->addAction(a);
    grdSemelhantes->setContextMenuPolicy(Qt::ActionsContextMenu);
    grdEstoque->addAction(actConEstoqueLojas);
    grdEstoque->setContextMenuPolicy(Qt::ActionsContextMenu);
    edtIdentProduto->addAction(actEstatisticaDoProduto);
    edtIdentProduto->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString TfrmDlgReferenciaPesq::CodigoParaEstatistica() const {
    if (FSemelhanteAtivo) return FModel->cdsSemelhantes.FieldByName(QStringLiteral("filho")).AsString();
    // The searched product itself: a similar row's "pai" is the product it
    // hangs from in the family, which a family of more than two makes another.
    return FModel->qryPesqProd.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
}

bool TfrmDlgReferenciaPesq::Expandido() const { return grdSemelhantes->height() != AlturaSemelhantes; }

void TfrmDlgReferenciaPesq::ExpandirSemelhantes(bool Expandir) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblHistCompras, grdHistCompras, lblHistVendas, grdHistVendas})
        w->setVisible(!Expandir);
    const int altura = Expandir ? AlturaSemelhantesExpandida : AlturaSemelhantes;
    grdSemelhantes->setFixedHeight(altura);
    QPixmap imagem;
    CarregarImagemDaBarra(Expandir ? 45 : 46, imagem);
    btnExpandirSemelhantes->setIcon(imagem);
    btnExpandirSemelhantes->setText(Expandir ? QStringLiteral("▲") : QStringLiteral("▼"));
    btnExpandirSemelhantes->setToolButtonStyle(imagem.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    actExpandirEncolherSemelhantes->SetCaption(Expandir ? QStringLiteral("Recolher Semelhantes")
                                                        : QStringLiteral("Expandir Semelhantes"));
}

void TfrmDlgReferenciaPesq::actPesquisarExecute() {
    const QString texto = edtIdentProduto->Text();
    if (FModel->ContarReferencias(texto) <= 1) {
        Pesquisar(texto, false);
        return;
    }
    TFormPtr<TfrmDlgSelecionarRegistro> escolha(TForm::Create<TfrmDlgSelecionarRegistro>(this));
    escolha->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    escolha->SetBorderStyle(bsNone);
    escolha->DSDados.SetDataSet(&FModel->Referencias());
    const QPoint canto = edtIdentProduto->mapToGlobal(QPoint(0, edtIdentProduto->height()));
    escolha->setGeometry(canto.x(), canto.y(), Corpo()->width(), 200);
    const bool escolheu = escolha->ShowModal() == mrOk;
    escolha.reset();
    activateWindow();
    edtIdentProduto->setFocus();
    if (!escolheu) return;
    TDataSet& refs = FModel->Referencias();
    edtIdentProduto->SetText(refs.FieldByName(QStringLiteral("AREFERENCIA")).AsString());
    Pesquisar(refs.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(), true);
}

void TfrmDlgReferenciaPesq::Pesquisar(const QString& Valor, bool PorCodigo) {
    const bool achou = FModel->LocalizarProduto(Valor, PorCodigo);
    AtivarCampo();
    edtIdentProduto->selectAll();
    CarregarHistorico();
    if (!achou) MostrarAviso(QStringLiteral("Esta referência não consta no cadastro"));
}

void TfrmDlgReferenciaPesq::CarregarHistorico() {
    const bool ambos = FModel->CarregarHistorico(edtIdentProduto->Text());
    lblAviso->setText(ambos ? QString() : QStringLiteral("Não há histórico de compra e/ou venda deste produto"));
    lblAviso->setVisible(true);
    if (ambos)
        tmrAviso->stop();
    else
        tmrAviso->start();
}

void TfrmDlgReferenciaPesq::PesquisarSemelhante() {
    if (FModel->cdsSemelhantes.IsEmpty()) return;
    edtIdentProduto->SetText(FModel->cdsSemelhantes.FieldByName(QStringLiteral("areferencia")).AsString());
    actPesquisar->Update();
    actPesquisar->Execute();
}

void TfrmDlgReferenciaPesq::ColorirHistorico(TDataSet& Historico, TCellStyle& Estilo) {
    Estilo.Background = FundoHistorico;
    const QString tipo = Historico.FieldByName(QStringLiteral("ATIPO")).AsString().trimmed();
    if (tipo == TTiposDocFiscal::TransferenciaSaida() || tipo == TTiposDocFiscal::TransferenciaEntrada()) {
        Estilo.Background = Qt::yellow;
    } else if ((tipo == TTiposDocFiscal::OutrasEntradas() || tipo == TTiposDocFiscal::OutrasSaidas()) && EmpresaAtual &&
               EmpresaAtual->MesmaRaizCNPJ(Historico.FieldByName(QStringLiteral("ACGC")).AsString())) {
        Estilo.Background = Cor(16759129);
    } else if (tipo == TTiposDocFiscal::DevolucaoCompra() || tipo == TTiposDocFiscal::DevolucaoVenda()) {
        Estilo.Foreground = QColor(0x80, 0, 0);
    }
}

void TfrmDlgReferenciaPesq::AtivarCampo() {
    edtIdentProduto->setFocus();
    FSemelhanteAtivo = false;
    PintarTitulos(grdSemelhantes, Qt::black, palette().color(QPalette::Button));
    QPalette p = edtIdentProduto->palette();
    p.setColor(QPalette::Base, Qt::white);
    edtIdentProduto->setPalette(p);
    btnPesquisar->SetDefault(true);
}

void TfrmDlgReferenciaPesq::AtivarSemelhantes() { grdSemelhantes->setFocus(); }

void TfrmDlgReferenciaPesq::AtualizarDicas() {
    const bool temProduto = FModel->qryPesqProd.Active() && !FModel->qryPesqProd.IsEmpty();
    memCaracteristicas->setToolTip(temProduto ? memCaracteristicas->toPlainText() : QString());
    memObservacoes->setToolTip(temProduto ? memObservacoes->toPlainText() : QString());
    // Long names read from their start in the narrow read-only boxes, once
    // the boxes have taken the row.
    QTimer::singleShot(0, this, [this] {
        for (TDBEdit* e : findChildren<TDBEdit*>()) e->setCursorPosition(0);
    });
}

bool TfrmDlgReferenciaPesq::eventFilter(QObject* Alvo, QEvent* Evento) {
    const auto tipo = Evento->type();
    if (tipo == QEvent::FocusIn || tipo == QEvent::FocusOut) {
        Guard([&] {
            if (Alvo == edtIdentProduto && tipo == QEvent::FocusIn) {
                FSemelhanteAtivo = false;
                PintarTitulos(grdSemelhantes, Qt::black, palette().color(QPalette::Button));
                btnPesquisar->SetDefault(true);
            } else if (Alvo == edtIdentProduto) {
                btnPesquisar->SetDefault(false);
            } else if (Alvo == grdSemelhantes && tipo == QEvent::FocusIn) {
                FSemelhanteAtivo = true;
                PintarTitulos(grdSemelhantes, Qt::white, TituloSemelhanteAtivo);
            }
        });
    }
    return TfrmDlgOkCancelHelpApp::eventFilter(Alvo, Evento);
}

void TfrmDlgReferenciaPesq::FormKeyDown(Word& Key, TShiftState Shift) {
    // Ctrl+S toggles between the field and the similar list.
    if (Key == 'S' && Shift == ssCtrl) {
        Key = 0;
        if (grdSemelhantes->hasFocus())
            AtivarCampo();
        else
            AtivarSemelhantes();
        return;
    }
    if (Shift == 0 && Key == VK_DOWN && edtIdentProduto->hasFocus()) {
        Key = 0;
        AtivarSemelhantes();
        return;
    }
    if (Shift == 0 && Key == VK_RETURN && grdSemelhantes->hasFocus()) {
        Key = 0;
        PesquisarSemelhante();
        return;
    }
    if (Shift == 0 && Key == VK_RETURN && edtIdentProduto->hasFocus()) {
        Key = 0;
        actPesquisar->Update();
        actPesquisar->Execute();
        return;
    }
    if (Shift == 0 && Key == VK_ESCAPE) {
        Key = 0;
        Close();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgReferenciaPesq::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    FModel->HistCompras().Close();
    FModel->HistVendas().Close();
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    btnConsultar->setIcon(imagem);
    AtivarCampo();
    if (!FDicaMostrada) QTimer::singleShot(500, this, [this] { Guard([this] { MostrarDica(); }); });
}

// Once per window, while the station has not closed it for good: a tip
// pointing at the purchase history, gone after 10 s.
void TfrmDlgReferenciaPesq::MostrarDica() {
    if (FDicaMostrada || !isVisible()) return;
    FDicaMostrada = true;
    if (!GetLocalConfig().LerBool(QStringLiteral("Baloes.frmDlgReferenciaPesq.DicaDarDuploClickHistCompras"), true))
        return;
    pnlDica = new QFrame(this, Qt::ToolTip);
    pnlDica->setObjectName(QStringLiteral("pnlDica"));
    pnlDica->setFrameShape(QFrame::Box);
    pnlDica->setStyleSheet(QStringLiteral("QFrame#pnlDica { background: #FFFFE1; }"));
    auto* titulo = new QLabel(QStringLiteral("<b>Dica</b>"), pnlDica);
    auto* fechar = new QToolButton(pnlDica);
    fechar->setObjectName(QStringLiteral("btnFecharDica"));
    fechar->setText(QStringLiteral("×"));
    fechar->setAutoRaise(true);
    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo, 1);
    topo->addWidget(fechar);
    auto* v = new QVBoxLayout(pnlDica);
    v->addLayout(topo);
    v->addWidget(new QLabel(QStringLiteral("Experimente dar um duplo-click em um item"), pnlDica));
    pnlDica->adjustSize();
    // Up and to the right of the point (40, 40) of the purchase history.
    const QPoint ponta = grdHistCompras->mapToGlobal(QPoint(40, 40));
    pnlDica->move(ponta.x(), ponta.y() - pnlDica->height());
    pnlDica->show();
    Ligar(fechar, &QToolButton::clicked, this, &TfrmDlgReferenciaPesq::FecharDica);
    QTimer::singleShot(10000, this, [this] {
        if (pnlDica) pnlDica->deleteLater();
    });
}

void TfrmDlgReferenciaPesq::FecharDica() {
    GetLocalConfig().GravarBool(QStringLiteral("baloes.frmDlgReferenciaPesq.DicaDarDuploClickHistCompras"), false);
    if (pnlDica) pnlDica->deleteLater();
}

void TfrmDlgReferenciaPesq::FormClose(TCloseAction& Action) {
    FModel->Limpar();
    tmrAviso->stop();
    lblAviso->clear();
    Action = caHide;
}
