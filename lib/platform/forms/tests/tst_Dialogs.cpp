#include <gtest/gtest.h>

#include <QdTesting.h>

#include "Dialogs.h"

#include <QString>

namespace tst_Dialogs_impl {

TEST(MessageBox, HeadlessWithoutHookGetsTheLastButtonsAnswer) {
    // The test main runs offscreen: nobody could press a button.
    struct {
        int Flags;
        int Esperado;
    } const casos[] = {
        {MB_OK | MB_ICONINFORMATION, IDOK},
        {MB_OKCANCEL, IDCANCEL},
        {MB_YESNO | MB_ICONERROR, IDNO},
        {MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Flags);
        EXPECT_EQ(MessageBox(QStringLiteral("Continuar?"), QStringLiteral("Aviso"), c.Flags), c.Esperado);
    }
}

TEST(MessageBox, HookAnswersWithTheBoxsTextTitleAndFlags) {
    QString visto;
    SetMessageBoxHook([&](const QString& Texto, const QString& Titulo, int Flags) {
        visto = Titulo + u'|' + Texto + u'|' + QString::number(Flags, 16);
        return IDYES;
    });
    const int resposta =
        MessageBox(QStringLiteral("Tenta novamente?"), QStringLiteral("Erro"), MB_YESNO | MB_ICONERROR);
    SetMessageBoxHook(nullptr);
    EXPECT_EQ(resposta, IDYES);
    EXPECT_EQ(visto, QStringLiteral("Erro|Tenta novamente?|14"));
    EXPECT_EQ(MessageBox(QStringLiteral("x"), QStringLiteral("y"), MB_YESNO), IDNO);  // hook removed
}

}  // namespace tst_Dialogs_impl
