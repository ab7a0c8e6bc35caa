/*
 * Tests the common dialog behaviour in layers: Enter acting as Tab, Ctrl+Enter as a click on Ok,
 * the standard buttons, and the banner of the application variant. A test descendant supplies one
 * control of each kind that treats Enter differently, plus a switch for the setting. Real key
 * events are sent to the focused control, and the outcome is read from the focus, the signals and
 * the modal result. Another descendant exposes the banner's parts for comparison.
 */
#include <fmDlgOkCancelHelpApp.h>

#include <QdTelas.h>
#include <QdTesting.h>
#include <ztButton.h>
#include <ztCtrls.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

namespace tst_fmDlgGeneric_impl {

// An Ok/Cancel dialog with two edits, a memo and a grid, whose Enter-as-Tab
// setting the test decides.
class TfrmDlgTeste : public TfrmDlgOkCancelHelp {
public:
    TfrmDlgTeste() {
        auto* layout = new QVBoxLayout(Corpo());
        edtPrimeiro = new QLineEdit(Corpo());
        edtPrimeiro->setObjectName(QStringLiteral("edtPrimeiro"));
        edtSegundo = new QLineEdit(Corpo());
        memObs = new QPlainTextEdit(Corpo());
        grdItens = new QTableWidget(2, 2, Corpo());
        for (QWidget* w : {static_cast<QWidget*>(edtPrimeiro), static_cast<QWidget*>(edtSegundo),
                           static_cast<QWidget*>(memObs), static_cast<QWidget*>(grdItens)})
            layout->addWidget(w);
        // The tab chain follows the same order as the array of controls in the Enter test, which
        // takes the entry after the starting one as the place where the focus must land.
        setTabOrder(edtPrimeiro, edtSegundo);
        setTabOrder(edtSegundo, memObs);
        setTabOrder(memObs, grdItens);
        setTabOrder(grdItens, btnOk);
    }
    bool TabEnterLigado = true;
    QLineEdit* edtPrimeiro;
    QLineEdit* edtSegundo;
    QPlainTextEdit* memObs;
    QTableWidget* grdItens;
    TztButton* Ok() const { return btnOk; }

protected:
    // Replaces the source of the setting with the field above, so a test can switch it after the
    // dialog is created and before the key is sent.
    bool TabEnter() const override { return TabEnterLigado; }
};

}  // namespace tst_fmDlgGeneric_impl

using namespace tst_fmDlgGeneric_impl;

TEST(TfrmDlgGeneric, EnterMovesToTheNextFieldOnlyWhereItHasNoMeaningOfItsOwn) {
    struct {
        const char* Caso;
        bool Ligado;
        bool KeyPreview;
        // Index into the array of controls below; the memo and the grid are starting points that
        // must keep the focus.
        int Controle;  // 0 edit, 2 memo, 3 grid
        bool Move;
    } const casos[] = {
        {"edit, setting on", true, true, 0, true},
        {"edit, setting off", false, true, 0, false},
        {"edit, key preview off", true, false, 0, false},
        {"memo keeps Enter", true, true, 2, false},
        {"grid keeps Enter", true, true, 3, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // A fresh dialog for each case, so neither focus nor typed text carries over.
        TFormPtr<TfrmDlgTeste> form(TForm::Create<TfrmDlgTeste>());
        form->TabEnterLigado = c.Ligado;
        form->SetKeyPreview(c.KeyPreview);
        ASSERT_TRUE(QdTeste::Ativar(form.get()));
        QWidget* controles[] = {form->edtPrimeiro, form->edtSegundo, form->memObs, form->grdItens};
        QWidget* inicio = controles[c.Controle];
        inicio->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), inicio);
        // Tells whether the edit itself saw the key: when Enter acts as Tab the key is consumed
        // first and the signal count stays 0; otherwise the edit emits it once.
        QSignalSpy enterNoEdit(form->edtPrimeiro, &QLineEdit::returnPressed);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        EXPECT_EQ(QApplication::focusWidget() != inicio, c.Move);
        if (c.Move) {
            EXPECT_EQ(QApplication::focusWidget(), controles[c.Controle + 1]);
        }
        if (c.Controle == 0) {
            EXPECT_EQ(enterNoEdit.count(), c.Move ? 0 : 1);
        }
        // Keeping the focus is not enough for the memo: Enter must also have inserted its line
        // break.
        if (c.Controle == 2) {
            EXPECT_EQ(form->memObs->toPlainText(), QStringLiteral("\n"));
        }
    }
}

