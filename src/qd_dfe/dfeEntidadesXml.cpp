#include "dfeEntidadesXml.h"

#include <Cp1252.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QByteArray>

#include <algorithm>

int HexParaInteiro(const QString& Hex) {
    // Only digits: toUInt alone would also take a "0x" prefix, blanks and a sign.
    bool ok = !Hex.isEmpty() && std::all_of(Hex.cbegin(), Hex.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    const uint valor = ok ? Hex.toUInt(&ok, 16) : 0;
    if (!ok) throw EConvertError(QStringLiteral("'$%1' is not a valid integer value").arg(Hex));
    return static_cast<int>(valor);
}

QString HexParaTexto(const QString& Hex) {
    QByteArray bytes;
    for (qsizetype i = 0; i < Hex.size(); i += 2) bytes += char(HexParaInteiro(Hex.mid(i, 2)));
    return Cp1252::Decode(bytes);
}

QString DecodificarEntidadesXml(const QVariant& Valor) {
    QString texto = VarToStr(Valor);
    texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    // Every reference is longer than what it decodes to, so the loop ends.
    for (qsizetype inicio = texto.indexOf(u"&#x"); inicio >= 0; inicio = texto.indexOf(u"&#x")) {
        const qsizetype fim = texto.indexOf(u';', inicio);
        const QString referencia = fim < 0 ? texto.mid(inicio) : texto.mid(inicio, fim - inicio + 1);
        QString hex = referencia.mid(3);
        if (hex.endsWith(u';')) hex.chop(1);
        texto.replace(referencia, HexParaTexto(hex));
    }
    return Trim(texto);
}
