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

// CNAB remittance fields: blanks, zeros, a number zero-filled on the left
// (a negative one or one longer than its field raises EKitBoleto naming the
// field Campo), the digits of a text, money in cents the same way
// (KitCnabRegistro's one amount format: a negative or too long amount raises
// EKitBoleto), and the dates as ddmmyy and ddmmyyyy (zeros when Usar is false).
QString CnabBrancos(int Tamanho);
QString CnabZeros(int Tamanho);
QString CnabNumero(qint64 Valor, int Tamanho, const char* Campo);
// A CNAB 240 record's number in its batch, five digits; past 99 999 the
// remittance is refused, telling to split the titles.
QString CnabRegistroLote(qint64 Registro);
QString CnabDigitos(const QString& Texto, int Tamanho);
QString CnabDinheiro(Currency Valor, int Tamanho);
QString CnabData6(TDateTime Data);
QString CnabData8(TDateTime Data);
QString CnabData8OuZeros(bool Usar, TDateTime Data);

} // namespace KitBoletoUtil
