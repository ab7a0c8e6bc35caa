/*
 * Runs a search typed by the user against the database and lets one row of the grid be confirmed.
 * A search goes through ValidarPesquisa, ExecutarPesquisa and AposPesquisar; the descendant's
 * MontarSQL fills the parts of Query1 and the values in FParametros, from which the statement is
 * built and bound. The open and close events of Query1 drive the optional count, the status panels
 * and the Ok button. A click on a title runs the same parts again with another order. FComum holds
 * the behaviour of fields, keys and the remembered search, and most handlers here only pass on to
 * it.
 */
#include "fmDlgPesquisa.h"

#include <Classes.h>
#include <CustomEdit.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QScopeGuard>
#include <QToolButton>

namespace fmDlgPesquisa_impl {

QLabel* NovoRotulo(QWidget* Pai, const char* Nome, const QString& Texto, QWidget* Amigo) {
    auto* rotulo = new QLabel(Texto, Pai);
    rotulo->setObjectName(QString::fromLatin1(Nome));
    rotulo->setBuddy(Amigo);
    return rotulo;
}

}  // namespace fmDlgPesquisa_impl

TfrmDlgPesquisa::TfrmDlgPesquisa(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

void TfrmDlgPesquisa::CriarComponentes() {
    using namespace fmDlgPesquisa_impl;
    setObjectName(QStringLiteral("frmDlgPesquisa"));
    SetCaption(QStringLiteral("Pesquisa"));
    SetClientSize(560, 420);

    // A read-only transaction that sees the latest committed version of each row and does not wait
    // on locks held by others, so browsing does not block on someone's edit.
    IBTransaction1.Params().SetText(QStringLiteral("read_committed\r\nrec_version\r\nnowait\r\nread"));
    IBTransaction1.SetAutoStopAction(saRollback);
    IBTransaction1.SetDefaultAction(TARollback);
    // With no Connection the dialog can still be built; the queries then simply have no database.
    if (Connection) {
        IBTransaction1.SetDefaultDatabase(&Connection->Database1);
        for (TztIBQuery* q : {&Query1, &Query2}) q->SetDatabase(&Connection->Database1);
    }
    for (TztIBQuery* q : {&Query1, &Query2}) q->SetTransaction(&IBTransaction1);
    DataSource1.SetDataSet(&Query1);
    // Together with the read-only grid this keeps typing from putting Query1 into edit mode.
    DataSource1.SetAutoEdit(false);
    Query1.BeforeOpen = [this](TDataSet&) { Query1BeforeOpen(); };
    Query1.AfterOpen = [this](TDataSet&) { Query1AfterOpen(); };
    Query1.AfterClose = [this](TDataSet&) { Query1AfterClose(); };

    QWidget* corpo = Corpo();
    auto* vertical = new QVBoxLayout(corpo);
    vertical->setContentsMargins(8, 8, 8, 4);
    vertical->setSpacing(6);
    auto* linha = new QGridLayout;
    linha->setHorizontalSpacing(6);
    linha->setVerticalSpacing(2);

    cboCampo = new QComboBox(corpo);
    cboCampo->setObjectName(QStringLiteral("cboCampo"));
    cboCampo->addItems({QStringLiteral("CEP"), QStringLiteral("Logradouro")});
    cboCampo->setToolTip(QStringLiteral("Escolha o campo a pesquisar..."));
    cboCampo->setMinimumWidth(120);
    lblCampo = NovoRotulo(corpo, "lblCampo", QStringLiteral("&Campo:"), cboCampo);

    edtWhat = new TztEdit(corpo, QStringLiteral("edtWhat"));
    edtWhat->setToolTip(
        QStringLiteral("Digite aqui o que você deseja pesquisar.\n"
                       "DICA: Use o caractere % como um caractere coringa. Com ele é possível "
                       "pesquisar o conteúdo em qualquer parte. Ex:\n"
                       "Pesquisando %MAR% você encontraria os registros onde MAR estivesse em "
                       "qualquer parte (início, meio ou fim)"));
    lblWhat = NovoRotulo(corpo, "lblWhat", QStringLiteral("&Procurar por:"), edtWhat);

    btnPesquisar = new TztButton(corpo, QStringLiteral("btnPesquisar"));
    btnPesquisar->SetCaption(QStringLiteral("Pes&quisar"));
    btnPesquisar->setToolTip(
        QStringLiteral("Pressione este botão para efetuar a pesquisa pelo valor digitado no "
                       "campo 'Procurar por'"));
    btnPesquisar->setFixedSize(75, 25);

    chkContarRegistros = new QCheckBox(QStringLiteral("Con&tar registros"), corpo);
    chkContarRegistros->setObjectName(QStringLiteral("chkContarRegistros"));
    chkContarRegistros->setToolTip(
        QStringLiteral("Marque para ver a quantidade de registros encontrados. "
                       "Desmarque p/ uma pesquisa mais rápida"));

    DBNavigator1 = new QWidget(corpo);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* navegacao = new QHBoxLayout(DBNavigator1);
    navegacao->setContentsMargins(0, 0, 0, 0);
    navegacao->setSpacing(0);
    const struct {
        const char* Nome;
        const char* Texto;
        QString Dica;
        // Each button carries a pointer to the TDataSet method it runs, so a single lambda serves
        // the four of them.
        void (TDataSet::*Acao)();
    } botoes[] = {
        {"btnPrimeiro", "|<", QStringLiteral("Primeiro registro"), &TDataSet::First},
        {"btnAnterior", "<", QStringLiteral("Registro anterior"), &TDataSet::Prior},
        {"btnProximo", ">", QStringLiteral("Próximo registro"), &TDataSet::Next},
        {"btnUltimo", ">|", QStringLiteral("Último registro"), &TDataSet::Last},
    };
    for (const auto& b : botoes) {
        auto* botao = new QToolButton(DBNavigator1);
        botao->setObjectName(QString::fromLatin1(b.Nome));
        botao->setText(QString::fromLatin1(b.Texto));
        botao->setToolTip(b.Dica);
        // Moving through the rows leaves the focus where it was, for instance in the search text.
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setFixedSize(24, 22);
        navegacao->addWidget(botao);
        // Copied into a local because b refers to the loop's array, which is gone by the time the
        // button is clicked.
        auto acao = b.Acao;
        Ligar(botao, &QToolButton::clicked, this, [this, acao] {
            if (Query1.Active()) (Query1.*acao)();
        });
    }

    linha->addWidget(lblCampo, 0, 0);
    linha->addWidget(lblWhat, 0, 1);
    linha->addWidget(cboCampo, 1, 0);
    linha->addWidget(edtWhat, 1, 1);
    linha->addWidget(btnPesquisar, 1, 2);
    linha->addWidget(chkContarRegistros, 1, 3);
    linha->addWidget(DBNavigator1, 1, 4);
    linha->setColumnStretch(1, 1);
    vertical->addLayout(linha);

    // An empty area between the search line and the grid; it has no layout yet.
    FDetalhes = new QWidget(corpo);
    FDetalhes->setObjectName(QStringLiteral("Detalhes"));
    vertical->addWidget(FDetalhes);

    DBGrid1 = new TztDBGrid(corpo, QStringLiteral("DBGrid1"));
    DBGrid1->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgAlwaysShowSelection);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(&DataSource1);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    DBGrid1->setFont(fonte);
    QPalette cores = DBGrid1->palette();
    cores.setColor(QPalette::Base, QColor(221, 221, 221));  // the old clBtnFace-like 14540253
    DBGrid1->setPalette(cores);
    vertical->addWidget(DBGrid1, 1);

    // The two lambdas are called later, so the test for rows reflects the query at that moment and
    // CampoAlterado reaches a descendant's override.
    StatusBar1 = FComum.Montar(
        this, cboCampo, edtWhat, btnPesquisar, btnOk, DBGrid1, [this] { CampoAlterado(); },
        [this] { return TemLinhas(); });
    for (QLabel* painel : FComum.Paineis()) painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // Ok decides in its own handler: no rows, no result.
    btnOk->SetModalResult(mrNone);
    // Enabled again by Query1AfterOpen once a search has found rows.
    btnOk->setEnabled(false);

    // activated fires for the user's choice only; setting the index from code does not run
    // cboCampoChange.
    Ligar(cboCampo, &QComboBox::activated, this, &TfrmDlgPesquisa::cboCampoChange);
    Ligar(edtWhat, &QLineEdit::textChanged, this, &TfrmDlgPesquisa::edtWhatChange);
    Ligar(edtWhat, &TztCustomEdit::Enter, this, &TfrmDlgPesquisa::edtWhatEnter);
    Ligar(btnPesquisar, &QPushButton::clicked, this, &TfrmDlgPesquisa::btnPesquisarClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgPesquisa::btnOkClick);
    Ligar(DBGrid1, &QAbstractItemView::doubleClicked, this, &TfrmDlgPesquisa::DBGrid1DblClick);
    DBGrid1->OnTitleClick = [this](TColumn& Column) { Guard([&] { DBGrid1TitleClick(Column); }); };
}

