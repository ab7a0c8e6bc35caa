// Helpers shared by the XML writer, the NF-e component, the DF-e base and
// uNFe_Util (the one copy of each): the 44-character access key of any DF-e
// model and its check digit, the random numeric code, the station's UTC
// offset, the checks of coded fields the writer runs before writing them, the
// technical responsible's hash, the empty signature template and the IBGE
// municipality look-ups. The checks never raise: bad input gives false (-1).
//
// Keys follow the alphanumeric CNPJ rule: the issuer part may hold upper-case
// letters, and every character weighs its code minus 48 in the check digit,
// so "the digits" of a key are its letters and digits, upper-cased, with
// everything else dropped.
#pragma once

#include <System.h>

#include <QByteArray>
#include <QString>

#include <functional>

enum TSSLDgst : quint8 { dgstMD5, dgstSHA1, dgstSHA256, dgstSHA512 };

// Characters read from the right, each worth its upper-cased code minus 48
// (so the letters of an alphanumeric CNPJ count as its own check digits count
// them: "A" is 17), weighted PesoInicial, PesoInicial+1 … PesoFinal and again.
int SomaModulo11(const QString& Texto, int PesoInicial = 2, int PesoFinal = 9);
// 11 - Soma mod 11, or 0 when the remainder is 0 or 1.
int DigitoModulo11(int Soma);
// DigitoModulo11 of SomaModulo11.
int Modulo11(const QString& Texto, int PesoInicial = 2, int PesoFinal = 9);

// ---- Access key ----------------------------------------------------------------

// Codigo -1 or 0 draws a code (GerarCodigoAleatorio with 8 digits); below -1 it
// is written as 0. SiteAutorizador -1 keeps 8 digits for the code, otherwise
// the site takes one digit and the code 7.
QString MontarChaveDFe(int cUF, const QString& CNPJCPF, int Serie, TDateTime DataEmissao, int Numero, int TipoEmissao,
                       int Codigo, int Modelo, int SiteAutorizador = -1);
// The same parts with Codigo written as given, never drawn. Each part is
// zero-padded to its width and never cut, so a part too wide for its place
// gives a key of the wrong length.
QString ComporChaveDFe(int cUF, const QString& CNPJCPF, int Serie, TDateTime DataEmissao, int Numero, int TipoEmissao,
                       int Codigo, int Modelo, int SiteAutorizador = -1);
// A code of Digitos digits (one to nine), each equally likely, never equal
// to Numero nor to a code CodigoPermitido refuses.
int GerarCodigoAleatorio(int Numero, int Digitos);
bool CodigoPermitido(int Codigo, int Numero, int Digitos);
// Where GerarCodigoAleatorio draws (any 32-bit values, reduced to the range).
// Empty restores the system's cryptographic generator. Set once, before use:
// the setting is not guarded against other threads.
using TFonteAleatoriaDFe = std::function<quint32()>;
void DefinirFonteAleatoriaDFe(TFonteAleatoriaDFe Fonte);

bool CalcularDigitoChave(const QString& Chave43, int& Digito);
bool ValidarChaveDFe(const QString& Chave);
QString ModeloDaChave(const QString& Chave);
int UFDaChave(const QString& Chave);
int SerieDaChave(const QString& Chave);
int CodigoNumericoDaChave(const QString& Chave);
int TipoEmissaoDaChave(const QString& Chave);
int DigitoDaChave(const QString& Chave);
QString DocumentoDaChave(const QString& Chave);

// ---- Authorisation protocol of a note -------------------------------------------

// What makes a protocol (infProt) not this note's: its chNFe is another key
// or its tpAmb another environment (1 produção, 2 homologação), as a
// Portuguese sentence naming both values; empty when it is the note's.
QString DiferencaProtocoloNFe(const QString& Chave, int Ambiente, const QString& ChNFe, const QString& TpAmb);
// The protocol statuses that authorise the note's use: 100, and 150 when
// authorised late. Any other (a denial 110, 301-303, or a rejection) does not.
bool ProtocoloAutorizaUso(const QString& CStat);

// ---- Local time of the states ----------------------------------------------------

