// Santander's CNAB 400 and 240 files. Expected fields are written from the
// bank's record tables (CNAB 400 "Cobrança – Grupo Santander Brasil", CNAB
// 240 "Layout de Arquivo Padrão 240 – Cobrança"), position by position;
// the returns are lines built by hand in the same layouts.
#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBancoSantander.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

namespace {

using QdTeste::Lanca;
using T = TKitTipoOcorrencia;

class TKitBancoSantanderCnabTest : public testing::Test {
protected:
    TKitBancoSantanderCnabTest() {
        Boleto.Banco().SetTipoCobranca(cobSantander);
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("LOJA EXEMPLO LTDA");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.CodigoTransmissao = QStringLiteral("34560123456701300012");
        c.CodigoCedente = QStringLiteral("1234567");
        c.SetAgencia(QStringLiteral("3456"));
        c.AgenciaDigito = QStringLiteral("7");
        c.SetConta(QStringLiteral("13000123"));
        c.ContaDigito = QStringLiteral("4");
        Boleto.DataArquivo = EncodeDate(2025, 3, 1);
    }
    TKitBancoSantander& Santander() { return dynamic_cast<TKitBancoSantander&>(Boleto.Banco().BancoClass()); }

    // Own number 123 (digit 6), wallet 101, due 15/03/2025, R$ 123,45.
    TKitTitulo& Titulo(const char* NossoNumero = "123", qint64 Centavos = 12345) {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QStringLiteral("101"));
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.SeuNumero = QStringLiteral("SEU-1");
        t.NumeroDocumento = QStringLiteral("NF1234");
        t.DataDocumento = EncodeDate(2025, 3, 1);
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

