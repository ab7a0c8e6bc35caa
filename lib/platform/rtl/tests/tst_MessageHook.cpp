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

// The data layer's refusal of a row another station changed or deleted comes
// in its English text, alone or after what the caller says of the row.
TEST(MessageBox, ShowsThePlatformsRefusalOfAChangedRowInPortuguese) {
    const QString alterado = QStringLiteral("Record not found or changed by another user");
    const QString aviso =
        QString::fromUtf8("Registro alterado por outro usuário; recarregue e tente de novo.");
    struct {
        QString Texto, Esperado;
    } const casos[] = {
        {alterado, aviso},
        {QStringLiteral("Produto: 0002-BROCA\r\n") + alterado, QStringLiteral("Produto: 0002-BROCA\r\n") + aviso},
        {QStringLiteral("Record not found"), QStringLiteral("Record not found")},
        {QStringLiteral("Tenta novamente?"), QStringLiteral("Tenta novamente?")},
    };
    QString visto;
    const TMessageBoxHook anterior = SetMessageBoxHook([&](const QString& Texto, const QString&, int) {
        visto = Texto;
        return IDOK;
    });
    const auto restaurar = qScopeGuard([&] { SetMessageBoxHook(anterior); });
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto.toStdString());
        EXPECT_EQ(TextoAoUsuario(c.Texto), c.Esperado);
        MessageBox(c.Texto, QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
        EXPECT_EQ(visto, c.Esperado);
    }
}

}  // namespace tst_MessageHook_impl
