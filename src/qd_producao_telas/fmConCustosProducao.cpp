#include "fmConCustosProducao.h"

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

QTreeWidget* Arvore(QWidget* Pai, const char* Nome, const QStringList& Colunas, const QList<int>& Larguras) {
    auto* t = new QTreeWidget(Pai);
    t->setObjectName(QLatin1String(Nome));
    t->setColumnCount(int(Colunas.size()));
    t->setHeaderLabels(Colunas);
    for (int i = 0; i < Larguras.size(); ++i) t->setColumnWidth(i, Larguras[i]);
    t->setTreePosition(1);
    return t;
}

const QString ExpandirArvore = QStringLiteral("Expandir Árvore");

}  // namespace fmConCustosProducao_impl

using namespace fmConCustosProducao_impl;

TfrmConCustosProducao::TfrmConCustosProducao(QWidget* Owner)
    : TfrmCustomConProducao(Owner, QStringLiteral("frmConCustosProducao"),
                            QStringLiteral("Custo de Composição e processos de produção")) {
    SetCaption(QStringLiteral("Composição e processos com custo"));
    auto* preco = new QGroupBox(QStringLiteral("Considerar"), tsFiltros);
    auto* lp = new QHBoxLayout(preco);
    rbCustoMedio = new QRadioButton(QStringLiteral("Custo Médio"), preco);
    rbUltimaAquisicao = new QRadioButton(QStringLiteral("Ultima Aquisição"), preco);
    rbUltimaAquisicao->setChecked(true);
    lp->addWidget(rbCustoMedio);
    lp->addWidget(rbUltimaAquisicao);
    lp->addStretch(1);
    FFiltros->addWidget(preco, 3, 1);

    // Composition.
    tsComposicao = new QWidget(pgcPaginas);
    auto* lc = new QVBoxLayout(tsComposicao);
    lblDetalhesProd = new QLabel(tsComposicao);
    lblDetalhesProd->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lc->addWidget(lblDetalhesProd);
    vstComposicao = Arvore(tsComposicao, "vstComposicao",
                           {QString(), QString::fromUtf8("Código"), QStringLiteral("Descrição "), QStringLiteral("Qtde"),
                            QStringLiteral("Un"), QString::fromUtf8("Valor Unitário"), QStringLiteral("Custo"),
                            QStringLiteral("Estoque")},
                           {30, 260, 230, 80, 40, 100, 90, 80});
    lc->addWidget(vstComposicao, 1);
    auto* rc = new QHBoxLayout;
    edtQtdeComposicao = Campo(tsComposicao, *rc, QStringLiteral("Qtde de Registros:"), "edtQtdeComposicao");
    edtCustoComposicao = Campo(tsComposicao, *rc, QStringLiteral("Custo:"), "edtCustoComposicao");
    edtPesoAproximado = Campo(tsComposicao, *rc, QStringLiteral("Peso Aproximado Unitário (KG):"), "edtPesoAproximado");
    edtPesoTotal = Campo(tsComposicao, *rc, QStringLiteral("Peso Total (KG):"), "edtPesoTotal");
    rc->addStretch(1);
    btnExpadirArvoreComposicao = new QPushButton(ExpandirArvore, tsComposicao);
    rc->addWidget(btnExpadirArvoreComposicao);
    btnImpressaoComposicao = BotaoImpressao(tsComposicao, *rc, vstComposicao, lblDetalhesProd);
    BotaoVoltar(tsComposicao, *rc);
    lc->addLayout(rc);
    pgcPaginas->addTab(tsComposicao, QStringLiteral("Composição (MRP,BOM)"));

    // Processes.
    btnExpadirArvoreProcessos = new QPushButton(ExpandirArvore, this);
    tsProcessos = NovaAbaProcessos(lblDetalhesProces, vstProcessos, edtQtdeProcessos, edtCustoProcessos,
                                   btnExpadirArvoreProcessos);

    // Summary.
    tsResumo = NovaAbaResumo(mmoResumo, chtCustos, "chtCustos", QStringLiteral("Custos de Produção"));
    pgcPaginas->setCurrentWidget(tsFiltros);

    Ligar(btnExpadirArvoreComposicao, &QPushButton::clicked, this,
          [this] { ExpandirOuRetrair(*vstComposicao, *btnExpadirArvoreComposicao); });
    Ligar(btnExpadirArvoreProcessos, &QPushButton::clicked, this,
          [this] { ExpandirOuRetrair(*vstProcessos, *btnExpadirArvoreProcessos); });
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

    MontarArvoreProcessos(*vstProcessos, r.Processos);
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

void ExpandirOuRetrair(QTreeWidget& Arvore, QPushButton& Botao) {
    if (Botao.text() == ExpandirArvore) {
        Arvore.expandAll();
        Botao.setText(QStringLiteral("Retrair Árvore"));
        return;
    }
    Arvore.collapseAll();
    if (QTreeWidgetItem* raiz = Arvore.topLevelItem(0)) raiz->setExpanded(true);
    Botao.setText(ExpandirArvore);
}
