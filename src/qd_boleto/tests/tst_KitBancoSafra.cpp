// Banco Safra. The own-number digits are the bank's examples; the barcodes
// and lines were worked out with a separate script from the bank's published
// rules (free field 7 + branch + account and digit + own number + 2, the
// FEBRABAN due-date factor restarting at 1000 on 22/02/2025), not produced by
// this code. The CNAB 400 fields follow the bank's record table.
#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBancoSafra.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

namespace {

using QdTeste::Lanca;
using T = TKitTipoOcorrencia;

class TKitBancoSafraTest : public testing::Test {
protected:
    TKitBancoSafraTest() {
        Boleto.Banco().SetTipoCobranca(cobBancoSafra);
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo Ltda");
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.CodigoCedente = QStringLiteral("01234012345678");
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("0");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        Boleto.DataArquivo = EncodeDate(2026, 12, 1);
    }
    TKitBancoSafra& Safra() { return dynamic_cast<TKitBancoSafra&>(Boleto.Banco().BancoClass()); }

    TKitTitulo& Titulo(const char* NossoNumero, TDateTime Vencimento = EncodeDate(2026, 12, 31), qint64 Centavos = 123456) {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QStringLiteral("1"));
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.SetVencimento(Vencimento);
        t.SetValorDocumento(Currency::FromUnits(Centavos * 100));
        t.DataDocumento = EncodeDate(2026, 12, 1);
        t.SeuNumero = QStringLiteral("SEU-1");
        t.NumeroDocumento = QStringLiteral("NF1234");
        PreencherSacadoTeste(t.Sacado);
        return t;
    }
    QStringList Remessa(int Numero = 7) { return LinhasCnab(RemessaCnab(Boleto, Numero)); }

    TRegistroLayoutTeste<&RegistrarKitBancoSafra> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoSafraTest, OwnNumberDigitBarcodeAndLine) {
    const struct { const char* NossoNumero; const char* Digito; } digitos[] = {
        {"000000001", "9"}, {"000000014", "1"}, {"000000006", "0"}, {"123", "6"},
    };
    for (const auto& d : digitos)
        EXPECT_EQ(Safra().CalcularDigitoVerificador(Titulo(d.NossoNumero)), QLatin1String(d.Digito)) << d.NossoNumero;

    const struct {
        const char* Agencia;
        const char* Conta;
        const char* Digito;
        const char* NossoNumero;
        TDateTime Vencimento;
        qint64 Centavos;
        const char* Barras;
        const char* Linha;
    } casos[] = {
        {"1234", "1234567", "8", "14", EncodeDate(2026, 12, 31), 123456, "42298167700001234567012340123456780000000142",
         "42297.01232 40123.456788 00000.001420 8 16770000123456"},
        {"12345", "87654321", "0", "123456789", EncodeDate(2025, 2, 22), 1, "42297100000000000017123458765432101234567892",
         "42297.12346 58765.432107 12345.678929 7 10000000000001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.NossoNumero);
        Boleto.Cedente().SetAgencia(QString::fromLatin1(c.Agencia));
        Boleto.Cedente().SetConta(QString::fromLatin1(c.Conta));
        Boleto.Cedente().ContaDigito = QString::fromLatin1(c.Digito);
        TKitTitulo& t = Titulo(c.NossoNumero, c.Vencimento, c.Centavos);
        const QString barras = Boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(c.Barras));
        EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(barras, t), QLatin1String(c.Linha));
    }
    Boleto.Cedente().SetAgencia(QStringLiteral("123"));
    Boleto.Cedente().SetConta(QStringLiteral("1234567"));
    Boleto.Cedente().ContaDigito = QStringLiteral("8");
    TKitTitulo& t = Titulo("14");
    EXPECT_EQ(Safra().MontarCampoCodigoCedente(t), u"00123 / 012345678");
    EXPECT_EQ(Safra().MontarCampoNossoNumero(t), u"000000014");
}

TEST_F(TKitBancoSafraTest, AgreementOfWrongLengthIsRefused) {
    const struct { const char* Conta; const char* Digito; const char* Mensagem; } casos[] = {
        {"123456789", "8", "A conta do cedente tem 9 dígitos e o código de barras do Banco Safra tem lugar para 8. "
                           "Informe a conta sem o dígito verificador, que vai em campo próprio."},
        {"1234567", "X", "Dígito da conta \"X\" inválido para o Banco Safra: o código de barras leva um algarismo."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        Boleto.Cedente().SetConta(QString::fromLatin1(c.Conta));
        Boleto.Cedente().ContaDigito = QString::fromLatin1(c.Digito);
        TKitTitulo& t = Titulo("1");
        EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.Banco().MontarCodigoBarras(t); }, QString::fromUtf8(c.Mensagem)));
    }
}

