// Bradesco's code tables: return occurrences and their texts, remittance
// movement codes and the reasons of a return line, by CNAB layout.
#include "KitBancoBradesco.h"

#include "KitBoletoOcorrencias.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>

#include <span>

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoBradescoOcorrencias_impl {

using T = TKitTipoOcorrencia;

// A return code with its type and text in each layout (nullptr: no text).
struct TLinhaOcorrencia {
    // The bank's occurrence number held as an int, so leading zeros play no part in the lookup: a
    // caller that has converted "06" or "6" reaches the same row. The numbers must be unique
    // across the table, because the code lookup yields a single row and that row has to serve both
    // layouts.
    int Codigo;
    // The same number can mean different things in the two layouts, hence a type for each.
    // RetornoOutrasOcorrencias marks a layout in which the number has no type of its own.
    // TipoOcorrenciaToCodigo relies on that marker and leaves it out of its search. Both fields
    // share one enum, so swapping their values in a row still compiles.
    T Tipo240, Tipo400;
    // Shown as it stands, so the number prefix is part of the text and has to be typed into it. In
    // the present rows it is nullptr exactly where Tipo240 is RetornoOutrasOcorrencias, and a new
    // row should keep the two in step.
    const char16_t* Texto240;
    // Same pairing as above, with Tipo400. These are pointers to string literals, which live as
    // long as the program, so the rows own nothing and nothing has to be freed.
    const char16_t* Texto400;
};

// One outgoing movement and the number written for it in each layout. It serves the direction from
// type to code, in TipoOcorrenciaToCodigoRemessa. The way back has its own table, because here the
// number 1 stands in many rows and could not be turned back into one type.
struct TRemessa {
    // Search key. Each type appears in one row only; if it were repeated, the first row would win
    // and the later one would have no effect.
    T Tipo;
    // Both are plain ints filled by position, so exchanging them compiles without a warning and
    // sends the wrong movement. A 1 gives the same "01" as a type with no row at all.
    // RemessaDispensarJuros with {13, 1}, for example, is written as "13" in CNAB 240 and as "01"
    // in CNAB 400.
    int Codigo240, Codigo400;
};

// A pair for reading a remittance code back into a type. It has one number and no layout column,
// so CodigoOcorrenciaToTipoRemessa gives the same answer whichever layout is active.
struct TTipoCodigo {
    T Tipo;
    int Codigo;
};

// A reason code and its display text. The code is kept as text because the Pix reasons start with
// a letter; the numeric ones are converted when they are compared, so the width they are written
// with here does not affect the match.
struct TMotivo {
    const char16_t* Codigo;   // a number, or "P1".."P8"
    // Returned unchanged by CodigoMotivoToDescricao, which adds no number in front. Whether the
    // user sees the code therefore depends on the text itself: "08-Nosso número inválido" shows
    // it, while "Nosso numero invalido" in the refused registration table does not.
    const char16_t* Texto;
};

// Ties an occurrence type to its list of reasons. The same reason number means different things
// under different types: 15 is "15-Titulo pago com cheque" for RetornoLiquidado and "15-Titulo
// excluido" for RetornoBaixadoInstAgencia. A reason can therefore be looked up only together with
// its type.
struct TTabelaMotivos {
    T Tipo;
    // A view of one of the arrays above, with its length taken from the array type at compile
    // time. It copies nothing and owns nothing, so the array behind it needs static storage, as
    // the namespace-level constexpr arrays have. Adding a reason to an array needs no change here.
    std::span<const TMotivo> Motivos;
};

// Row order matters when going from type to code, since the first row whose type matches wins.
// RetornoLiquidado stands at 6 and again at 66, so both numbers read as that type, but it is
// written back as "06". Moving row 66 above row 6 would change this. Code 24 shows the need for
// two columns: it is RetornoRetiradoDeCartorio in CNAB 240 and RetornoEntradaRejeitaCEPIrregular
// in CNAB 400, where the withdrawal from the registry office is 34 instead.
constexpr TLinhaOcorrencia Ocorrencias[] = {
    {2, T::RetornoRegistroConfirmado, T::RetornoRegistroConfirmado, u"02-Entrada Confirmada", u"02-Entrada Confirmada"},
    {3, T::RetornoRegistroRecusado, T::RetornoRegistroRecusado, u"03-Entrada Rejeitada", u"03-Entrada Rejeitada"},
    {4, T::RetornoTransferenciaCarteiraEntrada, T::RetornoOutrasOcorrencias, u"04-Transferência de Carteira/Entrada", nullptr},
    {5, T::RetornoTransferenciaCarteiraBaixa, T::RetornoOutrasOcorrencias, u"05-Transferência de Carteira/Baixa", nullptr},
    {6, T::RetornoLiquidado, T::RetornoLiquidado, u"06-Liquidação Normal", u"06-Liquidação Normal"},
    {7, T::RetornoRecebimentoInstrucaoConcederDesconto, T::RetornoOutrasOcorrencias, u"07-Confirmação do Recebimento da Instrução de Desconto", nullptr},
    {8, T::RetornoRecebimentoInstrucaoCancelarDesconto, T::RetornoOutrasOcorrencias, u"08-Confirmação do Recebimento do Cancelamento do Desconto", nullptr},
    {9, T::RetornoBaixadoViaArquivo, T::RetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo", u"09-Baixado Automaticamente via Arquivo"},
    {10, T::RetornoOutrasOcorrencias, T::RetornoBaixadoInstAgencia, nullptr, u"10-Baixado Conforme Instruções da Agência"},
    {11, T::RetornoTituloEmSer, T::RetornoTituloEmSer, u"11-Em Ser - Arquivo de Títulos Pendentes", u"11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, T::RetornoAbatimentoConcedido, T::RetornoAbatimentoConcedido, u"12-Abatimento Concedido", u"12-Abatimento Concedido"},
    {13, T::RetornoAbatimentoCancelado, T::RetornoAbatimentoCancelado, u"13-Abatimento Cancelado", u"13-Abatimento Cancelado"},
    {14, T::RetornoVencimentoAlterado, T::RetornoVencimentoAlterado, u"14-Vencimento Alterado", u"14-Vencimento Alterado"},
    {15, T::RetornoBaixadoFrancoPagamento, T::RetornoLiquidadoEmCartorio, u"15-Franco de Pagamento", u"15-Liquidação em Cartório"},
    {16, T::RetornoOutrasOcorrencias, T::RetornoTituloPagoEmCheque, nullptr, u"16-Titulo Pago em Cheque - Vinculado"},
    {17, T::RetornoLiquidadoAposBaixaOuNaoRegistro, T::RetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado", u"17-Liquidação após baixa ou Título não registrado"},
    {18, T::RetornoOutrasOcorrencias, T::RetornoAcertoDepositaria, nullptr, u"18-Acerto de Depositária"},
    {19, T::RetornoRecebimentoInstrucaoProtestar, T::RetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto", u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::RetornoRecebimentoInstrucaoSustarProtesto, T::RetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto", u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, T::RetornoOutrasOcorrencias, T::RetornoAcertoControleParticipante, nullptr, u"21-Acerto do Controle do Participante"},
    {22, T::RetornoOutrasOcorrencias, T::RetornoTituloPagamentoCancelado, nullptr, u"22-Titulo com Pagamento Cancelado"},
    {23, T::RetornoEncaminhadoACartorio, T::RetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório", u"23-Entrada do Título em Cartório"},
    {24, T::RetornoRetiradoDeCartorio, T::RetornoEntradaRejeitaCEPIrregular, u"24-Retirada de Cartório e Manutenção em Carteira", u"24-Entrada Rejeitada por CEP Irregular"},
    {25, T::RetornoBaixaPorProtesto, T::RetornoProtestoImediatoFalencia, u"25-Protestado e Baixado", u"25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {26, T::RetornoComandoRecusado, T::RetornoOutrasOcorrencias, u"26-Instrução Rejeitada", nullptr},
    {27, T::RetornoRecebimentoInstrucaoAlterarDados, T::RetornoBaixaRejeitada, u"27-Confirmação do Pedido de Alteração de Outros Dados", u"27-Baixa Rejeitada"},
    {28, T::RetornoDebitoTarifas, T::RetornoDebitoTarifas, u"28-Débito de tarifas/custas", u"28-Débito de tarifas/custas"},
    {29, T::RetornoOcorrenciasDoSacado, T::RetornoOcorrenciasDoSacado, u"29-Ocorrências do Pagador", u"29-Ocorrências do Pagador"},
    {30, T::RetornoAlteracaoOutrosDadosRejeitada, T::RetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados", u"30-Alteração de Outros Dados Rejeitados"},
    {32, T::RetornoOutrasOcorrencias, T::RetornoComandoRecusado, nullptr, u"32-Instrução Rejeitada"},
    {33, T::RetornoAcertoDadosRateioCredito, T::RetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito", u"33-Confirmação Pedido Alteração Outros Dados"},
    {34, T::RetornoCancelamentoDadosRateio, T::RetornoRetiradoDeCartorio, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito", u"34-Retirado de Cartório e Manutenção Carteira"},
    {35, T::RetornoDesagendamentoDebitoAutomatico, T::RetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático", u"35-Desagendamento do débito automático"},
    {36, T::RetornoConfirmacaoEmailSMS, T::RetornoOutrasOcorrencias, u"36-Confirmação de Envio de E-mail/SMS", nullptr},
    {37, T::RetornoEmailSMSRejeitado, T::RetornoOutrasOcorrencias, u"37-Envio de E-mail/SMS Rejeitado", nullptr},
    {38, T::RetornoAlterarPrazoLimiteRecebimento, T::RetornoOutrasOcorrencias, u"38-Confirmação de Alteração do Prazo Limite de Recebimento", nullptr},
    {39, T::RetornoDispensarPrazoLimiteRecebimento, T::RetornoOutrasOcorrencias, u"39-Confirmação de Dispensa de Prazo Limite de Recebimento", nullptr},
    {40, T::RetornoAlteracaoSeuNumero, T::RetornoEstornoPagamento, u"40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario", u"40-Estorno de Pagamento"},
    {41, T::RetornoAcertoControleParticipante, T::RetornoOutrasOcorrencias, u"41-Confirmação da Alteração do Número Controle do Participante", nullptr},
    {42, T::RetornoRecebimentoInstrucaoAlterarNomeSacado, T::RetornoOutrasOcorrencias, u"42-Confirmação da Alteração dos Dados do Pagador", nullptr},
    {43, T::RetornoAlterarSacadorAvalista, T::RetornoOutrasOcorrencias, u"43-Confirmação da Alteração dos Dados do Beneficiário Final", nullptr},
    {44, T::RetornoChequeDevolvido, T::RetornoOutrasOcorrencias, u"44-Título Pago com Cheque Devolvido", nullptr},
    {45, T::RetornoChequeCompensado, T::RetornoOutrasOcorrencias, u"45-Título Pago com Cheque Compensado", nullptr},
    {46, T::RetornoRecebimentoInstrucaoSustarProtesto, T::RetornoOutrasOcorrencias, u"46-Instrução para Cancelar Protesto Confirmada", nullptr},
    {47, T::RetornoProtestoImediatoFalencia, T::RetornoOutrasOcorrencias, u"47-Instrução para Protesto para Fins Falimentares Confirmada", nullptr},
    {48, T::RemessaTransferenciaCarteira, T::RetornoOutrasOcorrencias, u"48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança", nullptr},
    {49, T::RetornoTipoCobrancaAlterado, T::RetornoOutrasOcorrencias, u"49-Alteração de Contrato de Cobrança", nullptr},
    {50, T::RetornoChequePendenteCompensacao, T::RetornoOutrasOcorrencias, u"50-Título Pago com Cheque Pendente de Liquidação", nullptr},
    {51, T::RetornoTituloDDAReconhecidoPagador, T::RetornoOutrasOcorrencias, u"51-Título DDA Reconhecido pelo Pagador", nullptr},
    {52, T::RetornoTituloDDANaoReconhecidoPagador, T::RetornoOutrasOcorrencias, u"52-Título DDA não Reconhecido pelo Pagador", nullptr},
    {53, T::RetornoTituloDDARecusadoCIP, T::RetornoOutrasOcorrencias, u"53-Título DDA recusado pela CIP", nullptr},
    {54, T::RetornoBaixaTituloNegativadoSemProtesto, T::RetornoOutrasOcorrencias, u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto", nullptr},
    {55, T::RetornoOutrasOcorrencias, T::RetornoTituloSustadoJudicialmente, nullptr, u"55-Sustado Judicial"},
    {66, T::RetornoLiquidado, T::RetornoLiquidado, u"06-Liquidação Normal", u"06-Liquidação Normal"},
    {68, T::RetornoOutrasOcorrencias, T::RetornoAcertoDadosRateioCredito, nullptr, u"68-Acerto dos Dados do Rateio de Crédito"},
    {69, T::RetornoOutrasOcorrencias, T::RetornoCancelamentoDadosRateio, nullptr, u"69-Cancelamento dos Dados do Rateio"},
    {73, T::RetornoConfirmacaoRecebPedidoNegativacao, T::RetornoConfirmacaoRecebPedidoNegativacao, u"73-Confirmação Recebimento Pedido de Negativação", u"73-Confirmação Recebimento Pedido de Negativação"},
    {74, T::RetornoOutrasOcorrencias, T::RetornoConfirmacaoPedidoExclNegativacao, nullptr, u"74-Confirmação Pedido de Exclusão de Negatativação"},
};
// The types are unique, so the order of the rows has no effect. RemessaRegistrar has no row on
// purpose of the lookup: it falls through to the default "01" in TipoOcorrenciaToCodigoRemessa.
// The two columns often differ, as with RemessaCancelarInstrucaoProtesto, which is 11 in CNAB 240
// and 19 in CNAB 400.
constexpr TRemessa Remessas[] = {
    {T::RemessaBaixar, 2, 2},
    {T::RemessaConcederAbatimento, 4, 4},
    {T::RemessaCancelarAbatimento, 5, 5},
    {T::RemessaConcederDesconto, 7, 1},
    {T::RemessaCancelarDesconto, 8, 1},
    {T::RemessaAlterarVencimento, 6, 6},
    {T::RemessaProtestar, 9, 9},
    {T::RemessaCancelarInstrucaoProtestoBaixa, 10, 18},
    {T::RemessaCancelarInstrucaoProtesto, 11, 19},
    {T::RemessaDispensarJuros, 13, 1},
    {T::RemessaAlterarNomeEnderecoSacado, 31, 1},
    {T::RemessaAlterarNumeroControle, 1, 8},
    {T::RemessaOutrasOcorrencias, 1, 31},
    {T::RemessaAlterarControleParticipante, 1, 7},
    {T::RemessaTransferenciaCarteira, 1, 23},
    {T::RemessaDevTransferenciaCarteira, 1, 24},
    {T::RemessaProtestoFinsFalimentares, 1, 3},
    {T::RemessaAlterarValorTitulo, 1, 20},
    {T::RemessaDispensarCobrancaDeMulta, 15, 1},
    {T::RemessaNegativacaoSemProtesto, 45, 1},
    {T::RemessaBaixaTituloNegativadoSemProtesto, 46, 1},
};
// Each number occurs once, so a code leads to one type whatever the row order. Where a type is
// also in Remessas, its number here equals Codigo400 there; a change to one of these numbers has
// to be made in both tables, or a code written in CNAB 400 would read back as another type. Code 1
// is not listed, because the default of CodigoOcorrenciaToTipoRemessa already covers it.
constexpr TTipoCodigo TiposRemessa[] = {
    {T::RemessaBaixar, 2},
    {T::RemessaProtestoFinsFalimentares, 3},
    {T::RemessaConcederAbatimento, 4},
    {T::RemessaCancelarAbatimento, 5},
    {T::RemessaAlterarVencimento, 6},
    {T::RemessaAlterarControleParticipante, 7},
    {T::RemessaAlterarNumeroControle, 8},
    {T::RemessaProtestar, 9},
    {T::RemessaCancelarInstrucaoProtestoBaixa, 18},
    {T::RemessaCancelarInstrucaoProtesto, 19},
    {T::RemessaTransfCessaoCreditoIDProd10, 22},
    {T::RemessaTransferenciaCarteira, 23},
    {T::RemessaDevTransferenciaCarteira, 24},
    {T::RemessaOutrasOcorrencias, 31},
    {T::RemessaAcertarRateioCredito, 68},
    {T::RemessaCancelarRateioCredito, 69},
};
// Retorno Abatimento Cancelado, Retorno Abatimento Concedido, Retorno Vencimento Alterado
constexpr TMotivo MotivosQrCodeVencimento[] = {
    {u"P8", u"P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
};
// Retorno Alteracao Outros Dados Rejeitada
constexpr TMotivo MotivosAlteracaoRejeitada[] = {
    {u"01", u"01-Código do Banco inválido"},
    {u"04", u"04-Código de ocorrência não permitido para a carteira"},
    {u"05", u"05-Código da ocorrência não numérico"},
    {u"08", u"08-Nosso número inválido"},
    {u"15", u"15-Característica da cobrança incompatível"},
    {u"16", u"16-Data de vencimento inválido"},
    {u"17", u"17-Data de vencimento anterior a data de emissão"},
    {u"18", u"18-Vencimento fora do prazo de operação"},
    {u"24", u"24-Data de emissão Inválida"},
    {u"26", u"26-Código de juros de mora inválido"},
    {u"27", u"27-Valor/taxa de juros de mora inválido"},
    {u"28", u"28-Código de desconto inválido"},
    {u"29", u"29-Valor do desconto maior/igual ao valor do Título"},
    {u"30", u"30-Desconto a conceder não confere"},
    {u"31", u"31-Concessão de desconto já existente ( Desconto anterior )"},
    {u"32", u"32-Valor do IOF inválido"},
    {u"33", u"33-Valor do abatimento inválido"},
    {u"34", u"34-Valor do abatimento maior/igual ao valor do Título"},
    {u"38", u"38-Prazo para protesto inválido"},
    {u"39", u"39-Pedido de protesto não permitido para o Título"},
    {u"40", u"40-Título com ordem de protesto emitido"},
    {u"42", u"42-Código para baixa/devolução inválido"},
    {u"46", u"46-Tipo/número de inscrição do pagador inválidos"},
    {u"48", u"48-Cep Inválido"},
    {u"53", u"53-Tipo/Número de inscrição do beneficiário final inválidos"},
    {u"54", u"54-Beneficiário Final não informado"},
    {u"57", u"57-Código da multa inválido"},
    {u"58", u"58-Data da multa inválida"},
    {u"60", u"60-Movimento para Título não cadastrado"},
    {u"79", u"79-Data de Juros de mora Inválida"},
    {u"80", u"80-Data do desconto inválida"},
    {u"85", u"85-Título com Pagamento Vinculado."},
    {u"88", u"88-E-mail Pagador não lido no prazo 5 dias"},
    {u"91", u"91-E-mail Pagador não recebido"},
};
// Retorno Baixado InstAgencia
constexpr TMotivo MotivosBaixadoAgencia[] = {
    {u"00", u"00-Baixado conforme instrucoes na agencia"},
    {u"14", u"14-Titulo protestado"},
    {u"15", u"15-Titulo excluido"},
    {u"16", u"16-Titulo baixado pelo banco por decurso de prazo"},
    {u"20", u"20-Titulo baixado e transferido para desconto"},
};
// Retorno Baixado Via Arquivo
constexpr TMotivo MotivosBaixadoArquivo[] = {
    {u"10", u"10=Baixa comandada pelo cliente"},
    {u"00", u"00-Ocorrencia aceita"},
};
// Retorno Baixa Rejeitada
constexpr TMotivo MotivosBaixaRejeitada[] = {
    {u"04", u"04-Codigo de ocorrencia nao permitido para a carteira"},
    {u"07", u"07-Agencia\\Conta\\Digito invalidos"},
    {u"08", u"08-Nosso numero invalido"},
    {u"10", u"10-Carteira invalida"},
    {u"15", u"15-Carteira\\Agencia\\Conta\\Nosso Numero invalidos"},
    {u"40", u"40-Titulo com ordem de protesto emitido"},
    {u"42", u"42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {u"60", u"60-Movimento para titulo nao cadastrado"},
    {u"77", u"70-Transferencia para desconto nao permitido para a carteira"},
    {u"85", u"85-Titulo com pagamento vinculado"},
};
// Retorno Comando Recusado
constexpr TMotivo MotivosComandoRecusado[] = {
    {u"01", u"01-Código do Banco inválido"},
    {u"02", u"02-Código do registro detalhe inválido"},
    {u"04", u"04-Código de ocorrência não permitido para a carteira"},
    {u"05", u"05-Código de ocorrência não numérico"},
    {u"07", u"07-Agência/Conta/dígito inválidos"},
    {u"08", u"08-Nosso número inválido"},
    {u"10", u"10-Carteira inválida"},
    {u"15", u"15-Características da cobrança incompatíveis"},
    {u"16", u"16-Data de vencimento inválida"},
    {u"17", u"17-Data de vencimento anterior a data de emissão"},
    {u"18", u"18-Vencimento fora do prazo de operação"},
    {u"20", u"20-Valor do título inválido"},
    {u"21", u"21-Espécie do Título inválida"},
    {u"22", u"22-Espécie não permitida para a carteira"},
    {u"24", u"24-Data de emissão inválida"},
    {u"28", u"28-Código de desconto via Telebradesco inválido"},
    {u"29", u"29-Valor do desconto maior/igual ao valor do Título"},
    {u"30", u"30-Desconto a conceder não confere"},
    {u"31", u"31-Concessão de desconto - Já existe desconto anterior"},
    {u"33", u"33-Valor do abatimento inválido"},
    {u"34", u"34-Valor do abatimento maior/igual ao valor do Título"},
    {u"36", u"36-Concessão abatimento - Já existe abatimento anterior"},
    {u"38", u"38-Prazo para protesto inválido"},
    {u"39", u"39-Pedido de protesto não permitido para o Título"},
    {u"40", u"40-Título com ordem de protesto emitido"},
    {u"41", u"41-Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {u"42", u"42-Código para baixa/devolução inválido"},
    {u"45", u"45-Nome do Pagador não informado"},
    {u"46", u"46-Tipo/número de inscrição do Pagador inválidos"},
    {u"47", u"47-Endereço do Pagador não informado"},
    {u"48", u"48-CEP Inválido"},
    {u"50", u"50-CEP referente a um Banco correspondente"},
    {u"53", u"53-Tipo de inscrição do Beneficiário Final inválidos"},
    {u"60", u"60-Movimento para Título não cadastrado"},
    {u"85", u"85-Título com pagamento vinculado"},
    {u"86", u"86-Seu número inválido"},
    {u"94", u"94-Título Penhorado – Instrução Não Liberada pela Agência"},
};
// Retorno Debito Tarifas
constexpr TMotivo MotivosDebitoTarifas[] = {
    {u"02", u"02-Tarifa de permanência título cadastrado"},
    {u"03", u"03-Tarifa de sustação"},
    {u"04", u"04-Tarifa de protesto"},
    {u"05", u"05-Tarifa de outras instrucoes"},
    {u"06", u"06-Tarifa de outras ocorrências"},
    {u"08", u"08-Custas de protesto"},
    {u"12", u"12-Tarifa de registro"},
    {u"13", u"13-Tarifa titulo pago no Bradesco"},
    {u"14", u"14-Tarifa titulo pago compensacao"},
    {u"15", u"15-Tarifa título baixado não pago"},
    {u"16", u"16-Tarifa alteracao de vencimento"},
    {u"17", u"17-Tarifa concessão abatimento"},
    {u"18", u"18-Tarifa cancelamento de abatimento"},
    {u"19", u"19-Tarifa concessão desconto"},
    {u"20", u"20-Tarifa cancelamento desconto"},
    {u"21", u"21-Tarifa título pago cics"},
    {u"22", u"22-Tarifa título pago Internet"},
    {u"23", u"23-Tarifa título pago term. gerencial serviços"},
    {u"24", u"24-Tarifa título pago Pág-Contas"},
    {u"25", u"25-Tarifa título pago Fone Fácil"},
    {u"26", u"26-Tarifa título Déb. Postagem"},
    {u"27", u"27-Tarifa impressão de títulos pendentes"},
    {u"28", u"28-Tarifa título pago BDN"},
    {u"29", u"29-Tarifa título pago Term. Multi Funcao"},
    {u"30", u"30-Impressão de títulos baixados"},
    {u"31", u"31-Impressão de títulos pagos"},
    {u"32", u"32-Tarifa título pago Pagfor"},
    {u"33", u"33-Tarifa reg/pgto – guichê caixa"},
    {u"34", u"34-Tarifa título pago retaguarda"},
    {u"35", u"35-Tarifa título pago Subcentro"},
    {u"36", u"36-Tarifa título pago Cartao de Credito"},
    {u"37", u"37-Tarifa título pago Comp Eletrônica"},
    {u"38", u"38-Tarifa título Baix. Pg. Cartorio"},
    {u"39", u"39-Tarifa título baixado acerto BCO"},
    {u"40", u"40-Baixa registro em duplicidade"},
    {u"41", u"41-Tarifa título baixado decurso prazo"},
    {u"42", u"42-Tarifa título baixado Judicialmente"},
    {u"43", u"43-Tarifa título baixado via remessa"},
    {u"44", u"44-Tarifa título baixado rastreamento"},
    {u"45", u"45-Tarifa título baixado conf. Pedido"},
    {u"46", u"46-Tarifa título baixado protestado"},
    {u"47", u"47-Tarifa título baixado p/ devolucao"},
    {u"48", u"48-Tarifa título baixado franco pagto"},
    {u"49", u"49-Tarifa título baixado SUST/RET/CARTÓRIO"},
    {u"50", u"50-Tarifa título baixado SUS/SEM/REM/CARTÓRIO"},
    {u"51", u"51-Tarifa título transferido desconto"},
    {u"52", u"52-Cobrado baixa manual"},
    {u"53", u"53-Baixa por acerto cliente"},
    {u"54", u"54-Tarifa baixa por contabilidade"},
    {u"55", u"55-BIFAX"},
    {u"56", u"56-Consulta informações via internet"},
    {u"57", u"57-Arquivo retorno via internet"},
    {u"58", u"58-Tarifa emissão Papeleta"},
    {u"59", u"59-Tarifa fornec papeleta semi preenchida"},
    {u"60", u"60-Acondicionador de papeletas (RPB)S"},
    {u"61", u"61-Acond. De papelatas (RPB)s PERSONAL"},
    {u"62", u"62-Papeleta formulário branco"},
    {u"63", u"63-Formulário A4 serrilhado"},
    {u"64", u"64-Fornecimento de softwares transmiss"},
    {u"65", u"65-Fornecimento de softwares consulta"},
    {u"66", u"66-Fornecimento Micro Completo"},
    {u"67", u"67-Fornecimento MODEN"},
    {u"68", u"68-Fornecimento de máquina FAX"},
    {u"69", u"69-Fornecimento de maquinas oticas"},
    {u"70", u"70-Fornecimento de Impressoras"},
    {u"71", u"71-Reativação de título"},
    {u"72", u"72-Alteração de produto negociado"},
    {u"73", u"73-Tarifa emissao de contra recibo"},
    {u"74", u"74-Tarifa emissao 2ª via papeleta"},
    {u"75", u"75-Tarifa regravação arquivo retorno"},
    {u"76", u"76-Arq. Títulos a vencer mensal"},
    {u"77", u"77-Listagem auxiliar de crédito"},
    {u"78", u"78-Tarifa cadastro cartela instrução permanente"},
    {u"79", u"79-Canalização de Crédito"},
    {u"80", u"80-Cadastro de Mensagem Fixa"},
    {u"81", u"81-Tarifa reapresentação automática título"},
    {u"82", u"82-Tarifa registro título déb. Automático"},
    {u"83", u"83-Tarifa Rateio de Crédito"},
    {u"84", u"84-Emissão papeleta sem valor"},
    {u"85", u"85-Sem uso"},
    {u"86", u"86-Cadastro de reembolso de diferença"},
    {u"87", u"87-Relatório fluxo de pagto"},
    {u"88", u"88-Emissão Extrato mov. Carteira"},
    {u"89", u"89-Mensagem campo local de pagto"},
    {u"90", u"90-Cadastro Concessionária serv. Publ."},
    {u"91", u"91-Classif. Extrato Conta Corrente"},
    {u"92", u"92-Contabilidade especial"},
    {u"93", u"93-Realimentação pagto"},
    {u"94", u"94-Repasse de Créditos"},
    {u"95", u"95-Tarifa reg. pagto Banco Postal"},
    {u"96", u"96-Tarifa reg. Pagto outras mídias"},
    {u"97", u"97-Tarifa Reg/Pagto – Net Empresa"},
    {u"98", u"98-Tarifa título pago vencido"},
    {u"99", u"99-TR Tít. Baixado por decurso prazo"},
    {u"100", u"100-Arquivo Retorno Antecipado"},
    {u"101", u"101-Arq retorno Hora/Hora"},
    {u"102", u"102-TR. Agendamento Déb Aut"},
    {u"103", u"103-TR. Tentativa cons Déb Aut"},
    {u"104", u"104-TR Crédito on-line"},
    {u"105", u"105-TR. Agendamento rat. Crédito"},
    {u"106", u"106-TR Emissão aviso rateio"},
    {u"107", u"107-Extrato de protesto"},
    {u"110", u"110-Tarifa reg/pagto Bradesco Expresso"},
};
// Retorno Desagendamento Debito Automatico
constexpr TMotivo MotivosDesagendamento[] = {
    {u"81", u"81-Tentativas esgotadas, baixado"},
    {u"82", u"82-Tentativas esgotadas, pendente"},
    {u"83", u"83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {u"84", u"84-Cancelado pelo Pagador e baixado, conforme negociação"},
};
// Retorno Entrada Rejeita CEP Irregular
constexpr TMotivo MotivosCepIrregular[] = {
    {u"48", u"48-CEP invalido"},
};
// Retorno Liquidado
constexpr TMotivo MotivosLiquidado[] = {
    {u"15", u"15-Titulo pago com cheque"},
    {u"42", u"42-Rateio nao efetuado"},
    {u"00", u"00-Titulo pago com dinheiro"},
};
// Retorno Liquidado Apos Baixa Ou Nao Registro
constexpr TMotivo MotivosLiquidadoAposBaixa[] = {
    {u"15", u"15-Pago com cheque"},
    {u"00", u"00-Pago com dinheiro"},
};
// Retorno Liquidado Em Cartorio
constexpr TMotivo MotivosLiquidadoCartorio[] = {
    {u"15", u"15-Pago com cheque"},
    {u"00", u"00-Pago com dinheiro"},
};
// Retorno Ocorrencias Do Sacado
constexpr TMotivo MotivosOcorrenciasSacado[] = {
    {u"78", u"78-Pagador alega que faturamento e indevido"},
    {u"116", u"116-Pagador aceita/reconhece o faturamento"},
};
// Retorno Registro Confirmado
constexpr TMotivo MotivosRegistroConfirmado[] = {
    {u"00", u"00-Ocorrencia aceita"},
    {u"01", u"01-Codigo de banco inválido"},
    {u"04", u"04-Cod. movimentacao nao permitido p/ a carteira"},
    {u"15", u"15-Caracteristicas de Cobranca Imcompativeis"},
    {u"17", u"17-Data de vencimento anterior a data de emissão"},
    {u"21", u"21-Espécie do Título inválido"},
    {u"24", u"24-Data da emissão inválida"},
    {u"38", u"38-Prazo para protesto inválido"},
    {u"39", u"39-Pedido para protesto não permitido para título"},
    {u"43", u"43-Prazo para baixa e devolução inválido"},
    {u"45", u"45-Nome do Pagador inválido"},
    {u"46", u"46-Tipo/num. de inscrição do Pagador inválidos"},
    {u"47", u"47-Endereço do Pagador não informado"},
    {u"48", u"48-CEP invalido"},
    {u"50", u"50-CEP referente a Banco correspondente"},
    {u"53", u"53-Nº de inscrição do Beneficiário Final inválidos (CPF/CNPJ)"},
    {u"54", u"54-Beneficiário Final não informado"},
    {u"67", u"67-Débito automático agendado"},
    {u"68", u"68-Débito não agendado - erro nos dados de remessa"},
    {u"69", u"69-Débito não agendado - Pagador não consta no cadastro de autorizante"},
    {u"70", u"70-Débito não agendado - Cedente não autorizado pelo Pagador"},
    {u"71", u"71-Débito não agendado - Cedente não participa da modalidade de débito automático"},
    {u"72", u"72-Débito não agendado - Código de moeda diferente de R$"},
    {u"73", u"73-Débito não agendado - Data de vencimento inválida"},
    {u"75", u"75-Débito não agendado - Tipo do número de inscrição do pagador debitado inválido"},
    {u"76", u"76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo retorno para as empresas cadastradas nessa condição"},
    {u"86", u"86-Seu número do documento inválido"},
    {u"89", u"89-Email pagador nao enviado - Titulo com debito automatico"},
    {u"90", u"90-Email pagador nao enviado - Titulo com cobranca sem registro"},
    {u"P8", u"P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
    {u"P7", u"P7-Identificador (TXID) Inválido ou Não Encontrado"},
    {u"P6", u"P6-Identificador (TXID) em Duplicidade"},
    {u"P5", u"P5-Chave Pix não Compatível CNPJ/CPF ou Agência/Conta Informada"},
    {u"P4", u"P4-Chave Pix sem Cadastro no DICT"},
    {u"P3", u"P3-Chave Pix Inválida"},
    {u"P2", u"P2-Registrado sem QR CODE PIX"},
    {u"P1", u"P1-Registrado com QR CODE PIX"},
};
// Retorno Registro Recusado (codes from the bank's CNAB 400 manual)
constexpr TMotivo MotivosRegistroRecusado[] = {
    {u"02", u"02-Codigo do registro detalhe invalido"},
    {u"03", u"03-Codigo da Ocorrencia Invalida"},
    {u"04", u"04-Codigo da Ocorrencia nao permitida para a carteira"},
    {u"05", u"05-Codigo de Ocorrencia nao numerico"},
    {u"07", u"Agencia\\Conta\\Digito invalido"},
    {u"08", u"Nosso numero invalido"},
    {u"09", u"Nosso numero duplicado"},
    {u"10", u"Carteira invalida"},
    {u"13", u"Idetificacao da emissao do boleto invalida"},
    {u"16", u"Data de vencimento invalida"},
    {u"18", u"Vencimento fora do prazo de operacao"},
    {u"20", u"Valor do titulo invalido"},
    {u"21", u"Especie do titulo invalida"},
    {u"22", u"Especie nao permitida para a carteira"},
    {u"24", u"Data de emissao invalida"},
    {u"28", u"Codigo de desconto invalido"},
    {u"38", u"Prazo para protesto invalido"},
    {u"44", u"Agencia cedente nao prevista"},
    {u"45", u"Nome cedente nao informado"},
    {u"46", u"Tipo/numero inscricao pagador invalido"},
    {u"47", u"Endereco pagador nao informado"},
    {u"48", u"CEP invalido"},
    {u"50", u"CEP irregular - Banco correspondente"},
    {u"63", u"Entrada para titulo ja cadastrado"},
    {u"65", u"Limite excedido"},
    {u"66", u"Numero autorizacao inexistente"},
    {u"68", u"Debito nao agendado - Erro nos dados da remessa"},
    {u"69", u"Debito nao agendado - Pagador nao consta no cadastro de autorizante"},
    {u"70", u"Debito nao agendado - Cedente nao autorizado pelo pagador"},
    {u"71", u"Debito nao agendado - Cedente nao participa de debito automatico"},
    {u"72", u"Debito nao agendado - Codigo de moeda diferente de R$"},
    {u"73", u"Debito nao agendado - Data de vencimento invalida"},
    {u"74", u"Debito nao agendado - Conforme seu pedido titulo nao registrado"},
    {u"75", u"Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
};
// Each type has one row, and CodigoMotivoToDescricao stops at the first row of the type, so a
// second row for the same type would go unread. More reasons belong in the existing array. Several
// types may share an array, as the first three rows do, and an edit to that array then reaches all
// of them. The arrays must be declared above this table, because the spans are built from them at
// compile time.
constexpr TTabelaMotivos TabelasMotivos[] = {
    {T::RetornoAbatimentoCancelado, MotivosQrCodeVencimento},
    {T::RetornoAbatimentoConcedido, MotivosQrCodeVencimento},
    {T::RetornoVencimentoAlterado, MotivosQrCodeVencimento},
    {T::RetornoAlteracaoOutrosDadosRejeitada, MotivosAlteracaoRejeitada},
    {T::RetornoBaixadoInstAgencia, MotivosBaixadoAgencia},
    {T::RetornoBaixadoViaArquivo, MotivosBaixadoArquivo},
    {T::RetornoBaixaRejeitada, MotivosBaixaRejeitada},
    {T::RetornoComandoRecusado, MotivosComandoRecusado},
    {T::RetornoDebitoTarifas, MotivosDebitoTarifas},
    {T::RetornoDesagendamentoDebitoAutomatico, MotivosDesagendamento},
    {T::RetornoEntradaRejeitaCEPIrregular, MotivosCepIrregular},
    {T::RetornoLiquidado, MotivosLiquidado},
    {T::RetornoLiquidadoAposBaixaOuNaoRegistro, MotivosLiquidadoAposBaixa},
    {T::RetornoLiquidadoEmCartorio, MotivosLiquidadoCartorio},
    {T::RetornoOcorrenciasDoSacado, MotivosOcorrenciasSacado},
    {T::RetornoRegistroConfirmado, MotivosRegistroConfirmado},
    {T::RetornoRegistroRecusado, MotivosRegistroRecusado},
};

// Finds the row of a return code, shared by the lookup of the type and the lookup of the text. The
// result is a pointer into the constant table, so callers must neither free nor change it. They
// must check it for null, since the numbering has gaps: 31, for one, has no row.
const TLinhaOcorrencia* LinhaDoCodigo(int Codigo) {
    // The search is told which field to compare through a pointer to member, so the shared helper
    // needs to know nothing of this row type. Renaming or retyping Codigo affects this call too.
    return KitBoletoOcorrencias::Procurar(Ocorrencias, &TLinhaOcorrencia::Codigo, Codigo);
}

} // namespace KitBancoBradescoOcorrencias_impl

namespace BOc = KitBancoBradescoOcorrencias_impl;

// Turns a code from a return file into a type by finding the row and then picking the column of
// the active layout. The layout therefore has to be set before a return is read: code 10 gives
// RetornoBaixadoInstAgencia in CNAB 400 but RetornoOutrasOcorrencias in CNAB 240. The result also
// decides which reason table CodigoMotivoToDescricao will search, so a wrong type here leads to
// wrong reason texts there.
TKitTipoOcorrencia TKitBancoBradesco::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    const BOc::TLinhaOcorrencia* linha = BOc::LinhaDoCodigo(CodOcorrencia);
    // An unlisted number gets the same answer as a listed one that has no meaning in the active
    // layout, so the caller cannot tell the two cases apart from the type.
    if (!linha)
        return TKitTipoOcorrencia::RetornoOutrasOcorrencias;
    // Anything other than c240 takes the CNAB 400 column; there is no third case. The other
    // methods that depend on the layout split it the same way, and they have to agree for codes
    // and types to match.
    return LayoutRemessa() == c240 ? linha->Tipo240 : linha->Tipo400;
}

// Walks the table from type to code in the column of the active layout and gives the first match,
// padded to two digits: RetornoComandoRecusado becomes "26" in CNAB 240 and "32" in CNAB 400. This
// is not an exact inverse of CodigoOcorrenciaToTipo, because several codes can share a type. Code
// 66 reads as RetornoLiquidado and comes back as "06", so a caller that needs the code as received
// must keep it.
QString TKitBancoBradesco::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    // Read once before the loop, so the special case and every row compared use the same layout.
    // The special case has to come before the search, which would otherwise stop at row 20 and not
    // reach row 46.
    const bool cnab240 = LayoutRemessa() == c240;
    // Codes 20 and 46 both read as this type in CNAB 240; the bank's own is 46.
    if (cnab240 && TipoOcorrencia == TKitTipoOcorrencia::RetornoRecebimentoInstrucaoSustarProtesto)
        return QStringLiteral("46");
    // RetornoOutrasOcorrencias fills the columns that have no type, so searching for it would hit
    // an unrelated row: row 10 in CNAB 240, row 4 in CNAB 400. Skipping the loop sends it to the
    // default below instead.
    if (TipoOcorrencia != TKitTipoOcorrencia::RetornoOutrasOcorrencias)
        for (const BOc::TLinhaOcorrencia& linha : BOc::Ocorrencias)
            if ((cnab240 ? linha.Tipo240 : linha.Tipo400) == TipoOcorrencia)
                return KitBoletoUtil::PadLeft(IntToStr(linha.Codigo), 2, u'0');
    // Reached by RetornoOutrasOcorrencias and by types with no row in the active layout. The value
    // is also the real code of RetornoRegistroConfirmado, so the result alone does not show
    // whether a row was found.
    return QStringLiteral("02");
}

// Goes from type to code, from code to row and from row to text, so the text always belongs to the
// code that TipoOcorrenciaToCodigo chose and not to the one in the file. In CNAB 240, code 20
// reads as RetornoRecebimentoInstrucaoSustarProtesto, which is written as "46", so the text shown
// is the one of row 46. A change to the order of the table or to the special case there changes
// the descriptions as well.
QString TKitBancoBradesco::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    // The code comes back as padded text and is made a number again for the search: "06" becomes
    // 6. Text that is not a number becomes 0, which has no row, and so ends in the null check that
    // follows.
    const BOc::TLinhaOcorrencia* linha = BOc::LinhaDoCodigo(StrToIntDef(TipoOcorrenciaToCodigo(TipoOcorrencia), 0));
    if (!linha)
        return QString();
    // The column must follow the same layout that produced the code. With the code of one layout
    // and the text of the other, the number 24 would describe a different event.
    const char16_t* texto = LayoutRemessa() == c240 ? linha->Texto240 : linha->Texto400;
    // A null pointer means the row has no text in this layout, and the caller then gets an empty
    // string. The conversion reads up to the terminating zero, which the string literals in the
    // table supply.
    return texto ? QString::fromUtf16(texto) : QString();
}

// Reads a remittance movement code back into a type, from a table of its own. The active layout
// plays no part: 18 gives RemessaCancelarInstrucaoProtestoBaixa in either case.
TKitTipoOcorrencia TKitBancoBradesco::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const BOc::TTipoCodigo& item : BOc::TiposRemessa)
        if (item.Codigo == CodOcorrencia)
            return item.Tipo;
    // Code 1 lands here as a plain registration, and so does any number the table does not list. A
    // caller that must reject unknown codes has to check them beforehand, since the result looks
    // the same.
    return TKitTipoOcorrencia::RemessaRegistrar;
}

// Gives the two-digit movement code to be written for a type, from the column of the active
// layout. RemessaConcederDesconto shows the difference: "07" in CNAB 240 and "01" in CNAB 400.
QString TKitBancoBradesco::TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) {
    // The padding keeps the code two characters wide, as the fixed-width CNAB record needs: 2
    // becomes "02". Without it a one-digit code would shift the fields that follow it.
    for (const BOc::TRemessa& item : BOc::Remessas)
        if (item.Tipo == TipoOcorrencia)
            return KitBoletoUtil::PadLeft(IntToStr(LayoutRemessa() == c240 ? item.Codigo240 : item.Codigo400), 2, u'0');
    // Covers RemessaRegistrar, which has no row, and likewise every other type missing from
    // Remessas. No error is raised, so a new movement type goes out as a registration until it
    // gets a row.
    return QStringLiteral("01");
}

// Picks the reason table by the occurrence type, then searches it for the code. The type should be
// the one CodigoOcorrenciaToTipo gave for the same line. The layout is not consulted, so both
// layouts share the reason texts. When the type has no table, or its table lacks the code, control
// reaches the common fallback at the end with the code as it was received.
QString TKitBancoBradesco::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, const QString& CodMotivo) {
    // Converted once, ahead of the loops. Letters or an empty string give 999, a number that no
    // reason table holds. A reason numbered 999 must not be added, since it would then match every
    // code that cannot be read as a number.
    const int numero = StrToIntDef(CodMotivo, 999);
    for (const BOc::TTabelaMotivos& tabela : BOc::TabelasMotivos) {
        if (tabela.Tipo != TipoOcorrencia)
            continue;
        // The first match ends the search, so the order within a table matters only if a code is
        // repeated. That is why "00" may stand last in some tables and first in others.
        for (const BOc::TMotivo& motivo : tabela.Motivos) {
            const QString codigo = QString::fromUtf16(motivo.Codigo);
            // Numeric codes are compared as numbers, so "8", "08" and "008" all match the row
            // "08". Codes with a P need an exact text match, including the capital letter: "P8"
            // converts to 999 and its row would convert to -1, which can never be equal. The two
            // defaults differ for a reason, as a shared one would make every unreadable code match
            // a table entry that is not a number.
            const bool confere = codigo.startsWith(u'P') ? codigo == CodMotivo : StrToIntDef(codigo, -1) == numero;
            if (confere)
                return QString::fromUtf16(motivo.Texto);
        }
        // The table of this type has been searched without a match and no other row has the same
        // type, so the search ends and goes on to the fallback.
        break;
    }
    // Receives the original text and not the converted number, so a code such as "P9" is passed on
    // intact instead of as 999.
    return KitBoletoOcorrencias::OutrosMotivos(CodMotivo);
}
