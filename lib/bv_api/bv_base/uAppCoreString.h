// Text, number and date utilities of unit uAppCore: TString, conversions,
// money parsing, cutting decimals, amounts in words, the standard period
// presets of query screens and the address block formatter. Separators and
// the currency symbol come from FormatSettings.
#pragma once

#include <SysUtils.h>

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

using TStringArray = QStringList;

// Unit singular, unit plural, cent singular, cent plural ("REAL", "REAIS",
// "CENTAVO", "CENTAVOS" is what the system passes).
using TNomesMoeda = std::array<QString, 4>;

// Character sets are given as the text of their members (u"0123456789").
class TString {
public:
    TString() = delete;

    static QString FilterChars(const QString& S, QStringView Chars, bool Manter);
    // A longer text keeps its first Width characters (PadLeft: its last).
    static QString PadRightWith(const QString& S, int Width, QChar Fill);
    static QString PadLeftWith(const QString& S, int Width, QChar Fill);
    // The odd fill character goes to the left; a longer text loses
    // (length - Width) div 2 characters on the left and the rest on the right.
    static QString CenterWith(const QString& S, int Width, QChar Fill);
    static QString PadRight(const QString& S, int Width);
    static QString PadLeft(const QString& S, int Width);
    static QString Center(const QString& S, int Width);
    static QString Right(const QString& S, int Count);
    static QString Replicate(const QString& S, int Count);  // empty for Count <= 0
    // JOSÉ DA SILVA-SOUZA → José da Silva-Souza: lower case, a capital after
    // each delimiter, then " Do ", " De ", " Da " in lower case.
    static QString ProperCaseWith(const QString& S, QStringView Delimitadores);
    static QString ProperCase(const QString& S);  // delimiters blank, "-", "." and "_"
    // The text after the first Separador; the whole text when it has none.
    static QString TextAfter(const QString& Separador, const QString& S);
    static QString TextBefore(const QString& Separador, const QString& S);  // empty when absent
    // Separador is a regular expression; empty pieces are kept, so an empty
    // text gives one empty piece. An invalid expression raises EInvalidArgument.
    static TStringArray Split(const QString& Separador, const QString& S);
    // 0..999 in upper-case Portuguese words; outside: EConvertError "Valor fora da faixa".
    static QString NumeroPorExtenso(int N);
    // Amounts from 0 to below 10^15; cents rounded half to even. Negative
    // amounts or 10^15 and above: EConvertError "Valor fora da faixa".
    static QString ValorPorExtenso(const TNomesMoeda& Moedas, double Valor);
};

bool CharInSet(QChar C, QStringView CharSet);
// EConvertError with Mensagem, as given, when S is not an integer.
int StrToIntMsg(const QString& S, const QString& Mensagem);
// Reads the digits of Valor under Mascara: Y M D H N S Z (any case) mark the
// year, month, day, hour, minute, second and millisecond digits; other mask
// characters are skipped. Without a date part the result is a time of day.
// A non-digit under a field letter or an impossible date raises EConvertError.
TDateTime StrToDateTimeMask(const QString& Valor, const QString& Mascara);
int StrIndexOf(const TStringArray& Lista, const QString& S);  // case-sensitive; -1 when absent
// "R$1.234,56" → 1234.56; "(10,00)" and "-10,00" are negative; groups of
// thousands must hold three characters; EConvertError when malformed.
double MoedaToFloat(const QString& S);
// Cut at 10^Digito (-2: cents) after adding 0.05 of the last kept unit, so
// 0.95 of a cent or more goes up. Negative values mirror positive ones.
double TruncarValor(int Digito, double Valor);
// Presets 0 to 9 of the query screens, from today's date (the process
// clock); false for any other number, leaving both dates untouched.
bool ObterPeriodoPadrao(int Periodo, TDateTime& DataInicial, TDateTime& DataFinal);

class TFormatador {
public:
    TFormatador() = delete;
    // Five lines, each ended by CR LF; the postal code's digits are laid
    // into "#####-###".
    static QString FormatarEndereco(const QString& Logradouro, const QString& Numero, const QString& Bairro,
                                    const QString& Cidade, const QString& CodMunicipio, const QString& UF,
                                    const QString& CEP, const QString& PontoReferencia);
};
