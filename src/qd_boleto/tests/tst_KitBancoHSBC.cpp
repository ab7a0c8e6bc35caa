// HSBC (399). The bank's CNR and CSB manuals could not be read here: the
// expected own numbers, barcodes and lines were worked out with a separate
// script from the bank's published rules (modulo 11 with weights 2 to 7 for
// CSB, 2 to 9 for CNR, the Julian due date, the FEBRABAN barcode and line),
// not produced by this code; the records were written by hand from the
// layout tables.
#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBancoHSBC.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

class TKitBancoHSBCTest : public testing::Test {
protected:
    TKitBancoHSBCTest() {
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());   // 13/12/2026 10:30:00
        Boleto.Banco().SetTipoCobranca(cobHSBC);
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo Ltda");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.SetAgencia(QStringLiteral("0123"));
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("4");
        c.Convenio = QStringLiteral("4567");
        c.CodigoCedente = QStringLiteral("1234567");
    }

    TKitBancoClass& HSBC() { return Boleto.Banco().BancoClass(); }

    // Due 20/05/2026 (Julian 1406), R$ 150,75.
    TKitTitulo& Titulo(const char* Carteira = "CSB", const char* NossoNumero = "12345") {
        return TituloExemplo(Boleto, Carteira, NossoNumero);
    }

    TRegistroLayoutTeste<&RegistrarKitBancoHSBC> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoHSBCTest, OwnNumberBarcodeAndLineByWallet) {
    const struct {
        const char* Caso;
        const char* Carteira;
        const char* NossoNumero;
        const char* Campo;
        const char* Barras;
        const char* Linha;
    } casos[] = {
        // CSB: agreement 04567 and the five digits, modulo 11 with weights 2 to 7.
        {"CSB", "CSB", "12345", "04567123451", "39995145200000150750456712345101231234504001",
         "39990.45671 12345.101237 12345.040013 5 14520000015075"},
        {"CSB escrita 1", "1", "12345", "04567123451", "39995145200000150750456712345101231234504001",
         "39990.45671 12345.101237 12345.040013 5 14520000015075"},
        {"CSB, resto 0 ou 1", "CSB", "1", "04567000015", nullptr, nullptr},
        // CNR: D1 0, then "4", then D2 8 over 123456790447397 (own number, D1
        // and 4, plus the assignor code, plus 200526).
        {"CNR", "CNR", "1234567890123", "1234567890123-048", "39992145200000150751234567123456789012314062",
         "39991.23452 67123.456781 90123.140627 2 14520000015075"},
        {"CNR escrita 2", "2", "55", "0000000000055-842", nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TKitTitulo& t = Titulo(c.Carteira, c.NossoNumero);
        EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(t), QString::fromLatin1(c.Campo));
        if (!c.Barras)
            continue;
        const QString barras = Boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QString::fromLatin1(c.Barras));
        EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(barras, t), QString::fromLatin1(c.Linha));
    }
    EXPECT_EQ(TKitBancoHSBC::DataJuliana(EncodeDate(2024, 2, 5)), QStringLiteral("0364"));
    EXPECT_EQ(TKitBancoHSBC::DataJuliana(EncodeDate(2026, 12, 31)), QStringLiteral("3656"));
    EXPECT_EQ(TKitBancoHSBC::DataJuliana(TDateTime()), QStringLiteral("0000"));
    EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(Titulo()), QStringLiteral("0123-1234567"));
}

// Each title by its own wallet: a CSB title seen first never narrows a CNR
// number, and a wallet must come before the number.
TEST_F(TKitBancoHSBCTest, OwnNumberSizeFollowsEachTitlesWallet) {
    Titulo("CSB", "12345");
    EXPECT_THROW(Titulo("CSB", "123456"), EKitBoleto);
    EXPECT_EQ(Titulo("CNR", "1234567890123").NossoNumero(), QStringLiteral("1234567890123"));
    TKitTitulo& t = Boleto.CriarTituloNaLista();
    try {
        t.SetNossoNumero(QStringLiteral("1"));
        ADD_FAILURE() << "sem carteira";
    } catch (const EKitBoleto& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Banco HSBC requer que a carteira seja informada antes do Nosso Número."));
    }
}

