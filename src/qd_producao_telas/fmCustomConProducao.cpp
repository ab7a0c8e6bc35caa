#include "fmCustomConProducao.h"

#include "fmDlgPesquisaLinhaProducao.h"
#include "uImpressaoArvore.h"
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

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

QString TfrmCustomConProducao::Numero(double V) { return FormatFloat(QStringLiteral("#,##0.00"), V); }

namespace fmCustomConProducao_impl {
QString ValorArvore(::Currency V) { return FormatCurr(QStringLiteral("#,##0.00"), V); }
}  // namespace fmCustomConProducao_impl

using fmCustomConProducao_impl::ValorArvore;

void TfrmCustomConProducao::Direita(QTreeWidgetItem& No, std::initializer_list<int> Colunas) {
    for (int c : Colunas) No.setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

void TfrmCustomConProducao::Negrito(QTreeWidgetItem& No, int Coluna) {
    QFont f = No.font(Coluna);
    f.setBold(true);
    No.setFont(Coluna, f);
}

TfrmCustomConProducao::TfrmCustomConProducao(QWidget* Owner, const QString& Nome, const QString& Titulo)
    : TfrmCustomMDI(Owner), FTitulo(Titulo) {
    setObjectName(Nome);
    SetClientSize(980, 620);
    SetKeyPreview(true);
    auto* corpo = new QVBoxLayout(this);
    auto* titulo = new QLabel(Titulo, this);
    titulo->setStyleSheet(
        QStringLiteral("background: black; color: white; font-weight: bold; font-size: 12pt; padding: 6px;"));
    corpo->addWidget(titulo);
    pgcPaginas = new QTabWidget(this);
    corpo->addWidget(pgcPaginas, 1);

    tsFiltros = new QWidget(pgcPaginas);
    auto* lf = new QVBoxLayout(tsFiltros);
    auto* grupo = new QGroupBox(QStringLiteral("FILTROS"), tsFiltros);
    FFiltros = new QGridLayout(grupo);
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
    const auto linha = [&](int Linha, const QString& Rotulo, QWidget* A, QWidget* B, QWidget* C) {
        FFiltros->addWidget(new QLabel(Rotulo, grupo), Linha, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(A);
        if (B) h->addWidget(B);
        if (C)
            h->addWidget(C, 1);
        else
            h->addStretch(1);
        FFiltros->addLayout(h, Linha, 1);
    };
    linha(0, QStringLiteral("Produto:"), edtCodProduto, btnFindProduto, edtDescricaoProd);
    linha(1, QStringLiteral("Qtde a compor:"), edtQtdeComp, nullptr, nullptr);
    linha(2, QStringLiteral("Linha de Produção/Montagem:"), edtLinha, btnFindLinha, edtDescricaoLinha);
    btnPesquisar = new QPushButton(QStringLiteral("&Gerar consulta"), grupo);
    FFiltros->addWidget(btnPesquisar, 10, 1, Qt::AlignLeft);
    lf->addWidget(grupo);
    lf->addStretch(1);
    pgcPaginas->addTab(tsFiltros, QStringLiteral("Filtros"));

    Ligar(edtCodProduto, &TztCustomEdit::Exit, this, &TfrmCustomConProducao::edtCodProdutoExit);
    Ligar(edtLinha, &TztCustomEdit::Exit, this, &TfrmCustomConProducao::edtLinhaExit);
    Ligar(btnFindProduto, &QToolButton::clicked, this, &TfrmCustomConProducao::btnFindProdutoClick);
    Ligar(btnFindLinha, &QToolButton::clicked, this, &TfrmCustomConProducao::btnFindLinhaClick);
    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
}

void TfrmCustomConProducao::edtCodProdutoExit() {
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

void TfrmCustomConProducao::edtLinhaExit() {
    TLinhaProducao l;
    if (TLinhasProducao::Carregar(TDBContext::Compartilhado(), int(edtLinha->AsInteger()), l)) {
        edtDescricaoLinha->SetText(l.Descricao);
        return;
    }
    edtDescricaoLinha->SetText(QString());
    LinhaNaoEncontrada();
}

void TfrmCustomConProducao::LinhaNaoEncontrada() { MostrarAviso(QStringLiteral("Linha de produção não encontrada")); }

void TfrmCustomConProducao::btnFindProdutoClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 7) || !dados) return;
    edtCodProduto->SetText(dados->GetString(QStringLiteral("codigo")));
    edtCodProduto->setFocus();
}

void TfrmCustomConProducao::btnFindLinhaClick() {
    int codigo = 0;
    if (!TfrmDlgPesquisaLinhaProducao::Pesquisar(codigo)) return;
    edtLinha->SetAsInteger(codigo);
    edtLinha->setFocus();
}

QTreeWidget* TfrmCustomConProducao::NovaArvoreProcessos(QWidget* Pai) {
    auto* t = new QTreeWidget(Pai);
    t->setObjectName(QStringLiteral("vstProcessos"));
    const QStringList colunas{QString(),
                              QStringLiteral("Processos x Etapas"),
                              QStringLiteral("Recurso"),
                              QStringLiteral("Qtde"),
                              QStringLiteral("Un"),
                              QStringLiteral("Valor Unitario"),
                              QStringLiteral("Custo")};
    t->setColumnCount(int(colunas.size()));
    t->setHeaderLabels(colunas);
    const int larguras[] = {30, 290, 220, 80, 40, 100, 90};
    for (int i = 0; i < 7; ++i) t->setColumnWidth(i, larguras[i]);
    t->setTreePosition(1);
    return t;
}

