#include "fmEngenhariaProcessos.h"

#include "fmCadRecursos.h"
#include "fmDlgPesquisaLinhaProducao.h"
#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmRecursos.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uComandoProducao.h>
#include <ztDialogs.h>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>

namespace fmEngenhariaProcessos_impl {

const QString ProgramaEngenharia = QStringLiteral("ENG_PROCESSOS");

// A number typed in a cell; a text that is none is refused by the column's
// title instead of being read as 0.
double Numero(const QTableWidget& Grade, int Linha, int Coluna) {
    const QTableWidgetItem* i = Grade.item(Linha, Coluna);
    const QTableWidgetItem* titulo = Grade.horizontalHeaderItem(Coluna);
    return NumeroDigitado(i ? i->text() : QString(), titulo ? titulo->text() : QString());
}

QString Texto(const QTableWidget& Grade, int Linha, int Coluna) {
    const QTableWidgetItem* i = Grade.item(Linha, Coluna);
    return i ? i->text() : QString();
}

QString Quantidade(double V) { return TextoQuantidade(V); }

QTableWidget* Grade(QWidget* Pai, const char* Nome, const QList<std::pair<QString, int>>& Colunas) {
    auto* g = new QTableWidget(Pai);
    g->setObjectName(QLatin1String(Nome));
    PrepararGrade(*g, Colunas);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The process whose stages are shown stays marked while the focus is elsewhere.
    QPalette p = g->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    g->setPalette(p);
    return g;
}

enum ColunaEtapa { EtDescricao, EtRecurso, EtDescrRecurso, EtQtde, EtUn, EtSequencia };

}  // namespace fmEngenhariaProcessos_impl

using namespace fmEngenhariaProcessos_impl;

