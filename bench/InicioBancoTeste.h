// The start the benches built on the tests' database fixtures make alike:
// the offscreen platform, São Paulo time, output by lines, the template
// database the build made (unless QD_TEMPLATE_DB names another), Brazilian
// formats and the tests' fixed clock for as long as the bench runs.
#pragma once

#include <QdTesting.h>
#include <SysUtils.h>

#include <QApplication>
#include <QLocale>
#include <QStringList>

#include <cstdio>

namespace InicioBancoTeste {

// Medir(arguments) inside that start; its result is main's.
template <class TMedir>
int Rodar(int& argc, char** argv, TMedir Medir) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "America/Sao_Paulo");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qEnvironmentVariableIsEmpty("QD_TEMPLATE_DB")) qputenv("QD_TEMPLATE_DB", QD_TEMPLATE_DB);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    FormatSettings = TFormatSettings::Brasil();
    SetClock(&QdTeste::Relogio());
    const int rc = Medir(QCoreApplication::arguments());
    SetClock(nullptr);
    return rc;
}

}  // namespace InicioBancoTeste
