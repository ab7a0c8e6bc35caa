#include "fmConNecesCompraProducao.h"

#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <Math.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <fmDlgPesquisaProduto.h>
#include <uAppCoreExcecoes.h>
#include <ztDialogs.h>

#include <QBrush>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fmConNecesCompraProducao_impl {

QString Dinheiro(::Currency Valor) { return FormatFloat(QStringLiteral("#,##0.00"), Valor.ToDouble()); }
QString Quantidade(double Valor) { return FormatFloat(QStringLiteral("#,##0.00"), Valor); }
// A number typed in a cell, "1.234,5" or "1234.5"; Ok false when it is none.
double Numero(const QString& Texto, bool& Ok) {
    QString t = Texto.trimmed();
    if (t.contains(u',')) t = t.remove(u'.').replace(u',', u'.');
    Ok = true;
    if (t.isEmpty()) return 0;
    return t.toDouble(&Ok);
}
const QString Filtro = QStringLiteral("Arquivos Necessidade de Compra (*.cds)");

}  // namespace fmConNecesCompraProducao_impl

using namespace fmConNecesCompraProducao_impl;

TfrmConNecesCompraProducao::TfrmConNecesCompraProducao(QWidget* Owner)
    : TfrmCustomMDI(Owner), Hoje(QDate::currentDate()) {
    setObjectName(QStringLiteral("frmConNecesCompraProducao"));
    SetCaption(QStringLiteral("Análise da Necessidade de Compra - Produção"));
    SetClientSize(1100, 660);
    SetKeyPreview(true);
    auto* corpo = new QVBoxLayout(this);
    auto* produto = new QHBoxLayout;
    edtCodProduto = new TztEdit(this, QStringLiteral("edtCodProduto"));
    edtCodProduto->setFixedWidth(110);
    edtCodProduto->SetMaxLength(14);
    edtDescricaoProd = CaixaLeitura(this, "edtDescricaoProd");
    edtQtdProduzir = new TztEdit(this, QStringLiteral("edtQtdProduzir"));
    edtQtdProduzir->SetEditStyle(esInteger);
    edtQtdProduzir->setFixedWidth(90);
    btnLancar = new QPushButton(QStringLiteral("Lançar"), this);
    btnLancar->setObjectName(QStringLiteral("btnLancar"));
    produto->addWidget(new QLabel(QStringLiteral("Produto:"), this));
    produto->addWidget(edtCodProduto);
    produto->addWidget(edtDescricaoProd, 1);
    produto->addWidget(new QLabel(QStringLiteral("Qtd. Produzir:"), this));
    produto->addWidget(edtQtdProduzir);
    produto->addWidget(btnLancar);
    corpo->addLayout(produto);
    auto* lista = new QHBoxLayout;
    dbgProdProduzir = new QTableWidget(this);
    dbgProdProduzir->setObjectName(QStringLiteral("dbgProdProduzir"));
    PrepararGrade(*dbgProdProduzir, {{QStringLiteral("Código"), 90},
                                     {QStringLiteral("Referencia"), 100},
                                     {QStringLiteral("Descrição"), 300},
                                     {QStringLiteral("Produzir"), 80}});
    dbgProdProduzir->setFixedHeight(120);
    lista->addWidget(dbgProdProduzir, 1);
    auto* acoes = new QVBoxLayout;
    btnAnalisar = new QPushButton(QStringLiteral("Analisar"), this);
    btnAnalisar->setObjectName(QStringLiteral("btnAnalisar"));
    btnNovo = new QPushButton(QStringLiteral("Novo"), this);
    btnNovo->setObjectName(QStringLiteral("btnNovo"));
    acoes->addWidget(btnAnalisar);
    acoes->addWidget(btnNovo);
    acoes->addStretch(1);
    lista->addLayout(acoes);
    corpo->addLayout(lista);

    pgcNecessidade = new QTabWidget(this);
    auto* necessidade = new QWidget(pgcNecessidade);
    auto* n = new QVBoxLayout(necessidade);
    dbgNecesCompra = new QTableWidget(necessidade);
    dbgNecesCompra->setObjectName(QStringLiteral("dbgNecesCompra"));
    PrepararGrade(*dbgNecesCompra,
                  {{QStringLiteral("Código"), 70},          {QStringLiteral("Referencia"), 80},
                   {QStringLiteral("Descrição"), 200},      {QStringLiteral("Composicao"), 80},
                   {QStringLiteral("Atual"), 70},           {QStringLiteral("Necessária"), 75},
                   {QStringLiteral("Und"), 40},             {QStringLiteral("A Pedir"), 65},
                   {QStringLiteral("Preço Unt."), 75},      {QStringLiteral("IPI (%)"), 55},
                   {QStringLiteral("SubTotal"), 80},        {QStringLiteral("Referencia Forn."), 100},
                   {QStringLiteral("Cod. Forn."), 65},      {QStringLiteral("Fornecedor"), 180},
                   {QStringLiteral("Preço Ult. Compra"), 100}, {QStringLiteral("Qtd. Ult. Compra"), 95},
                   {QStringLiteral("Data Ult. Compra"), 100}});
    dbgNecesCompra->setEditTriggers(QAbstractItemView::AllEditTriggers);
    n->addWidget(dbgNecesCompra, 1);
    auto* rodape = new QHBoxLayout;
    edtTotal = CaixaLeitura(this, "edtTotal");
    edtTotal->setFixedWidth(120);
    auto* resumo = new QPushButton(QStringLiteral("Visualizar Resumo Geral"), necessidade);
    resumo->setObjectName(QStringLiteral("btnResumoGeral"));
    auto* salvar = new QPushButton(QStringLiteral(" Salvar Necessidade"), necessidade);
    salvar->setObjectName(QStringLiteral("btnSalvarNecessidade"));
    auto* recuperar = new QPushButton(QStringLiteral("Recuperar Necessidade"), necessidade);
    recuperar->setObjectName(QStringLiteral("btnRecuperarNecessidade"));
    rodape->addWidget(new QLabel(QStringLiteral("F3 - Pesquisar Fornecedor"), necessidade));
    rodape->addStretch(1);
    rodape->addWidget(resumo);
    rodape->addWidget(salvar);
    rodape->addWidget(recuperar);
    rodape->addWidget(new QLabel(QStringLiteral("Total:"), necessidade));
    rodape->addWidget(edtTotal);
    n->addLayout(rodape);
    pgcNecessidade->addTab(necessidade, QStringLiteral("Necessidade"));

    auto* geral = new QWidget(pgcNecessidade);
    auto* g = new QVBoxLayout(geral);
    vstResumo = new QTreeWidget(geral);
    vstResumo->setObjectName(QStringLiteral("vstResumo"));
    vstResumo->setHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Referência"), QStringLiteral("Descrição"),
                                QStringLiteral("Un"), QStringLiteral("Qtde"), QStringLiteral("Preço"),
                                QStringLiteral("IPI"), QStringLiteral("SubTotal")});
    vstResumo->header()->resizeSection(0, 110);
    vstResumo->header()->resizeSection(2, 300);
    g->addWidget(vstResumo, 1);
    auto* total = new QHBoxLayout;
    edtVrTotal = CaixaLeitura(this, "edtVrTotal");
    edtVrTotal->setFixedWidth(120);
    total->addStretch(1);
    total->addWidget(new QLabel(QStringLiteral("Total:"), geral));
    total->addWidget(edtVrTotal);
    g->addLayout(total);
    pgcNecessidade->addTab(geral, QStringLiteral("Resumo Geral"));
    corpo->addWidget(pgcNecessidade, 1);

    Ligar(edtCodProduto, &TztCustomEdit::Exit, this, &TfrmConNecesCompraProducao::edtCodProdutoExit);
    Ligar(btnLancar, &QPushButton::clicked, this, &TfrmConNecesCompraProducao::btnLancarClick);
    Ligar(btnAnalisar, &QPushButton::clicked, this, &TfrmConNecesCompraProducao::btnAnalisarClick);
    Ligar(btnNovo, &QPushButton::clicked, this, &TfrmConNecesCompraProducao::btnNovoClick);
    Ligar(resumo, &QPushButton::clicked, this, &TfrmConNecesCompraProducao::btnResumoGeralClick);
    Ligar(dbgNecesCompra, &QTableWidget::cellChanged, this, &TfrmConNecesCompraProducao::CelulaAlterada);
    Ligar(salvar, &QPushButton::clicked, this, [this] {
        const QString nome = QStringLiteral("%1-%2 - Necessidade de Compra.cds").arg(Hoje.year()).arg(Hoje.month());
        const QString arquivo = TServicos::Arquivos().SalvarArquivo(QStringLiteral("Salvar Necessidade"), nome, Filtro);
        if (!arquivo.isEmpty()) SalvarNecessidade(arquivo);
    });
    Ligar(recuperar, &QPushButton::clicked, this, [this] {
        const QString arquivo =
            TServicos::Arquivos().AbrirArquivo(QStringLiteral("Recuperar Necessidade"), QString(), Filtro);
        if (!arquivo.isEmpty()) RecuperarNecessidade(arquivo);
    });
}

