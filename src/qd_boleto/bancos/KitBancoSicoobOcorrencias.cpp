// The Sicoob code tables: remittance movement codes by CNAB layout, one
// return occurrence table for both layouts, and the reason texts.
#include "KitBancoSicoob.h"

#include "KitBoletoOcorrencias.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>

#include <algorithm>

namespace KitBancoSicoobOcorrencias_impl {

using T = TKitTipoOcorrencia;

struct TOcorrencia {
    int Codigo;
    T Tipo;             // what the code reads as; TipoOcorrenciaNenhum: never read
    const char* Texto;  // UTF-8; null: no description of its own
};

// A type written back as a code other than the one it is read from.
struct TTipoCodigo {
    T Tipo;
    int Codigo;
};

struct TTexto {
    int Codigo;
    const char* Texto;  // UTF-8
};

constexpr TOcorrencia Ocorrencias[] = {
    {2, T::RetornoRegistroConfirmado, "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
    {3, T::RetornoRegistroRecusado, "03-COMANDO RECUSADO"},
    {4, T::RetornoTransferenciaCarteiraEntrada, "04-TRANSFERENCIA DE CARTEIRA - ENTRADA"},
    {5, T::RetornoTransferenciaCarteiraBaixa, "05-LIQUIDAÇÃO SEM REGISTRO"},
    {6, T::RetornoLiquidado, "06-LIQUIDAÇÃO NORMAL"},
    {7, T::RetornoRecebimentoInstrucaoConcederDesconto, nullptr},
    {8, T::RetornoRecebimentoInstrucaoCancelarDesconto, nullptr},
    {9, T::RetornoBaixaSimples, "09-BAIXA DE TÍTULO"},
    {10, T::RetornoBaixaSolicitada, "10-BAIXA SOLICITADA"},
    {11, T::RetornoTituloEmSer, "11-TÍTULOS EM SER"},
    {12, T::RetornoAbatimentoConcedido, "12-ABATIMENTO CONCEDIDO"},
    {13, T::RetornoAbatimentoCancelado, "13-ABATIMENTO CANCELADO"},
    {14, T::RetornoVencimentoAlterado, "14-ALTERAÇÃO DE VENCIMENTO"},
    {15, T::RetornoLiquidadoEmCartorio, "15-LIQUIDAÇÃO EM CARTÓRIO"},
    {17, T::RetornoLiquidadoAposBaixaOuNaoRegistro, nullptr},
    {19, T::RetornoRecebimentoInstrucaoProtestar, "19-CONFIRMAÇÃO INSTRUÇÃO PROTESTO"},
    {20, T::RetornoRecebimentoInstrucaoSustarProtesto, "20-DÉBITO EM CONTA"},
    {21, T::RetornoRecebimentoInstrucaoProtestar, "21-ALTERAÇÃO DE NOME DO SACADO"},
    {22, T::TipoOcorrenciaNenhum, "22-ALTERAÇÃO DE ENDEREÇO SACADO"},
    {23, T::RetornoEncaminhadoACartorio, "23-ENCAMINHADO A PROTESTO"},
    {24, T::RetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-SUSTAR PROTESTO"},
    {25, T::RetornoBaixaPorProtesto, "25-BAIXADO E PROTESTADO"},
    {26, T::RetornoInstrucaoRejeitada, "26-INSTRUÇÃO REJEITADA"},
    {27, T::RetornoDadosAlterados, "27-CONFIRMAÇÃO ALTERAÇÃO DADOS"},
    {28, T::RetornoDebitoTarifas, "28-DÉBITO DE TARIFAS/CUSTAS"},
    {30, T::RetornoAlteracaoDadosRejeitados, "30-ALTERAÇÃO DADOS REJEITADA"},
    {40, T::RetornoRecebimentoInstrucaoAlterarTipoCobranca, nullptr},
    {42, T::RetornoRecebimentoInstrucaoAlterarTipoCobranca, nullptr},
    {43, T::RetornoRecebimentoInstrucaoAlterarTipoCobranca, nullptr},
    {48, T::RetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca,
     "48-CONFIRMAÇÃO INSTR. TRANSFERENCIA DE CARTEIRA"},
    {51, T::RetornoTarifaMensalRefEntradasBancosCorrespCarteira, nullptr},
    {52, T::RetornoTarifaMensalBaixasCarteira, nullptr},
    {53, T::RetornoTarifaMensalBaixasBancosCorrespCarteira, nullptr},
    {96, T::TipoOcorrenciaNenhum, "96-DESPESAS DE PROTESTO"},
    {97, T::TipoOcorrenciaNenhum, "97-DESPESAS DE SUSTAÇÃO DE PROTESTO"},
    {98, T::RetornoProtestado, "98-DESPESAS DE CUSTAS ANTECIPADAS"},
    {99, T::RetornoRegistroRecusado, nullptr},
};

// Types that give a code, where it is not the one they are read from.
constexpr TTipoCodigo CodigosRetorno[] = {
    {T::RetornoBaixaTransferenciaParaDesconto, 7},
    {T::RetornoDebitoEmConta, 20},
    {T::RetornoNomeSacadoAlterado, 21},
    {T::RetornoEnderecoSacadoAlterado, 22},
    {T::RetornoDespesasProtesto, 96},
    {T::RetornoDespesasSustacaoProtesto, 97},
    {T::RetornoDebitoCustasAntecipadas, 98},
};

// Codes read back as types, never written: they give "02" like any other.
constexpr int SoLidos[] = {7, 8, 20, 40, 42, 43, 51, 52, 53, 98, 99};

constexpr TTipoCodigo Movimentos400[] = {
    {T::RemessaBaixar, 2},
    {T::RemessaConcederAbatimento, 4},
    {T::RemessaCancelarAbatimento, 5},
    {T::RemessaAlterarVencimento, 6},
    {T::RemessaAlterarNumeroControle, 8},
    {T::RemessaProtestar, 9},
    {T::RemessaCancelarInstrucaoProtestoBaixa, 10},
    {T::RemessaDispensarJuros, 11},
    {T::RemessaAlterarDadosPagador, 12},
    {T::RemessaOutrasOcorrencias, 31},
    {T::RemessaAlterarOutrosDados, 31},
    {T::RemessaBaixaPorPagtoDiretoCedente, 34},
};

constexpr TTipoCodigo Movimentos240[] = {
    {T::RemessaBaixar, 2},
    {T::RemessaConcederAbatimento, 4},
    {T::RemessaCancelarAbatimento, 5},
    {T::RemessaAlterarVencimento, 6},
    {T::RemessaConcederDesconto, 7},
    {T::RemessaCancelarDesconto, 8},
    {T::RemessaProtestar, 9},
    {T::RemessaCancelarInstrucaoProtestoBaixa, 10},
    {T::RemessaCancelarInstrucaoProtesto, 11},
    {T::RemessaDispensarJuros, 13},
    {T::RemessaAlterarJurosEMora, 12},
    {T::RemessaAlterarValorPercentualMulta, 14},
    {T::RemessaDispensarCobrancaDeMulta, 15},
    {T::RemessaAlterarPrazoLimiteDeRecebimento, 19},
    {T::RemessaDispensarPrazoLimiteDeRecebimento, 20},
    {T::RemessaAlterarDadosPagador, 23},
    {T::RemessaOutrasOcorrencias, 31},
    {T::RemessaAlterarOutrosDados, 31},
};

// Rejections and entries (FEBRABAN's reason table as the bank words it).
constexpr TTexto Rejeicoes[] = {
    {0, "Outros Motivos"},
    {1, "Código do Banco Inválido"},
    {2, "Código do Registro Detalhe Inválido"},
    {3, "Código do Segmento Inválido"},
    {4, "Código de Movimento Não Permitido para Carteira"},
    {5, "Código de Movimento Inválido"},
    {6, "Tipo/Número de Inscrição do Beneficiário Inválidos"},
    {7, "Agência/Conta/DV Inválido"},
    {8, "Nosso Número Inválido"},
    {9, "Nosso Número Duplicado"},
    {10, "Carteira Inválida"},
    {11, "Forma de Cadastramento do Título Inválido"},
    {12, "Tipo de Documento Inválido"},
    {13, "Identificação da Emissão do Boleto de Pagamento Inválida"},
    {14, "Identificação da Distribuição do Boleto de Pagamento Inválida"},
    {15, "Características da Cobrança Incompatíveis"},
    {16, "Data de Vencimento Inválida"},
    {17, "Data de Vencimento Anterior a Data de Emissão"},
    {18, "Vencimento Fora do Prazo de Operação"},
    {19, "Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, "Valor do Título Inválido"},
    {21, "Espécie do Título Inválida"},
    {22, "Espécie do Título Não Permitida para a Carteira"},
    {23, "Aceite Inválido"},
    {24, "Data da Emissão Inválida"},
    {25, "Data da Emissão Posterior a Data de Entrada"},
    {26, "Código de Juros de Mora Inválido"},
    {27, "Valor/Taxa de Juros de Mora Inválido"},
    {28, "Código do Desconto Inválido"},
    {29, "Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, "Desconto a Conceder Não Confere"},
    {31, "Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, "Valor do IOF Inválido"},
    {33, "Valor do Abatimento Inválido"},
    {34, "Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, "Valor a Conceder Não Confere"},
    {36, "Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, "Código para Protesto Inválido"},
    {38, "Prazo para Protesto Inválido"},
    {39, "Pedido de Protesto Não Permitido para o Título"},
    {40, "Título com Ordem de Protesto Emitida"},
    {41, "Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, "Código para Baixa/Devolução Inválido"},
    {43, "Prazo para Baixa/Devolução Inválido"},
    {44, "Código da Moeda Inválido"},
    {45, "Nome do Pagador Não Informado"},
    {46, "Tipo/Número de Inscrição do Pagador Inválidos"},
    {47, "Endereço do Pagador Não Informado"},
    {48, "CEP Inválido"},
    {49, "CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, "CEP Referente a um Banco Correspondente"},
    {51, "CEP incompatível com a Unidade da Federação"},
    {52, "Unidade da Federação Inválida"},
    {53, "Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, "Sacador/Avalista Não Informado"},
    {55, "Nosso número no Banco Correspondente Não Informado"},
    {56, "Código do Banco Correspondente Não Informado"},
    {57, "Código da Multa Inválido"},
    {58, "Data da Multa Inválida"},
    {59, "Valor/Percentual da Multa Inválido"},
    {60, "Movimento para Título Não Cadastrado"},
    {61, "Alteração da Agência Cobradora/DV Inválida"},
    {62, "Tipo de Impressão Inválido"},
    {63, "Entrada para Título já Cadastrado"},
    {64, "Número da Linha Inválido"},
    {65, "Código do Banco para Débito Inválido"},
    {66, "Agência/Conta/DV para Débito Inválido"},
    {67, "Dados para Débito incompatível com a Identificação da Emissão do Boleto de Pagamento"},
    {68, "Débito Automático Agendado"},
    {69, "Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, "Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},
    {71, "Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador"},
    {72, "Débito Não Agendado - Beneficiário Não Participa da Modalidade Débito Automático"},
    {73, "Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},
    {74, "Débito Não Agendado - Data Vencimento Inválida"},
    {75, "Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {76, "Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {77, "Transferência para Desconto Não Permitida para a Carteira do Título"},
    {78, "Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, "Data Juros de Mora Inválido"},
    {80, "Data do Desconto Inválida"},
    {81, "Tentativas de Débito Esgotadas - Baixado"},
    {82, "Tentativas de Débito Esgotadas - Pendente"},
    {83, "Limite Excedido"},
    {84, "Número Autorização Inexistente"},
    {85, "Título com Pagamento Vinculado"},
    {86, "Seu Número Inválido"},
    {87, "e-mail/SMS enviado"},
    {88, "e-mail Lido"},
    {89, "e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {90, "e-mail devolvido - caixa postal cheia"},
    {91, "e-mail/número do celular do Pagador não informado"},
    {92, "Pagador optante por Boleto de Pagamento Eletrônico - e-mail não enviado"},
    {93, "Código para emissão de Boleto de Pagamento não permite envio de e-mail"},
    {94, "Código da Carteira inválido para envio e-mail."},
    {95, "Contrato não permite o envio de e-mail"},
    {96, "Número de contrato inválido"},
    {97, "Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)"},
    {98, "Rejeição de dispensa de prazo limite de recebimento"},
    {99, "Rejeição da alteração do número do título dado pelo Beneficiário"},
    {101, "Rejeição da alteração do número controle do participante"},
    {102, "Rejeição da alteração dos dados do Pagador"},
    {103, "Rejeição da alteração dos dados do Sacador/avalista"},
    {104, "Pagador DDA"},
    {105, "Registro Rejeitado – Título já Liquidado"},
    {106, "Código do Convenente Inválido ou Encerrado"},
    {107, "Título já se encontra na situação Pretendida"},
    {108, "Valor do Abatimento inválido para cancelamento"},
    {109, "Não autoriza pagamento parcial"},
    {201, "Autoriza recebimento parcial"},
    {202, "Valor Nominal do Título Conflitante"},
    {203, "Tipo de Pagamento Inválido"},
    {204, "Valor Máximo/Percentual Inválido"},
    {205, "Valor Mínimo/Percentual Inválido"},
};

// Settlements and write-offs: how the title was settled or why it left.
constexpr TTexto Liquidacoes[] = {
    {1, "Por Saldo"},
    {2, "Por Conta"},
    {3, "Liquidação no Guichê de Caixa em Dinheiro"},
    {4, "Compensação Eletrônica"},
    {5, "Compensação Convencional"},
    {6, "Por Meio Eletrônico"},
    {7, "Após Feriado Local"},
    {8, "Em Cartório"},
    {9, "Comandada Banco"},
    {10, "Comandada Cliente Arquivo"},
    {11, "Comandada Cliente On-line"},
    {12, "Decurso Prazo - Cliente"},
    {13, "Decurso Prazo - Banco"},
    {14, "Protestado"},
    {15, "Título Excluído"},
    {30, "Liquidação no Guichê de Caixa em Cheque"},
    {31, "Liquidação em banco correspondente"},
    {32, "Liquidação Terminal de Auto-Atendimento"},
    {33, "Liquidação na Internet (Home banking)"},
    {34, "Liquidado Office Banking"},
    {35, "Liquidado Correspondente em Dinheiro"},
    {36, "Liquidado Correspondente em Cheque"},
    {37, "Liquidado por meio de Central de Atendimento (Telefone)"},
};

constexpr TTexto Tarifas[] = {
    {1, "Tarifa de Extrato de Posição"},
    {2, "Tarifa de Manutenção de Título Vencido"},
    {3, "Tarifa de Sustação"},
    {4, "Tarifa de Protesto"},
    {5, "Tarifa de Outras Instruções"},
    {6, "Tarifa de Outras Ocorrências"},
    {7, "Tarifa de Envio de Duplicata ao Pagador"},
    {8, "Custas de Protesto"},
    {9, "Custas de Sustação de Protesto"},
    {10, "Custas de Cartório Distribuidor"},
    {11, "Custas de Edital"},
    {12, "Tarifa Sobre Devolução de Título Vencido"},
    {13, "Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, "Tarifa Sobre Reapresentação Automática"},
    {15, "Tarifa Sobre Rateio de Crédito"},
    {16, "Tarifa Sobre Informações Via Fax"},
    {17, "Tarifa Sobre Prorrogação de Vencimento"},
    {18, "Tarifa Sobre Alteração de Abatimento/Desconto"},
    {19, "Tarifa Sobre Arquivo mensal (Em Ser)"},
    {20, "Tarifa Sobre Emissão de Boleto de Pagamento Pré-Emitido pelo Banco"},
};

struct TGrupoMotivos {
    std::initializer_list<T> Tipos;
    std::span<const TTexto> Textos;
};

const TGrupoMotivos GruposMotivos[] = {
    {{T::RetornoAlteracaoDadosRejeitados, T::RetornoInstrucaoRejeitada, T::RetornoRegistroConfirmado,
      T::RetornoRegistroRecusado},
     Rejeicoes},
    {{T::RetornoBaixaPorProtesto, T::RetornoBaixaSimples, T::RetornoLiquidado,
      T::RetornoLiquidadoAposBaixaOuNaoRegistro, T::RetornoTransferenciaCarteira},
     Liquidacoes},
    {{T::RetornoDebitoTarifas}, Tarifas},
};

QString Codigo2(int Codigo) {
    return KitBoletoUtil::PadLeft(IntToStr(Codigo), 2);
}

}  // namespace KitBancoSicoobOcorrencias_impl

namespace soc = KitBancoSicoobOcorrencias_impl;

TKitTipoOcorrencia TKitBancoSicoob::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    const soc::TOcorrencia* o = KitBoletoOcorrencias::Procurar(soc::Ocorrencias, &soc::TOcorrencia::Codigo, CodOcorrencia);
    return o && o->Tipo != TKitTipoOcorrencia::TipoOcorrenciaNenhum ? o->Tipo
                                                                     : TKitTipoOcorrencia::RetornoOutrasOcorrencias;
}

QString TKitBancoSicoob::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    if (const soc::TTipoCodigo* m = KitBoletoOcorrencias::Procurar(soc::CodigosRetorno, &soc::TTipoCodigo::Tipo,
                                                                    TipoOcorrencia))
        return soc::Codigo2(m->Codigo);
    for (const soc::TOcorrencia& o : soc::Ocorrencias)
        if (o.Tipo == TipoOcorrencia && std::ranges::find(soc::SoLidos, o.Codigo) == std::end(soc::SoLidos))
            return soc::Codigo2(o.Codigo);
    return QStringLiteral("02");
}

QString TKitBancoSicoob::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    const int codigo = StrToIntDef(TipoOcorrenciaToCodigo(TipoOcorrencia), 0);
    const soc::TOcorrencia* o = KitBoletoOcorrencias::Procurar(soc::Ocorrencias, &soc::TOcorrencia::Codigo, codigo);
    return o && o->Texto ? QString::fromUtf8(o->Texto) : QString();
}

QString TKitBancoSicoob::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const auto* grupo = KitBoletoOcorrencias::ProcurarGrupo(soc::GruposMotivos, TipoOcorrencia);
    if (!grupo)
        return QString();
    if (const soc::TTexto* t = KitBoletoOcorrencias::Procurar(grupo->Textos, &soc::TTexto::Codigo, CodMotivo))
        return QString::fromUtf8(t->Texto);
    return KitBoletoOcorrencias::OutrosMotivos(CodMotivo);
}

TKitTipoOcorrencia TKitBancoSicoob::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const soc::TTipoCodigo& m : soc::Movimentos400)
        if (m.Codigo == CodOcorrencia)
            return m.Tipo;
    return TKitTipoOcorrencia::RemessaRegistrar;
}

QString TKitBancoSicoob::TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) {
    const std::span<const soc::TTipoCodigo> tabela = LayoutRemessa() == c240
                                                         ? std::span<const soc::TTipoCodigo>(soc::Movimentos240)
                                                         : std::span<const soc::TTipoCodigo>(soc::Movimentos400);
    const soc::TTipoCodigo* m = KitBoletoOcorrencias::Procurar(tabela, &soc::TTipoCodigo::Tipo, TipoOcorrencia);
    return m ? soc::Codigo2(m->Codigo) : QStringLiteral("01");
}
