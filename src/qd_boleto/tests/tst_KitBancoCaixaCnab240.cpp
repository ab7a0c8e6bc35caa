// Caixa CNAB 240. The expected records were written from the bank's layout
// tables, field by field.
#include "CaixaTeste.h"
#include "RetornoAdulteradoTeste.h"

#include <KitBancoCaixa.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <Classes.h>
#include <Cp1252.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The return the bank would send for a remittance: both headers echoed, and
// for each P and Q pair a T and a U line of a title settled ("06") at a CAIXA
// branch in cash, with the fields the return layout keeps where it keeps them.
QStringList RetornoCaixa240(const QStringList& Remessa) {
    QStringList linhas{Remessa[0], Remessa[1]};
    EscreverCnab(linhas[0], 143, QStringLiteral("2"));  // a return file
    int registro = 0;
    const auto inicio = [&](QChar Segmento) {
        QString l(240, u'0');
        EscreverCnab(
            l, 1, QStringLiteral("10400013%1").arg(++registro, 5, 10, QChar(u'0')) + Segmento + QStringLiteral(" 06"));
        return l;
    };
    for (qsizetype i = 2; i + 1 < Remessa.size(); ++i) {
        const QString& p = Remessa[i];
        if (Copy(p, 14, 1) != u"P") continue;
        const QString& q = Remessa[i + 1];
        QString t = inicio(u'T');
        EscreverCnab(t, 40, Copy(p, 41, 17));  // modality and own number
        EscreverCnab(t, 59, Copy(p, 63, 11));  // NumeroDocumento
        EscreverCnab(t, 74, Copy(p, 78, 23));  // due date and value
        EscreverCnab(t, 97, QStringLiteral("00001234"));
        EscreverCnab(t, 106, Copy(p, 196, 25));  // SeuNumero
        EscreverCnab(t, 133, Copy(q, 18, 56));   // payer kind, number and name
        EscreverCnab(t, 199, QStringLiteral("0000000000002500301"));
        linhas.append(t);
        QString u = inicio(u'U');
        EscreverCnab(u, 78, Copy(p, 86, 15));
        EscreverCnab(u, 93, Copy(p, 86, 15));
        EscreverCnab(u, 138, QStringLiteral("1503202616032026"));
        linhas.append(u);
    }
    linhas.append(Remessa[Remessa.size() - 2]);
    linhas.append(Remessa.last());
    return PreencherRetorno240(linhas);
}

}  // namespace

class TKitBancoCaixaCnab240Test : public TKitBancoCaixaCnabTeste {
protected:
    TKitBancoCaixaCnab240Test() : TKitBancoCaixaCnabTeste(c240, "maria@example.com") {
        Boleto.Cedente().AgenciaDigito = QStringLiteral("5");
    }

    QStringList Segmentos(TKitTitulo& T) { return Caixa().GerarRegistroTransacao240(T).split(QStringLiteral("\r\n")); }
};

