#include "fmConCustosProducao.h"

#include "fmDlgPesquisaLinhaProducao.h"
#include "uTransacaoProducao.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <fmDlgPesquisaProduto.h>
#include <uComandoProducao.h>
#include <ztDialogs.h>

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fmConCustosProducao_impl {

QString Numero(double V) { return FormatFloat(QStringLiteral("#,##0.00"), V); }

QTreeWidget* Arvore(QWidget* Pai, const char* Nome, const QStringList& Colunas, const QList<int>& Larguras) {
    auto* t = new QTreeWidget(Pai);
    t->setObjectName(QLatin1String(Nome));
    t->setColumnCount(int(Colunas.size()));
    t->setHeaderLabels(Colunas);
    for (int i = 0; i < Larguras.size(); ++i) t->setColumnWidth(i, Larguras[i]);
    t->setTreePosition(1);
    return t;
}

void Direita(QTreeWidgetItem& No, std::initializer_list<int> Colunas) {
    for (int c : Colunas) No.setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

void Negrito(QTreeWidgetItem& No, int Coluna) {
    QFont f = No.font(Coluna);
    f.setBold(true);
    No.setFont(Coluna, f);
}

// A bottom row of "Rótulo: [valor]" fields.
TztEdit* Campo(QWidget* Pai, QHBoxLayout& Linha, const QString& Rotulo, const char* Nome) {
    Linha.addWidget(new QLabel(Rotulo, Pai));
    TztEdit* e = CaixaLeitura(Pai, Nome);
    e->setFixedWidth(110);
    e->setAlignment(Qt::AlignRight);
    Linha.addWidget(e);
    return e;
}

const QString ExpandirArvore = QStringLiteral("Expandir Árvore");

}  // namespace fmConCustosProducao_impl

using namespace fmConCustosProducao_impl;

TfrmConCustosProducao::TfrmConCustosProducao(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmConCustosProducao"));
    SetCaption(QStringLiteral("Composição e processos com custo"));
    SetClientSize(980, 620);
    SetKeyPreview(true);
    auto* corpo = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Custo de Composição e processos de produção"), this);
    titulo->setStyleSheet(
        QStringLiteral("background: black; color: white; font-weight: bold; font-size: 12pt; padding: 6px;"));
    corpo->addWidget(titulo);
    pgcPaginas = new QTabWidget(this);
    corpo->addWidget(pgcPaginas, 1);

    // Filters.
    tsFiltros = new QWidget(pgcPaginas);
    auto* lf = new QVBoxLayout(tsFiltros);
    auto* grupo = new QGroupBox(QStringLiteral("FILTROS"), tsFiltros);
    auto* g = new QGridLayout(grupo);
    edtCodProduto = new TztEdit(grupo, QStringLiteral("edtCodProduto"));
    edtCodProduto->SetMaxLength(14);
    edtCodProduto->setFixedWidth(130);
    if (Config && Config->GetQtdeDigCodProduto() > 0) {
        edtCodProduto->SetEditStyle(esInteger);
        edtCodProduto->SetDecimalPlaces(Config->GetQtdeDigCodProduto());
    }
    btnFindProduto = new QToolButton(grupo);
    btnFindProduto->setText(QStringLiteral("..."));
    edtDescricaoProd = CaixaLeitura(grupo, "edtDescricaoProd");
    edtQtdeComp = new TztEdit(grupo, QStringLiteral("edtQtdeComp"));
    edtQtdeComp->SetEditStyle(esInteger);
    edtQtdeComp->SetAsInteger(0);
    edtQtdeComp->setFixedWidth(100);
    edtLinha = new TztEdit(grupo, QStringLiteral("edtLinha"));
    edtLinha->SetEditStyle(esInteger);
    edtLinha->SetDecimalPlaces(5);
    edtLinha->SetText(QStringLiteral("00000"));
    edtLinha->setFixedWidth(80);
    btnFindLinha = new QToolButton(grupo);
    btnFindLinha->setText(QStringLiteral("..."));
    edtDescricaoLinha = CaixaLeitura(grupo, "edtDescricaoLinha");
    const auto linhaCampos = [&](int Linha, const QString& Rotulo, QWidget* A, QWidget* B, QWidget* C) {
        g->addWidget(new QLabel(Rotulo, grupo), Linha, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(A);
        if (B) h->addWidget(B);
        if (C) h->addWidget(C, 1);
        else h->addStretch(1);
        g->addLayout(h, Linha, 1);
    };
    linhaCampos(0, QStringLiteral("Produto:"), edtCodProduto, btnFindProduto, edtDescricaoProd);
    linhaCampos(1, QStringLiteral("Qtde a compor:"), edtQtdeComp, nullptr, nullptr);
    linhaCampos(2, QStringLiteral("Linha de Produção/Montagem:"), edtLinha, btnFindLinha, edtDescricaoLinha);
    auto* preco = new QGroupBox(QStringLiteral("Considerar"), grupo);
    auto* lp = new QHBoxLayout(preco);
    rbCustoMedio = new QRadioButton(QStringLiteral("Custo Médio"), preco);
    rbUltimaAquisicao = new QRadioButton(QStringLiteral("Ultima Aquisição"), preco);
    rbUltimaAquisicao->setChecked(true);
    lp->addWidget(rbCustoMedio);
    lp->addWidget(rbUltimaAquisicao);
    lp->addStretch(1);
    g->addWidget(preco, 3, 1);
    btnPesquisar = new QPushButton(QStringLiteral("&Gerar consulta"), grupo);
    g->addWidget(btnPesquisar, 4, 1, Qt::AlignLeft);
    lf->addWidget(grupo);
    lf->addStretch(1);
    pgcPaginas->addTab(tsFiltros, QStringLiteral("Filtros"));

    const auto voltar = [&](QWidget* Pai, QHBoxLayout& Linha) {
        auto* b = new QPushButton(QStringLiteral("&Voltar"), Pai);
        Linha.addWidget(b);
        Ligar(b, &QPushButton::clicked, this, [this] { pgcPaginas->setCurrentWidget(tsFiltros); });
    };

    // Composition.
    tsComposicao = new QWidget(pgcPaginas);
    auto* lc = new QVBoxLayout(tsComposicao);
    lblDetalhesProd = new QLabel(tsComposicao);
    lblDetalhesProd->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lc->addWidget(lblDetalhesProd);
    vstComposicao = Arvore(tsComposicao, "vstComposicao",
                           {QString(), QStringLiteral("Codigo"), QStringLiteral("Descricao "), QStringLiteral("Qtde"),
                            QStringLiteral("Un"), QStringLiteral("Valor Unitario"), QStringLiteral("Custo"),
                            QStringLiteral("Estoque")},
                           {30, 230, 240, 80, 40, 100, 90, 80});
    lc->addWidget(vstComposicao, 1);
    auto* rc = new QHBoxLayout;
    edtQtdeComposicao = Campo(tsComposicao, *rc, QStringLiteral("Qtde de Registros:"), "edtQtdeComposicao");
    edtCustoComposicao = Campo(tsComposicao, *rc, QStringLiteral("Custo:"), "edtCustoComposicao");
    edtPesoAproximado = Campo(tsComposicao, *rc, QStringLiteral("Peso Aproximado Unitário (KG):"), "edtPesoAproximado");
    edtPesoTotal = Campo(tsComposicao, *rc, QStringLiteral("Peso Total (KG):"), "edtPesoTotal");
    rc->addStretch(1);
    btnExpadirArvoreComposicao = new QPushButton(ExpandirArvore, tsComposicao);
    rc->addWidget(btnExpadirArvoreComposicao);
    voltar(tsComposicao, *rc);
    lc->addLayout(rc);
    pgcPaginas->addTab(tsComposicao, QStringLiteral("Composição (MRP,BOM)"));

    // Processes.
    tsProcessos = new QWidget(pgcPaginas);
    auto* lpr = new QVBoxLayout(tsProcessos);
    lblDetalhesProces = new QLabel(tsProcessos);
    lblDetalhesProces->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lpr->addWidget(lblDetalhesProces);
    vstProcessos = Arvore(tsProcessos, "vstProcessos",
                          {QString(), QStringLiteral("Processos x Etapas"), QStringLiteral("Recurso"),
                           QStringLiteral("Qtde"), QStringLiteral("Un"), QStringLiteral("Valor Unitario"),
                           QStringLiteral("Custo")},
                          {30, 290, 220, 80, 40, 100, 90});
    lpr->addWidget(vstProcessos, 1);
    auto* rp = new QHBoxLayout;
    edtQtdeProcessos = Campo(tsProcessos, *rp, QStringLiteral("Qtde de Registros:"), "edtQtdeProcessos");
    edtCustoProcessos = Campo(tsProcessos, *rp, QStringLiteral("Custo:"), "edtCustoProcessos");
    rp->addStretch(1);
    btnExpadirArvoreProcessos = new QPushButton(ExpandirArvore, tsProcessos);
    rp->addWidget(btnExpadirArvoreProcessos);
    voltar(tsProcessos, *rp);
    lpr->addLayout(rp);
    pgcPaginas->addTab(tsProcessos, QStringLiteral("Processos"));

    // Summary.
    tsResumo = new QWidget(pgcPaginas);
    auto* lr = new QHBoxLayout(tsResumo);
    mmoResumo = new QPlainTextEdit(tsResumo);
    mmoResumo->setObjectName(QStringLiteral("mmoResumo"));
    mmoResumo->setReadOnly(true);
    mmoResumo->setFont(QFont(QStringLiteral("Monospace"), 9));
    mmoResumo->setMinimumWidth(400);
    mmoResumo->setLineWrapMode(QPlainTextEdit::NoWrap);
    lr->addWidget(mmoResumo);
    auto* abas = new QTabWidget(tsResumo);
    chtCustos = new TChart(abas, QStringLiteral("chtCustos"));
    abas->addTab(chtCustos, QStringLiteral("Custos de Produção"));
    lr->addWidget(abas, 1);
    pgcPaginas->addTab(tsResumo, QStringLiteral("Resumo"));
    pgcPaginas->setCurrentWidget(tsFiltros);

    Ligar(edtCodProduto, &TztCustomEdit::Exit, this, &TfrmConCustosProducao::edtCodProdutoExit);
    Ligar(edtLinha, &TztCustomEdit::Exit, this, &TfrmConCustosProducao::edtLinhaExit);
    Ligar(btnFindProduto, &QToolButton::clicked, this, &TfrmConCustosProducao::btnFindProdutoClick);
    Ligar(btnFindLinha, &QToolButton::clicked, this, &TfrmConCustosProducao::btnFindLinhaClick);
    Ligar(btnPesquisar, &QPushButton::clicked, this, &TfrmConCustosProducao::btnPesquisarClick);
    Ligar(btnExpadirArvoreComposicao, &QPushButton::clicked, this,
          [this] { Expandir(*vstComposicao, *btnExpadirArvoreComposicao); });
    Ligar(btnExpadirArvoreProcessos, &QPushButton::clicked, this,
          [this] { Expandir(*vstProcessos, *btnExpadirArvoreProcessos); });
}

void TfrmConCustosProducao::edtCodProdutoExit() {
    const QString codigo = edtCodProduto->Text().trimmed();
    if (StrToInt64Def(codigo, 0) == 0 && QString(codigo).remove(u'0').isEmpty()) {
        edtDescricaoProd->SetText(QString());
        return;
    }
    TComandoProducao q(TDBContext::Compartilhado(),
                       QStringLiteral("select p.adescricao, p.linha_producao_id from produtos p where p.acodproduto = "
                                      ":acodproduto and p.acodempresa = :acodempresa"));
    q.Param("acodproduto", codigo).Param("acodempresa", EmpresaProducao()).Executar();
    if (q.Eof()) {
        edtDescricaoProd->SetText(QStringLiteral("Produto não cadastrado"));
        return;
    }
    edtDescricaoProd->SetText(q.Texto("adescricao"));
    if (edtLinha->AsInteger() == 0 && q.Inteiro("linha_producao_id") > 0) {
        edtLinha->SetAsInteger(q.Inteiro("linha_producao_id"));
        edtLinhaExit();
    }
}

void TfrmConCustosProducao::edtLinhaExit() {
    TLinhaProducao l;
    if (TLinhasProducao::Carregar(TDBContext::Compartilhado(), int(edtLinha->AsInteger()), l)) {
        edtDescricaoLinha->SetText(l.Descricao);
        return;
    }
    edtDescricaoLinha->SetText(QString());
    MostrarAviso(QStringLiteral("Linha de produção não encontrada"));
}

void TfrmConCustosProducao::btnFindProdutoClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 7) || !dados) return;
    edtCodProduto->SetText(dados->GetString(QStringLiteral("codigo")));
    edtCodProduto->setFocus();
}

