// Whole notes, as a taxpayer would fill them, rendered by the writer and
// checked with libxml2 against the official schemas of both layout packages
// (PL_009_V4, for notes dated before 06/10/2025, in the tree's schema folder
// and the package in force, PL_010_V1.30, in its subfolder).
#include <KitNFe.Classes.h>
#include <KitNFe.XmlWriter.h>

#include "EscritaNFe.h"
#include "NotaExemplo.h"

#include <QdTesting.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <libxml/tree.h>

namespace tst_KitNFe_Validacao_impl {

using NotaExemplo::Centavos;
double Centavos(double Valor) { return double(qRound64(Valor * 100)) / 100; }

// A normal-regime company in São Paulo selling to a company in the same state,
// homologation environment, paid in cash.
void NotaBase(TNFe& N) {
    PreencherVendaSP(N, 24681357, 1234);

    N.transp.modFrete = TmodFrete::c9;
    N.infAdic.infCpl = QStringLiteral("PEDIDO 4711");
    N.infRespTec.CNPJ = QStringLiteral("11222333000181");
    N.infRespTec.xContato = QStringLiteral("SUPORTE QUINDORA");
    N.infRespTec.email = QStringLiteral("suporte@quindora.com.br");
    N.infRespTec.fone = QStringLiteral("1133334444");
}

// One item of Quantidade units at ValorUnitario, ICMS 00 at 18 %, PIS and
// COFINS at the basic rates.
TDetCollectionItem& NovoItem(TNFe& N, const QString& NCM, const QString& CFOP, Currency Quantidade,
                             Currency ValorUnitario) {
    TDetCollectionItem& item = N.det.New();
    TProd& p = item.prod;
    p.nItem = N.det.Count();
    p.cProd = QStringLiteral("P%1").arg(p.nItem, 4, 10, QLatin1Char('0'));
    p.cEAN = QStringLiteral("SEM GTIN");
    p.xProd = QStringLiteral("PRODUTO DE TESTE %1").arg(p.nItem);
    p.NCM = NCM;
    p.CFOP = CFOP;
    p.uCom = QStringLiteral("UN");
    p.qCom = Quantidade;
    p.vUnCom = ValorUnitario.ToDouble();
    p.vProd = Centavos(Quantidade * ValorUnitario);
    p.cEANTrib = QStringLiteral("SEM GTIN");
    p.uTrib = QStringLiteral("UN");
    p.qTrib = Quantidade;
    p.vUnTrib = ValorUnitario.ToDouble();
    p.indTot = TindTot::c1;

    TributarItemVendaSP(item);
    return item;
}

// Totals summed from the items, and one cash payment of the note's value
// unless the note already has its payments.
void Totalizar(TNFe& N) {
    TICMSTot& t = N.total.ICMSTot;
    t = TICMSTot();
    for (int k = 0; k < N.det.Count(); ++k) {
        const TDetCollectionItem& item = N.det[k];
        const TImposto& i = item.imposto;
        t.vBC += i.ICMS.vBC;
        t.vICMS += i.ICMS.vICMS;
        t.vBCST += i.ICMS.vBCST;
        t.vST += i.ICMS.vICMSST;
        t.vFCPST += i.ICMS.vFCPST;
        t.vFCPUFDest += i.ICMSUFDest.vFCPUFDest;
        t.vICMSUFDest += i.ICMSUFDest.vICMSUFDest;
        t.vICMSUFRemet += i.ICMSUFDest.vICMSUFRemet;
        t.vProd += item.prod.vProd;
        t.vII += i.II.vII;
        t.vIPI += i.IPI.vIPI;
        t.vPIS += i.PIS.vPIS;
        t.vCOFINS += i.COFINS.vCOFINS;
        t.vICMSMonoRet += i.ICMS.vICMSMonoRet;
        t.qBCMonoRet += i.ICMS.qBCMonoRet;
    }
    t.vNF = t.vProd + t.vST + t.vFCPST + t.vIPI + t.vII;
    if (N.pag.Count() == 0) {
        TpagCollectionItem& p = N.pag.New();
        p.tPag = TtPag::c01;
        p.vPag = t.vNF;
    }
}

void VendaRegimeNormal(TNFe& N) {
    NotaBase(N);
    TDetCollectionItem& item = NovoItem(N, QStringLiteral("84713012"), QStringLiteral("5102"), 2, Currency(1500));
    item.prod.cEAN = QStringLiteral("7891234567895");
    item.prod.cEANTrib = QStringLiteral("7891234567895");
    TIPI& ipi = item.imposto.IPI;
    ipi.cEnq = QStringLiteral("999");
    ipi.CST = TCSTIPI::c50;
    ipi.vBC = 3000;
    ipi.pIPI = 5;
    ipi.vIPI = 150;
    item.prod.xPed = QStringLiteral("PC-2026-881");
    item.prod.nItemPed = QStringLiteral("1");
    item.infAdProd = QStringLiteral("GARANTIA DE 12 MESES");
    TDetCollectionItem& movel = NovoItem(N, QStringLiteral("94036000"), QStringLiteral("5102"), 1, Currency(850.5));
    TRastroCollectionItem& lote = movel.prod.rastro.New();
    lote.nLote = QStringLiteral("L2026-11");
    lote.qLote = 1;
    lote.dFab = InstanteNota(2026, 11, 2);
    lote.dVal = InstanteNota(2031, 11, 2);
    TEntrega& entrega = N.entrega;
    entrega.CNPJCPF = QStringLiteral("99888777000100");
    entrega.xNome = QStringLiteral("DEPOSITO DO CLIENTE");
    entrega.xLgr = QStringLiteral("RUA DO DEPOSITO");
    entrega.nro = QStringLiteral("12");
    entrega.xBairro = QStringLiteral("IPIRANGA");
    entrega.cMun = 3550308;
    entrega.xMun = QStringLiteral("SAO PAULO");
    entrega.UF = QStringLiteral("SP");
    N.autXML.New().CNPJCPF = QStringLiteral("11444777000161");
    N.compra.xPed = QStringLiteral("PC-2026-881");
    TobsContCollectionItem& obs = N.infAdic.obsCont.New();
    obs.xCampo = QStringLiteral("VENDEDOR");
    obs.xTexto = QStringLiteral("JOAO");
    N.transp.modFrete = TmodFrete::c0;
    N.transp.transporta.CNPJCPF = QStringLiteral("55666777000181");
    N.transp.transporta.xNome = QStringLiteral("TRANSPORTES RAPIDOS LTDA");
    N.transp.transporta.IE = QStringLiteral("113344556677");
    N.transp.transporta.xEnder = QStringLiteral("RUA DO PORTO 10");
    N.transp.transporta.xMun = QStringLiteral("SANTOS");
    N.transp.transporta.UF = QStringLiteral("SP");
    TVolCollectionItem& vol = N.transp.vol.New();
    vol.qVol = 3;
    vol.esp = QStringLiteral("CAIXA");
    vol.pesoL = Currency(42.5);
    vol.pesoB = 45;
    Totalizar(N);
    N.cobr.fat.nFat = QStringLiteral("1234");
    N.cobr.fat.vOrig = N.total.ICMSTot.vNF;
    N.cobr.fat.vLiq = N.total.ICMSTot.vNF;
    for (int k = 1; k <= 2; ++k) {
        TDupCollectionItem& dup = N.cobr.dup.New();
        dup.nDup = QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0'));
        dup.dVenc = InstanteNota(2027, k, 13);
        dup.vDup = N.total.ICMSTot.vNF / Currency(2);
    }
    N.pag[0].tPag = TtPag::c15;
    N.pag[0].indPag = TdfeIndicadorPagamento::c1;
}

void VendaSimplesNacional(TNFe& N) {
    NotaBase(N);
    N.Emit.CRT = TCRT::c1;
    for (const auto csosn : {TCSOSNIcms::c101, TCSOSNIcms::c102, TCSOSNIcms::c201, TCSOSNIcms::c500}) {
        TDetCollectionItem& item =
            NovoItem(N, QStringLiteral("61091000"), QString::fromLatin1(csosn == TCSOSNIcms::c500 ? "5405" : "5102"),
                     10, Currency(39.9));
        TICMS& icms = item.imposto.ICMS;
        icms = TICMS();
        icms.orig = TOrigemMercadoria::c0;
        icms.CST = TCSTIcms::cSN;
        icms.CSOSN = csosn;
        if (csosn == TCSOSNIcms::c101) {
            icms.pCredSN = Currency(2.56);
            icms.vCredICMSSN = Currency(10.21);
        }
        if (csosn == TCSOSNIcms::c201) {
            icms.modBCST = TmodBCST::c4;
            icms.pMVAST = 40;
            icms.vBCST = Currency(558.6);
            icms.pICMSST = 18;
            icms.vICMSST = Currency(28.73);
            icms.pCredSN = Currency(2.56);
            icms.vCredICMSSN = Currency(10.21);
        }
        if (csosn == TCSOSNIcms::c500) {
            icms.vBCSTRet = 450;
            icms.pST = 18;
            icms.vICMSSubstituto = 30;
            icms.vICMSSTRet = 51;
        }
        item.imposto.PIS = TPIS();
        item.imposto.PIS.CST = TCSTPIS::c49;
        item.imposto.COFINS = TCOFINS();
        item.imposto.COFINS.CST = TCSTCofins::c49;
    }
    Totalizar(N);
    N.pag[0].tPag = TtPag::c17;
}

// From São Paulo to a consumer in Rio de Janeiro who pays no ICMS: the item
// carries ICMS-ST and the sharing of the rate difference.
void InterestadualComSTEDifal(TNFe& N) {
    NotaBase(N);
    N.ide.idDest = TidDest::c2;
    N.ide.indFinal = TindFinal::c1;
    N.ide.indPres = TindPres::c2;
    N.ide.indIntermed = TindIntermed::c1;
    N.infIntermed.CNPJ = QStringLiteral("11444777000161");
    N.infIntermed.idCadIntTran = QStringLiteral("LOJA-QUINDORA");
    TDest& d = N.dest;
    d.CNPJCPF = QStringLiteral("12345678909");
    d.xNome = QStringLiteral("MARIA DA SILVA");
    d.enderDest.xLgr = QStringLiteral("AV ATLANTICA");
    d.enderDest.nro = QStringLiteral("5");
    d.enderDest.xBairro = QStringLiteral("COPACABANA");
    d.enderDest.cMun = 3304557;
    d.enderDest.xMun = QStringLiteral("RIO DE JANEIRO");
    d.enderDest.UF = QStringLiteral("RJ");
    d.enderDest.CEP = 22021001;
    d.indIEDest = TindIEDest::c9;
    d.IE.clear();

    TDetCollectionItem& item = NovoItem(N, QStringLiteral("87089990"), QStringLiteral("6403"), 4, Currency(250));
    item.prod.CEST = QStringLiteral("0107500");
    TICMS& icms = item.imposto.ICMS;
    icms.CST = TCSTIcms::c10;
    icms.pICMS = 12;
    icms.vICMS = 120;
    icms.modBCST = TmodBCST::c4;
    icms.pMVAST = Currency(71.78);
    icms.vBCST = Currency(1717.8);
    icms.pICMSST = 20;
    icms.vICMSST = Currency(223.56);
    icms.vBCFCPST = Currency(1717.8);
    icms.pFCPST = 2;
    icms.vFCPST = Currency(34.36);
    TICMSUFDest& difal = item.imposto.ICMSUFDest;
    difal.vBCUFDest = 1000;
    difal.vBCFCPUFDest = 1000;
    difal.pFCPUFDest = 2;
    difal.pICMSUFDest = 20;
    difal.pICMSInter = 12;
    difal.pICMSInterPart = 100;
    difal.vFCPUFDest = 20;
    difal.vICMSUFDest = 80;
    difal.vICMSUFRemet = 0;
    Totalizar(N);
    N.pag[0].tPag = TtPag::c03;
    N.pag[0].tpIntegra = TtpIntegra::c2;
    N.pag[0].tBand = TtBand::c02;
    N.pag[0].cAut = QStringLiteral("123456");
}

// The importer's entry of goods cleared under one import declaration with two
// additions; the foreign supplier is the recipient.
void Importacao(TNFe& N) {
    NotaBase(N);
    N.ide.natOp = QStringLiteral("COMPRA PARA COMERCIALIZACAO - IMPORTACAO");
    N.ide.tpNF = TtpNF::c0;
    N.ide.idDest = TidDest::c3;
    N.ide.dhSaiEnt = TDateTime();
    TDest& d = N.dest;
    d.CNPJCPF.clear();
    d.idEstrangeiro = QStringLiteral("CN9133010");
    d.xNome = QStringLiteral("SHANGHAI ELECTRONICS CO LTD");
    d.enderDest.xLgr = QStringLiteral("PUDONG AVENUE");
    d.enderDest.nro = QStringLiteral("88");
    d.enderDest.xBairro = QStringLiteral("PUDONG");
    d.enderDest.cMun = 9999999;
    d.enderDest.xMun = QStringLiteral("EXTERIOR");
    d.enderDest.UF = QStringLiteral("EX");
    d.enderDest.CEP = 0;
    d.enderDest.cPais = 1600;
    d.enderDest.xPais = QStringLiteral("CHINA");
    d.indIEDest = TindIEDest::c9;
    d.IE.clear();
    d.email.clear();

    TDetCollectionItem& item = NovoItem(N, QStringLiteral("85176277"), QStringLiteral("3102"), 100, Currency(80));
    item.imposto.ICMS.orig = TOrigemMercadoria::c1;
    TDICollectionItem& di = item.prod.DI.New();
    di.nDI = QStringLiteral("261234567890");
    di.dDI = InstanteNota(2026, 12, 1);
    di.xLocDesemb = QStringLiteral("SANTOS");
    di.UFDesemb = QStringLiteral("SP");
    di.dDesemb = InstanteNota(2026, 12, 5);
    di.tpViaTransp = TtpViaTransp::c1;
    di.vAFRMM = Currency(320.25);
    di.tpIntermedio = TtpIntermedio::c1;
    di.cExportador = QStringLiteral("SHEL01");
    for (int k = 1; k <= 2; ++k) {
        TAdiCollectionItem& adi = di.adi.New();
        adi.nAdicao = k;
        adi.nSeqAdic = k;
        adi.cFabricante = QStringLiteral("SHEL01");
    }
    TII& ii = item.imposto.II;
    ii.vBC = 8000;
    ii.vDespAdu = Currency(154.23);
    ii.vII = 1280;
    ii.vIOF = 0;
    TIPI& ipi = item.imposto.IPI;
    ipi.cEnq = QStringLiteral("999");
    ipi.CST = TCSTIPI::c00;
    ipi.vBC = 9280;
    ipi.pIPI = 15;
    ipi.vIPI = 1392;
    item.imposto.PIS.CST = TCSTPIS::c50;
    item.imposto.COFINS.CST = TCSTCofins::c50;
    Totalizar(N);
    N.pag[0].tPag = TtPag::c90;
    N.pag[0].vPag = 0;
}

// A filling station's sale of petrol, whose ICMS was charged once at the
// refinery (single-phase ICMS already retained).
void VendaCombustivel(TNFe& N) {
    NotaBase(N);
    N.ide.natOp = QStringLiteral("VENDA DE COMBUSTIVEL");
    TDetCollectionItem& item =
        NovoItem(N, QStringLiteral("27101259"), QStringLiteral("5656"), Currency(40.5), Currency(5.89));
    item.prod.uCom = QStringLiteral("L");
    item.prod.uTrib = QStringLiteral("L");
    TComb& c = item.prod.comb;
    c.cProdANP = 320102001;
    c.descANP = QStringLiteral("GASOLINA C COMUM");
    c.UFCons = QStringLiteral("SP");
    c.encerrante.nBico = 3;
    c.encerrante.nBomba = 1;
    c.encerrante.nTanque = 2;
    c.encerrante.vEncIni = Currency(125430.2);
    c.encerrante.vEncFin = Currency(125470.7);
    c.pBio = 27;
    TorigCombCollectionItem& orig = c.origComb.New();
    orig.indImport = TindImport::c0;
    orig.cUFOrig = 35;
    orig.pOrig = 100;
    TICMS& icms = item.imposto.ICMS;
    icms = TICMS();
    icms.orig = TOrigemMercadoria::c0;
    icms.CST = TCSTIcms::c61;
    icms.qBCMonoRet = Currency(40.5);
    icms.adRemICMSRet = Currency(1.47);
    icms.vICMSMonoRet = Currency(59.54);
    item.imposto.PIS = TPIS();
    item.imposto.PIS.CST = TCSTPIS::c04;
    item.imposto.COFINS = TCOFINS();
    item.imposto.COFINS.CST = TCSTCofins::c04;
    Totalizar(N);
}

// A counter sale to an unidentified consumer, paid with more cash than due.
void NFCeComTroco(TNFe& N) {
    NotaBase(N);
    N.ide.mod = 65;
    N.ide.tpImp = tiNFCe;
    N.ide.indFinal = TindFinal::c1;
    N.ide.indPres = TindPres::c1;
    N.ide.dhSaiEnt = TDateTime();
    N.dest = TDest();
    N.transp.modFrete = TmodFrete::c9;
    NovoItem(N, QStringLiteral("22021000"), QStringLiteral("5102"), 3, Currency(4.5));
    NovoItem(N, QStringLiteral("19059090"), QStringLiteral("5102"), 1, Currency(12.9));
    Totalizar(N);
    N.pag[0].vPag = 50;
    N.pag.vTroco = N.pag[0].vPag - N.total.ICMSTot.vNF;
    N.infNFeSupl.qrCode = QStringLiteral(
        "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx"
        "?p=35261211222333000181650010000012341246813570|2|2|1|0123456789ABCDEF0123456789ABCDEF01234567");
    N.infNFeSupl.urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
}

// The normal sale under the tax reform: the item carries IBS and CBS, the
// totals their sums.
void VendaReforma(TNFe& N) {
    VendaRegimeNormal(N);
    N.ide.cMunFGIBS = 3550308;
    TIBSCBSTot& t = N.total.IBSCBSTot;
    for (int k = 0; k < N.det.Count(); ++k) {
        TDetCollectionItem& item = N.det[k];
        TIBSCBS& r = item.imposto.IBSCBS;
        r.CST = TCSTIBSCBS::c000;
        r.cClassTrib = QStringLiteral("000001");
        TgIBSCBS& g = r.gIBSCBS;
        g.vBC = item.prod.vProd;
        g.gIBSUF.pIBSUF = 0.1;
        g.gIBSMun.pIBSMun = 0;
        g.gCBS.pCBS = 0.9;
        // The second item (furniture) has its rates reduced by 60 %.
        const double fator = k == 0 ? 1 : 0.4;
        if (k > 0) {
            r.CST = TCSTIBSCBS::c200;
            r.cClassTrib = QStringLiteral("200001");
            g.gIBSUF.gRed = {60, 0.04};
            g.gCBS.gRed = {60, 0.36};
        }
        g.gIBSUF.vIBSUF = Currency(Centavos(g.vBC.ToDouble() * 0.001 * fator));
        g.gCBS.vCBS = Currency(Centavos(g.vBC.ToDouble() * 0.009 * fator));
        g.vIBS = g.gIBSUF.vIBSUF + g.gIBSMun.vIBSMun;
        t.vBCIBSCBS += g.vBC;
        t.gIBS.gIBSUF.vIBSUF += g.gIBSUF.vIBSUF;
        t.gIBS.vIBS += g.vIBS;
        t.gCBS.vCBS += g.gCBS.vCBS;
    }
    N.total.vNFTot = N.total.ICMSTot.vNF + t.gIBS.vIBS + t.gCBS.vCBS;
}

// Goods and a service on one note: the service item carries ISSQN in place
// of ICMS, and the totals their own group.
void VendaComServico(TNFe& N) {
    NotaBase(N);
    N.Emit.IM = QStringLiteral("12345678");
    N.Emit.CNAE = QStringLiteral("4751201");
    NovoItem(N, QStringLiteral("84713012"), QStringLiteral("5102"), 1, Currency(2400));
    TDetCollectionItem& servico = NovoItem(N, QStringLiteral("00"), QStringLiteral("5933"), 1, Currency(300));
    servico.imposto.ICMS = TICMS();
    TISSQN& iss = servico.imposto.ISSQN;
    iss.vBC = 300;
    iss.vAliq = 5;
    iss.vISSQN = 15;
    iss.cMunFG = 3550308;
    iss.cListServ = QStringLiteral("14.01");
    iss.indISS = TindISS::c1;
    iss.indIncentivo = TindIncentivo::c2;
    Totalizar(N);
    TICMSTot& t = N.total.ICMSTot;
    t.vProd -= servico.prod.vProd;
    t.vPIS -= servico.imposto.PIS.vPIS;
    t.vCOFINS -= servico.imposto.COFINS.vCOFINS;
    TISSQNtot& tiss = N.total.ISSQNtot;
    tiss.vServ = 300;
    tiss.vBC = 300;
    tiss.vISS = 15;
    tiss.vPIS = servico.imposto.PIS.vPIS;
    tiss.vCOFINS = servico.imposto.COFINS.vCOFINS;
    tiss.dCompet = InstanteNota(2026, 12, 13);
    tiss.cRegTrib = TcRegTrib::c0;
}

// Direct export to a buyer abroad, shipped from the port of Santos.
void Exportacao(TNFe& N) {
    Importacao(N);
    N.det.Clear();
    N.pag.Clear();
    N.ide.natOp = QStringLiteral("VENDA PARA O EXTERIOR");
    N.ide.tpNF = TtpNF::c1;
    TDetCollectionItem& item = NovoItem(N, QStringLiteral("09011110"), QStringLiteral("7101"), 600, Currency(21.5));
    item.prod.uCom = QStringLiteral("KG");
    item.prod.uTrib = QStringLiteral("KG");
    item.imposto.ICMS = TICMS();
    item.imposto.ICMS.CST = TCSTIcms::c41;
    item.imposto.PIS = TPIS();
    item.imposto.PIS.CST = TCSTPIS::c08;
    item.imposto.COFINS = TCOFINS();
    item.imposto.COFINS.CST = TCSTCofins::c08;
    TdetExportCollectionItem& exp = item.prod.detExport.New();
    exp.nDraw = QStringLiteral("20260012343");
    N.exporta.UFSaidaPais = QStringLiteral("SP");
    N.exporta.xLocExporta = QStringLiteral("PORTO DE SANTOS");
    N.exporta.xLocDespacho = QStringLiteral("SANTOS");
    Totalizar(N);
    N.pag[0].tPag = TtPag::c90;
    N.pag[0].vPag = 0;
}

// Half of an earlier purchase sent back, referring to the supplier's note.
void Devolucao(TNFe& N) {
    NotaBase(N);
    N.ide.natOp = QStringLiteral("DEVOLUCAO DE COMPRA");
    N.ide.finNFe = TfinNFe::c4;
    N.ide.NFref.New().refNFe = QStringLiteral("43190599888777000100550010000004561123456706");
    TDetCollectionItem& item = NovoItem(N, QStringLiteral("84713012"), QStringLiteral("5202"), 1, Currency(1500));
    item.pDevol = 50;
    item.vIPIDevol = 75;
    Totalizar(N);
    N.total.ICMSTot.vIPIDevol = 75;
    N.total.ICMSTot.vNF += N.total.ICMSTot.vIPIDevol;
    N.pag[0].tPag = TtPag::c90;
    N.pag[0].vPag = 0;
}

// The NFC-e issued off line while the connection was down: contingency time
// and reason in ide, and a QR code of the first version, which the writer
// wraps in CDATA.
void NFCeEmContingencia(TNFe& N) {
    NFCeComTroco(N);
    N.ide.tpEmis = teOffLine;
    N.ide.dhCont = InstanteNota(2026, 12, 13, 10, 0);
    N.ide.xJust = QStringLiteral("SEM CONEXAO COM A INTERNET NO MOMENTO DA VENDA");
    N.infNFeSupl.qrCode = QStringLiteral(
                              "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?chNFe="
                              "35261211222333000181650010000012349246813570&nVersao=100&tpAmb=2&dhEmi=") +
                          QString(50, u'a') + QStringLiteral("&vNF=26.40&vICMS=4.75&digVal=") + QString(56, u'b') +
                          QStringLiteral("&cIdToken=000001&cHashQRCode=") + QString(40, u'c');
}

// A new car, collected at the dealer's yard and carried by a truck with a
// trailer under seal.
void VendaDeVeiculo(TNFe& N) {
    NotaBase(N);
    TDetCollectionItem& item = NovoItem(N, QStringLiteral("87032310"), QStringLiteral("5102"), 1, Currency(98000));
    TveicProd& v = item.prod.veicProd;
    v.tpOp = TtpOp::c1;
    v.chassi = QStringLiteral("9BWZZZ377VT004251");
    v.cCor = QStringLiteral("01");
    v.xCor = QStringLiteral("BRANCO");
    v.pot = QStringLiteral("110");
    v.cilin = QStringLiteral("1598");
    v.pesoL = QStringLiteral("1100.0000");
    v.pesoB = QStringLiteral("1200.0000");
    v.nSerie = QStringLiteral("123456789");
    v.tpComb = QStringLiteral("16");
    v.nMotor = QStringLiteral("CFZ123456");
    v.CMT = QStringLiteral("1500.0000");
    v.dist = QStringLiteral("2500");
    v.anoMod = 2027;
    v.anoFab = 2026;
    v.tpPint = QStringLiteral("S");
    v.tpVeic = 6;
    v.espVeic = 1;
    v.VIN = QStringLiteral("N");
    v.condVeic = TcondVeic::c1;
    v.cMod = QStringLiteral("123456");
    v.cCorDENATRAN = QStringLiteral("16");
    v.lota = 5;
    v.tpRest = 0;
    TRetirada& r = N.retirada;
    r.CNPJCPF = QStringLiteral("11222333000181");
    r.xLgr = QStringLiteral("RODOVIA ANHANGUERA KM 20");
    r.nro = QStringLiteral("SN");
    r.xBairro = QStringLiteral("PERUS");
    r.cMun = 3550308;
    r.xMun = QStringLiteral("SAO PAULO");
    r.UF = QStringLiteral("SP");
    TTransp& t = N.transp;
    t.modFrete = TmodFrete::c1;
    t.retTransp.vServ = 800;
    t.retTransp.vBCRet = 800;
    t.retTransp.pICMSRet = 12;
    t.retTransp.vICMSRet = 96;
    t.retTransp.CFOP = QStringLiteral("5353");
    t.retTransp.cMunFG = 3550308;
    t.veicTransp.placa = QStringLiteral("ABC1D23");
    t.veicTransp.UF = QStringLiteral("SP");
    t.veicTransp.RNTC = QStringLiteral("12345678");
    TReboqueCollectionItem& reboque = t.reboque.New();
    reboque.placa = QStringLiteral("XYZ9A87");
    reboque.UF = QStringLiteral("SP");
    TVolCollectionItem& vol = t.vol.New();
    vol.qVol = 1;
    vol.esp = QStringLiteral("VEICULO");
    vol.lacres.New().nLacre = QStringLiteral("L001");
    Totalizar(N);
}

// A wholesaler's note whose items fall under the other ICMS situations: reduced
// base, ST without own tax, exemption, deferral, ST charged before, reduced base
// with ST, others, the interstate partition and the ST repass.
void VendaSituacoesDoICMS(TNFe& N) {
    NotaBase(N);
    const TCSTIcms csts[] = {TCSTIcms::c20, TCSTIcms::c30, TCSTIcms::c40,     TCSTIcms::c51,   TCSTIcms::c60,
                             TCSTIcms::c70, TCSTIcms::c90, TCSTIcms::c10part, TCSTIcms::c41rep};
    for (const TCSTIcms cst : csts) {
        TDetCollectionItem& item = NovoItem(N, QStringLiteral("61091000"), QStringLiteral("5102"), 1, Currency(100));
        TICMS& c = item.imposto.ICMS;
        c.CST = cst;
        c.pRedBC = 10;
        c.modBCST = TmodBCST::c4;
        c.pMVAST = 40;
        c.vBCST = 150;
        c.pICMSST = 18;
        c.vICMSST = 9;
        c.vICMSOp = 18;
        c.pDif = 40;
        c.vICMSDif = Currency(7.2);
        c.vBCSTRet = 100;
        c.pST = 18;
        c.vICMSSubstituto = 10;
        c.vICMSSTRet = 18;
        c.vBCSTDest = 100;
        c.vICMSSTDest = 18;
        if (cst == TCSTIcms::c10part) {
            c.UFST = QStringLiteral("RJ");
            c.pBCOp = 50;
        } else {
            c.vBCFCP = 100;
            c.pFCP = 2;
            c.vFCP = 2;
        }
    }
    Totalizar(N);
}

// Beverages: PIS and COFINS by quantity, their ST shares, IPI suspended, the
// approximate tax total and a note for the item.
void VendaDeBebidas(TNFe& N) {
    NotaBase(N);
    TDetCollectionItem& item = NovoItem(N, QStringLiteral("22021000"), QStringLiteral("5102"), 12, Currency(3));
    TProd& p = item.prod;
    p.CEST = QStringLiteral("0300700");
    p.indEscala = TindEscala::cS;
    p.cBenef = QStringLiteral("SP123456");
    p.vDesc = 1;
    p.vFrete = 2;
    TImposto& i = item.imposto;
    i.vTotTrib = Currency(10.5);
    i.IPI.cEnq = QStringLiteral("999");
    i.IPI.CST = TCSTIPI::c53;
    i.PIS = TPIS();
    i.PIS.CST = TCSTPIS::c03;
    i.PIS.qBCProd = 12;
    i.PIS.vAliqProd = Currency(0.1);
    i.PIS.vPIS = Currency(1.2);
    i.COFINS = TCOFINS();
    i.COFINS.CST = TCSTCofins::c03;
    i.COFINS.qBCProd = 12;
    i.COFINS.vAliqProd = Currency(0.5);
    i.COFINS.vCOFINS = 6;
    i.PISST.vBC = 36;
    i.PISST.pPIS = Currency(1.65);
    i.PISST.vPIS = Currency(0.59);
    i.PISST.indSomaPISST = TindSomaPISST::c0;
    i.COFINSST.vBC = 36;
    i.COFINSST.pCOFINS = Currency(7.6);
    i.COFINSST.vCOFINS = Currency(2.74);
    i.COFINSST.indSomaCOFINSST = TindSomaCOFINSST::c0;
    item.obsCont.xCampo = QStringLiteral("LOTE");
    item.obsCont.xTexto = QStringLiteral("A1");
    Totalizar(N);
    N.total.ICMSTot.vDesc = 1;
    N.total.ICMSTot.vFrete = 2;
    N.total.ICMSTot.vTotTrib = Currency(10.5);
    N.total.ICMSTot.vNF += 1;
    N.pag[0].vPag = N.total.ICMSTot.vNF;
}

struct TNotaDeTeste {
    const char* Nome;
    void (*Preencher)(TNFe&);
    bool Reforma;  // only the PL_010 package knows the tax-reform groups
};
void PrintTo(const TNotaDeTeste& Nota, std::ostream* os) { *os << Nota.Nome; }

// Placeholder values of the right form: the schema checks the signature's
// structure, not its cryptography.
void AssinaturaFicticia(TSignature& S) {
    S.DigestValue = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    S.SignatureValue = QString(344, u'A');
    S.X509Certificate = QStringLiteral("MIIB") + QString(120, u'A');
}

// Signed with placeholders, offsets fixed at "-03:00".
void Preparar(TNFe& NFe, TNFeXmlWriter& Writer) {
    AssinaturaFicticia(NFe.Signature);
    Writer.TimeZoneConf = {tzManual, QStringLiteral("-03:00")};
    Writer.Opcoes().ModoTagAssinatura = 0;
}

// Renders the note through the tree.
QByteArray Renderizar(TNFe& NFe, TNFeXmlWriter& Writer) {
    Preparar(NFe, Writer);
    Writer.GerarDocumentoXml();
    return Writer.Documento().Xml();
}

// The same note of another model, its text written as it is built.
QByteArray RenderizarSemArvore(void (*Preencher)(TNFe&), TNFeXmlWriter& Writer) {
    Preencher(Writer.NFe());
    Preparar(Writer.NFe(), Writer);
    return Writer.GerarXml();
}

QString EsquemaDoPacote(const QString& Pacote) {
    const QString pasta = QdTeste::PastaEsquemas();
    return (Pacote == u"PL_009_V4" ? pasta : pasta + u'/' + Pacote) + QStringLiteral("/nfe_v4.00.xsd");
}

const TNotaDeTeste Notas[] = {
    {"VendaRegimeNormal", VendaRegimeNormal, false},
    {"VendaSimplesNacional", VendaSimplesNacional, false},
    {"InterestadualComSTEDifal", InterestadualComSTEDifal, false},
    {"Importacao", Importacao, false},
    {"VendaCombustivel", VendaCombustivel, false},
    {"NFCeComTroco", NFCeComTroco, false},
    {"VendaReforma", VendaReforma, true},
    {"VendaComServico", VendaComServico, false},
    {"Exportacao", Exportacao, false},
    {"Devolucao", Devolucao, false},
    {"NFCeEmContingencia", NFCeEmContingencia, false},
    {"VendaDeVeiculo", VendaDeVeiculo, false},
    {"VendaSituacoesDoICMS", VendaSituacoesDoICMS, false},
    {"VendaDeBebidas", VendaDeBebidas, false},
};

class NotaValidaTest : public testing::TestWithParam<TNotaDeTeste> {
protected:
    TNFe NFe;
    TNFeXmlWriter Writer{NFe};
};

}  // namespace tst_KitNFe_Validacao_impl

