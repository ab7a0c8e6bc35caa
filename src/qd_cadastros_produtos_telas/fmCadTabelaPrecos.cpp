#include "fmCadTabelaPrecos.h"

#include "dmTabelaPrecos.h"
#include "fmCadProdutos.h"
#include "fmDlgPesquisaTabelaPrecos.h"
#include "frFiltrosTabelaPrecos.h"

#include <CustomEdit.h>
#include <DataSetModel.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace fmCadTabelaPrecos_impl {

const QString Programa = QStringLiteral("TAB_PRECO");

// Each price's columns in the items grid, in the screen's order.
struct TColunasPreco {
    const char* Rotulo;  // in the current item's boxes
    const char* Faixa;   // the band over its base, discount and result
    const char* Base;
    const char* Percentual;
    const char* Preco;
};
constexpr TColunasPreco ColunasPrecos[] = {
    {"Varejo à Vista", "Preço de venda varejo à vista", "nprecovendaliq_base", "perc_desc_vendaliq", "nprecovendaliq"},
    {"Varejo à Prazo", "Preço de venda varejo à prazo", "nprecovenda_base", "perc_desc_venda", "nprecovenda"},
    {"Atac. à Vista", "Preço de venda atacado à vista", "nprecoatacado_av_base", "perc_desc_atacado_av", "nprecoatacado_av"},
    {"Atac. à Prazo", "Preço de venda atacado à prazo", "nprecoatacado_ap_base", "perc_desc_atacado_ap", "nprecoatacado_ap"},
    {"Preço A", "Preço de venda A", "npreco_a_base", "perc_desc_preco_a", "npreco_a"},
    {"Preço B", "Preço de venda B", "npreco_b_base", "perc_desc_preco_b", "npreco_b"},
};

bool ColunaDeValor(const QString& Campo) {
    const QString c = Campo.toLower();
    return c.startsWith(QLatin1String("nprec")) || c.startsWith(QLatin1String("perc_desc"));
}

// Keys of a control handed to the screen before the control sees them; the
// handler answers whether it took the key.
class TTeclas : public QObject {
public:
    TTeclas(QObject* Alvo, std::function<bool(QKeyEvent&)> Tratar) : QObject(Alvo), FTratar(std::move(Tratar)) {
        Alvo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override {
        if (Evento->type() == QEvent::KeyPress && FTratar) {
            bool tomou = false;
            Guard([&] { tomou = FTratar(*static_cast<QKeyEvent*>(Evento)); });
            if (tomou) return true;
        }
        return QObject::eventFilter(Objeto, Evento);
    }

private:
    std::function<bool(QKeyEvent&)> FTratar;
};

}  // namespace fmCadTabelaPrecos_impl

using namespace fmCadTabelaPrecos_impl;

TfrmCadTabelaPrecos::TfrmCadTabelaPrecos(QWidget* Owner) : TfrmCad2Flds(Owner) {
    CriarComponentes();
    CriarAcoes();
}

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadTabelaPrecos::~TfrmCadTabelaPrecos() {
    if (dbgItens) dbgItens->OnGetCellStyle = nullptr;
    DSItens.OnStateChange = nullptr;
    DSItens.OnDataChange = nullptr;
    DSItens.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
    DSPesquisa.SetDataSet(nullptr);
    qryPesquisa.Close();
    delete FTabela;
}

