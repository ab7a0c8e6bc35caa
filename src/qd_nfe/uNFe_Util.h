// Small fiscal functions shared by the fiscal-note business object, the NF-e
// and NFC-e controllers and the contingency manager: the 44-character access
// key, the numeric code cNF, state codes, the date and time-zone texts of the
// NF-e layout, the cleaning of free text for XML, layout version names,
// loading XML, and the two NFC-e QR-code builders.
#pragma once

#include <KitDFeUtil.h>
#include <SysUtils.h>

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <memory>

class TKitXmlDocument;

// Raised when an XML text does not parse or lacks a node the caller needs.
QD_DECLARE_EXCEPTION(EXMLDocError, Exception)

// ---- Access key --------------------------------------------------------------
// The key, its check digit (SomaModulo11, DigitoModulo11), the random code and
// the UTC offset are KitDFeUtil's; the functions below keep this unit's names
// and rules over them.

// 44 characters, digits everywhere except the CNPJ part (upper-case letters
// allowed), the first two the IBGE code of a state, the last the check digit
// of the other 43. Never raises.
bool ValidarChaveAcesso(const QString& Chave);

// TipoEmissao counts from 0 as the company settings keep it (0 normal gives
// "1" in the key). The CNPJ keeps its letters (upper-cased) and digits and is
// left-padded with zeros to 14, so an issuer's CPF lands as "000" + CPF.
// Raises uAppCore::EValidationError "Chave de acesso inválida" when the parts
// do not fit their places (unknown state code, a part wider than its room).
QString MontarChaveAcesso(int cUF, const QString& CNPJ, int Modelo, TDateTime DataEmissao, int Serie, int Numero,
                          int TipoEmissao, int CodigoNumerico);

// The cNF of a new note: 8 random digits from the system's cryptographic
// generator, never equal to Numero (the nNF) nor to one of the sequences
// SEFAZ refuses (one repeated digit, "12345678" and its rotations). CNPJ and
// Serie no longer feed it: a code derived from public data lets anyone guess
// the key.
int GerarCodigoNumerico(const QString& CNPJ, int Numero, int Serie);

// Where GerarCodigoNumerico draws its numbers: DefinirFonteAleatoriaDFe.
using TFonteAleatoria = TFonteAleatoriaDFe;
void DefinirFonteAleatoria(TFonteAleatoria Fonte);

// The key text as given (not trimmed, not checked). A key shorter than a
// part's positions yields a shorter part. Model "59" (CF-e SAT) keeps the
// SAT serial number in characters 23-31 and the receipt number in 32-37.
class TChaveAcesso {
public:
    explicit TChaveAcesso(const QString& Chave) : FChave(Chave) {}

    QString GetCNPJ() const;
    QString GetModelo() const;
    QString GetSerie() const;
    QString GetNumero() const;

    // Each raises uAppCore::EValidationError with its own message. The given
    // texts are compared untrimmed (the trim only tests for emptiness), so
    // callers pass zero-padded texts of the key's widths.
    bool Validar() const;  // "Chave de acesso inválida"
    // Series 890 to 899 (notes issued by the tax office) skip the check.
    void ValidarCNPJ(const QString& CNPJ) const;
    void ValidarDataEmissao(TDateTime Data) const;
    void ValidarModelo(const QString& Modelo) const;
    void ValidarNumero(const QString& Numero) const;
    void ValidarSerie(const QString& Serie) const;

private:
    bool EhCFe() const;

    QString FChave;
};

// ---- State codes, text and layout versions -----------------------------------------

// With Remover false keeps only the characters of S found in Caracteres;
// with true keeps only those not found.
QString FiltrarCaracteres(const QString& S, QStringView Caracteres, bool Remover);
// The two-digit code of a state or authoriser ("VN", "VR", "AN", "VC", "CN"
// included), compared case-sensitively; empty for any other text.
QString ObterCodigoUF(const QString& Sigla);
// Each character's code in hexadecimal without padding, lower case.
QString TextoParaHex(const QString& Texto);
// Escapes the XML specials, folds the accented letters of Portuguese to
// plain ones, drops line breaks, turns a tab into two blanks, trims, and with
// RemoverEspacosDuplos collapses every run of blanks into one.
QString LimparTextoXml(const QString& Texto, bool RemoverEspacosDuplos);
// The same cleaning with the XML specials left as they are, for a text put
// into a document tree, which escapes them itself.
QString LimparTextoParaXml(const QString& Texto, bool RemoverEspacosDuplos);

// ---- Dates and time zone ----------------------------------------------------------

// "yyyy-mm-ddThh:nn:ss..." read by position; what follows the seconds (a
// zone suffix) is ignored. EConvertError when a position holds no digits.
TDateTime ConverterDataHoraXml(const QString& Texto);
// Null stays Null; otherwise a TDateTime from "yyyy-m-d".
QVariant XmlDataParaVariant(const QVariant& Valor);
// Null stays Null; otherwise a TDateTime from "yyyy-m-dTh:n:s" (the first 19
// characters).
QVariant XmlDataHoraParaVariant(const QVariant& Valor);

// The zone the station's clock runs in: DefinirFusoHorarioDFe.
void DefinirFusoHorario(const QByteArray& IanaId);
// The offset from UTC of the process clock's current moment, in minutes,
// negative west of Greenwich.
int DiferencaFusoMinutos();
// "-03:00" for three hours west of UTC, "+00:00" at UTC.
QString FusoHorarioTexto();
// The current moment "yyyy-mm-ddThh:nn:ss" with its offset.
QString DataHoraAtualComFuso();
// DataHora "yyyy-mm-ddThh:nn:ss" with the offset in force at that moment
// (the form of dhEvento).
QString FormatarDataHoraComFuso(TDateTime DataHora);

// ---- XML and NFC-e QR codes ------------------------------------------------------

// The document of the text, read by libxml2 with no DOCTYPE, no entity and
// nothing from the network; EXMLDocError when it is not read whole.
std::unique_ptr<TKitXmlDocument> CarregarXml(const QString& Xml);

// Both return the signed NFC-e XML with its infNFeSupl group; the CSC only
// feeds the hash and never reaches the log. User-interface thread only: they
// switch the process-wide decimal separator to "." while they run. Raise uAppCore::EValidationError
// for a blank UrlConsulta (and, version 2, for an unsigned XML); a missing
// node raises EXMLDocError.
QString GerarQRCodeNFCeV1(const QString& Xml, int IdToken, const QString& UrlConsulta, const QString& CSC);
QString GerarQRCodeNFCeV2(const QString& Xml, int IdToken, const QString& UrlConsulta, const QString& UrlChave,
                          const QString& CSC, bool Online);
