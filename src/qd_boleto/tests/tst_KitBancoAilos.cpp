// Ailos (085) slips and files. The cooperative's manuals could not be read
// here: the expected check digits, barcode and line were worked out with a
// separate script from its published rule (modulo 11 with weights 9 down to 2
// over the 17 digits; the FEBRABAN barcode and line), not produced by this
// code; the CNAB 400 and 240 records are written field by field from the
// layout's record tables, and the returns hand-built the same way.
#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBancoAilos.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>


#include <QRegularExpression>

#include <gtest/gtest.h>

using QdTeste::Lanca;
using T = TKitTipoOcorrencia;

class TKitBancoAilosTest : public testing::Test {
protected:
    TKitBancoAilosTest() {
        Boleto.Banco().SetTipoCobranca(cobBancoCECRED);
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo Ltda");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.SetAgencia(QStringLiteral("0101"));
        c.AgenciaDigito = QStringLiteral("0");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.Convenio = QStringLiteral("12345");
    }

    TKitBancoAilos& Ailos() { return dynamic_cast<TKitBancoAilos&>(Boleto.Banco().BancoClass()); }

    // Wallet 01, due 20/05/2026, R$ 150,75.
    TKitTitulo& Titulo(const char* NossoNumero = "123") {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QStringLiteral("01"));
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.DataDocumento = EncodeDate(2026, 5, 10);
        t.SetVencimento(EncodeDate(2026, 5, 20));
        t.SetValorDocumento(Currency(150.75));
        PreencherSacadoTeste(t.Sacado);
        return t;
    }

    TRegistroLayoutTeste<&RegistrarKitBancoAilos> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoAilosTest, SeventeenDigitOwnNumberAndItsCheckDigit) {
    const struct {
        const char* Conta;
        const char* Digito;
        const char* NossoNumero;
        const char* Campo;
        const char* DV;
    } casos[] = {
        {"1234567", "8", "1", "12345678000000001", "1"},
        {"12", "3", "45", "00000123000000045", "0"},    // remainder 0
        {"12", "3", "6", "00000123000000006", "1"},     // remainder 10
        {"12345", "6", "123", "00123456000000123", "7"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        Boleto.Cedente().SetConta(QString::fromLatin1(c.Conta));
        Boleto.Cedente().ContaDigito = QString::fromLatin1(c.Digito);
        TKitTitulo& t = Titulo(c.NossoNumero);
        EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(t), QString::fromLatin1(c.Campo));
        EXPECT_EQ(Ailos().CalcularDigitoVerificador(t), QString::fromLatin1(c.DV));
    }
}

TEST_F(TKitBancoAilosTest, BarcodeLineAndAssignorField) {
    TKitTitulo& t = Titulo();
    const QString barras = Boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("08591145200000150750123450012345600000012301"));
    EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(barras, t),
              QStringLiteral("08590.12346 50012.345604 00000.123018 1 14520000015075"));
    Boleto.Cedente().SetConta(QStringLiteral("00012345"));
    EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("0101-0/12345-6"));
}

TEST_F(TKitBancoAilosTest, RefusesWhatTheBarcodeCannotHold) {
    Boleto.Cedente().Convenio = QStringLiteral("1234567");
    EXPECT_THROW(Boleto.Banco().BancoClass().ConferirTitulo(Titulo()), EKitBoleto);
    Boleto.Cedente().Convenio = QStringLiteral("12345");
    EXPECT_THROW(Boleto.Banco().BancoClass().ConferirTitulo(Titulo("1234567890")), EKitBoleto);
    EXPECT_NO_THROW(Boleto.Banco().BancoClass().ConferirTitulo(Titulo("123456789")));
    // No account, no own number.
    Boleto.Cedente().SetConta(QString());
    EXPECT_THROW(Titulo(), EKitBoleto);
}

