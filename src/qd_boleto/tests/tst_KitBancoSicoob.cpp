// Sicoob (756). The bank's manual could not be read here: the expected own
// numbers, barcodes and lines were worked out with a separate script from the
// bank's published rule (weights 3, 1, 9, 7 over branch, assignor code and own
// number, modulo 11; the FEBRABAN barcode and line), not produced by this code;
// the records were written by hand from the layout tables.
#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBancoSicoob.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

class TKitBancoSicoobTest : public testing::Test {
protected:
    TKitBancoSicoobTest() {
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());   // 13/12/2026 10:30:00
        Boleto.Banco().SetTipoCobranca(cobBancoob);
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo Ltda");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.SetAgencia(QStringLiteral("4327"));
        c.AgenciaDigito = QStringLiteral("1");
        c.CodigoCedente = QStringLiteral("12345");
        c.SetConta(QStringLiteral("98765"));
        c.ContaDigito = QStringLiteral("4");
        c.Modalidade = QStringLiteral("01");
        c.Convenio = QStringLiteral("12345");
    }

    TKitBancoClass& Sicoob() { return Boleto.Banco().BancoClass(); }

    // Wallet 1, own number 123 (check digit 5), due 20/05/2026, R$ 150,75.
    TKitTitulo& Titulo(const char* NossoNumero = "123", const char* Carteira = "1") {
        return TituloExemplo(Boleto, Carteira, NossoNumero);
    }

    TRegistroLayoutTeste<&RegistrarKitBancoSicoob> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoSicoobTest, OwnNumberCheckDigitAndPrintedFields) {
    const struct {
        const char* Caso;
        int Versao;
        const char* Carteira;
        const char* NossoNumero;
        const char* Impresso;
    } casos[] = {
        // 4327 0000012345 0000001: weighted sum 142, 142 mod 11 = 10, digit 1.
        {"exemplo da regra", 81, "1", "1", "0000001-1"},
        {"soma 171", 81, "1", "123", "0000123-5"},
        {"resto 0 vira 0", 81, "1", "5", "0000005-0"},
        {"resto 1 vira 0", 81, "1", "9", "0000009-0"},
        {"carteira 9 tem 9 dígitos", 81, "9", "123", "000000123-5"},
        {"leiaute 810: inteiro, sem dígito", 810, "1", "12345678", "12345678"},
        // -81: the digit is worked out over the first six digits (123456: 9).
        {"leiaute -81", -81, "1", "1234567", "1234567-9"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Sicoob().LayoutVersaoArquivo = c.Versao;
        TKitTitulo& t = Titulo(c.NossoNumero, c.Carteira);
        EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(t), QString::fromLatin1(c.Impresso));
    }
    EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(Titulo()), QStringLiteral("4327/1234-5"));
}

TEST_F(TKitBancoSicoobTest, BarcodeAndDigitableLineByWallet) {
    const struct {
        const char* Caso;
        int Versao;
        const char* Carteira;
        const char* NossoNumero;
        const char* Transmissao;
        const char* Barras;
        const char* Linha;
    } casos[] = {
        // Factor 1452: 20/05/2026 counted from the 22/02/2025 restart at 1000.
        {"carteira 1", 81, "1", "123", "", "75697145200000150751432701001234500001235001",
         "75691.43279 01001.234507 00012.350013 7 14520000015075"},
        {"carteira 9, código de transmissão", 81, "9", "123", "987654321",
         "75698145200000150759432798765432100000123501", "75699.43272 98765.432103 00001.235019 8 14520000015075"},
        {"leiaute 810, sem dígito", 810, "1", "123", "", "75695145200000150751432701001234500000123001",
         "75691.43279 01001.234507 00001.230010 5 14520000015075"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Sicoob().LayoutVersaoArquivo = c.Versao;
        Boleto.Cedente().CodigoTransmissao = QString::fromLatin1(c.Transmissao);
        TKitTitulo& t = Titulo(c.NossoNumero, c.Carteira);
        const QString barras = Boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QString::fromLatin1(c.Barras));
        EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(barras, t), QString::fromLatin1(c.Linha));
    }
}

