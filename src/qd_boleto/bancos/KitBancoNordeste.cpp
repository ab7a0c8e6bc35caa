#include "KitBancoNordeste.h"

#include "KitBanco.h"
#include "KitBancoMotivosComuns.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoOcorrencias.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoNordeste_impl {

using T = TKitTipoOcorrencia;

struct TOcorrencia {
    int Codigo;
    T Tipo;
    const char* Texto;  // UTF-8
};

constexpr TOcorrencia Ocorrencias[] = {
    {2, T::RetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {4, T::RetornoAlteracaoUsoCedente, "04-Alteraçao"},
    {6, T::RetornoLiquidado, "06-Liquidação normal"},
    {7, T::RetornoLiquidadoPorConta, "07-Pagamento por Conta"},
    {8, T::RetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, T::RetornoBaixaSimples, "09-Baixa Simples"},
    {10, T::RetornoBaixaPorProtesto, "10-Devolvido/Protestado"},
    {11, T::RetornoTituloEmSer, "11-Titulo em Ser"},
    {12, T::RetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::RetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::RetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::RetornoBaixaAutomatica, "15-Baixa Automática"},
    {18, T::RetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {19, T::RetornoRecebimentoInstrucaoProtestar, "19-Confirmação de Protesto"},
    {20, T::RetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação de Sustar Protesto"},
    {21, T::RetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, T::RetornoAlteracaoSeuNumero, "22-Alteração de Seu Número"},
    {51, T::RetornoRegistroRecusado, "51-Entrada Rejeitada"},
};

// The reasons of a CNAB 400 return, one flag per position from 280 on.
constexpr int PrimeiraPosicaoMotivo = 280;
constexpr const char* Motivos[] = {
    "01-Falta valor do IOC.",
    "02-Não permite desconto/ abatimento.",
    "03-Código do serviço inválido",
    "04-Novo vencimento igual/ menor que o da entrada.",
    "05-Novo vencimento igual ao do Título.",
    "06-Espécie Documento Inválida.",
    "07-Espécie Documento Inexistente.",
    "08-Tipo Operação Inválida.",
    "09-Tipo Operação Inexistente.",
    "10-Contrato Proibido para esta Carteira.",
    "11-Falta Número do Contrato.",
    "12-Proibido Informar Tipo de Conta.",
    "13-Tipo de Conta do Contrato Inexistente.",
    "14-Dígito de Contrato não confere.",
    "15-Contrato Inexistente.",
    "16-Data de Emissão Inválida.",
    "17-Falta Valor do Título.",
    "18-Vencimento Inválido.",
    "19-Data Vencimento Anterior a Emissão.",
    "20-Falta Vencimento Desconto.",
    "21-Data Desconto Inválida.",
    "22-Data Desconto Posterior ao Vencimento.",
    "23-Falta Valor Desconto.",
    "24-Falta Mora-1-Dia.",
    "25-Banco/Agência Cobrador Inexistente.",
    "26-BCO/AGE Cobrador não Cadastrado.",
    "27-Código Pessoa Inválido.",
    "28-Falta CEP, Banco e Agência Cobrador.",
    "29-Falta Nome Sacado.",
    "30-Falta Endereço.",
    "31-Falta Cidade.",
    "32-Falta Estado.",
    "33-Estado Inválido.",
    "34-Falta CPF/ CGC do Sacado.",
    "35-Falta numeração - Bloquete emitido.",
    "36-Título Pré-Numerado já Existente.",
    "37-Dígito do Título Não Confere.",
    "38-Proibido Protestar.",
    "39-Proibido título pré-numerado p/ Correspondente.",
    "40-Dígito Cliente/ Contrato com Erro.",
    "41-Dígito Nosso Número com Erro.",
    "42-Título Inexistente.",
    "43-Título Liquidado.",
    "44-Título Não Pode Ser Baixado.",
    "45-Valor Nominal Incorreto.",
    "46-Proibido Taxa – Multa p/ Correspondente.",
    "47-Falta Tipo de Conta do Contrato.",
    "48-Tipo de Conta Inexistente.",
    "49-Dígito Contrato Não Confere.",
    "50-Dígito do Título Não Confere.",
    "51-Título Inexistente ou Liquidado.",
    "52-Valor Abatimento Inválido.",
    "53-Data Vencimento Inválida.",
    "54-Estado Inválido.",
    "55-Falta Tipo de Pessoa P/ Alteração de CGC/ CPF.",
    "56-CPF/ CGC com Erro.",
    "57-Data Emissão Inválida.",
    "58-Data Vencimento Desconto Inválida.",
    "59-Aceite Inválido para Espécie Documento.",
    "60-Não Aceite Inválido para Espécie Documento.",
    "61-Banco/ Agência Cobrador Inválido.",
    "62-Limite Operacional Não Cadastrado.",
    "63-Título já em situação de protesto.",
    "64-Proibido alterar vencimento título descontado.",
    "65-Proibido informar nosso número p/ cod. carteira.",
    "66-Falta vencimento desconto-2.",
    "67-Data desconto-2 inválida.",
    "68-Data desconto-2 posterior ao vencimento.",
    "69-Falta valor desconto-2.",
    "70-Data vencimento desconto-2 inválida.",
    "71-IOC maior que valor do título.",
    "72-CEP não pertence ao Estado.",
    "73-Seu número já existente.",
    "74-Moeda Inválida para o tipo de Operação.",
    "75-Moeda inexistente.",
    "76-Nosso número/ dígito com erro.",
    "77-Dias vencidos superior ao prazo de devolução.",
};

// The settlement's credit date sits where six reason flags would be.
constexpr int DataCredito = 296;

QString Especie(const QString& EspecieDoc) {
    static constexpr std::pair<const char*, const char*> especies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"},
    };
    const QString e = Trim(EspecieDoc);
    for (const auto& [sigla, codigo] : especies)
        if (e == QLatin1String(sigla))
            return QString::fromLatin1(codigo);
    return PadRight(e, 2);
}

int Modulo11(const QString& Digitos) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = Digitos.size() - 1; i >= 0; --i) {
        soma += Digitos.at(i).digitValue() * peso;
        peso = peso == 8 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto <= 1 ? 0 : 11 - resto;
}

TDateTime Data400(const QString& Linha, int Posicao) {
    return KitCnabLeitura::Data(Linha, Posicao, QStringLiteral("DDMMYY"));
}

const QString Arquivo400 = QStringLiteral("um retorno CNAB 400 do Banco do Nordeste");

}  // namespace KitBancoNordeste_impl

