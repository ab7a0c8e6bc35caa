#include "uArquivosTemporarios.h"

#include <SysUtils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

QString NomeArquivoSeguro(const QString& Nome) {
    QString nome = Nome.section(u'/', -1).section(u'\\', -1);
    for (QChar& c : nome)
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-' && c != u'_' && c != u' ') c = u'_';
    while (nome.startsWith(u'.')) nome.remove(0, 1);
    nome = nome.trimmed().right(120);
    return nome.isEmpty() ? QStringLiteral("anexo") : nome;
}

QString GravarArquivoTemporario(const QByteArray& Conteudo, const QString& Nome) {
    static QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/quindora-anexos-XXXXXX"));
    static int gravados = 0;
    if (!pasta.isValid()) throw Exception(QString::fromUtf8("Não foi possível criar a pasta temporária dos anexos"));
    const QString destino = pasta.filePath(QString::number(++gravados));
    QDir().mkpath(destino);
    const QString caminho = destino + u'/' + NomeArquivoSeguro(Nome);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly) || arquivo.write(Conteudo) < 0 || !arquivo.flush())
        throw Exception(QString::fromUtf8("Não foi possível gravar o anexo em %1").arg(caminho));
    return caminho;
}

bool TipoAbrivelNaArea(const QString& Nome) {
    static const QStringList tipos = {
        QStringLiteral("pdf"),  QStringLiteral("txt"), QStringLiteral("csv"),  QStringLiteral("xml"),
        QStringLiteral("doc"),  QStringLiteral("docx"), QStringLiteral("xls"), QStringLiteral("xlsx"),
        QStringLiteral("odt"),  QStringLiteral("ods"), QStringLiteral("rtf"),  QStringLiteral("jpg"),
        QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("gif"),  QStringLiteral("bmp"),
        QStringLiteral("tif"),  QStringLiteral("tiff")};
    return tipos.contains(QFileInfo(NomeArquivoSeguro(Nome)).suffix().toLower());
}
