#include "fmConProdutos.h"

#include "fmCadProdutos.h"
#include "fmDlgEscolheEtiquetas.h"
#include "fmDlgEtiquetasArgox214.h"
#include "fmDlgImprimirEtiquetasKT.h"
#include "fmDlgEtiquetasPreco.h"
#include "fmDlgGetPeriodo.h"
#include "fmDlgPesquisaClasse.h"
#include "fmDlgPesquisaMarcas.h"
#include "fmDlgReajustePrecos.h"
#include "repAuxBalanco.h"
#include "repEntradasPeriodoProduto.h"
#include "repEstoquePorClasse.h"
#include "repListaPrecoEmb.h"
#include "repNFEntPorProduto.h"
#include "repTabelaPrecos.h"
#include "uConsultaProdutos.h"
#include "uCriteriosConProdutos.h"
#include "uRelatoriosProdutos.h"
#include "uSincProdutos.h"

#include <CustomEdit.h>
#include <DataSetModel.h>
#include <DateUtils.h>
#include <Guard.h>
#include <IniFiles.h>
#include <Math.h>
#include <MessageHook.h>
#include <QRCtrls.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgStatus.h>
#include <fmDlgPesquisaForn.h>
#include <repAuditoria.h>
#include <repGenHeader.h>
#include <uAppCore.h>
#include <uImpressoraRaw.h>
#include <uEmpresaAtual.h>
#include <uGradeConsulta.h>
#include <uVarConst.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

namespace fmConProdutos_impl {
// A code search's answer as the filter's code and name.
template <class TPesquisa>
TfrmConProdutos::TPesquisaCodigo PesquisaDoFiltro() {
    return [](QString& Codigo, QString& Descricao) {
        IBundlePtr dados;
        if (!TPesquisa::Pesquisar(dados)) return false;
        Codigo = dados->GetString(QStringLiteral("codigo"));
        Descricao = dados->GetString(QStringLiteral("descricao"));
        return true;
    };
}
}  // namespace fmConProdutos_impl

TfrmConProdutos::TPesquisaCodigo TfrmConProdutos::PesquisarClasse =
    fmConProdutos_impl::PesquisaDoFiltro<TfrmDlgPesquisaClasse>();
TfrmConProdutos::TPesquisaCodigo TfrmConProdutos::PesquisarSubClasse =
    fmConProdutos_impl::PesquisaDoFiltro<TfrmDlgPesquisaSubClasse>();
TfrmConProdutos::TPesquisaCodigo TfrmConProdutos::PesquisarMarca =
    fmConProdutos_impl::PesquisaDoFiltro<TfrmDlgPesquisaMarcas>();
std::function<void(const QString&)> TfrmConProdutos::AbrirCadastroProduto = [](const QString& CodProduto) {
    TfrmCadProdutos::Exibir(CodProduto);
};
std::function<void()> TfrmConProdutos::AbrirEtiquetasPreco = &TfrmDlgEtiquetasPreco::Exibir;
std::function<void()> TfrmConProdutos::AbrirEtiquetasArgox214 = &TfrmDlgEtiquetasArgox214::Exibir;
std::function<void(const QList<TfrmConProdutos::TEtiquetaEscolhida>&)> TfrmConProdutos::AbrirEscolheEtiquetas =
    [](const QList<TfrmConProdutos::TEtiquetaEscolhida>& Etiquetas) {
        QList<TfrmDlgEscolheEtiquetas::TProdutoEtiqueta> produtos;
        for (const auto& e : Etiquetas) produtos.append({e.CodBarras, e.CodProduto});
        TfrmDlgEscolheEtiquetas::ExibirProdutos(produtos);
    };
std::function<void(const TCondicoesNotas&, const QVariant&, const QVariant&)> TfrmConProdutos::ResumoEntradasPorProduto =
    &TqrNFEntPorProduto::Visualizar;

namespace fmConProdutos_impl {

// The designed grid: field, title, width (0: the field's own).
const struct {
    const char *Campo, *Titulo;
    int Largura;
} ColunasResultado[] = {
    {"ACODPRODUTO", "Codigo", 68},
    {"AREFERENCIA", "Referência", 100},
    {"COD_FABR", "Cód Fabr", 100},
    {"ADESCRICAO", "Descrição", 290},
    {"MARCA", "Marca", 100},
    {"MARCA_ID", "Cód. Marca", 0},
    {"DESCR_MARCA", "Descrição Marca", 170},
    {"AUNIDADE", "Un", 30},
    {"NESTOQATUAL", "Est. Atual", 58},
    {"NPRECOCOMPRA_NF", "Preço Compra NF", 100},
    {"NPRECOCOMPRA", "Preço Compra", 100},
    {"NPRECOCUSTO", "Preço Custo", 100},
    {"NPRECOTRANSF", "Preço Transferência", 100},
    {"NPRECOVENDA", "Preço Varejo AP", 100},
    {"NPRECOVENDALIQ", "Preço Varejo AV", 100},
    {"NPRECO_A", "Preço A", 100},
    {"NPRECO_B", "Preço B", 100},
    {"NPRECOATACADO_AV", "Preço Atacado AV", 100},
    {"NPRECOATACADO_AP", "Preço Atacado AP", 100},
    {"NPONTORESSUP", "Pt. Ressup", 58},
    {"NLUCRO", "Margem %", 0},
    {"NICMSCOMPRA", "% ICMS Compra", 0},
    {"NICMSVENDA", "% ICMS Venda", 0},
    {"NIPI", "% IPI Compra", 0},
    {"NIPI_VENDA", "% IPI Venda", 0},
    {"AEMBALAGEM", "Qtde/Embal.", 0},
    {"NESTOQUEMIN", "Estoq. Min", 58},
    {"NESTOQUEMAX", "Estoq. Máx", 58},
    {"APOSICAOALIQUOTA", "Aliq. ECF", 0},
    {"PERCENTUAL", "Aliq. ECF", 70},
    {"CLASSE", "Grupo", 106},
    {"SUBCLASSE", "Subgrupo", 113},
    {"ACODBARRAS", "Cód Barras", 0},
    {"FORNECEDOR", "Fornecedor", 187},
    {"FABRICANTE", "Fabricante", 185},
    {"ALOCALIZACAO", "Localização", 0},
    {"DULTIMACOMPRA", "Dt. Ult Compra", 0},
    {"DULT_ATLZ_PRECO", "Dt Ult Atlz Preço", 0},
    {"CLASS_FISCAL", "Cód NCM", 107},
    {"COD_FORTES", "Cod. Fortes", 0},
    {"CST_IPI", "CST_IPI", 0},
    {"CST_ICMS", "CST ICMS", 0},
    {"COD_CONTA_CTB", "Conta Contábil SPED", 401},
    {"NPESO_LIQ", "Peso Líquido", 0},
    {"NPESO_BRUTO", "Peso Bruto", 0},
};

// Columns of an older layout: a file that holds one is ignored.
const QString ColunasObsoletas = QStringLiteral("|DESC_CST_IPI|DESC_CST_ICMS|");

const QColor CorEmBalanco(204, 227, 255);

QString ColunaRegistrada(int Posicao, const QString& Campo, bool Visivel, int Largura) {
    return QStringLiteral("col_%1=(FIELDNAME=%2; VISIBLE=%3; WIDTH=%4)")
        .arg(Posicao, 3, 10, QChar(u'0'))
        .arg(Campo, Visivel ? QStringLiteral("True") : QStringLiteral("False"))
        .arg(Largura);
}

// A DEBUG line with one bundle entry per column.
void RegistrarColunas(const QString& Texto, const QStringList& Colunas) {
    ILoggerPtr log = GetLogger();
    if (!log) return;
    auto detalhes = std::make_shared<TBundle>();
    for (const QString& c : Colunas) detalhes->SetString(c.section(u'=', 0, 0), c.section(u'=', 1));
    log->Debug(Texto, detalhes);
}

bool Pode(const char* Programa) {
    return UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QString::fromLatin1(Programa));
}