namespace bnb = KitBancoNordeste_impl;

TKitBancoNordeste::TKitBancoNordeste(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 3;
    Nome = QStringLiteral("Banco do Nordeste");
    Numero = 4;
    TamanhoMaximoNossoNum = 7;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
}

QString TKitBancoNordeste::CarteiraToCodigo(const QString& Carteira) {
    if (Carteira == u"01" || Carteira == u"04")
        return QStringLiteral("21");
    if (Carteira == u"02" || Carteira == u"05")
        return QStringLiteral("41");
    if (Carteira == u"06")
        return QStringLiteral("31");
    if (Carteira == u"I")
        return QStringLiteral("51");
    return Carteira;
}

QString TKitBancoNordeste::PosicaoMotivoToDescricao(int Posicao) {
    const int i = Posicao - bnb::PrimeiraPosicaoMotivo;
    return i >= 0 && i < int(std::size(bnb::Motivos)) ? QString::fromUtf8(bnb::Motivos[i]) : QString();
}

QString TKitBancoNordeste::CalcularDigitoVerificador(TKitTitulo& Titulo) {
    return IntToStr(bnb::Modulo11(SomenteNumeros(Titulo.NossoNumero())));
}

void TKitBancoNordeste::ConferirTitulo(TKitTitulo& Titulo) {
    TKitBancoClass::ConferirTitulo(Titulo);
    const QString codigo = CarteiraToCodigo(Titulo.Carteira());
    if (codigo.size() != 2 || SomenteNumeros(codigo) != codigo)
        throw EKitBoleto(QStringLiteral("Carteira \"%1\" inválida para o Banco do Nordeste: use 01, 02, 04, 05, 06 "
                                        "ou I, ou o código de 2 algarismos da carteira.")
                             .arg(Titulo.Carteira()));
    const QString digito = Cedente().ContaDigito;
    if (digito.size() > 1 || SomenteNumeros(digito) != digito)
        throw EKitBoleto(QStringLiteral("Dígito da conta \"%1\" inválido para o Banco do Nordeste: o código de barras "
                                        "o leva em 1 algarismo.")
                             .arg(digito));
}

QString TKitBancoNordeste::MontarCampoLivre(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    return CnabDigitos(cedente.Agencia(), 4) + CnabDigitos(cedente.Conta(), 7)
         + (cedente.ContaDigito.isEmpty() ? QStringLiteral("0") : cedente.ContaDigito.left(1)) + Titulo.NossoNumero()
         + CalcularDigitoVerificador(Titulo) + CarteiraToCodigo(Titulo.Carteira()) + QStringLiteral("000");
}

