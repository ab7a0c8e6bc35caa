// The return occurrence codes Bic and HSBC read from one table: the codes
// where the two banks part, and a shared one, each expected from the banks'
// own code lists.
#include "BancoTeste.h"

#include <KitBanco.h>
#include <KitBancoBic.h>
#include <KitBancoHSBC.h>
#include <KitBancoClass.h>
#include <KitBoleto.h>

#include <QString>

#include <gtest/gtest.h>

namespace tst_KitBancoBicHSBCOcorrencias_impl {

using T = TKitTipoOcorrencia;

struct TLido {
    TKitTipoCobranca Banco;
    int Codigo;
    T Tipo;
};

constexpr TLido Lidos[] = {
    {cobBicBanco, 6, T::RetornoLiquidado},
    {cobBicBanco, 16, T::RetornoTituloPagoEmCheque},
    {cobBicBanco, 22, T::RetornoTituloPagamentoCancelado},
    {cobBicBanco, 31, T::RetornoOutrasOcorrencias},
    {cobBicBanco, 33, T::RetornoRecebimentoInstrucaoAlterarDados},
    {cobBicBanco, 34, T::RetornoRetiradoDeCartorio},
    {cobBicBanco, 38, T::RetornoOutrasOcorrencias},
    {cobBicBanco, 99, T::RetornoRegistroRecusado},
    {cobHSBC, 6, T::RetornoLiquidado},
    {cobHSBC, 16, T::RetornoLiquidado},
    {cobHSBC, 22, T::RetornoRecebimentoInstrucaoAlterarDados},
    {cobHSBC, 31, T::RetornoLiquidadoPorConta},
    {cobHSBC, 33, T::RetornoRecebimentoInstrucaoAlterarDados},
    {cobHSBC, 34, T::RetornoRetiradoDeCartorio},
    {cobHSBC, 38, T::RetornoLiquidadoSemRegistro},
    {cobHSBC, 99, T::RetornoRegistroRecusado},
};

struct TEscrito {
    TKitTipoCobranca Banco;
    T Tipo;
    const char* Codigo;
    const char* Descricao;  // UTF-8
};

constexpr TEscrito Escritos[] = {
    {cobBicBanco, T::RetornoRecebimentoInstrucaoAlterarDados, "33", "33-Confirmação Pedido Alteração Outros Dados"},
    {cobBicBanco, T::RetornoRetiradoDeCartorio, "34", "34-Retirado de Cartório e Manutenção Carteira"},
    {cobBicBanco, T::RetornoTituloPagamentoCancelado, "22", "22-Titulo com Pagamento Cancelado"},
    {cobBicBanco, T::RetornoTituloPagoEmCheque, "16", "16-Titulo Pago em Cheque - Vinculado"},
    {cobBicBanco, T::RetornoLiquidadoPorConta, "01", ""},
    {cobBicBanco, T::RetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
    {cobBicBanco, T::RetornoRegistroRecusado, "03", "03-Entrada Rejeitada"},
    {cobHSBC, T::RetornoRecebimentoInstrucaoAlterarDados, "22", "22-Titulo com Pagamento Cancelado"},
    {cobHSBC, T::RetornoRetiradoDeCartorio, "02", "02-Entrada Confirmada"},
    {cobHSBC, T::RetornoTituloPagamentoCancelado, "02", "02-Entrada Confirmada"},
    {cobHSBC, T::RetornoTituloPagoEmCheque, "16", "16-Titulo Pago em Cheque - Vinculado"},
    {cobHSBC, T::RetornoLiquidadoPorConta, "31", "31-Liquidação normal em Cheque/Compensação/Banco Correspondente"},
    {cobHSBC, T::RetornoLiquidadoSemRegistro, "38", "38-Liquidação de título não registrado - em dinheiro"},
    {cobHSBC, T::RetornoRegistroRecusado, "03", "03-Entrada Rejeitada"},
};

TKitBancoClass& Banco(TKitBoleto& Boleto, TKitTipoCobranca Cobranca) {
    RegistrarKitBancoBic();
    RegistrarKitBancoHSBC();
    Boleto.Banco().SetTipoCobranca(Cobranca);
    return Boleto.Banco().BancoClass();
}

TEST(KitBancoBicHSBCOcorrencias, CodigoLidoDaCadaBanco) {
    for (const TLido& c : Lidos) {
        TKitBoleto boleto;
        SCOPED_TRACE(testing::Message() << int(c.Banco) << " código " << c.Codigo);
        EXPECT_EQ(Banco(boleto, c.Banco).CodigoOcorrenciaToTipo(c.Codigo), c.Tipo);
    }
}

TEST(KitBancoBicHSBCOcorrencias, CodigoEDescricaoEscritosPorCadaBanco) {
    for (const TEscrito& c : Escritos) {
        TKitBoleto boleto;
        SCOPED_TRACE(testing::Message() << int(c.Banco) << " tipo " << int(c.Tipo));
        TKitBancoClass& banco = Banco(boleto, c.Banco);
        EXPECT_EQ(banco.TipoOcorrenciaToCodigo(c.Tipo), QString::fromLatin1(c.Codigo));
        EXPECT_EQ(banco.TipoOcorrenciaToDescricao(c.Tipo), QString::fromUtf8(c.Descricao));
    }
}

}  // namespace tst_KitBancoBicHSBCOcorrencias_impl
