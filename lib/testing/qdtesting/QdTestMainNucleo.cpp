// The main of a tst_<library>_sem_tela: the same Brazilian formats, time
// zone and pinned clock as every test, under a QCoreApplication and with no
// platform plug-in, so that a rule that reaches for a widget, a pixmap or a
// box fails there as it would in a batch or a service.
#include "QdTesting.h"

#include <IniFiles.h>
#include <SysUtils.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

namespace QdTestMainNucleo_impl {
class TEstadoInicial : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        FormatSettings = TFormatSettings::Brasil();
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());
        // The pinned clock installed again: a test that installed another one
        // (or the system's) must not leave the next reading the real day.
        SetClock(&QdTeste::Relogio());
        // No grid layout saved by the test before: each started in a working folder of its own
        // when layouts were kept there.
        QDir(QFileInfo(ArquivoLayoutColunas(QStringLiteral("x.col"))).absolutePath()).removeRecursively();
    }
};
}  // namespace QdTestMainNucleo_impl

int main(int argc, char** argv) {
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("TZ", "America/Sao_Paulo");
    // The user's settings (registry values, grid layouts) in a folder of this run's own,
    // never the developer's, and empty at each run.
    QTemporaryDir configuracoes;
    qputenv("XDG_CONFIG_HOME", configuracoes.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(QD_VERSION));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    FormatSettings = TFormatSettings::Brasil();
    SetClock(&QdTeste::Relogio());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new QdTestMainNucleo_impl::TEstadoInicial);
    const int rc = RUN_ALL_TESTS();
    SetClock(nullptr);
    return rc;
}