// Declarations, not a using-directive: in the unity build this file shares a
// translation unit with other writer tests that have helpers of the same names.
using tst_KitNFe_Validacao_impl::NotaValidaTest;
using tst_KitNFe_Validacao_impl::TNotaDeTeste;

TEST_P(NotaValidaTest, RendersWithoutAlertsAndValidatesAgainstOfficialSchemas) {
    GetParam().Preencher(NFe);
    const QByteArray xml = tst_KitNFe_Validacao_impl::Renderizar(NFe, Writer);
    EXPECT_EQ(AlertasDe(Writer), QStringList());
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("nota.xml"));
    QdTeste::GravarArquivo(arquivo, xml);
    QStringList pacotes{QStringLiteral("PL_010_V1.30")};
    if (!GetParam().Reforma) pacotes << QStringLiteral("PL_009_V4");
    for (const QString& pacote : pacotes) {
        SCOPED_TRACE(pacote.toStdString());
        EXPECT_EQ(ErrosDoXmllint(tst_KitNFe_Validacao_impl::EsquemaDoPacote(pacote), arquivo), QString())
            << xml.toStdString();
    }
}

// The writer's text is made from each field as it is added, not by walking a
// tree of text nodes: it must be, byte for byte, what libxml2 writes of the
// same document handed over as a tree, and every element must read the text
// libxml2 reads in it.
TEST_P(NotaValidaTest, TextIsWhatLibxml2WritesOfTheSameTree) {
    GetParam().Preencher(NFe);
    const QByteArray xml = tst_KitNFe_Validacao_impl::Renderizar(NFe, Writer);
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> arvore(Writer.Documento().DocumentoLibxml2(), xmlFreeDoc);
    ASSERT_TRUE(arvore);
    xmlChar* texto = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(arvore.get(), &texto, &tamanho, "UTF-8");
    const QByteArray escrito(reinterpret_cast<const char*>(texto), tamanho);
    xmlFree(texto);
    EXPECT_EQ(xml, escrito);

    int elementos = 0;
    const std::function<void(TKitXmlElement, xmlNode*)> comparar = [&](TKitXmlElement E, xmlNode* N) {
        ++elementos;
        ASSERT_EQ(E.LocalName(), QString::fromUtf8(reinterpret_cast<const char*>(N->name)));
        xmlChar* conteudo = xmlNodeGetContent(N);
        EXPECT_EQ(E.Text(), QString::fromUtf8(reinterpret_cast<const char*>(conteudo))) << E.LocalName().toStdString();
        xmlFree(conteudo);
        xmlNode* filho = xmlFirstElementChild(N);
        for (TKitXmlElement f = E.FirstChild(); !f.IsNull(); f = f.NextSibling(), filho = xmlNextElementSibling(filho)) {
            ASSERT_NE(filho, nullptr) << f.LocalName().toStdString();
            comparar(f, filho);
        }
        EXPECT_EQ(filho, nullptr);
    };
    comparar(Writer.Documento().Root(), xmlDocGetRootElement(arvore.get()));
    EXPECT_GT(elementos, 50);
}

