// The MDI area: a child larger than the area is reachable by its scroll
// bars, and every child is placed and kept inside the visible part.
#include <gtest/gtest.h>

#include <QdTelas.h>

#include "AreaMDI.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tst_AreaMDI_impl {

QWidget* Filho(int Largura, int Altura) {
    auto* w = new QWidget;
    w->setMinimumSize(Largura, Altura);
    return w;
}

}  // namespace tst_AreaMDI_impl

using namespace tst_AreaMDI_impl;

TEST(TAreaMDI, AChildTallerThanTheAreaOpensAtTheTopAndScrolls) {
    TAreaMDI area;
    area.resize(1000, 500);
    ASSERT_TRUE(QdTeste::Ativar(&area));
    QMdiSubWindow* sub = area.Mostrar(Filho(600, 900));
    QCoreApplication::processEvents();
    EXPECT_GE(sub->y(), 0);
    EXPECT_GE(sub->x(), 0);
    EXPECT_LE(sub->geometry().right(), area.viewport()->width());
    ASSERT_TRUE(area.verticalScrollBar()->isVisible());
    // Scrolled to the end, the child's bottom edge is in view.
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_LE(sub->geometry().bottom(), area.viewport()->height());
    EXPECT_GE(sub->geometry().bottom(), area.viewport()->height() - 2);
}

TEST(TAreaMDI, ChildrenCutByANarrowAreaComeBackInsideWhenItWidens) {
    TAreaMDI area;
    area.resize(500, 700);
    ASSERT_TRUE(QdTeste::Ativar(&area));
    QMdiSubWindow* largo = area.Mostrar(Filho(800, 300));
    QMdiSubWindow* pequeno = area.Mostrar(Filho(200, 150));
    QCoreApplication::processEvents();
    EXPECT_EQ(largo->x(), 0);  // its left edge in view, the rest behind the scroll bar
    // Where the area's own placement leaves them on a narrow window.
    largo->move(-150, 20);
    pequeno->move(420, 600);
    area.resize(1300, 900);
    QCoreApplication::processEvents();
    for (QMdiSubWindow* sub : {largo, pequeno}) {
        EXPECT_GE(sub->x(), 0);
        EXPECT_GE(sub->y(), 0);
        EXPECT_LE(sub->geometry().right(), area.viewport()->width());
        EXPECT_LE(sub->geometry().bottom(), area.viewport()->height());
    }
    EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
    // Narrowed again, a child that no longer fits leaves no empty band at its right.
    largo->move(400, 20);
    area.resize(600, 900);
    QCoreApplication::processEvents();
    EXPECT_LE(largo->x(), 0);
    EXPECT_GE(largo->geometry().right(), area.viewport()->width() - 1);
}

// A screen of fixed design size taller than the area opens whole when its
// layout can do with less; what its layout needs it keeps, and scrolls.
TEST(TAreaMDI, AFixedScreenTallerThanTheAreaGivesUpTheRoomItsLayoutDoesNotNeed) {
    for (const int precisa : {300, 700}) {
        SCOPED_TRACE(precisa);
        TAreaMDI area;
        area.resize(1000, 500);
        ASSERT_TRUE(QdTeste::Ativar(&area));
        auto* tela = new QWidget;
        auto* v = new QVBoxLayout(tela);
        auto* conteudo = new QWidget(tela);
        conteudo->setMinimumSize(400, precisa);
        v->addWidget(conteudo);
        tela->setFixedSize(600, 800);
        QMdiSubWindow* sub = area.Mostrar(tela);
        QCoreApplication::processEvents();
        const int minimo = v->totalMinimumSize().height();
        if (precisa < 500) {
            EXPECT_LE(sub->geometry().bottom() + 1, area.viewport()->height());
            EXPECT_FALSE(area.verticalScrollBar()->isVisible());
        } else {
            EXPECT_EQ(tela->height(), minimo);
            EXPECT_TRUE(area.verticalScrollBar()->isVisible());
        }
        EXPECT_EQ(tela->width(), 600);  // the width fitted already
        EXPECT_GE(tela->height(), minimo);
    }
}
