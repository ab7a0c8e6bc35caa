/*
 * Builds the invoice entry window and holds the steps by which documents enter an invoice. Two
 * tabs share one layout: a grid of included documents above and a search grid below, both reading
 * in-memory datasets. The vectors passed in by the caller (the invoice's items and the search
 * results) hold the real data, while the grids only show them. A column-less ID field in each
 * dataset ties the current row back to its vector element. The launching methods and DigitarNota
 * change the vectors and return whether something changed; they leave the grids alone, so rows
 * must be shown again afterwards, as ExibirBusca does for the search.
 */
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
#include <System.h>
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
#include <QPixmap>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fmCustomLanFaturas_impl {

// Texto is read as UTF-8 and may hold accents, while Nome is read as Latin-1 and should stay plain
// ASCII.
TztButton* Botao(QWidget* Pai, const char* Nome, const char* Texto) {
    auto* b = new TztButton(Pai, QLatin1String(Nome));
    b->SetCaption(QString::fromUtf8(Texto));
    return b;
}

}  // namespace fmCustomLanFaturas_impl

using namespace fmCustomLanFaturas_impl;

// The grid reads FDados through FFonte. FTotais is a separate dataset with a single record, posted
// here once, so the footer's count always has a record to show and Contar only has to edit it.
TGradeFatura::TGradeFatura(QWidget* Pai, const QString& Nome) : TDBGrid(Pai, Nome) {
    FFonte.SetDataSet(&FDados);
    SetDataSource(&FFonte);
    SetReadOnly(true);
    SetOptions(Options() | dgAlwaysShowSelection);
    // Rows come from the screen only: the grid's own Insert and Down past
    // the last row would add one the invoice knows nothing of.
    FDados.BeforeInsert = [this](TDataSet&) {
        // FEnchendo is true only while Adicionar runs. An insert started in another way ends here,
        // as Abort raises the silent exception that stops it before a row exists.
        if (!FEnchendo) Abort();
    };
    FTotais.FieldDefs().Add(QStringLiteral("QTDE"), ftInteger);
    FTotais.CreateDataSet();
    FTotais.Append();
    FTotais.FieldByName(QStringLiteral("QTDE")).SetAsInteger(0);
    FTotais.Post();
}

// FQuantidade mirrors the QTDE field, so an unchanged count returns before the dataset is edited
// and posted for nothing.
void TGradeFatura::Contar(int Quantidade) {
    if (Quantidade == FQuantidade) return;
    FQuantidade = Quantidade;
    FTotais.Edit();
    FTotais.FieldByName(QStringLiteral("QTDE")).SetAsInteger(Quantidade);
    FTotais.Post();
}

// The members FFonte and FDados are destroyed before the base grid is, so the grid has to let go
// of them first or its own destructor would still point at a dead data source.
TGradeFatura::~TGradeFatura() { SetDataSource(nullptr); }

// Replaces columns, fields and rows together. The dataset must be closed before its field
// definitions change, and it is created again before FieldByName can find the new fields. ID gets
// a field but no column, so the user doesn't see it. An ftBCD field takes 2 as its size, which is
// its decimal places, whatever Tamanho says: VALOR_NOMINAL is declared with 0 and still keeps
// cents.
void TGradeFatura::Definir(std::initializer_list<TCampo> Campos) {
    TColumnsUpdate atualizando(Columns());
    Columns().Clear();
    FDados.Close();
    Contar(0);
    FDados.FieldDefs().Clear();
    FDados.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    for (const TCampo& c : Campos)
        FDados.FieldDefs().Add(QLatin1String(c.Nome), c.Tipo, c.Tipo == ftBCD ? 2 : c.Tamanho);
    FDados.CreateDataSet();
    for (const TCampo& c : Campos) {
        TField& campo = FDados.FieldByName(QLatin1String(c.Nome));
        // Formato must point to a string, since its first character is read; an empty one means no
        // display format.
        if (*c.Formato) campo.SetDisplayFormat(QLatin1String(c.Formato));
        TColumn& coluna = Columns().Add(QLatin1String(c.Nome), QString::fromUtf8(c.Titulo));
        coluna.SetWidth(c.Largura);
        // The column was just added, so the count is 1 for the first column, which stays writable,
        // and 2 or more for the later ones, which become read-only. The grid's own read-only
        // setting from the constructor is separate from this.
        coluna.SetReadOnly(Columns().Count() > 1);
        if (c.Tipo == ftBCD) coluna.Title().SetAlignment(Qt::AlignRight);
    }
    // CreateDataSet made new fields, so a typing handler given earlier has to be attached again to
    // the new first field.
    LigarDigitacao();
}

