#include <KitDFeException.h>
#include <KitNFe.h>

#include "NotaExemplo.h"

#include <IniFiles.h>
#include <QdTesting.h>
#include <ztFunc.h>

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

namespace tst_KitNFe_impl {

// The component with its program folder in a temporary one, so that default
// paths and the folders PastaArquivoNota creates stay there.
class TKitNFeTest : public ::testing::Test {
protected:
    TKitNFeTest() { DefinirPastaDoPrograma(Programa.Caminho()); }
    ~TKitNFeTest() override { DefinirPastaDoPrograma(QString()); }
    TConfiguracoesNFe& Conf() { return Kit.Configuracoes(); }
    void Tabela(const QString& Texto) {
        Conf().WebServices().Params().SetText(Texto);
        Kit.LerParamsIni();
    }
    NotaFiscal& NovaNota() {
        NotaFiscal& nota = Kit.NotasFiscais().Add();
        PreencherNFe(nota.NFe());
        return nota;
    }
    QString Elemento(const QString& Xml, const QString& Tag) {
        const QRegularExpression re(u'<' + Tag + QStringLiteral(">([^<]*)</") + Tag + u'>');
        const QRegularExpressionMatch m = re.match(Xml);
        return m.hasMatch() ? m.captured(1) : QStringLiteral("-");
    }

    // What the emission fills before rendering, enough for a whole document.
    static void PreencherNFe(TNFe& NFe) {
        NFe.ide.cUF = 35;
        NFe.ide.cNF = 24681357;
        NFe.ide.natOp = QStringLiteral("VENDA");
        NFe.ide.serie = 1;
        NFe.ide.nNF = 123;
        NFe.ide.dhEmi = InstanteNota(2026, 12, 13, 10, 30);
        NFe.ide.cMunFG = 3550308;
        NFe.Emit.CNPJCPF = QStringLiteral("11222333000181");
        NFe.Emit.xNome = QStringLiteral("AÇÃO COMÉRCIO LTDA");
        NFe.Emit.IE = QStringLiteral("110042490114");
        NFe.Emit.enderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
        NFe.Emit.enderEmit.cMun = 3550308;
        NFe.Emit.enderEmit.xMun = QStringLiteral("SAO PAULO");
        NFe.Emit.enderEmit.UF = QStringLiteral("SP");
        NFe.infAdic.infCpl = QStringLiteral("LINHA UM\nLINHA DOIS");
    }

    inline static const QString DeclaracaoUtf8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

    // NFC-e keys worked out by hand (state, 2612, CNPJ, 65, 001, 000000123, tpEmis,
    // cNF, check digit): SP online, SP offline contingency (tpEmis 9), RJ online.
    inline static const QString ChaveSP = QStringLiteral("35261211222333000181650010000001231246813576");
    inline static const QString ChaveSPOffLine = QStringLiteral("35261211222333000181650010000001239246813571");
    inline static const QString ChaveRJ = QStringLiteral("33261211222333000181650010000001231246813571");
    inline static const QString CSCTeste = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    // "2026-12-13T10:30:00-03:00" in hexadecimal.
    inline static const QString DhEmiHex = QStringLiteral("323032362D31322D31335431303A33303A30302D30333A3030");

    inline static const QString TabelaNFCe = QStringLiteral(
        "[NFCe_SP_H]\n"
        "URL-QRCode_2.00=https://homologacao.nfce.sp.gov.br/qrcode\n"
        "URL-QRCode_3.00=https://homologacao.nfce.sp.gov.br/qrcode3?p=\n"
        "URL-ConsultaNFCe_2.00=https://homologacao.nfce.sp.gov.br/consulta\n"
        "[NFCe_RJ_H]\n"
        "URL-QRCode_1.00=http://www4.fazenda.rj.gov.br/consultaNFCe/QRCode\n"
        "[NFCe_MG_H]\n"
        "URL-QRCode_1.00=https://nfce.fazenda.mg.gov.br/portalnfce/sistema/qrcode.xhtml?x=1\n");

    // An NFC-e as the QR code reads it: signed (digest "abc="), 123,45 with 10,00 of ICMS.
    static TNFe NFCe(const QString& Chave, int cUF, const QString& CNPJCPFDest = QString()) {
        TNFe nfe;
        nfe.infNFe.versao = 4.00;
        nfe.infNFe.Id = QStringLiteral("NFe") + Chave;
        nfe.ide.cUF = cUF;
        nfe.ide.mod = 65;
        nfe.ide.tpAmb = taHomologacao;
        nfe.ide.dhEmi = InstanteNota(2026, 12, 13, 10, 30);
        nfe.dest.CNPJCPF = CNPJCPFDest;
        nfe.total.ICMSTot.vNF = Currency(123.45);
        nfe.total.ICMSTot.vICMS = Currency(10.0);
        nfe.Signature.DigestValue = QStringLiteral("abc=");
        return nfe;
    }

    QdTeste::TPastaTemporaria Programa;
    TKitNFe Kit;
};

}  // namespace tst_KitNFe_impl

using tst_KitNFe_impl::TKitNFeTest;

// ---- Component and configuration

