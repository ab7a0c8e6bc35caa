// The NFC-e controller against the fake SEFAZ: the QR code after signing,
// the NFC-e clients, the files with a byte-order mark, and the identities
// it has and has not.
#include "ControladorTeste.h"

#include <QdTesting.h>
#include <uAppCore.h>
#include <uNFCe_Controlador.h>

#include <KitXmlBase.h>
#include <NfeCoreXml.h>
#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Named: the test files may be built as one unit.
namespace tst_uNFCe_Controlador_impl {

namespace sf = SefazFalsaTeste;

const QString CSC = QStringLiteral("CSC0SEGREDO0DO0TESTE0123456789AB");
const QString UrlConsulta = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica");
const QString UrlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");

// The key of an NFC-e (model 65) of the test issuer.
QString ChaveNFCe(int nNF) {
    const QString base = sf::Chave(nNF).left(43).replace(20, 2, QStringLiteral("65"));
    int soma = 0;
    for (int i = base.size() - 1, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1)
        soma += base[i].digitValue() * peso;
    const int resto = soma % 11;
    return base + QString::number(resto < 2 ? 0 : 11 - resto);
}

QString NotaNFCe(int nNF) {
    const QString chave = ChaveNFCe(nNF);
    return sf::Nota(nNF)
        .replace(sf::Chave(nNF), chave)
        .replace(QStringLiteral("<mod>55</mod>"), QStringLiteral("<mod>65</mod>"))
        .replace(QStringLiteral("<cDV>") + sf::Chave(nNF).right(1), QStringLiteral("<cDV>") + chave.right(1))
        .replace(QStringLiteral("<tpImp>1</tpImp>"), QStringLiteral("<tpImp>4</tpImp>"));
}

// The same note with every element under the prefix "nfe:".
QString ComPrefixo(const QString& Xml) {
    static const QRegularExpression inicioDeNome(QStringLiteral("<(/?)([A-Za-z])"));
    return QString(Xml)
        .replace(inicioDeNome, QStringLiteral("<\\1nfe:\\2"))
        .replace(QStringLiteral("xmlns=\""), QStringLiteral("xmlns:nfe=\""));
}

// Which of the factory's entries the controller asked for.
class TFabricaGravada : public INfeWebServiceFactory2 {
public:
    TFabricaGravada(INfeWebServiceFactory2Ptr Fabrica, QStringList& Pedidos) : FFabrica(std::move(Fabrica)), FPedidos(Pedidos) {}
    INfeWebServicePtr CriarServicoNFe(int Layout, int Ambiente, const QString& Autorizador, const QString& CodigoUF,
                                      const QString& NumeroSerie, int Local) override {
        FPedidos << QStringLiteral("NFe");
        return FFabrica->CriarServicoNFe(Layout, Ambiente, Autorizador, CodigoUF, NumeroSerie, Local);
    }
    INfeWebServicePtr CriarServicoNFCe(int Layout, int Ambiente, const QString& Autorizador, const QString& CodigoUF,
                                       const QString& NumeroSerie, int Local) override {
        FPedidos << QStringLiteral("NFCe");
        return FFabrica->CriarServicoNFCe(Layout, Ambiente, Autorizador, CodigoUF, NumeroSerie, Local);
    }
    INfeWebServiceNacionalPtr CriarServicoNacional(int Layout, int Ambiente, const QString& CodigoUF,
                                                   const QString& NumeroSerie, int Local) override {
        FPedidos << QStringLiteral("AN%1").arg(Layout);
        return FFabrica->CriarServicoNacional(Layout, Ambiente, CodigoUF, NumeroSerie, Local);
    }

private:
    INfeWebServiceFactory2Ptr FFabrica;
    QStringList& FPedidos;
};

class TNFCeControladorTest : public TFixtureControlador {
protected:
    void SetUp() override {
        TFixtureControlador::SetUp();
        DefinirFabricaWebServiceNFe([this] {
            return std::make_shared<TFabricaGravada>(
                std::make_shared<TNfeWebServiceFactory>(&CertificadoClienteDosRepositorios, Configuracao), Clientes);
        });
        NFCe = std::make_shared<TNFCe_Controlador400>(2, QdTeste::PastaEsquemas(), QStringLiteral("SP"),
                                                      QStringLiteral("SP"), sf::Serial, 1, 1, CSC, UrlConsulta,
                                                      UrlChave);
        NFCe->SetSalvarXml(true);
        NFCe->SetPastaXml(PastaXml());
    }
    // Every exchange file: it begins with the BOM and never holds the CSC.
    void ConferirArquivos() const {
        const QStringList nomes = QDir(PastaXml()).entryList(QDir::Files);
        EXPECT_FALSE(nomes.isEmpty());
        for (const QString& nome : nomes) {
            SCOPED_TRACE(nome.toStdString());
            const QByteArray bytes = QdTeste::LerArquivo(QDir(PastaXml()).filePath(nome));
            EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
            EXPECT_FALSE(bytes.contains(CSC.toUtf8()));
        }
    }
    // The file's text after its BOM.
    QString ArquivoNFCe(const QString& Fim) const {
        const QString texto = ArquivoXml(Fim);
        return texto.startsWith(QChar(0xFEFF)) ? texto.mid(1) : texto;
    }