TfrmEngenhariaProcessos::TfrmEngenhariaProcessos(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmEngenhariaProcessos"));
    SetCaption(QStringLiteral("Engenharia de processos de Produção/Montagem"));
    SetClientSize(860, 560);
    SetKeyPreview(true);
    auto* corpo = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Engenharia de Processos (Elaboração de linhas de produção/montagem)"), this);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; padding: 4px;"));
    corpo->addWidget(titulo);
    auto* botoes = new QHBoxLayout;
    const auto botao = [&](const char* Texto, void (TfrmEngenhariaProcessos::*Acao)()) {
        auto* b = new QPushButton(QString::fromUtf8(Texto), this);
        botoes->addWidget(b);
        Ligar(b, &QPushButton::clicked, this, Acao);
    };
    botao("Incluir", &TfrmEngenhariaProcessos::Incluir);
    botao("Salvar", &TfrmEngenhariaProcessos::Salvar);
    botao("Excluir", &TfrmEngenhariaProcessos::Excluir);
    botao("Cancelar", &TfrmEngenhariaProcessos::Cancelar);
    botoes->addStretch(1);
    corpo->addLayout(botoes);

    auto* cima = new QHBoxLayout;
    auto* g = new QGridLayout;
    edtCodigo = new TztEdit(this, QStringLiteral("edtCodigo"));
    edtCodigo->SetEditStyle(esInteger);
    edtCodigo->setFixedWidth(90);
    btnFindLinha = new QToolButton(this);
    btnFindLinha->setText(QStringLiteral("..."));
    btnFindLinha->setToolTip(QStringLiteral("Clique aqui para pesquisar as linhas de produção/montagem"));
    dbedtDescricao = new TztEdit(this, QStringLiteral("dbedtDescricao"));
    dbedtDescricao->SetMaxLength(100);
    dbedtDescricao->setToolTip(QStringLiteral("Descrição da linha"));
    dbedtProducaoMin = new TztEdit(this, QStringLiteral("dbedtProducaoMin"));
    dbedtProducaoMin->SetEditStyle(esFloat);
    dbedtProducaoMin->SetDecimalPlaces(3);
    dbedtProducaoMin->setFixedWidth(110);
    dbedtProducaoMin->setToolTip(
        QStringLiteral("Qtde minima a ser produzida se houver para gerar uma ordem de produção"));
    g->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(edtCodigo);
    codigo->addWidget(btnFindLinha);
    codigo->addStretch(1);
    g->addLayout(codigo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Descrição:"), this), 1, 0);
    g->addWidget(dbedtDescricao, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Produção Mínima:"), this), 2, 0);
    g->addWidget(dbedtProducaoMin, 2, 1, Qt::AlignLeft);
    cima->addLayout(g, 3);
    mmoExplicacao = new QPlainTextEdit(this);
    mmoExplicacao->setObjectName(QStringLiteral("mmoExplicacao"));
    mmoExplicacao->setReadOnly(true);
    mmoExplicacao->setFocusPolicy(Qt::NoFocus);
    mmoExplicacao->setFixedHeight(118);
    mmoExplicacao->setPlainText(QStringLiteral(
        "A engenharia de processos coordena a linha de produção. Para cada processo de fabricação informe os "
        "tempos e os recursos de cada etapa. Um processo (por exemplo, a preparação de uma massa base) reúne "
        "várias etapas (misturar, cozinhar) e cada etapa usa recursos (máquinas, mão de obra)."));
    cima->addWidget(mmoExplicacao, 2);
    corpo->addLayout(cima);

    pgcPaginas = new QTabWidget(this);
    dbgProcessos = Grade(pgcPaginas, "dbgProcessos",
                         {{QStringLiteral("Descrição do processo"), 330}, {QStringLiteral("Qtde a Produzir"), 110},
                          {QStringLiteral("Terceirizado? (S/N)"), 130}, {QStringLiteral("Sequência"), 80}});
    dbgProcessos->setToolTip(QStringLiteral("Cadastro de processos. É possível incluir diversos processos de "
                                            "produção e ligá-los a uma linha de produção"));
    pgcPaginas->addTab(dbgProcessos, QStringLiteral("Processos"));
    auto* arvore = new QWidget(pgcPaginas);
    auto* la = new QVBoxLayout(arvore);
    auto* ba = new QHBoxLayout;
    btnArvore = new QPushButton(QStringLiteral("Gerar Árvore"), arvore);
    btnExpadirArvore = new QPushButton(QStringLiteral("Expandir Árvore"), arvore);
    ba->addWidget(btnArvore);
    ba->addWidget(btnExpadirArvore);
    ba->addStretch(1);
    la->addLayout(ba);
    tvProcessos = new QTreeWidget(arvore);
    tvProcessos->setObjectName(QStringLiteral("tvProcessos"));
    tvProcessos->setHeaderHidden(true);
    la->addWidget(tvProcessos);
    pgcPaginas->addTab(arvore, QStringLiteral("Árvore "));
    dbgEtapas = Grade(pgcPaginas, "dbgEtapas",
                      {{QStringLiteral("Descrição da Etapa"), 240}, {QStringLiteral("Cod Recurso"), 90},
                       {QStringLiteral("Descrição do Recurso"), 210}, {QStringLiteral("Qtde"), 80},
                       {QStringLiteral("Und"), 60}, {QStringLiteral("Sequência"), 80}});
    dbgEtapas->setToolTip(QStringLiteral("Cadastro de ETAPAS de processos. É possível incluir diversas etapas "
                                         "relacionadas a cada processo de produção"));
    pgcPaginas->addTab(dbgEtapas, QStringLiteral("Etapas do Processo"));
    corpo->addWidget(pgcPaginas, 1);
    auto* dica = new QLabel(QStringLiteral("Nas grades: Insert inclui uma linha, Ctrl+Delete exclui a linha atual, F3 "
                                           "no código do recurso pesquisa os recursos."),
                            this);
    dica->setStyleSheet(QStringLiteral("color: gray;"));
    corpo->addWidget(dica);

    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmEngenhariaProcessos::edtCodigoExit);
    Ligar(btnFindLinha, &QToolButton::clicked, this, &TfrmEngenhariaProcessos::btnFindLinhaClick);
    Ligar(btnArvore, &QPushButton::clicked, this, &TfrmEngenhariaProcessos::btnArvoreClick);
    Ligar(btnExpadirArvore, &QPushButton::clicked, this, &TfrmEngenhariaProcessos::btnExpadirArvoreClick);
    Ligar(dbgProcessos, &QTableWidget::cellChanged, this, &TfrmEngenhariaProcessos::ProcessoAlterado);
    Ligar(dbgEtapas, &QTableWidget::cellChanged, this, &TfrmEngenhariaProcessos::EtapaAlterada);
    Ligar(dbgProcessos, &QTableWidget::currentCellChanged, this, [this](int Linha, int, int Anterior, int) {
        if (Linha != Anterior) MostrarEtapas();
    });
    Ligar(dbedtDescricao, &QLineEdit::textEdited, this, [this](const QString& T) {
        const int pos = dbedtDescricao->cursorPosition();
        dbedtDescricao->SetText(T.toUpper());
        dbedtDescricao->setCursorPosition(pos);
        FLinha.Descricao = T.toUpper();
        Editar();
    });
    Ligar(dbedtProducaoMin, &QLineEdit::textEdited, this, [this] {
        FLinha.ProducaoMin = dbedtProducaoMin->AsFloat();
        Editar();
    });
    dbgProcessos->installEventFilter(this);
    dbgEtapas->installEventFilter(this);
    Mostrar();
}

