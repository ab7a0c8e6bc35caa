// Banrisul identity. No Banrisul manual could be read here: the expected own
// number digits, free fields and barcodes were worked out with a separate
// script from the bank's published rule (first digit modulo 10 with weights
// 2 and 1, second modulo 11 with weights 2 to 7 over the number and the
// first digit, a remainder of 1 moving the first digit on; free field
// product + "1" + branch + 7-digit code + own number + "40" + both digits;
// the FEBRABAN due-date factor restarting at 1000 on 22/02/2025), not
// produced by this code. The digitable line is worked out again here from
// the barcode, by the FEBRABAN grouping and modulo-10 fields.
#include "BancoTeste.h"

#include <KitBancoBanrisul.h>
#include <KitBoleto.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

namespace {

using QdTeste::Lanca;
using T = TKitTipoOcorrencia;

// The FEBRABAN digitable line of a 44-digit barcode: three fields of the
// bank, currency and free field, each with its modulo-10 digit (weights 2
// and 1 from the right, a product's digits added), then the barcode digit,
// the factor and the value.
QString LinhaFebraban(const QString& Barras) {
    const auto campo = [](const QString& Digitos) {
        int soma = 0;
        int peso = 2;
        for (qsizetype i = Digitos.size() - 1; i >= 0; --i) {
            const int p = Digitos.at(i).digitValue() * peso;
            soma += p / 10 + p % 10;
            peso = 3 - peso;
        }
        return Digitos + QString::number((10 - soma % 10) % 10);
    };
    const QString livre = Barras.mid(19);
    const QString c1 = campo(Barras.left(4) + livre.left(5));
    const QString c2 = campo(livre.mid(5, 10));
    const QString c3 = campo(livre.mid(15, 10));
    return c1.left(5) + u'.' + c1.mid(5) + u' ' + c2.left(5) + u'.' + c2.mid(5) + u' ' + c3.left(5) + u'.'
         + c3.mid(5) + u' ' + Barras.at(4) + u' ' + Barras.mid(5, 14);
}

class TKitBancoBanrisulTest : public testing::Test {
protected:
    TKitBancoBanrisulTest() {
        Boleto.Banco().SetTipoCobranca(cobBanrisul);
        TKitCedente& c = Boleto.Cedente();
        c.SetAgencia(QStringLiteral("0123"));
        c.CodigoCedente = QStringLiteral("1234567");
    }
    TKitBanrisul& Banrisul() { return dynamic_cast<TKitBanrisul&>(Boleto.Banco().BancoClass()); }

    TKitTitulo& Titulo(const char* NossoNumero, TDateTime Vencimento = EncodeDate(2026, 12, 31), qint64 Centavos = 100) {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.SetVencimento(Vencimento);
        t.SetValorDocumento(Currency::FromUnits(Centavos * 100));
        return t;
    }

    TRegistroLayoutTeste<&RegistrarKitBancoBanrisul> Registro;
    TKitBoleto Boleto;
};

// The two digits, the first moved on where the second step finds remainder 1
// (16: 6 becomes 7), as the slip prints them.
TEST_F(TKitBancoBanrisulTest, OwnNumberAndItsTwoCheckDigits) {
    const struct { const char* NossoNumero; const char* Impresso; } casos[] = {
        {"1", "00000001.83"}, {"16", "00000016.78"}, {"12345678", "12345678.25"},
        {"123", "00000123.00"}, {"99999999", "99999999.88"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.NossoNumero);
        EXPECT_EQ(Banrisul().MontarCampoNossoNumero(Titulo(c.NossoNumero)), QLatin1String(c.Impresso));
    }
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Titulo("123456789"); }, QStringLiteral("Tamanho Máximo do Nosso Número é: 8")));
}

