#include "FuzzComum.h"

#include <SysUtils.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace QdFuzz {

void Iniciar() {
    static bool iniciado = false;
    if (iniciado) return;
    iniciado = true;
    // The readers that lay out a page (the DANFE) need fonts; nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "fuzz";
    static char* argv[] = {nome, nullptr};
    static QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    FormatSettings = TFormatSettings::Brasil();
}

QString Arquivo(const QByteArray& Conteudo, const QString& Nome) {
    static QTemporaryDir pasta;
    const QString caminho = QDir(pasta.path()).filePath(Nome);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(Conteudo);
    return caminho;
}

}  // namespace QdFuzz