void TfrmCadTabelaPrecos::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadTabelaPrecos"));
    SetCaption(QStringLiteral("Cadastro de Tabela de Preço"));
    SetClientSize(1180, 620);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setFixedWidth(70);
    edtCodigo->SetMaxLength(6);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(100);

    auto* cabecalho = new QWidget(this);
    auto* linha = new QGridLayout(cabecalho);
    linha->setContentsMargins(16, 0, 16, 4);
    const auto campoData = [&](const char* Nome, const char* Rotulo, const char* Campo, int Coluna) {
        auto* rotulo = new QLabel(QString::fromUtf8(Rotulo), cabecalho);
        auto* edit = new TDBEdit(cabecalho, QLatin1String(Nome));
        edit->SetDataSource(&DSDados);
        edit->SetDataField(QLatin1String(Campo));
        edit->setFixedWidth(150);
        rotulo->setBuddy(edit);
        linha->addWidget(rotulo, 0, Coluna);
        linha->addWidget(edit, 1, Coluna);
        return edit;
    };
    edtDhInicioVigencia = campoData("edtDhInicioVigencia", "Data/Hora Inicio Vigência", "DH_INICIO", 0);
    edtDhFimVigencia = campoData("edtDhFimVigencia", "Data/Hora Fim Vigência", "DH_FIM", 1);
    edtStatusVigencia = campoData("edtStatusVigencia", "Status", "STATUS_VIGENCIA", 2);
    edtStatusVigencia->SetReadOnly(true);
    linha->setColumnStretch(3, 1);
    AdicionarAoCorpo(cabecalho);

    auto* painel = new QWidget(this);
    auto* vertical = new QVBoxLayout(painel);
    vertical->setContentsMargins(8, 0, 8, 8);
    auto* titulo = new QLabel(QStringLiteral("Cadastro de Tabela de Preços Promocionais"), painel);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    vertical->addWidget(titulo);
    PageControl1 = new QTabWidget(painel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tbsItens = CriarPaginaItens();
    tbsResultados = CriarPaginaResultados();
    tbsFiltros = CriarPaginaFiltros();
    PageControl1->addTab(tbsItens, QStringLiteral("&Itens em Promoção"));
    PageControl1->addTab(tbsResultados, QStringLiteral("&Resultados"));
    PageControl1->addTab(tbsFiltros, QStringLiteral("&Filtros"));
    vertical->addWidget(PageControl1, 1);
    AdicionarAoCorpo(painel);
    // The pages take the height the toolbar and the header leave on 768 lines.
    PageControl1->setMinimumHeight(400);

    // The items' edits change the table: the toolbar follows them too.
    DSItens.OnStateChange = [this](QObject*) { Guard([this] { DSDadosStateChange(); }); };
    DSItens.OnDataChange = [this](QObject*, TField*) { AtualizarContagens(); };
    DSPesquisa.SetDataSet(&qryPesquisa);
}

