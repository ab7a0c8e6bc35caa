// The writer base under the load of real notes: N notes (--notes, default
// 1 000) of 50 items, each item with the product and tax fields an NF-e
// carries, every field through AdicionarCampo (money as Currency, unit values
// as double, texts with accents to clean). The writer's side is building plus
// the text a caller gets; freeing the previous tree is left out. The
// reference is libxml2 serialising its own tree of the same note (parsed
// beforehand, untimed). Each side runs once per round, no warm-up run on
// either; the texts are compared after canonicalisation.
#include <KitXmlWriter.h>

#include <Currency.h>
#include <Dinheiro.h>

#include "Comparacao.h"
#include "ReferenciaLibxml2.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace bench_kitxmlwriter_impl {

constexpr int Itens = 50;

class TWriterBench : public TKitXmlWriter {
public:
    std::unique_ptr<TKitXmlWriterOptions> CriarOpcoes() override { return std::make_unique<TKitXmlWriterOptions>(); }
    void GerarDocumentoXml() override {
        ListaDeAlertas().Clear();
        Documento().Clear();
        TKitXmlElement nfe = CriarElemento(QStringLiteral("NFe"), QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
        Documento().SetRoot(nfe);
        TKitXmlElement inf = CriarElemento(QStringLiteral("infNFe"));
        nfe.AppendChild(inf);
        for (int i = 1; i <= Itens; ++i) inf.AppendChild(GerarDet(i));
    }

private:
    TKitXmlElement Grupo(const QString& Nome, std::initializer_list<TKitXmlElement> Filhos) {
        TKitXmlElement g = CriarElemento(Nome);
        for (const auto& f : Filhos) g.AppendChild(f);
        return g;
    }

    TKitXmlElement GerarDet(int Item) {
        const Currency q = Currency(Item) * 3;
        const double vUn = 12.3456789 + Item;
        const Currency vProd = AplicarTaxa(q, vUn, TRegraDinheiro::MeioAcima);
        TKitXmlElement det = CriarElemento(QStringLiteral("det"));
        det.SetAttribute(QStringLiteral("nItem"), QString::number(Item));
        det.AppendChild(Grupo(
            QStringLiteral("prod"),
            {AdicionarCampo(tcTexto, QStringLiteral("I02"), QStringLiteral("cProd"), 1, 60, 1,
                            QString::number(100000 + Item), QStringLiteral("Código do produto ou serviço")),
             AdicionarCampo(tcTexto, QStringLiteral("I03"), QStringLiteral("cEAN"), 0, 14, 1,
                            QStringLiteral("SEM GTIN"), QStringLiteral("Código de Barra do Item")),
             AdicionarCampo(tcTexto, QStringLiteral("I04"), QStringLiteral("xProd"), 1, 120, 1,
                            QStringLiteral("PARAFUSO SEXTAVADO AÇO INOX  M8 X 40 - CAIXA COM 50 UNIDADES"),
                            QStringLiteral("Descrição do produto ou serviço")),
             AdicionarCampo(tcTexto, QStringLiteral("I05"), QStringLiteral("NCM"), 2, 8, 1, QStringLiteral("73181500"),
                            QStringLiteral("Código NCM")),
             AdicionarCampo(tcTexto, QStringLiteral("I05c"), QStringLiteral("CEST"), 7, 7, 0, QStringLiteral("0100100"),
                            QStringLiteral("Código CEST")),
             AdicionarCampo(tcDigitos, QStringLiteral("I08"), QStringLiteral("CFOP"), 4, 4, 1, QStringLiteral("5102"),
                            QStringLiteral("CFOP")),
             AdicionarCampo(tcTexto, QStringLiteral("I09"), QStringLiteral("uCom"), 1, 6, 1, QStringLiteral("CX"),
                            QStringLiteral("Unidade Comercial")),
             AdicionarCampo(tcDecimal4, QStringLiteral("I10"), QStringLiteral("qCom"), 1, 15, 1, QVariant::fromValue(q),
                            QStringLiteral("Quantidade Comercial")),
             AdicionarCampo(tcDecimal10, QStringLiteral("I10a"), QStringLiteral("vUnCom"), 1, 21, 1, vUn,
                            QStringLiteral("Valor Unitário de Comercialização")),
             AdicionarCampo(tcDecimal2, QStringLiteral("I11"), QStringLiteral("vProd"), 1, 15, 1,
                            QVariant::fromValue(vProd), QStringLiteral("Valor Total Bruto dos Produtos ou Serviços")),
             AdicionarCampo(tcTexto, QStringLiteral("I12"), QStringLiteral("cEANTrib"), 0, 14, 1,
                            QStringLiteral("SEM GTIN"), QStringLiteral("Código de Barra do Item Tributação")),
             AdicionarCampo(tcTexto, QStringLiteral("I13"), QStringLiteral("uTrib"), 1, 6, 1, QStringLiteral("CX"),
                            QStringLiteral("Unidade Tributável")),
             AdicionarCampo(tcDecimal4, QStringLiteral("I14"), QStringLiteral("qTrib"), 1, 15, 1,
                            QVariant::fromValue(q), QStringLiteral("Quantidade Tributável")),
             AdicionarCampo(tcDecimal10, QStringLiteral("I14a"), QStringLiteral("vUnTrib"), 1, 21, 1, vUn,
                            QStringLiteral("Valor Unitário de tributação")),
             AdicionarCampo(tcDecimal2, QStringLiteral("I15"), QStringLiteral("vFrete"), 1, 15, 0,
                            QVariant::fromValue(Currency()), QStringLiteral("Valor Total do Frete")),
             AdicionarCampo(tcDecimal2, QStringLiteral("I17"), QStringLiteral("vDesc"), 1, 15, 0,
                            QVariant::fromValue(Currency(1)), QStringLiteral("Valor do Desconto")),
             AdicionarCampo(tcInteiro, QStringLiteral("I17b"), QStringLiteral("indTot"), 1, 1, 1, 1,
                            QStringLiteral("Indicador de Totalização")),
             AdicionarCampo(tcTexto, QStringLiteral("I60"), QStringLiteral("xPed"), 1, 15, 0,
                            QStringLiteral("PED-4471"), QStringLiteral("Número do Pedido de Compra")),
             AdicionarCampo(tcTexto, QStringLiteral("I61"), QStringLiteral("nItemPed"), 1, 6, 0, QString::number(Item),
                            QStringLiteral("Item do Pedido de Compra"))}));
        const Currency vBC = vProd;
        const Currency vICMS = AplicarPercentual(vBC, 18, TRegraDinheiro::MeioAcima);
        TKitXmlElement icms00 =
            Grupo(QStringLiteral("ICMS00"),
                  {AdicionarCampo(tcInteiro, QStringLiteral("N11"), QStringLiteral("orig"), 1, 1, 1, 0,
                                  QStringLiteral("Origem da mercadoria")),
                   AdicionarCampo(tcTexto, QStringLiteral("N12"), QStringLiteral("CST"), 2, 2, 1, QStringLiteral("00"),
                                  QStringLiteral("Tributação do ICMS = 00")),
                   AdicionarCampo(tcInteiro, QStringLiteral("N13"), QStringLiteral("modBC"), 1, 1, 1, 3,
                                  QStringLiteral("Modalidade de determinação da BC do ICMS")),
                   AdicionarCampo(tcDecimal2, QStringLiteral("N15"), QStringLiteral("vBC"), 1, 15, 1,
                                  QVariant::fromValue(vBC), QStringLiteral("Valor da BC do ICMS")),
                   AdicionarCampo(tcDecimal4, QStringLiteral("N16"), QStringLiteral("pICMS"), 1, 7, 1,
                                  QVariant::fromValue(Currency(18)), QStringLiteral("Alíquota do imposto")),
                   AdicionarCampo(tcDecimal2, QStringLiteral("N17"), QStringLiteral("vICMS"), 1, 15, 1,
                                  QVariant::fromValue(vICMS), QStringLiteral("Valor do ICMS"))});
        const auto aliquota = [&](const QString& Grupo_, const QString& Id, const QString& p, const QString& v,
                                  double Aliq) {
            return Grupo(Grupo_,
                         {AdicionarCampo(tcTexto, Id + u'1', QStringLiteral("CST"), 2, 2, 1, QStringLiteral("01"),
                                         QStringLiteral("Código de Situação Tributária")),
                          AdicionarCampo(tcDecimal2, Id + u'2', QStringLiteral("vBC"), 1, 15, 1,
                                         QVariant::fromValue(vBC), QStringLiteral("Valor da BC")),
                          AdicionarCampo(tcDecimal4, Id + u'3', p, 1, 7, 1, QVariant::fromValue(Currency(Aliq)),
                                         QStringLiteral("Alíquota (em percentual)")),
                          AdicionarCampo(tcDecimal2, Id + u'4', v, 1, 15, 1,
                                         QVariant::fromValue(AplicarPercentual(vBC, Aliq, TRegraDinheiro::MeioAcima)),
                                         QStringLiteral("Valor"))});
        };
        det.AppendChild(Grupo(
            QStringLiteral("imposto"),
            {AdicionarCampo(tcDecimal2, QStringLiteral("M02"), QStringLiteral("vTotTrib"), 1, 15, 0,
                            QVariant::fromValue(AplicarTaxa(vICMS, 1.5, TRegraDinheiro::MeioAcima)),
                            QStringLiteral("Valor Total Aproximado dos Tributos")),
             Grupo(QStringLiteral("ICMS"), {icms00}),
             Grupo(QStringLiteral("PIS"), {aliquota(QStringLiteral("PISAliq"), QStringLiteral("Q0"),
                                                    QStringLiteral("pPIS"), QStringLiteral("vPIS"), 1.65)}),
             Grupo(QStringLiteral("COFINS"), {aliquota(QStringLiteral("COFINSAliq"), QStringLiteral("S0"),
                                                       QStringLiteral("pCOFINS"), QStringLiteral("vCOFINS"), 7.6)})}));
        return det;
    }
};

}  // namespace bench_kitxmlwriter_impl