TEST_F(TKitBancoAilosTest, Cnab240SegmentsAndTrailersCountWhatWasWritten) {
    QdTeste::Relogio().Definir(QdTeste::InstanteFixo());   // 13/12/2026 10:30:00
    Titulo();
    TKitTitulo& b = Titulo("124");
    b.SetValorDocumento(Currency(1000));
    b.PercentualMulta = 2;
    b.DataMoraJuros = EncodeDate(2026, 5, 21);
    b.Mensagem = QStringList{QStringLiteral(" Pedido 77 "), QStringLiteral("Obrigado")};
    Boleto.LayoutRemessa = c240;
    const QStringList linhas = LinhasCnab(RemessaCnab(Boleto, 7));
    ASSERT_EQ(linhas.size(), 10);   // 2 headers, P Q, P Q R S, 2 trailers
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 240);
    EXPECT_EQ(linhas[0].left(32), QStringLiteral("08500000         211222333000181"));
    EXPECT_EQ(linhas[0].mid(52, 20), QStringLiteral("0010100000000123456 "));
    EXPECT_EQ(linhas[0].mid(72, 17), QStringLiteral("LOJA EXEMPLO LTDA"));
    EXPECT_EQ(linhas[0].mid(142, 29), QStringLiteral("11312202610300000000708700000"));
    EXPECT_EQ(linhas[1].left(17), QStringLiteral("08500011R01  045 "));
    EXPECT_EQ(linhas[2].left(17), QStringLiteral("0850001300001P 01"));
    EXPECT_EQ(linhas[2].mid(17, 41), QStringLiteral("0010100000000123456 00123456000000123   1"));
    EXPECT_EQ(linhas[2].mid(77, 23), QStringLiteral("20052026000000000015075"));
    EXPECT_EQ(linhas[3].left(18), QStringLiteral("0850001300002Q 011"));
    EXPECT_EQ(linhas[4].mid(37, 17), QStringLiteral("00123456000000124"));
    EXPECT_EQ(linhas[6].left(14), QStringLiteral("0850001300005R"));
    EXPECT_EQ(linhas[6].mid(65, 24), QStringLiteral("221052026000000000000200"));
    EXPECT_EQ(linhas[7].left(36), QStringLiteral("0850001300006S 013Pedido 77 Obrigado"));
    // 6 segments + batch header and trailer; 2 titles, R$ 1.150,75.
    EXPECT_EQ(linhas[8].mid(17, 29), QStringLiteral("00000800000200000000000115075"));
    EXPECT_EQ(linhas[9].mid(17, 12), QStringLiteral("000001000010"));
}

// A title refused for its own number adds nothing to the batch: the trailer
// counts the titles written.
TEST_F(TKitBancoAilosTest, TitleRefusedForItsOwnNumberLeavesTheTotals) {
    Boleto.LayoutRemessa = c240;
    TKitBancoClass& banco = Ailos();
    TKitTitulo& bom = Titulo();
    TKitTitulo& ruim = Titulo("1234567890");
    QStringList linhas{banco.GerarRegistroHeader240(1)};
    linhas.append(banco.GerarRegistroTransacao240(bom));
    EXPECT_THROW(banco.GerarRegistroTransacao240(ruim), EKitBoleto);
    const QStringList trailers = banco.GerarRegistroTrailler240(linhas).split(QStringLiteral("\r\n"));
    EXPECT_EQ(trailers[0].mid(17, 29), QStringLiteral("00000400000100000000000015075"));
    EXPECT_EQ(trailers[1].mid(17, 12), QStringLiteral("000001000006"));
}

