// A chart printed by a report must reach the PDF as vectors and text: a
// bitmap would blur on paper and hide its labels from a search.
#include <QRExport.h>
#include <QRPreview.h>
#include <QuickRpt.h>

#include <QdTesting.h>

#include <QDir>
#include <QFile>

namespace tst_QRChart_impl {

TChartDescription VendasDoTrimestre() {
    TChartDescription d;
    d.Title = QStringLiteral("Vendas do trimestre");
    d.LeftAxis.Title = QStringLiteral("Valor em Reais");
    d.LeftAxis.ValueFormat = QStringLiteral("#,##0.00");
    TChartSeries& vendas = d.AddSeries(skBar, QStringLiteral("Vendas"), QColor(49, 61, 206));
    TChartSeries& media = d.AddSeries(skLine, QStringLiteral("MM3"), Qt::red);
    const char* meses[] = {"Jan/2026", "Fev/2026", "Mar/2026"};
    const double valores[] = {1200.5, 800, 1500};
    for (int i = 0; i < 3; ++i) {
        vendas.Add(valores[i], QString::fromLatin1(meses[i]));
        media.Add(1000 + 50 * i);
    }
    return d;
}

// A title above the chart in the same band: the chart prints where its
// control stands, among the band's other printables.
class TRelatorioGrafico : public TQuickRep {
public:
    explicit TRelatorioGrafico(const TChartDescription& Grafico) {
        ReportTitle = QStringLiteral("GRAFICO DE VENDAS");
        TQRBand* titulo = AddBand(rbTitle, 420, QStringLiteral("Titulo"));
        titulo->AddLabel(QStringLiteral("RESUMO MENSAL"), 0, 0, 300);
        Chart = titulo->AddChart(Grafico, 0, 24, 600, 380);
    }
    TQRChart* Chart;
};

}  // namespace tst_QRChart_impl

using namespace tst_QRChart_impl;

TEST(TQRChart, PdfHoldsTheChartLabelsAsTextAndNoPicture) {
    TRelatorioGrafico relatorio(VendasDoTrimestre());
    const TQRPreparedReport r = relatorio.Prepare();
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("grafico.pdf"));
    r.ExportToPdf(arquivo);

    const QString texto = QdTeste::TextoDoPdf(arquivo);
    for (const char* t : {"RESUMO MENSAL", "Vendas do trimestre", "Jan/2026", "Fev/2026", "Mar/2026", "1.500,00",
                          "Valor em Reais", "MM3"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_EQ(QdTeste::ImagensDoPdf(arquivo), QStringList());
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        QFile::copy(arquivo, QDir(fotos).filePath(QStringLiteral("grafico-relatorio.pdf")));
}

TEST(TQRChart, DumpDescribesWhatTheChartShowsAsPrintedThen) {
    TRelatorioGrafico relatorio(VendasDoTrimestre());
    bool primeira = true;
    // A change after the band printed does not reach what was printed.
    relatorio.Chart->Parent().AfterPrint = [&](TQRBand&, bool) {
        if (primeira) relatorio.Chart->Chart.ClearValues();
        primeira = false;
    };
    const QString dump = relatorio.Prepare().DumpText();
    EXPECT_TRUE(dump.contains(
        QStringLiteral("    chart x=0.0 y=24.0 w=600.0 h=380.0 \"Vendas do trimestre\" legend=on left=\"Valor em Reais\" "
                       "bottom=\"\"\n"
                       "      bar \"Vendas\" #313dce: \"Jan/2026\"=1200.5 \"Fev/2026\"=800 \"Mar/2026\"=1500\n"
                       "      line \"MM3\" #ff0000: \"\"=1000 \"\"=1050 \"\"=1100\n")))
        << dump.toStdString();
}

TEST(TQRChart, SavedReportLoadsBackTheSameChart) {
    TRelatorioGrafico relatorio(VendasDoTrimestre());
    TQRPrinter origem;
    origem.Preparar(relatorio);
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("grafico.QRP"));
    origem.Save(arquivo);

    TQRPrinter lido;
    lido.Load(arquivo);
    const TQRPrimitive& grafico = lido.Report().Pages.at(0).Bands.at(0).Items.at(1);
    ASSERT_EQ(grafico.Kind, TQRPrimitiveKind::Chart);
    ASSERT_TRUE(grafico.Chart);
    EXPECT_EQ(*grafico.Chart, VendasDoTrimestre());
    EXPECT_EQ(lido.Report().DumpText(), origem.Report().DumpText());
}

TEST(TQRChart, HtmlExportShowsTheChartAsAPictureInItsPlace) {
    TRelatorioGrafico relatorio(VendasDoTrimestre());
    const QString html = QRHtmlExportado(relatorio.Prepare(), QStringLiteral("GRAFICO"));
    EXPECT_TRUE(html.contains(QStringLiteral("<img style=\"left:")));
    EXPECT_TRUE(html.contains(QStringLiteral("width:600.00px;height:380.00px")));
}
