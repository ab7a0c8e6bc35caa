// HSBC CNAB 400 remittance, and the CNAB 400 and 240 return readers.
#include "KitBancoHSBC.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

#include <cmath>

using namespace KitBoletoUtil;

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoHSBCCnab_impl {

QString Especie(const QString& EspecieDoc) {
    static constexpr std::pair<const char*, const char*> especies[] = {
        {"DP", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DS", "10"}, {"SD", "08"}, {"CE", "09"}, {"PD", "98"},
    };
    const QString e = Trim(EspecieDoc);
    for (const auto& [sigla, codigo] : especies)
        if (e == QLatin1String(sigla))
            return QString::fromLatin1(codigo);
    return PadRight(e, 2);
}

// Discount dates before 2000 (an empty one among them) are no date to the bank.
QString DataDesconto(TDateTime Data) {
    return Data < EncodeDate(2000, 1, 1) ? QStringLiteral("000000") : FormatDateTime(QStringLiteral("ddmmyy"), Data);
}

int DiasEntre(TDateTime A, TDateTime B) {
    return int(std::abs(Trunc(double(A)) - Trunc(double(B))));
}

// The first instruction: the agent's, or 15 when the title has a fine and
// the agent gives no instruction, so the fine reaches the file.
QString PrimeiraInstrucao(const TKitTitulo& Titulo) {
    const QString instrucao = Trim(Titulo.Instrucao1);
    if (Titulo.PercentualMulta > 0 && (instrucao.isEmpty() || instrucao == u"00"))
        return QStringLiteral("15");
    return instrucao;
}

// Positions 206 to 218: the abatement, or the fine as the first instruction
// asks. The layout has no field of its own for a fine: with another first
// instruction the bank would charge none while the slip prints one, so such
// a title is refused.
QString AbatimentoOuMulta(const TKitBancoHSBC& Banco, const TKitTitulo& Titulo, const QString& Ocorrencia) {
    const QString instrucao = PrimeiraInstrucao(Titulo);
    if ((Ocorrencia == u"04" || Ocorrencia == u"05") && Titulo.ValorAbatimento > Currency())
        return CnabDinheiro(Titulo.ValorAbatimento, 13);
    if (Titulo.PercentualMulta <= 0)
        return CnabZeros(13);
    const auto percentual = [&] {
        const double multa = Banco.PercentualMultaExato(206, "Abatimento ou Multa", Titulo);
        return PadLeft(IntToStr(KitCnabRegistro::DigitosTaxa(multa, 2)), 4);
    };
    const QString dias = PadLeft(IntToStr(DiasEntre(TKitBancoClass::DataInicioMulta(Titulo), Titulo.Vencimento())), 3);
    if (instrucao == u"15" || instrucao == u"16")
        return FormatDateTime(QStringLiteral("ddmmyy"), TKitBancoClass::DataInicioMulta(Titulo)) + percentual() + CnabBrancos(3);
    if (instrucao == u"22")
        return CnabDinheiro(TKitBancoClass::ValorMulta(Titulo), 10) + dias;
    if (instrucao == u"24")
        return CnabDinheiro(TKitBancoClass::ValorMulta(Titulo), 10) + QStringLiteral("000");
    if (instrucao == u"73" || instrucao == u"74")
        return CnabBrancos(6) + percentual() + dias;
    throw EKitBoleto(QStringLiteral("Remessa do HSBC, título %1: o título cobra multa, e a remessa CNAB 400 do HSBC só "
                                    "leva a multa com uma instrução de multa (15, 16, 22, 24, 73 ou 74) como primeira "
                                    "instrução, e a primeira instrução do agente de cobrança é \"%2\". Troque-a por uma "
                                    "instrução de multa ou tire a multa do título; nenhum arquivo foi gravado.")
                         .arg(Titulo.NumeroDocumento, instrucao));
}

TDateTime Data400(const QString& Linha, int Posicao) {
    return KitCnabLeitura::Data(Linha, Posicao, QStringLiteral("DDMMYY"));
}

const QString Arquivo400 = QStringLiteral("um retorno CNAB 400 do HSBC");

}  // namespace KitBancoHSBCCnab_impl

namespace hsbc400 = KitBancoHSBCCnab_impl;

void TKitBancoHSBC::GerarRegistroHeader400(int, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const QString agencia = CnabDigitos(cedente.Agencia(), 4);
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Header"), 400,
        {Fixo(1, 11, "Identificação do Arquivo", QStringLiteral("01REMESSA01")),
         Texto(12, 15, "Literal de Serviço", QStringLiteral("COBRANCA")), Zeros(27, 1, "Zero"),
         Fixo(28, 4, "Agência", agencia), Fixo(32, 2, "Sub-conta", QStringLiteral("55")), Fixo(34, 4, "Agência", agencia),
         Digitos(38, 7, "Conta", SomenteNumeros(cedente.Conta()) + cedente.ContaDigito), Brancos(45, 2),
         Texto(47, 30, "Nome do Cliente", cedente.Nome), Inteiro(77, 3, "Código do Banco", 399),
         Texto(80, 15, "Nome do Banco", QStringLiteral("HSBC")), Data(95, 6, "Data de Gravação", Now()),
         Fixo(101, 5, "Densidade", QStringLiteral("01600")), Fixo(106, 3, "Literal de Densidade", QStringLiteral("BPI")),
         Brancos(109, 2), Fixo(111, 7, "Sigla do Layout", QStringLiteral("LANCV08")), Brancos(118, 277),
         Inteiro(395, 6, "Número Seqüencial", 1)})));
}

