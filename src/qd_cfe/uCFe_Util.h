// The CF-e SAT code books (each coded field of the document as a small
// enumeration, with its XML codes both ways) and the text helpers the model,
// the reader and the writers share: the sanitiser of element texts, the
// entity decoder with its hexadecimal helpers and the schema check of a file.
#pragma once

#include <KitDFe.Conversao.h>
#include <dfeEntidadesXml.h>

#include <QString>
#include <QStringList>
#include <QVariant>

// Value names follow their XML codes; ordinal 0 is the first row of each book.
// The CF-e's environment codes are the NF-e's: one type, so code that sees
// both documents reads one taProducao.
using TTipoAmbienteCFe = TKitTipoAmbiente;
enum TRegimeTributarioCFe : quint8 { rtSimplesNacional, rtRegimeNormal };
// riNenhum (no special regime) is written "7" and read from "0".
enum TRegimeISSQNCFe : quint8 { riISSQN1, riISSQN2, riISSQN3, riISSQN4, riISSQN5, riISSQN6, riNenhum };
enum TRateioISSQNCFe : quint8 { raSim, raNao };
enum TRegraCalculoCFe : quint8 { rcArredondamento, rcTruncamento };
enum TIncentivoFiscalCFe : quint8 { ifSim, ifNao };
enum TOrigemMercadoriaCFe : quint8 { orig0, orig1, orig2, orig3, orig4, orig5, orig6, orig7, orig8 };
enum TCSTICMSCFe : quint8 {
    cstICMS00,
    cstICMS01,
    cstICMS12,
    cstICMS13,
    cstICMS14,
    cstICMS20,
    cstICMS21,
    cstICMS30,
    cstICMS40,
    cstICMS41,
    cstICMS60,
    cstICMS72,
    cstICMS73,
    cstICMS74,
    cstICMS90
};
// csosnVazio is written "0" and read only from an empty text.
enum TCSOSNCFe : quint8 {
    csosnVazio,
    csosn101,
    csosn102,
    csosn103,
    csosn201,
    csosn202,
    csosn203,
    csosn300,
    csosn400,
    csosn500,
    csosn900
};
enum TCSTPISCFe : quint8 {
    cstPIS01,
    cstPIS02,
    cstPIS03,
    cstPIS04,
    cstPIS05,
    cstPIS06,
    cstPIS07,
    cstPIS08,
    cstPIS09,
    cstPIS49,
    cstPIS50,
    cstPIS51,
    cstPIS52,
    cstPIS53,
    cstPIS54,
    cstPIS55,
    cstPIS56,
    cstPIS60,
    cstPIS61,
    cstPIS62,
    cstPIS63,
    cstPIS64,
    cstPIS65,
    cstPIS66,
    cstPIS67,
    cstPIS70,
    cstPIS71,
    cstPIS72,
    cstPIS73,
    cstPIS74,
    cstPIS75,
    cstPIS98,
    cstPIS99
};
enum TCSTCOFINSCFe : quint8 {
    cstCOFINS01,
    cstCOFINS02,
    cstCOFINS03,
    cstCOFINS04,
    cstCOFINS05,
    cstCOFINS06,
    cstCOFINS07,
    cstCOFINS08,
    cstCOFINS09,
    cstCOFINS49,
    cstCOFINS50,
    cstCOFINS51,
    cstCOFINS52,
    cstCOFINS53,
    cstCOFINS54,
    cstCOFINS55,
    cstCOFINS56,
    cstCOFINS60,
    cstCOFINS61,
    cstCOFINS62,
    cstCOFINS63,
    cstCOFINS64,
    cstCOFINS65,
    cstCOFINS66,
    cstCOFINS67,
    cstCOFINS70,
    cstCOFINS71,
    cstCOFINS72,
    cstCOFINS73,
    cstCOFINS74,
    cstCOFINS75,
    cstCOFINS98,
    cstCOFINS99
};
enum TMeioPagamentoCFe : quint8 {
    mp01,
    mp02,
    mp03,
    mp04,
    mp05,
    mp10,
    mp11,
    mp12,
    mp13,
    mp15,
    mp16,
    mp17,
    mp18,
    mp19,
    mp90,
    mp99
};

// Value to code.
int TipoAmbienteParaCodigo(TTipoAmbienteCFe Valor);
int RegimeTributarioParaCodigo(TRegimeTributarioCFe Valor);
// uAppCore::EValidationError "Tipo de regime tributário não implementado" past riNenhum.
int RegimeISSQNParaCodigo(TRegimeISSQNCFe Valor);
QString RateioISSQNParaTexto(TRateioISSQNCFe Valor);
QString RegraCalculoParaTexto(TRegraCalculoCFe Valor);
// uAppCore::EValidationError "Tipo de origem da mercadoria não implementado" past orig8.
QString OrigemParaTexto(TOrigemMercadoriaCFe Valor);
QString CSTICMSParaTexto(TCSTICMSCFe Valor);
QString CSOSNParaTexto(TCSOSNCFe Valor);
QString CSTPISParaTexto(TCSTPISCFe Valor);
QString CSTCOFINSParaTexto(TCSTCOFINSCFe Valor);
QString IncentivoFiscalParaTexto(TIncentivoFiscalCFe Valor);
QString MeioPagamentoParaTexto(TMeioPagamentoCFe Valor);
// What the printed receipt shows for a payment ("Dinheiro", "Cartão de Crédito", ...).
QString DescricaoMeioPagamento(TMeioPagamentoCFe Valor);

// Code to value, case ignored. An unknown code gives the book's first row
// (riNenhum for the ISSQN regimes) with Ok false; none of them raises.
TTipoAmbienteCFe TextoParaTipoAmbiente(bool& Ok, const QString& Texto);
TRegimeISSQNCFe TextoParaRegimeISSQN(bool& Ok, const QString& Texto);
TRateioISSQNCFe TextoParaRateioISSQN(bool& Ok, const QString& Texto);
TRegraCalculoCFe TextoParaRegraCalculo(bool& Ok, const QString& Texto);
TOrigemMercadoriaCFe TextoParaOrigem(bool& Ok, const QString& Texto);
TCSTICMSCFe TextoParaCSTICMS(bool& Ok, const QString& Texto);
TCSOSNCFe TextoParaCSOSN(bool& Ok, const QString& Texto);
TCSTPISCFe TextoParaCSTPIS(bool& Ok, const QString& Texto);
TCSTCOFINSCFe TextoParaCSTCOFINS(bool& Ok, const QString& Texto);
TIncentivoFiscalCFe TextoParaIncentivoFiscal(bool& Ok, const QString& Texto);
TMeioPagamentoCFe TextoParaMeioPagamento(bool& Ok, const QString& Texto);

// Accented letters folded to plain ones, the XML special characters escaped,
// line breaks dropped, "#" and "|" (which the SAT refuses) replaced, trimmed.
QString SanitizarTextoXml(const QString& Texto);
// DecodificarEntidadesXml, HexParaInteiro and HexParaTexto: dfeEntidadesXml.h.
// The messages of checking the XML file against the schema, consecutive
// repeats once; empty means valid. A file that cannot be read or parsed gives
// its own message, never an empty list. A schema that cannot be loaded raises
// uAppCore::EValidationError.
QStringList ValidarXmlContraSchema(const QString& ArquivoXml, const QString& ArquivoSchema);
