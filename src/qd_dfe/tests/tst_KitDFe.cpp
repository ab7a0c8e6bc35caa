#include <KitDFe.h>
#include <KitDFeException.h>
#include <KitDFeUtil.h>

#include <QdTesting.h>
#include <ztFunc.h>

#include <QDir>
#include <QFile>

namespace tst_KitDFe_impl {

class TKitDFeTest : public ::testing::Test {
protected:
    TKitDFeTest() { DefinirPastaDoPrograma(Programa.Caminho()); }
    ~TKitDFeTest() override { DefinirPastaDoPrograma(QString()); }
    QString NoPrograma(const QString& Nome) const { return Programa.Caminho() + u'/' + Nome; }
    void Tabela(const QString& Texto) { Kit.Configuracoes().WebServices().Params().SetText(Texto); }

    QdTeste::TPastaTemporaria Programa;
    TKitDFe Kit;
};

// Names of the official NF-e schema packages.
const char* const NomesDeEsquemas[] = {
    "consReciNFe_v3.10.xsd", "consReciNFe_v4.00.xsd",         "leiauteNFe_v3.10.xsd",
    "leiauteNFe_v4.00.xsd",  "procEventoNFe_v1.00.xsd",       "procEventoNFe_v99.99.xsd",
    "e110111_v1.00.xsd",     "xmldsig-core-schema_v1.01.xsd", "nfe_v4.00.xsd",
};

class TKitMailFake : public TKitMail {
public:
    void Clear() override { Passos << QStringLiteral("Clear"); }
    void AddAddress(const QString& Email) override { Passos << QStringLiteral("Para ") + Email; }
    void AddCC(const QString& Email) override { Passos << QStringLiteral("CC ") + Email; }
    void AddBCC(const QString& Email) override { Passos << QStringLiteral("CCO ") + Email; }
    void AddReplyTo(const QString& Email) override { Passos << QStringLiteral("Resp ") + Email; }
    void SetSubject(const QString& Assunto) override { Passos << QStringLiteral("Assunto ") + Assunto; }
    void SetBody(const QString& Corpo, const QString& CorpoTexto) override {
        Passos << QStringLiteral("Corpo ") + Corpo;
    }
    void AddAttachment(const QByteArray& Dados, const QString& NomeArquivo) override {
        Passos << QStringLiteral("Anexo ") + NomeArquivo + u' ' + QString::fromLatin1(Dados);
    }
    void AddAttachmentFile(const QString& Arquivo) override { Passos << QStringLiteral("Arquivo ") + Arquivo; }
    void Send() override { Passos << QStringLiteral("Send"); }
    QStringList Passos;
};

}  // namespace tst_KitDFe_impl

using tst_KitDFe_impl::TKitDFeTest;