void TfrmEngenhariaProcessos::Editar() {
    if (FMostrando) return;
    if (FEstado == TEstado::Navegando && FLinha.Id != 0) FEstado = TEstado::Editando;
}

TProcessoProducao* TfrmEngenhariaProcessos::ProcessoAtual() {
    const int l = dbgProcessos->currentRow();
    return l >= 0 && l < FLinha.Processos.size() ? &FLinha.Processos[l] : nullptr;
}

void TfrmEngenhariaProcessos::Mostrar() {
    const QScopedValueRollback mostrando(FMostrando, true);
    dbedtDescricao->SetText(FLinha.Descricao);
    dbedtProducaoMin->SetAsFloat(FLinha.ProducaoMin);
    const int atual = std::max(0, dbgProcessos->currentRow());
    {
        QSignalBlocker b(dbgProcessos);
        dbgProcessos->setRowCount(int(FLinha.Processos.size()));
        for (int i = 0; i < FLinha.Processos.size(); ++i) {
            const TProcessoProducao& p = FLinha.Processos[i];
            Celula(*dbgProcessos, i, 0, p.Descricao);
            Celula(*dbgProcessos, i, 1, Quantidade(p.QtdeProducao), true);
            Celula(*dbgProcessos, i, 2, p.Terceirizado);
            Celula(*dbgProcessos, i, 3, QString::number(p.Sequencia), true);
        }
        if (!FLinha.Processos.isEmpty())
            dbgProcessos->setCurrentCell(std::min(atual, int(FLinha.Processos.size()) - 1), 0);
    }
    MostrarEtapas();
}

void TfrmEngenhariaProcessos::MostrarEtapas() {
    const QScopedValueRollback mostrando(FMostrando, true);
    QSignalBlocker b(dbgEtapas);
    const TProcessoProducao* p = ProcessoAtual();
    const int n = p ? int(p->Etapas.size()) : 0;
    dbgEtapas->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        const TEtapaProcesso& e = p->Etapas[i];
        Celula(*dbgEtapas, i, EtDescricao, e.Descricao);
        Celula(*dbgEtapas, i, EtRecurso, e.RecursoId ? QString::number(e.RecursoId) : QString(), true);
        Celula(*dbgEtapas, i, EtDescrRecurso, e.DescrRecurso);
        dbgEtapas->item(i, EtDescrRecurso)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        Celula(*dbgEtapas, i, EtQtde, Quantidade(e.Qtde), true);
        Celula(*dbgEtapas, i, EtUn, e.Un);
        Celula(*dbgEtapas, i, EtSequencia, QString::number(e.Sequencia), true);
    }
}

// Texts typed in the grids go upper-cased; numbers are read as typed and the
// cell keeps what was typed, so a refused save shows it unchanged. A text in
// a number's cell is refused at once, and again by the save while it stays.
void TfrmEngenhariaProcessos::ProcessoAlterado(int Linha, int Coluna) {
    if (FMostrando || Linha < 0 || Linha >= FLinha.Processos.size()) return;
    TProcessoProducao& p = FLinha.Processos[Linha];
    const QString texto = Texto(*dbgProcessos, Linha, Coluna);
    if ((Coluna == 0 || Coluna == 2) && texto != texto.toUpper()) {
        dbgProcessos->item(Linha, Coluna)->setText(texto.toUpper());
        return;  // the change comes back upper-cased
    }
    switch (Coluna) {
    case 0: p.Descricao = texto; break;
    case 1: p.QtdeProducao = Numero(*dbgProcessos, Linha, 1); break;
    case 2: p.Terceirizado = texto.trimmed(); break;
    case 3: p.Sequencia = int(Numero(*dbgProcessos, Linha, 3)); break;
    default: return;
    }
    Editar();
}

