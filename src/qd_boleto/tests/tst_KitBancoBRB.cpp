// BRB. The keys, barcodes and lines were worked out with a separate script
// from the bank's published rules for the ASBACE key (first digit modulo 10
// with weights 2 and 1, second modulo 11 with weights 2 to 7, a remainder of 1
// moving the first digit on) and the FEBRABAN barcode with the due-date
// factor restarting at 1000 on 22/02/2025, not produced by this code. The
// remittance fields follow the bank's file table position by position.
#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "RetornoAdulteradoTeste.h"
#include "TituloTeste.h"

#include <KitBancoBRB.h>
#include <KitBoleto.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

namespace {

using QdTeste::Lanca;

class TKitBancoBRBTest : public testing::Test {
protected:
    TKitBancoBRBTest() {
        Boleto.Banco().SetTipoCobranca(cobBRB);
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("LOJA EXEMPLO LTDA");
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.SetAgencia(QStringLiteral("058"));
        c.AgenciaDigito = QStringLiteral("0");
        c.SetConta(QStringLiteral("600351"));
        c.ContaDigito = QStringLiteral("1");
        c.Modalidade = QStringLiteral("2");
    }
    TKitBancoBRB& BRB() { return dynamic_cast<TKitBancoBRB&>(Boleto.Banco().BancoClass()); }

    TKitTitulo& Titulo(const char* NossoNumero, TDateTime Vencimento = EncodeDate(2026, 12, 31), qint64 Centavos = 123456) {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.SetVencimento(Vencimento);
        t.SetValorDocumento(Currency::FromUnits(Centavos * 100));
        t.DataDocumento = EncodeDate(2026, 12, 1);
        t.SeuNumero = QStringLiteral("SEU-1");
        PreencherSacadoTeste(t.Sacado);
        return t;
    }

    TRegistroLayoutTeste<&RegistrarKitBancoBRB> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoBRBTest, KeyBarcodeAndLine) {
    const struct {
        const char* Caso;
        const char* NossoNumero;
        TDateTime Vencimento;
        qint64 Centavos;
        const char* Modalidade;
        const char* Chave;
        const char* Barras;
        const char* Linha;
    } casos[] = {
        {"modalidade 2", "123", EncodeDate(2026, 12, 31), 123456, "2", "0000586003511200012307047",
         "07099167700001234560000586003511200012307047", "07090.00053 86003.511200 00123.070476 9 16770000123456"},
        {"dia do recomeço do fator", "999999", EncodeDate(2025, 2, 22), 10000, "1", "0000586003511199999907093",
         "07091100000000100000000586003511199999907093", "07090.00053 86003.511192 99999.070933 1 10000000010000"},
        // Remainder 1 with first digit 9: the first becomes 0 and the second is taken again.
        {"primeiro dígito refeito", "94", EncodeDate(2026, 12, 31), 123456, "2", "0000586003511200009407006",
         "07092167700001234560000586003511200009407006", "07090.00053 86003.511200 00094.070067 2 16770000123456"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.Cedente().Modalidade = QString::fromLatin1(c.Modalidade);
        TKitTitulo& t = Titulo(c.NossoNumero, c.Vencimento, c.Centavos);
        EXPECT_EQ(BRB().MontarChave(t), QLatin1String(c.Chave));
        EXPECT_EQ(BRB().MontarCampoNossoNumero(t), QLatin1String(c.Chave).mid(13));
        const QString barras = Boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(c.Barras));
        EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(barras, t), QLatin1String(c.Linha));
    }
    TKitTitulo& t = Titulo("1");
    EXPECT_EQ(BRB().MontarCampoCodigoCedente(t), u"000-058.600.351-1");
}

