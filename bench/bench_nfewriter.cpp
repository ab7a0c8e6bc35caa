// The NF-e writer under the load of real notes: 1 000 normal-regime sales of
// 50 items each (issuer, recipient, ICMS 00, PIS/COFINS 01, totals, carrier
// and volumes, billing, payment), filled through the model and rendered by
// TNFeXmlWriter, the text taken as a note takes it (the document's Xml(),
// then UTF-8 to QString).
//
// The reference is libxml2 serialising a tree of the same note: each note's
// text is parsed into a libxml2 tree beforehand (untimed) and that tree is
// dumped with xmlDocDumpMemoryEnc, timed alone, so the reference is libxml2's
// own work, without the QByteArray copy and the QString conversion a note
// adds. The two serialisations of a note run in alternating order so neither
// always gets the warmer cache. Filling the model and freeing the writer are
// not timed as the writer's; freeing is shown apart.
#include <KitNFe.Classes.h>
#include <KitNFe.XmlWriter.h>
#include <NotaExemplo.h>

#include "ReferenciaLibxml2.h"

#include <Currency.h>
#include <SysUtils.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cstdio>
#include <memory>

namespace bench_nfewriter_impl {

constexpr int Notas = 1000;
constexpr int Itens = 50;

Currency Centavos(Currency Valor) { return Currency(double(qRound64(Valor.ToDouble() * 100)) / 100); }

void Cabecalho(TNFe& N, int Numero) {
    PreencherVendaSP(N, 24681357 + Numero, 1000 + Numero);
    N.Emit.xNome = QStringLiteral("COMÉRCIO QUINDORA LTDA");  // an accent for the text clean-up to remove
}

void Item(TNFe& N, int Numero, int Indice) {
    TDetCollectionItem& item = N.det.New();
    TProd& p = item.prod;
    const Currency quantidade = Currency((Indice % 7) + 1 + (Numero % 3));
    const Currency unitario = Currency(12.35 + Indice * 3.1);
    p.nItem = N.det.Count();
    p.cProd = QStringLiteral("P%1").arg(100000 + Indice);
    p.cEAN = QStringLiteral("SEM GTIN");
    p.xProd = QStringLiteral("PARAFUSO SEXTAVADO AÇO INOX M8 X %1 - CAIXA COM 50 UNIDADES").arg(20 + Indice);
    p.NCM = QStringLiteral("73181500");
    p.CFOP = QStringLiteral("5102");
    p.uCom = QStringLiteral("CX");
    p.qCom = quantidade;
    p.vUnCom = unitario.ToDouble();
    p.vProd = Centavos(quantidade * unitario);
    p.cEANTrib = QStringLiteral("SEM GTIN");
    p.uTrib = QStringLiteral("CX");
    p.qTrib = quantidade;
    p.vUnTrib = unitario.ToDouble();
    p.indTot = TindTot::c1;
    p.xPed = QStringLiteral("PC-2026-%1").arg(Numero);
    p.nItemPed = QString::number(Indice);

    TImposto& i = item.imposto;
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

void Fechamento(TNFe& N, int Numero) {
    TICMSTot& t = N.total.ICMSTot;
    for (int k = 0; k < N.det.Count(); ++k) {
        const TDetCollectionItem& item = N.det[k];
        t.vBC += item.imposto.ICMS.vBC;
        t.vICMS += item.imposto.ICMS.vICMS;
        t.vProd += item.prod.vProd;
        t.vPIS += item.imposto.PIS.vPIS;
        t.vCOFINS += item.imposto.COFINS.vCOFINS;
    }
    t.vNF = t.vProd;

    N.transp.modFrete = TmodFrete::c0;
    N.transp.transporta.CNPJCPF = QStringLiteral("55666777000181");
    N.transp.transporta.xNome = QStringLiteral("TRANSPORTES RÁPIDOS LTDA");
    N.transp.transporta.IE = QStringLiteral("113344556677");
    N.transp.transporta.xEnder = QStringLiteral("RUA DO PORTO 10");
    N.transp.transporta.xMun = QStringLiteral("SANTOS");
    N.transp.transporta.UF = QStringLiteral("SP");
    TVolCollectionItem& vol = N.transp.vol.New();
    vol.qVol = 3 + Numero % 5;
    vol.esp = QStringLiteral("CAIXA");
    vol.pesoL = Currency(42.5);
    vol.pesoB = 45;

    N.cobr.fat.nFat = QString::number(1000 + Numero);
    N.cobr.fat.vOrig = t.vNF;
    N.cobr.fat.vLiq = t.vNF;
    const Currency parcela = Centavos(t.vNF / Currency(2));
    for (int k = 1; k <= 2; ++k) {
        TDupCollectionItem& dup = N.cobr.dup.New();
        dup.nDup = QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0'));
        dup.dVenc = InstanteNota(2027, k, 13);
        dup.vDup = k == 1 ? parcela : t.vNF - parcela;
    }
    TpagCollectionItem& pag = N.pag.New();
    pag.indPag = TdfeIndicadorPagamento::c1;
    pag.tPag = TtPag::c15;
    pag.vPag = t.vNF;

    N.infAdic.infCpl = QStringLiteral("PEDIDO %1 - VENDEDOR JOÃO").arg(4700 + Numero);
    N.infRespTec.CNPJ = QStringLiteral("11222333000181");
    N.infRespTec.xContato = QStringLiteral("SUPORTE QUINDORA");
    N.infRespTec.email = QStringLiteral("suporte@quindora.com.br");
    N.infRespTec.fone = QStringLiteral("1133334444");
}

void Preencher(TNFe& N, int Numero) {
    Cabecalho(N, Numero);
    for (int k = 1; k <= Itens; ++k) Item(N, Numero, k);
    Fechamento(N, Numero);
}

}  // namespace bench_nfewriter_impl

int main(int argc, char** argv) {
    using namespace bench_nfewriter_impl;
    QCoreApplication app(argc, argv);
    QElapsedTimer relogio;
    qint64 nsRender = 0, nsTexto = 0, nsReferencia = 0, nsLiberacao = 0, bytes = 0;
    int alertas = 0;
    bool semTexto = false;
    QString primeiroAlerta;
    for (int n = 0; n < Notas; ++n) {
        auto nfe = std::make_unique<TNFe>();
        Preencher(*nfe, n);
        auto writer = std::make_unique<TNFeXmlWriter>(*nfe);
        writer->TimeZoneConf = {tzManual, QStringLiteral("-03:00")};

        relogio.start();
        writer->GerarDocumentoXml();
        nsRender += relogio.nsecsElapsed();

        const auto textoDaNota = [&] {
            relogio.start();
            const QString xml = QString::fromUtf8(writer->Documento().Xml());
            nsTexto += relogio.nsecsElapsed();
            semTexto = semTexto || xml.isEmpty();
        };
        const ReferenciaLibxml2::TArvore arvore = ReferenciaLibxml2::Arvore(writer->Documento().Xml());
        if (!arvore) {
            std::fprintf(stderr, "note %d: libxml2 cannot read the text\n", n);
            return 1;
        }
        qint64 ref;
        if (n % 2 == 0) {
            textoDaNota();
            ref = ReferenciaLibxml2::Serializar(arvore.get(), bytes);
        } else {
            ref = ReferenciaLibxml2::Serializar(arvore.get(), bytes);
            textoDaNota();
        }
        if (ref < 0 || semTexto) {
            std::fprintf(stderr, "note %d: no text\n", n);
            return 1;
        }
        nsReferencia += ref;

        // With a path argument the first note is written there, to look at or
        // to check against the schemas.
        if (n == 0 && argc > 1) {
            QFile arquivo(QString::fromLocal8Bit(argv[1]));
            if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(writer->Documento().Xml()) < 0) {
                std::fprintf(stderr, "cannot write %s\n", argv[1]);
                return 1;
            }
        }
        alertas += writer->ListaDeAlertas().Count();
        if (primeiroAlerta.isEmpty() && writer->ListaDeAlertas().Count() > 0)
            primeiroAlerta = writer->ListaDeAlertas().Text();

        relogio.start();
        writer.reset();
        nsLiberacao += relogio.nsecsElapsed();
    }

    const double render = double(nsRender) / 1e9, texto = double(nsTexto) / 1e9,
                 referencia = double(nsReferencia) / 1e9;
    const double taxaWriter = Notas / (render + texto), taxaRender = Notas / render, taxaRef = Notas / referencia;
    std::printf("notes: %d x %d items, %.1f MB of XML, %d alerts\n", Notas, Itens, double(bytes) / 1e6, alertas);
    if (alertas > 0) std::printf("first alerts:\n%s\n", qPrintable(primeiroAlerta));
    std::printf("writer, render only:          %.3f s (%.0f notes/s)\n", render, taxaRender);
    std::printf("writer, text of the note:     %.3f s\n", texto);
    std::printf("writer, render + text:        %.3f s (%.0f notes/s)\n", render + texto, taxaWriter);
    std::printf("libxml2 serialising alone:    %.3f s (%.0f notes/s)\n", referencia, taxaRef);
    std::printf("freeing the trees (apart):    %.3f s\n", double(nsLiberacao) / 1e9);
    std::printf("ratio to libxml2: render + text %.2f (target >= 0.50), render only %.2f\n", taxaWriter / taxaRef,
                taxaRender / taxaRef);
    return 0;
}
