#include "fmCustomLanFaturas.h"

#include "fmDlgParamRelFaturas.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Math.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <Variants.h>
#include <uAppCore.h>
#include <SysUtils.h>
#include <dmImageLists.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace fmCustomLanFaturas_impl {

QTreeWidget* Grade(QWidget* Pai, const char* Nome, const QStringList& Titulos) {
    auto* g = new QTreeWidget(Pai);
    g->setObjectName(QLatin1String(Nome));
    g->setRootIsDecorated(false);
    g->setHeaderLabels(Titulos);
    g->setAlternatingRowColors(true);
    g->header()->setStretchLastSection(false);
    for (int i = 0; i < Titulos.size(); ++i) g->setColumnWidth(i, i == 0 ? 100 : 80);
    return g;
}

QLabel* Rodape(QWidget* Pai, const char* Nome) {
    auto* l = new QLabel(QStringLiteral("Qtde Reg.: 0"), Pai);
    l->setObjectName(QLatin1String(Nome));
    return l;
}

TztButton* Botao(QWidget* Pai, const char* Nome, const char* Texto) {
    auto* b = new TztButton(Pai, QLatin1String(Nome));
    b->SetCaption(QString::fromUtf8(Texto));
    return b;
}

// Only the document column takes typing; what is typed goes to the screen
// after the editor has closed, since the screen rebuilds the grid.
class TDelegadoDocumento : public QStyledItemDelegate {
public:
    TDelegadoDocumento(QObject* Pai, std::function<void(int, QString)> Digitado)
        : QStyledItemDelegate(Pai), FDigitado(std::move(Digitado)) {}
    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override {
        if (Indice.column() != 0) return nullptr;
        auto* e = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(Pai, Opcao, Indice));
        if (e) e->setMaxLength(9);
        return e;
    }
    void setModelData(QWidget* Editor, QAbstractItemModel*, const QModelIndex& Indice) const override {
        auto* e = qobject_cast<QLineEdit*>(Editor);
        if (!e) return;
        const int nota = Indice.siblingAtColumn(0).data(Qt::UserRole).toInt();
        const QString texto = e->text();
        if (texto == Indice.data(Qt::DisplayRole).toString()) return;
        QMetaObject::invokeMethod(parent(), [f = FDigitado, nota, texto] { f(nota, texto); }, Qt::QueuedConnection);
    }

private:
    std::function<void(int, QString)> FDigitado;
};

}  // namespace fmCustomLanFaturas_impl

using namespace fmCustomLanFaturas_impl;

TfrmCustomLanFaturas::TfrmCustomLanFaturas(QWidget* Owner) : TfrmToolBarForm(Owner) { CriarComponentes(); }

TfrmCustomLanFaturas::~TfrmCustomLanFaturas() = default;

