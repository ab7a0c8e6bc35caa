// Every request the controllers send to SEFAZ besides the note, byte for byte
// as it goes to the web service (the exchange file keeps that text): what a
// change in how they are built must leave as it is.
#include "ControladorTeste.h"

#include <QdTesting.h>
#include <uNFCe_Controlador.h>
#include <uNFe_Controlador.h>
#include <uNFe_Util.h>

#include <KitXmlBase.h>
#include <KitDFeUtil.h>
#include <QDir>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QString>

#include <functional>

#include <gtest/gtest.h>

// Named: the test files may be built as one unit.
namespace tst_PedidosSefaz_impl {

namespace sf = SefazFalsaTeste;

class TPedidosSefazTest : public TFixtureControlador {
protected:
    void SetUp() override {
        TFixtureControlador::SetUp();
        NFCe = std::make_shared<TNFCe_Controlador400>(
            2, QdTeste::PastaEsquemas(), QStringLiteral("SP"), QStringLiteral("SP"), sf::Serial, 1, 1,
            QStringLiteral("CSC0SEGREDO0DO0TESTE0123456789AB"),
            QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica"),
            QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta"));
        NFCe->SetSalvarXml(true);
        NFCe->SetPastaXml(PastaXml());
    }

    // What each run draws anew is masked: the moment of the event (and of the
    // NFC-e's EPEC), and the signature's digest, value and certificate.
    static QString Mascarado(QString Xml) {
        if (Xml.startsWith(QChar(0xFEFF))) Xml.remove(0, 1);
        for (const char* campo : {"dhEvento", "DigestValue", "SignatureValue", "X509Certificate"})
            Xml.replace(QRegularExpression(QStringLiteral("<%1>[^<]*</%1>").arg(QLatin1String(campo))),
                        QStringLiteral("<%1>…</%1>").arg(QLatin1String(campo)));
        return Xml;
    }

    static void DadosEpec(TBundle& dados, const QString& Chave) {
        DadosEpecDaNota(dados, Chave);
        dados.SetString(QStringLiteral("dest_cpf_cnpj"), QStringLiteral("44555666000172"));
        dados.SetString(QStringLiteral("vr_nf"), QStringLiteral("1234,565"));
        dados.SetString(QStringLiteral("vr_icms"), QStringLiteral("0,125"));
        dados.SetString(QStringLiteral("vr_icms_st"), QStringLiteral("0"));
    }

    std::shared_ptr<TNFCe_Controlador400> NFCe;
};

// One golden per kind of message; the texts carry the characters XML
// reserves, accents and doubled blanks, so their escaping and cleaning show.
TEST_F(TPedidosSefazTest, SentRequestsMatchTheirGoldens) {
    IniciarCompleto();
    const QString cnpj = QStringLiteral("11222333000181");
    // The NFC-e's EPEC tells the moment it is sent: masked in its golden.
    const auto semDhEmi = [](QString Xml) {
        return Xml.replace(QRegularExpression(QStringLiteral("<dhEmi>[^<]*</dhEmi>")), QStringLiteral("<dhEmi>…</dhEmi>"));
    };
    const struct {
        const char* Golden;
        const char* Arquivo;  // the end of the exchange file's name
        std::function<void()> Enviar;
        std::function<QString(QString)> Ajuste;
    } casos[] = {
        {"pedido-consStatServ.xml", "-ped-sta.xml", [&] { Controlador->ConsultarStatusServico(); }, {}},
        {"pedido-consSitNFe.xml", "-ped-sit.xml", [&] { Controlador->ConsultarSituacao(sf::Chave(4)); }, {}},
        {"pedido-consReciNFe.xml", "-ped-rec.xml", [&] { Controlador->ConsultarRecibo(QStringLiteral("351234")); },
         {}},
        {"pedido-ConsCad-CNPJ.xml", "-11222333000181-ped-cad.xml", [&] { Controlador->ConsultarCadastro(cnpj); }, {}},
        {"pedido-ConsCad-CPF.xml", "-12345678909-ped-cad.xml",
         [&] { Controlador->ConsultarCadastro(QStringLiteral("12345678909")); }, {}},
        {"pedido-consGTIN.xml", "-env-cons-gtin.xml",
         [&] { Controlador->ConsultarGTIN(QStringLiteral("7891234567895")); }, {}},
        {"pedido-downloadNFe.xml", "-ped-dl.xml",
         [&] {
             TnfeRetornoDownload registro;
             std::unique_ptr<TKitXmlDocument> resposta;
             try {
                 Controlador->BaixarNFe(cnpj, sf::Chave(2), registro, resposta);
             } catch (const ENfeException&) {
                 // Not authorised here: only the request matters.
             }
         },
         {}},
        {"pedido-evento-cce.xml", "-env-evt-cc.xml",
         [&] {
             TcceRetornoEnvio retorno;
             QString envio;
             Controlador->EnviarCartaCorrecao(sf::Chave(5), cnpj, QStringLiteral("2"),
                                              QStringLiteral("Endereço: Rua \"A\" & <B>   D'ÁVILA # 10\tfundos"), 3,
                                              retorno, envio);
         },
         {}},
        {"pedido-evento-cancelamento.xml", "-env-evt-canc.xml",
         [&] {
             QString protocolo, evento, resposta;
             Controlador->CancelarNFe(sf::Chave(6), cnpj, QStringLiteral("Erro de digitação & \"valor\" <errado>"),
                                      QStringLiteral("135260000000001"), 12, protocolo, evento, resposta, false);
         },
         {}},
        {"pedido-evento-cancelamento-nfce.xml", "-env-evt-canc.xml",
         [&] {
             QString protocolo, evento, resposta;
             NFCe->CancelarNFe(sf::Chave(7), QStringLiteral("12345678909"),
                               QStringLiteral("Venda cancelada pelo cliente D'Ávila"),
                               QStringLiteral("135260000000002"), 7, protocolo, evento, resposta, false);
         },
         {}},
        {"pedido-evento-epec.xml", "-env-epec.xml",
         [&] {
             TBundle dados;
             DadosEpec(dados, sf::Chave(8));
             TnfeRetornoEnvio retorno;
             Controlador->EnviarEPEC(4, dados, retorno);
         },
         {}},
        {"pedido-evento-epec-nfce.xml", "-env-epec.xml",
         [&] {
             TBundle dados;
             DadosEpec(dados, sf::Chave(9));
             TnfeRetornoEnvio retorno;
             NFCe->EnviarEPEC(5, dados, retorno);
         },
         semDhEmi},
        {"pedido-inutNFe.xml", "-ped-inu.xml",
         [&] {
             QString pedido, resposta;
             Controlador->InutilizarNumeracao(35, cnpj, 2026, 1, 10, 20,
                                              QStringLiteral("Numeração pulada & \"não\" <usada> D'Ávila"), pedido,
                                              resposta, QStringLiteral("55"));
         },
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Golden);
        QDir(PastaXml()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(PastaXml()));
        c.Enviar();
        const QString enviado = ArquivoXml(QLatin1String(c.Arquivo));
        ASSERT_FALSE(enviado.isEmpty());
        QString texto = Mascarado(enviado);
        if (c.Ajuste) texto = c.Ajuste(texto);
        EXPECT_TRUE(QdTeste::ConfereGolden(QLatin1String(c.Golden), (texto + u'\n').toUtf8()));
    }
}

// The correction letter's moment is the issuer's (the key's state, São
// Paulo), whatever zone the station's clock runs in: 14:20 on the station is
// 11:20 in São Paulo when the station runs in UTC, 15:20 when in Manaus.
TEST_F(TPedidosSefazTest, AnEventsMomentIsTheIssuersStatesWhateverTheStationsZone) {
    IniciarCompleto();
    const auto restaura = qScopeGuard([] { DefinirFusoHorarioDFe({}); });
    QdTeste::Relogio().Definir(EncodeDate(2026, 12, 14) + EncodeTime(14, 20, 0, 0).Value());
    const struct {
        const char* Estacao;
        const char* Momento;
    } casos[] = {
        {"UTC", "2026-12-14T11:20:00-03:00"},
        {"America/Manaus", "2026-12-14T15:20:00-03:00"},
        {"America/Sao_Paulo", "2026-12-14T14:20:00-03:00"},
    };
    int nota = 5;  // each letter on another note: SEFAZ refuses an event twice
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Estacao);
        DefinirFusoHorarioDFe(c.Estacao);
        QDir(PastaXml()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(PastaXml()));
        TcceRetornoEnvio retorno;
        QString envio;
        Controlador->EnviarCartaCorrecao(sf::Chave(nota++), QStringLiteral("11222333000181"), QStringLiteral("2"),
                                         QStringLiteral("Endereço de entrega corrigido"), 3, retorno, envio);
        const QString enviado = ArquivoXml(QStringLiteral("-env-evt-cc.xml"));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("<dhEvento>([^<]*)</dhEvento>")).match(enviado);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(1), QString::fromLatin1(c.Momento));
    }
}

}  // namespace tst_PedidosSefaz_impl
