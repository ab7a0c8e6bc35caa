// Unit uUtilidades: small services many screens, reports and business objects
// share: the canonical text of a field for record digests, the key filter of
// product-identification edits, conversions between units of time, the
// yes/no text of the configuration report.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

class TDataSet;
class TField;

class TUtilidades {
public:
    TUtilidades() = delete;
    // Texto receives the field's value (its new value when the pending change
    // assigned one, else the stored one): text as it is, integers and
    // numbers ×10 000 (rounded half to even) as 18 digits with a leading
    // minus when negative, date-times as "yyyymmddhhnnss"; unusable values
    // count as 0 / the zero date. Fields of other kinds leave Texto alone.
    static void FormatarCampoAssinatura(TField& Field, QString& Texto);
};

// The five characters every record digest of the system starts with; rows
// whose digest was made without them were not written by this program.
inline constexpr char PrefixoAssinatura[] = "QdSg5";

// The record digest of DataSet's current row (or the row a provider is
// writing): the MD5 of PrefixoAssinatura followed by the canonical texts of
// Colunas in their order, 32 upper-case hexadecimal digits.
QString AssinaturaRegistro(TDataSet& DataSet, const QStringList& Colunas);

class TKeyPressHandler {
public:
    TKeyPressHandler() = delete;
    // With Config's free-text product reference on: lower-case letters become
    // capitals, control keys pass, and anything outside blank, "-./", digits,
    // "@" and "A".."Z" becomes the null character with a beep. Off: unchanged.
    static void FiltrarTeclaIdentificacao(QChar& Key);
};

// The system beep; empty makes no sound (tests script it, the program sets it).
extern std::function<void()> BeepSistema;

// Units "HOR", "MIN", "SEG"; "UN" marks a quantity that is not a time.
// Destino is upper-cased for the "same unit" and "UN" tests only; any other
// pair gives 0.
double ConverterValorUnidadeTempo(const QString& Origem, const QString& Destino, double Valor);
double ConverterQtdeUnidadeTempo(const QString& Origem, const QString& Destino, double Qtde);

void SimNao(bool Valor, QString& Texto);

// TUtilitariosImpressao (the PDF export and the printer look-up with its
// retry question) belongs to the printing library: balv_impressao's uAppCoreImpressao.h.
