#include "fmConNecesCompraProducao.h"

#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <Math.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <fmDlgPesquisaProduto.h>
#include <uAppCoreExcecoes.h>
#include <ztDialogs.h>

#include <DBClient.h>
#include <DBGrids.h>
#include <fmDlgPesquisaForn.h>
#include <mxDCDBGridExport.h>

#include <QBrush>
#include <QComboBox>
#include <QFont>
#include <QPlainTextEdit>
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

QString Dinheiro(::Currency Valor) { return FormatCurr(QStringLiteral("#,##0.00"), Valor); }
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
const QString SemValores =
    QStringLiteral("É necessário informar uma quantidade na coluna 'A Pedir' e um valor na coluna 'Preço Unt.'");

}  // namespace fmConNecesCompraProducao_impl

using namespace fmConNecesCompraProducao_impl;

TfrmConNecesCompraProducao::TServicos& TfrmConNecesCompraProducao::Servicos() {
    static TServicos servicos;
    return servicos;
}

TfrmConNecesCompraProducao::TfrmConNecesCompraProducao(QWidget* Owner)
    : TfrmCustomMDI(Owner), Hoje(ToQDate(Date())) {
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
    auto* necessidade = tbsNecessidade = new QWidget(pgcNecessidade);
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
    auto* analitico = new QPushButton(QStringLiteral("Visualizar Resumo Analítico"), necessidade);
    analitico->setObjectName(QStringLiteral("btnResumoAnalitico"));
    auto* salvar = new QPushButton(QStringLiteral(" Salvar Necessidade"), necessidade);
    salvar->setObjectName(QStringLiteral("btnSalvarNecessidade"));
    auto* recuperar = new QPushButton(QStringLiteral("Recuperar Necessidade"), necessidade);
    recuperar->setObjectName(QStringLiteral("btnRecuperarNecessidade"));
    rodape->addWidget(new QLabel(QStringLiteral("F3 - Pesquisar Fornecedor"), necessidade));
    rodape->addStretch(1);
    rodape->addWidget(resumo);
    rodape->addWidget(salvar);
    rodape->addWidget(recuperar);
    rodape->addWidget(analitico);
    rodape->addWidget(new QLabel(QStringLiteral("Total:"), necessidade));
    rodape->addWidget(edtTotal);
    n->addLayout(rodape);
    pgcNecessidade->addTab(necessidade, QStringLiteral("Necessidade"));

    tbsResumoAnalitico = new QWidget(pgcNecessidade);
    auto* a = new QVBoxLayout(tbsResumoAnalitico);
    auto* fornecedor = new QHBoxLayout;
    cboFornecedor = new QComboBox(tbsResumoAnalitico);
    cboFornecedor->setObjectName(QStringLiteral("cboFornecedor"));
    cboFornecedor->setMinimumWidth(360);
    fornecedor->addWidget(new QLabel(QStringLiteral("Fornecedor:"), tbsResumoAnalitico));
    fornecedor->addWidget(cboFornecedor);
    fornecedor->addStretch(1);
    a->addLayout(fornecedor);
    a->addWidget(new QLabel(QStringLiteral("Ítens:"), tbsResumoAnalitico));
    dbgResumo = new QTableWidget(tbsResumoAnalitico);
    dbgResumo->setObjectName(QStringLiteral("dbgResumo"));
    PrepararGrade(*dbgResumo, {{QStringLiteral("Código"), 80},
                               {QStringLiteral("Referencia"), 100},
                               {QStringLiteral("Referencia Forn."), 110},
                               {QStringLiteral("Descrição"), 280},
                               {QStringLiteral("Und"), 40},
                               {QStringLiteral("Qtd"), 70},
                               {QStringLiteral("Preço Unt."), 80},
                               {QStringLiteral("IPI (%)"), 60},
                               {QStringLiteral("SubTotal"), 90}});
    a->addWidget(dbgResumo, 1);
    auto* pedido = new QHBoxLayout;
    lblItens = new QLabel(tbsResumoAnalitico);
    lblItens->setObjectName(QStringLiteral("lblItens"));
    edtTotalResumoAnalitico = CaixaLeitura(this, "edtTotalResumoAnalitico");
    edtTotalResumoAnalitico->setFixedWidth(120);
    btnGerarPedidoCompra = new QPushButton(QStringLiteral("Gerar Pedido Compra"), tbsResumoAnalitico);
    btnGerarPedidoCompra->setObjectName(QStringLiteral("btnGerarPedidoCompra"));
    pedido->addWidget(lblItens);
    pedido->addStretch(1);
    pedido->addWidget(btnGerarPedidoCompra);
    pedido->addWidget(new QLabel(QStringLiteral("Total:"), tbsResumoAnalitico));
    pedido->addWidget(edtTotalResumoAnalitico);
    a->addLayout(pedido);
    a->addWidget(new QLabel(
        QStringLiteral("Histórico Temporário dos Últimos Lançamentos dos Pedidos de Compra:"), tbsResumoAnalitico));
    mmoResumo = new QPlainTextEdit(tbsResumoAnalitico);
    mmoResumo->setObjectName(QStringLiteral("mmoResumo"));
    mmoResumo->setReadOnly(true);
    mmoResumo->setFixedHeight(80);
    a->addWidget(mmoResumo);
    pgcNecessidade->addTab(tbsResumoAnalitico, QStringLiteral("Resumo Analítico"));

    auto* geral = tbsResumoGeral = new QWidget(pgcNecessidade);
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
    btnGerarPlanilhaCotacao = new QPushButton(QStringLiteral("Gerar Planilha de Cotação"), geral);
    btnGerarPlanilhaCotacao->setObjectName(QStringLiteral("btnGerarPlanilhaCotacao"));
    total->addWidget(btnGerarPlanilhaCotacao);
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
    Ligar(analitico, &QPushButton::clicked, this, &TfrmConNecesCompraProducao::btnResumoAnaliticoClick);
    Ligar(cboFornecedor, &QComboBox::activated, this, &TfrmConNecesCompraProducao::cboFornecedorChange);
    Ligar(btnGerarPedidoCompra, &QPushButton::clicked, this, &TfrmConNecesCompraProducao::btnGerarPedidoCompraClick);
    Ligar(btnGerarPlanilhaCotacao, &QPushButton::clicked, this, [this] { GerarPlanilhaCotacao(); });
    // Choosing a summary's tab builds it as its button does.
    Ligar(pgcNecessidade, &QTabWidget::currentChanged, this, [this](int) {
        if (FTrocandoAba) return;
        if (pgcNecessidade->currentWidget() == tbsResumoAnalitico) btnResumoAnaliticoClick();
        if (pgcNecessidade->currentWidget() == tbsResumoGeral) btnResumoGeralClick();
    });
    Ligar(dbgNecesCompra, &QTableWidget::cellChanged, this, &TfrmConNecesCompraProducao::CelulaAlterada);
    Ligar(salvar, &QPushButton::clicked, this, [this] {
        const QString nome = QStringLiteral("%1-%2 - Necessidade de Compra.cds").arg(Hoje.year()).arg(Hoje.month());
        const QString arquivo = ::TServicos::Arquivos().SalvarArquivo(QStringLiteral("Salvar Necessidade"), nome, Filtro);
        if (!arquivo.isEmpty()) SalvarNecessidade(arquivo);
    });
    Ligar(recuperar, &QPushButton::clicked, this, [this] {
        const QString arquivo =
            ::TServicos::Arquivos().AbrirArquivo(QStringLiteral("Recuperar Necessidade"), QString(), Filtro);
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
        MostrarAba(tbsNecessidade);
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
                                    FormatCurr(QStringLiteral("#,##0.00##"), n.PrecoProd),
                                    Quantidade(n.IPIprod),
                                    Dinheiro(n.SubTotal()),
                                    n.RefProdForn,
                                    n.CodFornecedor ? QString::number(n.CodFornecedor) : QString(),
                                    n.DescFornecedor,
                                    FormatCurr(QStringLiteral("#,##0.00##"), n.VrUltCompra),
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
    vstResumo->clear();
    ExigirResumo(QStringLiteral("Não há itens para analisar o resumo"));
    const QList<TFornecedorResumo> resumo = Necessidade.MontarResumo();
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
    MostrarAba(tbsResumoGeral);
}

void TfrmConNecesCompraProducao::SalvarNecessidade(const QString& Arquivo) { Necessidade.Salvar(Arquivo); }

void TfrmConNecesCompraProducao::RecuperarNecessidade(const QString& Arquivo) {
    Necessidade.Recuperar(Arquivo);
    MostrarNecessidades();
    MostrarAba(tbsNecessidade);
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
    // The history of the orders started stays until the screen closes.
    cboFornecedor->clear();
    dbgResumo->setRowCount(0);
    lblItens->clear();
    edtTotalResumoAnalitico->SetText(QString());
    MostrarAba(tbsNecessidade);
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
    const bool naGrade = focusWidget() == dbgNecesCompra || dbgNecesCompra->isAncestorOf(focusWidget());
    if (Key == VK_F3 && Shift == 0 && naGrade) {
        Key = 0;
        PesquisarFornecedor();
        return;
    }
    if (Key == VK_RETURN && Shift == 0 && naGrade && dbgNecesCompra->currentRow() >= 0) {
        Key = 0;
        // A cell being typed in keeps what was typed before the move.
        dbgNecesCompra->setFocus();
        const auto [linha, coluna] =
            CelulaSeguinte(dbgNecesCompra->currentRow(), dbgNecesCompra->currentColumn(), dbgNecesCompra->rowCount());
        dbgNecesCompra->setCurrentCell(linha, coluna);
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}

void TfrmConNecesCompraProducao::MostrarAba(QWidget* Aba) {
    FTrocandoAba = true;
    const auto fim = qScopeGuard([this] { FTrocandoAba = false; });
    pgcNecessidade->setCurrentWidget(Aba);
}

void TfrmConNecesCompraProducao::ExigirResumo(const QString& ListaVazia) {
    if (Necessidade.Necessidades.isEmpty()) {
        MostrarAba(tbsNecessidade);
        throw uAppCore::EValidationError(ListaVazia);
    }
    if (Necessidade.MontarResumo().isEmpty()) {
        MostrarAba(tbsNecessidade);
        throw uAppCore::EValidationError(SemValores);
    }
}

void TfrmConNecesCompraProducao::btnResumoAnaliticoClick() {
    ExigirResumo(QStringLiteral("Não há itens para gerar o pedido de compra"));
    cboFornecedor->clear();
    // The name is the caption; the code, kept with it, picks the rows.
    for (const TFornecedorResumo& r : Necessidade.MontarResumo()) cboFornecedor->addItem(r.DescFornecedor, r.CodFornecedor);
    cboFornecedor->setCurrentIndex(0);
    cboFornecedorChange();
    MostrarAba(tbsResumoAnalitico);
}

void TfrmConNecesCompraProducao::cboFornecedorChange() {
    const QList<TNecesCompra> linhas = Necessidade.ResumoAnalitico(cboFornecedor->currentData().toInt());
    dbgResumo->setRowCount(int(linhas.size()));
    ::Currency total;
    for (int i = 0; i < linhas.size(); ++i) {
        const TNecesCompra& n = linhas[i];
        const QStringList textos = {n.CodProd,       n.RefProd,
                                    n.RefProdForn,   n.DescProd,
                                    n.UndMedida,     Quantidade(n.QtdAPedir),
                                    FormatCurr(QStringLiteral("#,##0.00##"), n.PrecoProd),
                                    Quantidade(n.IPIprod), Dinheiro(n.SubTotal())};
        for (int c = 0; c < textos.size(); ++c) Celula(*dbgResumo, i, c, textos[c], c >= 5);
        total += n.SubTotal();
    }
    if (!linhas.isEmpty()) dbgResumo->setCurrentCell(0, 0);
    lblItens->setText(QStringLiteral("Ítens: %1").arg(linhas.size()));
    edtTotalResumoAnalitico->SetText(Dinheiro(total));
}

void TfrmConNecesCompraProducao::btnGerarPedidoCompraClick() {
    const TPedidoCompraNecessidade pedido = Necessidade.PedidoCompra(cboFornecedor->currentData().toInt());
    if (!Servicos().AbrirPedidoCompra)
        throw uAppCore::EValidationError(QStringLiteral("O lançamento de pedidos de compra não está disponível."));
    Servicos().AbrirPedidoCompra(pedido);
    mmoResumo->appendPlainText(QStringLiteral("%1 - %2 - %3 - %4")
                                   .arg(pedido.CodFornecedor)
                                   .arg(pedido.DescFornecedor, edtTotalResumoAnalitico->Text(), DateTimeToStr(Now())));
}

bool TfrmConNecesCompraProducao::GerarPlanilhaCotacao(const QString& Arquivo) {
    ExigirResumo(QStringLiteral("Não há itens para analisar o resumo"));
    // The quotation asks prices of every supplier: no prices or totals go out.
    static const std::pair<const char*, const char*> colunas[] = {{"CodProd", "Código"},
                                                                  {"RefProd", "Referencia"},
                                                                  {"RefProdForn", "Referencia Forn."},
                                                                  {"DescProd", "Descrição"},
                                                                  {"UndMedida", "Und"},
                                                                  {"QtdAPedir", "Qtd"}};
    TClientDataSet resumo;
    for (const auto& [campo, titulo] : colunas) {
        if (qstrcmp(campo, "QtdAPedir") == 0)
            resumo.FieldDefs().Add(QLatin1String(campo), ftFloat);
        else
            resumo.FieldDefs().Add(QLatin1String(campo), ftString, 100);
    }
    resumo.CreateDataSet();
    for (const TFornecedorResumo& f : Necessidade.MontarResumo())
        for (const TNecesCompra& n : f.Itens) {
            resumo.Append();
            resumo.FieldByName(QStringLiteral("CodProd")).SetAsString(n.CodProd);
            resumo.FieldByName(QStringLiteral("RefProd")).SetAsString(n.RefProd);
            resumo.FieldByName(QStringLiteral("RefProdForn")).SetAsString(n.RefProdForn);
            resumo.FieldByName(QStringLiteral("DescProd")).SetAsString(n.DescProd);
            resumo.FieldByName(QStringLiteral("UndMedida")).SetAsString(n.UndMedida);
            resumo.FieldByName(QStringLiteral("QtdAPedir")).SetAsFloat(n.QtdAPedir);
            resumo.Post();
        }
    resumo.First();
    TDataSource fonte;
    fonte.SetDataSet(&resumo);
    TDBGrid grade;
    grade.SetDataSource(&fonte);
    for (const auto& [campo, titulo] : colunas) grade.Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo));
    TmxDCDBGridExport exportador;
    exportador.SetDBGrid(&grade);
    exportador.ExportType = xtExcel;
    exportador.Options = xoFooterLine | xoHeaderLine | xoShowExportDate | xoShowHeader | xoShowProgress | xoUseAlignments;
    exportador.Messages.Caption = QStringLiteral("Exportando DataSet");
    exportador.Messages.DocumentoSalvo = QStringLiteral("Salvar documento");
    exportador.FileName = Arquivo;
    return Arquivo.isEmpty() ? exportador.Execute() : exportador.Export();
}

void TfrmConNecesCompraProducao::PesquisarFornecedor() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirFornecedores=True;"), false) || !dados)
        return;
    const int linha = dbgNecesCompra->currentRow();
    if (Necessidade.Necessidades.isEmpty() || linha < 0 || linha >= Necessidade.Necessidades.size()) return;
    Necessidade.Necessidades[linha].CodFornecedor = int(dados->GetInteger(QStringLiteral("codigo")));
    Necessidade.Necessidades[linha].DescFornecedor = dados->GetString(QStringLiteral("nome"));
    MostrarNecessidades();
    dbgNecesCompra->setCurrentCell(linha, colCodForn);
}

std::pair<int, int> TfrmConNecesCompraProducao::CelulaSeguinte(int Linha, int Coluna, int Linhas) {
    int coluna = Coluna + 1;
    if (coluna == colSubTotal) ++coluna;
    if (coluna <= colCodForn) return {Linha, coluna};
    return {std::min(Linha + 1, std::max(Linhas - 1, 0)), colAPedir};
}
