/*
 * Checks two printing helpers: the one that gives a report its printer and margins, and the one
 * that saves it as PDF. For the first, the printer service is replaced by a fixed list of two
 * printers and the station's settings come from an ini file written for each case. For the second,
 * an in-memory dataset feeds a report with tall rows, and the PDF is read back to compare page
 * count and paper size. The printer service and the station settings are shared by the whole
 * process, so the helper classes restore them when they are destroyed.
 */
#include <uUtilidadesImpressao.h>

#include <DBClient.h>
#include <QdTesting.h>
#include <QuickRpt.h>
#include <Servicos.h>
#include <dmConfig.h>
#include <uImpressoraRaw.h>
#include <uQD_Proc.h>

#include <QRegularExpression>

namespace tst_uUtilidadesImpressao_impl {

// The installed printers the printer service reports.
class TImpressorasInstaladas : public IPrintDialogs {
public:
    // Puts itself in the service and keeps what was there, to be given back by the destructor.
    // Nested objects must therefore be destroyed in the reverse order.
    TImpressorasInstaladas() { FAnterior = TServicos::SetImpressao(this); }
    ~TImpressorasInstaladas() override { TServicos::SetImpressao(FAnterior); }
    bool EscolherImpressora(QPrinter&) override { return false; }
    QStringList Impressoras() override { return {QStringLiteral("HP LaserJet"), QStringLiteral("Epson LX-300")}; }
    QString ImpressoraPadrao() override { return QStringLiteral("HP LaserJet"); }

private:
    IPrintDialogs* FAnterior;
};

// A station file for GetLocalConfig; the process-wide settings are put back.
class ConfigurarImpressoraRelatorioTest : public ::testing::Test {
protected:
    // Drops settings an earlier test may have loaded, so that they are read again from the file a
    // test writes.
    ConfigurarImpressoraRelatorioTest() { LiberarLocalConfig(); }
    ~ConfigurarImpressoraRelatorioTest() override {
        LiberarLocalConfig();
        ArquivoConfig = QString();
    }
    // Releases the loaded settings before changing the file; otherwise the second case of a loop
    // would still see the first one's printer.
    void Estacao(const QString& ImpressoraRelatorios) {
        LiberarLocalConfig();
        ArquivoConfig = Pasta.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig,
                               "[ImpressoraRelatorios]\r\nNome_Imp_Padrao=" + ImpressoraRelatorios.toUtf8() + "\r\n");
    }
    QdTeste::TPastaTemporaria Pasta;
    TImpressorasInstaladas Impressoras;
};

// Rows of 300 px: two fit a landscape A4 page, three a portrait one.
class TRelatorioLinhasPdf : public TQuickRep {
public:
    // Fills the dataset with LINHA 1, LINHA 2 and so on. The single detail band is printed once
    // per record, so Linhas decides the number of pages.
    explicit TRelatorioLinhasPdf(int Linhas) {
        Dados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
        Dados.CreateDataSet();
        for (int i = 1; i <= Linhas; ++i) {
            Dados.Append();
            Dados.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("LINHA %1").arg(i));
            Dados.Post();
        }
        // Makes the appended rows the dataset's original data, with no pending changes left in its
        // log.
        Dados.MergeChangeLog();
        DataSet = &Dados;
        AddBand(rbDetail, 300, QStringLiteral("Detalhe"))->AddDBText(Dados, QStringLiteral("NOME"), 0, 0, 200);
    }
    TClientDataSet Dados;
};


}  // namespace tst_uUtilidadesImpressao_impl

using namespace tst_uUtilidadesImpressao_impl;

