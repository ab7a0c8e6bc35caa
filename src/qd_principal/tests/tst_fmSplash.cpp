#include <fmSplash.h>
#include <fmSplashVeltrano.h>

#include <QdFotos.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <ztCtrls.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <vector>

namespace tst_fmSplash_impl {

QImage Figura(const QLabel& Imagem) { return Imagem.pixmap().toImage(); }

// The pinned clock starts on Sunday 13/12/2026.
TEST(TSplashForm, PictureFollowsThemeAndDayOfWeek) {
    struct {
        int Tema;
        int Dia;     // 13 (Sunday) to 19 (Saturday) of December 2026
        int Figura;  // 0 the plain picture, else imgN
    } const casos[] = {
        {1, 13, 1}, {1, 15, 1},  // Sunday and Tuesday: the first
        {1, 16, 2}, {1, 17, 2},  // Wednesday and Thursday: the second
        {1, 18, 3}, {1, 19, 3},  // Friday and Saturday: the third
        {0, 16, 0}, {2, 16, 0},  // other themes: always the plain one
    };
    const auto liberar = qScopeGuard([] { LiberarSplash(); });
    CriarSplash(0);
    const QImage simples = Figura(*SplashAtual()->Image1);
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "tema " << c.Tema << ", dia " << c.Dia);
        QdTeste::Relogio().Definir(EncodeDate(2026, 12, Word(c.Dia)));
        CriarSplash(c.Tema);
        TSplashForm* splash = SplashAtual();
        ASSERT_NE(splash, nullptr);
        auto* tematico = qobject_cast<TfrmSplashVeltrano*>(splash);
        ASSERT_EQ(tematico != nullptr, c.Tema == 1);
        const QImage atual = Figura(*splash->Image1);
        if (c.Figura == 0) {
            EXPECT_EQ(atual, simples);
            continue;
        }
        const QPixmap* figuras[] = {&tematico->img1, &tematico->img2, &tematico->img3};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(atual == figuras[i]->toImage(), i + 1 == c.Figura) << "img" << i + 1;
    }
}

// Counts the paints a widget receives.
class TContaPinturas : public QObject {
public:
    int Pinturas = 0;
    bool eventFilter(QObject*, QEvent* Evento) override {
        if (Evento->type() == QEvent::Paint) ++Pinturas;
        return false;
    }
};

// The start-up blocks the event loop, so each text must be drawn at once.
TEST(TSplashForm, EachMessageIsPaintedWithoutTheEventLoop) {
    const auto liberar = qScopeGuard([] { LiberarSplash(); });
    CriarSplash(0);
    MostrarSplash();
    TSplashForm* splash = SplashAtual();
    ASSERT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->lblVersion->text(), QString());
    TContaPinturas contador;
    splash->lblMensagens->installEventFilter(&contador);
    const QString passos[] = {QStringLiteral("Conectando ao Banco de Dados... Aguarde."),
                              QStringLiteral("Configurando os parametros do sistema..."),
                              QStringLiteral("Configurando Usuário...")};
    int pinturas = 0;
    for (const QString& passo : passos) {
        MensagemSplash(passo);
        EXPECT_EQ(contador.Pinturas, ++pinturas) << passo.toStdString();
        EXPECT_EQ(splash->lblMensagens->text(), passo);
    }
    // A step that repeats the text on screen draws nothing again.
    MensagemSplash(passos[2]);
    EXPECT_EQ(contador.Pinturas, pinturas);
    MensagemSplash(QString());
    MensagemSplash(QString());
    EXPECT_EQ(contador.Pinturas, pinturas + 1);
    EXPECT_EQ(splash->lblMensagens->text(), QString());
    VersaoSplash(QStringLiteral("1.0.0.0"));
    EXPECT_EQ(splash->lblVersion->text(), QStringLiteral("1.0.0.0"));

    FotografarWidget(*splash, QStringLiteral("splash"));
    OcultarSplash();
    EXPECT_FALSE(splash->isVisible());
    LiberarSplash();
    EXPECT_EQ(SplashAtual(), nullptr);
    MensagemSplash(QStringLiteral("sem splash"));  // nothing to write on: no effect
}

std::vector<QPointer<TSplashForm>> SplashesExistentes() {
    std::vector<QPointer<TSplashForm>> lista;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<TSplashForm*>(w)) lista.emplace_back(splash);
    return lista;
}

// Both are built, hidden, before the theme is known; the theme's is the one
// shown and the other goes, as do both when the start-up ends before.
TEST(TSplashForm, PreparedSplashesGiveTheThemesOneAndFreeTheOther) {
    const auto liberar = qScopeGuard([] { LiberarSplash(); });
    for (int tema : {0, 1, 2}) {
        SCOPED_TRACE(tema);
        PrepararSplash();
        const auto preparados = SplashesExistentes();
        ASSERT_EQ(preparados.size(), 2u);
        for (const auto& p : preparados) EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(SplashAtual(), nullptr);
        CriarSplash(tema);
        TSplashForm* atual = SplashAtual();
        ASSERT_NE(atual, nullptr);
        EXPECT_EQ(qobject_cast<TfrmSplashVeltrano*>(atual) != nullptr, tema == 1);
        for (const auto& p : preparados) EXPECT_EQ(p.isNull(), p != atual);
        LiberarSplash();
        EXPECT_TRUE(SplashesExistentes().empty());
    }
    PrepararSplash();
    LiberarSplash();
    EXPECT_TRUE(SplashesExistentes().empty());
}

TEST(TSplashForm, HasNoFrameOrCaption) {
    const auto liberar = qScopeGuard([] { LiberarSplash(); });
    CriarSplash(1);
    const Qt::WindowFlags estilo = SplashAtual()->windowFlags();
    EXPECT_TRUE(estilo.testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(estilo.testFlag(Qt::WindowTitleHint));
}

}  // namespace tst_fmSplash_impl
