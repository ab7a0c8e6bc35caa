// The start of a normal-regime sale in São Paulo to a company of the same
// state, in the homologation environment: identification, issuer and
// recipient, and its items' taxes. The whole-note tests and the writer
// bench build on it.
#pragma once

#include <KitNFe.Classes.h>

#include <Currency.h>
#include <SysUtils.h>

#include <QString>

inline TDateTime InstanteNota(Word Ano, Word Mes, Word Dia, Word Hora = 0, Word Minuto = 0, Word Segundo = 0,
                              Word MSeg = 0) {
    return EncodeDate(Ano, Mes, Dia) + EncodeTime(Hora, Minuto, Segundo, MSeg).Value();
}

inline void PreencherVendaSP(TNFe& N, int cNF, int nNF) {
    N.infNFe.versao = 4.00;
    TIde& ide = N.ide;
    ide.cUF = 35;
    ide.cNF = cNF;
    ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    ide.mod = 55;
    ide.serie = 1;
    ide.nNF = nNF;
    ide.dhEmi = InstanteNota(2026, 12, 13, 10, 30);
    ide.dhSaiEnt = InstanteNota(2026, 12, 13, 11, 0);
    ide.tpNF = TtpNF::c1;
    ide.idDest = TidDest::c1;
    ide.cMunFG = 3550308;
    ide.tpImp = tiRetrato;
    ide.tpEmis = teNormal;
    ide.tpAmb = taHomologacao;
    ide.finNFe = TfinNFe::c1;
    ide.indFinal = TindFinal::c0;
    ide.indPres = TindPres::c1;
    ide.indIntermed = TindIntermed::c0;
    ide.procEmi = TprocEmi::c0;
    ide.verProc = QStringLiteral("Quindora 1.0");

    TEmit& e = N.Emit;
    e.CNPJCPF = QStringLiteral("11222333000181");
    e.xNome = QStringLiteral("COMERCIO QUINDORA LTDA");
    e.xFant = QStringLiteral("QUINDORA");
    e.enderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
    e.enderEmit.nro = QStringLiteral("100");
    e.enderEmit.xBairro = QStringLiteral("CENTRO");
    e.enderEmit.cMun = 3550308;
    e.enderEmit.xMun = QStringLiteral("SAO PAULO");
    e.enderEmit.UF = QStringLiteral("SP");
    e.enderEmit.CEP = 1001000;
    e.enderEmit.cPais = 1058;
    e.enderEmit.xPais = QStringLiteral("BRASIL");
    e.enderEmit.fone = QStringLiteral("1133334444");
    e.IE = QStringLiteral("110042490114");
    e.CRT = TCRT::c3;

    TDest& d = N.dest;
    d.CNPJCPF = QStringLiteral("99888777000100");
    d.xNome = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    d.enderDest.xLgr = QStringLiteral("AV PAULISTA");
    d.enderDest.nro = QStringLiteral("1500");
    d.enderDest.xBairro = QStringLiteral("BELA VISTA");
    d.enderDest.cMun = 3550308;
    d.enderDest.xMun = QStringLiteral("SAO PAULO");
    d.enderDest.UF = QStringLiteral("SP");
    d.enderDest.CEP = 1310100;
    d.enderDest.cPais = 1058;
    d.enderDest.xPais = QStringLiteral("BRASIL");
    d.indIEDest = TindIEDest::c1;
    d.IE = QStringLiteral("111222333444");
    d.email = QStringLiteral("compras@cliente.com.br");
}

namespace NotaExemplo {

// Amounts in the XML carry two places: a taxpayer rounds what he computes.
inline Currency Centavos(Currency Valor) { return Currency(double(qRound64(Valor.ToDouble() * 100)) / 100); }

}  // namespace NotaExemplo

// The item's product amount taxed as the sale's: ICMS 00 at 18 %, PIS and
// COFINS 01 at the basic rates, each amount to the centavo.
inline void TributarItemVendaSP(TDetCollectionItem& Item) {
    using NotaExemplo::Centavos;
    const TProd& p = Item.prod;
    TImposto& i = Item.imposto;
    i.ICMS.orig = TOrigemMercadoria::c0;
    i.ICMS.CST = TCSTIcms::c00;
    i.ICMS.modBC = TmodBC::c3;
    i.ICMS.vBC = p.vProd;
    i.ICMS.pICMS = 18;
    i.ICMS.vICMS = Centavos(p.vProd * Currency(0.18));
    i.PIS.CST = TCSTPIS::c01;
    i.PIS.vBC = p.vProd;
    i.PIS.pPIS = Currency(1.65);
    i.PIS.vPIS = Centavos(p.vProd * Currency(0.0165));
    i.COFINS.CST = TCSTCofins::c01;
    i.COFINS.vBC = p.vProd;
    i.COFINS.pCOFINS = Currency(7.6);
    i.COFINS.vCOFINS = Centavos(p.vProd * Currency(0.076));
}