TEST_F(TKitBancoHSBCTest, RefusalsWriteNoFile) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Boleto.DirArqRemessa = pasta.path();
    const struct {
        const char* Caso;
        const char* Carteira;
        TKitLayoutRemessa Layout;
        const char* Mensagem;
    } casos[] = {
        {"carteira desconhecida", "XYZ", c400, "Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\""},
        {"CNR não tem registro", "CNR", c400, "O título DOC123 é da carteira CNR, cobrança sem registro do HSBC"},
        {"sem CNAB 240", "CSB", c240, "Layout CNAB 240 não disponível para o banco HSBC"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.ListadeBoletos().Clear();
        Titulo(c.Carteira, "12");
        Boleto.LayoutRemessa = c.Layout;
        try {
            Boleto.GerarRemessa(1);
            ADD_FAILURE() << "remessa gravada";
        } catch (const EKitBoleto& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Mensagem))) << e.Message().toStdString();
        }
        EXPECT_TRUE(QDir(pasta.path()).isEmpty());
    }
}

TEST_F(TKitBancoHSBCTest, Cnab400HeaderDetailAndTrailer) {
    Titulo();
    TKitTitulo& multa = Titulo("CSB", "12346");
    multa.Instrucao1 = QStringLiteral("15");
    multa.PercentualMulta = 2;
    multa.DataMoraJuros = EncodeDate(2026, 5, 21);
    multa.SetDataProtesto(EncodeDate(2026, 5, 25));
    Boleto.LayoutRemessa = c400;
    const QStringList linhas = LinhasCnab(RemessaCnab(Boleto, 7));
    ASSERT_EQ(linhas.size(), 4);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
    EXPECT_EQ(linhas[0], CnabLinhaTeste(400, {{1, "01REMESSA01"}, {12, "COBRANCA"}, {27, "0"},
                                              {28, "0123"}, {32, "55"}, {34, "0123"}, {38, "0123454"},
                                              {47, "LOJA EXEMPLO LTDA"}, {77, "399"}, {80, "HSBC"},
                                              {95, "131226"}, {101, "01600"}, {106, "BPI"},
                                              {111, "LANCV08"}, {395, "000001"}}));
    EXPECT_EQ(linhas[1], CnabLinhaTeste(400, {{1, "102"},           {4, "11222333000181"}, {18, "0"},
                                              {19, "0123"},         {23, "55"},            {25, "0123"},
                                              {29, "0123454"},      {38, "SN1"},           {63, "04567123451"},
                                              {74, "000000"},       {80, "00000000000"},   {91, "000000"},
                                              {97, "00000000000"},  {108, "1"},            {109, "01"},
                                              {111, "DOC123"},      {121, "200526"},       {127, "0000000015075"},
                                              {140, "399"},         {143, "00000"},        {148, "DM"},
                                              {150, "N"},           {151, "100526"},       {157, "00"},
                                              {159, "00"},          {161, "0000000000000"}, {174, "000000"},
                                              {180, "0000000000000"}, {193, "0000000000000"},
                                              {206, "0000000000000"}, {219, "01"},         {221, "00012345678909"},
                                              {235, "MARIA SILVA"}, {275, "RUA A10AP 2"},  {315, "CENTRO"},
                                              {327, "01310"},       {332, "100"},          {335, "SAO PAULO"},
                                              {350, "SP"},          {394, "9"},            {395, "000002"}}));
    // Instruction 15: the fine's date and rate; protest five days after the due date.
    EXPECT_EQ(linhas[2].mid(205, 13), QStringLiteral("2105260200   "));
    EXPECT_EQ(linhas[2].mid(391, 2), QStringLiteral("05"));
    EXPECT_EQ(linhas[3], CnabLinhaTeste(400, {{1, "9"}, {395, "000004"}}));
}