TEST_F(TKitBancoSafraTest, CodesAndReasons) {
    const struct { int Codigo; T Tipo; const char* Texto; } casos[] = {
        {6, T::RetornoLiquidado, "06-LIQUIDAÇÃO NORMAL"},
        {2, T::RetornoRegistroConfirmado, "02-ENTRADA CONFIRMADA"},
        {3, T::RetornoRegistroRecusado, "03-ENTRADA REJEITADA"},
        {77, T::RetornoRecebimentoInstrucaoAlterarJuros, "77-ALT. INSTR. COBR. - JUROS"},
        {88, T::RetornoOutrasOcorrencias, "02-ENTRADA CONFIRMADA"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Safra().CodigoOcorrenciaToTipo(c.Codigo), c.Tipo) << c.Codigo;
        EXPECT_EQ(Safra().TipoOcorrenciaToDescricao(c.Tipo), QString::fromUtf8(c.Texto)) << c.Codigo;
    }
    EXPECT_EQ(Safra().CodigoMotivoToDescricao(T::RetornoRegistroRecusado, 115),
              QStringLiteral("115 - ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)"));
    EXPECT_EQ(Safra().CodigoMotivoToDescricao(T::RetornoRegistroRecusado, 13), QStringLiteral("013 - CEP FORA DE FAIXA DA CIDADE"));
    EXPECT_EQ(Safra().CodigoMotivoToDescricao(T::RetornoRegistroRecusado, 100), QStringLiteral("100 - Outros Motivos"));
    EXPECT_EQ(Safra().CodigoMotivoToDescricao(T::RetornoRegistroConfirmado, 13), QString());
}

TEST_F(TKitBancoSafraTest, Remessa400FieldsAndTrailer) {
    TKitTitulo& t = Titulo("14");
    t.PercentualMulta = 2;
    t.DataMulta = EncodeDate(2027, 1, 1);
    t.Instrucao2 = QStringLiteral("16");
    t.DataBaixa = EncodeDate(2027, 1, 5);
    Titulo("15", EncodeDate(2026, 12, 31), 10000);
    const QStringList linhas = Remessa();
    ASSERT_EQ(linhas.size(), 4);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
    EXPECT_EQ(linhas[0], CnabLinhaTexto(400, {{1, QStringLiteral("01REMESSA01COBRANCA       01234012345678")},
                                              {47, QStringLiteral("LOJA EXEMPLO LTDA")},
                                              {77, QStringLiteral("422BANCO SAFRA    011226")},
                                              {392, QStringLiteral("007000001")}}));
    const std::pair<int, const char*> campos[] = {
        {1, "1021122233300018101234012345678      SEU-1"}, {63, "000000014"}, {102, "000 001"},
        {109, "01NF1234    31122600000001234564220000001N0112260016000000000000000000000000000000000000000000000"},
        {206, "0101270200000"}, {219, "0100012345678909Maria Silva"}, {275, "Rua A 10"}, {315, "Centro"},
        {327, "01310100Sao Paulo      SP"}, {382, "005   0422007000002"},
    };
    for (const auto& [posicao, texto] : campos)
        EXPECT_EQ(linhas[1].mid(posicao - 1, qstrlen(texto)), QString::fromUtf8(texto)) << posicao;
    EXPECT_EQ(linhas[2].mid(205, 13), u"0000000000000");
    EXPECT_EQ(linhas[3], CnabLinhaTexto(400, {{1, QStringLiteral("9")},
                                              {369, QStringLiteral("00000002000000000133456007000004")}}));
}

