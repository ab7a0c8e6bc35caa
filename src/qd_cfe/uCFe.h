// The CF-e SAT document in memory (model 59: the consumer receipt a SAT or
// MF-e module signed), a tree of plain groups after the CF-e XML; its reader
// of stored, signed documents; its writers of layouts 0.07, 0.08 and 0.09 and
// the factory that picks one. Several group names repeat the NF-e model's
// (TEmit, TProd, TSignature ...): they are other types, hence the namespace.
#pragma once

#include "uCFe_Util.h"

#include <Currency.h>
#include <System.h>

#include <QString>

#include <memory>
#include <vector>

class TStream;

namespace uCFe {

// The model's collections own their items; Add appends one in its cleared state.
template <class T>
class TColecaoCFe {
public:
    T& Add() { return *FItens.emplace_back(std::make_unique<T>()); }
    T& Items(int Indice) const { return *FItens.at(size_t(Indice)); }
    int Count() const { return int(FItens.size()); }
    void Clear() { FItens.clear(); }

private:
    std::vector<std::unique_ptr<T>> FItens;
};

class TInfCFe {
public:
    void Limpar();

    QString versao = QStringLiteral("0");
    QString versaoDadosEnt = QStringLiteral("0");
    QString versaoSB = QStringLiteral("0");
    QString Id;  // the 44 digits of the access key, without "CFe"
};

class Tide {
public:
    void Limpar();
    void LimparVenda();  // only the per-sale fields
    TDateTime GetDataEmissao() const;
    TDateTime GetHoraEmissao() const;
    // Each keeps the other half of DataHoraEmissao.
    void SetDataEmissao(TDateTime Valor);
    void SetHoraEmissao(TDateTime Valor);

    int cUF = 0;
    int cNF = 0;
    int mod = 0;
    int nserieSAT = 0;
    int nCFe = 0;
    TDateTime DataHoraEmissao;
    int cDV = 0;
    TTipoAmbienteCFe tpAmb = taHomologacao;
    QString CNPJ;
    QString signAC;
    QString assinaturaQRCODE;
    int numeroCaixa = 0;
};

// Text setters of the model store SanitizarTextoXml of what they are given.
// The parts an issuer's and a delivery address share.
class TEnderecoCFe {
public:
    const QString& xLgr() const { return FxLgr; }
    void SetxLgr(const QString& Valor);
    const QString& xCpl() const { return FxCpl; }
    void SetxCpl(const QString& Valor);
    const QString& xBairro() const { return FxBairro; }
    void SetxBairro(const QString& Valor);
    const QString& xMun() const { return FxMun; }
    void SetxMun(const QString& Valor);

    QString nro;

private:
    QString FxLgr, FxCpl, FxBairro, FxMun;
};

class TenderEmit : public TEnderecoCFe {
public:
    void Limpar();

    int CEP = 0;
};

class TEmit {
public:
    void Limpar();
    const QString& xNome() const { return FxNome; }
    void SetxNome(const QString& Valor);
    const QString& xFant() const { return FxFant; }
    void SetxFant(const QString& Valor);

    QString CNPJ;  // a CPF when the reader finds one
    TenderEmit enderEmit;
    QString IE;
    QString IM;
    TRegimeTributarioCFe cRegTrib = rtSimplesNacional;
    TRegimeISSQNCFe cRegTribISSQN = riNenhum;
    TRateioISSQNCFe indRatISSQN = raSim;

private:
    QString FxNome, FxFant;
};

class TDest {
public:
    void Limpar();
    const QString& xNome() const { return FxNome; }
    void SetxNome(const QString& Valor);

    QString CNPJ;  // the consumer's CPF or CNPJ

private:
    QString FxNome;
};

class TEntrega : public TEnderecoCFe {
public:
    void Limpar();
    bool Vazio() const;

