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

QString Descrever(const TCFe& CFe) {
    QStringList linhas;
    auto campo = [&linhas](const QString& Nome, const QVariant& Valor) {
        const QString texto = Valor.canConvert<Currency>() && Valor.userType() == qMetaTypeId<Currency>()
                                  ? CurrToStr(Valor.value<Currency>())
                                  : Valor.toString();
        linhas << Nome + u'=' + texto;
    };
    auto moeda = [](Currency c) { return QVariant::fromValue(c); };
    campo("infCFe.versao", CFe.infCFe.versao);
    campo("infCFe.versaoSB", CFe.infCFe.versaoSB);
    campo("infCFe.Id", CFe.infCFe.Id);
    const Tide& ide = CFe.ide;
    campo("ide", QStringList{QString::number(ide.cUF), QString::number(ide.cNF), QString::number(ide.mod),
                             QString::number(ide.nserieSAT), QString::number(ide.nCFe),
                             FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), ide.DataHoraEmissao),
                             QString::number(ide.cDV), QString::number(ide.tpAmb), ide.CNPJ, ide.signAC,
                             ide.assinaturaQRCODE, QString::number(ide.numeroCaixa)}
                     .join(u'|'));
    const TEmit& e = CFe.Emit;
    const TenderEmit& en = e.enderEmit;
    campo("emit", QStringList{e.CNPJ, e.xNome(), e.xFant(), en.xLgr(), en.nro, en.xCpl(), en.xBairro(), en.xMun(),
                              QString::number(en.CEP), e.IE, e.IM, QString::number(e.cRegTrib),
                              QString::number(e.cRegTribISSQN), QString::number(e.indRatISSQN)}
                      .join(u'|'));
    campo("dest", CFe.dest.CNPJ + u'|' + CFe.dest.xNome());
    const TEntrega& ent = CFe.entrega;
    campo("entrega", QStringList{ent.xLgr(), ent.nro, ent.xCpl(), ent.xBairro(), ent.xMun(), ent.UF}.join(u'|'));
    for (int n = 0; n < CFe.det.Count(); ++n) {
        const TDetCollectionItem& item = CFe.det.Items(n);
        const QString d = QStringLiteral("det[%1].").arg(n);
        const TProd& p = item.prod;
        campo(d + "nItem", item.nItem);
        campo(d + "infAdProd", item.infAdProd);
        campo(d + "prod", QStringList{p.cProd, p.cEAN, p.xProd(), p.NCM, p.CEST, p.CFOP, p.uCom(),
                                      QString::number(p.vUnCom, 'f', 6), QString::number(p.indRegra)}
                              .join(u'|'));
        for (auto [nome, valor] : {std::pair{"qCom", p.qCom},
                                   {"vProd", p.vProd},
                                   {"vDesc", p.vDesc},
                                   {"vOutro", p.vOutro},
                                   {"vItem", p.vItem},
                                   {"vRatDesc", p.vRatDesc},
                                   {"vRatAcr", p.vRatAcr}})
            campo(d + "prod." + nome, moeda(valor));
        for (int o = 0; o < p.obsFiscoDet.Count(); ++o)
            campo(d + "obsFiscoDet", p.obsFiscoDet.Items(o).xCampoDet() + u'|' + p.obsFiscoDet.Items(o).xTextoDet());
        const TImposto& i = item.imposto;
        campo(d + "ICMS", QStringLiteral("%1|%2|%3").arg(i.ICMS.Orig).arg(i.ICMS.CST).arg(i.ICMS.CSOSN));
        campo(d + "PIS.CST", int(i.PIS.CST));
        campo(d + "COFINS.CST", int(i.COFINS.CST));
        for (auto [nome, valor] : {std::pair{"vItem12741", i.vItem12741},
                                   {"ICMS.pICMS", i.ICMS.pICMS},
                                   {"ICMS.vICMS", i.ICMS.vICMS},
                                   {"PIS.vBC", i.PIS.vBC},
                                   {"PIS.pPIS", i.PIS.pPIS},
                                   {"PIS.vPIS", i.PIS.vPIS},
                                   {"PIS.qBCProd", i.PIS.qBCProd},
                                   {"PIS.vAliqProd", i.PIS.vAliqProd},
                                   {"PISST.vBC", i.PISST.vBC},
                                   {"PISST.pPIS", i.PISST.pPIS},
                                   {"PISST.qBCProd", i.PISST.qBCProd},
                                   {"PISST.vAliqProd", i.PISST.vAliqProd},
                                   {"PISST.vPIS", i.PISST.vPIS},
                                   {"COFINS.vBC", i.COFINS.vBC},
                                   {"COFINS.pCOFINS", i.COFINS.pCOFINS},
                                   {"COFINS.vCOFINS", i.COFINS.vCOFINS},
                                   {"COFINS.qBCProd", i.COFINS.qBCProd},
                                   {"COFINS.vAliqProd", i.COFINS.vAliqProd},
                                   {"COFINSST.vBC", i.COFINSST.vBC},
                                   {"COFINSST.pCOFINS", i.COFINSST.pCOFINS},
                                   {"COFINSST.qBCProd", i.COFINSST.qBCProd},
                                   {"COFINSST.vAliqProd", i.COFINSST.vAliqProd},
                                   {"COFINSST.vCOFINS", i.COFINSST.vCOFINS},
                                   {"ISSQN.vDeducISSQN", i.ISSQN.vDeducISSQN},
                                   {"ISSQN.vBC", i.ISSQN.vBC},
                                   {"ISSQN.vAliq", i.ISSQN.vAliq},
                                   {"ISSQN.vISSQN", i.ISSQN.vISSQN}})
            campo(d + nome, moeda(valor));
        campo(d + "ISSQN", QStringLiteral("%1|%2|%3|%4|%5")
                               .arg(i.ISSQN.cMunFG)
                               .arg(i.ISSQN.cListServ)
                               .arg(i.ISSQN.cServTribMun)
                               .arg(i.ISSQN.cNatOp)
                               .arg(i.ISSQN.indIncFisc));
    }
    const TTotal& t = CFe.total;
    for (auto [nome, valor] : {std::pair{"vCFe", t.vCFe},
                               {"vCFeLei12741", t.vCFeLei12741},
                               {"ICMSTot.vICMS", t.ICMSTot.vICMS},
                               {"ICMSTot.vProd", t.ICMSTot.vProd},
                               {"ICMSTot.vDesc", t.ICMSTot.vDesc},
                               {"ICMSTot.vPIS", t.ICMSTot.vPIS},
                               {"ICMSTot.vCOFINS", t.ICMSTot.vCOFINS},
                               {"ICMSTot.vPISST", t.ICMSTot.vPISST},
                               {"ICMSTot.vCOFINSST", t.ICMSTot.vCOFINSST},
                               {"ICMSTot.vOutro", t.ICMSTot.vOutro},
                               {"ISSQNtot.vBC", t.ISSQNtot.vBC},
                               {"ISSQNtot.vISS", t.ISSQNtot.vISS},
                               {"ISSQNtot.vPIS", t.ISSQNtot.vPIS},
                               {"ISSQNtot.vCOFINS", t.ISSQNtot.vCOFINS},
                               {"ISSQNtot.vPISST", t.ISSQNtot.vPISST},
                               {"ISSQNtot.vCOFINSST", t.ISSQNtot.vCOFINSST},
                               {"DescAcrEntr.vDescSubtot", t.DescAcrEntr.vDescSubtot},
                               {"DescAcrEntr.vAcresSubtot", t.DescAcrEntr.vAcresSubtot}})
        campo(QStringLiteral("total.") + nome, moeda(valor));
    for (int n = 0; n < CFe.pgto.Count(); ++n) {
        const TMPCollectionItem& mp = CFe.pgto.Items(n);
        campo(QStringLiteral("pgto[%1]").arg(n),
              QStringLiteral("%1|%2|%3").arg(mp.cMP).arg(CurrToStr(mp.vMP), mp.cAdmC));
    }
    campo("pgto.vTroco", moeda(CFe.pgto.vTroco));
    campo("infAdic.infCpl", CFe.infAdic.infCpl());
    for (int n = 0; n < CFe.infAdic.obsFisco.Count(); ++n)
        campo("infAdic.obsFisco",
              CFe.infAdic.obsFisco.Items(n).xCampo() + u'|' + CFe.infAdic.obsFisco.Items(n).xTexto());
    return linhas.join(u'\n');
}

QString Documento(const QString& Corpo, bool Assinatura, const QString& AtributosInfCFe) {
    const QString assinatura =
        Assinatura ? QStringLiteral(
                         "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                         "<Reference URI=\"#CFe%1\"><DigestValue>ZGlnZXN0</DigestValue></Reference>"
                         "</SignedInfo><SignatureValue>YXNzaW5hdHVyYQ==</SignatureValue><KeyInfo><X509Data>"
                         "<X509Certificate>Y2VydGlmaWNhZG8=</X509Certificate></X509Data></KeyInfo></Signature>")
                         .arg(Chave)
                   : QString();
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFe><infCFe %1>%2</infCFe>%3</CFe>")
        .arg(AtributosInfCFe, Corpo, assinatura);
}

std::unique_ptr<TCFe> Ler(const QString& Xml) {
    std::unique_ptr<TCFe> cfe = TCFeFactory::CriarCFe(QStringLiteral("0.08"), QString(), QString(), false);
    TMemoryStream fluxo(Xml.toUtf8());
    cfe->LerXml(fluxo);
    return cfe;
}

}  // namespace CFeExemplo
