#include <dmConfig.h>

#include "ArquivoEstacao.h"

#include <uQD_Proc.h>

#include <IniFiles.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <System.h>
#include <uAppCore.h>
#include <ztFunc.h>

#include <QByteArray>
#include <QDir>
#include <QString>

#include <functional>

namespace tst_dmConfig_impl {

class TLocalConfigTest : public TArquivoEstacaoTeste {};

const QString ChaveInvalida = QStringLiteral("Nome da propriedade inválido");

}  // namespace tst_dmConfig_impl

using tst_dmConfig_impl::ChaveInvalida;
using tst_dmConfig_impl::TLocalConfigTest;

TEST_F(TLocalConfigTest, KeyWithoutSectionOrIdentFailsTheAssertion) {
    const QByteArray original = "[Estacao]\r\nID=3\r\n";
    Escrever(original);
    for (const char* chave : {"Estacao", ".ID", "Estacao.", "", "."}) {
        SCOPED_TRACE(chave);
        EXPECT_TRUE(QdTeste::Lanca<EAssertionFailed>([&] { Config.LerInteger(chave, 0); }, ChaveInvalida));
        EXPECT_TRUE(QdTeste::Lanca<EAssertionFailed>([&] { Config.GravarString(chave, "x"); }, ChaveInvalida));
    }
    EXPECT_EQ(Conteudo(), original);
}

TEST_F(TLocalConfigTest, FurtherPointsBelongToTheIdent) {
    Config.GravarString("A.B.C", "valor");
    EXPECT_EQ(Bruto("A", "B.C"), "valor");
    EXPECT_EQ(Config.LerString("a.b.c", ""), "valor");
    EXPECT_EQ(Conteudo(), "[A]\r\nB.C=valor\r\n");
}

// What a station file edited on Windows looks like: CR LF, Windows-1252
// accents, mixed-case names, comments and blank lines. Only the changed line
// may differ afterwards.
TEST_F(TLocalConfigTest, WindowsFileKeepsEveryOtherByteWhenOneKeyChanges) {
    const QByteArray antes =
        "; Configura\xE7\xF5"
        "es da esta\xE7\xE3o\r\n"
        "[Data Location]\r\n"
        "Quindora=C:\\Dados\\QUINDORA.FDB\r\n"
        "ServerName=servidor\r\n"
        "\r\n"
        "[ESTACAO]\r\n"
        "id=7\r\n"
        "[Loja]\r\n"
        "Cidade=S\xE3o Jo\xE3o del-Rei\r\n"
        ";LinhasAvancar=99\r\n"
        "[dispositivos]\r\n"
        "linhasavancar=16\r\n"
        "UsarBalanca=1\r\n";
    Escrever(antes);

    EXPECT_EQ(Config.LerString("Loja.Cidade", ""), QStringLiteral("São João del-Rei"));
    EXPECT_EQ(Config.GetIdEstacao(), 7);
    EXPECT_EQ(Config.GetBancoDados(), "C:\\Dados\\QUINDORA.FDB");
    EXPECT_EQ(Config.GetServerName(), "servidor");
    EXPECT_EQ(Config.GetLinhasAvancar(), 16);
    ASSERT_EQ(Conteudo(), antes);  // reading writes nothing

    Config.SetLinhasAvancar(20);
    QByteArray depois = antes;
    depois.replace("linhasavancar=16", "linhasavancar=20");
    EXPECT_EQ(Conteudo(), depois);

    Config.GravarString("Loja.Observacao", QStringLiteral("Ação"));
    depois.replace("del-Rei\r\n", "del-Rei\r\nObservacao=A\xE7\xE3o\r\n");
    EXPECT_EQ(Conteudo(), depois);
}

TEST_F(TLocalConfigTest, OneSettingUnderSeveralSpellingsIsOneKey) {
    Config.GravarString("ImpressoraServiceOs.Modelo", "2");
    Config.GravarString("ImpressoraServiceOS.Velocidade", "9600");
    Config.GravarString("etiquetas.deltaX", "5");
    Config.GravarString("Etiquetas.DeltaX", "6");
    EXPECT_EQ(Conteudo(), "[ImpressoraServiceOs]\r\nModelo=2\r\nVelocidade=9600\r\n[etiquetas]\r\ndeltaX=6\r\n");
}

