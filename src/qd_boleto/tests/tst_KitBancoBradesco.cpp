#include <KitBancoBradesco.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

// Expected digits, barcodes and lines below were worked out apart from this
// code from Bradesco's rule (modulo 11, weights 2 to 7, "P" for remainder 1)
// and FEBRABAN's barcode and digitable-line rules.
class TKitBancoBradescoTest : public testing::Test {
protected:
    TKitBancoBradescoTest() {
        RegistrarKitBancoBradesco();
        Boleto.Banco().SetTipoCobranca(cobBradesco);
    }
    TKitBoleto Boleto;
    TKitBancoBradesco& Bradesco() { return dynamic_cast<TKitBancoBradesco&>(Boleto.Banco().BancoClass()); }
    TKitTitulo& Titulo = Boleto.CriarTituloNaLista();
};

TEST_F(TKitBancoBradescoTest, DigitoNossoNumeroWritesPForRemainderOne) {
    struct { const char* Carteira; const char* NossoNumero; const char* Digito; } const casos[] = {
        {"19", "2", "8"},   // the bank's manual example
        {"09", "2", "P"},   // remainder 1
        {"09", "7", "0"},   // remainder 0
        {"09", "4", "6"},   // remainder 5
        {"09", "1", "1"},   // remainder 10
        {"09", "0", "3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.NossoNumero);
        Titulo.SetCarteira(QString::fromLatin1(c.Carteira));
        Titulo.SetNossoNumero(QString::fromLatin1(c.NossoNumero));
        EXPECT_EQ(Bradesco().CalcularDigitoVerificador(Titulo), QString::fromLatin1(c.Digito));
    }
    Titulo.SetCarteira(QStringLiteral("9"));
    Titulo.SetNossoNumero(QStringLiteral("2"));
    EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(Titulo), u"09/00000000002-P");
}

TEST_F(TKitBancoBradescoTest, DefinirNossoNumeroEDigitoByWhoNumbersTheTitle) {
    struct { TKitResponEmissao Emissao; const char* NossoNumero; const char* Esperado; const char* Digito; } const casos[] = {
        {tbBancoEmite, "0", "00000000000", "0"},   // the bank will number it
        {tbBancoEmite, nullptr, "00000000000", "0"},
        {tbBancoEmite, "2", "00000000002", "P"},   // already numbered by the bank
        {tbCliEmite, "4", "00000000004", "6"},
        {tbCliEmite, nullptr, "", "0"},           // never set
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        TKitTitulo& titulo = Boleto.CriarTituloNaLista();
        titulo.SetCarteira(QStringLiteral("09"));
        if (c.NossoNumero)
            titulo.SetNossoNumero(QString::fromLatin1(c.NossoNumero));
        Boleto.Cedente().ResponEmissao = c.Emissao;
        QString nossoNumero, digito;
        Bradesco().DefinirNossoNumeroEDigito(titulo, nossoNumero, digito);
        EXPECT_EQ(nossoNumero, QString::fromLatin1(c.Esperado));
        EXPECT_EQ(digito, QString::fromLatin1(c.Digito));
    }
}

TEST_F(TKitBancoBradescoTest, CodigoBarrasAndLinhaDigitavel) {
    TKitCedente& cedente = Boleto.Cedente();
    cedente.SetAgencia(QStringLiteral("1234"));
    cedente.SetConta(QStringLiteral("54321"));
    Titulo.SetCarteira(QStringLiteral("09"));
    Titulo.SetNossoNumero(QStringLiteral("12345"));
    Titulo.SetVencimento(EncodeDate(2025, 3, 15));
    Titulo.SetValorDocumento(Currency::FromUnits(12345600));
    const QString codigo = Boleto.Banco().MontarCodigoBarras(Titulo);
    EXPECT_EQ(codigo, u"23798102100001234561234090000001234500543210");
    EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(codigo, Titulo), u"23791.23405 90000.001231 45005.432104 8 10210000123456");
}