void Exigir(const char* Programa) {
    if (!Pode(Programa)) throw ESecurityError(QStringLiteral("Acesso negado"));
}

QCheckBox* NovaCaixa(QWidget* Pai, const char* Nome, const QString& Texto) {
    auto* c = new QCheckBox(Texto, Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    return c;
}

TztEdit* NovoCodigo(QWidget* Pai, const char* Nome, int Digitos) {
    auto* e = new TztEdit(Pai, QString::fromLatin1(Nome));
    e->SetMaxLength(Digitos);
    e->SetOptions(foNumeric);
    e->setFixedWidth(14 + 9 * Digitos);
    return e;
}

TztEdit* NovoNome(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QString::fromLatin1(Nome));
    e->SetReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMinimumWidth(110);
    return e;
}

template <std::size_t N>
QComboBox* NovaLista(QWidget* Pai, const char* Nome, const TColunaConsulta (&Itens)[N]) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    for (const auto& i : Itens) c->addItem(QString::fromUtf8(i.Titulo));
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QComboBox* NovaComparacao(QWidget* Pai, const char* Nome) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    for (const char* o : OperadoresConsulta) c->addItem(QString::fromLatin1(o));
    return c;
}

QDateEdit* NovaData(QWidget* Pai, const char* Nome) {
    auto* d = new QDateEdit(Pai);
    d->setObjectName(QString::fromLatin1(Nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// The hint of an item whose dialog or report the program does not have yet, as the hub says it.
const char* const DisponivelProximaVersao = "Disponível em uma próxima versão";

}  // namespace fmConProdutos_impl

using namespace fmConProdutos_impl;

TfrmConProdutos::TfrmConProdutos(QWidget* Owner) : TfrmConGenerica(Owner) {
    setObjectName(QStringLiteral("frmConProdutos"));
    SetCaption(QStringLiteral("Consulta de Produtos"));
    CriarFiltros();
    CriarSetores();
    CriarMenus();
}

TfrmConProdutos::~TfrmConProdutos() {
    // The layout of a screen that never opened a result would be the empty grid's.
    if (cdsDados.Active()) Guard([this] { SalvarColunas(); });
}

void TfrmConProdutos::CriarFiltros() {
    // The simple page's options stay as they are ("Listar semelhantes" on); only the advanced page shows.
    PageControl1->setTabVisible(0, false);
    PageControl1->setCurrentWidget(tbsAvancada);
    cboCampo->clear();
    for (const auto& c : ColunasProcuraProdutos) cboCampo->addItem(QString::fromUtf8(c.Titulo));
    cboCampo->setCurrentIndex(1);

    auto* g = new QGridLayout(tbsAvancada);
    g->setContentsMargins(4, 4, 4, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    auto Codigo = [&](int Linha, const char* NomeCaixa, const QString& Texto, QCheckBox*& Caixa,
                      const char* NomeCodigo, int Digitos, TztEdit*& Edit, const char* NomeNome, TztEdit*& Nome,
                      int Tipo) {
        Caixa = NovaCaixa(tbsAvancada, NomeCaixa, Texto);
        Edit = NovoCodigo(tbsAvancada, NomeCodigo, Digitos);
        Nome = NovoNome(tbsAvancada, NomeNome);
        auto* botao = new QToolButton(tbsAvancada);
        botao->setObjectName(QString::fromLatin1(NomeCodigo) + QStringLiteral("Pesquisa"));
        botao->setText(QStringLiteral("…"));
        botao->setToolTip(QStringLiteral("Pesquisar (F3)"));
        botao->setFocusPolicy(Qt::NoFocus);
        g->addWidget(Caixa, Linha, 0);
        g->addWidget(Edit, Linha, 1);
        g->addWidget(botao, Linha, 2);
        g->addWidget(Nome, Linha, 3);
        Ligar(botao, &QToolButton::clicked, this, [this, Tipo] { PesquisarCodigo(Tipo); });
        TztEdit* e = Edit;
        TztEdit* n = Nome;
        QCheckBox* c = Caixa;
        Ligar(Edit, &TztCustomEdit::Exit, this, [this, e, n, c, Tipo] { CodigoExit(e, n, c, Tipo); });
    };
    Codigo(0, "chkClasse", QStringLiteral("Grupo"), chkClasse, "edtClasse", 3, edtClasse, "edtNomeClasse",
           edtNomeClasse, int(TCodigoConProdutos::Classe));
    Codigo(1, "chkSubclasse", QStringLiteral("Subgrupo"), chkSubclasse, "edtSubclasse", 3, edtSubclasse,
           "edtNomeSubClasse", edtNomeSubClasse, int(TCodigoConProdutos::SubClasse));
    Codigo(2, "chkFornecedor", QStringLiteral("Fornecedor"), chkFornecedor, "edtFornecedor", 5, edtFornecedor,
           "edtNomeForn", edtNomeForn, int(TCodigoConProdutos::Fornecedor));
    Codigo(3, "chkFabricante", QStringLiteral("Fabricante"), chkFabricante, "edtFabricante", 5, edtFabricante,
           "edtNomeFabr", edtNomeFabr, int(TCodigoConProdutos::Fabricante));
    Codigo(4, "chkMarca", QStringLiteral("Marca"), chkMarca, "edtCodMarca", 5, edtCodMarca, "edtDescrMarca",
           edtDescrMarca, int(TCodigoConProdutos::Marca));

    // Second column: stock, date, price, type.
    chkEstoque = NovaCaixa(tbsAvancada, "chkEstoque", QStringLiteral("Estoque"));
    cboEstoque = NovaLista(tbsAvancada, "cboEstoque", ColunasEstoqueProdutos);
    cboComparacao = NovaComparacao(tbsAvancada, "cboComparacao");
    edtEstoque1 = new TztEdit(tbsAvancada, QStringLiteral("edtEstoque1"));
    lblEEstoque = new QLabel(QStringLiteral("E"), tbsAvancada);
    edtEstoque2 = new TztEdit(tbsAvancada, QStringLiteral("edtEstoque2"));
    chkData = NovaCaixa(tbsAvancada, "chkData", QStringLiteral("Data"));
    cboData = NovaLista(tbsAvancada, "cboData", ColunasDataProdutos);
    cboComparaData = NovaComparacao(tbsAvancada, "cboComparaData");
    dtpDataIni = NovaData(tbsAvancada, "dtpDataIni");
    lblEData = new QLabel(QStringLiteral("E"), tbsAvancada);
    dtpDataFin = NovaData(tbsAvancada, "dtpDataFin");
    chkPreco = NovaCaixa(tbsAvancada, "chkPreco", QStringLiteral("Preço"));
    cboPreco = NovaLista(tbsAvancada, "cboPreco", ColunasPrecoProdutos);
    cboComparaPreco = NovaComparacao(tbsAvancada, "cboComparaPreco");
    edtPreco1 = new TNumEdit(tbsAvancada, QStringLiteral("edtPreco1"));
    lblEPreco = new QLabel(QStringLiteral("E"), tbsAvancada);
    edtPreco2 = new TNumEdit(tbsAvancada, QStringLiteral("edtPreco2"));
    for (QWidget* w : std::initializer_list<QWidget*>{edtEstoque1, edtEstoque2, edtPreco1, edtPreco2})
        w->setFixedWidth(80);
    const struct {
        QCheckBox* Caixa;
        QWidget *Coluna, *Operador, *Valor1, *E, *Valor2;
    } comparacoes[] = {
        {chkEstoque, cboEstoque, cboComparacao, edtEstoque1, lblEEstoque, edtEstoque2},
        {chkData, cboData, cboComparaData, dtpDataIni, lblEData, dtpDataFin},
        {chkPreco, cboPreco, cboComparaPreco, edtPreco1, lblEPreco, edtPreco2},
    };
    for (int i = 0; i < 3; ++i) {
        const auto& c = comparacoes[i];
        auto* linha = new QHBoxLayout;
        for (QWidget* w : {c.Coluna, c.Operador, c.Valor1, c.E, c.Valor2}) linha->addWidget(w);
        linha->addStretch();
        g->addWidget(c.Caixa, i, 5);
        g->addLayout(linha, i, 6);
        Ligar(c.Caixa, &QCheckBox::toggled, this, [this] { AtualizarComparacoes(); });
    }
    for (QComboBox* o : {cboComparacao, cboComparaData, cboComparaPreco}) {
        QCheckBox* caixa = o == cboComparacao ? chkEstoque : o == cboComparaData ? chkData : chkPreco;
        Ligar(o, &QComboBox::activated, this, [this, caixa] {
            caixa->setChecked(true);
            AtualizarComparacoes();
        });
    }
    for (QComboBox* c : {cboEstoque, cboPreco})
        Ligar(c, &QComboBox::currentIndexChanged, this, [this] { AtualizarComparacoes(); });
    auto* rotuloTipo = new QLabel(QStringLiteral("Tipo de Produto"), tbsAvancada);
    cboTipoProduto = new QComboBox(tbsAvancada);
    cboTipoProduto->setObjectName(QStringLiteral("cboTipoProduto"));
    rotuloTipo->setBuddy(cboTipoProduto);
    g->addWidget(rotuloTipo, 3, 5);
    g->addWidget(cboTipoProduto, 3, 6, Qt::AlignLeft);

    // Third column: the plain options.
    auto* opcoes = new QVBoxLayout;
    opcoes->setSpacing(1);
    chkInativos = NovaCaixa(tbsAvancada, "chkInativos", QStringLiteral("Inativos"));
    chkPrecoDesatualizado =
        NovaCaixa(tbsAvancada, "chkPrecoDesatualizado", QStringLiteral("Preço de Venda Desatualizado"));
    chkSomenteMaes = NovaCaixa(tbsAvancada, "chkSomenteMaes", QStringLiteral("Somente Ref. Mães"));
    chkEmBalanco = NovaCaixa(tbsAvancada, "chkEmBalanco", QStringLiteral("Em Balanço"));
    chkSemNCM = NovaCaixa(tbsAvancada, "chkSemNCM", QStringLiteral("Sem NCM"));
    chkSemContaContabil = NovaCaixa(tbsAvancada, "chkSemContaContabil", QStringLiteral("Sem Conta Contábil"));
    chkAtivarLegenda = NovaCaixa(tbsAvancada, "chkAtivarLegenda", QStringLiteral("Ativar Cores"));
    for (QWidget* w : std::initializer_list<QWidget*>{chkInativos, chkPrecoDesatualizado, chkSomenteMaes, chkEmBalanco,
                                                      chkSemNCM, chkSemContaContabil, chkAtivarLegenda})
        opcoes->addWidget(w);
    auto* local = new QHBoxLayout;
    chkLocalizacao = NovaCaixa(tbsAvancada, "chkLocalizacao", QStringLiteral("Localização"));
    edtLocalizacao = new TztEdit(tbsAvancada, QStringLiteral("edtLocalizacao"));
    edtLocalizacao->SetMaxLength(22);
    edtLocalizacao->setFixedWidth(110);
    edtLocalizacao->setEnabled(false);
    local->addWidget(chkLocalizacao);
    local->addWidget(edtLocalizacao);
    opcoes->addLayout(local);
    opcoes->addStretch();
    g->addLayout(opcoes, 0, 7, 6, 1);
    Ligar(chkLocalizacao, &QCheckBox::toggled, edtLocalizacao, &QWidget::setEnabled);

    grpLegenda = new QGroupBox(QStringLiteral("Legenda"), tbsAvancada);
    grpLegenda->setObjectName(QStringLiteral("grpLegenda"));
    auto* legenda = new QHBoxLayout(grpLegenda);
    legenda->setContentsMargins(6, 0, 6, 2);
    legenda->setSpacing(10);
    const struct {
        const char* Texto;
        QColor Cor, Fundo;
        bool Riscado;
    } itens[] = {{"Estoque Negativo", Qt::red, {}, false},
                 {"Abaixo do Minimo", Qt::blue, {}, false},
                 {"Acima do Maximo", QColor(0, 128, 0), {}, false},
                 {"Em Balanço", Qt::black, CorEmBalanco, false},
                 {"Inativo", Qt::black, {}, true}};
    for (const auto& i : itens) {
        auto* l = new QLabel(QString::fromUtf8(i.Texto), grpLegenda);
        QString estilo = QStringLiteral("color: %1;").arg(i.Cor.name());
        if (i.Fundo.isValid()) estilo += QStringLiteral("background: %1;").arg(i.Fundo.name());
        if (i.Riscado) estilo += QStringLiteral("text-decoration: line-through;");
        l->setStyleSheet(estilo);
        legenda->addWidget(l);
    }
    grpLegenda->hide();
    g->addWidget(grpLegenda, 6, 0, 1, 8, Qt::AlignLeft);
    Ligar(chkAtivarLegenda, &QCheckBox::toggled, this, [this](bool Ativo) {
        grpLegenda->setVisible(Ativo);
        dbgResultados->viewport()->update();
    });

    hypReajustePrecos = new TztButton(tbsAvancada, QStringLiteral("hypReajustePrecos"));
    hypReajustePrecos->SetCaption(QStringLiteral("Reajuste de Preços"));
    hypReajustePrecos->setToolTip(QStringLiteral("Ctrl+R"));
    g->addWidget(hypReajustePrecos, 5, 0, 1, 2, Qt::AlignLeft);
    Ligar(hypReajustePrecos, &QAbstractButton::clicked, this, [this] { hypReajustePrecosClick(); });
    g->setColumnStretch(3, 1);
    g->setColumnStretch(6, 1);

    Ligar(btnPesquisar, &QAbstractButton::clicked, this, [this] { btnPesquisarClick(); });
    dbgResultados->OnTitleClick = [this](TColumn& Coluna) { dbgResultadosTitleClick(Coluna); };
    dbgResultados->OnGetCellStyle = [this](int, TColumn& Coluna, TCellStyle& Estilo) { PintarCelula(Coluna, Estilo); };
    dbgResultados->OnMouseDown = [this](TMouseButton Botao, TShiftState, int X, int Y) {
        const QModelIndex i = dbgResultados->indexAt(QPoint(X, Y));
        FCliqueEmCelula = i.isValid();
        if (Botao == mbRight && !i.isValid()) popColunas->popup(dbgResultados->mapToGlobal(QPoint(X, Y)));
    };
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] { dbgResultadosDblClick(); });
    cdsDados.AfterScroll = [this](TDataSet&) { AtualizarSetores(); };
    cdsDados.AfterOpen = [this](TDataSet&) {
        AtualizarSetores();
        if (chkContarRegistros->isChecked()) {
            qry_Count.Close();
            qry_Count.Condicoes.Clear();
            AplicarCriterios(qry_Count, FCriterios);
            qry_Count.Open();
        }
    };
    AtualizarComparacoes();
}

void TfrmConProdutos::CriarSetores() {
    dbgSetores = new TztDBGrid(this, QStringLiteral("dbgSetores"));
    dbgSetores->SetDataSource(&dsSetores);
    dbgSetores->SetReadOnly(true);
    dbgSetores->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines);
    dbgSetores->setFixedHeight(52);
    dsSetores.SetDataSet(&cdsSetores);
    auto* corpo = static_cast<QBoxLayout*>(dbgResultados->parentWidget()->layout());
    corpo->addWidget(dbgSetores);

    popSetores = new QMenu(this);
    popSetores->setObjectName(QStringLiteral("popSetores"));
    QMenu* fonte = popSetores->addMenu(QString::fromUtf8("Configurações"))->addMenu(QStringLiteral("Fonte"));
    MenuItem26 = fonte->addAction(QStringLiteral("Alterar Fonte"));
    MenuItem26->setObjectName(QStringLiteral("MenuItem26"));
    Ligar(MenuItem26, &QAction::triggered, this, [this] { MenuItem26Click(); });
    MenuItem27 = fonte->addAction(QString::fromUtf8("Restaurar Padrão"));
    MenuItem27->setObjectName(QStringLiteral("MenuItem27"));
    Ligar(MenuItem27, &QAction::triggered, this, [this] { MenuItem27Click(); });
    dbgSetores->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgSetores, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& Ponto) { popSetores->popup(dbgSetores->mapToGlobal(Ponto)); });
}