QWidget* TfrmCadTabelaPrecos::CriarPaginaItens() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("tbsItens"));
    auto* v = new QVBoxLayout(aba);
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Preço à Calcular"), aba));
    cboPrecoACalcular = new QComboBox(aba);
    cboPrecoACalcular->setObjectName(QStringLiteral("cboPrecoACalcular"));
    cboPrecoACalcular->addItems(
        {QStringLiteral("(Todos)"), QStringLiteral("Preço de Venda Varejo AV"),
         QStringLiteral("Preço de Venda Varejo AP"), QStringLiteral("Preço de Venda Atacado AV"),
         QStringLiteral("Preço de Venda Atacado AP"), QStringLiteral("Preço de Venda Cliente A"),
         QStringLiteral("Preço de Venda Cliente B")});
    barra->addWidget(cboPrecoACalcular);
    barra->addSpacing(8);
    barra->addWidget(new QLabel(QStringLiteral("Filtrar por"), aba));
    edtFiltroItens = new TztEdit(aba, QStringLiteral("edtFiltroItens"));
    edtFiltroItens->setFixedWidth(180);
    barra->addWidget(edtFiltroItens);
    btnLimparFiltro = new QPushButton(QStringLiteral("<-- Limpar"), aba);
    btnLimparFiltro->setObjectName(QStringLiteral("btnLimparFiltro"));
    barra->addWidget(btnLimparFiltro);
    barra->addSpacing(8);
    barra->addWidget(new QLabel(QStringLiteral("% Desc."), aba));
    edtPercDesconto = new TNumEdit(aba, QStringLiteral("edtPercDesconto"));
    edtPercDesconto->SetDecimals(2);
    edtPercDesconto->setFixedWidth(70);
    barra->addWidget(edtPercDesconto);
    auto* aplicar = new QPushButton(QStringLiteral("&Aplicar Desconto"), aba);
    aplicar->setObjectName(QStringLiteral("btnAplicarDesconto"));
    aplicar->setToolTip(QStringLiteral("Clique aqui para aplicar o desconto informado"));
    barra->addWidget(aplicar);
    barra->addWidget(new QLabel(QStringLiteral("Aplicar descontos em..."), aba));
    cboAplicarDescEm = new QComboBox(aba);
    cboAplicarDescEm->setObjectName(QStringLiteral("cboAplicarDescEm"));
    cboAplicarDescEm->addItems({QStringLiteral("(Todos)"), QStringLiteral("Ainda não calculados")});
    barra->addWidget(cboAplicarDescEm);
    barra->addStretch(1);
    v->addLayout(barra);

    dbgItens = new TztDBGrid(aba, QStringLiteral("dbgItens"));
    dbgItens->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgMultiSelect);
    dbgItens->SetDataSource(&DSItens);
    dbgItens->SetTitleLines(3);
    dbgItens->setToolTip(
        QStringLiteral("Itens em Promoção\rObs. 1: Será exibido na cor vermelha os itens com valor "
                       "zerado\rObs. 2: Ficarão em negrito os itens que foram alterados"));
    v->addWidget(dbgItens, 1);

    auto* rodape = new QHBoxLayout;
    // The current item's six prices: the product's and the discounted ones.
    const auto quadro = [&](const char* Nome, const char* Titulo, bool Base) {
        auto* caixa = new QGroupBox(QString::fromUtf8(Titulo), aba);
        caixa->setObjectName(QLatin1String(Nome));
        auto* g = new QGridLayout(caixa);
        g->setContentsMargins(4, 2, 4, 4);
        g->setVerticalSpacing(0);
        int coluna = 0;
        for (const TColunasPreco& p : ColunasPrecos) {
            g->addWidget(new QLabel(QString::fromUtf8(p.Rotulo), caixa), 0, coluna);
            auto* edit = new TDBEdit(caixa, QStringLiteral("edt") + QLatin1String(Base ? p.Base : p.Preco));
            edit->SetDataSource(&DSItens);
            edit->SetDataField(QLatin1String(Base ? p.Base : p.Preco));
            edit->SetReadOnly(true);
            edit->setFixedWidth(72);
            g->addWidget(edit, 1, coluna++);
        }
        rodape->addWidget(caixa);
    };
    quadro("grpPrecosBase", "  Preços de Venda (BASE)  ", true);
    quadro("grpPrecosDesconto", "  Preço de Venda (DESCONTO)  ", false);
    lblQtdeItens = new QLabel(QStringLiteral("Qtde de Reg.: 0"), aba);
    lblQtdeItens->setObjectName(QStringLiteral("lblQtdeItens"));
    rodape->addWidget(lblQtdeItens);
    rodape->addStretch(1);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), aba);
    voltar->setObjectName(QStringLiteral("btnVoltarItens"));
    Ligar(voltar, &QPushButton::clicked, this, [this] { PageControl1->setCurrentWidget(tbsResultados); });
    rodape->addWidget(voltar);
    v->addLayout(rodape);

    Ligar(aplicar, &QPushButton::clicked, this, [this] { actAplicarDesconto->Execute(); });
    Ligar(edtFiltroItens, &QLineEdit::textChanged, this, [this] { FiltrarItens(); });
    Ligar(btnLimparFiltro, &QPushButton::clicked, this, [this] { edtFiltroItens->SetText(QString()); });
    dbgItens->OnGetCellStyle = [this](int, TColumn& Coluna, TCellStyle& Estilo) {
        TClientDataSet& itens = FTabela->Itens();
        Estilo.Bold = itens.UpdateStatus() != usUnmodified;
        if (std::fabs(itens.FieldByName(QStringLiteral("nestoqatual")).AsFloat()) < 0.0001)
            Estilo.Background = QColor(0xFF, 0x7F, 0x80);
        if (ColunaDeValor(Coluna.FieldName())) {
            TField* f = itens.FindField(Coluna.FieldName());
            if (f && std::fabs(f->AsFloat()) < 0.00001) Estilo.Foreground = Qt::red;
        }
    };
    // F3 in a product column looks the product up; Ctrl+Z reverts the item.
    new TTeclas(dbgItens, [this](QKeyEvent& Tecla) {
        TClientDataSet& itens = FTabela->Itens();
        if (Tecla.key() == Qt::Key_Z && Tecla.modifiers() == Qt::ControlModifier) {
            if (EmEdicao(itens)) itens.Cancel();
            if (!itens.IsEmpty()) itens.RevertRecord();
            return true;
        }
        const TColumn* coluna = dbgItens->SelectedField();
        if (Tecla.key() != Qt::Key_F3 || !coluna) return false;
        const QString campo = coluna->FieldName().toLower();
        if (campo != QLatin1String("acodproduto") && campo != QLatin1String("areferencia") &&
            campo != QLatin1String("acodbarras"))
            return false;
        PesquisarProdutoItem();
        return true;
    });
    new TTeclas(edtFiltroItens, [this](QKeyEvent& Tecla) {
        if (Tecla.key() != Qt::Key_Escape) return false;
        edtFiltroItens->SetText(QString());
        return true;
    });
    dbgItens->OnTitleClick = [this](TColumn& Coluna) {
        const QString indice = FTabela->OrdenarItens(Coluna.FieldName());
        dbgItens->ClearSortMarkers();
        dbgItens->SetSortMarker(Coluna, indice.endsWith(QLatin1String("$Desc")) ? smDown : smUp);
    };
    return aba;
}

