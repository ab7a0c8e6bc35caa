#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <QdTesting.h>

#include <gtest/gtest.h>

using QdTeste::Lanca;

TEST(TKitBoletoWSTest, WritingCertificateOrKeyEmptiesItsFileName) {
    TKitBoleto boleto;
    TKitWebService& ws = boleto.Configuracoes().WebService();
    EXPECT_EQ(ws.Ambiente, tawsHomologacao);
    EXPECT_EQ(ws.Operacao, tpInclui);
    EXPECT_EQ(ws.VersaoDF, u"1.2");
    ws.ArquivoCRT = QStringLiteral("cert.crt");
    ws.ArquivoKEY = QStringLiteral("cert.key");
    ws.SetCertificado(QStringLiteral("-----BEGIN CERTIFICATE-----"));
    EXPECT_TRUE(ws.ArquivoCRT.isEmpty());
    EXPECT_EQ(ws.ArquivoKEY, u"cert.key");
    ws.SetChavePrivada(QStringLiteral("-----BEGIN PRIVATE KEY-----"));
    EXPECT_TRUE(ws.ArquivoKEY.isEmpty());
    EXPECT_EQ(ws.Certificado(), u"-----BEGIN CERTIFICATE-----");
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { ws.Enviar(); }, QStringLiteral("Método Enviar não implementado no KitBoleto!")));
}

TEST(TKitBoletoWSTest, AssigningFileSettingsKeepsTheEvent) {
    TKitArquivos origem, destino;
    origem.LogNivel = logCompleto;
    origem.NomeArquivoLog = QStringLiteral("boleto.log");
    origem.PathGravarRegistro = QStringLiteral("/tmp/reg");
    origem.OnGravarLog = [](const QString&, bool&) {};
    destino.Assign(origem);
    EXPECT_EQ(destino.LogNivel, logCompleto);
    EXPECT_EQ(destino.NomeArquivoLog, u"boleto.log");
    EXPECT_EQ(destino.PathGravarRegistro, u"/tmp/reg");
    EXPECT_FALSE(destino.OnGravarLog);
}

TEST(TKitBoletoWSTest, NewTitleHasAnEmptyReturnRecord) {
    TKitBoleto boleto;
    TKitTitulo& titulo = boleto.CriarTituloNaLista();
    titulo.SetNossoNumero(QStringLiteral("123"));
    EXPECT_EQ(titulo.NossoNumero(), u"0000000123");
    EXPECT_TRUE(titulo.RetornoWeb.DadosRet.TituloRet.NossoNumero.isEmpty());
    EXPECT_EQ(titulo.RetornoWeb.ListaRejeicao.Count(), 0);
    EXPECT_EQ(boleto.Configuracoes().WebService().Filtro().IndicadorSituacao, 0);
}