void TfrmConCustosProducao::btnFindLinhaClick() {
    int codigo = 0;
    if (!TfrmDlgPesquisaLinhaProducao::Pesquisar(codigo)) return;
    edtLinha->SetAsInteger(codigo);
    edtLinha->setFocus();
}

void TfrmConCustosProducao::btnPesquisarClick() {
    vstComposicao->clear();
    vstProcessos->clear();
    mmoResumo->clear();
    const int qtde = int(edtQtdeComp->AsInteger());
    const TCustoProducao r = TCustosProducao::Consultar(TDBContext::Compartilhado(), edtCodProduto->Text(), qtde,
                                                        int(edtLinha->AsInteger()), rbUltimaAquisicao->isChecked());
    FResultado = r;
    lblDetalhesProd->setText(QStringLiteral("Composição de %1 %2 do Produto: %3-%4").arg(qtde).arg(r.Unidade, r.CodProduto,
                                                                                              r.Descricao));
    lblDetalhesProces->setText(QStringLiteral("Processos para %1 %2 do Produto: %3-%4 em LP: %5")
                                   .arg(qtde)
                                   .arg(r.Unidade, r.CodProduto, r.Descricao, r.DescLinha));

    auto* raiz = new QTreeWidgetItem(vstComposicao, {QString(), r.CodProduto + QStringLiteral(" (Árvore da Composição)"),
                                                     r.Descricao, Numero(qtde), r.Unidade, QString(), QString(),
                                                     QString()});
    Negrito(*raiz, 1);
    Direita(*raiz, {3});
    MontarArvoreComposicao(raiz, r.Composicao);
    raiz->setExpanded(true);
    edtQtdeComposicao->SetText(QString::number(r.Composicao.size()));
    edtCustoComposicao->SetText(FormatCurr(QStringLiteral("#,##0.00"), r.CustoMateriais));
    edtPesoAproximado->SetText(Numero(r.PesoUnitario));
    edtPesoTotal->SetText(Numero(r.PesoUnitario * qtde));

    auto* raizP = new QTreeWidgetItem(vstProcessos, {QString(), QStringLiteral("LP: ") + edtLinha->Text() +
                                                                    QStringLiteral(" (Árvore de Processos)"),
                                                     QStringLiteral("Mão Obra/Máquina/Equip"), QString(),
                                                     QStringLiteral("UN"), QString(), QString()});
    Negrito(*raizP, 1);
    for (const TProcessoCusto& p : r.Processos) {
        auto* np = new QTreeWidgetItem(raizP, {QString(), p.Descricao, QString(), Numero(p.Qtde), QStringLiteral("UN"),
                                               Numero(0), Numero(p.Custo)});
        Direita(*np, {3, 5, 6});
        for (int c = 1; c < 7; ++c) np->setForeground(c, QColor(Qt::blue));
        for (const TEtapaCusto& e : p.Etapas) {
            auto* ne = new QTreeWidgetItem(np, {QString(), e.Descricao, e.Recurso, Numero(e.Qtde), e.Un,
                                                Numero(e.ValorUnitario), Numero(e.Custo)});
            Direita(*ne, {3, 5, 6});
            if (e.Qtde > 0) Negrito(*ne, 3);
            if (e.Custo > 0) Negrito(*ne, 6);
        }
    }
    raizP->setExpanded(true);
    edtQtdeProcessos->SetText(QString::number(r.QtdeProcessos));
    edtCustoProcessos->SetText(FormatCurr(QStringLiteral("#,##0.00"), r.CustoProcessos));

    MontarGraficoCustos(r.Custos.MaoDeObra, r.Custos.Maquina, r.Custos.Equipamento, r.CustoMateriais,
                        r.Custos.CustoIndireto + r.Custos.Depreciacao);
    mmoResumo->setPlainText(r.Resumo().join(u'\n'));
    btnExpadirArvoreComposicao->setText(ExpandirArvore);
    pgcPaginas->setCurrentWidget(tsComposicao);
}