QString TKitBancoNordeste::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    return Titulo.NossoNumero() + u'-' + CalcularDigitoVerificador(Titulo);
}

QString TKitBancoNordeste::MontarCampoCodigoCedente(TKitTitulo&) {
    const TKitCedente& c = Cedente();
    return c.Agencia() + QStringLiteral(" / ") + c.Conta() + u'-' + c.ContaDigito;
}

QString TKitBancoNordeste::MontarCampoCarteira(TKitTitulo& Titulo) {
    return CarteiraToCodigo(Titulo.Carteira());
}

TKitTipoOcorrencia TKitBancoNordeste::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    const bnb::TOcorrencia* o = KitBoletoOcorrencias::Procurar(bnb::Ocorrencias, &bnb::TOcorrencia::Codigo, CodOcorrencia);
    return o ? o->Tipo : TKitTipoOcorrencia::RetornoOutrasOcorrencias;
}

QString TKitBancoNordeste::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    const bnb::TOcorrencia* o = KitBoletoOcorrencias::Procurar(bnb::Ocorrencias, &bnb::TOcorrencia::Tipo, TipoOcorrencia);
    return o ? PadLeft(IntToStr(o->Codigo), 2) : QStringLiteral("02");
}

QString TKitBancoNordeste::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    const int codigo = StrToIntDef(TipoOcorrenciaToCodigo(TipoOcorrencia), 0);
    const bnb::TOcorrencia* o = KitBoletoOcorrencias::Procurar(bnb::Ocorrencias, &bnb::TOcorrencia::Codigo, codigo);
    return o ? QString::fromUtf8(o->Texto) : QString();
}

QString TKitBancoNordeste::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return KitBancoMotivosComuns::Descricao(TipoOcorrencia, CodMotivo);
}

TKitTipoOcorrencia TKitBancoNordeste::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return KitBancoMotivosComuns::TipoRemessa(CodOcorrencia);
}

QString TKitBancoNordeste::TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) {
    return KitBancoMotivosComuns::CodigoRemessa(TipoOcorrencia);
}

QString TKitBancoNordeste::GerarRegistroHeader240(int) {
    KitBancoMotivosComuns::RecusarRemessa240(Nome);
}

QString TKitBancoNordeste::GerarRegistroTransacao240(TKitTitulo&) {
    KitBancoMotivosComuns::RecusarRemessa240(Nome);
}

void TKitBancoNordeste::GerarRegistroHeader400(int, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Header"), 400,
        {Fixo(1, 11, "Identificação do Arquivo", QStringLiteral("01REMESSA01")),
         Texto(12, 15, "Literal de Serviço", QStringLiteral("COBRANCA")), Digitos(27, 4, "Agência", cedente.Agencia()),
         Zeros(31, 2, "Complemento"), Digitos(33, 7, "Conta", cedente.Conta()),
         Fixo(40, 1, "Dígito da Conta", PadLeft(cedente.ContaDigito, 1)), Brancos(41, 6),
         Texto(47, 30, "Nome da Empresa", cedente.Nome), Inteiro(77, 3, "Código do Banco", Numero),
         Texto(80, 15, "Nome do Banco", QStringLiteral("B. DO NORDESTE")), Data(95, 6, "Data de Gravação", Now()),
         Brancos(101, 294), Inteiro(395, 6, "Número Seqüencial", 1)})));
}

