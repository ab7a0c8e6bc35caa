// Sicredi identity. The expected own numbers, barcodes and lines were worked
// out with a separate script from the bank's rules (modulo 11, weights 2 to 9),
// not produced by this code.
#include "BancoTeste.h"

#include <KitBancoSicredi.h>
#include <KitBoleto.h>

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

class TKitBancoSicrediTest : public testing::Test {
protected:
    TKitBancoSicrediTest() {
        Boleto.Banco().SetTipoCobranca(cobSicred);
        TKitCedente& c = Boleto.Cedente();
        c.SetAgencia(QStringLiteral("0710"));
        c.AgenciaDigito = QStringLiteral("02");
        c.CodigoCedente = QStringLiteral("12345");
        c.SetConta(QStringLiteral("12345"));
    }

    TKitBancoSicredi& Sicredi() { return dynamic_cast<TKitBancoSicredi&>(Boleto.Banco().BancoClass()); }

    // Issued 10/05/2024, own number 123, due 02/03/2026.
    TKitTitulo& Titulo(const char* NossoNumero = "123") {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.DataDocumento = EncodeDate(2024, 5, 10);
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.SetVencimento(EncodeDate(2026, 3, 2));
        t.SetValorDocumento(Currency(150.75));
        return t;
    }

    TRegistroLayoutTeste<&RegistrarKitBancoSicredi> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoSicrediTest, PrintedOwnNumberCarriesYearGenerationAndDigit) {
    const struct {
        const char* Caso;
        const char* AgenciaDigito;
        TKitResponEmissao Respon;
        const char* Geracao;
        const char* NossoNumero;
        const char* Esperado;
    } casos[] = {
        // Document 0710 02 12345 24 2 00123.
        {"cliente emite", "02", tbCliEmite, "2", "123", "24/200123-9"},
        {"posto com letra", "X", tbCliEmite, "2", "123", "24/200123-1"},
        {"banco emite, geração do banco", "02", tbBancoEmite, "252", "123", "25/200123-1"},
        {"banco emite, geração simples", "02", tbBancoEmite, "2", "123", "24/200123-9"},
        {"banco emite, ainda sem número", "02", tbBancoEmite, "2", "", ""},
        {"banco emite, número zerado", "02", tbBancoEmite, "252", "00000", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.Cedente().AgenciaDigito = QString::fromLatin1(c.AgenciaDigito);
        Boleto.Cedente().ResponEmissao = c.Respon;
        TKitTitulo& t = Titulo(c.NossoNumero);
        t.CodigoGeracao = QString::fromLatin1(c.Geracao);
        EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(t), QString::fromLatin1(c.Esperado));
    }
}

TEST_F(TKitBancoSicrediTest, StationIsTheBranchDigitUnlessItHasALetter) {
    const struct {
        const char* AgenciaDigito;
        const char* Posto;
        const char* CodigoCedente;
    } casos[] = {{"02", "02", "0710.02.12345"}, {"X", "00", "0710.00.12345"}, {"7", "07", "0710.07.12345"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.AgenciaDigito);
        Boleto.Cedente().AgenciaDigito = QString::fromLatin1(c.AgenciaDigito);
        EXPECT_EQ(Sicredi().Posto(), QString::fromLatin1(c.Posto));
        EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(Titulo()), QString::fromLatin1(c.CodigoCedente));
    }
}

TEST_F(TKitBancoSicrediTest, BarcodeFreeFieldAndGeneralDigit) {
    const struct {
        const char* Caso;
        const char* Modalidade;
        qint64 Centavos;
        const char* Barras;
    } casos[] = {
        {"modalidade vazia vale 1", "", 15075, "74899137300000150751124200123907100212345107"},
        {"modalidade 3", " 3", 15075, "74898137300000150753124200123907100212345100"},
        // Remainder 1: the digit would be 0 and becomes 1.
        {"dígito geral 0 vira 1", "", 15003, "74891137300000150031124200123907100212345107"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.Cedente().Modalidade = QString::fromLatin1(c.Modalidade);
        TKitTitulo& t = Titulo();
        t.SetValorDocumento(Currency::FromUnits(c.Centavos * 100));
        EXPECT_EQ(Boleto.Banco().MontarCodigoBarras(t), QString::fromLatin1(c.Barras));
    }
    TKitTitulo& t = Titulo();
    EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(Boleto.Banco().MontarCodigoBarras(t), t),
              QStringLiteral("74891.12420 00123.907107 02123.451078 9 13730000015075"));
}

TEST_F(TKitBancoSicrediTest, BankIssuedTitleWithoutNumberKeepsABarcodeOf44Digits) {
    Boleto.Cedente().ResponEmissao = tbBancoEmite;
    const QString barras = Boleto.Banco().MontarCodigoBarras(Titulo(""));
    EXPECT_EQ(barras.size(), 44);
    EXPECT_EQ(barras.mid(19, 11), QStringLiteral("11000000000"));
}

