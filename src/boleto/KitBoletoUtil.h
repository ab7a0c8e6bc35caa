// Small text and money helpers of the boleto core, as the CNAB conventions
// read: "digits" are only 0 to 9, a padded field too long keeps its first
// characters, money in cents rounds half to even.
#pragma once

#include <Currency.h>
#include <System.h>
#include <ztFunc.h>   // SomenteNumeros: the digits of a value

#include <QString>

namespace KitBoletoUtil {

QString PadLeft(const QString& Texto, int Tamanho, QChar Caractere = u'0');
QString PadRight(const QString& Texto, int Tamanho, QChar Caractere = u' ');
// Value × 100 to the nearest integer, ties to even, without a double.
qint64 Centavos(Currency Valor);
// Whole days between the dates' days (time of day dropped); negative when
// Ate is earlier.
int DiasEntre(TDateTime De, TDateTime Ate);

} // namespace KitBoletoUtil
