// Caixa CNAB 400: header, detail with its optional message record, trailer
// and the return reader.
#include "KitBancoCaixa.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <Math.h>
#include <SysUtils.h>

using namespace KitBoletoUtil;

namespace KitBancoCaixaCnab400_impl {

using T = TKitTipoOcorrencia;

QString Inscricao(TKitPessoa Pessoa) { return Pessoa == pFisica ? QStringLiteral("01") : QStringLiteral("02"); }

QString Agencia4(const TKitCedente& Cedente) { return PadLeft(SomenteNumeros(Cedente.Agencia()).right(4), 4); }

QString CodigoMovimento(T Tipo) {
    switch (Tipo) {
        case T::RemessaBaixar:
            return QStringLiteral("02");
        case T::RemessaConcederAbatimento:
            return QStringLiteral("03");
        case T::RemessaCancelarAbatimento:
            return QStringLiteral("04");
        case T::RemessaAlterarVencimento:
            return QStringLiteral("05");
        case T::RemessaAlterarUsoEmpresa:
            return QStringLiteral("06");
        case T::RemessaAlterarPrazoProtesto:
            return QStringLiteral("07");
        case T::RemessaAlterarPrazoDevolucao:
            return QStringLiteral("08");
        case T::RemessaAlterarOutrosDados:
            return QStringLiteral("09");
        case T::RemessaAlterarDadosEmissaoBloqueto:
            return QStringLiteral("10");
        case T::RemessaAlterarProtestoDevolucao:
            return QStringLiteral("11");
        case T::RemessaAlterarDevolucaoProtesto:
            return QStringLiteral("12");
        case T::RemessaAlterarValorTitulo:
            return QStringLiteral("13");
        default:
            return QStringLiteral("01");
    }
}

// Compared case-sensitively, unlike the CNAB 240 species.
QString CodigoEspecie(const QString& Especie) {
    static constexpr std::pair<const char*, const char*> especies[] = {
        {"DM", "01"}, {"NP", "02"}, {"DS", "03"}, {"NS", "05"}, {"LC", "06"}, {"OU", "09"},
    };
    for (const auto& [sigla, codigo] : especies)
        if (Especie == QLatin1String(sigla)) return QString::fromLatin1(codigo);
    return QStringLiteral("00");
}

QString CodigoJuros(const TKitTitulo& Titulo) {
    if (!Titulo.TemMoraJuros()) return QStringLiteral("5");
    if (Titulo.CodigoMora().isEmpty()) return QStringLiteral(" ");
    switch (Titulo.CodigoMoraJuros) {
        case cjValorDia:
            return QStringLiteral("1");
        case cjTaxaMensal:
            return QStringLiteral("3");
        default:
            return QStringLiteral("5");
    }
}

QString DataJuros(const TKitTitulo& Titulo) {
    // Below 0.00125 the date is only a stray fraction of a day, not a date.
    if (Titulo.TemMoraJuros() && Titulo.DataMoraJuros > TDateTime() && double(Titulo.DataMoraJuros) >= 0.00125)
        return CnabData6(Titulo.DataMoraJuros);
    return QStringLiteral("000000");
}

struct TDesconto {
    QString Tipo;  // position 84
    QString Data;  // positions 174 to 179
};

// An undated discount is "777777": the bank grants it up to the due date.
TDesconto Desconto(const TKitTitulo& Titulo) {
    if (Titulo.ValorDesconto <= Currency()) return {QStringLiteral("0"), QStringLiteral("000000")};
    const int tipo = Titulo.TipoDesconto;
    return {tipo >= 1 && tipo <= 6 ? IntToStr(tipo) : QStringLiteral("1"),
            Titulo.DataDesconto <= EncodeDate(2000, 1, 1) ? QStringLiteral("777777") : CnabData6(Titulo.DataDesconto)};
}

// Days to protest, else to write-off, else "99" (no instruction).
QString DiasProtestoDevolucao(const TKitTitulo& Titulo) {
    const TDateTime vencimento = Titulo.Vencimento();
    if (Titulo.DataProtesto() > TDateTime() && Titulo.DataProtesto() > vencimento)
        return PadLeft(IntToStr(DiasEntre(vencimento, Titulo.DataProtesto())), 2);
    if (Titulo.DataBaixa > TDateTime() && Titulo.DataBaixa > vencimento)
        return PadLeft(IntToStr(DiasEntre(vencimento, Titulo.DataBaixa)), 2);
    return QStringLiteral("99");
}


using KitBancoCaixaCnab::TCampoNumerico;

constexpr TCampoNumerico CamposHeader[] = {
    {95, 6, "Data de Gravação", "DDMMYY"},
    {390, 5, "Número do Arquivo"},
};

// The return detail (record 1, or 7 for the 14-digit own number) as the
// bank's layout declares it.
namespace Retorno {
using KitCnabLeitura::TCampoRetorno;
using enum KitCnabRegistro::TTipoCampoCnab;
// A field not declared here is where the common layout has it.
using namespace KitCnabLeitura::Detalhe400;
constexpr TCampoRetorno SeuNumero{32, 25, "Uso da Empresa", tcnCodigo};
constexpr TCampoRetorno Modalidade{57, 2, "Modalidade", tcnNumero};
constexpr TCampoRetorno NossoNumero{59, 15, "Nosso Número", tcnNumero};
constexpr TCampoRetorno Motivo{80, 2, "Código do Motivo", tcnNumero};
constexpr TCampoRetorno Ocorrencia{109, 2, "Código da Ocorrência", tcnNumero};
constexpr TCampoRetorno DataOcorrencia{111, 6, "Data da Ocorrência", tcnData};
constexpr TCampoRetorno NumeroDocumento{117, 10, "Número do Documento", tcnCodigo};
constexpr TCampoRetorno Vencimento{147, 6, "Vencimento", tcnData};
constexpr TCampoRetorno Despesas{176, 13, "Despesa de Cobrança", tcnValor};
constexpr TCampoRetorno Recebido{254, 13, "Valor Recebido", tcnValor};
constexpr TCampoRetorno DataCredito{294, 6, "Data do Crédito", tcnData};
}  // namespace Retorno

using KitCnabLeitura::Numerico;
constexpr TCampoNumerico CamposDetalhe[] = {
    Numerico(Retorno::Modalidade),
    Numerico(Retorno::NossoNumero),
    Numerico(Retorno::Ocorrencia),
    Numerico(Retorno::DataOcorrencia, "DDMMYY"),
    Numerico(Retorno::Vencimento, "DDMMYY"),
    Numerico(Retorno::DataCredito, "DDMMYY"),
};

// Refused when not all digits, as every reader's amounts.
constexpr TCampoNumerico Valores[] = {
    Numerico(Retorno::ValorTitulo), Numerico(Retorno::Despesas), Numerico(Retorno::IOF),
    Numerico(Retorno::Abatimento),  Numerico(Retorno::Desconto), Numerico(Retorno::Recebido),
    Numerico(Retorno::Juros),       Numerico(Retorno::OutrosCreditos),
};

bool LinhaDeTitulo(const QString& Linha) { return Linha.startsWith(u'1') || Linha.startsWith(u'7'); }

void LerTitulo(TKitCaixaEconomica& Banco, const QString& Linha, TKitTitulo& T) {
    using namespace KitBancoCaixaCnab;
    namespace R = Retorno;
    const auto texto = [&](const KitCnabLeitura::TCampoRetorno& Campo) { return Copy(Linha, Campo.Posicao, Campo.Tamanho); };
    // Checked before any title is read.
    const auto valor = [&](const KitCnabLeitura::TCampoRetorno& Campo) {
        return KitCnabLeitura::Valor(Linha, Campo.Posicao, Campo.Tamanho);
    };
    const auto data = [&](const KitCnabLeitura::TCampoRetorno& Campo) {
        return LerData(Linha, Campo.Posicao, QStringLiteral("DDMMYY"));
    };
    T.SeuNumero = Trim(texto(R::SeuNumero));
    const int modalidade = StrToIntDef(Trim(texto(R::Modalidade)), 0);
    T.SetCarteira(modalidade != 0 ? TKitCaixaEconomica::ModalidadeToCarteira(modalidade) : QString());
    T.SetNossoNumero(texto(R::NossoNumero));
    T.OcorrenciaOriginal.Tipo = Banco.CodigoOcorrenciaToTipo(StrToIntDef(Trim(texto(R::Ocorrencia)), 0));
    T.DataOcorrencia = data(R::DataOcorrencia);
    T.NumeroDocumento = Trim(texto(R::NumeroDocumento));
    if (const TDateTime vencimento = data(R::Vencimento); vencimento != TDateTime())
        T.SetVencimento(vencimento);
    T.SetValorDocumento(valor(R::ValorTitulo));
    T.ValorDespesaCobranca = valor(R::Despesas);
    T.ValorIOF = valor(R::IOF);
    T.ValorAbatimento = valor(R::Abatimento);
    T.ValorDesconto = valor(R::Desconto);
    T.ValorRecebido = valor(R::Recebido);
    T.ValorMoraJuros = valor(R::Juros);
    T.ValorOutrosCreditos = valor(R::OutrosCreditos);
    T.DataCredito = data(R::DataCredito);
    if (T.OcorrenciaOriginal.Tipo == TKitTipoOcorrencia::RetornoRegistroRecusado) {
        // A reason that is not a number counts as none.
        if (const int motivo = StrToIntDef(texto(R::Motivo), 0); motivo != 0) {
            T.MotivoRejeicaoComando.append(IntToStr(motivo));
            T.DescricaoMotivoRejeicaoComando.append(Banco.CodigoMotivoToDescricao(T.OcorrenciaOriginal.Tipo, motivo));
        }
    }
}

}  // namespace KitBancoCaixaCnab400_impl

