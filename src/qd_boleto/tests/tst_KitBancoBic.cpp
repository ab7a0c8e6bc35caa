// Bic: slips under Bradesco (237), remittance to Bic (320). Bic's CNAB 400
// manual could not be read here: the expected digits, barcodes and lines were
// worked out with a separate script from the published rules (modulo 11 with
// weights 2 to 7 for the slip, "P" for remainder 1; weights 2 to 9 for the
// remittance's digit; the FEBRABAN barcode and line), not produced by this
// code; the records were written by hand from the layout tables.
#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBancoBic.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Googletest builds this fixture anew for each test, so every test starts with a frozen clock, Bic
// selected, one complete beneficiary and no titles left from another test. The tests add titles,
// then compare slip text, remittance records or parsed returns with literals. The beneficiary's
// values reappear inside those literals, so changing one here means working out the expected
// barcodes and records again.
class TKitBancoBicTest : public testing::Test {
protected:
    TKitBancoBicTest() {
        // The remittance header carries the current date, so the clock must stand still for its
        // 131226 at column 95 to match.
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());   // 13/12/2026 10:30:00
        Boleto.Banco().SetTipoCobranca(cobBicBanco);
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo Ltda");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.SetAgencia(QStringLiteral("0123"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.Modalidade = QStringLiteral("123");
        c.CodigoCedente = QStringLiteral("456");
        // This code has to come back unchanged at column 27 of the file header and at column 19 of
        // both records of a title.
        c.CodigoTransmissao = QStringLiteral("1234567890");
    }

    TKitBancoClass& Bic() { return Boleto.Banco().BancoClass(); }

    // Wallet 09, due 20/05/2026, R$ 150,75.
    TKitTitulo& Titulo(const char* NossoNumero = "123", const char* Carteira = "09") {
        // The title joins Boleto's list as well as being returned, so repeated calls accumulate
        // titles. A test that needs exactly one must clear the list first.
        return TituloExemplo(Boleto, Carteira, NossoNumero);
    }

    // Members are built in declaration order and destroyed in reverse, so the registration is in
    // place before Boleto exists and outlasts it. The constructor body then selects the bank with
    // the registration already done.
    TRegistroLayoutTeste<&RegistrarKitBancoBic> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoBicTest, OwnNumberDigitsBarcodeAndLine) {
    // For 123 the slip digit runs over wallet and number, 0923456000123: weights 2 to 7 from the
    // right sum to 149, remainder 6, and 11 - 6 = 5. The remittance digit fits the number alone:
    // 3*2 + 2*3 + 1*4 = 16, remainder 5, and 11 - 5 = 6. The other rows reach the remainders where
    // the subtraction gives 10 or 11, and the two rules part there.
    const struct {
        const char* NossoNumero;
        const char* Campo;
        const char* DigitoRemessa;
    } casos[] = {
        {"123", "09/23456000123-5", "6"},
        // Remainder 1 on the slip is "P"; the remittance's rule gives 1 (remainder 0).
        {"14", "09/23456000014-P", "1"},
        {"6", "09/23456000006-9", "0"},     // remittance remainder 1
        {"5", "09/23456000005-0", "1"},     // remittance remainder 10
    };
    // A reference cast throws std::bad_cast if the selected bank is another class, so the test
    // cannot go on against the wrong implementation.
    auto& bic = dynamic_cast<TKitBancoBic&>(Bic());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.NossoNumero);
        TKitTitulo& t = Titulo(c.NossoNumero);
        EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(t), QString::fromLatin1(c.Campo));
        EXPECT_EQ(bic.CalcularDigitoRemessa(t), QString::fromLatin1(c.DigitoRemessa));
    }
    TKitTitulo& t = Titulo();
    const QString barras = Boleto.Banco().MontarCodigoBarras(t);
    // Reads as 237, currency 9, check digit 5, due factor 1452, amount 0000015075, then the free
    // field: agency 0123, wallet 09, number 23456000123, account 1234567 and a closing 0. The
    // factor counts from 1000 on 22/02/2025, and 20/05/2026 is 452 days later.
    EXPECT_EQ(barras, QStringLiteral("23795145200000150750123092345600012312345670"));
    // The free field is split 5, 10 and 10 digits, and each block gains its own check digit: 01230
    // follows 2379 and ends in 1, 9234560001 ends in 6, 2312345670 ends in 1. The barcode's check
    // digit 5 stands alone before factor and amount.
    EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(barras, t),
              QStringLiteral("23790.12301 92345.600016 23123.456701 5 14520000015075"));
    EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("0123-5/1234567-8"));
}