QWidget* TfrmCadTabelaPrecos::CriarPaginaResultados() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("tbsResultados"));
    auto* v = new QVBoxLayout(aba);
    dbgResultados = new TztDBGrid(aba, QStringLiteral("dbgResultados"));
    dbgResultados->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgMultiSelect);
    dbgResultados->SetDataSource(&DSPesquisa);
    dbgResultados->SetReadOnly(true);
    dbgResultados->OnTitleClick = [this](TColumn& Coluna) { OrdenarResultados(Coluna); };
    v->addWidget(dbgResultados, 1);
    auto* rodape = new QHBoxLayout;
    lblQtdeResultados = new QLabel(QStringLiteral("Qtde de Registros: 0"), aba);
    lblQtdeResultados->setObjectName(QStringLiteral("lblQtdeResultados"));
    rodape->addWidget(lblQtdeResultados);
    rodape->addStretch(1);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), aba);
    voltar->setObjectName(QStringLiteral("btnVoltarResultados"));
    Ligar(voltar, &QPushButton::clicked, this, [this] { PageControl1->setCurrentWidget(tbsFiltros); });
    rodape->addWidget(voltar);
    auto* adicionar = new QPushButton(QStringLiteral("&Adicionar"), aba);
    adicionar->setObjectName(QStringLiteral("btnAdicionar"));
    adicionar->setToolTip(
        QStringLiteral("Clique para adicionar os itens ao cadastro de tabela de preços promocionais"));
    Ligar(adicionar, &QPushButton::clicked, this, [this] { actAdicionarItens->Execute(); });
    rodape->addWidget(adicionar);
    cboAdicionar = new QComboBox(aba);
    cboAdicionar->setObjectName(QStringLiteral("cboAdicionar"));
    cboAdicionar->addItems({QStringLiteral("(Todos)"), QStringLiteral("Todos, exceto, os sem estoque"),
                            QStringLiteral("Apenas os selecionados")});
    rodape->addWidget(cboAdicionar);
    v->addLayout(rodape);
    return aba;
}

QWidget* TfrmCadTabelaPrecos::CriarPaginaFiltros() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("tbsFiltros"));
    auto* v = new QVBoxLayout(aba);
    fmeFiltros = new TfmeFiltrosTabelaPrecos(aba);
    fmeFiltros->setObjectName(QStringLiteral("fmeFiltros"));
    v->addWidget(fmeFiltros);
    auto* barra = new QHBoxLayout;
    barra->addStretch(1);
    auto* pesquisar = new QPushButton(QStringLiteral("&Pesquisar"), aba);
    pesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    Ligar(pesquisar, &QPushButton::clicked, this, [this] { actPesquisarItens->Execute(); });
    barra->addWidget(pesquisar);
    v->addLayout(barra);
    v->addStretch(1);
    return aba;
}