TEST_F(TLocalConfigTest, IntegerReaderAcceptsHexAndFallsBackToTheDefault) {
    struct {
        QByteArray Linha;
        int Esperado;
    } const casos[] = {
        {"ID=0x10\r\n", 16}, {"ID=0X1f\r\n", 31}, {"ID=-5\r\n", -5}, {"ID=12\r\n", 12},
        {"ID=abc\r\n", 1},   {"ID=\r\n", 1},      {"", 1},           {"ID=0x\r\n", 1},
        {"ID=3,5\r\n", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Linha.toStdString());
        Escrever("[Estacao]\r\n" + c.Linha);
        EXPECT_EQ(Config.GetIdEstacao(), c.Esperado);
    }
}

TEST_F(TLocalConfigTest, BooleanIsReadAsAnInteger) {
    struct {
        QByteArray Linha;
        bool PadraoFalso, PadraoVerdadeiro;
    } const casos[] = {
        {"UsarBalanca=1\r\n", true, true},     {"UsarBalanca=0\r\n", false, false},
        {"UsarBalanca=2\r\n", true, true},     {"UsarBalanca=-1\r\n", true, true},
        {"UsarBalanca=True\r\n", false, true}, {"UsarBalanca=\r\n", false, true},
        {"UsarBalanca=0x0\r\n", false, false}, {"", false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Linha.toStdString());
        Escrever("[Dispositivos]\r\n" + c.Linha);
        EXPECT_EQ(Config.LerBool("Dispositivos.UsarBalanca", false), c.PadraoFalso);
        EXPECT_EQ(Config.LerBool("Dispositivos.UsarBalanca", true), c.PadraoVerdadeiro);
    }
}

TEST_F(TLocalConfigTest, FloatUsesTheDecimalComma) {
    struct {
        QByteArray Linha;
        double Esperado;
    } const casos[] = {
        {"Etiqueta_Top=0,5\r\n", 0.5},  {"Etiqueta_Top=-1,25\r\n", -1.25}, {"Etiqueta_Top=2\r\n", 2.0},
        {"Etiqueta_Top=0.5\r\n", 0.3},  // a point typed by hand is not this format
        {"Etiqueta_Top=meio\r\n", 0.3}, {"Etiqueta_Top=\r\n", 0.3},        {"", 0.3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Linha.toStdString());
        Escrever("[Miscelaneas]\r\n" + c.Linha);
        EXPECT_DOUBLE_EQ(Config.GetEtiquetaTop(), c.Esperado);
    }
}

TEST_F(TLocalConfigTest, WritersStoreTheDocumentedText) {
    Config.GravarBool("Dispositivos.UsarBalanca", true);
    EXPECT_EQ(Bruto("Dispositivos", "UsarBalanca"), "1");
    Config.SetUsarCodBarras(false);
    EXPECT_EQ(Bruto("Dispositivos", "UsarCodBarras"), "0");
    Config.GravarFloat("Miscelaneas.Etiqueta_Left", 0.5);
    EXPECT_EQ(Bruto("Miscelaneas", "Etiqueta_Left"), "0,5");
    Config.SetEtiquetaBotton(1.0 / 3.0);
    EXPECT_EQ(Bruto("Miscelaneas", "Etiqueta_Botton"), "0,333333333333333");
    Config.SetSituacaoPadrao(-3);
    EXPECT_EQ(Bruto("Miscelaneas", "SituacaoPadrao"), "-3");
    Config.SetPastaSchemasNFe(QStringLiteral("D:\\Esquemas NF-e"));
    EXPECT_EQ(Bruto("NFe", "pasta_schemas"), "D:\\Esquemas NF-e");
    // Read back while the folder exists.
    const QString esquemas = Pasta.Arquivo(QStringLiteral("Esquemas NF-e"));
    ASSERT_TRUE(QDir().mkpath(esquemas));
    Config.SetPastaSchemasNFe(esquemas);
    EXPECT_EQ(Bruto("NFe", "pasta_schemas"), esquemas);
    EXPECT_EQ(Config.GetPastaSchemasNFe(), esquemas);
}