void TKitBancoNordeste::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    // The field holds whole per cents: a fixed fine goes as its share of the
    // title's value, and either is refused when whole per cents would charge
    // other cents than the slip prints.
    const qint64 multa = qRound64(PercentualMultaExato(32, "Percentual de Multa", Titulo, 0));
    QString cobranca = QStringLiteral("I");
    const bool bancoEmite = cedente.ResponEmissao == tbBancoEmite;
    if (cedente.CaracTitulo == tcSimples)
        cobranca = bancoEmite ? QStringLiteral("1") : QStringLiteral("4");
    else if (cedente.CaracTitulo == tcVinculada)
        cobranca = bancoEmite ? QStringLiteral("2") : QStringLiteral("5");
    const QString i1 = Trim(Titulo.Instrucao1);
    const QString i2 = Trim(Titulo.Instrucao2);
    const QString dataDesconto = Titulo.DataDesconto < EncodeDate(2000, 1, 1)
                                     ? QStringLiteral("000000")
                                     : FormatDateTime(QStringLiteral("ddmmyy"), Titulo.DataDesconto);
    const QString mensagem = Trim(Titulo.Mensagem.join(QString())).isEmpty() ? QString() : Titulo.Mensagem.value(0);
    const int dias = Titulo.DiasDeProtesto();
    using namespace KitCnabRegistro;
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Detalhe"), 400,
        {Fixo(1, 1, "Identificação do Registro", QStringLiteral("1")), Brancos(2, 16),
         Digitos(18, 4, "Agência", cedente.Agencia()), Zeros(22, 2, "Complemento"), Digitos(24, 7, "Conta", cedente.Conta()),
         Fixo(31, 1, "Dígito da Conta", PadLeft(cedente.ContaDigito, 1)),
         Inteiro(32, 2, "Percentual de Multa", multa), Brancos(34, 4),
         Codigo(38, 25, "Número de Controle do Participante", Titulo.SeuNumero),
         Digitos(63, 7, "Nosso Número", Titulo.NossoNumero()),
         Fixo(70, 1, "Dígito do Nosso Número", CalcularDigitoVerificador(Titulo)), Zeros(71, 10, "Número do Contrato"),
         Zeros(81, 6, "Data do Segundo Desconto"), Valor(87, 13, "Valor do Desconto", Titulo.ValorDesconto),
         Brancos(100, 8), Fixo(108, 1, "Carteira", cobranca),
         Fixo(109, 2, "Código de Ocorrência", TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo)),
         Codigo(111, 10, "Seu Número", Titulo.NumeroDocumento), Data(121, 6, "Vencimento", Titulo.Vencimento()),
         Valor(127, 13, "Valor do Título", Titulo.ValorDocumento()), Zeros(140, 7, "Banco e Agência Cobradora"),
         Brancos(147, 1), Fixo(148, 2, "Espécie", bnb::Especie(Titulo.EspecieDoc)),
         Fixo(150, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("S") : QStringLiteral("N")),
         Data(151, 6, "Data de Emissão", Titulo.DataDocumento),
         Fixo(157, 4, "Instruções",
              i1.isEmpty() && i2.isEmpty() ? QStringLiteral("0000") : PadLeft(i1, 2) + PadLeft(i2, 2)),
         CampoMoraJuros(161, 13, "Juros de Mora", Titulo, false), Fixo(174, 6, "Data do Desconto", dataDesconto),
         Valor(180, 13, "Valor do Desconto", Titulo.ValorDesconto), Valor(193, 13, "Valor do IOF", Titulo.ValorIOF),
         Valor(206, 13, "Valor do Abatimento", Titulo.ValorAbatimento),
         Fixo(219, 2, "Tipo de Inscrição do Sacado",
              sacado.Pessoa == pFisica ? QStringLiteral("01") : sacado.Pessoa == pJuridica ? QStringLiteral("02")
                                                                                           : QStringLiteral("99")),
         Digitos(221, 14, "Número de Inscrição do Sacado", sacado.CNPJCPF), Texto(235, 40, "Nome do Sacado", sacado.NomeSacado),
         Texto(275, 40, "Endereço", sacado.Logradouro + u' ' + sacado.Numero), Texto(315, 12, "Complemento", sacado.Complemento),
         Digitos(327, 8, "CEP", sacado.CEP), Texto(335, 15, "Cidade", sacado.Cidade), Texto(350, 2, "UF", sacado.UF),
         Texto(352, 40, "Mensagem", mensagem), Inteiro(392, 2, "Prazo de Protesto", dias > 0 ? dias : 99),
         Zeros(394, 1, "Moeda"), Inteiro(395, 6, "Número Seqüencial", Linhas.size() + 1)})));
}