void TfrmEngenhariaProcessos::EtapaAlterada(int Linha, int Coluna) {
    TProcessoProducao* p = ProcessoAtual();
    if (FMostrando || !p || Linha < 0 || Linha >= p->Etapas.size()) return;
    TEtapaProcesso& e = p->Etapas[Linha];
    const QString texto = Texto(*dbgEtapas, Linha, Coluna);
    if ((Coluna == EtDescricao || Coluna == EtUn) && texto != texto.toUpper()) {
        dbgEtapas->item(Linha, Coluna)->setText(texto.toUpper());
        return;
    }
    switch (Coluna) {
    case EtDescricao: e.Descricao = texto; break;
    case EtRecurso: {
        e.RecursoId = int(Numero(*dbgEtapas, Linha, EtRecurso));
        TRecurso r;
        e.DescrRecurso = e.RecursoId > 0 && TRecursos::Carregar(TDBContext::Compartilhado(), e.RecursoId, r)
                             ? r.Descricao
                             : QString();
        const QScopedValueRollback mostrando(FMostrando, true);
        Celula(*dbgEtapas, Linha, EtDescrRecurso, e.DescrRecurso);
        dbgEtapas->item(Linha, EtDescrRecurso)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        break;
    }
    case EtQtde: e.Qtde = Numero(*dbgEtapas, Linha, EtQtde); break;
    case EtUn: e.Un = texto.trimmed(); break;
    case EtSequencia: e.Sequencia = int(Numero(*dbgEtapas, Linha, EtSequencia)); break;
    default: return;
    }
    Editar();
}

void TfrmEngenhariaProcessos::edtCodigoExit() {
    if (FEstado == TEstado::Inserindo || edtCodigo->AsInteger() <= 0) return;
    TLinhaProducao l;
    if (!TLinhasProducao::Carregar(TDBContext::Compartilhado(), int(edtCodigo->AsInteger()), l)) {
        edtCodigo->setFocus();
        MostrarAviso(QStringLiteral("Registro não encontrado"));
        return;
    }
    FLinha = l;
    FEstado = TEstado::Navegando;
    dbgProcessos->setCurrentCell(-1, -1);
    Mostrar();
    MontarArvore();
}

void TfrmEngenhariaProcessos::btnFindLinhaClick() {
    int codigo = 0;
    if (!TfrmDlgPesquisaLinhaProducao::Pesquisar(codigo) || FEstado == TEstado::Inserindo) return;
    edtCodigo->SetAsInteger(codigo);
    dbedtDescricao->setFocus();
    edtCodigoExit();
}

void TfrmEngenhariaProcessos::Incluir() {
    ExigirDireito(ProgramaEngenharia, &TPermissoes::PodeIncluir);
    FLinha = {};
    FEstado = TEstado::Inserindo;
    edtCodigo->SetText(QStringLiteral("(Auto)"));
    edtCodigo->setEnabled(false);
    tvProcessos->clear();
    Mostrar();
    dbedtDescricao->setFocus();
}

void TfrmEngenhariaProcessos::ValidarDados() {
    // The numbers' cells as they show: a text refused when typed is still
    // there, and the row under it holds the number before it.
    const auto conferir = [this](QTableWidget& Grade, std::initializer_list<int> Colunas) {
        for (int l = 0; l < Grade.rowCount(); ++l)
            for (int c : Colunas) {
                try {
                    Numero(Grade, l, c);
                } catch (const uAppCore::EValidationError&) {
                    pgcPaginas->setCurrentWidget(&Grade);
                    Grade.setCurrentCell(l, c);
                    Grade.setFocus();
                    throw;
                }
            }
    };
    conferir(*dbgProcessos, {1, 3});
    conferir(*dbgEtapas, {EtRecurso, EtQtde, EtSequencia});
    TFalhaLinhaProducao onde;
    try {
        TLinhasProducao::Validar(FLinha, &onde);
    } catch (const uAppCore::EValidationError&) {
        if (onde.Processo < 0) {
            if (FLinha.Descricao.trimmed().isEmpty())
                dbedtDescricao->setFocus();
            else
                pgcPaginas->setCurrentWidget(dbgProcessos);
        } else if (onde.Etapa < 0) {
            pgcPaginas->setCurrentWidget(dbgProcessos);
            dbgProcessos->setCurrentCell(onde.Processo, onde.Coluna);
            dbgProcessos->setFocus();
        } else {
            dbgProcessos->setCurrentCell(onde.Processo, 0);
            pgcPaginas->setCurrentWidget(dbgEtapas);
            dbgEtapas->setCurrentCell(onde.Etapa, onde.Coluna);
            dbgEtapas->setFocus();
        }
        throw;
    }
}