TEST(TfrmDlgGeneric, WithoutCompanySettingsEnterIsNotTab) {
    TFormPtr<TfrmDlgGeneric> form(TForm::Create<TfrmDlgGeneric>());
    form->SetKeyPreview(true);
    // The handler takes the key by reference and could change it to consume it. An unchanged value
    // means that Enter goes on to the control. The plain dialog is used here, without the
    // descendant's override of the setting.
    Word tecla = VK_RETURN;
    form->FormKeyDown(tecla, 0);
    EXPECT_EQ(tecla, VK_RETURN);
}

TEST(TfrmDlgOkCancelHelp, CtrlEnterClicksOkAlsoInAMemo) {
    struct {
        const char* Caso;
        bool NoMemo;
    } const casos[] = {{"edit", false}, {"memo", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TFormPtr<TfrmDlgTeste> form(TForm::Create<TfrmDlgTeste>());
        int cliques = 0;
        // Counts clicks as well as checking the result, since a key handled twice would still end
        // in mrOk but count 2.
        Ligar(form->Ok(), &QPushButton::clicked, form.get(), [&] { ++cliques; });
        ASSERT_TRUE(QdTeste::Ativar(form.get()));
        QWidget* foco = c.NoMemo ? static_cast<QWidget*>(form->memObs) : form->edtPrimeiro;
        foco->setFocus();

        QTest::keyClick(foco, Qt::Key_Return, Qt::ControlModifier);

        EXPECT_EQ(cliques, 1);
        EXPECT_EQ(form->ModalResult(), mrOk);
    }
}

TEST(TfrmDlgOkCancelHelp, ButtonsCarryTheirCaptionsAndResults) {
    TFormPtr<TfrmDlgTeste> form(TForm::Create<TfrmDlgTeste>());
    struct {
        const char* Nome;
        const char* Legenda;
        TModalResult Resultado;
        bool Cancel;
    } const botoes[] = {{"btnOk", "Ok", mrOk, false},
                        {"btnCancela", "Cancela", mrCancel, true},
                        {"btnAjuda", "Ajuda", mrNone, false}};
    // The buttons are looked up by object name, so renaming one fails the null check before its
    // properties are read. Help carries mrNone, as it must not close the dialog.
    for (const auto& b : botoes) {
        SCOPED_TRACE(b.Nome);
        auto* botao = form->findChild<TztButton*>(QString::fromLatin1(b.Nome));
        ASSERT_NE(botao, nullptr);
        EXPECT_EQ(botao->Caption(), QString::fromLatin1(b.Legenda));
        EXPECT_EQ(botao->ModalResult(), b.Resultado);
        EXPECT_EQ(botao->Cancel(), b.Cancel);
        EXPECT_EQ(botao->size(), QSize(75, 25));
    }
    EXPECT_TRUE(form->KeyPreview());
}

namespace tst_fmDlgGeneric_impl {

// A descendant's own creation handler runs before the banner is filled.
class TfrmDlgBanner : public TfrmDlgOkCancelHelpApp {
public:
    QString Produto() const { return lblProductName->Caption(); }
    QColor CorDoBanner() const { return shpMain->palette().color(QPalette::Window); }
    bool TemIcone() const { return !imgAppIcon->pixmap().isNull(); }

protected:
    void FormCreate() override {
        TfrmDlgOkCancelHelpApp::FormCreate();
        // Leaves a marker text that the test expects to find replaced. If the banner were filled
        // before this handler, the marker would remain in the label.
        lblProductName->SetCaption(QStringLiteral("antes do banner"));
    }
};

}  // namespace tst_fmDlgGeneric_impl

TEST(TfrmDlgOkCancelHelpApp, BannerShowsProductVersionIconAndColour) {
    const QIcon anterior = Application->Icon();
    // The application object is shared by the tests, and a failed ASSERT returns early; the guard
    // puts the old icon back on either way out.
    const auto restaurar = qScopeGuard([&] { Application->SetIcon(anterior); });
    QPixmap icone(32, 32);
    icone.fill(Qt::red);
    Application->SetIcon(QIcon(icone));

    TFormPtr<TfrmDlgBanner> form(TForm::Create<TfrmDlgBanner>());

    // An empty version would let the caption comparison below pass without showing any version.
    ASSERT_FALSE(Application->Version().isEmpty());
    EXPECT_EQ(form->Produto(), QStringLiteral("Quindora    ") + Application->Version());
    EXPECT_EQ(form->CorDoBanner(), QColor(87, 108, 147));
    EXPECT_TRUE(form->TemIcone());
}