void TfrmCadTabelaPrecos::CriarAcoes() {
    const auto nova = [this](const char* Nome, const char* Legenda) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(QString::fromUtf8(Legenda));
        return a;
    };
    actPesquisarItens = nova("actPesquisarItens", "&Pesquisar");
    actPesquisarItens->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_P));
    actPesquisarItens->OnExecute = [this](TAction&) { PesquisarItens(); };
    actPesquisarItens->OnUpdate = [this](TAction& A) { A.SetEnabled(FTabela && FTabela->GetDataSet().Active()); };
    actAdicionarItens = nova("actAdicionarItens", "&Adicionar");
    actAdicionarItens->OnExecute = [this](TAction&) {
        AdicionarItens();
        PageControl1->setCurrentWidget(tbsItens);
    };
    actAplicarDesconto = nova("actAplicarDesconto", "&Aplicar Desconto");
    actAplicarDesconto->OnExecute = [this](TAction&) { AplicarDesconto(); };
    actAplicarDesconto->OnUpdate = [this](TAction& A) {
        A.SetEnabled(FTabela && FTabela->Itens().Active() && !FTabela->Itens().IsEmpty());
    };
    actExcluirSemEstoque = nova("actExcluirSemEstoque", "Excluir itens sem estoque");
    actExcluirSemEstoque->OnExecute = [this](TAction&) {
        TCursorGuard ampulheta;
        FTabela->ExcluirItensSemEstoque();
    };
    actDesfazerTudo = nova("actDesfazerTudo", "Desfazer tudo");
    actDesfazerTudo->OnExecute = [this](TAction&) {
        TDataSet& tabela = FTabela->GetDataSet();
        if (EmEdicao(FTabela->Itens())) FTabela->Itens().Cancel();
        if (EmEdicao(tabela)) tabela.Cancel();
    };
    actDesfazerSelecionados = nova("actDesfazerSelecionados", "Desfazer selecionados");
    actDesfazerSelecionados->OnExecute = [this](TAction&) {
        TCursorGuard ampulheta;
        TClientDataSet& itens = FTabela->Itens();
        if (EmEdicao(itens)) itens.Cancel();
        const TBookmarkList& selecionados = dbgItens->SelectedRows();
        QList<TBookmark> linhas;
        for (int i = 0; i < selecionados.Count(); ++i) linhas << selecionados[i];
        if (linhas.isEmpty() && !itens.IsEmpty()) linhas << itens.GetBookmark();
        for (const TBookmark& b : linhas)
            if (itens.BookmarkValid(b)) {
                itens.GotoBookmark(b);
                itens.RevertRecord();
            }
    };
    auto* cadastro = nova("actAbrirCadProdutosItens", "Abrir cadastro do produto");
    cadastro->OnExecute = [this](TAction&) {
        ExigirDireito(QStringLiteral("PRODUTOS"), &TPermissoes::PodeConsultar);
        TfrmCadProdutos::Exibir(FTabela->Itens().FieldByName(QStringLiteral("acodproduto")).AsString());
    };
    cadastro->OnUpdate = [this](TAction& A) { A.SetEnabled(FTabela && !FTabela->Itens().IsEmpty()); };
    auto* estatisticas = nova("actEstatisticasProdutoItens", "Estatísticas do Produto");
    estatisticas->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    estatisticas->OnExecute = [this](TAction&) {
        TfrmDlgEstatisticaProduto::Exibir(FTabela->Itens().FieldByName(QStringLiteral("acodproduto")).AsString());
    };
    estatisticas->OnUpdate = [this](TAction& A) { A.SetEnabled(FTabela && !FTabela->Itens().IsEmpty()); };

    // The same two on the search's results.
    auto* cadastroResultado = nova("actAbrirCadProdutosResultados", "Abrir cadastro do produto");
    cadastroResultado->OnExecute = [this](TAction&) {
        ExigirDireito(QStringLiteral("PRODUTOS"), &TPermissoes::PodeConsultar);
        TfrmCadProdutos::Exibir(qryPesquisa.FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
    };
    cadastroResultado->OnUpdate = [this](TAction& A) { A.SetEnabled(qryPesquisa.Active() && !qryPesquisa.IsEmpty()); };
    auto* estatisticasResultado = nova("actEstatisticasProdutoResultados", "Estatísticas do Produto");
    estatisticasResultado->OnExecute = [this](TAction&) {
        TfrmDlgEstatisticaProduto::Exibir(qryPesquisa.FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
    };
    estatisticasResultado->OnUpdate = [this](TAction& A) {
        A.SetEnabled(qryPesquisa.Active() && !qryPesquisa.IsEmpty());
    };
    dbgResultados->setContextMenuPolicy(Qt::ActionsContextMenu);
    dbgResultados->addActions({cadastroResultado, estatisticasResultado});
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this,
          [cadastroResultado] { cadastroResultado->Execute(); });

    dbgItens->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto separador = [this] {
        auto* s = new QAction(dbgItens);
        s->setSeparator(true);
        return s;
    };
    dbgItens->addActions({cadastro, estatisticas});
    Ligar(dbgItens, &QAbstractItemView::doubleClicked, this, [cadastro] { cadastro->Execute(); });
    dbgItens->addAction(separador());
    dbgItens->addAction(actExcluirSemEstoque);
    dbgItens->addAction(separador());
    dbgItens->addActions({actDesfazerTudo, actDesfazerSelecionados});
}

// The object is bound before the base creation, which opens the screen's dataset.
void TfrmCadTabelaPrecos::FormCreate() {
    SetChavePrograma(Programa);
    FTabela = new TTabelaPrecos(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FTabela);
    SetPesquisa(&TfrmDlgPesquisaTabelaPrecos::Pesquisar);
    FTabela->FindByKey(-1);
    DSDados.SetDataSet(&FTabela->GetDataSet());
    DSItens.SetDataSet(&FTabela->Itens());
    MontarColunasItens();

    // The search reads in the form's own transaction, or the shared one.
    if (FSessao) {
        qryPesquisa.SetDatabase(&FSessao->GetDatabase());
        qryPesquisa.SetTransaction(&FSessao->GetTransaction());
    } else if (Connection) {
        qryPesquisa.SetDatabase(&Connection->Database1);
        qryPesquisa.SetTransaction(&Connection->IBTransaction1);
    }
    qryPesquisa.Campos = QStringLiteral(
        "p.id, p.acodproduto, p.adescricao, p.areferencia, p.aunidade, p.nestoqatual, \r\np.nprecovenda, "
        "p.nprecovendaliq, p.nprecoatacado_av, p.nprecoatacado_ap, p.npreco_a, p.npreco_b, \r\ncl.adescricao as "
        "classe,\tsc.adescricao as subclasse");
    qryPesquisa.Tabelas = QStringLiteral(
        "produtos p left join classes cl on (p.aclasse = cl.acodclasse) left join subclasses sc on (p.asubclasse = "
        "sc.acodsubclasse)");
    qryPesquisa.Condicoes.Clear();
    qryPesquisa.Condicoes.Add(QStringLiteral("p.acodproduto is null"));
    qryPesquisa.MontarSQL();
    qryPesquisa.Open();
    MontarColunasResultados();

    fmeFiltros->cboMargem->setEnabled(false);
    fmeFiltros->chkEstoque->setChecked(true);
    fmeFiltros->cboEstoque->setCurrentIndex(std::max(0, fmeFiltros->cboEstoque->findText(QStringLiteral("Atual"))));
    fmeFiltros->cboComparacao->setCurrentIndex(std::max(0, fmeFiltros->cboComparacao->findText(QStringLiteral(">"))));
    fmeFiltros->edtEstoque1->SetText(QStringLiteral("0"));
    PageControl1->setCurrentWidget(tbsFiltros);
    TfrmCad2Flds::FormCreate();
    AtualizarContagens();
}