void TKitBancoHSBC::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    if (Carteira(Titulo.Carteira()) != chCSB)
        throw EKitBoleto(QStringLiteral("O título %1 é da carteira CNR, cobrança sem registro do HSBC: ela não vai "
                                        "em arquivo de remessa. Use a carteira CSB para títulos registrados.")
                             .arg(Titulo.NumeroDocumento));
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    const QString agencia = CnabDigitos(cedente.Agencia(), 4);
    const QString ocorrencia = TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo);
    const QString dataDesconto = hsbc400::DataDesconto(Titulo.DataDesconto);
    const QString cep = SomenteNumeros(sacado.CEP);
    const QString diasProtesto = Titulo.DataProtesto() != TDateTime()
                                     ? PadLeft(IntToStr(hsbc400::DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto())), 2)
                                     : CnabBrancos(2);
    using namespace KitCnabRegistro;
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Detalhe"), 400,
        {Fixo(1, 3, "Registro e Tipo de Inscrição", QStringLiteral("102")),
         Digitos(4, 14, "Número de Inscrição", cedente.CNPJCPF()), Zeros(18, 1, "Zero"), Fixo(19, 4, "Agência", agencia),
         Fixo(23, 2, "Sub-conta", QStringLiteral("55")), Fixo(25, 4, "Agência", agencia),
         Digitos(29, 7, "Conta", SomenteNumeros(cedente.Conta()) + cedente.ContaDigito), Brancos(36, 2),
         Codigo(38, 25, "Controle do Participante", Titulo.SeuNumero),
         Digitos(63, 11, "Nosso Número", MontarCampoNossoNumero(Titulo)), Fixo(74, 6, "Data do Desconto", dataDesconto),
         Valor(80, 11, "Valor do Desconto", Titulo.ValorDesconto), Fixo(91, 6, "Data do Desconto", dataDesconto),
         Valor(97, 11, "Valor do Desconto", Titulo.ValorDesconto), Fixo(108, 1, "Carteira", QStringLiteral("1")),
         Fixo(109, 2, "Código de Ocorrência", ocorrencia), Codigo(111, 10, "Seu Número", Titulo.NumeroDocumento),
         Data(121, 6, "Vencimento", Titulo.Vencimento()), Valor(127, 13, "Valor do Título", Titulo.ValorDocumento()),
         Inteiro(140, 3, "Banco Cobrador", 399), Zeros(143, 5, "Agência Depositária"),
         Fixo(148, 2, "Espécie", hsbc400::Especie(Titulo.EspecieDoc)), Fixo(150, 1, "Aceite", QStringLiteral("N")),
         Data(151, 6, "Data de Emissão", Titulo.DataDocumento), Digitos(157, 2, "Instrução 1", hsbc400::PrimeiraInstrucao(Titulo)),
         Digitos(159, 2, "Instrução 2", Titulo.Instrucao2), CampoMoraJuros(161, 13, "Juros de Mora", Titulo, false),
         Fixo(174, 6, "Data do Desconto", dataDesconto), Valor(180, 13, "Valor do Desconto", Titulo.ValorDesconto),
         Valor(193, 13, "Valor do IOF", Titulo.ValorIOF),
         Fixo(206, 13, "Abatimento ou Multa", hsbc400::AbatimentoOuMulta(*this, Titulo, ocorrencia)),
         Fixo(219, 2, "Tipo de Inscrição do Sacado",
              sacado.Pessoa == pFisica ? QStringLiteral("01") : sacado.Pessoa == pJuridica ? QStringLiteral("02")
                                                                                           : QStringLiteral("99")),
         Digitos(221, 14, "Número de Inscrição do Sacado", sacado.CNPJCPF), Texto(235, 40, "Nome do Sacado", sacado.NomeSacado),
         Texto(275, 38, "Endereço do Sacado", sacado.Logradouro + sacado.Numero + sacado.Complemento), Brancos(313, 2),
         Texto(315, 12, "Bairro do Sacado", sacado.Bairro), Digitos(327, 5, "CEP", cep.left(5)),
         Digitos(332, 3, "Sufixo do CEP", cep.mid(5, 3)), Texto(335, 15, "Cidade", sacado.Cidade), Texto(350, 2, "UF", sacado.UF),
         Texto(352, 39, "Sacador/Avalista", sacado.SacadoAvalista.NomeAvalista),
         Fixo(391, 1, "Tipo de Bloqueto", cedente.ResponEmissao == tbCliEmite ? QStringLiteral(" ") : QStringLiteral("S")),
         Fixo(392, 2, "Prazo de Protesto", diasProtesto), Fixo(394, 1, "Tipo de Moeda", QStringLiteral("9")),
         Inteiro(395, 6, "Número Seqüencial", Linhas.size() + 1)})));
}

