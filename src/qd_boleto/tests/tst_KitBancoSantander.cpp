// Santander identity. The expected digits, free fields, barcodes and lines
// were worked out with a separate script from the bank's published rules
// (own number: modulo 11, weights 2 to 9, remainders 0 and 1 giving 0; free
// field 9 + assignor code + own number and digit + IOF 0 + modality; the
// FEBRABAN due-date factor restarting at 1000 on 22/02/2025), not produced
// by this code.
#include "BancoTeste.h"

#include <KitBancoSantander.h>
#include <KitBoleto.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

class TKitBancoSantanderTest : public testing::Test {
protected:
    TKitBancoSantanderTest() {
        Boleto.Banco().SetTipoCobranca(cobSantander);
        TKitCedente& c = Boleto.Cedente();
        c.SetAgencia(QStringLiteral("3456"));
        c.AgenciaDigito = QStringLiteral("7");
        c.SetConta(QStringLiteral("13000123"));
        c.ContaDigito = QStringLiteral("4");
        c.CodigoCedente = QStringLiteral("1234567");
    }
    TKitBancoSantander& Santander() { return dynamic_cast<TKitBancoSantander&>(Boleto.Banco().BancoClass()); }

    TKitTitulo& Titulo(const char* NossoNumero, const char* Carteira, TDateTime Vencimento, qint64 Centavos) {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QString::fromLatin1(Carteira));
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.SetVencimento(Vencimento);
        t.SetValorDocumento(Currency::FromUnits(Centavos * 100));
        return t;
    }

    TRegistroLayoutTeste<&RegistrarKitBancoSantander> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoSantanderTest, OwnNumberFreeFieldBarcodeAndLine) {
    const struct {
        const char* Caso;
        const char* Codigo;
        const char* NossoNumero;
        const char* Carteira;
        TDateTime Vencimento;
        qint64 Centavos;
        const char* VersaoDF;
        const char* Impresso;
        const char* CampoLivre;
        const char* Barras;
        const char* Linha;
    } casos[] = {
        {"carteira 101", "1234567", "123", "101", EncodeDate(2026, 12, 31), 123456, "1.2", "000000000123 6",
         "9123456700000000012360101", "03395167700001234569123456700000000012360101",
         "03399.12347 56700.000005 00123.601015 5 16770000123456"},
        {"dia do recomeço do fator, código de 6 algarismos", "282818", "566612457800", "101", EncodeDate(2025, 2, 22),
         10000, "1.2", "566612457800 2", "9028281856661245780020101", "03398100000000100009028281856661245780020101",
         "03399.02827 81856.661244 57800.201014 8 10000000010000"},
        {"véspera do recomeço, carteira 102", "7654321", "1", "102", EncodeDate(2025, 2, 21), 1, "1.2",
         "000000000001 9", "9765432100000000000190102", "03391999900000000019765432100000000000190102",
         "03399.76540 32100.000002 00001.901024 1 99990000000001"},
        {"versão V1: sem o dígito", "1234567", "123", "101", EncodeDate(2026, 12, 31), 123456, "V1", "000000000123",
         "9123456700000000001230101", "03393167700001234569123456700000000001230101",
         "03399.12347 56700.000005 00012.301016 3 16770000123456"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.Cedente().CodigoCedente = QString::fromLatin1(c.Codigo);
        Boleto.Configuracoes().WebService().VersaoDF = QString::fromLatin1(c.VersaoDF);
        TKitTitulo& t = Titulo(c.NossoNumero, c.Carteira, c.Vencimento, c.Centavos);
        EXPECT_EQ(Santander().MontarCampoNossoNumero(t), QLatin1String(c.Impresso));
        EXPECT_EQ(Santander().MontarCampoLivre(t), QLatin1String(c.CampoLivre));
        const QString barras = Boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(c.Barras));
        EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(barras, t), QLatin1String(c.Linha));
    }
}

// CNAB 400 takes the digit over the own number's last seven digits, CNAB 240
// over all twelve: "0000123" and "000000000123" (both 6 here), and a number
// whose cut changes the digit.
TEST_F(TKitBancoSantanderTest, CheckDigitOverSevenOrTwelveDigitsByFormat) {
    const struct {
        TKitLayoutRemessa Layout;
        const char* NossoNumero;
        const char* Documento;
        const char* Digito;
    } casos[] = {
        {c400, "123", "0000123", "6"},
        {c240, "123", "000000000123", "6"},
        {c400, "123456789012", "6789012", "1"},
        {c240, "123456789012", "123456789012", "3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.NossoNumero);
        Boleto.LayoutRemessa = c.Layout;
        TKitTitulo& t = Titulo(c.NossoNumero, "101", EncodeDate(2026, 12, 31), 100);
        EXPECT_EQ(Santander().MontarDoctoNossoNumero(t), QLatin1String(c.Documento));
        EXPECT_EQ(Santander().CalcularDigitoVerificador(t), QLatin1String(c.Digito));
    }
}

TEST_F(TKitBancoSantanderTest, PrintedWalletAndAssignorCode) {
    const struct { const char* Carteira; const char* Depois; } casos[] = {
        {"4", "102"}, {"5", "101"}, {"6", "201"}, {"101", "101"}, {"121", "121"},
    };
    for (const auto& c : casos) {
        TKitTitulo& t = Titulo("1", c.Carteira, EncodeDate(2026, 12, 31), 100);
        Santander().MontarCampoNossoNumero(t);
        EXPECT_EQ(t.Carteira(), QLatin1String(c.Depois)) << c.Carteira;
    }
    TKitTitulo& t = Titulo("1", "101", EncodeDate(2026, 12, 31), 100);
    EXPECT_EQ(Santander().MontarCampoCodigoCedente(t), u"3456-7/1234567");
}

// An assignor code or a modality the barcode cannot hold is refused with the
// field named, and no barcode is built.
TEST_F(TKitBancoSantanderTest, AgreementOfWrongLengthIsRefused) {
    const struct { const char* Codigo; const char* Modalidade; const char* Mensagem; } casos[] = {
        {"12345678", "", "Código do cedente \"12345678\" tem 8 algarismos e o código de barras do BANCO SANTANDER tem "
                         "lugar para 7."},
        {"12A4567", "", "Código do cedente \"12A4567\" inválido para o BANCO SANTANDER: informe só algarismos, até 7."},
        {"", "", "Código do cedente \"\" inválido para o BANCO SANTANDER: informe só algarismos, até 7."},
        {"1234567", "1011", "Modalidade (carteira) do cedente \"1011\" tem 4 algarismos e o código de barras do BANCO "
                            "SANTANDER tem lugar para 3."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        Boleto.Cedente().CodigoCedente = QString::fromLatin1(c.Codigo);
        Boleto.Cedente().Modalidade = QString::fromLatin1(c.Modalidade);
        TKitTitulo& t = Titulo("1", "101", EncodeDate(2026, 12, 31), 100);
        EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Boleto.Banco().MontarCodigoBarras(t); },
                                               QString::fromUtf8(c.Mensagem)));
    }
}