void TfrmCustomLanFaturas::CriarComponentes() {
    setObjectName(QStringLiteral("frmCustomLanFaturas"));
    auto* corpo = new QWidget(this);
    auto* vertical = new QVBoxLayout(corpo);
    auto* cabecalho = new QGridLayout;
    vertical->addLayout(cabecalho);
    const auto rotulo = [corpo](const char* Nome, const char* Texto) {
        auto* l = new QLabel(QString::fromUtf8(Texto), corpo);
        l->setObjectName(QLatin1String(Nome));
        return l;
    };
    lblNumeroFatura = rotulo("lblNumeroFatura", "Nº Fatura:");
    edtNumeroFatura = new TztEdit(corpo, QStringLiteral("edtNumeroFatura"));
    edtNumeroFatura->setFixedWidth(90);
    spdFindFatura = new TSpeedButton(corpo, QStringLiteral("spdFindFatura"));
    lblDataFatura = rotulo("lblDataFatura", "Data:");
    dtpDataFatura = new QDateEdit(corpo);
    dtpDataFatura->setObjectName(QStringLiteral("dtpDataFatura"));
    dtpDataFatura->setCalendarPopup(true);
    dtpDataFatura->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    lblParticipante = rotulo("lblParticipante", "Cliente:");
    edtCodParticipante = new TztEdit(corpo, QStringLiteral("edtCodParticipante"));
    edtCodParticipante->setFixedWidth(70);
    spdFindParticipante = new TSpeedButton(corpo, QStringLiteral("spdFindParticipante"));
    edtNomeParticipante = new TztEdit(corpo, QStringLiteral("edtNomeParticipante"));
    edtNomeParticipante->SetReadOnly(true);
    edtNomeParticipante->setFocusPolicy(Qt::NoFocus);
    edtNomeParticipante->setMinimumWidth(300);
    lblObservacao = rotulo("lblObservacao", "Observação:");
    edtOBSERVACAO = new TztEdit(corpo, QStringLiteral("edtOBSERVACAO"));
    edtOBSERVACAO->SetMaxLength(80);
    const auto linha = [](std::initializer_list<QWidget*> Controles) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : Controles) h->addWidget(w);
        h->addStretch();
        return h;
    };
    cabecalho->addWidget(lblNumeroFatura, 0, 0);
    cabecalho->addLayout(linha({edtNumeroFatura, spdFindFatura, lblDataFatura, dtpDataFatura}), 0, 1);
    cabecalho->addWidget(lblParticipante, 1, 0);
    cabecalho->addLayout(linha({edtCodParticipante, spdFindParticipante, edtNomeParticipante}), 1, 1);
    cabecalho->addWidget(lblObservacao, 2, 0);
    cabecalho->addWidget(edtOBSERVACAO, 2, 1);

    auto* meio = new QHBoxLayout;
    vertical->addLayout(meio, 1);
    pgcMain = new QTabWidget(corpo);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    meio->addWidget(pgcMain, 1);
    pnlLateral = new QWidget(corpo);
    pnlLateral->setObjectName(QStringLiteral("pnlLateral"));
    meio->addWidget(pnlLateral);

    // A page: the included documents above, the search panel below.
    const auto pagina = [this](const char* Nome, const char* Titulo, QTreeWidget*& Incluidos, QLabel*& RodapeIncluidos,
                               const char* NomeIncluidos, const char* NomePeriodo, TfmePeriodo*& Periodo,
                               TztButton*& Pesquisar, const char* NomePesquisar, QTreeWidget*& Busca,
                               const char* NomeBusca, QLabel*& RodapeBusca, TztButton*& Um, const char* NomeUm,
                               TztButton*& Todos, const char* NomeTodos, const QStringList& Colunas) {
        auto* p = new QWidget(pgcMain);
        p->setObjectName(QLatin1String(Nome));
        pgcMain->addTab(p, QString::fromUtf8(Titulo));
        auto* v = new QVBoxLayout(p);
        Incluidos = Grade(p, NomeIncluidos, Colunas);
        v->addWidget(Incluidos, 1);
        RodapeIncluidos = Rodape(p, (std::string("lblRodape") + (NomeIncluidos + 3)).c_str());
        v->addWidget(RodapeIncluidos);
        auto* busca = new QHBoxLayout;
        Periodo = new TfmePeriodo(p);
        Periodo->setObjectName(QLatin1String(NomePeriodo));
        busca->addWidget(Periodo);
        Pesquisar = Botao(p, NomePesquisar, "Pesquisar");
        busca->addWidget(Pesquisar);
        busca->addStretch();
        v->addLayout(busca);
        Busca = Grade(p, NomeBusca, Colunas);
        v->addWidget(Busca, 1);
        RodapeBusca = Rodape(p, (std::string("lblRodape") + (NomeBusca + 3)).c_str());
        v->addWidget(RodapeBusca);
        auto* botoes = new QHBoxLayout;
        Um = Botao(p, NomeUm, "Lançar Selecionado (Alt+F8)");
        Todos = Botao(p, NomeTodos, "Lançar Todos");
        botoes->addWidget(Um);
        botoes->addWidget(Todos);
        botoes->addStretch();
        v->addLayout(botoes);
        return p;
    };
    tbsNotasFiscais = pagina("tbsNotasFiscais", "Notas Fiscais", dbgFaturas_Items, lblRodapeFaturas_Items,
                             "dbgFaturas_Items", "fmePeriodo1", fmePeriodo1, btnPesquisar, "btnPesquisar", dbgPesquisaNF,
                             "dbgPesquisaNF", lblRodapePesquisaNF, spdLancarUmaNF, "spdLancarUmaNF", spdLancarTodasNF,
                             "spdLancarTodasNF",
                             {QString::fromUtf8("Nº Documento"), QStringLiteral("Data"), QStringLiteral("Vr. Nota"),
                              QString::fromUtf8("N° Pedido")});
    tbsContas = pagina("tbsContas", "Contas...", dbgContas_Items, lblRodapeContas_Items, "dbgContas_Items", "fmprd2",
                       fmprd2, btnPesquisarContas, "btnPesquisarContas", dbgPesquisaContas, "dbgPesquisaContas",
                       lblRodapePesquisaContas, spdLancarUmaConta, "spdLancarUmaConta", spdLancarTodasContas,
                       "spdLancarTodasContas",
                       {QString::fromUtf8("Nº Documento"), QStringLiteral("Data"), QStringLiteral("Valor")});
    spdLancarUmaConta->SetCaption(QString::fromUtf8("Lançar Selecionado (Alt+F9)"));
    btnPesquisarContas->setToolTip(QStringLiteral("Clique aqui para pesquisar as CR's do periodo selecionado."));
    AdicionarAoCorpo(corpo);

    pmImprimir = new QMenu(this);
    pmImprimir->setObjectName(QStringLiteral("pmImprimir"));
    QAction* fatura = pmImprimir->addAction(QStringLiteral("Imprimir Fatura"));
    fatura->setObjectName(QStringLiteral("mnuImprimirFatura"));
    QAction* listagem = pmImprimir->addAction(QStringLiteral("Imprimir Listagem"));
    listagem->setObjectName(QStringLiteral("mnuImprimirListagem"));
    tbImprimir->setToolTip(QStringLiteral("Imprime Fatura"));
    tbImprimir->setMenu(pmImprimir);
    tbImprimir->setPopupMode(QToolButton::MenuButtonPopup);

    InstalarFiltro(edtCodParticipante, &TfrmToolBarForm::SomenteNumerosKeyPress);
    InstalarFiltro(edtOBSERVACAO, &TfrmToolBarForm::ObservacaoKeyPress);
    Ligar(spdFindFatura, &QToolButton::clicked, this, [this] { spdFindFaturaClick(); });
    Ligar(spdFindParticipante, &QToolButton::clicked, this, [this] { spdFindParticipanteClick(); });
    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { PesquisarNotas(); });
    Ligar(dbgPesquisaNF, &QTreeWidget::itemDoubleClicked, this, [this] { LancarNotaSelecionada(); });
    Ligar(spdLancarUmaNF, &QPushButton::clicked, this, [this] { LancarNotaSelecionada(); });
    Ligar(spdLancarTodasNF, &QPushButton::clicked, this, [this] { LancarTodasNotas(); });
    Ligar(dbgPesquisaContas, &QTreeWidget::itemDoubleClicked, this, [this] { LancarContaSelecionada(); });
    Ligar(spdLancarUmaConta, &QPushButton::clicked, this, [this] { LancarContaSelecionada(); });
    Ligar(spdLancarTodasContas, &QPushButton::clicked, this, [this] { LancarTodasContas(); });
    Ligar(fatura, &QAction::triggered, this, [this] { ImprimirFatura(); });
    Ligar(listagem, &QAction::triggered, this, [] { TfrmDlgParamRelFaturas::Executar(); });
    actImprimir->OnExecute = [this](TAction&) { ImprimirFatura(); };
}