TEST_F(TKitNFeTest, NewComponentAndDocumentHoldTheDefaults) {
    const TGeralConfNFe& geral = Conf().Geral();
    EXPECT_EQ(geral.ModeloDF(), moNFe);
    EXPECT_EQ(geral.ModeloDFCodigo(), 55);
    EXPECT_EQ(geral.VersaoDF(), ve400);
    EXPECT_EQ(geral.VersaoQRCode(), veqr200);
    EXPECT_TRUE(geral.CamposFatObrigatorios());
    EXPECT_EQ(geral.ForcarGerarTagRejeicao938(), fgtNunca);
    const TArquivosConfNFe& arquivos = Conf().Arquivos();
    EXPECT_FALSE(arquivos.EmissaoPathNFe() || arquivos.SalvarEvento() || arquivos.SalvarApenasNFeProcessadas() ||
                 arquivos.NormatizarMunicipios());
    EXPECT_EQ(Conf().SessaoIni(), QStringLiteral("NFe"));
    EXPECT_EQ(Conf().WebServices().NomeRecursoServicos(), QStringLiteral("KitNFeServicos"));
    EXPECT_EQ(Kit.NomeModeloDFe(), QStringLiteral("NFe"));
    EXPECT_EQ(Kit.NameSpaceURI(), QStringLiteral("http://www.portalfiscal.inf.br/nfe"));

    const TNFe& nfe = Kit.NotasFiscais().Add().NFe();
    EXPECT_EQ(nfe.ide.mod, 55);
    EXPECT_EQ(nfe.infNFe.versao, 4.00);
    EXPECT_EQ(nfe.ide.verProc, QStringLiteral("KitNFe"));
    EXPECT_EQ(nfe.Emit.enderEmit.nro, QStringLiteral("SEM NUMERO"));
    EXPECT_EQ(nfe.ide.tpNF, TtpNF::c1);
    EXPECT_EQ(nfe.ide.tpAmb, taHomologacao);
    EXPECT_EQ(nfe.ide.tpEmis, teNormal);
}

TEST_F(TKitNFeTest, NFCeModelReachesCodeNameAndNewDocuments) {
    Conf().Geral().SetModeloDF(moNFCe);
    Conf().Geral().SetVersaoDF(ve310);
    Conf().WebServices().SetAmbiente(taProducao);
    EXPECT_EQ(Conf().Geral().ModeloDFCodigo(), 65);
    EXPECT_EQ(Kit.NomeModeloDFe(), QStringLiteral("NFCe"));
    const TNFe& nfe = Kit.NotasFiscais().Add().NFe();
    EXPECT_EQ(nfe.ide.mod, 65);
    EXPECT_EQ(nfe.infNFe.versao, 3.10);
    EXPECT_EQ(nfe.ide.tpAmb, taProducao);
}

TEST(TGeralConfNFe, IdCSCIsKeptAsSixDigitsAndCSCTrimmed) {
    struct {
        const char* Texto;
        const char* Lido;
    } const casos[] = {{"12", "000012"}, {" 7 ", "000007"}, {"123456", "123456"}, {"abc", "000000"}, {"", "000000"}};
    TConfiguracoesNFe conf;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        conf.Geral().SetIdCSC(QString::fromUtf8(c.Texto));
        EXPECT_EQ(conf.Geral().IdCSC(), QString::fromUtf8(c.Lido));
    }
    conf.Geral().SetCSC(QStringLiteral("  ABC123  "));
    EXPECT_EQ(conf.Geral().CSC(), QStringLiteral("ABC123"));
}

TEST(TConfiguracoesNFe, IniKeepsNFeOptionsUnderTheirKeys) {
    TConfiguracoesNFe origem;
    origem.Geral().SetModeloDF(moNFCe);
    origem.Geral().SetVersaoQRCode(veqr300);
    origem.Geral().SetIdCSC(QStringLiteral("4"));
    origem.Geral().SetForcarGerarTagRejeicao938(fgtSempre);
    origem.Geral().SetCamposFatObrigatorios(false);
    origem.Arquivos().SetEmissaoPathNFe(true);
    origem.Arquivos().SetPathNFe(QStringLiteral("/notas"));
    TMemIniFile ini;
    origem.GravarIni(ini);
    // The 938 option lives under the old technical note's name.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("NFe"), QStringLiteral("TagNT2018005"), -1), int(fgtSempre));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("NFe"), QStringLiteral("ForcarGerarTagRejeicao938")));

    TConfiguracoesNFe destino;
    destino.LerIni(ini);
    EXPECT_EQ(destino.Geral().ModeloDF(), moNFCe);
    EXPECT_EQ(destino.Geral().ModeloDFCodigo(), 65);
    EXPECT_EQ(destino.Geral().VersaoQRCode(), veqr300);
    EXPECT_EQ(destino.Geral().IdCSC(), QStringLiteral("000004"));
    EXPECT_EQ(destino.Geral().ForcarGerarTagRejeicao938(), fgtSempre);
    EXPECT_FALSE(destino.Geral().CamposFatObrigatorios());
    EXPECT_TRUE(destino.Arquivos().EmissaoPathNFe());
    EXPECT_EQ(destino.Arquivos().PathNFe(), QStringLiteral("/notas"));

    // Reading passes through the setter: a missing key reads as the default, six zeros.
    TMemIniFile semChave;
    TConfiguracoesNFe lida;
    lida.LerIni(semChave);
    EXPECT_EQ(lida.Geral().IdCSC(), QStringLiteral("000000"));

    TConfiguracoesNFe copia;
    copia.Copiar(origem);
    EXPECT_EQ(copia.Geral().VersaoQRCode(), veqr300);
    EXPECT_EQ(copia.Arquivos().PathNFe(), QStringLiteral("/notas"));
}