void TfrmCadTabelaPrecos::MontarColunasItens() {
    TColumns& colunas = dbgItens->Columns();
    colunas.Clear();
    const auto coluna = [&](const char* Campo, const char* Titulo, int Largura, bool SoLeitura) -> TColumn& {
        TColumn& c = colunas.Add(QLatin1String(Campo), QString::fromUtf8(Titulo));
        c.SetWidth(Largura);
        c.SetReadOnly(SoLeitura);
        return c;
    };
    TColumn& aplicado = coluna("desc_aplicado", "Desconto Aplicado", 70, true);
    aplicado.SetValueChecked(QStringLiteral("T"));
    aplicado.SetValueUnchecked(QStringLiteral("F"));
    const QString identificacao = QString::fromUtf8("Identificação do Produto");
    coluna("acodproduto", "Código", 70, false).SetFaixa(identificacao);
    coluna("areferencia", "Referência", 90, false).SetFaixa(identificacao);
    coluna("acodbarras", "Cód. Barras", 100, false).SetFaixa(identificacao);
    coluna("adescricao", "Descrição", 230, true).SetFaixa(identificacao);
    coluna("nestoqatual", "Qtde Atual", 60, true).SetFaixa(identificacao);
    // Each price's base, discount and result under the price's own band.
    for (const TColunasPreco& p : ColunasPrecos) {
        const QString faixa = QString::fromUtf8(p.Faixa);
        TColumn& base = colunas.Add(QLatin1String(p.Base), QStringLiteral("Base"));
        base.SetReadOnly(true);
        base.SetFaixa(faixa);
        colunas.Add(QLatin1String(p.Percentual), QStringLiteral("% Desconto")).SetFaixa(faixa);
        colunas.Add(QLatin1String(p.Preco), QStringLiteral("Calculado")).SetFaixa(faixa);
    }
    for (int i = 6; i < colunas.Count(); ++i) colunas[i].SetWidth(72);
}

void TfrmCadTabelaPrecos::MontarColunasResultados() {
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    static const std::tuple<const char*, const char*, int> definicoes[] = {{"ACODPRODUTO", "Código", 70},
                                                                           {"AREFERENCIA", "Referência", 100},
                                                                           {"ADESCRICAO", "Descrição", 260},
                                                                           {"NESTOQATUAL", "Qtde Atual", 70},
                                                                           {"AUNIDADE", "Unidade", 55},
                                                                           {"NPRECOVENDA", "Varejo à Prazo", 80},
                                                                           {"NPRECOVENDALIQ", "Varejo à Vista", 80},
                                                                           {"NPRECOATACADO_AV", "Atacado à Vista", 80},
                                                                           {"NPRECOATACADO_AP", "Atacado à Prazo", 80},
                                                                           {"NPRECO_A", "Preço A", 70},
                                                                           {"NPRECO_B", "Preço B", 70},
                                                                           {"CLASSE", "Classe", 140},
                                                                           {"SUBCLASSE", "Sub-Classe", 140}};
    for (const auto& [campo, titulo, largura] : definicoes)
        colunas.Add(QLatin1String(campo), QString::fromUtf8(titulo)).SetWidth(largura);
    AgruparColunas(colunas, QString::fromUtf8("Preço de Venda"),
                   {"NPRECOVENDA", "NPRECOVENDALIQ", "NPRECOATACADO_AV", "NPRECOATACADO_AP", "NPRECO_A", "NPRECO_B"});
    FormatarResultados();
}

void TfrmCadTabelaPrecos::FormatarResultados() {
    for (const char* c :
         {"NPRECOVENDA", "NPRECOVENDALIQ", "NPRECOATACADO_AV", "NPRECOATACADO_AP", "NPRECO_A", "NPRECO_B"})
        if (TField* f = qryPesquisa.FindField(QLatin1String(c))) f->SetDisplayFormat(QStringLiteral(",0.00"));
}