TEST_F(ConfigurarImpressoraRelatorioTest, NamesTheInstalledPrinterAndSetsTopAndBottomMargins) {
    const struct {
        const char* Estacao;     // the station's report printer
        const char* Nome;        // the argument
        const char* Impressora;  // what the report prints on; empty: the system's default
    } casos[] = {
        {"", "", ""},
        {"", "epson lx-300", "Epson LX-300"},
        {"HP LASERJET", "", "HP LaserJet"},
        {"Epson LX-300", "hp laserjet", "HP LaserJet"},  // the argument wins
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Estacao(QString::fromUtf8(c.Estacao));
        TQuickRep relatorio;
        // Two values of their own, so that a helper that also set the side margins would be
        // caught.
        relatorio.Page.LeftMargin = 7;
        relatorio.Page.RightMargin = 8;
        ConfigurarImpressoraRelatorio(relatorio, QString::fromUtf8(c.Nome));
        EXPECT_EQ(relatorio.PrinterSettings.PrinterName, QString::fromUtf8(c.Impressora));
        EXPECT_EQ(relatorio.Page.TopMargin, 5);
        EXPECT_EQ(relatorio.Page.BottomMargin, 15);
        EXPECT_EQ(relatorio.Page.LeftMargin, 7);
        EXPECT_EQ(relatorio.Page.RightMargin, 8);
    }
}

TEST_F(ConfigurarImpressoraRelatorioTest, UnknownPrinterRaisesAndLeavesTheReportAlone) {
    const struct {
        const char* Estacao;
        const char* Nome;
    } casos[] = {{"", "Inexistente"}, {"Antiga", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Estacao);
        Estacao(QString::fromUtf8(c.Estacao));
        TQuickRep relatorio;
        // A name set beforehand shows that the failed call did not clear it. The margins must
        // still be 10, so the printer is checked before anything in the report is changed.
        relatorio.PrinterSettings.PrinterName = QStringLiteral("HP LaserJet");
        EXPECT_TRUE(
            QdTeste::Lanca<EPrinter>([&] { ConfigurarImpressoraRelatorio(relatorio, QString::fromUtf8(c.Nome)); },
                                     QStringLiteral("Impressora p/ relatórios não definida ou inválida")));
        EXPECT_EQ(relatorio.PrinterSettings.PrinterName, QStringLiteral("HP LaserJet"));
        EXPECT_EQ(relatorio.Page.TopMargin, 10);
        EXPECT_EQ(relatorio.Page.BottomMargin, 10);
    }
}

TEST(SalvarRelatorioPDF, WritesEveryPageOnA4OfTheReportsOrientation) {
    const struct {
        const char* Caso;
        TQRPaperSize Papel;
        TQROrientation Orientacao;
        int Linhas;
        QList<int> MediaBox;
    } casos[] = {
        {"landscape, three pages", qrpA4, poLandscape, 6, {0, 0, 842, 595}},
        {"Letter report still on A4", qrpLetter, poPortrait, 4, {0, 0, 595, 842}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TRelatorioLinhasPdf relatorio(c.Linhas);
        relatorio.Page.PaperSize = c.Papel;
        relatorio.Page.Orientation = c.Orientacao;
        // Counted on the report itself, so the PDF is compared with what the report prepares and
        // not with a number written here.
        const int paginas = relatorio.Prepare().PageCount();
        ASSERT_GT(paginas, 1);
        QdTeste::TPastaTemporaria pasta;
        const QString arquivo = pasta.Arquivo(QStringLiteral("relatorio.pdf"));
        SalvarRelatorioPDF(relatorio, arquivo);
        const QList<QList<int>> lidas = QdTeste::LerPdfArquivo(arquivo).MediaBoxes;
        // Also catches a file in which no page was found, which the loop below would pass over in
        // silence.
        EXPECT_EQ(lidas.size(), paginas);
        for (const QList<int>& m : lidas) EXPECT_EQ(m, c.MediaBox);
    }
}

TEST(SalvarRelatorioPDF, AFolderThatDoesNotExistRaisesTheFileError) {
    TRelatorioLinhasPdf relatorio(1);
    QdTeste::TPastaTemporaria pasta;
    // The temporary folder exists but its subfolder does not: the helper must not create it, and
    // the error of the failed file creation has to reach the caller.
    EXPECT_THROW(SalvarRelatorioPDF(relatorio, pasta.Arquivo(QStringLiteral("nao-existe/r.pdf"))), EFCreateError);
}