void TfrmConProdutos::MenuItem26Click() {
    QFont fonte = dbgSetores->font();
    if (!EscolherFonte(fonte)) return;
    GradeConsulta::AdotarFonte(*dbgSetores, fonte);
    SalvarFonteGrade(*dbgSetores);
}

void TfrmConProdutos::MenuItem27Click() {
    if (GradeConsulta::RestaurarPadrao()) SalvarFonteGrade(*dbgSetores);
}

void TfrmConProdutos::CriarMenus() {
    auto NovoItem = [this](QMenu* Menu, const char* Nome, const QString& Texto, std::function<void()> Acao) {
        QAction* a = Menu->addAction(Texto);
        a->setObjectName(QString::fromLatin1(Nome));
        Ligar(a, &QAction::triggered, this, [Acao = std::move(Acao)] { Acao(); });
        return a;
    };
    // The print button's drop-down.
    auto* imprimir = new QMenu(this);
    imprimir->setObjectName(QStringLiteral("popImprimir"));
    NovoItem(imprimir, "mnuListaProdutos", QStringLiteral("Lista de Produtos"), [this] { actImprimirExecute(); });
    NovoItem(imprimir, "mnuEstoqueClasse", QStringLiteral("Estoque p/ classe Sintético"),
             [this] { mnuEstoqueClasseClick(); });
    NovoItem(imprimir, "mnuEstoqueClasseAnalitico", QStringLiteral("Estoque p/ Classe Analítico"),
             [this] { mnuEstoqueClasseAnaliticoClick(); });
    EntradasNFporproduto1 =
        NovoItem(imprimir, "EntradasNFporproduto1", QStringLiteral("Resumo das Entradas p/ produto - Sintetico"),
                 [this] { EntradasNFporproduto1Click(); });
    NovoItem(imprimir, "ResumodasEntradaspprodutoAnalitico1", QStringLiteral("Resumo das Entradas p/ produto - Analítico"),
             [this] { ResumodasEntradaspprodutoAnalitico1Click(); });
    QMenu* etiquetas = imprimir->addMenu(QStringLiteral("Etiquetas de Preços"));
    etiquetas->setObjectName(QStringLiteral("mnuEtiquetas"));
    NovoItem(etiquetas, "mnuEtiquetasMatricial", QStringLiteral("Etiquetas de preços (Modelo Matricial)"),
             [this] { mnuEtiquetasMatricialClick(); });
    mnuCeraConfeccao = NovoItem(etiquetas, "mnuCeraConfeccao", QStringLiteral("Etiquetas de preços (Cêra/Confecção)"),
                                [this] { mnuCeraConfeccaoClick(); });
    mnuEtiquetasPimacoModelo1 =
        NovoItem(etiquetas, "mnuEtiquetasPimacoModelo1", QStringLiteral("Etiquetas de preços (Pimaco A4251)"),
                 [this] { mnuEtiquetasPimacoModelo1Click(); });
    mnuArgox214 = NovoItem(etiquetas, "mnuArgox214", QStringLiteral("Etiquetas de preços (Argox 214)"),
                           [this] { mnuArgox214Click(); });
    NovoItem(imprimir, "mnuImprimirEtiquetas", QStringLiteral("Imprimir Etiquetas"),
             [] { TfrmDlgImprimirEtiquetasKT::Exibir(); });
    etiquetas->setToolTipsVisible(true);
    imprimir->setToolTipsVisible(true);
    QMenu* tabela = imprimir->addMenu(QStringLiteral("Tabela de Preços"));
    tabela->setObjectName(QStringLiteral("mnuTabelaPrecos"));
    const char* precos[] = {"Preço Venda", "Preço Atacado", "Preço A", "Preço B"};
    for (int tipo = 0; tipo < 4; ++tipo)
        NovoItem(tabela, "mnuTabelaPreco", QString::fromUtf8(precos[tipo]), [this, tipo] { mnuTabelaPrecoClick(tipo); });
    NovoItem(tabela, "PrecoPorClasse", QStringLiteral("Preço Por Classe"), [this] { PrecoPorClasseClick(); });
    tbImprimir->setMenu(imprimir);
    tbImprimir->setPopupMode(QToolButton::MenuButtonPopup);
    actImprimir->OnExecute = [this](TAction&) { actImprimirExecute(); };
    actImprimir->SetEnabled(true);

    // The clip menu's "Ação" gets the import; "Exportar..." needs its own right here.
    auto* acao = popGridClip->findChild<QMenu*>(QStringLiteral("mnuAcao"));
    QMenu* resultados = acao->addMenu(QStringLiteral("Resultados"));
    resultados->setObjectName(QStringLiteral("mnuResultados"));
    mnuCalcPreco = NovoItem(resultados, "mnuCalcPreco", QStringLiteral("Realcular preço de venda dos produtos..."),
                            [this] { mnuCalcPrecoClick(); });
    mnuSincProdutos = NovoItem(acao, "mnuSincProdutos", QStringLiteral("Sincronizar Produtos"),
                               [this] { mnuSincProdutosClick(); });
    disconnect(mnuExportar, &QAction::triggered, nullptr, nullptr);
    Ligar(mnuExportar, &QAction::triggered, this, [this] { mnuExportarProdutosClick(); });

    popProdutos = new QMenu(this);
    popProdutos->setObjectName(QStringLiteral("popProdutos"));
    actAuditoria = NovoItem(popProdutos, "actAuditoria", QStringLiteral("Auditoria"), [this] { actAuditoriaExecute(); });
    actAuditoria->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    actEstatisticasProduto = NovoItem(popProdutos, "actEstatisticasProduto", QStringLiteral("Estatísticas do Produto"),
                                      [this] { actEstatisticasProdutoExecute(); });
    actEstatisticasProduto->setShortcut(QKeySequence(QStringLiteral("Ctrl+F12")));
    popProdutos->addSeparator();
    popProdutos->addMenu(popGridClip);
    // A right click on a data cell opens the product menu; on a title, the column menu.
    disconnect(dbgResultados, &QWidget::customContextMenuRequested, nullptr, nullptr);
    Ligar(dbgResultados, &QWidget::customContextMenuRequested, this, [this](const QPoint& Posicao) {
        if (!dbgResultados->indexAt(Posicao).isValid()) return;
        const bool temLinha = cdsDados.Active() && !cdsDados.IsEmpty();
        actAuditoria->setEnabled(temLinha);
        actEstatisticasProduto->setEnabled(temLinha);
        popProdutos->popup(dbgResultados->viewport()->mapToGlobal(Posicao));
    });
    popColunas = new QMenu(this);
    popColunas->setObjectName(QStringLiteral("popColunas"));
    dbgResultados->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgResultados->horizontalHeader(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& Posicao) { popColunas->popup(dbgResultados->horizontalHeader()->mapToGlobal(Posicao)); });
    disconnect(mnuEscolherCampos, &QAction::triggered, nullptr, nullptr);
    Ligar(mnuEscolherCampos, &QAction::triggered, this, [this] {
        EscolherCampos();
        MontarMenuColunas();
    });
}