void TfrmCadTabelaPrecos::AtualizarContagens() {
    if (!FTabela) return;
    TClientDataSet& itens = FTabela->Itens();
    lblQtdeItens->setText(QStringLiteral("Qtde de Reg.: %1").arg(itens.Active() ? itens.RecordCount() : 0));
    lblQtdeResultados->setText(
        QStringLiteral("Qtde de Registros: %1").arg(qryPesquisa.Active() ? qryPesquisa.RecordCount() : 0));
}

void TfrmCadTabelaPrecos::PesquisarItens() {
    PageControl1->setCurrentWidget(tbsResultados);
    TCursorGuard ampulheta;
    QString condicao;
    fmeFiltros->MontarCriterios(condicao);
    qryPesquisa.Close();
    qryPesquisa.Condicoes.Clear();
    // The frame's choices, always within the company at work.
    qryPesquisa.Condicoes.Add(QStringLiteral("p.acodempresa = :acodempresa"));
    if (!condicao.trimmed().isEmpty()) qryPesquisa.Condicoes.Add(QStringLiteral("(") + condicao + QStringLiteral(")"));
    qryPesquisa.MontarSQL();
    qryPesquisa.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qryPesquisa.Open();
    FormatarResultados();
    dbgResultados->ClearSortMarkers();
    AtualizarContagens();
}

void TfrmCadTabelaPrecos::OrdenarResultados(TColumn& Coluna) {
    if (!qryPesquisa.Active()) return;
    const QString campo = Coluna.FieldName().toLower();
    const bool descendente = qryPesquisa.Ordem == campo;
    qryPesquisa.Ordem = descendente ? campo + QStringLiteral(" desc") : campo;
    qryPesquisa.Close();
    qryPesquisa.MontarSQL();
    qryPesquisa.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qryPesquisa.Open();
    FormatarResultados();
    dbgResultados->ClearSortMarkers();
    dbgResultados->SetSortMarker(Coluna, descendente ? smDown : smUp);
}

void TfrmCadTabelaPrecos::AdicionarItens() {
    TDataSet& tabela = FTabela->GetDataSet();
    if (tabela.IsEmpty() && tabela.State() != dsInsert)
        throw uAppCore::EValidationError(
            QStringLiteral("Inclua ou localize uma tabela de preços antes de adicionar os itens"));
    if (!qryPesquisa.Active() || qryPesquisa.IsEmpty()) return;
    const int modo = cboAdicionar->currentIndex();
    QList<TBookmark> linhas;
    if (modo == adSelecionados) {
        const TBookmarkList& selecionados = dbgResultados->SelectedRows();
        if (selecionados.Count() == 0)
            throw uAppCore::EValidationError(QStringLiteral("Selecione pelo menos um registro e tente novamente"));
        for (int i = 0; i < selecionados.Count(); ++i) linhas << selecionados[i];
    }
    FParar = false;
    const QString aguarde = QStringLiteral("Adicionando itens a tabela de preços, Aguarde...");
    TfrmDlgStatus* status = MostrarStatus(aguarde, false, 100, [this](QObject*) {
        if (MessageBox(QStringLiteral("Tem certeza que deseja interromper o processo?"),
                       QStringLiteral("Adicionar itens"), MB_YESNO | MB_ICONQUESTION) == IDYES)
            FParar = true;
    });
    qryPesquisa.DisableControls();
    FTabela->Itens().DisableControls();
    FTabela->SetVerificarDuplicidade(false);
    const TBookmark posicao = qryPesquisa.GetBookmark();
    const auto fim = qScopeGuard([&] {
        FTabela->SetVerificarDuplicidade(true);
        if (qryPesquisa.BookmarkValid(posicao)) qryPesquisa.GotoBookmark(posicao);
        FTabela->Itens().EnableControls();
        qryPesquisa.EnableControls();
        FecharStatus(status);
        AtualizarContagens();
    });
    int n = 0;
    const auto adicionar = [&] {
        if (++n % 10 == 0) QApplication::processEvents();
        const QString codigo = qryPesquisa.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
        status->SetMensagem(aguarde +
                            QStringLiteral("\r\nProduto: %1 - %2")
                                .arg(codigo, qryPesquisa.FieldByName(QStringLiteral("ADESCRICAO")).AsString()));
        FTabela->AdicionarProduto(codigo);
    };
    if (modo == adSelecionados) {
        for (const TBookmark& b : linhas) {
            if (FParar) break;
            if (!qryPesquisa.BookmarkValid(b)) continue;
            qryPesquisa.GotoBookmark(b);
            adicionar();
        }
        return;
    }
    for (qryPesquisa.First(); !qryPesquisa.Eof() && !FParar; qryPesquisa.Next()) {
        if (modo == adComEstoque && qryPesquisa.FieldByName(QStringLiteral("NESTOQATUAL")).AsFloat() <= 0.001) continue;
        adicionar();
    }
}

