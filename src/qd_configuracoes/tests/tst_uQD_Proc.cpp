#include <uQD_Proc.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <QByteArray>
#include <QString>

namespace tst_uQD_Proc_impl {

// A program folder of its own, and the process-wide strings as they were.
class CarregarConfiguracaoLocalTest : public ::testing::Test {
protected:
    CarregarConfiguracaoLocalTest() { DefinirPastaDoPrograma(Pasta.Caminho()); }
    ~CarregarConfiguracaoLocalTest() override {
        DefinirPastaDoPrograma(QString());
        ArquivoConfig = CaminhoBanco = ServidorBanco = CaminhoBancoCEP = ServidorBancoCEP = QString();
    }

    QString Arquivo() const { return Pasta.Arquivo(QStringLiteral("qd_config.ini")); }
    void Escrever(const QByteArray& Conteudo) const { QdTeste::GravarArquivo(Arquivo(), Conteudo); }
    QByteArray Conteudo() const { return QdTeste::LerArquivo(Arquivo()); }

    QdTeste::TPastaTemporaria Pasta;
};

}  // namespace tst_uQD_Proc_impl

using tst_uQD_Proc_impl::CarregarConfiguracaoLocalTest;

TEST_F(CarregarConfiguracaoLocalTest, MissingFileRaisesAndSetsNothingElse) {
    CaminhoBanco = QStringLiteral("anterior");
    EXPECT_TRUE(QdTeste::Lanca<Exception>([] { CarregarConfiguracaoLocal(); },
                                          QStringLiteral("Arquivo de configurações (qd_config.ini) não encontrado")));
    EXPECT_EQ(CaminhoBanco, "anterior");
    EXPECT_FALSE(FileExists(Arquivo()));  // never created by the program
}

TEST_F(CarregarConfiguracaoLocalTest, ArquivoConfigIsTheProgramFolderAndFileName) {
    Escrever("[Data Location]\r\nservername=srv\r\nquindora=/dados/q.fdb\r\n");
    ASSERT_TRUE(CarregarConfiguracaoLocal());
    EXPECT_EQ(ArquivoConfig, Arquivo());

    DefinirPastaDoPrograma(Pasta.Caminho() + u'/');  // no second delimiter
    ASSERT_TRUE(CarregarConfiguracaoLocal());
    EXPECT_EQ(ArquivoConfig, Arquivo());
}

TEST_F(CarregarConfiguracaoLocalTest, SectionAndIdentsMatchWithoutRegardToCase) {
    const QByteArray original = "[data location]\r\nQUINDORA=/dados/Q.FDB\r\nServerName=srv01\r\n";
    Escrever(original);
    ASSERT_TRUE(CarregarConfiguracaoLocal());
    EXPECT_EQ(CaminhoBanco, "/dados/Q.FDB");
    EXPECT_EQ(ServidorBanco, "srv01:");
    EXPECT_EQ(Conteudo(), original);  // both keys present: nothing written
}

// Each row: the file as found, the file after loading, and the strings.
TEST_F(CarregarConfiguracaoLocalTest, WritesBackOnlyAbsentKeys) {
    struct {
        const char* Caso;
        QByteArray Antes, Depois;
        const char *Caminho, *Servidor, *ServidorCEP;
    } const casos[] = {
        {"servername absent", "[Data Location]\r\nquindora=/q.fdb\r\n",
         "[Data Location]\r\nquindora=/q.fdb\r\nservername=localhost\r\n", "/q.fdb", "localhost:", "localhost:"},
        {"quindora absent", "[Data Location]\r\nservername=srv\r\n",
         "[Data Location]\r\nservername=srv\r\nquindora=\r\n", "", "srv:", "srv:"},
        {"no section", "[Outra]\r\nx=1\r\n",
         "[Outra]\r\nx=1\r\n[Data Location]\r\nquindora=\r\nservername=localhost\r\n", "", "localhost:", "localhost:"},
        // The embedded engine: the database name is the path alone.
        {"servername empty", "[Data Location]\r\nservername=\r\nquindora=/var/q.fdb\r\n",
         "[Data Location]\r\nservername=\r\nquindora=/var/q.fdb\r\n", "/var/q.fdb", "", ""},
        {"quindora empty", "[Data Location]\r\nservername=srv\r\nquindora=\r\n",
         "[Data Location]\r\nservername=srv\r\nquindora=\r\n", "", "srv:", "srv:"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Escrever(c.Antes);
        const QString lido = BancoDoArquivoConfig(Arquivo());
        EXPECT_EQ(Conteudo(), c.Antes) << "reading it alone writes nothing";
        ASSERT_TRUE(CarregarConfiguracaoLocal());
        EXPECT_EQ(Conteudo(), c.Depois);
        EXPECT_EQ(CaminhoBanco, c.Caminho);
        EXPECT_EQ(ServidorBanco, c.Servidor);
        EXPECT_EQ(ServidorBancoCEP, c.ServidorCEP);
        // What the program attaches to before loading the file is what loading it gives.
        EXPECT_EQ(lido, CaminhoBanco.isEmpty() ? QString() : ServidorBanco + CaminhoBanco);
    }
}

TEST_F(CarregarConfiguracaoLocalTest, PostalCodeDatabaseHasItsOwnServerUnlessBlank) {
    struct {
        QByteArray ServidorCEP;
        const char* Esperado;
    } const casos[] = {
        {"servernameceps=cepsrv\r\n", "cepsrv:"},
        {"servernameceps=   \r\n", "srv:"},
        {"servernameceps=\r\n", "srv:"},
        {"", "srv:"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ServidorCEP.toStdString());
        Escrever("[Data Location]\r\nservername=srv\r\nquindora=/q.fdb\r\nquindora_ceps=/ceps.fdb\r\n" + c.ServidorCEP);
        ASSERT_TRUE(CarregarConfiguracaoLocal());
        EXPECT_EQ(ServidorBancoCEP, c.Esperado);
        EXPECT_EQ(CaminhoBancoCEP, "/ceps.fdb");
        EXPECT_EQ(ServidorBanco, "srv:");
    }
}
