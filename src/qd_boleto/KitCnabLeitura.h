// Field readers shared by the CNAB return readers. Positions are 1-based, as
// the layout tables print them; the line numbers in the messages too.
#pragma once

#include "KitCnabRegistro.h"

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
// Digits already read as the cents they count, exact to the centavo.
inline Currency Centavos(qint64 Digitos) { return Currency::FromUnits(Digitos * 100); }

// A numeric field of a layout table; with a mask (StrToDateTimeMask's
// letters) also a date for the readers that check dates.
struct TCampoNumerico {
    int Posicao;
    int Tamanho;
    const char* Nome;
    const char* Mascara = nullptr;
};

// A field of a return record, declared once in its record's table with the
// kind the remittance writer uses for it.
struct TCampoRetorno {
    int Posicao;   // 1-based, as the tables print it
    int Tamanho;
    const char* Nome;
    KitCnabRegistro::TTipoCampoCnab Tipo;
};

// One line of a return read through its record's table. Numero and Valor
// check the field's kind before reading it: a field of another kind, or one
// holding anything but digits, raises EKitBoleto naming the line (NumeroLinha),
// the field and its positions and the file expected (Arquivo).
class TLinhaRetorno {
public:
    TLinhaRetorno(const QString& Linha, int NumeroLinha, const QString& Arquivo)
        : FLinha(Linha), FNumeroLinha(NumeroLinha), FArquivo(Arquivo) {}
    QString Texto(const TCampoRetorno& Campo) const;     // as written
    QString Aparado(const TCampoRetorno& Campo) const;   // without its padding blanks
    qint64 Numero(const TCampoRetorno& Campo) const;     // blanks read 0
    Currency Valor(const TCampoRetorno& Campo) const;    // cents, every position a digit
    // A date under Mascara; nothing when its digits read zero.
    TDateTime Data(const TCampoRetorno& Campo, const QString& Mascara) const;
    const QString& Linha() const { return FLinha; }

private:
    [[noreturn]] void RecusarTipo(const TCampoRetorno& Campo) const;
    QString FLinha;
    int FNumeroLinha;
    QString FArquivo;
};

// A declared field as the whole-file checks take it (Mascara for a date they check).
inline constexpr TCampoNumerico Numerico(const TCampoRetorno& Campo, const char* Mascara = nullptr) {
    return {Campo.Posicao, Campo.Tamanho, Campo.Nome, Mascara};
}

// The fields of the FEBRABAN 240 detail segments T and U that the readers take.
namespace SegmentoT240 {
using enum KitCnabRegistro::TTipoCampoCnab;
inline constexpr TCampoRetorno Segmento{14, 1, "Código do Segmento", tcnFixo};
inline constexpr TCampoRetorno Movimento{16, 2, "Código de Movimento", tcnNumero};
inline constexpr TCampoRetorno NossoNumero{38, 20, "Identificação do Título no Banco", tcnCodigo};
inline constexpr TCampoRetorno Carteira{58, 1, "Código da Carteira", tcnNumero};
inline constexpr TCampoRetorno NumeroDocumento{59, 15, "Número do Documento de Cobrança", tcnCodigo};
inline constexpr TCampoRetorno Vencimento{74, 8, "Data do Vencimento", tcnData};
inline constexpr TCampoRetorno ValorTitulo{82, 15, "Valor Nominal do Título", tcnValor};
inline constexpr TCampoRetorno BancoCobrador{97, 3, "Banco Cobrador/Recebedor", tcnNumero};
inline constexpr TCampoRetorno AgenciaCobradora{100, 5, "Agência Cobradora/Recebedora", tcnCodigo};
inline constexpr TCampoRetorno SeuNumero{106, 25, "Identificação do Título na Empresa", tcnCodigo};
inline constexpr TCampoRetorno TipoInscricao{133, 1, "Tipo de Inscrição do Pagador", tcnNumero};
inline constexpr TCampoRetorno Inscricao{134, 15, "Número de Inscrição do Pagador", tcnCodigo};
inline constexpr TCampoRetorno NomePagador{149, 40, "Nome do Pagador", tcnTexto};
inline constexpr TCampoRetorno Tarifa{199, 15, "Valor da Tarifa/Custas", tcnValor};
// Five two-character reasons for a refused or settled title.
inline constexpr TCampoRetorno Motivos{214, 10, "Motivo da Ocorrência", tcnCodigo};
}  // namespace SegmentoT240