void TfrmCustomLanFaturas::FormCreate() {
    TfrmToolBarForm::FormCreate();
    const TDateTime hoje = Date();
    dtpDataFatura->setDate(QDate(1899, 12, 30).addDays(qint64(hoje.Value())));
    edtNumeroFatura->SetText(QStringLiteral("0"));
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindParticipante->setIcon(lupa);
    spdFindFatura->setIcon(lupa);
    for (TfmePeriodo* p : {fmePeriodo1, fmprd2}) {
        p->SetDataInicial(QVariant::fromValue(StartOfTheMonth(hoje)));
        p->SetDataFinal(QVariant::fromValue(hoje));
    }
    pgcMain->setCurrentWidget(tbsNotasFiscais);
}

void TfrmCustomLanFaturas::FormKeyDown(Word& Key, TShiftState Shift) {
    QWidget* foco = QApplication::focusWidget();
    if (Key == VK_F3 && Shift == 0) {
        if (foco == edtNumeroFatura) {
            Key = 0;
            spdFindFaturaClick();
            return;
        }
        if (foco == edtCodParticipante) {
            Key = 0;
            spdFindParticipanteClick();
            return;
        }
    }
    if (Shift == ssAlt && Key == VK_F8 && foco == dbgPesquisaNF) {
        Key = 0;
        LancarNotaSelecionada();
        return;
    }
    if (Shift == ssAlt && Key == VK_F8 + 1 && foco == dbgPesquisaContas) {
        Key = 0;
        LancarContaSelecionada();
        return;
    }
    TfrmToolBarForm::FormKeyDown(Key, Shift);
}

