#include <uQD_Proc.h>

#include <Passthru.h>
#include <QdTesting.h>
#include <dmConfig.h>
#include <uImpressoraRaw.h>

#include <QByteArray>
#include <QDir>
#include <QString>

namespace tst_ImprimirArquivoTexto_impl {

const QString ImpressoraInvalida = QStringLiteral("Impressora p/ relatórios não definida ou inválida");

// A station file for GetLocalConfig and three capture printers, "Laser" the
// system's default; the process-wide settings and print head are put back.
class ImprimirArquivoTextoTest : public ::testing::Test {
protected:
    ImprimirArquivoTextoTest() {
        LiberarLocalConfig();
        ArquivoConfig = Pasta.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "");
    }
    ~ImprimirArquivoTextoTest() override {
        LiberarLocalConfig();
        ArquivoConfig = QString();
        SetPassthruRow(0);
        SetPassthruCol(0);
    }

    QString NovoArquivo(const QByteArray& Conteudo) const {
        const QString caminho = Pasta.Arquivo(QStringLiteral("relatorio.txt"));
        QdTeste::GravarArquivo(caminho, Conteudo);
        return caminho;
    }
    const QList<TCaptureRawPrinter::TJob>& Jobs() const { return Impressao.Jobs(); }

    QdTeste::TPastaTemporaria Pasta;
    TCapturaImpressao Impressao{{QStringLiteral("Laser"), QStringLiteral("Matricial EPSON"), QStringLiteral("Termica")},
                                QStringLiteral("Laser")};
};

// Every byte value, and more than one 4,096-byte read.
QByteArray TodosOsBytes() {
    QByteArray dados;
    for (int i = 0; i < 10000; ++i) dados += char(i % 256);
    return dados;
}

}  // namespace tst_ImprimirArquivoTexto_impl

using tst_ImprimirArquivoTexto_impl::ImpressoraInvalida;
using tst_ImprimirArquivoTexto_impl::ImprimirArquivoTextoTest;

TEST_F(ImprimirArquivoTextoTest, FileGoesByteForByteAsOneJobToTheNamedPrinter) {
    const QByteArray dados = tst_ImprimirArquivoTexto_impl::TodosOsBytes();
    SetPassthruRow(9);
    ImprimirArquivoTexto(NovoArquivo(dados), QStringLiteral("matricial epson"));
    ASSERT_EQ(Jobs().size(), 1);
    EXPECT_EQ(Jobs()[0].PrinterName, "Matricial EPSON");
    EXPECT_EQ(Jobs()[0].Title, "relatorio.txt");
    EXPECT_EQ(Jobs()[0].Data, dados);
    EXPECT_EQ(GetPassthruRow(), 0);
    EXPECT_FALSE(Printer().Printing());
}

TEST_F(ImprimirArquivoTextoTest, WithoutANameTheStationsReportPrinterIsUsed) {
    struct {
        const char* Secao;
        const char* Impressora;
    } const casos[] = {
        {"[ImpressoraRelatorios]\r\nNome_Imp_Padrao=TERMICA\r\n", "Termica"},
        {"[ImpressoraRelatorios]\r\nNome_Imp_Padrao=\r\n", "Laser"},  // the system's default
        {"", "Laser"},
    };
    const QString arquivo = NovoArquivo("linha\r\n\f");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Impressora);
        QdTeste::GravarArquivo(ArquivoConfig, c.Secao);
        ImprimirArquivoTexto(arquivo, QString());
        ASSERT_FALSE(Jobs().isEmpty());
        EXPECT_EQ(Jobs().last().PrinterName, c.Impressora);
        EXPECT_EQ(Jobs().last().Data, "linha\r\n\f");
    }
}

TEST_F(ImprimirArquivoTextoTest, UnknownPrinterRaisesBeforeAnythingStarts) {
    const QString arquivo = NovoArquivo("x");
    SetPassthruRow(5);
    EXPECT_TRUE(QdTeste::Lanca<EPrinter>([&] { ImprimirArquivoTexto(arquivo, QStringLiteral("Laser 2")); },
                                         ImpressoraInvalida));
    QdTeste::GravarArquivo(ArquivoConfig, "[ImpressoraRelatorios]\r\nNome_Imp_Padrao=Antiga\r\n");
    EXPECT_TRUE(QdTeste::Lanca<EPrinter>([&] { ImprimirArquivoTexto(arquivo, QString()); }, ImpressoraInvalida));
    EXPECT_TRUE(Jobs().isEmpty());
    EXPECT_FALSE(Printer().Printing());
    EXPECT_EQ(GetPassthruRow(), 5);
}

// The old program sent an empty job for a file it could not read and
// reported success; now the caller hears of it and nothing is printed.
TEST_F(ImprimirArquivoTextoTest, UnreadableFileRaisesAndSendsNoJob) {
    const QString semArquivo = Pasta.Arquivo(QStringLiteral("nao_existe.txt"));
    const QString pasta = Pasta.Arquivo(QStringLiteral("uma_pasta"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    for (const QString& arquivo : {semArquivo, pasta}) {
        SCOPED_TRACE(arquivo.toStdString());
        EXPECT_THROW(ImprimirArquivoTexto(arquivo, QStringLiteral("Laser")), EStreamError);
        EXPECT_TRUE(Jobs().isEmpty());
        EXPECT_FALSE(Printer().Printing());
    }
}

TEST_F(ImprimirArquivoTextoTest, EmptyFileIsAnEmptyJob) {
    ImprimirArquivoTexto(NovoArquivo(""), QStringLiteral("Laser"));
    ASSERT_EQ(Jobs().size(), 1);
    EXPECT_EQ(Jobs()[0].Data, QByteArray());
}

TEST_F(ImprimirArquivoTextoTest, RefusedJobReachesTheCaller) {
    Impressao.Captura().SetFailure(QStringLiteral("fila parada"));
    EXPECT_TRUE(QdTeste::Lanca<EPrinter>([&] { ImprimirArquivoTexto(NovoArquivo("x"), QStringLiteral("Laser")); },
                                         QStringLiteral("Falha ao imprimir em \"Laser\": fila parada")));
    EXPECT_FALSE(Printer().Printing());
}
