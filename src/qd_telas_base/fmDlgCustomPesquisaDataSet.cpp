/*
 * Lets the user search by a chosen field and text, then pick one row of the result. A search
 * passes through ValidarPesquisa, MontarSQL and the opening of cdsDados, which pulls the rows from
 * qryDados through dspDados; the grid and the two edits below it all read that dataset through
 * DSDados. FComum holds the status bar, the key and focus handling and the memory of the last
 * search, and works on the widgets handed to it in CriarComponentes. The dialog ends with mrOk
 * only through btnOkClick, which a double click on the grid also uses.
 */
#include "fmDlgCustomPesquisaDataSet.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <SysUtils.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <exception>

namespace fmDlgCustomPesquisaDataSet_impl {

// The search text is always upper case, typed or pasted.
class TEdtMaiusculo : public TztEdit {
public:
    using TztEdit::TztEdit;

protected:
    // The key is changed before the base handler gets it, so a typed "ç" is handled there as "Ç".
    void KeyPress(QChar& Key) override {
        Key = Key.toUpper();
        TztEdit::KeyPress(Key);
    }
};

// Base is the palette role Qt uses behind the text of edits and item views; the other colours stay
// as they were.
void Prateado(QWidget* W) {
    QPalette p = W->palette();
    p.setColor(QPalette::Base, QColor(192, 192, 192));
    W->setPalette(p);
}

// Falls back in three steps: the column's own caption, the field's display label, then the bare
// field name. FindField returns null for an unknown field instead of raising, so a column with no
// matching field still gets a title.
QString TituloDe(const TColumn& Coluna, const TDataSet& Dados) {
    if (!Coluna.Title().Caption().isEmpty()) return Coluna.Title().Caption();
    const TField* campo = Dados.FindField(Coluna.FieldName());
    return campo ? campo->DisplayLabel() : Coluna.FieldName();
}

}  // namespace fmDlgCustomPesquisaDataSet_impl

using namespace fmDlgCustomPesquisaDataSet_impl;

TfrmDlgCustomPesquisaDataSet::TfrmDlgCustomPesquisaDataSet(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgCustomPesquisaDataSet"));
    SetCaption(QStringLiteral("Pesquisa..."));
    SetClientSize(604, 508);
    if (Connection) {
        // A read-only snapshot that doesn't wait for locks: searching never holds up a user who is
        // writing, and changes committed after the transaction began stay out of view until a new
        // one starts.
        FSessao = Connection->NovaSessao(QStringLiteral("concurrency\nnowait\nread"));
        qryDados.SetDatabase(&FSessao->GetDatabase());
        qryDados.SetTransaction(&FSessao->GetTransaction());
    }
    qryDados.setObjectName(QStringLiteral("qryDados"));
    dspDados.setObjectName(QStringLiteral("dspDados"));
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    cdsDados.SetProvider(&dspDados);
    // Tied to the dataset and not to the button, so the waiting text appears on any opening of
    // cdsDados.
    cdsDados.BeforeOpen = [this](TDataSet&) { cdsDadosBeforeOpen(); };
    DSDados.SetDataSet(&cdsDados);
    CriarComponentes();
}

TfrmDlgCustomPesquisaDataSet::~TfrmDlgCustomPesquisaDataSet() {
    // The layout is saved whatever the dialog's end; a read-only folder only loses it.
    Guard([this] { dbgDados->SaveColumnsToFile(ArquivoColunas()); });
    // The grid is a child widget, deleted by the base destructor after this class's members, so it
    // lets go of DSDados while that still exists. The columns are saved before this, with the grid
    // still bound to its data.
    dbgDados->SetDataSource(nullptr);
}