namespace SegmentoU240 {
using enum KitCnabRegistro::TTipoCampoCnab;
inline constexpr TCampoRetorno Juros{18, 15, "Juros/Multa/Encargos", tcnValor};
inline constexpr TCampoRetorno Desconto{33, 15, "Valor do Desconto", tcnValor};
inline constexpr TCampoRetorno Abatimento{48, 15, "Valor do Abatimento", tcnValor};
inline constexpr TCampoRetorno IOF{63, 15, "Valor do IOF", tcnValor};
inline constexpr TCampoRetorno Pago{78, 15, "Valor Pago", tcnValor};
inline constexpr TCampoRetorno Liquido{93, 15, "Valor Líquido", tcnValor};
inline constexpr TCampoRetorno OutrasDespesas{108, 15, "Outras Despesas", tcnValor};
inline constexpr TCampoRetorno OutrosCreditos{123, 15, "Outros Créditos", tcnValor};
inline constexpr TCampoRetorno DataOcorrencia{138, 8, "Data da Ocorrência", tcnData};
inline constexpr TCampoRetorno Credito{146, 8, "Data da Efetivação do Crédito", tcnData};
}  // namespace SegmentoU240

// The fields of the generic CNAB 400 return detail (record 1) that the
// common reader takes; the banks with their own layout declare theirs.
namespace Detalhe400 {
using enum KitCnabRegistro::TTipoCampoCnab;
inline constexpr TCampoRetorno SeuNumero{38, 25, "Número de Controle do Participante", tcnCodigo};
inline constexpr TCampoRetorno Ocorrencia{109, 2, "Código da Ocorrência", tcnNumero};
inline constexpr TCampoRetorno DataOcorrencia{111, 6, "Data da Ocorrência", tcnData};
inline constexpr TCampoRetorno NumeroDocumento{117, 10, "Número do Documento", tcnCodigo};
inline constexpr TCampoRetorno Vencimento{147, 6, "Data de Vencimento", tcnData};
inline constexpr TCampoRetorno ValorTitulo{153, 13, "Valor do Título", tcnValor};
inline constexpr TCampoRetorno BancoCobrador{166, 3, "Banco Cobrador", tcnNumero};
inline constexpr TCampoRetorno AgenciaCobradora{169, 4, "Agência Cobradora", tcnCodigo};
inline constexpr TCampoRetorno Despesas{176, 13, "Despesas de Cobrança", tcnValor};
inline constexpr TCampoRetorno OutrasDespesas{189, 13, "Outras Despesas", tcnValor};
inline constexpr TCampoRetorno IOF{215, 13, "Valor do IOF", tcnValor};
inline constexpr TCampoRetorno Abatimento{228, 13, "Valor do Abatimento", tcnValor};
inline constexpr TCampoRetorno Desconto{241, 13, "Valor do Desconto", tcnValor};
inline constexpr TCampoRetorno Pago{254, 13, "Valor Pago", tcnValor};
inline constexpr TCampoRetorno Juros{267, 13, "Juros de Mora", tcnValor};
inline constexpr TCampoRetorno OutrosCreditos{280, 13, "Outros Créditos", tcnValor};
inline constexpr TCampoRetorno Aceite{295, 1, "Confirmação de Instrução de Protesto", tcnCodigo};
inline constexpr TCampoRetorno DataCredito{296, 6, "Data do Crédito", tcnData};
}  // namespace Detalhe400

// The amounts of a CNAB 240 segment U (positions 18 to 137: interest,
// discount, rebate, IOF, paid, received, other costs, other credits).
void LerValoresSegmentoU(const QString& Linha, TKitTitulo& Titulo);

// Refuses the file at a line and column with the readers' message: "Linha L,
// coluna C do arquivo de retorno: Problema.", the file expected (Arquivo)
// and that nothing was read.
[[noreturn]] void RecusarLinha(int NumeroLinha, int Coluna, const QString& Problema, const QString& Arquivo);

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

