// The main of every tst_<library>: a headless QApplication, Brazilian
// formats and the pinned clock, then every gtest case of the executable.
#include "QdTesting.h"

#include <SysUtils.h>

#include <QApplication>
#include <QLocale>

namespace QdTestMain_impl {
// Every test starts from the same process-wide state, whatever the one
// before it changed.
class TEstadoInicial : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        FormatSettings = TFormatSettings::Brasil();
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());
    }
};
}  // namespace QdTestMain_impl

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    qputenv("TZ", "America/Sao_Paulo");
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