// An exception must not leave a destructor, so a failed write of the column file is swallowed. The
// grid is a child widget and is destroyed after the members of this class, so it has to let go of
// DataSource1 here, while that still exists.
TfrmDlgPesquisa::~TfrmDlgPesquisa() {
    // FormDestroy: the layout is written whatever happened before.
    try {
        DBGrid1->SaveColumnsToFile(ArquivoColunas());
    } catch (...) {
    }
    DBGrid1->SetDataSource(nullptr);
}

void TfrmDlgPesquisa::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    FComum.AoCriar(*this);
}

// The remembered search is loaded before AoMostrar runs, so that step already finds the fields
// filled.
void TfrmDlgPesquisa::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    CarregarUltimaPesquisa();
    FComum.AoMostrar();
}

// The search is saved whatever Action the base or its handlers chose.
void TfrmDlgPesquisa::FormClose(TCloseAction& Action) {
    TfrmDlgOkCancelHelpApp::FormClose(Action);
    SalvarUltimaPesquisa();
}

// Goes straight to TForm, past the two dialog bases: neither Enter-as-Tab nor their Ctrl+Enter
// applies here, and Enter is left to the default button.
void TfrmDlgPesquisa::FormKeyDown(Word& Key, TShiftState Shift) {
    TForm::FormKeyDown(Key, Shift);
    FComum.TeclaDeCampo(Key, Shift);
}