// The layout has no fine field of its own: the first instruction says which
// of the fine's shapes 206-218 holds (15 and 16 the date the fine starts and
// the rate, 22 the money and its days after the due date); with none given a
// title's fine takes 15. With another the bank would charge no fine while
// the slip prints one: refused. R$ 150,75 due 20/05/2026.
TEST_F(TKitBancoHSBCTest, Cnab400FineGoesOnlyWithItsInstruction) {
    const struct {
        const char* Caso;
        const char* Instrucao;
        double Multa;
        bool Fixa;
        const char* Escrita;   // 157-158
        const char* Campo;     // 206-218; nullptr: refused
    } casos[] = {
        {"rate, no instruction given", "", 2, false, "15", "2505260200   "},
        {"rate, another instruction", "02", 2, false, nullptr, nullptr},
        {"rate from the fine's own date, not the interest's", "16", 2, false, "16", "2505260200   "},
        {"money and its days", "22", 3, true, "22", "0000000300005"},
        {"fixed R$ 6,03: 4 % exactly", "", 6.03, true, "15", "2505260400   "},
        {"fixed R$ 3,00: no rate at two places", "15", 3, true, nullptr, nullptr},
        {"no fine, no instruction", "", 0, false, "00", "0000000000000"},
    };
    Boleto.LayoutRemessa = c400;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.ListadeBoletos().Clear();
        TKitTitulo& t = Titulo();
        t.Instrucao1 = QString::fromLatin1(c.Instrucao);
        t.PercentualMulta = c.Multa;
        t.MultaValorFixo = c.Fixa;
        t.DataMoraJuros = EncodeDate(2026, 5, 21);
        t.DataMulta = EncodeDate(2026, 5, 25);
        if (!c.Campo) {
            try {
                RemessaCnab(Boleto, 7);
                ADD_FAILURE() << "remessa gravada";
            } catch (const EKitBoleto& e) {
                EXPECT_TRUE(e.Message().contains(u"DOC123")) << e.Message().toStdString();
            }
            continue;
        }
        const QStringList linhas = LinhasCnab(RemessaCnab(Boleto, 7));
        ASSERT_EQ(linhas.size(), 3);
        EXPECT_EQ(linhas[1].mid(156, 2), QLatin1String(c.Escrita));
        EXPECT_EQ(linhas[1].mid(205, 13), QLatin1String(c.Campo));
    }
}

namespace {

// A CSB return detail: occurrence Codigo, reasons Motivos at 319, own number
// 04567 12345 1.
QString DetalheHSBC400(const char* Codigo, const char* Motivos, qsizetype Sequencia) {
    QString d = CnabLinhaTeste(400, {{1, "102"}, {4, "11222333000181"}, {38, "SN1"}, {108, "1"},
                                     {117, "DOC123"}, {127, "04567123451"}, {147, "2005260000000015075"},
                                     {176, "0000000000250"}, {228, "000000000000000000000000000000000000000"},
                                     {267, "0000000000000"}});
    EscreverCnab(d, 109, QString::fromLatin1(Codigo) + QStringLiteral("150626"));
    EscreverCnab(d, 254, QStringLiteral("0000000015075"));
    EscreverCnab(d, 319, QString::fromLatin1(Motivos));
    EscreverCnab(d, 395, SequenciaCnab(Sequencia));
    return d;
}

}  // namespace

TEST_F(TKitBancoHSBCTest, Cnab400ReturnOccurrencesAndReasons) {
    const QStringList linhas = NumerarRetorno400(
        {CnabLinhaTeste(400, {{1, "02RETORNO01COBRANCA"}, {28, "0123"}, {38, "12345"}, {43, "04"},
                              {47, "LOJA EXEMPLO LTDA"}, {77, "399HSBC"}, {95, "150626"}, {109, "00001234567"},
                              {120, "160626"}, {389, "00009"}}),
         DetalheHSBC400("06", "  ", 2), DetalheHSBC400("02", "00", 3), DetalheHSBC400("03", "0048", 4),
         DetalheHSBC400("03", "00", 5), DetalheHSBC400("77", "", 6), DetalheHSBC400("19", "", 7),
         CnabLinhaTeste(400, {{1, "9"}})});
    QString aceito = linhas[6];
    EscreverCnab(aceito, 295, QStringLiteral("A"));
    QStringList arquivo = linhas;
    arquivo[6] = aceito;
    LerRetornoCnab(Boleto, arquivo);
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 6);
    EXPECT_EQ(Boleto.NumeroArquivo, 9);
    EXPECT_EQ(Boleto.DataCreditoLanc, EncodeDate(2026, 6, 16));
    using T = TKitTipoOcorrencia;
    const struct {
        T Tipo;
        const char* Descricao;
        QStringList Motivos;
        QStringList Textos;
    } esperados[] = {
        {T::RetornoLiquidado, "06-Liquidação normal", {"00"}, {"00-Titulo pago com dinheiro"}},
        {T::RetornoRegistroConfirmado, "02-Entrada Confirmada", {"00"}, {"00-Ocorrencia aceita"}},
        {T::RetornoRegistroRecusado, "03-Entrada Rejeitada", {"00", "48"}, {"Sem Motivo", "CEP invalido"}},
        {T::RetornoRegistroRecusado, "03-Entrada Rejeitada", {"00"}, {"Sem Motivo"}},
        // A code the table lacks: the other occurrence, described as an entry.
        {T::RetornoOutrasOcorrencias, "02-Entrada Confirmada", {"00"}, {"Sem Motivo"}},
        {T::RetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto", {"A"},
         {"A - Aceito"}},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        TKitTitulo& t = Boleto.ListadeBoletos()[i];
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, esperados[i].Tipo);
        EXPECT_EQ(HSBC().TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo), QString::fromUtf8(esperados[i].Descricao));
        EXPECT_EQ(t.MotivoRejeicaoComando, esperados[i].Motivos);
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, esperados[i].Textos);
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("12345"));
        EXPECT_EQ(HSBC().MontarCampoNossoNumero(t), QStringLiteral("04567123451"));
        EXPECT_EQ(t.ValorRecebido, Currency(150.75));
        EXPECT_EQ(t.ValorDespesaCobranca, Currency(2.5));
    }
}

