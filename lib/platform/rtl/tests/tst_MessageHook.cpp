#include <MessageHook.h>

#include <QdTesting.h>

#include <QScopeGuard>
#include <QString>

namespace tst_MessageHook_impl {

TEST(MessageBox, WithoutHookGetsTheLastButtonsAnswer) {
    const TMessageBoxHook anterior = SetMessageBoxHook(nullptr);
    const auto restaurar = qScopeGuard([&] { SetMessageBoxHook(anterior); });
    struct {
        int Flags;
        int Esperado;
    } const casos[] = {
        {MB_OK | MB_ICONINFORMATION, IDOK},
        {MB_OKCANCEL, IDCANCEL},
        {MB_YESNO | MB_ICONERROR, IDNO},
        {MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, IDNO},  // the default button does not answer
        {MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Flags);
        EXPECT_EQ(MessageBox(QStringLiteral("Continuar?"), QStringLiteral("Aviso"), c.Flags), c.Esperado);
    }
}

TEST(MessageBox, HookAnswersAndCanBePutBack) {
    const TMessageBoxHook anterior = SetMessageBoxHook([](const QString&, const QString&, int) { return IDOK; });
    QString visto;
    const TMessageBoxHook substituido = SetMessageBoxHook([&](const QString& Texto, const QString& Titulo, int Flags) {
        visto = Titulo + u'|' + Texto + u'|' + QString::number(Flags, 16);
        return IDYES;
    });
    const int resposta =
        MessageBox(QStringLiteral("Tenta novamente?"), QStringLiteral("Erro"), MB_YESNO | MB_ICONERROR);
    SetMessageBoxHook(substituido);
    const int depois = MessageBox(QStringLiteral("x"), QStringLiteral("y"), MB_YESNO);
    SetMessageBoxHook(anterior);
    EXPECT_EQ(resposta, IDYES);
    EXPECT_EQ(visto, QStringLiteral("Erro|Tenta novamente?|14"));
    EXPECT_EQ(depois, IDOK);  // the first hook answers again
}

}  // namespace tst_MessageHook_impl