// Works on the columns that exist now, so it has to follow Definir. With the columns of
// GradeDeNotas, the label goes under DOCUMENTO, the count under DVENDA and the sum under
// VALOR_CONTABIL. A name in Somas without a column is passed over.
void TGradeFatura::RodapeQtde(std::initializer_list<const char*> Somas) {
    TColumnsUpdate atualizando(Columns());
    if (Columns().Count() > 0) Columns()[0].SetRodapeTexto(QStringLiteral("Qtde Reg.:"));
    if (Columns().Count() > 1) Columns()[1].SetRodapeCampo(FTotais, QStringLiteral("QTDE"), QStringLiteral("%d"));
    for (const char* campo : Somas) {
        const int i = Columns().IndexOf(QLatin1String(campo));
        if (i >= 0) Columns()[i].SetRodapeSoma();
    }
}

// Drops the rows but keeps fields, columns and footers. A row still being edited is cancelled
// first, so that its half-typed value isn't posted on the way.
void TGradeFatura::Limpar() {
    if (FDados.State() == dsEdit || FDados.State() == dsInsert) FDados.Cancel();
    FDados.EmptyDataSet();
    Contar(0);
}

// Appends one row from values keyed by field name. A key without a field is skipped, and a null
// value leaves the field null. An Id of 0 makes a blank row: its ID stays null, IdAtual gives 0
// for it and the footer doesn't count it. The scope guard lowers FEnchendo even when a field
// refuses its value with an exception; otherwise the grid's own inserts would be let through from
// then on.
void TGradeFatura::Adicionar(int Id, const QVariantHash& Valores) {
    FEnchendo = true;
    const auto fim = qScopeGuard([this] { FEnchendo = false; });
    FDados.Append();
    if (Id != 0) FDados.FieldByName(QStringLiteral("ID")).SetAsInteger(Id);
    for (auto it = Valores.cbegin(); it != Valores.cend(); ++it)
        if (TField* campo = FDados.FindField(it.key()); campo && !it.value().isNull()) {
            // Currency and TDateTime are custom types inside the variant, so they are unpacked and
            // handed to the setter of their own type.
            if (it.value().userType() == qMetaTypeId<Currency>())
                campo->SetAsCurrency(it.value().value<Currency>());
            else if (it.value().userType() == qMetaTypeId<TDateTime>())
                campo->SetAsDateTime(it.value().value<TDateTime>());
            else
                campo->SetValue(it.value());
        }
    FDados.Post();
    if (Id != 0) Contar(FQuantidade + 1);
}

// Gives 0 for a closed dataset, an empty one and a blank row alike, so callers can treat 0 as "no
// document here".
int TGradeFatura::IdAtual() const {
    if (!FDados.Active() || FDados.IsEmpty()) return 0;
    const TField& id = const_cast<TClientDataSet&>(FDados).FieldByName(QStringLiteral("ID"));
    return id.IsNull() ? 0 : id.AsInteger();
}

// Counts the rows shown, blank ones included, unlike the footer's count, which leaves out rows
// without an ID.
int TGradeFatura::Linhas() const { return model()->rowCount(); }

// Joins the displayed text of each row's columns with a bar, so values appear with their display
// format and the ID is left out.
QStringList TGradeFatura::Textos() const {
    QStringList linhas;
    for (int l = 0; l < model()->rowCount(); ++l) {
        QStringList colunas;
        for (int c = 0; c < model()->columnCount(); ++c) colunas << model()->index(l, c).data().toString();
        linhas << colunas.join(QLatin1Char('|'));
    }
    return linhas;
}

void TGradeFatura::IrPara(int Linha) { setCurrentIndex(model()->index(Linha, 0)); }