// The station's schema folder wins only while it is there: the old program's
// C:\schemas, a folder since removed or a blank line fall back to the schemas
// installed beside the program.
TEST_F(TLocalConfigTest, SchemaFolderOfTheStationWinsOnlyWhileItExists) {
    const QString propria = Pasta.Arquivo(QStringLiteral("meus esquemas"));
    ASSERT_TRUE(QDir().mkpath(propria));
    const QString aoLado = Pasta.Caminho() + QStringLiteral("/esquemas");
    const struct {
        const char* Linha;
        QString Esperada;
    } casos[] = {
        {"", aoLado},
        {"pasta_schemas=C:\\schemas", aoLado},
        {"pasta_schemas=   ", aoLado},
        {"pasta_schemas=/nao/existe", aoLado},
        {"pasta_schemas=<propria>", propria},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Linha);
        Escrever(("[NFe]\r\n" + QString::fromLatin1(c.Linha).replace(QStringLiteral("<propria>"), propria)).toUtf8());
        EXPECT_EQ(Config.GetPastaSchemasNFe(), c.Esperada);
    }
}

TEST_F(TLocalConfigTest, TextReaderTellsAbsentFromEmpty) {
    Escrever("[Balanca]\r\nPorta=\r\n");
    EXPECT_EQ(Config.GetPortaBalanca(), "");
    Escrever("[Balanca]\r\n");
    EXPECT_EQ(Config.GetPortaBalanca(), "COM2");
}

TEST_F(TLocalConfigTest, GettersOnAnEmptyFileGiveTheirDefaultsAndWriteNothing) {
    const QString pasta = Pasta.Caminho() + u'/';
    EXPECT_EQ(Config.GetTransactionParams(), "read_committed,no_rec_version,wait");
    EXPECT_EQ(Config.GetCompatibilidadeNF(), 3);
    EXPECT_TRUE(Config.GetFazerBackupAoSair());
    EXPECT_FALSE(Config.GetModoStandAlone());
    EXPECT_TRUE(Config.GetValidarIE());
    EXPECT_EQ(Config.GetImpPedSalvar(), -1);
    EXPECT_EQ(Config.GetImpOrcSalvar(), 0);
    EXPECT_EQ(Config.GetImprimirRomaneioAoFinalizarOS(), -1);
    EXPECT_EQ(Config.GetIndiceRelIdentPAFECF(), -1);
    EXPECT_EQ(Config.GetCodigoBarraTamPreco(), 3);
    EXPECT_TRUE(Config.GetCodBarrasBalancaPeso());
    EXPECT_TRUE(Config.GetEntregaDomicilio());
    EXPECT_EQ(Config.GetObservacaoPadraoRecibo(), "PAGAMENTO");
    EXPECT_EQ(Config.GetCNFQtdFormat(), "##0.000");
    EXPECT_EQ(Config.GetTipoAtlzPrecoDefault(), "M");
    EXPECT_EQ(Config.GetPastaSchemasNFe(), pasta + "esquemas");
#ifdef Q_OS_WIN
    EXPECT_EQ(Config.GetPastaUniDANFE(), "c:\\unidanfe\\");
#else
    EXPECT_EQ(Config.GetPastaUniDANFE(), PastaDoPrograma());
#endif
    EXPECT_EQ(Config.GetDiretorioBalanco(), pasta);
    EXPECT_EQ(Config.GetDiretorioBalancaPrix5(), pasta);

    EXPECT_EQ(Config.GetIdEstacao(), 1);
    EXPECT_TRUE(Config.GetUsarCodBarras());
    EXPECT_EQ(Config.GetLinhasAvancar(), 16);
    EXPECT_EQ(Config.GetPortaECF(), 1);
    EXPECT_EQ(Config.GetDigitosPreco(), 2);
    EXPECT_EQ(Config.GetIndiceRGComprovanteTEF(), -1);
    EXPECT_EQ(Config.GetIndiceCampoPesquisaProduto(), 1);
    EXPECT_TRUE(Config.GetVisualizarDANFE());
    EXPECT_TRUE(Config.GetPainelFavoritosVisivel());
    EXPECT_EQ(Config.GetValorAberturaCx(), "0");
    EXPECT_EQ(Config.GetQtdeCopiasDAMDFE(), 1);
    EXPECT_EQ(Config.GetCertificadoCurrentUser(), 2);
    EXPECT_DOUBLE_EQ(Config.GetEtiquetaCPURight(), 0.3);
    EXPECT_EQ(Config.GetBancoDados(), "");
    EXPECT_EQ(Config.GetPastaBackup(), "");
    EXPECT_EQ(Config.GetArquivoAuxiliarPAF(), "/usr/lib/qdhelper.phf");
    EXPECT_EQ(Config.GetArquivoBoletoFastReport(), pasta + "BoletoFR.fr3");
    EXPECT_EQ(Config.GetPastaLogosBancos(), pasta + "logos_bancos");

    EXPECT_EQ(Conteudo(), "");
}

