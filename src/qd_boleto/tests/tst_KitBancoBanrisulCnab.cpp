// Banrisul's CNAB 400 and 240 files. No Banrisul manual could be read here:
// expected records are written field by field from the bank's record tables
// as this program knows them (CNAB 400 "classic" with the 13-digit assignor
// code at 18, CNAB 240 with P, Q, R, Y-04 and Y-52), whole lines compared
// where a line is fixed; the returns are lines built by hand in the same
// layouts. Own-number digits: 00000123 → 00, 00098765 → 10 (worked out
// apart, see tst_KitBancoBanrisul.cpp).
#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBancoBanrisul.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

namespace {

using QdTeste::Lanca;
using T = TKitTipoOcorrencia;

class TKitBancoBanrisulCnabTest : public testing::Test {
protected:
    TKitBancoBanrisulCnabTest() {
        Boleto.Banco().SetTipoCobranca(cobBanrisul);
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("LOJA EXEMPLO LTDA");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.CodigoCedente = QStringLiteral("123456789");
        c.Convenio = QStringLiteral("123456789");
        c.SetAgencia(QStringLiteral("0123"));
        c.SetConta(QStringLiteral("123456789"));
        c.ContaDigito = QStringLiteral("0");
        c.Cidade = QStringLiteral("PORTO ALEGRE");
        c.CEP = QStringLiteral("90010000");
    }
    TKitBanrisul& Banrisul() { return dynamic_cast<TKitBanrisul&>(Boleto.Banco().BancoClass()); }

    // Own number 123, document NF1234, issued 01/03/2025, due 15/03/2025, R$ 123,45.
    TKitTitulo& Titulo(const char* NossoNumero = "123", qint64 Centavos = 12345) {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.SeuNumero = QStringLiteral("SEU-1");
        t.NumeroDocumento = QStringLiteral("NF1234");
        t.DataDocumento = EncodeDate(2025, 3, 1);
        t.DataProcessamento = EncodeDate(2025, 3, 1);
        t.SetVencimento(EncodeDate(2025, 3, 15));
        t.SetValorDocumento(Currency::FromUnits(Centavos * 100));
        PreencherSacadoTeste(t.Sacado);
        return t;
    }
    QStringList Remessa(TKitLayoutRemessa Layout) {
        Boleto.LayoutRemessa = Layout;
        return LinhasCnab(RemessaCnab(Boleto, 7));
    }
    void Ler(const QStringList& Linhas) { LerRetornoCnab(Boleto, Linhas); }

