/*
 * Exercises a toolbar record form against a two-row in-memory table: which actions are enabled in
 * which dataset state, copy and paste, the question asked on close, shortcuts, and the
 * per-character key filters. A test creates the form with Criar, changes the dataset directly,
 * then reads the outcome from the dataset, the form's actions or the recorded message boxes.
 * Answers to message boxes have to be queued before the call that opens the box. Closing the form
 * leads to a deferred delete, so tests that close it flush that event themselves and then clear
 * the Form pointer, which the fixture would otherwise delete again.
 */
#include <fmToolBarForm.h>

#include <DBClient.h>
#include <QdTelas.h>
#include <QdTesting.h>

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using QdTeste::TCaixa;

// Types Texto one key at a time, accented letters too (QTest::keyClicks takes ASCII only).
void Digitar(QWidget* W, const QString& Texto) {
    // The key code stays unknown because the character travels in the event's text, which is what
    // a line edit inserts.
    for (QChar c : Texto) QTest::sendKeyEvent(QTest::Click, W, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A record form over an in-memory table of codes and names.
class TfrmTeste : public TfrmToolBarForm {
public:
    explicit TfrmTeste(TDataSet* Dados) : FDados(Dados) {
        edtNome = new QLineEdit(this);
        edtNome->setObjectName(QStringLiteral("edtNome"));
        layout()->addWidget(edtNome);
        // Without a dataset the data source stays unbound, which is the state the tests that call
        // Criar(nullptr) look at.
        if (FDados) DSDados.SetDataSet(FDados);
    }
    QLineEdit* edtNome;
    using TfrmToolBarForm::CopiarRegistro;

private:
    TDataSet* FDados;
};

class ToolBarForm : public ::testing::Test {
protected:
    ToolBarForm() {
        Dados.FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger);
        Dados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
        Dados.CreateDataSet();
        for (auto [codigo, nome] : {std::pair{1, "PARAFUSO"}, std::pair{2, "ARRUELA"}}) {
            Dados.Append();
            Dados.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(codigo);
            Dados.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromLatin1(nome));
            Dados.Post();
        }
        // Folds the two inserts into the base data. Left in the log they would count as unsaved
        // changes, so browsing would give "--GC--" instead of "EI---P", and CancelUpdates would
        // take both rows away.
        Dados.MergeChangeLog();
        Dados.First();
    }
    // Runs before the members are destroyed, so the form goes while Dados still exists. A test
    // whose form has already freed itself must set Form to null first; deleting null does nothing.
    ~ToolBarForm() override {
        delete Form;
    }
    // Overwrites Form without deleting what it pointed to, so a test that calls this in a loop has
    // to release the form at the end of each round.
    TfrmTeste* Criar(TDataSet* D) {
        Form = TForm::Create<TfrmTeste>(D);
        Form->AtualizarAcoes();
        return Form;
    }
    // Enabled state of Excluir, Incluir, Gravar, Cancelar, Colar, Imprimir as "EIGCLP" with "-" for disabled.
    QString Habilitadas() {
        // Refreshes the actions first, so a test may change the dataset and read the states at
        // once. The positions are fixed: index 4 is Colar, which the paste test reads on its own.
        Form->AtualizarAcoes();
        QString s;
        for (auto [a, c] : {std::pair{Form->actDataSetDelete, u'E'}, {Form->actDataSetInsert, u'I'},
                            {Form->actDataSetPost, u'G'}, {Form->actDataSetCancel, u'C'}, {Form->actColar, u'L'},
                            {Form->actImprimir, u'P'}})
            s += a->Enabled() ? QChar(c) : QChar(u'-');
        return s;
    }

    TClientDataSet Dados;
    TfrmTeste* Form = nullptr;
    QdTeste::TCaixasRoteirizadas Caixas;
};

TEST_F(ToolBarForm, WithoutADatasetOnlyCopyIsOfferedAndClosingAsksNothing) {
    Criar(nullptr);
    EXPECT_EQ(Habilitadas(), "------");
    EXPECT_TRUE(Form->actCopiar->Enabled());
    EXPECT_FALSE(Form->tbAjuda->isEnabled()) << "no help yet";
    EXPECT_EQ(Form->tbAjuda->toolTip(), QString::fromUtf8("Disponível em uma próxima versão"));
    // QPointer turns null when the object is destroyed, so it can be asked after the form is gone,
    // which the plain Form pointer cannot.
    QPointer<TfrmTeste> vivo = Form;
    Form->Close();
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    // No event loop runs in the test, so the deferred delete has to be delivered by hand before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vivo.isNull()) << "a record form frees itself on close";
    Form = nullptr;
}

