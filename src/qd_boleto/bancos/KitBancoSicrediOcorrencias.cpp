// The Sicredi code tables: remittance movements, return occurrences with
// their texts, and the reason texts of a return line, by CNAB layout.
#include "KitBancoSicredi.h"

#include "KitBoletoOcorrencias.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>

#include <algorithm>
#include <span>

namespace KitBancoSicrediOcorrencias_impl {

using T = TKitTipoOcorrencia;

// Some lines of the bank's tables work in one direction only.
enum TSentido { Ambos, SoCodigoParaTipo, SoTipoParaCodigo };

struct TOcorrencia {
    int Codigo;
    T Tipo;
    const char* Texto;   // UTF-8; null: the code has no text in this table
    TSentido Sentido = Ambos;
};

constexpr TOcorrencia Comum[] = {
    {2, T::RetornoRegistroConfirmado, "02-Entrada Confirmada", SoCodigoParaTipo},
    {3, T::RetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::RetornoLiquidado, "06-Liquidação"},
    {9, T::RetornoBaixadoViaArquivo, "09-Baixa"},
    {9, T::RetornoBaixado, nullptr, SoTipoParaCodigo},
    {10, T::RetornoBaixadoInstAgencia, nullptr, SoCodigoParaTipo},
    {12, T::RetornoRecebimentoInstrucaoConcederAbatimento, "12-Confirmação do Recebimento Instrução de Abatimento"},
    {13, T::RetornoRecebimentoInstrucaoCancelarAbatimento,
     "13-Confirmação do Recebimento Instrução de Cancelamento Abatimento"},
    {14, T::RetornoRecebimentoInstrucaoAlterarVencimento,
     "14-Confirmação do Recebimento Instrução Alteração de Vencimento"},
    {17, T::RetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após Baixa ou Liquidação Título não Registrado"},
    {19, T::RetornoRecebimentoInstrucaoProtestar, "19-Confirmação do Recebimento Instrução de Protesto"},
    {20, T::RetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação do Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, T::RetornoEntradaEmCartorio, "23-Entrada de Título em Cartório"},
    {28, T::RetornoDebitoTarifas, "28-Débito de Tarifas Custas"},
    {30, T::RetornoAlteracaoDadosRejeitados, "30-Alteração Rejeitada"},
    {78, T::RetornoConfirmacaoDeRecebimentoDePedidoDeNegativacao,
     "78-Confirmação de Recebimento de Pedido de Negativação"},
    {79, T::RetornoConfirmacaoDeRecebimentoDePedidoDeExclusaoDeNegativacao,
     "79-Confirmação de Recebimento de Pedido Exclusão de Negativação"},
    {80, T::RetornoConfirmacaoDeEntradaDeNegativacao, "80-Confirmação de Entrada de Negativação"},
    {81, T::RetornoEntradaDeNegativacaoRejeitada, "81-Entrada de Negativação Rejeitada"},
    {82, T::RetornoConfirmacaoDeExclusaoDeNegativacao, "82-Confirmação de Exclusão de Negativação"},
    {83, T::RetornoExlusaoDeNegativacaoRejeitada, "83-Exclusão de Negativação Rejeitada"},
    {84, T::RetornoExclusaoENegativacaoPorOutrosMotivos, "84-Exclusão de Negativação por Outros Motivos"},
    {85, T::RetornoOcorrenciaInformacionalPorOutrosMotivos, "85-Ocorrência Informacional por Outros Motivos"},
};

constexpr TOcorrencia Cnab240[] = {
    {7, T::RetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de desconto"},
    {8, T::RetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do desconto"},
    {24, T::RetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, T::RetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, T::RetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, T::RetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {36, T::RetornoBaixaRejeitada, "36-Baixa Rejeitada"},
    {51, T::RetornoTituloDDAReconhecidoPagador, "51-Título Dda Reconhecido Pelo Pagador"},
    {52, T::RetornoTituloDDANaoReconhecidoPagador, "52-Título Dda não Reconhecido Pelo Pagador"},
    // The bank's text keeps the CNAB 400 code.
    {91, T::RetornoIntencaoDePagamento, "07-Intenção de pagamento"},
};

constexpr TOcorrencia Cnab400[] = {
    {7, T::RetornoIntencaoDePagamento, "07-Intenção de pagamento"},
    {10, T::RetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Cooperativa de Crédito"},
    {15, T::RetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {24, T::RetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada Por Cep Irregular"},
    {27, T::RetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {29, T::RetornoRejeicaoSacado, "29-Rejeição do Pagador"},
    {32, T::RetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {33, T::RetornoAlteracaoDadosNovaEntrada, "33-Confirmação de Pedido de Alteração de Outros Dados"},
    {34, T::RetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção em Carteira"},
    {35, T::RetornoAceiteSacado, "35-Aceite do Pagador"},
};

// ---- Reasons ------------------------------------------------------------------------

// A reason's code is the letters and digits its text starts with.
QString CodigoDoTexto(const QString& Texto) {
    qsizetype n = 0;
    while (n < Texto.size() && Texto.at(n).isLetterOrNumber())
        ++n;
    return Texto.left(n);
}

bool SoDigitos(const QString& Texto) {
    return !Texto.isEmpty() && std::ranges::all_of(Texto, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Digits compare as numbers (7, 07 and 007 alike); anything else exactly.
bool MesmoMotivo(const QString& Listado, const QString& Recebido) {
    if (SoDigitos(Listado) && SoDigitos(Recebido))
        return Listado.toLongLong() == Recebido.toLongLong();
    return !SoDigitos(Listado) && Listado == Recebido;
}

constexpr const char* OutrosMotivos240 = " - Outros motivos";
constexpr const char* OutrosMotivos400 = " - Outros Motivos";
constexpr const char* NaoIdentificados = " - Motivos não identificados";

struct TGrupoMotivos {
    std::initializer_list<T> Tipos;
    std::initializer_list<const char*> Textos;
    const char* Sufixo;
    bool LetraDesconhecidaVazia = false;   // an unlisted letter code gives an empty text
    std::initializer_list<const char*> MaisTextos = {};
};

constexpr std::initializer_list<const char*> Rejeicoes240 = {
    "01 - Código do banco inválido",
    "02 - Código do registro detalhe inválido",
    "03 - Código do segmento inválido",
    "04 - Código de movimento não permitido para carteira",
    "05 - Código de movimento inválido",
    "06 - Tipo/Número de inscrição do cedente inválidos",
    "07 - Agência/Conta/DV inválido",
    "08 - Nosso número inválido",
    "09 - Nosso número duplicado",
    "10 - Carteira inválida",
    "11 - Forma de cadastramento do título inválido",
    "12 - Tipo de documento inválido",
    "13 - Identificação da emissão do bloqueto inválida",
    "14 - Identificação da distribuição do bloqueto inválida",
    "15 - Características da cobrança incompatíveis",
    "16 - Data de vencimento inválida",
    "17 - Data de vencimento anterior à data de emissão",
    "18 - Vencimento fora do prazo de operação",
    "19 - Título a cargo de bancos correspondentes com vencimento inferior a XX dias",
    "20 - Valor do título inválido",
    "21 - Espécie do título inválida",
    "22 - Espécie do título não permitida para a carteira",
    "23 - Aceite inválido",
    "24 - Data da emissão inválida",
    "25 - Data da emissão posterior a data de entrada",
    "26 - Código de juros de mora inválido",
    "27 - Valor/Taxa de juros de mora inválido",
    "28 - Código do desconto inválido",
    "29 - Valor do desconto maior ou igual ao valor do título",
    "30 - Desconto a conceder não confere",
    "31 - Concessão de desconto - já existe desconto anterior",
    "32 - Valor do IOF inválido",
    "33 - Valor do abatimento inválido",
    "34 - Valor do abatimento maior ou igual ao valor do título",
    "35 - Valor a conceder não confere",
    "36 - Concessão de abatimento - já existe abatimento aAnterior",
    "37 - Código para protesto inválido",
    "38 - Prazo para protesto/negativação inválido",
    "39 - Pedido de protesto não permitido para o título",
    "40 - Título com ordem de protesto/pedido de negativação emitido",
    "41 - Pedido de cancelamento/sustação para títulos sem instrução de protesto",
    "42 - Código para baixa/devolução inválido",
    "43 - Prazo para baixa/devolução inválido",
    "44 - Código da moeda inválido",
    "45 - Nome do sacado não informado",
    "46 - Tipo/Número de inscrição do sacado inválidos",
    "47 - Endereço do sacado não informado",
    "48 - CEP inválido",
    "49 - CEP sem praça de cobrança (Não localizado)",
    "50 - CEP referente a um banco correspondente",
    "51 - CEP incompatível com a Unidade da Federação",
    "52 - Unidade da Federação inválida",
    "53 - Tipo/Número de inscrição do sacador/avalista inválidos",
    "54 - Sacador/Avalista não informado",
    "55 - Nosso número no banco correspondente não informado",
    "56 - Código do banco correspondente não informado",
    "57 - Código da multa inválido",
    "58 - Data da multa inválida",
    "59 - Valor/Percentual da multa inválido",
    "60 - Movimento para título não cadastrado",
    "61 - Alteração da agência cobradora/DV inválida",
    "62 - Tipo de impressão inválido",
    "63 - Entrada para título já cadastrado",
    "64 - Número da linha inválido",
    "79 - Data juros de mora inválido",
    "80 - Data do desconto inválida",
    "84 - Número autorização inexistente",
    "85 - Título com pagamento vinculado",
    "86 - Seu Número inválido",
    "87 - e-mail/SMS enviado",
    "88 - e-mail Lido",
    "89 - e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto",
    "90 - e-mail devolvido - caixa postal cheia ",
    "91 - e-mail/número do celular do sacado não informado",
    "92 - Sacado optante por Bloqueto Eletrônico - e-mail não enviado",
    "93 - Código para emissão de bloqueto não permite envio de e-mail ",
    "94 - Código da Carteira inválido para envio e-mail",
    "95 - Contrato não permite o envio de e-mail",
    "96 - Número de contrato inválido",
    "97 - Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)",
    "98 - Rejeição de dispensa de prazo limite de recebimento",
    "99 - Rejeição da alteração do número do título dado pelo cedente",
    "A1 - Rejeição da alteração do número controle do participante",
    "A2 - Rejeição da alteração dos dados do sacado",
    "A3 - Rejeição da alteração dos dados do sacador/avalista",
    "A4 - Sacado DDA",
    "A5 - Registro Rejeitado – Título já Liquidado",
    "A6 -  Código do Convenente Inválido ou Encerrado",
    "A7 -  Título já se encontra na situação Pretendida",
    "A8 -  Valor do Abatimento inválido para cancelamento",
    "P1 -  Confirmado COM QrCode",
    "P2 -  Confirmado SEM QrCode",
    "P3 -  Chave Inválida",
    "P6 -  txid em duplicidade/invalido",
};

constexpr std::initializer_list<const char*> Canais240 = {
    "01 - Por saldo",
    "02 - Por conta",
    "03 - Liquidação no guichê de caixa em dinheiro",
    "04 - Compensação eletrônica",
    "05 - Compensação convencional",
    "06 - Por meio eletrônico",
    "07 - Após feriado local",
    "08 - Em cartório",
    "30 - Liquidação no guichê de caixa em cheque",
    "31 - Liquidação em banco correspondente",
    "61 - Liquidação PIX ",
};

constexpr TGrupoMotivos Motivos240[] = {
    {{T::RetornoAlteracaoDadosRejeitados, T::RetornoInstrucaoRejeitada, T::RetornoRegistroConfirmado,
      T::RetornoRegistroRecusado},
     Rejeicoes240, OutrosMotivos240, true},
    // A write-off's own reasons (9 to 15) sit beside the settlement channels.
    {{T::RetornoBaixado, T::RetornoBaixadoViaArquivo},
     Canais240, OutrosMotivos240, false,
     {"09 - Comandada banco", "10 - Comandada cliente arquivo", "11 - Comandada cliente on-line",
      "12 - Decurso prazo - cliente", "13 - Decurso prazo - banco", "14 - Protestado", "15 - Título excluído"}},
    {{T::RetornoLiquidado, T::RetornoLiquidadoAposBaixaOuNaoRegistro}, Canais240, OutrosMotivos240},
    {{T::RetornoDebitoTarifas},
     {"01 - Tarifa de extrato de posição", "02 - Tarifa de manutenção de título vencido", "03 - Tarifa de sustação",
      "04 - Tarifa de protesto", "05 - Tarifa de outras instruções", "06 - Tarifa de outras ocorrências",
      "08 - Custas de protesto", "09 - Custas de sustação de protesto", "10 - Custas de cartório distribuidor",
      "11 - Custas de edital", "12 - Tarifa sobre devolução de título vencido",
      "13 - Tarifa sobre registro cobrada na baixa/liquidação", "17 - Tarifa sobre prorrogação de vencimento",
      "18 - Tarifa sobre alteração de abatimento/desconto", "19 - Tarifa sobre arquivo mensal (Em ser)",
      "20 - Tarifa sobre emissão de bloqueto pré-emitido pelo banco", "S4 - Tarifa de Inclusão Negativação",
      "S5 - Tarifa de Exclusão Negativação"},
     OutrosMotivos240},
};

constexpr TGrupoMotivos Motivos400[] = {
    {{T::RetornoAbatimentoCancelado}, {"00-Ocorrência aceita, abatimento cancelado"}, OutrosMotivos400},
    {{T::RetornoAbatimentoConcedido}, {"00-Ocorrência aceita, abatimento concedido"}, OutrosMotivos400},
    {{T::RetornoAlteracaoDadosNovaEntrada}, {"H4-Alteração de Carteira"}, OutrosMotivos400},
    {{T::RetornoAlteracaoDadosRejeitados},
     {"C5-Título rejeitado pela centralizadora", "C6-Título já liquidado", "C7-Título já baixado",
      "01-Código do Banco inválido", "05-Código da ocorrência não numérico", "08-Nosso número inválido",
      "15-Agência\\Carteira\\Conta\\nosso número inválidos", "28-Não implementado",
      "29-Valor do desconto maior/igual ao valor do título", "33-Valor do abatimento inválido",
      "34-Valor do abatimento maior/igual ao valor do título", "38-Prazo para protesto inválido",
      "39-Pedido de protesto não permitido para o título", "40-Título com ordem de protesto emitido",
      "60-Movimento para título não cadastrado"},
     OutrosMotivos400},
    {{T::RetornoBaixadoInstAgencia},
     {"00-Ocorrência aceita, baixado cfe. instruções na agência", "14-Titulo protestado"},
     OutrosMotivos400},
    {{T::RetornoBaixadoViaArquivo}, {"00-Ocorrência aceita, baixado automaticamente via arquivo"}, OutrosMotivos400},
    {{T::RetornoBaixaRejeitada},
     {"A1-Praça do sacado não cadastrada", "C5-Título rejeitado pela centralizadora", "C6-Título já liquidado",
      "C7-Título já baixado", "00-Ocorrência aceita, baixa rejeitada", "07-Agência\\Conta\\dígito inválidos",
      "08-Nosso número inválido", "10-Carteira inválida", "15-Agência\\Carteira\\Conta\\nosso número inválidos",
      "40-Título com ordem de protesto emitida", "60-Movimento para título não cadastrado"},
     OutrosMotivos400},
    {{T::RetornoDebitoTarifas},
     {"A9-Tarifa de manutenção de título vencido", "B1-Tarifa de baixa da carteira", "B2-Não implementado",
      "B3-Tarifa de registro de entrada do título", "E1-Não implementado", "F5-Tarifa de entrada na rede SICREDI",
      "S4-Tarifa de inclusão negativação", "S5-Tarifa de exclusão negativação", "03-Tarifa de sustação",
      "04-Tarifa de protesto", "08-Tarifa de custas de protesto"},
     OutrosMotivos400},
    {{T::RetornoEntradaEmCartorio},
     {"G2-Título aceito: sem a assinatura do sacado", "G3-Título aceito: rasurado ou rasgado",
      "G4-Título aceito: falta título(agência cedente deverá enviá-lo)",
      "G6-Título aceito: sem endosso ou cedente irregular",
      "G7-Título aceito: valor por extenso diferente do valor numérico"},
     OutrosMotivos400},
    {{T::RetornoEntradaRejeitaCEPIrregular}, {"48-CEP irregular"}, OutrosMotivos400},
    {{T::RetornoInstrucaoRejeitada},
     {"A1-Praça do sacado não cadastrada",
      "A2-Tipo de cobrança do título divergente com a praça do sacado",
      "A3-Cooperativa/agência depositária divergente: atualiza o cadastro de praças da Coop./agência beneficiária",
      "A4-Cedente não cadastrado ou possui CNPJ/CPF inválido",
      "A5-Sacado não cadastrado",
      "A6-Data da instrução/ocorrência inválida",
      "B4-Tipo de moeda inválido",
      "B5-Tipo de desconto/juros inválido",
      "B6-Mensagem padrão não cadastrada",
      "B7-Seu número inválido",
      "B8-Percentual de multa inválido",
      "B9-Valor ou percentual de juros inválido",
      "C4-Título ainda não foi confirmado pela centralizadora",
      "C5-Título rejeitado pela centralizadora",
      "C6-Título já liquidado",
      "C7-Título já baixado",
      "C8-Existe mesma instrução pendente de confirmação para este título",
      "C9-Instrução prévia de concessão de abatimento não existe ou não confirmada",
      "D1-Título dentro do prazo de vencimento (em dia)",
      "D2-Espécie de documento não permite protesto/negativação de título",
      "F3-Instrução inválida, este título está caucionado/descontado",
      "F7-Falta de comprovante de prestação de serviço",
      "F8-Nome do cedente incompleto/incorreto",
      "F9-CNPJ/CPF incompatível com o nome do sacado/sacador avalista",
      "G1-CNPJ/CPF do sacador incompatível com a espécie",
      "G4-Título aceito: Falta título (cooperativa/ag. beneficiária deverá enviá-lo)",
      "G5-Praça de pagamento incompatível com o endereço",
      "G8-Linha digitável maior que o valor do título",
      "G9-Tipo de endosso inválido",
      "H1-Nome do sacador incompleto/incorreto",
      "I9-Não previsto no manual",
      "J3-Rua/Número inexistente no endereço",
      "J8-Erro de preenchimento do título",
      "K1-Título apresentado em duplicidade",
      "K9-Título de outra jurisdição territorial",
      "L3-Apresentante não aceita publicação de edital",
      "L4-Dados do sacado em branco ou inválido",
      "L6-Tipo de comando de instrução inválida para beneficiário pessoa física.",
      "01-Código do Banco inválido",
      "02-Código do registro detalhe inválido",
      "03-Código da ocorrência inválido",
      "04-Código de ocorrência não permitida para a carteira",
      "05-Código de ocorrência não numérico",
      "07-Agência\\Conta\\dígito inválidos",
      "08-Nosso número inválido",
      "10-Carteira inválida",
      "15-Agência\\Carteira\\Conta\\nosso número inválidos",
      "16-Data de vencimento inválida",
      "17-Data de vencimento anterior à data de emissão",
      "21-Espécie do título inválida",
      "22-Espécie não permitida para a carteira",
      "24-Data de emissão inválida",
      "29-Valor do desconto maior/igual ao valor do título",
      "31-Concessão de desconto - existe desconto anterior",
      "33-Valor do abatimento inválido",
      "34-Valor do abatimento maior/igual ao valor do título",
      "36-Concessão de abatimento - existe abatimento anterior",
      "38-Prazo para protesto inválido",
      "39-Pedido de protesto não permitido para o título",
      "40-Título com ordem de protesto emitido",
      "41-Pedido cancelamento/sustação sem instrução de protesto",
      "45-Nome do sacado inválido",
      "46-Tipo/número de inscrição do sacado inválidos",
      "47-Endereço do sacado não informado",
      "60-Movimento para título não cadastrado"},
     OutrosMotivos400},
    {{T::RetornoLiquidado},
     {"A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica",
      "C6-Título já Liquidado",
      "C7-Título já baixado",
      "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação",
      "H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - Via compensação",
      "H8-Recebimento de liquidação fora da rede Sicredi - Contingência Via Compe",
      "X0-Pago com cheque",
      "X1-Regularização centralizadora - Rede Sicredi",
      "X2-Regularização centralizadora - Compensação",
      "X3-Regularização centralizadora - Banco correspondente",
      "X4-Regularização centralizadora - VLB Inferior - via Compensação",
      "X5-Regularização centralizadora - VLB Superior - via Compensação",
      "X6-Pago com cheque - bloqueado 24 horas",
      "X7-Pago com cheque - bloqueado 48 horas",
      "X8-Pago com cheque - bloqueado 72 horas",
      "X9-Pago com cheque - bloqueado 96 horas",
      "XA-Pago com cheque - bloqueado 120 horas",
      "XB-Pago com cheque - bloqueado 144 horas",
      "00-Ocorrência aceita, liquidação normal"},
     OutrosMotivos400},
    {{T::RetornoLiquidadoAposBaixaOuNaoRegistro},
     {"A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica",
      "C6-Título já liquidado",
      "C7-Título já baixado",
      "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - via compensação",
      "H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - via compensação",
      "H8-Recebimento de liquidação fora da rede Sicredi - Contingência via compe",
      "00-Ocorrência aceita, liquidação após baixa"},
     OutrosMotivos400},
    {{T::RetornoLiquidadoEmCartorio}, {"00-Ocorrência aceita, liquidação em cartório"}, OutrosMotivos400},
    {{T::RetornoOcorrenciasDoSacado}, {"M2-Não reconhecimento da dívida pelo sacado"}, OutrosMotivos400},
    {{T::RetornoRecebimentoInstrucaoProtestar}, {"A-Aceito", "D-Desprezado"}, OutrosMotivos400},
    {{T::RetornoRecebimentoInstrucaoSustarProtesto}, {"00-Ocorrência aceita, sustação de protesto"}, OutrosMotivos400},
    {{T::RetornoRegistroConfirmado}, {"00-Ocorrência aceita, entrada confirmada"}, OutrosMotivos400},
    {{T::RetornoRegistroRecusado},
     {"A1-Praça do sacado não cadastrada",
      "A2-Tipo de cobrança do título divergente com a praça do sacado",
      "A3-Agência depositária divergente: atualiza o cadastro de praças da agência cedente",
      "A4-Beneficiário não cadastrado ou possui CNPJ/CPF inválido (Título emitido contendo Sacado e Emitente iguais)",
      "A6-Data da instrução/ocorrência inválida",
      "B4-Tipo de moeda inválido",
      "B5-Tipo de desconto/juros inválido",
      "B6-Mensagem padrão não cadastrada",
      "B7-Seu número inválido",
      "B8-Percentual de multa inválido",
      "B9-Valor ou percentual de juros inválido",
      "C1-Data limite para concessão de desconto inválida",
      "C2-Aceite do título inválido",
      "C3-Campo alterado na instrução “31 – alteração de outros dados” inválido",
      "C4-Título ainda não foi confirmado pela centralizadora",
      "C5-Título rejeitado pela centralizadora",
      "C6-Título já liquidado",
      "C7-Título já baixado",
      "C8-Existe mesma instrução pendente de confirmação para este título",
      "C9-Instrução prévia de concessão de abatimento não existe ou não confirmada",
      "D5-Quantidade inválida no pedido de bloquetos pré-impressos da cobrança sem registro",
      "D7-Cidade ou Estado do sacado não informado",
      "D9-Registro mensagem para título não cadastrado",
      "F6-Nosso número/Número da parcela fora de sequência - total de parcelas inválido",
      "H7-Espécie de documento necessita cedente ou avalista PJ",
      "H9-Dados do título não conferem com disquete",
      "I1-Sacado e sacador avalista são a mesma pessoa",
      "I2-Aguardar um dia útil após o vencimento para protestar",
      "I3-Data do vencimento rasurada",
      "I4-Vencimento - extenso não confere com número",
      "I5-Falta data de vencimento no título",
      "I6-DM/DMI sem comprovante autenticado ou declaração",
      "I7-Comprovante ilegível para conferência e microfilmagem",
      "I8-Nome solicitado não confere com emitente ou sacado",
      "I9-Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2",
      "J1-Endereço do sacado igual ao do sacador ou do portador",
      "J2-Endereço do apresentante incompleto ou não informado",
      "J3-Rua/número inexistente no endereço",
      "J4-Falta endossodo favorecido para o apresentante",
      "J5-Data da emissão rasurada",
      "J6-Falta assinatura do sacador do título",
      "J7-Nome do apresentante não informado/incompleto/incorreto",
      "J8-Erro de preenchimento do título",
      "J9-Título com direito de regresso vencido",
      "K1-Título apresentado em duplicidade",
      "K2-Título ja protestado",
      "K3-Letra de cambio vencida - falta aceite do sacado",
      "K4-Falta declaração do saldo assinada no título",
      "K5-Contrato de cambio - Falta conta gráfica",
      "K6-Ausência do documento físico",
      "K7-Sacado falecido",
      "K8-Sacado apresentou quitação do título",
      "K9-Título de outra jurisdição territorial",
      "L1-Título com emissão anterior a concordata do sacado",
      "L2-Sacado consta na lista de falência",
      "L3-Apresentante não aceita publicação de edital",
      "L4-Dados do sacado em branco ou inválido",
      "L7-Não permitido cadastro de boleto com negativação automática e protesto automático simultaneamente",
      "02-Código do registro detalhe inválido",
      "03-Código da ocorrência inválido",
      "04-Código da ocorrência não permitida para a carteira",
      "05-Código de ocorrência não numérico",
      "08-Nosso número inválido",
      "09-Nosso número duplicado",
      "10-Carteira inválida",
      "16-Data de vencimento inválida",
      "18-Vencimento fora do prazo de operação",
      "20-Valor do título inválido",
      "21-Espécie do título inválida",
      "22-Espécie não permitida para a carteira",
      "24-Data de emissão inválida",
      "38-Prazo para protesto inválido",
      "44-Agência cedente não prevista",
      "45-Nome do sacado inválido",
      "46-Tipo/número de inscrição do sacado inválidos",
      "47-Endereco do sacado não informado",
      "48-CEP inválido",
      "49-Número de Inscrição do sacador/avalista inválido",
      "50-Sacador/avalista não informado",
      "63-Entrada para título já cadastrado"},
     OutrosMotivos400},
    {{T::RetornoVencimentoAlterado}, {"00-Ocorrência aceita, vencimento alterado"}, OutrosMotivos400},
    {{T::RetornoEntradaDeNegativacaoRejeitada, T::RetornoExlusaoDeNegativacaoRejeitada},
     {"S1 – Rejeitado pela empresa de negativação parceira."},
     NaoIdentificados},
    {{T::RetornoExclusaoENegativacaoPorOutrosMotivos},
     {"N1-Decurso de Prazo", "N2-Determinação Judicial", "N3-Solicitação de Empresa Conveniada",
      "N4-Devolução de Comunicado pelos Correios", "N5-Diversos"},
     OutrosMotivos400},
    {{T::RetornoOcorrenciaInformacionalPorOutrosMotivos},
     {"N4-Devolução de Comunicado pelos Correios", "N5-Diversos"},
     OutrosMotivos400},
    {{T::RetornoIntencaoDePagamento},
     {"H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
     OutrosMotivos400},
};

// The code as received, two wide: zeros on the left, a longer one cut.
QString Recebido(const QString& Codigo) {
    return KitBoletoUtil::PadLeft(Codigo, 2);
}

QString Motivo(std::span<const TGrupoMotivos> Grupos, const char* SufixoPadrao, T Tipo, const QString& Codigo) {
    const auto grupo = std::ranges::find_if(Grupos, [Tipo](const TGrupoMotivos& g) {
        return std::ranges::find(g.Tipos, Tipo) != g.Tipos.end();
    });
    if (grupo == Grupos.end())
        return Recebido(Codigo) + QString::fromUtf8(SufixoPadrao);
    for (const auto& lista : {grupo->Textos, grupo->MaisTextos})
        for (const char* texto : lista) {
            const QString t = QString::fromUtf8(texto);
            if (MesmoMotivo(CodigoDoTexto(t), Codigo))
                return t;
        }
    if (grupo->LetraDesconhecidaVazia && !SoDigitos(Codigo))
        return QString();
    return Recebido(Codigo) + QString::fromUtf8(grupo->Sufixo);
}


std::span<const TOcorrencia> TabelaDoLayout(TKitLayoutRemessa Layout) {
    if (Layout == c240)
        return Cnab240;
    return Cnab400;
}

// The layout's table first, then the common one.
template <class F>
const TOcorrencia* Procurar(TKitLayoutRemessa Layout, F&& Condicao) {
    for (std::span<const TOcorrencia> tabela : {TabelaDoLayout(Layout), std::span<const TOcorrencia>(Comum)}) {
        const auto achada = std::ranges::find_if(tabela, Condicao);
        if (achada != tabela.end())
            return &*achada;
    }
    return nullptr;
}

} // namespace KitBancoSicrediOcorrencias_impl

namespace sicrediOc = KitBancoSicrediOcorrencias_impl;

TKitTipoOcorrencia TKitBancoSicredi::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    using T = TKitTipoOcorrencia;
    static constexpr KitBoletoOcorrencias::TMovimentoRemessa movimentos[] = {
        {2, T::RemessaBaixar},
        {4, T::RemessaConcederAbatimento},
        {5, T::RemessaCancelarAbatimento},
        {6, T::RemessaAlterarVencimento},
        {9, T::RemessaProtestar},
        {18, T::RemessaCancelarInstrucaoProtestoBaixa},
        {19, T::RemessaCancelarInstrucaoProtesto},
        {31, T::RemessaOutrasOcorrencias},
    };
    return KitBoletoOcorrencias::TipoRemessa(movimentos, CodOcorrencia);
}

TKitTipoOcorrencia TKitBancoSicredi::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    const sicrediOc::TOcorrencia* o = sicrediOc::Procurar(LayoutRemessa(), [CodOcorrencia](const sicrediOc::TOcorrencia& e) {
        return e.Codigo == CodOcorrencia && e.Sentido != sicrediOc::SoTipoParaCodigo;
    });
    return o ? o->Tipo : TKitTipoOcorrencia::RetornoOutrasOcorrencias;
}

QString TKitBancoSicredi::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    const sicrediOc::TOcorrencia* o = sicrediOc::Procurar(LayoutRemessa(), [TipoOcorrencia](const sicrediOc::TOcorrencia& e) {
        return e.Tipo == TipoOcorrencia && e.Sentido != sicrediOc::SoCodigoParaTipo;
    });
    return o ? KitBoletoUtil::PadLeft(IntToStr(o->Codigo), 2) : QStringLiteral("02");
}

QString TKitBancoSicredi::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    const int codigo = StrToIntDef(TipoOcorrenciaToCodigo(TipoOcorrencia), 0);
    const sicrediOc::TOcorrencia* o = sicrediOc::Procurar(LayoutRemessa(), [codigo](const sicrediOc::TOcorrencia& e) {
        return e.Codigo == codigo && e.Texto;
    });
    return o ? QString::fromUtf8(o->Texto) : QString();
}

QString TKitBancoSicredi::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, const QString& CodMotivo) {
    if (LayoutRemessa() == c240)
        return sicrediOc::Motivo(sicrediOc::Motivos240, sicrediOc::OutrosMotivos240, TipoOcorrencia, CodMotivo);
    return sicrediOc::Motivo(sicrediOc::Motivos400, sicrediOc::NaoIdentificados, TipoOcorrencia, CodMotivo);
}
