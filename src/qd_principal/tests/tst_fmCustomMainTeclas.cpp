// Every screen the hub opens inside the main window, on the demo database:
// a key one of the screen's own commands names is the screen's, even where
// the main window has a shortcut of its own on it (the side menus on F5 to
// F8, the settings on F10); the window keeps its keys for what the screen
// leaves.
#include "EstacaoDemo.h"

#include <ActnList.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmMainVeltrano.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace tst_fmCustomMainTeclas_impl {

class TTeclasDasTelasTest : public TEstacaoDemo {
protected:
    TTeclasDasTelasTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        Janela.reset(TForm::Create<TfrmMainVeltrano>(*MainFormController));
        Janela->Show();
        Janela->setWindowState(Qt::WindowNoState);
        Janela->resize(1366, 768);
        QCoreApplication::processEvents();
    }
    ~TTeclasDasTelasTest() override {
        for (QMdiSubWindow* s : Janela->MDIClient()->subWindowList()) delete s->widget();
        Janela.reset();
        FDm.reset();
    }
    // The window's own shortcuts, each counted when it fires.
    std::map<QString, int> Disparos;
    QList<QAction*> AtalhosDaJanela() {
        QList<QAction*> atalhos;
        for (QAction* a : Janela->actions())
            if (!a->shortcut().isEmpty()) atalhos << a;
        return atalhos;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    // A dialog the window's key would open fails the case instead of waiting.
    QdTeste::TModalRoteirizado Modais;
    TFormPtr<TfrmMainVeltrano> Janela;
};

TEST_F(TTeclasDasTelasTest, AKeyAScreensCommandNamesIsTheScreensNotTheMainWindows) {
    const QList<QAction*> daJanela = AtalhosDaJanela();
    ASSERT_FALSE(daJanela.isEmpty());
    for (QAction* a : daJanela)
        QObject::connect(a, &QAction::triggered, Janela.get(), [this, a] { ++Disparos[a->objectName()]; });
    // The emission screen names F7 and F8, the main window's side menus.
    int telas = 0, conferidas = 0;
    bool emissaoVista = false;
    for (auto tabela : {AcoesCadastros(), AcoesLancamentos(), AcoesConsultas(), AcoesRelatorios()}) {
        for (const TDefAcao& def : tabela) {
            if (def.Abertura != TAbertura::MDI) continue;
            TAction* acao = MainFormController->Acao(QString::fromUtf8(def.Nome));
            if (!acao || !acao->isEnabled() || !acao->isVisible()) continue;
            const int antes = Janela->MDIClient()->subWindowList().size();
            acao->Execute();
            QCoreApplication::processEvents();
            const QList<QMdiSubWindow*> subs = Janela->MDIClient()->subWindowList(QMdiArea::CreationOrder);
            if (subs.size() == antes) continue;  // no screen (a message said why)
            auto* tela = qobject_cast<TForm*>(subs.last()->widget());
            ASSERT_TRUE(tela) << def.Nome;
            ++telas;
            Janela->MDIClient()->setActiveSubWindow(subs.last());
            QdTeste::Ativar(Janela.get());
            for (TActionList* lista : tela->findChildren<TActionList*>()) {
                for (TAction* propria : lista->Actions()) {
                    for (QAction* janela : daJanela) {
                        const QKeySequence tecla = propria->shortcut();
                        if (tecla.isEmpty() || !janela->shortcuts().contains(tecla)) continue;
                        // The screen's command stands in for its work: only whose key it was counts.
                        int propriaRodou = 0;
                        const auto original = propria->OnExecute;
                        const auto originalUpdate = propria->OnUpdate;
                        propria->OnExecute = [&](TAction&) { ++propriaRodou; };
                        propria->OnUpdate = [](TAction& A) { A.SetEnabled(true); };
                        Disparos.clear();
                        QWidget* foco = QApplication::focusWidget();
                        if (!foco || !tela->isAncestorOf(foco)) foco = tela;
                        QTest::keyClick(foco, tecla[0].key(), tecla[0].keyboardModifiers());
                        QCoreApplication::processEvents();
                        EXPECT_EQ(propriaRodou, 1) << def.Nome << " " << tecla.toString().toStdString();
                        EXPECT_EQ(Disparos[janela->objectName()], 0)
                            << def.Nome << ": " << tecla.toString().toStdString() << " ran the window's "
                            << janela->objectName().toStdString();
                        propria->OnExecute = original;
                        propria->OnUpdate = originalUpdate;
                        ++conferidas;
                        if (QString::fromUtf8(def.Nome) == QLatin1String("actEmiNFeVendaSemPedido")) emissaoVista = true;
                    }
                }
            }
            delete subs.last()->widget();
            QCoreApplication::processEvents();
        }
    }
    EXPECT_GT(telas, 0);
    EXPECT_GT(conferidas, 0);
    EXPECT_TRUE(emissaoVista);
}

// Inside a screen that names no F6 of its own, F6 is still the window's.
TEST_F(TTeclasDasTelasTest, TheWindowKeepsTheKeysAScreenLeaves) {
    QAction* vendas = nullptr;
    for (QAction* a : AtalhosDaJanela())
        if (a->shortcut() == QKeySequence(Qt::Key_F6)) vendas = a;
    ASSERT_TRUE(vendas);
    int disparos = 0;
    QObject::connect(vendas, &QAction::triggered, Janela.get(), [&] { ++disparos; });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirConClientes"))->Execute());
    QCoreApplication::processEvents();
    QMdiSubWindow* sub = Janela->MDIClient()->subWindowList().value(0);
    ASSERT_TRUE(sub);
    QdTeste::Ativar(Janela.get());
    QWidget* foco = QApplication::focusWidget();
    ASSERT_TRUE(foco && sub->widget()->isAncestorOf(foco));
    QTest::keyClick(foco, Qt::Key_F6);
    QCoreApplication::processEvents();
    EXPECT_EQ(disparos, 1);
}

}  // namespace tst_fmCustomMainTeclas_impl