TEST_F(TKitBancoSicoobTest, WalletWithoutBarcodeShapeIsRefusedAndWritesNoFile) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Boleto.DirArqRemessa = pasta.path();
    TKitTitulo& t = Titulo("123", "2");
    try {
        Boleto.Banco().MontarCodigoBarras(t);
        ADD_FAILURE() << "carteira 2 aceita";
    } catch (const EKitBoleto& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Carteira Inválida.\r\nUtilize \"1\", \"3\" ou \"9\"."));
    }
    EXPECT_THROW(Boleto.GerarRemessa(1), EKitBoleto);
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
    // An assignor code with a dash would weigh a digit the bank never computes.
    Boleto.ListadeBoletos()[0].SetCarteira(QStringLiteral("1"));
    Boleto.Cedente().CodigoCedente = QStringLiteral("1234-5");
    EXPECT_THROW(Boleto.GerarRemessa(1), EKitBoleto);
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

TEST_F(TKitBancoSicoobTest, Cnab400HeaderDetailAndTrailer) {
    TKitTitulo& t = Titulo();
    t.Mensagem = QStringList{QStringLiteral("A"), QStringLiteral(" B "), QStringLiteral("C")};
    Titulo("124").SetValorDocumento(Currency(1000));
    Boleto.LayoutRemessa = c400;
    const QStringList linhas = LinhasCnab(RemessaCnab(Boleto, 7));
    ASSERT_EQ(linhas.size(), 4);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
    EXPECT_EQ(linhas[0], CnabLinhaTeste(400, {{1, "01REMESSA01COBRANÇA       43271000012345"},
                                              {47, "             LOJA EXEMPLO LTDA756BANCOOBCED     1312260000007"},
                                              {395, "000001"}}));
    // One entry per field of the layout table; what is not listed is blank.
    EXPECT_EQ(linhas[1], CnabLinhaTeste(400, {{1, "1"},           {2, "02"},          {4, "11222333000181"},
                                              {18, "4327"},       {22, "1"},          {23, "00098765"},
                                              {31, "4"},          {32, "000000"},     {38, "SN1"},
                                              {63, "000000001235"}, {75, "01"},       {77, "00"},
                                              {86, "000"},        {89, "0"},          {90, "00000"},
                                              {95, "0"},          {96, "000000"},     {106, "2"},
                                              {107, "01"},        {109, "01"},        {111, "DOC123"},
                                              {121, "200526"},    {127, "0000000015075"}, {140, "756"},
                                              {143, "4327"},      {147, "1"},         {148, "01"},
                                              {150, "0"},         {151, "100526"},    {157, "00"},
                                              {159, "00"},        {161, "000000"},    {167, "000000"},
                                              {173, "2"},         {174, "000000"},    {180, "0000000000000"},
                                              {193, "9"},         {194, "000000000000"}, {206, "0000000000000"},
                                              {219, "01"},        {221, "00012345678909"}, {235, "MARIA SILVA"},
                                              {275, "RUA A 10"},  {312, "CENTRO"},    {327, "01310100"},
                                              {335, "SAO PAULO"}, {350, "SP"},        {352, "ABC"},
                                              {392, "00"},        {395, "000002"}}));
    // Own number 124: check digit 2; the trailer counts the lines.
    EXPECT_EQ(linhas[2].mid(62, 12), QStringLiteral("000000001242"));
    EXPECT_EQ(linhas[2].mid(126, 13), QStringLiteral("0000000100000"));
    EXPECT_EQ(linhas[3], CnabLinhaTeste(400, {{1, "9"}, {395, "000004"}}));
}

// The CNAB 400 detail takes the interest as a monthly rate of four decimals
// (161-166); a title holding only money a day has no field to go to and is
// refused, where R$ 0,29 would have gone as 0,29 % a month.
TEST_F(TKitBancoSicoobTest, Cnab400InterestIsAMonthlyRateOfFourDecimals) {
    const struct {
        Currency Valor;
        double Taxa;
        const char* Campo;   // nullptr: refused
    } casos[] = {
        {Currency(), 2.5, "025000"},
        {Currency(), 0.033, "000330"},
        {Currency::FromUnits(2900), 2.5, "025000"},   // both: the rate
        {Currency::FromUnits(2900), 0, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Valor.ToDouble() << " " << c.Taxa);
        Boleto.ListadeBoletos().Clear();
        TKitTitulo& t = Titulo();
        t.CodigoMoraJuros = cjTaxaMensal;
        t.ValorMoraJuros = c.Valor;
        t.TaxaMoraJuros = c.Taxa;
        Boleto.LayoutRemessa = c400;
        if (!c.Campo) {
            EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>(
                [&] { RemessaCnab(Boleto, 7); },
                QStringLiteral("Remessa do SICOOB, título DOC123: o campo \"Taxa de Mora Mês\" (posição 161) leva "
                               "juros em taxa (%), e o título os traz em valor (R$); nenhum arquivo foi gravado.")));
            continue;
        }
        const QStringList linhas = LinhasCnab(RemessaCnab(Boleto, 7));
        ASSERT_EQ(linhas.size(), 3);
        EXPECT_EQ(linhas[1].mid(160, 6), QLatin1String(c.Campo));
    }
}