TEST_F(TKitDFeTest, LocalizarSchemaTakesTheClosestVersionNotAbove) {
    const QString pasta = NoPrograma(QStringLiteral("Schemas/"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    for (const char* nome : tst_KitDFe_impl::NomesDeEsquemas)
        QdTeste::GravarArquivo(pasta + QLatin1StringView(nome), {});
    struct {
        const char* Nome;
        double Pedida;
        const char* Arquivo;
        double Achada;
    } const casos[] = {
        {"consReciNFe", 4.00, "consReciNFe_v4.00.xsd", 4.00},
        {"consReciNFe", 3.50, "consReciNFe_v3.10.xsd", 3.10},
        {"consReciNFe", 9.00, "consReciNFe_v4.00.xsd", 4.00},
        {"consReciNFe", 3.00, "", 0},
        {"procEventoNFe", 50, "procEventoNFe_v1.00.xsd", 1.00},
        {"procEventoNFe", 99.99, "procEventoNFe_v99.99.xsd", 99.99},
        {"leiauteNFe", 0, "", 0},  // without a version only "leiauteNFe.xsd" would do
        {"e110111", 1.00, "e110111_v1.00.xsd", 1.00},
        {"consStatServ", 4.00, "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Nome) + " " + std::to_string(c.Pedida));
        double versao = c.Pedida;
        const QString arquivo = Kit.LocalizarSchema(QString::fromLatin1(c.Nome), versao);
        EXPECT_EQ(arquivo, *c.Arquivo ? pasta + QLatin1StringView(c.Arquivo) : QString());
        EXPECT_DOUBLE_EQ(versao, c.Achada);
    }
}

TEST_F(TKitDFeTest, LocalizarSchemaRereadsWhenTheFolderChanges) {
    QdTeste::TPastaTemporaria vazia, outra;
    Kit.Configuracoes().Arquivos().SetPathSchemas(vazia.Caminho());
    double versao = 4.00;
    EXPECT_TRUE(QdTeste::Lanca<EKitDFeException>(
        [&] { Kit.LocalizarSchema(QStringLiteral("nfe"), versao); },
        QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: \r\n") + vazia.Caminho() + u'/'));
    QdTeste::GravarArquivo(outra.Arquivo(QStringLiteral("nfe_v4.00.xsd")), {});
    Kit.Configuracoes().Arquivos().SetPathSchemas(outra.Caminho());
    versao = 4.00;
    EXPECT_EQ(Kit.LocalizarSchema(QStringLiteral("nfe"), versao), outra.Arquivo(QStringLiteral("nfe_v4.00.xsd")));
}

TEST(TKitDFe, VersionTexts) {
    TKitDFe kit;
    EXPECT_EQ(kit.VersaoParaTexto(4), QStringLiteral("4.00"));
    EXPECT_EQ(kit.VersaoParaTexto(3.1), QStringLiteral("3.10"));
    EXPECT_EQ(kit.VersaoParaTexto(0), QString());
    EXPECT_EQ(kit.VersaoParaTexto(-1), QString());
    EXPECT_DOUBLE_EQ(kit.TextoParaVersao(QStringLiteral("3.10")), 3.1);  // "." whatever the locale
    EXPECT_DOUBLE_EQ(kit.TextoParaVersao(QStringLiteral("x")), 0);
    EXPECT_DOUBLE_EQ(kit.VersaoDoArquivoSchema(QStringLiteral("/a/procEventoNFe_v99.99.xsd")), 99.99);
}

namespace tst_KitDFe_impl {

const char* const TabelaDeEnderecos =
    "[NFe_SP_H]\r\n"
    "NFeAutorizacao_4.00=https://sp/aut4\r\n"
    "NFeAutorizacao_3.10=https://sp/aut3\r\n"
    "NfeStatusServico=https://sp/status\r\n"
    "WSDL=WSDL_SP\r\n"
    "SoapAction=SOAP_SP\r\n"
    "[WSDL_SP]\r\n"
    "NFeAutorizacao_4.00=https://sp/aut4?wsdl\r\n"
    "[SOAP_SP]\r\n"
    "NFeAutorizacao_4.00=http://soap/aut\r\n"
    "[NFe_AC_H]\r\n"
    "Usar=NFe_SVRS_H\r\n"
    "[NFe_SVRS_H]\r\n"
    "NFeAutorizacao_4.00=https://svrs/aut4\r\n"
    "[NFe_RR_H]\r\n"
    "Usar=NFe_RR2_H\r\n"
    "[NFe_RR2_H]\r\n"
    "Usar=NFe_RR_H\r\n"
    "[NFe_AP_H]\r\n"
    "Usar=NFe_XX_H\r\n"
    "[NFe_PA_H]\r\n"
    "Outro=1\r\n";

}  // namespace tst_KitDFe_impl

TEST_F(TKitDFeTest, LerServicoDeParamsFindsVersionedAddresses) {
    Tabela(QString::fromLatin1(tst_KitDFe_impl::TabelaDeEnderecos));
    struct {
        const char* UF;
        const char* Servico;
        double Pedida;
        const char* URL;
        double Achada;
        const char* WSDL;
        const char* Soap;
    } const casos[] = {
        {"SP", "NFeAutorizacao", 4.00, "https://sp/aut4", 4.00, "https://sp/aut4?wsdl", "http://soap/aut"},
        {"SP", "NFeAutorizacao", 3.50, "https://sp/aut3", 3.10, "", ""},
        {"SP", "NFeAutorizacao", 5.00, "https://sp/aut4", 4.00, "https://sp/aut4?wsdl", "http://soap/aut"},
        {"SP", "NfeStatusServico", 4.00, "https://sp/status", 0, "", ""},   // the unversioned key
        {"AC", "NFeAutorizacao", 4.00, "https://svrs/aut4", 4.00, "", ""},  // redirected by "Usar"
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.UF) + " " + c.Servico);
        double versao = c.Pedida;
        QString url, wsdl, soap;
        Kit.LerServicoDeParams(QStringLiteral("NFe"), QString::fromLatin1(c.UF), true, QString::fromLatin1(c.Servico),
                               versao, url, wsdl, soap);
        EXPECT_EQ(url, QString::fromLatin1(c.URL));
        EXPECT_DOUBLE_EQ(versao, c.Achada);
        EXPECT_EQ(wsdl, QString::fromLatin1(c.WSDL));
        EXPECT_EQ(soap, QString::fromLatin1(c.Soap));
    }
    EXPECT_EQ(
        Kit.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("SP"), true, QStringLiteral("NFeAutorizacao"), 3.5),
        QStringLiteral("https://sp/aut3"));
    EXPECT_DOUBLE_EQ(
        Kit.LerVersaoDeParams(QStringLiteral("NFe"), QStringLiteral("SP"), true, QStringLiteral("NFeAutorizacao"), 3.5),
        3.10);
}

TEST_F(TKitDFeTest, LerServicoDeParamsReportsBrokenTables) {
    Tabela(QString::fromLatin1(tst_KitDFe_impl::TabelaDeEnderecos));
    struct {
        const char* Modelo;
        const char* UF;
        bool Homologacao;
        const char* Mensagem;
    } const casos[] = {
        {"", "SP", true, "ModeloDFe não pode ser vazio"},
        {"NFe", "", true, "UF não pode ser vazia"},
        {"NFe", "RR", true, "Redirecionamento circular detectado: Sessão \"NFe_RR_H\" no arquivo \"KitServicos\""},
        {"NFe", "AP", true, "Sessão \"NFe_XX_H\", não encontrada no arquivo \"KitServicos\""},
        {"NFe", "SP", false, "Sessão \"NFe_SP_P\", não encontrada no arquivo \"KitServicos\""},
        {"NFe", "PA", true,
         "URL para o serviço \"NFeAutorizacao\" não encontrada na sessão \"NFe_PA_H\" no arquivo \"KitServicos\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        double versao = 4.00;
        QString url, wsdl, soap;
        EXPECT_TRUE(QdTeste::Lanca<EKitDFeException>(
            [&] {
                Kit.LerServicoDeParams(QString::fromLatin1(c.Modelo), QString::fromLatin1(c.UF), c.Homologacao,
                                       QStringLiteral("NFeAutorizacao"), versao, url, wsdl, soap);
            },
            QString::fromUtf8(c.Mensagem)));
    }
}

// With no Params the table comes from the file IniServicos in the program folder.
TEST_F(TKitDFeTest, AddressTableIsReadFromIniServicos) {
    QdTeste::GravarArquivo(NoPrograma(QStringLiteral("KitServicos.ini")),
                           "[NFe_MG_P]\r\nNfeConsultaCadastro_4.00=https://mg/cad\r\n");
    EXPECT_EQ(Kit.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("MG"), false,
                                 QStringLiteral("NfeConsultaCadastro"), 4.00),
              QStringLiteral("https://mg/cad"));
    EXPECT_EQ(Kit.Configuracoes().WebServices().Params().Count(), 2);
}

TEST_F(TKitDFeTest, GravarWritesUtf8WithItsDeclaration) {
    const QByteArray declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    struct {
        const char* Caso;
        QString Conteudo;
        QByteArray Gravado;
    } const casos[] = {
        {"declared utf-8", QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><a>ç</a>"),
         "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>\xc3\xa7</a>"},
        {"another encoding", QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>ç</a>"),
         declaracao + "<a>\xc3\xa7</a>"},
        {"no declaration", QStringLiteral("<a>x<-><->y</a>"), declaracao + "<a>xy</a>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        ASSERT_TRUE(Kit.Gravar(QStringLiteral("nota.xml"), c.Conteudo, true, Programa.Caminho()));
        EXPECT_EQ(QdTeste::LerArquivo(NoPrograma(QStringLiteral("nota.xml"))), c.Gravado);
    }
    // no folder given: PathSalvar, created when missing; a name with a folder keeps it
    EXPECT_TRUE(Kit.Gravar(QStringLiteral("b.xml"), QStringLiteral("<b/>")));
    EXPECT_TRUE(QFile::exists(NoPrograma(QStringLiteral("Docs/b.xml"))));
    EXPECT_TRUE(Kit.Gravar(NoPrograma(QStringLiteral("c.xml")), QStringLiteral("<c/>"), true, QStringLiteral("/nada")));
    EXPECT_TRUE(QFile::exists(NoPrograma(QStringLiteral("c.xml"))));
}

TEST_F(TKitDFeTest, GravarErrorsGoToTheLogAndMayBeHandled) {
    QStringList log;
    bool tratar = false;
    Kit.OnGerarLog = [&](const QString& Mensagem, bool& Tratado) {
        log << Mensagem;
        Tratado = tratar;
    };
    EXPECT_TRUE(QdTeste::Lanca<EKitDFeException>([&] { Kit.Gravar(QStringLiteral("/pasta/"), QStringLiteral("<a/>")); },
                                                 QStringLiteral("Nome de arquivo não informado")));
    EXPECT_EQ(log, QStringList{QStringLiteral("ERRO: Nome de arquivo não informado")});

    // a file where the folder should be: the write fails
    QdTeste::GravarArquivo(NoPrograma(QStringLiteral("ocupado")), "x");
    try {
        Kit.Gravar(QStringLiteral("d.xml"), QStringLiteral("<d/>"), true, NoPrograma(QStringLiteral("ocupado")));
        ADD_FAILURE() << "nothing was raised";
    } catch (const EKitDFeException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao salvar.\r\n"))) << e.Message().toStdString();
        EXPECT_EQ(log.back(), QStringLiteral("ERRO: ") + e.Message());
    }
    tratar = true;
    EXPECT_FALSE(Kit.Gravar(QString(), QStringLiteral("<a/>")));
}

TEST(TKitDFe, EnviarEmailNeedsTheMailComponent) {
    TKitDFe kit;
    EXPECT_TRUE(QdTeste::Lanca<EKitDFeException>(
        [&] { kit.EnviarEmail(QStringLiteral("a@b.com"), QStringLiteral("NF-e"), QStringLiteral("Segue")); },
        QStringLiteral("Componente KitMail não associado")));

    tst_KitDFe_impl::TKitMailFake mail;
    kit.SetMAIL(&mail);
    const QByteArray xml = "<nfeProc/>";
    kit.EnviarEmail(QStringLiteral("a@b.com"), QStringLiteral("NF-e"), QStringLiteral("Segue"),
                    {QStringLiteral("c@d.com")}, {QStringLiteral("/tmp/danfe.pdf")}, &xml, QStringLiteral("n.xml"),
                    {QStringLiteral("r@e.com")}, {QStringLiteral("o@f.com")});
    EXPECT_EQ(mail.Passos,
              QStringList({"Clear", "Para a@b.com", "Assunto NF-e", "Corpo Segue", "Anexo n.xml <nfeProc/>",
                           "Arquivo /tmp/danfe.pdf", "CC c@d.com", "CCO o@f.com", "Resp r@e.com", "Send"}));
}
