#include <gtest/gtest.h>

#include <QdTelas.h>
#include <QdTesting.h>

#include "ActnList.h"
#include "Forms.h"

#include <System.h>

#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace tst_ActnList_impl {

class TfrmAcoes : public TForm {
    Q_OBJECT
public:
    TfrmAcoes() {
        auto* layout = new QVBoxLayout(this);
        edtCodigo = new QLineEdit(this);
        layout->addWidget(edtCodigo);
        actSalvar.SetShortCut(QKeySequence(Qt::Key_F9));
        actSalvar.OnUpdate = [this](TAction& Sender) {
            ++Atualizacoes;
            Sender.SetEnabled(!edtCodigo->text().isEmpty());
        };
        actSalvar.OnExecute = [this](TAction&) { ++Execucoes; };
        SetKeyPreview(true);
    }
    void FormKeyDown(Word& Key, TShiftState Shift) override {
        TForm::FormKeyDown(Key, Shift);
        TeclasVistas.append(Key);
    }
    TActionList ActionList1{this};
    TAction actSalvar{&ActionList1, QStringLiteral("actSalvar")};
    QLineEdit* edtCodigo{};
    int Atualizacoes = 0;
    int Execucoes = 0;
    QList<Word> TeclasVistas;
};

class ActnList : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(TApplication::Instancia()); }
    QdTeste::TCaixasRoteirizadas Caixas;
};

// The VCL updates an action before running it, so a stale Enabled never
// lets a command through.
TEST_F(ActnList, ExecuteRunsTheEnablingRuleFirst) {
    TfrmAcoes f;
    EXPECT_FALSE(f.actSalvar.Execute());
    EXPECT_EQ(f.Execucoes, 0);
    f.edtCodigo->setText(QStringLiteral("12"));
    EXPECT_TRUE(f.actSalvar.Execute());
    EXPECT_EQ(f.Execucoes, 1);
    EXPECT_EQ(f.Atualizacoes, 2);
}

TEST_F(ActnList, UpdateActionsRunsEveryRuleOfTheList) {
    TfrmAcoes f;
    int outra = 0;
    TAction actExcluir(&f.ActionList1, QStringLiteral("actExcluir"));
    actExcluir.OnUpdate = [&](TAction&) { ++outra; };
    ASSERT_EQ(f.ActionList1.Actions().size(), 2);
    f.ActionList1.UpdateActions();
    EXPECT_EQ(f.Atualizacoes, 1);
    EXPECT_EQ(outra, 1);
    EXPECT_FALSE(f.actSalvar.Enabled());
}

TEST_F(ActnList, AnErrorInOnExecuteIsShown) {
    TfrmAcoes f;
    f.edtCodigo->setText(QStringLiteral("12"));
    f.actSalvar.OnExecute = [](TAction&) { throw EDivByZero(QStringLiteral("Divisão por zero")); };
    EXPECT_TRUE(f.actSalvar.Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Divisão por zero"));
}

// As the VCL's IsShortCut: the shortcut takes the key only when its action
// runs; otherwise the form's FormKeyDown still gets it.
TEST_F(ActnList, AShortcutTakesTheKeyOnlyWhenItsActionRuns) {
    struct Caso {
        const char* Nome;
        const char* Codigo;
        bool ComManipulador;
        int Execucoes;
        QList<Word> TeclasVistas;
    };
    const Caso casos[] = {
        {"enabled action runs and takes the key", "7", true, 1, {Word('7')}},
        {"disabled action leaves the key to the form", "", true, 0, {VK_F9}},
        {"action without handler leaves the key to the form", "7", false, 0, {Word('7'), VK_F9}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TfrmAcoes f;
        if (!c.ComManipulador) f.actSalvar.OnExecute = nullptr;
        ASSERT_TRUE(QdTeste::Ativar(&f));
        f.edtCodigo->setFocus();
        QTest::keyClicks(f.edtCodigo, QString::fromLatin1(c.Codigo));
        QTest::keyClick(f.edtCodigo, Qt::Key_F9);
        EXPECT_EQ(f.Execucoes, c.Execucoes);
        EXPECT_EQ(f.TeclasVistas, c.TeclasVistas);
    }
}

TEST_F(ActnList, ActionsLeaveTheListWhenDeleted) {
    TfrmAcoes f;
    auto* extra = new TAction(&f.ActionList1, QStringLiteral("actExtra"));
    ASSERT_EQ(f.ActionList1.Actions().size(), 2);
    delete extra;
    EXPECT_EQ(f.ActionList1.Actions(), QList<TAction*>{&f.actSalvar});
}

// The idle cycle runs the rules of the active window's lists only.
TEST_F(ActnList, TheIdleCycleUpdatesTheActiveWindowsActions) {
    TfrmAcoes inativa;
    inativa.show();
    TfrmAcoes ativa;
    ASSERT_TRUE(QdTeste::Ativar(&ativa));
    // The cycle runs when the loop is about to wait, so wait in a real loop
    // (processEvents never blocks).
    QEventLoop laco;
    QTimer sondagem;
    QObject::connect(&sondagem, &QTimer::timeout, &laco, [&] {
        if (ativa.Atualizacoes >= 2) laco.quit();
    });
    sondagem.start(10);
    QTimer::singleShot(10000, &laco, &QEventLoop::quit);
    laco.exec();
    EXPECT_GE(ativa.Atualizacoes, 2);
    EXPECT_EQ(inativa.Atualizacoes, 0);
}

}  // namespace tst_ActnList_impl

#include "tst_ActnList.moc"