TEST_F(TKitBancoSicoobTest, Cnab240SegmentsAndTrailersCountWhatWasWritten) {
    TKitTitulo& a = Titulo();
    a.TaxaMoraJuros = 1.5;
    a.CodigoMoraJuros = cjTaxaMensal;
    a.Mensagem = QStringList{QStringLiteral("Pedido 77")};
    TKitTitulo& b = Titulo("124");
    b.SetValorDocumento(Currency(1000));
    b.CodigoNegativacao = 4;
    b.SetDiasDeNegativacao(30);
    Boleto.LayoutRemessa = c240;
    const QStringList linhas = LinhasCnab(RemessaCnab(Boleto, 7));
    ASSERT_EQ(linhas.size(), 12);   // 2 headers, 4 segments per title, 2 trailers
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 240);
    EXPECT_EQ(linhas[0], CnabLinhaTeste(240, {{1, "75600000         211222333000181"},
                                              {33, "12345               04327100000009876540LOJA EXEMPLO LTDA"},
                                              {103, "SICOOB"},
                                              {143, "11312202610300000000708100000"}}));
    EXPECT_EQ(linhas[1], CnabLinhaTeste(240, {{1, "75600011R01  040 2011222333000181"},
                                              {54, "0432710000000987654 LOJA EXEMPLO LTDA"},
                                              {184, "000000071312202600000000"}}));
    EXPECT_EQ(linhas[2], CnabLinhaTeste(240, {{1, "7560001300001P"}, {16, "01"},      {18, "0"},
                                              {19, "4327"},       {23, "1"},          {24, "000000098765"},
                                              {36, "4"},          {38, "0000001235"}, {48, "01"},
                                              {50, "01"},         {52, "4"},          {58, "1"},
                                              {59, "0"},          {61, "2"},          {62, "2"},
                                              {63, "DOC123"},     {78, "20052026"},   {86, "000000000015075"},
                                              {101, "00000"},     {107, "02"},        {109, "N"},
                                              {110, "10052026"},  {118, "2"},         {119, "00000000"},
                                              {127, "000000000000150"}, {142, "0"},   {143, "00000000"},
                                              {151, "000000000000000"}, {166, "000000000000000"},
                                              {181, "000000000000000"}, {196, "SN1"}, {221, "3"},
                                              {222, "00"},        {224, "0"},         {228, "09"},
                                              {230, "0000000000"}}));
    EXPECT_EQ(linhas[3].left(18), QStringLiteral("7560001300002Q 011"));
    EXPECT_EQ(linhas[3].mid(128, 8), QStringLiteral("01310100"));
    EXPECT_EQ(linhas[4].left(17), QStringLiteral("7560001300003R 01"));
    EXPECT_EQ(linhas[4].mid(65, 24), QStringLiteral("000000000000000000000000"));
    EXPECT_EQ(linhas[5], CnabLinhaTeste(240, {{1, "7560001300004S 013PEDIDO 77"}}));
    EXPECT_EQ(linhas[6].left(14), QStringLiteral("7560001300005P"));
    EXPECT_EQ(linhas[6].mid(37, 10), QStringLiteral("0000001242"));
    EXPECT_EQ(linhas[6].mid(220, 3), QStringLiteral("830"));
    // 8 segments + batch header and trailer; 2 titles, R$ 1.150,75.
    EXPECT_EQ(linhas[10], CnabLinhaTeste(240, {{1, "75600015         000010000002"},
                                               {30, "00000000000115075"},
                                               {47, QString(69, u'0').toLatin1().constData()}}));
    EXPECT_EQ(linhas[11], CnabLinhaTeste(240, {{1, "75699999         000001000012000000"}}));
}