    TRegistroLayoutTeste<&RegistrarKitBancoBanrisul> Registro;
    TKitBoleto Boleto;
};

constexpr auto Confere = &ConfereCnab;

QString Hoje(const char* Formato) {
    return FormatDateTime(QString::fromLatin1(Formato), Date());
}

TEST_F(TKitBancoBanrisulCnabTest, Remessa400WholeRecords) {
    Titulo();
    TKitTitulo& segundo = Titulo("98765", 10000);
    segundo.PercentualMulta = 2.5;
    segundo.SetDataProtesto(EncodeDate(2025, 3, 20));
    segundo.ValorMoraJuros = Currency(0.5);
    segundo.DataMoraJuros = EncodeDate(2025, 3, 16);
    segundo.ValorDesconto = Currency(5);
    segundo.DataDesconto = EncodeDate(2025, 3, 10);
    segundo.Mensagem = {QStringLiteral("Nao receber apos o vencimento")};
    const QStringList linhas = Remessa(c400);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0], CnabLinhaTexto(400, {{1, QStringLiteral("01REMESSA")}, {27, QStringLiteral("0123123456789")},
                                              {47, QStringLiteral("LOJA EXEMPLO LTDA")},
                                              {77, QStringLiteral("041BANRISUL")}, {95, Hoje("ddmmyy")},
                                              {395, QStringLiteral("000001")}}));
    // Without protest or write-off after the due date the first instruction is 23.
    EXPECT_EQ(linhas[1], CnabLinhaTeste(400, {{1, "1"}, {18, "0123123456789"}, {38, "SEU-1"}, {63, "0000012300"},
                                              {108, "101NF1234    1503250000000012345041"}, {148, "08N01032523"},
                                              {161, "0"}, {219, "0100012345678909MARIA SILVA"}, {275, "RUA A 10 AP 2"},
                                              {325, "0001310100SAO PAULO      SP"}, {395, "000002"}}));
    // A protest five days later asks for 09, a fine for 18 (2,5 % as 025),
    // interest from the day after, a discount until the 10th.
    EXPECT_EQ(linhas[2],
              CnabLinhaTeste(400, {{1, "1"}, {18, "0123123456789"}, {38, "SEU-1"}, {63, "0009876510"},
                                   {73, "NAO RECEBER APOS O VENCIMENTO"}, {108, "101NF1234    1503250000000010000041"},
                                   {148, "08N010325091800000000000501003250000000000500"},
                                   {219, "0100012345678909MARIA SILVA"}, {275, "RUA A 10 AP 2"},
                                   {322, "0250101310100SAO PAULO      SP"}, {370, "05"}, {395, "000003"}}));
    EXPECT_EQ(linhas[3], CnabLinhaTeste(400, {{1, "9"}, {28, "0000000022345"}, {395, "000004"}}));
    // The codes went to the file only: the titles stay as they were typed.
    for (const TKitTitulo* t : {&Boleto.ListadeBoletos()[0], &segundo}) {
        EXPECT_EQ(t->Instrucao1, QString());
        EXPECT_EQ(t->Instrucao2, QString());
        EXPECT_EQ(t->CodigoMora(), QString());
    }
}

TEST_F(TKitBancoBanrisulCnabTest, Remessa400FirstInstruction) {
    const struct {
        const char* Caso;
        const char* Digitada;
        TDateTime Protesto;
        TDateTime Baixa;
        const char* Instrucao;
        const char* Dias;
    } casos[] = {
        {"protesto, sem instrução", "", EncodeDate(2025, 3, 20), TDateTime(), "09", "05"},
        {"protesto, instrução do usuário", "06", EncodeDate(2025, 3, 25), TDateTime(), "06", "10"},
        {"baixa depois do vencimento", "", TDateTime(), EncodeDate(2025, 4, 14), "15", "30"},
        {"nem protesto nem baixa", "09", TDateTime(), TDateTime(), "23", "  "},
        {"baixa antes do vencimento", "", TDateTime(), EncodeDate(2025, 3, 10), "23", "  "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.ListadeBoletos().Clear();
        TKitTitulo& t = Titulo();
        t.Instrucao1 = QString::fromLatin1(c.Digitada);
        if (c.Protesto != TDateTime())
            t.SetDataProtesto(c.Protesto);
        t.DataBaixa = c.Baixa;
        const QStringList linhas = Remessa(c400);
        ASSERT_EQ(linhas.size(), 3);
        Confere(linhas[1], {{157, c.Instrucao}, {370, c.Dias}});
        EXPECT_EQ(t.Instrucao1, QString::fromLatin1(c.Digitada));
    }
}

// A refused title adds nothing to the total, and each remittance starts its
// own: two files of the same titles end alike.
TEST_F(TKitBancoBanrisulCnabTest, Remessa400TotalsBelongToEachFile) {
    TKitTitulo& t = Titulo();
    QStringList linhas{QStringLiteral("HEADER")};
    Boleto.LayoutRemessa = c400;
    Banrisul().IniciarRemessa();
    t.NumeroDocumento = QStringLiteral("NUMERO-LONGO-DEMAIS");
    EXPECT_THROW(Banrisul().GerarRegistroTransacao400(t, linhas), EKitBoleto);
    EXPECT_EQ(linhas.size(), 1);
    EXPECT_EQ(Banrisul().Remessa().ValorTotalLote, Currency());
    t.NumeroDocumento = QStringLiteral("NF1234");
    const QStringList primeira = Remessa(c400);
    const QStringList segunda = Remessa(c400);
    EXPECT_EQ(primeira.last().mid(27, 13), u"0000000012345");
    EXPECT_EQ(segunda.last(), primeira.last());
}

// With a PIX key every title has its Y-04; a fine adds an R. Segments are
// numbered across titles and the trailers count what was written.
TEST_F(TKitBancoBanrisulCnabTest, Remessa240SegmentsNumberedAcrossTitles) {
    Boleto.Cedente().PIX.Chave = QStringLiteral("financeiro@loja.com.br");
    TKitTitulo& primeiro = Titulo();
    primeiro.PercentualMulta = 2;
    primeiro.DataMulta = EncodeDate(2025, 3, 16);
    Titulo("2").OcorrenciaOriginal.Tipo = T::RemessaBaixar;
    const QStringList linhas = Remessa(c240);
    ASSERT_EQ(linhas.size(), 11);
    const char* segmentos = "PQRYPQY";
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const QString& s = linhas[i + 2];
        EXPECT_EQ(s.size(), 240);
        EXPECT_EQ(s.mid(0, 8), u"04100013");
        EXPECT_EQ(s.mid(8, 5), QString::number(i + 1).rightJustified(5, u'0'));
        EXPECT_EQ(s.at(13), QChar(QLatin1Char(segmentos[i])));
        EXPECT_EQ(s.mid(15, 2), i < 4 ? u"01" : u"02");
    }
    EXPECT_EQ(linhas[9], CnabLinhaTexto(240, {{1, QStringLiteral("04100015")},
                                              {18, QStringLiteral("000009000002") + QString(12, u'0') + QStringLiteral("24690")
                                                       + QString(77, u'0')}}));
    EXPECT_EQ(linhas[10], CnabLinhaTeste(240, {{1, "04199999"}, {18, "000001000011000000"}}));
}