// GerarXml writes the note as it is built, without the tree: the text must be
// the tree's byte for byte, and every fixture note must be written that way
// (none falls back to the tree).
TEST_P(NotaValidaTest, TextWrittenAsBuiltIsTheTreesText) {
    GetParam().Preencher(NFe);
    const QByteArray daArvore = tst_KitNFe_Validacao_impl::Renderizar(NFe, Writer);
    TNFe nfe;
    TNFeXmlWriter writer{nfe};
    EXPECT_EQ(tst_KitNFe_Validacao_impl::RenderizarSemArvore(GetParam().Preencher, writer), daArvore);
    EXPECT_TRUE(writer.TextoSemArvore());
    EXPECT_TRUE(writer.Documento().Root().IsNull());
    EXPECT_EQ(AlertasDe(writer), AlertasDe(Writer));
    // A note rendered again by the same writer (signing an NFC-e does) starts from nothing.
    EXPECT_EQ(writer.GerarXml(), daArvore);
}

// Texts that need escapes in content, attributes and CDATA, the nfeProc
// frame, and a group made out of reading order (PIS-ST by rate and by
// quantity at once: two groups made, one kept), which falls back to the tree.
TEST(NotaValida, TextWrittenAsBuiltEscapesAndFallsBackAsTheTree) {
    using namespace tst_KitNFe_Validacao_impl;
    struct TCaso {
        const char* Nome;
        void (*Preencher)(TNFe&);
        bool SemArvore;
    };
    const TCaso casos[] = {
        {"escapes",
         [](TNFe& N) {
             VendaRegimeNormal(N);
             N.det[0].prod.xProd = QStringLiteral("PARAFUSO <M8> & PORCA \"INOX\" 'A'");
             N.infAdic.infCpl = QStringLiteral("A & B < C > D\x01 FIM");
             TobsContCollectionItem& obs = N.infAdic.obsCont.New();
             obs.xCampo = QStringLiteral("AÇÃO \"&\"\t<1>");
             obs.xTexto = QStringLiteral("T&<>");
         },
         true},
        {"qrCode em CDATA",
         [](TNFe& N) {
             NFCeComTroco(N);
             N.infNFeSupl.qrCode = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?chNFe=1&a=<b>]]>c");
         },
         true},
        {"nota autorizada",
         [](TNFe& N) {
             VendaRegimeNormal(N);
             N.procNFe.tpAmb = taProducao;
             N.procNFe.verAplic = QStringLiteral("SP_NFE_PL009_V4");
             N.procNFe.dhRecbto = InstanteNota(2026, 12, 13, 10, 31, 5);
             N.procNFe.nProt = QStringLiteral("135260000012345");
             N.procNFe.digVal = QStringLiteral("2jmj7l5rSw0yVb/vlWAYkK/YBwk=");
             N.procNFe.cStat = 100;
             N.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
         },
         true},
        {"grupo fora de ordem",
         [](TNFe& N) {
             VendaRegimeNormal(N);
             TPISST& st = N.det[0].imposto.PISST;
             st.vBC = 100;
             st.pPIS = Currency(1.65);
             st.qBCProd = 2;
             st.vAliqProd = Currency(0.5);
             st.vPIS = Currency(1.65);
         },
         false},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TNFe nfe;
        TNFeXmlWriter arvore{nfe};
        caso.Preencher(nfe);
        const QByteArray daArvore = Renderizar(nfe, arvore);
        TNFe outra;
        TNFeXmlWriter writer{outra};
        EXPECT_EQ(RenderizarSemArvore(caso.Preencher, writer), daArvore);
        EXPECT_EQ(writer.TextoSemArvore(), caso.SemArvore);
        EXPECT_EQ(AlertasDe(writer), AlertasDe(arvore));
    }
}

