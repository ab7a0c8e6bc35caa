// Caixa CNAB 400. The expected lines were written from the bank's layout
// tables, field by field.
#include "CaixaTeste.h"
#include "RetornoAdulteradoTeste.h"

#include <KitBancoCaixa.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoUtil.h>

#include <Classes.h>
#include <Cp1252.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The return the bank would send for a remittance: identity echoed, each
// title settled ("21") on 15/03/26 with credit on 16/03/26, the own number,
// document, due date and value where the return layout keeps them.
QStringList RetornoCaixa400(const QStringList& Remessa) {
    QString header(400, u' ');
    EscreverCnab(header, 1, QStringLiteral("02RETORNO01COBRANCA"));
    EscreverCnab(header, 27, Copy(Remessa[0], 27, 50));
    EscreverCnab(header, 77, QStringLiteral("104C ECON FEDERAL"));
    EscreverCnab(header, 95, QStringLiteral("150326"));
    EscreverCnab(header, 390, QStringLiteral("00007000001"));
    QStringList linhas{header};
    for (const QString& r : Remessa) {
        if (!r.startsWith(u'1')) continue;
        QString d(400, u'0');
        EscreverCnab(d, 1, QStringLiteral("1"));
        EscreverCnab(d, 32, Copy(r, 32, 42));  // SeuNumero, modality and own number
        EscreverCnab(d, 109, QStringLiteral("21150326"));
        EscreverCnab(d, 117, Copy(r, 111, 10));
        EscreverCnab(d, 147, Copy(r, 121, 19));
        EscreverCnab(d, 254, Copy(r, 127, 13));
        EscreverCnab(d, 294, QStringLiteral("160326"));
        EscreverCnab(d, 395, SequenciaCnab(linhas.size() + 1));
        linhas.append(d);
    }
    linhas.append(u'9' + QString(393, u' ') + SequenciaCnab(linhas.size() + 1));
    return NumerarRetorno400(linhas);
}

}  // namespace

class TKitBancoCaixaCnab400Test : public TKitBancoCaixaCnabTeste {
protected:
    TKitBancoCaixaCnab400Test() : TKitBancoCaixaCnabTeste(c400, "") {}

    QStringList Detalhe(TKitTitulo& T) { return DetalheCnab400(Caixa(), T); }
};

TEST_F(TKitBancoCaixaCnab400Test, HeaderByAssignorCodeLength) {
    const struct {
        int Versao;
        QString Esperado;
    } casos[] = {
        {50, CnabLinhaTeste(400, {{1, "01REMESSA01COBRANCA"},
                                  {27, "1234123456"},
                                  {47, "LOJA EXEMPLO"},
                                  {77, "104C ECON FEDERAL"},
                                  {95, "131226"},
                                  {390, "00007000001"}})},
        {7, CnabLinhaTeste(400, {{1, "01REMESSA01COBRANCA"},
                                 {27, "12340123456"},
                                 {47, "LOJA EXEMPLO"},
                                 {77, "104C ECON FEDERAL"},
                                 {95, "131226007"},
                                 {390, "00007000001"}})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Versao);
        Boleto.Banco().SetLayoutVersaoArquivo(c.Versao);
        QStringList linhas;
        Caixa().GerarRegistroHeader400(7, linhas);
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas[0], c.Esperado);
    }
}

TEST_F(TKitBancoCaixaCnab400Test, DetailOfAnAssignorIssuedUnregisteredTitle) {
    const QStringList linhas = Detalhe(Titulo());
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0], CnabLinhaTeste(400, {{1,
                                               "10211222333000181123412345620"
                                               "00SEU1"},
                                              {57, "24000000000000123"},
                                              {77, "50000000"},
                                              {107, "0101DOC1"},
                                              {121,
                                               "0203260000000015075104000000"
                                               "1N1002260200"},
                                              {161, "0000000000000000000"},
                                              {180, "000000000000000000000000000000000000000"},
                                              {219, "0100012345678909MARIA SILVA"},
                                              {275, "RUA A, 10 AP 2"},
                                              {315, "CENTRO"},
                                              {327, "01310100SAO PAULO"},
                                              {350, "SP0000000000000000"},
                                              {390, "00991000002"}}));
}

