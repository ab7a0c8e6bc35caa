#include "fmManContas.h"

#include "fmDlgCriarConta.h"
#include "fmDlgMovContas.h"
#include "fmDlgPropGrupoContas.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmContasEx.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmRelatorios.h>
#include <dmUsuarios.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgGetPeriodo.h>
#include <fmDlgPropConta.h>
#include <uAppCoreString.h>
#include <uMovimentacaoContas.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fmManContas_impl {

constexpr int PapelId = Qt::UserRole;
const QString MascaraSaldo = QStringLiteral("##,###,###0.00");

QIcon Icone(int Indice) {
    QPixmap imagem;
    CarregarImagemDaBarra(Indice, imagem);
    return QIcon(imagem);
}

QString Proper(const QString& Nome) { return TString::ProperCase(Nome.toLower()); }

// The displayed balance back as a number: thousands separators and the
// currency sign allowed.
Currency SaldoExibido(const QString& Texto) {
    QString t = Texto;
    t.remove(QStringLiteral("R$")).remove(u'.').remove(u' ').remove(QChar(0xA0));
    t.replace(u',', FormatSettings.DecimalSeparator);
    return StrToCurrDef(t.trimmed(), Currency());
}

// A list row that sorts by the manager's rules: text without regard to case,
// the balance as a number with a tolerance.
class TItemConta : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& Outro) const override {
        const int coluna = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (coluna == 3) {
            return SaldoExibido(text(3)) < SaldoExibido(Outro.text(3));
        }
        const int c = coluna == 0 || columnCount() < 2 ? 0 : coluna;
        return text(c).compare(Outro.text(c), Qt::CaseInsensitive) < 0;
    }
};

struct TTipoItem {
    const char* Texto;
    int Imagem;
};

TTipoItem TipoItem(const QString& Letra) {
    if (Letra == QLatin1String("G")) return {"Grupo de Contas", 30};
    if (Letra == QLatin1String("C")) return {"Conta Crédito", 34};
    return {"Conta Débito", 35};
}

QString Letra(TTipoConta Tipo) {
    return Tipo == tcGrupo ? QStringLiteral("G") : Tipo == tcCredito ? QStringLiteral("C") : QStringLiteral("D");
}

int UsuarioAtual() { return UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0; }
bool Supervisor() { return UsuarioLogado && UsuarioLogado->GetSupervisor(); }

bool PedirPeriodo(TDateTime& Ini, TDateTime& Fin) { return TfrmDlgGetPeriodo::Obter(Ini, Fin); }

}  // namespace fmManContas_impl

using namespace fmManContas_impl;

TfrmManContas::TfrmManContas(QWidget* Owner) : TfrmCustomMDI(Owner) {
    FSessao = Connection->NovaSessao();
    FContas = std::make_unique<TContasEx>(nullptr, FSessao->Contexto());
    CriarComponentes();
    MontarArvore();
    ColunaOrdenacao = 0;
    SentidoOrdenacao = false;
}

TfrmManContas::~TfrmManContas() = default;