void TfrmEngenhariaProcessos::Salvar() {
    if (FEstado == TEstado::Navegando) return;
    if (FEstado == TEstado::Editando) ExigirDireito(ProgramaEngenharia, &TPermissoes::PodeAlterar);
    // A cell still being typed in counts.
    if (QWidget* w = focusWidget()) w->clearFocus();
    ValidarDados();
    // The ids come back only when everything was written; a failed save
    // leaves the form as it was typed, to be corrected and saved again.
    TLinhaProducao gravada = FLinha;
    ExecutarNaTransacao([&](TDBContext Ctx) { TLinhasProducao::Gravar(Ctx, gravada); });
    FLinha = gravada;
    FEstado = TEstado::Navegando;
    edtCodigo->setEnabled(true);
    edtCodigo->SetAsInteger(FLinha.Id);
    Mostrar();
    edtCodigo->setFocus();
}

void TfrmEngenhariaProcessos::Excluir() {
    if (FEstado == TEstado::Inserindo || FLinha.Id == 0) return;
    ExigirDireito(ProgramaEngenharia, &TPermissoes::PodeExcluir);
    const int codigo = FLinha.Id;
    ExecutarNaTransacao([&](TDBContext Ctx) { TLinhasProducao::Excluir(Ctx, codigo); });
    FLinha = {};
    FEstado = TEstado::Navegando;
    edtCodigo->SetText(QString());
    tvProcessos->clear();
    Mostrar();
    edtCodigo->setFocus();
}

void TfrmEngenhariaProcessos::Cancelar() {
    const bool inserindo = FEstado == TEstado::Inserindo;
    FEstado = TEstado::Navegando;
    edtCodigo->setEnabled(true);
    if (inserindo) {
        edtCodigo->SetText(QString());
        FLinha = {};
        Mostrar();
    } else {
        edtCodigoExit();
    }
    edtCodigo->setFocus();
}

void TfrmEngenhariaProcessos::IncluirProcesso() {
    if (FEstado == TEstado::Navegando && FLinha.Id == 0) return;
    TProcessoProducao p;
    p.Sequencia = int(FLinha.Processos.size()) + 1;
    FLinha.Processos.append(p);
    Editar();
    Mostrar();
    pgcPaginas->setCurrentWidget(dbgProcessos);
    dbgProcessos->setCurrentCell(int(FLinha.Processos.size()) - 1, 0);
    dbgProcessos->setFocus();
}

void TfrmEngenhariaProcessos::ExcluirProcesso() {
    const int l = dbgProcessos->currentRow();
    if (l < 0 || l >= FLinha.Processos.size()) return;
    FLinha.Processos.removeAt(l);
    Editar();
    Mostrar();
}

void TfrmEngenhariaProcessos::IncluirEtapa() {
    TProcessoProducao* p = ProcessoAtual();
    if (!p) {
        pgcPaginas->setCurrentWidget(dbgProcessos);
        dbgProcessos->setFocus();
        RecusarProducao(QStringLiteral("Informe pelo menos um processo"));
    }
    TEtapaProcesso e;
    e.Sequencia = int(p->Etapas.size()) + 1;
    p->Etapas.append(e);
    Editar();
    MostrarEtapas();
    pgcPaginas->setCurrentWidget(dbgEtapas);
    dbgEtapas->setCurrentCell(int(p->Etapas.size()) - 1, EtDescricao);
    dbgEtapas->setFocus();
}

void TfrmEngenhariaProcessos::ExcluirEtapa() {
    TProcessoProducao* p = ProcessoAtual();
    const int l = dbgEtapas->currentRow();
    if (!p || l < 0 || l >= p->Etapas.size()) return;
    p->Etapas.removeAt(l);
    Editar();
    MostrarEtapas();
}

