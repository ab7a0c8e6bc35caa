// The XML entity decoder the NF-e and CF-e readers share: one level of
// references per call, as the old programs read their documents.
#pragma once

#include <QString>
#include <QVariant>

// EConvertError unless Hex is a non-empty run of hexadecimal digits (no
// sign, blank or "0x").
int HexParaInteiro(const QString& Hex);
// Each pair of digits (an odd last digit alone) becomes the Windows-1252
// character of that code, as the old programs' ANSI characters were.
QString HexParaTexto(const QString& Hex);
// The five named entities ("&amp;" first), then every "&#x...;" reference
// (one without ";" runs to the end) through HexParaTexto, then trimmed; a
// null value gives an empty text. Decimal references other than "&#39;"
// stay as they are. EConvertError on a reference whose digits are not
// hexadecimal.
QString DecodificarEntidadesXml(const QVariant& Valor);