void TfrmConProdutos::FormCreate() {
    cboTipoProduto->clear();
    TStringList tipos;
    TTiposProduto::PreencherLista(tipos);
    cboTipoProduto->addItem(QStringLiteral("(Todos)"));
    for (int i = 0; i < tipos.Count(); ++i) cboTipoProduto->addItem(tipos[i]);
    cboTipoProduto->setCurrentIndex(0);

    const bool romaneio = Config && Config->GetPermiteEmissaoRomaneio();
    cdsSetores.FieldDefs().Clear();
    FSetores.clear();
    FNomesSetores.clear();
    for (const TSetorEstoque& s : LerSetoresEstoque(romaneio)) {
        // Two sectors of one name would clash as fields: the second gets its id.
        QString nome = s.Nome.isEmpty() ? QString::number(s.Id) : s.Nome;
        if (FNomesSetores.contains(nome, Qt::CaseInsensitive)) nome += QStringLiteral(" (%1)").arg(s.Id);
        FSetores << s.Id;
        FNomesSetores << nome;
        cdsSetores.FieldDefs().Add(nome, ftString, 10);
    }
    if (!FSetores.isEmpty()) cdsSetores.CreateDataSet();

    dtpDataIni->setDate(ToQDate(Date()));
    dtpDataFin->setDate(ToQDate(Date()));
    dtpDataIni->setDate(ToQDateTime(Date()).date());
    dtpDataFin->setDate(ToQDateTime(Date()).date());
    chkSomenteMaes->setVisible(Config && Config->GetReferenciaOuCodigo());
    hypReajustePrecos->setEnabled(Pode("REAJUSTEPRECOS"));
    mnuCalcPreco->setVisible(UsuarioLogado && UsuarioLogado->GetSupervisor());
    // The items whose dialog or report belongs to a subsystem not yet in the program.
    for (const auto& [item, pronto] :
         {std::pair{EntradasNFporproduto1, bool(ResumoEntradasPorProduto)},
          std::pair{mnuCeraConfeccao, bool(AbrirEtiquetasPreco)},
          std::pair{mnuEtiquetasPimacoModelo1, bool(AbrirEscolheEtiquetas)},
          std::pair{mnuArgox214, bool(AbrirEtiquetasArgox214)}}) {
        item->setEnabled(pronto);
        item->setToolTip(pronto ? QString() : QString::fromUtf8(DisponivelProximaVersao));
    }

    qry_Pesquisa.Campos = QLatin1String(CamposConProdutos);
    qry_Pesquisa.Tabelas = QLatin1String(TabelasConProdutos);
    qry_Count.Campos = QStringLiteral("count(*) as qtd");
    qry_Count.Tabelas = QLatin1String(TabelasContagemConProdutos);

    edtProcura->clear();
    if (Config && Config->GetReferenciaOuCodigo())
        cboCampo->setCurrentIndex(3);
    else if (GetLocalConfig().GetUsarCodBarras())
        cboCampo->setCurrentIndex(2);
    cboEstoque->setCurrentIndex(0);

    // An empty result gives the grid its fields before the first search.
    qry_Pesquisa.Condicoes.Clear();
    qry_Pesquisa.Condicoes.Add(QStringLiteral("p.acodproduto is null"));
    ExecutarConsulta();
    qry_Pesquisa.Condicoes.Clear();
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    for (const auto& c : ColunasResultado) {
        if (!cdsDados.FindField(QLatin1String(c.Campo))) continue;
        TColumn& col = colunas.Add(QLatin1String(c.Campo));
        col.Title().SetCaption(QString::fromUtf8(c.Titulo));
        if (c.Largura > 0) col.SetWidth(c.Largura);
    }
    for (const char* preco : {"NPRECOCOMPRA_NF", "NPRECOCOMPRA", "NPRECOCUSTO", "NPRECOVENDA", "NPRECOVENDALIQ",
                              "NPRECO_A", "NPRECO_B", "NPRECOATACADO_AV", "NPRECOATACADO_AP"})
        if (TField* f = cdsDados.FindField(QLatin1String(preco))) f->SetDisplayFormat(QStringLiteral("##,##0.00"));
    for (const char* campo : {"NPRECOTRANSF", "NPESO_LIQ", "NPESO_BRUTO"})
        if (TField* f = cdsDados.FindField(QLatin1String(campo)))
            f->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    CarregarColunas();
    MontarMenuColunas();
    TfrmConGenerica::FormCreate();
    // Only one customer keeps that accounting code.
    const bool fortes = Config && Config->GetCodCliente() == 27;
    for (int i = 0; i < colunas.Count(); ++i)
        if (colunas[i].FieldName().toLower() == QStringLiteral("cod_fortes") && !fortes) colunas[i].SetVisible(false);
    AtualizarComparacoes();
}

