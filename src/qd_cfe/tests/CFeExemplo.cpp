#include "CFeExemplo.h"

#include <Classes.h>
#include <SysUtils.h>

#include <QStringList>

using namespace uCFe;

namespace CFeExemplo {

namespace {

Currency Reais(qint64 Centavos) { return Currency::FromUnits(Centavos * 100); }

void PreencherItem(TDetCollectionItem& item, int Numero) {
    TProd& p = item.prod;
    p.cProd = QStringLiteral("A&B-%1").arg(Numero);
    p.cEAN = QStringLiteral("7891234567895");
    p.SetxProd(QStringLiteral("PÃO & LEITE <1kg> nº%1").arg(Numero));
    p.NCM = QStringLiteral("19059090");
    p.CEST = QStringLiteral("1706200");
    p.CFOP = QStringLiteral("5102");
    p.SetuCom(QStringLiteral("UN"));
    p.qCom = Currency::FromUnits(31234);  // 3,1234
    p.vUnCom = 2.345;
    p.vProd = Reais(732);
    p.indRegra = rcArredondamento;
    p.vDesc = Reais(10);
    p.vOutro = Reais(5);
    p.vItem = Reais(727);
    p.vRatDesc = Reais(3);
    p.vRatAcr = Reais(2);
    TobsFiscoDetCollectionItem& obs = p.obsFiscoDet.Add();
    obs.SetxCampoDet(QStringLiteral("Cod. Produto ANP"));
    obs.SetxTextoDet(QStringLiteral("210203001"));

    TImposto& i = item.imposto;
    i.vItem12741 = Reais(123);
    i.ICMS.Orig = orig2;
    i.ICMS.CST = cstICMS00;
    i.ICMS.pICMS = Reais(1800);
    i.ICMS.vICMS = Reais(131);
    i.PIS.CST = cstPIS01;
    i.PIS.vBC = Reais(727);
    i.PIS.pPIS = Currency::FromUnits(16500);
    i.PIS.vPIS = Reais(12);
    i.PISST.qBCProd = Reais(300);
    i.PISST.vAliqProd = Reais(15);
    i.PISST.vPIS = Reais(45);
    i.COFINS.CST = cstCOFINS03;
    i.COFINS.qBCProd = Reais(312);
    i.COFINS.vAliqProd = Reais(20);
    i.COFINS.vCOFINS = Reais(62);
    i.COFINSST.qBCProd = Reais(200);
    i.COFINSST.vAliqProd = Reais(30);
    i.COFINSST.vCOFINS = Reais(60);
    i.ISSQN.vDeducISSQN = Currency::FromUnits(12345);
    i.ISSQN.vBC = Currency::FromUnits(1000001);
    i.ISSQN.vAliq = Currency::FromUnits(50000);
    i.ISSQN.vISSQN = Currency::FromUnits(50001);
    i.ISSQN.cMunFG = 3550308;
    i.ISSQN.cListServ = 1401;
    i.ISSQN.cServTribMun = QStringLiteral("14.01.01");
    i.ISSQN.cNatOp = 1;
    i.ISSQN.indIncFisc = ifSim;
    item.infAdProd = QStringLiteral("lote %1 & validade").arg(Numero);
}

}  // namespace

void Preencher(TCFe& CFe) {
    CFe.infCFe.versao = QStringLiteral("0.08");
    CFe.infCFe.versaoSB = QStringLiteral("010000");
    CFe.infCFe.Id = Chave;

    Tide& ide = CFe.ide;
    ide.cUF = 35;
    ide.cNF = 123456;
    ide.mod = 59;
    ide.nserieSAT = 900004019;
    ide.nCFe = 72;
    ide.DataHoraEmissao = EncodeDate(2024, 12, 5) + double(EncodeTime(14, 25, 30, 0));
    ide.cDV = 4;
    ide.tpAmb = taProducao;
    ide.CNPJ = QStringLiteral("16716114000172");
    ide.signAC = QStringLiteral("SGR-SAT SISTEMA+DE/GESTAO=");
    ide.assinaturaQRCODE = QStringLiteral("Q5DLkpdRijIRGY6YSSNsTWK1TztHL1vD0V1Jc4spo/CEUqICEb9SFy82ym8EhBRZ");
    ide.numeroCaixa = 7;

    TEmit& emitente = CFe.Emit;
    emitente.CNPJ = QStringLiteral("11222333000181");
    emitente.SetxNome(QStringLiteral("COMÉRCIO QUINDORA LTDA"));
    emitente.SetxFant(QStringLiteral("LOJA \"CENTRO\""));
    emitente.enderEmit.SetxLgr(QStringLiteral("RUA DAS FLORES"));
    emitente.enderEmit.nro = QStringLiteral("120");
    emitente.enderEmit.SetxCpl(QStringLiteral("SALA 2"));
    emitente.enderEmit.SetxBairro(QStringLiteral("CENTRO"));
    emitente.enderEmit.SetxMun(QStringLiteral("SÃO PAULO"));
    emitente.enderEmit.CEP = 1310100;
    emitente.IE = QStringLiteral("111111111111");
    emitente.IM = QStringLiteral("123123");
    emitente.cRegTrib = rtRegimeNormal;
    emitente.cRegTribISSQN = riISSQN3;
    emitente.indRatISSQN = raNao;

    CFe.dest.CNPJ = QStringLiteral("12345678909");
    CFe.dest.SetxNome(QStringLiteral("JOSÉ D'ÁVILA"));

    TEntrega& ent = CFe.entrega;
    ent.SetxLgr(QStringLiteral("AV. BRASIL"));
    ent.nro = QStringLiteral("1000");
    ent.SetxCpl(QStringLiteral("APTO 5"));
    ent.SetxBairro(QStringLiteral("JARDINS"));
    ent.SetxMun(QStringLiteral("SÃO PAULO"));
    ent.UF = QStringLiteral("SP");

    for (int n = 1; n <= 2; ++n) {
        TDetCollectionItem& item = CFe.det.Add();
        item.nItem = n;
        PreencherItem(item, n);
    }

    TTotal& t = CFe.total;
    t.ICMSTot = {Reais(262), Reais(1464), Reais(20), Reais(24), Reais(124), Reais(90), Reais(120), Reais(10)};
    t.vCFe = Reais(123450);
    t.ISSQNtot = {Reais(2000), Reais(100), Reais(11), Reais(12), Reais(13), Reais(14)};
    t.DescAcrEntr.vDescSubtot = Reais(6);
    t.DescAcrEntr.vAcresSubtot = Reais(4);
    t.vCFeLei12741 = Reais(246);

    TMPCollectionItem& cartao = CFe.pgto.Add();
    cartao.cMP = mp03;
    cartao.vMP = Reais(100000);
    cartao.cAdmC = QStringLiteral("5");
    TMPCollectionItem& dinheiro = CFe.pgto.Add();
    dinheiro.cMP = mp01;
    dinheiro.vMP = Reais(30000);
    CFe.pgto.vTroco = Reais(6550);

    CFe.infAdic.SetinfCpl(QStringLiteral("Volte sempre!\r\nTroca em 30 dias"));
    for (const char* campo : {"Campo A", "Campo B"}) {
        TobsFiscoCollectionItem& obs = CFe.infAdic.obsFisco.Add();
        obs.SetxCampo(QLatin1String(campo));
        obs.SetxTexto(QStringLiteral("texto de ") + QLatin1String(campo));
    }
}

}  // namespace CFeExemplo
