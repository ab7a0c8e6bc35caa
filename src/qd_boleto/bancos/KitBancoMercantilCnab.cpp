// Banco Mercantil's CNAB 400 remittance records, its occurrence tables and
// the checks made on a return file before the generic reader takes it.
#include "KitBancoMercantil.h"

#include "KitBoletoException.h"
#include "KitBoletoOcorrencias.h"
#include "KitBoletoTitulo.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <SysUtils.h>

#include <cmath>

using namespace KitBoletoUtil;

namespace KitBancoMercantilCnab_impl {

using T = TKitTipoOcorrencia;

struct TOcorrencia {
    int Codigo;
    T Tipo;
    const char* Texto;   // UTF-8
};

constexpr TOcorrencia Ocorrencias[] = {
    {2, T::RetornoRegistroConfirmado, "Entrada confirmada"},
    {3, T::RetornoRegistroRecusado, "Entrada rejeitada"},
    {4, T::RetornoBaixaTransferenciaParaDesconto, "Transferência de contrato"},
    {6, T::RetornoLiquidado, "Liquidado"},
    {9, T::RetornoBaixaAutomatica, "Baixa Automática"},
    {10, T::RetornoBaixadoViaArquivo, "Baixa pedido do cedente"},
    {12, T::RetornoAbatimentoConcedido, "Abatimento/Desconto concedido"},
    {13, T::RetornoAbatimentoCancelado, "Abatimento/Desconto cancelado"},
    {14, T::RetornoVencimentoAlterado, "Alteração de vencimento"},
    {15, T::RetornoLiquidadoEmCartorio, "Liquidado em cartório"},
    {16, T::RetornoChequePendenteCompensacao, "Liquidado com cheque a compensar"},
    {19, T::RetornoProtestado, "Alteração de instrução protesto"},
    {22, T::RetornoAlteracaoSeuNumero, "Alteração de seu número"},
    {23, T::RetornoDebitoEmConta, "Liquidado por débito em conta"},
    {24, T::RetornoLiquidadoPorConta, "Liquidado pelo Banco Correspondente"},
    {31, T::RetornoBaixadoFrancoPagamento, "Baixa franco de pagamento"},
    {55, T::RetornoAlteracaoInstrucao, "Instrução codificada"},
    {56, T::RetornoSustacaoSolicitada, "Sustar protesto e manter em carteira"},
    {65, T::RetornoSegundaViaInstrumentoProtesto, "Emissão de Segunda via de aviso"},
    {83, T::RetornoTarifaInstrucao, "Cobrança automática de tarifas"},
    {85, T::RetornoBaixaPorProtesto, "Baixa de título protestado"},
};

struct TRemessa {
    int Codigo;
    T Tipo;
};

// Remittance code to type; the detail writes only the first nine back.
constexpr TRemessa Remessas[] = {
    {2, T::RemessaBaixar},
    {4, T::RemessaConcederAbatimento},
    {5, T::RemessaCancelarAbatimento},
    {6, T::RemessaAlterarVencimento},
    {7, T::RemessaAlterarUsoEmpresa},
    {9, T::RemessaProtestar},
    {10, T::RemessaNaoProtestar},
    {18, T::RemessaCancelarInstrucaoProtestoBaixa},
    {19, T::RemessaCancelarInstrucaoProtesto},
    {31, T::RemessaOutrasOcorrencias},
    {34, T::RemessaBaixaPorPagtoDiretoCedente},
    {90, T::RemessaOutrasAlteracoes},
};

constexpr TRemessa Movimentos[] = {
    {2, T::RemessaBaixar},
    {4, T::RemessaConcederAbatimento},
    {5, T::RemessaCancelarAbatimento},
    {6, T::RemessaAlterarVencimento},
    {9, T::RemessaProtestar},
    {18, T::RemessaCancelarInstrucaoProtestoBaixa},
    {19, T::RemessaCancelarInstrucaoProtesto},
    {8, T::RemessaAlterarNumeroControle},
    {31, T::RemessaOutrasOcorrencias},
};

const TOcorrencia* OcorrenciaPorTipo(T Tipo) {
    return KitBoletoOcorrencias::Procurar(Ocorrencias, &TOcorrencia::Tipo, Tipo);
}

QString Movimento(T Tipo) {
    for (const TRemessa& m : Movimentos)
        if (m.Tipo == Tipo)
            return CnabNumero(m.Codigo, 2, "Código de Movimento");
    return QStringLiteral("01");
}

QString TipoSacado(TKitPessoa Pessoa) {
    switch (Pessoa) {
    case pFisica: return QStringLiteral("01");
    case pJuridica: return QStringLiteral("02");
    default: return QStringLiteral("99");
    }
}

// Zero-filling a short postal code on the right would send the slip to
// another street, so only a code of 8 digits (with or without its hyphen
// and dot) is written.
QString Cep(const TKitTitulo& Titulo) {
    const QString cep = Titulo.Sacado.CEP;
    const QString digitos = SomenteNumeros(cep);
    QString resto = cep;
    resto.remove(u'-').remove(u'.');
    if (digitos.size() != 8 || Trim(resto) != digitos)
        throw EKitBoleto(QStringLiteral("CEP do sacado inválido para o Banco Mercantil: \"%1\" (título %2, sacado %3). "
                                        "Informe o CEP com os 8 dígitos.")
                             .arg(cep, Trim(Titulo.NumeroDocumento), Trim(Titulo.Sacado.NomeSacado)));
    return digitos;
}

// A blank field reads as zero or no date; anything else must be all digits.
bool NumeroOuBrancos(const QString& Texto) {
    return Trim(Texto).isEmpty() || SomenteNumeros(Texto) == Texto;
}

// The dates the generic reader takes as numbers, by position and length; it
// checks the amounts, the trailer and the sequence itself.
using KitCnabLeitura::TCampoNumerico;
constexpr TCampoNumerico CamposNumericos[] = {
    {111, 6, "data da ocorrência"}, {147, 6, "vencimento"}, {296, 6, "data do crédito"}};

[[noreturn]] void LinhaInvalida(qsizetype Indice, const QString& Motivo) {
    throw EKitBoleto(QStringLiteral("Arquivo de retorno do Banco Mercantil inválido: linha %1 %2.\r\n"
                                    "Peça ao banco um novo arquivo de retorno.")
                         .arg(Indice + 1)
                         .arg(Motivo));
}

} // namespace KitBancoMercantilCnab_impl

