#include "QdFotos.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

QString FotografarWidget(QWidget& Widget, const QString& Nome) {
    const QByteArray pasta = qgetenv("QD_FOTOS");
    if (pasta.isEmpty()) return {};
    Widget.show();
    QCoreApplication::processEvents();
    QDir destino(QString::fromLocal8Bit(pasta));
    destino.mkpath(QStringLiteral("."));
    const QString arquivo = destino.filePath(Nome + QStringLiteral(".png"));
    if (!Widget.grab().save(arquivo)) return {};
    return arquivo;
}
