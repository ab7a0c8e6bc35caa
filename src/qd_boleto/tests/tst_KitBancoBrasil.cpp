#include "BancoTeste.h"

#include <KitBancoBrasil.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

#include <span>

namespace {

// An own-number case: agreement, wallet and own number, and what comes of them.
struct TCasoNossoNumero {
    const char* Convenio;
    const char* Carteira;
    const char* NossoNumero;
    const char* Esperado;
};

} // namespace

class TKitBancoBrasilTest : public testing::Test {
protected:
    TKitBancoBrasilTest() {
        Boleto.Banco().SetTipoCobranca(cobBancoDoBrasil);
        TKitCedente& c = Boleto.Cedente();
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
    }

    TKitBancoBrasil& BB() { return dynamic_cast<TKitBancoBrasil&>(Boleto.Banco().BancoClass()); }

    // Agreement and wallet come first: the own number's size depends on both.
    TKitTitulo& Titulo(const char* Convenio, const char* Carteira, const char* NossoNumero) {
        Boleto.Cedente().Convenio = QString::fromLatin1(Convenio);
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QString::fromLatin1(Carteira));
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        return t;
    }

    template <class F>
    void Conferir(std::span<const TCasoNossoNumero> Casos, F Calcular) {
        for (const auto& c : Casos) {
            SCOPED_TRACE(testing::Message() << c.Convenio << " / " << c.Carteira << " / " << c.NossoNumero);
            EXPECT_EQ(Calcular(Titulo(c.Convenio, c.Carteira, c.NossoNumero)), QString::fromUtf8(c.Esperado));
        }
    }

    // Registered before the component picks its bank.
    TRegistroLayoutTeste<&RegistrarKitBancoBrasil> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoBrasilTest, ConstructorSetsBankIdentity) {
    const TKitBanco& banco = Boleto.Banco();
    EXPECT_EQ(banco.Numero(), 1);
    EXPECT_EQ(banco.Digito(), 9);
    EXPECT_EQ(banco.Nome(), u"Banco do Brasil");
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 0);
    EXPECT_EQ(banco.TamanhoAgencia(), 4);
    EXPECT_EQ(banco.TamanhoConta(), 12);
    EXPECT_EQ(banco.TamanhoCarteira(), 2);
    EXPECT_EQ(banco.CodigosMoraAceitos(), u"123");
    EXPECT_EQ(banco.LayoutVersaoArquivo(), 0);
    EXPECT_EQ(Boleto.Banco().LocalPagamento(), u"Pagar preferencialmente nas agencias do Banco do Brasil");
    EXPECT_EQ(Boleto.Cedente().Conta(), u"000000012345");
}

TEST_F(TKitBancoBrasilTest, TamanhoMaximoNossoNumeroByAgreementAndWallet) {
    struct { const char* Convenio; const char* Carteira; const char* NossoNumero; int Maximo; } const casos[] = {
        {"123456", "16", "12345678901", 17},   {"123456", "18", "12345678901", 17},
        {"123456", "17", "12345678901", 5},    // long own number, but wallet 17 is not free for 6
        {"123456", "18", "123456", 17},        // more than the 5-digit sequence: the 17 free positions
        {"123456", "18", "12345", 5},
        {"1234567", "17", "12345678901", 17},  {"1234567", "18", "12345678901", 17},
        {"1234567", "16", "12345678901", 10},  {"1234567", "17", "1234567890", 10},
        {"1", "17", "1", 7},                   {"1234", "11", "1", 7},
        {"12345", "17", "1", 5},               {"123456", "12", "1", 5},
        {"123456", "15", "1", 5},              {"123456", "11", "1", 5},
        {"123456", "16", "1", 5},              {"12345678", "17", "1", 10},
        {" 12345 ", "17", "1", 5},             // the agreement is trimmed here
        {"123456", " 18 ", " 12345678901 ", 17},   // so are the wallet and the own number
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << '"' << c.Convenio << "\" / \"" << c.Carteira << "\" / " << c.NossoNumero);
        Boleto.Cedente().Convenio = QString::fromLatin1(c.Convenio);
        EXPECT_EQ(Boleto.Banco().CalcularTamanhoMaximoNossoNumero(QString::fromLatin1(c.Carteira),
                                                                  QString::fromLatin1(c.NossoNumero), QString()),
                  c.Maximo);
    }
}