TEST_F(TKitBancoBanrisulCnabTest, Remessa240ClassicRecords) {
    TKitTitulo& t = Titulo();
    t.PercentualMulta = 2.46;
    t.DataMulta = EncodeDate(2025, 3, 16);
    t.SetDataProtesto(EncodeDate(2025, 3, 20));
    const QStringList linhas = Remessa(c240);
    ASSERT_EQ(linhas.size(), 7);
    // The file's date and time (144 to 157) are checked for the day only.
    QString arquivo = linhas[0];
    EXPECT_EQ(arquivo.mid(143, 8), Hoje("ddmmyyyy"));
    EscreverCnab(arquivo, 144, QString(14, u' '));
    EXPECT_EQ(arquivo,
              CnabLinhaTexto(240, {{1, QStringLiteral("04100000") + QString(9, u' ') + QStringLiteral("211222333000181")
                                           + QStringLiteral("0000123456789") + QString(7, u' ')
                                           + QStringLiteral("00123 0001234567890 LOJA EXEMPLO LTDA")},
                                   {103, QStringLiteral("BANRISUL")}, {143, QStringLiteral("1")},
                                   {158, QStringLiteral("00000704000000")}}));
    EXPECT_EQ(linhas[1],
              CnabLinhaTexto(240, {{1, QStringLiteral("04100011R0100020 2011222333000181") + QStringLiteral("0000123456789")},
                                   {54, QStringLiteral("00123 0001234567890 ") + QString(13, u' ')
                                            + QStringLiteral("LOJA EXEMPLO LTDA")},
                                   {184, QStringLiteral("00000007") + Hoje("ddmmyyyy") + QStringLiteral("00000000")}}));
    EXPECT_EQ(linhas[2],
              CnabLinhaTexto(240, {{1, QStringLiteral("0410001300001P 0100123 0001234567890 0000012300")},
                                   {58, QStringLiteral("11020NF1234         1503202500000000001234500000002N01032025")
                                            + QString(24 + 1 + 8 + 45, u'0')},
                                   {196, QStringLiteral("SEU-1")},
                                   {221, QStringLiteral("105    090000000000")}}));
    EXPECT_EQ(linhas[3], CnabLinhaTexto(240, {{1, QStringLiteral("0410001300002Q 011000012345678909Maria Silva")},
                                              {74, QStringLiteral("Rua A 10 Ap 2")}, {114, QStringLiteral("Centro")},
                                              {129, QStringLiteral("01310100Sao Paulo      SP") + QString(16, u'0')},
                                              {210, QStringLiteral("000")}}));
    // 2,46 % goes to the bank as 2,5 %.
    EXPECT_EQ(linhas[4], CnabLinhaTexto(240, {{1, QStringLiteral("0410001300003R 01") + QString(48, u'0')
                                                      + QStringLiteral("216032025000000000000250")},
                                              {180, QString(28, u'0')}}));
}

