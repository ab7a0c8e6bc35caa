#include "BancoTeste.h"

#include <KitBoletoException.h>
#include <KitBoletoFCClass.h>

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

class TKitTituloTest : public testing::Test {
protected:
    TKitBoleto Boleto;
    TKitTitulo& Titulo = Boleto.CriarTituloNaLista();
};

namespace {

const QString MsgMora = QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!");

} // namespace

TEST_F(TKitTituloTest, CreationTakesDefaultsFromComponent) {
    EXPECT_EQ(Titulo.LocalPagamento, u"Pagar preferencialmente nas agencias do Não definido");
    EXPECT_EQ(Titulo.DataProcessamento, QdTeste::InstanteFixo());
    EXPECT_FALSE(Titulo.EmitidoPeloBanco);
    EXPECT_EQ(Titulo.EspecieDoc, u"DM");
    EXPECT_EQ(Titulo.KitBoleto(), &Boleto);

    Boleto.Cedente().ResponEmissao = tbBancoReemite;
    Boleto.Cedente().CaracTitulo = tcVinculada;
    TKitTitulo& outro = Boleto.CriarTituloNaLista();
    EXPECT_TRUE(outro.EmitidoPeloBanco);
    EXPECT_EQ(outro.CaracTitulo, tcVinculada);
    EXPECT_EQ(Titulo.CaracTitulo, tcSimples);   // taken once, at creation
    EXPECT_EQ(Boleto.ListadeBoletos().Count(), 2);
    EXPECT_EQ(&Boleto.ListadeBoletos()[1], &outro);
}

TEST_F(TKitTituloTest, SetNossoNumeroKeepsDigitsPaddedToMaximum) {
    Titulo.SetNossoNumero(QStringLiteral("12.345"));
    EXPECT_EQ(Titulo.NossoNumero(), u"0000012345");
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Titulo.SetNossoNumero(QStringLiteral("12345678901")); },
                                           QStringLiteral("Tamanho Máximo do Nosso Número é: 10")));
    EXPECT_EQ(Titulo.NossoNumero(), u"0000012345");
}

TEST_F(TKitTituloTest, ZeroNossoNumeroGivesWayToWebServiceNumber) {
    Titulo.SetNossoNumero(QStringLiteral("0"));
    EXPECT_EQ(Titulo.NossoNumero(), u"0000000000");
    Titulo.RetornoWeb.DadosRet.TituloRet.NossoNumero = QStringLiteral("98765");
    EXPECT_EQ(Titulo.NossoNumero(), u"98765");
    Titulo.SetNossoNumero(QStringLiteral("1"));
    EXPECT_EQ(Titulo.NossoNumero(), u"0000000001");   // a real own number stays
}

TEST_F(TKitTituloTest, SetCodigoMoraAcceptsOnlyLayoutCodes) {
    struct { const char* Codigo; bool Aceito; } const casos[] = {
        {"1", true}, {"12", true}, {"3", false}, {"", false},   // the empty text is never found
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Titulo.SetCodigoMora(QStringLiteral("2"));
        const QString codigo = QString::fromLatin1(c.Codigo);
        if (c.Aceito) {
            Titulo.SetCodigoMora(codigo);
            EXPECT_EQ(Titulo.CodigoMora(), codigo);
        } else {
            EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Titulo.SetCodigoMora(codigo); }, MsgMora));
            EXPECT_EQ(Titulo.CodigoMora(), u"2");
        }
    }
}