void TfrmCustomLanFaturas::LimparPesquisaNotas() {
    dbgPesquisaNF->clear();
    EscreverRodape(lblRodapePesquisaNF, 0, Currency());
}

void TfrmCustomLanFaturas::EscreverRodape(QLabel* Rodape, int Quantidade, Currency Soma) {
    Rodape->setText(QStringLiteral("Qtde Reg.: %1    Total: %2").arg(Quantidade).arg(Dinheiro(Soma)));
}

void TfrmCustomLanFaturas::AdicionarLinha(QTreeWidget* Grade, int Id, const QStringList& Colunas) {
    auto* item = new QTreeWidgetItem(Grade, Colunas);
    item->setData(0, Qt::UserRole, Id);
    for (int c = 2; c < Colunas.size(); ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    if (!Grade->currentItem()) Grade->setCurrentItem(item);
}

int TfrmCustomLanFaturas::IdAtual(QTreeWidget* Grade) {
    QTreeWidgetItem* item = Grade->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

QString TfrmCustomLanFaturas::Dinheiro(Currency Valor) {
    return FormatCurr(QStringLiteral("###,###,##0.00"), Valor);
}

void TfrmCustomLanFaturas::PermitirDigitarDocumento(const std::function<void(int, const QString&)>& Digitado) {
    dbgFaturas_Items->setItemDelegate(new TDelegadoDocumento(this, [Digitado](int Nota, QString Texto) {
        Guard([&] { Digitado(Nota, Texto); });
    }));
    dbgFaturas_Items->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::DoubleClicked);
}

QStringList TfrmCustomLanFaturas::LinhaNota(const TNotaFatura& Nota) {
    return {Nota.Documento,
            Nota.DVenda.Value() == 0 ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), Nota.DVenda),
            Dinheiro(Nota.ValorContabil),
            VarIsNull(Nota.NumeroPedido) ? QString() : FormatFloat(QStringLiteral("000000"), VarToFloat(Nota.NumeroPedido))};
}

QStringList TfrmCustomLanFaturas::LinhaTitulo(const TTituloFatura& Titulo) {
    return {Titulo.Documento,
            Titulo.DataEmissao.Value() == 0 ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), Titulo.DataEmissao),
            Dinheiro(Titulo.ValorNominal)};
}