TEST_F(TKitBancoBicTest, RefusalsWriteNoFile) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Boleto.DirArqRemessa = pasta.path();
    // Each row spoils one thing and keeps the other two valid, so the message can only come from
    // the rule under test: a code of four digits, a wallet without a remittance code, or the 240
    // layout.
    const struct {
        const char* Carteira;
        const char* Codigo;
        TKitLayoutRemessa Layout;
        const char* Mensagem;
    } casos[] = {
        {"09", "4567", c400, "Código do cedente \"4567\" inválido para o Bic"},
        {"06", "456", c400, "Carteira \"06\" sem código na remessa do Bic"},
        {"09", "456", c240, "Layout CNAB 240 não disponível para o banco Bic"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        // Without this the title of the previous row would stay in the list, and its wallet could
        // cause the refusal instead of the current row's.
        Boleto.ListadeBoletos().Clear();
        Boleto.Cedente().CodigoCedente = QString::fromLatin1(c.Codigo);
        Titulo("123", c.Carteira);
        Boleto.LayoutRemessa = c.Layout;
        try {
            Boleto.GerarRemessa(1);
            // Reached only if no exception was thrown. It records a failure without leaving the
            // loop, so the remaining rows still run.
            ADD_FAILURE() << "remessa gravada";
        } catch (const EKitBoleto& e) {
            // Only the start is compared, which leaves room for further text after it. The
            // literals hold accented letters and need UTF-8 decoding, unlike the plain digits
            // above.
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Mensagem))) << e.Message().toStdString();
        }
        // The folder is shared by all rows, so a file left by one row also fails the ones after
        // it.
        EXPECT_TRUE(QDir(pasta.path()).isEmpty());
    }
}

TEST_F(TKitBancoBicTest, Cnab400TwoRecordsPerTitle) {
    Titulo();
    TKitTitulo& b = Titulo("124");
    b.PercentualMulta = 2;
    b.SetDataProtesto(EncodeDate(2026, 5, 25));
    b.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("11.444.777/0001-61");
    Boleto.LayoutRemessa = c400;
    const QStringList linhas = LinhasCnab(RemessaCnab(Boleto, 7));
    // A header, two records for each of the two titles, and a trailer. The assertion is fatal
    // because the lines below index up to 5.
    ASSERT_EQ(linhas.size(), 6);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
    // The pairs give 1-based columns, and the whole 400-character line is compared, so stray text
    // in a column not listed also fails.
    EXPECT_EQ(linhas[0], CnabLinhaTeste(400, {{1, "01REMESSA02"}, {12, "COBRANCA"}, {27, "1234567890"}, {44, "123"},
                                              {47, "LOJA EXEMPLO LTDA"}, {77, "320"}, {80, "BICBANCO"},
                                              {95, "131226"}, {101, "01600"}, {106, "BPI"}, {109, "0000007"},
                                              {395, "000001"}}));
    // The amount 150,75 becomes 0000000015075, in cents without a separator. Column 64 joins the
    // six-digit number 000123 with its remittance digit 6, not the slip's 5.
    EXPECT_EQ(linhas[1], CnabLinhaTeste(400, {{1, "1"},             {2, "02"},             {4, "011222333000181"},
                                              {19, "1234567890"},   {63, "0"},             {64, "0001236"},
                                              {108, "4"},           {109, "01"},           {111, "SN1"},
                                              {121, "200526"},      {127, "0000000015075"}, {140, "320"},
                                              {143, "00900"},       {148, "01"},           {150, "N"},
                                              {151, "100526"},      {157, "0000"},         {161, "0000000000000"},
                                              {174, "000000"},      {180, "0000000000000"}, {193, "0000000000000"},
                                              {206, "0000000000000"}, {219, "01"},         {221, "000012345678909"},
                                              {236, "MARIA SILVA"}, {276, "RUA A10"},      {316, "CENTRO"},
                                              {328, "01310100"},    {336, "SAO PAULO"},    {351, "SP"},
                                              {353, "3"},           {354, "210526"},       {360, "0000000000000"},
                                              {394, "9"},           {395, "000002"}}));
    // The second record repeats the identification and own number of the first, but takes the next
    // sequence number, since the count runs over records and not titles.
    EXPECT_EQ(linhas[2], CnabLinhaTeste(400, {{1, "2"}, {2, "02"}, {4, "011222333000181"}, {19, "1234567890"},
                                              {63, "0"}, {64, "0001236"}, {108, "MARIA SILVA"},
                                              {150, "000000000000000"}, {395, "000003"}}));
    // A fine of 2 %; protest five days after the due date replaces the instructions.
    EXPECT_EQ(linhas[3].mid(156, 4), QStringLiteral("0700"));
    // mid() counts from 0, so this is columns 353 to 372: 2 where the title without a fine has 3,
    // the day after the due date, 210526, and 2 % as 0000000000200 with two implied decimals.
    EXPECT_EQ(linhas[3].mid(352, 20), QStringLiteral("22105260000000000200"));
    // The protest date is sent as a number of days: 25/05 less 20/05 gives 05.
    EXPECT_EQ(linhas[3].mid(391, 2), QStringLiteral("05"));
    // A CNPJ held in the guarantor's name field is recognised: its punctuation goes, the 14 digits
    // are padded to 15, and 02 comes before them. The first title has zeros here and no type.
    EXPECT_EQ(linhas[4].mid(147, 17), QStringLiteral("02011444777000161"));
    EXPECT_EQ(linhas[5], CnabLinhaTeste(400, {{1, "9"}, {395, "000006"}}));
}