TEST_F(TKitBancoCaixaCnab240Test, Headers) {
    const struct {
        const char* Caso;
        int Versao;
        bool Homologacao;
        QString Arquivo;
        QString Lote;
    } casos[] = {
        {"production", 50, false,
         CnabLinhaTeste(240, {{1, "10400000"},
                              {18, "211222333000181"},
                              {33, "00000000000000000000"},
                              {53, "012345"},
                              {59, "12345600000000Loja Exemplo"},
                              {103, "CAIXA ECONOMICA FEDERAL"},
                              {143, "113122026103000000007050"},
                              {167, "00000"},
                              {192, "REMESSA-PRODUCAO"}}),
         CnabLinhaTeste(240, {{1, "10400011R0100030 2011222333000181"},
                              {34, "1234560"},
                              {41, "0000000000000"},
                              {54, "012345"},
                              {60, "12345600000000Loja Exemplo"},
                              {184, "000000071312202600000000"}})},
        {"test phase, seven-digit code", 7, true,
         CnabLinhaTeste(240, {{1, "10400000"},
                              {18, "211222333000181"},
                              {33, "00000000000000000000"},
                              {53, "012345"},
                              {59, "01234560000000Loja Exemplo"},
                              {103, "CAIXA ECONOMICA FEDERAL"},
                              {143, "113122026103000000007007"},
                              {167, "00000"},
                              {192, "REMESSA-TESTE"}}),
         CnabLinhaTeste(240, {{1, "10400011R0100030 2011222333000181"},
                              {34, "0123456"},
                              {41, "0000000000000"},
                              {54, "012345"},
                              {60, "00000000000000Loja Exemplo"},
                              {184, "000000071312202600000000"}})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.Banco().SetLayoutVersaoArquivo(c.Versao);
        Boleto.Homologacao = c.Homologacao;
        EXPECT_EQ(Caixa().GerarRegistroHeader240(7), c.Arquivo + QStringLiteral("\r\n") + c.Lote);
    }
}

TEST_F(TKitBancoCaixaCnab240Test, SegmentsOfATitleWithAMessage) {
    TKitTitulo& t = Titulo();
    t.Mensagem = QStringList{QStringLiteral("Linha um"), QStringLiteral("Linha dois"), QStringLiteral("Linha três")};
    const QStringList s = Segmentos(t);
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[0], CnabLinhaTeste(240, {{1, "1040001300001P 01"},
                                         {18, "012345"},
                                         {24, "1234560"},
                                         {31, "0000000000"},
                                         {41, "24000000000000123"},
                                         {58, "11220DOC1"},
                                         {78,
                                          "02032026000000000015075000000"
                                          "02N100220263"},
                                         {119, "00000000000000000000000"},
                                         {142, "0000000000000000000000000000000000000000000000000000000"},
                                         {196, "SEU1"},
                                         {221, "3001000090000000000"}}));
    EXPECT_EQ(s[1], CnabLinhaTeste(240, {{1, "1040001300002Q 01"},
                                         {18, "1000012345678909Maria Silva"},
                                         {74, "Rua A 10 Ap 2"},
                                         {114, "Centro"},
                                         {129, "01310100Sao Paulo"},
                                         {152, "SP0000000000000000"},
                                         {210, "000"}}));   // no correspondent bank: zeros
    EXPECT_EQ(s[2], CnabLinhaTeste(240, {{1,
                                          "1040001300003R 01000000000000000000000000000000000000000000000000"
                                          "000000000000000000000000"},
                                         {100, "Linha um"},
                                         {140, "Linha dois"},
                                         {180, "maria@example.com"}}));
    EXPECT_EQ(s[3], CnabLinhaTeste(240, {{1, "1040001300004S 013Linha três"}}));

    const QString trailers = Caixa().GerarRegistroTrailler240({QStringLiteral("headers"), QStringLiteral("title")});
    EXPECT_EQ(trailers, CnabLinhaTeste(240, {{1, "10400015"},
                                             {18, "00000600000100000000000015075"},
                                             {47, "0000000000000000000000000000000000000000000000"}}) +
                            QStringLiteral("\r\n") + CnabLinhaTeste(240, {{1, "10499999"}, {18, "000001000008"}}));
    // The next file starts its batch from zero.
    EXPECT_EQ(Caixa().QtdRegistrosRemessa, 0);
    EXPECT_EQ(Caixa().ValorTotalRemessa, Currency());
}