void TfrmConProdutos::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == 'R' && Shift == ssCtrl) {
        Key = 0;
        if (hypReajustePrecos->isEnabled()) hypReajustePrecosClick();
        return;
    }
    if (Key == VK_F3 && Shift == 0) {
        const TztEdit* codigos[] = {edtClasse, edtSubclasse, edtFornecedor, edtFabricante, edtCodMarca};
        for (int t = 0; t < 5; ++t)
            if (focusWidget() == codigos[t]) {
                Key = 0;
                PesquisarCodigo(t);
                return;
            }
    }
    // Enter presses "Pesquisar" rather than moving to the next field.
    if (Key == VK_RETURN) return;
    TfrmConGenerica::FormKeyDown(Key, Shift);
}

void TfrmConProdutos::AtualizarComparacoes() {
    const bool estoque = chkEstoque->isChecked();
    const bool entreEstoque = cboComparacao->currentIndex() == OperadorEntre;
    if (entreEstoque && cboEstoque->currentIndex() != EstoqueQuantidade) cboEstoque->setCurrentIndex(EstoqueQuantidade);
    cboEstoque->setEnabled(!entreEstoque);
    const bool quantidade = cboEstoque->currentIndex() == EstoqueQuantidade;
    cboEstoque->setVisible(estoque);
    cboComparacao->setVisible(estoque);
    edtEstoque1->setVisible(estoque && quantidade);
    lblEEstoque->setVisible(estoque && quantidade && entreEstoque);
    edtEstoque2->setVisible(estoque && quantidade && entreEstoque);

    const bool data = chkData->isChecked();
    const bool entreData = cboComparaData->currentIndex() == OperadorEntre;
    for (QWidget* w : std::initializer_list<QWidget*>{cboData, cboComparaData, dtpDataIni}) w->setVisible(data);
    lblEData->setVisible(data && entreData);
    dtpDataFin->setVisible(data && entreData);

    const bool preco = chkPreco->isChecked();
    const bool entrePreco = cboComparaPreco->currentIndex() == OperadorEntre;
    for (QWidget* w : std::initializer_list<QWidget*>{cboPreco, cboComparaPreco, edtPreco1}) w->setVisible(preco);
    edtPreco2->setVisible(preco && entrePreco);
    lblEPreco->setVisible(preco && entrePreco);
}

void TfrmConProdutos::CodigoExit(TztEdit* Codigo, TztEdit* Nome, QCheckBox* Caixa, int Tipo) {
    const QString texto = Codigo->Text().trimmed();
    if (texto.isEmpty()) return;
    const int codigo = texto.toInt();
    QString nome;
    if (NomeDoCodigo(TCodigoConProdutos(Tipo), codigo, nome)) {
        Nome->SetText(nome);
    } else {
        Nome->SetText(codigo != 0 ? CodigoNaoCadastrado(TCodigoConProdutos(Tipo)) : QString());
        Caixa->setChecked(false);
    }
    // A code not registered still filters: the search then finds nothing.
    if (codigo > 0) Caixa->setChecked(true);
}

