#include "KitBancoBRB.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

namespace KitBancoBRB_impl {

// The weighted sum of Digitos, weights 2 up to PesoMaximo and again from 2,
// from the rightmost digit.
int SomaModulo11(const QString& Digitos, int PesoMaximo) {
    int soma = 0, peso = 2;
    for (qsizetype i = Digitos.size() - 1; i >= 0; --i) {
        soma += Digitos.at(i).digitValue() * peso;
        peso = peso == PesoMaximo ? 2 : peso + 1;
    }
    return soma;
}

int PrimeiroDigito(const QString& Chave23) {
    int soma = 0, peso = 2;
    for (qsizetype i = Chave23.size() - 1; i >= 0; --i) {
        const int produto = Chave23.at(i).digitValue() * peso;
        soma += produto >= 10 ? produto - 9 : produto;
        peso = peso == 2 ? 1 : 2;
    }
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

// The branch, account or own number as the key's part of Tamanho digits;
// refused when longer, as a cut number names someone else's title.
QString Parte(const QString& Valor, int Tamanho, const QString& Campo) {
    QString digitos = SomenteNumeros(Valor);
    while (digitos.size() > Tamanho && digitos.startsWith(u'0'))
        digitos.remove(0, 1);
    if (digitos.size() > Tamanho)
        throw EKitBoleto(QStringLiteral("%1 \"%2\" não cabe na chave do boleto do BRB: ela tem lugar para %3 "
                                        "algarismos.")
                             .arg(Campo, Valor)
                             .arg(Tamanho));
    return PadLeft(digitos, Tamanho);
}

struct TInstrucoes {
    QString Codigo1 = QStringLiteral("00"), Dias1 = QStringLiteral("00");
    QString Codigo2 = QStringLiteral("00"), Dias2 = QStringLiteral("00");
};

// Interest, fine, last day of payment and protest, as the bank's two
// instruction slots take them: interest and fine first, the limit in the
// first free slot, the protest always in the first.
TInstrucoes Instrucoes(const TKitTitulo& Titulo) {
    TInstrucoes r;
    if (Titulo.TemMoraJuros())
        r.Codigo1 = QStringLiteral("01");
    if (Titulo.PercentualMulta > 0)
        r.Codigo2 = QStringLiteral("03");
    const TDateTime vencimento = Titulo.Vencimento();
    if (Titulo.DataLimitePagto > TDateTime()) {
        const QString dias = PadLeft(IntToStr(qAbs(DiasEntre(vencimento, Titulo.DataLimitePagto))), 2);
        const QString codigo = Trunc(Titulo.DataLimitePagto) == Trunc(vencimento) ? QStringLiteral("13")
                                                                                   : QStringLiteral("94");
        if (r.Codigo1 == u"00")
            r.Codigo1 = codigo, r.Dias1 = dias;
        else if (r.Codigo2 == u"00")
            r.Codigo2 = codigo, r.Dias2 = dias;
    }
    if (Titulo.DataProtesto() != TDateTime() && Titulo.DataProtesto() > vencimento) {
        const int dias = Titulo.TipoDiasProtesto() != diCorridos ? Titulo.DiasDeProtesto()
                                                                 : DiasEntre(vencimento, Titulo.DataProtesto());
        if (r.Codigo1 != u"00")
            r.Codigo2 = r.Codigo1, r.Dias2 = r.Dias1;
        r.Codigo1 = QStringLiteral("09");
        r.Dias1 = PadLeft(IntToStr(dias), 2);
    }
    return r;
}

QString Especie(const QString& Especie) {
    const QString e = UpperCase(Trim(Especie));
    if (e == u"DM") return QStringLiteral("21");
    if (e == u"NP") return QStringLiteral("22");
    if (e == u"RC") return QStringLiteral("25");
    if (e == u"DP") return QStringLiteral("31");
    return QStringLiteral("39");
}

namespace Detalhe {
using namespace KitCnabLeitura;
constexpr TCampoNumerico Valores[] = {
    {157, 13, "Valor do Título"},     {180, 13, "Tarifa de Cobrança"}, {206, 13, "Juros de Mora"},
    {219, 13, "Valor do IOF"},        {232, 13, "Valor do Abatimento"}, {245, 13, "Valor do Desconto"},
    {258, 13, "Valor Recebido"},      {284, 13, "Outros Créditos"},
};
constexpr TCampoData Datas[] = {
    {'0', {95, 8, "Data do Arquivo", "DDMMYYYY"}},
    {'1', {111, 8, "Data da Ocorrência", "DDMMYYYY"}},
    {'1', {149, 8, "Data de Vencimento", "DDMMYYYY"}},
    {'1', {300, 8, "Data da Baixa", "DDMMYYYY"}},
};
}  // namespace Detalhe

} // namespace KitBancoBRB_impl

namespace brb = KitBancoBRB_impl;

TKitBancoBRB::TKitBancoBRB(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 1;
    Nome = QStringLiteral("BRB");
    Numero = 70;
    TamanhoMaximoNossoNum = 12;
    TamanhoAgencia = 3;
    TamanhoConta = 6;
    TamanhoCarteira = 3;
    LayoutVersaoArquivo = 75;
}

QString TKitBancoBRB::CalcularDigitosChave(const QString& Chave23) {
    int primeiro = brb::PrimeiroDigito(Chave23);
    for (;;) {
        const int resto = brb::SomaModulo11(Chave23 + QString::number(primeiro), 7) % 11;
        if (resto == 0)
            return QString::number(primeiro) + u'0';
        if (resto >= 2)
            return QString::number(primeiro) + QString::number(11 - resto);
        // Remainder 1 has no digit: the first one moves on and both are taken again.
        primeiro = (primeiro + 1) % 10;
    }
}

QString TKitBancoBRB::MontarChave(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    const QString modalidade = Trim(cedente.Modalidade);
    if (modalidade.isEmpty())
        throw EKitBoleto(QStringLiteral("Campo Modalidade não informado, impossivel continuar."));
    const QString chave23 = QStringLiteral("000") + brb::Parte(cedente.Agencia(), 3, QStringLiteral("A agência"))
                          + brb::Parte(cedente.Conta(), 6, QStringLiteral("A conta"))
                          + PadLeft(SomenteNumeros(cedente.ContaDigito), 1) + modalidade.left(1)
                          + brb::Parte(Titulo.NossoNumero(), 6, QStringLiteral("O nosso número")) + QStringLiteral("070");
    return chave23 + CalcularDigitosChave(chave23);
}

void TKitBancoBRB::ConferirTitulo(TKitTitulo& Titulo) {
    TKitBancoClass::ConferirTitulo(Titulo);
    const QString modalidade = Trim(Cedente().Modalidade);
    if (!modalidade.isEmpty() && !modalidade.at(0).isDigit())
        throw EKitBoleto(QStringLiteral("Modalidade \"%1\" inválida para o BRB: a chave do boleto leva um algarismo.")
                             .arg(modalidade));
    MontarChave(Titulo);
}

QString TKitBancoBRB::MontarCampoLivre(TKitTitulo& Titulo) {
    return MontarChave(Titulo);
}

QString TKitBancoBRB::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    return MontarChave(Titulo).mid(13);
}

