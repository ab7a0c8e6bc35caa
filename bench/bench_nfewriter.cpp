// The NF-e writer under the load of real notes: N normal-regime sales
// (--notes, default 1 000) of 50 items each (issuer, recipient, ICMS 00,
// PIS/COFINS 01, totals, carrier and volumes, billing, payment), filled
// through the model beforehand and rendered by TNFeXmlWriter, the text taken
// as a note takes it (GerarXml, written as the note is built, without a tree),
// in UTF-8 as libxml2 gives its own: the conversion to a QString, which only
// one side would pay, is left out of both. Creating and freeing the writer
// are not timed.
//
// The reference is libxml2 serialising a tree of the same note, parsed
// beforehand (untimed), dumped with xmlDocDumpMemoryEnc. Each side runs once
// per round, alternating, with no warm-up run on either; the texts are
// compared after canonicalisation.
//
// A second comparison does the same work on both sides: the writer's own
// tree of each note, built beforehand (untimed), serialised by the
// document's Xml(), against libxml2 dumping its tree of the note. A third
// times libxml2 building its tree through its API from the writer's texts
// and dumping it, against the writer's render + text. A fourth sets the text
// written without a tree against the writer's own tree path (the document's
// tree built, then its Xml()), to show what the tree cost.
//
// With "--cpu" both sides are timed by the thread's CPU instead of the wall
// clock (a loaded machine).
//
// With "--side writer" or "--side libxml2" only that side's timed work runs,
// --rounds times over the notes, with no comparison and no canonical form:
// for counting one side's instructions and branch misses under perf stat.
#include <KitNFe.Classes.h>
#include <KitNFe.XmlWriter.h>
#include <NotaExemplo.h>

#include "Comparacao.h"
#include "ReferenciaLibxml2.h"

#include <Currency.h>
#include <SysUtils.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cstdio>
#include <memory>
#include <vector>

namespace bench_nfewriter_impl {

constexpr int Itens = 50;

using NotaExemplo::Centavos;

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

