// Banco do Nordeste (004). The bank's CNAB 400 manual could not be read here:
// the expected check digits, barcodes and lines were worked out with a
// separate script from the bank's published rule (modulo 11 with weights 2
// to 8 over the own number; the FEBRABAN barcode and line), not produced by
// this code; the records were written by hand from the layout tables.
#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "RetornoAdulteradoTeste.h"
#include "TituloTeste.h"

#include <KitBancoNordeste.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

class TKitBancoNordesteTest : public testing::Test {
protected:
    TKitBancoNordesteTest() {
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());   // 13/12/2026 10:30:00
        Boleto.Banco().SetTipoCobranca(cobBancoDoNordeste);
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo Ltda");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.SetAgencia(QStringLiteral("0123"));
        c.AgenciaDigito = QStringLiteral("0");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("4");
    }

    TKitBancoClass& Nordeste() { return Boleto.Banco().BancoClass(); }

    // Wallet 02 (code 41), own number 123 (digit 6), due 20/05/2026, R$ 150,75.
    TKitTitulo& Titulo(const char* Carteira = "02", const char* NossoNumero = "123") {
        return TituloExemplo(Boleto, Carteira, NossoNumero);
    }

    TRegistroLayoutTeste<&RegistrarKitBancoNordeste> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoNordesteTest, OwnNumberBarcodeAndLine) {
    const struct {
        const char* Carteira;
        const char* NossoNumero;
        const char* Campo;
        const char* CampoCarteira;
        const char* Barras;
        const char* Linha;
    } casos[] = {
        {"02", "123", "0000123-6", "41", "00492145200000150750123001234540000123641000",
         "00490.12305 01234.540001 01236.410005 2 14520000015075"},
        {"I", "123", "0000123-6", "51", "00497145200000150750123001234540000123651000",
         "00490.12305 01234.540001 01236.510002 7 14520000015075"},
        {"21", "123", "0000123-6", "21", "00493145200000150750123001234540000123621000",
         "00490.12305 01234.540001 01236.210009 3 14520000015075"},
        // Remainders 1 and 0 give the digit 0.
        {"04", "6", "0000006-0", "21", nullptr, nullptr},
        {"05", "14", "0000014-0", "41", nullptr, nullptr},
        {"03", "1234567", "1234567-9", "03", nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Carteira);
        TKitTitulo& t = Titulo(c.Carteira, c.NossoNumero);
        EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(t), QString::fromLatin1(c.Campo));
        EXPECT_EQ(Boleto.Banco().MontarCampoCarteira(t), QString::fromLatin1(c.CampoCarteira));
        if (!c.Barras)
            continue;
        const QString barras = Boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QString::fromLatin1(c.Barras));
        EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(barras, t), QString::fromLatin1(c.Linha));
    }
    EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(Titulo()), QStringLiteral("0123 / 0012345-4"));
}

TEST_F(TKitBancoNordesteTest, RefusalsWriteNoFile) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Boleto.DirArqRemessa = pasta.path();
    const struct {
        const char* Carteira;
        TKitLayoutRemessa Layout;
        const char* Mensagem;
    } casos[] = {
        {"X", c400, "Carteira \"X\" inválida para o Banco do Nordeste"},
        {"02", c240, "Layout CNAB 240 não disponível para o banco Banco do Nordeste"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        Boleto.ListadeBoletos().Clear();
        Titulo(c.Carteira);
        Boleto.LayoutRemessa = c.Layout;
        try {
            Boleto.GerarRemessa(1);
            ADD_FAILURE() << "remessa gravada";
        } catch (const EKitBoleto& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Mensagem))) << e.Message().toStdString();
        }
        EXPECT_TRUE(QDir(pasta.path()).isEmpty());
    }
}