TEST_F(TKitBancoHSBCTest, Cnab240ReturnReadsSegmentsTAndU) {
    const auto t = [](const char* Movimento, const char* Motivos) {
        QString l = CnabLinhaTeste(240, {{1, "3990001300000T "}, {38, "0004567123451"}, {58, "1"}, {59, "DOC123"},
                                         {74, "20052026"}, {82, "000000000015075"}, {97, "000"},
                                         {199, "000000000000250"}});
        EscreverCnab(l, 16, QString::fromLatin1(Movimento));
        EscreverCnab(l, 214, QString::fromLatin1(Motivos));
        return l;
    };
    const auto u = [](const char* Movimento) {
        QString l = CnabLinhaTeste(240, {{1, "3990001300000U "}, {78, "000000000015075"}, {93, "000000000015075"},
                                         {138, "1506202616062026"}});
        EscreverCnab(l, 16, QString::fromLatin1(Movimento));
        return l;
    };
    LerRetornoCnab(Boleto, PreencherRetorno240(
        {CnabLinhaTeste(240, {{1, "39900000         211222333000181"}, {53, "00123"}, {59, "000000012345"},
                              {71, "4"}, {73, "LOJA EXEMPLO LTDA"}, {143, "215062026"}, {158, "000009"}}),
         CnabLinhaTeste(240, {{1, "39900011T01  040 2011222333000181"}}), t("06", "00"), u("06"),
         t("03", "0848"), u("03"), t("77", ""), u("77"), CnabLinhaTeste(240, {{1, "39900015"}}),
         CnabLinhaTeste(240, {{1, "39999999"}})}));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 3);
    TKitTitulo& liquidado = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(liquidado.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoLiquidado);
    EXPECT_EQ(liquidado.NossoNumero(), QStringLiteral("12345"));
    EXPECT_EQ(liquidado.ValorRecebido, Currency(150.75));
    EXPECT_EQ(liquidado.DataCredito, EncodeDate(2026, 6, 16));
    EXPECT_EQ(liquidado.Liquidacao.Banco, 399);   // read as 000
    TKitTitulo& recusado = Boleto.ListadeBoletos()[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoRegistroRecusado);
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("Nosso numero invalido"), QStringLiteral("CEP invalido")}));
    EXPECT_EQ(Boleto.ListadeBoletos()[2].OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoOutrasOcorrencias);
}

// The reason table HSBC, Banco do Nordeste and Bic share.
TEST_F(TKitBancoHSBCTest, SharedReasonTexts) {
    using T = TKitTipoOcorrencia;
    const struct {
        T Tipo;
        int Codigo;
        const char* Texto;
    } casos[] = {
        {T::RetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
        {T::RetornoBaixaRejeitada, 70, "70 - Outros Motivos"},
        {T::RetornoLiquidadoEmCartorio, 0, "00-Pago com dinheiro"},
        {T::RetornoBaixadoInstAgencia, 0, "00-Baixado conforme instrucoes na agencia"},
        {T::RetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
        {T::RetornoOutrasOcorrencias, 3, "03 - Outros Motivos"},
        {T::RetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
        {T::RetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
        {T::RetornoRegistroConfirmado, 123, "12 - Outros Motivos"},
        {T::RetornoRegistroRecusado, 7, "Agencia\\Conta\\Digito invalido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(HSBC().CodigoMotivoToDescricao(c.Tipo, c.Codigo), QString::fromUtf8(c.Texto));
    }
}