    QString UF;
};

class TobsFiscoDetCollectionItem {
public:
    const QString& xCampoDet() const { return FxCampoDet; }
    void SetxCampoDet(const QString& Valor);
    const QString& xTextoDet() const { return FxTextoDet; }
    void SetxTextoDet(const QString& Valor);

private:
    QString FxCampoDet, FxTextoDet;
};

class TobsFiscoDetCollection : public TColecaoCFe<TobsFiscoDetCollectionItem> {};

class TProd {
public:
    void Limpar();
    const QString& xProd() const { return FxProd; }
    void SetxProd(const QString& Valor);
    const QString& uCom() const { return FuCom; }
    void SetuCom(const QString& Valor);

    QString cProd;
    QString cEAN;
    QString NCM;
    QString CEST;
    QString CFOP;
    Currency qCom;
    double vUnCom = 0;
    Currency vProd;
    TRegraCalculoCFe indRegra = rcArredondamento;
    Currency vDesc;
    Currency vOutro;
    Currency vItem;
    Currency vRatDesc;
    Currency vRatAcr;
    TobsFiscoDetCollection obsFiscoDet;

private:
    QString FxProd, FuCom;
};

class TICMS {
public:
    TOrigemMercadoriaCFe Orig = orig0;
    TCSTICMSCFe CST = cstICMS00;
    TCSOSNCFe CSOSN = csosnVazio;
    Currency pICMS;
    Currency vICMS;
};

class TPIS {
public:
    TCSTPISCFe CST = cstPIS01;
    Currency vBC, pPIS, vPIS, qBCProd, vAliqProd;
};

class TPISST {
public:
    Currency vBC, pPIS, qBCProd, vAliqProd, vPIS;
};

class TCOFINS {
public:
    TCSTCOFINSCFe CST = cstCOFINS01;
    Currency vBC, pCOFINS, vCOFINS, vAliqProd, qBCProd;
};

class TCOFINSST {
public:
    Currency vBC, pCOFINS, qBCProd, vAliqProd, vCOFINS;
};

class TISSQN {
public:
    Currency vDeducISSQN;
    Currency vBC;
    Currency vAliq;
    Currency vISSQN;
    int cMunFG = 0;
    int cListServ = 0;
    QString cServTribMun;
    int cNatOp = 0;
    TIncentivoFiscalCFe indIncFisc = ifNao;
};

class TImposto {
public:
    void Limpar() { *this = TImposto(); }

    Currency vItem12741;
    TICMS ICMS;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
};

class TDetCollectionItem {
public:
    int nItem = 0;
    TProd prod;
    TImposto imposto;
    QString infAdProd;
};

class TDetCollection : public TColecaoCFe<TDetCollectionItem> {};

class TICMSTot {
public:
    Currency vICMS, vProd, vDesc, vPIS, vCOFINS, vPISST, vCOFINSST, vOutro;
};

class TISSQNtot {
public:
    Currency vBC, vISS, vPIS, vCOFINS, vPISST, vCOFINSST;
};

class TDescAcrEntr {
public:
    Currency vDescSubtot, vAcresSubtot;
};

class TTotal {
public:
    void Limpar() { *this = TTotal(); }

    TICMSTot ICMSTot;
    Currency vCFe;
    TISSQNtot ISSQNtot;
    TDescAcrEntr DescAcrEntr;
    Currency vCFeLei12741;
};

class TMPCollectionItem {
public:
    TMeioPagamentoCFe cMP = mp01;
    Currency vMP;
    QString cAdmC;
};

class TMPCollection : public TColecaoCFe<TMPCollectionItem> {
public:
    Currency vTroco;
};

class TobsFiscoCollectionItem {
public:
    const QString& xCampo() const { return FxCampo; }
    void SetxCampo(const QString& Valor);
    const QString& xTexto() const { return FxTexto; }
    void SetxTexto(const QString& Valor);

private:
    QString FxCampo, FxTexto;
};

class TobsFiscoCollection : public TColecaoCFe<TobsFiscoCollectionItem> {};

class TInfAdic {
public:
    void Limpar();
    const QString& infCpl() const { return FinfCpl; }
    // Each CR LF becomes ";" before the text is sanitised.
    void SetinfCpl(const QString& Valor);