TEST_F(TKitBancoCaixaCnab240Test, DetailFieldRules) {
    const struct {
        const char* Caso;
        std::function<void(TKitTitulo&)> Preparar;
        std::vector<std::tuple<int, int, const char*>> Campos;  // segment, position, text
    } casos[] = {
        {"protest after 10 days",
         [](TKitTitulo& t) { t.SetDataProtesto(EncodeDate(2026, 3, 12)); },
         {{0, 221, "1102000"}}},
        {"write-off after 30 days", [](TKitTitulo& t) { t.DataBaixa = EncodeDate(2026, 4, 1); }, {{0, 221, "3001030"}}},
        {"protest before the due date",
         [](TKitTitulo& t) { t.SetDataProtesto(EncodeDate(2026, 3, 1)); },
         {{0, 224, "1000"}}},
        {"fine without date", [](TKitTitulo& t) { t.PercentualMulta = 2; }, {{2, 66, "203032026000000000000200"}}},
        {"fixed fine with date",
         [](TKitTitulo& t) {
             t.PercentualMulta = 2.5;
             t.MultaValorFixo = true;
             t.DataMulta = EncodeDate(2026, 3, 10);
         },
         {{2, 66, "110032026000000000000250"}}},
        {"interest without code",
         [](TKitTitulo& t) {
             t.ValorMoraJuros = Currency(1.5);
             t.DataMoraJuros = EncodeDate(2026, 3, 3);
         },
         {{0, 118, "103032026000000000000150"}}},
        {"interest code given",
         [](TKitTitulo& t) {
             t.TaxaMoraJuros = 1.5;
             t.SetCodigoMora(QStringLiteral("2"));
         },
         {{0, 118, "200000000000000000000150"}}},
        {"percentage discount",
         [](TKitTitulo& t) {
             t.ValorDesconto = Currency(5);
             t.TipoDesconto = 2;
             t.DataDesconto = EncodeDate(2026, 2, 28);
         },
         {{0, 142, "228022026000000000000500"}}},
        {"discount without date",
         [](TKitTitulo& t) { t.ValorDesconto = Currency(5); },
         {{0, 142, "100000000000000000000500"}}},
        {"species ignores case", [](TKitTitulo& t) { t.EspecieDoc = QStringLiteral("dmi"); }, {{0, 107, "03"}}},
        {"unknown species", [](TKitTitulo& t) { t.EspecieDoc = QStringLiteral("XX"); }, {{0, 107, "99"}}},
        {"accepted", [](TKitTitulo& t) { t.Aceite = acSim; }, {{0, 109, "A"}}},
        {"no own number", [](TKitTitulo&) {}, {{0, 41, "24000000000000000"}}},
        {"write-off movement",
         [](TKitTitulo& t) { t.OcorrenciaOriginal.Tipo = TKitTipoOcorrencia::RemessaBaixar; },
         {{0, 16, "02"}, {1, 16, "02"}, {2, 16, "02"}}},
        {"document number when no own number of the assignor",
         [](TKitTitulo& t) { t.SeuNumero.clear(); },
         {{0, 196, "DOC1 "}}},
        {"company payer and guarantor",
         [](TKitTitulo& t) {
             t.Sacado.Pessoa = pJuridica;
             t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Avalista");
             t.Sacado.SacadoAvalista.Pessoa = pFisica;
             t.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("987.654.321-00");
         },
         {{1, 18, "2"}, {1, 154, "1000098765432100Avalista"}}},
        {"older file version", [&](TKitTitulo&) { Boleto.Banco().SetLayoutVersaoArquivo(40); }, {{1, 210, "000"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.Banco().SetLayoutVersaoArquivo(50);
        TKitTitulo& t = Titulo("SR", std::string_view(c.Caso) == "no own number" ? nullptr : "123");
        c.Preparar(t);
        const QStringList s = Segmentos(t);
        ASSERT_EQ(s.size(), 3);
        for (const QString& segmento : s) EXPECT_EQ(segmento.size(), 240);
        for (const auto& [segmento, posicao, esperado] : c.Campos)
            EXPECT_EQ(Copy(s[segmento], posicao, int(strlen(esperado))), QString::fromLatin1(esperado))
                << "segment " << segmento << " at " << posicao;
        Caixa().GerarRegistroTrailler240({QStringLiteral("headers")});
    }
}

TEST_F(TKitBancoCaixaCnab240Test, IssuingCodeFromTheAssignor) {
    const struct {
        TKitResponEmissao Respon;
        const char* Codigo;
    } casos[] = {
        {tbCliEmite, "20"},        {tbBancoEmite, "11"},    {tbBancoReemite, "41"},
        {tbBancoNaoReemite, "50"}, {tbBancoPreEmite, "  "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Boleto.Cedente().ResponEmissao = c.Respon;
        TKitTitulo& t = Titulo();
        EXPECT_EQ(Copy(Segmentos(t)[0], 61, 2), QString::fromLatin1(c.Codigo));
    }
}

TEST_F(TKitBancoCaixaCnab240Test, WalletErrorWritesNoSegment) {
    TKitTitulo& t = Titulo("Sr");
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Caixa().GerarRegistroTransacao240(t); },
                                          QStringLiteral("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"")));
    EXPECT_EQ(Caixa().QtdRegistrosRemessa, 0);
}

// Three titles of different wallets and issuers, one with a message.
class TKitBancoCaixaCnab240ArquivoTest : public TKitBancoCaixaCnab240Test {
protected:
    TKitBancoCaixaCnab240ArquivoTest() { TresTitulos("RG").SeuNumero = QStringLiteral("SEU3"); }
};

TEST_F(TKitBancoCaixaCnab240ArquivoTest, RemittanceMatchesGolden) {
    const QByteArray remessa = RemessaCnab(Boleto, 7);
    const QList<QByteArray> linhas = remessa.split('\n');
    ASSERT_EQ(linhas.size(), 15);  // 2 headers, 10 segments, 2 trailers and the empty end
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i) EXPECT_EQ(linhas[i].size(), 241) << i;  // 240 and the CR
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("caixa_remessa_240.rem"), remessa));
}

TEST_F(TKitBancoCaixaCnab240ArquivoTest, ReturnOfTheRemittanceKeepsTheTitles) {
    LerRetorno(RetornoCaixa240(Remessa()));
    const struct {
        const char* Carteira;
        const char* NossoNumero;
        const char* Documento;
        const char* SeuNumero;
        TDateTime Vencimento;
        Currency Valor;
    } esperados[] = {
        {"RG", "000000000004567", "DOC1", "SEU1", EncodeDate(2026, 3, 2), Currency(150.75)},
        {"SR", "000000000000089", "DOC2", "SEU2", EncodeDate(2026, 12, 31), Currency(1234.56)},
        {"RG", "123456789012345", "DOC3", "SEU3", EncodeDate(2027, 1, 15), Currency(0.01)},
    };
    TListadeBoletos& lidos = Boleto.ListadeBoletos();
    ASSERT_EQ(lidos.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TKitTitulo& t = lidos[i];
        EXPECT_EQ(t.Carteira(), QString::fromLatin1(esperados[i].Carteira));
        EXPECT_EQ(t.NossoNumero(), QString::fromLatin1(esperados[i].NossoNumero));
        EXPECT_EQ(t.NumeroDocumento, QString::fromLatin1(esperados[i].Documento));
        EXPECT_EQ(t.SeuNumero, QString::fromLatin1(esperados[i].SeuNumero));
        EXPECT_EQ(t.Vencimento(), esperados[i].Vencimento);
        EXPECT_EQ(t.ValorDocumento(), esperados[i].Valor);
        EXPECT_EQ(t.ValorPago, esperados[i].Valor);
        EXPECT_EQ(t.ValorRecebido, esperados[i].Valor);
        EXPECT_EQ(t.ValorDespesaCobranca, Currency(2.5));
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoLiquidado);
        EXPECT_EQ(t.Liquidacao.Banco, 104);
        EXPECT_EQ(t.CodigoLiquidacao, u"03");
        EXPECT_EQ(t.CodigoLiquidacaoDescricao, u"Agências CAIXA");
        EXPECT_EQ(t.Sacado.Pessoa, pFisica);
        EXPECT_EQ(t.Sacado.NomeSacado, QStringLiteral("Maria Silva").leftJustified(40));
        EXPECT_EQ(t.DataOcorrencia, EncodeDate(2026, 3, 15));
        EXPECT_EQ(t.DataCredito, EncodeDate(2026, 3, 16));
    }
    EXPECT_EQ(Boleto.NumeroArquivo, 7);
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2026, 12, 13));
}

