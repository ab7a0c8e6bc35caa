#include "uXmlGuardado.h"

#include <System.h>

namespace XmlGuardado {

QString Colunas(const QString& Prefixo) {
    return QStringLiteral("%1nfe_xml, %1nfe_xml_z").arg(Prefixo);
}

QVariant Comprimir(const QString& Xml) {
    if (Xml.isEmpty()) return QVariant();
    // zlib's default level: the next levels gain a few bytes for twice the time.
    return QVariant(qCompress(Xml.toUtf8()));
}

QString Ler(const QVariant& Texto, const QVariant& Comprimido, const QString& Nota) {
    const QByteArray comprimido = Comprimido.isNull() ? QByteArray() : Comprimido.toByteArray();
    if (comprimido.isEmpty()) return Texto.isNull() ? QString() : Texto.toString();
    const QByteArray xml = qUncompress(comprimido);
    if (xml.isEmpty())
        throw Exception(QStringLiteral("O XML guardado da nota %1 está danificado e não pôde ser lido.")
                            .arg(Nota.isEmpty() ? QStringLiteral("?") : Nota));
    return QString::fromUtf8(xml);
}

QVariant AutorizacaoNaLinha(const QString& Xml) {
    return Xml.size() <= LimiteAutorizacaoNaLinha ? QVariant(Xml) : QVariant();
}

QVariant AutorizacaoNoBlob(const QString& Xml) {
    return Xml.size() > LimiteAutorizacaoNaLinha ? QVariant(Xml) : QVariant();
}

}  // namespace XmlGuardado
