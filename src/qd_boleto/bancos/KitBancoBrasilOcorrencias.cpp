// The Banco do Brasil code tables: return occurrences and their texts,
// remittance codes and the reasons of a return line, by CNAB layout.
#include "KitBancoBrasil.h"

#include "KitBoletoOcorrencias.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>

#include <span>

namespace KitBancoBrasilOcorrencias_impl {

using T = TKitTipoOcorrencia;

// One type and code pair, used by two families of tables. The TipoCodigo tables are searched by
// Tipo through PorTipo, the CodigoTipo tables by Codigo through PorCodigo. The searched field has
// to be unique within its table; the other one may repeat, and may repeat between a layout table
// and its common table.
struct TTipoCodigo {
    T Tipo;
    // Kept as a number, so the lookups do not depend on leading zeros. The two-character form is
    // made only when TipoOcorrenciaToCodigo returns it.
    int Codigo;
};

// One row of a text table, for occurrences and for reasons alike. Only Codigo takes part in the
// search; a number at the start of Texto is plain display text and has to be typed into the row by
// hand.
struct TTexto {
    int Codigo;
    // Points to a string literal, so it lives as long as the program and nobody frees it. The
    // accented letters and long dashes come out right only while the literals are compiled as
    // UTF-8, because each reader converts them with QString::fromUtf8.
    const char* Texto;   // UTF-8
};

// Type to return code: the layout's table, then the common one.
constexpr TTipoCodigo TipoCodigo240[] = {
    {T::RetornoRegistroRecusado, 3},
    {T::RetornoTransferenciaCarteiraEntrada, 4},
    {T::RetornoTransferenciaCarteiraBaixa, 5},
    {T::RetornoBaixaAutomatica, 9},
    {T::RetornoBaixadoFrancoPagamento, 15},
    {T::RetornoLiquidadoSemRegistro, 17},
    {T::RetornoRecebimentoInstrucaoSustarProtesto, 20},
    {T::RetornoRetiradoDeCartorio, 24},
    {T::RetornoBaixaPorProtesto, 25},
    {T::RetornoInstrucaoRejeitada, 26},
    {T::RetornoAlteracaoUsoCedente, 27},
    {T::RetornoDebitoTarifas, 28},
    {T::RetornoOcorrenciasDoSacado, 29},
    {T::RetornoAlteracaoDadosRejeitados, 30},
    {T::RetornoChequePendenteCompensacao, 50},
    {T::RetornoInclusaoDeNegativacao, 85},
    {T::RetornoExclusaoDeNegativacao, 86},
};
// Searched before TipoCodigoComum when the layout is not c240. The same type can have another code
// here than in the 240 table: RetornoLiquidadoSemRegistro is 5 here and 17 there, so a type with
// differing codes belongs in the layout tables and not in the common one.
constexpr TTipoCodigo TipoCodigo400[] = {
    {T::RetornoComandoRecusado, 3},
    {T::RetornoLiquidadoSemRegistro, 5},
    {T::RetornoLiquidadoPorConta, 7},
    {T::RetornoLiquidadoSaldoRestante, 8},
    {T::RetornoBaixaSolicitada, 10},
    {T::RetornoLiquidadoEmCartorio, 15},
    {T::RetornoConfirmacaoAlteracaoJurosMora, 16},
    {T::RetornoDebitoEmConta, 20},
    {T::RetornoNomeSacadoAlterado, 21},
    {T::RetornoEnderecoSacadoAlterado, 22},
    {T::RetornoEncaminhadoACartorio, 23},
    {T::RetornoProtestoSustado, 24},
    {T::RetornoJurosDispensados, 25},
    {T::RetornoManutencaoTituloVencido, 28},
    {T::RetornoDescontoConcedido, 31},
    {T::RetornoDescontoCancelado, 32},
    {T::RetornoDescontoRetificado, 33},
    {T::RetornoAlterarDataDesconto, 34},
    {T::RetornoRecebimentoInstrucaoAlterarJuros, 35},
    {T::RetornoRecebimentoInstrucaoDispensarJuros, 36},
    {T::RetornoDispensarIndexador, 37},
    {T::RetornoDispensarPrazoLimiteRecebimento, 38},
    {T::RetornoAlterarPrazoLimiteRecebimento, 39},
    {T::RetornoAcertoControleParticipante, 41},
    {T::RetornoTituloPagoEmCheque, 46},
    {T::RetornoTipoCobrancaAlterado, 72},
    {T::RetornoInclusaoDeNegativacao, 85},
    {T::RetornoExclusaoDeNegativacao, 86},
    {T::RetornoDespesasProtesto, 96},
    {T::RetornoDespesasSustacaoProtesto, 97},
    {T::RetornoDebitoCustasAntecipadas, 98},
};
// Reached only when the layout's table has no row for the type, so a layout row overrides a row
// here. RetornoRegistroConfirmado has no row in these tables; its code 2 comes from the default in
// TipoOcorrenciaToCodigo.
constexpr TTipoCodigo TipoCodigoComum[] = {
    {T::RetornoLiquidado, 6},
    {T::RetornoBaixaAutomatica, 9},
    {T::RetornoTituloEmSer, 11},
    {T::RetornoAbatimentoConcedido, 12},
    {T::RetornoAbatimentoCancelado, 13},
    {T::RetornoVencimentoAlterado, 14},
    {T::RetornoRecebimentoInstrucaoProtestar, 19},
    {T::RetornoEntradaEmCartorio, 23},
    {T::RetornoChequeDevolvido, 44},
};
// Occurrence texts by code.
constexpr TTexto Textos240[] = {
    {2, "02 – Entrada confirmada"},
    {3, "03 – Entrada Rejeitada"},
    {4, "04 – Transferência de Carteira/Entrada"},
    {5, "05 – Transferência de Carteira/Baixa"},
    {6, "06 – Liquidação"},
    {9, "09 – Baixa"},
    {11, "11 – Títulos em Carteira (em ser)"},
    {12, "12 – Confirmação Recebimento Instrução de Abatimento"},
    {13, "13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, "14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, "15 – Franco de Pagamento"},
    {17, "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, "19 – Confirmação Recebimento Instrução de Protesto"},
    {20, "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, "23 – Remessa a Cartório"},
    {24, "24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, "25 – Protestado e Baixado"},
    {26, "26 – Instrução Rejeitada"},
    {27, "27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {28, "28 – Débito de Tarifas/Custas"},
    {29, "29 – Ocorrências do Sacado"},
    {30, "30 – Alteração de Dados Rejeitada"},
    {44, "44 – Título pago com cheque devolvido"},
    {50, "50 – Título pago com cheque pendente de compensação"},
    {85, "85 – Inclusão de Negativação"},
    {86, "86 – Exclusão de Negativação"},
};
// Keyed by code, so types that share a code share the text: in this layout
// RetornoEncaminhadoACartorio and RetornoEntradaEmCartorio both give 23 and read the same line.
// The layouts need separate text tables because codes differ in meaning: 15 is "Franco de
// Pagamento" in 240 and "Liquidação em Cartório" here. A code added to TipoCodigo400 or
// TipoCodigoComum needs a row here too, or its description is empty.
constexpr TTexto Textos400[] = {
    {2, "02-Confirmação de Entrada de Título"},
    {3, "03-Comando recusado"},
    {5, "05-Liquidado sem registro"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação por Conta"},
    {8, "08-Liquidação por Saldo"},
    {9, "09-Baixa de Título"},
    {10, "10-Baixa Solicitada"},
    {11, "11-Titulos em Ser"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Alteração de Vencimento do Titulo"},
    {15, "15-Liquidação em Cartório"},
    {16, "16-Confirmação de alteração de juros de mora"},
    {17, "17-Liquidação Após Baixa ou Liquidação de Título Não Registrado"},
    {19, "19-Confirmação de recebimento de instruções para protesto"},
    {20, "20-Débito em Conta"},
    {21, "21-Alteração do Nome do Sacado"},
    {22, "22-Alteração do Endereço do Sacado"},
    {23, "23-Indicação de encaminhamento a cartório"},
    {24, "24-Sustar Protesto"},
    {25, "25-Dispensar Juros"},
    {26, "26-Alteração do número do título dado pelo Cedente (Seu número) - 10 e 15 posições"},
    {28, "28-Manutenção de titulo vencido"},
    {31, "31-Conceder desconto"},
    {32, "32-Não conceder desconto"},
    {33, "33-Retificar desconto"},
    {34, "34-Alterar data para desconto"},
    {35, "35-Cobrar multa"},
    {36, "36-Dispensar multa"},
    {37, "37-Dispensar indexador"},
    {38, "38-Dispensar prazo limite para recebimento"},
    {39, "39-Alterar prazo limite para recebimento"},
    {41, "41-Alteração do número do controle do participante (25 posições)"},
    {44, "44-Título pago com cheque devolvido"},
    {46, "46-Título pago com cheque, aguardando compensação"},
    {72, "72-Alteração de tipo de cobrança"},
    {85, "85 – Inclusão de Negativação"},
    {86, "86 – Exclusão de Negativação"},
    {96, "96-Despesas de Protesto"},
    {97, "97-Despesas de Sustação de Protesto"},
    {98, "98-Débito de Custas Antecipadas"},
};
// Return code to type; not the inverse of the tables above (17, 21, 22, 46).
constexpr TTipoCodigo CodigoTipo240[] = {
    {T::RetornoRegistroRecusado, 3},
    {T::RetornoTransferenciaCarteiraEntrada, 4},
    {T::RetornoTransferenciaCarteiraBaixa, 5},
    {T::RetornoBaixadoFrancoPagamento, 15},
    {T::RetornoLiquidadoSemRegistro, 17},
    {T::RetornoRecebimentoInstrucaoSustarProtesto, 20},
    {T::RetornoRetiradoDeCartorio, 24},
    {T::RetornoBaixaPorProtesto, 25},
    {T::RetornoInstrucaoRejeitada, 26},
    {T::RetornoAlteracaoUsoCedente, 27},
    {T::RetornoDebitoTarifas, 28},
    {T::RetornoOcorrenciasDoSacado, 29},
    {T::RetornoAlteracaoDadosRejeitados, 30},
    {T::RetornoChequePendenteCompensacao, 50},
    {T::RetornoInclusaoDeNegativacao, 85},
    {T::RetornoExclusaoDeNegativacao, 86},
};
// Searched before CodigoTipoComum when the layout is not c240. Code 21 shows why the two
// directions are kept as separate tables: RetornoNomeSacadoAlterado is written as 21, but 21 is
// read as RetornoRecebimentoInstrucaoAlterarNomeSacado. The type chosen here also decides which
// reason table applies later, so changing a row can change the reason texts of that code.
constexpr TTipoCodigo CodigoTipo400[] = {
    {T::RetornoComandoRecusado, 3},
    {T::RetornoLiquidadoSemRegistro, 5},
    {T::RetornoLiquidadoPorConta, 7},
    {T::RetornoLiquidadoSaldoRestante, 8},
    {T::RetornoBaixaSolicitada, 10},
    {T::RetornoLiquidadoEmCartorio, 15},
    {T::RetornoConfirmacaoAlteracaoJurosMora, 16},
    {T::RetornoLiquidadoAposBaixaOuNaoRegistro, 17},
    {T::RetornoDebitoEmConta, 20},
    {T::RetornoRecebimentoInstrucaoAlterarNomeSacado, 21},
    {T::RetornoRecebimentoInstrucaoAlterarEnderecoSacado, 22},
    {T::RetornoEncaminhadoACartorio, 23},
    {T::RetornoProtestoSustado, 24},
    {T::RetornoJurosDispensados, 25},
    {T::RetornoManutencaoTituloVencido, 28},
    {T::RetornoDescontoConcedido, 31},
    {T::RetornoDescontoCancelado, 32},
    {T::RetornoDescontoRetificado, 33},
    {T::RetornoAlterarDataDesconto, 34},
    {T::RetornoRecebimentoInstrucaoAlterarJuros, 35},
    {T::RetornoRecebimentoInstrucaoDispensarJuros, 36},
    {T::RetornoDispensarIndexador, 37},
    {T::RetornoDispensarPrazoLimiteRecebimento, 38},
    {T::RetornoAlterarPrazoLimiteRecebimento, 39},
    {T::RetornoAcertoControleParticipante, 41},
    {T::RetornoChequePendenteCompensacao, 46},
    {T::RetornoTipoCobrancaAlterado, 72},
    {T::RetornoInclusaoDeNegativacao, 85},
    {T::RetornoExclusaoDeNegativacao, 86},
    {T::RetornoDespesasProtesto, 96},
    {T::RetornoDespesasSustacaoProtesto, 97},
    {T::RetornoDebitoCustasAntecipadas, 98},
};
// Fallback for codes that the layout's table does not hold. Code 23 is an example: in 240 it is
// found here and becomes RetornoEntradaEmCartorio, while in 400 the layout table answers first
// with RetornoEncaminhadoACartorio. Adding a code to a layout table therefore hides the row here
// for that layout only.
constexpr TTipoCodigo CodigoTipoComum[] = {
    {T::RetornoRegistroConfirmado, 2},
    {T::RetornoLiquidado, 6},
    {T::RetornoBaixaAutomatica, 9},
    {T::RetornoTituloEmSer, 11},
    {T::RetornoAbatimentoConcedido, 12},
    {T::RetornoAbatimentoCancelado, 13},
    {T::RetornoVencimentoAlterado, 14},
    {T::RetornoRecebimentoInstrucaoProtestar, 19},
    {T::RetornoEntradaEmCartorio, 23},
    {T::RetornoChequeDevolvido, 44},
};
// Reason texts, by the occurrence types that share them.
constexpr T Liquidacao240Tipos[] = {T::RetornoBaixaAutomatica, T::RetornoLiquidado, T::RetornoLiquidadoSemRegistro};
// RetornoBaixaAutomatica uses this table and Baixa240Motivos as well. Their codes do not overlap
// at present, so for that type the two tables add up: 1 is found here, 14 only there. A code put
// in both would show the text of Baixa240Motivos.
constexpr TTexto Liquidacao240Motivos[] = {
    {1, "01-Por saldo"},
    {2, "02-Parcial"},
    {3, "03-No proprio banco"},
    {4, "04-Compensacao eletronica"},
    {5, "05-Compensacao convencional"},
    {6, "06-Por meio eletronico"},
    {7, "07-Apos feriado local"},
    {8, "08-Em cartorio"},
    {9, "09-Comandada banco"},
    {10, "10-Comandada cliente arquivo"},
    {11, "11-Comandada cliente on-line"},
    {12, "12-Decurso prazo - cliente"},
    {13, "13-Decurso prazo - banco"},
    {30, "30-Liquidação no Guichê de Caixa em cheque"},
    {99, "99-Liquidado por agendamento"},
};
// Listed in both Motivos240 and Motivos400, so a change to these types or to their reasons affects
// both layouts.
constexpr T ExclusaoNegativacaoTipos[] = {T::RetornoConfirmacaoPedidoExclNegativacao, T::RetornoExclusaoDeNegativacao};
constexpr TTexto ExclusaoNegativacaoMotivos[] = {
    {1, "01-Exclusão cancelada"},
    {2, "02-Negativação excluída no agente negativador"},
    {3, "03-Negativação excluída - devolução pelos correios"},
    {4, "04-Negativação excluída - data de ocorrência decursada"},
    {5, "05-Negativação excluída - determinação judicial"},
    {6, "06-Negativação excluída - contestação do interessado"},
    {7, "07-Negativação excluída - carta não retornou do correio"},
    {8, "08-Exclusão negativação recusada - registro inexistente"},
    {15, "09-Exclusão negativação recusada - motivos diversos"},
};
// Also shared by both layouts. It stays apart from the exclusion group because the reason codes
// overlap with other meanings: 3 is "Inclusão cancelada" here, but a return by the post office for
// an exclusion.
constexpr T InclusaoNegativacaoTipos[] = {T::RetornoConfirmacaoRecebPedidoNegativacao, T::RetornoInclusaoDeNegativacao};
constexpr TTexto InclusaoNegativacaoMotivos[] = {
    {1, "01-Negativação aceita no BB"},
    {2, "02-Negativação aceita no agente negativador"},
    {3, "03-Inclusão cancelada"},
    {4, "04-Negativação recusada - pagador menor de idade"},
    {5, "05-Negativação recusada - espécie do boleto não permitida"},
    {6, "06-Negativação recusada - beneficiário não é PJ"},
    {7, "07-Negativação recusada - moeda do boleto não é Real"},
    {8, "08-Negativação recusada - endereço do pagador inválido"},
    {9, "09-Negativação recusada pelo agente negativado"},
    {10, "10-Negativação recusada - situação do boleto não permite NGTV"},
    {11, "11-Negativação recusada - cadastro do benef. desatualizado"},
    {12, "12-Negativação recusada - boleto inexistente"},
    {13, "13-Negativação recusada - pagador não identificado"},
    {14, "14-Recusa de tarifação de negativação"},
    {15, "15-Negativação recusada - motivos diversos"},
};
// Belongs to the 240 groups only. In the other layout RetornoDebitoTarifas has no group, and its
// reasons get the general fallback text.
constexpr T Tarifas240Tipos[] = {T::RetornoDebitoTarifas};
constexpr TTexto Tarifas240Motivos[] = {
    {1, "01-Tarifa de Extrato de Posição"},
    {2, "02-Tarifa de Manutenção de Título Vencido"},
    {3, "03-Tarifa de Sustação"},
    {4, "04-Tarifa de Protesto"},
    {5, "05-Tarifa de Outras Instruções"},
    {6, "06-Tarifa de Outras Ocorrências"},
    {7, "07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, "08-Custas de Protesto"},
    {9, "09-Custas de Sustação de Protesto"},
    {10, "10-Custas de Cartório Distribuidor"},
    {11, "11-Custas de Edital"},
    {12, "12-Tarifa Sobre Devolução de Título Vencido"},
    {13, "13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, "14-Tarifa Sobre Reapresentação Automática"},
    {15, "15-Tarifa Sobre Rateio de Crédito"},
    {16, "16-Tarifa Sobre Informações Via Fax"},
    {17, "17-Tarifa Sobre Prorrogação de Vencimento"},
    {18, "18-Tarifa Sobre Alteração de Abatimento/Desconto"},
    {19, "19-Tarifa Sobre Arquivo mensal (Em Ser)"},
    {20, "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
};
// Code 3 becomes this type in 240, but RetornoComandoRecusado in 400. That difference in type is
// what leads each layout to its own refusal table.
constexpr T Recusa240Tipos[] = {T::RetornoRegistroRecusado};
// The codes have gaps, such as 68 to 87, and a code in a gap gives an empty text. Rows 101 to 109
// carry no number in their text, so a caller that needs the number on screen has to show it
// separately.
constexpr TTexto Recusa240Motivos[] = {
    {1, "01-Codigo do banco invalido"},
    {2, "02-Codigo do registro detalhe invalido"},
    {3, "03-Codigo do segmento invalido"},
    {4, "04-Codigo do movimento nao permitido para carteira"},
    {5, "05-Codigo de movimento invalido"},
    {6, "06-Tipo/numero de inscricao do cedente Invalidos"},
    {7, "07-Agencia/Conta/DV invalido"},
    {8, "08-Nosso numero invalido"},
    {9, "09-Nosso numero duplicado"},
    {10, "10-Carteira invalida"},
    {11, "11-Forma de cadastramento do titulo invalido"},
    {12, "12-Tipo de documento invalido"},
    {13, "13-Identificacao da emissao do bloqueto invalida"},
    {14, "14-Identificacao da distribuicao do bloqueto invalida"},
    {15, "15-Caracteristicas da cobranca incompativeis"},
    {16, "16-Data de vencimento invalida"},
    {17, "17-Data de vencimento anterior a data de emissao"},
    {18, "18-Vencimento fora do prazo de operacao"},
    {19, "19-Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {20, "20-Valor do titulo invalido"},
    {21, "21-Especie do titulo invalida"},
    {22, "22-Especie nao permitida para a carteira"},
    {23, "23-Aceite invalido"},
    {24, "24-Data da emissao invalida"},
    {25, "25-Data da emissao posterior a data"},
    {26, "26-Codigo de juros de mora invalido"},
    {27, "27-Valor/Taxa de juros de mora invalido"},
    {28, "28-Codigo do desconto invalido"},
    {29, "29-Valor do desconto maior ou igual ao valor do titulo "},
    {30, "30-Desconto a conceder nao confere"},
    {31, "31-Concessao de desconto - ja existe desconto anterior"},
    {32, "32-Valor do IOF invalido"},
    {33, "33-Valor do abatimento invalido"},
    {34, "34-Valor do abatimento maior ou igual ao valor do titulo"},
    {35, "35-Abatimento a conceder nao confere"},
    {36, "36-Concessao de abatimento - ja existe abatimento anterior"},
    {37, "37-Codigo para protesto invalido"},
    {38, "38-Prazo para protesto invalido"},
    {39, "39-Pedido de protesto nao permitido para o titulo"},
    {40, "40-Titulo com ordem de protesto emitida"},
    {41, "41-Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {42, "42-Codigo para baixa/devolucao invalido"},
    {43, "43-Prazo para baixa/devolucao invalido"},
    {44, "44-Codigo da moeda invalido"},
    {45, "45-Nome do sacado nao informado"},
    {46, "46-Tipo/numero de inscricao do sacado invalidos"},
    {47, "47-Endereco do sacado nao informado"},
    {48, "48-CEP invalido"},
    {49, "49-CEP sem praca de cobranca /nao localizado"},
    {50, "50-CEP referente a um Banco Correspondente"},
    {51, "51-CEP incompativel com a unidade da federacao"},
    {52, "52-Unidade da federacao invalida"},
    {53, "53-Tipo/numero de inscricao do sacador/avalista invalidos"},
    {54, "54-Sacador/Avalista nao informado"},
    {55, "55-Nosso numero no Banco Correspondente nao informado"},
    {56, "56-Codigo do Banco Correspondente nao informado"},
    {57, "57-Codigo da multa invalido"},
    {58, "58-Data da multa invalida"},
    {59, "59-Valor/Percentual da multa invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {61, "61-Alteracao da agencia cobradora/dv invalida"},
    {62, "62-Tipo de impressao invalido"},
    {63, "63-Entrada para titulo ja cadastrado"},
    {64, "64-Numero da linha invalido"},
    {65, "65-Codigo do banco para debito invalido"},
    {66, "66-Agencia/conta/DV para debito invalido"},
    {67, "67-Dados para debito incompativel com a identificacao da emissao do bloqueto"},
    {88, "88-Arquivo em duplicidade"},
    {99, "99-Contrato inexistente"},
    {101, "Rejeição da alteração do número controle do participante"},
    {102, "Rejeição da alteração dos dados do Pagador"},
    {103, "Rejeição da alteração dos dados do Sacador/avalista"},
    {104, "Pagador DDA"},
    {105, "Registro Rejeitado – Título já Liquidado"},
    {106, "Código do Convenente Inválido ou Encerrado"},
    {107, "Título já se encontra na situação Pretendida"},
    {108, "Valor do Abatimento inválido para cancelamento"},
    {109, "Não autoriza pagamento parcial"},
};
// These types are looked up in the second pass. RetornoBaixaSolicitada and RetornoDebitoEmConta
// have no group in Motivos240, so for them the first pass yields the fallback text, which stays if
// the code is missing below.
constexpr T Baixa240Tipos[] = {T::RetornoBaixaAutomatica, T::RetornoBaixaSolicitada, T::RetornoDebitoEmConta};
// Zero is a real reason here, not a mark for "none". A caller that turns a blank reason field into
// 0 gets "00-Solicitada pelo cliente" for these types.
constexpr TTexto Baixa240Motivos[] = {
    {0, "00-Solicitada pelo cliente"},
    {14, "14-Protestado"},
    {15, "15-Título Excluído"},
    {18, "18-Por alteração de carteira"},
    {19, "19-Débito automático"},
    {31, "31-Liquidado anteriormente"},
    {32, "32-Habilitado em processo"},
    {33, "33-Incobrável por nosso intermédio"},
    {34, "34-Transferido para créditos em liquidação"},
    {46, "46-Por alteração da variação"},
    {47, "47-Por alteração da variação"},
    {51, "51-Acerto"},
    {90, "90-Baixa automática"},
};
constexpr T Entrada240Tipos[] = {T::RetornoRegistroConfirmado};
// Zero is a real reason here as well. For a code outside these rows, such as 5, the result remains
// the fallback text of the first pass, since RetornoRegistroConfirmado has no group in Motivos240.
constexpr TTexto Entrada240Motivos[] = {
    {0, "00-Por meio magnético"},
    {11, "11-Por via convencional"},
    {16, "16-Por alteração do código do cedente"},
    {17, "17-Por alteração da variação"},
    {18, "18-Por alteração de carteira"},
};
// RetornoChequePendenteCompensacao is in this list because code 46 is read as that type in 400,
// which brings the reasons of such a line here. RetornoBaixaAutomatica is not in it, unlike in the
// 240 list, so in 400 its reasons get the fallback text.
constexpr T Liquidacao400Tipos[] = {T::RetornoChequePendenteCompensacao, T::RetornoLiquidado, T::RetornoLiquidadoEmCartorio, T::RetornoLiquidadoPorConta, T::RetornoLiquidadoSaldoRestante, T::RetornoLiquidadoSemRegistro};
// The numbers do not match those of the 240 table: 3 is settlement by balance here, while in 240
// that is 1 and 3 means the bank itself. The tables cannot be merged.
constexpr TTexto Liquidacao400Motivos[] = {
    {1, "01-Liquidação normal"},
    {2, "02-Liquidação parcial"},
    {3, "03-Liquidação por saldo"},
    {4, "04-Liquidação com cheque a compensar"},
    {5, "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {7, "07-Liquidação na apresentação"},
    {9, "09-Liquidação em cartório"},
};
constexpr T Recusa400Tipos[] = {T::RetornoComandoRecusado};
// Unlisted codes, such as 78, 79 and 85 to 98, give an empty text and not "99-Outros motivos";
// that row answers to code 99 alone.
constexpr TTexto Recusa400Motivos[] = {
    {1, "01-Identificação inválida"},
    {2, "02-Variação da carteira inválida"},
    {3, "03-Valor dos juros por um dia inválido"},
    {4, "04-Valor do desconto inválido"},
    {5, "05-Espécie de título inválida para carteira"},
    {6, "06-Espécie de valor variável inválido"},
    {7, "07-Prefixo da agência usuária inválido"},
    {8, "08-Valor do título/apólice inválido"},
    {9, "09-Data de vencimento inválida"},
    {10, "10-Fora do prazo"},
    {11, "11-Inexistência de margem para desconto"},
    {12, "12-O Banco não tem agência na praça do sacado"},
    {13, "13-Razões cadastrais"},
    {14, "14-Sacado interligado com o sacador"},
    {15, "15-Título sacado contra orgão do Poder Público"},
    {16, "16-Título preenchido de forma irregular"},
    {17, "17-Título rasurado"},
    {18, "18-Endereço do sacado não localizado ou incompleto"},
    {19, "19-Código do cedente inválido"},
    {20, "20-Nome/endereco do cliente não informado /ECT/"},
    {21, "21-Carteira inválida"},
    {22, "22-Quantidade de valor variável inválida"},
    {23, "23-Faixa nosso número excedida"},
    {24, "24-Valor do abatimento inválido"},
    {25, "25-Novo número do título dado pelo cedente inválido"},
    {26, "26-Valor do IOF de seguro inválido"},
    {27, "27-Nome do sacado/cedente inválido ou não informado"},
    {28, "28-Data do novo vencimento inválida"},
    {29, "29-Endereco não informado"},
    {30, "30-Registro de título já liquidado"},
    {31, "31-Numero do bordero inválido"},
    {32, "32-Nome da pessoa autorizada inválido"},
    {33, "33-Nosso número já existente"},
    {34, "34-Numero da prestação do contrato inválido"},
    {35, "35-Percentual de desconto inválido"},
    {36, "36-Dias para fichamento de protesto inválido"},
    {37, "37-Data de emissão do título inválida"},
    {38, "38-Data do vencimento anterior a data da emissão do título"},
    {39, "39-Comando de alteração indevido para a carteira"},
    {40, "40-Tipo de moeda inválido"},
    {41, "41-Abatimento não permitido"},
    {42, "42-CEP do sacado inválido /ECT/"},
    {43, "43-Codigo de unidade variavel incompativel com a data emissão do título"},
    {44, "44-Dados para debito ao sacado inválidos"},
    {45, "45-Carteira"},
    {46, "46-Convenio encerrado"},
    {47, "47-Título tem valor diverso do informado"},
    {48, "48-Motivo de baixa inválido para a carteira"},
    {49, "49-Abatimento a cancelar não consta do título"},
    {50, "50-Comando incompativel com a carteira"},
    {51, "51-Codigo do convenente inválido"},
    {52, "52-Abatimento igual ou maior que o valor do título"},
    {53, "53-Título já se encontra situação pretendida"},
    {54, "54-Título fora do prazo admitido para a conta 1"},
    {55, "55-Novo vencimento fora dos limites da carteira"},
    {56, "56-Título não pertence ao convenente"},
    {57, "57-Variação incompativel com a carteira"},
    {58, "58-Impossivel a transferencia para a carteira indicada"},
    {59, "59-Título vencido em transferencia para a carteira 51"},
    {60, "60-Título com prazo superior a 179 dias em transferencia para carteira 51"},
    {61, "61-Título já foi fichado para protesto"},
    {62, "62-Alteração da situação de debito inválida para o codigo de responsabilidade"},
    {63, "63-DV do nosso número inválido"},
    {64, "64-Título não passivel de debito/baixa - situação anormal"},
    {65, "65-Título com ordem de não protestar-não pode ser encaminhado a cartorio"},
    {66, "66-Número do documento do sacado (CNPJ/CPF) inválido"},
    {67, "67-Título/carne rejeitado"},
    {68, "68-Código/Data/Percentual de multa inválido"},
    {69, "69-Valor/Percentual de Juros Inválido"},
    {70, "70-Título já se encontra isento de juros"},
    {71, "71-Código de Juros Inválido"},
    {72, "72-Prefixo da Ag. cobradora inválido"},
    {73, "73–Numero do controle do participante inválido"},
    {74, "74–Cliente não cadastrado no CIOPE (Desconto/Vendor)"},
    {75, "75–Qtde. de dias do prazo limite p/ recebimento de título vencido inválido"},
    {76, "76–Titulo excluído automaticamente por decurso deprazo CIOPE (Desconto/Vendor)"},
    {77, "77–Titulo vencido transferido para a conta 1 – Carteira vinculada"},
    {80, "80-Nosso número inválido"},
    {81, "81-Data para concessão do desconto inválida"},
    {82, "82-CEP do sacado inválido"},
    {83, "83-Carteira/variação não localizada no cedente"},
    {84, "84-Título não localizado na existencia"},
    {99, "99-Outros motivos"},
};
constexpr T TipoCobranca400Tipos[] = {T::RetornoTipoCobrancaAlterado, T::RetornoTituloPagoEmCheque};
// Code 0 has a text of its own here, so it must reach the lookup like any other code.
constexpr TTexto TipoCobranca400Motivos[] = {
    {0, "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {52, "52-Reembolso de título vendor ou descontado"},
};

// Ties a list of types to the reason table they share. Both members are spans, which hold only a
// pointer and a length, so the arrays behind them must outlive the group. The namespace-level
// constexpr arrays do, and they must be declared above the group tables that name them.
struct TGrupoMotivos {
    std::span<const T> Tipos;
    std::span<const TTexto> Motivos;
};

// Each type occurs in just one group of this list, so the order of the groups has no effect. Keep
// it so when adding a type: a lookup returns a single group, and a second group for the same type
// would not be combined with it. Types that need two tables are handled through Motivos240Segunda.
constexpr TGrupoMotivos Motivos240[] = {
    {Liquidacao240Tipos, Liquidacao240Motivos},
    {ExclusaoNegativacaoTipos, ExclusaoNegativacaoMotivos},
    {InclusaoNegativacaoTipos, InclusaoNegativacaoMotivos},
    {Tarifas240Tipos, Tarifas240Motivos},
    {Recusa240Tipos, Recusa240Motivos},
};
// Runs after Motivos240 and wins where it holds the code.
constexpr TGrupoMotivos Motivos240Segunda[] = {
    {Baixa240Tipos, Baixa240Motivos},
    {Entrada240Tipos, Entrada240Motivos},
};
// The only reason list for layouts other than c240; there is no second pass behind it. No type
// occurs in two of its groups, which has to stay true because a lookup gives back one group.
constexpr TGrupoMotivos Motivos400[] = {
    {Liquidacao400Tipos, Liquidacao400Motivos},
    {Recusa400Tipos, Recusa400Motivos},
    {ExclusaoNegativacaoTipos, ExclusaoNegativacaoMotivos},
    {InclusaoNegativacaoTipos, InclusaoNegativacaoMotivos},
    {TipoCobranca400Tipos, TipoCobranca400Motivos},
};

// Takes the two tables as array references so that their lengths are deduced separately; A and B
// usually differ. Both tables must have the same row type E. The span returned refers to the
// caller's array and copies no rows, so it suits the static tables here but not a temporary.
template <class E, size_t A, size_t B>
std::span<const E> PorLayout(bool Cnab240, const E (&Tabela240)[A], const E (&Tabela400)[B]) {
    // Both branches are turned into spans explicitly. Arrays of different lengths are different
    // types, and a bare conditional would reduce them to pointers and lose the length.
    return Cnab240 ? std::span<const E>(Tabela240) : std::span<const E>(Tabela400);
}

// Gives null when the table has no row for the type. The callers rely on that to go on to the
// common table. The pointer refers to the static table itself.
const TTipoCodigo* PorTipo(std::span<const TTipoCodigo> Tabela, T Tipo) {
    return KitBoletoOcorrencias::Procurar(Tabela, &TTipoCodigo::Tipo, Tipo);
}

// The search in the opposite direction, for the CodigoTipo tables. Run on a TipoCodigo table it
// would compile, but give another answer for some codes: 46 in 400 would be
// RetornoTituloPagoEmCheque instead of RetornoChequePendenteCompensacao.
const TTipoCodigo* PorCodigo(std::span<const TTipoCodigo> Tabela, int Codigo) {
    return KitBoletoOcorrencias::Procurar(Tabela, &TTipoCodigo::Codigo, Codigo);
}

// Null means that the code has no row. Callers must check it before converting, because they treat
// a missing text differently: one returns an empty string, the second reason pass keeps the text
// it already has.
const char* Texto(std::span<const TTexto> Tabela, int Codigo) {
    const TTexto* linha = KitBoletoOcorrencias::Procurar(Tabela, &TTexto::Codigo, Codigo);
    return linha ? linha->Texto : nullptr;
}

// Null means that no group lists the type, which is not the same as a group that lacks the code.
// MotivoDoGrupo turns the first case into the fallback text and the second into an empty one.
const TGrupoMotivos* Grupo(std::span<const TGrupoMotivos> Grupos, T Tipo) {
    return KitBoletoOcorrencias::ProcurarGrupo(Grupos, Tipo);
}

// Empty text for a code missing from the type's table; the code and
// " - Outros Motivos" for a type without a table.
QString MotivoDoGrupo(std::span<const TGrupoMotivos> Grupos, T Tipo, int Codigo) {
    // With the 240 groups, RetornoRegistroRecusado and 48 give "48-CEP invalido"; the same type
    // with 68 finds the group but no row and gives an empty string; RetornoTituloEmSer finds no
    // group, so any code gives the fallback.
    const TGrupoMotivos* grupo = Grupo(Grupos, Tipo);
    if (!grupo)
        return KitBoletoOcorrencias::OutrosMotivos(Codigo);
    const char* texto = Texto(grupo->Motivos, Codigo);
    return texto ? QString::fromUtf8(texto) : QString();
}

} // namespace KitBancoBrasilOcorrencias_impl

namespace tb = KitBancoBrasilOcorrencias_impl;

// The answer depends on the layout in force at the time of the call, so LayoutRemessa has to be
// settled first. RetornoLiquidadoSemRegistro, for instance, resolves to 17 under c240 and to 5
// otherwise. Any layout value other than c240 is handled as 400.
QString TKitBancoBrasil::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    const bool cnab240 = LayoutRemessa() == c240;
    const tb::TTipoCodigo* linha = tb::PorTipo(tb::PorLayout(cnab240, tb::TipoCodigo240, tb::TipoCodigo400), TipoOcorrencia);
    if (!linha)
        linha = tb::PorTipo(tb::TipoCodigoComum, TipoOcorrencia);
    // "02" is the code of RetornoRegistroConfirmado and also the answer for every type without a
    // row, so a caller cannot tell from the result whether the type was known.
    return linha ? KitBoletoUtil::PadLeft(IntToStr(linha->Codigo), 2) : QStringLiteral("02");
}

// Goes from type to code and from code to text, so it inherits the default of the first step: a
// type without a row is described as code 2, a confirmed entry, and not as unknown.
QString TKitBancoBrasil::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    // The code comes back as text and must be a number again for the search. If it did not parse,
    // 0 would be used, which no occurrence text table holds, and the description would be empty.
    const int codigo = StrToIntDef(TipoOcorrenciaToCodigo(TipoOcorrencia), 0);
    // The text table must be for the same layout that produced the code. Code 20 from the 400
    // tables would otherwise read as a protest instruction instead of "20-Débito em Conta".
    const char* texto = tb::Texto(tb::PorLayout(LayoutRemessa() == c240, tb::Textos240, tb::Textos400), codigo);
    return texto ? QString::fromUtf8(texto) : QString();
}

// Layout table first, common table second, as in the opposite direction. The layout matters for
// reading too: 21 is a change of the payer's name in 400, but has no row for 240 and ends as
// RetornoOutrasOcorrencias.
TKitTipoOcorrencia TKitBancoBrasil::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    const bool cnab240 = LayoutRemessa() == c240;
    const tb::TTipoCodigo* linha = tb::PorCodigo(tb::PorLayout(cnab240, tb::CodigoTipo240, tb::CodigoTipo400), CodOcorrencia);
    if (!linha)
        linha = tb::PorCodigo(tb::CodigoTipoComum, CodOcorrencia);
    // An unknown code does not fail. RetornoOutrasOcorrencias is in no reason group, so a later
    // call to CodigoMotivoToDescricao with it gives the fallback text for any reason.
    return linha ? linha->Tipo : TKitTipoOcorrencia::RetornoOutrasOcorrencias;
}

// Reads remittance codes, a separate numbering from the return codes: 6 is a change of due date
// here and a settlement in a return. The layout is not consulted, so one table serves both.
TKitTipoOcorrencia TKitBancoBrasil::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    using T = TKitTipoOcorrencia;
    // Being static constexpr, the table is built at compile time and not on each call. Code 1 has
    // no row, so its result, like that of other unlisted codes, is decided by TipoRemessa.
    static constexpr KitBoletoOcorrencias::TMovimentoRemessa movimentos[] = {
        {2, T::RemessaBaixar},
        {4, T::RemessaConcederAbatimento},
        {5, T::RemessaCancelarAbatimento},
        {6, T::RemessaAlterarVencimento},
        {7, T::RemessaAlterarControleParticipante},
        {8, T::RemessaAlterarNumeroControle},
        {9, T::RemessaProtestar},
        {10, T::RemessaCancelarInstrucaoProtestoBaixa},
        {11, T::RemessaDispensarJuros},
        {12, T::RemessaAlterarNomeEnderecoSacado},
        {31, T::RemessaOutrasOcorrencias},
        {32, T::RemessaCancelarDesconto},
        {40, T::RemessaAlterarModalidade},
    };
    return KitBoletoOcorrencias::TipoRemessa(movimentos, CodOcorrencia);
}

// Expects the type that CodigoOcorrenciaToTipo gave under the same layout, since the groups are
// keyed by those types. A refusal read as RetornoComandoRecusado in 400 would find no group if the
// layout were c240 by now.
QString TKitBancoBrasil::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    if (LayoutRemessa() != c240)
        return tb::MotivoDoGrupo(tb::Motivos400, TipoOcorrencia, CodMotivo);
    // The first pass always sets a starting value: a reason text, an empty string or the fallback.
    // The second pass can only replace it.
    QString motivo = tb::MotivoDoGrupo(tb::Motivos240, TipoOcorrencia, CodMotivo);
    // Replaces the text only if both the group and the code are found. For RetornoBaixaAutomatica,
    // code 14 is empty after the first pass and becomes "14-Protestado", while code 1 keeps
    // "01-Por saldo". For RetornoRegistroConfirmado, code 0 changes from the fallback to "00-Por
    // meio magnético". Assigning without the check for a missing text would wipe out good results
    // of the first pass.
    if (const tb::TGrupoMotivos* grupo = tb::Grupo(tb::Motivos240Segunda, TipoOcorrencia))
        if (const char* texto = tb::Texto(grupo->Motivos, CodMotivo))
            motivo = QString::fromUtf8(texto);
    return motivo;
}
