// Sicredi code tables. The expected texts are copied from the bank's tables,
// including their odd spacing and punctuation.
#include "BancoTeste.h"

#include <KitBancoSicredi.h>
#include <KitBoleto.h>

#include <QdTesting.h>

#include <gtest/gtest.h>

using T = TKitTipoOcorrencia;

class TKitBancoSicrediOcorrenciasTest : public testing::Test {
protected:
    TKitBancoSicrediOcorrenciasTest() { Boleto.Banco().SetTipoCobranca(cobSicred); }

    TKitBancoSicredi& Sicredi() { return dynamic_cast<TKitBancoSicredi&>(Boleto.Banco().BancoClass()); }

    TRegistroLayoutTeste<&RegistrarKitBancoSicredi> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoSicrediOcorrenciasTest, ReturnCodesFollowTheCurrentLayout) {
    const struct {
        TKitLayoutRemessa Layout;
        int Codigo;
        T Tipo;
        const char* CodigoDoTipo;
        const char* Texto;
    } casos[] = {
        {c240, 7, T::RetornoRecebimentoInstrucaoConcederDesconto, "07",
         "07-Confirmação do Recebimento da Instrução de desconto"},
        {c400, 7, T::RetornoIntencaoDePagamento, "07", "07-Intenção de pagamento"},
        {c240, 91, T::RetornoIntencaoDePagamento, "91", "07-Intenção de pagamento"},
        {c400, 99, T::RetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
        {c240, 9, T::RetornoBaixadoViaArquivo, "09", "09-Baixa"},
        {c240, 10, T::RetornoBaixadoInstAgencia, "02", "02-Entrada Confirmada"},
        {c400, 10, T::RetornoBaixadoInstAgencia, "10", "10-Baixado Conforme Instruções da Cooperativa de Crédito"},
        {c400, 2, T::RetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
        {c400, 27, T::RetornoBaixaRejeitada, "27", "27-Baixa Rejeitada"},
        {c240, 27, T::RetornoAlteracaoUsoCedente, "27", "27-Confirmação do Pedido de Alteração de Outros Dados"},
        {c240, 36, T::RetornoBaixaRejeitada, "36", "36-Baixa Rejeitada"},
        {c400, 85, T::RetornoOcorrenciaInformacionalPorOutrosMotivos, "85",
         "85-Ocorrência Informacional por Outros Motivos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.Layout == c240 ? "240 " : "400 ") << c.Codigo);
        Boleto.LayoutRemessa = c.Layout;
        EXPECT_EQ(Sicredi().CodigoOcorrenciaToTipo(c.Codigo), c.Tipo);
        EXPECT_EQ(Sicredi().TipoOcorrenciaToCodigo(c.Tipo), QString::fromLatin1(c.CodigoDoTipo));
        EXPECT_EQ(Sicredi().TipoOcorrenciaToDescricao(c.Tipo), QString::fromUtf8(c.Texto));
    }
    // A write-off gives the file's code back but reads as "sent by file".
    EXPECT_EQ(Sicredi().TipoOcorrenciaToCodigo(T::RetornoBaixado), QStringLiteral("09"));
}

TEST_F(TKitBancoSicrediOcorrenciasTest, RemittanceCodes) {
    const struct {
        int Codigo;
        T Tipo;
    } casos[] = {{2, T::RemessaBaixar}, {18, T::RemessaCancelarInstrucaoProtestoBaixa},
                 {19, T::RemessaCancelarInstrucaoProtesto}, {31, T::RemessaOutrasOcorrencias},
                 {7, T::RemessaRegistrar}, {1, T::RemessaRegistrar}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(Sicredi().CodigoOcorrenciaToTipoRemessa(c.Codigo), c.Tipo);
    }
}

TEST_F(TKitBancoSicrediOcorrenciasTest, ReasonTexts) {
    const struct {
        TKitLayoutRemessa Layout;
        T Tipo;
        const char* Motivo;
        const char* Texto;
    } casos[] = {
        {c240, T::RetornoRegistroRecusado, "48", "48 - CEP inválido"},
        {c240, T::RetornoRegistroRecusado, "00", "00 - Outros motivos"},
        {c240, T::RetornoRegistroRecusado, "7", "07 - Agência/Conta/DV inválido"},
        {c240, T::RetornoRegistroRecusado, "ZZ", ""},
        {c240, T::RetornoRegistroRecusado, "P1", "P1 -  Confirmado COM QrCode"},
        {c240, T::RetornoInstrucaoRejeitada, "90", "90 - e-mail devolvido - caixa postal cheia "},
        {c240, T::RetornoRegistroConfirmado, "65", "65 - Outros motivos"},
        {c240, T::RetornoBaixado, "01", "01 - Por saldo"},
        {c240, T::RetornoBaixado, "09", "09 - Comandada banco"},
        {c240, T::RetornoBaixadoViaArquivo, "61", "61 - Liquidação PIX "},
        {c240, T::RetornoLiquidado, "09", "09 - Outros motivos"},
        {c240, T::RetornoLiquidado, "A1", "A1 - Outros motivos"},
        {c240, T::RetornoDebitoTarifas, "S4", "S4 - Tarifa de Inclusão Negativação"},
        {c240, T::RetornoDebitoTarifas, "S9", "S9 - Outros motivos"},
        {c240, T::RetornoDebitoTarifas, "07", "07 - Outros motivos"},
        {c240, T::RetornoVencimentoAlterado, "5", "05 - Outros motivos"},
        {c400, T::RetornoLiquidado, "00", "00-Ocorrência aceita, liquidação normal"},
        {c400, T::RetornoLiquidado, "C6", "C6-Título já Liquidado"},
        {c400, T::RetornoLiquidado, "c6", "c6 - Outros Motivos"},
        {c400, T::RetornoLiquidado, "123", "12 - Outros Motivos"},
        {c400, T::RetornoLiquidadoAposBaixaOuNaoRegistro, "C6", "C6-Título já liquidado"},
        {c400, T::RetornoBaixado, "05", "05 - Motivos não identificados"},
        {c400, T::RetornoBaixaRejeitada, "40", "40-Título com ordem de protesto emitida"},
        {c400, T::RetornoAlteracaoDadosRejeitados, "40", "40-Título com ordem de protesto emitido"},
        {c400, T::RetornoAlteracaoDadosRejeitados, "15", "15-Agência\\Carteira\\Conta\\nosso número inválidos"},
        {c400, T::RetornoRegistroRecusado, "47", "47-Endereco do sacado não informado"},
        {c400, T::RetornoInstrucaoRejeitada, "47", "47-Endereço do sacado não informado"},
        {c400, T::RetornoEntradaDeNegativacaoRejeitada, "S1", "S1 – Rejeitado pela empresa de negativação parceira."},
        {c400, T::RetornoExlusaoDeNegativacaoRejeitada, "S2", "S2 - Motivos não identificados"},
        {c400, T::RetornoRecebimentoInstrucaoProtestar, "D", "D-Desprezado"},
        {c400, T::RetornoBaixadoInstAgencia, "014", "14-Titulo protestado"},
        {c400, T::RetornoIntencaoDePagamento, "H6", "H6 - Outros Motivos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.Layout == c240 ? "240 " : "400 ") << c.Motivo);
        Boleto.LayoutRemessa = c.Layout;
        EXPECT_EQ(Sicredi().CodigoMotivoToDescricao(c.Tipo, QString::fromLatin1(c.Motivo)), QString::fromUtf8(c.Texto));
    }
}