TEST_F(TKitBancoBanrisulTest, FreeFieldBarcodeAndLine) {
    const struct {
        const char* Caso;
        int Versao;
        TKitResponEmissao Emissao;
        const char* Agencia;
        const char* Codigo;
        const char* NossoNumero;
        TDateTime Vencimento;
        qint64 Centavos;
        const char* CampoLivre;
        const char* Barras;
    } casos[] = {
        {"cedente emite, código de 7", 40, tbCliEmite, "0123", "1234567", "1", EncodeDate(2026, 12, 31), 123456,
         "2101231234567000000014055", "04191167700001234562101231234567000000014055"},
        {"código com os 2 dígitos, dia do recomeço do fator", 40, tbCliEmite, "0123", "123456789", "12345678",
         EncodeDate(2025, 2, 22), 10000, "2101231234567123456784094", "04198100000000100002101231234567123456784094"},
        {"banco emite, código curto, véspera do recomeço", 40, tbBancoEmite, "4321", "12345", "16",
         EncodeDate(2025, 2, 21), 1, "1143210012345000000164081", "04191999900000000011143210012345000000164081"},
        {"leiaute novo, 13 de agência, código e dígitos", 103, tbCliEmite, "0123", "0123123456789", "123",
         EncodeDate(2027, 5, 20), 15075, "2101231234567000001234075", "04191181700000150752101231234567000001234075"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Banrisul().LayoutVersaoArquivo = c.Versao;
        Boleto.Cedente().ResponEmissao = c.Emissao;
        Boleto.Cedente().SetAgencia(QString::fromLatin1(c.Agencia));
        Boleto.Cedente().CodigoCedente = QString::fromLatin1(c.Codigo);
        TKitTitulo& t = Titulo(c.NossoNumero, c.Vencimento, c.Centavos);
        EXPECT_EQ(Banrisul().MontarCampoLivre(t), QLatin1String(c.CampoLivre));
        const QString barras = Boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(c.Barras));
        EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(barras, t), LinhaFebraban(barras));
    }
}

// A code of another size would put part of the branch or of its digits
// into the field the bank reads as the code: refused, no barcode.
TEST_F(TKitBancoBanrisulTest, AssignorCodeOfWrongLengthIsRefused) {
    const struct { int Versao; const char* Codigo; const char* Mensagem; } casos[] = {
        {40, "12345678", "Código do cedente \"12345678\" inválido para o Banrisul: informe os 7 algarismos do código, "
                         "com ou sem os 2 dígitos de controle."},
        {40, "12A4567", "Código do cedente \"12A4567\" inválido para o Banrisul: informe os 7 algarismos do código, "
                        "com ou sem os 2 dígitos de controle."},
        {40, "", "Código do cedente \"\" inválido para o Banrisul: informe os 7 algarismos do código, com ou sem os 2 "
                 "dígitos de controle."},
        {40, "0123123456789", "Código do cedente \"0123123456789\" inválido para o Banrisul: informe os 7 algarismos do "
                              "código, com ou sem os 2 dígitos de controle."},
        {103, "012312345678", "Código do cedente \"012312345678\" inválido para o Banrisul: informe os 7 algarismos do "
                              "código, com ou sem os 2 dígitos de controle, ou os 13 de agência, código e dígitos."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Banrisul().LayoutVersaoArquivo = c.Versao;
        Boleto.Cedente().CodigoCedente = QString::fromLatin1(c.Codigo);
        TKitTitulo& t = Titulo("1");
        EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.Banco().MontarCodigoBarras(t); }, QString::fromUtf8(c.Mensagem)));
    }
}

TEST_F(TKitBancoBanrisulTest, PrintedAssignorField) {
    const struct { int Versao; const char* DigitoAgencia; const char* Codigo; const char* Impresso; } casos[] = {
        {40, "", "123456789", "0123/1234567-89"},
        {40, "5", "123456789", "0123-5/1234567-89"},
        {103, "5", "0123123456789", "0123123456789"},
        {103, "", "123456789012", "0123123456789012"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Impresso);
        Banrisul().LayoutVersaoArquivo = c.Versao;
        Boleto.Cedente().AgenciaDigito = QString::fromLatin1(c.DigitoAgencia);
        Boleto.Cedente().CodigoCedente = QString::fromLatin1(c.Codigo);
        EXPECT_EQ(Banrisul().MontarCampoCodigoCedente(Titulo("1")), QLatin1String(c.Impresso));
    }
}

