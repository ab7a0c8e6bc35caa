// The reason texts of a return that HSBC, Banco do Nordeste and Bic share:
// one table by occurrence type, as the banks word them. Some texts do not
// begin with their own code (the bank's, kept as they are).
#include "KitBancoMotivosComuns.h"

#include "KitBoletoException.h"
#include "KitBoletoOcorrencias.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>

#include <initializer_list>
#include <span>

namespace KitBancoMotivosComuns_impl {

struct TTexto {
    int Codigo;
    const char* Texto;  // UTF-8
};

// Alteration of other data rejected.
constexpr TTexto Motivos106[] = {
    {1, "01-Código do Banco inválido"},
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {5, "05-Código da ocorrência não numérico"},
    {8, "08-Nosso número inválido"},
    {15, "15-Característica da cobrança incompatível"},
    {16, "16-Data de vencimento inválido"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {24, "24-Data de emissão Inválida"},
    {26, "26-Código de juros de mora inválido"},
    {27, "27-Valor/taxa de juros de mora inválido"},
    {28, "28-Código de desconto inválido"},
    {29, "29-Valor do desconto maior/igual ao valor do Título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto já existente ( Desconto anterior )"},
    {32, "32-Valor do IOF inválido"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do Título"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o Título"},
    {40, "40-Título com ordem de protesto emitido"},
    {42, "42-Código para baixa/devolução inválido"},
    {46, "46-Tipo/número de inscrição do sacado inválidos"},
    {48, "48-Cep Inválido"},
    {53, "53-Tipo/Número de inscrição do sacador/avalista inválidos"},
    {54, "54-Sacador/avalista não informado"},
    {57, "57-Código da multa inválido"},
    {58, "58-Data da multa inválida"},
    {60, "60-Movimento para Título não cadastrado"},
    {79, "79-Data de Juros de mora Inválida"},
    {80, "80-Data do desconto inválida"},
    {85, "85-Título com Pagamento Vinculado."},
    {88, "88-E-mail Sacado não lido no prazo 5 dias"},
    {91, "91-E-mail sacado não recebido"},
};

// Written off as instructed.
constexpr TTexto Motivos118[] = {
    {0, "00-Baixado conforme instrucoes na agencia"},
    {14, "14-Titulo protestado"},
    {15, "15-Titulo excluido"},
    {16, "16-Titulo baixado pelo banco por decurso de prazo"},
    {20, "20-Titulo baixado e transferido para desconto"},
};

// Written off automatically via file.
constexpr TTexto Motivos120[] = {
    {0, "00-Ocorrencia aceita"},
    {10, "10=Baixa comandada pelo cliente"},
};

// Write-off rejected.
constexpr TTexto Motivos126[] = {
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia\\Conta\\Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {77, "70-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};

// Instruction rejected.
constexpr TTexto Motivos137[] = {
    {1, "01-Código do Banco inválido"},
    {2, "02-Código do registro detalhe inválido"},
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {5, "05-Código de ocorrência não numérico"},
    {7, "07-Agência/Conta/dígito inválidos"},
    {8, "08-Nosso número inválido"},
    {10, "10-Carteira inválida"},
    {15, "15-Características da cobrança incompatíveis"},
    {16, "16-Data de vencimento inválida"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {20, "20-Valor do título inválido"},
    {21, "21-Espécie do Título inválida"},
    {22, "22-Espécie não permitida para a carteira"},
    {24, "24-Data de emissão inválida"},
    {28, "28-Código de desconto via Telebradesco inválido"},
    {29, "29-Valor do desconto maior/igual ao valor do Título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto - Já existe desconto anterior"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do Título"},
    {36, "36-Concessão abatimento - Já existe abatimento anterior"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o Título"},
    {40, "40-Título com ordem de protesto emitido"},
    {41, "41-Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {42, "42-Código para baixa/devolução inválido"},
    {45, "45-Nome do Sacado não informado"},
    {46, "46-Tipo/número de inscrição do Sacado inválidos"},
    {47, "47-Endereço do Sacado não informado"},
    {48, "48-CEP Inválido"},
    {50, "50-CEP referente a um Banco correspondente"},
    {53, "53-Tipo de inscrição do sacador avalista inválidos"},
    {60, "60-Movimento para Título não cadastrado"},
    {85, "85-Título com pagamento vinculado"},
    {86, "86-Seu número inválido"},
    {94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
};

// Debit of fees and costs.
constexpr TTexto Motivos173[] = {
    {2, "02-Tarifa de permanência título cadastrado"},
    {3, "03-Tarifa de sustação"},
    {4, "04-Tarifa de protesto"},
    {5, "05-Tarifa de outras instrucoes"},
    {6, "06-Tarifa de outras ocorrências"},
    {8, "08-Custas de protesto"},
    {12, "12-Tarifa de registro"},
    {13, "13-Tarifa titulo pago no Bradesco"},
    {14, "14-Tarifa titulo pago compensacao"},
    {15, "15-Tarifa título baixado não pago"},
    {16, "16-Tarifa alteracao de vencimento"},
    {17, "17-Tarifa concessão abatimento"},
    {18, "18-Tarifa cancelamento de abatimento"},
    {19, "19-Tarifa concessão desconto"},
    {20, "20-Tarifa cancelamento desconto"},
    {21, "21-Tarifa título pago cics"},
    {22, "22-Tarifa título pago Internet"},
    {23, "23-Tarifa título pago term. gerencial serviços"},
    {24, "24-Tarifa título pago Pág-Contas"},
    {25, "25-Tarifa título pago Fone Fácil"},
    {26, "26-Tarifa título Déb. Postagem"},
    {27, "27-Tarifa impressão de títulos pendentes"},
    {28, "28-Tarifa título pago BDN"},
    {29, "29-Tarifa título pago Term. Multi Funcao"},
    {30, "30-Impressão de títulos baixados"},
    {31, "31-Impressão de títulos pagos"},
    {32, "32-Tarifa título pago Pagfor"},
    {33, "33-Tarifa reg/pgto – guichê caixa"},
    {34, "34-Tarifa título pago retaguarda"},
    {35, "35-Tarifa título pago Subcentro"},
    {36, "36-Tarifa título pago Cartao de Credito"},
    {37, "37-Tarifa título pago Comp Eletrônica"},
    {38, "38-Tarifa título Baix. Pg. Cartorio"},
    {39, "39-Tarifa título baixado acerto BCO"},
    {40, "40-Baixa registro em duplicidade"},
    {41, "41-Tarifa título baixado decurso prazo"},
    {42, "42-Tarifa título baixado Judicialmente"},
    {43, "43-Tarifa título baixado via remessa"},
    {44, "44-Tarifa título baixado rastreamento"},
    {45, "45-Tarifa título baixado conf. Pedido"},
    {46, "46-Tarifa título baixado protestado"},
    {47, "47-Tarifa título baixado p/ devolucao"},
    {48, "48-Tarifa título baixado franco pagto"},
    {49, "49-Tarifa título baixado SUST/RET/CARTÓRIO"},
    {50, "50-Tarifa título baixado SUS/SEM/REM/CARTÓRIO"},
    {51, "51-Tarifa título transferido desconto"},
    {52, "52-Cobrado baixa manual"},
    {53, "53-Baixa por acerto cliente"},
    {54, "54-Tarifa baixa por contabilidade"},
    {55, "55-BIFAX"},
    {56, "56-Consulta informações via internet"},
    {57, "57-Arquivo retorno via internet"},
    {58, "58-Tarifa emissão Papeleta"},
    {59, "59-Tarifa fornec papeleta semi preenchida"},
    {60, "60-Acondicionador de papeletas (RPB)S"},
    {61, "61-Acond. De papelatas (RPB)s PERSONAL"},
    {62, "62-Papeleta formulário branco"},
    {63, "63-Formulário A4 serrilhado"},
    {64, "64-Fornecimento de softwares transmiss"},
    {65, "65-Fornecimento de softwares consulta"},
    {66, "66-Fornecimento Micro Completo"},
    {67, "67-Fornecimento MODEN"},
    {68, "68-Fornecimento de máquina FAX"},
    {69, "69-Fornecimento de maquinas oticas"},
    {70, "70-Fornecimento de Impressoras"},
    {71, "71-Reativação de título"},
    {72, "72-Alteração de produto negociado"},
    {73, "73-Tarifa emissao de contra recibo"},
    {74, "74-Tarifa emissao 2ª via papeleta"},
    {75, "75-Tarifa regravação arquivo retorno"},
    {76, "76-Arq. Títulos a vencer mensal"},
    {77, "77-Listagem auxiliar de crédito"},
    {78, "78-Tarifa cadastro cartela instrução permanente"},
    {79, "79-Canalização de Crédito"},
    {80, "80-Cadastro de Mensagem Fixa"},
    {81, "81-Tarifa reapresentação automática título"},
    {82, "82-Tarifa registro título déb. Automático"},
    {83, "83-Tarifa Rateio de Crédito"},
    {84, "84-Emissão papeleta sem valor"},
    {85, "85-Sem uso"},
    {86, "86-Cadastro de reembolso de diferença"},
    {87, "87-Relatório fluxo de pagto"},
    {88, "88-Emissão Extrato mov. Carteira"},
    {89, "89-Mensagem campo local de pagto"},
    {90, "90-Cadastro Concessionária serv. Publ."},
    {91, "91-Classif. Extrato Conta Corrente"},
    {92, "92-Contabilidade especial"},
    {93, "93-Realimentação pagto"},
    {94, "94-Repasse de Créditos"},
    {95, "95-Tarifa reg. pagto Banco Postal"},
    {96, "96-Tarifa reg. Pagto outras mídias"},
    {97, "97-Tarifa Reg/Pagto – Net Empresa"},
    {98, "98-Tarifa título pago vencido"},
    {99, "99-TR Tít. Baixado por decurso prazo"},
    {100, "100-Arquivo Retorno Antecipado"},
    {101, "101-Arq retorno Hora/Hora"},
    {102, "102-TR. Agendamento Déb Aut"},
    {103, "103-TR. Tentativa cons Déb Aut"},
    {104, "104-TR Crédito on-line"},
    {105, "105-TR. Agendamento rat. Crédito"},
    {106, "106-TR Emissão aviso rateio"},
    {107, "107-Extrato de protesto"},
    {110, "110-Tarifa reg/pagto Bradesco Expresso"},
};

// Automatic debit unscheduled.
constexpr TTexto Motivos174[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
    {83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
};

// Entry rejected for irregular postal code.
constexpr TTexto Motivos192[] = {
    {48, "48-CEP invalido"},
};

// Settlement.
constexpr TTexto Motivos205[] = {
    {0, "00-Titulo pago com dinheiro"},
    {15, "15-Titulo pago com cheque"},
    {42, "42-Rateio nao efetuado"},
};

// Settlement after write-off, or of an unregistered title.
constexpr TTexto Motivos206[] = {
    {0, "00-Pago com dinheiro"},
    {15, "15-Pago com cheque"},
};

// Settlement at the notary.
constexpr TTexto Motivos207[] = {
    {0, "00-Pago com dinheiro"},
    {15, "15-Pago com cheque"},
};

// Payer's occurrence.
constexpr TTexto Motivos217[] = {
    {78, "78-Sacado alega que faturamento e indevido"},
    {116, "116-Sacado aceita/reconhece o faturamento"},
};

// Entry confirmed.
constexpr TTexto Motivos246[] = {
    {0, "00-Ocorrencia aceita"},
    {1, "01-Codigo de banco inválido"},
    {4, "04-Cod. movimentacao nao permitido p/ a carteira"},
    {15, "15-Caracteristicas de Cobranca Imcompativeis"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {21, "21-Espécie do Título inválido"},
    {24, "24-Data da emissão inválida"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido para protesto não permitido para título"},
    {43, "43-Prazo para baixa e devolução inválido"},
    {45, "45-Nome do Sacado inválido"},
    {46, "46-Tipo/num. de inscrição do Sacado inválidos"},
    {47, "47-Endereço do Sacado não informado"},
    {48, "48-CEP invalido"},
    {50, "50-CEP referente a Banco correspondente"},
    {53, "53-Nº de inscrição do Sacador/avalista inválidos (CPF/CNPJ)"},
    {54, "54-Sacador/avalista não informado"},
    {67, "67-Débito automático agendado"},
    {68, "68-Débito não agendado - erro nos dados de remessa"},
    {69, "69-Débito não agendado - Sacado não consta no cadastro de autorizante"},
    {70, "70-Débito não agendado - Cedente não autorizado pelo Sacado"},
    {71, "71-Débito não agendado - Cedente não participa da modalidade de débito automático"},
    {72, "72-Débito não agendado - Código de moeda diferente de R$"},
    {73, "73-Débito não agendado - Data de vencimento inválida"},
    {75, "75-Débito não agendado - Tipo do número de inscrição do sacado debitado inválido"},
    {86, "86-Seu número do documento inválido"},
    {89, "89-Email sacado nao enviado - Titulo com debito automatico"},
    {90, "90-Email sacado nao enviado - Titulo com cobranca sem registro"},
};

// Entry rejected.
constexpr TTexto Motivos247[] = {
    {2, "02-Codigo do registro detalhe invalido"},
    {3, "03-Codigo da Ocorrencia Invalida"},
    {4, "04-Codigo da Ocorrencia nao permitida para a carteira"},
    {5, "05-Codigo de Ocorrencia nao numerico"},
    {7, "Agencia\\Conta\\Digito invalido"},
    {8, "Nosso numero invalido"},
    {9, "Nosso numero duplicado"},
    {10, "Carteira invalida"},
    {13, "Idetificacao da emissao do boleto invalida"},
    {16, "Data de vencimento invalida"},
    {18, "Vencimento fora do prazo de operacao"},
    {20, "Valor do titulo invalido"},
    {21, "Especie do titulo invalida"},
    {22, "Especie nao permitida para a carteira"},
    {24, "Data de emissao invalida"},
    {28, "Codigo de desconto invalido"},
    {38, "Prazo para protesto invalido"},
    {44, "Agencia cedente nao prevista"},
    {45, "Nome cedente nao informado"},
    {46, "Tipo/numero inscricao sacado invalido"},
    {47, "Endereco sacado nao informado"},
    {48, "CEP invalido"},
    {50, "CEP irregular - Banco correspondente"},
    {63, "Entrada para titulo ja cadastrado"},
    {65, "Limite excedido"},
    {66, "Numero autorizacao inexistente"},
    {68, "Debito nao agendado - Erro nos dados da remessa"},
    {69, "Debito nao agendado - Sacado nao consta no cadastro de autorizante"},
    {70, "Debito nao agendado - Cedente nao autorizado pelo sacado"},
    {71, "Debito nao agendado - Cedente nao participa de debito automatico"},
    {72, "Debito nao agendado - Codigo de moeda diferente de R$"},
    {73, "Debito nao agendado - Data de vencimento invalida"},
    {74, "Debito nao agendado - Conforme seu pedido titulo nao registrado"},
    {75, "Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
};

struct TGrupo {
    TKitTipoOcorrencia Tipo;
    std::span<const TTexto> Textos;
};

constexpr TGrupo Grupos[] = {
    {TKitTipoOcorrencia::RetornoAlteracaoOutrosDadosRejeitada, Motivos106},
    {TKitTipoOcorrencia::RetornoBaixadoInstAgencia, Motivos118},
    {TKitTipoOcorrencia::RetornoBaixadoViaArquivo, Motivos120},
    {TKitTipoOcorrencia::RetornoBaixaRejeitada, Motivos126},
    {TKitTipoOcorrencia::RetornoComandoRecusado, Motivos137},
    {TKitTipoOcorrencia::RetornoDebitoTarifas, Motivos173},
    {TKitTipoOcorrencia::RetornoDesagendamentoDebitoAutomatico, Motivos174},
    {TKitTipoOcorrencia::RetornoEntradaRejeitaCEPIrregular, Motivos192},
    {TKitTipoOcorrencia::RetornoLiquidado, Motivos205},
    {TKitTipoOcorrencia::RetornoLiquidadoAposBaixaOuNaoRegistro, Motivos206},
    {TKitTipoOcorrencia::RetornoLiquidadoEmCartorio, Motivos207},
    {TKitTipoOcorrencia::RetornoOcorrenciasDoSacado, Motivos217},
    {TKitTipoOcorrencia::RetornoRegistroConfirmado, Motivos246},
    {TKitTipoOcorrencia::RetornoRegistroRecusado, Motivos247},
};

constexpr KitBoletoOcorrencias::TMovimentoRemessa Movimentos[] = {
    {2, TKitTipoOcorrencia::RemessaBaixar},
    {4, TKitTipoOcorrencia::RemessaConcederAbatimento},
    {5, TKitTipoOcorrencia::RemessaCancelarAbatimento},
    {6, TKitTipoOcorrencia::RemessaAlterarVencimento},
    {8, TKitTipoOcorrencia::RemessaAlterarNumeroControle},
    {9, TKitTipoOcorrencia::RemessaProtestar},
    {18, TKitTipoOcorrencia::RemessaCancelarInstrucaoProtestoBaixa},
    {19, TKitTipoOcorrencia::RemessaCancelarInstrucaoProtesto},
    {31, TKitTipoOcorrencia::RemessaOutrasOcorrencias},
};

using T = TKitTipoOcorrencia;

// The return codes Bic and HSBC share; each bank keeps 22, 31, 33, 34 and 38
// (those it has) in its own rows. No type here is written by a bank's own row,
// so which table is read first never changes the code written.
constexpr KitBancoMotivosComuns::TOcorrenciaRetorno OcorrenciasBicHSBC[] = {
    {2, T::RetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::RetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::RetornoLiquidado, "06-Liquidação normal"},
    {9, T::RetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, T::RetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {11, T::RetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos pendentes"},
    {12, T::RetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::RetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::RetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::RetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, T::RetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {17, T::RetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {18, T::RetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {19, T::RetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::RetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, T::RetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {23, T::RetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {24, T::RetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, T::RetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, T::RetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, T::RetornoOcorrenciasDoSacado, "29-Ocorrências do Sacado"},
    {30, T::RetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, T::RetornoComandoRecusado, "32-Instrução Rejeitada"},
    {35, T::RetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {99, T::RetornoRegistroRecusado, nullptr},
};

using TOcorrencias = std::span<const KitBancoMotivosComuns::TOcorrenciaRetorno>;

// The lowest written code of Tipo in Tabela, or 0.
int CodigoEscrito(TOcorrencias Tabela, TKitTipoOcorrencia Tipo) {
    int codigo = 0;
    for (const auto& o : Tabela)
        if (o.Tipo == Tipo && o.Texto && (codigo == 0 || o.Codigo < codigo))
            codigo = o.Codigo;
    return codigo;
}

}  // namespace KitBancoMotivosComuns_impl

namespace KitBancoMotivosComuns {

QString Descricao(TKitTipoOcorrencia Tipo, int CodMotivo) {
    namespace m = KitBancoMotivosComuns_impl;
    if (const m::TGrupo* g = KitBoletoOcorrencias::Procurar(m::Grupos, &m::TGrupo::Tipo, Tipo))
        if (const m::TTexto* t = KitBoletoOcorrencias::Procurar(g->Textos, &m::TTexto::Codigo, CodMotivo))
            return QString::fromUtf8(t->Texto);
    return KitBoletoOcorrencias::OutrosMotivos(CodMotivo);
}

QString CodigoRemessa(TKitTipoOcorrencia Tipo) {
    namespace m = KitBancoMotivosComuns_impl;
    const auto* achado = KitBoletoOcorrencias::Procurar(m::Movimentos, &KitBoletoOcorrencias::TMovimentoRemessa::Tipo, Tipo);
    return achado ? KitBoletoUtil::PadLeft(IntToStr(achado->Codigo), 2) : QStringLiteral("01");
}

TKitTipoOcorrencia TipoRemessa(int Codigo) {
    return KitBoletoOcorrencias::TipoRemessa(KitBancoMotivosComuns_impl::Movimentos, Codigo);
}

const TOcorrenciaRetorno* OcorrenciaRetorno(std::span<const TOcorrenciaRetorno> Proprias, int Codigo) {
    namespace m = KitBancoMotivosComuns_impl;
    if (const TOcorrenciaRetorno* o = KitBoletoOcorrencias::Procurar(Proprias, &TOcorrenciaRetorno::Codigo, Codigo))
        return o;
    return KitBoletoOcorrencias::Procurar(m::OcorrenciasBicHSBC, &TOcorrenciaRetorno::Codigo, Codigo);
}

int CodigoRetorno(std::span<const TOcorrenciaRetorno> Proprias, TKitTipoOcorrencia Tipo) {
    namespace m = KitBancoMotivosComuns_impl;
    const int proprio = m::CodigoEscrito(Proprias, Tipo);
    return proprio ? proprio : m::CodigoEscrito(m::OcorrenciasBicHSBC, Tipo);
}

QString TextoRetorno(std::span<const TOcorrenciaRetorno> Proprias, int Codigo) {
    const TOcorrenciaRetorno* o = OcorrenciaRetorno(Proprias, Codigo);
    return o && o->Texto ? QString::fromUtf8(o->Texto) : QString();
}

void RecusarRemessa240(const QString& Banco) {
    throw EKitBoleto(QStringLiteral("Layout CNAB 240 não disponível para o banco %1: gere a remessa em CNAB 400. "
                                    "Nenhum arquivo de remessa foi gravado.")
                         .arg(Banco));
}

}  // namespace KitBancoMotivosComuns