// Each file layout reads and writes its own codes: the same type can have
// another text, or no code at all, in the other.
TEST_F(TKitBancoAilosTest, OccurrenceTablesFollowTheLayout) {
    const struct {
        TKitLayoutRemessa Layout;
        int Codigo;
        T Tipo;
        const char* Texto;
    } ocorrencias[] = {
        {c400, 6, T::RetornoLiquidado, "06-Liquidação Normal"},
        {c400, 3, T::RetornoComandoRecusado, "03-Comando recusado (Motivo indicado na posição 087/088)"},
        {c400, 7, T::RetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação de recebimento da instrução de desconto"},
        {c400, 25, T::RetornoProtestado, "25-Protestado e baixado"},
        {c240, 3, T::RetornoRegistroRecusado, "03-Entrada Rejeitada"},
        {c240, 7, T::RetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
        {c240, 25, T::RetornoBaixaPorProtesto, "25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
        {c240, 94, T::RetornoExclusaoDeNegativacao, "94-Exclusão Negativação Serasa"},
    };
    for (const auto& o : ocorrencias) {
        SCOPED_TRACE(o.Texto);
        Boleto.LayoutRemessa = o.Layout;
        EXPECT_EQ(Ailos().CodigoOcorrenciaToTipo(o.Codigo), o.Tipo);
        EXPECT_EQ(Ailos().TipoOcorrenciaToCodigo(o.Tipo), KitBoletoUtil::PadLeft(QString::number(o.Codigo), 2));
        EXPECT_EQ(Ailos().TipoOcorrenciaToDescricao(o.Tipo), QString::fromUtf8(o.Texto));
    }
    for (TKitLayoutRemessa layout : {c400, c240}) {
        Boleto.LayoutRemessa = layout;
        EXPECT_EQ(Ailos().CodigoOcorrenciaToTipo(88), T::RetornoOutrasOcorrencias);
        EXPECT_EQ(Ailos().TipoOcorrenciaToCodigo(T::RetornoTituloEmSer), QString());
    }
    Boleto.LayoutRemessa = c400;
    EXPECT_EQ(Ailos().TipoOcorrenciaToCodigo(T::RetornoRegistroRecusado), QString());
    EXPECT_EQ(Ailos().CodigoOcorrenciaToTipo(8), T::RetornoOutrasOcorrencias);   // a CNAB 240 code only

    const struct {
        TKitLayoutRemessa Layout;
        T Tipo;
        int Motivo;
        const char* Texto;
    } motivos[] = {
        {c400, T::RetornoComandoRecusado, 99, "99-Outros motivos"},
        {c400, T::RetornoComandoRecusado, 2, "Recusado, Motivo não mapeado"},
        {c400, T::RetornoBaixado, 90, "90-Baixa automática"},
        {c400, T::RetornoLiquidadoEmCartorio, 9, "09-Liquidação em cartório"},
        {c400, T::RetornoRegistroConfirmado, 0, "00-Por meio magnético"},
        {c400, T::RetornoRegistroConfirmado, 7, "Confirmado, retorno não mapeado"},
        {c400, T::RetornoDebitoTarifas, 1, ""},
        {c240, T::RetornoComandoRecusado, 99, ""},
        {c240, T::RetornoRegistroRecusado, 9, "09-Nosso Número Duplicado"},
        {c240, T::RetornoInstrucaoRejeitada, 95, "95-Contrato não permite o envio de e-mail"},
        {c240, T::RetornoRegistroConfirmado, 96, "Ocorrencia(02,03,26)- retorno não mapeado"},
        {c240, T::RetornoDebitoTarifas, 20, "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
        {c240, T::RetornoDebitoTarifas, 21, "Tarifas, retorno não mapeado"},
        {c240, T::RetornoLiquidado, 33, "33-Liquidação na Internet (Home banking)"},
        {c240, T::RetornoBaixado, 16, "Liquidado, retorno não mapeado"},
    };
    for (const auto& m : motivos) {
        SCOPED_TRACE(m.Texto);
        Boleto.LayoutRemessa = m.Layout;
        EXPECT_EQ(Ailos().CodigoMotivoToDescricao(m.Tipo, m.Motivo), QString::fromUtf8(m.Texto));
    }
}

TEST_F(TKitBancoAilosTest, RemittanceMovementCodes) {
    const struct {
        T Tipo;
        const char* Codigo400;
        T Lido;
        const char* Codigo240;
    } casos[] = {
        {T::RemessaRegistrar, "01", T::RemessaRegistrar, "01"},
        {T::RemessaBaixar, "02", T::RemessaBaixar, "02"},
        {T::RemessaCancelarDesconto, "32", T::RemessaCancelarDesconto, "08"},
        {T::RemessaCancelarInstrucaoProtestoBaixa, "10", T::RemessaCancelarInstrucaoProtestoBaixa, "10"},
        {T::RemessaCancelarInstrucaoProtesto, "10", T::RemessaCancelarInstrucaoProtestoBaixa, "11"},
        {T::RemessaAlterarNomeEnderecoSacado, "12", T::RemessaAlterarNomeEnderecoSacado, "31"},
        {T::RemessaAlterarControleParticipante, "07", T::RemessaAlterarControleParticipante, "01"},
        {T::RemessaNegativacaoSerasa, "01", T::RemessaRegistrar, "93"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo400);
        Boleto.LayoutRemessa = c400;
        EXPECT_EQ(Ailos().TipoOcorrenciaToCodigoRemessa(c.Tipo), QLatin1String(c.Codigo400));
        EXPECT_EQ(Ailos().CodigoOcorrenciaToTipoRemessa(QString::fromLatin1(c.Codigo400).toInt()), c.Lido);
        Boleto.LayoutRemessa = c240;
        EXPECT_EQ(Ailos().TipoOcorrenciaToCodigoRemessa(c.Tipo), QLatin1String(c.Codigo240));
    }
}

TEST_F(TKitBancoAilosTest, Remessa400HeaderDetailFineAndTrailer) {
    QdTeste::Relogio().Definir(QdTeste::InstanteFixo());   // 13/12/2026
    TKitTitulo& a = Titulo();
    a.NumeroDocumento = QStringLiteral("NF77");
    a.SeuNumero = QStringLiteral("Pedido 77");
    a.EspecieDoc = QStringLiteral("LC");
    a.Aceite = acSim;
    a.ValorDesconto = Currency(1.5);
    a.ValorAbatimento = Currency(2);
    a.ValorMoraJuros = Currency(0.05);
    a.SetDataProtesto(EncodeDate(2026, 5, 30));
    a.Mensagem = QStringList{QStringLiteral("Nao receber apos o vencimento")};
    a.PercentualMulta = 2.5;
    a.DataMoraJuros = EncodeDate(2026, 5, 21);
    TKitTitulo& b = Titulo("124");
    b.OcorrenciaOriginal.Tipo = T::RemessaBaixar;
    b.EspecieDoc = QStringLiteral("DMI");
    b.SetDataProtesto(EncodeDate(2026, 5, 30));
    const QStringList linhas = LinhasCnab(RemessaCnab(Boleto, 7));
    ASSERT_EQ(linhas.size(), 5);   // header, A and its fine, B, trailer
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
    EXPECT_EQ(linhas[0], CnabLinhaTeste(400, {{1, "01REMESSA01COBRANCA"}, {27, "01010000123456000000LOJA EXEMPLO LTDA"},
                                              {77, "085AILOS"}, {95, "1312260000007"}, {130, "0012345"},
                                              {395, "000001"}}));
    EXPECT_EQ(linhas[1], CnabLinhaTeste(400, {
        {1, "70211222333000181010100001234560012345PEDIDO 77"},
        {64, "001234560000001230000"}, {92, "0000000000"}, {107, "0101NF77"},
        {121, "2005260000000015075085"}, {143, "0000 08A10052606000000000000005"},
        {174, "0000000000000000150"}, {193, "00000000000000000000000200"},
        {219, "0100012345678909MARIA SILVA"}, {275, "RUA A, 10"}, {315, "CENTRO      01310100SAO PAULO      SP"},
        {352, "NAO RECEBER APOS O VENCIMENTO"}, {392, "10"}, {395, "000002"}}));
    EXPECT_EQ(linhas[2], CnabLinhaTeste(400, {{1, "5992210526000000000250"}, {395, "000003"}}));
    EXPECT_EQ(linhas[3].mid(108, 2), u"02");
    EXPECT_EQ(linhas[3].mid(147, 2), u"00");   // DMI: no code of its own
    EXPECT_EQ(linhas[3].mid(156, 2), u"44");   // a write-off asks for it, with no days
    EXPECT_EQ(linhas[3].mid(391, 9), u"   000004");
    EXPECT_EQ(linhas[4], CnabLinhaTeste(400, {{1, "9"}, {395, "000005"}}));
}

TEST_F(TKitBancoAilosTest, Remessa400WalletCharacteristic) {
    const struct {
        const char* Carteira;
        TKitCaracTitulo Carac;
        const char* Texto;
    } casos[] = {
        {"17", tcDescontada, "04DSC"}, {"11", tcVinculada, "02VIN"}, {"11", tcVendor, "08VDR"},
        {"17", tcSimples, "     "},    {"01", tcDescontada, "     "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        TKitTitulo& t = Titulo();
        t.SetCarteira(QString::fromLatin1(c.Carteira));
        t.CaracTitulo = c.Carac;
        const QStringList linhas = DetalheCnab400(Ailos(), t);
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas[0].mid(101, 7), QLatin1String(c.Texto) + QLatin1String(c.Carteira));
    }
    TKitTitulo& t = Titulo();
    t.SetCarteira(QStringLiteral("A1"));
    QStringList linhas;
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Ailos().GerarRegistroTransacao400(t, linhas); },
                                  QStringLiteral("Carteira \"A1\" inválida para o AILOS: informe a carteira em algarismos.")));
    EXPECT_TRUE(linhas.isEmpty());
}

namespace {

// The header of the cooperative's CNAB 400 return for the fixture's assignor.
QString HeaderRetorno400Ailos() {
    return CnabLinhaTeste(400, {{1, "02RETORNO01COBRANCA"}, {27, "01010000123456000003"}, {47, "COOPERADO EXEMPLO"},
                                {77, "085AILOS"}, {95, "171226"}});
}

// A "7" detail: own number 00123456000000123, wallet 01, due 20/05/2026,
// R$ 150,75, received R$ 151,25 with R$ 0,50 of interest and R$ 1,10 fee.
QString DetalheRetorno400Ailos(const char* Ocorrencia, const char* Motivo) {
    QString l = CnabLinhaTeste(400, {{1, "70211222333000181010100001234560012345SN1"}, {64, "00123456000000123"},
                                     {107, "01"}, {111, "161226DOC123"}, {147, "2005260000000015075"},
                                     {176, "1712260000110"}, {189, "0000000000000"}});
    EscreverCnab(l, 87, QString::fromLatin1(Motivo));
    EscreverCnab(l, 109, QString::fromLatin1(Ocorrencia));
    for (int posicao : {215, 228, 241, 254, 280})
        EscreverCnab(l, posicao, QString(13, u'0'));
    EscreverCnab(l, 267, QStringLiteral("0000000000050"));
    EscreverCnab(l, 306, QStringLiteral("0000000015125"));
    return l;
}

QStringList RetornoAilos400(std::initializer_list<std::pair<const char*, const char*>> Detalhes) {
    QStringList linhas{HeaderRetorno400Ailos()};
    for (const auto& [ocorrencia, motivo] : Detalhes)
        linhas << DetalheRetorno400Ailos(ocorrencia, motivo);
    linhas << CnabLinhaTeste(400, {{1, "9"}});
    return NumerarRetorno400(linhas);
}

}  // namespace

TEST_F(TKitBancoAilosTest, Retorno400SettlesConfirmsAndRefuses) {
    LerRetornoCnab(Boleto, RetornoAilos400({{"06", "01"}, {"02", "00"}, {"03", "99"}, {"88", "  "}}));
    EXPECT_EQ(Boleto.LayoutRemessa, c400);
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 4);
    TKitTitulo& liquidado = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(liquidado.OcorrenciaOriginal.Tipo, T::RetornoLiquidado);
    // The 17 digits: the account 12345-6 and the title's sequence, the number it keeps.
    EXPECT_EQ(liquidado.NossoNumero(), u"00000000000000123");
    EXPECT_EQ(liquidado.Carteira(), u"01");
    EXPECT_EQ(liquidado.SeuNumero, u"SN1");
    EXPECT_EQ(liquidado.NumeroDocumento, u"DOC123");
    EXPECT_EQ(liquidado.Vencimento(), EncodeDate(2026, 5, 20));
    EXPECT_EQ(liquidado.DataOcorrencia, EncodeDate(2026, 12, 16));
    EXPECT_EQ(liquidado.DataCredito, EncodeDate(2026, 12, 17));
    EXPECT_EQ(liquidado.ValorDocumento(), Currency(150.75));
    EXPECT_EQ(liquidado.ValorRecebido, Currency(151.25));
    EXPECT_EQ(liquidado.ValorDespesaCobranca, Currency(1.1));
    EXPECT_EQ(liquidado.ValorMoraJuros, Currency(0.5));
    EXPECT_EQ(liquidado.CodigoLiquidacao, u"06");
    EXPECT_EQ(liquidado.CodigoLiquidacaoDescricao, u"06-Liquidação Normal");
    EXPECT_EQ(liquidado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("01-Liquidação normal")});
    TKitTitulo& confirmado = Boleto.ListadeBoletos()[1];
    EXPECT_EQ(confirmado.OcorrenciaOriginal.Tipo, T::RetornoRegistroConfirmado);
    EXPECT_EQ(confirmado.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(confirmado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("00-Por meio magnético")});
    EXPECT_TRUE(confirmado.CodigoLiquidacao.isEmpty());
    TKitTitulo& recusado = Boleto.ListadeBoletos()[2];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, T::RetornoComandoRecusado);
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("99-Outros motivos")});
    // An unknown code is listed as another occurrence, with nothing settled.
    TKitTitulo& outro = Boleto.ListadeBoletos()[3];
    EXPECT_EQ(outro.OcorrenciaOriginal.Tipo, T::RetornoOutrasOcorrencias);
    EXPECT_TRUE(outro.CodigoLiquidacao.isEmpty());
    EXPECT_TRUE(outro.MotivoRejeicaoComando.isEmpty());

    EXPECT_EQ(Boleto.NumeroArquivo, 3);
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2026, 12, 17));
    // The file names the assignor even when not asked to read it.
    EXPECT_EQ(Boleto.Cedente().Nome, u"COOPERADO EXEMPLO");
    EXPECT_EQ(Boleto.Cedente().CodigoCedente, u"000003");
    EXPECT_EQ(Boleto.Banco().TamanhoMaximoNossoNum(), 17);
}