QString TKitBancoHSBC::NossoNumeroLido(const QString& Campo, TCarteiraHSBC Carteira) {
    const QString digitos = SomenteNumeros(Campo);
    // The CSB field is agreement (5), own number (5) and its digit.
    return Carteira == chCSB ? PadLeft(digitos.right(11), 11).mid(5, 5) : digitos.right(13);
}

void TKitBancoHSBC::LerRetorno400(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    if (StrToIntDef(Copy(header, 77, 3), -1) != Numero)
        throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);
    // Everything that could refuse the file is checked before anything changes.
    static constexpr KitCnabLeitura::TCampoNumerico valores[] = {
        {109, 2, "Código de Ocorrência"}, {153, 13, "Valor do Título"}, {254, 13, "Valor Pago"},
    };
    KitCnabLeitura::ConferirRetorno400(Linhas, valores, hsbc400::Arquivo400);
    static constexpr KitCnabLeitura::TCampoData datas[] = {
        {'0', {95, 6, "Data de Gravação", "DDMMYY"}},
        {'1', {111, 6, "Data da Ocorrência", "DDMMYY"}},
        {'1', {147, 6, "Vencimento", "DDMMYY"}},
    };
    KitCnabLeitura::ConferirDatas(Linhas, datas, hsbc400::Arquivo400);

    const bool cnr = Trim(Copy(header, 12, 15)) == u"COBRANCA CNR";
    const QString nome = Trim(Copy(header, 47, 30));
    const QString codigoCedente = Copy(header, 109, 11);
    const QString agencia = Trim(Copy(header, 28, 4));
    const QString conta = Trim(Copy(header, 38, 5));
    const QString contaDigito = Copy(header, 43, 2);
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 389, 5), 0);
    boleto.DataArquivo = hsbc400::Data400(header, 95);
    if (!cnr)
        boleto.DataCreditoLanc = hsbc400::Data400(header, 120);
    const QString primeira = Linhas.value(1);
    const int inscricao = StrToIntDef(Copy(primeira, 2, 2), 0);
    const QString documento = inscricao == 11 ? Copy(primeira, 7, 11) : inscricao == 14 ? Copy(primeira, 4, 14)
                                                                                        : QString();
    TKitCedente& cedente = Cedente();
    if (!boleto.LeCedenteRetorno) {
        if (!documento.isEmpty() && documento != SomenteNumeros(cedente.CNPJCPF()))
            throw EKitBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
        if (StrToInt64Def(Trim(codigoCedente), -1) != StrToInt64Def(SomenteNumeros(cedente.CodigoCedente), 0))
            throw EKitBoleto(QStringLiteral("Cedente do arquivo inválido\r\rInformado = %1\rEsperado = %2")
                                 .arg(SomenteNumeros(cedente.CodigoCedente), codigoCedente));
        if (agencia != SomenteNumeros(cedente.Agencia()))
            throw EKitBoleto(QStringLiteral("Agencia do arquivo inválido\r\rInformado = %1\rEsperado = %2")
                                 .arg(SomenteNumeros(cedente.Agencia()), agencia));
        if (StrToInt64Def(conta, -1) != StrToInt64Def(SomenteNumeros(cedente.Conta()), 0))
            throw EKitBoleto(QStringLiteral("Conta do arquivo inválido\r\rInformado = %1\rEsperado = %2")
                                 .arg(StrToInt64Def(SomenteNumeros(cedente.Conta()), 0))
                                 .arg(StrToInt64Def(conta, 0)));
    }
    cedente.Nome = nome;
    if (!cnr && !documento.isEmpty()) {
        cedente.SetTipoInscricao(inscricao == 11 ? pFisica : pJuridica);
        try {
            cedente.SetCNPJCPF(documento);
        } catch (const Exception&) {
            // A file with a bad number still names its assignor; keep ours.
        }
    }
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito.clear();
    cedente.SetConta(conta);
    cedente.ContaDigito = contaDigito;
    cedente.SetTipoInscricao(inscricao == 11 ? pFisica : pJuridica);

    // A title of no wallet has no own number to read: the file is no HSBC
    // return, or it was damaged.
    if (!cnr)
        for (qsizetype i = 1; i + 1 < Linhas.size(); ++i)
            if (Linhas.at(i).startsWith(u'1') && Trim(Copy(Linhas.at(i), 108, 1)).isEmpty())
                throw EKitBoleto(QStringLiteral("Linha %1, coluna 108 do arquivo de retorno %2: o campo Carteira "
                                                "(posição 108) está em branco. Verifique se o arquivo é um retorno do "
                                                "HSBC e se não foi alterado.")
                                     .arg(i + 1)
                                     .arg(boleto.NomeArqRetorno));

    boleto.ListadeBoletos().Clear();
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (!linha.startsWith(u'1'))
            continue;
        TKitTitulo& t = boleto.CriarTituloNaLista(int(i) + 1);
        const auto valor = [&](int Posicao, int Tamanho) { return KitCnabLeitura::Valor(linha, Posicao, Tamanho); };
        const int ocorrencia = StrToIntDef(Copy(linha, 109, 2), 0);
        t.SeuNumero = cnr ? Copy(linha, 117, 6) : Copy(linha, 38, 25);
        t.NumeroDocumento = Copy(linha, 117, 10);
        t.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(ocorrencia);
        t.DataOcorrencia = hsbc400::Data400(linha, 111);
        t.SetVencimento(hsbc400::Data400(linha, 147));
        t.SetValorDocumento(valor(153, 13));
        t.ValorAbatimento = valor(228, 13);
        t.ValorDesconto = valor(241, 13);
        t.ValorMoraJuros = KitCnabLeitura::Centavos(StrToInt64Def(Trim(Copy(linha, 267, 13)), 0));
        t.ValorRecebido = valor(254, 13);
        const TCarteiraHSBC carteira = cnr ? chCNR : Carteira(Copy(linha, 108, 1));
        t.SetCarteira(cnr ? QStringLiteral("CNR") : carteira == chCSB ? QStringLiteral("CSB") : Copy(linha, 108, 1));
        t.SetNossoNumero(NossoNumeroLido(cnr ? Copy(linha, 63, 13) : Copy(linha, 127, 11), carteira));
        t.ValorDespesaCobranca = valor(176, 13);
        if (cnr && StrToInt64Def(Copy(linha, 83, 6), 0) != 0)
            t.DataCredito = hsbc400::Data400(linha, 83);

        const auto motivo = [&](const QString& Codigo, const QString& Descricao) {
            t.MotivoRejeicaoComando.append(Codigo);
            t.DescricaoMotivoRejeicaoComando.append(Descricao);
        };
        if (ocorrencia == 19) {
            const QString aceite = Copy(linha, 295, 1);
            motivo(aceite, aceite == u"A" ? QStringLiteral("A - Aceito") : QStringLiteral("D - Desprezado"));
            continue;
        }
        // Settlements and write-offs always name their first reason, 00 included.
        const bool semprePrimeiro = ocorrencia == 2 || ocorrencia == 6 || ocorrencia == 9 || ocorrencia == 10
                                 || ocorrencia == 15 || ocorrencia == 17;
        for (int posicao = 319; posicao <= 327; posicao += 2) {
            QString codigo = Copy(linha, posicao, 2);
            if (Trim(codigo).isEmpty())
                codigo = QStringLiteral("00");
            const int numero = StrToIntDef(codigo, 0);
            if (numero != 0 || (posicao == 319 && semprePrimeiro))
                motivo(codigo, CodigoMotivoToDescricao(t.OcorrenciaOriginal.Tipo, numero));
            else if (posicao == 319)
                motivo(QStringLiteral("00"), QStringLiteral("Sem Motivo"));
        }
    }
}

