#include <KitBancoBradesco.h>
#include <KitBancoMercantil.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

// Expected own numbers, barcodes and lines below were worked out apart from
// this code from the bank's rule (modulo 11, weights 2 to 9, 0 for
// remainders 0 and 1) and FEBRABAN's barcode and digitable-line rules.
class TKitBancoMercantilTest : public testing::Test {
protected:
    TKitBancoMercantilTest() {
        RegistrarKitBancoMercantil();
        Boleto.Banco().SetTipoCobranca(cobBancoMercantil);
        Boleto.Cedente().SetAgencia(QStringLiteral("0123"));
        Boleto.Cedente().AgenciaDigito = QStringLiteral("5");
        Boleto.Cedente().CodigoCedente = QStringLiteral("12345");
    }
    TKitBoleto Boleto;
    TKitBancoMercantil& Mercantil() { return dynamic_cast<TKitBancoMercantil&>(Boleto.Banco().BancoClass()); }
    TKitTitulo& Titulo = Boleto.CriarTituloNaLista();
};

TEST_F(TKitBancoMercantilTest, NossoNumeroMercantilJoinsBranchModalityWalletAndDigit) {
    struct { const char* Agencia; const char* Modalidade; const char* Carteira; const char* NossoNumero; const char* Esperado; } const casos[] = {
        {"0123", "22", "01", "123", "012322010001234"},
        {"0123", "7", "1", "123", "012322010001234"},    // not two characters: "22"
        {"0123", "", "01", "123", "012322010001234"},
        {"0123", "5 ", "01", "123", "012322010001234"},  // two only with the blank
        {"0123", "05", "01", "123", "012305010001234"},
        {"4567", "22", "12", "987654", "456722129876548"},
        {"0123", "22", "01", "13", "012322010000130"},   // remainder 0
        {"0123", "22", "01", "5", "012322010000050"},    // remainder 1
        {"0123", "22", "01", "0", "012322010000009"},    // remainder 2
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        Boleto.Cedente().SetAgencia(QString::fromLatin1(c.Agencia));
        Boleto.Cedente().Modalidade = QString::fromLatin1(c.Modalidade);
        Titulo.SetCarteira(QString::fromLatin1(c.Carteira));
        Titulo.SetNossoNumero(QString::fromLatin1(c.NossoNumero));
        EXPECT_EQ(Mercantil().MontarNossoNumeroMercantil(Titulo), QString::fromLatin1(c.Esperado));
    }
    EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(Titulo), u"22010000009");
    EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(Titulo), u"0123-5/12345");
}

TEST_F(TKitBancoMercantilTest, CodigoBarrasAndLinhaDigitavel) {
    struct {
        const char* Agencia; const char* Modalidade; const char* Carteira; const char* NossoNumero;
        const char* CodigoCedente; qint64 Centavos; int Desconto; const char* Codigo; const char* Linha;
    } const casos[] = {
        {"0123", "22", "01", "123", "12345", 150000, 0, "38991102100001500000123220100012341234500002",
         "38990.12326 20100.012341 12345.000025 1 10210000150000"},
        {"0123", "05", "01", "123", "12345", 98765, 1, "38992102100000987650123050100012341234500000",
         "38990.12300 50100.012348 12345.000009 2 10210000098765"},   // a discount ends the field with "0"
        {"4567", "22", "12", "987654", "1234567890", 10, 0, "38997102100000000104567221298765481234567892",
         "38994.56721 21298.765484 12345.678929 7 10210000000010"},   // assignor code cut to 9
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Boleto.Cedente().SetAgencia(QString::fromLatin1(c.Agencia));
        Boleto.Cedente().Modalidade = QString::fromLatin1(c.Modalidade);
        Boleto.Cedente().CodigoCedente = QString::fromLatin1(c.CodigoCedente);
        Titulo.SetCarteira(QString::fromLatin1(c.Carteira));
        Titulo.SetNossoNumero(QString::fromLatin1(c.NossoNumero));
        Titulo.SetVencimento(EncodeDate(2025, 3, 15));
        Titulo.SetValorDocumento(Currency::FromUnits(c.Centavos * 100));
        Titulo.ValorDesconto = Currency(c.Desconto);
        const QString codigo = Boleto.Banco().MontarCodigoBarras(Titulo);
        EXPECT_EQ(codigo, QString::fromLatin1(c.Codigo));
        EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(codigo, Titulo), QString::fromLatin1(c.Linha));
    }
}

TEST_F(TKitBancoMercantilTest, BranchNotFourDigitsIsRefused) {
    // Kept as given by the assignor: only a plain non-zero integer is padded.
    for (const char* agencia : {"12-3", "0", "", "12A"}) {
        SCOPED_TRACE(agencia);
        Boleto.Cedente().SetAgencia(QString::fromLatin1(agencia));
        const QString mensagem = QStringLiteral("Agência do cedente inválida para o Banco Mercantil: \"%1\". "
                                                "Informe a agência com exatamente 4 dígitos, sem o dígito verificador.")
                                     .arg(QString::fromLatin1(agencia));
        EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Boleto.Banco().MontarCodigoBarras(Titulo); }, mensagem));
        EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Boleto.Banco().MontarCampoNossoNumero(Titulo); }, mensagem));
        EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Mercantil().CalcularDigitoVerificador(Titulo); }, mensagem));
    }
}

TEST(TKitBancoLayoutsTest, NossoNumeroAndWalletSizesFollowTheBank) {
    RegistrarKitBancoBradesco();
    RegistrarKitBancoMercantil();
    struct { TKitTipoCobranca Tipo; int Numero; const char* Nome; int Maximo; const char* Carteira; } const casos[] = {
        {cobBradesco, 237, "BRADESCO", 11, "09"},
        {cobBancoMercantil, 389, "Banco Mercantil", 6, "09"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TKitBoleto boleto;
        boleto.Banco().SetTipoCobranca(c.Tipo);
        EXPECT_EQ(boleto.Banco().Numero(), c.Numero);
        EXPECT_EQ(boleto.Banco().Nome(), QString::fromUtf8(c.Nome));
        TKitTitulo& titulo = boleto.CriarTituloNaLista();
        titulo.SetCarteira(QStringLiteral("9"));
        EXPECT_EQ(titulo.Carteira(), QString::fromLatin1(c.Carteira));
        titulo.SetNossoNumero(QString(c.Maximo, u'9'));
        EXPECT_EQ(titulo.NossoNumero(), QString(c.Maximo, u'9'));
        titulo.SetNossoNumero(QStringLiteral("1"));
        EXPECT_EQ(titulo.NossoNumero().size(), c.Maximo);
        EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { titulo.SetNossoNumero(QString(c.Maximo + 1, u'9')); },
                                               QStringLiteral("Tamanho Máximo do Nosso Número é: %1").arg(c.Maximo)));
    }
}