TEST_F(TKitTituloTest, SetCarteiraPadsIntegersToLayoutLength) {
    TRegistroBancoTeste registro;
    Boleto.Banco().SetTipoCobranca(cobBradesco);   // wallet length 3
    struct { const char* Valor; const char* Guardado; } const casos[] = {
        {"9", "009"}, {" 12 ", "012"}, {"1A", "1A"}, {"0", "0"}, {"12345", "12345"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        Titulo.SetCarteira(QString::fromLatin1(c.Valor));
        EXPECT_EQ(Titulo.Carteira(), QString::fromLatin1(c.Guardado));
    }
}

TEST_F(TKitTituloTest, ProtestBusinessDaysSkipWeekends) {
    Titulo.SetVencimento(EncodeDate(2025, 1, 10));   // a Friday
    Titulo.SetTipoDiasProtesto(diUteis);
    Titulo.SetDiasDeProtesto(3);
    EXPECT_EQ(Titulo.DataProtesto(), EncodeDate(2025, 1, 15));
    Titulo.SetDataProtesto(EncodeDate(2025, 1, 11));   // a Saturday
    EXPECT_EQ(Titulo.DataProtesto(), EncodeDate(2025, 1, 13));
    EXPECT_EQ(Titulo.DiasDeProtesto(), 1);
    Titulo.SetTipoDiasProtesto(diCorridos);   // the date is derived again from the days
    EXPECT_EQ(Titulo.DataProtesto(), EncodeDate(2025, 1, 11));
}

// The banks close on the national holidays, Easter's among them (Easter
// Sunday: 09/04/2023, 05/04/2026, 28/03/2027): a business day counted on the
// slip is one the bank counts too. Each row: due date, business days, the
// protest day worked out on the calendar by hand.
TEST_F(TKitTituloTest, ProtestBusinessDaysSkipTheNationalHolidays) {
    const struct {
        const char* Caso;
        TDateTime Vencimento;
        int Dias;
        TDateTime Protesto;
    } casos[] = {
        {"New Year's Day, a Friday", EncodeDate(2026, 12, 30), 2, EncodeDate(2027, 1, 4)},
        {"Carnival Monday and Tuesday", EncodeDate(2027, 2, 5), 1, EncodeDate(2027, 2, 10)},
        {"Good Friday", EncodeDate(2027, 3, 24), 2, EncodeDate(2027, 3, 29)},
        {"Corpus Christi", EncodeDate(2027, 5, 26), 1, EncodeDate(2027, 5, 28)},
        {"Tiradentes, a Wednesday", EncodeDate(2027, 4, 20), 1, EncodeDate(2027, 4, 22)},
        {"Carnival 2026", EncodeDate(2026, 2, 13), 2, EncodeDate(2026, 2, 19)},
        {"20 November before its law", EncodeDate(2023, 11, 17), 1, EncodeDate(2023, 11, 20)},
        {"20 November since 2024", EncodeDate(2026, 11, 19), 1, EncodeDate(2026, 11, 23)},
        {"Christmas and a weekend", EncodeDate(2026, 12, 24), 1, EncodeDate(2026, 12, 28)},
        {"Ash Wednesday is a business day", EncodeDate(2026, 2, 13), 1, EncodeDate(2026, 2, 18)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Titulo.SetDataProtesto(TDateTime());
        Titulo.SetDiasDeProtesto(0);
        Titulo.SetVencimento(c.Vencimento);
        Titulo.SetTipoDiasProtesto(diUteis);
        Titulo.SetDiasDeProtesto(c.Dias);
        EXPECT_EQ(Titulo.DataProtesto(), c.Protesto);
        // And back: the day gives the same count.
        Titulo.SetDataProtesto(c.Protesto);
        EXPECT_EQ(Titulo.DiasDeProtesto(), c.Dias);
    }
}

TEST_F(TKitTituloTest, ProtestCalendarDaysAreADistance) {
    Titulo.SetVencimento(EncodeDate(2025, 1, 10));
    Titulo.SetDataProtesto(EncodeDate(2025, 1, 5));
    EXPECT_EQ(Titulo.DiasDeProtesto(), 5);
    Titulo.SetDiasDeNegativacao(30);
    EXPECT_EQ(Titulo.DataNegativacao(), EncodeDate(2025, 2, 9));
    Titulo.SetVencimento(EncodeDate(2025, 1, 20));   // recomputes from the stored date
    EXPECT_EQ(Titulo.DiasDeProtesto(), 15);
    EXPECT_EQ(Titulo.DiasDeNegativacao(), 20);
}

TEST_F(TKitTituloTest, ProtestWaitsForDueDate) {
    Titulo.SetDiasDeProtesto(5);
    EXPECT_EQ(Titulo.DataProtesto(), TDateTime());
    Titulo.SetVencimento(EncodeDate(2025, 1, 10));
    EXPECT_EQ(Titulo.DataProtesto(), EncodeDate(2025, 1, 15));
}

TEST_F(TKitTituloTest, SetValorDocumentoRoundsCentsHalfToEven) {
    struct { qint64 Units; qint64 Guardado; } const casos[] = {
        {10050, 10000},    // 1,0050: a tie, 0 is even
        {10150, 10200},    // 1,0150: a tie, 2 is even
        {10051, 10100},    // more than half goes up
        {10049, 10000},
        {-10150, -10200},  // the sign is restored
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Units);
        Titulo.SetValorDocumento(Currency::FromUnits(c.Units));
        EXPECT_EQ(Titulo.ValorDocumento(), Currency::FromUnits(c.Guardado));
    }
}

TEST_F(TKitTituloTest, QrCodeFallsBackToWebServiceData) {
    Titulo.RetornoWeb.DadosRet.TituloRet.EMV = QStringLiteral("000201");
    Titulo.RetornoWeb.DadosRet.TituloRet.UrlPix = QStringLiteral("pix.exemplo/1");
    Titulo.RetornoWeb.DadosRet.TituloRet.TxId = QStringLiteral("T1");
    EXPECT_EQ(Titulo.QrCode().EMV, u"000201");
    EXPECT_EQ(Titulo.QrCode().Url, u"pix.exemplo/1");
    EXPECT_EQ(Titulo.QrCode().TxId, u"T1");
}

TEST_F(TKitTituloTest, GerarQRCodeDinamicoUsesAssignor) {
    TKitCedente& c = Boleto.Cedente();
    c.Nome = QStringLiteral("EMPRESA TESTE LTDA");
    c.Cidade = QStringLiteral("SAO PAULO");
    c.CEP = QStringLiteral(" 1234567 ");
    Titulo.QrCode().GerarQRCodeDinamico(QStringLiteral("https://pix.exemplo.com.br/qr/v2/9d36b84f"),
                                        QStringLiteral("TX1"), Titulo);
    EXPECT_EQ(Titulo.QrCode().EMV,
              u"00020101021226550014br.gov.bcb.pix2533pix.exemplo.com.br/qr/v2/9d36b84f5204000053039865802BR"
              u"5918EMPRESA TESTE LTDA6009SAO PAULO61080123456762070503***6304F3A7");
    EXPECT_EQ(Titulo.QrCode().TxId, u"TX1");
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>(
        [&] { Titulo.QrCode().GerarQRCodeDinamico(QStringLiteral("u"), QString(), Titulo); },
        QStringLiteral("URL e TXID é obrigatório!")));
}