TEST_F(TKitBancoAilosTest, Retorno400BadInputIsRefused) {
    QStringList outroBanco = RetornoAilos400({{"06", "01"}});
    EscreverCnab(outroBanco[0], 77, QStringLiteral("756"));
    Boleto.NomeArqRetorno = QStringLiteral("ret.txt ");
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Ailos().LerRetorno400(outroBanco); },
                                  QStringLiteral("ret.txt não é um arquivo de retorno do AILOS")));

    // Another account, and a refusal whose reason is no number.
    QStringList outraConta = RetornoAilos400({{"06", "01"}});
    EscreverCnab(outraConta[0], 32, QStringLiteral("00099999"));
    EXPECT_THROW(LerRetornoCnab(Boleto, outraConta), EKitBoleto);
    EXPECT_EQ(Boleto.Cedente().Nome, u"Loja Exemplo Ltda");
    try {
        LerRetornoCnab(Boleto, RetornoAilos400({{"02", "00"}, {"03", "X9"}}));
        ADD_FAILURE() << "a reason of letters was read";
    } catch (const EKitBoleto& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Linha 3"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Motivo da Recusa"))) << e.Message().toStdString();
    }
}

namespace {

QString SegmentoTAilos(int Sequencia, const char* Movimento, const char* NossoNumero, const char* Motivos) {
    QString t = CnabLinhaTeste(240, {{1, "0850001300000T "}, {18, "0010100000000123456 "}, {58, "1DOC123"},
                                     {74, "20052026000000000015075"}, {106, "SN1"}, {199, "000000000000110"}});
    EscreverCnab(t, 9, SequenciaCnab(Sequencia).right(5));
    EscreverCnab(t, 16, QString::fromLatin1(Movimento));
    EscreverCnab(t, 38, QString::fromLatin1(NossoNumero));
    EscreverCnab(t, 214, QString::fromLatin1(Motivos));
    return t;
}

QString SegmentoUAilos(int Sequencia) {
    QString u = CnabLinhaTeste(240, {{1, "0850001300000U "}, {138, "1612202617122026"}});
    EscreverCnab(u, 9, SequenciaCnab(Sequencia).right(5));
    EscreverCnab(u, 18, QStringLiteral("000000000000050"));
    EscreverCnab(u, 78, QStringLiteral("000000000015125"));
    return u;
}

}  // namespace

