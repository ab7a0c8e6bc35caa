#include <QRExport.h>
#include <QRPreview.h>
#include <QRPrntr.h>

#include <QdTesting.h>

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace tst_QRExport_impl {

// Two pages of Courier texts placed on whole characters (C wide) and lines
// (16 px apart): left, right-aligned and centred texts, a gap of three
// lines, two texts that would overlap, accents and markup characters.
class QRExport : public ::testing::Test {
protected:
    QRExport() {
        Relatorio.Page.LeftMargin = 10;
        Relatorio.Page.TopMargin = 10;
        Relatorio.Pages.resize(2);
        Banda(0, 0, {Texto(QStringLiteral("RELATÓRIO <b> & \"C\""), 0, 0, 0),
                     Texto(QStringLiteral("Página 1"), 40, 20, Qt::AlignRight)});
        Banda(0, 20, {Texto(QStringLiteral("AÇÚCAR"), 0, 0, 0), Texto(QStringLiteral("1.234,50"), 10, 10, Qt::AlignRight)});
        Banda(0, 36, {Texto(QStringLiteral("ABCDEFGH"), 0, 0, 0), Texto(QStringLiteral("XYZ"), 3, 0, 0)});
        Banda(0, 100, {Texto(QStringLiteral("FIM"), 0, 20, Qt::AlignHCenter)});
        Banda(1, 0, {Texto(QStringLiteral("PÁGINA DOIS"), 2, 0, 0)});
        Relatorio.Pages[0].Bands[1].Color = QColor(200, 200, 200);
    }
    // Width 0: as wide as the text.
    TQRPrimitive Texto(const QString& T, int Coluna, int Largura, int Alinhamento) {
        TQRPrimitive p;
        p.Font = Fonte;
        p.Text = T;
        p.Alignment = Alinhamento ? Qt::Alignment(Alinhamento) : Qt::AlignLeft;
        const QSizeF medida = QRMeasureText(Fonte, T);
        p.Rect = QRectF(Coluna * C, 0, Largura ? Largura * C : medida.width(), medida.height());
        return p;
    }
    void Banda(int Pagina, qreal Topo, std::vector<TQRPrimitive> Itens) {
        TQRBandInstance b;
        b.Name = QStringLiteral("Banda%1").arg(Relatorio.Pages[Pagina].Bands.size());
        b.Top = Topo;
        b.Height = 16;
        b.Items = std::move(Itens);
        Relatorio.Pages[Pagina].Bands.push_back(std::move(b));
    }

    QFont Fonte{QStringLiteral("Courier New"), 10};
    const qreal C = QRMeasureText(Fonte, QStringLiteral("0123456789")).width() / 10;
    TQRPreparedReport Relatorio;
};

}  // namespace tst_QRExport_impl

using namespace tst_QRExport_impl;

TEST_F(QRExport, TextLaysThePagesOutOnACharacterGrid) {
    EXPECT_EQ(QRTextoExportado(Relatorio),
              QStringLiteral("RELATÓRIO <b> & \"C\"") + QString(33, u' ') +
                  QStringLiteral("Página 1\r\n"
                             "AÇÚCAR      1.234,50\r\n"
                             "ABCDEFGH XYZ\r\n"
                             "\r\n"
                             "\r\n"
                             "\r\n"
                             "         FIM\r\n"
                             "\f  PÁGINA DOIS\r\n"));
}

// Read back as XML: one sheet per page, each text whole and in order, at
// its place on the paper (the margins added), the markup escaped.
TEST_F(QRExport, HtmlIsWellFormedWithEachPagesTextsAtTheirPlaces) {
    const QString html = QRHtmlExportado(Relatorio, QStringLiteral("Vendas & Cia"));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\"/>")));
    QXmlStreamReader xml(html);
    QString titulo;
    QList<QStringList> paginas;
    QStringList estilos;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString classe = xml.attributes().value(QStringLiteral("class")).toString();
        if (xml.name() == QLatin1String("title")) titulo = xml.readElementText();
        if (classe == QLatin1String("pagina")) paginas << QStringList();
        if (xml.name() == QLatin1String("span")) {
            estilos << xml.attributes().value(QStringLiteral("style")).toString();
            paginas.last() << xml.readElementText();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    EXPECT_EQ(titulo, QStringLiteral("Vendas & Cia"));
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(paginas[0], (QStringList{QStringLiteral("RELATÓRIO <b> & \"C\""), QStringLiteral("Página 1"),
                                       QStringLiteral("AÇÚCAR"), QStringLiteral("1.234,50"), QStringLiteral("ABCDEFGH"),
                                       QStringLiteral("XYZ"), QStringLiteral("FIM")}));
    EXPECT_EQ(paginas[1], QStringList{QStringLiteral("PÁGINA DOIS")});
    // "AÇÚCAR": 10 mm of margin on both sides, its band 20 px down.
    EXPECT_TRUE(estilos[2].startsWith(QStringLiteral("left:37.80px;top:57.80px;"))) << estilos[2].toStdString();
    EXPECT_TRUE(estilos[3].contains(QStringLiteral("text-align:right"))) << estilos[3].toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("background:#c8c8c8"))) << "the band's fill";
}

TEST_F(QRExport, CsvKeepsOneLinePerBandInstance) {
    const QStringList linhas = QRCsvExportado(Relatorio).split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas.value(0), QStringLiteral("Banda0;\"RELATÓRIO <b> & \"\"C\"\"\";Página 1"));
    EXPECT_EQ(linhas.value(4), QStringLiteral("Banda0;PÁGINA DOIS"));
}

// A printed text that would start a formula goes out behind a quote, as the
// grids' export writes it; a printed amount, negative or a rate, stays a number.
TEST_F(QRExport, CsvKeepsAmountsAsNumbersAndFormulasAsText) {
    Relatorio.Pages.resize(1);
    Relatorio.Pages[0].Bands.clear();
    Banda(0, 0, {Texto(QStringLiteral("=1+1"), 0, 0, 0), Texto(QStringLiteral("-1.234,50"), 10, 0, 0),
                 Texto(QStringLiteral("@A1"), 20, 0, 0), Texto(QStringLiteral("+12,5%"), 30, 0, 0),
                 Texto(QStringLiteral("-FRETE"), 40, 0, 0), Texto(QStringLiteral("\r=2"), 50, 0, 0),
                 Texto(QStringLiteral("0,00"), 60, 0, 0)});
    EXPECT_EQ(QRCsvExportado(Relatorio).split(QStringLiteral("\r\n")).value(0),
              QStringLiteral("Banda0;'=1+1;-1.234,50;'@A1;+12,5%;'-FRETE;\"'\r=2\";0,00"));
}

TEST_F(QRExport, TheTextAndHtmlFiltersWriteUtf8Files) {
    QdTeste::TPastaTemporaria pasta;
    const struct {
        int Filtro;
        const char* Nome;
        QString Esperado;
    } casos[] = {{3, "rel.txt", QRTextoExportado(Relatorio)},
                 {4, "rel.html", QRHtmlExportado(Relatorio, QStringLiteral("Título"))}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QString arquivo = pasta.Arquivo(QString::fromLatin1(c.Nome));
        QRExportar(Relatorio, c.Filtro, arquivo, QStringLiteral("Título"));
        EXPECT_EQ(QdTeste::LerArquivo(arquivo), c.Esperado.toUtf8());
    }
}