TEST_F(ToolBarForm, ActionsFollowTheDatasetsState) {
    Criar(&Dados);
    struct Caso {
        const char* Nome;
        std::function<void()> Preparar;
        const char* Esperado;
    } casos[] = {
        {"browsing rows", [] {}, "EI---P"},
        {"editing", [&] { Dados.Edit(); }, "--GC--"},
        {"inserting", [&] { Dados.Insert(); }, "--GC--"},
        // Changes still in the log count as unsaved even while browsing.
        {"logged change", [&] {
             Dados.Edit();
             Dados.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("PORCA"));
             Dados.Post();
         }, "--GC--"},
        {"empty", [&] { Dados.EmptyDataSet(); Dados.MergeChangeLog(); }, "-I----"},
    };
    // The order of the cases matters: "empty" merges the log after emptying the table, so
    // CancelUpdates could not bring the rows back for a case placed after it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Leaves an open edit or insert first and then drops the logged changes, so each case
        // starts from browsing with a clean log.
        if (Dados.State() != dsBrowse) Dados.Cancel();
        Dados.CancelUpdates();
        c.Preparar();
        EXPECT_EQ(Habilitadas(), QString::fromLatin1(c.Esperado));
    }
}

TEST_F(ToolBarForm, PasteWaitsForACopyAndAnEditAndReplacesAfterTheQuestion) {
    Criar(&Dados);
    Dados.Edit();
    EXPECT_EQ(Habilitadas()[4], u'-') << "nothing copied yet";
    Dados.Cancel();
    Form->actCopiar->Execute();   // PARAFUSO
    EXPECT_EQ(Habilitadas()[4], u'-') << "browsing";
    Dados.Next();
    Dados.Edit();
    ASSERT_EQ(Habilitadas()[4], u'L');
    // With "no" the second row must keep ARRUELA. The same paste answered "yes" turns the whole
    // row into the copied one, the code going from 2 to 1 as well as the name.
    Caixas.Responder(IDNO);
    Form->actColar->Execute();
    EXPECT_EQ(Dados.FieldByName(QStringLiteral("NOME")).AsString(), "ARRUELA");
    Caixas.Responder(IDYES);
    Form->actColar->Execute();
    EXPECT_EQ(Caixas.Ultima(), (TCaixa{QStringLiteral("Quer substituir o registro atual?"), QStringLiteral("Colar"),
                                       MB_YESNO | MB_ICONQUESTION}));
    EXPECT_EQ(Dados.FieldByName(QStringLiteral("NOME")).AsString(), "PARAFUSO");
    EXPECT_EQ(Dados.FieldByName(QStringLiteral("CODIGO")).AsInteger(), 1);
}

TEST_F(ToolBarForm, TheCloseQuestionSavesDiscardsOrKeepsTheForm) {
    struct Caso {
        int Resposta;
        bool Fecha;
        // Cancel keeps the form and leaves the typed PORCA in the open edit. "No" closes and gives
        // PARAFUSO back; "yes" closes with PORCA stored.
        const char* Nome;
    } casos[] = {{IDCANCEL, false, "PORCA"}, {IDNO, true, "PARAFUSO"}, {IDYES, true, "PORCA"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Resposta);
        Dados.First();
        Criar(&Dados);
        QPointer<TfrmTeste> vivo = Form;
        Dados.Edit();
        Dados.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("PORCA"));
        Caixas.Responder(c.Resposta);
        Form->Close();
        EXPECT_EQ(Caixas.Ultima(), (TCaixa{QStringLiteral("Há dados ainda não gravados. Quer gravá-los agora?"),
                                           QStringLiteral("Fechar"), MB_YESNOCANCEL | MB_ICONWARNING}));
        EXPECT_EQ(Dados.FieldByName(QStringLiteral("NOME")).AsString(), QString::fromLatin1(c.Nome));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(vivo.isNull(), c.Fecha);
        if (!c.Fecha) {
            EXPECT_EQ(Dados.State(), dsEdit) << "the edit stays intact";
            Dados.Cancel();
        } else {
            Form = nullptr;
        }
        // After a cancelled close this frees the form that is still alive; in the other cases Form
        // is already null and nothing happens.
        delete Form;
        Form = nullptr;
        // Drops what the case left in the change log, so a stored PORCA does not carry over into a
        // next round.
        Dados.CancelUpdates();
    }
}