TEST_F(TKitBancoCaixaCnab240ArquivoTest, RejectionReasonsFromTAndW) {
    const QStringList remessa = Remessa();
    QStringList retorno = RetornoCaixa240(remessa);
    // First title refused (03) with reason 48, then a W line with reason 76.
    EscreverCnab(retorno[2], 16, QStringLiteral("03"));
    EscreverCnab(retorno[2], 214, QStringLiteral("48"));
    QString w(240, u' ');
    EscreverCnab(w, 1, QStringLiteral("1040001300003W 03"));
    EscreverCnab(w, 29, QStringLiteral("76"));
    retorno.insert(4, w);
    LerRetorno(PreencherRetorno240(retorno));
    TKitTitulo& t = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoRegistroRecusado);
    EXPECT_EQ(t.MotivoRejeicaoComando, (QStringList{QStringLiteral("48"), QStringLiteral("76")}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("48-CEP Inválido"), QStringLiteral("76-Nome do Banco inválido")}));
    EXPECT_TRUE(t.CodigoLiquidacao.isEmpty());
}

TEST_F(TKitBancoCaixaCnab240ArquivoTest, RefusedReturnLeavesTheTitles) {
    const QStringList bom = RetornoCaixa240(Remessa());
    const auto alterado = [&](int Linha, int Posicao, const char* Texto) {
        return Alterado(bom, Linha, Posicao, Texto);
    };
    QStringList longa = bom;
    longa[3] += u' ';
    const TRetornoRecusado casos[] = {
        {"long line", longa,
         QStringLiteral("Linha 4 do arquivo de retorno tem 241 caracteres; o layout CNAB 240 exige 240.\r\n"
                        "Verifique se o arquivo é um retorno CNAB 240 da Caixa e se não foi alterado.")},
        {"paid value with a letter", alterado(5, 80, "O"),
         QStringLiteral(
             "Linha 6, coluna 80 do arquivo de retorno: o campo Valor Pago (posições 78 a 92) deveria ter só "
             "algarismos e tem \"00O000000123456\".\r\nVerifique se o arquivo é um retorno CNAB 240 da "
             "Caixa e se não foi alterado; nada foi lido dele.")},
        {"impossible credit date", alterado(3, 146, "30022026"),
         QStringLiteral("Linha 4, coluna 146 do arquivo de retorno: o campo Data da Efetivação do Crédito (posições "
                        "146 a 153) traz \"30022026\", que não é uma data do calendário.\r\nVerifique se o arquivo é "
                        "um retorno CNAB 240 da Caixa e se não foi alterado; nada foi lido dele.")},
        {"unknown modality", alterado(6, 40, "12"),
         QStringLiteral("Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\"")},
    };
    ConferirRecusas(casos);
}

