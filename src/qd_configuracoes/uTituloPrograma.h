// Unit uTituloPrograma: the program's name and version as its windows and
// dialogs show them. The version is the one the build hands the application
// at start-up, so a caption never lags behind a release.
#pragma once

#include <QCoreApplication>
#include <QString>

// "Quindora <versão>", with " - <Complemento>" when one is given.
inline QString TituloPrograma(const QString& Complemento = QString()) {
    QString titulo = QStringLiteral("Quindora ") + QCoreApplication::applicationVersion();
    if (!Complemento.isEmpty()) titulo += QStringLiteral(" - ") + Complemento;
    return titulo;
}