TEST_F(TKitBancoSicrediTest, RemittanceNamesRunFromCrmThroughRmAndMToNumbers) {
    QdTeste::TPastaTemporaria pasta;
    Boleto.DirArqRemessa = pasta.Caminho();
    QdTeste::Relogio().Definir(EncodeDateTime(2026, 10, 7, 9, 0, 0, 0));
    const struct {
        int Existentes;
        const char* Nome;
    } marcos[] = {{0, "12345O07.crm"}, {1, "12345O07.rm1"}, {2, "12345O07.rm2"}, {9, "12345O07.rm9"},
                  {10, "12345O07.m10"}, {99, "12345O07.m99"}, {100, "12345O07.100"}, {101, "12345O07.101"}};
    int existentes = 0;
    for (const auto& m : marcos) {
        SCOPED_TRACE(m.Nome);
        // Each name handed out is then written, as a remittance would be.
        for (; existentes < m.Existentes; ++existentes)
            QdTeste::GravarArquivo(Sicredi().NomeArquivoRemessaPadrao(), "x");
        EXPECT_EQ(Sicredi().NomeArquivoRemessaPadrao(), pasta.Arquivo(QString::fromLatin1(m.Nome)));
    }
}

TEST_F(TKitBancoSicrediTest, RemittanceNameMonthLetterAndShortCode) {
    QdTeste::TPastaTemporaria pasta;
    Boleto.DirArqRemessa = pasta.Caminho();
    Boleto.Cedente().CodigoCedente = QStringLiteral("77");
    const struct {
        int Mes;
        const char* Nome;
    } casos[] = {{1, "000771"}, {9, "000779"}, {10, "00077O"}, {11, "00077N"}, {12, "00077D"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mes);
        QdTeste::Relogio().Definir(EncodeDate(2026, Word(c.Mes), 3));
        EXPECT_EQ(Sicredi().NomeArquivoRemessaPadrao(), pasta.Arquivo(QString::fromLatin1(c.Nome) + QStringLiteral("03.crm")));
    }
    Boleto.NomeArqRemessa = QStringLiteral("meu.txt");
    EXPECT_EQ(Sicredi().NomeArquivoRemessaPadrao(), pasta.Arquivo(QStringLiteral("meu.txt")));
}

TEST_F(TKitBancoSicrediTest, DiscountCodeIsALetterOnlyInCnab400) {
    const char* letras = "AABAABBA";
    for (int tipo = 0; tipo <= 7; ++tipo) {
        SCOPED_TRACE(tipo);
        Boleto.LayoutRemessa = c400;
        EXPECT_EQ(Sicredi().TipoDescontoToCodigo(tipo), QString(QChar::fromLatin1(letras[tipo])));
        Boleto.LayoutRemessa = c240;
        EXPECT_EQ(Sicredi().TipoDescontoToCodigo(tipo), IntToStr(tipo));
    }
}

TEST_F(TKitBancoSicrediTest, DiscountDateOnlyForTheFirstTwoKinds) {
    const struct {
        int Tipo;
        double Valor;
        bool ComData;
        const char* Esperado;
    } casos[] = {{1, 5, true, "01032026"}, {2, 5, true, "01032026"}, {3, 5, true, "00000000"},
                 {0, 5, true, "00000000"}, {1, 0, true, "00000000"}, {1, 5, false, "00000000"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Tipo << " " << c.Valor << " " << c.ComData);
        TKitTitulo& t = Titulo();
        t.TipoDesconto = c.Tipo;
        t.ValorDesconto = Currency(c.Valor);
        if (c.ComData)
            t.DataDesconto = EncodeDate(2026, 3, 1);
        EXPECT_EQ(Sicredi().DataDesconto(t, QStringLiteral("ddmmyyyy")), QString::fromLatin1(c.Esperado));
    }
}

TEST_F(TKitBancoSicrediTest, AlterationKindsThroughTheSelector) {
    const struct {
        int Tipo;
        const char* Descricao;
        const char* Codigo;
    } casos[] = {
        {0, "Desconto", "A"},
        {1, "Juros por dia", "B"},
        {2, "Desconto por dia de antecipação ", "C"},
        {3, "Data limite para concessão de desconto", "D"},
        {4, "Cancelamento de protesto automático ", "E"},
        {5, "Carteira de cobrança", "F"},
        {6, "Cancelamento de negativação automática", "G"},
        {7, "", " "},
        {-1, "", " "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        EXPECT_EQ(Boleto.Banco().TipoAlteracaoToDescricao(c.Tipo), QString::fromUtf8(c.Descricao));
        EXPECT_EQ(Boleto.Banco().TipoAlteracaoToCodigo(c.Tipo), QString::fromLatin1(c.Codigo));
    }
}

TEST_F(TKitBancoSicrediTest, PlaceOfPaymentNamesTheCooperatives) {
    EXPECT_EQ(Boleto.Banco().LocalPagamento(),
              QStringLiteral("Pagável preferencialmente nas cooperativas de crédito do Sicredi"));
}