TEST_F(TKitBancoCaixaCnab240ArquivoTest, ReturnOfAnotherBankIsRefusedFirst) {
    QStringList linhas = RetornoCaixa240(Remessa());
    EscreverCnab(linhas[0], 1, QStringLiteral("237"));
    linhas[2].chop(1);
    EXPECT_TRUE(
        QdTeste::Lanca<Exception>([&] { Caixa().LerRetorno240(linhas); },
                                  QStringLiteral("retorno.retnão é um arquivo de retorno do Caixa Economica Federal")));
    EXPECT_EQ(Boleto.ListadeBoletos().Count(), 3);
}

TEST_F(TKitBancoCaixaCnab240ArquivoTest, ReturnReadsTheAssignorWhenAsked) {
    QStringList retorno = RetornoCaixa240(Remessa());
    EscreverCnab(retorno[0], 164, QStringLiteral("047"));  // a six-digit account
    EscreverCnab(retorno[0], 59, QStringLiteral("1234567"));
    EscreverCnab(retorno[0], 73, QStringLiteral("Outra Loja").leftJustified(30));
    Boleto.LeCedenteRetorno = true;
    LerRetorno(retorno);
    const TKitCedente& c = Boleto.Cedente();
    EXPECT_EQ(c.Nome, u"Outra Loja");
    EXPECT_EQ(c.CodigoCedente, u"1234567");
    EXPECT_EQ(c.ContaDigito, u"7");
    EXPECT_EQ(c.AgenciaDigito, u"0");
    EXPECT_EQ(c.Agencia(), u"01234");
    EXPECT_EQ(c.TipoInscricao(), pJuridica);
}