void TKitBancoHSBC::LerRetorno240(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    if (Copy(header, 1, 3) != u"399")
        throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);
    const QString arquivo = QStringLiteral("um retorno CNAB 240 do HSBC");
    KitCnabLeitura::ConferirRetorno240(Linhas, arquivo);
    KitCnabLeitura::ConferirDatas(Linhas, KitCnabLeitura::Datas240, arquivo);

    const QString agencia = Trim(Copy(header, 53, 5));
    const QString conta = Trim(Copy(header, 59, 12));
    const QString contaDigito = Copy(header, 71, 1);
    const QString lote = Linhas.value(1);
    TKitCedente& cedente = Cedente();
    const QString documento = cedente.TipoInscricao() == pJuridica ? Trim(Copy(lote, 19, 15)).right(14)
                                                                    : Trim(Copy(lote, 23, 11)).right(11);
    ValidarCedenteRetorno(QString(), QString(), documento, false);
    // Branch and account (with its digit) compared as numbers: the file pads them with zeros.
    if (!boleto.LeCedenteRetorno
        && (StrToInt64Def(agencia, -1) != StrToInt64Def(SomenteNumeros(cedente.Agencia()), 0)
            || StrToInt64Def(conta + contaDigito, -1)
                   != StrToInt64Def(SomenteNumeros(cedente.Conta()) + SomenteNumeros(cedente.ContaDigito), 0)))
        throw EKitBoleto(QStringLiteral("Agencia: %1 \\ Conta: %2 do arquivo não correspondem aos dados do Cedente!")
                             .arg(agencia, conta + contaDigito));

    boleto.NumeroArquivo = StrToIntDef(Copy(header, 158, 6), 0);
    boleto.DataArquivo = KitCnabLeitura::Data(header, 144, QStringLiteral("DDMMYYYY"));
    if (StrToInt64Def(Copy(lote, 200, 6), 0) != 0)
        boleto.DataCreditoLanc = KitCnabLeitura::Data(lote, 200, QStringLiteral("DDMMYYYY"));
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = Trim(Copy(header, 73, 30));
        cedente.SetTipoInscricao(StrToIntDef(Copy(lote, 18, 1), 0) == 1 ? pFisica : pJuridica);
        try {
            cedente.SetCNPJCPF(documento);
        } catch (const Exception&) {
            // A file with a bad number still names its assignor; keep ours.
        }
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = QStringLiteral("0");
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
        cedente.CodigoCedente = conta + contaDigito;
    }

    boleto.ListadeBoletos().Clear();
    namespace T = KitCnabLeitura::SegmentoT240;
    namespace U = KitCnabLeitura::SegmentoU240;
    TKitTitulo* titulo = nullptr;
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (Copy(linha, 8, 1) != u"3")
            continue;
        const KitCnabLeitura::TLinhaRetorno l(linha, int(i) + 1, arquivo);
        const QString segmento = Copy(linha, 14, 1);
        if (segmento == u"T") {
            titulo = &boleto.CriarTituloNaLista(int(i) + 1);
            TKitTitulo& t = *titulo;
            t.SeuNumero = Trim(Copy(linha, 59, 15));
            t.NumeroDocumento = Copy(linha, 59, 15);
            t.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(int(l.Numero(T::Movimento)));
            t.SetVencimento(KitCnabLeitura::Data(linha, 74, QStringLiteral("DDMMYYYY")));
            t.SetValorDocumento(l.Valor(T::ValorTitulo));
            t.ValorDespesaCobranca = l.Valor(T::Tarifa);
            const TCarteiraHSBC carteira = Carteira(Copy(linha, 58, 1));
            t.SetCarteira(carteira == chCSB ? QStringLiteral("CSB") : QStringLiteral("CNR"));
            t.SetNossoNumero(NossoNumeroLido(Copy(linha, 38, 13), carteira == chCSB ? chCSB : chCNR));
            t.CodigoLiquidacao = Copy(linha, 214, 10);
            LerMotivosRejeicao240(linha, t);
            const int banco = StrToIntDef(Copy(linha, 97, 3), -1);
            t.Liquidacao.Banco = banco == 0 ? 399 : banco;
            t.Liquidacao.Agencia = Copy(linha, 100, 5);
            continue;
        }
        if (segmento != u"U" || !titulo)
            continue;
        TKitTitulo& t = *titulo;
        if (StrToInt64Def(Copy(linha, 138, 6), 0) != 0)
            t.DataOcorrencia = l.Data(U::DataOcorrencia, QStringLiteral("DDMMYYYY"));
        if (StrToInt64Def(Copy(linha, 146, 6), 0) != 0)
            t.DataCredito = l.Data(U::Credito, QStringLiteral("DDMMYYYY"));
        t.ValorMoraJuros = KitCnabLeitura::Centavos(l.Texto(U::Juros).toLongLong());
        t.ValorDesconto = l.Valor(U::Desconto);
        t.ValorAbatimento = l.Valor(U::Abatimento);
        t.ValorIOF = l.Valor(U::IOF);
        t.ValorPago = l.Valor(U::Pago);
        t.ValorRecebido = l.Valor(U::Liquido);
        t.ValorOutrasDespesas = l.Valor(U::OutrasDespesas);
        t.ValorOutrosCreditos = l.Valor(U::OutrosCreditos);
    }
}