    TobsFiscoCollection obsFisco;

private:
    QString FinfCpl;
};

class TSignature {
public:
    void Limpar() { *this = TSignature(); }
    void Assign(const TSignature& Origem) { *this = Origem; }

    QString URI;
    QString DigestValue;
    QString SignatureValue;
    QString X509Certificate;
};

// How the three layouts differ when written.
struct TLayoutCFe;

class TCFe {
public:
    TCFe();
    virtual ~TCFe();
    TCFe(const TCFe&) = delete;
    TCFe& operator=(const TCFe&) = delete;

    // The sale data handed to the SAT (DadosVenda) or the whole document,
    // without Signature; saved in PastaXml when GravarXml is on. The process
    // number format is never touched: numbers are written with "." directly.
    virtual void GerarXml(bool DadosVenda, QString& Xml) = 0;
    void Limpar();
    void LimparVenda();
    // Fill the document from a stored, signed CF-e. Every failure raises, so
    // a call that returns gives true; a failure leaves the document partly filled.
    bool LerXml(TStream& Stream);
    bool LerArquivo(const QString& Arquivo);

    TInfCFe infCFe;
    Tide ide;
    // The tag emit: Qt defines `emit` as a macro, so the field takes Delphi's
    // capitalised spelling.
    TEmit Emit;
    TDest dest;
    TEntrega entrega;
    TDetCollection det;
    bool GravarXml = false;
    TTotal total;
    TMPCollection pgto;
    TInfAdic infAdic;
    QString PastaXml;
    QString PastaSchemas;  // only layout 0.07 checks against it
    TSignature Signature;

protected:
    void GerarXmlLayout(const TLayoutCFe& Layout, bool DadosVenda, QString& Xml);
    void GravarArquivoXmlLayout(const TLayoutCFe& Layout, const QString& NomeArquivo, const QString& Xml);
};

class TCFe0007 : public TCFe {
public:
    void GerarXml(bool DadosVenda, QString& Xml) override;
    void GravarArquivoXml(const QString& NomeArquivo, const QString& Xml);
};

class TCFe0008 : public TCFe {
public:
    void GerarXml(bool DadosVenda, QString& Xml) override;
    void GravarArquivoXml(const QString& NomeArquivo, const QString& Xml);
};

class TCFe0009 : public TCFe {
public:
    void GerarXml(bool DadosVenda, QString& Xml) override;
    void GravarArquivoXml(const QString& NomeArquivo, const QString& Xml);
};

// The characters "0" to "9" of the text, in order.
QString Digitos(const QString& Texto);
// Its absolute value above 0.0001: the smallest money step alone counts as zero.
inline bool NaoZero(Currency Valor) { return Valor.Units() > 1 || Valor.Units() < -1; }

// "0.07", "0.08" and "0.09" with the leading zero the factory's callers
// write ("00.08"); any other text unchanged.
QString NormalizarVersaoLayout(const QString& Versao);
// The layout of a stored CF-e: the attribute versao of infCFe, normalised.
// A text that is no XML document with the root CFe (a DOCTYPE included)
// raises uAppCore::EValidationError "O arquivo informado não é um documento
// xml válido de uma Cupom Fiscal Eletrônico".
QString LerVersaoLayout(const QByteArray& Xml);

class TCFeFactory {
public:
    TCFeFactory() = delete;
    // "0.07"/"00.07", "0.08"/"00.08" or "0.09"/"00.09", any case; any other
    // version raises EArgumentoInvalido "Versão de Layout CF-e não suportado".
    static std::unique_ptr<TCFe> CriarCFe(const QString& Versao, const QString& PastaXml, const QString& PastaSchemas,
                                          bool GravarXml);
};

}  // namespace uCFe
