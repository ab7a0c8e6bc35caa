// Unit uEntregasComum: small helpers the delivery registries share.
#pragma once

#include <DB.h>

#include <QString>
#include <QVariant>

namespace uEntregasComum {

// The integer a typed key stands for; Null for none or a text that is no number.
QVariant IdDaChave(const QVariant& Key);
// Whether Sql, a count with the integer parameter :v, counts more than zero.
bool Existe(const QString& Sql, const QVariant& Valor);
// Null or only blanks.
bool Vazio(const TField& Campo);

}  // namespace uEntregasComum