TEST_F(TKitBancoAilosTest, Retorno240SettlesRefusesAndListsTheUnknown) {
    QStringList linhas{CnabLinhaTeste(240, {{1, "08500000         211222333000181"}, {33, "12345"},
                                            {53, "0010100000000123456 COOPERADO EXEMPLO"}, {143, "217122026"},
                                            {158, "000009"}}),
                       CnabLinhaTeste(240, {{1, "08500011T01  045 2011222333000181"}})};
    linhas << SegmentoTAilos(1, "06", "00123456000000123   ", "33        ") << SegmentoUAilos(2)
           << SegmentoTAilos(3, "03", "00123456000000124   ", "0900      ") << SegmentoUAilos(4)
           << SegmentoTAilos(5, "88", "00123456000000125   ", "          ") << SegmentoUAilos(6)
           << CnabLinhaTeste(240, {{1, "08500015"}})
           << CnabLinhaTeste(240, {{1, "08599999"}});
    LerRetornoCnab(Boleto, PreencherRetorno240(linhas));
    EXPECT_EQ(Boleto.LayoutRemessa, c240);
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 3);
    TKitTitulo& liquidado = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(liquidado.OcorrenciaOriginal.Tipo, T::RetornoLiquidado);
    // The 17 digits: the account 12345-6 and the title's sequence, the number it keeps.
    EXPECT_EQ(liquidado.NossoNumero(), u"00000000000000123");
    EXPECT_EQ(liquidado.Carteira(), u"01");
    EXPECT_EQ(liquidado.NumeroDocumento, u"DOC123");
    EXPECT_EQ(liquidado.SeuNumero, u"SN1");
    EXPECT_EQ(liquidado.Vencimento(), EncodeDate(2026, 5, 20));
    EXPECT_EQ(liquidado.ValorDocumento(), Currency(150.75));
    EXPECT_EQ(liquidado.ValorDespesaCobranca, Currency(1.1));
    EXPECT_EQ(liquidado.ValorRecebido, Currency(151.25));
    EXPECT_EQ(liquidado.ValorMoraJuros, Currency(0.5));
    EXPECT_EQ(liquidado.DataOcorrencia, EncodeDate(2026, 12, 16));
    EXPECT_EQ(liquidado.DataCredito, EncodeDate(2026, 12, 17));
    EXPECT_EQ(liquidado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("33-Liquidação na Internet (Home banking)")});
    TKitTitulo& recusado = Boleto.ListadeBoletos()[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, T::RetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("09")});   // "00" is no reason
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("09-Nosso Número Duplicado")});
    TKitTitulo& outro = Boleto.ListadeBoletos()[2];
    EXPECT_EQ(outro.OcorrenciaOriginal.Tipo, T::RetornoOutrasOcorrencias);
    EXPECT_TRUE(outro.MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(Boleto.NumeroArquivo, 9);
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2026, 12, 17));
    EXPECT_EQ(Boleto.Cedente().Nome, u"Loja Exemplo Ltda");   // not asked to read it
    // Later slips keep the 17-digit own number.
    EXPECT_EQ(Boleto.Banco().TamanhoMaximoNossoNum(), 17);
    EXPECT_NO_THROW(Titulo("123456789"));

    // Another assignor's file is refused.
    EscreverCnab(linhas[0], 19, QStringLiteral("11444777000161"));
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { LerRetornoCnab(Boleto, PreencherRetorno240(linhas)); },
                                  QStringLiteral("CNPJ\\CPF: 11444777000161 do arquivo não corresponde aos dados do Cedente!")));
}