void TfrmConNecesCompraProducao::edtCodProdutoExit() {
    const QString codigo = edtCodProduto->Text().trimmed();
    edtDescricaoProd->SetText(QString());
    if (codigo.isEmpty()) return;
    const TProdutoProduzir p = Necessidade.ProdutoAcabado(codigo, Hoje.year(), Hoje.month());
    edtDescricaoProd->SetText(p.DescProd);
    edtQtdProduzir->SetAsInteger(qint64(p.QtdProduzir));
}

void TfrmConNecesCompraProducao::btnLancarClick() {
    TProdutoProduzir p = Necessidade.ProdutoAcabado(edtCodProduto->Text().trimmed(), Hoje.year(), Hoje.month());
    p.QtdProduzir = double(edtQtdProduzir->AsInteger());
    try {
        Necessidade.LancarProduto(p);
    } catch (...) {
        edtQtdProduzir->setFocus();
        throw;
    }
    edtCodProduto->SetText(QString());
    edtDescricaoProd->SetText(QString());
    edtQtdProduzir->SetAsInteger(0);
    MostrarProdutos();
    edtCodProduto->setFocus();
}

void TfrmConNecesCompraProducao::MostrarProdutos() {
    const auto& l = Necessidade.Produtos;
    dbgProdProduzir->setRowCount(int(l.size()));
    for (int i = 0; i < l.size(); ++i) {
        Celula(*dbgProdProduzir, i, 0, l[i].CodProd);
        Celula(*dbgProdProduzir, i, 1, l[i].RefProd);
        Celula(*dbgProdProduzir, i, 2, l[i].DescProd);
        Celula(*dbgProdProduzir, i, 3, TextoQuantidade(l[i].QtdProduzir), true);
    }
}