// The older package has no tax-reform groups: a note carrying them must fail
// there, which shows the validation really reads the package it is given.
TEST(NotaValida, ReformNoteIsRejectedByThePackageWithoutTheReform) {
    TNFe nfe;
    TNFeXmlWriter writer{nfe};
    tst_KitNFe_Validacao_impl::VendaReforma(nfe);
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("nota.xml"));
    QdTeste::GravarArquivo(arquivo, tst_KitNFe_Validacao_impl::Renderizar(nfe, writer));
    const QString erros =
        ErrosDoXmllint(tst_KitNFe_Validacao_impl::EsquemaDoPacote(QStringLiteral("PL_009_V4")), arquivo);
    EXPECT_TRUE(erros.contains(QStringLiteral("IBSCBS"))) << erros.toStdString();
}

// A product name and a note pasted from a word processor or a web page: the
// typographic characters take their plain form, the ones without any are
// dropped with an alert, and the note still validates.
TEST(NotaValida, PastedTextsAreFoldedAndTheNoteStillValidates) {
    TNFe nfe;
    TNFeXmlWriter writer{nfe};
    tst_KitNFe_Validacao_impl::VendaRegimeNormal(nfe);
    const QString produto =
        QStringLiteral("\u201CCANECA\u201D \u2013 300 ml\u2026 10 \u20AC \u2615\tAZUL\u2122 \U0001F600");
    nfe.det[0].prod.xProd = produto;
    nfe.infAdic.infCpl = QStringLiteral("PEDIDO 4711 \u2014 \u2018URGENTE\u2019\u00A0\u0152");
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("nota.xml"));
    const QByteArray xml = tst_KitNFe_Validacao_impl::Renderizar(nfe, writer);
    QdTeste::GravarArquivo(arquivo, xml);

    EXPECT_EQ(
        AlertasDe(writer),
        QStringList{Alerta("I04", "xProd", "Descrição do Produto ou Serviço",
                           QStringLiteral("Caracteres não aceitos pela SEFAZ foram removidos [") + produto + u']')});
    const QString texto = QString::fromUtf8(xml);
    EXPECT_TRUE(texto.contains(QStringLiteral("<xProd>\"CANECA\" - 300 ml... 10 EUR AZULTM</xProd>")))
        << xml.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("<infCpl>PEDIDO 4711 - 'URGENTE'\u00A0O</infCpl>"))) << xml.toStdString();
    for (const char* pacote : {"PL_009_V4", "PL_010_V1.30"}) {
        SCOPED_TRACE(pacote);
        EXPECT_EQ(ErrosDoXmllint(tst_KitNFe_Validacao_impl::EsquemaDoPacote(QLatin1StringView(pacote)), arquivo),
                  QString());
    }
}