namespace fmCustomLanFaturas_impl {

// One search row, or all, into the invoice through Incluir; the messages of both kinds.
template <class T, class F>
bool LancarDaBusca(std::vector<T>& Busca, int Id, bool Todas, const QString& Caption, F Incluir) {
    if (Busca.empty()) {
        MessageBox(QString::fromUtf8("Não há documentos disponíveis no momento!"), Caption, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (Todas) {
        for (const T& item : Busca) Incluir(item);
        Busca.clear();
        return true;
    }
    auto it = std::find_if(Busca.begin(), Busca.end(), [Id](const T& item) { return item.Id() == Id; });
    if (it == Busca.end()) it = Busca.begin();
    if (!Incluir(*it)) {
        MessageBox(QString::fromUtf8("Esse documento já foi lançado"), Caption, MB_OK | MB_ICONWARNING);
        return false;
    }
    Busca.erase(it);
    return true;
}

}  // namespace fmCustomLanFaturas_impl

bool TfrmCustomLanFaturas::LancarNotasDaBusca(TItensFatura& Fatura, std::vector<TNotaFatura>& Busca, bool Todas) {
    return LancarDaBusca(Busca, IdAtual(dbgPesquisaNF), Todas, QString::fromUtf8("Lançamento de NF"),
                         [&Fatura](const TNotaFatura& n) { return Fatura.IncluirNota(n); });
}

bool TfrmCustomLanFaturas::LancarTitulosDaBusca(TItensFatura& Fatura, std::vector<TTituloFatura>& Busca, bool Todas,
                                                const QString& Caption) {
    return LancarDaBusca(Busca, IdAtual(dbgPesquisaContas), Todas, Caption,
                         [&Fatura](const TTituloFatura& t) { return Fatura.IncluirTitulo(t); });
}

void TfrmCustomLanFaturas::ExibirBusca(const std::vector<TNotaFatura>& Notas, const std::vector<TTituloFatura>& Titulos) {
    dbgPesquisaNF->clear();
    Currency soma;
    for (const auto& n : Notas) {
        AdicionarLinha(dbgPesquisaNF, n.NotaId, LinhaNota(n));
        soma += n.ValorContabil;
    }
    EscreverRodape(lblRodapePesquisaNF, int(Notas.size()), soma);
    dbgPesquisaContas->clear();
    soma = Currency();
    for (const auto& t : Titulos) {
        AdicionarLinha(dbgPesquisaContas, t.CrId, LinhaTitulo(t));
        soma += t.ValorNominal;
    }
    EscreverRodape(lblRodapePesquisaContas, int(Titulos.size()), soma);
}

bool TfrmCustomLanFaturas::DigitarNota(TItensFatura& Fatura, int NotaDaLinha, const QString& Texto,
                                       const std::function<std::optional<TNotaFatura>(int)>& Localizar) {
    auto& notas = Fatura.Notas;
    const auto naLinha =
        std::find_if(notas.begin(), notas.end(), [NotaDaLinha](const TNotaFatura& n) { return n.NotaId == NotaDaLinha; });
    const QString texto = Texto.trimmed();
    if (texto.isEmpty()) {
        if (naLinha == notas.end()) return false;
        notas.erase(naLinha);
        return true;
    }
    bool ok = false;
    const int numero = texto.toInt(&ok);
    if (!ok || numero < 0) throw uAppCore::EValidationError(QString::fromUtf8("Número de documento inválido"));
    const std::optional<TNotaFatura> nota = Localizar(numero);
    if (!nota) {
        MessageBox(QString::fromUtf8("Nota não cadastrada ou Nota Cancelada"), QStringLiteral("Erro"),
                   MB_OK | MB_ICONERROR);
        return false;
    }
    if (nota->NotaId == NotaDaLinha) return false;
    if (Fatura.TemNota(nota->NotaId)) {
        MessageBox(QString::fromUtf8("Esse documento já foi lançado"), QString::fromUtf8("Lançamento de NF"),
                   MB_OK | MB_ICONWARNING);
        return false;
    }
    if (naLinha != notas.end()) *naLinha = *nota;
    else notas.push_back(*nota);
    return true;
}
