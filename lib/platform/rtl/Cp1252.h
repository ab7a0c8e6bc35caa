// Windows-1252: what the old program stored under an ISO8859_1 label, so
// bytes 0x80-0x9F mean € “ ” – and friends, not C1 control characters.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Cp1252 {
QString Decode(QByteArrayView Bytes);
// Characters without a cp1252 byte become Replacement (Count gets how many).
QByteArray Encode(QStringView Text, char Replacement = '?', int* Unrepresentable = nullptr);
bool IsRepresentable(QChar Ch);
}