TEST_F(TKitBancoNordesteTest, Cnab400HeaderDetailAndTrailer) {
    TKitTitulo& a = Titulo();
    a.Mensagem = QStringList{QStringLiteral("Pedido 77"), QStringLiteral("segunda linha")};
    TKitTitulo& b = Titulo("02", "124");
    b.MultaValorFixo = true;
    b.PercentualMulta = 10;
    b.SetValorDocumento(Currency(200));
    b.Instrucao2 = QStringLiteral("06");
    b.SetDiasDeProtesto(5);
    Boleto.LayoutRemessa = c400;
    const QStringList linhas = LinhasCnab(RemessaCnab(Boleto, 7));
    ASSERT_EQ(linhas.size(), 4);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
    EXPECT_EQ(linhas[0], CnabLinhaTeste(400, {{1, "01REMESSA01"}, {12, "COBRANCA"}, {27, "0123"}, {31, "00"},
                                              {33, "0012345"}, {40, "4"}, {47, "LOJA EXEMPLO LTDA"}, {77, "004"},
                                              {80, "B. DO NORDESTE"}, {95, "131226"}, {395, "000001"}}));
    EXPECT_EQ(linhas[1], CnabLinhaTeste(400, {{1, "1"},             {18, "0123"},          {22, "00"},
                                              {24, "0012345"},      {31, "4"},             {32, "00"},
                                              {38, "SN1"},          {63, "0000123"},       {70, "6"},
                                              {71, "0000000000"},   {81, "000000"},        {87, "0000000000000"},
                                              {108, "4"},           {109, "01"},           {111, "DOC123"},
                                              {121, "200526"},      {127, "0000000015075"}, {140, "0000000"},
                                              {148, "01"},          {150, "N"},            {151, "100526"},
                                              {157, "0000"},        {161, "0000000000000"}, {174, "000000"},
                                              {180, "0000000000000"}, {193, "0000000000000"},
                                              {206, "0000000000000"}, {219, "01"},         {221, "00012345678909"},
                                              {235, "MARIA SILVA"}, {275, "RUA A 10"},     {315, "AP 2"},
                                              {327, "01310100"},    {335, "SAO PAULO"},    {350, "SP"},
                                              {352, "PEDIDO 77"},   {392, "99"},           {394, "0"},
                                              {395, "000002"}}));
    // A fixed fine of R$ 10,00 on R$ 200,00 is 5 %; instructions "00" "06"; protest in 5 days.
    EXPECT_EQ(linhas[2].mid(31, 2), QStringLiteral("05"));
    EXPECT_EQ(linhas[2].mid(156, 4), QStringLiteral("0006"));
    EXPECT_EQ(linhas[2].mid(391, 2), QStringLiteral("05"));
    EXPECT_EQ(linhas[3], CnabLinhaTeste(400, {{1, "9"}, {395, "000004"}}));
}

// The fine's whole percent (32-33): a fixed fine's share of the title's value
// or the rate, never a binary quotient cut (R$ 0,29 of R$ 14,50 is 1,9999...
// in binary); a fine no whole percent gives is refused.
TEST_F(TKitBancoNordesteTest, Cnab400FineIsItsWholePercent) {
    const struct {
        double Multa;
        bool Fixa;
        Currency Documento;
        const char* Campo;
    } casos[] = {
        {0.29, true, Currency(14.5), "02"},
        {0.49, true, Currency(7), "07"},
        {0.98, true, Currency(7), "14"},
        {10, true, Currency(200), "05"},
        {2, false, Currency(150.75), "02"},
        // No whole percent the slip prints: refused, not registered as another.
        {2.9, false, Currency(150.75), nullptr},
        {5, true, Currency(), nullptr},
        {0.5, true, Currency(7), nullptr},
    };
    Boleto.LayoutRemessa = c400;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Multa << (c.Fixa ? " fixa de " : " % de ") << c.Documento.ToDouble());
        Boleto.ListadeBoletos().Clear();
        TKitTitulo& t = Titulo();
        t.MultaValorFixo = c.Fixa;
        t.PercentualMulta = c.Multa;
        t.SetValorDocumento(c.Documento);
        if (!c.Campo) {
            EXPECT_THROW(RemessaCnab(Boleto, 7), EKitBoleto);
            continue;
        }
        const QStringList linhas = LinhasCnab(RemessaCnab(Boleto, 7));
        ASSERT_EQ(linhas.size(), 3);
        EXPECT_EQ(linhas[1].mid(31, 2), QLatin1String(c.Campo));
    }
}

namespace {

QString DetalheNordeste400(const char* Codigo, qsizetype Sequencia) {
    QString d = CnabLinhaTeste(400, {{1, "102"}, {4, "11222333000181"}, {38, "SN1"}, {63, "0000123"}, {108, "4"},
                                     {117, "DOC123"}, {147, "2005260000000015075"}, {176, "0000000000250"},
                                     {189, "0000000000000"}, {215, "000000000000000000000000000000000000000"},
                                     {254, "0000000015075"}, {267, "0000000000000"}});
    EscreverCnab(d, 109, QString::fromLatin1(Codigo) + QStringLiteral("150626"));
    EscreverCnab(d, 395, SequenciaCnab(Sequencia));
    return d;
}

QString HeaderNordeste400() {
    return CnabLinhaTeste(400, {{1, "02RETORNO01COBRANCA"}, {27, "0123000012345"}, {40, "4"}, {47, "LOJA EXEMPLO LTDA"},
                                {77, "004"}, {95, "150626"}, {109, "00009"}, {120, "160626"}});
}

}  // namespace