void TfrmManContas::CriarComponentes() {
    setObjectName(QStringLiteral("frmManContas"));
    SetCaption(QString::fromUtf8("Manutenção de Contas"));
    SetClientSize(900, 520);
    SetKeyPreview(true);
    auto* coluna = new QVBoxLayout(this);

    auto* barra = new QHBoxLayout();
    btnAcoes = new QToolButton(this);
    btnAcoes->setObjectName(QStringLiteral("btnAcoes"));
    btnAcoes->setText(QString::fromUtf8("Ações"));
    btnAcoes->setPopupMode(QToolButton::InstantPopup);
    btnVisualizacao = new QToolButton(this);
    btnVisualizacao->setObjectName(QStringLiteral("btnVisualizacao"));
    btnVisualizacao->setText(QString::fromUtf8("Visualização"));
    btnVisualizacao->setPopupMode(QToolButton::InstantPopup);
    barra->addWidget(btnAcoes);
    barra->addWidget(btnVisualizacao);
    barra->addStretch();
    coluna->addLayout(barra);

    auto* cabecalho = new QHBoxLayout();
    Label2 = new QLabel(QStringLiteral("Gerenciamento de Contas"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont negrito = Label2->font();
    negrito.setBold(true);
    Label2->setFont(negrito);
    Label1 = new QLabel(QStringLiteral("Selecione uma conta para movimentar, ver as propriedades etc."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cabecalho->addWidget(Label2);
    cabecalho->addStretch();
    cabecalho->addWidget(Label1);
    coluna->addLayout(cabecalho);

    auto* busca = new QHBoxLayout();
    Label3 = new QLabel(QStringLiteral("Localizar:"), this);
    edtWhat = new TztEdit(this, QStringLiteral("edtWhat"));
    cboPesquisar = new QComboBox(this);
    cboPesquisar->setObjectName(QStringLiteral("cboPesquisar"));
    cboPesquisar->addItems({QStringLiteral("Conta"), QStringLiteral("Titular")});
    cboPesquisar->setCurrentIndex(1);
    btnPesquisar = new TztButton(this, QStringLiteral("btnPesquisar"));
    btnPesquisar->setText(QStringLiteral("Pesquisar"));
    busca->addWidget(Label3);
    busca->addWidget(edtWhat, 1);
    busca->addWidget(cboPesquisar);
    busca->addWidget(btnPesquisar);
    coluna->addLayout(busca);

    auto* divisao = new QSplitter(this);
    TreeView1 = new QTreeWidget(divisao);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    TreeView1->setAcceptDrops(true);
    TreeView1->viewport()->setAcceptDrops(true);
    TreeView1->viewport()->installEventFilter(this);
    ListView1 = new QTreeWidget(divisao);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView1->setDragEnabled(true);
    ListView1->setDragDropMode(QAbstractItemView::DragOnly);
    ListView1->header()->setSectionsClickable(true);
    divisao->setStretchFactor(1, 1);
    divisao->setSizes({220, 680});
    coluna->addWidget(divisao, 1);

    CriarMenus();
    Ligar(TreeView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* Atual, QTreeWidgetItem* Anterior) {
              if (!Atual) return;
              if (!TreeView1Changing(Atual)) {
                  const QSignalBlocker bloqueio(TreeView1);
                  TreeView1->setCurrentItem(Anterior);
                  return;
              }
              TreeView1Change(Atual);
          });
    Ligar(ListView1, &QTreeWidget::itemDoubleClicked, this, &TfrmManContas::AbrirConta);
    Ligar(ListView1->header(), &QHeaderView::sectionClicked, this, &TfrmManContas::ListView1ColumnClick);
    Ligar(btnPesquisar, &QPushButton::clicked, this, &TfrmManContas::Pesquisar);
    Ligar(edtWhat, &QLineEdit::returnPressed, this, &TfrmManContas::Pesquisar);
}

void TfrmManContas::CriarMenus() {
    const auto item = [this](QMenu* Menu, const QString& Texto, void (TfrmManContas::*Acao)()) {
        QAction* a = Menu->addAction(Texto);
        Ligar(a, &QAction::triggered, this, Acao);
        return a;
    };
    mnuConta = new QMenu(this);
    mnuConta->setObjectName(QStringLiteral("mnuConta"));
    actAbrirConta = item(mnuConta, QStringLiteral("Abrir"), &TfrmManContas::AbrirConta);
    item(mnuConta, QStringLiteral("Excluir"), &TfrmManContas::ExcluirConta);
    QMenu* relConta = mnuConta->addMenu(QStringLiteral("Relatorios"));
    const char* const relatoriosConta[] = {"Fluxo de Caixa por categoria", "Movimentação da Conta (Analítico)",
                                           "Movimentação da Conta (Analítico) - Categorias", "Balancete"};
    for (int i = 0; i < 4; ++i)
        Ligar(relConta->addAction(QString::fromUtf8(relatoriosConta[i])), &QAction::triggered, this,
              [this, i] { RelatorioConta(i); });
    item(mnuConta, QStringLiteral("Propriedades"), &TfrmManContas::Propriedades);

    mnuListaVazia = new QMenu(this);
    item(mnuListaVazia, QStringLiteral("Nova Conta..."), &TfrmManContas::NovaConta);

    mnuGrupo = new QMenu(this);
    mnuGrupo->setObjectName(QStringLiteral("mnuGrupo"));
    actSelecionar = mnuGrupo->addAction(QStringLiteral("Selecionar"));
    Ligar(actSelecionar, &QAction::triggered, this, [this] {
        if (NoGrupoClicado) TreeView1->setCurrentItem(NoGrupoClicado);
    });
    actNovoGrupo = item(mnuGrupo, QStringLiteral("Novo Grupo..."), &TfrmManContas::NovoGrupo);
    actExcluirGrupo = item(mnuGrupo, QStringLiteral("Excluir"), &TfrmManContas::ExcluirGrupo);
    actRenomear = item(mnuGrupo, QStringLiteral("Renomear"), &TfrmManContas::RenomearGrupo);
    mnuRelatoriosGrupo = mnuGrupo->addMenu(QString::fromUtf8("Relatórios"));
    const char* const relatoriosGrupo[] = {"Movimentacao de Contas (Analítico)",
                                           "Movimentacao de Contas (Analítico) - Categoria", "Balancete",
                                           "Situação das Contas do Grupo"};
    for (int i = 0; i < 4; ++i)
        Ligar(mnuRelatoriosGrupo->addAction(QString::fromUtf8(relatoriosGrupo[i])), &QAction::triggered, this,
              [this, i] { RelatorioGrupo(i); });
    item(mnuGrupo, QStringLiteral("Propriedades"), &TfrmManContas::PropriedadesGrupo);

    mnuAcoes = new QMenu(this);
    item(mnuAcoes, QStringLiteral("Nova Conta..."), &TfrmManContas::NovaConta);
    item(mnuAcoes, QStringLiteral("Abrir"), &TfrmManContas::AbrirConta);
    item(mnuAcoes, QStringLiteral("Excluir Conta"), &TfrmManContas::ExcluirConta);
    item(mnuAcoes, QStringLiteral("Propriedades"), &TfrmManContas::Propriedades);
    btnAcoes->setMenu(mnuAcoes);

    auto* visualizacao = new QMenu(this);
    const char* const estilos[] = {"Ícones pequenos", "Ícones grandes", "Lista", "Detalhes"};
    for (int i = 0; i < 4; ++i)
        Ligar(visualizacao->addAction(QString::fromUtf8(estilos[i])), &QAction::triggered, this, [this, i] {
            ListView1->setHeaderHidden(i != 3);
            ListView1->setIconSize(i == 1 ? QSize(32, 32) : QSize(16, 16));
        });
    btnVisualizacao->setMenu(visualizacao);

    Ligar(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& Ponto) {
        QTreeWidgetItem* item = ItemSelecionado();
        if (!item) {
            mnuListaVazia->popup(ListView1->viewport()->mapToGlobal(Ponto));
            return;
        }
        actAbrirConta->setEnabled(item->text(2) != QLatin1String("Grupo de Contas"));
        mnuConta->popup(ListView1->viewport()->mapToGlobal(Ponto));
    });
    Ligar(TreeView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& Ponto) {
        QTreeWidgetItem* no = TreeView1->itemAt(Ponto);
        if (!no || !no->parent()) return;  // the root opens no menu
        PrepararMenuGrupo(no);
        mnuGrupo->popup(TreeView1->viewport()->mapToGlobal(Ponto));
    });
}

void TfrmManContas::PrepararMenuGrupo(QTreeWidgetItem* No) {
    NoGrupoClicado = No;
    const QVariant id = No ? No->data(0, PapelId) : QVariant();
    const bool grupo = id.isValid();
    const bool acesso = grupo && FContas->FindByKey(id) && FContas->UsuarioTemAcesso(UsuarioAtual());
    actSelecionar->setEnabled(!grupo || acesso);
    actNovoGrupo->setEnabled(!grupo || acesso);
    mnuRelatoriosGrupo->setEnabled(acesso);
    actExcluirGrupo->setEnabled(acesso);
    actRenomear->setEnabled(acesso);
}

void TfrmManContas::MontarArvore() {
    TreeView1->clear();
    auto* raiz = new QTreeWidgetItem(TreeView1, {QStringLiteral("Gerenciador de Contas")});
    raiz->setIcon(0, Icone(33));
    {
        const QSignalBlocker bloqueio(TreeView1);
        TreeView1->setCurrentItem(raiz);
    }
    auto* minhas = new QTreeWidgetItem(raiz, {QStringLiteral("Minhas Contas")});
    minhas->setIcon(0, Icone(32));
    raiz->setExpanded(true);
    CarregarGrupos(minhas);
}

void TfrmManContas::CarregarGrupos(QTreeWidgetItem* No) {
    qDeleteAll(No->takeChildren());
    struct TGrupo {
        int Id;
        QString Nome;
    };
    QList<TGrupo> grupos;
    {
        TContas contas(nullptr, FSessao->Contexto());
        if (contas.FindByGrupo(No->data(0, PapelId).isValid() ? No->data(0, PapelId) : QVariant(), 1))
            for (contas.First(); !contas.Eof(); contas.Next()) grupos.append({contas.GetID(), contas.GetNome()});
    }
    for (const TGrupo& g : grupos) {
        auto* filho = new QTreeWidgetItem(No, {Proper(g.Nome)});
        filho->setData(0, PapelId, g.Id);
        filho->setIcon(0, Icone(30));
        CarregarGrupos(filho);
    }
}

bool TfrmManContas::TreeView1Changing(QTreeWidgetItem* No) {
    const QVariant id = No->data(0, PapelId);
    if (!id.isValid() || UsuarioPodeAbrirGrupo(*FContas, id, UsuarioAtual(), Supervisor())) return true;
    MostrarErro(QStringLiteral("Acesso negado"));
    return false;
}

void TfrmManContas::TreeView1Change(QTreeWidgetItem* No) {
    if (!No) return;
    Label2->setText(No->text(0));
    if (!No->parent()) {
        ListView1->clear();
        ListView1->setColumnCount(1);
        ListView1->setHeaderLabels({QStringLiteral("Nome")});
        ListView1->setColumnWidth(0, 300);
        auto* item = new TItemConta(ListView1, QStringList{QStringLiteral("Minhas Contas")});
        item->setIcon(0, Icone(32));
        ColunaOrdenacao = 0;
        return;
    }
    CarregarContas(No);
    MostrarSaldoConsolidado(No);
}

void TfrmManContas::MostrarSaldoConsolidado(QTreeWidgetItem* No) {
    const QVariant id = No ? No->data(0, PapelId) : QVariant();
    if (!id.isValid() || !FContas->FindByKey(id) || FContas->IsEmpty()) {
        Label1->clear();
        return;
    }
    // A subgroup the user may not open adds nothing he could not see.
    const Currency saldo = SaldoConsolidado(FSessao->Contexto(), id.toInt(), CodigoEmpresaAtual(), [this](int Grupo) {
        return UsuarioPodeAbrirGrupo(*FContas, Grupo, UsuarioAtual(), Supervisor());
    });
    Label1->setText(QStringLiteral("Saldo consolidado: ") +
                    FormatCurr(QStringLiteral("##,###,###,##0.00"), saldo));
}

void TfrmManContas::AdicionarItem(int ID, const QString& Nome, const QString& Titular, const QString& Tipo,
                                  Currency Saldo) {
    const TTipoItem tipo = TipoItem(Tipo);
    auto* item = new TItemConta(ListView1, QStringList{Proper(Nome), Titular, QString::fromUtf8(tipo.Texto),
                                            FormatCurr(MascaraSaldo, Saldo)});
    item->setData(0, PapelId, ID);
    item->setIcon(0, Icone(tipo.Imagem));
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
}

void TfrmManContas::PrepararLista() {
    ListView1->clear();
    ListView1->setColumnCount(4);
    ListView1->setHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Titular"), QStringLiteral("Tipo"),
                                QStringLiteral("Saldo")});
    for (int i = 0; i < 4; ++i) ListView1->setColumnWidth(i, i < 2 ? 200 : 80);
    ColunaOrdenacao = 0;
}