// The CSC signs every NFC-e's QR code: it stays out of the INI, but an old
// INI that holds it still loads it.
TEST(TConfiguracoesNFe, IniLeavesTheCSCOutAndAnOldOneStillLoads) {
    TConfiguracoesNFe origem;
    origem.Geral().SetIdCSC(QStringLiteral("2"));
    origem.Geral().SetCSC(QStringLiteral("CSC-SECRETO-123"));
    TMemIniFile ini;
    origem.GravarIni(ini);
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("NFe"), QStringLiteral("CSC")));
    TStringList texto;
    ini.GetStrings(texto);
    EXPECT_FALSE(texto.Text().contains(QStringLiteral("CSC-SECRETO-123")));
    TConfiguracoesNFe lida;
    lida.LerIni(ini);
    EXPECT_EQ(lida.Geral().IdCSC(), QStringLiteral("000002"));
    EXPECT_EQ(lida.Geral().CSC(), QString());

    TStringList linhas;
    linhas.SetText(QStringLiteral("[NFe]\r\nIdCSC=2\r\nCSC=CSC-SECRETO-123\r\n"));
    TMemIniFile antigo;
    antigo.SetStrings(linhas);
    TConfiguracoesNFe carregada;
    carregada.LerIni(antigo);
    EXPECT_EQ(carregada.Geral().CSC(), QStringLiteral("CSC-SECRETO-123"));
}

TEST_F(TKitNFeTest, StatusCodesClassifyTheOutcome) {
    struct {
        int cStat;
        bool Confirmado, Cancelado;
    } const casos[] = {{100, true, false}, {150, true, false}, {101, false, true},  {135, false, true},
                       {151, false, true}, {155, false, true}, {110, false, false}, {0, false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cStat);
        EXPECT_EQ(TKitNFe::CStatConfirmado(c.cStat), c.Confirmado);
        EXPECT_EQ(TKitNFe::CStatProcessado(c.cStat), c.Confirmado);
        EXPECT_EQ(TKitNFe::CStatCancelado(c.cStat), c.Cancelado);
    }
    NotaFiscal& nota = Kit.NotasFiscais().Add();
    nota.NFe().procNFe.cStat = 150;
    EXPECT_TRUE(nota.NotaConfirmada());
    EXPECT_TRUE(nota.NotaProcessada());
}

TEST(TKitNFe, UsaServicoAutorizacaoFollowsLayoutAndAmazonasNFCe) {
    struct {
        TdfeVersaoDF Versao;
        TdfeModeloDF Modelo;
        int cUF;
        bool Usa;
    } const casos[] = {
        {ve310, moNFCe, 13, false}, {ve310, moNFCe, 35, true}, {ve310, moNFe, 13, true},
        {ve400, moNFCe, 13, true},  {ve300, moNFe, 35, false}, {ve200, moNFCe, 35, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Versao << '/' << c.Modelo << '/' << c.cUF);
        EXPECT_EQ(TKitNFe::UsaServicoAutorizacao(c.Versao, c.Modelo, c.cUF), c.Usa);
    }
}

TEST_F(TKitNFeTest, ArquivoSchemaEventoNamesTheEventSchemaFile) {
    Conf().Arquivos().SetPathSchemas(QStringLiteral("/esquemas"));
    EXPECT_EQ(Kit.ArquivoSchemaEvento(schEnvCCe, 0), QString());
    EXPECT_EQ(Kit.ArquivoSchemaEvento(schEnvCCe, 1), QStringLiteral("/esquemas/e110110_v1.00.xsd"));
    EXPECT_EQ(Kit.ArquivoSchemaEvento(schEnvEPEC, 1), QStringLiteral("/esquemas/e110140NFe_v1.00.xsd"));
    Conf().Geral().SetModeloDF(moNFCe);
    EXPECT_EQ(Kit.ArquivoSchemaEvento(schEnvEPEC, 1), QStringLiteral("/esquemas/e110140NFCe_v1.00.xsd"));
}