// Fine and protest go only as instructions: 16 charges the fine whose date
// and rate take 206-218, 10 protests after the days at 106-107. The title's
// own fine and protest put them in the free instruction slots (157-160), so
// the bank charges what the slip prints; with both slots taken, a fine is
// refused rather than dropped.
TEST_F(TKitBancoSafraTest, Remessa400FineAndProtestTakeTheirInstructions) {
    const struct {
        const char* Caso;
        const char* Instrucao1;
        const char* Instrucao2;
        bool Multa;
        bool Protesto;
        const char* Instrucoes;   // 157-160; nullptr: refused
        const char* Dias;         // 106-107
        const char* Campo;        // 206-218
    } casos[] = {
        {"fine and protest, no instruction given", "", "", true, true, "1610", "10", "0101270200000"},
        {"fine only", "", "", true, false, "1600", "00", "0101270200000"},
        {"protest only", "", "", false, true, "0010", "10", "0000000000000"},
        {"fine after the agent's first instruction", "01", "", true, false, "0116", "00", "0101270200000"},
        {"both slots taken", "01", "02", true, false, nullptr, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.ListadeBoletos().Clear();
        TKitTitulo& t = Titulo("14");
        t.Instrucao1 = QString::fromLatin1(c.Instrucao1);
        t.Instrucao2 = QString::fromLatin1(c.Instrucao2);
        if (c.Multa) {
            t.PercentualMulta = 2;
            t.DataMulta = EncodeDate(2027, 1, 1);
        }
        if (c.Protesto) t.SetDiasDeProtesto(10);
        if (!c.Instrucoes) {
            try {
                Remessa();
                ADD_FAILURE() << "remessa gravada";
            } catch (const EKitBoleto& e) {
                EXPECT_TRUE(e.Message().contains(u"NF1234")) << e.Message().toStdString();
            }
            continue;
        }
        const QStringList linhas = Remessa();
        ASSERT_EQ(linhas.size(), 3);
        EXPECT_EQ(linhas[1].mid(156, 4), QLatin1String(c.Instrucoes));
        EXPECT_EQ(linhas[1].mid(105, 2), QLatin1String(c.Dias));
        EXPECT_EQ(linhas[1].mid(205, 13), QLatin1String(c.Campo));
    }
}

// The totals belong to each file: a second remittance of the same component
// counts only its own titles.
TEST_F(TKitBancoSafraTest, Remessa400TotalsNeverMix) {
    Titulo("14");
    const QStringList primeira = Remessa(7);
    const QStringList segunda = Remessa(8);
    EXPECT_EQ(primeira.last().mid(368, 23), u"00000001000000000123456");
    EXPECT_EQ(segunda.last().mid(368, 23), u"00000001000000000123456");
}

QString DetalheRetorno(const char* Ocorrencia, const char* Motivo, int Sequencia) {
    QString l = CnabLinhaTeste(400, {{1, "1021122233300018101234012345678"}, {38, "SEU-1"}, {63, "000000014"},
                                     {108, "1"}, {111, "161226NF1234"}, {147, "311226"}, {174, "01"}, {296, "171226"}});
    EscreverCnab(l, 105, QString::fromLatin1(Motivo));
    EscreverCnab(l, 109, QString::fromLatin1(Ocorrencia));
    EscreverCnab(l, 153, QStringLiteral("0000000123456"));
    EscreverCnab(l, 166, QStringLiteral("42200000"));
    EscreverCnab(l, 176, QString(117, u'0'));
    EscreverCnab(l, 176, QStringLiteral("0000000000250"));
    EscreverCnab(l, 254, QStringLiteral("0000000123456"));
    EscreverCnab(l, 395, SequenciaCnab(Sequencia));
    return l;
}

TEST_F(TKitBancoSafraTest, Retorno400Occurrences) {
    QStringList linhas{CnabLinhaTeste(400, {{1, "02RETORNO01COBRANCA       01234012345678"}, {47, "LOJA EXEMPLO LTDA"},
                                            {77, "422BANCO SAFRA"}, {95, "171226"}, {392, "007000001"}})};
    const std::pair<const char*, const char*> detalhes[] = {{"06", "   "}, {"02", "   "}, {"03", "013"}, {"88", "   "}};
    for (const auto& [ocorrencia, motivo] : detalhes)
        linhas << DetalheRetorno(ocorrencia, motivo, int(linhas.size()) + 1);
    linhas << CnabLinhaTexto(400, {{1, QStringLiteral("9")}, {395, SequenciaCnab(linhas.size() + 1)}});
    LerRetornoCnab(Boleto, linhas);
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 4);
    TKitTitulo& liquidado = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(liquidado.OcorrenciaOriginal.Tipo, T::RetornoLiquidado);
    EXPECT_EQ(liquidado.NossoNumero(), u"000000014");
    EXPECT_EQ(liquidado.ValorRecebido, Currency(1234.56));
    EXPECT_EQ(liquidado.ValorDespesaCobranca, Currency(2.5));
    EXPECT_EQ(liquidado.DataCredito, EncodeDate(2026, 12, 17));
    EXPECT_EQ(Boleto.ListadeBoletos()[1].OcorrenciaOriginal.Tipo, T::RetornoRegistroConfirmado);
    TKitTitulo& recusado = Boleto.ListadeBoletos()[2];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, T::RetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("013")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("013 - CEP FORA DE FAIXA DA CIDADE")});
    EXPECT_EQ(Boleto.ListadeBoletos()[3].OcorrenciaOriginal.Tipo, T::RetornoOutrasOcorrencias);
    EXPECT_EQ(Boleto.NumeroArquivo, 7);
    EXPECT_EQ(Boleto.Banco().TamanhoMaximoNossoNum(), 9);

    EscreverCnab(linhas[0], 27, QStringLiteral("99999999999999"));
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { LerRetornoCnab(Boleto, linhas); },
                                  QStringLiteral("Código da Empresa do arquivo inválido")));
}

}  // namespace