void TfrmConCustosProducao::MontarArvoreComposicao(QTreeWidgetItem* Pai, const QList<TNoCustoComposicao>& Itens) {
    for (const TNoCustoComposicao& i : Itens) {
        auto* n = new QTreeWidgetItem(Pai, {QString(), i.Codigo, i.Descricao, Numero(i.Qtde), i.Unid,
                                            FormatCurr(QStringLiteral("0.0000"), i.ValorUnitario),
                                            FormatCurr(QStringLiteral("#,##0.00"), i.Custo), Numero(i.Estoque)});
        Direita(*n, {3, 5, 6, 7});
        // Too little in stock for what is to be made.
        if (i.Estoque < i.Qtde) n->setForeground(7, QColor(Qt::red));
        MontarArvoreComposicao(n, i.Itens);
    }
}

void TfrmConCustosProducao::MontarGraficoCustos(Currency MO, Currency MQ, Currency EQ, Currency Materiais,
                                                Currency Indireto) {
    TChartDescription d;
    d.Title = QStringLiteral("Custos de Produção");
    TChartSeries& s = d.AddSeries(skPie, QStringLiteral("Custos de Produção"));
    s.ValueFormat = QStringLiteral("#,##0.00");
    // A share of nothing draws no slice, only a label over the others.
    const std::pair<Currency, std::pair<const char*, Qt::GlobalColor>> fatias[] = {
        {MO, {"Mão de Obra", Qt::blue}},    {MQ, {"Máquinas", Qt::green}},
        {EQ, {"Equipamentos", Qt::yellow}}, {Materiais, {"Materiais", Qt::red}},
        {Indireto, {"Custo Indireto", Qt::white}}};
    for (const auto& [valor, nome] : fatias)
        if (valor > Currency()) s.Add(valor, QString::fromUtf8(nome.first), nome.second);
    chtCustos->SetDescription(d);
    chtCustos->Refresh();
}

void TfrmConCustosProducao::Expandir(QTreeWidget& Arvore, QPushButton& Botao) {
    if (Botao.text() == ExpandirArvore) {
        Arvore.expandAll();
        Botao.setText(QStringLiteral("Retrair Árvore"));
        return;
    }
    Arvore.collapseAll();
    if (QTreeWidgetItem* raiz = Arvore.topLevelItem(0)) raiz->setExpanded(true);
    Botao.setText(ExpandirArvore);
}

void TfrmConCustosProducao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        if (focusWidget() == edtCodProduto) {
            Key = 0;
            btnFindProdutoClick();
            return;
        }
        if (focusWidget() == edtLinha) {
            Key = 0;
            btnFindLinhaClick();
            return;
        }
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}