// What the key cannot hold is refused, never cut into another title's key.
TEST_F(TKitBancoBRBTest, AgreementOfWrongLengthIsRefused) {
    const struct { const char* Conta; const char* Modalidade; const char* NossoNumero; const char* Mensagem; } casos[] = {
        {"600351", "", "1", "Campo Modalidade não informado, impossivel continuar."},
        {"600351", "X", "1", "Modalidade \"X\" inválida para o BRB: a chave do boleto leva um algarismo."},
        {"600351", "2", "1234567", "O nosso número \"000001234567\" não cabe na chave do boleto do BRB: ela tem lugar "
                                   "para 6 algarismos."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        Boleto.Cedente().Modalidade = QString::fromLatin1(c.Modalidade);
        TKitTitulo& t = Titulo(c.NossoNumero);
        EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.Banco().MontarCodigoBarras(t); }, QString::fromUtf8(c.Mensagem)));
    }
    // The remittance's agreement has four places: a longer one is not cut
    // into another agreement, nor a shorter one padded into one.
    Boleto.Cedente().Modalidade = QStringLiteral("2");
    Boleto.ListadeBoletos().Clear();
    Titulo("123");
    const struct { const char* Convenio; const char* Gravado; } convenios[] = {
        {"987654", nullptr}, {"98", nullptr}, {"12345", nullptr}, {"0051", "0051"}, {"", "0050"},
    };
    for (const auto& c : convenios) {
        SCOPED_TRACE(c.Convenio);
        Boleto.Cedente().Convenio = QString::fromLatin1(c.Convenio);
        TMemoryStream s;
        if (!c.Gravado) {
            EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.GerarRemessaStream(1, s); },
                                          QStringLiteral("Convênio \"%1\" inválido para o BRB: a remessa leva um "
                                                         "convênio de 4 caracteres.")
                                              .arg(QString::fromLatin1(c.Convenio))));
            EXPECT_EQ(s.Size(), 0);
        } else {
            const QStringList linhas = LinhasCnab(RemessaCnab(Boleto, 1));
            ASSERT_EQ(linhas.size(), 3);
            EXPECT_EQ(linhas[1].mid(153, 4), QLatin1String(c.Gravado));
        }
    }
}

TEST_F(TKitBancoBRBTest, RemittanceHeaderDetailAndTrailer) {
    TKitTitulo& t = Titulo("123");
    t.ValorMoraJuros = Currency(0.5);
    t.PercentualMulta = 2;
    t.SetDataProtesto(EncodeDate(2027, 1, 10));
    Titulo("124").DataLimitePagto = EncodeDate(2026, 12, 31);
    const QStringList linhas = LinhasCnab(RemessaCnab(Boleto, 1));
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0].size(), 39);
    EXPECT_EQ(linhas[0].left(19), u"DCB0010750586003511");
    EXPECT_EQ(linhas[0].right(6), u"000003");
    const QString& d = linhas[1];
    EXPECT_EQ(d.size(), 400);
    const std::pair<int, const char*> campos[] = {
        {1, "01058600351112345678909   MARIA SILVA"}, {62, "RUA A, 10 AP 2"}, {97, "SAO PAULO      SP013101001SEU-1"},
        {136, "201122026210002070005"}, {188, "31122026000000001234562000123070475000000000000050"},
        {252, "0000000000000000000000000910010000200LOJA EXEMPLO LTDA"},
    };
    for (const auto& [posicao, texto] : campos)
        EXPECT_EQ(d.mid(posicao - 1, qstrlen(texto)), QLatin1String(texto)) << posicao;
    // The protest takes the first slot and moves the interest to the second,
    // where the fine was. Only the limit of payment, on its due day:
    // instruction 13 without days.
    EXPECT_EQ(linhas[2].mid(275, 8), u"13000000");
    EXPECT_EQ(linhas[3], CnabLinhaTexto(400, {{1, QStringLiteral("9")}, {395, QStringLiteral("000004")}}));
}

TEST_F(TKitBancoBRBTest, NoCnab240Remittance) {
    Titulo("1");
    Boleto.LayoutRemessa = c240;
    TMemoryStream s;
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.GerarRemessaStream(1, s); },
                                  QStringLiteral("Layout CNAB 240 não disponível para o banco BRB (070); nenhum arquivo "
                                                 "de remessa foi gravado.")));
    EXPECT_EQ(s.Size(), 0);
}

