// Ailos (085) slips. The cooperative's manual could not be read here: the
// expected check digits, barcode and line were worked out with a separate
// script from its published rule (modulo 11 with weights 9 down to 2 over the
// 17 digits; the FEBRABAN barcode and line), not produced by this code.
#include "BancoTeste.h"
#include "TituloTeste.h"

#include <KitBancoAilos.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <DateUtils.h>
#include <SysUtils.h>


#include <gtest/gtest.h>

class TKitBancoAilosTest : public testing::Test {
protected:
    TKitBancoAilosTest() {
        Boleto.Banco().SetTipoCobranca(cobBancoCECRED);
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo Ltda");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.SetAgencia(QStringLiteral("0101"));
        c.AgenciaDigito = QStringLiteral("0");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.Convenio = QStringLiteral("12345");
    }

    TKitBancoAilos& Ailos() { return dynamic_cast<TKitBancoAilos&>(Boleto.Banco().BancoClass()); }

    // Wallet 01, due 20/05/2026, R$ 150,75.
    TKitTitulo& Titulo(const char* NossoNumero = "123") {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QStringLiteral("01"));
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.DataDocumento = EncodeDate(2026, 5, 10);
        t.SetVencimento(EncodeDate(2026, 5, 20));
        t.SetValorDocumento(Currency(150.75));
        PreencherSacadoTeste(t.Sacado);
        return t;
    }

    TRegistroLayoutTeste<&RegistrarKitBancoAilos> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoAilosTest, SeventeenDigitOwnNumberAndItsCheckDigit) {
    const struct {
        const char* Conta;
        const char* Digito;
        const char* NossoNumero;
        const char* Campo;
        const char* DV;
    } casos[] = {
        {"1234567", "8", "1", "12345678000000001", "1"},
        {"12", "3", "45", "00000123000000045", "0"},    // remainder 0
        {"12", "3", "6", "00000123000000006", "1"},     // remainder 10
        {"12345", "6", "123", "00123456000000123", "7"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        Boleto.Cedente().SetConta(QString::fromLatin1(c.Conta));
        Boleto.Cedente().ContaDigito = QString::fromLatin1(c.Digito);
        TKitTitulo& t = Titulo(c.NossoNumero);
        EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(t), QString::fromLatin1(c.Campo));
        EXPECT_EQ(Ailos().CalcularDigitoVerificador(t), QString::fromLatin1(c.DV));
    }
}

TEST_F(TKitBancoAilosTest, BarcodeLineAndAssignorField) {
    TKitTitulo& t = Titulo();
    const QString barras = Boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("08591145200000150750123450012345600000012301"));
    EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(barras, t),
              QStringLiteral("08590.12346 50012.345604 00000.123018 1 14520000015075"));
    Boleto.Cedente().SetConta(QStringLiteral("00012345"));
    EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("0101-0/12345-6"));
}

TEST_F(TKitBancoAilosTest, RefusesWhatTheBarcodeCannotHold) {
    Boleto.Cedente().Convenio = QStringLiteral("1234567");
    EXPECT_THROW(Boleto.Banco().BancoClass().ConferirTitulo(Titulo()), EKitBoleto);
    Boleto.Cedente().Convenio = QStringLiteral("12345");
    EXPECT_THROW(Boleto.Banco().BancoClass().ConferirTitulo(Titulo("1234567890")), EKitBoleto);
    EXPECT_NO_THROW(Boleto.Banco().BancoClass().ConferirTitulo(Titulo("123456789")));
    // No account, no own number.
    Boleto.Cedente().SetConta(QString());
    EXPECT_THROW(Titulo(), EKitBoleto);
}