namespace M = KitBancoMercantilCnab_impl;

QString TKitBancoMercantil::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    const int codigo = StrToIntDef(TipoOcorrenciaToCodigo(TipoOcorrencia), 0);
    const M::TOcorrencia* o = M::OcorrenciaPorTipo(TipoOcorrencia);
    return CnabNumero(codigo, 2, "Código de Ocorrência") + u'-' + (o ? QString::fromUtf8(o->Texto) : QString());
}

TKitTipoOcorrencia TKitBancoMercantil::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    for (const M::TOcorrencia& o : M::Ocorrencias)
        if (o.Codigo == CodOcorrencia)
            return o.Tipo;
    return M::T::TipoOcorrenciaNenhum;
}

QString TKitBancoMercantil::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    const M::TOcorrencia* o = M::OcorrenciaPorTipo(TipoOcorrencia);
    return o ? CnabNumero(o->Codigo, 2, "Código de Ocorrência") : QString();
}

TKitTipoOcorrencia TKitBancoMercantil::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const M::TRemessa& r : M::Remessas)
        if (r.Codigo == CodOcorrencia)
            return r.Tipo;
    return M::T::RemessaRegistrar;
}

void TKitBancoMercantil::GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const QString registro = MontarRegistro(
        QStringLiteral("Header"), 400,
        {Inteiro(1, 1, "Registro", 0), Inteiro(2, 1, "Operação", 1), Fixo(3, 7, "Literal Remessa", QStringLiteral("REMESSA")),
         Inteiro(10, 2, "Serviço", 1), Texto(12, 15, "Literal Serviço", QStringLiteral("COBRANCA")),
         Codigo(27, 4, "Agência", SomenteNumeros(cedente.Agencia())), Digitos(31, 15, "CNPJ/CPF", cedente.CNPJCPF()),
         Brancos(46, 1), Texto(47, 30, "Nome da Empresa", cedente.Nome), Inteiro(77, 3, "Banco", 389),
         Texto(80, 15, "Nome do Banco", QStringLiteral("BANCO MERCANTIL")), Data(95, 6, "Data de Gravação", Now()),
         Brancos(101, 281), Fixo(382, 8, "Versão", QStringLiteral("01600   ")),
         Inteiro(390, 5, "Número Seqüencial da Remessa", NumeroRemessa),
         Inteiro(395, 6, "Número Seqüencial do Registro", 1)});
    Linhas.append(UpperCase(registro));
}