QString TKitBancoBRB::MontarCampoCodigoCedente(TKitTitulo&) {
    const TKitCedente& c = Cedente();
    const QString conta = PadLeft(QString::number(StrToInt64Def(SomenteNumeros(c.Conta()), 0)), 6);
    // Thousands grouped with a dot, as the bank prints it.
    QString agrupada = conta;
    for (qsizetype i = agrupada.size() - 3; i > 0; i -= 3)
        agrupada.insert(i, u'.');
    return QStringLiteral("000-") + PadLeft(c.Agencia(), 3) + u'.' + agrupada + u'-' + PadLeft(c.ContaDigito, 1);
}

TKitTipoOcorrencia TKitBancoBRB::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    using T = TKitTipoOcorrencia;
    switch (CodOcorrencia) {
    case 0: return T::RetornoBaixadoPorDevolucao;
    case 2: return T::RetornoRegistroConfirmado;
    case 5: return T::RetornoLiquidadoSemRegistro;
    case 6: case 9: return T::RetornoLiquidado;
    default: return T::RetornoOutrasOcorrencias;
    }
}

int TKitBancoBRB::TamanhoRegistroRemessa(int Indice, int Tamanho) const {
    return Indice == 0 && Tamanho == 400 ? 39 : Tamanho;
}

