// The Banestes code tables, row by row from the bank's published tables.
#include "BancoTeste.h"

#include <KitBancoBanestes.h>
#include <KitBoleto.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

using T = TKitTipoOcorrencia;

class TKitBancoBanestesOcorrenciasTest : public testing::Test {
protected:
    TKitBancoBanestesOcorrenciasTest() { Boleto.Banco().SetTipoCobranca(cobBanestes); }

    TKitBancoClass& Banco() { return Boleto.Banco().BancoClass(); }

    TRegistroLayoutTeste<&RegistrarKitBancoBanestes> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoBanestesOcorrenciasTest, RemittanceCodeFollowsTheLayout) {
    const struct {
        T Tipo;
        const char* Cnab400;
        const char* Cnab240;
    } casos[] = {
        {T::RemessaBaixar, "02", "02"},
        {T::RemessaConcederAbatimento, "04", "04"},
        {T::RemessaCancelarAbatimento, "05", "05"},
        {T::RemessaConcederDesconto, "12", "07"},
        {T::RemessaCancelarDesconto, "13", "08"},
        {T::RemessaAlterarVencimento, "06", "06"},
        {T::RemessaProtestar, "09", "09"},
        {T::RemessaCancelarInstrucaoProtestoBaixa, "20", "10"},
        {T::RemessaCancelarInstrucaoProtesto, "18", "11"},
        {T::RemessaAlterarSeuNumero, "08", "01"},
        {T::RemessaAlterarUsoEmpresa, "07", "01"},
        {T::RemessaNaoProtestar, "10", "01"},
        {T::RemessaNaoCobrarJurosMora, "11", "13"},
        {T::RemessaAlterarOutrosDados, "01", "31"},
        {T::RemessaAlterarJurosEMora, "17", "12"},
        {T::RemessaAlterarValorPercentualMulta, "15", "14"},
        {T::RemessaDispensarCobrancaDeMulta, "16", "15"},
        {T::RemessaAlterarValorDataDeDesconto, "14", "16"},
        {T::RemessaAlterarValorDeAbatimento, "19", "18"},
        {T::RemessaAlterarNumeroDoTituloDoBeneficiario, "01", "21"},
        {T::RemessaAlterarDadosPagador, "23", "23"},
        {T::RemessaAlterarDadosSacadorAvalista, "24", "24"},
        {T::RemessaRecusaAlegacaoDoPagador, "01", "30"},
        {T::RemessaAlterarDadosRateioDeCredito, "01", "33"},
        {T::RemessaPedidoDeCancelamentoDadosDoRateioDeCredito, "01", "34"},
        {T::RemessaPedidoDeDesagendamentoDoDebitoAutomatico, "01", "35"},
        {T::RemessaRegistrar, "01", "01"},
        {T::RemessaDispensarJuros, "01", "01"},  // not in the bank's table
        {T::RetornoLiquidado, "01", "01"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Tipo));
        Boleto.LayoutRemessa = c400;
        EXPECT_EQ(Banco().TipoOcorrenciaToCodigoRemessa(c.Tipo), QString::fromLatin1(c.Cnab400));
        Boleto.LayoutRemessa = c240;
        EXPECT_EQ(Banco().TipoOcorrenciaToCodigoRemessa(c.Tipo), QString::fromLatin1(c.Cnab240));
    }
    // Every remittance code reads back as a registration, as in the base.
    EXPECT_EQ(Banco().CodigoOcorrenciaToTipoRemessa(2), T::RemessaRegistrar);
}

TEST_F(TKitBancoBanestesOcorrenciasTest, ReturnCodesConvertBothWaysInBothLayouts) {
    const struct {
        int Codigo;
        T Tipo;
    } casos[] = {
        {2, T::RetornoRegistroConfirmado},
        {3, T::RetornoRegistroRecusado},
        {4, T::RetornoTransferenciaCarteiraEntrada},
        {5, T::RetornoTransferenciaCarteiraBaixa},
        {6, T::RetornoLiquidado},
        {7, T::RetornoRecebimentoInstrucaoConcederDesconto},
        {8, T::RetornoRecebimentoInstrucaoCancelarDesconto},
        {9, T::RetornoBaixado},
        {11, T::RetornoTituloEmSer},
        {12, T::RetornoAbatimentoConcedido},
        {13, T::RetornoAbatimentoCancelado},
        {14, T::RetornoVencimentoAlterado},
        {17, T::RetornoLiquidadoAposBaixaOuNaoRegistro},
        {19, T::RetornoRecebimentoInstrucaoProtestar},
        {20, T::RetornoRecebimentoInstrucaoSustarProtesto},
        {21, T::RetornoSegundaViaInstrumentoProtesto},
        {22, T::RetornoSegundaViaInstrumentoProtestoCartorio},
        {23, T::RetornoEncaminhadoACartorio},
        {24, T::RetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
        {25, T::RetornoBaixaPorProtesto},
        {26, T::RetornoInstrucaoRejeitada},
        {27, T::RetornoDadosAlterados},
        {28, T::RetornoDebitoTarifas},
        {29, T::RetornoOcorrenciasDoSacado},
        {30, T::RetornoAlteracaoDadosRejeitados},
        {33, T::RetornoAcertoDadosRateioCredito},
        {34, T::RetornoCancelamentoDadosRateio},
        {35, T::RetornoDesagendamentoDebitoAutomatico},
        {40, T::RetornoAlteracaoSeuNumero},
        {42, T::RetornoRecebimentoInstrucaoAlterarDados},
        {43, T::RetornoAlterarSacadorAvalista},
        {51, T::RetornoTituloDDAReconhecidoPagador},
        {52, T::RetornoTituloDDANaoReconhecidoPagador},
        {53, T::RetornoTituloDDARecusadoCIP},
        {98, T::RetornoProtestado},
        {99, T::RetornoRemessaRejeitada},
    };
    for (TKitLayoutRemessa layout : {c400, c240}) {
        Boleto.LayoutRemessa = layout;
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << "layout " << int(layout) << ", code " << c.Codigo);
            const QString codigo = QStringLiteral("%1").arg(c.Codigo, 2, 10, QChar(u'0'));
            EXPECT_EQ(Banco().CodigoOcorrenciaToTipo(c.Codigo), c.Tipo);
            EXPECT_EQ(Banco().TipoOcorrenciaToCodigo(c.Tipo), codigo);
            EXPECT_TRUE(Banco().TipoOcorrenciaToDescricao(c.Tipo).startsWith(codigo + u'-'));
        }
    }
}