void TfrmDlgCustomPesquisaDataSet::CriarComponentes() {
    auto* caixa = new QVBoxLayout(Corpo());
    caixa->setContentsMargins(8, 8, 8, 0);
    auto* grade = new QGridLayout;
    Label1 = new QLabel(QStringLiteral("&Campo:"), Corpo());
    Label1->setObjectName(QStringLiteral("Label1"));
    cboCampo = new QComboBox(Corpo());
    cboCampo->setObjectName(QStringLiteral("cboCampo"));
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Descrição")});
    cboCampo->setToolTip(QStringLiteral("Escolha o campo a pesquisar..."));
    Label1->setBuddy(cboCampo);
    Label2 = new QLabel(QStringLiteral("&Procurar por:"), Corpo());
    Label2->setObjectName(QStringLiteral("Label2"));
    edtWhat = new TEdtMaiusculo(Corpo(), QStringLiteral("edtWhat"));
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->setToolTip(QStringLiteral(
        "Digite aqui o que você deseja pesquisar.\n"
        "DICA: Use o caractere % como um caractere coringa. Com ele é possível pesquisar o conteúdo em qualquer "
        "parte. Ex:\n"
        "Pesquisando %MAR% você encontraria os registros onde MAR estivesse em qualquer parte (início, meio ou fim)"));
    Label2->setBuddy(edtWhat);
    btnPesquisar = new TztButton(Corpo(), QStringLiteral("btnPesquisar"));
    btnPesquisar->SetCaption(QStringLiteral("Pes&quisar"));
    btnPesquisar->setToolTip(
        QStringLiteral("Pressione este botão para efetuar a pesquisa pelo valor digitado no campo 'Procurar por'"));
    chkContarRegistros = new QCheckBox(QStringLiteral("Con&tar registros"), Corpo());
    chkContarRegistros->setObjectName(QStringLiteral("chkContarRegistros"));
    chkContarRegistros->setToolTip(QStringLiteral(
        "Marque para ver a quantidade de registros encontrados. Desmarque p/ uma pesquisa mais rápida"));
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(Label2, 0, 1);
    grade->addWidget(cboCampo, 1, 0);
    grade->addWidget(edtWhat, 1, 1);
    grade->addWidget(btnPesquisar, 1, 2);
    grade->addWidget(chkContarRegistros, 1, 3);
    grade->setColumnStretch(1, 1);
    caixa->addLayout(grade);

    dbgDados = new TztDBGrid(Corpo(), QStringLiteral("dbgDados"));
    dbgDados->SetDataSource(&DSDados);
    dbgDados->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    dbgDados->SetReadOnly(true);
    dbgDados->setFont(QFont(QStringLiteral("Arial")));
    QFont titulos(QStringLiteral("Tahoma"));
    dbgDados->horizontalHeader()->setFont(titulos);
    Prateado(dbgDados);
    caixa->addWidget(dbgDados, 1);

    auto* registro = new QGridLayout;
    // Builds one label over one read-only edit in the given column of the layout. The edits follow
    // the grid's current row because they share its data source, and the Tab key passes them by.
    auto NovoCampo = [&](const char* Nome, const char* Campo, const QString& Rotulo, int Coluna) {
        auto* rotulo = new QLabel(Rotulo, Corpo());
        auto* edit = new TDBEdit(Corpo(), QString::fromLatin1(Nome));
        edit->SetDataSource(&DSDados);
        edit->SetDataField(QString::fromLatin1(Campo));
        edit->SetReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        Prateado(edit);
        rotulo->setBuddy(edit);
        registro->addWidget(rotulo, 0, Coluna);
        registro->addWidget(edit, 1, Coluna);
        return edit;
    };
    // The edits bind by field name, so the search query has to return columns called codigo and
    // descricao for them to show anything.
    edtCodigo = NovoCampo("edtCodigo", "codigo", QStringLiteral("Código"), 0);
    edtDescricao = NovoCampo("edtDescricao", "DESCRICAO", QStringLiteral("Descrição"), 1);
    registro->setColumnStretch(1, 1);
    caixa->addLayout(registro);

    // Comes after the widgets are created, as it receives their pointers. The two callbacks let
    // the common code react to a change of field and ask whether there are rows without knowing
    // this class.
    StatusBar1 = FComum.Montar(
        this, cboCampo, edtWhat, btnPesquisar, btnOk, dbgDados, [this] { CampoAlterado(); },
        [this] { return TemLinhas(); });

    // With a modal result of its own the button would close the dialog on each click; mrNone
    // leaves that decision to btnOkClick.
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgCustomPesquisaDataSet::btnOkClick);
    Ligar(btnPesquisar, &QPushButton::clicked, this, &TfrmDlgCustomPesquisaDataSet::btnPesquisarClick);
    // Qt sends activated, and textEdited below, only for the user's own actions. Filling these
    // fields from code therefore doesn't run the handlers or move the focus.
    Ligar(cboCampo, &QComboBox::activated, this, &TfrmDlgCustomPesquisaDataSet::cboCampoChange);
    Ligar(edtWhat, &QLineEdit::textEdited, this, &TfrmDlgCustomPesquisaDataSet::edtWhatChange);
    Ligar(edtWhat, &TztCustomEdit::Enter, this, &TfrmDlgCustomPesquisaDataSet::edtWhatEnter);
    Ligar(dbgDados, &QAbstractItemView::doubleClicked, this, &TfrmDlgCustomPesquisaDataSet::dbgDadosDblClick);
    dbgDados->OnTitleClick = [this](TColumn& Coluna) { dbgDadosTitleClick(Coluna); };
}