    TRegistroLayoutTeste<&RegistrarKitBancoSantander> Registro;
    TKitBoleto Boleto;
};

constexpr auto Confere = &ConfereCnab;

TEST_F(TKitBancoSantanderCnabTest, Remessa400FieldsHeaderAndTrailer) {
    Titulo();
    TKitTitulo& segundo = Titulo("98765", 10000);
    segundo.SetDataProtesto(EncodeDate(2025, 3, 20));
    const QStringList linhas = Remessa(c400);
    // Header, 1 and 2 of each title, trailer.
    ASSERT_EQ(linhas.size(), 6);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
    Confere(linhas[0], {{1, "01REMESSA01COBRANCA       34560123456701300012LOJA EXEMPLO LTDA"},
                        {77, "033SANTANDER      010325"}, {101, "0000000000000000"}, {392, "000000001"}});
    Confere(linhas[1], {{1, "1021122233300018134560123456701300012SEU-1"},
                        {63, "00001236000000 00000000000000000000    000000501NF1234    150325"},
                        {127, "0000000012345033345670"}, {148, "01N01032500000000000000000000000000000"},
                        {219, "0100012345678909MARIA SILVA"}, {275, "RUA A 10"}, {315, "CENTRO      01310100SAO PAULO"},
                        {350, "SP"}, {382, " I34      00 000002"}});
    // A protest five days after the due date asks for instruction 06.
    Confere(linhas[3], {{63, "0098765"}, {157, "0600"}, {392, "05"}, {395, "000004"}});
    Confere(linhas[2], {{1, "2"}, {18, "34560123456701300012"}, {48, "01"}, {100, "02"}, {152, "02"},
                        {383, "I34"}, {395, "000003"}});
    EXPECT_EQ(linhas[5], CnabLinhaTexto(400, {{1, QStringLiteral("9000006") + QStringLiteral("0000000022345")
                                                     + QString(374, u'0') + QStringLiteral("000006")}}));
}

// With a PIX key the record 8 comes between 1 and 2; five message lines
// take two records 2, the second with lines 4 and 5.
TEST_F(TKitBancoSantanderCnabTest, Remessa400PixAndMessages) {
    Boleto.Cedente().PIX.TipoChavePIX = tchEmail;
    Boleto.Cedente().PIX.Chave = QStringLiteral("financeiro@loja.com.br");
    TKitTitulo& t = Titulo();
    t.QrCode().GerarQRCodeDinamico(QStringLiteral("pix.santander.com.br/qr/v2/cobv/1"), QStringLiteral("TX123"), t);
    t.Mensagem = {QStringLiteral("Linha um"), QStringLiteral("Linha dois"), QStringLiteral("Linha três"),
                  QStringLiteral("Linha quatro"), QStringLiteral("Linha cinco")};
    const QStringList linhas = Remessa(c400);
    ASSERT_EQ(linhas.size(), 6);
    Confere(linhas[2], {{1, "8010020000000012345000000000000012345000004FINANCEIRO@LOJA.COM.BR"}, {121, "TX123"},
                        {395, "000003"}});
    Confere(linhas[3], {{1, "2"}, {50, "LINHA UM"}, {102, "LINHA DOIS"}, {154, "LINHA TRES"}, {395, "000004"}});
    Confere(linhas[4], {{50, "LINHA QUATRO"}, {102, "LINHA CINCO"}, {154, QString(50, u' ').toLatin1().constData()},
                        {395, "000005"}});
    Confere(linhas[5], {{1, "9000006"}});
}

// A refused title adds nothing to the total, and a second remittance of the
// same component starts its total afresh.
TEST_F(TKitBancoSantanderCnabTest, Remessa400TotalsBelongToEachFile) {
    TKitTitulo& t = Titulo();
    QStringList linhas{QStringLiteral("HEADER")};
    Boleto.LayoutRemessa = c400;
    Santander().IniciarRemessa();
    t.NumeroDocumento = QStringLiteral("NUMERO-LONGO-DEMAIS");
    EXPECT_THROW(Santander().GerarRegistroTransacao400(t, linhas), EKitBoleto);
    EXPECT_EQ(linhas.size(), 1);
    EXPECT_EQ(Santander().Remessa().ValorTotalLote, Currency());
    t.NumeroDocumento = QStringLiteral("NF1234");
    const QStringList primeira = Remessa(c400);
    const QStringList segunda = Remessa(c400);
    EXPECT_EQ(primeira.last().mid(1, 19), u"0000040000000012345");
    EXPECT_EQ(segunda.last(), primeira.last());
}

TEST_F(TKitBancoSantanderCnabTest, Remessa240SegmentsNumberedAcrossTitles) {
    Boleto.Cedente().CodigoTransmissao = QStringLiteral("345601234567013");
    Titulo();
    Titulo("2").OcorrenciaOriginal.Tipo = T::RemessaBaixar;
    Titulo("3");
    const QStringList linhas = Remessa(c240);
    // 2 headers, P Q S, P, P Q S, 2 trailers.
    ASSERT_EQ(linhas.size(), 11);
    const char* segmentos = "PQSPPQS";
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const QString& s = linhas[i + 2];
        EXPECT_EQ(s.size(), 240);
        EXPECT_EQ(s.mid(0, 8), u"03300013");
        EXPECT_EQ(s.mid(8, 5), QString::number(i + 1).rightJustified(5, u'0'));
        EXPECT_EQ(s.at(13), QChar(QLatin1Char(segmentos[i])));
    }
    EXPECT_EQ(linhas[5].mid(15, 2), u"02");
    Confere(linhas[9], {{1, "03300015"}, {18, "000009"}});
    Confere(linhas[10], {{1, "03399999"}, {18, "000001000011"}});
    Confere(linhas[0], {{1, "0330000"}, {17, "2011222333000181345601234567013"}, {73, "LOJA EXEMPLO LTDA"},
                        {103, "BANCO SANTANDER"}, {143, "1"}, {158, "000007040"}});
    Confere(linhas[1], {{1, "03300011R01  030 2011222333000181"}, {54, "345601234567013"},
                        {74, "LOJA EXEMPLO LTDA"}, {184, "00000007"}});
}

TEST_F(TKitBancoSantanderCnabTest, Remessa240FieldPositions) {
    Boleto.Cedente().CodigoTransmissao = QStringLiteral("345601234567013");
    Boleto.Cedente().PIX.TipoChavePIX = tchCNPJ;
    Boleto.Cedente().PIX.Chave = QStringLiteral("11222333000181");
    TKitTitulo& t = Titulo();
    t.PercentualMulta = 2;
    t.DataMulta = EncodeDate(2025, 3, 16);
    t.QrCode().GerarQRCodeDinamico(QStringLiteral("pix.santander.com.br/qr/v2/cobv/9"), QStringLiteral("TX9"), t);
    t.Mensagem = {QStringLiteral("Um"), QStringLiteral("Dois"), QStringLiteral("Tres")};
    const QStringList linhas = Remessa(c240);
    ASSERT_EQ(linhas.size(), 9);   // P Q R Y S
    const QString &p = linhas[2], &q = linhas[3], &r = linhas[4], &y = linhas[5], &s = linhas[6];
    Confere(p, {{1, "0330001300001P 01345670130001234013000123"}, {43, "  0000000001236121  NF1234         "},
                {78, "1503202500000000001234500000 02N01032025300000000000000000000000"},
                {142, "000000000000000000000000000000000000000000000000000000SEU-1"}, {221, "0002000"}});
    Confere(q, {{1, "0330001300002Q 011000012345678909Maria Silva"}, {74, "Rua A 10 Ap 2"}, {114, "Centro"},
                {129, "01310100Sao Paulo      SP0"}, {210, "000000000000"}});
    Confere(r, {{1, "0330001300003R 01"}, {66, "216032025000000000000200"}, {100, "Um"}, {140, "Dois"}});
    Confere(y, {{1, "0330001300004Y 0103"}, {81, "211222333000181"}, {159, "TX9"}});
    Confere(s, {{1, "0330001300005S 012Tres"}});
    Confere(linhas[7], {{18, "000007"}});
}