// May come before or after Definir: whichever runs second finds both the handler and the column
// and makes the link.
void TGradeFatura::PermitirDigitar(std::function<void(int, const QString&)> Digitado) {
    FDigitado = std::move(Digitado);
    LigarDigitacao();
}

void TGradeFatura::LigarDigitacao() {
    if (!FDigitado || Columns().Count() == 0) return;
    TField* campo = FDados.FindField(Columns()[0].FieldName());
    if (!campo) return;
    // Takes the place of the field's normal text assignment, so the typed text never reaches the
    // dataset by itself. The handler may rebuild the rows, which can't be done while the field is
    // still in the middle of this call, so the work is queued for the event loop. The row's id is
    // read now because the current row may have moved by then. With the grid as context object, Qt
    // drops the queued call if the grid is destroyed first.
    campo->OnSetText = [this](TField& Campo, const QString& Texto) {
        if (Texto == Campo.AsString()) return;
        const int id = IdAtual();
        QMetaObject::invokeMethod(
            this,
            [this, id, Texto] {
                Guard([&] {
                    // Leaves edit state before the handler runs, so the row goes back to its
                    // posted values and a refused entry leaves nothing behind.
                    if (FDados.State() == dsEdit || FDados.State() == dsInsert) FDados.Cancel();
                    FDigitado(id, Texto);
                });
            },
            Qt::QueuedConnection);
    };
}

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
    // The name is only shown, never typed, so it is also taken out of the Tab order and the focus
    // passes it by.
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
    const auto pagina = [this](const char* Nome, const char* Titulo, TGradeFatura*& Incluidos,
                               const char* NomeIncluidos, const char* NomePeriodo, TfmePeriodo*& Periodo,
                               TztButton*& Pesquisar, const char* NomePesquisar, TGradeFatura*& Busca,
                               const char* NomeBusca, TztButton*& Um, const char* NomeUm, TztButton*& Todos,
                               const char* NomeTodos) {
        // The pointer parameters are references to the form's own members, so this one lambda
        // creates the controls of both tabs and stores them where the rest of the class finds
        // them.
        auto* p = new QWidget(pgcMain);
        p->setObjectName(QLatin1String(Nome));
        pgcMain->addTab(p, QString::fromUtf8(Titulo));
        auto* v = new QVBoxLayout(p);
        Incluidos = new TGradeFatura(p, QLatin1String(NomeIncluidos));
        v->addWidget(Incluidos, 1);
        auto* busca = new QHBoxLayout;
        Periodo = new TfmePeriodo(p);
        Periodo->setObjectName(QLatin1String(NomePeriodo));
        busca->addWidget(Periodo);
        Pesquisar = Botao(p, NomePesquisar, "Pesquisar");
        busca->addWidget(Pesquisar);
        busca->addStretch();
        v->addLayout(busca);
        Busca = new TGradeFatura(p, QLatin1String(NomeBusca));
        v->addWidget(Busca, 1);
        auto* botoes = new QHBoxLayout;
        Um = Botao(p, NomeUm, "Lançar Selecionado (Alt+F8)");
        Todos = Botao(p, NomeTodos, "Lançar Todos");
        botoes->addWidget(Um);
        botoes->addWidget(Todos);
        botoes->addStretch();
        v->addLayout(botoes);
        return p;
    };
    tbsNotasFiscais = pagina("tbsNotasFiscais", "Notas Fiscais", dbgFaturas_Items, "dbgFaturas_Items", "fmePeriodo1",
                             fmePeriodo1, btnPesquisar, "btnPesquisar", dbgPesquisaNF, "dbgPesquisaNF", spdLancarUmaNF,
                             "spdLancarUmaNF", spdLancarTodasNF, "spdLancarTodasNF");
    tbsContas = pagina("tbsContas", "Contas...", dbgContas_Items, "dbgContas_Items", "fmprd2", fmprd2,
                       btnPesquisarContas, "btnPesquisarContas", dbgPesquisaContas, "dbgPesquisaContas",
                       spdLancarUmaConta, "spdLancarUmaConta", spdLancarTodasContas, "spdLancarTodasContas");
    // The included and the search grid get the same columns, so a row made by LinhaNota fits both.
    GradeDeNotas(*dbgFaturas_Items);
    GradeDeNotas(*dbgPesquisaNF);
    for (TGradeFatura* g : {dbgContas_Items, dbgPesquisaContas}) {
        g->Definir({{"DOCUMENTO", ftString, 25, "Nº Documento", 88, ""},
                    {"DATA_EMISSAO", ftDateTime, 0, "Data", 72, "dd/mm/yyyy"},
                    {"VALOR_NOMINAL", ftBCD, 0, "Valor", 80, "###,###,##0.00"}});
        g->RodapeQtde({"VALOR_NOMINAL"});
    }
    // The page lambda writes Alt+F8 on both tabs; this corrects the second to the key that
    // FormKeyDown answers for the accounts grid.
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
    // Keeps the button's own click apart from the arrow beside it, which opens the menu with the
    // two printouts.
    tbImprimir->setPopupMode(QToolButton::MenuButtonPopup);

    InstalarFiltro(edtCodParticipante, &TfrmToolBarForm::SomenteNumerosKeyPress);
    InstalarFiltro(edtOBSERVACAO, &TfrmToolBarForm::ObservacaoKeyPress);
    Ligar(spdFindFatura, &QToolButton::clicked, this, [this] { spdFindFaturaClick(); });
    Ligar(spdFindParticipante, &QToolButton::clicked, this, [this] { spdFindParticipanteClick(); });
    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { PesquisarNotas(); });
    // A double click on a search row takes the same path as the button for the selected document.
    Ligar(dbgPesquisaNF, &QAbstractItemView::doubleClicked, this, [this] { LancarNotaSelecionada(); });
    Ligar(spdLancarUmaNF, &QPushButton::clicked, this, [this] { LancarNotaSelecionada(); });
    Ligar(spdLancarTodasNF, &QPushButton::clicked, this, [this] { LancarTodasNotas(); });
    Ligar(dbgPesquisaContas, &QAbstractItemView::doubleClicked, this, [this] { LancarContaSelecionada(); });
    Ligar(spdLancarUmaConta, &QPushButton::clicked, this, [this] { LancarContaSelecionada(); });
    Ligar(spdLancarTodasContas, &QPushButton::clicked, this, [this] { LancarTodasContas(); });
    Ligar(fatura, &QAction::triggered, this, [this] { ImprimirFatura(); });
    Ligar(listagem, &QAction::triggered, this, [] { TfrmDlgParamRelFaturas::Executar(); });
    actImprimir->OnExecute = [this](TAction&) { ImprimirFatura(); };
}

