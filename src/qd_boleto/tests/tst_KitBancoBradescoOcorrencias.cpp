#include <KitBancoBradesco.h>
#include <KitBoleto.h>

#include <QdTesting.h>

#include <gtest/gtest.h>

// Expected codes and texts copied from Bradesco's occurrence and reason
// tables of the CNAB 240 and CNAB 400 manuals.
namespace BradescoOcorrenciasTeste {

using T = TKitTipoOcorrencia;

class TKitBancoBradescoOcorrenciasTest : public testing::Test {
protected:
    TKitBancoBradescoOcorrenciasTest() {
        RegistrarKitBancoBradesco();
        Boleto.Banco().SetTipoCobranca(cobBradesco);
    }
    TKitBancoBradesco& Bradesco() { return dynamic_cast<TKitBancoBradesco&>(Boleto.Banco().BancoClass()); }
    TKitBoleto Boleto;
};

TEST_F(TKitBancoBradescoOcorrenciasTest, ReturnCodesByLayout) {
    struct {
        TKitLayoutRemessa Layout;
        int Codigo;
        T Tipo;
        const char* CodigoDoTipo;
        const char* Texto;
    } const casos[] = {
        {c240, 20, T::RetornoRecebimentoInstrucaoSustarProtesto, "46", "46-Instrução para Cancelar Protesto Confirmada"},
        {c400, 20, T::RetornoRecebimentoInstrucaoSustarProtesto, "20",
         "20-Confirmação Recebimento Instrução Sustação de Protesto"},
        {c240, 66, T::RetornoLiquidado, "06", "06-Liquidação Normal"},
        {c400, 66, T::RetornoLiquidado, "06", "06-Liquidação Normal"},
        {c240, 26, T::RetornoComandoRecusado, "26", "26-Instrução Rejeitada"},
        {c400, 26, T::RetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
        {c400, 32, T::RetornoComandoRecusado, "32", "32-Instrução Rejeitada"},
        {c400, 10, T::RetornoBaixadoInstAgencia, "10", "10-Baixado Conforme Instruções da Agência"},
        {c240, 10, T::RetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
        {c240, 24, T::RetornoRetiradoDeCartorio, "24", "24-Retirada de Cartório e Manutenção em Carteira"},
        {c400, 34, T::RetornoRetiradoDeCartorio, "34", "34-Retirado de Cartório e Manutenção Carteira"},
        {c240, 48, T::RemessaTransferenciaCarteira, "48",
         "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
        {c400, 74, T::RetornoConfirmacaoPedidoExclNegativacao, "74", "74-Confirmação Pedido de Exclusão de Negatativação"},
        {c240, 99, T::RetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
        {c400, 0, T::RetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.Layout == c240 ? "240 " : "400 ") << c.Codigo);
        Boleto.LayoutRemessa = c.Layout;
        const T tipo = Bradesco().CodigoOcorrenciaToTipo(c.Codigo);
        EXPECT_EQ(tipo, c.Tipo);
        EXPECT_EQ(Bradesco().TipoOcorrenciaToCodigo(tipo), QString::fromUtf8(c.CodigoDoTipo));
        EXPECT_EQ(Bradesco().TipoOcorrenciaToDescricao(tipo), QString::fromUtf8(c.Texto));
    }
    Boleto.LayoutRemessa = c400;
    // A CNAB 240-only type has no CNAB 400 code of its own.
    EXPECT_EQ(Bradesco().TipoOcorrenciaToCodigo(T::RetornoRecebimentoInstrucaoConcederDesconto), u"02");
    EXPECT_EQ(Bradesco().TipoOcorrenciaToCodigo(T::RemessaRegistrar), u"02");
}

TEST_F(TKitBancoBradescoOcorrenciasTest, RemittanceCodesByLayout) {
    struct { T Tipo; const char* Codigo240; const char* Codigo400; } const casos[] = {
        {T::RemessaRegistrar, "01", "01"},
        {T::RemessaBaixar, "02", "02"},
        {T::RemessaConcederDesconto, "07", "01"},
        {T::RemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
        {T::RemessaOutrasOcorrencias, "01", "31"},
        {T::RemessaAlterarValorTitulo, "01", "20"},
        {T::RemessaDispensarCobrancaDeMulta, "15", "01"},
        {T::RemessaBaixaTituloNegativadoSemProtesto, "46", "01"},
        {T::RetornoLiquidado, "01", "01"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Tipo));
        Boleto.LayoutRemessa = c240;
        EXPECT_EQ(Bradesco().TipoOcorrenciaToCodigoRemessa(c.Tipo), QString::fromUtf8(c.Codigo240));
        Boleto.LayoutRemessa = c400;
        EXPECT_EQ(Bradesco().TipoOcorrenciaToCodigoRemessa(c.Tipo), QString::fromUtf8(c.Codigo400));
    }
    struct { int Codigo; T Tipo; } const tipos[] = {
        {2, T::RemessaBaixar}, {3, T::RemessaProtestoFinsFalimentares}, {22, T::RemessaTransfCessaoCreditoIDProd10},
        {69, T::RemessaCancelarRateioCredito}, {1, T::RemessaRegistrar}, {10, T::RemessaRegistrar},
    };
    for (const auto& c : tipos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(Bradesco().CodigoOcorrenciaToTipoRemessa(c.Codigo), c.Tipo);
    }
}

TEST_F(TKitBancoBradescoOcorrenciasTest, ReasonTexts) {
    struct { T Tipo; const char* Motivo; const char* Texto; } const casos[] = {
        {T::RetornoRegistroConfirmado, "P8",
         "P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
        {T::RetornoVencimentoAlterado, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
        {T::RetornoAbatimentoConcedido, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
        {T::RetornoRegistroConfirmado, "P9", "P9 - Outros Motivos"},
        {T::RetornoVencimentoAlterado, "P9", "P9 - Outros Motivos"},
        {T::RetornoAlterarSacadorAvalista, "77", "77 - Outros Motivos"},
        {T::RetornoLiquidado, "00", "00-Titulo pago com dinheiro"},
        {T::RetornoLiquidado, "15", "15-Titulo pago com cheque"},
        {T::RetornoLiquidado, "16", "16 - Outros Motivos"},
        {T::RetornoLiquidado, "AB", "AB - Outros Motivos"},
        {T::RetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
        {T::RetornoBaixaRejeitada, "70", "70 - Outros Motivos"},
        {T::RetornoBaixadoViaArquivo, "10", "10=Baixa comandada pelo cliente"},
        {T::RetornoOcorrenciasDoSacado, "116", "116-Pagador aceita/reconhece o faturamento"},
        {T::RetornoDebitoTarifas, "110", "110-Tarifa reg/pagto Bradesco Expresso"},
        {T::RetornoRegistroRecusado, "09", "Nosso numero duplicado"},
        {T::RetornoRegistroRecusado, "03", "03-Codigo da Ocorrencia Invalida"},
        {T::RetornoRegistroConfirmado, "00", "00-Ocorrencia aceita"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Motivo);
        EXPECT_EQ(Bradesco().CodigoMotivoToDescricao(c.Tipo, QString::fromUtf8(c.Motivo)), QString::fromUtf8(c.Texto));
    }
}

} // namespace BradescoOcorrenciasTeste