// Segment P's interest (118 code, 127-141 field): a monthly rate at the
// decimals the layout was given (three here), money a day at two whatever
// they are, each exact.
TEST_F(TKitBancoSantanderCnabTest, Remessa240InterestRateAtItsDecimalsMoneyAtTwo) {
    Boleto.Cedente().CodigoTransmissao = QStringLiteral("345601234567013");
    Boleto.Banco().SetCasasDecimaisMoraJuros(3);
    const struct {
        TKitCodigoJuros Tipo;
        Currency Valor;
        double Taxa;
        const char* Campo;   // from 118
    } casos[] = {
        {cjTaxaMensal, Currency(), 0.033, "200000000000000000000033"},
        {cjTaxaMensal, Currency(), 2.5, "200000000000000000002500"},
        {cjValorDia, Currency::FromUnits(2900), 0, "100000000000000000000029"},
        {cjValorDia, Currency::FromUnits(11500), 0, "100000000000000000000115"},
        {cjValorDia, Currency::FromUnits(49999900), 0, "100000000000000000499999"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.Tipo) << " " << c.Valor.ToDouble() << " " << c.Taxa);
        Boleto.ListadeBoletos().Clear();
        TKitTitulo& t = Titulo();
        t.CodigoMoraJuros = c.Tipo;
        t.ValorMoraJuros = c.Valor;
        t.TaxaMoraJuros = c.Taxa;
        const QStringList linhas = Remessa(c240);
        ASSERT_GE(linhas.size(), 3);
        EXPECT_EQ(linhas[2].mid(117, 24), QLatin1String(c.Campo));
    }
}

// A title the bank would refuse (species outside the CNAB 240 table) adds
// no segment: the next title takes the next number and the trailers count
// only what was written.
TEST_F(TKitBancoSantanderCnabTest, Remessa240RefusedTitleAddsNothing) {
    Boleto.Cedente().CodigoTransmissao = QStringLiteral("345601234567013");
    Boleto.LayoutRemessa = c240;
    Santander().IniciarRemessa();
    TKitTitulo& bom = Titulo();
    TKitTitulo& ruim = Titulo("2");
    ruim.EspecieDoc = QStringLiteral("NS");
    Santander().GerarRegistroTransacao240(bom);
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Santander().GerarRegistroTransacao240(ruim); },
                                  QStringLiteral("Espécie de documento informada incorretamente!")));
    const QString depois = Santander().GerarRegistroTransacao240(bom);
    EXPECT_EQ(depois.mid(8, 6), u"00004P");
    EXPECT_EQ(Santander().GerarRegistroTrailler240({}).mid(17, 6), u"000008");
}

// ---- Returns ----------------------------------------------------------------

QString Detalhe400(const char* Ocorrencia, const char* Erros, const char* Motivos, int Sequencia) {
    QString l = CnabLinhaTeste(400, {{1, "10211222333000181345601300012"}, {38, "SEU-1"}, {63, "00001236"},
                                     {108, "5"}, {111, "160325NF1234"}, {147, "1503250000000012345"},
                                     {166, "0330000"}, {174, "01"}, {296, "170325MARIA SILVA"}, {384, "34"}});
    EscreverCnab(l, 109, QString::fromLatin1(Ocorrencia));
    EscreverCnab(l, 135, QString::fromLatin1(Erros));
    EscreverCnab(l, 137, QString::fromLatin1(Motivos));
    EscreverCnab(l, 176, QString(117, u'0'));
    EscreverCnab(l, 176, QStringLiteral("0000000000250"));
    EscreverCnab(l, 254, QStringLiteral("0000000012445"));
    EscreverCnab(l, 395, SequenciaCnab(Sequencia));
    return l;
}