// The return codes by format, checked against the occurrence numbers of the
// bank's table; a code outside it is "other occurrence", described with the
// "02" text, and "AB" (999) the collection in transit.
TEST_F(TKitBancoBanrisulTest, ReturnOccurrencesByFormat) {
    const struct { TKitLayoutRemessa Layout; int Codigo; int Tipo; const char* Descricao; } casos[] = {
        {c400, 2, 246, "02–Confirmação de entrada"},
        {c240, 2, 246, "02–Entrada Confirmada"},
        {c400, 3, 247, "03–Entrada Rejeitada"},
        {c400, 6, 205, "06-Liquidação Normal"},
        {c240, 6, 205, "06–Liquidação"},
        {c400, 4, 121, "04-Baixa de Título Liquidado por Edital"},
        {c240, 4, 290, "04–Reembolso e Transf. ou Transf. de Carteira"},
        {c400, 15, 207, "15-Pagamento em Cartório"},
        {c240, 15, 224, "15–Confirmação de Protesto Imediato por Falencia"},
        {c240, 9, 116, "09–Baixa"},
        {c400, 46, 173, "46-Fornecimento de Formulário Pré-Impresso"},
        {c240, 28, 173, "28–Débito de Tarifas/Custo"},
        {c400, 7, 208, "07-Liquidação Parcial"},
        // The CNAB 240 table names no code for a partial settlement.
        {c240, 7, 208, "02–Entrada Confirmada"},
        {c400, 9, 218, "02–Confirmação de entrada"},
        {c240, 77, 218, "02–Entrada Confirmada"},
        {c400, 999, 313, "Outras ocorrências"},
        {c240, 999, 313, "AB – Cobrança a Creditar (em trânsito)*"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Layout << " " << c.Codigo);
        Boleto.LayoutRemessa = c.Layout;
        const T tipo = Banrisul().CodigoOcorrenciaToTipo(c.Codigo);
        EXPECT_EQ(int(tipo), c.Tipo);
        EXPECT_EQ(Banrisul().TipoOcorrenciaToDescricao(tipo), QString::fromUtf8(c.Descricao));
    }
    Boleto.LayoutRemessa = c240;
    EXPECT_EQ(Banrisul().TipoOcorrenciaToCodigo(T::RetornoEmTransito), u"999");
    EXPECT_EQ(Banrisul().TipoOcorrenciaToCodigo(T::RetornoDadosAlterados), u"27");
    Boleto.LayoutRemessa = c400;
    EXPECT_EQ(Banrisul().TipoOcorrenciaToCodigo(T::RetornoDadosAlterados), u"16");
}

TEST_F(TKitBancoBanrisulTest, ReasonTexts) {
    const struct { int Tipo; const char* Codigo; const char* Texto; } casos[] = {
        {247, "08", "08-Nosso Número inválido"},
        {202, "86", "86-Seu número inválido (para retorno de alteração)"},
        {100, "03", "03 - Outros Motivos"},
        {116, "AA", "Baixa por pagamento"},
        {116, "00", "00 - Outros Motivos"},
        {116, "12", "Decurso prazo - cliente"},
        {173, "AA", "Tarifa de formulário Pré-Impresso"},
        {173, "11", "Reservado"},
        {205, "04", "Compensação Eletrônica"},
        {206, "08", "Em Cartório"},
        {246, "A4", "Sacado DDA"},
        {246, "01", "01 - Outros Motivos"},
        {284, "97", "Título em cartório"},
        {218, "08", "08 - Outros Motivos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(Banrisul().CodigoMotivoToDescricao(T(c.Tipo), QString::fromLatin1(c.Codigo)),
                  QString::fromUtf8(c.Texto));
    }
}

// The movements each format sends; CNAB 400 reads its codes back.
TEST_F(TKitBancoBanrisulTest, RemittanceMovementsByFormat) {
    const struct { T Tipo; const char* Codigo400; const char* Codigo240; } casos[] = {
        {T::RemessaRegistrar, "01", "01"},
        {T::RemessaBaixar, "02", "02"},
        {T::RemessaConcederAbatimento, "04", "04"},
        {T::RemessaAlterarVencimento, "06", "06"},
        {T::RemessaSustarProtesto, "10", "01"},
        {T::RemessaAlterarNumeroDiasProtesto, "16", "01"},
        {T::RemessaCancelarInstrucaoProtestoBaixa, "01", "18"},
        {T::RemessaOutrasOcorrencias, "01", "31"},
        {T::RemessaAlterarValorPercentualMulta, "01", "14"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo240);
        EXPECT_EQ(TKitBanrisul::CodigoMovimento400(c.Tipo), QLatin1String(c.Codigo400));
        EXPECT_EQ(TKitBanrisul::CodigoMovimento240(c.Tipo), QLatin1String(c.Codigo240));
        if (QLatin1String(c.Codigo400) != u"01") {
            EXPECT_EQ(Banrisul().CodigoOcorrenciaToTipoRemessa(QString::fromLatin1(c.Codigo400).toInt()), c.Tipo);
        }
    }
    EXPECT_EQ(Banrisul().CodigoOcorrenciaToTipoRemessa(77), T::RemessaRegistrar);
}

}  // namespace