int main(int argc, char** argv) {
    using namespace bench_kitxmlwriter_impl;
    QCoreApplication app(argc, argv);
    const int notas = int(Comparacao::Argumento(app.arguments(), "--notes", 1000));
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 5));
    TWriterBench writer;
    // The reference's tree, from a separate writer so the measured one starts cold.
    ReferenciaLibxml2::TArvore arvore;
    {
        TWriterBench modelo;
        modelo.GerarDocumentoXml();
        arvore = ReferenciaLibxml2::Arvore(modelo.Documento().Xml());
    }
    if (!arvore) {
        std::fprintf(stderr, "libxml2 cannot read the writer's text\n");
        return 1;
    }
    const Comparacao::TLado lWriter{"writer", [&] {
                                        QElapsedTimer relogio;
                                        qint64 ns = 0;
                                        ReferenciaLibxml2::TTextos textos;
                                        for (int n = 0; n < notas; ++n) {
                                            writer.Documento().Clear();
                                            relogio.start();
                                            writer.GerarDocumentoXml();
                                            const QByteArray xml = writer.Documento().Xml();
                                            ns += relogio.nsecsElapsed();
                                            textos.Acrescentar(xml);
                                        }
                                        return textos.Rodada(ns);
                                    }};
    const Comparacao::TLado lLibxml2{
        "libxml2", [&] { return ReferenciaLibxml2::DespejarTodas(notas, [&](int) { return arvore.get(); }); }};
    std::printf("notes: %d x %d items\n", notas, Itens);
    return Comparacao::Comparar("writer building + text against libxml2 serialising", lWriter, lLibxml2, rodadas,
                                "no fixed target; shows the base's share of the NF-e writer's figure")
               ? 0
               : 1;
}