QString TfrmDlgCustomPesquisaDataSet::ChaveUltimaPesquisa() const { return TPesquisaComum::ChaveUltimaPesquisa(*this); }

QString TfrmDlgCustomPesquisaDataSet::ArquivoColunas() const { return TPesquisaComum::ArquivoColunas(*this); }

void TfrmDlgCustomPesquisaDataSet::SetTextoStatus(int Indice, const QString& Texto) {
    FComum.SetTextoStatus(Indice, Texto);
}

QString TfrmDlgCustomPesquisaDataSet::TextoStatus(int Indice) const { return FComum.TextoStatus(Indice); }

void TfrmDlgCustomPesquisaDataSet::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    FComum.AoCriar(*this);
}

void TfrmDlgCustomPesquisaDataSet::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    // The last search is put back before AoMostrar, which so finds the fields already filled.
    CarregarUltimaPesquisa();
    FComum.AoMostrar();
}

void TfrmDlgCustomPesquisaDataSet::FormClose(TCloseAction& Action) {
    TfrmDlgOkCancelHelpApp::FormClose(Action);
    // The result isn't tested, so the search is remembered after a cancel as well as after an OK.
    SalvarUltimaPesquisa();
}

void TfrmDlgCustomPesquisaDataSet::FormKeyDown(Word& Key, TShiftState Shift) {
    // Key is passed by reference, so TeclaDeCampo sees what the base handler left in it.
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
    FComum.TeclaDeCampo(Key, Shift);
}

void TfrmDlgCustomPesquisaDataSet::cboCampoChange() {
    CampoAlterado();
    edtWhat->setFocus();
}

void TfrmDlgCustomPesquisaDataSet::edtWhatChange() { FComum.TextoAlterado(); }

void TfrmDlgCustomPesquisaDataSet::edtWhatEnter() { FComum.TextoEntrou(); }

void TfrmDlgCustomPesquisaDataSet::btnPesquisarClick() {
    try {
        ValidarPesquisa();
    } catch (const EAbort&) {
        return;
    }
    {
        // The inner block limits the hourglass to the search: it ends before AposPesquisar, and
        // also when ExecutarPesquisa throws.
        TCursorGuard ampulheta;
        ExecutarPesquisa();
    }
    AposPesquisar();
}

void TfrmDlgCustomPesquisaDataSet::ExecutarPesquisa() {
    // The old result is closed before the query's SQL is touched.
    cdsDados.Close();
    std::exception_ptr erro;
    try {
        qryDados.SQL().Clear();
        MontarSQL();
        // An empty OrdemAtual leaves the order that MontarSQL chose. The assignment comes before
        // qryDados.MontarSQL so that the text is built with it.
        if (!OrdemAtual.isEmpty()) qryDados.Ordem = OrdemAtual;
        qryDados.MontarSQL();
    } catch (...) {
        // Held, not thrown, so that the opening below still takes place.
        erro = std::current_exception();
    }
    // The rows are loaded whatever happened while building; the opening's
    // own error wins over the building's.
    cdsDados.Open();
    // After a failed build the steps below are skipped, and btnPesquisarClick doesn't reach
    // AposPesquisar.
    if (erro) std::rethrow_exception(erro);
    // This base has no step that clears the waiting text: it goes with the rows.
    SetTextoStatus(0, QString());
    // Counting is optional because RecordCount may have to ask the database again when the rows
    // arrive in packets.
    if (chkContarRegistros->isChecked()) FComum.MostrarQuantidade(IntToStr(cdsDados.RecordCount()));
}