void TfrmCustomLanFaturas::FormCreate() {
    TfrmToolBarForm::FormCreate();
    const TDateTime hoje = Date();
    // A TDateTime counts days from 30 December 1899, so a value of 2 gives 1 January 1900. The
    // cast drops the time of day.
    dtpDataFatura->setDate(QDate(1899, 12, 30).addDays(qint64(hoje.Value())));
    edtNumeroFatura->SetText(QStringLiteral("0"));
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindParticipante->setIcon(lupa);
    spdFindFatura->setIcon(lupa);
    // Both searches start with the current month so far: opened on the 17th, the period runs from
    // the 1st to the 17th.
    for (TfmePeriodo* p : {fmePeriodo1, fmprd2}) {
        p->SetDataInicial(QVariant::fromValue(StartOfTheMonth(hoje)));
        p->SetDataFinal(QVariant::fromValue(hoje));
    }
    pgcMain->setCurrentWidget(tbsNotasFiscais);
}

// The shortcuts depend on the focused control, so the same key does nothing special elsewhere and
// goes on to the base form. Shift is compared as a whole: Ctrl+Alt+F8 isn't Alt+F8. Key is zeroed
// before the action runs, which marks it as used even if the action opens a dialog or throws.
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
    // VK_F8 + 1 is F9, as the function key codes are consecutive.
    if (Shift == ssAlt && Key == VK_F8 + 1 && foco == dbgPesquisaContas) {
        Key = 0;
        LancarContaSelecionada();
        return;
    }
    TfrmToolBarForm::FormKeyDown(Key, Shift);
}

