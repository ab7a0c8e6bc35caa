#include <KitDFe.h>
#include <KitDFeConfiguracoes.h>
#include <KitDFeUtil.h>
#include <dfeConversao.h>

#include <IniFiles.h>
#include <QdTesting.h>
#include <ztFunc.h>

#include <QDir>

namespace tst_KitDFeConfiguracoes_impl {

// The program folder pointed at a private folder for the test's life.
class TConfiguracoesTest : public ::testing::Test {
protected:
    TConfiguracoesTest() { DefinirPastaDoPrograma(Programa.Caminho()); }
    ~TConfiguracoesTest() override { DefinirPastaDoPrograma(QString()); }
    QString NoPrograma(const QString& Nome) const { return Programa.Caminho() + u'/' + Nome; }

    QdTeste::TPastaTemporaria Programa;
    TKitDFe Kit;
    TConfiguracoes& Conf = Kit.Configuracoes();
};

TMemIniFile IniDeTexto(const QString& Texto) {
    TStringList linhas;
    linhas.SetText(Texto);
    TMemIniFile ini;
    ini.SetStrings(linhas);
    return ini;
}

}  // namespace tst_KitDFeConfiguracoes_impl

using tst_KitDFeConfiguracoes_impl::TConfiguracoesTest;

TEST_F(TConfiguracoesTest, NewConfigurationHasTheDocumentedDefaults) {
    struct {
        const char* Opcao;
        QVariant Atual, Esperado;
    } const casos[] = {
        {"Ambiente", int(Conf.WebServices().Ambiente()), int(taHomologacao)},
        {"AmbienteCodigo", Conf.WebServices().AmbienteCodigo(), 2},
        {"UF", Conf.WebServices().UF(), QStringLiteral("SP")},
        {"UFCodigo", Conf.WebServices().UFCodigo(), 35},
        {"Tentativas", Conf.WebServices().Tentativas(), 5},
        {"IntervaloTentativas", Conf.WebServices().IntervaloTentativas(), 1000u},
        {"TimeOut", Conf.WebServices().TimeOut(), 5000},
        {"SSLType", int(Conf.WebServices().SSLType()), int(LT_TLSv1_2)},
        {"QuebradeLinha", Conf.WebServices().QuebradeLinha(), QStringLiteral("|")},
        {"NomeRecursoServicos", Conf.WebServices().NomeRecursoServicos(), QStringLiteral("KitServicos")},
        {"SalvarWS", Conf.WebServices().Salvar(), false},
        {"FormatoAlerta", Conf.Geral().FormatoAlerta(),
         QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.")},
        {"FormaEmissaoCodigo", Conf.Geral().FormaEmissaoCodigo(), 1},
        {"SSLLib", int(Conf.Geral().SSLLib()), int(libNone)},
        {"RetirarAcentos", Conf.Geral().RetirarAcentos(), true},
        {"IdentarXML", Conf.Geral().IdentarXML(), false},
        {"VerificarValidade", Conf.Certificados().VerificarValidade(), true},
        {"PathSalvar", Conf.Arquivos().PathSalvar(), NoPrograma(QStringLiteral("Docs/"))},
        {"PathSchemas", Conf.Arquivos().PathSchemas(), NoPrograma(QStringLiteral("Schemas/"))},
        {"IniServicos", Conf.Arquivos().IniServicos(), NoPrograma(QStringLiteral("KitServicos.ini"))},
        {"SalvarArq", Conf.Arquivos().Salvar(), true},
        {"SepararPorMes", Conf.Arquivos().SepararPorMes(), false},
        {"IdCSRT", Conf.RespTec().IdCSRT(), 0},
        {"SessaoIni", Conf.SessaoIni(), QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Opcao);
        EXPECT_EQ(c.Atual, c.Esperado);
    }
    EXPECT_EQ(Conf.Owner(), &Kit);
}

TEST(TConfiguracoes, WithoutComponentThePathsStayEmpty) {
    TConfiguracoes conf;
    EXPECT_EQ(conf.Arquivos().PathSalvar(), QString());
    EXPECT_EQ(conf.Arquivos().IniServicos(), QString());
    EXPECT_EQ(conf.SSL(), nullptr);
    conf.Arquivos().SetAdicionarLiteral(true);
    EXPECT_EQ(conf.Arquivos().GetPath(QString(), QStringLiteral("NFe")), QStringLiteral("NFe/"));  // never the root
}

TEST_F(TConfiguracoesTest, SettersCorrectOrIgnoreBadValues) {
    TWebServicesConf& ws = Conf.WebServices();
    ws.SetTentativas(0);
    EXPECT_EQ(ws.Tentativas(), 5);
    ws.SetTentativas(-3);
    EXPECT_EQ(ws.Tentativas(), 5);
    ws.SetTentativas(2);
    EXPECT_EQ(ws.Tentativas(), 2);
    ws.SetIntervaloTentativas(200);
    EXPECT_EQ(ws.IntervaloTentativas(), 1000u);
    ws.SetIntervaloTentativas(1500);
    EXPECT_EQ(ws.IntervaloTentativas(), 1500u);
    for (const char* uf : {"XX", "EX", "sp", ""}) {
        ws.SetUF(QString::fromLatin1(uf));
        EXPECT_EQ(ws.UF(), QStringLiteral("SP")) << uf;
    }
    ws.SetUF(QStringLiteral("RJ"));
    EXPECT_EQ(ws.UFCodigo(), 33);

    Conf.Geral().SetFormatoAlerta(QStringLiteral("sem marcas"));
    EXPECT_EQ(Conf.Geral().FormatoAlerta(), QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%."));
    Conf.Geral().SetFormatoAlerta(QStringLiteral("%MSG% em %TAG%"));
    EXPECT_EQ(Conf.Geral().FormatoAlerta(), QStringLiteral("%MSG% em %TAG%"));
    Conf.Geral().SetFormaEmissao(teOffLine);
    EXPECT_EQ(Conf.Geral().FormaEmissaoCodigo(), 9);

    Conf.Certificados().SetNumeroSerie(QStringLiteral(" 4a 5B c6 "));
    EXPECT_EQ(Conf.Certificados().NumeroSerie(), QStringLiteral("4A5BC6"));
}

TEST_F(TConfiguracoesTest, SSLLibFollowsTheCombinationOfLibraries) {
    TGeralConf& g = Conf.Geral();
    g.SetSSLCryptLib(cryOpenSSL);
    EXPECT_EQ(g.SSLLib(), libCustom);
    g.SetSSLHttpLib(httpOpenSSL);
    g.SetSSLXmlSignLib(xsLibXml2);
    EXPECT_EQ(g.SSLLib(), libOpenSSL);
    g.SetSSLHttpLib(httpWinHttp);
    EXPECT_EQ(g.SSLLib(), libCustom);

    struct {
        TSSLLib Lib;
        TSSLCryptLib Crypt;
        TSSLHttpLib Http;
        TSSLXmlSignLib XmlSign;
    } const tabela[] = {
        {libCapicom, cryCapicom, httpWinINet, xsMsXmlCapicom},
        {libCapicomDelphiSoap, cryCapicom, httpIndy, xsMsXmlCapicom},
        {libWinCrypt, cryWinCrypt, httpWinHttp, xsLibXml2},
        {libCustom, cryWinCrypt, httpWinHttp, xsLibXml2},  // keeps what it had
        {libNone, cryNone, httpNone, xsNone},
    };
    for (const auto& c : tabela) {
        SCOPED_TRACE(int(c.Lib));
        g.SetSSLLib(c.Lib);
        EXPECT_EQ(g.SSLLib(), c.Lib);
        EXPECT_EQ(g.SSLCryptLib(), c.Crypt);
        EXPECT_EQ(g.SSLHttpLib(), c.Http);
        EXPECT_EQ(g.SSLXmlSignLib(), c.XmlSign);
        EXPECT_EQ(Kit.SSL().SSLHttpLib, c.Http);  // handed to the transport holder
    }
}

TEST_F(TConfiguracoesTest, OptionsReachTheTransportHolder) {
    Conf.WebServices().SetProxyHost(QStringLiteral("proxy.local"));
    Conf.WebServices().SetTimeOut(9000);
    Conf.Certificados().SetSenha(QStringLiteral("segredo"));
    Conf.Certificados().SetArquivoPFX(QStringLiteral("/cert/a1.pfx"));
    EXPECT_EQ(Kit.SSL().ProxyHost, QStringLiteral("proxy.local"));
    EXPECT_EQ(Kit.SSL().TimeOut, 9000);
    EXPECT_EQ(Kit.SSL().Senha, QStringLiteral("segredo"));
    EXPECT_EQ(Kit.SSL().ArquivoPFX, QStringLiteral("/cert/a1.pfx"));
    EXPECT_EQ(Conf.Certificados().Senha(), QStringLiteral("segredo"));
}

TEST_F(TConfiguracoesTest, SepararPorDiaAndSepararPorMesGoTogether) {
    TArquivosConf& a = Conf.Arquivos();
    a.SetSepararPorDia(true);
    EXPECT_TRUE(a.SepararPorMes());
    a.SetSepararPorMes(false);
    EXPECT_FALSE(a.SepararPorDia());
    EXPECT_FALSE(a.SepararPorMes());
}

// The secrets (passwords, the PFX data with its private key, the CSRT) never
// reach the INI; everything else comes back as written.
TEST_F(TConfiguracoesTest, IniRoundTripLeavesSecretsOut) {
    Conf.SetSessaoIni(QStringLiteral("NFe"));
    Conf.Geral().SetSSLLib(libOpenSSL);
    Conf.Geral().SetFormaEmissao(teSVCAN);
    Conf.Geral().SetSalvar(false);
    Conf.Geral().SetIdentarXML(true);
    Conf.WebServices().SetUF(QStringLiteral("PR"));
    Conf.WebServices().SetAmbiente(taProducao);
    Conf.WebServices().SetProxyHost(QStringLiteral("proxy.local"));
    Conf.WebServices().SetProxyUser(QStringLiteral("ana"));
    Conf.WebServices().SetProxyPass(QStringLiteral("pxpass"));
    Conf.WebServices().SetTentativas(8);
    Conf.WebServices().SetQuebradeLinha(QStringLiteral(";"));
    Conf.WebServices().TimeZoneConf().ModoDeteccao = tzManual;
    Conf.WebServices().TimeZoneConf().TimeZoneStr = QStringLiteral("-04:00");
    Conf.Certificados().SetSenha(QStringLiteral("segredo"));
    Conf.Certificados().SetDadosPFX(QByteArray("PFX\0bin", 7));
    Conf.Certificados().SetNumeroSerie(QStringLiteral("ab12"));
    Conf.Arquivos().SetSepararPorDia(true);
    Conf.Arquivos().DownloadDFe().PathDownload = QStringLiteral("/dados/down");
    Conf.RespTec().SetIdCSRT(7);
    Conf.RespTec().SetCSRT(QStringLiteral("G8063VRT"));
    TMemIniFile ini;
    Conf.GravarIni(ini);

    EXPECT_FALSE(ini.ValueExists(QStringLiteral("DFe"), QStringLiteral("Senha")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Proxy"), QStringLiteral("Senha")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("DFe"), QStringLiteral("DadosPFX")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("NFe"), QStringLiteral("CSRT")));
    TStringList texto;
    ini.GetStrings(texto);
    for (const char* segredo : {"segredo", "pxpass", "G8063VRT", "UEZYAGJpbg=="}) {
        SCOPED_TRACE(segredo);
        EXPECT_FALSE(texto.Text().contains(QLatin1StringView(segredo)));
    }
    EXPECT_EQ(ini.ReadString(QStringLiteral("NFe"), QStringLiteral("SalvarGer"), QString()), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("NFe"), QStringLiteral("FormaEmissao"), QString()), QStringLiteral("5"));

    TKitDFe outro;
    TConfiguracoes& lida = outro.Configuracoes();
    lida.SetSessaoIni(QStringLiteral("NFe"));
    lida.LerIni(ini);
    EXPECT_EQ(lida.Geral().SSLLib(), libOpenSSL);
    EXPECT_EQ(lida.Geral().FormaEmissao(), teSVCAN);
    EXPECT_FALSE(lida.Geral().Salvar());
    EXPECT_TRUE(lida.Geral().IdentarXML());
    EXPECT_EQ(lida.WebServices().UF(), QStringLiteral("PR"));
    EXPECT_EQ(lida.WebServices().Ambiente(), taProducao);
    EXPECT_EQ(lida.WebServices().ProxyUser(), QStringLiteral("ana"));
    EXPECT_EQ(lida.WebServices().ProxyPass(), QString());
    EXPECT_EQ(lida.WebServices().Tentativas(), 8);
    EXPECT_EQ(lida.WebServices().QuebradeLinha(), QStringLiteral(";"));
    EXPECT_EQ(lida.WebServices().TimeZoneConf().ModoDeteccao, tzManual);
    EXPECT_EQ(lida.WebServices().TimeZoneConf().TimeZoneStr, QStringLiteral("-04:00"));
    EXPECT_EQ(lida.Certificados().Senha(), QString());
    EXPECT_EQ(lida.Certificados().DadosPFX(), QByteArray());
    EXPECT_EQ(lida.Certificados().NumeroSerie(), QStringLiteral("AB12"));
    EXPECT_TRUE(lida.Arquivos().SepararPorDia());
    EXPECT_TRUE(lida.Arquivos().SepararPorMes());
    EXPECT_EQ(lida.Arquivos().PathSalvar(), NoPrograma(QStringLiteral("Docs/")));
    EXPECT_EQ(lida.Arquivos().DownloadDFe().PathDownload, QStringLiteral("/dados/down"));
    EXPECT_EQ(lida.RespTec().IdCSRT(), 7);
    EXPECT_EQ(lida.RespTec().CSRT(), QString());
}

// Without SessaoIni only the shared sections are written.
TEST_F(TConfiguracoesTest, IniWithoutSessionWritesOnlySharedSections) {
    TMemIniFile ini;
    Conf.GravarIni(ini);
    TStringList secoes;
    ini.ReadSections(secoes);
    EXPECT_EQ(secoes.ToStringList(), QStringList({QStringLiteral("DFe"), QStringLiteral("Proxy")}));
}

// Files written by the old program hold the secrets: they still load.
TEST_F(TConfiguracoesTest, OldIniWithSecretsStillLoads) {
    struct {
        const char* ChaveCriptIni;
        const char* Texto;
    } const casos[] = {
        // both scrambled with the key "chave"
        {"chave",
         "[DFe]\r\nSenha=EA0GBAAHBw==\r\nDadosPFX=UEZYAGJpbg==\r\n[Proxy]\r\nServidor=proxy.local\r\n"
         "Senha=ExARFxYQ\r\n[NFe]\r\nIdCSRT=7\r\nCSRT=G8063VRT\r\n"},
        // no key: the certificate's in plain Base64, the proxy's scrambled with the host
        {"",
         "[DFe]\r\nSenha=c2VncmVkbw==\r\nDadosPFX=UEZYAGJpbg==\r\n[Proxy]\r\nServidor=proxy.local\r\n"
         "Senha=AAofGQpd\r\n[NFe]\r\nIdCSRT=7\r\nCSRT=G8063VRT\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ChaveCriptIni);
        TKitDFe kit;
        kit.Configuracoes().SetChaveCriptIni(QString::fromLatin1(c.ChaveCriptIni));
        kit.Configuracoes().SetSessaoIni(QStringLiteral("NFe"));
        kit.Configuracoes().LerIni(tst_KitDFeConfiguracoes_impl::IniDeTexto(QString::fromLatin1(c.Texto)));
        EXPECT_EQ(kit.Configuracoes().Certificados().Senha(), QStringLiteral("segredo"));
        EXPECT_EQ(kit.Configuracoes().WebServices().ProxyPass(), QStringLiteral("pxpass"));
        EXPECT_EQ(kit.Configuracoes().Certificados().DadosPFX(), QByteArray("PFX\0bin", 7));
        EXPECT_EQ(kit.Configuracoes().RespTec().IdCSRT(), 7);
        EXPECT_EQ(kit.Configuracoes().RespTec().CSRT(), QStringLiteral("G8063VRT"));
    }
}

TEST_F(TConfiguracoesTest, CopiarCopiesEveryGroup) {
    TKitDFe origem;
    TConfiguracoes& o = origem.Configuracoes();
    o.Geral().SetRetirarAcentos(false);
    o.WebServices().SetUF(QStringLiteral("BA"));
    o.Certificados().SetSenha(QStringLiteral("s1"));
    o.Arquivos().SetPathSalvar(QStringLiteral("/x/"));
    o.RespTec().SetIdCSRT(3);
    Conf.Copiar(o);
    EXPECT_FALSE(Conf.Geral().RetirarAcentos());
    EXPECT_EQ(Conf.WebServices().UF(), QStringLiteral("BA"));
    EXPECT_EQ(Conf.Certificados().Senha(), QStringLiteral("s1"));
    EXPECT_EQ(Conf.Arquivos().PathSalvar(), QStringLiteral("/x/"));
    EXPECT_EQ(Conf.RespTec().IdCSRT(), 3);
}

// The pinned clock reads 13/12/2026.
TEST_F(TConfiguracoesTest, GetPathBuildsTheFolderLevels) {
    const QString base = Programa.Caminho() + QStringLiteral("/base");
    Kit.SSL().CertCNPJ = QStringLiteral("99.888.777/0001-66");
    struct {
        const char* Caso;
        bool CNPJ, IE, Modelo, Ano, Mes, Dia, Literal;
        QList<TTagOrdenacaoPath> Ordem;
        const char* DocCNPJ;
        TDateTime Data;
        const char* Esperado;
    } const casos[] = {
        {"nothing", false, false, false, false, false, false, false, {}, "", 0, "base/"},
        {"all flags",
         true,
         true,
         true,
         true,
         true,
         true,
         true,
         {},
         "11.222.333/0001-81",
         0,
         "base/11222333000181/123456789110/55/2026/12/13/NFe/"},
        {"month without year", false, false, false, false, true, false, false, {}, "", 0, "base/202612/"},
        {"date given",
         false,
         false,
         false,
         true,
         true,
         true,
         false,
         {},
         "",
         EncodeDate(2025, 1, 5),
         "base/2025/01/05/"},
        {"certificate CNPJ", true, false, false, false, false, false, false, {}, "", 0, "base/99888777000166/"},
        {"explicit order",
         true,
         false,
         false,
         true,
         false,
         false,
         false,
         {opData, opCNPJ},
         "11222333000181",
         0,
         "base/2026/11222333000181/"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TArquivosConf& a = Conf.Arquivos();
        a.SetSepararPorCNPJ(c.CNPJ);
        a.SetSepararPorIE(c.IE);
        a.SetSepararPorModelo(c.Modelo);
        a.SetSepararPorAno(c.Ano);
        a.SetSepararPorMes(c.Mes);
        a.SetSepararPorDia(c.Dia);
        a.SetAdicionarLiteral(c.Literal);
        a.OrdenacaoPath() = c.Ordem;
        const QString pasta = a.GetPath(base, QStringLiteral("NFe"), QString::fromLatin1(c.DocCNPJ),
                                        QStringLiteral("123.456.789.110"), c.Data, QStringLiteral("55"));
        EXPECT_EQ(pasta, Programa.Caminho() + u'/' + QString::fromLatin1(c.Esperado));
        EXPECT_TRUE(QDir(pasta).exists());
    }
}

TEST_F(TConfiguracoesTest, GetPathVariantsForLiteralDownloadAndEvents) {
    TArquivosConf& a = Conf.Arquivos();
    a.SetAdicionarLiteral(true);
    // a folder that already ends with the literal gets no second one
    EXPECT_EQ(a.GetPath(Programa.Caminho() + QStringLiteral("/NFe"), QStringLiteral("NFe")),
              NoPrograma(QStringLiteral("NFe/")));
    // no Pasta: PathSalvar
    EXPECT_EQ(a.GetPath(QString(), QStringLiteral("NFe")), NoPrograma(QStringLiteral("Docs/NFe/")));

    a.DownloadDFe().SepararPorNome = true;
    // a name from data stays one level inside the download folder
    EXPECT_EQ(a.GetPathDownload(QStringLiteral("../../etc")), NoPrograma(QStringLiteral("Docs/.._.._etc/Down/")));
    EXPECT_EQ(a.DownloadDFe().PathDownload, NoPrograma(QStringLiteral("Docs/")));
    EXPECT_EQ(a.GetPathEvento(TtpEvento::Cancelamento), NoPrograma(QStringLiteral("Docs/Evento/110111/")));
}

// Blanks around a dot name used to be trimmed after the check, so the level
// became ".." and the folder one level above the download folder.
TEST_F(TConfiguracoesTest, GetPathDownloadNeverClimbsOutOfItsFolder) {
    TArquivosConf& a = Conf.Arquivos();
    a.SetAdicionarLiteral(true);
    a.DownloadDFe().SepararPorNome = true;
    for (const char* nome : {" ..", "..\t", "\t.. ", " .", ". \r\n"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(a.GetPathDownload(QString::fromLatin1(nome)), NoPrograma(QStringLiteral("Docs/Down/")));
    }
    EXPECT_EQ(a.GetPathDownload(QStringLiteral(" ...")), NoPrograma(QStringLiteral("Docs/.../Down/")));
}