namespace cx400 = KitBancoCaixaCnab400_impl;

void TKitCaixaEconomica::GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) {
    const TKitCedente& cedente = Cedente();
    using namespace KitCnabRegistro;
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Header"), 400,
        {Fixo(1, 26, "Identificação do Arquivo", QStringLiteral("01REMESSA01COBRANCA       ")),
         Fixo(27, 4, "Agência", PadLeft(cedente.Agencia().right(4), 4)),
         Texto(31, 7, "Código do Beneficiário", FormatarCodigoCedente(cedente)), Brancos(38, 9),
         Texto(47, 30, "Nome da Empresa", cedente.Nome), Inteiro(77, 3, "Banco", 104),
         Texto(80, 15, "Nome do Banco", QStringLiteral("C ECON FEDERAL")), Data(95, 6, "Data de Gravação", Now()),
         Fixo(101, 3, "Código do Beneficiário de 7 Dígitos", CodigoCedente7() ? QStringLiteral("007") : CnabBrancos(3)),
         Brancos(104, 286), Inteiro(390, 5, "Seqüencial da Remessa", NumeroRemessa),
         Inteiro(395, 6, "Seqüencial do Registro", 1)})));
}

void TKitCaixaEconomica::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    const QString modalidade = ModalidadeTitulo(Titulo);
    const int numeroModalidade = ModalidadeToNumero(Titulo.Carteira(), Titulo);
    // The bank numbers its own registered slips.
    const QString nossoNumero = numeroModalidade == 11 ? QString(15, u'0') : MontarNossoNumeroComposto(Titulo).mid(2);
    const TDateTime vencimento = Titulo.Vencimento();
    Titulo.Instrucao1 = Titulo.DataProtesto() > TDateTime() && Titulo.DataProtesto() > vencimento
                            ? QStringLiteral("01")
                            : QStringLiteral("02");
    Titulo.Instrucao2 = QStringLiteral("00");

    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    const QString codigo = FormatarCodigoCedente(cedente);
    const QString bloco =
        codigo.size() > 6 ? QStringLiteral("000") + PadRight(codigo, 7, u'0') : cx400::Agencia4(cedente) + codigo;
    const cx400::TDesconto desconto = cx400::Desconto(Titulo);
    const QString dataJuros = cx400::DataJuros(Titulo);
    const QString dataMulta = Titulo.PercentualMulta <= 0      ? QStringLiteral("000000")
                              : Titulo.DataMulta > TDateTime() ? CnabData6(Titulo.DataMulta)
                                                               : dataJuros;
    const QString endereco =
        Trim(sacado.Logradouro) + QStringLiteral(", ") + Trim(sacado.Numero) + u' ' + Trim(sacado.Complemento);
    const QString movimento = cx400::CodigoMovimento(Titulo.OcorrenciaOriginal.Tipo);
    const QString inscricaoCedente = cx400::Inscricao(cedente.TipoInscricao());
    const QString cnpjCedente = PadLeft(SomenteNumeros(cedente.CNPJCPF()), 14);
    const qsizetype antes = Linhas.size();

    // The fine in reais: a fixed one as it is, else the value times its
    // percentage, cut once to the centavo (ABNT); cut at each step, 2,125 %
    // of R$ 2,12 (0,04505) was 0,04.
    const Currency multa = ValorMulta(Titulo);
    using namespace KitCnabRegistro;
    const QString registro = MontarRegistro(
        QStringLiteral("Detalhe"), 400,
        {Inteiro(1, 1, "Registro", 1), Fixo(2, 2, "Tipo de Inscrição", inscricaoCedente),
         Fixo(4, 14, "Inscrição", cnpjCedente), Fixo(18, 10, "Código do Beneficiário", bloco),
         Fixo(28, 2, "Emissão", KitBancoCaixaCnab::CodigoEmissao(cedente.ResponEmissao, c400)),
         Zeros(30, 2, "Taxa de Permanência"), Codigo(32, 25, "Uso da Empresa", Titulo.SeuNumero),
         Fixo(57, 2, "Modalidade", modalidade), Fixo(59, 15, "Nosso Número", nossoNumero), Brancos(74, 3),
         Fixo(77, 1, "Código do Juros", cx400::CodigoJuros(Titulo)), Fixo(78, 6, "Data do Juros", dataJuros),
         Fixo(84, 1, "Código do Desconto", desconto.Tipo), Brancos(85, 22), Inteiro(107, 2, "Carteira", 1),
         Fixo(109, 2, "Código de Ocorrência", movimento), Codigo(111, 10, "Seu Número", Titulo.NumeroDocumento),
         Data(121, 6, "Vencimento", vencimento), Valor(127, 13, "Valor do Título", Titulo.ValorDocumento()),
         Inteiro(140, 3, "Banco", 104), Zeros(143, 5, "Agência Cobradora"),
         Fixo(148, 2, "Espécie", cx400::CodigoEspecie(Titulo.EspecieDoc)),
         Fixo(150, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N")),
         Data(151, 6, "Data de Emissão", Titulo.DataDocumento), Fixo(157, 2, "Instrução 1", PadLeft(Titulo.Instrucao1, 2)),
         Fixo(159, 2, "Instrução 2", PadLeft(Titulo.Instrucao2, 2)),
         CampoMoraJuros(161, 13, "Juros de Mora", Titulo, JurosEmTaxa(Titulo, cx400::CodigoJuros(Titulo), u"1", u"3")),
         Fixo(174, 6, "Data do Desconto", desconto.Data),
         Valor(180, 13, "Desconto", Titulo.ValorDesconto), Valor(193, 13, "IOF", Titulo.ValorIOF),
         Valor(206, 13, "Abatimento", Titulo.ValorAbatimento), Fixo(219, 2, "Tipo de Inscrição do Pagador", cx400::Inscricao(sacado.Pessoa)),
         Digitos(221, 14, "Inscrição do Pagador", sacado.CNPJCPF), Texto(235, 40, "Nome do Pagador", sacado.NomeSacado),
         Texto(275, 40, "Endereço", endereco), Texto(315, 12, "Bairro", sacado.Bairro), Digitos(327, 8, "CEP", sacado.CEP),
         Texto(335, 15, "Cidade", Trim(sacado.Cidade)), Texto(350, 2, "UF", sacado.UF), Fixo(352, 6, "Data da Multa", dataMulta),
         Valor(358, 10, "Multa", multa), Texto(368, 22, "Sacador/Avalista", sacado.GetNomeAvalista()),
         Fixo(390, 2, "Instrução 3", PadLeft(Titulo.Instrucao3, 2)),
         Fixo(392, 2, "Prazo de Protesto/Devolução", cx400::DiasProtestoDevolucao(Titulo)), Inteiro(394, 1, "Moeda", 1),
         Inteiro(395, 6, "Nº Seqüencial", antes + 1)});
    Linhas.append(UpperCase(registro));
    if (Titulo.Mensagem.isEmpty()) return;

    const QStringList& m = Titulo.Mensagem;
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Mensagem"), 400,
        {Inteiro(1, 1, "Registro", 2), Fixo(2, 2, "Tipo de Inscrição", inscricaoCedente),
         Fixo(4, 14, "Inscrição", cnpjCedente), Fixo(18, 4, "Agência", cx400::Agencia4(cedente)),
         Texto(22, 7, "Código do Beneficiário", codigo), Brancos(29, 28), Fixo(57, 2, "Modalidade", modalidade),
         Fixo(59, 15, "Nosso Número", nossoNumero), Brancos(74, 33), Fixo(107, 2, "Carteira", QStringLiteral("01")),
         Fixo(109, 2, "Código de Ocorrência", movimento), Brancos(111, 29), Inteiro(140, 3, "Banco", 104),
         Texto(143, 40, "Mensagem 1", m.value(0)), Texto(183, 40, "Mensagem 2", m.value(1)),
         Texto(223, 40, "Mensagem 3", m.value(2)), Texto(263, 40, "Mensagem 4", m.value(3)),
         Texto(303, 40, "Mensagem 5", m.value(4)), Texto(343, 40, "Mensagem 6", m.value(5)), Brancos(383, 12),
         Inteiro(395, 6, "Nº Seqüencial", antes + 2)})));
}

