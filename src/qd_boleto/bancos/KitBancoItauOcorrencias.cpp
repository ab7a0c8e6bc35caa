// Itaú's code tables: return occurrences with their texts by CNAB layout,
// the reasons of each occurrence and the payment channels of a settlement.
#include "KitBancoItau.h"

#include "KitBoletoOcorrencias.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>
#include <uAppCoreString.h>

#include <span>

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoItauOcorrencias_impl {

using T = TKitTipoOcorrencia;

// A return code with its type in each layout and its texts (nullptr: the
// layout has no text for it).
struct TOcorrencia {
    // The number the bank returns, and the key OcorrenciaDoCodigo searches by. Each code stands on
    // one row of the table; zero must stay unused, because TipoOcorrenciaToCodigo reads it as
    // "nothing found".
    int Codigo;
    // The two types are kept side by side because a code may mean something in one layout and
    // nothing special in the other. Code 59, for example, is RetornoBaixaCreditoCCAtravesSispag in
    // the 400 layout and RetornoOutrasOcorrencias in the 240 layout. Whether the pair is equal
    // also decides if TipoOcorrenciaToCodigo may use the row directly.
    T Tipo400, Tipo240;
    // Points at a UTF-16 literal that already starts with the code, as in "02-Entrada Confirmada",
    // so callers of TipoOcorrenciaToDescricao should not put the number in front again.
    const char16_t* Texto400;
    // Kept apart from Texto400 even where the wording agrees, since the two can differ in detail:
    // row 7 has a long dash in the 400 text and a plain hyphen in the 240 one.
    const char16_t* Texto240;
};

// For a code that means the same in both layouts: one type fills both type fields and one literal
// fills both texts. Rows built this way invert without help, because their two types are equal.
#define ITAU_IGUAL(codigo, tipo, texto) {codigo, T::tipo, T::tipo, texto, texto}
// For a code that carries a meaning in the 400 layout only. The 240 side becomes
// RetornoOutrasOcorrencias with no text, so the two types differ and the plain inverse search
// passes over the row; its type has to be listed in So400 for the code to be found again.
#define ITAU_SO400(codigo, tipo, texto) {codigo, T::tipo, T::RetornoOutrasOcorrencias, texto, nullptr}

// Serves both directions, code to type and type to code. A new row whose two types are equal works
// both ways at once. A row whose types differ is written out in full or with ITAU_SO400, and the
// inverse search skips it, so its code is reachable only through Ambos, So240 or So400. Numbers
// missing from the sequence, such as 22, 31 or 50, are read as RetornoOutrasOcorrencias.
constexpr TOcorrencia Ocorrencias[] = {
    ITAU_IGUAL(2, RetornoRegistroConfirmado, u"02-Entrada Confirmada"),
    ITAU_IGUAL(3, RetornoRegistroRecusado, u"03-Entrada Rejeitada"),
    ITAU_IGUAL(4, RetornoAlteracaoDadosNovaEntrada, u"04-Alteração de Dados - Nova Entrada ou Alteração/Exclusão de Dados Acatada"),
    ITAU_IGUAL(5, RetornoAlteracaoDadosBaixa, u"05-Alteração de Dados - Baixa"),
    ITAU_IGUAL(6, RetornoLiquidado, u"06-Liquidação Normal"),
    {7, T::RetornoLiquidadoParcialmente, T::RetornoOutrasOcorrencias, u"07-Liquidação Parcial – Cobrança Inteligente",
     u"07-Liquidação Parcial - Cobrança Inteligente"},
    ITAU_IGUAL(8, RetornoLiquidadoEmCartorio, u"08-Liquidação em Cartório"),
    ITAU_IGUAL(9, RetornoBaixaSimples, u"09-Baixa Simples"),
    ITAU_IGUAL(10, RetornoBaixaPorTerSidoLiquidado, u"10-Baixa por ter sido Liquidado"),
    ITAU_IGUAL(11, RetornoTituloEmSer, u"11-Em Ser"),
    ITAU_IGUAL(12, RetornoAbatimentoConcedido, u"12-Abatimento Concedido"),
    ITAU_IGUAL(13, RetornoAbatimentoCancelado, u"13-Abatimento Cancelado"),
    ITAU_IGUAL(14, RetornoVencimentoAlterado, u"14-Vencimento Alterado"),
    ITAU_IGUAL(15, RetornoBaixaRejeitada, u"15-Baixas Rejeitadas"),
    ITAU_IGUAL(16, RetornoInstrucaoRejeitada, u"16-Instruções Rejeitadas"),
    ITAU_IGUAL(17, RetornoAlteracaoDadosRejeitados, u"17-Alteração/Exclusão de Dados Rejeitados"),
    ITAU_IGUAL(18, RetornoCobrancaContratual, u"18-Cobrança Contratual - Instruções/Alterações Rejeitadas/Pendentes"),
    ITAU_IGUAL(19, RetornoRecebimentoInstrucaoProtestar, u"19-Confirma Recebimento de Instrução de Protesto"),
    ITAU_IGUAL(20, RetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirma Recebimento de Instrução de Sustação de Protesto/Tarifa"),
    ITAU_IGUAL(21, RetornoRecebimentoInstrucaoNaoProtestar, u"21-Confirma Recebimento de Instrução de não Protestar"),
    ITAU_IGUAL(23, RetornoEncaminhadoACartorio, u"23-Título Enviado A Cartório/Tarifa"),
    ITAU_IGUAL(24, RetornoInstrucaoProtestoRejeitadaSustadaOuPendente, u"24-Instrução de Protesto Rejeitada / Sustada / Pendente"),
    ITAU_IGUAL(25, RetornoAlegacaoDoSacado, u"25-Alegações do Pagador"),
    ITAU_IGUAL(26, RetornoTarifaAvisoCobranca, u"26-Tarifa de Aviso de Cobrança"),
    ITAU_IGUAL(27, RetornoTarifaExtratoPosicao, u"27-Tarifa de Extrato Posição"),
    ITAU_IGUAL(28, RetornoTarifaDeRelacaoDasLiquidacoes, u"28-Tarifa de Relação das Liquidações"),
    ITAU_IGUAL(29, RetornoTarifaDeManutencaoDeTitulosVencidos, u"29-Tarifa de Manutenção de Títulos Vencidos"),
    ITAU_IGUAL(30, RetornoDebitoTarifas, u"30-Débito Mensal de Tarifas"),
    ITAU_IGUAL(32, RetornoBaixaPorProtesto, u"32-Baixa por ter sido Protestado"),
    ITAU_IGUAL(33, RetornoCustasProtesto, u"33-Custas de Protesto"),
    ITAU_IGUAL(34, RetornoCustasSustacao, u"34-Custas de Sustação"),
    ITAU_IGUAL(35, RetornoCustasCartorioDistribuidor, u"35-Custas de Cartório Distribuidor"),
    ITAU_IGUAL(36, RetornoCustasEdital, u"36-Custas de Edital"),
    ITAU_IGUAL(37, RetornoTarifaEmissaoBoletoEnvioDuplicata, u"37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"),
    ITAU_IGUAL(38, RetornoTarifaInstrucao, u"38-Tarifa de Instrução"),
    ITAU_IGUAL(39, RetornoTarifaOcorrencias, u"39-Tarifa de Ocorrências"),
    ITAU_IGUAL(40, RetornoTarifaMensalEmissaoBoletoEnvioDuplicata, u"40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio De Duplicata"),
    ITAU_IGUAL(41, RetornoDebitoMensalTarifasExtradoPosicao, u"41-Débito Mensal de Tarifas - Extrato de Posição"),
    ITAU_IGUAL(42, RetornoDebitoMensalTarifasOutrasInstrucoes, u"42-Débito Mensal de Tarifas - Outras Instruções"),
    ITAU_IGUAL(43, RetornoDebitoMensalTarifasManutencaoTitulosVencidos, u"43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"),
    ITAU_IGUAL(44, RetornoDebitoMensalTarifasOutrasOcorrencias, u"44-Débito Mensal de Tarifas - Outras Ocorrências"),
    ITAU_IGUAL(45, RetornoDebitoMensalTarifasProtestos, u"45-Débito Mensal de Tarifas - Protesto"),
    ITAU_IGUAL(46, RetornoDebitoMensalTarifasSustacaoProtestos, u"46-Débito Mensal de Tarifas - Sustação de Protesto"),
    ITAU_IGUAL(47, RetornoBaixaTransferenciaParaDesconto, u"47-Baixa com Transferência para Desconto"),
    ITAU_IGUAL(48, RetornoCustasSustacaoJudicial, u"48-Custas de Sustação Judicial"),
    ITAU_IGUAL(49, RetornoOutrasOcorrencias, u"49-Alteração de dados extras"),
    ITAU_IGUAL(51, RetornoTarifaMensalRefEntradasBancosCorrespCarteira, u"51-Tarifa Mensal Referente a Entradas Bancos Correspondentes na Carteira"),
    ITAU_IGUAL(52, RetornoTarifaMensalBaixasCarteira, u"52-Tarifa Mensal Baixas na Carteira"),
    ITAU_IGUAL(53, RetornoTarifaMensalBaixasBancosCorrespCarteira, u"53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira"),
    ITAU_IGUAL(54, RetornoTarifaMensalLiquidacoesCarteira, u"54-Tarifa Mensal de Liquidações na Carteira"),
    ITAU_IGUAL(55, RetornoTarifaMensalLiquidacoesBancosCorrespCarteira, u"55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"),
    ITAU_IGUAL(56, RetornoCustasIrregularidade, u"56-Custas de Irregularidade"),
    ITAU_IGUAL(57, RetornoInstrucaoCancelada, u"57-Instrução Cancelada"),
    ITAU_SO400(59, RetornoBaixaCreditoCCAtravesSispag, u"59-Baixa Por Crédito em C/C Através do Sispag"),
    ITAU_IGUAL(60, RetornoEntradaRejeitadaCarne, u"60-Entrada Rejeitada Carnê"),
    ITAU_IGUAL(61, RetornoTarifaEmissaoAvisoMovimentacaoTitulos, u"61-Tarifa Emissão Aviso de Movimentação de Títulos"),
    ITAU_IGUAL(62, RetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, u"62-Débito Mensal de Tarifa - Aviso de Movimentação de Títulos"),
    ITAU_IGUAL(63, RetornoTituloSustadoJudicialmente, u"63-Título Sustado Judicialmente"),
    ITAU_SO400(64, RetornoEntradaConfirmadaRateioCredito, u"64-Entrada Confirmada com Rateio de Crédito"),
    ITAU_SO400(65, RetornoChequePendenteCompensacao, u"65-Pagamento com Cheque – Aguardando Compensação"),
    ITAU_SO400(69, RetornoChequeDevolvido, u"69-Cheque Devolvido"),
    ITAU_SO400(71, RetornoEntradaRegistradaAguardandoAvaliacao, u"71-Entrada Registrada Aguardando Avaliação"),
    ITAU_SO400(72, RetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, u"72-Baixa Por Crédito em C/C Através do Sispag Sem Título Correspondente"),
    ITAU_SO400(73, RetornoConfirmacaoEntradaCobrancaSimples, u"73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"),
    {74, T::RetornoConfirmacaoDeRecebimentoDePedidoDeNegativacao, T::RetornoInstrucaoNegativacaoExpressaRejeitada,
     u"74-Instrução de Negativação Expressa Rejeitada", u"74-Instrução de Negativação Expressa Rejeitada"},
    {75, T::RetornoConfirmacaoDeEntradaDeNegativacao, T::RetornoConfRecebimentoInstEntradaNegativacaoExpressa,
     u"75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa",
     u"75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa"},
    ITAU_SO400(76, RetornoChequeCompensado, u"76-Cheque Compensado"),
    ITAU_IGUAL(77, RetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, u"77-Confirmação de Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"),
    ITAU_IGUAL(78, RetornoConfRecebimentoInstCancelamentoNegativacaoExpressa, u"78-Confirmação de Recebimento de Instrução de Cancelamento de Negativação Expressa"),
    ITAU_IGUAL(79, RetornoNegativacaoExpressaInformacional, u"79-Negativação Expressa Informacional"),
    ITAU_IGUAL(80, RetornoConfEntradaNegativacaoExpressaTarifa, u"80-Confirmação de Entrada em Negativação Expressa – Tarifa"),
    ITAU_IGUAL(82, RetornoConfCancelamentoNegativacaoExpressaTarifa, u"82-Confirmação do Cancelamento de Negativação Expressa – Tarifa"),
    ITAU_IGUAL(83, RetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa, u"83-Confirmação de Exclusão de Entrada em Negativação Expressa Por Liquidação – Tarifa"),
    ITAU_IGUAL(85, RetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica, u"85-Tarifa Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"),
    ITAU_IGUAL(86, RetornoTarifaEmailCobrancaAtivaEletronica, u"86-Tarifa Email Cobrança Ativa Eletrônica"),
    ITAU_IGUAL(87, RetornoTarifaSMSCobrancaAtivaEletronica, u"87-Tarifa SMS Cobrança Ativa Eletrônica"),
    ITAU_IGUAL(88, RetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica, u"88-Tarifa Mensal Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"),
    ITAU_IGUAL(89, RetornoTarifaMensalEmailCobrancaAtivaEletronica, u"89-Tarifa Mensal Email Cobrança Ativa Eletrônica"),
    ITAU_IGUAL(90, RetornoTarifaMensalSMSCobrancaAtivaEletronica, u"90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"),
    ITAU_IGUAL(91, RetornoTarifaMensalExclusaoEntradaNegativacaoExpressa, u"91-Tarifa Mensal de Exclusão de Entrada de Negativação Expressa"),
    ITAU_IGUAL(92, RetornoTarifaMensalCancelamentoNegativacaoExpressa, u"92-Tarifa Mensal de Cancelamento de Negativação Expressa"),
    ITAU_IGUAL(93, RetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, u"93-Tarifa Mensal de Exclusão de Negativação Expressa Por Liquidação"),
    {94, T::RetornoOutrasOcorrencias, T::RetornoConfirmaRecebimentoInstrucaoNaoNegativar, nullptr,
     u"94-Confirma Recebimento de Instrução de não Negativar"},
};

#undef ITAU_IGUAL
#undef ITAU_SO400

// One entry of the inverse tables, which give back the code of a type that the plain search over
// Ocorrencias cannot settle because the row's two types differ. Which table holds the entry
// decides the layouts it applies to.
struct TTipoCodigo {
    // The search key, so a type should appear once within a table and in no shared row of
    // Ocorrencias: the shared rows are consulted first and would hide the entry here.
    T Tipo;
    // Must match the Codigo of a row in Ocorrencias, since TipoOcorrenciaToDescricao uses the
    // number to look that row up again for its text.
    int Codigo;
};

// Types that only one layout names, beside the rows both layouts share.
constexpr TTipoCodigo Ambos[] = {
    {T::RetornoInstrucaoNegativacaoExpressaRejeitada, 74},
    {T::RetornoConfRecebimentoInstEntradaNegativacaoExpressa, 75},
};
// Consulted only when the layout is c240. With any other layout the type
// RetornoConfirmaRecebimentoInstrucaoNaoNegativar is not found here and ends as "02".
constexpr TTipoCodigo So240[] = {
    {T::RetornoConfirmaRecebimentoInstrucaoNaoNegativar, 94},
};
// Consulted for any layout other than c240. The entries mirror row 7 and the ITAU_SO400 rows, so
// adding or removing such a row means changing this list too. RetornoChequeDevolvido, for
// instance, gives 69 here but falls back to "02" in the 240 layout.
constexpr TTipoCodigo So400[] = {
    {T::RetornoLiquidadoParcialmente, 7},
    {T::RetornoBaixaCreditoCCAtravesSispag, 59},
    {T::RetornoEntradaConfirmadaRateioCredito, 64},
    {T::RetornoChequePendenteCompensacao, 65},
    {T::RetornoChequeDevolvido, 69},
    {T::RetornoEntradaRegistradaAguardandoAvaliacao, 71},
    {T::RetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, 72},
    {T::RetornoConfirmacaoEntradaCobrancaSimples, 73},
    {T::RetornoChequeCompensado, 76},
};

// Reasons by occurrence. Codes of a group whose text is not listed here read
// as "NN - Outros Motivos" rather than with a text the bank never sent.
struct TMotivo {
    // Unique only inside its own array. The same number means different things under different
    // occurrences: 11 is an invalid CEP for a rejected alteration, a cheque without funds for a
    // returned cheque. A reason code therefore has to travel together with its occurrence type.
    int Codigo;
    // Unlike the occurrence texts, these do not carry their code in front; a caller that wants the
    // number shown has to add it.
    const char16_t* Texto;
};

// Several texts end open, with "PARA" or a colon, as in 1461 "QUE PAGARÁ O TÍTULO EM:". The table
// holds only the fixed wording and the lookup takes no date or amount, so the caller must supply
// whatever is to follow.
constexpr TMotivo MotivosAlegacaoSacado[] = {
    {1313, u"SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    {1321, u"SOLICITA A DISPENSA DOS JUROS DE MORA"},
    {1339, u"NÃO RECEBEU A MERCADORIA"},
    {1347, u"A MERCADORIA CHEGOU ATRASADA"},
    {1354, u"A MERCADORIA CHEGOU AVARIADA"},
    {1362, u"A MERCADORIA CHEGOU INCOMPLETA"},
    {1370, u"A MERCADORIA NÃO CONFERE COM O PEDIDO"},
    {1388, u"A MERCADORIA ESTÁ À DISPOSIÇÃO"},
    {1396, u"DEVOLVEU A MERCADORIA"},
    {1404, u"NÃO RECEBEU A FATURA"},
    {1412, u"A FATURA ESTÁ EM DESACORDO COM A NOTA FISCAL"},
    {1420, u"O PEDIDO DE COMPRA FOI CANCELADO"},
    {1438, u"A DUPLICATA FOI CANCELADA"},
    {1446, u"QUE NADA DEVE OU COMPROU"},
    {1453, u"QUE MANTÉM ENTENDIMENTOS COM O SACADOR"},
    {1461, u"QUE PAGARÁ O TÍTULO EM:"},
    {1479, u"QUE PAGOU O TÍTULO DIRETAMENTE AO CEDENTE EM:"},
    {1487, u"QUE PAGARÁ O TÍTULO DIRETAMENTE AO CEDENTE EM:"},
    {1495, u"QUE O VENCIMENTO CORRETO É:"},
    {1503, u"QUE TEM DESCONTO OU ABATIMENTO DE:"},
    {1719, u"SACADO NÃO FOI LOCALIZADO; CONFIRMAR ENDEREÇO"},
    {1727, u"SACADO ESTÁ EM REGIME DE CONCORDATA"},
    {1735, u"SACADO ESTÁ EM REGIME DE FALÊNCIA"},
    {1750, u"SACADO SE RECUSA A PAGAR JUROS BANCÁRIOS"},
    {1768, u"SACADO SE RECUSA A PAGAR COMISSÃO DE PERMANÊNCIA"},
    {1776, u"NÃO FOI POSSÍVEL A ENTREGA DO BLOQUETO AO SACADO"},
    {1784, u"BLOQUETO NÃO ENTREGUE, MUDOU-SE/DESCONHECIDO"},
    {1792, u"BLOQUETO NÃO ENTREGUE, CEP ERRADO/INCOMPLETO"},
    {1800, u"BLOQUETO NÃO ENTREGUE, NÚMERO NÃO EXISTE/ENDEREÇO INCOMPLETO"},
    {1818, u"BLOQUETO NÃO RETIRADO PELO SACADO. REENVIADO PELO CORREIO"},
    {1826, u"ENDEREÇO DE E-MAIL INVÁLIDO. BLOQUETO ENVIADO PELO CORREIO"},
    {1834, u"BOLETO DDA, DIVIDA RECONHECIDA PELO PAGADOR"},
    {1842, u"BOLETO DDA, DIVIDA NÃO RECONHECIDA PELO PAGADOR"},
};

// The numbering has gaps, and a gap is a valid input: code 3 is not listed, so for this occurrence
// it yields the generic text. The wording is close to that of MotivosRegistroRecusado in places,
// but the numbers do not line up, so the two tables cannot be merged. Code 5 here covers a due
// date left unchanged, there a term outside the limits.
constexpr TMotivo MotivosAlteracaoRejeitada[] = {
    {2, u"AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {4, u"SIGLA DO ESTADO INVÁLIDA"},
    {5, u"DATA DE VENCIMENTO INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {6, u"VALOR DO TÍTULO COM OUTRA ALTERAÇÃO SIMULTÂNEA"},
    {8, u"NOME DO SACADO COM O MESMO CONTEÚDO"},
    {9, u"AGÊNCIA/CONTA INCORRETA"},
    {11, u"CEP INVÁLIDO"},
    {12, u"NÚMERO DE INSCRIÇÃO INVÁLIDO DO SACADOR AVALISTA"},
    {13, u"SEU NÚMERO COM O MESMO CONTEÚDO"},
    {16, u"ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADA"},
    {20, u"ESPÉCIE INVÁLIDA"},
    {21, u"AGÊNCIA COBRADORA NÃO CONSTA NO CADASTRO DE DEPOSITÁRIA OU EM ENCERRAMENTO"},
    {23, u"DATA DE EMISSÃO DO TÍTULO INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {41, u"CAMPO NÃO PERMITIDO PARA ESTA CARTEIRA"},
    {42, u"CÓDIGO DE INSCRIÇÃO COM O MESMO CONTEÚDO"},
    {43, u"DATA DE EMISSÃO INVÁLIDA"},
    {53, u"TAXA DE FINANCIAMENTO INVÁLIDA"},
    {57, u"PRAZO DE VENCIMENTO INFERIOR A 15 DIAS"},
    {60, u"VALOR DE IOF - ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE N.S. - MOEDA VARIÁVEL"},
    {61, u"TÍTULO JÁ BAIXADO OU LIQUIDADO OU NÃO EXISTE TÍTULO CORRESPONDENTE NO SISTEMA"},
    {66, u"ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE NOTAS DE SEGUROS - MOEDA VARIÁVEL"},
    {67, u"NOME INVÁLIDO DO SACADOR AVALISTA"},
    {72, u"ENDEREÇO INVÁLIDO - SACADOR AVALISTA"},
    {73, u"BAIRRO INVÁLIDO - SACADOR AVALISTA"},
    {74, u"CIDADE INVÁLIDA - SACADOR AVALISTA"},
    {75, u"SIGLA DO ESTADO INVÁLIDA - SACADOR AVALISTA"},
    {76, u"CEP INVÁLIDO - SACADOR AVALISTA"},
    {81, u"ALTERAÇÃO BLOQUEADA - TÍTULO COM NEGATIVAÇÃO EXPRESSA OU PROTESTO"},
    {87, u"ALTERAÇÃO BLOQUEADA - TÍTULO COM RATEIO DE CRÉDITO"},
};

// Code 4 shows why this group stands alone: here it is a number repeated within one movement,
// while in MotivosAlteracaoRejeitada and MotivosRegistroRecusado the same 4 is an invalid state
// abbreviation.
constexpr TMotivo MotivosBaixaRejeitada[] = {
    {1, u"CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"},
    {4, u"NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
    {5, u"SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {6, u"SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {7, u"COBRANÇA PRAZO CURTO - SOLICITAÇÃO DE BAIXA P/ TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {8, u"SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
    {10, u"VALOR DO TITULO FAZ PARTE DE GARANTIA DE EMPRESTIMO"},
    {11, u"PAGO ATRAVÉS DO SISPAG POR CRÉDITO EM C/C E NÃO BAIXADO"},
};

// Whether the cheque may be presented again is stated only at the end of each text, as SIM or NÃO;
// no separate field holds it. Long texts are split into adjacent literals, which the compiler
// joins without adding anything, so the blank at the end of the first piece is needed. Texts 43
// and 49 refer to other codes of this same table by number.
constexpr TMotivo MotivosChequeDevolvido[] = {
    {11, u"CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {12, u"CHEQUE SEM FUNDOS - SEGUNDA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO "},
    {13, u"CONTA ENCERRADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {14, u"PRÁTICA ESPÚRIA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {20, u"FOLHA DE CHEQUE CANCELADA POR SOLICITAÇÃO DO CORRENTISTA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {21, u"CONTRA-ORDEM (OU REVOGAÇÃO) OU OPOSIÇÃO (OU SUSTAÇÃO) AO PAGAMENTO PELO EMITENTE OU PELO PORTADOR - "
         u"PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {22, u"DIVERGÊNCIA OU INSUFICIÊNCIA DE ASSINATURA - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {23, u"CHEQUES EMITIDOS POR ENTIDADES E ÓRGÃOS DA ADMINISTRAÇÃO PÚBLICA FEDERAL DIRETA E INDIRETA - "
         u"PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {24, u"BLOQUEIO JUDICIAL OU DETERMINAÇÃO DO BANCO CENTRAL DO BRASIL - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {25, u"CANCELAMENTO DE TALONÁRIO PELO BANCO SACADO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {28, u"CONTRA-ORDEM (OU REVOGAÇÃO) OU OPOSIÇÃO (OU SUSTAÇÃO) AO PAGAMENTO OCASIONADA POR FURTO OU ROUBO - "
         u"PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {29, u"CHEQUE BLOQUEADO POR FALTA DE CONFIRMAÇÃO DO RECEBIMENTO DO TALONÁRIO PELO CORRENTISTA - "
         u"PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {30, u"FURTO OU ROUBO DE MALOTES - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {31, u"ERRO FORMAL (SEM DATA DE EMISSÃO, COM O MÊS GRAFADO NUMERICAMENTE, AUSÊNCIA DE ASSINATURA, NÃO REGISTRO "
         u"DO VALOR POR EXTENSO) - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {32, u"AUSÊNCIA OU IRREGULARIDADE NA APLICAÇÃO DO CARIMBO DE COMPENSAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {33, u"DIVERGÊNCIA DE ENDOSSO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {34, u"CHEQUE APRESENTADO POR ESTABELECIMENTO BANCÁRIO QUE NÃO O INDICADO NO CRUZAMENTO EM PRETO, SEM O "
         u"ENDOSSO-MANDATO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {35, u"CHEQUE FRAUDADO, EMITIDO SEM PRÉVIO CONTROLE OU RESPONSABILIDADE DO ESTABELECIMENTO BANCÁRIO, OU AINDA "
         u"COM ADULTERAÇÃO DA PRAÇA SACADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {36, u"CHEQUE EMITIDO COM MAIS DE UM ENDOSSO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {40, u"MOEDA INVÁLIDA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {41, u"CHEQUE APRESENTADO A BANCO QUE NÃO O SACADO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {42, u"CHEQUE NÃO COMPENSÁVEL NA SESSÃO OU SISTEMA DE COMPENSAÇÃO EM QUE FOI APRESENTADO - "
         u"PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {43, u"CHEQUE DEVOLVIDO ANTERIORMENTE PELOS MOTIVOS 21, 22, 23, 24, 31 OU 34, PERSISTINDO O MOTIVO DA "
         u"DEVOLUÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {44, u"CHEQUE PRESCRITO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {45, u"CHEQUE EMITIDO POR ENTIDADE OBRIGADA A EMITIR ORDEM BANCÁRIA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {48, u"CHEQUE DE VALOR SUPERIOR AO ESTABELECIDO, EMITIDO SEM A IDENTIFICAÇÃO DO BENEFICIÁRIO - "
         u"PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {49, u"REMESSA NULA, CARACTERIZADA PELA REAPRESENTAÇÃO DE CHEQUE DEVOLVIDO PELOS MOTIVOS 12, 13, 14, 20, 25, "
         u"28, 30, 35, 43, 44 E 45 - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
};

// Code 16 nearly repeats the text of 16 in MotivosAlteracaoRejeitada, but the wording is not
// identical and codes 41 and 42 mean something else there, so the group keeps its own list.
constexpr TMotivo MotivosCobrancaContratual[] = {
    {16, u"ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
    {40, u"NÃO APROVADA DEVIDO AO IMPACTO NA ELEGIBILIDADE DE GARANTIAS"},
    {41, u"AUTOMATICAMENTE REJEITADA"},
    {42, u"CONFIRMA RECEBIMENTO DE INSTRUÇÃO – PENDENTE DE ANÁLISE"},
};

// Used by two occurrence types, RetornoRegistroRecusado and RetornoEntradaRejeitadaCarne, so a
// change here alters the texts of both. The texts name the field first and the problem after the
// dash. They cannot serve as keys: 4 and 93 have the same text, so the code is not recoverable
// from it.
constexpr TMotivo MotivosRegistroRecusado[] = {
    {3, u"AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {4, u"ESTADO -SIGLA DO ESTADO INVÁLIDA"},
    {5, u"DATA VENCIMENTO -PRAZO DA OPERAÇÃO MENOR QUE PRAZO MÍNIMO OU MAIOR QUE O MÁXIMO"},
    {7, u"VALOR DO TÍTULO -VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
    {8, u"NOME DO SACADO -NÃO INFORMADO OU DESLOCADO"},
    {9, u"AGENCIA/CONTA -AGÊNCIA ENCERRADA"},
    {10, u"LOGRADOURO -NÃO INFORMADO OU DESLOCADO"},
    {11, u"CEP -CEP NÃO NUMÉRICO OU CEP INVÁLIDO"},
    {12, u"SACADOR / AVALISTA -NOME NÃO INFORMADO OU DESLOCADO (BANCOS CORRESPONDENTES)"},
    {13, u"ESTADO/CEP -CEP INCOMPATÍVEL COM A SIGLA DO ESTADO"},
    {14, u"NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {15, u"NOSSO NÚMERO -NOSSO NÚMERO EM DUPLICIDADE NO MESMO MOVIMENTO"},
    {18, u"DATA DE ENTRADA -DATA DE ENTRADA INVÁLIDA PARA OPERAR COM ESTA CARTEIRA"},
    {19, u"OCORRÊNCIA -OCORRÊNCIA INVÁLIDA"},
    {21, u"AG. COBRADORA -CARTEIRA NÃO ACEITA DEPOSITÁRIA CORRESPONDENTE OU AGÊNCIA COBRADORA NÃO CONSTA NO "
         u"CADASTRO OU EM ENCERRAMENTO"},
    {22, u"CARTEIRA -CARTEIRA NÃO PERMITIDA (NECESSÁRIO CADASTRAR FAIXA LIVRE)"},
    {26, u"AGÊNCIA/CONTA -AGÊNCIA/CONTA NÃO LIBERADA PARA OPERAR COM COBRANÇA"},
    {27, u"CNPJ INAPTO -CNPJ DO CEDENTE INAPTO"},
    {29, u"CÓDIGO EMPRESA -CATEGORIA DA CONTA INVÁLIDA"},
    {30, u"ENTRADA BLOQUEADA -ENTRADAS BLOQUEADAS, CONTA SUSPENSA EM COBRANÇA"},
    {31, u"AGÊNCIA/CONTA -CONTA NÃO TEM PERMISSÃO PARA PROTESTAR (CONTATE SEU GERENTE)"},
    {35, u"VALOR DO IOF -IOF MAIOR QUE 5%"},
    {36, u"QTDADE DE MOEDA -QUANTIDADE DE MOEDA INCOMPATÍVEL COM VALOR DO TÍTULO"},
    {37, u"CNPJ/CPF DO SACADO -NÃO NUMÉRICO OU IGUAL A ZEROS"},
    {42, u"NOSSO NÚMERO -NOSSO NÚMERO FORA DE FAIXA"},
    {52, u"AG. COBRADORA -EMPRESA NÃO ACEITA BANCO CORRESPONDENTE"},
    {53, u"AG. COBRADORA -EMPRESA NÃO ACEITA BANCO CORRESPONDENTE - COBRANÇA MENSAGEM"},
    {54, u"DATA DE VENCTO -BANCO CORRESPONDENTE - TÍTULO COM VENCIMENTO INFERIOR A 15 DIAS"},
    {55, u"DEP/BCO CORRESP -CEP NÃO PERTENCE À DEPOSITÁRIA INFORMADA"},
    {56, u"DT VENCTO/BCO CORRESP -VENCIMENTO SUPERIOR A 180 DIAS DA DATA DE ENTRADA"},
    {57, u"DATA DE VENCTO -CEP SÓ DEPOSITÁRIA BCO DO BRASIL COM VENCIMENTO INFERIOR A 8 DIAS"},
    {60, u"ABATIMENTO -VALOR DO ABATIMENTO INVÁLIDO"},
    {61, u"JUROS DE MORA -JUROS DE MORA MAIOR QUE O PERMITIDO"},
    {62, u"DESCONTO -VALOR DO DESCONTO MAIOR QUE VALOR DO TÍTULO"},
    {63, u"DESCONTO DE ANTECIPAÇÃO -VALOR DA IMPORTÂNCIA POR DIA DE DESCONTO (IDD) NÃO PERMITIDO"},
    {64, u"DATA DE EMISSÃO -DATA DE EMISSÃO DO TÍTULO INVÁLIDA"},
    {65, u"TAXA FINANCTO -TAXA INVÁLIDA (VENDOR)"},
    {66, u"DATA DE VENCTO -INVÁLIDA/FORA DE PRAZO DE OPERAÇÃO (MÍNIMO OU MÁXIMO)"},
    {67, u"VALOR/QTIDADE -VALOR DO TÍTULO/QUANTIDADE DE MOEDA INVÁLIDO"},
    {68, u"CARTEIRA -CARTEIRA INVÁLIDA OU NÃO CADASTRADA NO INTERCÂMBIO DA COBRANÇA"},
    {69, u"CARTEIRA -CARTEIRA INVÁLIDA PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {70, u"AGÊNCIA/CONTA -CEDENTE NÃO CADASTRADO PARA FAZER RATEIO DE CRÉDITO"},
    {78, u"AGÊNCIA/CONTA -DUPLICIDADE DE AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO DE CRÉDITO"},
    {80, u"AGÊNCIA/CONTA -QUANTIDADE DE CONTAS BENEFICIÁRIAS DO RATEIO MAIOR DO QUE O PERMITIDO (MÁXIMO DE 30 "
         u"CONTAS POR TÍTULO)"},
    {81, u"AGÊNCIA/CONTA -CONTA PARA RATEIO DE CRÉDITO INVÁLIDA / NÃO PERTENCE AO ITAÚ"},
    {82, u"DESCONTO/ABATIMENTO -DESCONTO/ABATIMENTO NÃO PERMITIDO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {83, u"VALOR DO TÍTULO -VALOR DO TÍTULO MENOR QUE A SOMA DOS VALORES ESTIPULADOS PARA RATEIO"},
    {84, u"AGÊNCIA/CONTA -AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO É A CENTRALIZADORA DE CRÉDITO DO CEDENTE"},
    {85, u"AGÊNCIA/CONTA -AGÊNCIA/CONTA DO CEDENTE É CONTRATUAL / RATEIO DE CRÉDITO NÃO PERMITIDO"},
    {86, u"TIPO DE VALOR -CÓDIGO DO TIPO DE VALOR INVÁLIDO / NÃO PREVISTO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {87, u"AGÊNCIA/CONTA -REGISTRO TIPO 4 SEM INFORMAÇÃO DE AGÊNCIAS/CONTAS BENEFICIÁRIAS DO RATEIO"},
    {90, u"NRO DA LINHA -COBRANÇA MENSAGEM - NÚMERO DA LINHA DA MENSAGEM INVÁLIDO OU QUANTIDADE DE LINHAS EXCEDIDAS"},
    {91, u"DAC -DAC AGÊNCIA / CONTA CORRENTE INVÁLIDO"},
    {92, u"DAC -DAC AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO"},
    {93, u"ESTADO -SIGLA DO ESTADO INVÁLIDA"},
    {94, u"ESTADO -SIGLA DO ESTADO INCOMPATÍVEL COM O CEP DO SACADO"},
    {95, u"CEP -CEP DO SACADO NÃO NUMÉRICO OU INVÁLIDO"},
    {96, u"ENDEREÇO -ENDEREÇO / NOME / CIDADE DO SACADO INVÁLIDO"},
    {97, u"SEM MENSAGEM -COBRANÇA MENSAGEM SEM MENSAGEM (SÓ DE CAMPOS FIXOS), PORÉM COM REGISTRO DO TIPO 7 OU 8"},
    {98, u"FLASH INVÁLIDO -REGISTRO MENSAGEM SEM FLASH CADASTRADO OU FLASH INFORMADO DIFERENTE DO CADASTRADO"},
    {99, u"FLASH INVÁLIDO -CONTA DE COBRANÇA COM FLASH CADASTRADO E SEM REGISTRO DE MENSAGEM CORRESPONDENTE"},
};

// Four-digit codes are matched whole, as plain integers, exactly like the one- and two-digit codes
// of other groups; nothing splits them into parts.
constexpr TMotivo MotivosInstrucaoCancelada[] = {
    {1156, u"NÃO PROTESTAR"},
    {2261, u"DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
};

// These numbers surround the 6049 of MotivosNegativacaoInformacional, yet the lists stay separate:
// 6049 under this occurrence is not found and gives the generic text, as 6007 does under the
// informational one.
constexpr TMotivo MotivosNegativacaoRejeitada[] = {
    {6007, u"INCLUSÃO BLOQUEADA FACE A DETERMINAÇÃO JUDICIAL"},
    {6015, u"INCONSISTÊNCIAS NAS INFORMAÇÕES DE ENDEREÇO"},
    {6023, u"TÍTULO JÁ DECURSADO"},
    {6031, u"INCLUSÃO CONDICIONADA A APRESENTAÇÃO DE DOCUMENTO DE DÍVIDA"},
    {6163, u"EXCLUSÃO NÃO PERMITIDA, REGISTRO SUSPENSO"},
    {6171, u"EXCLUSÃO PARA REGISTRO INEXISTENTE"},
    {6379, u"REJEIÇÃO POR DADO(S) INCONSISTENTE(S)"},
};

// Code 1610 lies inside the number range of MotivosAlegacaoSacado but is listed only here. The
// occurrence type, not the range of the number, selects the table.
constexpr TMotivo MotivosProtestoRejeitado[] = {
    {1610, u"DOCUMENTAÇÃO SOLICITADA AO CEDENTE"},
    {3103, u"INSUFICIÊNCIA DE DADOS NO MODELO 4006"},
    {3111, u"SUSTAÇÃO SOLICITADA AG. CEDENTE"},
    {3129, u"TÍTULO NÃO ENVIADO A CARTÓRIO"},
    {3137, u"AGUARDAR UM DIA ÚTIL APÓS O VENCIMENTO PARA PROTESTAR"},
    {3145, u"DM/DMI SEM COMPROVANTE AUTENTICADO OU DECLARAÇÃO"},
    {3152, u"FALTA CONTRATO DE SERVIÇO (AG. CEDENTE: ENVIAR)"},
    {3160, u"NOME DO SACADO INCOMPLETO/INCORRETO"},
    {3178, u"NOME DO CEDENTE INCOMPLETO/INCORRETO"},
    {3186, u"NOME DO SACADOR INCOMPLETO/INCORRETO"},
    {3194, u"TÍTULO ACEITO: IDENTIFICAR ASSINANTE DO CHEQUE"},
    {3202, u"TÍTULO ACEITO: RASURADO OU RASGADO"},
    {3210, u"TÍTULO ACEITO: FALTA TÍTULO (AG. CEDENTE: ENVIAR)"},
    {3228, u"ATOS DA CORREGEDORIA ESTADUAL"},
};

// Small numbers overlap heavily with the other rejection groups. Code 10, for example, is here an
// abatement equal to or above the title's value, whereas for a rejected write-off it is a title
// that is part of a loan guarantee.
constexpr TMotivo MotivosInstrucaoRejeitada[] = {
    {1, u"INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {3, u"CONTA NÃO TEM PERMISSÃO PARA PROTESTAR (CONTATE SEU GERENTE)"},
    {6, u"NOSSO NÚMERO IGUAL A ZEROS"},
    {9, u"CNPJ/CPF DO SACADOR/AVALISTA INVÁLIDO"},
    {10, u"VALOR DO ABATIMENTO IGUAL OU MAIOR QUE O VALOR DO TÍTULO"},
    {11, u"SEGUNDA INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {14, u"REGISTRO EM DUPLICIDADE"},
    {15, u"CNPJ/CPF INFORMADO SEM NOME DO SACADOR/AVALISTA"},
    {19, u"VALOR DO ABATIMENTO MAIOR QUE 90% DO VALOR DO TÍTULO"},
    {20, u"EXISTE SUSTAÇÃO DE PROTESTO PENDENTE PARA O TÍTULO"},
    {21, u"TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {22, u"TÍTULO BAIXADO OU LIQUIDADO"},
    {23, u"INSTRUÇÃO NÃO ACEITA"},
    {24, u"INSTRUÇÃO INCOMPATÍVEL – EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {25, u"INSTRUÇÃO INCOMPATÍVEL – NÃO EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {26, u"INSTRUÇÃO NÃO ACEITA POR JÁ TER SIDO EMITIDA A ORDEM DE PROTESTO AO CARTÓRIO"},
    {27, u"INSTRUÇÃO NÃO ACEITA POR NÃO TER SIDO EMITIDA A ORDEM DE PROTESTO AO CARTÓRIO"},
    {28, u"JÁ EXISTE UMA MESMA INSTRUÇÃO CADASTRADA ANTERIORMENTE PARA O TÍTULO"},
    {29, u"VALOR LÍQUIDO + VALOR DO ABATIMENTO DIFERENTE DO VALOR DO TÍTULO REGISTRADO"},
    {30, u"EXISTE UMA INSTRUÇÃO DE NÃO PROTESTAR ATIVA PARA O TÍTULO"},
    {31, u"EXISTE UMA OCORRÊNCIA DO SACADO QUE BLOQUEIA A INSTRUÇÃO"},
    {32, u"DEPOSITÁRIA DO TÍTULO = 9999 OU CARTEIRA NÃO ACEITA PROTESTO"},
    {33, u"ALTERAÇÃO DE VENCIMENTO IGUAL À REGISTRADA NO SISTEMA OU QUE TORNA O TÍTULO VENCIDO"},
    {34, u"INSTRUÇÃO DE EMISSÃO DE AVISO DE COBRANÇA PARA TÍTULO VENCIDO ANTES DO VENCIMENTO"},
    {35, u"SOLICITAÇÃO DE CANCELAMENTO DE INSTRUÇÃO INEXISTENTE"},
    {36, u"TÍTULO SOFRENDO ALTERAÇÃO DE CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {37, u"INSTRUÇÃO NÃO PERMITIDA PARA A CARTEIRA"},
    {38, u"INSTRUÇÃO NÃO PERMITIDA PARA TÍTULO COM RATEIO DE CRÉDITO"},
    {40, u"INSTRUÇÃO INCOMPATÍVEL – NÃO EXISTE INSTRUÇÃO DE NEGATIVAÇÃO EXPRESSA PARA O TÍTULO"},
    {41, u"INSTRUÇÃO NÃO PERMITIDA – TÍTULO COM ENTRADA EM NEGATIVAÇÃO EXPRESSA"},
    {42, u"INSTRUÇÃO NÃO PERMITIDA – TÍTULO COM NEGATIVAÇÃO EXPRESSA CONCLUÍDA"},
    {43, u"PRAZO INVÁLIDO PARA NEGATIVAÇÃO EXPRESSA – MÍNIMO: 02 DIAS CORRIDOS APÓS O VENCIMENTO"},
    {45, u"INSTRUÇÃO INCOMPATÍVEL PARA O MESMO TÍTULO NESTA DATA"},
    {47, u"INSTRUÇÃO NÃO PERMITIDA – ESPÉCIE INVÁLIDA"},
    {48, u"DADOS DO SACADO INVÁLIDOS (CPF / CNPJ / NOME)"},
    {49, u"DADOS DO ENDEREÇO DO SACADO INVÁLIDOS"},
    {50, u"DATA DE EMISSÃO DO TÍTULO INVÁLIDA"},
    {51, u"INSTRUÇÃO NÃO PERMITIDA – TÍTULO COM NEGATIVAÇÃO EXPRESSA AGENDADA"},
};

// A single reason still gets an array, so that it can be placed in GruposMotivos as a span and be
// searched by the same loop as the longer lists.
constexpr TMotivo MotivosNegativacaoInformacional[] = {
    {6049, u"INFORMAÇÃO DOS CORREIOS – MUDOU-SE"},
};

// A confirmed entry can carry a reason too, so a reason code alone does not signal a rejection.
// Code 3 here tells of a transfer to simple collection, while under RetornoRegistroRecusado the
// same 3 concerns the collecting branch and the CEP.
constexpr TMotivo MotivosRegistroConfirmado[] = {
    {1, u"CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
    {2, u"ESTADO COM DETERMINAÇÃO LEGAL QU EIMPEDE A INSCRIÇÃO DE INADIMPLENTES NOS CADASTROS DE PROTEÇÃO AO "
        u"CRÉDITO NO PRAZO SOLICITADO – PRAZO SUPERIOR AO SOLICITADO"},
    {3, u"BOLETO NÃO LIQUIDADO NO DESCONTO DE DUPLICATAS E TRANSFERIDO PARA COBRANÇA SIMPLES"},
};

// Ties an occurrence type to its list of reasons. CodigoMotivoToDescricao picks the group first
// and searches only inside it, which is what allows the lists to reuse numbers.
struct TGrupoMotivos {
    // May appear only once in GruposMotivos: the search stops after the first group of this type,
    // so reasons in a second group with the same type would never be read.
    T Tipo;
    // A view, not a copy: it takes its length from the array it is built from, so rows can be
    // added to a list without updating a count. The arrays are namespace constants, which keeps
    // the view valid for the whole run.
    std::span<const TMotivo> Motivos;
};

// An occurrence type missing from this list is not an error; each of its reasons then reads as the
// generic text. To give such a type its own reasons, add an array above and one row here. Two rows
// may share an array, as the two rejected-entry types do.
constexpr TGrupoMotivos GruposMotivos[] = {
    {T::RetornoAlegacaoDoSacado, MotivosAlegacaoSacado},
    {T::RetornoAlteracaoDadosRejeitados, MotivosAlteracaoRejeitada},
    {T::RetornoBaixaRejeitada, MotivosBaixaRejeitada},
    {T::RetornoChequeDevolvido, MotivosChequeDevolvido},
    {T::RetornoCobrancaContratual, MotivosCobrancaContratual},
    {T::RetornoEntradaRejeitadaCarne, MotivosRegistroRecusado},
    {T::RetornoRegistroRecusado, MotivosRegistroRecusado},
    {T::RetornoInstrucaoCancelada, MotivosInstrucaoCancelada},
    {T::RetornoInstrucaoNegativacaoExpressaRejeitada, MotivosNegativacaoRejeitada},
    {T::RetornoInstrucaoProtestoRejeitadaSustadaOuPendente, MotivosProtestoRejeitado},
    {T::RetornoInstrucaoRejeitada, MotivosInstrucaoRejeitada},
    {T::RetornoNegativacaoExpressaInformacional, MotivosNegativacaoInformacional},
    {T::RetornoRegistroConfirmado, MotivosRegistroConfirmado},
};

// A payment channel of a settlement, keyed by a short text instead of a number because the codes
// mix letters and digits.
struct TMeioLiquidacao {
    // Must be in upper case and without blanks, since MeioLiquidacaoToDescricao normalises its
    // argument that way before an exact comparison. Plain ASCII is expected, as the comparison
    // reads it as Latin-1.
    const char* Codigo;
    // Stored as UTF-16 because the texts contain accents and long dashes, while the code beside it
    // needs neither.
    const char16_t* Texto;
};

// Mind the look-alikes: "AO" ends in the letter O, but "B0" and "Q0" end in the digit zero, and
// the comparison does not treat them as equal. The order of rows has no effect on the result,
// because each code occurs once.
constexpr TMeioLiquidacao MeiosLiquidacao[] = {
    {"AA", u"CAIXA ELETRÔNICO BANCO ITAÚ"},
    {"AC", u"PAGAMENTO EM CARTÓRIO AUTOMATIZADO"},
    {"AO", u"ACERTO ONLINE"},
    {"BC", u"BANCOS CORRESPONDENTES"},
    {"BF", u"ITAÚ BANKFONE"},
    {"BL", u"ITAÚ BANKLINE"},
    {"B0", u"OUTROS BANCOS – RECEBIMENTO OFF-LINE"},
    {"B1", u"OUTROS BANCOS – PELO CÓDIGO DE BARRAS"},
    {"B2", u"OUTROS BANCOS – PELA LINHA DIGITÁVEL"},
    {"B3", u"OUTROS BANCOS – PELO AUTO ATENDIMENTO"},
    {"B4", u"OUTROS BANCOS – RECEBIMENTO EM CASA LOTÉRICA"},
    {"B5", u"OUTROS BANCOS – CORRESPONDENTE"},
    {"B6", u"OUTROS BANCOS – TELEFONE"},
    {"B7", u"OUTROS BANCOS – ARQUIVO ELETRÔNICO"},
    {"CC", u"AGÊNCIA ITAÚ – COM CHEQUE DE OUTRO BANCO ou (CHEQUE ITAÚ)"},
    {"CI", u"CORRESPONDENTE ITAÚ"},
    {"CK", u"SISPAG – SISTEMA DE CONTAS A PAGAR ITAÚ"},
    {"CP", u"AGÊNCIA ITAÚ – POR DÉBITO EM CONTA CORRENTE, CHEQUE ITAÚ OU DINHEIRO"},
    {"DG", u"AGÊNCIA ITAÚ – CAPTURADO EM OFF-LINE"},
    {"LC", u"PAGAMENTO EM CARTÓRIO DE PROTESTO COM CHEQUE"},
    {"EA", u"TERMINAL DE CAIXA"},
    {"Q0", u"AGENDAMENTO – PAGAMENTO AGENDADO VIA BANKLINE OU OUTRO CANAL ELETRÔNICO E LIQUIDADO NA DATA INDICADA"},
    {"RA", u"DIGITAÇÃO – REALIMENTAÇÃO AUTOMÁTICA"},
    {"ST", u"PAGAMENTO VIA SELTEC"},
};

// Shared by both directions: CodigoOcorrenciaToTipo needs the types of the row and
// TipoOcorrenciaToDescricao its text. The result points into the constant table, so callers must
// not free it, and it is null when no row has the code.
const TOcorrencia* OcorrenciaDoCodigo(int Codigo) {
    // The member pointer names the field to compare, which lets the same helper search this table
    // by code and the inverse tables by type.
    return KitBoletoOcorrencias::Procurar(Ocorrencias, &TOcorrencia::Codigo, Codigo);
}

// Looks up one inverse table. Taking a span lets arrays of different lengths, such as So240 with
// one row and So400 with nine, pass through the same function.
int CodigoDoTipo(std::span<const TTipoCodigo> Tabela, T Tipo) {
    const TTipoCodigo* item = KitBoletoOcorrencias::Procurar(Tabela, &TTipoCodigo::Tipo, Tipo);
    // Zero stands for "not in this table" and makes the caller go on to its next source, which
    // works because no row uses zero as a code.
    return item ? item->Codigo : 0;
}

} // namespace KitBancoItauOcorrencias_impl

namespace itauOc = KitBancoItauOcorrencias_impl;

// Reads a return code according to the layout in use. The conversion loses information: in the 240
// layout 59 becomes RetornoOutrasOcorrencias, and TipoOcorrenciaToCodigo turns that into "49", not
// back into "59". A caller that needs the original number has to keep it.
TKitTipoOcorrencia TKitBancoItau::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    const itauOc::TOcorrencia* o = itauOc::OcorrenciaDoCodigo(CodOcorrencia);
    // A code outside the table, such as 22, gets the same type as a known code without a meaning
    // in this layout, so the result does not tell the two cases apart.
    if (!o)
        return TKitTipoOcorrencia::RetornoOutrasOcorrencias;
    // Only c240 selects the 240 column; any other layout value takes the 400 one. Code 94 is thus
    // RetornoConfirmaRecebimentoInstrucaoNaoNegativar with c240 and RetornoOutrasOcorrencias
    // otherwise.
    return LayoutRemessa() == c240 ? o->Tipo240 : o->Tipo400;
}

// Finds the code in three steps, each tried only if the one before left zero: the rows shared by
// both layouts, then Ambos, then the table of the current layout. RetornoChequeDevolvido in the
// 400 layout fails the first two and gets 69 from So400.
QString TKitBancoItau::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    // Matters only for the last step; the shared rows and Ambos give the same code whatever the
    // layout.
    const bool cnab240 = LayoutRemessa() == c240;
    // Only the rows both layouts agree on invert plainly; the others are
    // listed apart, so "Retorno Outras Ocorrencias" stays 49.
    int codigo = 0;
    // Without the equality test, RetornoOutrasOcorrencias would already match the 240 side of row
    // 7 and come out as 7. With it, the first row that qualifies for that type is 49.
    for (const itauOc::TOcorrencia& o : itauOc::Ocorrencias)
        if (o.Tipo400 == o.Tipo240 && o.Tipo400 == TipoOcorrencia) {
            // Taking the first match means that if a type were given to two shared rows, the one
            // higher in the table would supply the code.
            codigo = o.Codigo;
            break;
        }
    // Covers the types of rows 74 and 75 that differ from their 400 counterparts.
    // RetornoInstrucaoNegativacaoExpressaRejeitada is passed over by the loop above and gets 74
    // here, in either layout.
    if (codigo == 0)
        codigo = itauOc::CodigoDoTipo(itauOc::Ambos, TipoOcorrencia);
    // The explicit spans are required: the two arrays have different lengths, and in a conditional
    // expression they would decay to bare pointers, losing the size that CodigoDoTipo needs.
    if (codigo == 0)
        codigo = itauOc::CodigoDoTipo(cnab240 ? std::span<const itauOc::TTipoCodigo>(itauOc::So240)
                                              : std::span<const itauOc::TTipoCodigo>(itauOc::So400),
                                      TipoOcorrencia);
    // A type without a code in this layout yields "02", which is also the regular code of
    // RetornoRegistroConfirmado. The result is therefore never empty, and a caller cannot
    // recognise the fallback from the string alone. Found codes are padded to at least two
    // characters.
    return codigo == 0 ? QStringLiteral("02") : KitBoletoUtil::PadLeft(IntToStr(codigo), 2);
}

// Goes from type to code to row rather than searching for the type directly, so the text always
// belongs to the code that TipoOcorrenciaToCodigo reports, including its choice of 49 for
// RetornoOutrasOcorrencias and its fallback "02".
QString TKitBancoItau::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    // The code comes back as a padded string and is turned into a number again for the lookup. The
    // default of zero matches no row, so a string that could not be converted would end in the
    // empty result below.
    const itauOc::TOcorrencia* o = itauOc::OcorrenciaDoCodigo(StrToIntDef(TipoOcorrenciaToCodigo(TipoOcorrencia), 0));
    if (!o)
        return QString();
    // Uses the same layout test as the code lookup, so that code and text come from the same
    // column of the table.
    const char16_t* texto = LayoutRemessa() == c240 ? o->Texto240 : o->Texto400;
    // A null text marks a layout without wording for the code, as in the 240 column of the
    // ITAU_SO400 rows; it is passed on as an empty string and not replaced by the text of the
    // other layout.
    return texto ? QString::fromUtf16(texto) : QString();
}

// Selects the reason list by occurrence type, then the text by code. The layout plays no part, so
// both layouts share the same reason texts. Code 11 gives "CEP INVÁLIDO" with
// RetornoAlteracaoDadosRejeitados, a bounced cheque with RetornoChequeDevolvido, and the generic
// text with RetornoLiquidado, which has no group.
QString TKitBancoItau::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    for (const itauOc::TGrupoMotivos& grupo : itauOc::GruposMotivos) {
        if (grupo.Tipo != TipoOcorrencia)
            continue;
        // A plain scan in table order; the lists need not be sorted, though a code entered twice
        // in one list would only ever show its first text.
        for (const itauOc::TMotivo& motivo : grupo.Motivos)
            if (motivo.Codigo == CodMotivo)
                return QString::fromUtf16(motivo.Texto);
        // The right group was found but lacks the code. Leaving the loop here sends the code to
        // the generic text and keeps it from being looked for under another occurrence, where the
        // number could mean something else.
        break;
    }
    // Reached in two cases, an occurrence without a group and a code missing from its group. The
    // number is handed over so that the text can still show which reason was received, and the
    // result is not blank as it is for an unknown payment channel.
    return KitBoletoOcorrencias::OutrosMotivos(CodMotivo);
}

// Translates the channel code of a settlement. Unlike the reasons, an unknown code has no generic
// text, so the caller gets an empty string and must decide what to show.
QString TKitBancoItau::MeioLiquidacaoToDescricao(const QString& Codigo) {
    // Fields cut from fixed-width records can carry blanks, and the comparison below is exact and
    // case-sensitive. After this step " bl " becomes "BL" and finds "ITAÚ BANKLINE".
    const QString codigo = UpperCase(Trim(Codigo));
    for (const itauOc::TMeioLiquidacao& meio : itauOc::MeiosLiquidacao)
        if (codigo == QLatin1String(meio.Codigo))
            return QString::fromUtf16(meio.Texto);
    // Also the result for an empty or blank code, since no row of the table has an empty key.
    return QString();
}