void TKitBancoBRB::GerarRegistroHeader400(int, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const TDateTime agora = Now();
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Header"), 39,
        {Fixo(1, 6, "Identificação do Arquivo", QStringLiteral("DCB001")),
         Inteiro(7, 3, "Versão do Leiaute", LayoutVersaoArquivo), Digitos(10, 3, "Agência", cedente.Agencia()),
         Digitos(13, 6, "Conta", cedente.Conta()), Digitos(19, 1, "Dígito da Conta", cedente.ContaDigito),
         Fixo(20, 8, "Data de Geração", FormatDateTime(QStringLiteral("yyyymmdd"), agora)),
         Fixo(28, 6, "Hora de Geração", FormatDateTime(QStringLiteral("hhnnss"), agora)),
         Inteiro(34, 6, "Quantidade de Registros", KitBanco()->KitBoleto()->ListadeBoletos().Count() + 1)})));
}

void TKitBancoBRB::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    const brb::TInstrucoes instrucoes = brb::Instrucoes(Titulo);
    const int modalidade = StrToIntDef(Trim(cedente.Modalidade), 1);
    const QString nossoNumero = modalidade == 1 || modalidade == 2 ? PadLeft(MontarCampoNossoNumero(Titulo), 12)
                                                                    : QString(12, u'0');
    // A longer agreement cut to its first four would name another one.
    const QString convenio = Trim(cedente.Convenio).isEmpty() ? QStringLiteral("0050") : Trim(cedente.Convenio);
    if (convenio.size() != 4)
        throw EKitBoleto(QStringLiteral("Convênio \"%1\" inválido para o BRB: a remessa leva um convênio de 4 "
                                        "caracteres.")
                             .arg(convenio));
    const bool comJuros = Titulo.TemMoraJuros();
    const bool comDesconto = Titulo.ValorDesconto > Currency();
    const QString tipoSacado = sacado.Pessoa == pFisica ? QStringLiteral("1")
                             : sacado.Pessoa == pJuridica ? QStringLiteral("2") : QStringLiteral("9");
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Detalhe"), 400,
        {Fixo(1, 2, "Identificação do Registro", QStringLiteral("01")), Digitos(3, 3, "Agência", cedente.Agencia()),
         Digitos(6, 6, "Conta", cedente.Conta()), Digitos(12, 1, "Dígito da Conta", cedente.ContaDigito),
         Texto(13, 14, "CPF ou CNPJ do Pagador", SomenteNumeros(sacado.CNPJCPF)),
         Texto(27, 35, "Nome do Pagador", sacado.NomeSacado),
         Texto(62, 35, "Endereço do Pagador", sacado.Logradouro + QStringLiteral(", ") + sacado.Numero + u' ' + sacado.Complemento),
         Texto(97, 15, "Cidade do Pagador", sacado.Cidade), Texto(112, 2, "UF do Pagador", sacado.UF),
         Codigo(114, 8, "CEP do Pagador", PadRight(SomenteNumeros(sacado.CEP), 8, u'0')),
         Fixo(122, 1, "Tipo de Pessoa", tipoSacado), Codigo(123, 13, "Seu Número", Titulo.SeuNumero),
         Fixo(136, 1, "Modalidade", PadRight(Trim(cedente.Modalidade).left(1), 1)),
         Data(137, 8, "Data de Emissão", Titulo.DataDocumento), Fixo(145, 2, "Espécie", brb::Especie(Titulo.EspecieDoc)),
         Zeros(147, 1, "Moeda"), Zeros(148, 1, "Tipo de Vencimento"), Fixo(149, 2, "Tipo de Cobrança", QStringLiteral("02")),
         Fixo(151, 3, "Banco", QStringLiteral("070")), Codigo(154, 4, "Convênio", convenio), Brancos(158, 30),
         Data(188, 8, "Data de Vencimento", Titulo.Vencimento()), Valor(196, 14, "Valor do Título", Titulo.ValorDocumento()),
         Digitos(210, 12, "Nosso Número", nossoNumero),
         Fixo(222, 2, "Código dos Juros", comJuros ? QStringLiteral("50") : QStringLiteral("00")),
         comJuros ? CampoMoraJuros(224, 14, "Valor dos Juros", Titulo, false) : Zeros(224, 14, "Valor dos Juros"),
         Valor(238, 14, "Valor do Abatimento", Titulo.ValorAbatimento),
         Fixo(252, 2, "Código do Desconto", comDesconto ? QStringLiteral("53") : QStringLiteral("00")),
         Data(254, 8, "Data do Desconto", comDesconto ? Titulo.DataDesconto : TDateTime()),
         Valor(262, 14, "Valor do Desconto", Titulo.ValorDesconto),
         Digitos(276, 2, "Instrução 1", instrucoes.Codigo1), Digitos(278, 2, "Dias da Instrução 1", instrucoes.Dias1),
         Digitos(280, 2, "Instrução 2", instrucoes.Codigo2), Digitos(282, 2, "Dias da Instrução 2", instrucoes.Dias2),
         Taxa(284, 5, "Percentual de Multa", PercentualMultaExato(284, "Percentual de Multa", Titulo)),
         Texto(289, 40, "Nome do Beneficiário", cedente.Nome), Brancos(329, 72)})));
}