TEST_F(TKitNFeTest, ObterServicoLooksInTheSectionOfTheEmissionForm) {
    const QString esquemas = Programa.Caminho() + QStringLiteral("/Schemas/");
    ASSERT_TRUE(QDir().mkpath(esquemas));
    QdTeste::GravarArquivo(esquemas + QStringLiteral("consStatServ_v4.00.xsd"), {});
    Tabela(
        QStringLiteral("[NFe_SP_H]\nNfeStatusServico_4.00=https://sp/status\n"
                       "[NFe_SVC-AN_H]\nNfeStatusServico_4.00=https://svc-an/status\n"
                       "[NFe_SVC-RS_H]\nNfeStatusServico_4.00=https://svc-rs/status\n"));
    struct {
        TKitTipoEmissao Forma;
        const char* URL;
    } const casos[] = {{teNormal, "https://sp/status"},
                       {teSVCAN, "https://svc-an/status"},
                       {teSVCRS, "https://svc-rs/status"},
                       {teOffLine, "https://sp/status"}};
    Conf().WebServices().SetUF(QStringLiteral("SP"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Forma);
        Conf().Geral().SetFormaEmissao(c.Forma);
        double versao = 0;
        QString url, servico, soap;
        Kit.ObterServico(TServicoNFe::NfeStatusServico, versao, url, servico, soap);
        EXPECT_EQ(url, QString::fromUtf8(c.URL));
        EXPECT_EQ(versao, 4.00);
    }
    EXPECT_EQ(Kit.VersaoServico(TServicoNFe::NfeStatusServico), QStringLiteral("4.00"));
}

TEST_F(TKitNFeTest, EnviarEmailLeavesStatusIdleWhenItFails) {
    QList<int> vistos;
    Kit.OnStatusChange = [&vistos](TKitDFe& Sender) { vistos << static_cast<TKitNFe&>(Sender).Status(); };
    EXPECT_THROW(Kit.EnviarEmail(QStringLiteral("a@b.com"), QStringLiteral("NF-e"), QStringLiteral("Segue")),
                 EKitDFeException);
    EXPECT_EQ(Kit.Status(), 0);
    EXPECT_EQ(vistos, (QList<int>{9, 0}));
}

// ---- Collection

TEST(TNotasFiscais, RefusesAnOwnerOtherThanTheNFeComponent) {
    TKitDFe base;
    try {
        TNotasFiscais notas(&base);
        FAIL() << "no exception";
    } catch (const EKitNFeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("AOwner deve ser do tipo TKitNFe"));
    }
    EXPECT_THROW(TNotasFiscais(nullptr), EKitNFeException);
}

TEST_F(TKitNFeTest, MontarXmlNotasRendersEveryDocumentInOrder) {
    TNotasFiscais& notas = Kit.NotasFiscais();
    notas.MontarXmlNotas();  // empty: nothing to do
    ASSERT_EQ(notas.Count(), 0);

    NovaNota().NFe().ide.nNF = 11;
    NovaNota().NFe().ide.nNF = 12;
    ASSERT_EQ(notas.Count(), 2);
    notas.MontarXmlNotas();
    for (int i = 0; i < notas.Count(); ++i) {
        SCOPED_TRACE(i);
        const QString xml = notas.Items(i).XmlNota();
        EXPECT_TRUE(xml.startsWith(DeclaracaoUtf8)) << xml.left(120).toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe")));
        EXPECT_EQ(Elemento(xml, QStringLiteral("nNF")), QString::number(11 + i));
        EXPECT_EQ(notas.Items(i).XmlNotaAssinado(), QString());  // nothing signed yet
    }
    // The writer composed the key into the model: the file name follows it.
    EXPECT_EQ(notas.Items(0).NomeArquivoNota(), notas.Items(0).NFe().infNFe.Id.mid(3) + QStringLiteral("-nfe.xml"));
}

TEST_F(TKitNFeTest, ConfigurationIsCopiedIntoTheWriterBeforeEachRendering) {
    NotaFiscal& nota = NovaNota();
    nota.MontarXmlNota();
    // Defaults: accents removed, line breaks as "|", the default alert pattern.
    EXPECT_EQ(Elemento(nota.XmlNota(), QStringLiteral("xNome")), QStringLiteral("ACAO COMERCIO LTDA"));
    EXPECT_EQ(Elemento(nota.XmlNota(), QStringLiteral("infCpl")), QStringLiteral("LINHA UM|LINHA DOIS"));
    ASSERT_FALSE(nota.AlertasXml().isEmpty());
    EXPECT_TRUE(nota.AlertasXml().startsWith(QStringLiteral("TAG:"))) << nota.AlertasXml().toStdString();

    Conf().Geral().SetRetirarAcentos(false);
    Conf().Geral().SetFormatoAlerta(QStringLiteral("%TAG%: %MSG%"));
    Conf().WebServices().SetQuebradeLinha(QStringLiteral(";"));
    Conf().WebServices().TimeZoneConf() = {tzManual, QStringLiteral("-02:00")};
    nota.MontarXmlNota();
    EXPECT_EQ(Elemento(nota.XmlNota(), QStringLiteral("xNome")), QStringLiteral("AÇÃO COMÉRCIO LTDA"));
    EXPECT_EQ(Elemento(nota.XmlNota(), QStringLiteral("infCpl")), QStringLiteral("LINHA UM;LINHA DOIS"));
    EXPECT_EQ(Elemento(nota.XmlNota(), QStringLiteral("dhEmi")), QStringLiteral("2026-12-13T10:30:00-02:00"));
    EXPECT_FALSE(nota.AlertasXml().contains(QStringLiteral("TAG:"))) << nota.AlertasXml().toStdString();
    EXPECT_EQ(nota.EscritorXml().Opcoes().QuebraLinha, QStringLiteral(";"));
}

