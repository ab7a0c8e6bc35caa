// The label sheets over the catalogue, read back from their PDFs: the
// five-across sheet's description with its reference and complement, its
// price switch and its cut codes; the price-label models' rows by barcode,
// the at-sign entries, unknown barcodes, pages of tags and prices off.
#include "BancoCadastrosProdutos.h"

#include <repEtiquetasDePreco.h>
#include <repEtiquetasDePrecoRuvo.h>

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tst_repEtiquetasDePreco_impl {

class TFolhasEtiquetasTest : public TBancoCadastrosProdutos {
protected:
    TFolhasEtiquetasTest() {
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, afantasia) values (5, "
                                "'DISTRIBUIDORA SUL LTDA', 'DISTSUL')"));
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodbarras"), QStringLiteral("7890000900010")},
                                             {QStringLiteral("areferencia"), QStringLiteral("ABCDEFGHIJKLM")},
                                             {QStringLiteral("adescricao"), QStringLiteral("MARTELO")},
                                             {QStringLiteral("aobservacao"), QStringLiteral("CABO AZUL")},
                                             {QStringLiteral("alocalizacao"), QStringLiteral("A1-02")},
                                             {QStringLiteral("icodforn"), 5},
                                             {QStringLiteral("nprecovenda"), 1234.5}});
        NovoProduto(QStringLiteral("0002"), {{QStringLiteral("acodbarras"), QStringLiteral("7890002")},
                                             {QStringLiteral("areferencia"), QStringLiteral("REF-2")},
                                             {QStringLiteral("adescricao"), QStringLiteral("PREGO")},
                                             {QStringLiteral("nprecovenda"), 0.5}});
    }
    // The texts of each band in the order printed, joined by "|"; the lines a
    // memo wrapped (each right below the last, in its font) joined by a blank.
    static QStringList Textos(const TQRPreparedReport& R, int Pagina = 0) {
        QStringList textos;
        for (const TQRBandInstance& b : R.Pages[size_t(Pagina)].Bands) {
            QStringList banda;
            const TQRPrimitive* anterior = nullptr;
            for (const TQRPrimitive& p : b.Items) {
                if (p.Kind != TQRPrimitiveKind::Text || p.Text.isEmpty()) continue;
                if (anterior && qAbs(anterior->Rect.left() - p.Rect.left()) < 0.01 &&
                    qAbs(anterior->Rect.bottom() - p.Rect.top()) < 0.01 && anterior->Font == p.Font)
                    banda.last() += u' ' + p.Text;
                else
                    banda << p.Text;
                anterior = &p;
            }
            textos << banda.join(u'|');
        }
        return textos;
    }
    static int Imagens(const TQRPreparedReport& R) {
        int n = 0;
        for (const TQRPreparedPage& p : R.Pages)
            for (const TQRBandInstance& b : p.Bands)
                for (const TQRPrimitive& i : b.Items) n += i.Kind == TQRPrimitiveKind::Image;
        return n;
    }
};

}  // namespace tst_repEtiquetasDePreco_impl

using namespace tst_repEtiquetasDePreco_impl;