TEST_F(TKitBancoCaixaCnab400Test, DetailFieldRules) {
    const struct {
        const char* Caso;
        std::function<void(TKitTitulo&)> Preparar;
        std::vector<std::pair<int, const char*>> Campos;
    } casos[] = {
        {"registered, bank issues", [&](TKitTitulo&) {}, {{28, "11"}, {57, "11000000000000000"}}},
        {"interest without code",
         [](TKitTitulo& t) { t.ValorMoraJuros = Currency(0.5); },
         {{77, " 000000"}, {161, "0000000000050"}}},
        {"monthly interest rate",
         [](TKitTitulo& t) {
             t.TaxaMoraJuros = 1.25;
             t.SetCodigoMora(QStringLiteral("1"));
             t.CodigoMoraJuros = cjTaxaMensal;
             t.DataMoraJuros = EncodeDate(2026, 3, 3);
         },
         {{77, "3030326"}, {161, "0000000000125"}}},
        {"daily interest value",
         [](TKitTitulo& t) {
             t.ValorMoraJuros = Currency(0.1);
             t.SetCodigoMora(QStringLiteral("2"));
         },
         {{77, "1000000"}}},
        {"discount without date",
         [](TKitTitulo& t) { t.ValorDesconto = Currency(5); },
         {{84, "1"}, {174, "7777770000000000500"}}},
        {"discount kind 3 with date",
         [](TKitTitulo& t) {
             t.ValorDesconto = Currency(5);
             t.TipoDesconto = 3;
             t.DataDesconto = EncodeDate(2026, 3, 1);
         },
         {{84, "3"}, {174, "010326"}}},
        {"discount kind 7",
         [](TKitTitulo& t) {
             t.ValorDesconto = Currency(5);
             t.TipoDesconto = 7;
         },
         {{84, "1"}}},
        {"protest after 45 days",
         [](TKitTitulo& t) { t.SetDataProtesto(EncodeDate(2026, 4, 16)); },
         {{157, "0100"}, {392, "45"}}},
        {"write-off after 120 days",
         [](TKitTitulo& t) { t.DataBaixa = EncodeDate(2026, 6, 30); },
         {{157, "0200"}, {392, "12"}}},
        {"fine from the interest date",
         [](TKitTitulo& t) {
             t.PercentualMulta = 2;
             t.ValorMoraJuros = Currency(0.5);
             t.DataMoraJuros = EncodeDate(2026, 3, 3);
         },
         {{352, "0303260000000302"}}},
        // The field is money: the slip's R$ 2,00, not 2 % of the value.
        {"fine of a fixed value goes as it is",
         [](TKitTitulo& t) {
             t.PercentualMulta = 2;
             t.MultaValorFixo = true;
             t.DataMulta = EncodeDate(2026, 3, 5);
         },
         {{352, "0503260000000200"}}},
        // The fine is cut once from the exact product, not at each step.
        {"fine of 2,125 % of R$ 2,12: 0,04505",
         [](TKitTitulo& t) {
             t.SetValorDocumento(Currency(2.12));
             t.PercentualMulta = 2.125;
         },
         {{358, "0000000005"}}},
        {"fine of 1,375 % of R$ 1,09: 0,0149875",
         [](TKitTitulo& t) {
             t.SetValorDocumento(Currency(1.09));
             t.PercentualMulta = 1.375;
         },
         {{358, "0000000001"}}},
        {"promissory note", [](TKitTitulo& t) { t.EspecieDoc = QStringLiteral("NP"); }, {{148, "02"}}},
        {"species is case-sensitive", [](TKitTitulo& t) { t.EspecieDoc = QStringLiteral("dm"); }, {{148, "00"}}},
        {"unknown species", [](TKitTitulo& t) { t.EspecieDoc = QStringLiteral("XX"); }, {{148, "00"}}},
        {"accepted", [](TKitTitulo& t) { t.Aceite = acSim; }, {{150, "A"}}},
        {"write-off",
         [](TKitTitulo& t) { t.OcorrenciaOriginal.Tipo = TKitTipoOcorrencia::RemessaBaixar; },
         {{109, "02"}}},
        {"value change",
         [](TKitTitulo& t) { t.OcorrenciaOriginal.Tipo = TKitTipoOcorrencia::RemessaAlterarValorTitulo; },
         {{109, "13"}}},
        {"protest is no movement here",
         [](TKitTitulo& t) { t.OcorrenciaOriginal.Tipo = TKitTipoOcorrencia::RemessaProtestar; },
         {{109, "01"}}},
        {"company payer and guarantor",
         [](TKitTitulo& t) {
             t.Sacado.Pessoa = pJuridica;
             t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Avalista de Nome Comprido Ltda");
             t.Instrucao3 = QStringLiteral("5");
         },
         {{219, "02"}, {368, "AVALISTA DE NOME COMPR05"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const bool bancoEmite = std::string_view(c.Caso) == "registered, bank issues";
        Boleto.Cedente().ResponEmissao = bancoEmite ? tbBancoEmite : tbCliEmite;
        TKitTitulo& t = Titulo(bancoEmite ? "RG" : "SR");
        c.Preparar(t);
        const QStringList linhas = Detalhe(t);
        ASSERT_EQ(linhas.size(), 1);
        ASSERT_EQ(linhas[0].size(), 400);
        for (const auto& [posicao, esperado] : c.Campos)
            EXPECT_EQ(Copy(linhas[0], posicao, int(strlen(esperado))), QString::fromLatin1(esperado))
                << "at " << posicao;
    }
}

TEST_F(TKitBancoCaixaCnab400Test, InstructionsStayInTheTitle) {
    TKitTitulo& t = Titulo();
    t.Instrucao1 = QStringLiteral("09");
    t.Instrucao2 = QStringLiteral("07");
    Detalhe(t);
    EXPECT_EQ(t.Instrucao1, u"02");
    EXPECT_EQ(t.Instrucao2, u"00");
}

TEST_F(TKitBancoCaixaCnab400Test, SevenDigitCodeBlock) {
    Boleto.Banco().SetLayoutVersaoArquivo(7);
    const QStringList linhas = Detalhe(Titulo());
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(Copy(linhas[0], 18, 10), u"0000123456");
}

TEST_F(TKitBancoCaixaCnab400Test, MessageRecordFollowsTheDetail) {
    TKitTitulo& t = Titulo();
    t.Mensagem = QStringList{QStringLiteral("Não receber após 30 dias"), QStringLiteral("Obrigado")};
    QStringList linhas{QStringLiteral("HEADER")};
    Caixa().GerarRegistroTransacao400(t, linhas);
    Caixa().GerarRegistroTrailler400(linhas);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(Copy(linhas[1], 395, 6), u"000002");
    EXPECT_EQ(linhas[2], CnabLinhaTeste(400, {{1, "202112223330001811234123456"},
                                              {57, "24000000000000123"},
                                              {107, "0101"},
                                              {140, "104NãO RECEBER APóS 30 DIAS"},
                                              {183, "OBRIGADO"},
                                              {395, "000003"}}));
    EXPECT_EQ(linhas[3], CnabLinhaTeste(400, {{1, "9"}, {395, "000004"}}));
}

TEST_F(TKitBancoCaixaCnab400Test, WalletErrorAppendsNothing) {
    TKitTitulo& t = Titulo("rg");
    QStringList linhas{QStringLiteral("HEADER")};
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Caixa().GerarRegistroTransacao400(t, linhas); },
                                          QStringLiteral("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"")));
    EXPECT_EQ(linhas, QStringList{QStringLiteral("HEADER")});
    EXPECT_TRUE(t.Instrucao1.isEmpty());
}

// Three titles: registered by the assignor, unregistered by the assignor and
// by the bank, one with a message.
class TKitBancoCaixaCnab400ArquivoTest : public TKitBancoCaixaCnab400Test {
protected:
    TKitBancoCaixaCnab400ArquivoTest() { TresTitulos("SR"); }
};

TEST_F(TKitBancoCaixaCnab400ArquivoTest, RemittanceMatchesGolden) {
    const QByteArray remessa = RemessaCnab(Boleto, 7);
    const QList<QByteArray> linhas = remessa.split('\n');
    ASSERT_EQ(linhas.size(), 7);  // header, three details, a message, trailer and the empty end
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i) EXPECT_EQ(linhas[i].size(), 401) << i;  // 400 and the CR
    EXPECT_TRUE(remessa.endsWith("\r\n"));
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("caixa_remessa_400.rem"), remessa));
}