// A title refused while its segments are built adds nothing to the batch:
// the trailer counts the titles written, and the next file starts from zero.
TEST_F(TKitBancoSicoobTest, RefusedTitleLeavesTheTrailerEqualToTheTitlesWritten) {
    Boleto.LayoutRemessa = c240;
    TKitBancoClass& banco = Sicoob();
    TKitTitulo& bom = Titulo();
    TKitTitulo& ruim = Titulo("124");
    ruim.SeuNumero = QString(26, u'9');   // the field holds 25
    QStringList linhas{banco.GerarRegistroHeader240(1)};
    linhas.append(banco.GerarRegistroTransacao240(bom));
    EXPECT_THROW(banco.GerarRegistroTransacao240(ruim), EKitBoleto);
    const QStringList trailers = banco.GerarRegistroTrailler240(linhas).split(QStringLiteral("\r\n"));
    EXPECT_EQ(trailers[0].mid(17, 29), QStringLiteral("00000600000100000000000015075"));
    EXPECT_EQ(trailers[1].mid(17, 12), QStringLiteral("000001000008"));
    // A remittance interrupted before its trailer leaves nothing for the next.
    banco.GerarRegistroHeader240(2);
    banco.GerarRegistroTransacao240(bom);
    banco.GerarRegistroHeader240(3);
    EXPECT_EQ(banco.GerarRegistroTrailler240({QStringLiteral("HEADER")}).mid(17, 29), QStringLiteral("00000200000000000000000000000"));
}

namespace {

// A CNAB 400 return detail: occurrence Codigo on 15/06/26, own number 123-5
// in wallet 01, R$ 150,75 due 20/05/26.
QString DetalheSicoob400(const char* Codigo, qsizetype Sequencia) {
    QString d = CnabLinhaTeste(400, {{1, "1021122233300018143271000987654"},
                                     {38, "SN1"},
                                     {63, "000000001235"},
                                     {107, "01"},
                                     {117, "DOC123    "},
                                     {147, "2005260000000015075"},
                                     {176, "16062600002500000000000000"},
                                     {215, "000000000000000000000000000000000000000"},
                                     {254, "0000000015075"},
                                     {267, "00000000000000000000000000"}});
    EscreverCnab(d, 109, QString::fromLatin1(Codigo) + QStringLiteral("150626"));
    EscreverCnab(d, 395, SequenciaCnab(Sequencia));
    return d;
}

}  // namespace

TEST_F(TKitBancoSicoobTest, Cnab400ReturnOccurrencesAndOwnNumberSize) {
    Boleto.LayoutRemessa = c400;
    const QStringList linhas = NumerarRetorno400(
        {CnabLinhaTeste(400, {{1, "02RETORNO01COBRANÇA"}, {32, "12345"}, {47, "LOJA EXEMPLO LTDA"},
                              {77, "756BANCOOBCED"}, {95, "1506260000009"}}),
         DetalheSicoob400("06", 2), DetalheSicoob400("02", 3), DetalheSicoob400("03", 4), DetalheSicoob400("77", 5),
         CnabLinhaTeste(400, {{1, "9"}})});
    const int tamanho = Sicoob().TamanhoMaximoNossoNum;
    LerRetornoCnab(Boleto, linhas);
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 4);
    EXPECT_EQ(Boleto.NumeroArquivo, 9);
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2026, 6, 15));
    const struct {
        TKitTipoOcorrencia Tipo;
        const char* Descricao;
    } esperados[] = {
        {TKitTipoOcorrencia::RetornoLiquidado, "06-LIQUIDAÇÃO NORMAL"},
        {TKitTipoOcorrencia::RetornoRegistroConfirmado, "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
        {TKitTipoOcorrencia::RetornoRegistroRecusado, "03-COMANDO RECUSADO"},
        // A code the table lacks is the other occurrence, described as an entry.
        {TKitTipoOcorrencia::RetornoOutrasOcorrencias, "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        TKitTitulo& t = Boleto.ListadeBoletos()[i];
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, esperados[i].Tipo);
        EXPECT_EQ(Sicoob().TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo), QString::fromUtf8(esperados[i].Descricao));
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000123"));
        EXPECT_EQ(t.ValorDocumento(), Currency(150.75));
        EXPECT_EQ(t.ValorRecebido, Currency(150.75));
        EXPECT_EQ(t.ValorDespesaCobranca, Currency(2.5));
        EXPECT_EQ(t.DataCredito, EncodeDate(2026, 6, 16));
        EXPECT_EQ(t.SeuNumero, QStringLiteral("SN1"));
    }
    // With the whole number asked, the digit comes along; the layout keeps
    // its own size and version for the slips made afterwards.
    Boleto.LerNossoNumeroCompleto = true;
    LerRetornoCnab(Boleto, linhas);
    EXPECT_EQ(Boleto.ListadeBoletos()[0].NossoNumero(), QStringLiteral("00001235"));
    EXPECT_EQ(Sicoob().LayoutVersaoArquivo, 81);
    EXPECT_EQ(Sicoob().TamanhoMaximoNossoNum, tamanho);
    EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(Titulo()), QStringLiteral("0000123-5"));
}

