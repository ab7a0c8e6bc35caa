// Unit uChaveNumerica: the key of an integer key column as the user typed it,
// for the business objects' look-ups by code.
#pragma once

#include <Variants.h>

#include <QString>
#include <QVariant>

// Null for an empty text (no row, ready for insertion), -1 (a key no row
// has) for a text that is no number.
inline QVariant ChaveNumerica(const QVariant& Key) {
    const QString texto = VarToStr(Key).trimmed();
    if (texto.isEmpty()) return QVariant();
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    return ok ? codigo : -1;
}