void TKitBancoMercantil::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    const bool multa = Titulo.PercentualMulta > 0;
    // The detail has no protest field and the bank's instructions no protest
    // code this layout writes: the bank would never protest a title whose
    // slip says it will.
    if (Titulo.DataProtesto() != TDateTime())
        throw EKitBoleto(QStringLiteral("Remessa do Banco Mercantil, título %1: o título pede protesto, e a remessa CNAB "
                                        "400 do Mercantil não leva protesto. Tire o protesto do título ou do agente de "
                                        "cobrança; nenhum arquivo foi gravado.")
                             .arg(Titulo.NumeroDocumento));
    const QString registro = MontarRegistro(
        QStringLiteral("Detalhe"), 400,
        {Inteiro(1, 1, "Registro", 1), Inteiro(2, 3, "Código da Multa", multa ? 92 : 0),
         Taxa(5, 13, "Multa", PercentualMultaExato(5, "Multa", Titulo)),
         Data(18, 6, "Data da Multa", DataInicioMulta(Titulo)), Brancos(24, 5),
         Fixo(29, 9, "Código do Cliente", PadLeft(cedente.CodigoCedente, 9)),
         Fixo(38, 25, "Uso da Empresa", PadLeft(Titulo.SeuNumero, 25)),
         Fixo(63, 15, "Nosso Número", MontarNossoNumeroMercantil(Titulo)), Brancos(78, 5),
         Digitos(83, 15, "CNPJ/CPF", cedente.CNPJCPF()), Valor(98, 10, "Valor do Título", Titulo.ValorDocumento()),
         Inteiro(108, 1, "Carteira", 1), Digitos(109, 2, "Código de Movimento", M::Movimento(Titulo.OcorrenciaOriginal.Tipo)),
         Codigo(111, 10, "Número do Documento", Titulo.NumeroDocumento),
         Data(121, 6, "Vencimento", Titulo.Vencimento()), Valor(127, 13, "Valor do Título", Titulo.ValorDocumento()),
         Inteiro(140, 3, "Banco Cobrador", 389), Zeros(143, 5, "Agência Cobradora"), Inteiro(148, 2, "Espécie", 1),
         Fixo(150, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("S") : QStringLiteral("N")),
         Data(151, 6, "Data de Emissão", Titulo.DataDocumento),
         Fixo(157, 2, "Instrução 1", PadRight(Titulo.Instrucao1, 2, u'0')),
         Fixo(159, 2, "Instrução 2", PadRight(Titulo.Instrucao2, 2, u'0')),
         CampoMoraJuros(161, 13, "Juros por Dia", Titulo, false),
         Data(174, 6, "Data do Desconto", Titulo.DataDesconto), Valor(180, 13, "Desconto", Titulo.ValorDesconto),
         Zeros(193, 13, "IOF"), Zeros(206, 13, "Abatimento"),
         Digitos(219, 2, "Tipo de Inscrição do Pagador", M::TipoSacado(sacado.Pessoa)),
         Digitos(221, 14, "Inscrição do Pagador", sacado.CNPJCPF), Texto(235, 40, "Nome do Pagador", sacado.NomeSacado),
         Texto(275, 40, "Endereço", sacado.Logradouro + sacado.Numero), Texto(315, 12, "Bairro", sacado.Bairro),
         Fixo(327, 8, "CEP", M::Cep(Titulo)), Texto(335, 15, "Cidade", sacado.Cidade), Texto(350, 2, "UF", sacado.UF),
         Texto(352, 30, "Sacador/Avalista", sacado.GetNomeAvalista()), Brancos(382, 12),
         Inteiro(394, 1, "Moeda", 1), Inteiro(395, 6, "Número Seqüencial do Registro", Linhas.size() + 1)});
    Linhas.append(UpperCase(registro));
}

void TKitBancoMercantil::LerRetorno400(const QStringList& Linhas) {
    // The generic reader takes a bad number as zero: a damaged file would
    // settle titles with wrong values instead of being refused.
    for (qsizetype i = 0; i < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (linha.size() != 400)
            M::LinhaInvalida(i, QStringLiteral("tem %1 caracteres em vez de 400").arg(linha.size()));
        if (!linha.startsWith(u'1'))
            continue;
        const QString ocorrencia = Copy(linha, 109, 2);
        if (!M::NumeroOuBrancos(ocorrencia))
            M::LinhaInvalida(i, QStringLiteral("tem o código de ocorrência \"%1\", que não é numérico").arg(ocorrencia));
        for (const M::TCampoNumerico& campo : M::CamposNumericos) {
            const QString valor = Copy(linha, campo.Posicao, campo.Tamanho);
            if (!M::NumeroOuBrancos(valor))
                M::LinhaInvalida(i, QStringLiteral("tem \"%1\" no campo %2 (posição %3), que não é numérico")
                                     .arg(valor, QString::fromUtf8(campo.Nome))
                                     .arg(campo.Posicao));
        }
    }
    TKitBancoClass::LerRetorno400(Linhas);
}