TEST_F(TKitBancoBrasilTest, TamanhoMaximoNossoNumeroRequiresAgreementThenWallet) {
    EXPECT_TRUE(LancaErroGeral([&] { BB().CalcularTamanhoMaximoNossoNumero(QString(), QStringLiteral("1"), QString()); },
                               QStringLiteral("Banco do Brasil requer que o Convênio do Cedente seja informado.")));
    Boleto.Cedente().Convenio = QStringLiteral("1234567");
    EXPECT_TRUE(LancaErroGeral([&] { BB().CalcularTamanhoMaximoNossoNumero(QString(), QStringLiteral("1"), QString()); },
                               QStringLiteral("Banco do Brasil requer que a carteira seja informada antes do Nosso Número.")));
    // The title's own-number setter lets the error through and keeps its value.
    TKitTitulo& t = Boleto.CriarTituloNaLista();
    EXPECT_TRUE(LancaErroGeral([&] { t.SetNossoNumero(QStringLiteral("123")); },
                               QStringLiteral("Banco do Brasil requer que a carteira seja informada antes do Nosso Número.")));
    EXPECT_EQ(t.NossoNumero(), u"");
}

TEST_F(TKitBancoBrasilTest, ComporNossoNumeroJoinsAgreement) {
    const TCasoNossoNumero casos[] = {
        {"1234", "17", "1", "12340000001"},
        {"12", "17", "1", "00120000001"},
        {"12345", "17", "12", "01234500012"},
        {"123456", "17", "12", "12345600012"},
        {"123456", "18", "123456789012", "00000123456789012"},
        {"1234567", "17", "123", "12345670000000123"},
        {"1234567", "17", "123456789012", "12345673456789012"},   // only the last 10 digits
        {"123456789", "17", "123", "0000000123"},
    };
    Conferir(casos, [&](TKitTitulo& t) { return BB().ComporNossoNumero(t); });
}

TEST_F(TKitBancoBrasilTest, DigitoVerificadorIsRemainderWithX) {
    const TCasoNossoNumero casos[] = {
        {"1234", "17", "2", "X"},   // remainder 10
        {"1234", "17", "7", "0"},   // remainder 0
        {"1234", "17", "1", "1"},
        {"123456", "17", "12", "2"},
        {"1234567", "17", "123456789012", "X"},   // over the combined 17 digits
        {"123456789", "17", "123", "6"},
    };
    Conferir(casos, [&](TKitTitulo& t) { return BB().CalcularDigitoVerificador(t); });
}

TEST_F(TKitBancoBrasilTest, MontarCampoNossoNumeroOmitsDigitForLongAgreements) {
    const TCasoNossoNumero casos[] = {
        {"1234", "17", "2", "12340000002-X"},
        {"1234", "17", "7", "12340000007-0"},
        {"123456", "17", "12", "12345600012-2"},
        {"123456", "18", "123456789012", "00000123456789012"},
        {"1234567", "17", "123456789012", "12345673456789012"},
        {"1234567", "17", "123", "12345670000000123"},
    };
    Conferir(casos, [&](TKitTitulo& t) { return Boleto.Banco().MontarCampoNossoNumero(t); });
}