TEST_F(TLocalConfigTest, FileValueWinsOverTheRegisteredDefault) {
    Escrever(
        "[Miscelaneas]\r\nAgrupaProdAuto=0\r\nImp_Ped_Salvar=1\r\nTipoAtlzPrecoDefault=D\r\n"
        "[Dispositivos]\r\nCodBarrasBalanca=pso\r\n[NFe]\r\nCertificadoCurrentUser=1\r\n");
    EXPECT_FALSE(Config.GetAgrupaProdAuto());
    EXPECT_EQ(Config.GetImpPedSalvar(), 1);
    EXPECT_EQ(Config.GetTipoAtlzPrecoDefault(), "D");
    EXPECT_TRUE(Config.GetCodBarrasBalancaPeso());
    EXPECT_EQ(Config.GetCertificadoCurrentUser(), 1);
    Escrever("[Dispositivos]\r\nCodBarrasBalanca=PRC\r\n");
    EXPECT_FALSE(Config.GetCodBarrasBalancaPeso());
}

// Any caller of LerXPadrao with a registered key gets the same default as
// the named getter, whatever the key's case; changing the bundle moves both.
TEST_F(TLocalConfigTest, RegisteredDefaultsAreSharedByEveryCaller) {
    EXPECT_TRUE(Config.LerBoolPadrao("miscelaneas.agrupaprodauto"));
    EXPECT_EQ(Config.LerIntegerPadrao("Separacao.ImprimirRomaneioAoFinalizar"), -1);
    EXPECT_EQ(Config.LerStringPadrao("TRANSACTION.PARAMS"), "read_committed,no_rec_version,wait");

    Config.Padroes().SetInteger("Separacao.ImprimirRomaneioAoFinalizar", 1);
    EXPECT_EQ(Config.GetImprimirRomaneioAoFinalizar(), 1);
    EXPECT_EQ(Config.LerIntegerPadrao("Separacao.ImprimirRomaneioAoFinalizar"), 1);
    EXPECT_EQ(Conteudo(), "");
}

TEST_F(TLocalConfigTest, UnregisteredKeyHasNoDefaultToReadWith) {
    EXPECT_THROW(Config.LerBoolPadrao("Dispositivos.UsarBalanca"), EConvertError);
    EXPECT_THROW(Config.LerIntegerPadrao("Estacao.ID"), EConvertError);
    EXPECT_EQ(Config.LerStringPadrao("Balanca.Porta"), "");
}

TEST_F(TLocalConfigTest, LogLevelNameReadsAsZeroThroughTheGetter) {
    Escrever("[log]\r\nlog_level=INFO\r\n");
    EXPECT_EQ(Config.GetLogLevel(), 0);
    EXPECT_EQ(Config.LerString("log.log_level", "INFO"), "INFO");
    Escrever("[log]\r\nlog_level=5\r\n");
    EXPECT_EQ(Config.GetLogLevel(), 5);
}

TEST_F(TLocalConfigTest, CustomerPersonalisationChangesTwoDefaults) {
    EXPECT_EQ(Config.GetImprimirCupomCaixa(), 1);  // no company settings yet
    int codCliente = 6;
    Config.SetFonteCodCliente([&] { return codCliente; });
    EXPECT_EQ(Config.GetImprimirCupomCaixa(), 0);
    EXPECT_FALSE(Config.GetImprimirCodClienteRecibo());
    codCliente = 21;
    EXPECT_EQ(Config.GetImprimirCupomCaixa(), 1);
    EXPECT_TRUE(Config.GetImprimirCodClienteRecibo());

    Escrever("[Miscelaneas]\r\nImprimirCupomCaixa=-1\r\n[Recibo]\r\nImprimirCodCliente=0\r\n");
    EXPECT_EQ(Config.GetImprimirCupomCaixa(), -1);
    EXPECT_TRUE(Config.GetImprimirCodClienteRecibo());  // 21 never reads the file
    codCliente = 6;
    EXPECT_EQ(Config.GetImprimirCupomCaixa(), -1);
    EXPECT_FALSE(Config.GetImprimirCodClienteRecibo());
}

