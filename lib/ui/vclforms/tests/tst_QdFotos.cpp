// The gallery's fit check: a window judged by the wrong size either lets a
// screen that cuts its buttons at 1366x768 pass or fails one that fits.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QdFotos.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

namespace tst_QdFotos_impl {

struct TCaso {
    const char* Nome;
    QSize Pede;  // what the window's controls need
    QSize Tamanho;  // ignored when maximised
    bool Maximizada;
    const char* Falha;  // empty: the picture passes
};

// The test platform's screen is 800x800, smaller in width and taller than the shops' one.
const TCaso Casos[] = {
    {"maximizada_que_cabe", QSize(1000, 600), QSize(), true, ""},
    {"maximizada_larga_demais", QSize(1500, 600), QSize(), true, "maximizada pede"},
    {"maximizada_alta_demais", QSize(700, 790), QSize(), true, "maximizada pede"},
    {"normal_que_cabe", QSize(300, 200), QSize(700, 500), false, ""},
    {"normal_alta_demais", QSize(300, 200), QSize(700, 780), false, "não cabe"},
    {"normal_apertada", QSize(600, 200), QSize(500, 500), false, "que seus controles pedem"},
};

void Fotografar(int Indice) {
    const TCaso& c = Casos[Indice];
    QTemporaryDir pasta;
    const QByteArray antes = qgetenv("QD_FOTOS");
    qputenv("QD_FOTOS", pasta.path().toLocal8Bit());
    {
        QWidget janela;
        auto* caixa = new QVBoxLayout(&janela);
        caixa->setContentsMargins(0, 0, 0, 0);
        // A window's layout keeps it at least as large as its controls; a
        // text that grows after the window took its size does not.
        caixa->setSizeConstraint(QLayout::SetNoConstraint);
        auto* conteudo = new QWidget(&janela);
        conteudo->setMinimumSize(c.Pede);
        caixa->addWidget(conteudo);
        if (c.Maximizada)
            janela.setWindowState(Qt::WindowMaximized);
        else
            janela.resize(c.Tamanho);
        FotografarWidget(janela, QString::fromLatin1(c.Nome));
    }
    if (antes.isNull())
        qunsetenv("QD_FOTOS");
    else
        qputenv("QD_FOTOS", antes);
}

}  // namespace tst_QdFotos_impl

using namespace tst_QdFotos_impl;

TEST(FotografarWidget, JudgesAWindowByTheSizeItHasOnTheShopsScreen) {
    for (int i = 0; i < int(std::size(Casos)); ++i) {
        SCOPED_TRACE(Casos[i].Nome);
        static int indice;
        indice = i;
        if (*Casos[i].Falha)
            EXPECT_NONFATAL_FAILURE(Fotografar(indice), Casos[indice].Falha);
        else
            Fotografar(i);
    }
}
