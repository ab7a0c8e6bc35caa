// The Caixa code tables: remittance movement codes, return occurrences with
// their texts, and the reason texts of a return line, by CNAB layout.
#include "KitBancoCaixa.h"

#include "KitBoletoOcorrencias.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>

#include <algorithm>
#include <initializer_list>
#include <span>

namespace KitBancoCaixaOcorrencias_impl {

using T = TKitTipoOcorrencia;

struct TOcorrencia {
    int Codigo;
    T Tipo;
    const char* Texto;  // UTF-8; null: the type is only read, never written back
};

struct TTexto {
    int Codigo;
    const char* Texto;  // UTF-8
};

struct TTipoCodigo {
    T Tipo;
    int Codigo;
};

constexpr TOcorrencia Ocorrencias240[] = {
    {1, T::RetornoSolicitacaoImpressaoTituloConfirmada, "01-Solicitação de Impressão de Títulos Confirmada"},
    {2, T::RetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::RetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, T::RetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, T::RetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {6, T::RetornoLiquidado, "06-Liquidação"},
    {7, T::RetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, T::RetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, T::RetornoBaixado, "09-Baixa"},
    {12, T::RetornoRecebimentoInstrucaoConcederAbatimento, "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, T::RetornoRecebimentoInstrucaoCancelarAbatimento,
     "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, T::RetornoRecebimentoInstrucaoAlterarVencimento,
     "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, T::RetornoLiquidadoAposBaixaOuNaoRegistro, nullptr},
    {19, T::RetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::RetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, T::RetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {24, T::RetornoRetiradoDeCartorio, "24-Retirada de Cartório"},
    {25, T::RetornoBaixaPorProtesto, "25-Protestado e Baixado (Baixa por ter sido protestado)"},
    {26, T::RetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, T::RetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, T::RetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {30, T::RetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Dados Rejeitada"},
    {35, T::RetornoConfirmacaoInclusaoBancoSacado, "35-Confirmação de Inclusão Banco de Sacado"},
    {36, T::RetornoConfirmacaoAlteracaoBancoSacado, "36-Confirmação de Alteração Banco de Sacado"},
    {37, T::RetornoConfirmacaoExclusaoBancoSacado, "37-Confirmação de Exclusão Banco de Sacado"},
    {38, T::RetornoEmissaoBloquetoBancoSacado, "38-Emissão de Bloquetos de Banco de Sacado"},
    {39, T::RetornoManutencaoSacadoRejeitada, "39-Manutenção de Sacado Rejeitada"},
    {40, T::RetornoEntradaTituloBancoSacadoRejeitada, "40-Entrada de Título via Banco de Sacado Rejeitada"},
    {41, T::RetornoManutencaoBancoSacadoRejeitada, "41-Manutenção de Banco de Sacado Rejeitada"},
    {44, T::RetornoBaixaOuLiquidacaoEstornada, "44-Estorno de Baixa / Liquidação"},
    {45, T::RetornoRecebimentoInstrucaoAlterarDados, "45-Alteração de Dados"},
    {46, T::RetornoLiquidadoOnLine, "46-Liquidação On-line"},
    {47, T::RetornoEstornoLiquidacaoOnLine, "47-Estorno de Liquidação On-line"},
    {51, T::RetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Sacado"},
    {52, T::RetornoTituloDDANaoReconhecidoPagador, "52-Título DDA Não Reconhecido pelo Sacado"},
    {53, T::RetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},
    {61, T::RetornoConfirmacaoAlteracaoValorNominal, "61-Confirmação de Alteração do Valor Nominal do Título"},
    {62, T::RetornoConfirmacaoAlteracaoValorPercentualMinimoMaximo,
     "62-Confirmação de Alteração do Valor/Percentual Mínimo/Máximo"},
};

constexpr TOcorrencia Ocorrencias400[] = {
    {1, T::RetornoRegistroConfirmado, "01-Entrada Confirmada"},
    {2, T::RetornoBaixaManualConfirmada, "02-Baixa Manual Confirmada"},
    {3, T::RetornoAbatimentoConcedido, "03-Abatimento Concedido"},
    {4, T::RetornoAbatimentoCancelado, "04-Abatimento Cancelado"},
    {5, T::RetornoVencimentoAlterado, "05-Vencimento Alterado"},
    {6, T::RetornoAlteracaoUsoCedente, "06-Uso da Empresa Alterado"},
    {7, T::RetornoPrazoProtestoAlterado, "07-Prazo de Protesto Alterado"},
    {8, T::RetornoPrazoDevolucaoAlterado, "08-Prazo de Devolução Alterado"},
    {9, T::RetornoDadosAlterados, "09-Alteração Confirmada"},
    {10, T::RetornoAlteracaoReemissaoBloquetoConfirmada, "10-Alteração com Reemissão de Bloqueto Confirmada"},
    {11, T::RetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada,
     "11-Alteração da Opção de Protesto para Devolução Confirmada"},
    {12, T::RetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada,
     "12-Alteração da Opção de Devolução para Protesto Confirmada"},
    {20, T::RetornoTituloEmSer, "20-Em Ser"},
    {21, T::RetornoLiquidado, "21-Liquidação"},
    {22, T::RetornoLiquidadoEmCartorio, "22-Liquidação em Cartório"},
    {23, T::RetornoBaixadoPorDevolucao, "23-Baixa por Devolução"},
    {25, T::RetornoBaixaPorProtesto, "25-Baixa por Protesto"},
    {26, T::RetornoEncaminhadoACartorio, "26-Título Enviado para Cartório"},
    {27, T::RetornoProtestoSustado, "27-Sustação de Protesto"},
    {28, T::RetornoEstornoProtesto, "28-Estorno de Protesto"},
    {29, T::RetornoProtestoOuSustacaoEstornado, "29-Estorno de Sustação de Protesto"},
    {30, T::RetornoRecebimentoInstrucaoAlterarDados, "30-Alteração de Título"},
    {31, T::RetornoTarifaDeManutencaoDeTitulosVencidos, "31-Tarifa sobre Título Vencido"},
    {32, T::RetornoOutrasTarifasAlteracao, "32-Outras Tarifas de Alteração"},
    {33, T::RetornoEstornoBaixaLiquidacao, "33-Estorno de Baixa / Liquidação"},
    {34, T::RetornoDebitoTarifas, "34-Tarifas Diversas"},
    {51, T::RetornoTituloDDAReconhecidoPagador, nullptr},
    {52, T::RetornoTituloDDANaoReconhecidoPagador, nullptr},
    {53, T::RetornoTituloDDARecusadoCIP, nullptr},
    {99, T::RetornoRegistroRecusado, "99-Rejeição do Título"},
};

constexpr TTipoCodigo Movimentos[] = {
    {T::RemessaBaixar, 2},
    {T::RemessaConcederAbatimento, 4},
    {T::RemessaCancelarAbatimento, 5},
    {T::RemessaAlterarVencimento, 6},
    {T::RemessaConcederDesconto, 7},
    {T::RemessaCancelarDesconto, 8},
    {T::RemessaProtestar, 9},
    {T::RemessaCancelarInstrucaoProtestoBaixa, 10},
    {T::RemessaCancelarInstrucaoProtesto, 11},
    {T::RemessaAlterarJurosEMora, 12},
    {T::RemessaDispensarJuros, 13},
    {T::RemessaAlterarValorPercentualMulta, 14},
    {T::RemessaDispensarCobrancaDeMulta, 15},
    {T::RemessaAlterarValorDataDeDesconto, 16},
    {T::RemessaNaoConcederDesconto, 17},
    {T::RemessaAlterarValorDeAbatimento, 18},
    {T::RemessaAlterarNomeEnderecoSacado, 31},
    {T::RemessaAlterarPrazoDevolucao, 31},
    {T::RemessaAlterarDadosRateioDeCredito, 33},
    {T::RemessaPedidoDeCancelamentoDadosDoRateioDeCredito, 34},
    {T::RemessaAlterarDadosPagador, 37},
    {T::RemessaAlterarValorTitulo, 47},
};

// Reasons of a rejected or confirmed entry and of refused instructions.
constexpr TTexto Rejeicoes240[] = {
    {1, "01-Código do Banco Inválido"},
    {2, "02-Código do Registro Inválido"},
    {3, "03-Código do Segmento Inválido"},
    {4, "04-Código do Movimento não Permitido p/ Carteira"},
    {5, "05-Código do Movimento Inválido"},
    {6, "06-Tipo Número Inscrição Cedente Inválido"},
    {7, "07-Agencia/Conta/DV Inválidos"},
    {8, "08-Nosso Número Inválido"},
    {9, "09-Nosso Número Duplicado"},
    {10, "10-Carteira Inválida"},
    {11, "11-Data de Geração Inválida"},
    {12, "12-Tipo de Documento Inválido"},
    {13, "13-Identif. Da Emissão do Bloqueto Inválida"},
    {14, "14-Identif. Da Distribuição do Bloqueto Inválida"},
    {15, "15-Características Cobrança Incompatíveis"},
    {16, "16-Data de Vencimento Inválida"},
    {17, "17-Data de Vencimento Anterior a Data de Emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {19, "19-Título a Cargo de Bco Correspondentes c/ Vencto Inferior a XX Dias"},
    {20, "20-Valor do Título Inválido"},
    {21, "21-Espécie do Título Inválida"},
    {22, "22-Espécie do Título Não Permitida para a Carteira"},
    {23, "23-Aceite Inválido"},
    {24, "24-Data da Emissão Inválida"},
    {25, "25-Data da Emissão Posterior a Data de Entrada"},
    {26, "26-Código de Juros de Mora Inválido"},
    {27, "27-Valor/Taxa de Juros de Mora Inválido"},
    {28, "28-Código do Desconto Inválido"},
    {29, "29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, "30-Desconto a Conceder Não Confere"},
    {31, "31-Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, "32-Valor do IOF Inválido"},
    {33, "33-Valor do Abatimento Inválido"},
    {34, "34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, "35-Valor Abatimento a Conceder Não Confere"},
    {36, "36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, "37-Código para Protesto Inválido"},
    {38, "38-Prazo para Protesto Inválido"},
    {39, "39-Pedido de Protesto Não Permitido para o Título"},
    {40, "40-Título com Ordem de Protesto Emitida"},
    {41, "41-Pedido Cancelamento/Sustação p/ Títulos sem Instrução Protesto"},
    {42, "42-Código para Baixa/Devolução Inválido"},
    {43, "43-Prazo para Baixa/Devolução Inválido"},
    {44, "44-Código da Moeda Inválido"},
    {45, "45-Nome do Sacado Não Informado"},
    {46, "46-Tipo/Número de Inscrição do Sacado Inválidos"},
    {47, "47-Endereço do Sacado Não Informado"},
    {48, "48-CEP Inválido"},
    {49, "49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, "50-CEP Referente a um Banco Correspondente"},
    {51, "51-CEP incompatível com a Unidade da Federação"},
    {52, "52-Unidade da Federação Inválida"},
    {53, "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, "54-Sacador/Avalista Não Informado"},
    {55, "55-Nosso número no Banco Correspondente Não Informado"},
    {56, "56-Código do Banco Correspondente Não Informado"},
    {57, "57-Código da Multa Inválido"},
    {58, "58-Data da Multa Inválida"},
    {59, "59-Valor/Percentual da Multa Inválido"},
    {61, "61-Alteração da Agência Cobradora/DV Inválida"},
    {62, "62-Tipo de Impressão Inválido"},
    {63, "63-Entrada para Título já Cadastrado"},
    {64, "64-Entrada Inválida para Cobrança Caucionada"},
    {65, "65-CEP do Sacado não encontrado"},
    {66, "66-Agencia Cobradora não encontrada"},
    {67, "67-Agencia Cedente não encontrada"},
    {68, "68-Movimentação inválida para título"},
    {69, "69-Alteração de dados inválida"},
    {70, "70-Apelido do cliente não cadastrado"},
    {71, "71-Erro na composição do arquivo"},
    {72, "72-Lote de serviço inválido"},
    {73, "73-Código do Cedente inválido"},
    {74, "74-Cedente não pertencente a Cobrança Eletrônica"},
    {75, "75-Nome da Empresa inválido"},
    {76, "76-Nome do Banco inválido"},
    {77, "77-Código da Remessa inválido"},
    {78, "78-Data/Hora Geração do arquivo inválida"},
    {79, "79-Número Sequencial do arquivo inválido"},
    {80, "80-Versão do Lay out do arquivo inválido"},
    {81, "81-Literal REMESSA-TESTE - Válido só p/ fase testes"},
    {82, "82-Literal REMESSA-TESTE - Obrigatório p/ fase testes"},
    {83, "83-Tp Número Inscrição Empresa inválido"},
    {84, "84-Tipo de Operação inválido"},
    {85, "85-Tipo de serviço inválido"},
    {86, "86-Forma de lançamento inválido"},
    {87, "87-Número da remessa inválido"},
    {88, "88-Número da remessa menor/igual remessa anterior"},
    {89, "89-Lote de serviço divergente"},
    {90, "90-Número sequencial do registro inválido"},
    {91, "91-Erro seq de segmento do registro detalhe"},
    {92, "92-Cod movto divergente entre grupo de segm"},
    {93, "93-Qtde registros no lote inválido"},
    {94, "94-Qtde registros no lote divergente"},
    {95, "95-Qtde lotes no arquivo inválido"},
    {96, "96-Qtde lotes no arquivo divergente"},
    {97, "97-Qtde registros no arquivo inválido"},
    {98, "98-Qtde registros no arquivo divergente"},
    {99, "99-Código de DDD inválido"},
};

constexpr TTexto Canais240[] = {
    {2, "02-Casa Lotérica"},
    {3, "03-Agências CAIXA"},
    {4, "04-Compensação Eletrônica"},
    {5, "05-Compensação Convencional"},
    {6, "06-Internet Banking"},
    {7, "07-Correspondente Bancário"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente via Arquivo"},
    {11, "11-Comandada Cliente On-line"},
    {12, "12-Decurso Prazo - Cliente"},
    {13, "13-Decurso Prazo - Banco"},
    {14, "14-Protestado"},
};

constexpr TTexto Tarifas240[] = {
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
    {12, "12-Redisponibilização de Arquivo Retorno Eletrônico"},
    {13, "13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, "14-Tarifa Sobre Reapresentação Automática"},
    {15, "15-Banco de Sacados"},
    {16, "16-Tarifa Sobre Informações Via Fax"},
    {17, "17-Entrega Aviso Disp Bloqueto via e-amail ao sacado (s/ emissão Bloqueto)"},
    {18, "18-Emissão de Bloqueto Pré-impresso CAIXA matricial"},
    {19, "19-Emissão de Bloqueto Pré-impresso CAIXA A4"},
    {20, "20-Emissão de Bloqueto Padrão CAIXA"},
    {21, "21-Emissão de Bloqueto/Carnê"},
    {31, "31-Emissão de Aviso de Vencido"},
    {42, "42-Alteração cadastral de dados do título - sem emissão de aviso"},
    {45, "45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
};

constexpr TTexto Canais400[] = {
    {2, "02-Unidade Lotérica"},
    {3, "03-Agências CAIXA"},
    {4, "04-Compensação Eletrônica"},
    {6, "06-Internet Banking"},
    {7, "07-Correspondente CAIXAqui"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente via Arquivo"},
    {11, "11-Comandada Cliente On-line"},
};

// These texts carry no number.
constexpr TTexto Rejeicoes400[] = {
    {1, "Remessa sem registro tipo 0"},
    {2, "Identificação inválida da Empresa na CAIXA"},
    {3, "Número Inválido da Remessa"},
    {4, "Beneficiário não pertence a Cobrança Eletrônica"},
    {5, "Código da Remessa Inválido"},
    {6, "Literal da Remessa Inválido"},
    {7, "Código de Serviço Inválido"},
    {8, "Literal de Serviço Inválido"},
    {9, "Código do Banco Inválido"},
    {10, "Nome do Banco Inválido"},
    {11, "Data de gravação Inválida"},
    {12, "Número de Remessa já Processada"},
    {13, "Tipo de registro esperado Inválido"},
    {14, "Tipo de Ocorrência Inválido"},
    {15, "Literal Remessa Inválida para fase de Testes"},
    {16, "Identificação da empresa no Registro tipo 0 difere da identificação no Registro Tipo 1"},
    {17, "Identificação na CAIXA inválida (Nosso Número)"},
    {18, "Código da Carteira inválido"},
    {19, "Número seqüencial do Registro Inválido"},
    {20, "Tipo de Inscrição da empresa Inválido"},
    {21, "Número de Inscrição da empresa Inválido"},
    {22, "Literal REM.TST válida somente para a fase de Testes"},
    {23, "Taxa de Comissão de Permanência Inválida"},
    {24, "Nosso Número inválido para Cobrança Registrada emissão Beneficiário (14)"},
    {25, "Dígito do Nosso Número não confere"},
    {26, "Data de vencimento inválida"},
    {27, "Valor do título inválido"},
    {28, "Espécie de título Inválida"},
    {29, "Código de Aceite Inválido"},
    {30, "Data de emissão do título inválida"},
    {31, "Instrução de Cobrança 1 Inválida"},
    {32, "Instrução de Cobrança 2 Inválida"},
    {33, "Instrução de Cobrança 3 Inválida"},
    {34, "Valor de Juros Inválido"},
    {35, "Data do Desconto Inválida"},
    {36, "Valor do Desconto Inválido"},
    {37, "Valor do IOF Inválido"},
    {38, "Valor do Abatimento Inválido"},
    {39, "Tipo de Inscrição do Pagador Inválido"},
    {40, "Número de Inscrição do Pagador Inválido"},
    {41, "Número de Inscrição do Pagador obrigatório"},
    {42, "Nome do Pagador obrigatório"},
    {43, "Endereço do Pagador obrigatório"},
    {44, "CEP do Pagador Inválido"},
    {45, "Cidade do Pagador obrigatório"},
    {46, "Estado do Pagador obrigatório"},
    {47, "Data da multa inválida"},
    {48, "Valor da multa inválido"},
    {49, "Prazo de protesto/devolução inválido"},
    {50, "Prazo do protesto inválido"},
    {51, "Prazo de devolução inválido"},
    {52, "Moeda inválida"},
    {53, "“USO DA EMPRESA” obrigatório"},
    {54, "Remessa sem registro tipo 9"},
    {55, "Solicitacao nao permitida para titulo incluido somente para protesto"},
    {56, "Identificacao inválida da empresa na CAIXA"},
    {57, "Identificacao inválida da empresa na CAIXA"},
    {58, "Identificacao inválida da empresa na CAIXA"},
    {59, "Identificacao inválida da empresa na CAIXA"},
    {60, "Identificação da emissão do bloqueto inválida"},
    {61, "Tipo de entrega inválido"},
    {62, "Modalidade do titulo inválida"},
    {63, "Forma de entrega de bloq.inválida para emis. banco"},
    {64, "Forma de entrega de bloq.inválida para emis.cedente"},
    {65, "Forma de emissao de bloqueto inválida"},
    {66, "E-mail inválido"},
    {67, "Número do DDD do celular do sacado inválido"},
    {68, "Número do celular do sacado inválido"},
    {69, "Tipo de mensagem de envio SMS inválido"},
    {70, "Envio de sms do cedente inválido"},
    {71, "Reenvio de SMS diferente de SMS ou SMS e postagem inválido"},
};

constexpr TTexto Tarifas400[] = {
    {1, "01-Entrada de Título"},
    {2, "02-Pedido de Baixa"},
    {3, "03-Concessão de Abatimento"},
    {4, "04-Cancelamento de Abatimento"},
    {5, "05-Alteração de Vencimento"},
    {6, "06-Alteração do uso da Empresa"},
    {7, "07-Alteração do Prazo de Protesto"},
    {8, "08-Alteração do Prazo de Devolução"},
    {9, "09-Alteração de outros dados"},
    {10, "10-Alt de dados c/ emissão / emissão de bloqueto"},
    {11, "11-Alteração da opção de Protesto para Devolução"},
    {12, "12-Alteração da opção de Devolução para Protesto"},
};

constexpr TTexto Liquidacoes[] = {
    {2, "Casa Lotérica"},
    {3, "Agências CAIXA"},
    {4, "Compensação Eletrônica"},
    {5, "Compensação Convencional"},
    {6, "Internet Banking"},
    {7, "Correspondente Bancário"},
    {8, "Em Cartório"},
    {9, "Comandada Banco"},
    {10, "Comandada Cliente via Arquivo"},
    {11, "Comandada Cliente On-line"},
    {12, "Decurso Prazo - Cliente"},
    {13, "Decurso Prazo - Banco"},
    {14, "Protestado"},
};

std::span<const TOcorrencia> Ocorrencias(bool Cnab240) {
    return Cnab240 ? std::span<const TOcorrencia>(Ocorrencias240) : std::span<const TOcorrencia>(Ocorrencias400);
}

const char* Texto(std::span<const TTexto> Textos, int Codigo) {
    const TTexto* t = KitBoletoOcorrencias::Procurar(Textos, &TTexto::Codigo, Codigo);
    return t ? t->Texto : nullptr;
}

bool Entre(T Tipo, std::initializer_list<T> Tipos) {
    return std::find(Tipos.begin(), Tipos.end(), Tipo) != Tipos.end();
}

// The reason group of a type: its texts and whether an unlisted number
// still gets a generic text.
struct TGrupo {
    std::span<const TTexto> Textos;
    bool Generico = false;
};

TGrupo Grupo(bool Cnab240, T Tipo) {
    const bool baixaOuLiquidacao = Entre(Tipo, {T::RetornoBaixado, T::RetornoLiquidado});
    if (Cnab240) {
        if (Entre(Tipo, {T::RetornoAlteracaoOutrosDadosRejeitada, T::RetornoInstrucaoRejeitada,
                         T::RetornoRegistroConfirmado, T::RetornoRegistroRecusado}))
            return {Rejeicoes240, true};
        if (baixaOuLiquidacao) return {Canais240, true};
        if (Tipo == T::RetornoDebitoTarifas) return {Tarifas240, true};
        return {};
    }
    if (baixaOuLiquidacao) return {Canais400, true};
    if (Tipo == T::RetornoRegistroRecusado) return {Rejeicoes400, false};
    if (Tipo == T::RetornoTarifaDeManutencaoDeTitulosVencidos) return {Tarifas400, false};
    return {};
}

}  // namespace KitBancoCaixaOcorrencias_impl

namespace oc = KitBancoCaixaOcorrencias_impl;

QString TKitCaixaEconomica::TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) {
    for (const oc::TTipoCodigo& m : oc::Movimentos)
        if (m.Tipo == TipoOcorrencia) return KitBoletoUtil::PadLeft(IntToStr(m.Codigo), 2);
    return QStringLiteral("01");
}

TKitTipoOcorrencia TKitCaixaEconomica::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    // 48 is read only, so it stays out of the two-way table; 31 names two
    // types there and reads back as the first, the address change.
    if (CodOcorrencia == 48) return TKitTipoOcorrencia::RemessaAlterarValorMinimo;
    for (const oc::TTipoCodigo& m : oc::Movimentos)
        if (m.Codigo == CodOcorrencia) return m.Tipo;
    return TKitTipoOcorrencia::RemessaRegistrar;
}

QString TKitCaixaEconomica::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    for (const oc::TOcorrencia& o : oc::Ocorrencias(LayoutRemessa() == c240))
        if (o.Tipo == TipoOcorrencia && o.Texto) return KitBoletoUtil::PadLeft(IntToStr(o.Codigo), 2);
    return QString();
}

TKitTipoOcorrencia TKitCaixaEconomica::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    for (const oc::TOcorrencia& o : oc::Ocorrencias(LayoutRemessa() == c240))
        if (o.Codigo == CodOcorrencia) return o.Tipo;
    return TKitTipoOcorrencia::TipoOcorrenciaNenhum;
}

QString TKitCaixaEconomica::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    const int codigo = StrToIntDef(TipoOcorrenciaToCodigo(TipoOcorrencia), 0);
    for (const oc::TOcorrencia& o : oc::Ocorrencias(LayoutRemessa() == c240))
        if (o.Codigo == codigo && o.Texto) return QString::fromUtf8(o.Texto);
    return QString();
}

QString TKitCaixaEconomica::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const bool cnab240 = LayoutRemessa() == c240;
    if (cnab240 && CodMotivo == 60 && oc::Grupo(true, TipoOcorrencia).Textos.data() == oc::Rejeicoes240)
        return QStringLiteral(
            "60-Movimento para Título Não Cadastrado. Erro genérico para as situações:\r\n"
            "\"Cedente não cadastrado\" ou\r\n"
            "\"Agência Cedente não cadastrada ou desativada\"");
    const oc::TGrupo grupo = oc::Grupo(cnab240, TipoOcorrencia);
    if (const char* texto = oc::Texto(grupo.Textos, CodMotivo)) return QString::fromUtf8(texto);
    if (!grupo.Generico) return QString();
    // A number of three digits keeps its first two.
    return KitBoletoOcorrencias::OutrosMotivos(CodMotivo);
}

QString TKitCaixaEconomica::CodigoLiquidacaoToDescricao(int Codigo) {
    const char* texto = oc::Texto(oc::Liquidacoes, Codigo);
    return texto ? QString::fromUtf8(texto) : QString();
}
