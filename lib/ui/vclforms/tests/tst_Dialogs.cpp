#include <gtest/gtest.h>

#include <QdTesting.h>

#include "Dialogs.h"

#include <QdTelas.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QWidget>

#include <QScopeGuard>
#include <QString>

namespace tst_Dialogs_impl {

// A one-line box is as wide as its title in bold and the frame's buttons:
// the window manager no longer cuts "Validação de dados".
TEST(LargoParaOTitulo, AShortBoxShowsItsTitleWhole) {
    for (const char* titulo : {"Validação de dados", "Erro de Validação", "Validação do tipo de nota"}) {
        SCOPED_TRACE(titulo);
        QMessageBox caixa(QMessageBox::Information, QString::fromUtf8(titulo), QStringLiteral("OK."));
        caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        LargoParaOTitulo(caixa);
        caixa.show();
        QCoreApplication::processEvents();
        QFont negrito = caixa.font();
        negrito.setBold(true);
        EXPECT_GE(caixa.width(), QFontMetrics(negrito).horizontalAdvance(QString::fromUtf8(titulo)) + 3 * 24 + 24);
        EXPECT_LE(caixa.width(), 1366);
    }
}

TEST(InstalarDialogos, PutsTheRealBoxBehindMessageBox) {
    const TMessageBoxHook anterior = SetMessageBoxHook(nullptr);
    const auto restaurar = qScopeGuard([&] { SetMessageBoxHook(anterior); });
    InstalarDialogos();
    const TMessageBoxHook instalado = SetMessageBoxHook(nullptr);
    ASSERT_TRUE(instalado);
    SetMessageBoxHook(instalado);
    // The test main runs offscreen: the real box has nobody to press a button
    // and answers as its last one, Cancel.
    EXPECT_EQ(MessageBox(QStringLiteral("Continuar?"), QStringLiteral("Aviso"), MB_YESNOCANCEL | MB_ICONQUESTION),
              IDCANCEL);
}

// A box without an owner centres on the screen, far from the form that asked.
TEST(DonoDaCaixaDeMensagem, IsTheActiveWindow) {
    QWidget formulario;
    formulario.resize(300, 200);
    ASSERT_TRUE(QdTeste::Ativar(&formulario));
    EXPECT_EQ(DonoDaCaixaDeMensagem(), &formulario);
    formulario.hide();
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(DonoDaCaixaDeMensagem(), nullptr);
}

}  // namespace tst_Dialogs_impl