void TfrmDlgPesquisa::SetTextoStatus(int Indice, const QString& Texto) { FComum.SetTextoStatus(Indice, Texto); }

// Gives the new panel the same sunken frame that CriarComponentes gave the initial ones.
QLabel* TfrmDlgPesquisa::AdicionarPainelStatus(int Largura) {
    QLabel* painel = FComum.AdicionarPainel(Largura);
    painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return painel;
}

QString TfrmDlgPesquisa::TextoStatus(int Indice) const { return FComum.TextoStatus(Indice); }

QString TfrmDlgPesquisa::ChaveUltimaPesquisa() const { return TPesquisaComum::ChaveUltimaPesquisa(*this); }

QString TfrmDlgPesquisa::ArquivoColunas() const { return TPesquisaComum::ArquivoColunas(*this); }

// ---- Searching ------------------------------------------------------------------------------------------------

void TfrmDlgPesquisa::DefinirParametro(const QString& Nome, const QVariant& Valor) { FParametros[Nome] = Valor; }

// Turns plain text into a prefix search and respects a wildcard typed by the user: MAR becomes
// MAR%, %MAR% is unchanged, and an empty text becomes %, which matches any value that is not null.
QString TfrmDlgPesquisa::TextoLike(const QString& Texto) { return Texto.contains(u'%') ? Texto : Texto + u'%'; }

