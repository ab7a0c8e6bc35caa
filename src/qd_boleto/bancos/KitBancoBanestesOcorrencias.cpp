// The Banestes code tables: remittance movement codes by layout, return
// occurrences with their texts, and the reason texts of a return line.
#include "KitBancoBanestes.h"

#include "KitBoletoOcorrencias.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>

#include <span>

namespace KitBancoBanestesOcorrencias_impl {

using T = TKitTipoOcorrencia;

struct TRemessa {
    T Tipo;
    const char* Cnab400;
    const char* Cnab240;
};

// Any type missing here writes "01" in both layouts.
constexpr TRemessa Remessa[] = {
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
};

struct TRetorno {
    int Codigo;
    T Tipo;
    const char* Descricao;  // UTF-8
};

// The same in both layouts; each type appears once, so the table reads both ways.
constexpr TRetorno Retorno[] = {
    {2, T::RetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::RetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, T::RetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira - Entrada"},
    {5, T::RetornoTransferenciaCarteiraBaixa, "05-Transferencia Carteira - Baixa"},
    {6, T::RetornoLiquidado, "06-Liquidação"},
    {7, T::RetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, T::RetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, T::RetornoBaixado, "09-Baixa"},
    {11, T::RetornoTituloEmSer, "11-Título em Carteira(Em Ser)"},
    {12, T::RetornoAbatimentoConcedido, "12-Confirmação do Recebimento de Instruções de Abatimento"},
    {13, T::RetornoAbatimentoCancelado, "13-Confirmação do Recebimento de Instrução de Cancelamento de Abatimento"},
    {14, T::RetornoVencimentoAlterado, "14-Confirmação do Recebimento de Instrução de Alteração de Vencimento"},
    {17, T::RetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
    {19, T::RetornoRecebimentoInstrucaoProtestar, "19-Confirmação de Recebimento de Instrução de Protesto"},
    {20, T::RetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
    {21, T::RetornoSegundaViaInstrumentoProtesto, "21-Solicitação de Segunda Via de Instrumento de Protesto"},
    {22, T::RetornoSegundaViaInstrumentoProtestoCartorio,
     "22-Segunda Via de Instrumento de Protesto Emitida pelo Cartório"},
    {23, T::RetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {24, T::RetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, T::RetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, T::RetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, T::RetornoDadosAlterados, "27-Confirmação do Pedido de Alteração Outros Dados"},
    {28, T::RetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {29, T::RetornoOcorrenciasDoSacado, "29-Ocorrência do Sacado"},
    {30, T::RetornoAlteracaoDadosRejeitados, "30-Alteração de Outros Dados Rejeitada"},
    {33, T::RetornoAcertoDadosRateioCredito, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, T::RetornoCancelamentoDadosRateio, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, T::RetornoDesagendamentoDebitoAutomatico, "35-Confirmação do Cancelamento do Débito Automático Agendado"},
    {40, T::RetornoAlteracaoSeuNumero, "40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
    {42, T::RetornoRecebimentoInstrucaoAlterarDados, "42-Confirmação da Alteração dos Dados do Sacado"},
    {43, T::RetornoAlterarSacadorAvalista, "43-Confirmação da Alteração dos Dados do Sacador Avalista"},
    {51, T::RetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Sacado"},
    {52, T::RetornoTituloDDANaoReconhecidoPagador, "52-Título DDA Não Reconhecido pelo Sacado"},
    {53, T::RetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},
    {98, T::RetornoProtestado, "98-Instrução de Protesto Processada"},
    {99, T::RetornoRemessaRejeitada, "99-Remessa Rejeitada"},
};

struct TTexto {
    int Codigo;
    const char* Texto;  // UTF-8
};

constexpr TTexto MotivosRejeicao[] = {
    {1, "CODIGO DO BANCO INVALIDO"},
    {2, "CODIGO DO REGISTRO DETALHE INVALIDO"},
    {3, "CODIGO DE SEGMENTO INVALIDO"},
    {4, "CODIGO DE MOVIMENTO NÃO PERMITIDO PARA CARTEIRA"},
    {5, "CODIGO DE MOVIMENTO INVALIDO"},
    {6, "TIPO/NUMERO DE INCRIÇÃO DO CEDENTE INVALIDO"},
    {7, "AGENCIA/CONTA/DV INVALIDO"},
    {8, "NOSSO NUMERO INVALIDO"},
    {9, "NOSSO NUMERO DUPLICADO"},
    {10, "CARTEIRA INVALIDA"},
    {11, "FORMA DE CADASTRAMENTO DE TITULO INVALIDA"},
    {12, "TIPO DE DOCUMENTO INVALIDO"},
    {13, "IDENTIFICAÇÃO DA EMISSAO DE BOLETA INVALIDA"},
    {14, "IDENTIFICAÇÃO DA DISTRIBUIÇAO DA BOLETA INVALIDA"},
    {15, "CARACTERISTICAS DA COBRANÇA INCOMPATIVEIS"},
    {16, "DATA DE VENCIMENTO INVALIDA"},
    {17, "DATA DE VENCIMENTO ANTERIOR A DATA DE EMISSAO"},
    {18, "VENCIMENTO FORA DO PRAZO DE OPERAÇÃO"},
    {19, "TITULOS A CARGO DE BANCOS CORRESPODENTES COM VENCIMENTO INFERIOR A XX DIAS"},
    {20, "VALOR DO TITULO INVALIDO"},
    {21, "ESPECIE DO TITULO INVALIDO"},
    {22, "ESPECIE DO TITULO NAO PERMITIDO PARA A CARTEIRA"},
    {23, "ACEITE INVALIDO"},
    {24, "DATA DA EMISSÃO INVALIDA"},
    {25, "DATA DA EMISSÃO POSTERIOR A DATA DE ENTRADA"},
    {26, "CODIGO DE JUROS E MORA INVALIDO"},
    {27, "VALOR/TAXA JUROS INVALIDO"},
    {28, "CODIGO DO DESCONTO INVALIDO"},
    {29, "VALOR DO DESCONTO MAIOR OU IGUAL VALOR DO TITULO"},
    {30, "DESCONTO A CONCEDER NAO CONFERE"},
    {31, "CONCESSÃO DE DESCONTO - JA EXISTE DESCONTO ANTERIOR"},
    {32, "VALOR DO IOF INVALIDO"},
    {33, "VALOR DO ABATIMENTO INVALIDO"},
    {34, "VALOR DO ABATIMENTO MAIOR OU IGUAL AO TITULO"},
    {35, "VALOR A CONCEDER NAO CONFERE"},
    {36, "CONCESSÃO DE ABATIMENTO - JA EXISTE ABATIMENTO ANTERIOR"},
    {37, "CODIGO PARA PROTESTO INVALIDO"},
    {38, "PRAZO PARA PROTESTO INVALIDO"},
    {39, "PEDIDO DE PROTESTO NAO PERMITIDO PARA O TITULO"},
    {40, "TITULO COM ORDEM DE PROTESTO EMITIDA"},
    {41, "PEDIDO CANCELAMENTO/SUSTAÇÃO PARA TITULO SEM INSTRUÇÃO DE PROTESTO"},
    {42, "CODIGO PARA BAIXA/DEVOLUÇÃO INVALIDO"},
    {43, "PRAZO PARA BAIXA/DEVOLUÇÃO INVALIDO"},
    {44, "CODIGO DA MOEDA INVALIDO"},
    {45, "NOME DO SACADO NAO INFORMADO"},
    {46, "TIPO/NUMERO DE INSCRIÇÃO DO SACADO INVALIDO"},
    {47, "ENDEREÇO DO SACADO NÃO INFORMADO"},
    {48, "CEP INVALIDO"},
    {49, "CEP SEM PRAÇA DE COBRANÇA (NAO LOCALIZADO)"},
    {50, "CEP REFERENTE A UM BANCO CORRESPODENTE"},
    {51, "CEP INCOMPATIVEL COM A UNIDADE DA FEDERAÇÃO"},
    {52, "UNIDADE DA FEDERAÇÃO INVALIDA"},
    {53, "TIPO/NUMERO INSCRIÇÃO DO SACADOR/AVALISTA INVALIDO"},
    {54, "SACADOR AVALISTA NAO INFORMADO"},
    {55, "NOSSO NUMERO NO BANCO CORRESPODENTE NAO INFORMADO"},
    {56, "CODIGO DO BANCO CORRESPODENTE NAO INFORMADO"},
    {57, "CODIGO DA MULTA INVALIDO"},
    {58, "DATA DA MULTA INVALIDA"},
    {59, "VALOR PERCENTUAL DA MULTA INVALIDA"},
    {60, "MOVIMENTO PARA TITULO NAO CADASTRADO"},
    {61, "ALTERAÇÃO DA AGÊNCIA COBRADORA DV INVALIDO"},
    {62, "TIPO IMPRESSÃO INVALIDA"},
    {63, "ENTRADA TITULO JA CADASTRADO"},
    {64, "NUMERO LINHA INVALIDO"},
    {65, "CODIGO BANCO PARA DEBITO INVALIDO"},
    {66, "AGENCIA / CC /DV PARA DEBITO INVALIDO"},
    {67, "DADOS PARA DEBITO INCOMPATIVEL COM A IDENTIFICACAO DA EMISSAO DO BOLETO"},
    {68, "DEBITO AUTOMATICO AGENDADO"},
    {69, "DÉBITO NÃO AGENDADO - ERRO NOS DADOS DA REMESSA"},
    {70, "DÉBITO NÃO AGENDADO - SACADO NÃO CONSTA DO CADASTRO DE AUTORIZANTE"},
    {71, "DÉBITO NÃO AGENDADO - CEDENTE NÃO AUTORIZADO PELO SACADO"},
    {72, "DÉBITO NÃO AGENDADO - CEDENTE NÃO PARTICIPA DA MODALIDADE DÉBITO AUTOMÁTICO"},
    {73, "DÉBITO NÃO AGENDADO - CÓDIGO DE MOEDA DIFERENTE DE REAL (R$)"},
    {74, "DÉBITO NÃO AGENDADO - DATA VENCIMENTO INVÁLIDA"},
    {75, "DÉBITO NÃO AGENDADO, CONFORME SEU PEDIDO, TÍTULO NÃO REGISTRADO"},
    {76, "DÉBITO NÃO AGENDADO, TIPO/NUM. INSCRIÇÃO DO DEBITADO, INVÁLIDO"},
    {77, "TRANSFERÊNCIA PARA DESCONTO NÃO PERMITIDA PARA A CARTEIRA DO TÍTULO"},
    {78, "DATA INFERIOR OU IGUAL AO VENCIMENTO PARA DÉBITO AUTOMÁTICO"},
    {79, "DATA JUROS DE MORA INVÁLIDO"},
    {80, "DATA DO DESCONTO INVÁLIDA"},
    {81, "TENTATIVAS DE DÉBITO ESGOTADAS - BAIXADO"},
    {82, "TENTATIVAS DE DÉBITO ESGOTADAS - PENDENTE"},
    {83, "LIMITE EXCEDIDO"},
    {84, "NÚMERO AUTORIZAÇÃO INEXISTENTE"},
    {85, "TÍTULO COM PAGAMENTO VINCULADO"},
    {86, "SEU NÚMERO INVÁLIDO"},
    {92, "SACADO ELETRÔNICO - DDA"},
    {98, "ERRO NA FORMAÇÃO DO CARNÊ"},
};
constexpr TTexto MotivosLiquidacao[] = {
    {1, "POR SALDO"},
    {2, "POR CONTA"},
    {3, "NO PROPRIO BANCO"},
    {4, "COMPENSAÇÃO ELETRONICA"},
    {5, "COMPENSAÇÃO CONVENCIONAL"},
    {6, "POR MEIO ELETRÔNICO"},
    {7, "DEPOIS DE FERIADO LOCAL"},
    {8, "EM CARTÓRIO"},
    {9, "COMANDADA BANCO"},
    {10, "COMANDADA CLIENTE ARQUIVO"},
    {11, "COMANDADA CLIENTE ONLINE"},
    {12, "DECURSO PRAZO CLIENTE"},
    {13, "DECURSO PRAZO BANCO"},
    {14, "PROTESTADO"},
    {15, "TITULO EXCLUIDO"},
};
constexpr TTexto MotivosTarifas[] = {
    {1, "TARIFAS DE EXTRATO DE POSIÇÃO"},
    {2, "TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
    {3, "TARIFA DE SUSTAÇÃO"},
    {4, "TARIFA DE PROTESTO"},
    {5, "TARIFA DE OUTRAS INSTRUÇOES"},
    {6, "TARIFA DE OUTRAS OCORRENCIAS"},
    {7, "TARIFA DE ENVIO DE DUPLICATA AO SACADO"},
    {8, "CUSTAS DE PROTESTO"},
    {9, "CUSTAS DE SUSTAÇÃO DE PROTESTO"},
    {10, "CUSTAS DE CARTÓRIO DISTRIBUIDOR"},
    {11, "CUSTAS DE EDITAL"},
    {12, "TARIFA SOBRE DEVOLUCAO E TITULO VENCIDO"},
    {13, "TARIFA SOBRE REGISTRO COBRADO NA BAIXA"},
    {14, "TARIFA SOBRE REAPRESENTAÇÃO AUTOMATICA"},
    {15, "TARIFA SOBRE RATEIO DE CRÉDITO"},
    {16, "TARIFA SOBRE INFORMAÇÃO VIA FAX"},
    {17, "TARIFA SOBRE PRORROGAÇÃO DE VENCIMENTO"},
    {18, "TARIFA SOBRE ALTERAÇÃO DE ABATIMENTO/DESCONTO"},
    {19, "TARIFA SOBRE ARQUIVO MENSAL"},
    {20, "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
};
constexpr TTexto MotivosOutras[] = {
    {1, "REMESSA EM DUPLICIDADE"},
    {2, "ERRO NA SEQUÊNCIA DO REGISTRO"},
    {3, "CÓDIGO DO BANCO INVÁLIDO"},
    {4, "CEDENTE NÃO CADASTRADO"},
    {5, "REGISTRO NÃO É HEADER"},
    {6, "ARQUIVO NAO É REMESSA"},
    {7, "SERVIÇO NÃO É COBRANCA"},
    {8, "CONTA CORRENTE DIFERENTE DO REGISTRO HEADER"},
    {9, "CÓDIGO DE OCORRÊNCIA INVÁLIDO"},
    {10, "ERRO NA SEQUÊNCIA DO LOTE"},
    {11, "NÚMERO DO LOTE DO REGISTRO DETALHES DIFERE DO REGISTRO DE HEADER"},
    {12, "FALTA REGISTRO DE TRAILLER DO ARQUIVO"},
    {13, "NÚMERO DO LOTE DO REGISTRO TRAILLER DIFERE DO REGISTRO DE HEADER"},
    {14, "ERRO NA QUANTIDADE DE REGISTRO DO LOTE"},
    {15, "NÚMERO DO LOTE DO REGISTRO TRAILLER INVÁLIDO"},
    {16, "ERRO NA QUANTIDADE DE LOTES DO ARQUIVO"},
    {17, "CÓDIGO DO SEGMENTO FORA DE ORDEM"},
    {18, "CÓDIGO DO REGISTRO FORA DE ORDEM"},
    {19, "CÓDIGO DO REGISTRO INVÁLIDO"},
    {99, "OUTROS MOTIVOS"},
};

constexpr T TiposRejeicao[] = {T::RetornoAlteracaoDadosRejeitados, T::RetornoInstrucaoRejeitada,
                               T::RetornoRegistroConfirmado, T::RetornoRegistroRecusado};
constexpr T TiposLiquidacao[] = {T::RetornoBaixado, T::RetornoLiquidado, T::RetornoLiquidadoAposBaixaOuNaoRegistro};
constexpr T TiposTarifas[] = {T::RetornoDebitoTarifas, T::RetornoTarifaOcorrencias};
constexpr T TiposOutras[] = {T::RetornoOutrasOcorrencias};

struct TGrupoMotivos {
    std::span<const T> Tipos;
    std::span<const TTexto> Motivos;
    bool OutrosMotivos;  // an unlisted code: "NN - Outros Motivos", else empty
};

constexpr TGrupoMotivos Grupos[] = {
    {TiposRejeicao, MotivosRejeicao, true},
    {TiposLiquidacao, MotivosLiquidacao, true},
    {TiposTarifas, MotivosTarifas, true},
    {TiposOutras, MotivosOutras, false},
};

const TRetorno* PorTipo(T Tipo) { return KitBoletoOcorrencias::Procurar(Retorno, &TRetorno::Tipo, Tipo); }

const TGrupoMotivos* GrupoDe(T Tipo) { return KitBoletoOcorrencias::ProcurarGrupo(Grupos, Tipo); }

}  // namespace KitBancoBanestesOcorrencias_impl

namespace bnTab = KitBancoBanestesOcorrencias_impl;

QString TKitBancoBanestes::TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) {
    const bool cnab240 = LayoutRemessa() == c240;
    for (const bnTab::TRemessa& linha : bnTab::Remessa)
        if (linha.Tipo == TipoOcorrencia) return QString::fromLatin1(cnab240 ? linha.Cnab240 : linha.Cnab400);
    return QStringLiteral("01");
}

TKitTipoOcorrencia TKitBancoBanestes::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    for (const bnTab::TRetorno& linha : bnTab::Retorno)
        if (linha.Codigo == CodOcorrencia) return linha.Tipo;
    return TKitTipoOcorrencia::RetornoOutrasOcorrencias;
}

QString TKitBancoBanestes::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    const bnTab::TRetorno* linha = bnTab::PorTipo(TipoOcorrencia);
    return linha ? KitBoletoUtil::PadLeft(IntToStr(linha->Codigo), 2) : QStringLiteral("02");
}

QString TKitBancoBanestes::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    const bnTab::TRetorno* linha = bnTab::PorTipo(TipoOcorrencia);
    // A type outside the table is described as its code, "02".
    return QString::fromUtf8(linha ? linha->Descricao : bnTab::Retorno[0].Descricao);
}

QString TKitBancoBanestes::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const bnTab::TGrupoMotivos* grupo = bnTab::GrupoDe(TipoOcorrencia);
    if (!grupo) return QString();
    for (const bnTab::TTexto& motivo : grupo->Motivos)
        if (motivo.Codigo == CodMotivo) return QString::fromUtf8(motivo.Texto);
    if (!grupo->OutrosMotivos) return QString();
    return KitBoletoOcorrencias::OutrosMotivos(CodMotivo);
}