// The description of a five-across label: the reference and " - " only when there is one, the complement
// (observation, location or the supplier's trade name) and its " - " only when not empty; the code label is the
// barcode unless the list holds product codes; "R$" and the price only with the price switch.
TEST_F(TFolhasEtiquetasTest, FiveAcrossDescriptionAndPrice) {
    const struct {
        const char* Caso;
        int TipoCodigo;
        int Complemento;
        bool Preco;
        const char* Codigo;
        const char* Esperado;
    } casos[] = {
        {"observation", 0, 0, true, "0001", "FERRAGENS TESTE|ABCDEFGHIJKLM - MARTELO - CABO AZUL|0001|R$ 1.234,50"},
        {"location by barcode", 1, 1, true, "7890000900010",
         "FERRAGENS TESTE|ABCDEFGHIJKLM - MARTELO - A1-02|7890000900010|R$ 1.234,50"},
        {"supplier, no price", 0, 2, false, "0001", "FERRAGENS TESTE|ABCDEFGHIJKLM - MARTELO - DISTSUL|0001"},
        {"reference of 15 cut to 13", 2, 0, true, "ABCDEFGHIJKLMNO",
         "FERRAGENS TESTE|ABCDEFGHIJKLM - MARTELO - CABO AZUL|7890000900010|R$ 1.234,50"},
        {"no observation, no trailing separator", 0, 0, true, "0002", "FERRAGENS TESTE|REF-2 - PREGO|0002|R$ 0,50"},
        {"unknown code", 0, 0, true, "9999", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TqrEtiquetasDePrecoRuvo folha;
        folha.TipoCodigo = c.TipoCodigo;
        folha.ComplementoDescricao = c.Complemento;
        folha.ImprimirPreco = c.Preco;
        folha.QRStringsBand1->Items = {QStringLiteral("1")};
        folha.AdicionarEtiqueta(QLatin1String(c.Codigo), Currency(c.Codigo[0] == '0' && c.Codigo[3] == '2' ? 0.5 : 1234.5));
        const TQRPreparedReport r = folha.Prepare();
        EXPECT_EQ(Textos(r), QStringList{QLatin1String(c.Esperado)});
    }
    // The EAN-13 barcode drawn for the 13-digit code, none for a code 2-of-5 can't carry or with the switch off.
    for (const auto& [codigo, barras, imagens] : {std::tuple{"7890000900010", true, 1}, std::tuple{"7890002", true, 0},
                                                  std::tuple{"7890000900010", false, 0}}) {
        TqrEtiquetasDePrecoRuvo folha;
        folha.TipoCodigo = 1;
        folha.SetImprimirCodBarras(barras);
        folha.QRStringsBand1->Items = {QStringLiteral("1")};
        folha.AdicionarEtiqueta(QLatin1String(codigo), Currency(1));
        EXPECT_EQ(Imagens(folha.Prepare()), imagens) << codigo << barras;
    }
}

// A row of the price-label models is one product by its barcode, copied across the row; an empty entry or an
// unknown barcode leaves the row empty; "Normal" reads "@...;barcode" entries by the barcode after the ";".
TEST_F(TFolhasEtiquetasTest, PriceLabelRowsByBarcode) {
    TqrEtiquetasDePreco1 normal;
    normal.QRStringsBand1->Items = {QStringLiteral("7890002"), QString(), QStringLiteral("@LOTE;7890002"),
                                    QStringLiteral("555"), QStringLiteral("@SEM")};
    const TQRPreparedReport r = normal.Prepare();
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        r.ExportToPng(fotos + QStringLiteral("/repEtiquetasDePreco1.png"), 0);
    const QString prego = QStringLiteral("PREGO|7890002|Preço:|0,50");
    EXPECT_EQ(Textos(r), (QStringList{prego + u'|' + prego + u'|' + prego, QString(), prego + u'|' + prego + u'|' + prego,
                                      QString(), QString()}));
    // Code 39 carries the typed barcode; the at-sign entry is no Code 39 text.
    EXPECT_EQ(Imagens(r), 3);

    TqrEtiquetasDePrecoPeq pequena;
    pequena.QRStringsBand1->Items = {QStringLiteral("7890000900010")};
    const TQRPreparedReport p = pequena.Prepare();
    EXPECT_EQ(Textos(p), QStringList{QStringList(5, QStringLiteral("MARTELO|7890000900010|1.234,50")).join(u'|')});
    EXPECT_EQ(Imagens(p), 5);
}

// Prices off: "Simples" prints the descriptions only, "Normal" loses its prices and "Preço:" captions.
TEST_F(TFolhasEtiquetasTest, PricesOff) {
    TqrEtiquetasDePreco3 simples;
    simples.QRStringsBand1->Items = {QStringLiteral("7890002")};
    simples.OcultarPrecos();
    EXPECT_EQ(Textos(simples.Prepare()), QStringList{QStringLiteral("PREGO|PREGO|PREGO")});
    TqrEtiquetasDePreco3 comPreco;
    comPreco.QRStringsBand1->Items = {QStringLiteral("7890002")};
    EXPECT_EQ(Textos(comPreco.Prepare()), QStringList{QStringList(3, QStringLiteral("PREGO|Preço:|0,50")).join(u'|')});
    TqrEtiquetasDePreco1 normal;
    normal.QRStringsBand1->Items = {QStringLiteral("7890002")};
    normal.OcultarPrecos();
    EXPECT_EQ(Textos(normal.Prepare()), QStringList{QStringList(3, QStringLiteral("PREGO|7890002")).join(u'|')});
}

// Ten tags print ten rows, four to a page with the report printer's margins, each with its own entry; an unknown
// entry empties its row's shared texts.
TEST_F(TFolhasEtiquetasTest, TagsFourRowsAPage) {
    TqrEtiquetasDePreco2 tags;
    QStringList entradas;
    for (int i = 0; i < 10; ++i) entradas << (i == 5 ? QStringLiteral("404") : i % 2 ? QStringLiteral("7890002") : QStringLiteral("7890000900010"));
    tags.QRStringsBand1->Items = entradas;
    tags.Page.TopMargin = 5;
    tags.Page.BottomMargin = 15;
    int paginas = 0;
    QList<int> porPagina;
    QStringList vistas;
    for (const TPalavra& w : PalavrasDoPdf(tags)) {
        paginas = qMax(paginas, w.Pagina);
        if (w.Texto == u"7890002" || w.Texto == u"7890000900010" || w.Texto == u"404") vistas << w.Texto;
    }
    EXPECT_EQ(paginas, 3);
    const TQRPreparedReport r = tags.Prepare();
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        r.ExportToPng(fotos + QStringLiteral("/repEtiquetasDePreco2.png"), 0);
    for (const TQRPreparedPage& p : r.Pages) porPagina << int(p.Bands.size());
    EXPECT_EQ(porPagina, (QList<int>{4, 4, 2}));
    EXPECT_EQ(Textos(r, 1)[1], QString());  // the sixth row: 404 is no product
    const QString tag = QStringLiteral("FERRAGENS TESTE|Troca válida c/ esta etiq. até ____/____/____|7890002|PREGO|"
                                       "7890002|PREGO|0,50");
    EXPECT_EQ(Textos(r, 0)[1], QStringList(4, tag).join(u'|'));
    // Each tag shows its entry twice, four tags a row: the nine known rows.
    EXPECT_EQ(vistas.size(), 9 * 4 * 2);
}

// The five-across sheet on a Pimaco A4251 sheet (A4, 13 rows of five 38,2 x
// 21,2 mm labels, 4,7 mm from the left and 10,7 mm from the top, 40,6 mm
// apart): each label's first line starts within 0,5 mm of its label's corner
// (plus its own 0,8 mm), and the barcodes read back as printed: EAN-13 with
// its check digit for the 13-digit code, interleaved 2 of 5 for the other.
TEST_F(TFolhasEtiquetasTest, SheetMatchesPimacoA4251AndBarcodesReadBack) {
    NovoProduto(QStringLiteral("0003"), {{QStringLiteral("acodbarras"), QStringLiteral("12345670")},
                                         {QStringLiteral("adescricao"), QStringLiteral("BROCA")},
                                         {QStringLiteral("nprecovenda"), 7}});
    TqrEtiquetasDePrecoRuvo folha;
    folha.Page.PaperSize = qrpA4;
    folha.Page.LeftMargin = 4.7;
    folha.Page.TopMargin = 10.7;
    folha.Page.RightMargin = folha.Page.BottomMargin = 0;
    folha.TipoCodigo = 1;
    folha.QRStringsBand1->Items = {QStringLiteral("1"), QStringLiteral("1")};
    for (int i = 0; i < 10; ++i)
        folha.AdicionarEtiqueta(i == 6 ? QStringLiteral("12345670") : QStringLiteral("7890000900010"), Currency(1234.5));
    QList<TPalavra> empresas;
    for (const TPalavra& p : PalavrasDoPdf(folha))
        if (p.Texto == u"FERRAGENS") empresas << p;
    ASSERT_EQ(empresas.size(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(empresas[i].X, 4.7 + 40.6 * (i % 5), 0.5);
        EXPECT_NEAR(empresas[i].Y - empresas[0].Y, 21.2 * (i / 5), 0.5);
    }
    EXPECT_NEAR(empresas[0].Y, 10.7 + 0.8, 0.5);

    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_SKIP() << "zbarimg not installed (package zbar-tools): barcodes not read back";
    const QString pdf = Pasta.Arquivo(QStringLiteral("palavras.pdf"));
    const QString png = Pasta.Arquivo(QStringLiteral("folha"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"),
                                 QStringLiteral("-singlefile"), pdf, png}),
              0);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png + QStringLiteral(".png")});
    ASSERT_TRUE(zbar.waitForFinished(60000));
    // zbar tells each symbol it decoded once, and decodes EAN-13 only when
    // its check digit holds.
    QStringList lidos = QString::fromLatin1(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    lidos.sort();
    EXPECT_EQ(lidos, (QStringList{QStringLiteral("EAN-13:7890000900010"), QStringLiteral("I2/5:12345670")}));
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        QFile::copy(png + QStringLiteral(".png"), fotos + QStringLiteral("/repEtiquetasPimacoA4251.png"));
}