// The span of the dates a return may carry: from the base of the FEBRABAN
// due-date factor (07/10/1997) to the last day its second cycle names
// (13/10/2049, factor 9999 of the cycle that restarted at 1000 on
// 22/02/2025). No title of these layouts falls outside it, so a date there is
// a damaged or forged field ("1705", "7814"), not a bank's.
bool DataPlausivel(TDateTime Data);

// A date field of a return record: Registro is the record type (column 1 of
// CNAB 400, column 8 of CNAB 240) or, for a CNAB 240 detail, its segment
// (column 14); Campo's mask marks its digits as StrToDateTimeMask does.
struct TCampoData {
    char Registro;
    TCampoNumerico Campo;
};

// The date fields a reader takes, on every record they belong to: blanks or
// zeros under the mask's letters are no date; anything else must be a real
// calendar date within DataPlausivel, or EKitBoleto names the line and the
// column, and nothing of the file is read.
void ConferirDatas(const QStringList& Linhas, std::span<const TCampoData> Datas, const QString& Arquivo);
// The same check of one field of one line, for a date only some records of a
// kind carry.
void ConferirData(const QString& Linha, int NumeroLinha, const TCampoNumerico& Campo, const QString& Arquivo);

// The FEBRABAN 240 dates: file header (generation), batch header (recording,
// credit), segment T (due date) and U (occurrence, credit).
extern const TCampoData Datas240[6];

// The amounts of a generic CNAB 400 return detail (valor do título at 153,
// charges, IOF, rebate, discount, paid, interest, other credits).
extern const TCampoNumerico Valores400[9];

// The whole of a CNAB 400 return before any line is read: every line 400
// long, the header (0) first and the trailer (9) last and only there, the
// sequence numbers (395 to 400) counting 1, 2, 3... without gap or repeat,
// so a truncated file or a repeated detail is refused; every record between
// them of a type in TiposDetalhe (a title) or Complementos (what follows a
// title: its QR code, its extra fields), any other type refused; the amounts
// Valores of each title all digits; a trailer opening "9201" names at 5 to 7
// the header's bank (77 to 79).
void ConferirRetorno400(const QStringList& Linhas, std::span<const TCampoNumerico> Valores, const QString& Arquivo,
                        const QString& TiposDetalhe = QStringLiteral("1"), const QString& Complementos = QString());

// Where a batch trailer keeps its titles and their value by collection kind
// (simple, bound, pledged, discounted): the FEBRABAN positions by default; a
// group at position 0 is one the bank's trailer does not have.
struct TTotaisLote240 {
    int Quantidade[4];
    int Valor[4];
};
inline constexpr TTotaisLote240 TotaisLoteFebraban{{24, 47, 70, 93}, {30, 53, 76, 99}};

// Where a segment T keeps the title's value and the bank's charges: the
// FEBRABAN positions (82 and 199) by default; a bank that moves them (Santander:
// 78 and 194, its reasons from 209) says where, so its blank reasons are no
// malformed amount.
struct TValoresT240 {
    TCampoNumerico Valor;
    TCampoNumerico Tarifa;
};
inline constexpr TValoresT240 ValoresTFebraban{Numerico(SegmentoT240::ValorTitulo), Numerico(SegmentoT240::Tarifa)};

// The whole of a CNAB 240 return: every line 240 long, the file header (0)
// first, then batches (1, details 3 numbered 1, 2, 3... at 9 to 13, 5) and
// the file trailer (9) last, so a header alone is refused; segments T, U,
// W and Y only; the batch trailer's record count (18 to 23),
// its titles and their value where the bank fills them (24 to 115, by
// collection kind) against its segments T; the file trailer's batch and
// record counts (18 to 23, 24 to 29); the amounts of segments T (ValoresT)
// and U. Totais null: the bank's trailer keeps no totals this check knows.
void ConferirRetorno240(const QStringList& Linhas, const QString& Arquivo,
                        const TTotaisLote240* Totais = &TotaisLoteFebraban,
                        const TValoresT240& ValoresT = ValoresTFebraban);

}  // namespace KitCnabLeitura
