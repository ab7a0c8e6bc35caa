#include "uQDImageViewUtils.h"

#include <System.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

QString TQDImageViewUtils::TempFileName(const QString& Ext) {
    QTemporaryFile arquivo(QDir::tempPath() + QStringLiteral("/TMPXXXXXX.tmp"));
    arquivo.setAutoRemove(false);
    if (!arquivo.open())
        throw EInOutError(QStringLiteral("Não foi possível criar um arquivo temporário: %1").arg(arquivo.errorString()));
    const QFileInfo info(arquivo.fileName());
    return info.absolutePath() + u'/' + info.completeBaseName() + Ext;
}

QString TQDImageViewUtils::NomeArquivoSeguro(const QString& Texto) {
    QString nome;
    nome.reserve(Texto.size());
    bool soPontos = true;
    for (const QChar c : Texto) {
        const bool permitido = c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' || c == u'.';
        nome += permitido ? c : QChar(u'_');
        soPontos = soPontos && c == u'.';
    }
    if (soPontos && !nome.isEmpty()) nome.fill(u'_');
    return nome;
}