    std::shared_ptr<TNFCe_Controlador400> NFCe;
    QStringList Clientes;
};

TEST_F(TNFCeControladorTest, SynchronousSendAddsTheQrCodeAfterSigningAndUsesTheNfceClients) {
    IniciarCompleto();
    QString xml = NotaNFCe(1);
    TnfeRetornoEnvio retorno;
    // The fake validates the batch with the infNFeSupl group and checks the signature.
    ASSERT_TRUE(NFCe->EnviarNFeSincrono(ChaveNFCe(1), 5, xml, retorno));
    EXPECT_EQ(retorno.cStat, u"100");
    EXPECT_EQ(Clientes, QStringList{QStringLiteral("NFCe")});

    const QRegularExpressionMatch qr =
        QRegularExpression(QStringLiteral("<infNFeSupl><qrCode>([^<]*)\\?p=([^<|]*\\|2\\|2\\|1)\\|([0-9A-Fa-f]{40})</qrCode>"
                                          "<urlChave>([^<]*)</urlChave></infNFeSupl><Signature"))
            .match(xml);
    ASSERT_TRUE(qr.hasMatch()) << xml.toStdString();
    EXPECT_EQ(qr.captured(1), UrlConsulta);
    EXPECT_EQ(qr.captured(2), ChaveNFCe(1) + QStringLiteral("|2|2|1"));
    // The hash is the only trace of the CSC.
    EXPECT_EQ(qr.captured(3).toLower(),
              QString::fromLatin1(QCryptographicHash::hash((qr.captured(2) + CSC).toUtf8(), QCryptographicHash::Sha1).toHex()));
    EXPECT_EQ(qr.captured(4), UrlChave);
    EXPECT_FALSE(xml.contains(CSC));
    EXPECT_TRUE(SegueEsquemaDe(xml, QStringLiteral("nfe_v4.00.xsd")));

    EXPECT_EQ(ArquivoNFCe(QStringLiteral("-") + ChaveNFCe(1) + QStringLiteral("-nfe.xml")), xml);
    EXPECT_TRUE(SegueEsquemaDe(ArquivoNFCe(QStringLiteral("-000000000000005-env-lot.xml")),
                               QStringLiteral("enviNFe_v4.00.xsd")));
    ConferirArquivos();
}

// Signed with its QR code for a later send, the consumer note goes as its
// kept text in the batch its tree gives, byte for byte.
TEST_F(TNFCeControladorTest, SignedNoteGoesAsItsTextInTheBatchItsTreeGives) {
    IniciarCompleto();
    TKitXmlDocument nota;
    ASSERT_TRUE(nota.LoadXml(NotaNFCe(1).toUtf8()));
    const QString xml = NFCe->AssinarNFeParaEnvio(ChaveNFCe(1), nota);
    ASSERT_TRUE(xml.contains(QStringLiteral("<infNFeSupl><qrCode>"))) << xml.toStdString();
    QDir(PastaXml()).removeRecursively();
    QDir().mkpath(PastaXml());
    TnfeRetornoEnvio retorno;
    ASSERT_TRUE(NFCe->EnviarNFeAssinada(ChaveNFCe(1), 5, xml, retorno, true));
    EXPECT_EQ(retorno.cStat, u"100");
    const QString lote = ArquivoNFCe(QStringLiteral("-000000000000005-env-lot.xml"));
    TArquivoXml arvore;
    arvore.Carregar(xml);
    ASSERT_TRUE(arvore.EnvolverEmEnviNFe(5));
    EXPECT_EQ(lote.toUtf8(), arvore.ObterXml().toUtf8());
    EXPECT_TRUE(SegueEsquemaDe(lote, QStringLiteral("enviNFe_v4.00.xsd")));
    ConferirArquivos();
}

TEST_F(TNFCeControladorTest, AsynchronousSendCarriesTheFirstVersionOfTheQrCode) {
    IniciarCompleto();
    QString xml = NotaNFCe(15);
    const QString nRec = NFCe->EnviarNFeAssincrono(ChaveNFCe(15), 6, xml);
    EXPECT_EQ(nRec.size(), 15);
    EXPECT_TRUE(xml.contains(QStringLiteral("?chNFe=") + ChaveNFCe(15) + QStringLiteral("&nVersao=100&tpAmb=2")))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains(CSC));
    EXPECT_TRUE(SegueEsquemaDe(xml, QStringLiteral("nfe_v4.00.xsd")));
    ConferirArquivos();
}