TEST_F(TKitBancoSantanderTest, SpeciesByFormat) {
    const struct { TKitLayoutRemessa Layout; const char* Especie; const char* Codigo; } casos[] = {
        {c400, "DM", "01"}, {c240, "DM", "02"}, {c400, "BDA", "BDA"}, {c240, "BCC", "31"},
        {c400, "LC", "07"}, {c240, "98", "98"}, {c400, "NR", "NR"},  {c240, "CH", "97"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Especie);
        Boleto.LayoutRemessa = c.Layout;
        TKitTitulo& t = Titulo("1", "101", EncodeDate(2026, 12, 31), 100);
        t.EspecieDoc = QString::fromLatin1(c.Especie);
        EXPECT_EQ(Santander().EspecieDocToCodigo(t), QLatin1String(c.Codigo));
    }
    Boleto.LayoutRemessa = c240;
    TKitTitulo& t = Titulo("1", "101", EncodeDate(2026, 12, 31), 100);
    t.EspecieDoc = QStringLiteral("NS");
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Santander().EspecieDocToCodigo(t); },
                                           QStringLiteral("Espécie de documento informada incorretamente!")));
}

// Return codes by format; a code outside the tables is the base's other
// occurrence, whose code back is "02".
TEST_F(TKitBancoSantanderTest, ReturnOccurrencesByFormat) {
    using T = TKitTipoOcorrencia;
    const struct { TKitLayoutRemessa Layout; int Codigo; T Tipo; const char* Descricao; } casos[] = {
        {c400, 6, T::RetornoLiquidado, "06-Liquidação"},
        {c240, 6, T::RetornoLiquidado, "06-Liquidação"},
        {c400, 2, T::RetornoRegistroConfirmado, "02-Entrada Tít.Confirmada"},
        {c400, 3, T::RetornoRegistroRecusado, "03-Entrada Tít.Rejeitada"},
        {c400, 17, T::RetornoLiquidadoEmCartorio, "17-Liquidado em Cartório"},
        {c240, 17, T::RetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liq. Após Baixa/Liq.Tít. não Registrado"},
        {c240, 35, T::RetornoTituloDDAReconhecidoPagador, "35-Título DDA Reconhecido Pelo Sacado"},
        {c400, 51, T::RetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido Pelo Sacado"},
        {c400, 77, T::RetornoOutrasOcorrencias, "02-Entrada Tít.Confirmada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Boleto.LayoutRemessa = c.Layout;
        EXPECT_EQ(Santander().CodigoOcorrenciaToTipo(c.Codigo), c.Tipo);
        EXPECT_EQ(Santander().TipoOcorrenciaToDescricao(c.Tipo), QString::fromUtf8(c.Descricao));
    }
}

// Discount movements exist only in CNAB 240; CNAB 400 sends them as entries.
TEST_F(TKitBancoSantanderTest, RemittanceMovementsByFormat) {
    using T = TKitTipoOcorrencia;
    const struct { TKitLayoutRemessa Layout; T Tipo; const char* Codigo; } casos[] = {
        {c400, T::RemessaBaixar, "02"}, {c240, T::RemessaBaixar, "02"},
        {c400, T::RemessaConcederDesconto, "01"}, {c240, T::RemessaConcederDesconto, "10"},
        {c240, T::RemessaAlterarOutrosDados, "31"}, {c400, T::RemessaAlteracaoValorNominal, "47"},
        {c400, T::RemessaRegistrar, "01"},
    };
    for (const auto& c : casos) {
        Boleto.LayoutRemessa = c.Layout;
        EXPECT_EQ(Santander().TipoOcorrenciaToCodigoRemessa(c.Tipo), QLatin1String(c.Codigo)) << c.Codigo;
        if (QLatin1String(c.Codigo) != u"01") {
            EXPECT_EQ(Santander().CodigoOcorrenciaToTipoRemessa(QString::fromLatin1(c.Codigo).toInt()), c.Tipo);
        }
    }
}
