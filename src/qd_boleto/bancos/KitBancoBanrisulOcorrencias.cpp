// Banrisul's code tables: return occurrences by CNAB format with their texts,
// the remittance movements, and the reasons of a refusal, a write-off, a fee,
// a settlement or a title kept outstanding.
#include "KitBancoBanrisul.h"

#include "KitBoletoOcorrencias.h"

#include <SysUtils.h>

#include <span>

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoBanrisulOcorrencias_impl {

using T = TKitTipoOcorrencia;

// A return code with its type in each format; Nenhum where the format
// does not use the code.
inline constexpr T Nenhum = T::TipoOcorrenciaNenhum;
// The code "AB" of a CNAB 240 return, read as a number.
inline constexpr int CodigoEmTransito = 999;

struct TRetorno {
    int Codigo;
    T Tipo400;
    T Tipo240;
};

constexpr TRetorno Retornos[] = {
    {2, T::RetornoRegistroConfirmado, T::RetornoRegistroConfirmado},
    {3, T::RetornoRegistroRecusado, T::RetornoRegistroRecusado},
    {4, T::RetornoBaixaLiquidadoEdital, T::RetornoTransferenciaCarteira},
    {5, Nenhum, T::RetornoReembolsoDevolucaoDescontoVendor},
    {6, T::RetornoLiquidado, T::RetornoLiquidado},
    {7, T::RetornoLiquidadoParcialmente, T::RetornoLiquidadoParcialmente},
    {8, T::RetornoLiquidadoSaldoRestante, Nenhum},
    {9, Nenhum, T::RetornoBaixado},
    {10, T::RetornoBaixadoInstAgencia, Nenhum},
    {11, Nenhum, T::RetornoTituloEmSer},
    {12, T::RetornoAbatimentoConcedido, T::RetornoAbatimentoConcedido},
    {13, T::RetornoAbatimentoCancelado, T::RetornoAbatimentoCancelado},
    {14, T::RetornoVencimentoAlterado, T::RetornoVencimentoAlterado},
    {15, T::RetornoLiquidadoEmCartorio, T::RetornoProtestoImediatoFalencia},
    {16, T::RetornoDadosAlterados, Nenhum},
    {17, Nenhum, T::RetornoLiquidadoAposBaixaOuNaoRegistro},
    {18, T::RetornoAlteracaoInstrucao, Nenhum},
    {19, T::RetornoRecebimentoInstrucaoProtestar, T::RetornoRecebimentoInstrucaoProtestar},
    {20, T::RetornoInstrucaoCancelada, T::RetornoInstrucaoCancelada},
    {21, T::RetornoAguardandoAutorizacaoProtestoEdital, Nenhum},
    {22, T::RetornoProtestoSustado, Nenhum},
    {23, T::RetornoEntradaEmCartorio, T::RetornoEntradaEmCartorio},
    {24, Nenhum, T::RetornoReservado},
    {25, T::RetornoBaixadoPorDevolucao, T::RetornoBaixaPorProtesto},
    {26, T::RetornoDevolvidoPeloCartorio, T::RetornoInstrucaoRejeitada},
    {27, Nenhum, T::RetornoDadosAlterados},
    {28, Nenhum, T::RetornoDebitoTarifas},
    {30, T::RetornoCobrancaCreditar, T::RetornoAlteracaoDadosRejeitados},
    {31, T::RetornoTransitoPagoCartorio, Nenhum},
    {32, T::RetornoReembolsoTransferenciaDescontoVendor, Nenhum},
    {33, T::RetornoReembolsoDevolucaoDescontoVendor, Nenhum},
    {34, T::RetornoReembolsoNaoEfetuado, Nenhum},
    {40, T::RetornoBaixaPorProtesto, Nenhum},
    {41, T::RetornoDespesasProtesto, Nenhum},
    {42, T::RetornoRecebimentoInstrucaoAlterarDados, Nenhum},
    {43, T::RetornoRelacaoDeTitulos, Nenhum},
    {44, T::RetornoDebitoMensalTarifasManutencaoTitulosVencidos, Nenhum},
    {45, T::RetornoSustacaoEnvioCartorio, Nenhum},
    {46, T::RetornoDebitoTarifas, Nenhum},
    {47, T::RetornoPagadorDDA, Nenhum},
    {68, T::RetornoAcertoDadosRateioCredito, Nenhum},
    {69, T::RetornoCancelamentoDadosRateio, Nenhum},
    {CodigoEmTransito, T::RetornoEmTransito, T::RetornoEmTransito},
};

struct TTexto {
    int Codigo;
    const char16_t* Texto;
};

constexpr TTexto Textos240[] = {
    {2, u"02–Entrada Confirmada"},
    {3, u"03–Entrada Rejeitada"},
    {4, u"04–Reembolso e Transf. ou Transf. de Carteira"},
    {5, u"05–Reembolso e Devolucao Desconto e Vendor"},
    {6, u"06–Liquidação"},
    {9, u"09–Baixa"},
    {11, u"11–Títulos em Carteira (em ser)"},
    {12, u"12–Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13–Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14–Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, u"15–Confirmação de Protesto Imediato por Falencia"},
    {17, u"17–Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, u"19–Confirmação Recebimento Instrução de Protesto"},
    {20, u"20–Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, u"23–Remessa a Cartório"},
    {24, u"24–Reservado"},
    {25, u"25–Protestado e Baixado"},
    {26, u"26–Instrução Rejeitada"},
    {27, u"27–Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28–Débito de Tarifas/Custo"},
    {30, u"30–Alteração de Dados Rejeitada"},
    {CodigoEmTransito, u"AB – Cobrança a Creditar (em trânsito)*"},
};

constexpr TTexto Textos400[] = {
    {2, u"02–Confirmação de entrada"},
    {3, u"03–Entrada Rejeitada"},
    {4, u"04-Baixa de Título Liquidado por Edital"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Liquidação Parcial"},
    {8, u"08-Baixa por Pagamento, Liquidação pelo Saldo"},
    {9, u"09-Devolução Automática"},
    {10, u"10-Baixado Conforme Instruções"},
    {11, u"11-Arquivo Levantamento"},
    {12, u"12-Concessão de Abatimento"},
    {13, u"13-Cancelamento de Abatimento"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Pagamento em Cartório"},
    {16, u"16-Alteração de Dados"},
    {18, u"18-Alteração de Instruções"},
    {19, u"19-Confirmação de Instrução Protesto"},
    {20, u"20-Confirmação de Instrução para Sustar Protesto"},
    {21, u"21-Aguardando Autorização para Protesto por Edital"},
    {22, u"22-Protesto Sustado por Alteração de Vencimento e Prazo de Cartório"},
    {23, u"23-Confirmação da Entrada em Cartório"},
    {25, u"25-Devolução, Liquidado Anteriormente"},
    {26, u"26-Devolvido pelo Cartório - Erro de Informação"},
    {30, u"30-Cobrança a Creditar"},
    {31, u"31-Título em Trânsito pago em Cartório"},
    {32, u"32-Reembolso e Transferência Desconto e Vendor ou Carteira em Garantia"},
    {33, u"33-Reembolso e Devolução Desconto e Vendor"},
    {34, u"34-Reembolso não Efetuado por Falta de Saldo"},
    {40, u"40-Baixa de Títulos Protestados"},
    {41, u"41-Despesas de Aponte"},
    {42, u"42-Alteração de Título"},
    {43, u"43-Relação de Títulos"},
    {44, u"44-Manutenção Mensal"},
    {45, u"45-Sustação de Cartório e Envio de Título a Cartório"},
    {46, u"46-Fornecimento de Formulário Pré-Impresso"},
    {47, u"47-Confirmação de Entrada-Pagador DDA"},
    {68, u"68-Acerto dos Dados do Rateio de Crédito"},
    {69, u"69-Cancelamento dos Dados do Rateio"},
};

// Reasons by group of occurrence types. Zero is "AA" in the write-off and fee
// groups: the text of "AA", and the default for a plain "00".
struct TGrupoMotivos {
    std::span<const T> Tipos;
    std::span<const TTexto> Motivos;
    const char16_t* TextoAA = nullptr;
};

constexpr T TiposRejeicao[] = {T::RetornoAlteracaoDadosRejeitados, T::RetornoInstrucaoRejeitada,
                               T::RetornoRegistroRecusado};
constexpr TTexto MotivosRejeicao[] = {
    {1, u"01-Código do Banco inválido"},
    {2, u"02-Agencia/Conta/Numero de controle - Invalido cobranca partilhada"},
    {4, u"04-Código do movimento nao permitido para a carteira"},
    {5, u"05-Código do movimento inválido"},
    {8, u"08-Nosso Número inválido"},
    {9, u"09-Nosso Número duplicado"},
    {10, u"10-Carteira inválida"},
    {15, u"15-Características da cobrança incompatíveis - Analisar motivos(*)"},
    {16, u"16-Data de vencimento inválida - Analisar motivos(*)"},
    {17, u"17-Data de vencimento anterior a data de emissão"},
    {18, u"18-Vencimento fora do prazo de operação"},
    {20, u"20-Valor do título inválido (não numérico)"},
    {21, u"21-Espécie de título inválida (arquivo de registro)"},
    {23, u"23-Aceite inválido - verifica conteúdo válido"},
    {24, u"24-Data de emissão inválida - verifica se a data é numérica e se está no formato válido"},
    {25, u"25-Data de emissão posterior à data de processamento"},
    {26, u"26-Código de juros de mora inválido"},
    {27, u"27-Valor/Taxa de juros de mora inválido"},
    {28, u"28-Código de desconto inválido"},
    {29, u"29-Valor do desconto maior ou igual ao valor do título"},
    {30, u"30-Desconto a conceder não confere - Analisar motivos(*)"},
    {32, u"32-Valor de IOF inválido - Analisar motivos(*)"},
    {33, u"33-Valor do abatimento inválido - Analisar motivos(*)"},
    {34, u"34-Valor do abatimento maior ou igual ao valor do título"},
    {37, u"37-Código para protesto inválido - rejeita o título se o campo for diferente de branco,0,1 ou 3"},
    {38, u"38-Prazo para protesto inválido - se o código for 1 verifica se o campo é numérico"},
    {39, u"39-Pedido de protesto não permitido para o título - não permite protesto para as carteiras R,S,N e X"},
    {40, u"40-Título com ordem de protesto emitida (para retorno de alteração)"},
    {41, u"41-Pedido de cancelamento/sustação de protesto inválido"},
    {42, u"42-Código para baixa/devolução ou instrução inválido - verifica se o código é branco,0,1 ou 2"},
    {43, u"43-Prazo para baixa/devolução inválido - se o código é 1 verifica se o campo prazo é numérico"},
    {44, u"44-Código da moeda inválido"},
    {45, u"45-Nome do Pagador inválido ou alteração do Pagador não permitida"},
    {46, u"46-Tipo/número de inscrição do Pagador inválido"},
    {47, u"47-Endereço não informado ou alteração de endereço não permitida"},
    {48, u"48-CEP inválido ou alteração de CEP não permitida"},
    {49, u"49-CEP sem praça de cobrança ou alteração de cidade não permitida"},
    {50, u"50-CEP referente a um Banco correspondente"},
    {52, u"52-UF inválida ou alteração de UF não permitida"},
    {53, u"53-Tipo/número de inscrição do Sacador/Avalista inválido"},
    {54, u"54-Sacador/Avalista não informado - para a espécie AD o nome do Sacador é obrigatório"},
    {57, u"57-Código da multa inválido"},
    {58, u"58-Data da multa inválida"},
    {59, u"59-Valor/Percentual da multa inválido"},
    {60, u"60-Movimento para título não cadastrado - alteração ou devolução"},
    {62, u"62-Tipo de impressão inválido - Segmento 3S - Analisar motivos(*)"},
    {63, u"63-Entrada de título já cadastrado"},
    {79, u"79-Data de juros de mora inválido - valida data ou prazo na instrução de juros"},
    {80, u"80-Data do documento inválida - valida data ou prazo da instrução de desconto"},
    {81, u"81-CEP inválido do Sacador"},
    {83, u"83-Tipo/número de inscrição do Sacador inválido"},
    {84, u"84-Sacador não informado"},
    {86, u"86-Seu número inválido (para retorno de alteração)"},
};

constexpr T TiposBaixa[] = {T::RetornoBaixado};
constexpr TTexto MotivosBaixa[] = {
    {9, u"Comandado Banco"},
    {10, u"Comandado cliente Arquivo"},
    {11, u"Comandado cliente On-Line"},
    {12, u"Decurso prazo - cliente"},
};

constexpr T TiposTarifa[] = {T::RetornoDebitoTarifas};
constexpr TTexto MotivosTarifa[] = {
    {1, u"Tarifa de extrato de posição"},
    {2, u"Tarifa de manutenção de título vencido"},
    {3, u"Tarifa de sustação e envio para cartório"},
    {4, u"Tarifa de protesto"},
    {5, u"Tarifa de outras instruções"},
    {6, u"Tarifa de outras ocorrências(Registro/Liquidação)"},
    {7, u"Tarifa de envio de duplicata ao sacado"},
    {8, u"Custas de protesto"},
    {9, u"Custas de Sustação de Protesto"},
    {10, u"Custas do cartório distribuidor"},
    {11, u"Reservado"},
};

constexpr T TiposLiquidacao[] = {T::RetornoLiquidado, T::RetornoLiquidadoAposBaixaOuNaoRegistro};
constexpr TTexto MotivosLiquidacao[] = {
    {1, u"Por saldo - Reservado"},
    {2, u"Por conta (parcial)"},
    {3, u"No próprio banco"},
    {4, u"Compensação Eletrônica"},
    {5, u"Compensação Convencional"},
    {6, u"Por meio Eletrônico"},
    {7, u"Reservado"},
    {8, u"Em Cartório"},
};

constexpr T TiposEmSer[] = {T::RetornoTituloEmSer};
constexpr TTexto MotivosEmSer[] = {
    {70, u"Título não selecionado por erro no CNPJ/CPF ou endereço"},
    {76, u"Banco aguarda cópia autenticada do documento"},
    {77, u"Título selecionado falta seu número"},
    {78, u"Título rejeitado pelo cartório por estar irregular"},
    {79, u"Título não selecionado - praça não atendida"},
    {80, u"Cartório aguarda autorização para protestar por edital"},
    {90, u"Protesto sustado por solicitação do cedente"},
    {91, u"Protesto sustado por alteração no vencimento"},
    {92, u"Aponte cobrado de título sustado"},
    {93, u"Protesto sustado por alteração no prazo do protesto"},
    {95, u"Entidade Pública"},
    {97, u"Título em cartório"},
};

constexpr TGrupoMotivos GruposMotivos[] = {
    {TiposRejeicao, MotivosRejeicao},
    {TiposBaixa, MotivosBaixa, u"Baixa por pagamento"},
    {TiposTarifa, MotivosTarifa, u"Tarifa de formulário Pré-Impresso"},
    {TiposLiquidacao, MotivosLiquidacao},
    {TiposEmSer, MotivosEmSer},
};

constexpr KitBoletoOcorrencias::TMovimentoRemessa Remessas[] = {
    {2, T::RemessaBaixar},         {4, T::RemessaConcederAbatimento}, {5, T::RemessaCancelarAbatimento},
    {6, T::RemessaAlterarVencimento}, {9, T::RemessaProtestar},      {10, T::RemessaSustarProtesto},
    {16, T::RemessaAlterarNumeroDiasProtesto},
};

constexpr KitBoletoOcorrencias::TMovimentoRemessa Movimentos240[] = {
    {2, T::RemessaBaixar},
    {4, T::RemessaConcederAbatimento},
    {5, T::RemessaCancelarAbatimento},
    {6, T::RemessaAlterarVencimento},
    {9, T::RemessaProtestar},
    {18, T::RemessaCancelarInstrucaoProtestoBaixa},
    {19, T::RemessaCancelarInstrucaoProtesto},
    {31, T::RemessaOutrasOcorrencias},
    {12, T::RemessaAlterarJurosEMora},
    {14, T::RemessaAlterarValorPercentualMulta},
};

QString Movimento(std::span<const KitBoletoOcorrencias::TMovimentoRemessa> Tabela, TKitTipoOcorrencia Tipo) {
    const auto* achado = KitBoletoOcorrencias::Procurar(Tabela, &KitBoletoOcorrencias::TMovimentoRemessa::Tipo, Tipo);
    return achado ? QString::number(achado->Codigo).rightJustified(2, u'0') : QStringLiteral("01");
}

} // namespace KitBancoBanrisulOcorrencias_impl

namespace banrisulOco = KitBancoBanrisulOcorrencias_impl;

TKitTipoOcorrencia TKitBanrisul::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    const auto* linha = KitBoletoOcorrencias::Procurar(banrisulOco::Retornos, &banrisulOco::TRetorno::Codigo,
                                                       CodOcorrencia);
    const TKitTipoOcorrencia tipo = !linha ? banrisulOco::Nenhum : Cnab240() ? linha->Tipo240 : linha->Tipo400;
    return tipo == banrisulOco::Nenhum ? TKitTipoOcorrencia::RetornoOutrasOcorrencias : tipo;
}

QString TKitBanrisul::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    using T = TKitTipoOcorrencia;
    if (TipoOcorrencia == T::RetornoEmTransito)
        return QStringLiteral("999");
    // Code 07 is read as a partial settlement in both formats, but the
    // CNAB 240 table names no code for that type.
    if (Cnab240() && TipoOcorrencia == T::RetornoLiquidadoParcialmente)
        return QStringLiteral("02");
    for (const banrisulOco::TRetorno& r : banrisulOco::Retornos) {
        if ((Cnab240() ? r.Tipo240 : r.Tipo400) == TipoOcorrencia)
            return QString::number(r.Codigo).rightJustified(2, u'0');
    }
    return QStringLiteral("02");
}

QString TKitBanrisul::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    const int codigo = StrToIntDef(TipoOcorrenciaToCodigo(TipoOcorrencia), 0);
    const std::span<const banrisulOco::TTexto> textos =
        Cnab240() ? std::span<const banrisulOco::TTexto>(banrisulOco::Textos240) : banrisulOco::Textos400;
    const auto* achado = KitBoletoOcorrencias::Procurar(textos, &banrisulOco::TTexto::Codigo, codigo);
    if (achado)
        return QString::fromUtf16(achado->Texto);
    return Cnab240() ? QString() : QStringLiteral("Outras ocorrências");
}

QString TKitBanrisul::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, const QString& CodMotivo) {
    const int codigo = StrToIntDef(CodMotivo, 0);
    if (TipoOcorrencia == TKitTipoOcorrencia::RetornoRegistroConfirmado && CodMotivo == u"A4")
        return QStringLiteral("Sacado DDA");
    if (const auto* grupo = KitBoletoOcorrencias::ProcurarGrupo(banrisulOco::GruposMotivos, TipoOcorrencia)) {
        if (codigo == 0 && grupo->TextoAA && CodMotivo == u"AA")
            return QString::fromUtf16(grupo->TextoAA);
        if (const auto* motivo = KitBoletoOcorrencias::Procurar(grupo->Motivos, &banrisulOco::TTexto::Codigo, codigo))
            return QString::fromUtf16(motivo->Texto);
    }
    return KitBoletoOcorrencias::OutrosMotivos(codigo);
}

TKitTipoOcorrencia TKitBanrisul::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return KitBoletoOcorrencias::TipoRemessa(banrisulOco::Remessas, CodOcorrencia);
}

QString TKitBanrisul::TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) {
    return Cnab240() ? CodigoMovimento240(TipoOcorrencia) : CodigoMovimento400(TipoOcorrencia);
}

QString TKitBanrisul::CodigoMovimento400(TKitTipoOcorrencia Tipo) {
    return banrisulOco::Movimento(banrisulOco::Remessas, Tipo);
}

QString TKitBanrisul::CodigoMovimento240(TKitTipoOcorrencia Tipo) {
    return banrisulOco::Movimento(banrisulOco::Movimentos240, Tipo);
}