void TKitCaixaEconomica::GerarRegistroTrailler400(QStringList& Linhas) {
    using namespace KitCnabRegistro;
    Linhas.append(MontarRegistro(QStringLiteral("Trailer"), 400,
                                 {Inteiro(1, 1, "Registro", 9), Brancos(2, 393),
                                  Inteiro(395, 6, "Seqüencial do Registro", Linhas.size() + 1)}));
}

void TKitCaixaEconomica::LerRetorno400(const QStringList& Linhas) {
    // The max own-number length is the reader's 15 however the reading ends.
    const TKitTamanhoNossoNumLeitura maximo(*this, 15, 15);
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    if (StrToIntDef(Copy(header, 77, 3), -1) != 104)
        throw Exception(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);
    // Everything that could refuse the file is checked before anything changes.
    KitCnabLeitura::ConferirRetorno400(Linhas, cx400::Valores, QStringLiteral("um retorno CNAB 400 da Caixa"),
                                       QStringLiteral("17"));
    static constexpr KitCnabLeitura::TCampoData datas[] = {
        {'0', {95, 6, "Data de Gravação", "DDMMYY"}},
        {'1', KitCnabLeitura::Numerico(cx400::Retorno::DataOcorrencia, "DDMMYY")},
        {'7', KitCnabLeitura::Numerico(cx400::Retorno::DataOcorrencia, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(cx400::Retorno::Vencimento, "DDMMYY")},
        {'7', KitCnabLeitura::Numerico(cx400::Retorno::Vencimento, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(cx400::Retorno::DataCredito, "DDMMYY")},
        {'7', KitCnabLeitura::Numerico(cx400::Retorno::DataCredito, "DDMMYY")},
    };
    KitCnabLeitura::ConferirDatas(Linhas, datas, QStringLiteral("um retorno CNAB 400 da Caixa"));
    KitBancoCaixaCnab::ConferirLinha(header, 1, 400, cx400::CamposHeader);
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i)
        if (cx400::LinhaDeTitulo(Linhas.at(i))) {
            KitBancoCaixaCnab::ConferirLinha(Linhas.at(i), int(i) + 1, 400, cx400::CamposDetalhe);
            if (const int modalidade = StrToIntDef(Trim(Copy(Linhas.at(i), cx400::Retorno::Modalidade.Posicao,
                                                              cx400::Retorno::Modalidade.Tamanho)), 0);
                modalidade != 0)
                ModalidadeToCarteira(modalidade);
        }

    const QString nome = Trim(Copy(header, 47, 30));
    const QString agencia = Copy(header, 27, 4);
    const QString codigoCedente = Trim(Copy(header, 31, 7));
    ValidarCedenteRetorno(agencia, codigoCedente, QString(), true);

    boleto.NumeroArquivo = StrToIntDef(Copy(header, 390, 5), 0);
    if (const TDateTime data = KitBancoCaixaCnab::LerData(header, 95, QStringLiteral("DDMMYY")); data != TDateTime())
        boleto.DataArquivo = data;
    if (boleto.LeCedenteRetorno) {
        TKitCedente& cedente = Cedente();
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.CodigoCedente = codigoCedente;
    }

    boleto.ListadeBoletos().Clear();
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (!cx400::LinhaDeTitulo(linha)) continue;
        cx400::LerTitulo(*this, linha, boleto.CriarTituloNaLista(int(i) + 1));
    }
}