namespace {

// Two entries of 100.00 and 50.50 and a write-off of 10.00: P Q R, P Q R, P;
// the write-off still counts in the simple collection's titles and value.
TEST_F(TKitBancoSafraTest, Remessa240SegmentsAndTotalsByKind) {
    Boleto.LayoutRemessa = c240;
    TKitTitulo& a = Titulo("1", EncodeDate(2026, 12, 31), 10000);
    a.Mensagem = {QStringLiteral("Primeira linha")};
    a.PercentualMulta = 2;
    a.DataMulta = EncodeDate(2027, 1, 1);
    Titulo("2", EncodeDate(2026, 12, 31), 5050);
    Titulo("3", EncodeDate(2026, 12, 31), 1000).OcorrenciaOriginal.Tipo = T::RemessaBaixar;
    const QStringList linhas = Remessa();
    ASSERT_EQ(linhas.size(), 11);
    const char* segmentos = "PQRPQRP";
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(linhas[i + 2].size(), 240);
        EXPECT_EQ(linhas[i + 2].left(13), QStringLiteral("42200013") + QString::number(i + 1).rightJustified(5, u'0'));
        EXPECT_EQ(linhas[i + 2].at(13), QChar(QLatin1Char(segmentos[i])));
    }
    EXPECT_EQ(linhas[0].left(19), u"42200000         21");
    EXPECT_EQ(linhas[0].mid(52, 20), u"01234 0000012345678 ");
    EXPECT_EQ(linhas[0].mid(157, 14), u"00000708701600");
    EXPECT_EQ(linhas[1].mid(183, 8), u"00000007");
    const QString& p = linhas[2];
    const std::pair<int, const char*> campos[] = {
        {16, "010123400000012345678 000000001           12112NF1234         31122026000000000010000"},
        {101, "01234 02N01122026300000000000000000000000000"}, {221, "300 000090000000000 "},
    };
    for (const auto& [posicao, texto] : campos)
        EXPECT_EQ(p.mid(posicao - 1, qstrlen(texto)), QLatin1String(texto)) << posicao;
    EXPECT_EQ(linhas[3].mid(209, 23), u"422000000001           ");
    EXPECT_EQ(linhas[4].mid(65, 24), u"201012027000000000000200");
    EXPECT_EQ(linhas[4].mid(99, 80), QStringLiteral("Primeira linha").leftJustified(80));
    EXPECT_EQ(linhas[8].mid(15, 2), u"02");
    EXPECT_EQ(linhas[9].mid(17, 29), u"00000900000300000000000016050");
    EXPECT_EQ(linhas[9].mid(46, 69), QString(69, u'0'));
    EXPECT_EQ(linhas[10].mid(17, 12), u"000001000011");
}

// Batch layout 60 writes who issues and who delivers the slip at 61 and 62 of
// segment P, where the other versions write the collection kind and "2".
TEST_F(TKitBancoSafraTest, Remessa240BatchLayout60) {
    Boleto.LayoutRemessa = c240;
    Boleto.Cedente().CaracTitulo = tcVinculada;
    const struct {
        int Versao;
        TKitResponEmissao Emissao;
        TKitIdentDistribuicao Distribuicao;
        const char* Lote;
        const char* Posicoes;
    } casos[] = {
        {45, tbBancoEmite, tbBancoDistribui, "045", "52"},
        {60, tbBancoEmite, tbBancoDistribui, "060", "11"},
        {60, tbCliEmite, tbClienteDistribui, "060", "22"},
        {60, tbBancoReemite, tbBancoDistribui, "060", "21"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Versao);
        Safra().LayoutVersaoLote = c.Versao;
        Boleto.Cedente().ResponEmissao = c.Emissao;
        Boleto.Cedente().IdentDistribuicao = c.Distribuicao;
        Boleto.ListadeBoletos().Clear();
        Titulo("1");
        const QStringList linhas = Remessa();
        ASSERT_EQ(linhas.size(), 7);   // headers, P Q R, trailers
        EXPECT_EQ(linhas[1].mid(13, 3), QLatin1String(c.Lote));
        EXPECT_EQ(linhas[2].at(13), u'P');
        EXPECT_EQ(linhas[2].mid(60, 2), QLatin1String(c.Posicoes));
    }
}