TEST_F(TKitNFeTest, RespTecCodeReachesTheWriter) {
    NotaFiscal& nota = NovaNota();
    nota.NFe().infRespTec.CNPJ = QStringLiteral("11222333000181");
    nota.NFe().infRespTec.xContato = QStringLiteral("FULANO");
    nota.NFe().infRespTec.email = QStringLiteral("fulano@quindora.com.br");
    nota.NFe().infRespTec.fone = QStringLiteral("1133334444");
    nota.MontarXmlNota();
    EXPECT_EQ(Elemento(nota.XmlNota(), QStringLiteral("idCSRT")), QStringLiteral("-"));
    Conf().RespTec().SetIdCSRT(1);
    Conf().RespTec().SetCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"));
    nota.MontarXmlNota();
    EXPECT_EQ(Elemento(nota.XmlNota(), QStringLiteral("idCSRT")), QStringLiteral("01"));
    EXPECT_NE(Elemento(nota.XmlNota(), QStringLiteral("hashCSRT")), QStringLiteral("-"));
}

TEST_F(TKitNFeTest, DefinirXmlNotaEndsWithTheUtf8Declaration) {
    struct {
        const char* Texto;
        const char* XmlNota;
        bool Assinado;
    } const casos[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe>ção</NFe>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe>ção</NFe>", false},
        // kept exactly, declaration included
        {"<?xml version='1.0' encoding='utf-8' standalone='yes'?><NFe/>",
         "<?xml version='1.0' encoding='utf-8' standalone='yes'?><NFe/>", false},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><NFe>ção</NFe>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe>ção</NFe>", false},
        {"<NFe><infNFe/></NFe>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe><infNFe/></NFe>", false},
        {"<NFe><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"/></NFe>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe><Signature "
         "xmlns=\"http://www.w3.org/2000/09/xmldsig#\"/></NFe>",
         true},
    };
    NotaFiscal& nota = Kit.NotasFiscais().Add();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        nota.DefinirXmlNota(QString::fromUtf8(c.Texto));
        EXPECT_EQ(nota.XmlNota(), QString::fromUtf8(c.XmlNota));
        EXPECT_EQ(nota.XmlNotaAssinado(), c.Assinado ? nota.XmlNota() : QString());
    }
}

TEST_F(TKitNFeTest, FileNamesComeFromTheAccessKey) {
    NotaFiscal& nota = Kit.NotasFiscais().Add();
    try {
        (void)nota.NomeArquivoNota();
        FAIL() << "no exception";
    } catch (const EKitNFeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ID Inválido. Impossível Salvar XML"));
    }
    nota.NFe().infNFe.Id = QStringLiteral("NFe") + ChaveSP;
    EXPECT_EQ(nota.ChaveNota(), ChaveSP);
    EXPECT_EQ(nota.NomeArquivoNota(), ChaveSP + QStringLiteral("-nfe.xml"));

    const QString pastaNFe = Programa.Caminho() + QStringLiteral("/NotasNFe");
    Conf().Arquivos().SetPathNFe(pastaNFe);
    struct {
        QString Nome, Pasta, Caminho;
    } const casos[] = {
        {QString(), QString(), pastaNFe + u'/' + ChaveSP + QStringLiteral("-nfe.xml")},
        {QString(), QStringLiteral("/outra"), QStringLiteral("/outra/") + ChaveSP + QStringLiteral("-nfe.xml")},
        {QStringLiteral("nota.xml"), QStringLiteral("/outra/"), QStringLiteral("/outra/nota.xml")},
        {QStringLiteral("/fixa/nota.xml"), QStringLiteral("/outra"), QStringLiteral("/fixa/nota.xml")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.Nome + u'|' + c.Pasta).toStdString());
        EXPECT_EQ(nota.CaminhoArquivoNota(c.Nome, c.Pasta), c.Caminho);
    }
}

TEST_F(TKitNFeTest, PastaArquivoNotaSplitsByModelLiteralAndIssueDate) {
    Conf().Arquivos().SetPathNFe(Programa.Caminho() + QStringLiteral("/NFe"));
    Conf().Arquivos().SetAdicionarLiteral(true);
    Conf().Arquivos().SetSepararPorMes(true);
    NotaFiscal& nota = NovaNota();
    nota.NFe().ide.mod = 65;
    nota.NFe().ide.dhEmi = InstanteNota(2025, 3, 5);
    // Today (the pinned clock's December 2026) unless EmissaoPathNFe.
    EXPECT_EQ(nota.PastaArquivoNota(), Programa.Caminho() + QStringLiteral("/NFe/202612/NFCe/"));
    Conf().Arquivos().SetEmissaoPathNFe(true);
    EXPECT_EQ(nota.PastaArquivoNota(), Programa.Caminho() + QStringLiteral("/NFe/202503/NFCe/"));
}

