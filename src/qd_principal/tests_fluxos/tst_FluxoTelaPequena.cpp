// The day's windows on the smallest screen a shop has: 1366×768 with a task
// bar (1366×728 left) and the main window's own title bar above its menus.
// Every screen opens wholly inside the main area, no scroll bar, its lists
// showing their columns whole; every dialog fits the screen and shows its
// title whole.
#include "FluxoDialogosDoDia.h"

#include <fmDlgSenhaCertificado.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

namespace tst_FluxoTelaPequena_impl {

// What is left of 1366×768 under a task bar, and a window manager's title bar.
constexpr int LarguraDisponivel = 1366;
constexpr int AlturaDisponivel = 728;
constexpr int BarraDeTitulo = 30;
// The frame's buttons (close, maximise, minimise) and icon beside a title.
constexpr int BotoesDaMoldura = 120;

class TFluxoTelaPequenaTest : public TFluxoDialogosDoDia {
public:
    TFluxoTelaPequenaTest() : TFluxoDialogosDoDia("tela_pequena") {}

    void JanelaNaTelaPequena() {
        Janela->resize(LarguraDisponivel, AlturaDisponivel - BarraDeTitulo);
        QCoreApplication::processEvents();
    }

    // The dialog in front fits the screen left and shows its title whole.
    static void DialogoCabe(const TForm& F) {
        const QString titulo = F.windowTitle();
        const int precisa = QFontMetrics(QApplication::font()).horizontalAdvance(titulo) + BotoesDaMoldura;
        EXPECT_GE(F.width(), precisa) << titulo.toStdString() << " cuts its title";
        EXPECT_LE(F.width(), LarguraDisponivel) << titulo.toStdString();
        EXPECT_LE(F.height(), AlturaDisponivel - BarraDeTitulo) << titulo.toStdString();
    }
};

TEST_F(TFluxoTelaPequenaTest, EveryScreenOfTheDayOpensInsideTheMainArea) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    JanelaNaTelaPequena();
    QMdiArea* area = Janela->MDIClient();
    for (const char* acao :
         {"actEmiNFeVendaSemPedido", "actAbrirLanContasReceber", "actAbrirLanContasPagar", "actAbrirLanDevolucaoVenda",
          "actAbrirLanNFeEntCompra", "actAbrirConContasReceber", "actAbrirConContasPagar"}) {
        SCOPED_TRACE(acao);
        TForm* tela = Abrir<TForm>(acao);
        ASSERT_TRUE(tela);
        QCoreApplication::processEvents();
        auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
        ASSERT_TRUE(sub);
        Passo(QString::fromLatin1(acao), *sub);
        const QRect moldura = sub->geometry();
        const QSize livre = area->viewport()->size();
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << moldura.height() << " high in " << livre.height();
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << moldura.width() << " wide in " << livre.width();
        EXPECT_GE(moldura.left(), 0);
        EXPECT_GE(moldura.top(), 0);
        EXPECT_LE(moldura.right() + 1, livre.width()) << "opens at x=" << moldura.left();
        EXPECT_LE(moldura.bottom() + 1, livre.height()) << "opens at y=" << moldura.top();
        // Nothing the screen shows is cut at the right of its frame.
        for (QAbstractScrollArea* grade : tela->findChildren<QAbstractScrollArea*>())
            if (grade->isVisibleTo(tela))
                EXPECT_LE(grade->mapTo(tela, QPoint(grade->width(), 0)).x(), tela->width())
                    << grade->objectName().toStdString() << " is cut at the right";
        // A list the screen fills as the user works shows its columns whole,
        // each as wide as its title, without sideways scrolling.
        for (QTreeView* lista : tela->findChildren<QTreeView*>()) {
            if (!lista->isVisibleTo(tela)) continue;
            QHeaderView* cab = lista->header();
            int colunas = 0;
            for (int c = 0; c < cab->count(); ++c) {
                if (cab->isSectionHidden(c)) continue;
                colunas += cab->sectionSize(c);
                EXPECT_GE(cab->sectionSize(c), cab->sectionSizeHint(c))
                    << lista->objectName().toStdString() << " cuts the title of column " << c;
            }
            EXPECT_LE(colunas, lista->viewport()->width())
                << lista->objectName().toStdString() << ": columns of " << colunas << " px in "
                << lista->viewport()->width() << ", the list " << lista->width() << " wide";
            EXPECT_FALSE(lista->horizontalScrollBar()->isVisible()) << lista->objectName().toStdString();
        }
        sub->close();
        QTest::qWait(20);
    }
}

TEST_F(TFluxoTelaPequenaTest, EveryDialogOfTheDayShowsItsTitleWhole) {
    {
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            DialogoCabe(F);
            return int(mrCancel);
        });
        EXPECT_FALSE(FDm->ExibirLogon());
        EXPECT_EQ(modal.Executados(), 1);
    }
    {
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            DialogoCabe(F);
            return int(mrCancel);
        });
        QString senha;
        EXPECT_FALSE(TfrmDlgSenhaCertificado::Pedir(QStringLiteral("5EFA2F"), senha));
        EXPECT_EQ(modal.Executados(), 1);
    }
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    JanelaNaTelaPequena();
    // The rest as the day opens them: the settlement and the payment from
    // their consoles' rows, the return's voucher, the menu's dialogs.
    for (const TDialogoDoDia& dialogo : DialogosDoDia()) {
        SCOPED_TRACE(dialogo.Nome);
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            DialogoCabe(F);
            return int(mrCancel);
        });
        dialogo.Abrir();
        EXPECT_EQ(modal.Executados(), 1);
    }
}

}  // namespace tst_FluxoTelaPequena_impl