TEST_F(TKitBancoBanestesOcorrenciasTest, UnknownCodesAndTypes) {
    for (int codigo : {0, 1, 10, 15, 31, 97, 100, -2}) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(Banco().CodigoOcorrenciaToTipo(codigo), T::RetornoOutrasOcorrencias);
    }
    // A type outside the table is code "02" and described as it.
    for (T tipo : {T::RetornoOutrasOcorrencias, T::RetornoChequeDevolvido, T::RemessaRegistrar}) {
        SCOPED_TRACE(int(tipo));
        EXPECT_EQ(Banco().TipoOcorrenciaToCodigo(tipo), u"02");
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(tipo), u"02-Entrada Confirmada");
    }
}

TEST_F(TKitBancoBanestesOcorrenciasTest, DescriptionsAsPublished) {
    const struct {
        T Tipo;
        const char* Descricao;
    } casos[] = {
        {T::RetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-Retirada de Cartório e Manutenção em Carteira"},
        {T::RetornoTransferenciaCarteiraBaixa, "05-Transferencia Carteira - Baixa"},
        {T::RetornoTituloEmSer, "11-Título em Carteira(Em Ser)"},
        {T::RetornoRecebimentoInstrucaoSustarProtesto,
         "20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
        {T::RetornoProtestado, "98-Instrução de Protesto Processada"},
        {T::RetornoRemessaRejeitada, "99-Remessa Rejeitada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Descricao);
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(c.Tipo), QString::fromUtf8(c.Descricao));
    }
}

TEST_F(TKitBancoBanestesOcorrenciasTest, ReasonTextsByGroup) {
    const struct {
        T Tipo;
        int Motivo;
        const char* Texto;
    } casos[] = {
        {T::RetornoLiquidado, 3, "NO PROPRIO BANCO"},
        {T::RetornoLiquidado, 50, "50 - Outros Motivos"},
        {T::RetornoBaixado, 15, "TITULO EXCLUIDO"},
        {T::RetornoLiquidadoAposBaixaOuNaoRegistro, 0, "00 - Outros Motivos"},
        {T::RetornoRegistroConfirmado, 1, "CODIGO DO BANCO INVALIDO"},
        {T::RetornoRegistroRecusado, 6, "TIPO/NUMERO DE INCRIÇÃO DO CEDENTE INVALIDO"},
        {T::RetornoInstrucaoRejeitada, 92, "SACADO ELETRÔNICO - DDA"},
        {T::RetornoAlteracaoDadosRejeitados, 98, "ERRO NA FORMAÇÃO DO CARNÊ"},
        {T::RetornoRegistroRecusado, 87, "87 - Outros Motivos"},
        {T::RetornoRegistroRecusado, 7, "AGENCIA/CONTA/DV INVALIDO"},
        {T::RetornoDebitoTarifas, 2, "TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
        {T::RetornoTarifaOcorrencias, 20, "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
        {T::RetornoDebitoTarifas, 123, "12 - Outros Motivos"},  // cut to its first two digits
        {T::RetornoOutrasOcorrencias, 19, "CÓDIGO DO REGISTRO INVÁLIDO"},
        {T::RetornoOutrasOcorrencias, 99, "OUTROS MOTIVOS"},
        {T::RetornoOutrasOcorrencias, 50, ""},
        {T::RetornoTituloEmSer, 1, ""},  // a type outside every group
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.Tipo) << " / " << c.Motivo);
        EXPECT_EQ(Banco().CodigoMotivoToDescricao(c.Tipo, c.Motivo), QString::fromUtf8(c.Texto));
    }
}