// Replaces the whole column set. A width of zero or less leaves the column at its default. Titles
// are read as UTF-8 because they may hold accents, field names as Latin-1.
void TfrmDlgPesquisa::DefinirColunas(std::initializer_list<TColunaGrade> Colunas) {
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    for (const TColunaGrade& c : Colunas) {
        TColumn& coluna = colunas.Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo));
        if (c.Largura > 0) coluna.SetWidth(c.Largura);
    }
}

// Must run after the query's MontarSQL, since the parameters have to exist in the statement to be
// found. Names the statement does not contain are skipped, which lets Query1 and Query2 share one
// set of values.
void TfrmDlgPesquisa::AplicarParametros(TztIBQuery& Query) const {
    for (auto it = FParametros.cbegin(); it != FParametros.cend(); ++it)
        if (TParam* p = Query.Params().FindParam(it.key())) p->SetValue(it.value());
}

bool TfrmDlgPesquisa::TemLinhas() const { return Query1.Active() && !Query1.IsEmpty(); }

// Validation comes first: an exception there stops the search while the rows of the previous one
// are still open. The inner block ends the hourglass before AposPesquisar runs.
void TfrmDlgPesquisa::btnPesquisarClick() {
    ValidarPesquisa();
    {
        TCursorGuard ampulheta;
        ExecutarPesquisa();
    }
    AposPesquisar();
}

void TfrmDlgPesquisa::ExecutarPesquisa() {
    Query1.Close();
    Query1.SQL().Clear();
    // Cleared before MontarSQL, so a value bound for the previous field cannot survive into this
    // search.
    FParametros.clear();
    MontarSQL();
    // Tested after the descendant's MontarSQL, which may set OrdemAtual itself. When not empty it
    // wins over an order put directly into Query1, so an order chosen by a title click carries
    // over to the next search unless MontarSQL changes it.
    if (!OrdemAtual.isEmpty()) Query1.Ordem = OrdemAtual;
    Query1.MontarSQL();
    AplicarParametros(Query1);
    Query1.Open();
}

void TfrmDlgPesquisa::AposPesquisar() { FComum.AposPesquisar(); }

// Runs at each opening of Query1, a reordering included. The count uses the same tables,
// conditions and values but no order, which would mean nothing for a single row. Query1's parts
// must therefore be complete before Open is called.
void TfrmDlgPesquisa::Query1BeforeOpen() {
    FComum.MostrarAguarde();
    TCursorGuard ampulheta;
    if (!chkContarRegistros->isChecked()) return;
    Query2.Close();
    Query2.Campos = QStringLiteral("Count(*)");
    Query2.Tabelas = Query1.Tabelas;
    Query2.Condicoes.Assign(Query1.Condicoes);
    Query2.Ordem.clear();
    Query2.MontarSQL();
    AplicarParametros(Query2);
    Query2.Open();
    FComum.MostrarQuantidade(Query2.Fields()[0].AsString());
    Query2.Close();
}

// An empty result keeps Ok disabled.
void TfrmDlgPesquisa::Query1AfterOpen() {
    btnOk->setEnabled(!Query1.IsEmpty());
    SetTextoStatus(0, QString());
}

// Without rows there is nothing to confirm; index -1 empties all the panels, which also drops the
// count and the order of the closed result.
void TfrmDlgPesquisa::Query1AfterClose() {
    btnOk->setEnabled(false);
    SetTextoStatus(-1, QString());
}

// ---- Ordering -------------------------------------------------------------------------------------------------

QString TfrmDlgPesquisa::CampoOrdenacao(TColumn& Column) { return Column.FieldName(); }

// Clicking the same column alternates the direction: NOME gives "NOME", then "NOME DESC", then
// "NOME" again, because the text with DESC no longer equals the field name. Another column always
// starts ascending.
void TfrmDlgPesquisa::AlternarOrdenacao(TColumn& Column) {
    const QString campo = CampoOrdenacao(Column);
    OrdemAtual = campo.compare(OrdemAtual, Qt::CaseInsensitive) == 0 ? campo + QStringLiteral(" DESC") : campo;
}