// The fine goes at one decimal half up (a rate) or in cents half up (an
// amount), cut from the decimal it is: a fine of R$ 1,005 (2 % of 50,25) is
// 100,4999… cents in binary and went as R$ 1,00. CNAB 400 holds a rate at one
// decimal only: a rate the slip prints with two is refused there ("-"),
// never registered as another.
TEST_F(TKitBancoBanrisulCnabTest, TheFineIsCutFromTheDecimalTyped) {
    const struct {
        double Multa;
        bool Fixa;
        const char* Segmento;   // CNAB 240, segment R, 75-89
        const char* Detalhe;    // CNAB 400, 322-324 (a rate only)
    } casos[] = {
        {1.15, false, "000000000000120", "-"},
        {2.46, false, "000000000000250", "-"},
        {0.05, false, "000000000000010", "-"},
        {2.5, false, "000000000000250", "025"},
        {1.005, true, "000000000000101", nullptr},
        {0.145, true, "000000000000015", nullptr},
        {0.29, true, "000000000000029", nullptr},
        {4999.99, true, "000000000499999", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Multa << (c.Fixa ? " fixa" : " %"));
        for (const TKitLayoutRemessa layout : {c240, c400}) {
            if (layout == c400 && !c.Detalhe) continue;
            Boleto.ListadeBoletos().Clear();
            TKitTitulo& t = Titulo();
            t.PercentualMulta = c.Multa;
            t.MultaValorFixo = c.Fixa;
            t.DataMulta = EncodeDate(2025, 3, 16);
            if (layout == c400 && *c.Detalhe == '-') {
                EXPECT_THROW(Remessa(layout), EKitBoleto);
                continue;
            }
            const QStringList linhas = Remessa(layout);
            if (layout == c240) {
                ASSERT_GE(linhas.size(), 5);
                EXPECT_EQ(linhas[4].mid(13, 1), u"R");
                EXPECT_EQ(linhas[4].mid(74, 15), QLatin1String(c.Segmento));
            } else {
                ASSERT_GE(linhas.size(), 3);
                EXPECT_EQ(linhas[1].mid(321, 3), QLatin1String(c.Detalhe));
            }
        }
    }
}

TEST_F(TKitBancoBanrisulCnabTest, Remessa240NewLayoutRecords) {
    Banrisul().LayoutVersaoArquivo = 103;
    TKitTitulo& t = Titulo();
    t.SetCodigoMora(QStringLiteral("1"));
    t.ValorMoraJuros = Currency(0.5);
    t.DataMoraJuros = EncodeDate(2025, 3, 16);
    t.PercentualMulta = 2;
    t.DataMulta = EncodeDate(2025, 3, 16);
    t.CodigoNegativacao = 3;
    TKitDadosNFe& nota = t.ListaDadosNFe.New();
    nota.NumNFe = QStringLiteral("1234");
    nota.ValorNFe = Currency::FromUnits(1234500);
    nota.EmissaoNFe = EncodeDate(2025, 3, 1);
    nota.ChaveNFe = QStringLiteral("43250311222333000181550010000012341000012345");
    const QStringList linhas = Remessa(c240);
    ASSERT_EQ(linhas.size(), 8);   // P Q R Y-52
    Confere(linhas[1], {{12, "  "}, {74, "LOJA EXEMPLO LTDA "}, {200, "        "}});
    Confere(linhas[2], {{58, "11122NF1234"}, {110, "01032025116032025000000000000050"}, {221, "300"},
                        {228, "0900008050761"}});
    EXPECT_EQ(linhas[4].mid(179), QString(20, u' ') + QString(8, u'0') + QStringLiteral("00000000 ")
                                      + QString(12, u'0') + QStringLiteral("  0") + QString(9, u' '));
    EXPECT_EQ(linhas[5], CnabLinhaTexto(240, {{1, QStringLiteral("0410001300004Y 0152") + QStringLiteral("1234")},
                                              {35, QStringLiteral("00000000001234501032025")
                                                       + QStringLiteral("43250311222333000181550010000012341000012345")},
                                              {117, QString(23, u'0')}, {140, QString(44, u'0')}}));
    Confere(linhas[6], {{18, "000006000001"}});
}