TEST_F(TKitBancoCaixaCnab400ArquivoTest, ReturnOfTheRemittanceKeepsTheTitles) {
    LerRetorno(RetornoCaixa400(Remessa()));
    const struct {
        const char* Carteira;
        const char* NossoNumero;
        const char* Documento;
        TDateTime Vencimento;
        Currency Valor;
    } esperados[] = {
        {"RG", "000000000004567", "DOC1", EncodeDate(2026, 3, 2), Currency(150.75)},
        {"SR", "000000000000089", "DOC2", EncodeDate(2026, 12, 31), Currency(1234.56)},
        {"SR", "123456789012345", "DOC3", EncodeDate(2027, 1, 15), Currency(0.01)},
    };
    TListadeBoletos& lidos = Boleto.ListadeBoletos();
    ASSERT_EQ(lidos.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TKitTitulo& t = lidos[i];
        EXPECT_EQ(t.Carteira(), QString::fromLatin1(esperados[i].Carteira));
        EXPECT_EQ(t.NossoNumero(), QString::fromLatin1(esperados[i].NossoNumero));
        EXPECT_EQ(t.NumeroDocumento, QString::fromLatin1(esperados[i].Documento));
        EXPECT_EQ(t.Vencimento(), esperados[i].Vencimento);
        EXPECT_EQ(t.ValorDocumento(), esperados[i].Valor);
        EXPECT_EQ(t.ValorRecebido, esperados[i].Valor);
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoLiquidado);
        EXPECT_EQ(t.DataOcorrencia, EncodeDate(2026, 3, 15));
        EXPECT_EQ(t.DataCredito, EncodeDate(2026, 3, 16));
    }
    EXPECT_EQ(Boleto.NumeroArquivo, 7);
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2026, 3, 15));
}

