#include "KitBancoSafra.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoOcorrencias.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoSafra_impl {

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

// One table for both formats: code, occurrence and its text.
constexpr TOcorrencia Ocorrencias[] = {
    {2, T::RetornoRegistroConfirmado, u"02-ENTRADA CONFIRMADA"},
    {3, T::RetornoRegistroRecusado, u"03-ENTRADA REJEITADA"},
    {4, T::RetornoTransferenciaCarteiraEntrada, u"04-TRANSFERÊNCIA DE CARTEIRA (ENTRADA)"},
    {5, T::RetornoTransferenciaCarteiraBaixa, u"05-TRANSFERÊNCIA DE CARTEIRA (BAIXA)"},
    {6, T::RetornoLiquidado, u"06-LIQUIDAÇÃO NORMAL"},
    {7, T::RetornoLiquidadoParcialmente, u"07-LIQUIDAÇÃO PARCIAL"},
    {9, T::RetornoBaixaAutomatica, u"09-BAIXADO AUTOMATICAMENTE"},
    {10, T::RetornoBaixadoInstAgencia, u"10-BAIXADO CONFORME INSTRUÇÕES"},
    {11, T::RetornoTituloEmSer, u"11-TÍTULOS EM SER (PARA ARQUIVO MENSAL)"},
    {12, T::RetornoAbatimentoConcedido, u"12-ABATIMENTO CONCEDIDO"},
    {13, T::RetornoAbatimentoCancelado, u"13-ABATIMENTO CANCELADO"},
    {14, T::RetornoVencimentoAlterado, u"14-VENCIMENTO ALTERADO"},
    {15, T::RetornoLiquidadoEmCartorio, u"15-LIQUIDAÇÃO EM CARTÓRIO"},
    {16, T::RetornoBaixadoFrancoPagamento, u"16-BAIXADO POR ENTREGA FRANCO DE PAGAMENTO"},
    {17, T::RetornoEntradaBorderoManual, u"17-ENTRADA POR BORDERO MANUAL"},
    {18, T::RetornoAlteracaoUsoCedente, u"18-ALTERACAO DE USO DO CEDENTE"},
    {19, T::RetornoRecebimentoInstrucaoProtestar, u"19-CONFIRMAÇÃO DE INSTRUÇÃO DE PROTESTO"},
    {20, T::RetornoRecebimentoInstrucaoSustarProtesto, u"20-CONFIRMAÇÃO DE SUSTAR PROTESTO"},
    {21, T::RetornoTransferenciaCedente, u"21-TRANSFERÊNCIA DE CEDENTE"},
    {23, T::RetornoEncaminhadoACartorio, u"23-TÍTULO ENVIADO A CARTÓRIO"},
    {40, T::RetornoBaixaPorProtesto, u"40-BAIXA DE TÍTULO PROTESTADO"},
    {41, T::RetornoLiquidadoAposBaixaOuNaoRegistro, u"41-LIQUIDAÇÃO DE TÍTULO BAIXADO"},
    {42, T::RetornoRetiradoDeCartorio, u"42-TÍTULO RETIRADO DO CARTÓRIO"},
    {43, T::RetornoDespesaCartorio, u"43-DESPESA DE CARTÓRIO"},
    {44, T::RetornoDebitoDiretoAutorizado, u"44-ACEITE DO TÍTULO DDA PELO SACADO"},
    {45, T::RetornoDebitoDiretoNaoAutorizado, u"45-NÃO ACEITE DO TÍTULO DDA PELO SACADO"},
    {51, T::RetornoRecebimentoInstrucaoAlterarValorTitulo, u"51-VALOR DO TÍTULO ALTERADO"},
    {52, T::RetornoAlteracaoDataEmissao, u"52-ACERTO DE DATA DE EMISSAO"},
    {53, T::RetornoAlteracaoEspecie, u"53-ACERTO DE COD ESPECIE DOCTO"},
    {54, T::RetornoAlteracaoSeuNumero, u"54-ALTERACAO DE SEU NUMERO"},
    {60, T::RetornoEqualizacaoVendor, u"60-EQUALIZACAO VENDOR"},
    {77, T::RetornoRecebimentoInstrucaoAlterarJuros, u"77-ALT. INSTR. COBR. - JUROS"},
};
constexpr TMotivo Motivos[] = {
    {1, u"001-MOEDA INVÁLIDA"},
    {2, u"002-MOEDA INVÁLIDA PARA CARTEIRA"},
    {3, u"003-CARTEIRA TRÊS INVÁLIDA PARA TIPO DE MOEDA"},
    {4, u"004-TIPO DE IOF. INVÁLIDO PARA CPBRANÇA DE SEGUROS"},
    {5, u"005-TIPO DE IOF. INVÁLIDO PARA VALOR DE IOF (SEGUROS)"},
    {6, u"006-VALOR DE IOF INVÁLIDO (SEGUROS)"},
    {7, u"007-CEP NÃO CORRESPONDE UF"},
    {8, u"008-VALOR JUROS AO DIA MAIOR QUE 5% DO VALOR DO TÍTULO"},
    {9, u"009-USO EXCLUSIVO NÃO NUMÉRICO PARA COBRANÇA EXPRESS"},
    {10, u"010-SEU NÚMERO - NÃO NUMÉRICO PARA CHEQUE"},
    {11, u"011-NOSSO NÚMERO FORA DA FAIXA"},
    {12, u"012-CEP DE CIDADE INEXISTENTE"},
    {13, u"013 - CEP FORA DE FAIXA DA CIDADE"},
    {14, u"014 - UF INVALIDO PARA CEP DA CIDADE"},
    {15, u"015 - CEP ZERADO"},
    {16, u"016 - CEP NÃO CONSTA NA TABELA SAFRA"},
    {17, u"017 - CEP NÃO CONSTA TABELA BCO. CORRESPONDENTE"},
    {18, u"018 - DADOS DO CHEQUE NÃO NUMÉRICO"},
    {19, u"019 - PROTESTO IMPRATICÁVEL"},
    {20, u"020 - PRIMEIRA INSTRUÇÃO DE COBRANÇA INVALIDA"},
    {21, u"021 - SEGUNDA INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {22, u"022 - SEGUNDA INSTR. (10) E TERCEIRA INSTR. INVALIDA"},
    {23, u"023 - TERCEIRA INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {24, u"024 - DIGITO VERIFICADOR C1 INVÁLIDO"},
    {25, u"025 - DIGITO VERIFICADOR C2 INVÁLIDO"},
    {26, u"026 - CÓDIGO DE OPERAÇÃO/OCORRÊNCIA INVÁLIDO"},
    {27, u"027 - OPERAÇÃO INVÁLIDA PARA O CLIENTE"},
    {28, u"028 - NOSSO NÚMERO NÃO NUMÉRICO OU ZERADO"},
    {29, u"029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO"},
    {30, u"030 - VALOR DO ABATIMENTO NÃO NUMÉRICO OU ZERADO"},
    {31, u"031 - SEU NÚMERO EM BRANCO"},
    {32, u"032 - CÓDIGO DA CARTEIRA INVÁLIDO"},
    {33, u"033 - DIGITO VERIFICADOR C3 INVÁLIDO"},
    {34, u"034 - CÓDIGO DO TÍTULO INVÁLIDO"},
    {35, u"035 - DATA DE MOVIMENTO INVÁLIDA"},
    {36, u"036 - DATA DE EMISSÃO INVÁLIDA"},
    {37, u"037 - DATA DE VENCIMENTO INVÁLIDA"},
    {38, u"038 - DEPOSITÁRIA INVÁLIDA"},
    {39, u"039 - DEPOSITÁRIA INVÁLIDA PARA O CLIENTE"},
    {40, u"040 - DEPOSITÁRIA NÃO CADASTRADA NO BANCO"},
    {41, u"041 - CÓDIGO DE ACEITE INVÁLIDO"},
    {42, u"042 - ESPÉCIE DE TÍTULO INVÁLIDO"},
    {43, u"043 - INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {44, u"044 - VALOR DO TÍTULO NÃO NUMÉRICO OU ZERADO"},
    {45, u"045 - DATA DE OPERAÇÃO INVALIDA"},
    {46, u"046 - VALOR DE JUROS NÃO NUMÉRICO OU ZERADO"},
    {47, u"047 - DATA LIMITE PARA DESCONTO INVÁLIDA"},
    {48, u"048 - VALOR DO DESCONTO INVÁLIDO"},
    {49, u"049 - VALOR IOF. NÃO NUMÉRICO OU ZERADO (SEGUROS)"},
    {50, u"050 - ABATIMENTO COM VALOR PARA OPERAÇÃO \"01\" (Entrada de Título)"},
    {51, u"051 - CÓDIGO DE INSCRIÇÃO DO SACADO INVÁLIDO"},
    {52, u"052 - CÓDIGO DE INSCRIÇÃO / NÚMERO DE INSCRIÇÃO DO SACADO INVÁLIDO"},
    {53, u"053 - NÚMERO DE INSCRIÇÃO DO SACADO NÃO NUMÉRICO OU DÍGITO ERRADO"},
    {54, u"054 - NOME DO SACADO EM BRANCO"},
    {55, u"055 - ENDEREÇO DO SACADO EM BRANCO"},
    {56, u"056 - CLIENTE NÃO RECADASTRADO"},
    {57, u"057 - CLIENTE BLOQUEADO (quando operação de desconto e cliente sem número; de borderô disponível)"},
    {58, u"058 - PROCESSO DE CARTÓRIO INVÁLIDO"},
    {59, u"059 - ESTADO DO SACADO INVÁLIDO"},
    {60, u"060 - CEP / ENDEREÇO DIVERGEM DO CORREIO"},
    {61, u"061 - INSTRUÇÃO AGENDADA PARA AGÊNCIA"},
    {62, u"062 - OPERAÇÃO INVÁLIDA PARA A CARTEIRA"},
    {63, u"063 - Carteira inválida para Cobrança Direta"},
    {64, u"064 - TÍTULO INEXISTENTE (TFC)"},
    {65, u"065 - OPERAÇÃO / Título JÁ EXISTENTE"},
    {66, u"066 - TÍTULO JÁ EXISTE (TFC)"},
    {67, u"067 - DATA DE VENCIMENTO INVÁLIDA PARA PROTESTO"},
    {68, u"068 - CEP DO SACADO NÃO CONSTA NA TABELA"},
    {69, u"069 - PRAÇA NÃO ATENDIDA PELO SERVIÇO CARTÓRIO"},
    {70, u"070 - AGÊNCIA INVÁLIDA"},
    {71, u"071 - CLIENTE NÃO CADASTRADO"},
    {72, u"072 - TÍTULO JÁ EXISTE (COB)"},
    {73, u"073 - TAXA OPERAÇÃO NÃO NUMÉRICA OU ZERADA (VENDOR)"},
    {74, u"074 - TÍTULO FORA DE SEQÜÊNCIA"},
    {75, u"075 - TAXA DE OPERAÇÃO ZERADA (VENDOR)"},
    {76, u"076 - EQUALIZAÇÃO NÃO NUMÉRICA OU INVÁLIDA (VENDOR)"},
    {77, u"077 - TAXA NEGOCIADA NÃO NUMÉRICA OU ZERADA (VENDOR)"},
    {78, u"078 - TÍTULO INEXISTENTE (COB)"},
    {79, u"079 - OPERAÇÃO NÃO CONCLUÍDA"},
    {80, u"080 - TÍTULO JÁ Baixado"},
    {81, u"081 - TÍTULO NÃO DESCONTADO"},
    {82, u"082 - INTERVALO ENTRE DATA DE OPERAÇÃO E DATA VCTO MENOR QUE UM DIA"},
    {83, u"083 - PRORROGAÇÃO / ALTERAÇÃO DE VENCIMENTO INVÁLIDA"},
    {84, u"084 - MOVIMENTO IGUAL AO CADASTRO DE EXISTÊNCIA DO COB"},
    {85, u"085 - CÓDIGO OPERAÇÃO COM PCB INVÁLIDO (OPERAÇÃO INVÁLIDA P/ CARTEIRA)"},
    {86, u"086 - ABATIMENTO MAIOR QUE VALOR DO TÍTULO"},
    {87, u"087 - ALTERAÇÃO DE CARTÓRIO INVÁLIDA"},
    {88, u"088 - TÍTULO RECUSADO COMO GARANTIA (Sacado / Novo / Exclusivo Alçada comitê)"},
    {89, u"089 - ALTERAÇÃO DE DATA DE PROTESTO INVÁLIDA"},
    {90, u"090 - MODALIDADE DE VENDOR INVALIDO"},
    {91, u"091 - PCB CTO INVALIDA"},
    {92, u"092 - DATA DE OPERAÇÃO CTO INVÁLIDA"},
    {93, u"093 - BAIXA DE TÍTULO DE OUTRA AGÊNCIA"},
    {94, u"094 - ENTRADA TÍTULO COBRANÇA DIRETA INVÁLIDA"},
    {95, u"095 - BAIXA TÍTULO COBRANÇA DIRETA INVÁLIDA"},
    {96, u"096 - VALOR DO TÍTULO INVÁLIDO"},
    {97, u"097 - MOEDA INVÁLIDA PARA BANCO CORRESPONDENTE"},
    {98, u"098 - PCB DO TFC DIVERGEM DA PCB DO COB"},
    {99, u"099 - INCLUSÃO DE TERCEIRA MOEDA INVÁLIDA"},
    {115, u"115 - ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)"},
};
constexpr KitBoletoOcorrencias::TMovimentoRemessa Remessas400[] = {
    {2, T::RemessaBaixar},
    {4, T::RemessaConcederAbatimento},
    {5, T::RemessaCancelarAbatimento},
    {6, T::RemessaAlterarVencimento},
    {7, T::RemessaAlterarExclusivoCliente},
    {8, T::RemessaAlterarNumeroControle},
    {9, T::RemessaProtestar},
    {10, T::RemessaNaoProtestar},
    {11, T::RemessaNaoCobrarJurosMora},
    {16, T::RemessaCobrarJurosMora},
    {31, T::RemessaAlterarValorTitulo},
};

} // namespace KitBancoSafra_impl

namespace safra = KitBancoSafra_impl;

TKitBancoSafra::TKitBancoSafra(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 7;
    Nome = QStringLiteral("Banco Safra");
    Numero = 422;
    TamanhoAgencia = 5;
    TamanhoConta = 8;
    TamanhoCarteira = 1;
    TamanhoMaximoNossoNum = 9;
    LayoutVersaoArquivo = 87;
    LayoutVersaoLote = 45;
}

QString TKitBancoSafra::CalcularDigitoVerificador(TKitTitulo& Titulo) {
    CalcDigito.Limpar();
    CalcDigito.Documento = Titulo.NossoNumero();
    CalcDigito.Calcular();
    const int resto = CalcDigito.ModuloFinal;
    return resto == 0 ? QStringLiteral("1") : resto == 1 ? QStringLiteral("0") : IntToStr(11 - resto);
}

QString TKitBancoSafra::MontarCampoLivre(TKitTitulo& Titulo) {
    const TKitCedente& c = Cedente();
    return u'7' + PadLeft(c.Agencia().right(5), 5) + PadLeft(c.Conta(), 8).trimmed() + PadLeft(c.ContaDigito, 1)
         + PadLeft(Titulo.NossoNumero().right(9), 9) + u'2';
}

void TKitBancoSafra::ConferirTitulo(TKitTitulo& Titulo) {
    TKitBancoClass::ConferirTitulo(Titulo);
    const QString digito = Trim(Cedente().ContaDigito);
    if (digito.size() > 1 || SomenteNumeros(digito) != digito)
        throw EKitBoleto(QStringLiteral("Dígito da conta \"%1\" inválido para o %2: o código de barras leva um "
                                        "algarismo.")
                             .arg(digito, Nome));
}

QString TKitBancoSafra::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    return PadLeft(Titulo.NossoNumero().right(9), 9);
}

QString TKitBancoSafra::MontarCampoCodigoCedente(TKitTitulo&) {
    const TKitCedente& c = Cedente();
    return PadLeft(c.Agencia().right(5), 5) + QStringLiteral(" / ") + PadLeft(c.Conta(), 8) + PadLeft(c.ContaDigito, 1);
}

TKitTipoOcorrencia TKitBancoSafra::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    const auto* o = KitBoletoOcorrencias::Procurar(safra::Ocorrencias, &safra::TOcorrencia::Codigo, CodOcorrencia);
    return o ? o->Tipo : safra::T::RetornoOutrasOcorrencias;
}