TEST_F(TKitBancoSicoobTest, Cnab240ReturnReadsSegmentsTAndUWithReasons) {
    Boleto.LayoutRemessa = c240;
    const auto t = [](const char* Movimento, const char* Motivos) {
        QString l = CnabLinhaTeste(240, {{1, "7560001300000T "}, {18, "04327"}, {23, "1"}, {24, "000000098765"},
                                         {36, "4"}, {38, "0000001235"}, {58, "1"}, {59, "DOC123"},
                                         {74, "20052026"}, {82, "000000000015075"}, {106, "SN1"},
                                         {133, "1"}, {134, "000012345678909"}, {149, "MARIA SILVA"},
                                         {199, "000000000000250"}});
        EscreverCnab(l, 16, QString::fromLatin1(Movimento));
        EscreverCnab(l, 214, QString::fromLatin1(Motivos));
        return l;
    };
    const auto u = [](const char* Movimento) {
        QString l = CnabLinhaTeste(240, {{1, "7560001300000U "}, {78, "000000000015075"}, {138, "1506202616062026"}});
        EscreverCnab(l, 16, QString::fromLatin1(Movimento));
        return l;
    };
    const QStringList linhas = PreencherRetorno240(
        {CnabLinhaTeste(240, {{1, "75600000         211222333000181"}, {53, "04327"}, {59, "000000098765"},
                              {73, "LOJA EXEMPLO LTDA"}, {143, "215062026"}, {158, "000009"}}),
         CnabLinhaTeste(240, {{1, "75600011T01  040 2011222333000181"}}), t("06", "0000000000"), u("06"),
         t("02", "0000000000"), u("02"), t("03", "0848000000"), u("03"), t("77", "0000000000"), u("77"),
         CnabLinhaTeste(240, {{1, "75600015"}}), CnabLinhaTeste(240, {{1, "75699999"}})});
    LerRetornoCnab(Boleto, linhas);
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 4);
    EXPECT_EQ(Boleto.NumeroArquivo, 9);
    TKitTitulo& liquidado = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(liquidado.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoLiquidado);
    EXPECT_EQ(liquidado.NossoNumero(), QStringLiteral("0000123"));
    EXPECT_EQ(liquidado.ValorRecebido, Currency(150.75));
    EXPECT_EQ(liquidado.DataCredito, EncodeDate(2026, 6, 16));
    EXPECT_EQ(Boleto.ListadeBoletos()[1].OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoRegistroConfirmado);
    TKitTitulo& recusado = Boleto.ListadeBoletos()[2];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{QStringLiteral("08"), QStringLiteral("48")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("Nosso Número Inválido"), QStringLiteral("CEP Inválido")}));
    EXPECT_EQ(Boleto.ListadeBoletos()[3].OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoOutrasOcorrencias);
    EXPECT_EQ(Sicoob().LayoutVersaoArquivo, 81);
}