TEST_F(TKitNFeTest, GravarXmlNotaRendersAndWritesUtf8) {
    NotaFiscal& nota = NovaNota();
    Conf().Geral().SetRetirarAcentos(false);
    ASSERT_TRUE(nota.GravarXmlNota(QString(), Programa.Caminho()));
    const QString chave = nota.ChaveNota();
    ASSERT_EQ(chave.size(), 44);
    EXPECT_EQ(nota.ArquivoNota(), Programa.Caminho() + u'/' + chave + QStringLiteral("-nfe.xml"));
    const QByteArray gravado = QdTeste::LerArquivo(nota.ArquivoNota());
    EXPECT_EQ(gravado, nota.XmlNota().toUtf8());
    EXPECT_TRUE(gravado.contains("AÇÃO COMÉRCIO"));

    // A new key in the next rendering renames the file in the same folder.
    nota.NFe().ide.nNF = 124;
    nota.NFe().ide.cNF = 0;
    nota.MontarXmlNota();
    EXPECT_NE(nota.ChaveNota(), chave);
    EXPECT_EQ(nota.ArquivoNota(), Programa.Caminho() + u'/' + nota.ChaveNota() + QStringLiteral("-nfe.xml"));
}

// ---- Signing through the document

namespace tst_KitNFe_impl {

// The certificate object's signer as the NF-e core library sets it, doing
// what matters here: the Signature after infNFe, counted.
struct TAssinadorFalso {
    int Chamadas = 0;
    QString Elemento;
    std::function<QString(const QString&, const QString&)> Funcao() {
        return [this](const QString& Xml, const QString& Nome) {
            ++Chamadas;
            Elemento = Nome;
            const qsizetype id = Xml.indexOf(QStringLiteral("Id=\"")) + 4;
            const QString uri = u'#' + Xml.mid(id, Xml.indexOf(u'"', id) - id);
            return QString(Xml).replace(
                QStringLiteral("</infNFe>"),
                QStringLiteral("</infNFe><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                               "<Reference URI=\"%1\"><DigestValue>RESUMO=</DigestValue></Reference></SignedInfo>"
                               "<SignatureValue>VALOR=</SignatureValue><KeyInfo><X509Data>"
                               "<X509Certificate>CERTIFICADO=</X509Certificate></X509Data></KeyInfo></Signature>")
                    .arg(uri));
        };
    }
};

}  // namespace tst_KitNFe_impl