QString TKitBancoSafra::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    const auto* o = KitBoletoOcorrencias::Procurar(safra::Ocorrencias, &safra::TOcorrencia::Tipo, TipoOcorrencia);
    return CnabNumero(o ? o->Codigo : 2, 2, "Código de Ocorrência");
}

QString TKitBancoSafra::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    const int codigo = StrToIntDef(TipoOcorrenciaToCodigo(TipoOcorrencia), 2);
    const auto* o = KitBoletoOcorrencias::Procurar(safra::Ocorrencias, &safra::TOcorrencia::Codigo, codigo);
    return o ? QString::fromUtf16(o->Texto) : QString();
}

QString TKitBancoSafra::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    if (TipoOcorrencia != safra::T::RetornoRegistroRecusado)
        return QString();
    const auto* m = KitBoletoOcorrencias::Procurar(safra::Motivos, &safra::TMotivo::Codigo, CodMotivo);
    return m ? QString::fromUtf16(m->Texto) : CnabNumero(CodMotivo, 3, "Código do Motivo") + QStringLiteral(" - Outros Motivos");
}

TKitTipoOcorrencia TKitBancoSafra::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return KitBoletoOcorrencias::TipoRemessa(safra::Remessas400, CodOcorrencia);
}

QString TKitBancoSafra::TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) {
    const auto* m = KitBoletoOcorrencias::Procurar(safra::Remessas400, &KitBoletoOcorrencias::TMovimentoRemessa::Tipo,
                                                   TipoOcorrencia);
    return CnabNumero(m ? m->Codigo : 1, 2, "Código de Movimento");
}

void RegistrarKitBancoSafra() {
    TKitBanco::RegistrarLayout(cobBancoSafra, &TKitBanco::CriarLayout<TKitBancoSafra>);
}