// Interest and protest fields of segment P by layout.
TEST_F(TKitBancoBanrisulCnabTest, Remessa240InterestAndProtestFields) {
    const struct {
        const char* Caso;
        int Versao;
        const char* Mora;
        double Juros;
        TDateTime DataJuros;
        TDateTime Protesto;
        const char* Campo;
        const char* Protestar;
    } casos[] = {
        {"clássico sem data de juros", 40, "1", 0.5, TDateTime(), TDateTime(), "000000000000000000000000", "000"},
        {"clássico com data", 40, "", 0.5, EncodeDate(2025, 3, 16), EncodeDate(2025, 3, 15), "116032025000000000000050",
         "000"},
        {"novo, mora 1 sem valor", 103, "1", 0, EncodeDate(2025, 3, 16), TDateTime(), "300000000000000000000000", "000"},
        {"novo, taxa mensal", 103, "2", 2, EncodeDate(2025, 3, 16), EncodeDate(2025, 3, 30), "216032025000000000000200",
         "115"},
        {"novo, isento", 103, "3", 2, EncodeDate(2025, 3, 16), TDateTime(), "300000000000000000000000", "000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Banrisul().LayoutVersaoArquivo = c.Versao;
        Boleto.ListadeBoletos().Clear();
        TKitTitulo& t = Titulo();
        if (*c.Mora)
            t.SetCodigoMora(QString::fromLatin1(c.Mora));
        // Code 2 is a monthly rate; the others take money.
        if (*c.Mora == '2')
            t.TaxaMoraJuros = c.Juros;
        else
            t.ValorMoraJuros = Currency(c.Juros);
        t.DataMoraJuros = c.DataJuros;
        if (c.Protesto != TDateTime())
            t.SetDataProtesto(c.Protesto);
        const QStringList linhas = Remessa(c240);
        Confere(linhas[2], {{118, c.Campo}, {221, c.Protestar}});
    }
}

// A write-off code the bank does not know, or a monthly rate over 99,99 %,
// refuses the title: nothing is counted and the next title takes number 1.
TEST_F(TKitBancoBanrisulCnabTest, Remessa240RefusedTitleAddsNothing) {
    Boleto.LayoutRemessa = c240;
    Banrisul().LayoutVersaoArquivo = 103;
    Banrisul().IniciarRemessa();
    TKitTitulo& multa400 = Titulo();
    multa400.Instrucao2 = QStringLiteral("18");
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Banrisul().GerarRegistroTransacao240(multa400); },
                                  QStringLiteral("Código de Baixa/Devolução informado incorretamente!")));
    TKitTitulo& taxa = Titulo();
    taxa.SetCodigoMora(QStringLiteral("2"));
    taxa.TaxaMoraJuros = 150;
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Banrisul().GerarRegistroTransacao240(taxa); },
                                  QStringLiteral("Percentual ValorMoraJuros não pode ser maior que 99,99% !")));
    const QString bom = Banrisul().GerarRegistroTransacao240(Titulo());
    EXPECT_EQ(bom.mid(8, 6), u"00001P");
    EXPECT_EQ(Banrisul().GerarRegistroTrailler240({}).mid(17, 12), u"000004000001");
}