// 31/02, month 13 and day 00 are no dates: the file is refused naming the
// line and the column, and nothing of it is read.
TEST_F(TKitBancoNordesteTest, Cnab400ReturnWithImpossibleDatesIsRefusedWhole) {
    QString liquidado = DetalheNordeste400("06", 2);
    EscreverCnab(liquidado, 296, QStringLiteral("160626"));
    const QStringList bom = NumerarRetorno400(
        {HeaderNordeste400(), liquidado, DetalheNordeste400("02", 3), CnabLinhaTeste(400, {{1, "9"}})});
    const auto ler = [&](const QStringList& Linhas) { Nordeste().LerRetorno400(Linhas); };
    ConferirRetornosAdulterados(Boleto, {bom, 400, 2, 153, 13}, ler);
    const struct { const char* Caso; int Linha; int Coluna; const char* Data; } casos[] = {
        {"occurrence on 31/02", 2, 111, "310226"}, {"occurrence in month 13", 3, 111, "151326"},
        {"occurrence on day 00", 2, 111, "000626"}, {"settlement credited on 32/06", 2, 296, "320626"},
        {"file recorded in month 13", 1, 95, "151326"}, {"file credited on 31/04", 1, 120, "310426"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QStringList linhas = bom;
        EscreverCnab(linhas[c.Linha - 1], c.Coluna, QString::fromLatin1(c.Data));
        Boleto.ListadeBoletos().Clear();
        try {
            ler(linhas);
            ADD_FAILURE() << "read";
        } catch (const EKitBoleto& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Linha %1, coluna %2 ").arg(c.Linha).arg(c.Coluna)))
                << e.Message().toStdString();
        }
        EXPECT_EQ(Boleto.ListadeBoletos().Count(), 0);
    }
    // Reason flags where a settlement keeps its credit date are no date.
    QStringList recusado = bom;
    EscreverCnab(recusado[2], 296, QStringLiteral("191919"));
    EXPECT_NO_THROW(ler(recusado));
}

TEST_F(TKitBancoNordesteTest, Cnab400ReturnOccurrencesAndFlaggedReasons) {
    QString liquidado = DetalheNordeste400("06", 2);
    EscreverCnab(liquidado, 296, QStringLiteral("160626"));   // the credit date, not reasons
    QString recusado = DetalheNordeste400("51", 4);
    EscreverCnab(recusado, 280, QStringLiteral("1"));
    EscreverCnab(recusado, 297, QStringLiteral("1"));
    EscreverCnab(recusado, 356, QStringLiteral("1"));
    LerRetornoCnab(Boleto, NumerarRetorno400(
        {HeaderNordeste400(),
         liquidado, DetalheNordeste400("02", 3), recusado, DetalheNordeste400("77", 5), CnabLinhaTeste(400, {{1, "9"}})}));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 4);
    EXPECT_EQ(Boleto.NumeroArquivo, 9);
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2026, 6, 15));
    using T = TKitTipoOcorrencia;
    const struct {
        T Tipo;
        const char* Descricao;
        QStringList Motivos;
    } esperados[] = {
        {T::RetornoLiquidado, "06-Liquidação normal", {}},
        {T::RetornoRegistroConfirmado, "02-Entrada Confirmada", {}},
        {T::RetornoRegistroRecusado, "51-Entrada Rejeitada",
         {QStringLiteral("01-Falta valor do IOC."), QStringLiteral("18-Vencimento Inválido."),
          QStringLiteral("77-Dias vencidos superior ao prazo de devolução.")}},
        {T::RetornoOutrasOcorrencias, "02-Entrada Confirmada", {}},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        TKitTitulo& t = Boleto.ListadeBoletos()[i];
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, esperados[i].Tipo);
        EXPECT_EQ(Nordeste().TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo), QString::fromUtf8(esperados[i].Descricao));
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, esperados[i].Motivos);
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000123"));
        EXPECT_EQ(t.ValorRecebido, Currency(150.75));
    }
    EXPECT_EQ(Boleto.ListadeBoletos()[0].DataCredito, EncodeDate(2026, 6, 16));
}

// CNAB 240 returns go through the common reader with this bank's codes and
// the reasons it shares with HSBC and Bic.
TEST_F(TKitBancoNordesteTest, Cnab240ReturnUsesTheSharedReasons) {
    const auto t = [](const char* Movimento, const char* Motivos) {
        QString l = CnabLinhaTeste(240, {{1, "0040001300000T "}, {38, "0000123"}, {58, "1"}, {59, "DOC123"},
                                         {74, "20052026"}, {82, "000000000015075"}, {199, "000000000000000"}});
        EscreverCnab(l, 16, QString::fromLatin1(Movimento));
        EscreverCnab(l, 214, QString::fromLatin1(Motivos));
        return l;
    };
    const auto u = [] { return CnabLinhaTeste(240, {{1, "0040001300000U "}, {138, "15062026"}}); };
    LerRetornoCnab(Boleto, PreencherRetorno240(
        {CnabLinhaTeste(240, {{1, "00400000         211222333000181"}, {143, "215062026"}, {158, "000009"}}),
         CnabLinhaTeste(240, {{1, "00400011T01  040 2011222333000181"}}), t("51", "48"), u(), t("06", ""), u(),
         CnabLinhaTeste(240, {{1, "00400015"}}), CnabLinhaTeste(240, {{1, "00499999"}})}));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 2);
    TKitTitulo& recusado = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoRegistroRecusado);
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("CEP invalido")});
    EXPECT_EQ(Boleto.ListadeBoletos()[1].OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoLiquidado);
}