QString DetalheRetorno(const char* Ocorrencia) {
    QString l = CnabLinhaTeste(400, {{1, "1"}, {71, "200012307047"}, {93, "SEU-1"}, {111, "16122026"},
                                     {129, "NF1234"}, {149, "31122026"}});
    EscreverCnab(l, 109, QString::fromLatin1(Ocorrencia));
    EscreverCnab(l, 157, QString(140, u'0'));
    EscreverCnab(l, 157, QStringLiteral("0000000123456"));
    EscreverCnab(l, 180, QStringLiteral("0000000000250"));
    EscreverCnab(l, 258, QStringLiteral("0000000123456"));
    return l;
}

QString HeaderRetorno() {
    return CnabLinhaTeste(400, {{1, "02RETORNO"}, {77, "070"}, {95, "17122026"}});
}

// The bank's return goes through the whole-file check every CNAB 400 reader
// uses: a cut, repeated or hand-edited file leaves the titles as they were.
TEST_F(TKitBancoBRBTest, DamagedReturnsAreRefusedWhole) {
    const QStringList bom =
        NumerarRetorno400({HeaderRetorno(), DetalheRetorno("06"), DetalheRetorno("02"), CnabLinhaTeste(400, {{1, "9"}})});
    ConferirRetornosAdulterados(Boleto, {bom, 400, 2, 157, 13, 149, true},
                                [&](const QStringList& Linhas) { BRB().LerRetorno400(Linhas); });
    // The header alone, and impossible dates elsewhere in a detail and in the header.
    const struct { const char* Caso; int Linha; int Coluna; const char* Data; } casos[] = {
        {"header alone", 0, 0, nullptr},
        {"occurrence on 31/02", 2, 111, "31022026"}, {"write-off in month 13", 2, 300, "01132026"},
        {"file dated day 00", 1, 95, "00122026"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QStringList linhas = c.Data ? bom : NumerarRetorno400({HeaderRetorno()});
        if (c.Data) EscreverCnab(linhas[c.Linha - 1], c.Coluna, QString::fromLatin1(c.Data));
        try {
            BRB().LerRetorno400(linhas);
            ADD_FAILURE() << "read";
        } catch (const EKitBoleto& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Linha %1, coluna %2 ").arg(c.Data ? c.Linha : 1)
                                                 .arg(c.Data ? c.Coluna : 1)))
                << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(u"retorno CNAB 400 do BRB")) << e.Message().toStdString();
        }
    }
}

TEST_F(TKitBancoBRBTest, ReturnOccurrences) {
    using T = TKitTipoOcorrencia;
    const QStringList linhas = NumerarRetorno400(
        {HeaderRetorno(), DetalheRetorno("06"), DetalheRetorno("02"), DetalheRetorno("05"), DetalheRetorno("00"),
         DetalheRetorno("77"), CnabLinhaTeste(400, {{1, "9"}})});
    LerRetornoCnab(Boleto, linhas);
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 5);
    TKitTitulo& liquidado = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(liquidado.OcorrenciaOriginal.Tipo, T::RetornoLiquidado);
    EXPECT_EQ(liquidado.NossoNumero(), u"200012307047");
    EXPECT_EQ(liquidado.SeuNumero, u"SEU-1");
    EXPECT_EQ(liquidado.ValorRecebido, Currency(1234.56));
    EXPECT_EQ(liquidado.ValorDespesaCobranca, Currency(2.5));
    EXPECT_EQ(liquidado.DataOcorrencia, EncodeDate(2026, 12, 16));
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2026, 12, 17));
    const T tipos[] = {T::RetornoLiquidado, T::RetornoRegistroConfirmado, T::RetornoLiquidadoSemRegistro,
                       T::RetornoBaixadoPorDevolucao, T::RetornoOutrasOcorrencias};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Boleto.ListadeBoletos()[i].OcorrenciaOriginal.Tipo, tipos[i]) << i;
    // Reading the file leaves the own number's size for the slips after it.
    EXPECT_EQ(Boleto.Banco().TamanhoMaximoNossoNum(), 12);
}

}  // namespace