// A batch numbers its records in five digits: the title whose segments
// would pass 99 999 is refused whole, and the batch keeps what it had.
TEST_F(TKitBancoBanrisulCnabTest, Remessa240RefusesABatchOverItsRecordNumbers) {
    Boleto.LayoutRemessa = c240;
    Banrisul().IniciarRemessa();
    Banrisul().Remessa().QtdRegistrosLote = 99997;
    EXPECT_EQ(Banrisul().GerarRegistroTransacao240(Titulo()).mid(8, 6), u"99998P");
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Banrisul().GerarRegistroTransacao240(Titulo()); },
                                  QStringLiteral("A remessa CNAB 240 passaria de 99.999 registros no lote; divida os "
                                                 "títulos em mais de uma remessa.")));
    EXPECT_EQ(Banrisul().Remessa().QtdRegistrosLote, 99999);
    EXPECT_EQ(Banrisul().Remessa().QtdTitulosLote, 1);
}

// ---- Returns ----------------------------------------------------------------

QString Detalhe400(const char* Ocorrencia, const char* Motivos) {
    QString l = CnabLinhaTeste(400, {{1, "1"}, {18, "0123123456789"}, {38, "SEU-1"}, {63, "0000012300"},
                                     {108, "1"}, {111, "160325NF1234"}, {147, "150325"}, {383, ""}});
    EscreverCnab(l, 109, QString::fromLatin1(Ocorrencia));
    EscreverCnab(l, 153, QStringLiteral("0000000012345"));
    for (int posicao : {176, 189, 228, 241, 254, 267, 280})
        EscreverCnab(l, posicao, QString(13, u'0'));
    EscreverCnab(l, 176, QStringLiteral("0000000000250"));
    EscreverCnab(l, 254, QStringLiteral("0000000012445"));
    EscreverCnab(l, 296, QStringLiteral("170325"));
    EscreverCnab(l, 383, QString::fromLatin1(Motivos));
    return l;
}

QStringList Retorno400(std::initializer_list<std::pair<const char*, const char*>> Detalhes) {
    QStringList linhas{CnabLinhaTeste(400, {{1, "02RETORNO01COBRANCA"}, {27, "0123123456789"},
                                            {47, "LOJA EXEMPLO LTDA"}, {77, "041BANRISUL"}, {95, "160325"},
                                            {386, "000000007"}})};
    for (const auto& [ocorrencia, motivos] : Detalhes)
        linhas << Detalhe400(ocorrencia, motivos);
    linhas << CnabLinhaTeste(400, {{1, "9"}});
    return NumerarRetorno400(linhas);
}

TEST_F(TKitBancoBanrisulCnabTest, Retorno400Occurrences) {
    Ler(Retorno400({{"06", "01"}, {"02", ""}, {"03", "0809  AB"}, {"77", ""}}));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 4);
    TKitTitulo& liquidado = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(liquidado.OcorrenciaOriginal.Tipo, T::RetornoLiquidado);
    EXPECT_EQ(liquidado.NossoNumero(), u"0000012300");
    EXPECT_EQ(liquidado.SeuNumero, u"SEU-1");
    EXPECT_EQ(liquidado.NumeroDocumento, u"NF1234");
    EXPECT_EQ(liquidado.Vencimento(), EncodeDate(2025, 3, 15));
    EXPECT_EQ(liquidado.DataOcorrencia, EncodeDate(2025, 3, 16));
    EXPECT_EQ(liquidado.DataCredito, EncodeDate(2025, 3, 17));
    EXPECT_EQ(liquidado.ValorDocumento(), Currency::FromUnits(1234500));
    EXPECT_EQ(liquidado.ValorRecebido, Currency::FromUnits(1244500));
    EXPECT_EQ(liquidado.ValorDespesaCobranca, Currency::FromUnits(25000));
    // Reasons come only with a refusal or an alteration (03, 16, 18).
    EXPECT_TRUE(liquidado.MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(Boleto.ListadeBoletos()[1].OcorrenciaOriginal.Tipo, T::RetornoRegistroConfirmado);
    TKitTitulo& recusado = Boleto.ListadeBoletos()[2];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, T::RetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("AB")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("08-Nosso Número inválido"), QStringLiteral("09-Nosso Número duplicado"),
                           QStringLiteral("00 - Outros Motivos")}));
    EXPECT_EQ(Boleto.ListadeBoletos()[3].OcorrenciaOriginal.Tipo, T::RetornoOutrasOcorrencias);
    EXPECT_EQ(Boleto.NumeroArquivo, 7);
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 16));
    EXPECT_EQ(Boleto.Cedente().Agencia(), u"0123");
    EXPECT_EQ(Boleto.Cedente().Conta(), u"000123456789");
}