// Returns go through the common CNAB 400 reader with Bic's codes and the
// reasons it shares with HSBC and Banco do Nordeste.
TEST_F(TKitBancoBicTest, Cnab400ReturnOccurrencesAndReasons) {
    const auto detalhe = [](const char* Codigo, const char* Motivos, qsizetype Sequencia) {
        QString d = CnabLinhaTeste(400, {{1, "102"}, {4, "11222333000181"}, {22, "009"}, {26, "01231234567"}, {38, "SN1"}, {71, "000123"},
                                         {117, "DOC123"}, {147, "2005260000000015075"}});
        EscreverCnab(d, 109, QString::fromLatin1(Codigo) + QStringLiteral("150626"));
        EscreverCnab(d, 176, QString(26, u'0'));
        // These zeros cover columns 215 to 292, so the amount at 254 must be written afterwards or
        // it would be wiped out.
        EscreverCnab(d, 215, QString(78, u'0'));
        EscreverCnab(d, 254, QStringLiteral("0000000015075"));
        EscreverCnab(d, 319, QString::fromLatin1(Motivos));
        EscreverCnab(d, 395, SequenciaCnab(Sequencia));
        return d;
    };
    Boleto.LayoutRemessa = c400;
    // The header names 237, the bank of the slips, while the remittance header names 320. Reasons
    // come as two-digit pairs, so 0048 holds 00 and 48.
    LerRetornoCnab(Boleto, NumerarRetorno400(
        {CnabLinhaTeste(400, {{1, "02RETORNO01COBRANCA"}, {27, "00000000000000000456"}, {47, "LOJA EXEMPLO LTDA"}, {77, "237BRADESCO"},
                              {95, "150626"}}),
         detalhe("06", "00", 2), detalhe("02", "00", 3), detalhe("03", "0048", 4), detalhe("77", "", 5),
         CnabLinhaTeste(400, {{1, "9"}})}));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 4);
    using T = TKitTipoOcorrencia;
    // The same reason 00 reads differently under each occurrence, so the text depends on both
    // codes.
    const struct {
        T Tipo;
        const char* Descricao;
        const char* Primeiro;   // the common reader: the first reason always, a later one unless "00"
        const char* Segundo;
    } esperados[] = {
        {T::RetornoLiquidado, "06-Liquidação normal", "00-Titulo pago com dinheiro", ""},
        {T::RetornoRegistroConfirmado, "02-Entrada Confirmada", "00-Ocorrencia aceita", ""},
        {T::RetornoRegistroRecusado, "03-Entrada Rejeitada", "Sem Motivo", "CEP invalido"},
        // A code the table lacks: the other occurrence, which Bic leaves undescribed.
        {T::RetornoOutrasOcorrencias, "", "Sem Motivo", ""},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        TKitTitulo& t = Boleto.ListadeBoletos()[i];
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, esperados[i].Tipo);
        EXPECT_EQ(Bic().TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo), QString::fromUtf8(esperados[i].Descricao));
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando.value(0), QString::fromUtf8(esperados[i].Primeiro));
        // value() yields an empty string past the end of the list, so the empty expectation also
        // covers a title with a single reason.
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando.value(1), QString::fromUtf8(esperados[i].Segundo));
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("000123"));
    }
}