// A title protested two business days after its due date (Friday
// 13/02/2026; Carnival Monday and Tuesday closed: Thursday 19/02/2026)
// asks Ailos, whose "2" is a negativation, for the six calendar days to
// that Thursday: the bank protests on the slip's day.
TEST_F(TKitBancoAilosTest, ProtestInBusinessDaysAsksTheSlipsDay) {
    Boleto.LayoutRemessa = c240;
    TKitTitulo& t = Titulo();
    t.SetVencimento(EncodeDate(2026, 2, 13));
    t.SetTipoDiasProtesto(diUteis);
    t.SetDiasDeProtesto(2);
    ASSERT_EQ(t.DataProtesto(), EncodeDate(2026, 2, 19));
    EXPECT_EQ(Ailos().GerarRegistroTransacao240(t).mid(220, 3), QStringLiteral("106"));
}

// The own number a return names a title by begins with the account the slip
// was issued for: the beneficiary's of the file (12345-6), or the record is
// another account's title and the file is refused at its line and column.
TEST_F(TKitBancoAilosTest, AReturnsOwnNumberOfAnotherAccountIsRefusedAtItsLine) {
    const struct {
        const char* NossoNumero;   // 17 positions
        const char* Erro;          // "" when read
        const char* Lido;
    } casos[] = {
        {"00123456000000123", "", "123"},
        {"00123456999999999", "", "999999999"},
        {"00000000000000000", "", ""},
        {"00123457000000123", "o Nosso Número \"00123457000000123\" começa pela conta \"00123457\", e o "
                              "beneficiário do arquivo é a conta \"00123456\"", ""},
        {"00999996000000123", "começa pela conta \"00999996\"", ""},
        {"0012345600000012A", "o Nosso Número \"0012345600000012A\" não tem os 17 algarismos do AILOS", ""},
        {"0012345600000012 ", "o Nosso Número \"0012345600000012\" não tem os 17 algarismos do AILOS", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.NossoNumero);
        const QString erro = QString::fromUtf8(c.Erro);
        // CNAB 400: the third line's own number at 64.
        QStringList l400 = RetornoAilos400({{"06", "01"}, {"06", "01"}});
        EscreverCnab(l400[1], 64, QStringLiteral("00123456000000122"));
        EscreverCnab(l400[2], 64, QString::fromLatin1(c.NossoNumero));
        // CNAB 240: the segment T on line 5, its own number at 38.
        QStringList l240{CnabLinhaTeste(240, {{1, "08500000         211222333000181"}, {33, "12345"},
                                              {53, "0010100000000123456 COOPERADO EXEMPLO"}, {143, "217122026"},
                                              {158, "000009"}}),
                         CnabLinhaTeste(240, {{1, "08500011T01  045 2011222333000181"}})};
        l240 << SegmentoTAilos(1, "06", "00123456000000122   ", "          ") << SegmentoUAilos(2)
             << SegmentoTAilos(3, "06", "                    ", "          ") << SegmentoUAilos(4)
             << CnabLinhaTeste(240, {{1, "08500015"}}) << CnabLinhaTeste(240, {{1, "08599999"}});
        EscreverCnab(l240[4], 38, QString::fromLatin1(c.NossoNumero));
        for (const auto& [linhas, prefixo] : {std::pair{l400, QStringLiteral("Linha 3, coluna 64 ")},
                                              std::pair{PreencherRetorno240(l240), QStringLiteral("Linha 5, coluna 38 ")}}) {
            SCOPED_TRACE(prefixo.toStdString());
            Boleto.ListadeBoletos().Clear();
            QString mensagem;
            try {
                LerRetornoCnab(Boleto, linhas);
            } catch (const EKitBoleto& e) {
                mensagem = e.Message();
            }
            if (erro.isEmpty()) {
                EXPECT_EQ(mensagem, QString());
                ASSERT_EQ(Boleto.ListadeBoletos().Count(), 2);
                const auto semZeros = [](QString Nn) { return Nn.remove(QRegularExpression(QStringLiteral("^0+"))); };
                EXPECT_EQ(semZeros(Boleto.ListadeBoletos()[0].NossoNumero()), u"122");
                EXPECT_EQ(semZeros(Boleto.ListadeBoletos()[1].NossoNumero()), QString::fromLatin1(c.Lido));
            } else {
                EXPECT_TRUE(mensagem.startsWith(prefixo + QStringLiteral("do arquivo de retorno: "))) << mensagem.toStdString();
                EXPECT_TRUE(mensagem.contains(erro)) << mensagem.toStdString();
            }
        }
    }
}
