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

// The days the banks close all over Brazil (CMN Resolution 4.880/2020 and
// FEBRABAN's bank calendar): 1 January, 21 April, 1 May, 7 September,
// 12 October, 2 and 15 November, 20 November from 2024 (Law 14.759/2023),
// 25 December, and Easter's: Carnival Monday and Tuesday, Good Friday and
// Corpus Christi. A bank's business day is any other Monday to Friday;
// local holidays are the bank's own and no field here counts them.
bool FeriadoBancarioNacional(TDateTime Data);
bool DiaUtilBancario(TDateTime Data);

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