TEST_F(TKitBancoCaixaCnab240ArquivoTest, DamagedReturnsAreRefusedWhole) {
    ConferirRetornosAdulterados(Boleto, {RetornoCaixa240(Remessa()), 240, 3, 82, 15},
                                [&](const QStringList& Linhas) { Caixa().LerRetorno240(Linhas); });
}

// The batch trailer's titles and their value, as Caixa fills them, must be
// those of its segments T.
TEST_F(TKitBancoCaixaCnab240ArquivoTest, BatchTotalsMustMatchTheTitles) {
    const QStringList bom = RetornoCaixa240(Remessa());
    const qsizetype lote = bom.size() - 2;
    ASSERT_EQ(Copy(bom[lote], 24, 6), u"000003");
    const struct {
        int Posicao;
        const char* Texto;
        const char* Onde;
    } casos[] = {{24, "000004", "coluna 24 do arquivo de retorno: o trailer do lote informa 4 títulos, mas o lote tem 3"},
                 {30, "00000000000000001",
                  "coluna 30 do arquivo de retorno: o trailer do lote informa R$ 0,01 em títulos, mas os títulos do "
                  "lote somam R$ 1.385,32."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Onde);
        QStringList linhas = bom;
        EscreverCnab(linhas[lote], c.Posicao, QString::fromLatin1(c.Texto));
        try {
            Caixa().LerRetorno240(linhas);
            ADD_FAILURE() << "read";
        } catch (const EKitBoleto& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Linha %1, ").arg(lote + 1) + QString::fromUtf8(c.Onde)))
                << e.Message().toStdString();
        }
        ASSERT_EQ(Boleto.ListadeBoletos().Count(), 3);
        EXPECT_EQ(Boleto.ListadeBoletos()[0].SeuNumero, u"SEU1");
    }
}

// A title protested two business days after its due date (Friday
// 13/02/2026; Carnival Monday and Tuesday closed: Thursday 19/02/2026)
// asks the bank for business days, FEBRABAN's "2", as the slip does;
// counted in calendar days it asks "1" and the days to its date.
TEST_F(TKitBancoCaixaCnab240Test, ProtestInBusinessDaysAsksBusinessDays) {
    Boleto.LayoutRemessa = c240;
    const struct {
        TKitTipoDiasIntrucao Tipo;
        TDateTime Protesto;
        const char* Campo;   // 221 to 223: code and days
    } casos[] = {{diUteis, EncodeDate(2026, 2, 19), "202"}, {diCorridos, EncodeDate(2026, 2, 19), "106"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Tipo));
        TKitTitulo& t = Titulo();
        t.SetVencimento(EncodeDate(2026, 2, 13));
        t.SetTipoDiasProtesto(c.Tipo);
        t.SetDiasDeProtesto(c.Tipo == diUteis ? 2 : 6);
        EXPECT_EQ(t.DataProtesto(), c.Protesto);
        EXPECT_EQ(Copy(Segmentos(t).value(0), 221, 3), QString::fromLatin1(c.Campo));
    }
}
