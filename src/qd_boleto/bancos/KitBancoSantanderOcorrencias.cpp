// Santander's code tables: return occurrences by CNAB format with their
// texts, the remittance movements and the reasons of a refusal or a
// settlement.
#include "KitBancoSantander.h"

#include "KitBoletoOcorrencias.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>

#include <span>

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoSantanderOcorrencias_impl {

using T = TKitTipoOcorrencia;

// One row of a code table, used in both directions: the Retorno tables are searched by Codigo to
// get a Tipo, the Codigo tables by Tipo to get a Codigo. Two sets are kept because the mapping is
// not one to one. In CNAB 240, for instance, codes 22 and 24 both read as
// RetornoRetiradoDeCartorio, and the Codigo tables decide which of the two is written back.
struct TCodigoTipo {
    // Held as a plain number, so the leading zero of a code in the bank's file plays no part in
    // the comparison: "06" is stored and matched as 6.
    int Codigo;
    // May repeat across a format table and its common table. The lookup by type stops at the first
    // match, so a repeated type takes the code of the table searched first.
    T Tipo;
};

// A number with its text. The same row shape serves the occurrence texts, the settlement channels
// and the refusal reasons, so one Achar and one Texto handle them all.
struct TMotivo {
    // What this number means depends on the table: an occurrence code in the Textos tables, a
    // reason code in the others. Six is a settlement in TextosComuns but a magnetic file in
    // Liquidacoes240.
    int Codigo;
    // Points to a string literal, which lives as long as the program, so nothing here owns or
    // frees it. Texto relies on the terminating zero that a literal carries.
    const char16_t* Texto;
};

// Each format's codes first, then the ones both share.
constexpr TCodigoTipo Retorno240[] = {
    {17, T::RetornoLiquidadoAposBaixaOuNaoRegistro}, {24, T::RetornoRetiradoDeCartorio},
    {25, T::RetornoBaixaPorProtesto}, {26, T::RetornoInstrucaoRejeitada}, {35, T::RetornoTituloDDAReconhecidoPagador},
    {36, T::RetornoTituloDDANaoReconhecidoPagador}, {37, T::RetornoTituloDDARecusadoCIP},
    {91, T::RetornoConfirmacaoDeAlteracaoDoValorMinimoPercentual},
    {92, T::RetornoConfirmacaoDeAlteracaoDoValorMaximoPercentual},
};
// Codes 17 and 24 to 26 appear in both formats with different meanings: 17 is a settlement at the
// registry office here, but a settlement after write-off or without registration in CNAB 240. That
// is why they must stay out of RetornoComum. The DDA and the minimum and maximum value occurrences
// keep their meaning but have other numbers, for example 51 here against 35 there.
constexpr TCodigoTipo Retorno400[] = {
    {17, T::RetornoLiquidadoEmCartorio}, {24, T::RetornoCustasCartorio},
    {25, T::RetornoRecebimentoInstrucaoProtestar}, {26, T::RetornoRecebimentoInstrucaoSustarProtesto},
    {51, T::RetornoTituloDDAReconhecidoPagador}, {52, T::RetornoTituloDDANaoReconhecidoPagador},
    {53, T::RetornoTituloDDARecusadoCIP}, {62, T::RetornoConfirmacaoDeAlteracaoDoValorMinimoPercentual},
    {63, T::RetornoConfirmacaoDeAlteracaoDoValorMaximoPercentual},
};
// Searched only after the table of the active format has no match. No code here is also in
// Retorno240 or Retorno400; a row added to both would be answered by the format table, and this
// one would be ignored for that format.
constexpr TCodigoTipo RetornoComum[] = {
    {1, T::RetornoTituloNaoExiste}, {2, T::RetornoRegistroConfirmado}, {3, T::RetornoRegistroRecusado},
    {4, T::RetornoTransferenciaCarteiraEntrada}, {5, T::RetornoTransferenciaCarteiraBaixa}, {6, T::RetornoLiquidado},
    {7, T::RetornoLiquidadoPorConta}, {8, T::RetornoLiquidadoSaldoRestante}, {9, T::RetornoBaixaAutomatica},
    {10, T::RetornoBaixadoInstAgencia}, {11, T::RetornoTituloEmSer}, {12, T::RetornoAbatimentoConcedido},
    {13, T::RetornoAbatimentoCancelado}, {14, T::RetornoVencimentoAlterado}, {15, T::RetornoProtestado},
    {16, T::RetornoTituloJaBaixado}, {19, T::RetornoRecebimentoInstrucaoProtestar},
    {20, T::RetornoRecebimentoInstrucaoSustarProtesto}, {21, T::RetornoEncaminhadoACartorio},
    {22, T::RetornoRetiradoDeCartorio}, {23, T::RetornoEntradaEmCartorio}, {27, T::RetornoAlteracaoUsoCedente},
    {28, T::RetornoDebitoTarifas}, {29, T::RetornoOcorrenciasDoSacado}, {30, T::RetornoAlteracaoDadosRejeitados},
    {32, T::RetornoIOFInvalido}, {38, T::RetornoRecebimentoInstrucaoNaoProtestar},
    {61, T::RetornoConfirmacaoAlteracaoValorNominal},
};
// The reverse of Retorno240, searched by type before CodigoComum. RetornoRetiradoDeCartorio has a
// row in both, 24 here and 22 there, so CNAB 240 writes 24. Code 61 sits here and in Codigo400,
// although the reading side keeps it once in RetornoComum; a change to it has to reach all three
// tables.
constexpr TCodigoTipo Codigo240[] = {
    {25, T::RetornoBaixaPorProtesto}, {26, T::RetornoInstrucaoRejeitada},
    {17, T::RetornoLiquidadoAposBaixaOuNaoRegistro}, {24, T::RetornoRetiradoDeCartorio},
    {36, T::RetornoTituloDDANaoReconhecidoPagador}, {35, T::RetornoTituloDDAReconhecidoPagador},
    {37, T::RetornoTituloDDARecusadoCIP}, {61, T::RetornoConfirmacaoAlteracaoValorNominal},
    {91, T::RetornoConfirmacaoDeAlteracaoDoValorMinimoPercentual},
    {92, T::RetornoConfirmacaoDeAlteracaoDoValorMaximoPercentual},
};
// The reverse of Retorno400. Two types here also have rows in CodigoComum: the protest instruction
// is 25 here and 19 there, the stop-protest instruction 26 here and 20 there. Because this table
// is searched first, CNAB 400 writes 25 and 26 while CNAB 240 writes 19 and 20.
constexpr TCodigoTipo Codigo400[] = {
    {24, T::RetornoCustasCartorio}, {17, T::RetornoLiquidadoEmCartorio},
    {25, T::RetornoRecebimentoInstrucaoProtestar}, {26, T::RetornoRecebimentoInstrucaoSustarProtesto},
    {52, T::RetornoTituloDDANaoReconhecidoPagador}, {51, T::RetornoTituloDDAReconhecidoPagador},
    {53, T::RetornoTituloDDARecusadoCIP}, {61, T::RetornoConfirmacaoAlteracaoValorNominal},
    {62, T::RetornoConfirmacaoDeAlteracaoDoValorMinimoPercentual},
    {63, T::RetornoConfirmacaoDeAlteracaoDoValorMaximoPercentual},
};
// Each type appears once in this table, so the row order has no effect on the result.
// RetornoRegistroConfirmado has no row: its code, 02, comes from the fallback in
// TipoOcorrenciaToCodigo.
constexpr TCodigoTipo CodigoComum[] = {
    {13, T::RetornoAbatimentoCancelado}, {12, T::RetornoAbatimentoConcedido},
    {30, T::RetornoAlteracaoDadosRejeitados}, {27, T::RetornoAlteracaoUsoCedente}, {9, T::RetornoBaixaAutomatica},
    {10, T::RetornoBaixadoInstAgencia}, {28, T::RetornoDebitoTarifas}, {21, T::RetornoEncaminhadoACartorio},
    {23, T::RetornoEntradaEmCartorio}, {32, T::RetornoIOFInvalido}, {6, T::RetornoLiquidado},
    {7, T::RetornoLiquidadoPorConta}, {8, T::RetornoLiquidadoSaldoRestante}, {29, T::RetornoOcorrenciasDoSacado},
    {15, T::RetornoProtestado}, {38, T::RetornoRecebimentoInstrucaoNaoProtestar},
    {19, T::RetornoRecebimentoInstrucaoProtestar}, {20, T::RetornoRecebimentoInstrucaoSustarProtesto},
    {3, T::RetornoRegistroRecusado}, {22, T::RetornoRetiradoDeCartorio}, {11, T::RetornoTituloEmSer},
    {16, T::RetornoTituloJaBaixado}, {1, T::RetornoTituloNaoExiste}, {5, T::RetornoTransferenciaCarteiraBaixa},
    {4, T::RetornoTransferenciaCarteiraEntrada}, {14, T::RetornoVencimentoAlterado},
};
// Serves both directions, from movement code to type and back. Each code and each type appears
// once, so neither search depends on the order of the rows. The entry movement 01 is not listed,
// as TipoOcorrenciaToCodigoRemessa returns it when nothing matches.
constexpr KitBoletoOcorrencias::TMovimentoRemessa Remessas[] = {
    {2, T::RemessaBaixar}, {4, T::RemessaConcederAbatimento}, {5, T::RemessaCancelarAbatimento},
    {6, T::RemessaAlterarVencimento}, {7, T::RemessaAlterarControleParticipante},
    {8, T::RemessaAlterarNumeroControle}, {9, T::RemessaProtestar}, {10, T::RemessaConcederDesconto},
    {11, T::RemessaCancelarDesconto}, {18, T::RemessaCancelarInstrucaoProtesto}, {31, T::RemessaAlterarOutrosDados},
    {47, T::RemessaAlteracaoValorNominal}, {48, T::RemessaAlterarValorMinimo}, {49, T::RemessaAlterarValorMaximo},
    {98, T::RemessaNaoProtestar},
};


// The texts by code, each format's first. The DDA codes follow the code
// tables (35 to 37 in CNAB 240, 51 to 53 in CNAB 400), so the three DDA
// occurrences read back with their text in both formats.
constexpr TMotivo Textos240[] = {
    {17, u"17-Liq. Após Baixa/Liq.Tít. não Registrado"}, {24, u"24-Retirada de Cartório/Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado"}, {26, u"26-Instrução Rejeitada"},
    {35, u"35-Título DDA Reconhecido Pelo Sacado"}, {36, u"36-Título DDA Não Reconhecido Pelo Sacado"},
    {37, u"37-Título DDA Recusado Pela CIP"},
};
// The number at the start of each text is typed by hand and shown to the user as it stands, so it
// has to be kept equal to Codigo when a row is added or renumbered.
constexpr TMotivo Textos400[] = {
    {17, u"17-Liquidado em Cartório"}, {24, u"24-Custas de Cartório"}, {25, u"25-Protestar Título"},
    {26, u"26-Sustar Protesto"}, {51, u"51-Título DDA Reconhecido Pelo Sacado"},
    {52, u"52-Título DDA Não Reconhecido Pelo Sacado"}, {53, u"53-Título DDA Recusado Pela CIP"},
};
// Consulted when the table of the format has no row for the code. A code absent from both, such as
// 61, gets an empty description. Codes 17 and 24 to 26 are left out because their text differs
// between the formats.
constexpr TMotivo TextosComuns[] = {
    {1, u"01-Título Não Existe"}, {2, u"02-Entrada Tít.Confirmada"}, {3, u"03-Entrada Tít.Rejeitada"},
    {4, u"04-Transf. de Carteira/Entrada"}, {5, u"05-Transf. de Carteira/Baixa"}, {6, u"06-Liquidação"},
    {7, u"07-Liquidação por Conta"}, {8, u"08-Liquidação por Saldo"}, {9, u"09-Baixa Automática"},
    {10, u"10-Tít.Baix.Conf.Instrução"}, {11, u"11-Em Ser"}, {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"}, {14, u"14-Prorrogação de Vencimento"}, {15, u"15-Confirmação de Protesto"},
    {16, u"16-Tít.Já Baixado/Liquidado"}, {19, u"19-Recebimento da Instrução Protesto"},
    {20, u"20-Recebimento da Instrução Não Protestar"}, {21, u"21-Tít. Enviado a Cartório"},
    {22, u"22-Tít. Retirado de Cartório"}, {23, u"23-Remessa a Cartório"},
    {27, u"27-Confirmação alt.de outros dados"}, {28, u"28-Débito de tarifas e custas"},
    {29, u"29-Ocorrência do sacado"}, {30, u"30-Alteração de dados rejeitada"}, {32, u"32-Código IOF Inválido"},
    {38, u"38-Recebimento da Instrução Não Protestar"},
};

// The settlement channel of a CNAB 240 settlement.
constexpr TMotivo Liquidacoes240[] = {
    {1, u"01-Por saldo"}, {2, u"02-Por conta"}, {3, u"03-No próprio banco"}, {4, u"04-Compensação eletrônica"},
    {5, u"05-Compensação convencional"}, {6, u"06-Arquivo magnético"}, {7, u"07-Após feriado local"},
    {8, u"08-Em cartório"}, {9, u"09-Pagamento Parcial"},
};

// Reasons of a refused entry or command in CNAB 240. Unlike the other text tables, these texts
// carry no number in front, so the description alone does not show the code. The numbering has
// gaps, for example 66 to 71, and a code that falls into one yields an empty text. The texts are
// returned literally, including the "XX dias" of reason 19, which is not filled in here.
constexpr TMotivo Rejeicoes240[] = {
    {1, u"Codigo do banco invalido"},
    {2, u"Codigo do registro detalhe invalido"},
    {3, u"Codigo do segmento invalido"},
    {4, u"Codigo do movimento nao permitido para carteira"},
    {5, u"Codigo de movimento invalido"},
    {6, u"Tipo/numero de inscricao do beneficiário invalidos"},
    {7, u"Agencia/Conta/DV invalido"},
    {8, u"Nosso numero invalido"},
    {9, u"Nosso numero duplicado"},
    {10, u"Carteira invalida"},
    {11, u"Forma de cadastramento do titulo invalido"},
    {12, u"Tipo de documento invalido"},
    {13, u"Identificacao da emissao do bloqueto invalida"},
    {14, u"Identificacao da distribuicao do bloqueto invalida"},
    {15, u"Caracteristicas da cobranca incompativeis"},
    {16, u"Data de vencimento invalida"},
    {17, u"Data de vencimento anterior a data de emissao"},
    {18, u"Vencimento fora do prazo de operacao"},
    {19, u"Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {20, u"Valor do titulo invalido"},
    {21, u"Especie do titulo invalida"},
    {22, u"Especie nao permitida para a carteira"},
    {23, u"Aceite invalido"},
    {24, u"Data da emissao invalida"},
    {25, u"Data da emissao posterior a data"},
    {26, u"Codigo de juros de mora invalido"},
    {27, u"Valor/Taxa de juros de mora invalido"},
    {28, u"Codigo do desconto invalido"},
    {29, u"Valor do desconto maior ou igual ao valor do titulo "},
    {30, u"Desconto a conceder nao confere"},
    {31, u"Concessao de desconto - ja existe desconto anterior"},
    {32, u"Valor do IOF invalido"},
    {33, u"Valor do abatimento invalido"},
    {34, u"Valor do abatimento maior ou igual ao valor do titulo"},
    {35, u"Abatimento a conceder nao confere"},
    {36, u"Concessao de abatimento - ja existe abatimento anterior"},
    {37, u"Codigo para protesto invalido"},
    {38, u"Prazo para protesto invalido"},
    {39, u"Pedido de protesto nao permitido para o titulo"},
    {40, u"Titulo com ordem de protesto emitida"},
    {41, u"Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {42, u"Codigo para baixa/devolucao invalido"},
    {43, u"Prazo para baixa/devolucao invalido"},
    {44, u"Codigo da moeda invalido"},
    {45, u"Nome do pagador nao informado"},
    {46, u"Tipo/numero de inscricao do pagador invalidos"},
    {47, u"Endereco do pagador nao informado"},
    {48, u"CEP invalido"},
    {49, u"CEP sem praca de cobranca /nao localizado"},
    {50, u"CEP referente a um Banco Correspondente"},
    {51, u"CEP incompativel com a unidade da federacao"},
    {52, u"Unidade da federacao invalida"},
    {53, u"Tipo/numero de inscricao do sacador/avalista invalidos"},
    {54, u"Sacador/Avalista nao informado"},
    {55, u"Nosso numero no Banco Correspondente nao informado"},
    {56, u"Codigo do Banco Correspondente nao informado"},
    {57, u"Codigo da multa invalido"},
    {58, u"Data da multa invalida"},
    {59, u"Valor/Percentual da multa invalido"},
    {60, u"Movimento para titulo nao cadastrado"},
    {61, u"Alteracao da agencia cobradora/dv invalida"},
    {62, u"Tipo de impressao invalido"},
    {63, u"Entrada para titulo ja cadastrado"},
    {64, u"Numero da linha invalido"},
    {65, u"A espécie de título não permite a instrução"},
    {72, u"Entrada de título Sem Registro"},
    {90, u"Identificador/Quantidade de Parcelas de carnê invalido"},
    {92, u"Data de Desconto Inválida"},
};
// The single reason table of CNAB 400, used whatever the occurrence type is. Each text starts with
// its code in three digits, which has to agree with Codigo. The gaps, such as 23 or 31 to 38, are
// covered by the fallback text in CodigoMotivoToDescricao.
constexpr TMotivo Motivos400[] = {
    {1, u"001-NOSSO NUMERO NAO NUMERICO"},
    {2, u"002-VALOR DO ABATIMENTO NAO NUMERICO"},
    {3, u"003-DATA VENCIMENTO NAO NUMERICA"},
    {4, u"004-CONTA COBRANCA NAO NUMERICA"},
    {5, u"005-CODIGO DA CARTEIRA NAO NUMERICO"},
    {6, u"006-CODIGO DA CARTEIRA INVALIDO"},
    {7, u"007-ESPECIE DO DOCUMENTO INVALIDA"},
    {8, u"008-UNIDADE DE VALOR NAO NUMERICA"},
    {9, u"009-UNIDADE DE VALOR INVALIDA"},
    {10, u"010-CODIGO PRIMEIRA INSTRUCAO NAO NUMERICA"},
    {11, u"011-CODIGO SEGUNDA INSTRUCAO NAO NUMERICA"},
    {12, u"012-VALOR DO TITULO EM OUTRA UNIDADE"},
    {13, u"013-VALOR DO TITULO NAO NUMERICO"},
    {14, u"014-VALOR DE MORA NAO NUMERICO"},
    {15, u"015-DATA EMISSAO NÃO NUMERICA"},
    {16, u"016-DATA DE VENCIMENTO INVALIDA"},
    {17, u"017-CODIGO DA AGENCIA COBRADORA NAO NUMERICA"},
    {18, u"018-VALOR DO IOC NAO NUMERICO"},
    {19, u"019-NUMERO DO CEP NAO NUMERICO"},
    {20, u"020-TIPO INSCRICAO NAO NUMERICO"},
    {21, u"021-NUMERO DO CGC OU CPF NAO NUMERICO"},
    {22, u"022-CODIGO OCORRENCIA INVALIDO"},
    {24, u"024-TOTAL PARCELA NAO NUMERICO"},
    {25, u"025-VALOR DESCONTO NAO NUMERICO"},
    {26, u"026-CODIGO BANCO COBRADOR INVALIDO"},
    {27, u"027-NUMERO PARCELAS CARNE NAO NUMERICO"},
    {28, u"028-NUMERO PARCELAS CARNE ZERADO"},
    {29, u"029-VALOR DE MORA INVALIDO"},
    {30, u"030-DT VENC MENOR DE 15 DIAS DA DT PROCES"},
    {39, u"039-PERFIL NAO ACEITA TITULO EM BCO CORRESP"},
    {41, u"041-AGENCIA COBRADORA NAO ENCONTRADA"},
    {42, u"042-CONTA COBRANCA INVALIDA"},
    {43, u"043-NAO BAIXAR,  COMPL. INFORMADO INVALIDO"},
    {44, u"044-NAO PROTESTAR, COMPL. INFORMADO INVALIDO"},
    {45, u"045-QTD DE DIAS DE BAIXA NAO PREENCHIDO"},
    {46, u"046-QTD DE DIAS PROTESTO NAO PREENCHIDO"},
    {47, u"047-TOT PARC. INF. NAO BATE C/ QTD PARC GER"},
    {48, u"048-CARNE COM PARCELAS COM ERRO"},
    {49, u"049-SEU NUMERO NAO CONFERE COM O CARNE"},
    {51, u"051-TITULO NAO ENCONTRADO"},
    {52, u"052-OCOR.  NAO ACATADA, TITULO  LIQUIDADO"},
    {53, u"053-OCOR. NAO ACATADA, TITULO BAIXADO"},
    {54, u"054-TITULO COM ORDEM DE PROTESTO JA EMITIDA"},
    {55, u"055-OCOR. NAO ACATADA, TITULO JA PROTESTADO"},
    {56, u"056-OCOR. NAO ACATADA, TIT. NAO VENCIDO"},
    {57, u"057-CEP DO SACADO INCORRETO"},
    {58, u"058-CGC/CPF INCORRETO"},
    {59, u"059-INSTRUCAO ACEITA SO P/ COBRANCA SIMPLES"},
    {60, u"060-ESPECIE DOCUMENTO NAO PROTESTAVEL"},
    {61, u"061-CEDENTE SEM CARTA DE PROTESTO"},
    {62, u"062-SACADO NAO PROTESTAVEL"},
    {63, u"063-CEP NAO ENCONTRADO NA TABELA DE PRACAS"},
    {64, u"064-TIPO DE COBRANCA NAO PERMITE PROTESTO"},
    {65, u"065-PEDIDO SUSTACAO JA SOLICITADO"},
    {66, u"066-SUSTACAO PROTESTO FORA DE PRAZO"},
    {67, u"067-CLIENTE NAO TRANSMITE REG. DE OCORRENCIA"},
    {68, u"068-TIPO DE VENCIMENTO INVALIDO"},
    {69, u"069-PRODUTO DIFERENTE DE COBRANCA SIMPLES"},
    {70, u"070-DATA PRORROGACAO MENOR QUE DATA VENCTO"},
    {71, u"071-DATA ANTECIPACAO MAIOR QUE DATA VENCTO"},
    {72, u"072-DATA DOCUMENTO SUPERIOR A DATA INSTRUCAO"},
    {73, u"073-ABATIMENTO MAIOR/IGUAL AO VALOR TITULO"},
    {74, u"074-PRIM. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {75, u"075-SEG. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {76, u"076-TERC. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {77, u"077-DESC. POR ANTEC. MAIOR/IGUAL VLR TITULO"},
    {78, u"078-NAO EXISTE ABATIMENTO P/ CANCELAR"},
    {79, u"079-NAO EXISTE PRIM. DESCONTO P/ CANCELAR"},
    {80, u"080-NAO EXISTE SEG. DESCONTO P/ CANCELAR"},
    {81, u"081-NAO EXISTE TERC. DESCONTO P/ CANCELAR"},
    {82, u"082-NAO EXISTE DESC. POR ANTEC. P/ CANCELAR"},
    {84, u"084-JA EXISTE SEGUNDO DESCONTO"},
    {85, u"085-JA EXISTE TERCEIRO DESCONTO"},
    {86, u"086-DATA SEGUNDO DESCONTO INVALIDA"},
    {87, u"087-DATA TERCEIRO DESCONTO INVALIDA"},
    {89, u"089-DATA MULTA MENOR/IGUAL QUE VENCIMENTO"},
    {90, u"090-JA EXISTE DESCONTO POR DIA ANTECIPACAO"},
    {91, u"091-JA EXISTE CONCESSAO DE DESCONTO"},
    {92, u"092-NOSSO NUMERO JA CADASTRADO"},
    {93, u"093-VALOR DO TITULO NAO INFORMADO"},
    {94, u"094-VALOR TIT. EM OUTRA MOEDA NAO INFORMADO"},
    {95, u"095-PERFIL NAO ACEITA VALOR TITULO ZERADO"},
    {96, u"096-ESPECIE DOCTO NAO PERMITE PROTESTO"},
    {97, u"097-ESPECIE DOCTO NAO PERMITE IOC ZERADO"},
    {98, u"098-DATA EMISSAO INVALIDA"},
    {99, u"099-REGISTRO DUPLICADO NO MOVIMENTO DIÁRIO"},
    {100, u"100-DATA EMISSAO MAIOR QUE A DATA VENCIMENTO"},
    {101, u"101-NOME DO SACADO NÃO INFORMADO"},
    {102, u"102-ENDERECO DO SACADO NÃO INFORMADO"},
    {103, u"103-MUNICIPIO DO SACADO NAO INFORMADO"},
    {104, u"104-UNIDADE DA FEDERACAO NAO INFORMADA"},
    {105, u"105-TIPO INSCRICAO NÃO EXISTE"},
    {106, u"106-CGC/CPF NAO INFORMADO"},
    {107, u"107-UNIDADE DA FEDERACAO INCORRETA"},
    {108, u"108-DIGITO CGC/CPF INCORRETO"},
    {109, u"109-VALOR MORA TEM QUE SER ZERO (TIT = ZERO)"},
    {110, u"110-DATA PRIMEIRO DESCONTO INVALIDA"},
    {111, u"111-DATA  DESCONTO NAO NUMERICA"},
    {112, u"112-VALOR DESCONTO NAO INFORMADO"},
    {113, u"113-VALOR DESCONTO INVALIDO"},
    {114, u"114-VALOR ABATIMENTO NAO INFORMADO"},
    {115, u"115-VALOR ABATIMENTO MAIOR VALOR TITULO"},
    {116, u"116-DATA MULTA NAO NUMERICA"},
    {117, u"117-VALOR DESCONTO MAIOR VALOR TITULO"},
    {118, u"118-DATA MULTA NAO INFORMADA"},
    {119, u"119-DATA MULTA MAIOR QUE DATA DE VENCIMENTO"},
    {120, u"120-PERCENTUAL MULTA NAO NUMERICO"},
    {121, u"121-PERCENTUAL MULTA NAO INFORMADO"},
    {122, u"122-VALOR IOF MAIOR QUE VALOR TITULO"},
    {123, u"123-CEP DO SACADO NAO NUMERICO"},
    {124, u"124-CEP SACADO NAO ENCONTRADO"},
    {126, u"126-CODIGO P. BAIXA / DEVOL. INVALIDO"},
    {127, u"127-CODIGO P. BAIXA / DEVOL. NAO NUMERICA"},
    {128, u"128-CODIGO PROTESTO INVALIDO"},
    {129, u"129-ESPEC DE DOCUMENTO NAO NUMERICA"},
    {130, u"130-FORMA DE CADASTRAMENTO NAO NUMERICA"},
    {131, u"131-FORMA DE CADASTRAMENTO INVALIDA"},
    {132, u"132-FORMA CADAST. 2 INVALIDA PARA CARTEIRA 3"},
    {133, u"133-FORMA CADAST. 2 INVALIDA PARA CARTEIRA 4"},
    {134, u"134-CODIGO DO MOV. REMESSA NAO NUMERICO"},
    {135, u"135-CODIGO DO MOV. REMESSA INVALIDO"},
    {136, u"136-CODIGO BCO NA COMPENSACAO NAO NUMERICO"},
    {138, u"138-NUM. LOTE REMESSA(DETALHE) NAO NUMERICO"},
    {140, u"140-COD. SEQUEC.DO REG. DETALHE INVALIDO"},
    {141, u"141-NUM. SEQ. REG. DO LOTE NAO NUMERICO"},
    {142, u"142-NUM.AG.CEDENTE/DIG.NAO NUMERICO"},
    {144, u"144-TIPO DE DOCUMENTO NAO NUMERICO"},
    {145, u"145-TIPO DE DOCUMENTO INVALIDO"},
    {146, u"146-CODIGO P. PROTESTO NAO NUMERICO"},
    {147, u"147-QTDE DE DIAS P. PROTESTO INVALIDO"},
    {148, u"148-QTDE DE DIAS P. PROTESTO NAO NUMERICO"},
    {149, u"149-CODIGO DE MORA INVALIDO"},
    {150, u"150-CODIGO DE MORA NAO NUMERICO"},
    {151, u"151-VL.MORA IGUAL A ZEROS P. COD.MORA 1"},
    {152, u"152-VL. TAXA MORA IGUAL A ZEROS P.COD MORA 2"},
    {154, u"154-VL. MORA NAO NUMERICO P. COD MORA 2"},
    {155, u"155-VL. MORA INVALIDO P. COD.MORA 4"},
    {156, u"156-QTDE DIAS P.BAIXA/DEVOL. NAO NUMERICO"},
    {157, u"157-QTDE DIAS BAIXA/DEV. INVALIDO P. COD. 1"},
    {158, u"158-QTDE DIAS BAIXA/DEV. INVALIDO P.COD. 2"},
    {160, u"160-BAIRRO DO SACADO NAO INFORMADO"},
    {161, u"161-TIPO INSC.CPF/CGC SACADOR/AVAL.NAO NUM."},
    {162, u"162-INDICADOR DE CARNE NAO NUMERICO"},
    {163, u"163-NUM. TOTAL DE PARC.CARNE NAO NUMERICO"},
    {164, u"164-NUMERO DO PLANO NAO NUMERICO"},
    {165, u"165-INDICADOR DE PARCELAS CARNE INVALIDO"},
    {166, u"166-N.SEQ. PARCELA INV.P.INDIC. MAIOR 0"},
    {167, u"167-N. SEQ.PARCELA INV.P.INDIC.DIF.ZEROS"},
    {168, u"168-N.TOT.PARC.INV.P.INDIC. MAIOR ZEROS"},
    {169, u"169-NUM.TOT.PARC.INV.P.INDIC.DIFER.ZEROS"},
    {170, u"170-FORMA DE CADASTRAMENTO 2 INV.P.CART.5"},
    {199, u"199-TIPO INSC.CGC/CPF SACADOR.AVAL.INVAL."},
    {200, u"200-NUM.INSC.(CGC)SACADOR/AVAL.NAO NUMERICO"},
    {201, u"201-ALT. DO CONTR. PARTICIPANTE INVALIDO"},
    {202, u"202-ALT. DO SEU NUMERO INVALIDA"},
    {218, u"218-BCO COMPENSACAO NAO NUMERICO (D3Q)"},
    {219, u"219-BCO COMPENSACAO INVALIDO (D3Q)"},
    {220, u"220-NUM. DO LOTE REMESSA NAO NUMERICO(D3Q)"},
    {221, u"221-NUM. SEQ. REG. NO LOTE (D3Q)"},
    {222, u"222-TIPO INSC.SACADO NAO NUMERICO (D3Q)"},
    {223, u"223-TIPO INSC.SACADO INVALIDO (D3Q)"},
    {224, u"224-NUM.INSC.SACADO NAO NUMERICO (D3Q)"},
    {225, u"225-NUM.INSC.SAC.INV.P.TIPO INSC.0 E 9(D3Q)"},
    {226, u"226-NUM.BCO COMPENSACAO NAO NUMERICO (D3R)"},
    {228, u"228-NUM. LOTE REMESSA NAO NUMERICO (D3R)"},
    {229, u"229-NUM. SEQ. REG. LOTE NAO NUMERICO (D3R)"},
    {246, u"246-COD.BCO COMPENSACAO NAO NUMERICO (D3S)"},
    {247, u"247-COD. BANCO COMPENSACAO INVALIDO (D3S)"},
    {248, u"248-NUM.LOTE REMESSA NAO NUMERICO (D3S)"},
    {249, u"249-NUM.SEQ.DO REG.LOTE NAO NUMERICO (D3S)"},
    {250, u"250-NUM.IDENT.DE IMPRESSAO NAO NUMERICO(D3S)"},
    {251, u"251-NUM.IDENT.DE IMPRESSAO INVALIDO (D3S)"},
    {252, u"252-NUM.LINHA IMPRESSA NAO NUMERICO(D3S)"},
    {253, u"253-COD.MSG. P.REC. SAC. NAO NUMERICO (D3S)"},
    {254, u"254-COD.MSG.P.REC.SACADO INVALIDO(D3S)"},
    {258, u"258-VL.MORA NAO NUMERICO P.COD=4(D3P)"},
    {259, u"259-CAD.TXPERM.SK.INV.P.COD.MORA=4(D3P)"},
    {260, u"260-VL.TIT(REAL).INV.P.COD.MORA = 1(DEP)"},
    {261, u"261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
};

// Linear search by code over any of the tables above. The array type is a template parameter, so
// tables of different lengths can be passed without a separate size, yet the result is a plain
// pointer to the row type. That lets callers choose between two tables with a conditional
// expression. Null means the code has no row.
template <class TTabela>
const auto* Achar(const TTabela& Tabela, int Codigo) {
    // The loop variable must stay a reference: the address returned is that of the row in the
    // static table and remains valid after the call, whereas a copy would be gone by then.
    for (const auto& linha : Tabela)
        if (linha.Codigo == Codigo)
            return &linha;
    // The cast is needed because the return type is deduced: a bare nullptr has its own type and
    // would conflict with the row pointer returned above.
    return static_cast<decltype(&Tabela[0])>(nullptr);
}

// Accepts the result of Achar directly, so a missing row becomes an empty QString and callers need
// no check of their own.
QString Texto(const TMotivo* Motivo) {
    // fromUtf16 is given no length and reads up to the terminating zero. The QString holds its own
    // copy of the text.
    return Motivo ? QString::fromUtf16(Motivo->Texto) : QString();
}

// The movements written only in CNAB 240: discounts and other data.
bool So240(int Codigo) {
    // These are movement codes from Remessas, not return codes, where 10 and 11 mean something
    // else. Only the writing side asks this question; reading a movement code does not filter by
    // format.
    return Codigo == 10 || Codigo == 11 || Codigo == 31;
}

} // namespace KitBancoSantanderOcorrencias_impl

namespace santanderOc = KitBancoSantanderOcorrencias_impl;

// Reads a return code according to the active format; whatever is not CNAB 240 is treated as CNAB
// 400. Code 25 gives RetornoBaixaPorProtesto in the first and RetornoRecebimentoInstrucaoProtestar
// in the second, so the format has to be settled before the codes are converted.
TKitTipoOcorrencia TKitBancoSantander::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    using namespace santanderOc;
    // Both branches yield the same pointer type although the tables are separate arrays, which is
    // what makes the conditional valid.
    const TCodigoTipo* achado = Cnab240() ? Achar(Retorno240, CodOcorrencia) : Achar(Retorno400, CodOcorrencia);
    if (!achado)
        achado = Achar(RetornoComum, CodOcorrencia);
    // Unlisted codes are reported as a type of their own instead of failing. Code 35 takes this
    // way in CNAB 400, since only Retorno240 lists it.
    return achado ? achado->Tipo : T::RetornoOutrasOcorrencias;
}

// The inverse of CodigoOcorrenciaToTipo, but not an exact one: several codes can share a type, and
// the code first read is not kept. In CNAB 240, 22 is read as RetornoRetiradoDeCartorio and comes
// back as 24.
QString TKitBancoSantander::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    using namespace santanderOc;
    // The spans give arrays of different lengths one common type, which the braced list requires;
    // they only refer to the static tables and copy no rows. The order in the list is the
    // priority: with the common table first, CNAB 400 would write 19 instead of 25 for the protest
    // instruction.
    for (const auto& tabela : {Cnab240() ? std::span<const TCodigoTipo>(Codigo240) : std::span<const TCodigoTipo>(Codigo400),
                               std::span<const TCodigoTipo>(CodigoComum)})
        for (const TCodigoTipo& c : tabela)
            if (c.Tipo == TipoOcorrencia)
                return KitBoletoUtil::CnabNumero(c.Codigo, 2, "Código de Ocorrência");
    // The regular result for RetornoRegistroConfirmado, which has no row in the Codigo tables, and
    // also the result for a type that none of the searched tables lists.
    return QStringLiteral("02");
}

// Goes from type to code and from code to text, so the description follows the code chosen by
// TipoOcorrenciaToCodigo, including its priorities and its "02" fallback. RetornoLiquidado becomes
// "06", then 6, then "06-Liquidação".
QString TKitBancoSantander::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    using namespace santanderOc;
    // The text tables are keyed by number, hence the conversion back from the string. The default
    // 0 has no row in the Textos tables, so an unreadable code would end as an empty description.
    const int codigo = StrToIntDef(TipoOcorrenciaToCodigo(TipoOcorrencia), 0);
    const TMotivo* texto = Cnab240() ? Achar(Textos240, codigo) : Achar(Textos400, codigo);
    // The format's text wins over the common one. If neither table has the code, Achar returns
    // null and Texto turns it into an empty string.
    return Texto(texto ? texto : Achar(TextosComuns, codigo));
}

// A reason number means little without its context. In CNAB 240 the occurrence type selects the
// table: reason 6 is an invalid registration type or number for RetornoRegistroRecusado, but
// "06-Arquivo magnético" for RetornoLiquidado. In CNAB 400 the type is ignored.
QString TKitBancoSantander::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    using namespace santanderOc;
    if (!Cnab240()) {
        const TMotivo* motivo = Achar(Motivos400, CodMotivo);
        // An unlisted reason, such as 23, still shows its number. The width of 3 matches the
        // three-digit prefix of the texts in Motivos400.
        return motivo ? Texto(motivo) : KitBoletoUtil::CnabNumero(CodMotivo, 3, "Código do Motivo") + QStringLiteral(" - Outros Motivos");
    }
    // Within the two groups listed here a reason with no row gives an empty string; only the other
    // types go to the generic text of OutrosMotivos.
    switch (TipoOcorrencia) {
    case T::RetornoComandoRecusado:
    case T::RetornoRegistroRecusado: return Texto(Achar(Rejeicoes240, CodMotivo));
    case T::RetornoLiquidado:
    case T::RetornoLiquidadoEmCartorio:
    case T::RetornoLiquidadoPorConta:
    case T::RetornoLiquidadoSaldoRestante:
    case T::RetornoLiquidadoSemRegistro: return Texto(Achar(Liquidacoes240, CodMotivo));
    default: return KitBoletoOcorrencias::OutrosMotivos(CodMotivo);
    }
}

// Reads a movement code with the whole Remessas table in either format, so 10, 11 and 31 are
// looked up even when the format is CNAB 400.
TKitTipoOcorrencia TKitBancoSantander::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return KitBoletoOcorrencias::TipoRemessa(santanderOc::Remessas, CodOcorrencia);
}

// Writes the movement code for a remittance type. The format matters for three movements only:
// RemessaConcederDesconto gives 10 in CNAB 240, while in CNAB 400 its row is skipped and the
// result is "01".
QString TKitBancoSantander::TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) {
    using namespace santanderOc;
    // A row must match the type and be allowed in the format. Since each type has one row,
    // skipping it leaves no second candidate, and the loop runs on to the fallback.
    for (const KitBoletoOcorrencias::TMovimentoRemessa& m : Remessas)
        if (m.Tipo == TipoOcorrencia && (Cnab240() || !So240(m.Codigo)))
            return KitBoletoUtil::CnabNumero(m.Codigo, 2, "Código de Movimento");
    // Also the answer for types with no row in Remessas. A new movement therefore needs its row in
    // the table, or it is written as 01.
    return QStringLiteral("01");
}