void TKitBancoNordeste::LerRetorno400(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    if (StrToIntDef(Copy(header, 77, 3), -1) != Numero)
        throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);
    // Everything that could refuse the file is checked before anything changes.
    static constexpr KitCnabLeitura::TCampoNumerico valores[] = {
        {109, 2, "Código de Ocorrência"}, {153, 13, "Valor do Título"}, {254, 13, "Valor Pago"},
    };
    KitCnabLeitura::ConferirRetorno400(Linhas, valores, bnb::Arquivo400);
    static constexpr KitCnabLeitura::TCampoData datas[] = {
        {'0', {95, 6, "Data de Gravação", "DDMMYY"}},
        {'0', {120, 6, "Data do Crédito", "DDMMYY"}},
        {'1', {111, 6, "Data da Ocorrência", "DDMMYY"}},
        {'1', {147, 6, "Data de Vencimento", "DDMMYY"}},
    };
    KitCnabLeitura::ConferirDatas(Linhas, datas, bnb::Arquivo400);
    // Only a settlement keeps its credit date at 296; other occurrences flag reasons there.
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i)
        if (Linhas.at(i).startsWith(u'1') && CodigoOcorrenciaToTipo(StrToIntDef(Copy(Linhas.at(i), 109, 2), 0))
                                                 == TKitTipoOcorrencia::RetornoLiquidado)
            KitCnabLeitura::ConferirData(Linhas.at(i), int(i) + 1, {bnb::DataCredito, 6, "Data do Crédito", "DDMMYY"},
                                         bnb::Arquivo400);

    const QString agencia = Trim(Copy(header, 27, TamanhoAgencia));
    const QString conta = Trim(Copy(header, 33, TamanhoConta));
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 109, 5), 0);
    if (Copy(header, 95, 2) != u"00")
        boleto.DataArquivo = bnb::Data400(header, 95);
    if (Copy(header, 120, 2) != u"00")
        boleto.DataCreditoLanc = bnb::Data400(header, 120);
    const QString primeira = Linhas.value(1);
    const int inscricao = StrToIntDef(Copy(primeira, 2, 2), 0);
    const QString documento = inscricao == 11 ? Copy(primeira, 7, 11) : Copy(primeira, 4, 14);
    ValidarCedenteRetorno(agencia, conta, SomenteNumeros(documento), false);

    TKitCedente& cedente = Cedente();
    cedente.Nome = Trim(Copy(header, 47, 30));
    if (inscricao == 1 || inscricao == 11)
        cedente.SetTipoInscricao(pFisica);
    else if (inscricao == 2 || inscricao == 14)
        cedente.SetTipoInscricao(pJuridica);
    try {
        if (!Trim(documento).isEmpty())
            cedente.SetCNPJCPF(documento);
    } catch (const Exception&) {
        // A file with a bad number still names its assignor; keep ours.
    }
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = QStringLiteral("0");
    cedente.SetConta(conta);
    cedente.ContaDigito = Copy(header, 40, 1);

    boleto.ListadeBoletos().Clear();
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (!linha.startsWith(u'1'))
            continue;
        TKitTitulo& t = boleto.CriarTituloNaLista(int(i) + 1);
        const auto valor = [&](int Posicao) { return KitCnabLeitura::Valor(linha, Posicao, 13); };
        t.SeuNumero = Copy(linha, 38, 25);
        t.NumeroDocumento = Copy(linha, 117, 10);
        t.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(StrToIntDef(Copy(linha, 109, 2), 0));
        const bool liquidado = t.OcorrenciaOriginal.Tipo == TKitTipoOcorrencia::RetornoLiquidado;
        for (int posicao = bnb::PrimeiraPosicaoMotivo; posicao <= 356; ++posicao) {
            if (liquidado && posicao >= bnb::DataCredito && posicao < bnb::DataCredito + 6)
                continue;
            if (Copy(linha, posicao, 1) == u"1")
                t.DescricaoMotivoRejeicaoComando.append(PosicaoMotivoToDescricao(posicao));
        }
        if (Copy(linha, 111, 2) != u"00")
            t.DataOcorrencia = bnb::Data400(linha, 111);
        if (Copy(linha, 147, 2) != u"00")
            t.SetVencimento(bnb::Data400(linha, 147));
        t.SetValorDocumento(valor(153));
        t.ValorDespesaCobranca = valor(176);
        t.ValorOutrasDespesas = valor(189);
        t.ValorIOF = valor(215);
        t.ValorAbatimento = valor(228);
        t.ValorDesconto = valor(241);
        t.ValorRecebido = valor(254);
        t.ValorMoraJuros = KitCnabLeitura::Centavos(StrToInt64Def(Trim(Copy(linha, 267, 13)), 0));
        t.SetCarteira(Copy(linha, 108, 1));
        t.SetNossoNumero(Copy(linha, 63, 7));
        if (liquidado && StrToInt64Def(Copy(linha, bnb::DataCredito, 6), 0) != 0)
            t.DataCredito = bnb::Data400(linha, bnb::DataCredito);
    }
}

void RegistrarKitBancoNordeste() {
    TKitBanco::RegistrarLayout(cobBancoDoNordeste, &TKitBanco::CriarLayout<TKitBancoNordeste>);
}
