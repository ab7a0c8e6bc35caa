// The in-memory NF-e / NFC-e document of layout 4.00 (tax-reform groups
// included). Plain data: the emission fills it, the XML writer reads it; no
// validation, conversion or rendering lives here. Every field bears the name of
// the XML tag or attribute it feeds.
//
// Field kinds: text QString; integer int; decimal double; money Currency (four
// fixed places — the older groups' values, rates and quantities); date, time and
// date-time TDateTime (0 = not set); coded tags the code-book enumerations.
// Sub-objects are members by value, so every path (det[i].imposto.IBSCBS.gIBSCBS
// .gIBSUF.gDif) exists from construction; lists own their items.
#pragma once

#include "KitDFe.Conversao.h"
#include "dfeConversaoNFe.h"
#include "dfeProcNFe.h"
#include "dfeSignature.h"

#include <Currency.h>
#include <System.h>

#include <QString>

#include <memory>
#include <vector>

// Owning object list: freeing or clearing the list frees its items. Items live
// on the heap so that a reference from New() stays valid while more are added.
template <class T>
class TKitObjectList {
public:
    // Appends a new item built by its constructor (defaults set) and returns it.
    T& New() { return *FItems.emplace_back(std::make_unique<T>()); }
    // Zero-based; outside 0..Count()-1 raises EListError, as Delphi's lists do.
    T& Items(int Index) { return *FItems[Verificado(Index)]; }
    const T& Items(int Index) const { return *FItems[Verificado(Index)]; }
    T& operator[](int Index) { return Items(Index); }
    const T& operator[](int Index) const { return Items(Index); }
    int Count() const { return int(FItems.size()); }
    void Clear() { FItems.clear(); }

private:
    size_t Verificado(int Index) const {
        if (Index < 0 || Index >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
        return size_t(Index);
    }

    std::vector<std::unique_ptr<T>> FItems;
};

// ---- Document and identification

class TinfNFe {
public:
    QString Id;         // "NFe" + the 44-digit access key; set by the writer
    double versao = 0;  // layout version (4.00 here); the writer branches on it
};

class TRefNF {
public:
    int cUF = 0;
    QString AAMM, CNPJ;
    int mod = 0, serie = 0, nNF = 0;
};

class TRefNFP {
public:
    int cUF = 0;
    QString AAMM, CNPJCPF, IE, mod;
    int serie = 0, nNF = 0;
};

class TRefECF {
public:
    TmodECF mod{};
    QString nECF, nCOO;
};

class TNFrefCollectionItem {
public:
    QString refNFe, refNFeSig, refCTe;
    TRefNF refNF;
    TRefECF refECF;
    TRefNFP refNFP;
};
class TNFrefCollection : public TKitObjectList<TNFrefCollectionItem> {};

class TgCompraGov {
public:
    TtpEnteGov tpEnteGov{};
    double pRedutor = 0;
    TtpOperGov tpOperGov{};
};

class TgPagAntecipadoCollectionItem {
public:
    QString refNFe;
};
class TgPagAntecipadoCollection : public TKitObjectList<TgPagAntecipadoCollectionItem> {};

class TIde {
public:
    int cUF = 0, cNF = 0;
    QString natOp;
    TdfeIndicadorPagamento indPag{};
    int mod = 0, serie = 0, nNF = 0;
    TDateTime dhEmi, dhSaiEnt, hSaiEnt;
    TtpNF tpNF{};
    TidDest idDest{};
    int cMunFG = 0;
    TNFrefCollection NFref;
    TKitTipoImpressao tpImp{};
    TKitTipoEmissao tpEmis{};
    int cDV = 0;
    TKitTipoAmbiente tpAmb{};
    TfinNFe finNFe{};
    TindFinal indFinal{};
    TindPres indPres{};
    TindIntermed indIntermed{};
    TprocEmi procEmi{};
    QString verProc;
    TDateTime dhCont;
    QString xJust;
    int cMunFGIBS = 0;
    TtpNFDebito tpNFDebito{};
    TtpNFCredito tpNFCredito{};
    TgCompraGov gCompraGov;
    TgPagAntecipadoCollection gPagAntecipado;
    TDateTime dPrevEntrega;
};

// ---- Parties and places

class TenderEmit {
public:
    QString xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun, UF;
    int CEP = 0, cPais = 0;
    QString xPais, fone;
};
using TEnderDest = TenderEmit;  // the same fields

class TEmit {
public:
    QString CNPJCPF, xNome, xFant;
    TenderEmit enderEmit;
    QString IE, IEST, IM, CNAE;
    TCRT CRT = TCRT::c3;  // normal regime
};

class TAvulsa {
public:
    QString CNPJ, xOrgao, matr, xAgente, fone, UF, nDAR;
    TDateTime dEmi;
    Currency vDAR;
    QString repEmi;
    TDateTime dPag;
};

class TDest {
public:
    QString CNPJCPF, idEstrangeiro, xNome;
    TEnderDest enderDest;
    TindIEDest indIEDest{};
    QString IE, ISUF, IM, email;
};

class TRetirada {
public:
    QString CNPJCPF, xNome, xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun, UF;
    int CEP = 0, cPais = 0;
    QString xPais, fone, email, IE;
};
using TEntrega = TRetirada;  // the same fields

class TautXMLCollectionItem {
public:
    QString CNPJCPF;
};
class TautXMLCollection : public TKitObjectList<TautXMLCollectionItem> {};

// ---- Items: product

class TobsItem {
public:
    QString xCampo, xTexto;
};

class TDFeReferenciado {
public:
    QString chaveAcesso;
    int nItem = 0;
};

class TNVECollectionItem {
public:
    QString NVE;
};
class TNVECollection : public TKitObjectList<TNVECollectionItem> {};

class TCredPresumidoCollectionItem {
public:
    QString cCredPresumido;
    double pCredPresumido = 0;
    Currency vCredPresumido;
};
class TCredPresumidoCollection : public TKitObjectList<TCredPresumidoCollectionItem> {};

class TAdiCollectionItem {
public:
    int nAdicao = 0, nSeqAdic = 0;
    QString cFabricante;
    Currency vDescDI;
    QString nDraw;
};
class TAdiCollection : public TKitObjectList<TAdiCollectionItem> {};

class TDICollectionItem {
public:
    QString nDI;
    TDateTime dDI;
    QString xLocDesemb, UFDesemb;
    TDateTime dDesemb;
    TtpViaTransp tpViaTransp{};
    Currency vAFRMM;
    TtpIntermedio tpIntermedio{};
    QString CNPJCPF, UFTerceiro, cExportador;
    TAdiCollection adi;
};
class TDICollection : public TKitObjectList<TDICollectionItem> {};

class TdetExportCollectionItem {
public:
    QString nDraw, nRE, chNFe;
    Currency qExport;
};
class TdetExportCollection : public TKitObjectList<TdetExportCollectionItem> {};

class TRastroCollectionItem {
public:
    QString nLote;
    Currency qLote;
    TDateTime dFab, dVal;
    QString cAgreg;
};
class TRastroCollection : public TKitObjectList<TRastroCollectionItem> {};

class TveicProd {
public:
    TtpOp tpOp{};
    QString chassi, cCor, xCor, pot, cilin, pesoL, pesoB, nSerie, tpComb, nMotor, CMT, dist;
    int anoMod = 0, anoFab = 0;
    QString tpPint;
    int tpVeic = 0, espVeic = 0;
    QString VIN;
    TcondVeic condVeic{};
    QString cMod, cCorDENATRAN;
    int lota = 0, tpRest = 0;
};

class TMedCollectionItem {
public:
    QString cProdANVISA, xMotivoIsencao, nLote;
    Currency qLote;
    TDateTime dFab, dVal;
    Currency vPMC;
};
class TMedCollection : public TKitObjectList<TMedCollectionItem> {};

class TArmaCollectionItem {
public:
    TtpArma tpArma{};
    QString nSerie, nCano, descr;
};
class TArmaCollection : public TKitObjectList<TArmaCollectionItem> {};

class TCIDE {
public:
    Currency qBCProd, vAliqProd, vCIDE;
};

class TICMSComb {
public:
    Currency vBCICMS, vICMS, vBCICMSST, vICMSST;
};

class TICMSInter {
public:
    Currency vBCICMSSTDest, vICMSSTDest;
};

class TICMSCons {
public:
    Currency vBCICMSSTCons, vICMSSTCons;
    QString UFCons;
};

class Tencerrante {
public:
    int nBico = 0, nBomba = 0, nTanque = 0;
    Currency vEncIni, vEncFin;
};

class TorigCombCollectionItem {
public:
    TindImport indImport{};
    int cUFOrig = 0;
    Currency pOrig;
};
class TorigCombCollection : public TKitObjectList<TorigCombCollectionItem> {};

class TComb {
public:
    int cProdANP = 0;
    Currency pMixGN;
    QString descANP;
    Currency pGLP, pGNn, pGNi, vPart;
    QString CODIF;
    Currency qTemp;
    QString UFCons;
    TCIDE CIDE;
    TICMSComb ICMSComb;
    TICMSInter ICMSInter;
    TICMSCons ICMSCons;
    Tencerrante encerrante;
    Currency pBio;
    TorigCombCollection origComb;
};

class TProd {
public:
    QString cProd;
    int nItem = 0;  // the det element's nItem attribute
    QString cEAN, xProd, NCM, EXTIPI, CFOP, uCom;
    Currency qCom;
    double vUnCom = 0;  // unit values carry ten places in the XML
    Currency vProd;
    QString cEANTrib, uTrib;
    Currency qTrib;
    double vUnTrib = 0;
    Currency vFrete, vSeg, vDesc, vOutro;
    TindTot indTot{};  // ordinal 0 is the code "1": the item adds to the total
    TDICollection DI;
    QString xPed, nItemPed;
    TdetExportCollection detExport;
    TRastroCollection rastro;
    TveicProd veicProd;
    TMedCollection med;
    TArmaCollection arma;
    TComb comb;
    QString nRECOPI, nFCI;
    TNVECollection NVE;
    QString CEST;
    TindEscala indEscala = TindEscala::Nenhum;  // the tag is left out
    QString CNPJFab, cBenef, cBarra, cBarraTrib;
    TCredPresumidoCollection gCred;
    TindSimNao indBemMovelUsado{};
    TTpCredPresIBSZFM tpCredPresIBSZFM{};
};

// ---- Items: taxes of the older groups (money)

// One object for every ICMS situation; the writer picks the subgroup.
class TICMS {
public:
    TOrigemMercadoria orig{};
    TCSTIcms CST{};
    TCSOSNIcms CSOSN{};
    TmodBC modBC{};
    Currency pRedBC, vBC, pICMS, vICMS;
    TmodBCST modBCST{};
    Currency pMVAST, pRedBCST, vBCST, pICMSST, vICMSST;
    QString UFST;
    Currency pBCOp, vBCSTRet, vICMSSTRet;
    TmotDesICMS motDesICMS{};
    Currency pCredSN, vCredICMSSN, vBCSTDest, vICMSSTDest, vICMSDeson, vICMSOp, pDif, vICMSDif, vBCFCP, pFCP, vFCP,
        vBCFCPST, pFCPST, vFCPST, vBCFCPSTRet, pFCPSTRet, vFCPSTRet, pST, pRedBCEfet, vBCEfet, pICMSEfet, vICMSEfet,
        vICMSSubstituto, vICMSSTDeson;
    TmotDesICMS motDesICMSST{};
    Currency vFCPDif, vFCPEfet, pFCPDif, adRemICMS, vICMSMono, adRemICMSReten, vICMSMonoReten, vICMSMonoDif,
        adRemICMSRet, vICMSMonoRet, qBCMono, qBCMonoReten, pRedAdRem;
    TmotRedAdRem motRedAdRem{};
    Currency vICMSMonoOp, qBCMonoRet;
    TindSimNao indDeduzDeson = TindSimNao::Nenhum;
    QString cBenefRBC;
};

class TIPI {
public:
    QString clEnq, CNPJProd, cSelo;
    int qSelo = 0;
    QString cEnq;
    TCSTIPI CST{};
    Currency vBC, qUnid, vUnid, pIPI, vIPI;
};

class TII {
public:
    Currency vBC, vDespAdu, vII, vIOF;
};

class TPIS {
public:
    TCSTPIS CST{};
    Currency vBC, pPIS, vPIS, qBCProd, vAliqProd;
};

class TPISST {
public:
    Currency vBC, pPIS, qBCProd, vAliqProd, vPIS;
    TindSomaPISST indSomaPISST{};
};

class TCOFINS {
public:
    TCSTCofins CST{};
    Currency vBC, pCOFINS, vCOFINS, vAliqProd, qBCProd;
};

class TCOFINSST {
public:
    Currency vBC, pCOFINS, qBCProd, vAliqProd, vCOFINS;
    TindSomaCOFINSST indSomaCOFINSST{};
};

class TISSQN {
public:
    Currency vBC, vAliq, vISSQN;
    int cMunFG = 0;
    QString cListServ;
    TcSitTrib cSitTrib{};
    Currency vDeducao, vOutro, vDescIncond, vDescCond, vISSRet;
    TindISS indISS{};
    QString cServico;
    int cMun = 0, cPais = 0;
    QString nProcesso;
    TindIncentivo indIncentivo{};
};

class TICMSUFDest {
public:
    Currency vBCUFDest, vBCFCPUFDest, pFCPUFDest, pICMSUFDest, pICMSInter, pICMSInterPart, vFCPUFDest, vICMSUFDest,
        vICMSUFRemet;
};

// ---- Items: tax-reform groups (amounts Currency; rates, ad rem rates and quantities double)

class TgIS {
public:
    TCSTIS CSTIS{};
    QString cClassTribIS;
    Currency vBCIS;
    double pIS = 0, pISEspec = 0;
    QString uTrib;
    double qTrib = 0;
    Currency vIS;
};

class TgDif {
public:
    double pDif = 0;
    Currency vDif;
};

class TgDevTrib {
public:
    Currency vDevTrib;
};

class TgRed {
public:
    double pRedAliq = 0, pAliqEfet = 0;
};

class TgIBSUF {
public:
    double pIBSUF = 0;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    Currency vIBSUF;
};

class TgIBSMun {
public:
    double pIBSMun = 0;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    Currency vIBSMun;
};

class TgCBS {
public:
    double pCBS = 0;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    Currency vCBS;
};

class TgTribRegular {
public:
    TCSTIBSCBS CSTReg{};
    QString cClassTribReg;
    double pAliqEfetRegIBSUF = 0;
    Currency vTribRegIBSUF;
    double pAliqEfetRegIBSMun = 0;
    Currency vTribRegIBSMun;
    double pAliqEfetRegCBS = 0;
    Currency vTribRegCBS;
};

class TgTribCompraGov {
public:
    double pAliqIBSUF = 0;
    Currency vTribIBSUF;
    double pAliqIBSMun = 0;
    Currency vTribIBSMun;
    double pAliqCBS = 0;
    Currency vTribCBS;
};

class TgIBSCBS {
public:
    Currency vBC, vIBS;
    TgIBSUF gIBSUF;
    TgIBSMun gIBSMun;
    TgCBS gCBS;
    TgTribRegular gTribRegular;
    TgTribCompraGov gTribCompraGov;
};

class TgMonoPadrao {
public:
    double qBCMono = 0, adRemIBS = 0, adRemCBS = 0;
    Currency vIBSMono, vCBSMono;
};

class TgMonoReten {
public:
    double qBCMonoReten = 0, adRemIBSReten = 0;
    Currency vIBSMonoReten;
    double adRemCBSReten = 0;
    Currency vCBSMonoReten;
};

class TgMonoRet {
public:
    double qBCMonoRet = 0, adRemIBSRet = 0;
    Currency vIBSMonoRet;
    double adRemCBSRet = 0;
    Currency vCBSMonoRet;
};

class TgMonoDif {
public:
    double pDifIBS = 0;
    Currency vIBSMonoDif;
    double pDifCBS = 0;
    Currency vCBSMonoDif;
};

class TgIBSCBSMono {
public:
    TgMonoPadrao gMonoPadrao;
    TgMonoReten gMonoReten;
    TgMonoRet gMonoRet;
    TgMonoDif gMonoDif;
    Currency vTotIBSMonoItem, vTotCBSMonoItem;
};

class TgTransfCred {
public:
    Currency vCBS, vIBS;
};

class TgAjusteCompet {
public:
    TDateTime competApur;  // year and month count
    Currency vCBS, vIBS;
};

class TgEstornoCred {
public:
    Currency vIBSEstCred, vCBSEstCred;
};

class TgIBSCBSCredPres {
public:
    double pCredPres = 0;
    Currency vCredPres, vCredPresCondSus;
};

class TgCredPresOper {
public:
    Currency vBCCredPres;
    TcCredPres cCredPres{};
    TgIBSCBSCredPres gIBSCredPres, gCBSCredPres;
};

class TCredPresIBSZFM {
public:
    TDateTime competApur;
    TTpCredPresIBSZFM tpCredPresIBSZFM{};
    Currency vCredPresIBSZFM;
};

class TIBSCBS {
public:
    TCSTIBSCBS CST{};
    QString cClassTrib;
    TindSimNao indDoacao{};
    TgIBSCBS gIBSCBS;
    TgIBSCBSMono gIBSCBSMono;
    TgTransfCred gTransfCred;
    TgAjusteCompet gAjusteCompet;
    TgEstornoCred gEstornoCred;
    TgCredPresOper gCredPresOper;
    TCredPresIBSZFM gCredPresIBSZFM;
};

class TImposto {
public:
    Currency vTotTrib;
    TICMS ICMS;
    TIPI IPI;
    TII II;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
    TICMSUFDest ICMSUFDest;
    TgIS IS;
    TIBSCBS IBSCBS;
};

class TDetCollectionItem {
public:
    TProd prod;
    TImposto imposto;
    Currency pDevol, vIPIDevol;
    QString infAdProd;
    TobsItem obsCont, obsFisco;
    Currency vItem;
    TDFeReferenciado DFeReferenciado;
};
class TDetCollection : public TKitObjectList<TDetCollectionItem> {};

// ---- Totals

class TICMSTot {
public:
    Currency vBC, vICMS, vICMSDeson, vFCPUFDest, vICMSUFDest, vICMSUFRemet, vFCP, vBCST, vST, vFCPST, vFCPSTRet, vProd,
        vFrete, vSeg, vDesc, vII, vIPI, vIPIDevol, vPIS, vCOFINS, vOutro, vNF, vTotTrib, vICMSMono, vICMSMonoReten,
        vICMSMonoRet, qBCMono, qBCMonoReten, qBCMonoRet;
};

class TISSQNtot {
public:
    Currency vServ, vBC, vISS, vPIS, vCOFINS;
    TDateTime dCompet;
    Currency vDeducao, vOutro, vDescIncond, vDescCond, vISSRet;
    TcRegTrib cRegTrib{};
};

class TretTrib {
public:
    Currency vRetPIS, vRetCOFINS, vRetCSLL, vBCIRRF, vIRRF, vBCRetPrev, vRetPrev;
};

class TISTot {
public:
    Currency vIS;
};

class TgIBSUFTot {
public:
    Currency vDif, vDevTrib, vIBSUF;
};

class TgIBSMunTot {
public:
    Currency vDif, vDevTrib, vIBSMun;
};

class TgIBSTot {
public:
    TgIBSUFTot gIBSUF;
    TgIBSMunTot gIBSMun;
    Currency vIBS, vCredPres, vCredPresCondSus;
};

class TgCBSTot {
public:
    Currency vDif, vDevTrib, vCBS, vCredPres, vCredPresCondSus;
};

class TgMono {
public:
    Currency vIBSMono, vCBSMono, vIBSMonoReten, vCBSMonoReten, vIBSMonoRet, vCBSMonoRet;
};

class TIBSCBSTot {
public:
    Currency vBCIBSCBS;
    TgIBSTot gIBS;
    TgCBSTot gCBS;
    TgMono gMono;
    TgEstornoCred gEstornoCred;
};

class TTotal {
public:
    TICMSTot ICMSTot;
    TISSQNtot ISSQNtot;
    TretTrib retTrib;
    TISTot ISTot;
    TIBSCBSTot IBSCBSTot;
    Currency vNFTot;
};

// ---- Transport, billing and payment

class TTransporta {
public:
    QString CNPJCPF, xNome, IE, xEnder, xMun, UF;
};

class TretTransp {
public:
    Currency vServ, vBCRet, pICMSRet, vICMSRet;
    QString CFOP;
    int cMunFG = 0;
};

class TveicTransp {
public:
    QString placa, UF, RNTC;
};
using TReboqueCollectionItem = TveicTransp;  // the same fields
class TReboqueCollection : public TKitObjectList<TReboqueCollectionItem> {};

class TLacresCollectionItem {
public:
    QString nLacre;
};
class TLacresCollection : public TKitObjectList<TLacresCollectionItem> {};

class TVolCollectionItem {
public:
    int qVol = 0;
    QString esp, marca, nVol;
    Currency pesoL, pesoB;
    TLacresCollection lacres;
};
class TVolCollection : public TKitObjectList<TVolCollectionItem> {};

class TTransp {
public:
    TmodFrete modFrete{};
    TTransporta transporta;
    TretTransp retTransp;
    TveicTransp veicTransp;
    TVolCollection vol;
    TReboqueCollection reboque;
    QString vagao, balsa;
};

class TFat {
public:
    QString nFat;
    Currency vOrig, vDesc, vLiq;
};

class TDupCollectionItem {
public:
    QString nDup;
    TDateTime dVenc;
    Currency vDup;
};
class TDupCollection : public TKitObjectList<TDupCollectionItem> {};

class TCobr {
public:
    TFat fat;
    TDupCollection dup;
};

// One detPag.
class TpagCollectionItem {
public:
    TtPag tPag{};  // ordinal 0 is the code "01"
    QString xPag;
    Currency vPag;
    TtpIntegra tpIntegra{};
    QString CNPJ;
    TtBand tBand = TtBand::Nenhum;  // no card brand
    QString cAut;
    TdfeIndicadorPagamento indPag = TdfeIndicadorPagamento::Nenhum;  // no tag
    TDateTime dPag;
    QString CNPJPag, UFPag, CNPJReceb, idTermPag;
};
class TpagCollection : public TKitObjectList<TpagCollectionItem> {
public:
    Currency vTroco;  // the change given
};

class TinfIntermed {
public:
    QString CNPJ, idCadIntTran;
};

// ---- Additional information and closing groups

class TobsContCollectionItem {
public:
    QString xCampo, xTexto;
};
using TobsFiscoCollectionItem = TobsContCollectionItem;  // the same fields
class TobsContCollection : public TKitObjectList<TobsContCollectionItem> {};
class TobsFiscoCollection : public TKitObjectList<TobsFiscoCollectionItem> {};

class TprocRefCollectionItem {
public:
    QString nProc;
    TindProc indProc{};
    TtpAto tpAto{};
};
class TprocRefCollection : public TKitObjectList<TprocRefCollectionItem> {};

class TInfAdic {
public:
    QString infAdFisco, infCpl;
    TobsContCollection obsCont;
    TobsFiscoCollection obsFisco;
    TprocRefCollection procRef;
};

class TExporta {
public:
    QString UFEmbarq, xLocEmbarq, UFSaidaPais, xLocExporta, xLocDespacho;
};

class TCompra {
public:
    QString xNEmp, xPed, xCont;
};

class TForDiaCollectionItem {
public:
    int dia = 0;
    Currency qtde;
};
class TForDiaCollection : public TKitObjectList<TForDiaCollectionItem> {};

class TDeducCollectionItem {
public:
    QString xDed;
    Currency vDed;
};
class TDeducCollection : public TKitObjectList<TDeducCollectionItem> {};

class Tcana {
public:
    QString safra, ref;
    TForDiaCollection forDia;
    double qTotMes = 0, qTotAnt = 0, qTotGer = 0;
    TDeducCollection deduc;
    Currency vFor, vTotDed, vLiqFor;
};

// NFC-e supplement.
class TinfNFeSupl {
public:
    QString qrCode, urlChave;
};

class TinfRespTec {
public:
    QString CNPJ, xContato, email, fone;
    // Stored by the emission; the writer takes the CSRT from its own configuration.
    int idCSRT = 0;
    QString hashCSRT;
};

class TdefensivoCollectionItem {
public:
    QString nReceituario, CPFRespTec;
};
class TdefensivoCollection : public TKitObjectList<TdefensivoCollectionItem> {};

class TguiaTransito {
public:
    QString UFGuia;
    TtpGuia tpGuia = TtpGuia::Nenhum;
    QString serieGuia, nGuia;
};

class Tagropecuario {
public:
    TdefensivoCollection defensivo;
    TguiaTransito guiaTransito;
};

// ---- The document root

class TNFe {
public:
    TNFe();

    TinfNFe infNFe;
    TIde ide;
    // The tag emit: Qt defines `emit` as a macro, so the field takes Delphi's
    // case-insensitive spelling of the same name.
    TEmit Emit;
    TAvulsa avulsa;
    TDest dest;
    TRetirada retirada;
    TEntrega entrega;
    TDetCollection det;
    TTotal total;
    TTransp transp;
    TCobr cobr;
    TpagCollection pag;
    TinfIntermed infIntermed;
    TInfAdic infAdic;
    TExporta exporta;
    TCompra compra;
    Tcana cana;
    TSignature Signature;
    TProcNFe procNFe;
    TautXMLCollection autXML;
    TinfNFeSupl infNFeSupl;
    TinfRespTec infRespTec;
    Tagropecuario agropecuario;
};