TEST_F(TKitBancoBrasilTest, CodigoBarrasAndLinhaDigitavelForEachFreeFieldShape) {
    struct {
        const char* Convenio; const char* Carteira; const char* NossoNumero; Word Ano, Mes, Dia; Int64 Centavos;
        const char* Barras; const char* Linha;
    } const casos[] = {
        // Agreement 7 on FEBRABAN's published example: 01/02/2008, R$ 1,00.
        {"1234567", "17", "0", 2008, 2, 1, 100, "00195376900000001000000001234567000000000017",
         "00190.00009 01234.567004 00000.000174 5 37690000000100"},
        {"1234", "17", "1", 2026, 12, 31, 123456, "00194167700001234561234000000112340001234517",
         "00191.23405 00000.112342 00012.345179 4 16770000123456"},
        {"12345", "17", "12", 2026, 12, 31, 123456, "00198167700001234560123450001212340001234517",
         "00190.12343 50001.212344 00012.345179 8 16770000123456"},
        {"123456", "17", "12", 2026, 12, 31, 123456, "00194167700001234561234560001212340001234517",
         "00191.23454 60001.212343 00012.345179 4 16770000123456"},
        {"123456", "18", "123456789012", 2026, 12, 31, 123456, "00199167700001234561234560000012345678901221",
         "00191.23454 60000.012348 56789.012210 9 16770000123456"},
        {"1234567", "17", "12345670123456789", 2026, 12, 31, 123456, "00196167700001234560000001234567012345678917",
         "00190.00009 01234.567012 23456.789173 6 16770000123456"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Convenio << " / " << c.Carteira << " / " << c.NossoNumero);
        TKitTitulo& t = Titulo(c.Convenio, c.Carteira, c.NossoNumero);
        t.SetVencimento(EncodeDate(c.Ano, c.Mes, c.Dia));
        t.SetValorDocumento(Currency::FromUnits(c.Centavos * 100));
        const QString barras = Boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QString::fromLatin1(c.Barras));
        EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(barras, t), QString::fromLatin1(c.Linha));
    }
}

// The old rule joined own number and wallet with no fixed length, making a
// 31-digit barcode: refused with what to check instead.
TEST_F(TKitBancoBrasilTest, CodigoBarrasOfAgreementOver7IsRefused) {
    TKitTitulo& t = Titulo("123456789", "17", "123");
    t.SetVencimento(EncodeDate(2026, 12, 31));
    t.SetValorDocumento(Currency::FromUnits(123456 * 100));
    try {
        Boleto.Banco().MontarCodigoBarras(t);
        FAIL() << "a barcode of another length was built";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi possível montar o código de barras do Banco do Brasil: o campo "
                                              "livre ficou com 12 dígitos em vez de 25 (convênio \"123456789\", "
                                              "carteira \"17\"). Confira o convênio e a carteira do cedente."));
    }
}

// A 17-digit own number of a 7-position agreement is the agreement and the
// sequence; one that does not start with the agreement is refused, not cut.
TEST_F(TKitBancoBrasilTest, CodigoBarrasOfLongOwnNumberOutsideTheAgreementIsRefused) {
    TKitTitulo& t = Titulo("1234567", "17", "123456789012");
    try {
        Boleto.Banco().MontarCodigoBarras(t);
        FAIL() << "a barcode was built";
    } catch (const EKitBoleto& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Com convênio de 7 posições o nosso número é o convênio seguido de 10 "
                                              "dígitos de sequência, e \"00000123456789012\" não começa pelo convênio "
                                              "1234567. Informe só a sequência ou o nosso número inteiro."));
    }
}

TEST_F(TKitBancoBrasilTest, CodigoBarrasReadsAccountAsNumber) {
    Boleto.Cedente().SetConta(QStringLiteral("98-7"));   // kept as given: only its digits count
    TKitTitulo& t = Titulo("1234", "17", "1");
    EXPECT_EQ(Boleto.Banco().MontarCodigoBarras(t).mid(19), u"1234000000112340000098717");
}