void TfrmConProdutos::PesquisarCodigo(int Tipo) {
    TztEdit* codigos[] = {edtClasse, edtSubclasse, edtFornecedor, edtFabricante, edtCodMarca};
    TztEdit* nomes[] = {edtNomeClasse, edtNomeSubClasse, edtNomeForn, edtNomeFabr, edtDescrMarca};
    QCheckBox* caixas[] = {chkClasse, chkSubclasse, chkFornecedor, chkFabricante, chkMarca};
    QString codigo, nome;
    bool ok = false;
    switch (TCodigoConProdutos(Tipo)) {
        case TCodigoConProdutos::Classe:
        case TCodigoConProdutos::SubClasse: {
            const bool classe = TCodigoConProdutos(Tipo) == TCodigoConProdutos::Classe;
            if (!UsuarioLogado ||
                !UsuarioLogado->Permissoes().PodeConsultar(classe ? QStringLiteral("CLASSES") : QStringLiteral("SUBCLASSES")))
                throw ESecurityError(QStringLiteral("Acesso negado"));
            const TPesquisaCodigo& pesquisa = classe ? PesquisarClasse : PesquisarSubClasse;
            ok = pesquisa && pesquisa(codigo, nome);
            break;
        }
        case TCodigoConProdutos::Marca: ok = PesquisarMarca && PesquisarMarca(codigo, nome); break;
        default: {
            IBundlePtr dados;
            ok = TCodigoConProdutos(Tipo) == TCodigoConProdutos::Fornecedor
                     ? TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirFornecedores=True;"), true)
                     : TfrmDlgPesquisaForn::Pesquisar(dados);
            if (ok) {
                codigo = dados->GetString(QStringLiteral("codigo"));
                nome = dados->GetString(QStringLiteral("nome"));
            }
        }
    }
    if (!ok) return;
    codigos[Tipo]->SetText(codigo);
    nomes[Tipo]->SetText(nome);
    if (codigo.toInt() > 0) caixas[Tipo]->setChecked(true);
}

void TfrmConProdutos::btnPesquisarClick() {
    TFiltroConProdutos f;
    f.ColunaProcura = cboCampo->currentIndex();
    f.Procura = edtProcura->Text();
    f.Semelhantes = chkLike->isChecked();
    f.Inativos = chkInativos->isChecked();
    const struct {
        QCheckBox* Caixa;
        TztEdit* Codigo;
        QString& Destino;
    } codigos[] = {{chkClasse, edtClasse, f.Classe},
                   {chkSubclasse, edtSubclasse, f.SubClasse},
                   {chkFornecedor, edtFornecedor, f.Fornecedor},
                   {chkFabricante, edtFabricante, f.Fabricante},
                   {chkMarca, edtCodMarca, f.Marca}};
    for (const auto& c : codigos)
        if (c.Caixa->isChecked()) c.Destino = c.Codigo->Text().trimmed().isEmpty() ? QStringLiteral("0") : c.Codigo->Text();
    f.PrecoDesatualizado = chkPrecoDesatualizado->isChecked();
    f.DiasLimitePreco = Config ? Config->GetDiasLimiteVendaProdDesat() : 0;
    f.Localizacao = chkLocalizacao->isChecked();
    f.TextoLocalizacao = edtLocalizacao->Text();
    f.SomenteMaes = chkSomenteMaes->isVisible() && chkSomenteMaes->isChecked();
    f.EmBalanco = chkEmBalanco->isChecked();
    f.SemNCM = chkSemNCM->isChecked();
    f.SemContaContabil = chkSemContaContabil->isChecked();
    f.Estoque = chkEstoque->isChecked();
    f.ColunaEstoque = cboEstoque->currentIndex();
    f.OperadorEstoque = cboComparacao->currentIndex();
    f.Estoque1 = edtEstoque1->Text();
    f.Estoque2 = edtEstoque2->Text();
    f.Data = chkData->isChecked();
    f.ColunaData = cboData->currentIndex();
    f.OperadorData = cboComparaData->currentIndex();
    f.Data1 = FromQDateTime(dtpDataIni->date().startOfDay());
    f.Data2 = FromQDateTime(dtpDataFin->date().startOfDay());
    f.Preco = chkPreco->isChecked();
    f.ColunaPreco = cboPreco->currentIndex();
    f.OperadorPreco = cboComparaPreco->currentIndex();
    f.Preco1 = edtPreco1->AsCurrency();
    f.Preco2 = edtPreco2->AsCurrency();
    if (cboTipoProduto->currentIndex() > 0) f.TipoProduto = TTiposProduto::Codigo(cboTipoProduto->currentIndex() - 1);

    // A refused value leaves the last result and its conditions as they were.
    TCondicoesNotas criterios = MontarCriteriosConProdutos(f);
    FCriterios = std::move(criterios);
    FFiltro.clear();
    Reabrir();
    if (!FCriterios.Condicoes.isEmpty()) FFiltro = QStringLiteral("where ") + qry_Pesquisa.MontarWhere();
    if (TField* ref = cdsDados.FindField(QStringLiteral("AREFERENCIA"))) ref->SetDisplayWidth(10);
    // The next barcode read starts on an empty field.
    if (ColunasProcuraProdutos[std::clamp(f.ColunaProcura, 0, 7)].Coluna == std::string_view("p.acodbarras"))
        edtProcura->clear();
}

void TfrmConProdutos::Reabrir() {
    ReabrirComCriterios([this](TztIBQuery& Q) { AplicarCriterios(Q, FCriterios); });
}

void TfrmConProdutos::dbgResultadosTitleClick(TColumn& Coluna) {
    if (FCliqueEmCelula || !cdsDados.Active() || cdsDados.IsEmpty()) return;
    OrdemAtual = OrdemTituloConProdutos(Coluna.FieldName(), OrdemAtual);
    Reabrir();
}

void TfrmConProdutos::PintarCelula(TColumn&, TCellStyle& Estilo) {
    if (!chkAtivarLegenda->isChecked() || !cdsDados.Active() || cdsDados.IsEmpty()) return;
    auto Numero = [this](const char* Campo) {
        TField* f = cdsDados.FindField(QLatin1String(Campo));
        return f ? f->AsFloat() : 0.0;
    };
    switch (CorLinhaProduto(Numero("NESTOQATUAL"), Numero("NESTOQUEMIN"), Numero("NESTOQUEMAX"))) {
        case TCorLinhaProduto::EstoqueNegativo: Estilo.Foreground = Qt::red; break;
        case TCorLinhaProduto::AbaixoMinimo: Estilo.Foreground = Qt::blue; break;
        case TCorLinhaProduto::AcimaMaximo: Estilo.Foreground = QColor(0, 128, 0); break;
        case TCorLinhaProduto::Normal: Estilo.Foreground = Qt::black; break;
    }
    if (cdsDados.FieldByName(QStringLiteral("LBALANCO")).AsString() == QStringLiteral("T"))
        Estilo.Background = CorEmBalanco;
    // The cell style has no strike-out: an inactive product shows in italics, grey.
    if (cdsDados.FieldByName(QStringLiteral("LINATIVO")).AsString() == QStringLiteral("T")) {
        Estilo.Italic = true;
        Estilo.Foreground = Qt::gray;
    }
}

void TfrmConProdutos::AtualizarSetores() {
    // A walk over the result with the controls held (listings, labels, the readjustment) shows no row.
    if (FSetores.isEmpty() || !cdsSetores.Active() || !cdsDados.Active() || cdsDados.ControlsDisabled()) return;
    TField* codigo = cdsDados.FindField(QStringLiteral("ACODPRODUTO"));
    if (!codigo || cdsDados.IsEmpty() || codigo->AsString().isEmpty()) return;
    const QHash<int, double> estoque = EstoquePorSetor(codigo->AsString());
    if (!cdsSetores.IsEmpty()) cdsSetores.Delete();
    cdsSetores.Append();
    for (int i = 0; i < FSetores.size(); ++i)
        if (estoque.contains(FSetores[i]))
            cdsSetores.FieldByName(FNomesSetores[i]).SetAsString(FormatFloat(QStringLiteral("0.###"), estoque[FSetores[i]]));
    cdsSetores.Post();
}