void TfrmManContas::CarregarContas(QTreeWidgetItem* No) {
    const QVariant grupo = No->data(0, PapelId).isValid() ? No->data(0, PapelId) : QVariant();
    TCursorGuard ampulheta(crHourGlass);
    ListView1->setUpdatesEnabled(false);
    PrepararLista();
    if (FContas->FindByGrupo(grupo, -1))
        for (FContas->First(); !FContas->Eof(); FContas->Next())
            AdicionarItem(FContas->GetID(), FContas->GetNome(), FContas->GetTitular(), Letra(FContas->GetTipo()),
                          FContas->GetSaldo());
    FContas->Close();
    Ordenar();
    ListView1->setUpdatesEnabled(true);
}

void TfrmManContas::Ordenar() {
    ListView1->sortItems(ColunaOrdenacao, SentidoOrdenacao ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TfrmManContas::ListView1ColumnClick(int Coluna) {
    ColunaOrdenacao = Coluna;
    Ordenar();
    SentidoOrdenacao = !SentidoOrdenacao;
}

QTreeWidgetItem* TfrmManContas::ItemSelecionado() const {
    const QList<QTreeWidgetItem*> itens = ListView1->selectedItems();
    return itens.isEmpty() ? nullptr : itens.first();
}

void TfrmManContas::AbrirConta() {
    QTreeWidgetItem* item = ItemSelecionado();
    if (!item || !item->data(0, PapelId).isValid()) return;
    const int id = item->data(0, PapelId).toInt();
    if (!FContas->FindByKey(id) || FContas->IsEmpty()) {
        MostrarAviso(QString::fromUtf8("Conta não encontrada"));
        return;
    }
    if (FContas->GetTipo() == tcGrupo) return;
    // A search or a stale list may show what the user may not move: asked again here.
    if (!UsuarioPodeAbrirConta(FSessao->Contexto(), id, UsuarioAtual(), Supervisor())) {
        MostrarErro(QStringLiteral("Acesso negado"));
        return;
    }
    TfrmDlgMovContas::Executar(id);
    if (FContas->FindByKey(id)) item->setText(3, FormatCurr(MascaraSaldo, FContas->GetSaldo()));
    MostrarSaldoConsolidado(TreeView1->currentItem());
}

void TfrmManContas::Propriedades() {
    QTreeWidgetItem* item = ItemSelecionado();
    if (!item || !item->data(0, PapelId).isValid()) return;
    const int id = item->data(0, PapelId).toInt();
    if (!FContas->FindByKey(id) || FContas->IsEmpty()) return;
    if (FContas->GetTipo() == tcGrupo)
        TfrmDlgPropGrupoContas::Executar(id);
    else
        TfrmDlgPropConta::Executar(id);
}

// "Minhas Contas" stands for no group: it has no properties to show.
void TfrmManContas::PropriedadesGrupo() {
    if (NoGrupoClicado && NoGrupoClicado->data(0, PapelId).isValid())
        TfrmDlgPropGrupoContas::Executar(NoGrupoClicado->data(0, PapelId).toInt());
}

void TfrmManContas::NovaConta() {
    TDateTime data;
    QString nome, numero;
    Currency saldoInicial, limite;
    bool permiteNegativo = false, checarLimite = false;
    int tipo = 1;
    if (!TfrmDlgCriarConta::Executar(data, nome, numero, saldoInicial, limite, permiteNegativo, tipo, checarLimite))
        return;
    QTreeWidgetItem* no = TreeView1->currentItem();
    const QVariant grupo = no && no->data(0, PapelId).isValid() ? no->data(0, PapelId) : QVariant();
    GravarNaSessao(*FSessao, [&] {
        FContas->CriarConta(nome, numero, data, saldoInicial, permiteNegativo, tipo == 1, limite, checarLimite, grupo);
    });
    AdicionarItem(FContas->GetID(), nome, QString(), tipo == 1 ? QStringLiteral("D") : QStringLiteral("C"),
                  saldoInicial);
}

void TfrmManContas::NovoGrupo() {
    if (!NoGrupoClicado) return;
    QString nome = QStringLiteral("Grupo1");
    if (!PedirTexto(QStringLiteral("Novo Grupo"), QStringLiteral("Nome do Grupo"), nome)) return;
    const QVariant pai = NoGrupoClicado->data(0, PapelId).isValid() ? NoGrupoClicado->data(0, PapelId) : QVariant();
    GravarNaSessao(*FSessao, [&] { FContas->IncluirConta(nome.toUpper(), pai, Date()); });
    auto* filho = new QTreeWidgetItem(NoGrupoClicado, {nome});
    filho->setData(0, PapelId, FContas->GetID());
    filho->setIcon(0, Icone(30));
    TreeView1->setCurrentItem(filho);
}

void TfrmManContas::RenomearGrupo() {
    if (!NoGrupoClicado || !NoGrupoClicado->data(0, PapelId).isValid()) return;
    QString nome = NoGrupoClicado->text(0);
    if (!PedirTexto(QStringLiteral("Renomear"), QStringLiteral("Novo nome:"), nome)) return;
    GravarNaSessao(*FSessao, [&] {
        if (!FContas->FindByKey(NoGrupoClicado->data(0, PapelId))) return;
        FContas->Edit();
        FContas->SetNome(nome);
        FContas->Post();
    });
    NoGrupoClicado->setText(0, nome);
}

void TfrmManContas::ExcluirConta() {
    QTreeWidgetItem* item = ItemSelecionado();
    if (!item || !item->data(0, PapelId).isValid()) return;
    QString supervisor;
    if (!AutorizarSupervisor(supervisor, false) ||
        !Confirmar(QString::fromUtf8("Confirma Exclusão?"), QStringLiteral("Confirme")))
        return;
    if (!FContas->FindByKey(item->data(0, PapelId)) || FContas->IsEmpty()) {
        MostrarErro(QString::fromUtf8("Conta não encontrada"));
        return;
    }
    if (!Confirmar(Format(QStringLiteral("Quer realmente excluir a conta %s?"), {FContas->GetNome()}),
                   QString::fromUtf8("Exclusão de conta")))
        return;
    bool excluida = false;
    GravarNaSessao(*FSessao, [&] {
        excluida = ExcluirContaComAuditoria(*FContas, FSessao->GetTransaction());
        // Refused, the audit line goes with the rollback.
        if (!excluida) Abort();
    });
    if (excluida) delete item;
}

void TfrmManContas::ExcluirGrupo() {
    if (!NoGrupoClicado || !NoGrupoClicado->data(0, PapelId).isValid()) return;
    QString supervisor;
    if (!AutorizarSupervisor(supervisor, false) ||
        !Confirmar(QString::fromUtf8("Confirma Exclusão?"), QStringLiteral("Confirme")))
        return;
    if (!FContas->FindByKey(NoGrupoClicado->data(0, PapelId)) || FContas->IsEmpty()) {
        MostrarErro(QString::fromUtf8("Conta não encontrada"));
        return;
    }
    if (!Confirmar(Format(QStringLiteral("Quer realmente excluir o grupo %s e todas as contas dentro dele?"),
                          {FContas->GetNome()}),
                   QString::fromUtf8("Exclusão de conta")))
        return;
    GravarNaSessao(*FSessao, [&] {
        GravarLogSistemaNaTransacao(Format(QString::fromUtf8("Grupo de Contas Excluído: %d-%s"),
                                           {FContas->GetID(), FContas->GetNome()}),
                                    3, FSessao->GetTransaction());
        const int id = FContas->GetID();
        FContas->Delete();
        if (FContas->CheckExist(id)) Abort();
    });
    QTreeWidgetItem* no = NoGrupoClicado;
    NoGrupoClicado = nullptr;
    delete no;
}

void TfrmManContas::MoverContas(QTreeWidgetItem* Destino) {
    if (!Destino) return;
    const QVariant grupo = Destino->data(0, PapelId).isValid() ? Destino->data(0, PapelId) : QVariant();
    const QList<QTreeWidgetItem*> itens = ListView1->selectedItems();
    GravarNaSessao(*FSessao, [&] {
        for (QTreeWidgetItem* item : itens) {
            if (!FContas->FindByKey(item->data(0, PapelId))) continue;
            FContas->Edit();
            FContas->SetGrupoID(grupo);
            FContas->Post();
        }
    });
    qDeleteAll(itens);
}

void TfrmManContas::Pesquisar() {
    const QString texto = edtWhat->text().trimmed().toUpper();
    TCursorGuard ampulheta(crHourGlass);
    ListView1->setUpdatesEnabled(false);
    PrepararLista();
    for (const TContaEncontrada& c : PesquisarContas(FSessao->Contexto(), texto, cboPesquisar->currentIndex() == 1,
                                                            UsuarioAtual(), Supervisor()))
        AdicionarItem(c.ID, c.Nome, c.Titular, c.Tipo, c.Saldo);
    Ordenar();
    ListView1->setUpdatesEnabled(true);
}

void TfrmManContas::RelatorioConta(int Relatorio) {
    QTreeWidgetItem* item = ItemSelecionado();
    if (!item || !item->data(0, PapelId).isValid()) return;
    const int id = item->data(0, PapelId).toInt();
    QString nome;
    if (Relatorio == 0 && FContas->FindByKey(id) && !FContas->IsEmpty()) nome = FContas->GetNome();
    TDateTime ini, fin;
    if (!PedirPeriodo(ini, fin)) return;
    switch (Relatorio) {
        case 0: Relatorios->VisualizarFluxoCaixaPorCategoria(id, nome, ini, fin); break;
        case 1: Relatorios->VisualizarMovContas(id, ini, fin); break;
        case 2: Relatorios->VisualizarMovContasPorCategoria(id, ini, fin); break;
        default: Relatorios->VisualizarBalancete(id, ini, fin); break;
    }
}

void TfrmManContas::RelatorioGrupo(int Relatorio) {
    if (!NoGrupoClicado) return;
    const QVariant grupo = NoGrupoClicado->data(0, PapelId);
    if (Relatorio == 3) {
        Relatorios->VisualizarSituacaoContas(grupo);
        return;
    }
    TDateTime ini, fin;
    if (!PedirPeriodo(ini, fin)) return;
    if (Relatorio == 0)
        Relatorios->VisualizarMovContas(grupo, ini, fin);
    else if (Relatorio == 1)
        Relatorios->VisualizarMovContasPorCategoria(grupo, ini, fin);
    else
        Relatorios->VisualizarBalancete(grupo, ini, fin);
}

bool TfrmManContas::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto != TreeView1->viewport()) return TfrmCustomMDI::eventFilter(Objeto, Evento);
    switch (Evento->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDropEvent*>(Evento);
            if (e->source() == ListView1) {
                e->setDropAction(Qt::MoveAction);
                e->accept();
            } else {
                e->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(Evento);
            if (e->source() == ListView1) {
                QTreeWidgetItem* no = TreeView1->itemAt(e->position().toPoint());
                Guard([&] { MoverContas(no); });
                e->setDropAction(Qt::IgnoreAction);  // the list's items are removed here, not by Qt
                e->accept();
            }
            return true;
        }
        default:
            return TfrmCustomMDI::eventFilter(Objeto, Evento);
    }
}