// Offset from UTC, in minutes, of the local time of state cUF on the day of
// Momento (daylight saving changed at midnight), with the daylight-saving periods of 2008 to 2019; 90 and 91
// count as DF, an unknown code as Brasília time.
int FusoMinutosDaUF(int cUF, TDateTime Momento);
// The zone the station's clock runs in: the system's unless set. An IANA
// name ("America/Manaus"); empty restores the system's zone. Set once,
// before use, like the random source.
void DefinirFusoHorarioDFe(const QByteArray& IanaId);
// Offset from UTC, in minutes, of the station's zone at the wall-clock time
// Momento; a time inside a spring-forward gap takes the offset after the gap.
int FusoMinutosDoSistema(TDateTime Momento);
// "-03:00" for -180, "+00:00" for 0.
QString TextoFuso(int Minutos);
// YYYY-MM-DDThh:mm:ss±hh:mm: the station's moment as it is in the state of
// cUF, with that state's offset, whatever the station's own zone is. Every
// moment of a document is written so: the one moment read the same way by
// SEFAZ, the DANFE and the recipient, the issue beside the protocol.
QString MomentoNaUF(int cUF, TDateTime MomentoDaEstacao);

// ---- Checks of coded fields --------------------------------------------------------

bool ValidarCodigoUF(int Codigo);
bool ValidarSiglaUF(const QString& Sigla);
bool ValidarCodigoMunicipio(int Codigo);
// 1 in the country table; otherwise 0 when the check digit holds, -1 when not.
SmallInt ValidarCodigoPais(int Codigo);
bool ValidarAnoMes(const QString& AAMM);
bool ValidarItemListaServicos(int Codigo);  // 1401 for item 14.01
bool ValidarModeloReferenciado(int Modelo, double Versao);
// The year rules compare with the process clock's current year.
bool ValidarNumeroDI12(const QString& Numero);
bool ValidarNumeroDIComDigito(const QString& Numero);
bool ValidarNumeroDrawback(const QString& Numero);
bool ValidarNumeroRE(const QString& Numero);
bool ValidarNumeroRECOPI(const QString& Numero);
bool ValidarNVE(const QString& Codigo);
bool ValidarSUFRAMA(const QString& Inscricao);
bool ValidarCNPJDFe(const QString& CNPJ);
bool ValidarCPFDFe(const QString& CPF);
bool ValidarIEDFe(const QString& IE, const QString& UF);
// Why a document of the issuer CNPJCPF may not be signed with a certificate
// of CNPJCertificado (a person's: CPFCertificado), empty when it may: an
// issuer CNPJ (14 characters, alphanumeric too) that fails its check, or
// whose root (first 8 characters) is not the certificate's CNPJ; an issuer
// CPF that fails its check, or that is not the certificate's CPF (a
// company's certificate has none). A certificate without either number, and
// a CNPJ issuer with a person's certificate, are left to SEFAZ.
QString DivergenciaCNPJCertificado(const QString& CNPJCPF, const QString& CNPJCertificado,
                                   const QString& CPFCertificado = QString());

// ---- Other helpers -------------------------------------------------------------------

// Base64 of the SHA-1 of CSRT followed by the key (UTF-8 bytes).
QString CalcularHashCSRT(const QString& CSRT, const QString& Chave);
bool XmlAssinado(const QString& Xml);
// IdAssinatura and IdValorAssinatura are raw attribute text (" Id=\"x\"").
QString MontarModeloAssinatura(const QString& URI, bool IncluirX509, const QString& IdAssinatura,
                               const QString& IdValorAssinatura, TSSLDgst Digest);
// EKitDFeException when an opening or closing quote is missing.
QString ExtrairURI(const QString& Xml, const QString& Elemento = QString(),
                   const QString& AtributoId = QStringLiteral("Id"));
QString FormatarNumeroEndereco(bool Completar, const QString& Numero);
bool EhNumero(const QString& Texto);

// ---- IBGE municipality table ---------------------------------------------------------

// The table lives in the cache file "KitIBGE.txt" of PastaCache (when empty,
// ztFunc's PastaDoPrograma): one municipality a line, "code;UF;name", UTF-8.
// How the file is obtained is outside this unit. A missing or unreadable file
// raises EKitDFeException when GerarExcecao; without it both outputs stay empty.
void ObterMunicipioPorCodigo(int Codigo, QString& UF, const QString& PastaCache, QString& Municipio,
                             bool GerarExcecao = true);
// Name compared without regard to case or accents; 0 when not found or the
// table can't be read.
int ObterCodigoMunicipio(const QString& Municipio, const QString& UF, const QString& PastaCache = QString());
// Module finalization: frees the shared table.
void LiberarTabelaIBGE();