// A certificate of another company gets a local message, not SEFAZ's
// rejection, and nothing is signed.
TEST_F(TKitNFeTest, AssinarNotaComparesTheIssuersCnpjRootWithTheCertificates) {
    tst_KitNFe_impl::TAssinadorFalso assinador;
    Kit.SSL().Assinar = assinador.Funcao();
    const QString diferente = QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
    const QString cpfDiferente = QStringLiteral("O CPF do Documento é diferente do CPF do Certificado Digital");
    struct {
        const char* Caso;
        const char* Emitente;
        const char* Certificado;
        QString Recusa;
        const char* CPFCertificado = "";
    } const casos[] = {
        {"same CNPJ", "11.222.333/0001-81", "11222333000181", QString()},
        {"another branch", "11222333000262", "11222333000181", QString()},
        {"another company", "11444777000161", "11222333000181", diferente},
        {"alphanumeric, same root", "12.ABC.345/02DE-06", "12ABC34501DE35", QString()},
        {"alphanumeric root differs", "12ABC34501DE35", "12ABD34501DE00", diferente},
        {"issuer CNPJ fails its check", "11222333000182", "11222333000181",
         QStringLiteral("Erro CNPJ Documento: CNPJ 11222333000182 inválido (dígitos verificadores não conferem)")},
        {"issuer with CPF, company's certificate", "123.456.789-09", "11222333000181",
         QStringLiteral("O CPF do Documento é diferente do CPF do Certificado Digital")},
        {"issuer with the certificate's CPF", "123.456.789-09", "", QString(), "12345678909"},
        {"issuer with another person's CPF", "11144477735", "", cpfDiferente, "12345678909"},
        {"issuer CPF fails its check", "12345678900", "", QStringLiteral("Erro CPF Documento: CPF 12345678900 "
                                                                       "inválido (dígitos verificadores não conferem)"),
         "12345678909"},
        {"issuer CPF, certificate without a number", "12345678909", "", QString()},
        {"certificate without CNPJ", "11444777000161", "", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        NotaFiscal& nota = NovaNota();
        nota.NFe().Emit.CNPJCPF = QString::fromLatin1(c.Emitente);
        nota.NFe().Emit.enderEmit.xBairro = QStringLiteral("CENTRO");
        Kit.SSL().CertCNPJ = QString::fromLatin1(c.Certificado);
        Kit.SSL().CertCPF = QString::fromLatin1(c.CPFCertificado);
        const int antes = assinador.Chamadas;
        if (c.Recusa.isEmpty()) {
            nota.AssinarNota();
            EXPECT_EQ(assinador.Chamadas, antes + 1);
            EXPECT_TRUE(nota.XmlNotaAssinado().contains(QStringLiteral("</infNFe><Signature")));
        } else {
            EXPECT_TRUE(QdTeste::Lanca<EKitDFeException>([&] { nota.AssinarNota(); }, c.Recusa));
            EXPECT_EQ(assinador.Chamadas, antes);
            EXPECT_EQ(nota.XmlNotaAssinado(), QString());
        }
    }
}

TEST_F(TKitNFeTest, AssinarNotaKeepsTheSignedTextAndReadsTheSignatureBack) {
    tst_KitNFe_impl::TAssinadorFalso assinador;
    Kit.SSL().Assinar = assinador.Funcao();
    Kit.SSL().CertCNPJ = QStringLiteral("11222333000181");
    Conf().Arquivos().SetSalvar(true);
    Conf().Arquivos().SetPathNFe(Programa.Caminho());
    NotaFiscal& nota = NovaNota();
    nota.NFe().Emit.enderEmit.xBairro = QStringLiteral("CENTRO");

    const QString assinado = nota.ObterXmlAssinado();
    EXPECT_EQ(assinador.Elemento, QStringLiteral("infNFe"));
    EXPECT_TRUE(assinado.startsWith(DeclaracaoUtf8));
    EXPECT_EQ(nota.XmlNota(), assinado);
    EXPECT_EQ(nota.XmlNotaAssinado(), assinado);
    EXPECT_EQ(nota.NFe().Signature.URI, QStringLiteral("#NFe") + nota.ChaveNota());
    EXPECT_EQ(nota.NFe().Signature.DigestValue, QStringLiteral("RESUMO="));
    EXPECT_EQ(nota.NFe().Signature.SignatureValue, QStringLiteral("VALOR="));
    EXPECT_EQ(nota.NFe().Signature.X509Certificate, QStringLiteral("CERTIFICADO="));
    // Saved where the document's files go; asked again, not signed again.
    EXPECT_EQ(QString::fromUtf8(QdTeste::LerArquivo(nota.CaminhoArquivoNota(QString()))), assinado);
    EXPECT_EQ(nota.ObterXmlAssinado(), assinado);
    EXPECT_EQ(assinador.Chamadas, 1);
}

// A required text that folding empties is an error of the rendering: the
// document is neither signed nor saved, and the message names the field.
TEST_F(TKitNFeTest, RenderingWithAnErrorIsNeitherSignedNorSaved) {
    tst_KitNFe_impl::TAssinadorFalso assinador;
    Kit.SSL().Assinar = assinador.Funcao();
    NotaFiscal& nota = NovaNota();
    nota.NFe().Emit.enderEmit.xBairro = QStringLiteral("\U0001F3E0");
    nota.MontarXmlNota();
    EXPECT_TRUE(nota.ErrosXml().contains(QStringLiteral("O campo xBairro (Bairro) fica com 0 caractere(s)")))
        << nota.ErrosXml().toStdString();
    const QString erro = nota.ErrosXml().trimmed();
    EXPECT_TRUE(QdTeste::Lanca<EKitNFeException>([&] { nota.AssinarNota(); }, erro));
    EXPECT_TRUE(QdTeste::Lanca<EKitNFeException>([&] { nota.GravarXmlNota(QString(), Programa.Caminho()); }, erro));
    EXPECT_EQ(assinador.Chamadas, 0);
    EXPECT_EQ(QDir(Programa.Caminho()).entryList(QDir::Files), QStringList());

    nota.NFe().Emit.enderEmit.xBairro = QStringLiteral("CENTRO \U0001F3E0");
    nota.MontarXmlNota();
    EXPECT_EQ(nota.ErrosXml(), QString());
}

// ---- NFC-e QR code

TEST_F(TKitNFeTest, VersaoQRCodeEfetivaFollowsLayoutAndConfiguration) {
    struct {
        double Layout;
        TdfeVersaoQrCode Configurada;
        int Efetiva;
    } const casos[] = {
        {3.10, veqr200, 0}, {4.00, veqr000, 1}, {4.00, veqr100, 1}, {4.00, veqr200, 2}, {4.00, veqr300, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Layout << '/' << c.Configurada);
        Conf().Geral().SetVersaoQRCode(c.Configurada);
        EXPECT_EQ(Kit.VersaoQRCodeEfetiva(c.Layout), c.Efetiva);
    }
}

TEST_F(TKitNFeTest, MontarQRCodeWritesEachVersionsText) {
    Tabela(TabelaNFCe);
    Conf().Geral().SetCSC(CSCTeste);
    Conf().Geral().SetIdCSC(QStringLiteral("1"));
    struct {
        const char* Caso;
        TdfeVersaoQrCode Versao;
        TNFe NFe;
        QString QRCode;
    } const casos[] = {
        {"v2 online", veqr200, NFCe(ChaveSP, 35),
         QStringLiteral("https://homologacao.nfce.sp.gov.br/qrcode?p=") + ChaveSP +
             QStringLiteral("|2|2|1|A8F075507A8C65D34867B79C4276905AB59E048D")},
        // offline: day, value and the digest in lower-case hex (São Paulo)
        {"v2 offline", veqr200, NFCe(ChaveSPOffLine, 35),
         QStringLiteral("https://homologacao.nfce.sp.gov.br/qrcode?p=") + ChaveSPOffLine +
             QStringLiteral("|2|2|13|123.45|6162633d|1|330440640331A74C0F203390E857A6325AFA9110")},
        // a value with a half cent rounds up, as the old FormatFloat did
        {"v2 offline, half cent", veqr200,
         [] {
             TNFe nfe = NFCe(ChaveSPOffLine, 35);
             nfe.total.ICMSTot.vNF = Currency(1.235);
             return nfe;
         }(),
         QStringLiteral("https://homologacao.nfce.sp.gov.br/qrcode?p=") + ChaveSPOffLine +
             QStringLiteral("|2|2|13|1.24|6162633d|1|722022D4281E5463A7393B6E47E28F7C00BE94BD")},
        {"v1 with recipient", veqr100, NFCe(ChaveRJ, 33, QStringLiteral("123.456.789-09")),
         QStringLiteral("http://www4.fazenda.rj.gov.br/consultaNFCe/QRCode?chNFe=") + ChaveRJ +
             QStringLiteral("&nVersao=100&tpAmb=2&cDest=12345678909&dhEmi=") + DhEmiHex +
             QStringLiteral("&vNF=123.45&vICMS=10.00&digVal=6162633D&cIdToken=000001"
                            "&cHashQRCode=8CA93F2CE0A2CA086911F1A673DC334FE8EBA190")},
        {"v1 without recipient", veqr000, NFCe(ChaveRJ, 33),
         QStringLiteral("http://www4.fazenda.rj.gov.br/consultaNFCe/QRCode?chNFe=") + ChaveRJ +
             QStringLiteral("&nVersao=100&tpAmb=2&dhEmi=") + DhEmiHex +
             QStringLiteral("&vNF=123.45&vICMS=10.00&digVal=6162633D&cIdToken=000001"
                            "&cHashQRCode=D6911090D22ED8EEF020CCC43C8311EA6C723FB3")},
        {"v3 online, address already with ?p=", veqr300, NFCe(ChaveSP, 35),
         QStringLiteral("https://homologacao.nfce.sp.gov.br/qrcode3?p=") + ChaveSP + QStringLiteral("|3|2")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Conf().Geral().SetVersaoQRCode(c.Versao);
        EXPECT_EQ(Kit.MontarQRCode(c.NFe), c.QRCode);
    }
}

TEST_F(TKitNFeTest, MontarQRCodeV1AppendsToAnAddressWithQuery) {
    Tabela(TabelaNFCe);
    Conf().Geral().SetCSC(CSCTeste);
    Conf().Geral().SetVersaoQRCode(veqr100);
    const QString qr = Kit.MontarQRCode(NFCe(ChaveRJ, 31));
    EXPECT_TRUE(
        qr.startsWith(QStringLiteral("https://nfce.fazenda.mg.gov.br/portalnfce/sistema/qrcode.xhtml?x=1&chNFe=")))
        << qr.toStdString();
}

TEST_F(TKitNFeTest, MontarQRCodeV3OfflineSignsWithTheCertificate) {
    Tabela(TabelaNFCe);
    Conf().Geral().SetVersaoQRCode(veqr300);
    const TNFe nfe = NFCe(ChaveSPOffLine, 35, QStringLiteral("12345678909"));
    const QString semAssinatura = ChaveSPOffLine + QStringLiteral("|3|2|13|123.45|2|12345678909");
    EXPECT_THROW(Kit.MontarQRCode(nfe), EKitDFeExceptionNoPrivateKey);

    QByteArray assinado;
    Kit.AssinarComCertificado = [&assinado](const QByteArray& Dados) {
        assinado = Dados;
        return QByteArrayLiteral("ASSINATURA");
    };
    EXPECT_EQ(Kit.MontarQRCode(nfe), QStringLiteral("https://homologacao.nfce.sp.gov.br/qrcode3?p=") + semAssinatura +
                                         QStringLiteral("|QVNTSU5BVFVSQQ=="));
    EXPECT_EQ(assinado, semAssinatura.toUtf8());
}

// The old component made up a CSC from the key when none was configured, a
// code SEFAZ rejects; the QR code is refused instead.
TEST_F(TKitNFeTest, MontarQRCodeRefusesWithoutCSC) {
    Tabela(TabelaNFCe);
    Conf().Geral().SetIdCSC(QStringLiteral("1"));
    for (TdfeVersaoQrCode versao : {veqr100, veqr200}) {
        SCOPED_TRACE(versao);
        Conf().Geral().SetVersaoQRCode(versao);
        try {
            (void)Kit.MontarQRCode(NFCe(ChaveSP, 35));
            ADD_FAILURE() << "no exception";
        } catch (const EKitNFeException& e) {
            EXPECT_EQ(
                e.Message(),
                QStringLiteral("CSC não informado: configure o CSC e o Id do CSC da NFC-e para gerar o QR-Code."));
        }
    }
}

TEST_F(TKitNFeTest, ObterUrlConsultaNFCeReadsTheTableByStateAndVersion) {
    Tabela(TabelaNFCe);
    EXPECT_EQ(Kit.ObterUrlConsultaNFCe(35, taHomologacao, 4.00),
              QStringLiteral("https://homologacao.nfce.sp.gov.br/consulta"));
    EXPECT_THROW(Kit.ObterUrlConsultaNFCe(35, taProducao, 4.00), EKitDFeException);  // no production section
}