// The return's ten-digit own numbers are for that file only: the slips made
// afterwards keep the layout's eight.
TEST_F(TKitBancoBanrisulCnabTest, ReadingAReturnLeavesTheOwnNumberSize) {
    Ler(Retorno400({{"06", ""}}));
    EXPECT_EQ(Boleto.Banco().TamanhoMaximoNossoNum(), 8);
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Titulo("123456789"); }, QStringLiteral("Tamanho Máximo do Nosso Número é: 8")));
}

// Another assignor's file, or another bank's, changes nothing.
TEST_F(TKitBancoBanrisulCnabTest, Retorno400OfAnotherAssignorIsRefused) {
    Titulo();
    QStringList outro = Retorno400({{"06", ""}});
    EscreverCnab(outro[0], 31, QStringLiteral("987654321"));
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Ler(outro); }, QStringLiteral("Agência\\Conta do arquivo inválido")));
    EXPECT_EQ(Boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(Boleto.Cedente().Nome, u"LOJA EXEMPLO LTDA");
    EXPECT_EQ(Boleto.NumeroArquivo, 0);
}

QStringList Retorno240(std::initializer_list<std::pair<const char*, const char*>> Titulos, bool ComPix = false) {
    QStringList linhas{
        CnabLinhaTeste(240, {{1, "04100000"}, {18, "211222333000181"}, {73, "LOJA EXEMPLO LTDA"}, {103, "BANRISUL"},
                             {143, "216032025"}, {158, "000007040"}}),
        CnabLinhaTeste(240, {{1, "04100011T01  020 2011222333000181000012345678900000000000"},
                             {54, "00123 0001234567890 LOJA EXEMPLO LTDA"}, {200, "17032025"}})};
    for (const auto& [ocorrencia, motivos] : Titulos) {
        QString t = CnabLinhaTeste(240, {{1, "0410001300000T "}, {38, "0000012300"}, {58, "1NF1234"},
                                         {74, "15032025000000000012345"}, {106, "SEU-1"},
                                         {133, "1000012345678909MARIA SILVA"}, {199, "000000000000250"}});
        EscreverCnab(t, 16, QString::fromLatin1(ocorrencia));
        EscreverCnab(t, 214, QString::fromLatin1(motivos));
        QString u = CnabLinhaTeste(240, {{1, "0410001300000U "}, {138, "1603202517032025"}});
        EscreverCnab(u, 16, QString::fromLatin1(ocorrencia));
        EscreverCnab(u, 78, QStringLiteral("000000000012445"));
        linhas << t << u;
        if (ComPix)
            linhas << CnabLinhaTeste(240, {{1, "0410001300000Y 0104"}, {82, "pix.banrisul.com.br/qr/v2/cobv/9"},
                                           {159, "TX9"}});
    }
    linhas << CnabLinhaTeste(240, {{1, "04100015"}});
    linhas << CnabLinhaTeste(240, {{1, "04199999"}});
    return PreencherRetorno240(linhas);
}

