// Field readers shared by the CNAB return readers. Positions are 1-based, as
// the layout tables print them; the line numbers in the messages too.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>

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

}  // namespace KitCnabLeitura