// Empties the grid only; the vector with the search results belongs to the caller and keeps its
// elements.
void TfrmCustomLanFaturas::LimparPesquisaNotas() { dbgPesquisaNF->Limpar(); }

// The field names here must match the keys of LinhaNota, because Adicionar skips an unknown key
// without a message. The NUMERO mask pads with zeros, so order 123 shows as 000123.
void TfrmCustomLanFaturas::GradeDeNotas(TGradeFatura& Grade) {
    Grade.Definir({{"DOCUMENTO", ftString, 10, "Nº Documento", 88, ""},
                   {"DVENDA", ftDateTime, 0, "Data", 72, "dd/mm/yyyy"},
                   {"VALOR_CONTABIL", ftBCD, 0, "Vr. Nota", 80, "###,###,##0.00"},
                   {"NUMERO", ftInteger, 0, "N° Pedido", 64, "000000"}});
    Grade.RodapeQtde({"VALOR_CONTABIL"});
}

// The comma and the point in the mask stand for the configured thousands and decimal separators:
// with Brazilian settings 1234.5 becomes 1.234,50 and zero becomes 0,00.
QString TfrmCustomLanFaturas::Dinheiro(Currency Valor) {
    return FormatCurr(QStringLiteral("###,###,##0.00"), Valor);
}

void TfrmCustomLanFaturas::PermitirDigitarDocumento(const std::function<void(int, const QString&)>& Digitado) {
    dbgFaturas_Items->PermitirDigitar(Digitado);
}

namespace fmCustomLanFaturas_impl {

// A zero date counts as no date; passed on as it is, it would show as 30/12/1899.
QVariant DataOuNula(TDateTime Data) { return Data.Value() == 0 ? QVariant() : QVariant::fromValue(Data); }

// Keeps the Currency type inside the variant, which is what Adicionar tests for when it picks the
// currency setter.
QVariant Moeda(Currency Valor) { return QVariant::fromValue(Valor); }

}  // namespace fmCustomLanFaturas_impl

// Carries more values than GradeDeNotas has fields: the parts, services and ISS amounts are used
// only by a grid that defines them. A missing order number stays null, so its cell is blank
// instead of showing 000000.
QVariantHash TfrmCustomLanFaturas::LinhaNota(const TNotaFatura& Nota) {
    return {{QStringLiteral("DOCUMENTO"), Nota.Documento},
            {QStringLiteral("DVENDA"), DataOuNula(Nota.DVenda)},
            {QStringLiteral("VALOR_CONTABIL"), Moeda(Nota.ValorContabil)},
            {QStringLiteral("VALOR_PECAS"), Moeda(Nota.ValorPecas)},
            {QStringLiteral("VALOR_SERVICOS"), Moeda(Nota.ValorServicos)},
            {QStringLiteral("VR_ISS"), Moeda(Nota.VrIss)},
            {QStringLiteral("NUMERO"), VarIsNull(Nota.NumeroPedido) ? QVariant() : QVariant(VarToInt(Nota.NumeroPedido))}};
}

QVariantHash TfrmCustomLanFaturas::LinhaTitulo(const TTituloFatura& Titulo) {
    return {{QStringLiteral("DOCUMENTO"), Titulo.Documento},
            {QStringLiteral("DATA_EMISSAO"), DataOuNula(Titulo.DataEmissao)},
            {QStringLiteral("VALOR_NOMINAL"), Moeda(Titulo.ValorNominal)}};
}