void TfrmDlgCustomPesquisaDataSet::AposPesquisar() { FComum.AposPesquisar(); }

void TfrmDlgCustomPesquisaDataSet::cdsDadosBeforeOpen() {
    // The hourglass is the search's (btnPesquisarClick).
    FComum.MostrarAguarde();
}

void TfrmDlgCustomPesquisaDataSet::btnOkClick() {
    if (FComum.PodeConfirmar()) SetModalResult(mrOk);
}

void TfrmDlgCustomPesquisaDataSet::dbgDadosDblClick() { btnOkClick(); }

void TfrmDlgCustomPesquisaDataSet::dbgDadosEnter() { FComum.GradeEntrou(); }

void TfrmDlgCustomPesquisaDataSet::dbgDadosExit() { FComum.GradeSaiu(); }

// The index name carries the direction. For a column NOME the first click selects idx_NOME,
// ascending; the second finds that name active and selects idx_NOME$Desc; the third no longer
// matches idx_NOME and goes back to ascending.
void TfrmDlgCustomPesquisaDataSet::OrdenarPorColuna(TColumn& Column) {
    const QString campo = Column.FieldName();
    dbgDados->ClearSortMarkers();
    QString indice = QStringLiteral("idx_") + campo;
    cdsDados.DisableControls();
    try {
        if (cdsDados.IndexName() == indice) indice += QStringLiteral("$Desc");
        const bool descendente = indice.endsWith(QStringLiteral("$Desc"));
        // Each index is defined once and then found by name, so later clicks on the column only
        // switch to it.
        if (cdsDados.IndexDefs().IndexOf(indice) < 0) {
            TIndexOptions opcoes = ixCaseInsensitive;
            if (descendente) opcoes |= ixDescending;
            cdsDados.IndexDefs().Add(indice, campo, opcoes);
        }
        cdsDados.SetIndexName(indice);
    } catch (...) {
        // DisableControls is counted, so the failure path has to undo it too, or the grid would
        // stay frozen.
        cdsDados.EnableControls();
        throw;
    }
    cdsDados.EnableControls();
    dbgDados->SetSortMarker(Column, indice.endsWith(QStringLiteral("$Desc")) ? smDown : smUp);
    SetTextoStatus(2, Format(QStringLiteral("Ordenado por: %s"), {TituloDe(Column, cdsDados)}));
}

void TfrmDlgCustomPesquisaDataSet::dbgDadosTitleClick(TColumn& Column) {
    // Without rows a click on a title changes neither the order nor the markers.
    if (!TemLinhas()) return;
    OrdenarPorColuna(Column);
    SetTextoStatus(2, QStringLiteral("Ordernado por: ") + TituloDe(Column, cdsDados));
}

// Loading and saving use the same key, so what FormClose stores is what the next FormShow puts
// back.
void TfrmDlgCustomPesquisaDataSet::CarregarUltimaPesquisa() { FComum.CarregarUltimaPesquisa(ChaveUltimaPesquisa()); }

void TfrmDlgCustomPesquisaDataSet::SalvarUltimaPesquisa() { FComum.SalvarUltimaPesquisa(ChaveUltimaPesquisa()); }

bool TfrmDlgCustomPesquisaDataSet::eventFilter(QObject* Objeto, QEvent* Evento) {
    bool consumido = false;
    Guard([&] { consumido = FComum.FiltrarEvento(Objeto, Evento); });
    // The common code goes first, and an event it consumes never reaches the base filter. If it
    // fails, consumido is still false and the event takes its normal path.
    return consumido || TfrmDlgOkCancelHelpApp::eventFilter(Objeto, Evento);
}