// Segment T of a settled title carries its settlement code; segment W adds a
// reason to its title and leaves the amounts of segment U alone.
TEST_F(TKitBancoSicoobTest, Cnab240ReturnSettlementCodeAndSegmentW) {
    const auto t = [](const char* Movimento, const char* Motivos) {
        QString l = CnabLinhaTeste(240, {{1, "7560001300000T "}, {38, "0000001235"}, {58, "1DOC123"},
                                         {74, "20052026000000000015075"}, {106, "SN1"}});
        EscreverCnab(l, 16, QString::fromLatin1(Movimento));
        EscreverCnab(l, 214, QString::fromLatin1(Motivos));
        return l;
    };
    const auto u = [] {
        return CnabLinhaTeste(240, {{1, "7560001300000U 06"}, {78, "000000000015075"}, {138, "1506202616062026"}});
    };
    const auto w = [](const char* Movimento, const char* Motivo) {
        QString l = CnabLinhaTeste(240, {{1, "7560001300000W "}});
        EscreverCnab(l, 16, QString::fromLatin1(Movimento));
        EscreverCnab(l, 29, QString::fromLatin1(Motivo));
        return l;
    };
    QStringList linhas{CnabLinhaTeste(240, {{1, "75600000         211222333000181"}, {53, "04327"},
                                            {59, "000000098765"}, {143, "215062026"}}),
                       CnabLinhaTeste(240, {{1, "75600011T01  040 2011222333000181"}}),
                       t("06", "33        "), u(), t("09", "09        "), u(), t("02", "          "), u(),
                       t("03", "08        "), u(), w("03", "48"),
                       CnabLinhaTeste(240, {{1, "75600015"}}), CnabLinhaTeste(240, {{1, "75699999"}})};
    LerRetornoCnab(Boleto, PreencherRetorno240(linhas));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 4);
    const char* liquidacoes[] = {"33", "09", "", ""};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Boleto.ListadeBoletos()[i].CodigoLiquidacao, QLatin1String(liquidacoes[i])) << i;
    TKitTitulo& recusado = Boleto.ListadeBoletos()[3];
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{QStringLiteral("08"), QStringLiteral("48")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("Nosso Número Inválido"), QStringLiteral("CEP Inválido")}));
    EXPECT_EQ(recusado.ValorRecebido, Currency(150.75));
    EXPECT_EQ(recusado.DataCredito, EncodeDate(2026, 6, 16));

    // A W reason that is no number refuses the file, naming its line.
    linhas[10] = w("03", "4X");
    try {
        LerRetornoCnab(Boleto, PreencherRetorno240(linhas));
        ADD_FAILURE() << "a reason of letters was read";
    } catch (const EKitBoleto& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Linha 11 "))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Motivo do Segmento W"))) << e.Message().toStdString();
    }
}

TEST_F(TKitBancoSicoobTest, ReasonGroupsAndMovementCodes) {
    using T = TKitTipoOcorrencia;
    EXPECT_EQ(Sicoob().CodigoMotivoToDescricao(T::RetornoLiquidado, 33), QStringLiteral("Liquidação na Internet (Home banking)"));
    EXPECT_EQ(Sicoob().CodigoMotivoToDescricao(T::RetornoDebitoTarifas, 4), QStringLiteral("Tarifa de Protesto"));
    EXPECT_EQ(Sicoob().CodigoMotivoToDescricao(T::RetornoRegistroRecusado, 100), QStringLiteral("10 - Outros Motivos"));
    EXPECT_EQ(Sicoob().CodigoMotivoToDescricao(T::RetornoVencimentoAlterado, 1), QString());
    EXPECT_EQ(Sicoob().TipoOcorrenciaToDescricao(T::RetornoRecebimentoInstrucaoConcederDesconto),
              QStringLiteral("02-CONFIRMAÇÃO ENTRADA TÍTULO"));
    EXPECT_EQ(Sicoob().TipoOcorrenciaToCodigo(T::RetornoNomeSacadoAlterado), QStringLiteral("21"));
    const struct {
        T Tipo;
        const char* Cnab400;
        const char* Cnab240;
    } movimentos[] = {
        {T::RemessaRegistrar, "01", "01"},  {T::RemessaBaixar, "02", "02"},
        {T::RemessaDispensarJuros, "11", "13"}, {T::RemessaAlterarDadosPagador, "12", "23"},
        {T::RemessaConcederDesconto, "01", "07"},
    };
    for (const auto& m : movimentos) {
        Boleto.LayoutRemessa = c400;
        EXPECT_EQ(Sicoob().TipoOcorrenciaToCodigoRemessa(m.Tipo), QString::fromLatin1(m.Cnab400));
        Boleto.LayoutRemessa = c240;
        EXPECT_EQ(Sicoob().TipoOcorrenciaToCodigoRemessa(m.Tipo), QString::fromLatin1(m.Cnab240));
    }
}
