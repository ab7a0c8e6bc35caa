// Itaú's return occurrence, reason and payment-channel texts, as the bank's
// CNAB manuals list them.
#include "BancoTeste.h"

#include <KitBancoItau.h>
#include <KitBoleto.h>

#include <gtest/gtest.h>

class TKitBancoItauOcorrenciasTest : public testing::Test {
protected:
    TKitBancoItauOcorrenciasTest() { Boleto.Banco().SetTipoCobranca(cobItau); }

    TKitBancoItau& Itau() { return dynamic_cast<TKitBancoItau&>(Boleto.Banco().BancoClass()); }

    TRegistroLayoutTeste<&RegistrarKitBancoItau, cobItau> Registro;  // other tests take Itaú as unregistered
    TKitBoleto Boleto;
};

TEST_F(TKitBancoItauOcorrenciasTest, ReturnCodesReadByLayout) {
    using T = TKitTipoOcorrencia;
    struct {
        int Codigo;
        T Tipo400;
        T Tipo240;
    } const casos[] = {
        {2, T::RetornoRegistroConfirmado, T::RetornoRegistroConfirmado},
        {6, T::RetornoLiquidado, T::RetornoLiquidado},
        {7, T::RetornoLiquidadoParcialmente, T::RetornoOutrasOcorrencias},
        {59, T::RetornoBaixaCreditoCCAtravesSispag, T::RetornoOutrasOcorrencias},
        {74, T::RetornoConfirmacaoDeRecebimentoDePedidoDeNegativacao, T::RetornoInstrucaoNegativacaoExpressaRejeitada},
        {75, T::RetornoConfirmacaoDeEntradaDeNegativacao, T::RetornoConfRecebimentoInstEntradaNegativacaoExpressa},
        {94, T::RetornoOutrasOcorrencias, T::RetornoConfirmaRecebimentoInstrucaoNaoNegativar},
        {22, T::RetornoOutrasOcorrencias, T::RetornoOutrasOcorrencias},
        {0, T::RetornoOutrasOcorrencias, T::RetornoOutrasOcorrencias},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Boleto.LayoutRemessa = c400;
        EXPECT_EQ(Itau().CodigoOcorrenciaToTipo(c.Codigo), c.Tipo400);
        Boleto.LayoutRemessa = c240;
        EXPECT_EQ(Itau().CodigoOcorrenciaToTipo(c.Codigo), c.Tipo240);
    }
}

TEST_F(TKitBancoItauOcorrenciasTest, TypesGiveCodeAndTextOfTheLayout) {
    using T = TKitTipoOcorrencia;
    struct {
        T Tipo;
        TKitLayoutRemessa Layout;
        const char* Codigo;
        const char* Descricao;
    } const casos[] = {
        {T::RetornoLiquidado, c400, "06", "06-Liquidação Normal"},
        {T::RetornoLiquidadoParcialmente, c400, "07", "07-Liquidação Parcial – Cobrança Inteligente"},
        {T::RetornoLiquidadoParcialmente, c240, "02", "02-Entrada Confirmada"},
        {T::RetornoChequeCompensado, c400, "76", "76-Cheque Compensado"},
        {T::RetornoOutrasOcorrencias, c240, "49", "49-Alteração de dados extras"},
        {T::RetornoInstrucaoNegativacaoExpressaRejeitada, c400, "74", "74-Instrução de Negativação Expressa Rejeitada"},
        {T::RetornoConfRecebimentoInstEntradaNegativacaoExpressa, c240, "75",
         "75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa"},
        {T::RetornoConfirmaRecebimentoInstrucaoNaoNegativar, c240, "94",
         "94-Confirma Recebimento de Instrução de não Negativar"},
        {T::RetornoConfirmaRecebimentoInstrucaoNaoNegativar, c400, "02", "02-Entrada Confirmada"},
        {T::RetornoConfirmacaoDeRecebimentoDePedidoDeNegativacao, c400, "02", "02-Entrada Confirmada"},
        {T::RetornoBaixado, c400, "02", "02-Entrada Confirmada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Descricao);
        Boleto.LayoutRemessa = c.Layout;
        EXPECT_EQ(Itau().TipoOcorrenciaToCodigo(c.Tipo), QString::fromLatin1(c.Codigo));
        EXPECT_EQ(Itau().TipoOcorrenciaToDescricao(c.Tipo), QString::fromUtf8(c.Descricao));
    }
}

TEST_F(TKitBancoItauOcorrenciasTest, ReasonTextsByOccurrenceGroup) {
    using T = TKitTipoOcorrencia;
    struct {
        T Tipo;
        int Motivo;
        const char* Texto;
    } const casos[] = {
        {T::RetornoCobrancaContratual, 16,
         "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
        {T::RetornoAlteracaoDadosRejeitados, 16,
         "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADA"},
        {T::RetornoAlteracaoDadosRejeitados, 57, "PRAZO DE VENCIMENTO INFERIOR A 15 DIAS"},
        {T::RetornoChequeDevolvido, 12, "CHEQUE SEM FUNDOS - SEGUNDA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO "},
        {T::RetornoRegistroRecusado, 4, "ESTADO -SIGLA DO ESTADO INVÁLIDA"},
        {T::RetornoEntradaRejeitadaCarne, 3,
         "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
        {T::RetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3111, "SUSTAÇÃO SOLICITADA AG. CEDENTE"},
        {T::RetornoInstrucaoCancelada, 1156, "NÃO PROTESTAR"},
        {T::RetornoInstrucaoRejeitada, 6, "NOSSO NÚMERO IGUAL A ZEROS"},
        {T::RetornoNegativacaoExpressaInformacional, 6049, "INFORMAÇÃO DOS CORREIOS – MUDOU-SE"},
        {T::RetornoBaixaRejeitada, 99, "99 - Outros Motivos"},
        {T::RetornoLiquidado, 5, "05 - Outros Motivos"},
        {T::RetornoInstrucaoCancelada, 1234, "12 - Outros Motivos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(Itau().CodigoMotivoToDescricao(c.Tipo, c.Motivo), QString::fromUtf8(c.Texto));
    }
}

TEST_F(TKitBancoItauOcorrenciasTest, PaymentChannelIgnoresBlanksAndCase) {
    struct {
        const char* Codigo;
        const char* Texto;
    } const casos[] = {
        {" bl ", "ITAÚ BANKLINE"},
        {"B0", "OUTROS BANCOS – RECEBIMENTO OFF-LINE"},
        {"q0", "AGENDAMENTO – PAGAMENTO AGENDADO VIA BANKLINE OU OUTRO CANAL ELETRÔNICO E LIQUIDADO NA DATA INDICADA"},
        {"ZZ", ""},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(Itau().MeioLiquidacaoToDescricao(QString::fromLatin1(c.Codigo)), QString::fromUtf8(c.Texto));
    }
}