TEST_F(TKitBancoBradescoTest, CampoLivreTakesBranchDigitsAndLastSevenOfAccount) {
    // Stored under a layout with a 10-digit account, and a branch with a dash.
    Boleto.Banco().SetTipoCobranca(cobNenhum);
    Boleto.Cedente().SetAgencia(QStringLiteral("12-3"));
    Boleto.Cedente().SetConta(QStringLiteral("3456789"));
    Boleto.Banco().SetTipoCobranca(cobBradesco);
    TKitTitulo& titulo = Boleto.CriarTituloNaLista();
    titulo.SetCarteira(QStringLiteral("6"));
    titulo.SetNossoNumero(QStringLiteral("1"));
    titulo.SetVencimento(EncodeDate(2000, 7, 3));
    titulo.SetValorDocumento(Currency::FromUnits(100));
    EXPECT_EQ(Bradesco().MontarCampoLivre(titulo), u"0123060000000000134567890");
    const QString codigo = Boleto.Banco().MontarCodigoBarras(titulo);
    EXPECT_EQ(codigo, u"23794100000000000010123060000000000134567890");
    EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(codigo, titulo), u"23790.12301 60000.000004 01345.678906 4 10000000000001");
    // More than seven digits are not cut to fit.
    Boleto.Cedente().SetConta(QStringLiteral("123456789"));
    EXPECT_THROW(Boleto.Banco().MontarCodigoBarras(titulo), EKitBoleto);
}

// The daily amount is cut once, to the centavo, on the exact value. A large
// document shows the double it was: 799 933 538 543,33 at 4.5 % a month is
// 1 199 900 307,814995 a day (…,81), where the binary quotient read back at
// fifteen digits was …,815 and went to …,82.
TEST_F(TKitBancoBradescoTest, JurosDiarioByInterestCode) {
    struct { TKitCodigoJuros Codigo; double Mora; Currency Documento; Currency Esperado; } const casos[] = {
        {cjValorDia, 1.5, Currency(300), Currency(1.5)},
        {cjTaxaMensal, 3, Currency(300), Currency(0.30)},   // 3 % a month of 300.00
        {cjValorMensal, 30, Currency(300), Currency(1)},
        {cjTaxaDiaria, 1, Currency(300), Currency(3)},
        {cjNaoInformado, 5, Currency(300), Currency()},
        {cjTaxaMensal, 2, Currency(100.75), Currency(0.07)},   // 0,0671666…
        {cjValorMensal, 10, Currency(300), Currency(0.33)},    // 0,3333…
        {cjTaxaMensal, 4.5, Currency::FromUnits(7999335385433300), Currency::FromUnits(11999003078100)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.Codigo) << " " << c.Mora);
        Titulo.SetValorDocumento(c.Documento);
        Titulo.CodigoMoraJuros = c.Codigo;
        const bool taxa = c.Codigo == cjTaxaMensal || c.Codigo == cjTaxaDiaria;
        Titulo.TaxaMoraJuros = taxa ? c.Mora : 0;
        Titulo.ValorMoraJuros = taxa ? Currency() : Currency(c.Mora);
        EXPECT_EQ(Bradesco().CalcularJurosDiario(Titulo), c.Esperado);
    }
}

TEST_F(TKitBancoBradescoTest, PercentualMultaConvertsFixedFine) {
    struct { bool Fixo; double Multa; int Valor; double Esperado; } const casos[] = {
        {true, 10, 200, 5},
        {false, 2, 200, 2},
        {true, 10, 0, 0},   // no document value to relate to
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        Titulo.MultaValorFixo = c.Fixo;
        Titulo.PercentualMulta = c.Multa;
        Titulo.SetValorDocumento(Currency(c.Valor));
        EXPECT_NEAR(Bradesco().CalcularPercentualMulta(Titulo), c.Esperado, 1e-9);
    }
}
