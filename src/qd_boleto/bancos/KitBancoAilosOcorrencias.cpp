// The Ailos code tables, one set per file layout: the return occurrences
// with their texts, the reason texts by groups of occurrences, and the
// remittance movement codes.
#include "KitBancoAilos.h"

#include "KitBoletoOcorrencias.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>

#include <initializer_list>
#include <span>

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoAilosOcorrencias_impl {

using T = TKitTipoOcorrencia;

struct TOcorrencia {
    int Codigo;
    T Tipo;
    const char16_t* Texto;
};

struct TMotivo {
    int Codigo;
    const char16_t* Texto;
};

// The reasons of some occurrences; a code the bank's list lacks reads as Outro.
struct TGrupoMotivos {
    std::initializer_list<T> Tipos;
    std::span<const TMotivo> Textos;
    const char16_t* Outro;
};

constexpr TOcorrencia Ocorrencias400[] = {
    {2, T::RetornoRegistroConfirmado, u"02-Confirmação de entrada de título"},
    {3, T::RetornoComandoRecusado, u"03-Comando recusado (Motivo indicado na posição 087/088)"},
    {6, T::RetornoLiquidado, u"06-Liquidação Normal"},
    {7, T::RetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação de recebimento da instrução de desconto"},
    {9, T::RetornoBaixado, u"09-Baixa de Título"},
    {12, T::RetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, T::RetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, T::RetornoRecebimentoInstrucaoAlterarVencimento, u"14-Alteração de Vencimento do título"},
    {15, T::RetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {16, T::RetornoConfirmacaoAlteracaoJurosMora, u"16-Confirmação de alteração de juros de mora"},
    {17, T::RetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após Baixa ou Liquidação de título não registrado"},
    {19, T::RetornoConfirmacaoInstrucaoProtesto, u"19-Confirmação de recebimento de instruções para protesto"},
    {23, T::RetornoEncaminhadoACartorio, u"23-Indicação de encaminhamento a cartório"},
    {24, T::RetornoConfirmacaoInstrucaoSustarProtesto, u"24-Sustar Protesto"},
    {25, T::RetornoProtestado, u"25-Protestado e baixado"},
    {26, T::RetornoInstrucaoRejeitada, u"26-Instrução rejeitada"},
    {28, T::RetornoDebitoTarifas, u"28–Débito de tarifas/custas"},
};

constexpr TOcorrencia Ocorrencias240[] = {
    {2, T::RetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, T::RetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {6, T::RetornoLiquidado, u"06-Liquidação"},
    {7, T::RetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, T::RetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, T::RetornoBaixado, u"09-Baixa"},
    {12, T::RetornoAbatimentoConcedido, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, T::RetornoAbatimentoCancelado, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, T::RetornoVencimentoAlterado, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, T::RetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, T::RetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::RetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, T::RetornoEncaminhadoACartorio, u"23-Remessa a Cartório (Aponte em Cartório)"},
    {24, T::RetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, T::RetornoBaixaPorProtesto, u"25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, T::RetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {27, T::RetornoAlteracaoUsoCedente, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, T::RetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"},
    {42, T::RetornoRecebimentoInstrucaoAlterarNomeSacado, u"42-Confirmação da alteração dos dados do Sacado"},
    {46, T::RetornoProtestoOuSustacaoEstornado, u"46-Instrução para cancelar protesto confirmada"},
    {92, T::RetornoEntradaDeNegativacaoRejeitada, u"92-Inconsistência Negativação Serasa"},
    {93, T::RetornoInclusaoDeNegativacao, u"93-Inclusão Negativação via Serasa"},
    {94, T::RetornoExclusaoDeNegativacao, u"94-Exclusão Negativação Serasa"},
};

constexpr TMotivo Rejeicoes240[] = {
    {1, u"01-Código do Banco Inválido"},
    {2, u"02-Código do Registro Detalhe Inválido"},
    {3, u"03-Código do Segmento Inválido"},
    {4, u"04-Código de Movimento Não Permitido para Carteira"},
    {5, u"05-Código de Movimento Inválido"},
    {6, u"06-Tipo/Número de Inscrição do Cedente Inválidos"},
    {7, u"07-Agência/Conta/DV Inválido"},
    {8, u"08-Nosso Número Inválido"},
    {9, u"09-Nosso Número Duplicado"},
    {10, u"10-Carteira Inválida"},
    {11, u"11-Forma de Cadastramento do Título Inválido"},
    {12, u"12-Tipo de Documento Inválido"},
    {13, u"13-Identificação da Emissão do Boleto Inválida"},
    {14, u"14-Identificação da Distribuição do Boleto Inválida"},
    {15, u"15-Características da Cobrança Incompatíveis"},
    {16, u"16-Data de Vencimento Inválida"},
    {17, u"17-Data de Vencimento Anterior a Data de Emissão"},
    {18, u"18-Vencimento Fora do Prazo de Operação"},
    {19, u"19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, u"20-Valor do Título Inválido"},
    {21, u"21-Espécie do Título Inválida"},
    {22, u"22-Espécie do Título Não Permitida para a Carteira"},
    {23, u"23-Aceite Inválido"},
    {24, u"24-Data da Emissão Inválida"},
    {25, u"25-Data da Emissão Posterior a Data de Entrada"},
    {26, u"26-Código de Juros de Mora Inválido"},
    {27, u"27-Valor/Taxa de Juros de Mora Inválido"},
    {28, u"28-Código do Desconto Inválido"},
    {29, u"29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, u"30-Desconto a Conceder Não Confere"},
    {31, u"31-Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, u"32-Valor do IOF Inválido"},
    {33, u"33-Valor do Abatimento Inválido"},
    {34, u"34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, u"35-Valor a Conceder Não Confere"},
    {36, u"36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, u"37-Código para Protesto Inválido"},
    {38, u"38-Prazo para Protesto Inválido"},
    {39, u"39-Pedido de Protesto Não Permitido para o Título"},
    {40, u"40-Título com Ordem de Protesto Emitida"},
    {41, u"41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, u"42-Código para Baixa/Devolução Inválido"},
    {43, u"43-Prazo para Baixa/Devolução Inválido"},
    {44, u"44-Código da Moeda Inválido"},
    {45, u"45-Nome do Sacado Não Informado"},
    {46, u"46-Tipo/Número de Inscrição do Sacado Inválidos"},
    {47, u"47-Endereço do Sacado Não Informado"},
    {48, u"48-CEP Inválido"},
    {49, u"49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, u"50-CEP Referente a um Banco Correspondente"},
    {51, u"51-CEP incompatível com a Unidade da Federação"},
    {52, u"52-Unidade da Federação Inválida"},
    {53, u"53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, u"54-Sacador/Avalista Não Informado"},
    {55, u"55-Nosso número no Banco Correspondente Não Informado"},
    {56, u"56-Código do Banco Correspondente Não Informado"},
    {57, u"57-Código da Multa Inválido"},
    {58, u"58-Data da Multa Inválida"},
    {59, u"59-Valor/Percentual da Multa Inválido"},
    {60, u"60-Movimento para Título Não Cadastrado"},
    {61, u"61-Alteração da Agência Cobradora/DV Inválida"},
    {62, u"62-Tipo de Impressão Inválido"},
    {63, u"63-Entrada para Título já Cadastrado"},
    {64, u"64-Número da Linha Inválido"},
    {65, u"65-Código do Banco para Débito Inválido"},
    {66, u"66-Agência/Conta/DV para Débito Inválido"},
    {67, u"67-Dados para Débito incompatível com a Identificação da Emissão do Bloqueto"},
    {68, u"68-Débito Automático Agendado"},
    {69, u"69-Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, u"70-Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante"},
    {71, u"71-Débito Não Agendado - Cedente Não Autorizado pelo Sacado"},
    {72, u"72-Débito Não Agendado - Cedente Não Participa da Modalidade Débito Automático"},
    {73, u"73-Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},
    {74, u"74-Débito Não Agendado - Data Vencimento Inválida"},
    {75, u"75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {76, u"76-Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {77, u"77-Transferência para Desconto Não Permitida para a Carteira do Título"},
    {78, u"78-Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, u"79-Data Juros de Mora Inválido"},
    {80, u"80-Data do Desconto Inválida"},
    {81, u"81-Tentativas de Débito Esgotadas - Baixado"},
    {82, u"82-Tentativas de Débito Esgotadas - Pendente"},
    {83, u"83-Limite Excedido"},
    {84, u"84-Número Autorização Inexistente"},
    {85, u"85-Título com Pagamento Vinculado"},
    {86, u"86-Seu Número Inválido"},
    {87, u"87-e-mail/SMS enviado"},
    {88, u"88-e-mail Lido"},
    {89, u"89-e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {90, u"90-e-mail devolvido - caixa postal cheia"},
    {91, u"91-e-mail/número do celular do sacado não informado"},
    {92, u"92-Sacado optante por Bloqueto Eletrônico - e-mail não enviado"},
    {93, u"93-Código para emissão de bloqueto não permite envio de e-mail"},
    {94, u"94-Código da Carteira inválido para envio e-mail."},
    {95, u"95-Contrato não permite o envio de e-mail"},
};
constexpr TMotivo Tarifas240[] = {
    {1, u"01-Tarifa de Extrato de Posição"},
    {2, u"02-Tarifa de Manutenção de Título Vencido"},
    {3, u"03-Tarifa de Sustação"},
    {4, u"04-Tarifa de Protesto"},
    {5, u"05-Tarifa de Outras Instruções"},
    {6, u"06-Tarifa de Outras Ocorrências"},
    {7, u"07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, u"08-Custas de Protesto"},
    {9, u"09-Custas de Sustação de Protesto"},
    {10, u"10-Custas de Cartório Distribuidor"},
    {11, u"11-Custas de Edital"},
    {12, u"12-Tarifa Sobre Devolução de Título Vencido"},
    {13, u"13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, u"14-Tarifa Sobre Reapresentação Automática"},
    {15, u"15-Tarifa Sobre Rateio de Crédito"},
    {16, u"16-Tarifa Sobre Informações Via Fax"},
    {17, u"17-Tarifa Sobre Prorrogação de Vencimento"},
    {18, u"18-Tarifa Sobre Alteração de Abatimento/Desconto"},
    {19, u"19-Tarifa Sobre Arquivo mensal (Em Ser)"},
    {20, u"20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
};
constexpr TMotivo Liquidacoes240[] = {
    {1, u"01-Por Saldo"},
    {2, u"02-Por Conta"},
    {3, u"03-Liquidação no Guichê de Caixa em Dinheiro"},
    {4, u"04-Compensação Eletrônica"},
    {5, u"05-Compensação Convencional"},
    {6, u"06-Por Meio Eletrônico"},
    {7, u"07-Após Feriado Local"},
    {8, u"08-Em Cartório"},
    {9, u"09-Comandada Banco"},
    {10, u"10-Comandada Cliente Arquivo"},
    {11, u"11-Comandada Cliente On-line"},
    {12, u"12-Decurso Prazo - Cliente"},
    {13, u"13-Decurso Prazo - Banco"},
    {14, u"14-Protestado"},
    {15, u"15-Título Excluído"},
    {30, u"30-Liquidação no Guichê de Caixa em Cheque"},
    {31, u"31-Liquidação em banco correspondente"},
    {32, u"32-Liquidação Terminal de Auto-Atendimento"},
    {33, u"33-Liquidação na Internet (Home banking)"},
    {34, u"34-Liquidado Office Banking"},
    {35, u"35-Liquidado Correspondente em Dinheiro"},
    {36, u"36-Liquidado Correspondente em Cheque"},
    {37, u"37-Liquidado por meio de Central de Atendimento (Telefone)"},
};

constexpr TMotivo Baixas400[] = {
    {0, u"00-Solicitada pelo cliente"},
    {15, u"15-Protestado"},
    {90, u"90-Baixa automática"},
};
constexpr TMotivo Recusas400[] = {
    {1, u"01-Identificação inválida"},
    {4, u"04-Valor do desconto inválido"},
    {5, u"05-Espécie de título inválida para carteira"},
    {8, u"08-Valor do título/apólice inválido"},
    {9, u"09-Data de vencimento inválida"},
    {18, u"18-Endereço do sacado não localizado ou incompleto"},
    {24, u"24-Valor do abatimento inválido"},
    {27, u"27-Nome do sacado/cedente inválido ou não informado"},
    {28, u"28-Data do novo vencimento inválida"},
    {30, u"30-Registro de título já liquidado"},
    {36, u"36-Dias para fichamento de protesto inválido"},
    {37, u"37-Data de emissão do título inválida"},
    {38, u"38-Data do vencimento anterior a data da emissão do título"},
    {39, u"39-Comando de alteração indevido para a carteira"},
    {41, u"41-Abatimento não permitido"},
    {42, u"42-CEP/UF inválido/não compatíveis (ECT)"},
    {52, u"52-Abatimento igual ou maior que o valor do título"},
    {68, u"68-Código/Data/Percentual de multa inválido"},
    {69, u"69-Valor/Percentual de juros inválido"},
    {80, u"80-Nosso número inválido"},
    {81, u"81-Data para concessão do desconto inválida"},
    {82, u"82-CEP do sacado inválido"},
    {84, u"84-Título não localizado na existencia"},
    {99, u"99-Outros motivos"},
};
constexpr TMotivo Liquidacoes400[] = {
    {1, u"01-Liquidação normal"},
    {9, u"09-Liquidação em cartório"},
};
constexpr TMotivo Confirmacoes400[] = {
    {0, u"00-Por meio magnético"},
    {50, u"50-Sacado DDA"},
};

const TGrupoMotivos Grupos240[] = {
    {{T::RetornoInstrucaoRejeitada, T::RetornoRegistroConfirmado, T::RetornoRegistroRecusado}, Rejeicoes240,
     u"Ocorrencia(02,03,26)- retorno não mapeado"},
    {{T::RetornoDebitoTarifas}, Tarifas240, u"Tarifas, retorno não mapeado"},
    {{T::RetornoBaixado, T::RetornoLiquidado, T::RetornoLiquidadoAposBaixaOuNaoRegistro}, Liquidacoes240,
     u"Liquidado, retorno não mapeado"},
};
const TGrupoMotivos Grupos400[] = {
    {{T::RetornoBaixado}, Baixas400, u"Baixado, Motivo não mapeado"},
    {{T::RetornoComandoRecusado}, Recusas400, u"Recusado, Motivo não mapeado"},
    {{T::RetornoLiquidado, T::RetornoLiquidadoEmCartorio}, Liquidacoes400, u"Liquidado, retorno não mapeado"},
    {{T::RetornoRegistroConfirmado}, Confirmacoes400, u"Confirmado, retorno não mapeado"},
};

// Movement codes by title occurrence; both stops of a protest go as "10",
// which reads back as the one that writes the title off.
constexpr KitBoletoOcorrencias::TMovimentoRemessa Movimentos400[] = {
    {2, T::RemessaBaixar},
    {4, T::RemessaConcederAbatimento},
    {5, T::RemessaCancelarAbatimento},
    {32, T::RemessaCancelarDesconto},
    {6, T::RemessaAlterarVencimento},
    {9, T::RemessaProtestar},
    {10, T::RemessaCancelarInstrucaoProtestoBaixa},
    {10, T::RemessaCancelarInstrucaoProtesto},
    {11, T::RemessaDispensarJuros},
    {12, T::RemessaAlterarNomeEnderecoSacado},
    {8, T::RemessaAlterarNumeroControle},
    {31, T::RemessaOutrasOcorrencias},
    {7, T::RemessaAlterarControleParticipante},
};
constexpr KitBoletoOcorrencias::TMovimentoRemessa Movimentos240[] = {
    {2, T::RemessaBaixar},
    {4, T::RemessaConcederAbatimento},
    {5, T::RemessaCancelarAbatimento},
    {7, T::RemessaConcederDesconto},
    {8, T::RemessaCancelarDesconto},
    {6, T::RemessaAlterarVencimento},
    {9, T::RemessaProtestar},
    {10, T::RemessaCancelarInstrucaoProtestoBaixa},
    {11, T::RemessaCancelarInstrucaoProtesto},
    {31, T::RemessaAlterarNomeEnderecoSacado},
    {93, T::RemessaNegativacaoSerasa},
    {94, T::RemessaExcluirNegativacaoSerasa},
};

std::span<const TOcorrencia> Ocorrencias(TKitLayoutRemessa Layout) {
    if (Layout == c240)
        return Ocorrencias240;
    return Ocorrencias400;
}

}  // namespace KitBancoAilosOcorrencias_impl

namespace aoc = KitBancoAilosOcorrencias_impl;

TKitTipoOcorrencia TKitBancoAilos::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    const auto* o = KitBoletoOcorrencias::Procurar(aoc::Ocorrencias(LayoutRemessa()), &aoc::TOcorrencia::Codigo,
                                                   CodOcorrencia);
    return o ? o->Tipo : TKitTipoOcorrencia::RetornoOutrasOcorrencias;
}

QString TKitBancoAilos::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    const auto* o = KitBoletoOcorrencias::Procurar(aoc::Ocorrencias(LayoutRemessa()), &aoc::TOcorrencia::Tipo,
                                                   TipoOcorrencia);
    return o ? KitBoletoUtil::PadLeft(IntToStr(o->Codigo), 2) : QString();
}

QString TKitBancoAilos::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    const auto* o = KitBoletoOcorrencias::Procurar(aoc::Ocorrencias(LayoutRemessa()), &aoc::TOcorrencia::Tipo,
                                                   TipoOcorrencia);
    return o ? QString::fromUtf16(o->Texto) : QString();
}

QString TKitBancoAilos::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const auto* grupo = LayoutRemessa() == c240 ? KitBoletoOcorrencias::ProcurarGrupo(aoc::Grupos240, TipoOcorrencia)
                                                : KitBoletoOcorrencias::ProcurarGrupo(aoc::Grupos400, TipoOcorrencia);
    if (!grupo)
        return QString();
    const auto* m = KitBoletoOcorrencias::Procurar(grupo->Textos, &aoc::TMotivo::Codigo, CodMotivo);
    return QString::fromUtf16(m ? m->Texto : grupo->Outro);
}

// Read back through the CNAB 400 table whatever the layout: it is the one
// the bank's instructions are written with.
TKitTipoOcorrencia TKitBancoAilos::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return KitBoletoOcorrencias::TipoRemessa(aoc::Movimentos400, CodOcorrencia);
}

QString TKitBancoAilos::TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) {
    const std::span<const KitBoletoOcorrencias::TMovimentoRemessa> tabela =
        LayoutRemessa() == c240 ? std::span<const KitBoletoOcorrencias::TMovimentoRemessa>(aoc::Movimentos240)
                                : std::span<const KitBoletoOcorrencias::TMovimentoRemessa>(aoc::Movimentos400);
    const auto* m = KitBoletoOcorrencias::Procurar(tabela, &KitBoletoOcorrencias::TMovimentoRemessa::Tipo, TipoOcorrencia);
    return m ? KitBoletoUtil::PadLeft(IntToStr(m->Codigo), 2) : QStringLiteral("01");
}