TEST_F(TKitBancoBrasilTest, PrintedAssignorAndWalletFields) {
    TKitTitulo& t = Titulo("1234567", "17", "1");
    EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(t), u"1234-5/12345-6");   // leading zeros dropped
    Boleto.Cedente().SetConta(QStringLiteral("12A"));
    EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(t), u"1234-5/0-6");
    EXPECT_EQ(Boleto.Banco().MontarCampoCarteira(t), u"17");
    Boleto.Cedente().Modalidade = QStringLiteral("019");
    EXPECT_EQ(Boleto.Banco().MontarCampoCarteira(t), u"17/019");
}

TEST_F(TKitBancoBrasilTest, TitleAcceptsInterestCode3) {
    TKitTitulo& t = Boleto.CriarTituloNaLista();
    t.SetCodigoMora(QStringLiteral("3"));
    EXPECT_EQ(t.CodigoMora(), u"3");
}

TEST_F(TKitBancoBrasilTest, TipoOcorrenciaToCodigoAndDescricaoByLayout) {
    using T = TKitTipoOcorrencia;
    struct { TKitLayoutRemessa Layout; T Tipo; const char* Codigo; const char* Descricao; } const casos[] = {
        {c240, T::RetornoLiquidadoSemRegistro, "17", "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
        {c400, T::RetornoLiquidadoSemRegistro, "05", "05-Liquidado sem registro"},
        {c240, T::RetornoLiquidado, "06", "06 – Liquidação"},   // the common table
        {c400, T::RetornoLiquidado, "06", "06-Liquidação Normal"},
        {c240, T::RetornoBaixaAutomatica, "09", "09 – Baixa"},
        {c240, T::RetornoTituloEmSer, "11", "11 – Títulos em Carteira (em ser)"},
        {c240, T::RetornoEntradaEmCartorio, "23", "23 – Remessa a Cartório"},
        {c400, T::RetornoEncaminhadoACartorio, "23", "23-Indicação de encaminhamento a cartório"},
        {c400, T::RetornoNomeSacadoAlterado, "21", "21-Alteração do Nome do Sacado"},
        {c400, T::RetornoInclusaoDeNegativacao, "85", "85 – Inclusão de Negativação"},
        {c400, T::RetornoDebitoCustasAntecipadas, "98", "98-Débito de Custas Antecipadas"},
        {c240, T::RetornoComandoRecusado, "02", "02 – Entrada confirmada"},   // in no table
        {c400, T::RetornoRegistroConfirmado, "02", "02-Confirmação de Entrada de Título"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.Layout == c240 ? "240 " : "400 ") << c.Descricao);
        Boleto.LayoutRemessa = c.Layout;
        EXPECT_EQ(BB().TipoOcorrenciaToCodigo(c.Tipo), QString::fromLatin1(c.Codigo));
        EXPECT_EQ(BB().TipoOcorrenciaToDescricao(c.Tipo), QString::fromUtf8(c.Descricao));
    }
}

TEST_F(TKitBancoBrasilTest, CodigoOcorrenciaToTipoByLayoutThenCommon) {
    using T = TKitTipoOcorrencia;
    struct { TKitLayoutRemessa Layout; int Codigo; T Tipo; } const casos[] = {
        {c240, 17, T::RetornoLiquidadoSemRegistro},   {c400, 17, T::RetornoLiquidadoAposBaixaOuNaoRegistro},
        {c240, 1, T::RetornoOutrasOcorrencias},       {c400, 1, T::RetornoOutrasOcorrencias},
        {c240, 2, T::RetornoRegistroConfirmado},      {c400, 9, T::RetornoBaixaAutomatica},
        {c240, 23, T::RetornoEntradaEmCartorio},      {c400, 23, T::RetornoEncaminhadoACartorio},
        {c400, 21, T::RetornoRecebimentoInstrucaoAlterarNomeSacado},
        {c400, 46, T::RetornoChequePendenteCompensacao}, {c240, 46, T::RetornoOutrasOcorrencias},
        {c240, 50, T::RetornoChequePendenteCompensacao}, {c240, 86, T::RetornoExclusaoDeNegativacao},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.Layout == c240 ? "240 " : "400 ") << c.Codigo);
        Boleto.LayoutRemessa = c.Layout;
        EXPECT_EQ(BB().CodigoOcorrenciaToTipo(c.Codigo), c.Tipo);
    }
}