// Orders by asking the database again. The conditions and FParametros are those of the last
// search, so text typed since then has no effect on the rows.
void TfrmDlgPesquisa::DBGrid1TitleClick(TColumn& Column) {
    if (!TemLinhas()) return;
    AlternarOrdenacao(Column);
    const QString titulo = Column.Title().Caption().isEmpty() ? Column.FieldName() : Column.Title().Caption();
    const bool descendente = OrdemAtual.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive);
    Query1.DisableControls();
    // Restores the controls on every way out, an exception from Open included; otherwise the grid
    // would stay frozen.
    const auto fim = qScopeGuard([this] { Query1.EnableControls(); });
    TCursorGuard ampulheta;
    Query1.Close();
    Query1.Ordem = OrdemAtual;
    Query1.MontarSQL();
    AplicarParametros(Query1);
    Query1.Open();
    // Written after the reopening, because closing the query emptied the panels.
    SetTextoStatus(2, QStringLiteral("Ordernado por: ") + titulo);
    DBGrid1->SetSortMarker(Column, descendente ? smDown : smUp);
}

// ---- Focus, keys and the result -------------------------------------------------------------------------------

void TfrmDlgPesquisa::cboCampoChange() {
    CampoAlterado();
    btnPesquisar->SetDefault(true);
}

void TfrmDlgPesquisa::edtWhatChange() {
    // The search text is always upper case.
    const QString maiusculo = edtWhat->text().toUpper();
    if (maiusculo != edtWhat->text()) {
        // setText moves the cursor to the end, so the position is kept for someone typing in the
        // middle of the text.
        const int cursor = edtWhat->cursorPosition();
        // Emits textChanged again, and that nested call finds the text already in upper case and
        // reaches TextoAlterado, so one keystroke is reported once.
        edtWhat->setText(maiusculo);
        edtWhat->setCursorPosition(cursor);
        return;  // the change comes back here
    }
    FComum.TextoAlterado();
}

void TfrmDlgPesquisa::edtWhatEnter() { FComum.TextoEntrou(); }

// Translates the four navigation keys into Qt codes so they can move the grid while the focus is
// in the search text; any other key is passed on as 0.
bool TfrmDlgPesquisa::edtWhatKeyDown(Word Key) {
    const int tecla = Key == VK_UP      ? Qt::Key_Up
                      : Key == VK_DOWN  ? Qt::Key_Down
                      : Key == VK_PRIOR ? Qt::Key_PageUp
                      : Key == VK_NEXT  ? Qt::Key_PageDown
                                        : 0;
    return FComum.LevarTeclaAGrade(tecla, Qt::NoModifier);
}

void TfrmDlgPesquisa::DBGrid1Enter() { FComum.GradeEntrou(); }

void TfrmDlgPesquisa::DBGrid1Exit() { FComum.GradeSaiu(); }

// Wraps the character in a key event with key code 0, so only its text matters to DigitarNoTexto.
bool TfrmDlgPesquisa::DBGrid1KeyPress(QChar Key) {
    return FComum.DigitarNoTexto(QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(Key)));
}

void TfrmDlgPesquisa::btnOkClick() {
    if (FComum.PodeConfirmar()) SetModalResult(mrOk);
}

// Calls the handler directly, so the enabled state of btnOk plays no part and PodeConfirmar alone
// decides.
void TfrmDlgPesquisa::DBGrid1DblClick() { btnOkClick(); }

bool TfrmDlgPesquisa::eventFilter(QObject* Watched, QEvent* Event) {
    bool tomado = false;
    Guard([&] { tomado = FComum.FiltrarEvento(Watched, Event); });
    // An event not taken by FComum follows the normal route through the base.
    return tomado || TfrmDlgOkCancelHelpApp::eventFilter(Watched, Event);
}

// ---- The last search ------------------------------------------------------------------------------------------

void TfrmDlgPesquisa::CarregarUltimaPesquisa() { FComum.CarregarUltimaPesquisa(ChaveUltimaPesquisa()); }

// The key comes from the form, so each descendant with its own name remembers its own search.
void TfrmDlgPesquisa::SalvarUltimaPesquisa() { FComum.SalvarUltimaPesquisa(ChaveUltimaPesquisa()); }
