// zbarimg, an outside reader, decodes the symbols these tests draw.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace LeitorZbar {

// Empty when zbar-tools is not installed; the caller skips.
inline QString Programa() { return QStandardPaths::findExecutable(QStringLiteral("zbarimg")); }

// One "TYPE:data" line per symbol found in the picture; Cru: the data only.
inline QStringList Ler(const QString& Zbarimg, const QString& Png, bool Cru = false) {
    QStringList argumentos{QStringLiteral("-q"), Png};
    if (Cru) argumentos << QStringLiteral("--raw");
    // zbarimg ends 0 with symbols and 4 without; killed or crashed (a loaded
    // machine short of memory) it said nothing about the picture: once more.
    for (int vez = 0;; ++vez) {
        QProcess p;
        p.start(Zbarimg, argumentos);
        EXPECT_TRUE(p.waitForFinished(60000));
        const bool respondeu = p.exitStatus() == QProcess::NormalExit && (p.exitCode() == 0 || p.exitCode() == 4);
        if (respondeu || vez == 1) {
            EXPECT_TRUE(respondeu) << "zbarimg: " << p.readAllStandardError().toStdString();
            return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
    }
}

}  // namespace LeitorZbar