QStringList Retorno400(std::initializer_list<std::pair<const char*, std::pair<const char*, const char*>>> Detalhes) {
    QStringList linhas{CnabLinhaTeste(400, {{1, "02RETORNO01COBRANCA"}, {47, "LOJA EXEMPLO LTDA"},
                                            {77, "033SANTANDER"}, {95, "010325"}, {109, "001234567"},
                                            {392, "007000001"}})};
    for (const auto& [ocorrencia, motivos] : Detalhes)
        linhas << Detalhe400(ocorrencia, motivos.first, motivos.second, int(linhas.size()) + 1);
    linhas << CnabLinhaTexto(400, {{1, QStringLiteral("9")}, {395, SequenciaCnab(linhas.size() + 1)}});
    return linhas;
}

TEST_F(TKitBancoSantanderCnabTest, Retorno400Occurrences) {
    Ler(Retorno400({{"06", {"00", "001022"}}, {"02", {"00", ""}}, {"03", {"01", "001022"}}, {"99", {"00", ""}}}));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 4);
    TKitTitulo& liquidado = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(liquidado.OcorrenciaOriginal.Tipo, T::RetornoLiquidado);
    EXPECT_EQ(liquidado.NossoNumero(), u"000000000123");
    EXPECT_EQ(liquidado.SeuNumero, u"SEU-1");
    EXPECT_EQ(liquidado.NumeroDocumento, u"NF1234");
    EXPECT_EQ(liquidado.ValorDocumento(), Currency::FromUnits(1234500));
    EXPECT_EQ(liquidado.ValorRecebido, Currency::FromUnits(1244500));
    EXPECT_EQ(liquidado.ValorDespesaCobranca, Currency::FromUnits(25000));
    EXPECT_EQ(liquidado.EspecieDoc, u"DM");
    EXPECT_EQ(liquidado.DataCredito, EncodeDate(2025, 3, 17));
    EXPECT_TRUE(liquidado.MotivoRejeicaoComando.isEmpty());   // 135-136 "00": no reasons
    EXPECT_EQ(Boleto.ListadeBoletos()[1].OcorrenciaOriginal.Tipo, T::RetornoRegistroConfirmado);
    TKitTitulo& recusado = Boleto.ListadeBoletos()[2];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, T::RetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{QStringLiteral("001"), QStringLiteral("022")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("001-NOSSO NUMERO NAO NUMERICO"), QStringLiteral("022-CODIGO OCORRENCIA INVALIDO")}));
    EXPECT_EQ(Boleto.ListadeBoletos()[3].OcorrenciaOriginal.Tipo, T::RetornoOutrasOcorrencias);
    EXPECT_EQ(Boleto.NumeroArquivo, 7);
    EXPECT_EQ(Boleto.Cedente().CodigoCedente, u"001234567");
}

// Reading the own number with its digit is for that file only: the slips
// made afterwards keep the twelve digits.
TEST_F(TKitBancoSantanderCnabTest, ReadingAReturnLeavesTheOwnNumberSize) {
    Boleto.LerNossoNumeroCompleto = true;
    Ler(Retorno400({{"06", {"00", ""}}}));
    EXPECT_EQ(Boleto.ListadeBoletos()[0].NossoNumero(), u"0000000001236");
    EXPECT_EQ(Boleto.Banco().TamanhoMaximoNossoNum(), 12);
    Boleto.LerNossoNumeroCompleto = false;
    Boleto.LayoutRemessa = c400;
    TKitTitulo& depois = Titulo("123456789012");
    EXPECT_EQ(depois.NossoNumero(), u"123456789012");
}

