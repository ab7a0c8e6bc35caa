// Expected digits, keys, barcodes and lines were computed by hand and by a
// small script written from the bank's rules, never by this code.
#include "BancoTeste.h"

#include <KitBancoBanestes.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

class TKitBancoBanestesTest : public testing::Test {
protected:
    TKitBancoBanestesTest() {
        Boleto.Banco().SetTipoCobranca(cobBanestes);
        TKitCedente& c = Boleto.Cedente();
        c.SetAgencia(QStringLiteral("123"));
        c.SetConta(QStringLiteral("12345678901"));
    }

    TKitBancoBanestes& Banestes() { return dynamic_cast<TKitBancoBanestes&>(Boleto.Banco().BancoClass()); }

    TKitTitulo& Titulo(const char* NossoNumero) {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QStringLiteral("11"));
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        return t;
    }

    // Registered before the component picks its bank.
    TRegistroLayoutTeste<&RegistrarKitBancoBanestes> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoBanestesTest, ConstructorSetsBankIdentity) {
    const TKitBanco& banco = Boleto.Banco();
    EXPECT_EQ(banco.Numero(), 21);
    EXPECT_EQ(banco.Digito(), 3);
    EXPECT_EQ(banco.Nome(), u"Banestes");
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 8);
    EXPECT_EQ(banco.TamanhoAgencia(), 3);
    EXPECT_EQ(banco.TamanhoConta(), 11);
    EXPECT_EQ(banco.TamanhoCarteira(), 2);
    EXPECT_EQ(banco.LayoutVersaoArquivo(), 40);
    EXPECT_EQ(banco.LayoutVersaoLote(), 40);
    EXPECT_EQ(banco.CodigosMoraAceitos(), u"01239");
    EXPECT_EQ(Boleto.Banco().LocalPagamento(), u"Pagar preferencialmente nas agencias do Banestes");
}

TEST_F(TKitBancoBanestesTest, NossoNumeroHasTwoModulo11Digits) {
    const struct {
        const char* NossoNumero;
        const char* Digitos;
    } casos[] = {
        {"00000001", "91"},  // the bank's worked example
        {"12345678", "90"},  // the bank's worked example: remainder 1 gives 0
        {"1", "91"},         // padded to 8 digits first
        {"00000000", "00"}, {"99999999", "05"}, {"00012345", "52"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.NossoNumero);
        TKitTitulo& t = Titulo(c.NossoNumero);
        EXPECT_EQ(Banestes().CalcularDigitoVerificador(t), QString::fromLatin1(c.Digitos));
        EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(t), t.NossoNumero() + u'-' + QString::fromLatin1(c.Digitos));
    }
}

TEST_F(TKitBancoBanestesTest, ChaveAsbaceJoinsOwnNumberAccountModalityAndBank) {
    const struct {
        const char* NossoNumero;
        const char* Conta;
        const char* Modalidade;
        const char* Chave;
    } casos[] = {
        {"00000001", "12345678901", "4", "0000000112345678901402169"},
        {"12345678", "12345678901", "2", "1234567812345678901202159"},
        {"00000001", "123456", "", "0000000100000123456402177"},       // no modality: "4" at 20
        {"00000016", "12345678901", "", "0000001612345678901402106"},  // first digit 9, remainder 1: 0 and again
        {"00000003", "12345678901", "", "0000000312345678901402141"},  // remainder 10: the digit 1, the first kept
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.NossoNumero << " / " << c.Conta << " / '" << c.Modalidade << "'");
        Boleto.Cedente().SetConta(QString::fromLatin1(c.Conta));
        Boleto.Cedente().Modalidade = QString::fromLatin1(c.Modalidade);
        EXPECT_EQ(Banestes().CalcularChaveAsbace(Titulo(c.NossoNumero)), QString::fromLatin1(c.Chave));
    }
}

TEST_F(TKitBancoBanestesTest, ChaveAsbaceOfAnAccountThatIsNotElevenDigitsIsRefused) {
    for (const char* conta : {"1234-5678901", "ABC"}) {
        SCOPED_TRACE(conta);
        Boleto.Cedente().SetConta(QString::fromLatin1(conta));
        TKitTitulo& t = Titulo("1");
        EXPECT_THROW(Banestes().CalcularChaveAsbace(t), EKitBoleto);
        EXPECT_THROW(Boleto.Banco().MontarCodigoBarras(t), EKitBoleto);
    }
}

TEST_F(TKitBancoBanestesTest, CodigoBarrasCarriesTheAsbaceKeyAt20To44) {
    const struct {
        const char* NossoNumero;
        const char* Conta;
        const char* Modalidade;
        Word Ano, Mes, Dia;
        Int64 Centavos;
        const char* Barras;
        const char* Linha;
    } casos[] = {
        {"00000001", "12345678901", "4", 2026, 12, 31, 123456, "02191167700001234560000000112345678901402169",
         "02190.00007 00112.345673 89014.021698 1 16770000123456"},
        {"12345678", "123456", "2", 2025, 3, 15, 100, "02199102100000001001234567800000123456202167",
         "02191.23452 67800.000126 34562.021674 9 10210000000100"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.NossoNumero);
        Boleto.Cedente().SetConta(QString::fromLatin1(c.Conta));
        Boleto.Cedente().Modalidade = QString::fromLatin1(c.Modalidade);
        TKitTitulo& t = Titulo(c.NossoNumero);
        t.SetVencimento(EncodeDate(c.Ano, c.Mes, c.Dia));
        t.SetValorDocumento(Currency::FromUnits(c.Centavos * 100));
        const QString barras = Boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QString::fromLatin1(c.Barras));
        EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(barras, t), QString::fromLatin1(c.Linha));
        EXPECT_EQ(Banestes().CalcularChaveAsbace(t), barras.mid(19, 25));
        EXPECT_EQ(Banestes().ChaveAsbaceAtual(), barras.mid(19, 25));
    }
}

TEST_F(TKitBancoBanestesTest, CodigoCedenteIsBranchSlashAccount) {
    TKitTitulo& t = Titulo("1");
    EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(t), u"123/12345678901");
    Boleto.Cedente().SetConta(QStringLiteral("98765"));
    EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(t), u"123/00000098765");
}