void TfrmConNecesCompraProducao::btnAnalisarClick() {
    // Whatever stops the analysis, the screen shows the list as it is left.
    const auto mostrar = qScopeGuard([this] {
        MostrarNecessidades();
        pgcNecessidade->setCurrentIndex(0);
        dbgNecesCompra->setCurrentCell(0, colAPedir);
    });
    Necessidade.Analisar();
}

void TfrmConNecesCompraProducao::MostrarNecessidades() {
    FMostrando = true;
    const auto fim = qScopeGuard([this] { FMostrando = false; });
    const auto& l = Necessidade.Necessidades;
    dbgNecesCompra->setRowCount(int(l.size()));
    const QColor destaque = palette().color(QPalette::ToolTipBase);
    for (int i = 0; i < l.size(); ++i) {
        const TNecesCompra& n = l[i];
        const QStringList textos = {n.CodProd,
                                    n.RefProd,
                                    n.DescProd,
                                    Quantidade(n.QtdComposicao),
                                    Quantidade(n.QtdAtual),
                                    Quantidade(n.QtdNecessaria),
                                    n.UndMedida,
                                    Quantidade(n.QtdAPedir),
                                    FormatFloat(QStringLiteral("#,##0.00##"), n.PrecoProd.ToDouble()),
                                    Quantidade(n.IPIprod),
                                    Dinheiro(n.SubTotal()),
                                    n.RefProdForn,
                                    n.CodFornecedor ? QString::number(n.CodFornecedor) : QString(),
                                    n.DescFornecedor,
                                    FormatFloat(QStringLiteral("#,##0.00##"), n.VrUltCompra.ToDouble()),
                                    Quantidade(n.QtdUltCompra),
                                    TextoDataHora(n.DataUltCompra)};
        for (int c = 0; c < textos.size(); ++c) {
            const bool numero = (c >= 3 && c <= 10 && c != colUnd) || c == colCodForn || c == 14 || c == 15;
            Celula(*dbgNecesCompra, i, c, textos[c], numero);
            QTableWidgetItem* it = dbgNecesCompra->item(i, c);
            const bool editavel = c == colUnd || (c >= colAPedir && c <= colCodForn && c != colSubTotal);
            it->setFlags(editavel ? it->flags() | Qt::ItemIsEditable : it->flags() & ~Qt::ItemIsEditable);
            if (editavel && c != colUnd) it->setBackground(destaque);
        }
        if (n.QtdAtual == 0) dbgNecesCompra->item(i, 4)->setForeground(Qt::red);
    }
    edtTotal->SetText(Dinheiro(Necessidade.Total()));
}

