// The main of every tst_<library>: a headless QApplication, Brazilian
// formats and the pinned clock, then every gtest case of the executable.
#include "QdTesting.h"

#include <IniFiles.h>
#include <SysUtils.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

namespace QdTestMain_impl {
// Every test starts from the same process-wide state, whatever the one
// before it changed.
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
}  // namespace QdTestMain_impl

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    qputenv("TZ", "America/Sao_Paulo");
    // The user's settings (registry values, grid layouts) in a folder of this run's own,
    // never the developer's, and empty at each run.
    QTemporaryDir configuracoes;
    qputenv("XDG_CONFIG_HOME", configuracoes.path().toLocal8Bit());
    QApplication app(argc, argv);
    // As the program's own: the database version check compares with it.
    QApplication::setApplicationVersion(QStringLiteral(QD_VERSION));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    FormatSettings = TFormatSettings::Brasil();
    SetClock(&QdTeste::Relogio());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new QdTestMain_impl::TEstadoInicial);
    const int rc = RUN_ALL_TESTS();
    SetClock(nullptr);
    return rc;
}