TEST_F(ToolBarForm, PendingLoggedChangesAloneDoNotAsk) {
    Criar(&Dados);
    Dados.Edit();
    Dados.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("PORCA"));
    // Post ends the edit and moves the change to the log. Gravar is enabled in this state, as the
    // "logged change" case shows, yet closing asks nothing because no edit is open.
    Dados.Post();
    Form->Close();
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form = nullptr;
}

TEST_F(ToolBarForm, ShortcutsSaveAndInsertOnlyWithTheirExactShiftKeys) {
    Criar(&Dados);
    // Focus and key events need an active window, so the form is brought up before edtNome takes
    // the focus.
    ASSERT_TRUE(QdTeste::Ativar(Form));
    Form->edtNome->setFocus();
    struct Caso {
        Qt::Key Tecla;
        Qt::KeyboardModifiers Mod;
        bool Edita;
        TDataSetState Depois;
    } casos[] = {
        {Qt::Key_S, Qt::ControlModifier, true, dsBrowse},
        {Qt::Key_G, Qt::ControlModifier, true, dsBrowse},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, true, dsEdit},
        {Qt::Key_F9, Qt::NoModifier, false, dsInsert},
        {Qt::Key_F9, Qt::ControlModifier, false, dsBrowse},
    };
    // Ctrl+S and Ctrl+G post the edit, while Ctrl+Shift+S must leave it open. F9 alone inserts,
    // while Ctrl+F9 must leave the dataset browsing.
    for (const Caso& c : casos) {
        SCOPED_TRACE(QKeySequence(c.Tecla | c.Mod).toString().toStdString());
        if (c.Edita) Dados.Edit();
        // Edit has just changed the state, and Gravar is enabled only once the actions have been
        // refreshed.
        Form->AtualizarAcoes();
        QTest::keyClick(Form->edtNome, c.Tecla, c.Mod);
        EXPECT_EQ(Dados.State(), c.Depois);
        if (Dados.State() != dsBrowse) Dados.Cancel();
    }
}

TEST_F(ToolBarForm, KeyFiltersTakeOnlyTheirCharacters) {
    Criar(nullptr);
    struct Caso {
        TfrmToolBarForm::TFiltroTecla Filtro;
        const char* Digitado;
        const char* Fica;
    } casos[] = {
        {&TfrmToolBarForm::FoneKeyPress, "(85) 3333-44/5 a", "(85)3333-44/5"},
        {&TfrmToolBarForm::SomenteNumerosKeyPress, "12a-3", "123"},
        {&TfrmToolBarForm::PercentualKeyPress, "12.5x", "12,5"},
        {&TfrmToolBarForm::ReferenciaKeyPress, "ab-1 @z!", "AB-1 @Z"},
        {&TfrmToolBarForm::LocalizacaoKeyPress, "a1 b.c", "A1B.C"},
        {&TfrmToolBarForm::NomesMaiusculosKeyPress, "joão & cia.*", "JOÃO & CIA."},
        {&TfrmToolBarForm::DataKeyPress, "1a/2/26-", "1/2/26"},
    };
    ASSERT_TRUE(QdTeste::Ativar(Form));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Digitado);
        // A new edit per case keeps one filter from acting on the next; the form is its parent and
        // frees it.
        auto* edt = new QLineEdit(Form);
        Form->layout()->addWidget(edt);
        Form->InstalarFiltro(edt, c.Filtro);
        edt->setFocus();
        // The text has to be typed, since setText would put it in the edit without any key event
        // for the filter to see.
        Digitar(edt, QString::fromUtf8(c.Digitado));
        EXPECT_EQ(edt->text(), QString::fromUtf8(c.Fica));
    }
}

TEST_F(ToolBarForm, TheTitleBarFollowsTheCaption) {
    Criar(nullptr);
    Form->SetCaption(QStringLiteral("Cadastro de Cores"));
    EXPECT_EQ(Form->pnlTituloDaJanela->text(), "Cadastro de Cores");
    // isVisibleTo answers for the button relative to its form, so it works although the form was
    // never shown.
    EXPECT_FALSE(Form->tbLocalizar->isVisibleTo(Form));
    // The action's caption keeps the "&" that marks the shortcut letter, while the button shows
    // the same text without it.
    EXPECT_EQ(Form->actDataSetInsert->Caption(), "&Incluir");
    EXPECT_EQ(Form->tbIncluir->text(), "Incluir");
    EXPECT_EQ(Form->actDataSetDelete->Caption(), "E&xcluir");
}

}  // namespace