TEST_F(TKitBancoCaixaCnab400ArquivoTest, RefusedReturnLeavesTheTitles) {
    const QStringList bom = RetornoCaixa400(Remessa());
    const auto alterado = [&](int Linha, int Posicao, const char* Texto) {
        return Alterado(bom, Linha, Posicao, Texto);
    };
    QStringList curta = bom;
    curta[2].chop(1);
    const TRetornoRecusado casos[] = {
        {"short line", curta,
         QStringLiteral("Linha 3 do arquivo de retorno tem 399 caracteres; o layout CNAB 400 exige 400.\r\n"
                        "Verifique se o arquivo é um retorno CNAB 400 da Caixa e se não foi alterado.")},
        {"value with a letter", alterado(1, 160, "X"),
         QStringLiteral(
             "Linha 2, coluna 160 do arquivo de retorno: o campo Valor do Título (posições 153 a 165) deveria "
             "ter só algarismos e tem \"0000000X15075\".\r\nVerifique se o arquivo é um retorno CNAB 400 "
             "da Caixa e se não foi alterado; nada foi lido dele.")},
        {"impossible due date", alterado(3, 147, "310226"),
         QStringLiteral("Linha 4, coluna 147 do arquivo de retorno: o campo Vencimento (posições 147 a 152) traz "
                        "\"310226\", que não é uma data do calendário.\r\nVerifique se o arquivo é um retorno CNAB "
                        "400 da Caixa e se não foi alterado; nada foi lido dele.")},
        {"unknown modality", alterado(2, 57, "15"),
         QStringLiteral("Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\"")},
    };
    ConferirRecusas(casos);
}

TEST_F(TKitBancoCaixaCnab400ArquivoTest, ReturnOfAnotherBankIsRefusedFirst) {
    QStringList linhas = RetornoCaixa400(Remessa());
    EscreverCnab(linhas[0], 77, QStringLiteral("237"));
    linhas[1].chop(1);
    EXPECT_TRUE(
        QdTeste::Lanca<Exception>([&] { Caixa().LerRetorno400(linhas); },
                                  QStringLiteral("retorno.retnão é um arquivo de retorno do Caixa Economica Federal")));
    EXPECT_EQ(Boleto.ListadeBoletos().Count(), 3);
}

TEST_F(TKitBancoCaixaCnab400Test, ReturnReadsOnlyTitleLinesAndRejectionReasons) {
    QString header(400, u' ');
    EscreverCnab(header, 1, QStringLiteral("02RETORNO01COBRANCA"));
    EscreverCnab(header, 27, QStringLiteral("1234123456"));
    EscreverCnab(header, 77, QStringLiteral("104"));
    QString recusado(400, u'0');
    EscreverCnab(recusado, 1, QStringLiteral("7"));
    EscreverCnab(recusado, 57, QStringLiteral("14000000000000077"));
    EscreverCnab(recusado, 80, QStringLiteral("03"));
    EscreverCnab(recusado, 109, QStringLiteral("99"));
    QString semCarteira = recusado;
    EscreverCnab(semCarteira, 1, QStringLiteral("1"));
    EscreverCnab(semCarteira, 57, QStringLiteral("00"));
    EscreverCnab(semCarteira, 80, QStringLiteral("XY"));  // no number: no reason
    const QString trailer = u'9' + QString(399, u' ');
    Caixa().LerRetorno400(NumerarRetorno400({header, recusado, semCarteira, trailer}));

    TListadeBoletos& lidos = Boleto.ListadeBoletos();
    ASSERT_EQ(lidos.Count(), 2);
    EXPECT_EQ(lidos[0].Carteira(), u"RG");
    EXPECT_EQ(lidos[0].NossoNumero(), u"000000000000077");
    EXPECT_EQ(lidos[0].OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoRegistroRecusado);
    EXPECT_EQ(lidos[0].MotivoRejeicaoComando, QStringList{QStringLiteral("3")});
    EXPECT_EQ(lidos[0].DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Número Inválido da Remessa")});
    EXPECT_EQ(lidos[1].Carteira(), QString());
    EXPECT_TRUE(lidos[1].MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(lidos[1].Vencimento(), TDateTime());
    EXPECT_EQ(Caixa().TamanhoMaximoNossoNum, 15);
}

TEST_F(TKitBancoCaixaCnab400ArquivoTest, DamagedReturnsAreRefusedWhole) {
    ConferirRetornosAdulterados(Boleto, {RetornoCaixa400(Remessa()), 400, 2, 153, 13},
                                [&](const QStringList& Linhas) { Caixa().LerRetorno400(Linhas); });
}
