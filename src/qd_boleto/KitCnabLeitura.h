// Field readers shared by the CNAB return readers. Positions are 1-based, as
// the layout tables print them; the line numbers in the messages too.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class TKitTitulo;

namespace KitCnabLeitura {

// The field as a number: blanks read 0; nothing when it holds anything but
// digits (after trimming) or more than fits.
std::optional<qint64> Numero(const QString& Linha, int Posicao, int Tamanho);

// The field as a date under Mascara (D, M, Y mark its digits); a text that
// is no valid date reads 0.
TDateTime Data(const QString& Linha, int Posicao, const QString& Mascara);

// The field's trimmed digits as cents; anything else reads 0.
Currency Valor(const QString& Linha, int Posicao, int Tamanho);

// The amounts of a CNAB 240 segment U (positions 18 to 137: interest,
// discount, rebate, IOF, paid, received, other costs, other credits).
void LerValoresSegmentoU(const QString& Linha, TKitTitulo& Titulo);

// A numeric field of a layout table; with a mask (StrToDateTimeMask's
// letters) also a date for the readers that check dates.
struct TCampoNumerico {
    int Posicao;
    int Tamanho;
    const char* Nome;
    const char* Mascara = nullptr;
};

// Checks and readers whose messages name the line and the file expected
// (Arquivo, e.g. "um retorno CNAB 400 do Itaú") and raise EKitBoleto.
void ConferirTamanho(const QString& Linha, int NumeroLinha, int Tamanho, const QString& Arquivo);
qint64 LerNumero(const QString& Linha, int NumeroLinha, int Posicao, int Tamanho, const char* Campo,
                 const QString& Arquivo);
// LerNumero over each field of Campos.
void ConferirCampos(const QString& Linha, int NumeroLinha, std::span<const TCampoNumerico> Campos,
                    const QString& Arquivo);

// An amount the layout requires: every position a digit, so a blank, a sign
// or a letter refuses the file instead of reading as 0 or a negative value.
void ConferirValor(const QString& Linha, int NumeroLinha, const TCampoNumerico& Campo, const QString& Arquivo);

// The amounts of a generic CNAB 400 return detail (valor do título at 153,
// charges, IOF, rebate, discount, paid, interest, other credits).
extern const TCampoNumerico Valores400[9];

// The whole of a CNAB 400 return before any line is read: every line 400
// long, the header (0) first and the trailer (9) last and only there, the
// sequence numbers (395 to 400) counting 1, 2, 3... without gap or repeat,
// so a truncated file or a repeated detail is refused; the amounts Valores
// of each record whose type is in TiposDetalhe all digits.
void ConferirRetorno400(const QStringList& Linhas, std::span<const TCampoNumerico> Valores, const QString& Arquivo,
                        const QString& TiposDetalhe = QStringLiteral("1"));

// Where a batch trailer keeps its titles and their value by collection kind
// (simple, bound, pledged, discounted): the FEBRABAN positions by default.
struct TTotaisLote240 {
    int Quantidade[4];
    int Valor[4];
};
inline constexpr TTotaisLote240 TotaisLoteFebraban{{24, 47, 70, 93}, {30, 53, 76, 99}};

// The whole of a CNAB 240 return: every line 240 long, the file header (0)
// first, then batches (1, details 3 numbered 1, 2, 3... at 9 to 13, 5) and
// the file trailer (9) last; the batch trailer's record count (18 to 23),
// its titles and their value where the bank fills them (24 to 115, by
// collection kind) against its segments T; the file trailer's batch and
// record counts (18 to 23, 24 to 29); the amounts of segments T and U.
// Totais null: the bank's trailer keeps no totals this check knows.
void ConferirRetorno240(const QStringList& Linhas, const QString& Arquivo,
                        const TTotaisLote240* Totais = &TotaisLoteFebraban);

}  // namespace KitCnabLeitura