void TfrmConProdutos::MontarMenuColunas() {
    popColunas->clear();
    TColumns& colunas = dbgResultados->Columns();
    for (int i = 0; i < colunas.Count(); ++i) {
        QString titulo = colunas[i].Title().Caption();
        if (titulo.isEmpty()) titulo = colunas[i].FieldName();
        QAction* a = popColunas->addAction(titulo);
        a->setCheckable(true);
        a->setChecked(colunas[i].Visible());
        Ligar(a, &QAction::toggled, this, [this, i](bool Marcado) {
            if (i < dbgResultados->Columns().Count()) dbgResultados->Columns()[i].SetVisible(Marcado);
        });
    }
}

QString TfrmConProdutos::ArquivoColunas() { return ArquivoLayoutColunas(QStringLiteral("ConProdutos.col")); }

void TfrmConProdutos::CarregarColunas() {
    const QString arquivo = ArquivoColunas();
    if (!QFileInfo::exists(arquivo)) return;
    TMemIniFile ini(arquivo);
    TStringList secoes;
    ini.ReadSections(secoes);
    QStringList detalhes;
    for (int i = 0; i < secoes.Count(); ++i) {
        const QString campo = ini.ReadString(secoes[i], QStringLiteral("FieldName"), QString());
        if (campo.isEmpty()) continue;
        detalhes << ColunaRegistrada(i, campo, ini.ReadBool(secoes[i], QStringLiteral("Visible"), true),
                                     ini.ReadInteger(secoes[i], QStringLiteral("Width"), -1));
        if (ColunasObsoletas.contains(u'|' + campo + u'|')) return;
    }
    RegistrarColunas(QStringLiteral("Consulta de Produtos: Verificando configuração de colunas p/ \"%1\"").arg(arquivo),
                     detalhes);
    dbgResultados->LoadColumnsFromFile(arquivo);
}

void TfrmConProdutos::SalvarColunas() {
    const QString arquivo = ArquivoColunas();
    {
        QStringList detalhes;
        TColumns& colunas = dbgResultados->Columns();
        for (int i = 0; i < colunas.Count(); ++i)
            detalhes << ColunaRegistrada(i, colunas[i].FieldName(), colunas[i].Visible(), colunas[i].Width());
        RegistrarColunas(QStringLiteral("Consulta de Produtos: Salvando configuração de colunas p/ \"%1\"").arg(arquivo),
                         detalhes);
    }
    dbgResultados->SaveColumnsToFile(arquivo);
}

QStringList TfrmConProdutos::CodigosDoResultado() {
    QStringList codigos;
    if (!cdsDados.Active()) return codigos;
    cdsDados.DisableControls();
    const TBookmark atual = cdsDados.GetBookmark();
    for (cdsDados.First(); !cdsDados.Eof(); cdsDados.Next())
        codigos << cdsDados.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
    cdsDados.GotoBookmark(atual);
    cdsDados.EnableControls();
    return codigos;
}

// ---- Actions on the result ----------------------------------------------------------------

void TfrmConProdutos::actImprimirExecute() {
    if (!cdsDados.Active()) return;
    QString titulo = QStringLiteral("Lista de Produtos");
    if (!PedirTexto(QStringLiteral("Listagem de Produtos"), QStringLiteral("Título do Relatório:"), titulo)) return;
    TqrGenHeader relatorio;
    relatorio.SetTitulo(titulo);
    relatorio.Page.Orientation = poLandscape;
    relatorio.AjustarLargura();
    // The result's own statement and values, re-run in the report's transaction.
    relatorio.qryDados.Campos = qry_Pesquisa.Campos;
    relatorio.qryDados.Tabelas = qry_Pesquisa.Tabelas;
    relatorio.qryDados.Ordem = qry_Pesquisa.Ordem;
    AplicarCriterios(relatorio.qryDados, FCriterios);
    static const QString precos = QStringLiteral(
        "NPRECOVENDA,NPRECO_A,NPRECO_B,NPRECOVENDALIQ,NPRECOCUSTO,NPRECOCOMPRA,NPRECOCONTABIL,NPRECOSUGERIDO");
    std::vector<TColunaRelatorio> colunas;
    std::vector<QByteArray> textos;
    TColumns& grade = dbgResultados->Columns();
    textos.reserve(size_t(grade.Count()) * 2);
    qreal esquerda = 0;
    for (int i = 0; i < grade.Count(); ++i) {
        TColumn& c = grade[i];
        if (!c.Visible()) continue;
        const qreal largura = std::clamp<qreal>(c.Width() > 0 ? c.Width() * 0.8 : 60, 24, 240);
        if (esquerda + largura > 1050) break;
        textos.push_back((c.Title().Caption().isEmpty() ? c.FieldName() : c.Title().Caption()).toUtf8());
        const char* tituloColuna = textos.back().constData();
        textos.push_back(c.FieldName().toUtf8());
        const bool preco = precos.split(u',').contains(c.FieldName().toUpper());
        colunas.push_back({tituloColuna, textos.back().constData(), esquerda, largura - 4,
                           preco ? "##,###,##0.00" : nullptr, preco});
        esquerda += largura;
    }
    TQRBand* titulos = relatorio.AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    TQRBand* detalhe = relatorio.AddBand(rbDetail, 17, QStringLiteral("qrbDetail"));
    AdicionarColunas(relatorio.qryDados, *titulos, 2, *detalhe, 8, colunas);
    VisualizarNaImpressoraRelatorios(relatorio);
}

void TfrmConProdutos::mnuEstoqueClasseClick() { TqrEstoquePorClasse::Visualizar(); }

void TfrmConProdutos::mnuEstoqueClasseAnaliticoClick() {
    TqrAuxBalanco relatorio(nullptr, QString());
    // The supplier, maker and brand of the search's conditions join here too.
    relatorio.qryDados.Tabelas += QStringLiteral(
        " left join fornecedor fn on (p.icodforn = fn.acodfornecedor) left join fornecedor fb on (p.fabricante_id = "
        "fb.acodfornecedor) left join marcas m on (p.marca_id = m.id)");
    AplicarCriterios(relatorio.qryDados, FCriterios);
    VisualizarNaImpressoraRelatorios(relatorio);
}

void TfrmConProdutos::mnuTabelaPrecoClick(int Tipo) {
    TCondicoesNotas criterios = FCriterios;
    criterios.Condicao(QStringLiteral("p.lsainalistadeprecos = 'T'"));
    TqrTabelaPrecos relatorio(Tipo, nullptr, OrdemAtual);
    relatorio.qryDados.Condicoes.Clear();
    AplicarCriterios(relatorio.qryDados, criterios);
    VisualizarNaImpressoraRelatorios(relatorio);
}

void TfrmConProdutos::PrecoPorClasseClick() {
    TqrListaPrecoEmb relatorio;
    relatorio.SetTitulo(QStringLiteral("LISTA DE PREÇOS"));
    PrepararListaPrecoPorClasse(relatorio.qryDados, FCriterios);
    VisualizarNaImpressoraRelatorios(relatorio);
}

void TfrmConProdutos::EntradasNFporproduto1Click() {
    if (!ResumoEntradasPorProduto) throw Exception(QString::fromUtf8(DisponivelProximaVersao));
    TDateTime inicio = Date(), fim = Date();
    if (!TfrmDlgGetPeriodo::Obter(inicio, fim)) return;
    ResumoEntradasPorProduto(FCriterios, QVariant::fromValue(inicio), QVariant::fromValue(fim));
}

void TfrmConProdutos::ResumodasEntradaspprodutoAnalitico1Click() {
    TDateTime inicio = Date(), fim = Date();
    if (!TfrmDlgGetPeriodo::Obter(inicio, fim)) return;
    TqrEntradasPeriodoProduto relatorio;
    relatorio.DataIni = inicio;
    relatorio.DataFin = fim;
    VisualizarNaImpressoraRelatorios(relatorio);
}