TEST_F(TKitBancoBanrisulCnabTest, Retorno240Occurrences) {
    Ler(Retorno240({{"06", "03"}, {"02", "A4"}, {"03", "0810"}, {"AB", ""}, {"77", ""}}));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 5);
    TKitTitulo& liquidado = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(liquidado.OcorrenciaOriginal.Tipo, T::RetornoLiquidado);
    EXPECT_EQ(liquidado.NossoNumero(), u"00000123");
    EXPECT_EQ(liquidado.NumeroDocumento, u"NF1234");
    EXPECT_EQ(liquidado.SeuNumero, u"SEU-1");
    EXPECT_EQ(liquidado.ValorDocumento(), Currency::FromUnits(1234500));
    EXPECT_EQ(liquidado.ValorPago, Currency::FromUnits(1244500));
    EXPECT_EQ(liquidado.ValorDespesaCobranca, Currency::FromUnits(25000));
    EXPECT_EQ(liquidado.DataOcorrencia, EncodeDate(2025, 3, 16));
    EXPECT_EQ(liquidado.DataCredito, EncodeDate(2025, 3, 17));
    EXPECT_EQ(liquidado.Sacado.Pessoa, pFisica);
    EXPECT_EQ(liquidado.Sacado.CNPJCPF, u"12345678909");
    EXPECT_EQ(liquidado.Sacado.NomeSacado, u"MARIA SILVA");
    EXPECT_EQ(liquidado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("No próprio banco")});
    EXPECT_EQ(Boleto.ListadeBoletos()[1].DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Sacado DDA")});
    TKitTitulo& recusado = Boleto.ListadeBoletos()[2];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, T::RetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{QStringLiteral("08"), QStringLiteral("10")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("08-Nosso Número inválido"), QStringLiteral("10-Carteira inválida")}));
    EXPECT_EQ(Boleto.ListadeBoletos()[3].OcorrenciaOriginal.Tipo, T::RetornoEmTransito);
    EXPECT_EQ(Boleto.ListadeBoletos()[4].OcorrenciaOriginal.Tipo, T::RetornoOutrasOcorrencias);
    EXPECT_EQ(Boleto.NumeroArquivo, 7);
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 16));
    EXPECT_EQ(Boleto.DataCreditoLanc, EncodeDate(2025, 3, 17));
    EXPECT_EQ(Boleto.Cedente().Convenio, u"0000123456789");
}

TEST_F(TKitBancoBanrisulCnabTest, Retorno240PixFromSegmentY) {
    Ler(Retorno240({{"02", ""}}, true));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
    TKitTitulo& t = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.QrCode().Url, u"pix.banrisul.com.br/qr/v2/cobv/9");
    EXPECT_EQ(t.QrCode().TxId, u"TX9");
    EXPECT_FALSE(t.QrCode().EMV.isEmpty());
}

TEST_F(TKitBancoBanrisulCnabTest, Retorno240OfAnotherAssignorIsRefused) {
    QStringList linhas = Retorno240({{"06", ""}});
    EscreverCnab(linhas[1], 20, QStringLiteral("11444777000161"));
    Boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    EXPECT_TRUE(Lanca<EKitBoleto>(
        [&] { Ler(linhas); },
        QStringLiteral("Não foi possível realizar a leitura do arquivo de retorno \"ret.txt\" do(a) BANRISUL:\r\n"
                       "CNPJ\\CPF: 11444777000161 do arquivo não corresponde aos dados do Cedente!")));
    EXPECT_EQ(Boleto.ListadeBoletos().Count(), 0);
}


// A title protested two business days after its due date (Friday
// 13/02/2026; Carnival Monday and Tuesday closed: Thursday 19/02/2026)
// asks the bank for business days, FEBRABAN's "2", as the slip does.
TEST_F(TKitBancoBanrisulCnabTest, ProtestInBusinessDaysAsksBusinessDays) {
    Boleto.LayoutRemessa = c240;
    TKitTitulo& t = Titulo();
    t.SetVencimento(EncodeDate(2026, 2, 13));
    t.SetTipoDiasProtesto(diUteis);
    t.SetDiasDeProtesto(2);
    ASSERT_EQ(t.DataProtesto(), EncodeDate(2026, 2, 19));
    EXPECT_EQ(Banrisul().GerarRegistroTransacao240(t).mid(220, 3), QStringLiteral("202"));
}

}  // namespace