void TfrmConNecesCompraProducao::CelulaAlterada(int Linha, int Coluna) {
    if (FMostrando || Linha >= Necessidade.Necessidades.size()) return;
    // The row is shown again from what it keeps, refused or not.
    const auto mostrar = qScopeGuard([this] { MostrarNecessidades(); });
    TNecesCompra& n = Necessidade.Necessidades[Linha];
    const QString texto = dbgNecesCompra->item(Linha, Coluna)->text();
    bool ok = true;
    switch (Coluna) {
    case colUnd: Necessidade.TrocarUnidade(Linha, texto.trimmed().toUpper()); break;
    case colAPedir:
    case colPreco:
    case colIPI: {
        const double v = Numero(texto, ok);
        const double qtde = Coluna == colAPedir ? (ok ? v : -1) : n.QtdAPedir;
        const ::Currency preco = Coluna == colPreco ? ::Currency(ok ? v : -1.0) : n.PrecoProd;
        const double ipi = Coluna == colIPI ? (ok ? v : -1) : n.IPIprod;
        Necessidade.DefinirPedido(Linha, qtde, preco, ipi);
        break;
    }
    case colRefForn: n.RefProdForn = texto.trimmed().toUpper(); break;
    case colCodForn: Necessidade.DefinirFornecedor(Linha, int(StrToInt64Def(texto.trimmed(), 0))); break;
    default: break;
    }
}

void TfrmConNecesCompraProducao::btnResumoGeralClick() {
    if (Necessidade.Necessidades.isEmpty()) {
        pgcNecessidade->setCurrentIndex(0);
        throw uAppCore::EValidationError(QStringLiteral("Não há itens para analisar o resumo"));
    }
    const QList<TFornecedorResumo> resumo = Necessidade.MontarResumo();
    vstResumo->clear();
    if (resumo.isEmpty()) {
        pgcNecessidade->setCurrentIndex(0);
        throw uAppCore::EValidationError(
            QStringLiteral("É necessário informar uma quantidade na coluna 'A Pedir' e um valor na coluna 'Preço Unt.'"));
    }
    ::Currency total;
    for (const TFornecedorResumo& f : resumo) {
        auto* no = new QTreeWidgetItem(vstResumo, {QString::number(f.CodFornecedor), QString(), f.DescFornecedor,
                                                   QString(), QString(), QString(), QString(), Dinheiro(f.SubTotal)});
        QFont negrito = no->font(0);
        negrito.setBold(true);
        for (int c : {0, 2, 7}) no->setFont(c, negrito);
        for (const TNecesCompra& n : f.Itens)
            new QTreeWidgetItem(no, {n.CodProd, n.RefProd, n.DescProd, n.UndMedida, Quantidade(n.QtdAPedir),
                                     Dinheiro(n.PrecoProd), Quantidade(n.IPIprod), Dinheiro(n.SubTotal())});
        total += f.SubTotal;
    }
    vstResumo->expandAll();
    edtVrTotal->SetText(Dinheiro(total));
    pgcNecessidade->setCurrentIndex(1);
}

void TfrmConNecesCompraProducao::SalvarNecessidade(const QString& Arquivo) { Necessidade.Salvar(Arquivo); }

void TfrmConNecesCompraProducao::RecuperarNecessidade(const QString& Arquivo) {
    Necessidade.Recuperar(Arquivo);
    MostrarNecessidades();
    pgcNecessidade->setCurrentIndex(0);
}

void TfrmConNecesCompraProducao::btnNovoClick() {
    Necessidade.Limpar();
    edtCodProduto->SetText(QString());
    edtDescricaoProd->SetText(QString());
    edtQtdProduzir->SetAsInteger(0);
    MostrarProdutos();
    MostrarNecessidades();
    vstResumo->clear();
    edtVrTotal->SetText(QString());
    pgcNecessidade->setCurrentIndex(0);
    edtCodProduto->setFocus();
}

void TfrmConNecesCompraProducao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && focusWidget() == edtCodProduto) {
        Key = 0;
        IBundlePtr dados;
        if (TfrmDlgPesquisaProduto::Pesquisar(dados, 7) && dados) {
            edtCodProduto->SetText(dados->GetString(QStringLiteral("codigo")));
            edtCodProduto->setFocus();
        }
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}