void TKitBancoBRB::LerRetorno400(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    if (UpperCase(Copy(Linhas.value(0), 3, 7)) != u"RETORNO")
        throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);
    const QString arquivo = QStringLiteral("um retorno CNAB 400 do %1").arg(Nome);
    // Checked whole before anything changes: a cut or repeated record, an
    // amount that is not all digits or a date on no calendar refuses the file.
    KitCnabLeitura::ConferirRetorno400(Linhas, brb::Detalhe::Valores, arquivo);
    KitCnabLeitura::ConferirDatas(Linhas, brb::Detalhe::Datas, arquivo);
    boleto.DataArquivo = KitCnabLeitura::Data(Linhas.value(0), 95, QStringLiteral("DDMMYYYY"));
    boleto.ListadeBoletos().Clear();
    const auto data = [](const QString& Linha, int Posicao) {
        return StrToInt64Def(Copy(Linha, Posicao, 8), 0) != 0 ? KitCnabLeitura::Data(Linha, Posicao, QStringLiteral("DDMMYYYY"))
                                                               : TDateTime();
    };
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (!linha.startsWith(u'1'))
            continue;
        TKitTitulo& t = boleto.CriarTituloNaLista(int(i) + 1);
        t.SeuNumero = Trim(Copy(linha, 93, 13));
        t.NumeroDocumento = Trim(Copy(linha, 129, 12));
        t.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(StrToIntDef(Copy(linha, 109, 2), 0));
        t.DataOcorrencia = data(linha, 111);
        if (const TDateTime vencimento = data(linha, 149); vencimento != TDateTime())
            t.SetVencimento(vencimento);
        t.SetValorDocumento(KitCnabLeitura::Valor(linha, 157, 13));
        t.ValorDespesaCobranca = KitCnabLeitura::Valor(linha, 180, 13);
        t.ValorMoraJuros = KitCnabLeitura::Valor(linha, 206, 13);
        t.ValorIOF = KitCnabLeitura::Valor(linha, 219, 13);
        t.ValorAbatimento = KitCnabLeitura::Valor(linha, 232, 13);
        t.ValorDesconto = KitCnabLeitura::Valor(linha, 245, 13);
        t.ValorRecebido = KitCnabLeitura::Valor(linha, 258, 13);
        t.ValorOutrosCreditos = KitCnabLeitura::Valor(linha, 284, 13);
        t.SetNossoNumero(Copy(linha, 71, 12));
        t.DataBaixa = data(linha, 300);
    }
}

void RegistrarKitBancoBRB() {
    TKitBanco::RegistrarLayout(cobBRB, &TKitBanco::CriarLayout<TKitBancoBRB>);
}