void TfrmConProdutos::mnuEtiquetasMatricialClick() {
    if (!cdsDados.Active() || dbgResultados->SelectedRows().Count() == 0) return;
    const int compatibilidade = GetLocalConfig().GetCompatibilidadeNF();
    const bool empresa = compatibilidade == 1 || compatibilidade == 4;
    int copias = 1;
    if (empresa && !PedirInteiro(QStringLiteral("Impressao de Etiquetas"), QStringLiteral("Quantas Etiquetas?"), copias))
        return;
    QList<TEtiquetaMatricial> produtos;
    TBookmarkList& selecao = dbgResultados->SelectedRows();
    const TBookmark atual = cdsDados.GetBookmark();
    cdsDados.DisableControls();
    for (int i = 0; i < selecao.Count(); ++i) {
        cdsDados.GotoBookmark(selecao[i]);
        auto Campo = [this](const char* Nome) { return cdsDados.FieldByName(QLatin1String(Nome)).DisplayText(); };
        produtos.append({Campo("ACODPRODUTO"), Campo("ADESCRICAO"), Campo("ALOCALIZACAO"), Campo("AREFERENCIA"),
                         Campo("AUNIDADE").trimmed(), Campo("NPRECOVENDA")});
    }
    cdsDados.GotoBookmark(atual);
    cdsDados.EnableControls();
    const QString razao = EmpresaAtual ? EmpresaAtual->GetRazaoSocial() : QString();
    const QString fone = EmpresaAtual ? EmpresaAtual->GetFone() : QString();
    Printer().BeginDoc();
    Printer().PassThrough(TextoEtiquetasMatricial(produtos, empresa, copias, razao, fone));
    Printer().EndDoc();
}

void TfrmConProdutos::mnuCeraConfeccaoClick() {
    if (!AbrirEtiquetasPreco) throw Exception(QString::fromUtf8(DisponivelProximaVersao));
    AbrirEtiquetasPreco();
}

void TfrmConProdutos::mnuArgox214Click() {
    if (!AbrirEtiquetasArgox214) throw Exception(QString::fromUtf8(DisponivelProximaVersao));
    AbrirEtiquetasArgox214();
}

QList<TfrmConProdutos::TEtiquetaEscolhida> TfrmConProdutos::EtiquetasPimaco() {
    QList<TEtiquetaEscolhida> etiquetas;
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return etiquetas;
    cdsDados.DisableControls();
    const TBookmark atual = cdsDados.GetBookmark();
    // The current row first, even when Last() left the set at its end.
    do {
        etiquetas.append({cdsDados.FieldByName(QStringLiteral("ACODBARRAS")).AsString().trimmed(),
                          cdsDados.FieldByName(QStringLiteral("ADESCRICAO")).AsString().trimmed(), 1,
                          cdsDados.FieldByName(QStringLiteral("ACODPRODUTO")).AsString()});
        cdsDados.Next();
    } while (!cdsDados.Eof());
    cdsDados.GotoBookmark(atual);
    cdsDados.EnableControls();
    return etiquetas;
}

void TfrmConProdutos::mnuEtiquetasPimacoModelo1Click() {
    if (!AbrirEscolheEtiquetas) throw Exception(QString::fromUtf8(DisponivelProximaVersao));
    AbrirEscolheEtiquetas(EtiquetasPimaco());
}

void TfrmConProdutos::mnuCalcPrecoClick() {
    QString supervisor;
    if (!AutorizarSupervisor(supervisor, false)) return;
    if (MessageBox(QStringLiteral("Quer realmente calcular o preço dos produtos da pesquisa? "), Caption(),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const bool forcar = MessageBox(QStringLiteral("Deseja calcular o preço dos produtos que o preço de compra\rfoi "
                                                  "menor do que o preço atual do produto? "),
                                   Caption(), MB_YESNO | MB_ICONQUESTION) == IDYES;
    const QStringList codigos = CodigosDoResultado();
    const QString aguarde = QStringLiteral("Aguarde enquanto são calculados os preços dos produtos...");
    TfrmDlgStatus* status = MostrarStatus(aguarde);
    cdsDados.DisableControls();
    const auto fim = qScopeGuard([&] {
        cdsDados.EnableControls();
        FecharStatus(status);
    });
    RecalcularPrecosProdutos(codigos, forcar, [&](const QString& Codigo, const QString& Descricao) {
        status->SetMensagem(aguarde + QStringLiteral(" \r\n%1-%2").arg(Codigo, Descricao));
    });
}

void TfrmConProdutos::hypReajustePrecosClick() {
    Exigir("REAJUSTEPRECOS");
    double percentual = 0;
    bool arredondar = true;
    int decimais = 2;
    if (!TfrmDlgReajustePrecos::Obter(percentual, arredondar, decimais)) return;
    ReajustarPrecosProdutos(CodigosDoResultado(), percentual, arredondar, decimais);
    MostrarInformacao(QStringLiteral("Operação Realizada com sucesso!"));
    Reabrir();
}

QString TfrmConProdutos::EscolherArquivoSinc() {
    return TServicos::Arquivos().AbrirArquivo(QStringLiteral("Abrir Items da Nota Fiscal"), QDir::homePath(),
                                              QStringLiteral("Arquivos do Tipo (*.dat *.DAT);;Arquivos do Tipo (*.xml "
                                                             "*.XML)"));
}

void TfrmConProdutos::mnuSincProdutosClick() {
    Exigir("SINC_PROD");
    const QString arquivo = EscolherArquivoSinc();
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) {
        MessageBox(QStringLiteral("Não há registros para sincronizar"), QStringLiteral("Sincronizar Produtos"),
                   MB_OK | MB_ICONINFORMATION);
        return;
    }
    const TResultadoSinc r = SincronizarProdutos(arquivo);
    QString texto = QStringLiteral("Produtos processados: %1").arg(r.Processados);
    if (!r.Erros.isEmpty()) texto += QStringLiteral("\r\n\r\nLinhas não sincronizadas:\r\n") + r.Erros.join(QStringLiteral("\r\n"));
    MessageBox(texto, QStringLiteral("Sincronizar Produtos"), MB_OK | (r.Erros.isEmpty() ? MB_ICONINFORMATION : MB_ICONWARNING));
}

void TfrmConProdutos::mnuExportarProdutosClick() {
    Exigir("EXPPRODUTOS");
    mnuExportarClick();
}

void TfrmConProdutos::actAuditoriaExecute() {
    Exigir("RAUDITORIA");
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return;
    TqrAuditoria::ImprimirDesdeImplantacao(cdsDados.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(),
                                           DadosEmpresaAtual().Codigo);
}

void TfrmConProdutos::actEstatisticasProdutoExecute() {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return;
    TfrmDlgEstatisticaProduto::Exibir(cdsDados.FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
}

void TfrmConProdutos::dbgResultadosDblClick() {
    if (!cdsDados.Active() || cdsDados.IsEmpty() || !AbrirCadastroProduto) return;
    AbrirCadastroProduto(cdsDados.FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
}

TfrmConProdutos* TfrmConProdutos::AbrirPrecosDesatualizados(bool PorData, TDateTime DataLimite) {
    auto* f = TForm::Create<TfrmConProdutos>();
    f->Show();
    if (PorData) {
        f->chkData->setChecked(true);
        f->cboData->setCurrentIndex(4);  // "Ult. Atlz. Pr. Venda"
        f->cboComparaData->setCurrentIndex(2);  // "<"
        f->dtpDataIni->setDate(ToQDateTime(DataLimite).date());
    } else {
        f->chkPrecoDesatualizado->setChecked(true);
    }
    f->chkEstoque->setChecked(true);
    f->cboEstoque->setCurrentIndex(EstoqueQuantidade);
    f->cboComparacao->setCurrentIndex(1);  // ">"
    f->edtEstoque1->SetText(QStringLiteral("0"));
    f->AtualizarComparacoes();
    f->btnPesquisarClick();
    return f;
}