void TfrmCustomConProducao::MontarArvoreProcessos(QTreeWidget& Arvore, const QList<TProcessoCusto>& Processos) {
    Arvore.clear();
    auto* raiz = new QTreeWidgetItem(&Arvore, {QString(), QStringLiteral("LP: ") + edtLinha->Text() +
                                                              QStringLiteral(" (Árvore de Processos)"),
                                               QStringLiteral("Mão Obra/Máquina/Equip"), QString(),
                                               QStringLiteral("UN"), QString(), QString()});
    Negrito(*raiz, 1);
    for (const TProcessoCusto& p : Processos) {
        auto* np = new QTreeWidgetItem(raiz, {QString(), p.Descricao, QString(), Numero(p.Qtde), QStringLiteral("UN"),
                                              Numero(0), ValorArvore(p.Custo)});
        Direita(*np, {3, 5, 6});
        for (int c = 1; c < 7; ++c) np->setForeground(c, QColor(Qt::blue));
        for (const TEtapaCusto& e : p.Etapas) {
            auto* ne = new QTreeWidgetItem(np, {QString(), e.Descricao, e.Recurso, Numero(e.Qtde), e.Un,
                                                ValorArvore(e.ValorUnitario), ValorArvore(e.Custo)});
            Direita(*ne, {3, 5, 6});
            if (e.Qtde > 0) Negrito(*ne, 3);
            if (e.Custo > Currency()) Negrito(*ne, 6);
        }
    }
    raiz->setExpanded(true);
}

TztEdit* TfrmCustomConProducao::Campo(QWidget* Pai, QHBoxLayout& Linha, const QString& Rotulo, const char* Nome) {
    Linha.addWidget(new QLabel(Rotulo, Pai));
    TztEdit* e = CaixaLeitura(Pai, Nome);
    e->setFixedWidth(110);
    e->setAlignment(Qt::AlignRight);
    Linha.addWidget(e);
    return e;
}

void TfrmCustomConProducao::BotaoVoltar(QWidget* Pai, QHBoxLayout& Linha) {
    auto* b = new QPushButton(QStringLiteral("&Voltar"), Pai);
    Linha.addWidget(b);
    Ligar(b, &QPushButton::clicked, this, [this] { pgcPaginas->setCurrentWidget(tsFiltros); });
}

QPushButton* TfrmCustomConProducao::BotaoImpressao(QWidget* Pai, QHBoxLayout& Linha, QTreeWidget*& Arvore,
                                                   QLabel*& Detalhe) {
    auto* b = new QPushButton(QStringLiteral("&Impressão"), Pai);
    Linha.addWidget(b);
    // By reference: the tree and label are the screen's members, set after the tab is built.
    Ligar(b, &QPushButton::clicked, this, [this, &Arvore, &Detalhe] {
        if (Arvore) ImprimirArvore(*Arvore, FTitulo, Detalhe ? Detalhe->text() : QString());
    });
    return b;
}

QWidget* TfrmCustomConProducao::NovaAbaProcessos(QLabel*& Titulo, QTreeWidget*& Arvore, TztEdit*& Qtde,
                                                 TztEdit*& Custo, QPushButton* Botao) {
    auto* aba = new QWidget(pgcPaginas);
    auto* l = new QVBoxLayout(aba);
    Titulo = new QLabel(aba);
    Titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    l->addWidget(Titulo);
    Arvore = NovaArvoreProcessos(aba);
    l->addWidget(Arvore, 1);
    auto* rodape = new QHBoxLayout;
    Qtde = Campo(aba, *rodape, QStringLiteral("Qtde de Registros:"), "edtQtdeProcessos");
    Custo = Campo(aba, *rodape, QStringLiteral("Custo:"), "edtCustoProcessos");
    rodape->addStretch(1);
    if (Botao) {
        Botao->setParent(aba);
        rodape->addWidget(Botao);
    }
    btnImpressaoProcessos = BotaoImpressao(aba, *rodape, Arvore, Titulo);
    BotaoVoltar(aba, *rodape);
    l->addLayout(rodape);
    pgcPaginas->addTab(aba, QStringLiteral("Processos"));
    return aba;
}

QWidget* TfrmCustomConProducao::NovaAbaResumo(QPlainTextEdit*& Memo, TChart*& Grafico, const char* NomeGrafico,
                                              const QString& Titulo) {
    auto* aba = new QWidget(pgcPaginas);
    auto* l = new QHBoxLayout(aba);
    Memo = new QPlainTextEdit(aba);
    Memo->setObjectName(QStringLiteral("mmoResumo"));
    Memo->setReadOnly(true);
    Memo->setFont(QFont(QStringLiteral("Monospace"), 9));
    Memo->setMinimumWidth(400);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    l->addWidget(Memo);
    auto* abas = new QTabWidget(aba);
    Grafico = new TChart(abas, QLatin1String(NomeGrafico));
    abas->addTab(Grafico, Titulo);
    l->addWidget(abas, 1);
    pgcPaginas->addTab(aba, QStringLiteral("Resumo"));
    return aba;
}

void TfrmCustomConProducao::FormKeyDown(Word& Key, TShiftState Shift) {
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