QStringList Retorno240(std::initializer_list<std::pair<const char*, const char*>> Titulos) {
    QStringList linhas{
        CnabLinhaTeste(240, {{1, "03300000"}, {17, "2011222333000181"}, {33, "34567013000123400000001234567"},
                             {73, "LOJA EXEMPLO LTDA"}, {103, "BANCO SANTANDER"}, {143, "201032025"}, {158, "000007040"}}),
        CnabLinhaTeste(240, {{1, "03300011T01  030 2000011222333000181"}})};
    int sequencia = 0;
    for (const auto& [ocorrencia, motivos] : Titulos) {
        QString t = CnabLinhaTeste(240, {{1, "0330001300000T "}, {41, "0000000001236"}, {54, "5NF1234"},
                                         {70, "15032025000000000012345033000000"}, {101, "SEU-1"},
                                         {128, "2011444777000161COMERCIO B LTDA"}, {194, "0000000000002500000000000"}});
        EscreverCnab(t, 9, KitBoletoUtil::PadLeft(QString::number(++sequencia), 5));
        EscreverCnab(t, 16, QString::fromLatin1(ocorrencia));
        EscreverCnab(t, 209, QString::fromLatin1(motivos));
        QString u = CnabLinhaTeste(240, {{1, "0330001300000U "}, {18, QString(120, u'0').toLatin1().constData()},
                                         {138, "1603202517032025"}});
        EscreverCnab(u, 9, KitBoletoUtil::PadLeft(QString::number(++sequencia), 5));
        EscreverCnab(u, 16, QString::fromLatin1(ocorrencia));
        EscreverCnab(u, 78, QStringLiteral("000000000012445"));
        linhas << t << u;
    }
    linhas << CnabLinhaTexto(240, {{1, QStringLiteral("033000150")},
                                   {18, KitBoletoUtil::PadLeft(QString::number(sequencia + 2), 6)}});
    linhas << CnabLinhaTexto(240, {{1, QStringLiteral("033999990")},
                                   {18, QStringLiteral("000001") + KitBoletoUtil::PadLeft(QString::number(sequencia + 4), 6)}});
    return linhas;
}

// The bank's charges end at 208 and its reasons follow from 209: blank
// reasons are no reasons, not a malformed amount.
TEST_F(TKitBancoSantanderCnabTest, Retorno240WithBlankReasonsIsRead) {
    Ler(Retorno240({{"02", "          "}, {"06", "03        "}}));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 2);
    EXPECT_TRUE(Boleto.ListadeBoletos()[0].MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(Boleto.ListadeBoletos()[0].ValorDespesaCobranca, Currency(2.5));
    EXPECT_EQ(Boleto.ListadeBoletos()[1].MotivoRejeicaoComando, QStringList{QStringLiteral("03")});
}

TEST_F(TKitBancoSantanderCnabTest, Retorno240Occurrences) {
    Ler(Retorno240({{"06", "0300000000"}, {"02", "0000000000"}, {"03", "0813000000"}, {"35", "0000000000"}}));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 4);
    TKitTitulo& liquidado = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(liquidado.OcorrenciaOriginal.Tipo, T::RetornoLiquidado);
    EXPECT_EQ(liquidado.NossoNumero(), u"000000000123");
    EXPECT_EQ(liquidado.ValorDocumento(), Currency::FromUnits(1234500));
    EXPECT_EQ(liquidado.ValorPago, Currency::FromUnits(1244500));
    EXPECT_EQ(liquidado.DataOcorrencia, EncodeDate(2025, 3, 16));
    EXPECT_EQ(liquidado.DataCredito, EncodeDate(2025, 3, 17));
    EXPECT_EQ(liquidado.Sacado.CNPJCPF, u"011444777000161");
    EXPECT_EQ(liquidado.MotivoRejeicaoComando, QStringList{QStringLiteral("03")});
    EXPECT_EQ(liquidado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("03-No próprio banco")});
    EXPECT_EQ(Boleto.ListadeBoletos()[1].OcorrenciaOriginal.Tipo, T::RetornoRegistroConfirmado);
    TKitTitulo& recusado = Boleto.ListadeBoletos()[2];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, T::RetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{QStringLiteral("08"), QStringLiteral("13")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("Nosso numero invalido"), QStringLiteral("Identificacao da emissao do bloqueto invalida")}));
    EXPECT_EQ(Boleto.ListadeBoletos()[3].OcorrenciaOriginal.Tipo, T::RetornoOutrasOcorrencias);
    EXPECT_EQ(Boleto.NumeroArquivo, 7);
    EXPECT_EQ(Boleto.Cedente().CodigoCedente, u"001234567");
}

// Another bank's file, or another assignor's, changes nothing.
TEST_F(TKitBancoSantanderCnabTest, Retorno240OfAnotherAssignorIsRefused) {
    QStringList linhas = Retorno240({{"06", "0000000000"}});
    EscreverCnab(linhas[0], 19, QStringLiteral("11444777000161"));
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Ler(linhas); },
                                  QStringLiteral("CNPJ\\CPF: 11444777000161 do arquivo não corresponde aos dados do Cedente!")));
    EXPECT_EQ(Boleto.ListadeBoletos().Count(), 0);
}

}  // namespace