TEST(TKitCedente, AgenciaAndContaPadIntegersToLayoutLength) {
    TKitBoleto boleto;
    TKitCedente& c = boleto.Cedente();
    struct { const char* Valor; const char* Agencia; const char* Conta; } const casos[] = {
        {"123", "0123", "0000000123"},
        {"12345678901", "12345678901", "12345678901"},   // too long: kept whole, for the barcode to refuse
        {"12A", "12A", "12A"},
        {"0000", "0000", "0000"},                // zero is kept as typed
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.Valor);
        c.SetAgencia(QString::fromLatin1(k.Valor));
        c.SetConta(QString::fromLatin1(k.Valor));
        EXPECT_EQ(c.Agencia(), QString::fromLatin1(k.Agencia));
        EXPECT_EQ(c.Conta(), QString::fromLatin1(k.Conta));
    }
}

TEST(TKitCedente, SetCNPJCPFStoresFormattedValidNumber) {
    TKitBoleto boleto;
    TKitCedente& c = boleto.Cedente();
    c.SetCNPJCPF(QStringLiteral("11222333000181"));
    EXPECT_EQ(c.CNPJCPF(), u"11.222.333/0001-81");
    c.SetCNPJCPF(QStringLiteral("529.982.247-25"));   // 11 digits: a CPF even for a company
    EXPECT_EQ(c.CNPJCPF(), u"529.982.247-25");
    EXPECT_THROW(c.SetCNPJCPF(QStringLiteral("11222333000100")), uAppCore::EValidationError);
    EXPECT_EQ(c.CNPJCPF(), u"529.982.247-25");
    c.SetTipoInscricao(pFisica);
    EXPECT_THROW(c.SetCNPJCPF(QStringLiteral("0011222333000181")), uAppCore::EValidationError);   // last 11 as CPF
    c.SetCNPJCPF(QStringLiteral("-"));
    EXPECT_EQ(c.CNPJCPF(), QString());
}

namespace {

// A printer whose layout is all that counts.
class TImpressoraLayout : public TKitBoletoFCClass {
public:
    void Imprimir() override {}
    void ImprimirStream(TStream*) override {}
};

} // namespace

// Only a booklet numbers its slips "n of total": elsewhere the parcel is free.
TEST(TKitTituloParcelaTest, BookletParcelCannotPassTheTotal) {
    TKitBoleto boleto;
    TImpressoraLayout impressora;
    boleto.SetKitBoletoFC(&impressora);
    const struct {
        TKitBolLayOut LayOut;
        int Parcela;
        bool Recusa;
    } casos[] = {{lCarne, 3, true}, {lCarne, 2, false}, {lPadrao, 3, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.LayOut) << " / " << c.Parcela);
        impressora.LayOut = c.LayOut;
        TKitTitulo& t = boleto.CriarTituloNaLista();
        t.TotalParcelas = 2;
        if (!c.Recusa) {
            t.SetParcela(c.Parcela);
            EXPECT_EQ(t.Parcela(), c.Parcela);
            continue;
        }
        try {
            t.SetParcela(c.Parcela);
            ADD_FAILURE() << "parcel accepted";
        } catch (const EKitBoleto& e) {
            EXPECT_EQ(e.Message(), u"Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê");
            EXPECT_EQ(t.Parcela(), 0);
        }
    }
}