namespace fmCustomLanFaturas_impl {

// One search row, or all, into the invoice through Incluir; the messages of both kinds.
template <class T, class F>
bool LancarDaBusca(std::vector<T>& Busca, int Id, bool Todas, const QString& Caption, F Incluir) {
    if (Busca.empty()) {
        MessageBox(QString::fromUtf8("Não há documentos disponíveis no momento!"), Caption, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // Taking all ignores the answer of Incluir: a document already on the invoice is passed over
    // without a message, and the search list is emptied in any case.
    if (Todas) {
        for (const T& item : Busca) Incluir(item);
        Busca.clear();
        return true;
    }
    auto it = std::find_if(Busca.begin(), Busca.end(), [Id](const T& item) { return item.Id() == Id; });
    // With no current row, or an id that is no longer in the list, the first document is taken.
    // The list isn't empty at this point, so there is one.
    if (it == Busca.end()) it = Busca.begin();
    // A refused document stays in the search list, and false tells the caller that nothing
    // changed.
    if (!Incluir(*it)) {
        MessageBox(QString::fromUtf8("Esse documento já foi lançado"), Caption, MB_OK | MB_ICONWARNING);
        return false;
    }
    // The iterator was found before Incluir ran, so Incluir must not add to or remove from Busca.
    Busca.erase(it);
    return true;
}

}  // namespace fmCustomLanFaturas_impl

// The selection comes from the grid but the document from the vector, so the grid must still show
// this same search when the method is called.
bool TfrmCustomLanFaturas::LancarNotasDaBusca(TItensFatura& Fatura, std::vector<TNotaFatura>& Busca, bool Todas) {
    return LancarDaBusca(Busca, IdAtual(dbgPesquisaNF), Todas, QString::fromUtf8("Lançamento de NF"),
                         [&Fatura](const TNotaFatura& n) { return Fatura.IncluirNota(n); });
}

bool TfrmCustomLanFaturas::LancarTitulosDaBusca(TItensFatura& Fatura, std::vector<TTituloFatura>& Busca, bool Todas,
                                                const QString& Caption) {
    return LancarDaBusca(Busca, IdAtual(dbgPesquisaContas), Todas, Caption,
                         [&Fatura](const TTituloFatura& t) { return Fatura.IncluirTitulo(t); });
}

// Adding rows leaves the cursor on the last one, so each dataset is sent back to its first row;
// the selected document is then the top one until the user moves. The ids stored here are the ones
// LancarDaBusca looks for.
void TfrmCustomLanFaturas::ExibirBusca(const std::vector<TNotaFatura>& Notas, const std::vector<TTituloFatura>& Titulos) {
    dbgPesquisaNF->Limpar();
    for (const auto& n : Notas) dbgPesquisaNF->Adicionar(n.NotaId, LinhaNota(n));
    dbgPesquisaNF->Dados().First();
    dbgPesquisaContas->Limpar();
    for (const auto& t : Titulos) dbgPesquisaContas->Adicionar(t.CrId, LinhaTitulo(t));
    dbgPesquisaContas->Dados().First();
}

// Applies a number typed on a row of the invoice and returns true only if Fatura.Notas changed.
// NotaDaLinha is 0 on a blank row. Say the invoice holds notes 5 and 8: on the row of 5, a number
// that resolves to note 9 gives 9 and 8, one that resolves to 8 is refused with a message, and
// empty text leaves only 8. On a blank row, note 9 is added after 5 and 8.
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
    // Text such as 12a, or a number too large for an int, fails the conversion. This case throws,
    // while the refusals below show a message and return false. Zero passes and is left to
    // Localizar.
    if (!ok || numero < 0) throw uAppCore::EValidationError(QString::fromUtf8("Número de documento inválido"));
    // Localizar must not alter Fatura.Notas, since the iterator to the row's note is used again
    // below.
    const std::optional<TNotaFatura> nota = Localizar(numero);
    if (!nota) {
        MessageBox(QString::fromUtf8("Nota não cadastrada ou Nota Cancelada"), QStringLiteral("Erro"),
                   MB_OK | MB_ICONERROR);
        return false;
    }
    // Has to come before the duplicate test: the row's own note is already on the invoice and
    // would be reported as launched twice.
    if (nota->NotaId == NotaDaLinha) return false;
    if (Fatura.TemNota(nota->NotaId)) {
        MessageBox(QString::fromUtf8("Esse documento já foi lançado"), QString::fromUtf8("Lançamento de NF"),
                   MB_OK | MB_ICONWARNING);
        return false;
    }
    // Overwriting in place keeps the row's position on the invoice; a row without a note appends
    // at the end.
    if (naLinha != notas.end()) *naLinha = *nota;
    else notas.push_back(*nota);
    return true;
}