TEST_F(TKitBancoBrasilTest, CodigoOcorrenciaToTipoRemessaSameForBothLayouts) {
    using T = TKitTipoOcorrencia;
    struct { int Codigo; T Tipo; } const casos[] = {
        {2, T::RemessaBaixar},  {10, T::RemessaCancelarInstrucaoProtestoBaixa}, {12, T::RemessaAlterarNomeEnderecoSacado},
        {31, T::RemessaOutrasOcorrencias}, {40, T::RemessaAlterarModalidade}, {1, T::RemessaRegistrar},
        {3, T::RemessaRegistrar},
    };
    for (TKitLayoutRemessa layout : {c240, c400})
        for (const auto& c : casos) {
            SCOPED_TRACE(c.Codigo);
            Boleto.LayoutRemessa = layout;
            EXPECT_EQ(BB().CodigoOcorrenciaToTipoRemessa(c.Codigo), c.Tipo);
        }
}

TEST_F(TKitBancoBrasilTest, CodigoMotivoToDescricaoByTypeAndLayout) {
    using T = TKitTipoOcorrencia;
    struct { TKitLayoutRemessa Layout; T Tipo; int Motivo; const char* Texto; } const casos[] = {
        {c240, T::RetornoExclusaoDeNegativacao, 15, "09-Exclusão negativação recusada - motivos diversos"},
        {c240, T::RetornoExclusaoDeNegativacao, 9, ""},
        {c400, T::RetornoExclusaoDeNegativacao, 15, "09-Exclusão negativação recusada - motivos diversos"},
        {c400, T::RetornoConfirmacaoRecebPedidoNegativacao, 1, "01-Negativação aceita no BB"},
        // The second CNAB 240 table wins where it holds the code.
        {c240, T::RetornoBaixaSolicitada, 14, "14-Protestado"},
        {c240, T::RetornoBaixaSolicitada, 5, "05 - Outros Motivos"},
        {c240, T::RetornoBaixaAutomatica, 14, "14-Protestado"},
        {c240, T::RetornoBaixaAutomatica, 1, "01-Por saldo"},
        {c240, T::RetornoBaixaAutomatica, 77, ""},
        {c240, T::RetornoRegistroConfirmado, 0, "00-Por meio magnético"},
        {c240, T::RetornoRegistroConfirmado, 5, "05 - Outros Motivos"},
        {c240, T::RetornoRegistroRecusado, 7, "07-Agencia/Conta/DV invalido"},
        {c240, T::RetornoRegistroRecusado, 103, "Rejeição da alteração dos dados do Sacador/avalista"},
        {c240, T::RetornoLiquidado, 9, "09-Comandada banco"},
        {c400, T::RetornoLiquidado, 9, "09-Liquidação em cartório"},
        {c400, T::RetornoLiquidado, 8, ""},
        {c400, T::RetornoComandoRecusado, 73, "73–Numero do controle do participante inválido"},
        {c400, T::RetornoTituloPagoEmCheque, 52, "52-Reembolso de título vendor ou descontado"},
        {c400, T::RetornoBaixaSolicitada, 14, "14 - Outros Motivos"},
        {c240, T::RetornoProtestoSustado, 3, "03 - Outros Motivos"},
        {c400, T::RetornoProtestoSustado, 3, "03 - Outros Motivos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.Layout == c240 ? "240 " : "400 ") << int(c.Tipo) << " / " << c.Motivo);
        Boleto.LayoutRemessa = c.Layout;
        EXPECT_EQ(Boleto.Banco().CodigoMotivoToDescricao(c.Tipo, c.Motivo), QString::fromUtf8(c.Texto));
    }
}