void TfrmEngenhariaProcessos::PesquisarRecursoEtapa() {
    TProcessoProducao* p = ProcessoAtual();
    const int l = dbgEtapas->currentRow();
    if (!p || l < 0 || l >= p->Etapas.size()) return;
    int codigo = 0;
    if (!TfrmDlgPesquisaRecursos::Pesquisar(codigo)) return;
    // The code equals the id, so it goes straight into the stage.
    dbgEtapas->item(l, EtRecurso)->setText(QString::number(codigo));
}

void TfrmEngenhariaProcessos::btnArvoreClick() {
    if (Editando()) {
        MostrarInformacao(QStringLiteral(
            "Em modo do edição. Por gentileza finalize a alteração ou inclusão clicando no botão gravar ou "
            "cancelar. Após isso é possível visualizar a árvore de processos"));
        return;
    }
    MontarArvore();
}

void TfrmEngenhariaProcessos::MontarArvore() {
    tvProcessos->clear();
    auto* raiz = new QTreeWidgetItem(tvProcessos, {dbedtDescricao->Text()});
    tvProcessos->setCurrentItem(raiz);
    auto* no = new QTreeWidgetItem(raiz, {QStringLiteral("Processos x Etapas")});
    raiz->setExpanded(true);
    AdicionarProcessos(no, int(edtCodigo->AsInteger()));
    no->setExpanded(true);
    btnExpadirArvore->setText(QStringLiteral("Expandir Árvore"));
}

void TfrmEngenhariaProcessos::AdicionarProcessos(QTreeWidgetItem* No, int LinhaId) {
    TLinhaProducao l;
    if (LinhaId <= 0 || !TLinhasProducao::Carregar(TDBContext::Compartilhado(), LinhaId, l)) return;
    const QIcon pasta = style()->standardIcon(QStyle::SP_DirOpenIcon);
    for (const TProcessoProducao& p : l.Processos) {
        auto* np = new QTreeWidgetItem(No, {p.Descricao});
        if (!p.Etapas.isEmpty()) np->setIcon(0, pasta);
        for (const TEtapaProcesso& e : p.Etapas) new QTreeWidgetItem(np, {e.Descricao});
    }
}

void TfrmEngenhariaProcessos::btnExpadirArvoreClick() {
    if (btnExpadirArvore->text() == u"Expandir Árvore") {
        tvProcessos->expandAll();
        btnExpadirArvore->setText(QStringLiteral("Retrair Árvore"));
        return;
    }
    tvProcessos->collapseAll();
    if (QTreeWidgetItem* raiz = tvProcessos->topLevelItem(0)) {
        raiz->setExpanded(true);
        if (raiz->childCount() > 0) raiz->child(0)->setExpanded(true);
    }
    btnExpadirArvore->setText(QStringLiteral("Expandir Árvore"));
}

bool TfrmEngenhariaProcessos::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() != QEvent::KeyPress || (Objeto != dbgProcessos && Objeto != dbgEtapas))
        return TfrmCustomMDI::eventFilter(Objeto, Evento);
    auto* k = static_cast<QKeyEvent*>(Evento);
    const bool etapas = Objeto == dbgEtapas;
    const auto tratar = [&](const std::function<void()>& Acao) {
        Guard(Acao);
        return true;
    };
    if (k->key() == Qt::Key_Insert)
        return tratar([&] { etapas ? IncluirEtapa() : IncluirProcesso(); });
    if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier))
        return tratar([&] { etapas ? ExcluirEtapa() : ExcluirProcesso(); });
    if (etapas && k->key() == Qt::Key_F3 && dbgEtapas->currentColumn() == EtRecurso)
        return tratar([&] { PesquisarRecursoEtapa(); });
    // Enter walks the stage's columns as Tab does.
    if (etapas && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        dbgEtapas->currentColumn() < EtSequencia)
        return tratar([&] { dbgEtapas->setCurrentCell(dbgEtapas->currentRow(), dbgEtapas->currentColumn() + 1); });
    return TfrmCustomMDI::eventFilter(Objeto, Evento);
}

void TfrmEngenhariaProcessos::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && focusWidget() == edtCodigo) {
        Key = 0;
        btnFindLinhaClick();
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}
