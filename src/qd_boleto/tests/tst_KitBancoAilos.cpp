// Ailos (085) slips. The cooperative's manual could not be read here: the
// expected check digits, barcode and line were worked out with a separate
// script from its published rule (modulo 11 with weights 9 down to 2 over the
// 17 digits; the FEBRABAN barcode and line), not produced by this code.
#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBancoAilos.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <DateUtils.h>
#include <QdTesting.h>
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

TEST_F(TKitBancoAilosTest, Cnab240SegmentsAndTrailersCountWhatWasWritten) {
    QdTeste::Relogio().Definir(QdTeste::InstanteFixo());   // 13/12/2026 10:30:00
    Titulo();
    TKitTitulo& b = Titulo("124");
    b.SetValorDocumento(Currency(1000));
    b.PercentualMulta = 2;
    b.DataMoraJuros = EncodeDate(2026, 5, 21);
    b.Mensagem = QStringList{QStringLiteral(" Pedido 77 "), QStringLiteral("Obrigado")};
    Boleto.LayoutRemessa = c240;
    const QStringList linhas = LinhasCnab(RemessaCnab(Boleto, 7));
    ASSERT_EQ(linhas.size(), 10);   // 2 headers, P Q, P Q R S, 2 trailers
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 240);
    EXPECT_EQ(linhas[0].left(32), QStringLiteral("08500000         211222333000181"));
    EXPECT_EQ(linhas[0].mid(52, 20), QStringLiteral("0010100000000123456 "));
    EXPECT_EQ(linhas[0].mid(72, 17), QStringLiteral("LOJA EXEMPLO LTDA"));
    EXPECT_EQ(linhas[0].mid(142, 29), QStringLiteral("11312202610300000000708700000"));
    EXPECT_EQ(linhas[1].left(17), QStringLiteral("08500011R01  045 "));
    EXPECT_EQ(linhas[2].left(17), QStringLiteral("0850001300001P 01"));
    EXPECT_EQ(linhas[2].mid(17, 41), QStringLiteral("0010100000000123456 00123456000000123   1"));
    EXPECT_EQ(linhas[2].mid(77, 23), QStringLiteral("20052026000000000015075"));
    EXPECT_EQ(linhas[3].left(18), QStringLiteral("0850001300002Q 011"));
    EXPECT_EQ(linhas[4].mid(37, 17), QStringLiteral("00123456000000124"));
    EXPECT_EQ(linhas[6].left(14), QStringLiteral("0850001300005R"));
    EXPECT_EQ(linhas[6].mid(65, 24), QStringLiteral("221052026000000000000200"));
    EXPECT_EQ(linhas[7].left(36), QStringLiteral("0850001300006S 013Pedido 77 Obrigado"));
    // 6 segments + batch header and trailer; 2 titles, R$ 1.150,75.
    EXPECT_EQ(linhas[8].mid(17, 29), QStringLiteral("00000800000200000000000115075"));
    EXPECT_EQ(linhas[9].mid(17, 12), QStringLiteral("000001000010"));
}

// A title refused for its own number adds nothing to the batch: the trailer
// counts the titles written.
TEST_F(TKitBancoAilosTest, TitleRefusedForItsOwnNumberLeavesTheTotals) {
    Boleto.LayoutRemessa = c240;
    TKitBancoClass& banco = Ailos();
    TKitTitulo& bom = Titulo();
    TKitTitulo& ruim = Titulo("1234567890");
    QStringList linhas{banco.GerarRegistroHeader240(1)};
    linhas.append(banco.GerarRegistroTransacao240(bom));
    EXPECT_THROW(banco.GerarRegistroTransacao240(ruim), EKitBoleto);
    const QStringList trailers = banco.GerarRegistroTrailler240(linhas).split(QStringLiteral("\r\n"));
    EXPECT_EQ(trailers[0].mid(17, 29), QStringLiteral("00000400000100000000000015075"));
    EXPECT_EQ(trailers[1].mid(17, 12), QStringLiteral("000001000006"));
}