    TributarItemVendaSP(item);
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
    const int notas = int(Comparacao::Argumento(app.arguments(), "--notes", 1000));
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 5));
    // "--cpu": both sides timed by the thread's CPU, for a loaded machine.
    ReferenciaLibxml2::TempoDeCpu = app.arguments().contains(QStringLiteral("--cpu"));
    std::vector<std::unique_ptr<TNFe>> modelos;
    for (int n = 0; n < notas; ++n) {
        modelos.push_back(std::make_unique<TNFe>());
        Preencher(*modelos.back(), n);
    }
    // The reference's trees, from separate notes so the measured models start untouched.
    std::vector<ReferenciaLibxml2::TArvore> arvores;
    int alertas = 0;
    for (int n = 0; n < notas; ++n) {
        TNFe nfe;
        Preencher(nfe, n);
        TNFeXmlWriter writer(nfe);
        writer.TimeZoneConf = {tzManual, QStringLiteral("-03:00")};
        writer.GerarDocumentoXml();
        alertas += writer.ListaDeAlertas().Count();
        if (n == 0 && alertas > 0) std::printf("first alerts:\n%s\n", qPrintable(writer.ListaDeAlertas().Text()));
        // With "--out path" the first note is written there, to look at or check against the schemas.
        const qsizetype saida = app.arguments().indexOf(QStringLiteral("--out"));
        if (n == 0 && saida > 0 && saida + 1 < app.arguments().size()) {
            QFile arquivo(app.arguments()[saida + 1]);
            if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(writer.Documento().Xml()) < 0) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(arquivo.fileName()));
                return 1;
            }
        }
        arvores.push_back(ReferenciaLibxml2::Arvore(writer.Documento().Xml()));
        if (!arvores.back()) {
            std::fprintf(stderr, "note %d: libxml2 cannot read the text\n", n);
            return 1;
        }
    }
    // Each note rendered by a writer of its own, its text taken; SemArvore:
    // written as built (GerarXml), else through the document's tree.
    const auto renderizar = [&](bool SemArvore) {
        return [&, SemArvore] {
            ReferenciaLibxml2::TRelogio relogio;
            qint64 ns = 0;
            ReferenciaLibxml2::TTextos textos;
            for (int n = 0; n < notas; ++n) {
                auto writer = std::make_unique<TNFeXmlWriter>(*modelos[n]);
                writer->TimeZoneConf = {tzManual, QStringLiteral("-03:00")};
                relogio.start();
                QByteArray texto;
                if (SemArvore) {
                    texto = writer->GerarXml();
                } else {
                    writer->GerarDocumentoXml();
                    texto = writer->Documento().Xml();
                }
                ns += relogio.nsecsElapsed();
                if (SemArvore && !writer->TextoSemArvore()) std::fprintf(stderr, "note %d: through the tree\n", n);
                textos.Acrescentar(texto);
            }
            return textos.Rodada(ns);
        };
    };
    const Comparacao::TLado lWriter{"writer", renderizar(true)};
    const Comparacao::TLado lArvore{"tree path", renderizar(false)};
    const Comparacao::TLado lLibxml2{
        "libxml2", [&] { return ReferenciaLibxml2::DespejarTodas(notas, [&](int n) { return arvores[n].get(); }); }};
    const qsizetype lado = app.arguments().indexOf(QStringLiteral("--side"));
    if (lado > 0 && lado + 1 < app.arguments().size()) {
        const QString nome = app.arguments()[lado + 1];
        qsizetype bytes = 0;
        for (int r = 0; r < rodadas; ++r)
            for (int n = 0; n < notas; ++n) {
                if (nome == u"writer") {
                    TNFeXmlWriter writer(*modelos[n]);
                    writer.TimeZoneConf = {tzManual, QStringLiteral("-03:00")};
                    bytes += writer.GerarXml().size();
                } else if (nome == u"libxml2") {
                    QByteArray texto;
                    ReferenciaLibxml2::Despejar(arvores[n].get(), texto);
                    bytes += texto.size();
                } else {
                    std::fprintf(stderr, "--side takes writer or libxml2\n");
                    return 1;
                }
            }
        std::printf("%s: %d rounds of %d notes, %lld bytes\n", qPrintable(nome), rodadas, notas,
                    static_cast<long long>(bytes));
        return 0;
    }
    std::printf("notes: %d x %d items, %d alerts\n", notas, Itens, alertas);
    bool ok = Comparacao::Comparar("NF-e writer render + text against libxml2 serialising", lWriter, lLibxml2, rodadas,
                                   "target >= 0.80: the writer within 1.25x of libxml2");

    // The writer's trees, built untimed, each serialised by its document.
    std::vector<std::unique_ptr<TNFeXmlWriter>> prontos;
    for (int n = 0; n < notas; ++n) {
        prontos.push_back(std::make_unique<TNFeXmlWriter>(*modelos[n]));
        prontos.back()->TimeZoneConf = {tzManual, QStringLiteral("-03:00")};
        prontos.back()->GerarDocumentoXml();
    }
    const Comparacao::TLado lSerializador{"Xml()", [&] {
                                              ReferenciaLibxml2::TRelogio relogio;
                                              qint64 ns = 0;
                                              ReferenciaLibxml2::TTextos textos;
                                              for (int n = 0; n < notas; ++n) {
                                                  relogio.start();
                                                  const QByteArray xml = prontos[n]->Documento().Xml();
                                                  ns += relogio.nsecsElapsed();
                                                  textos.Acrescentar(xml);
                                              }
                                              return textos.Rodada(ns);
                                          }};
    ok = Comparacao::Comparar("the writer's tree serialised by Xml() against libxml2 serialising its tree",
                              lSerializador, lLibxml2, rodadas, "target >= 0.80: within 1.25x of libxml2") &&
         ok;

    // Closer to the writer's own work: libxml2 building a tree (node by node,
    // through its API, from the writer's finished texts) and serialising it,
    // timed together; what it still leaves out is the formatting and the
    // checks of each field's value.
    const Comparacao::TLado lConstrucao{"libxml2 build+dump", [&] {
                                            ReferenciaLibxml2::TRelogio relogio;
                                            qint64 ns = 0;
                                            ReferenciaLibxml2::TTextos textos;
                                            for (int n = 0; n < notas; ++n) {
                                                relogio.start();
                                                ReferenciaLibxml2::TArvore arvore(
                                                    prontos[n]->Documento().DocumentoLibxml2());
                                                QByteArray texto;
                                                ReferenciaLibxml2::Despejar(arvore.get(), texto);
                                                arvore.reset();
                                                ns += relogio.nsecsElapsed();
                                                textos.Acrescentar(texto);
                                            }
                                            return textos.Rodada(ns);
                                        }};
    ok = Comparacao::Comparar("NF-e writer render + text against libxml2 building its tree and serialising", lWriter,
                              lConstrucao, rodadas, "the writer's speed over libxml2 building and dumping") &&
         ok;
    ok = Comparacao::Comparar("NF-e writer without a tree against the writer's tree path", lWriter, lArvore, rodadas,
                              "above 1: writing without the tree is faster") &&
         ok;
    return ok ? 0 : 1;
}
