/*
 * Tests the dot-matrix report dialog: the choice between everything and a page range, and the run
 * that Ok starts. A descendant replaces the report with a record of what it was given and of the
 * state of Ok and the cursor at that moment, and can throw on demand. The fixture creates and
 * activates the dialog, and its helpers reach the controls by object name.
 */
#include <QdFotos.h>
#include <fmDlgParamRelMatricialBase.h>

#include <CustomEdit.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <ztButton.h>

#include <QRadioButton>
#include <QToolButton>

namespace tst_fmDlgParamRelMatricialBase_impl {

// Records each run: the direction, the range and the state of Ok and the
// cursor while the report is produced.
class TfrmDlgMatricialTeste : public TfrmDlgParamRelMatricialBase {
public:
    using TfrmDlgParamRelMatricialBase::TfrmDlgParamRelMatricialBase;
    QStringList Execucoes;
    bool Falhar = false;

protected:
    // The run is recorded before the exception is thrown, so a failing run also appears in the
    // list with the state it ran in.
    void GerarRelatorio(bool Imprimir) override {
        Execucoes << QStringLiteral("%1 %2-%3 ok=%4 cursor=%5")
                         .arg(Imprimir ? QStringLiteral("imprimir") : QStringLiteral("visualizar"), edtPag_Ini->text(),
                              edtPag_Fin->text(), btnOk->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"),
                              Screen->Cursor() == crHourGlass ? QStringLiteral("ampulheta") : QStringLiteral("normal"));
        if (Falhar) throw Exception(QStringLiteral("Impressora não respondeu."));
    }
};

class TfrmDlgParamRelMatricialBaseTest : public ::testing::Test {
protected:
    TfrmDlgParamRelMatricialBaseTest() : Form(TForm::Create<TfrmDlgMatricialTeste>()) { QdTeste::Ativar(Form.get()); }
    // Gives null when no child has that name and type; the callers use the result directly, so the
    // names must match the form's.
    template <class T>
    T* Filho(const char* Nome) {
        return Form->findChild<T*>(QString::fromLatin1(Nome));
    }
    // The range edits and their up-downs: text, or "-" when disabled.
    QString Intervalo() {
        auto estado = [&](const char* Edit, const char* UpDown) {
            TztEdit* e = Filho<TztEdit>(Edit);
            // Both the edit and its up-down must be enabled to count as on. The dash marks the
            // disabled state and is not a minus sign: "-1/-9999" is the range 1 to 9999, switched
            // off.
            const bool ligado = e->isEnabled() && Filho<QWidget>(UpDown)->isEnabled();
            return ligado ? e->text() : QStringLiteral("-") + e->text();
        };
        return estado("edtPag_Ini", "udPag_Ini") + u'/' + estado("edtPag_Fin", "udPag_Fin");
    }
    void Seta(const char* UpDown, int Indice) {
        // Button 0 counts up and button 1 counts down.
        Filho<QWidget>(UpDown)->findChildren<QToolButton*>().at(Indice)->click();
    }
    TFormPtr<TfrmDlgMatricialTeste> Form;
};

}  // namespace tst_fmDlgParamRelMatricialBase_impl

using namespace tst_fmDlgParamRelMatricialBase_impl;

TEST_F(TfrmDlgParamRelMatricialBaseTest, PageRangeFollowsTheChoiceAndResetsWithTudo) {
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Relatório Matricial"));
    EXPECT_TRUE(Filho<QRadioButton>("radTudo")->isChecked());
    EXPECT_TRUE(Filho<QRadioButton>("radVisualizar")->isChecked());
    EXPECT_EQ(Intervalo(), QStringLiteral("-1/-9999"));
    Filho<QRadioButton>("radPaginas")->click();
    EXPECT_EQ(Intervalo(), QStringLiteral("1/9999"));
    // Two steps up take the first page from 1 to 3. The last page stays at 9999 on the way up,
    // then drops to 9998.
    Seta("udPag_Ini", 0);
    Seta("udPag_Ini", 0);
    Seta("udPag_Fin", 0);  // already at the top
    Seta("udPag_Fin", 1);
    EXPECT_EQ(Intervalo(), QStringLiteral("3/9998"));
    // The arrow must count from the text set here: from the earlier 3, one step down would give 2
    // instead of 1.
    Filho<TztEdit>("edtPag_Ini")->setText(QStringLiteral("1"));
    Seta("udPag_Ini", 1);  // already at the bottom
    EXPECT_EQ(Intervalo(), QStringLiteral("1/9998"));
    Filho<QRadioButton>("radTudo")->click();
    EXPECT_EQ(Intervalo(), QStringLiteral("-1/-9999"));
    FotografarWidget(*Form, QStringLiteral("fmDlgParamRelMatricialBase"));
}

// Ok produces the report with Ok held and the hourglass up; after it, also
// after an error, Ok and the cursor come back and the dialog stays open.
TEST_F(TfrmDlgParamRelMatricialBaseTest, OkProducesTheReportAndComesBackAfterAnError) {
    // Has to exist before Ok is clicked, since the error's message box is read from it afterwards.
    QdTeste::TCaixasRoteirizadas caixas;
    TztButton* ok = Filho<TztButton>("btnOk");
    Filho<QRadioButton>("radPaginas")->click();
    Filho<TztEdit>("edtPag_Ini")->setText(QStringLiteral("2"));
    Filho<TztEdit>("edtPag_Fin")->setText(QStringLiteral("5"));
    // The first run uses the default choice, visualizar; the second switches to imprimir and
    // fails. Both keep the range 2-5, which shows that the error is met after a normal run.
    ok->Click();
    Filho<QRadioButton>("radImprimir")->click();
    Form->Falhar = true;
    ok->Click();
    EXPECT_EQ(Form->Execucoes, (QStringList{QStringLiteral("visualizar 2-5 ok=off cursor=ampulheta"),
                                            QStringLiteral("imprimir 2-5 ok=off cursor=ampulheta")}));
    EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Impressora não respondeu."));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_NE(Screen->Cursor(), crHourGlass);
    EXPECT_EQ(Form->ModalResult(), mrNone);
    EXPECT_TRUE(Form->isVisible());
}