TEST_F(TNFCeControladorTest, EachModelTakesItsOwnRoad) {
    IniciarCompleto();
    const struct {
        const char* Caso;
        bool PeloNFCe;
        QString Xml;
        const char* Mensagem;
    } casos[] = {
        {"NFC-e through the NF-e controller", false, NotaNFCe(1),
         "A NFC-e (modelo 65) deve ser enviada pelo controlador de NFC-e."},
        {"NF-e through the NFC-e controller", true, sf::Nota(1), "O controlador de NFC-e envia apenas notas do modelo 65."},
        {"NFC-e with prefixed names through the NF-e controller", false, ComPrefixo(NotaNFCe(1)),
         "A NFC-e (modelo 65) deve ser enviada pelo controlador de NFC-e."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QString xml = c.Xml;
        TnfeRetornoEnvio retorno;
        const auto controlador = c.PeloNFCe ? std::static_pointer_cast<INFeControladorSincrono>(NFCe)
                                            : std::static_pointer_cast<INFeControladorSincrono>(Controlador);
        EXPECT_TRUE(QdTeste::Lanca<EnfeCoreError>(
            [&] { controlador->EnviarNFeSincrono(QStringLiteral("x"), 1, xml, retorno); },
            QString::fromUtf8(c.Mensagem)));
        EXPECT_THROW(controlador->EnviarNFeAssincrono(QStringLiteral("x"), 1, xml), EnfeCoreError);
        EXPECT_EQ(xml, c.Xml);
    }
    EXPECT_EQ(Pedidos(QStringLiteral("enviNFe")), 0);
}

// The model check may stop reading at ide/mod; a text broken after it must
// still get the signing's complaint, whatever model it carries.
TEST_F(TNFCeControladorTest, TextBrokenAfterTheModelIsRefusedAsInvalidXml) {
    IniciarCompleto();
    const struct {
        const char* Caso;
        QString Xml;
    } casos[] = {
        {"accepted model", sf::Nota(1)},
        {"refused model", NotaNFCe(1)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QString xml = c.Xml.left(c.Xml.indexOf(QStringLiteral("</ide>")) + 40);
        TnfeRetornoEnvio retorno;
        QString mensagem;
        try {
            Controlador->EnviarNFeSincrono(QStringLiteral("x"), 1, xml, retorno);
        } catch (const Exception& e) {
            mensagem = e.Message();
        }
        EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Documento XML inválido: "))) << mensagem.toStdString();
    }
    EXPECT_EQ(Pedidos(QStringLiteral("enviNFe")), 0);
}

TEST_F(TNFCeControladorTest, IdentitiesStopAtTheThirdInterface) {
    const INFeControladorPtr nfe = std::static_pointer_cast<INFeControladorBase>(Controlador);
    const INFeControladorPtr nfce = std::static_pointer_cast<INFeControladorBase>(NFCe);
    const struct {
        const char* Caso;
        INFeControladorPtr Controlador;
        bool Dois, Quatro;
    } casos[] = {{"NF-e", nfe, true, true}, {"NFC-e", nfce, false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_TRUE(std::dynamic_pointer_cast<INFeControladorBase>(c.Controlador));
        EXPECT_TRUE(std::dynamic_pointer_cast<INFeControladorSincrono>(c.Controlador));
        EXPECT_TRUE(std::dynamic_pointer_cast<INFeControlador3>(c.Controlador));
        EXPECT_TRUE(std::dynamic_pointer_cast<INFeDownload>(c.Controlador));
        EXPECT_EQ(bool(std::dynamic_pointer_cast<INFeControlador2>(c.Controlador)), c.Dois);
        EXPECT_EQ(bool(std::dynamic_pointer_cast<INFeControlador4>(c.Controlador)), c.Quatro);
    }
}

TEST_F(TNFCeControladorTest, CancellationBatchCarriesTheBatchNumberUnpadded) {
    IniciarCompleto();
    QString xml = NotaNFCe(1);
    TnfeRetornoEnvio retorno;
    ASSERT_TRUE(NFCe->EnviarNFeSincrono(ChaveNFCe(1), 1, xml, retorno));
    QString protocolo, evento, resposta;
    NFCe->CancelarNFe(ChaveNFCe(1), QStringLiteral("11222333000181"), QStringLiteral("Venda cancelada pelo cliente"),
                      retorno.nProt, 7, protocolo, evento, resposta, false);
    EXPECT_EQ(protocolo.size(), 15);
    const QString lote = ArquivoNFCe(QStringLiteral("-") + ChaveNFCe(1) + QStringLiteral("00007-env-evt-canc.xml"));
    EXPECT_TRUE(lote.startsWith(u"<?xml version=\"1.0\" encoding=\"utf-8\"?><envEvento "
                                u"xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>7</idLote><evento"))
        << lote.toStdString();
    EXPECT_TRUE(SegueEsquemaDe(lote, QStringLiteral("envEventoCancNFe_v1.00.xsd")));
    ConferirArquivos();
}

TEST_F(TNFCeControladorTest, EpecWithoutRecipientAndDownloadWithoutChecks) {
    IniciarCompleto();
    TBundle dados;
    dados.SetString(QStringLiteral("chave_acesso"), ChaveNFCe(3));
    dados.SetString(QStringLiteral("cpf_cnpj_emitente"), QStringLiteral("11222333000181"));
    dados.SetString(QStringLiteral("tp_nf"), QStringLiteral("1"));
    dados.SetString(QStringLiteral("ie"), QStringLiteral("110042490114"));
    dados.SetFloat(QStringLiteral("vr_nf"), 25.5);
    dados.SetFloat(QStringLiteral("vr_icms"), 4.59);
    TnfeRetornoEnvio retorno;
    NFCe->EnviarEPEC(1, dados, retorno);
    EXPECT_EQ(retorno.cStat, u"136");
    const QString envio = ArquivoNFCe(QStringLiteral("-") + ChaveNFCe(3) + QStringLiteral("00001-env-epec.xml"));
    EXPECT_TRUE(envio.contains(u"<tpNF>1</tpNF><IE>110042490114</IE><vNF>25.50</vNF><vICMS>4.59</vICMS></detEvento>"))
        << envio.toStdString();
    EXPECT_FALSE(envio.contains(u"<dest>"));
    EXPECT_FALSE(envio.contains(u"<vST>"));

    // Not authorised here: the answer comes back without a raise.
    TnfeRetornoDownload registro;
    std::unique_ptr<TKitXmlDocument> resposta;
    NFCe->BaixarNFe(QStringLiteral("11222333000181"), ChaveNFCe(3), registro, resposta);
    ASSERT_TRUE(resposta);
    EXPECT_EQ(resposta->Root().FirstChild("retNFe").FirstChild("cStat").Text(), u"632");
    EXPECT_TRUE(registro.Chave.isEmpty());
    EXPECT_EQ(Clientes, (QStringList{QStringLiteral("AN5"), QStringLiteral("AN3")}));
    ConferirArquivos();
}

}  // namespace tst_uNFCe_Controlador_impl
