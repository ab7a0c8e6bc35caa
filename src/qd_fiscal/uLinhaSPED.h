// Unit uLinhaSPED: how a line of the EFD ICMS/IPI file is written, apart from
// what goes in it. Numbers take "," as the decimal separator by their own
// formatting, whatever the process locale says; dates are "ddmmyyyy"; a field
// never carries the "|" that separates fields nor a line break, and carries no
// blank at its ends (the validation program refuses them). The layout version
// and the records that exist in a period come from the version table of the
// Guia Prático, not from arithmetic on the year.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QDate>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace SPED {

// An amount with Casas decimals (half away from zero), "," as separator, no
// thousands separator: 1234.5 with 2 gives "1234,50".
QString Valor(Currency V, int Casas = 2);
// The amount to the cent, as Valor writes it: what the totals add up.
Currency Centavos(Currency V);
// A rate or a quantity, the same way.
QString Numero(double V, int Casas);
QString Data(TDateTime D);      // "ddmmyyyy"; empty for a zero date
QString MesAno(TDateTime D);    // "mmyyyy"
QString Digitos(const QString& Texto);
// The text as a field: "|", CR and LF taken out, blanks at the ends trimmed,
// cut to Maximo characters when Maximo is above 0.
QString Campo(const QString& Texto, int Maximo = 0);
// "|REG|f1|f2|...|" from fields already made fields.
QString Linha(const QString& Registro, const QStringList& Campos);

// COD_VER of the layout in force on the period's first day ("020" for 2026).
QString VersaoLeiaute(QDate Inicio);
// Whether the record (or, with a field name, that field of it) belongs to the
// layout in force on Inicio: block B from 2019, 1600 until 2021, CEST of 0200
// from 2017, and the like.
bool Vigente(const QString& Registro, QDate Inicio);

// Whether a line of Tributacao ("T", "F", "I", "N"...) at Aliquota percent falls
// under the Z reduction's partial totaliser Codigo: "01T1800" takes the lines
// taxed "T" at 18 %, "F1" those of taxation "F". A taxed code whose rate is no
// number raises EConvertError.
bool TotalizadorAbrange(const QString& Codigo, const QString& Tributacao, double Aliquota);

}  // namespace SPED