TEST_F(TKitBancoSafraTest, Remessa240RefusedSpeciesAddsNothing) {
    Boleto.LayoutRemessa = c240;
    Safra().IniciarRemessa();
    TKitTitulo& bom = Titulo("1");
    TKitTitulo& ruim = Titulo("2");
    ruim.EspecieDoc = QStringLiteral("XX");
    Safra().GerarRegistroTransacao240(bom);
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Safra().GerarRegistroTransacao240(ruim); },
                                  QStringLiteral("Espécie de documento informada incorretamente!")));
    ruim.EspecieDoc = QStringLiteral("97");
    EXPECT_EQ(Safra().GerarRegistroTransacao240(ruim).mid(8, 6), u"00004P");
    EXPECT_EQ(Safra().Remessa().QtdTitulosCarteira[0], 2);
}

TEST_F(TKitBancoSafraTest, Retorno240Occurrences) {
    QStringList linhas{CnabLinhaTeste(240, {{1, "42200000"}, {18, "211222333000181"}, {73, "LOJA EXEMPLO LTDA"},
                                            {143, "217122026"}, {158, "000007"}}),
                       CnabLinhaTeste(240, {{1, "42200011T01"}})};
    const std::pair<const char*, const char*> titulos[] = {{"06", "          "}, {"03", "  13      "}, {"02", "          "}};
    int sequencia = 0;
    qint64 centavos = 0;
    for (const auto& [ocorrencia, motivos] : titulos) {
        QString t = CnabLinhaTeste(240, {{1, "4220001300000T "}, {38, "000000014"}, {58, "1NF1234"},
                                         {74, "31122026000000000123456"}, {106, "SEU-1"},
                                         {199, "000000000000250"}});
        EscreverCnab(t, 9, QString::number(++sequencia).rightJustified(5, u'0'));
        EscreverCnab(t, 16, QString::fromLatin1(ocorrencia));
        EscreverCnab(t, 214, QString::fromLatin1(motivos));
        QString u = CnabLinhaTeste(240, {{1, "4220001300000U "}, {18, QByteArray(120, '0').constData()},
                                         {138, "1612202617122026"}});
        EscreverCnab(u, 9, QString::number(++sequencia).rightJustified(5, u'0'));
        EscreverCnab(u, 78, QStringLiteral("000000000123456"));
        linhas << t << u;
        centavos += 123456;
    }
    linhas << CnabLinhaTexto(240, {{1, QStringLiteral("42200015")},
                                   {18, QString::number(sequencia + 2).rightJustified(6, u'0') + QStringLiteral("000003")
                                            + QString::number(centavos).rightJustified(17, u'0')},
                                   {47, QString(69, u'0')}});
    linhas << CnabLinhaTexto(240, {{1, QStringLiteral("42299999")},
                                   {18, QStringLiteral("000001") + QString::number(sequencia + 4).rightJustified(6, u'0')}});
    LerRetornoCnab(Boleto, linhas);
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 3);
    TKitTitulo& liquidado = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(liquidado.OcorrenciaOriginal.Tipo, T::RetornoLiquidado);
    EXPECT_EQ(liquidado.NossoNumero(), u"000000014");
    EXPECT_EQ(liquidado.ValorPago, Currency(1234.56));
    EXPECT_EQ(liquidado.DataCredito, EncodeDate(2026, 12, 17));
    TKitTitulo& recusado = Boleto.ListadeBoletos()[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, T::RetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("13")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("013 - CEP FORA DE FAIXA DA CIDADE")});
    EXPECT_EQ(Boleto.ListadeBoletos()[2].OcorrenciaOriginal.Tipo, T::RetornoRegistroConfirmado);
    EXPECT_EQ(Boleto.NumeroArquivo, 7);
}

}  // namespace