void TfrmCadTabelaPrecos::AplicarDesconto() {
    const double percentual = edtPercDesconto->AsFloat();
    if (percentual < 1 || percentual > 99)
        throw uAppCore::EValidationError(QStringLiteral("Informe um percentual de desconto válido e tente novamente"));
    if (FTabela->Itens().IsEmpty())
        throw uAppCore::EValidationError(
            QStringLiteral("Não existem nenhum item para aplicar desconto. Verifique e tente novamente"));
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aplicando descontos, Aguarde..."));
    TCursorGuard ampulheta;
    const auto fim = qScopeGuard([&] { FecharStatus(status); });
    const bool naoCalculados = cboAplicarDescEm->currentIndex() == dscNaoCalculados;
    const QString texto = naoCalculados ? QStringLiteral(
                                              "Aplicando descontos somente em itens que não foram "
                                              "calculados. Aguarde...\r\nProduto: %1-%2")
                                        : QStringLiteral(
                                              "Aplicando descontos em todos os itens. Aguarde...\r\nProduto: "
                                              "%1-%2");
    FTabela->PrecoACalcular = cboPrecoACalcular->currentIndex();
    dbgItens->ClearSortMarkers();
    FTabela->AplicarDesconto(percentual, naoCalculados, [&](const QString& Codigo, const QString& Descricao) {
        status->SetMensagem(texto.arg(Codigo, Descricao));
    });
}

void TfrmCadTabelaPrecos::FiltrarItens() {
    TClientDataSet& itens = FTabela->Itens();
    const QString texto = edtFiltroItens->Text().trimmed().toUpper();
    if (texto.isEmpty()) {
        itens.SetFiltered(false);
        itens.OnFilterRecord = nullptr;
    } else {
        itens.OnFilterRecord = [texto](TDataSet& D, bool& Aceitar) {
            Aceitar = D.FieldByName(QStringLiteral("adescricao")).AsString().toUpper().contains(texto);
        };
        itens.SetFiltered(false);
        itens.SetFiltered(true);
    }
    AtualizarContagens();
}

void TfrmCadTabelaPrecos::PesquisarProdutoItem() {
    ExigirDireito(QStringLiteral("PRODUTOS"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 10) || !dados) return;
    TClientDataSet& itens = FTabela->Itens();
    if (!EmEdicao(itens)) {
        if (itens.IsEmpty())
            itens.Append();
        else
            itens.Edit();
    }
    // The code fills the item from the registry.
    itens.FieldByName(QStringLiteral("acodproduto")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCadTabelaPrecos::LiberarCodigoTabela() {
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadTabelaPrecos::Incluir() {
    TfrmCad2Flds::Incluir();
    actDataSetCancel->SetEnabled(true);
}

// Both the items and the table are posted, then applied together: a refused
// row or a product in another table in force rolls back and leaves every
// change as typed.
void TfrmCadTabelaPrecos::Gravar() {
    TDataSet& tabela = FTabela->GetDataSet();
    TClientDataSet& itens = FTabela->Itens();
    if (EmEdicao(itens)) itens.Post();
    if (EmEdicao(tabela)) tabela.Post();
    if (!AplicarObjeto()) Abort();
    edtCodigo->SetText(tabela.FieldByName(QStringLiteral("ID")).DisplayText());
    LiberarCodigoTabela();
    AtualizarContagens();
}

void TfrmCadTabelaPrecos::Excluir() {
    // "No" is the default: an Enter pressed by habit deletes nothing.
    if (MessageBox(QStringLiteral("Quer realmente excluir o registro?"), QStringLiteral("Exclusão"),
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    TDataSet& tabela = FTabela->GetDataSet();
    if (EmEdicao(FTabela->Itens())) FTabela->Itens().Cancel();
    if (EmEdicao(tabela)) tabela.Cancel();
    tabela.Delete();
    if (!AplicarObjeto()) Abort();
    edtCodigo->SetText(QString());
    LiberarCodigoTabela();
    FTabela->FindByKey(-1);
    AtualizarContagens();
    MessageBox(QStringLiteral("Tabela de preços excluída com sucesso"), QStringLiteral("Excluir"),
               MB_OK | MB_ICONINFORMATION);
}

void TfrmCadTabelaPrecos::Cancelar() {
    TfrmCad2Flds::Cancelar();
    LiberarCodigoTabela();
    AtualizarContagens();
}

void TfrmCadTabelaPrecos::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    if (edtCodigo->Text().trimmed().isEmpty()) return;
    ExigirDireito(Programa, &TPermissoes::PodeConsultar);
    TfrmCad2Flds::edtCodigoExit();
    AtualizarContagens();
}