// A required text made only of characters the writer drops (an emoji, "ẞ"),
// or left shorter than the schema's minimum by them, would be written empty
// or short and refused by SEFAZ: the writer lists it as an error naming the
// field and the text typed. The schema is the oracle of every case: the note
// with an error fails it, the note without one passes.
TEST(NotaValida, TextFoldedBelowTheSchemasMinimumIsAnError) {
    struct {
        const char* Caso;
        void (*Alterar)(TNFe&, const QString&);
        QString Texto;
        const char* Campo;  // the field named by the error; empty: none
        const char* Descricao;
    } const casos[] = {
        {"product name of an emoji", [](TNFe& N, const QString& T) { N.det[0].prod.xProd = T; },
         QStringLiteral("\U0001F600"), "xProd", "Descrição do Produto ou Serviço"},
        {"product name of a capital sharp s", [](TNFe& N, const QString& T) { N.det[0].prod.xProd = T; },
         QStringLiteral("\u1E9E"), "xProd", "Descrição do Produto ou Serviço"},
        {"recipient's district left with one letter", [](TNFe& N, const QString& T) { N.dest.enderDest.xBairro = T; },
         QStringLiteral("A\u1E9E"), "xBairro", "Bairro"},
        {"issuer's district left with one letter", [](TNFe& N, const QString& T) { N.Emit.enderEmit.xBairro = T; },
         QStringLiteral("\U0001F3E0 B"), "xBairro", "Bairro"},
        {"issuer's name of emoji", [](TNFe& N, const QString& T) { N.Emit.xNome = T; },
         QStringLiteral("\U0001F6D2\U0001F6D2"), "xNome", "Razão social ou Nome"},
        {"product name with an emoji among letters", [](TNFe& N, const QString& T) { N.det[0].prod.xProd = T; },
         QStringLiteral("CANECA \U0001F600"), "", ""},
        {"district of two letters and an emoji", [](TNFe& N, const QString& T) { N.dest.enderDest.xBairro = T; },
         QStringLiteral("JD\U0001F600"), "", ""},
        {"optional note text of an emoji is left out", [](TNFe& N, const QString& T) { N.infAdic.infCpl = T; },
         QStringLiteral("\U0001F600"), "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TNFe nfe;
        TNFeXmlWriter writer{nfe};
        tst_KitNFe_Validacao_impl::VendaRegimeNormal(nfe);
        c.Alterar(nfe, c.Texto);
        QdTeste::TPastaTemporaria pasta;
        const QString arquivo = pasta.Arquivo(QStringLiteral("nota.xml"));
        QdTeste::GravarArquivo(arquivo, tst_KitNFe_Validacao_impl::Renderizar(nfe, writer));
        const QString validacao =
            ErrosDoXmllint(tst_KitNFe_Validacao_impl::EsquemaDoPacote(QStringLiteral("PL_010_V1.30")), arquivo);
        const QStringList erros = writer.ListaDeErros().Text().split(u'\n', Qt::SkipEmptyParts);
        if (QByteArray(c.Campo).isEmpty()) {
            EXPECT_EQ(erros, QStringList());
            EXPECT_EQ(validacao, QString());
        } else {
            ASSERT_EQ(erros.size(), 1) << erros.join(u'|').toStdString();
            const QString erro = erros.first().trimmed();
            EXPECT_TRUE(erro.startsWith(QStringLiteral("O campo %1 (%2) fica com ")
                                            .arg(QLatin1StringView(c.Campo), QString::fromUtf8(c.Descricao))))
                << erro.toStdString();
            EXPECT_TRUE(erro.contains(u'"' + c.Texto + u'"')) << erro.toStdString();
            EXPECT_TRUE(validacao.contains(QLatin1StringView(c.Campo))) << validacao.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Notas, NotaValidaTest, testing::ValuesIn(tst_KitNFe_Validacao_impl::Notas),
                         [](const auto& info) { return std::string(info.param.Nome); });