TEST_F(TLocalConfigTest, FolderSettersRejectAMissingFolder) {
    const QString existente = Pasta.Caminho() + QStringLiteral("/balanco");
    ASSERT_TRUE(QDir().mkpath(existente));
    Config.SetDiretorioBalanco(existente);
    const QByteArray antes = Conteudo();

    const QString inexistente = Pasta.Caminho() + QStringLiteral("/nao existe");
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Config.SetDiretorioBalanco(inexistente); },
        QStringLiteral("O diretório (%1) selecionado é inválido").arg(inexistente)));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Config.SetDiretorioBalancaPrix5(inexistente); },
        QStringLiteral("O diretório (%1) selecionado é inválido").arg(inexistente)));
    EXPECT_EQ(Conteudo(), antes);
    EXPECT_EQ(Config.GetDiretorioBalanco(), existente);
}

// Read through the settings or read ahead from the file alone, the same
// login; the user defaults to the old program's, the password to none.
TEST_F(TLocalConfigTest, DatabaseLoginDefaultsToTheOldUserAndNoPassword) {
    EXPECT_EQ(Config.GetDbUser(), "QUINDORA");
    EXPECT_EQ(Config.GetDbPassword(), "");
    EXPECT_EQ(TLocalConfig::LerLogin(Arquivo()).Usuario, "QUINDORA");
    EXPECT_EQ(TLocalConfig::LerLogin(Arquivo()).Senha, "");
    Escrever("[Data Location]\r\ndb_user=SYSDBA\r\nDB_PASSWORD=outra#senha\r\n");
    EXPECT_EQ(Config.GetDbUser(), "SYSDBA");
    EXPECT_EQ(Config.GetDbPassword(), "outra#senha");
    EXPECT_EQ(TLocalConfig::LerLogin(Arquivo()).Usuario, "SYSDBA");
    EXPECT_EQ(TLocalConfig::LerLogin(Arquivo()).Senha, "outra#senha");
}

TEST_F(TLocalConfigTest, WritesAreSeenAtOnceByOtherObjectsOnTheFile) {
    TLocalConfig outro(Arquivo());
    TIniFile ini(Arquivo());

    Config.SetQtdeCopiasDANFE(3);
    EXPECT_EQ(outro.GetQtdeCopiasDANFE(), 3);
    EXPECT_EQ(ini.ReadInteger("miscelaneas", "qtdecopias_danfe", 0), 3);

    ini.WriteString("Estacao", "ID", "9");
    EXPECT_EQ(Config.GetIdEstacao(), 9);

    outro.SetFazerBackupAoSair(false);
    EXPECT_FALSE(Config.GetFazerBackupAoSair());
    outro.SetQtdeCopiasDANFE(4);
    EXPECT_EQ(Config.GetQtdeCopiasDANFE(), 4);
}

namespace tst_dmConfig_impl {

class GetLocalConfigTest : public ::testing::Test {
protected:
    ~GetLocalConfigTest() override {
        LiberarLocalConfig();
        ArquivoConfig = QString();
    }
    QdTeste::TPastaTemporaria Pasta;
};

}  // namespace tst_dmConfig_impl

using tst_dmConfig_impl::GetLocalConfigTest;

TEST_F(GetLocalConfigTest, OneInstanceOnArquivoConfig) {
    ArquivoConfig = Pasta.Arquivo(QStringLiteral("qd_config.ini"));
    QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=4\r\n");
    TLocalConfig& primeira = GetLocalConfig();
    EXPECT_EQ(&GetLocalConfig(), &primeira);
    EXPECT_EQ(primeira.GetIdEstacao(), 4);
}

TEST_F(GetLocalConfigTest, NeedsTheLoaderFirst) { EXPECT_THROW(GetLocalConfig(), EAssertionFailed); }
