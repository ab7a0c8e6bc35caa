#include <fmDlgStatus.h>

#include <QdTesting.h>
#include <ztButton.h>

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>

namespace tst_fmDlgStatus_impl {

QProgressBar* Barra(TfrmDlgStatus* D) { return D->findChild<QProgressBar*>(QStringLiteral("pbStatus")); }
TztButton* Interromper(TfrmDlgStatus* D) { return D->findChild<TztButton*>(QStringLiteral("btnCancelar")); }

}  // namespace tst_fmDlgStatus_impl

using namespace tst_fmDlgStatus_impl;

TEST(MostrarStatus, WithoutCallbackNoInterruptButtonAndTheFullBarKeepsMaximum100) {
    TfrmDlgStatus* dialogo = MostrarStatus(QStringLiteral("Processando..."), true, 500);
    const auto fechar = qScopeGuard([&] { FecharStatus(dialogo); });

    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_TRUE(dialogo->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialogo->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Processando..."));
    EXPECT_FALSE(Interromper(dialogo)->isVisible());
    EXPECT_TRUE(Barra(dialogo)->isVisible());
    EXPECT_EQ(Barra(dialogo)->width(), 365);
    EXPECT_EQ(Barra(dialogo)->maximum(), 100);
    dialogo->SetMaximo(500);
    dialogo->SetPosicao(250);
    EXPECT_EQ(Barra(dialogo)->maximum(), 500);
    EXPECT_EQ(Barra(dialogo)->value(), 250);
}

TEST(MostrarStatus, InterruptCallsBackWithTheDialogWhichStaysOpen) {
    QObject* recebido = nullptr;
    TfrmDlgStatus* dialogo =
        MostrarStatus(QStringLiteral("Registros processados: 0"), false, 40, [&](QObject* Sender) { recebido = Sender; });
    const auto fechar = qScopeGuard([&] { FecharStatus(dialogo); });

    EXPECT_FALSE(Barra(dialogo)->isVisible());
    EXPECT_LE(Barra(dialogo)->width(), 290);
    EXPECT_LT(Barra(dialogo)->geometry().right(), Interromper(dialogo)->x()) << "room for the button";
    EXPECT_EQ(Barra(dialogo)->maximum(), 40);
    ASSERT_TRUE(Interromper(dialogo)->isVisible());
    EXPECT_EQ(Interromper(dialogo)->Caption(), QStringLiteral("Interromper"));

    Interromper(dialogo)->Click();

    EXPECT_EQ(recebido, dialogo);
    EXPECT_TRUE(dialogo->isVisible());
}

TEST(FecharStatus, FreesTheDialogAndAcceptsNull) {
    FecharStatus(nullptr);
    QPointer<TfrmDlgStatus> dialogo = MostrarStatus(QStringLiteral("Aguarde"));
    FecharStatus(dialogo);
    EXPECT_TRUE(dialogo.isNull());
}
