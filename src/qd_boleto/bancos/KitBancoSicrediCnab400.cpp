// Sicredi CNAB 400: the remittance records of a title (detail, message,
// informative, guarantor, second discount, PIX) and the return reader.
#include "KitBancoSicredi.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"
#include "KitCnabTexto.h"

#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreString.h>
#include <uAppCoreValidadores.h>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace KitBoletoUtil;

namespace KitBancoSicrediCnab400_impl {

using T = TKitTipoOcorrencia;

QString SemAcentos(const QString& Texto) { return KitCnabTexto::DobrarAcentos(Texto); }

// Before 2000 the bank reads the field as "no date".
QString DataOuZeros(TDateTime Data) {
    return Data < EncodeDate(2000, 1, 1) ? QStringLiteral("000000") : FormatDateTime(QStringLiteral("ddmmyy"), Data);
}

QString CodigoMovimento(T Tipo) {
    static constexpr std::pair<T, const char*> movimentos[] = {
        {T::RemessaBaixar, "02"},
        {T::RemessaConcederAbatimento, "04"},
        {T::RemessaCancelarAbatimento, "05"},
        {T::RemessaAlterarVencimento, "06"},
        {T::RemessaProtestar, "09"},
        {T::RemessaCancelarInstrucaoProtestoBaixa, "18"},
        {T::RemessaCancelarInstrucaoProtesto, "19"},
        {T::RemessaOutrasOcorrencias, "31"},
        {T::RemessaNegativacaoSerasa, "45"},
        {T::RemessaExcluirNegativacaoSerasa, "75"},
        {T::RemessaExcluirNegativacaoSerasaEBaixar, "76"},
    };
    for (const auto& [tipo, codigo] : movimentos)
        if (tipo == Tipo)
            return QString::fromLatin1(codigo);
    return QStringLiteral("01");
}

QString LetraEspecie(const QString& Especie) {
    static constexpr std::pair<const char*, char> especies[] = {
        {"DMI", 'A'}, {"DR", 'B'}, {"NP", 'C'}, {"NR", 'D'}, {"NS", 'E'}, {"RC", 'G'},
        {"LC", 'H'},  {"ND", 'I'}, {"DSI", 'J'}, {"OS", 'K'},
    };
    for (const auto& [sigla, letra] : especies)
        if (Especie == QLatin1String(sigla))
            return QString(QChar::fromLatin1(letra));
    return QStringLiteral("A");
}

// Instruction "06" and its days once the date is three or more days past
// due; "00" and no days otherwise. The days go to a numeric field of two
// digits, which refuses 100 or more instead of keeping two of them.
struct TInstrucaoDias {
    QString Instrucao;
    qint64 Dias;
};
TInstrucaoDias InstrucaoEDias(TDateTime Data, TDateTime Vencimento) {
    if (Data > TDateTime() && Data >= Vencimento + 3) return {QStringLiteral("06"), DiasEntre(Vencimento, Data)};
    return {QStringLiteral("00"), 0};
}

QString DefinirCodigoMora(TKitTitulo& Titulo) {
    const QString atual = Titulo.CodigoMora();
    QString candidato = atual;
    if (!atual.isEmpty() && QStringLiteral("12").contains(atual))
        candidato = QChar(64 + atual.toInt());
    QString codigo = candidato;
    if (candidato.isEmpty() || !QStringLiteral("AB").contains(candidato))
        codigo = Titulo.CodigoMoraJuros == cjTaxaMensal || Titulo.CodigoMoraJuros == cjTaxaDiaria ? QStringLiteral("B")
                                                                                                  : QStringLiteral("A");
    Titulo.SetCodigoMora(codigo);
    return Trim(Titulo.CodigoMora());
}

// The field is a day's interest: a monthly one goes as its thirtieth; a kind
// not given, as none.
int DiasDaMora(const TKitTitulo& Titulo) {
    switch (Titulo.CodigoMoraJuros) {
    case cjValorDia:
    case cjTaxaDiaria: return 1;
    case cjTaxaMensal:
    case cjValorMensal: return 30;
    default: return 0;
    }
}

// Installments are printed only on the bank's own slip.
QString Parcela(const TKitTitulo& Titulo, int Valor) {
    return !Titulo.ImpressaoTipoA && Valor >= 1 ? CnabNumero(Valor, 2, "Parcela") : CnabBrancos(2);
}

// The values every record of one title shares.
struct TTitulo400 {
    QString NossoNumero;   // digits
    QString Controle;      // 10 wide
    bool TipoA;
};

// Appends one record with its sequence number.
void Acrescentar(QStringList& Linhas, const QString& Registro) {
    Linhas.append(UpperCase(Registro + CnabNumero(Linhas.size() + 1, 6, "Nº Seqüencial do Registro")));
}

// Appends the record Nome of fields 1 to 394, numbered at 395.
void Acrescentar(QStringList& Linhas, const QString& Nome, std::vector<KitCnabRegistro::TCampoCnab> Campos) {
    Campos.push_back(KitCnabRegistro::Inteiro(395, 6, "Número Seqüencial", Linhas.size() + 1));
    Linhas.append(UpperCase(KitCnabRegistro::MontarRegistro(Nome, 400, Campos)));
}

// An informative record: four of the title's lines from Primeira on.
void Informativo(QStringList& Linhas, const TKitTitulo& Titulo, const TKitCedente& Cedente, const TTitulo400& D,
                 int Primeira) {
    using namespace KitCnabRegistro;
    const QStringList& info = Titulo.Informativo;
    const auto linha = [&](int Posicao, int i) -> std::array<TCampoCnab, 2> {
        return {Inteiro(Posicao, 2, "Número da Linha", Primeira + i + 1),
                Texto(Posicao + 2, 80, "Texto", info.value(Primeira + i))};
    };
    const auto l1 = linha(20, 0), l2 = linha(102, 1), l3 = linha(184, 2), l4 = linha(266, 3);
    Acrescentar(Linhas, QStringLiteral("Informativo"),
                {Fixo(1, 2, "Identificação", QStringLiteral("5E")),
                 Fixo(3, 5, "Código do Beneficiário", PadLeft(Cedente.CodigoCedente, 5)),
                 Fixo(8, 10, "Seu Número ou Nosso Número", D.TipoA ? D.Controle : PadLeft(D.NossoNumero, 10)),
                 Brancos(18, 1), Fixo(19, 1, "Tipo de Impressão", Primeira == 0 && !D.TipoA ? QStringLiteral("C") : QStringLiteral("A")),
                 l1[0], l1[1], l2[0], l2[1], l3[0], l3[1], l4[0], l4[1], Brancos(348, 47)});
}

bool AvalistaCompleto(const TKitSacadoAvalista& A) {
    for (const QString* campo : {&A.NomeAvalista, &A.CNPJCPF, &A.Logradouro, &A.CEP, &A.UF, &A.Cidade})
        if (Trim(*campo).isEmpty())
            return false;
    return true;
}

// ---- Return reading --------------------------------------------------------------

namespace rt = KitBancoSicrediRetorno;

// The title's value and the amount paid are always sent; the bank may leave
// the other amounts blank (read as 0), never signed or with letters.
// The return detail (record 1) as the bank's layout declares it.
namespace Retorno {
// A field not declared here is where the common layout has it.
using namespace KitCnabLeitura::Detalhe400;
using KitCnabLeitura::TCampoRetorno;
using enum KitCnabRegistro::TTipoCampoCnab;
constexpr TCampoRetorno Carteira{14, 1, "Tipo de Cobrança", tcnCodigo};
constexpr TCampoRetorno NossoNumero{48, 9, "Nosso Número", tcnCodigo};
constexpr TCampoRetorno Especie{175, 1, "Espécie de Documento", tcnCodigo};
constexpr TCampoRetorno DataCredito{329, 8, "Data Prevista para Lançamento", tcnData};
}  // namespace Retorno

using KitCnabLeitura::Numerico;
constexpr KitCnabLeitura::TCampoNumerico Valores[] = {Numerico(Retorno::ValorTitulo), Numerico(Retorno::Pago)};
constexpr KitCnabLeitura::TCampoRetorno OutrosValores[] = {Retorno::Despesas, Retorno::OutrasDespesas,
                                                           Retorno::Abatimento, Retorno::Desconto,
                                                           Retorno::Juros, Retorno::OutrosCreditos};

// Everything that could refuse the file, before anything changes.
void ConferirRetorno(const QStringList& Linhas) {
    // Record 8 carries the title's PIX.
    KitCnabLeitura::ConferirRetorno400(Linhas, Valores, QStringLiteral("um retorno CNAB 400 do Sicredi"),
                                       QStringLiteral("1"), QStringLiteral("8"));
    static constexpr KitCnabLeitura::TCampoData datas[] = {
        {'0', {95, 8, "Data de Gravação", "YYYYMMDD"}},
        {'1', KitCnabLeitura::Numerico(Retorno::DataOcorrencia, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(Retorno::Vencimento, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(Retorno::DataCredito, "YYYYMMDD")},
    };
    KitCnabLeitura::ConferirDatas(Linhas, datas, QStringLiteral("um retorno CNAB 400 do Sicredi"));
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        // A PIX record completes the title just before it and holds its QR
        // code, whose EMV text always opens with its format indicator
        // "000201": anything else is a title whose type was damaged, read as
        // a complement it would vanish and overwrite its neighbour's PIX.
        if (linha.startsWith(u'8')) {
            if (!Linhas.at(i - 1).startsWith(u'1'))
                KitCnabLeitura::RecusarLinha(int(i) + 1, 1,
                                             QStringLiteral("o registro PIX (tipo 8) não vem logo depois do registro "
                                                            "do seu título (tipo 1)"),
                                             QStringLiteral("um retorno CNAB 400 do Sicredi"));
            if (Copy(linha, 135, 6) != u"000201")
                KitCnabLeitura::RecusarLinha(int(i) + 1, 135,
                                             QStringLiteral("o campo EMV do QR Code (posições 135 a 390) do registro "
                                                            "PIX (tipo 8) traz \"%1\", que não é um BR Code "
                                                            "(começa por \"000201\"): pode ser o "
                                                            "registro de um título com o tipo alterado")
                                                 .arg(Copy(linha, 135, 6)),
                                             QStringLiteral("um retorno CNAB 400 do Sicredi"));
        }
        if (!linha.startsWith(u'1')) continue;
        rt::Numero(linha, int(i) + 1, Retorno::Ocorrencia.Posicao, Retorno::Ocorrencia.Tamanho);
        for (const auto& campo : OutrosValores) rt::Numero(linha, int(i) + 1, campo.Posicao, campo.Tamanho);
    }
}

// Checked before any title is read: blanks read 0.
Currency Valor(const QString& Linha, const KitCnabLeitura::TCampoRetorno& Campo) {
    return KitCnabLeitura::Valor(Linha, Campo.Posicao, Campo.Tamanho);
}

QString Texto(const QString& Linha, const KitCnabLeitura::TCampoRetorno& Campo) {
    return Copy(Linha, Campo.Posicao, Campo.Tamanho);
}

// The bank's species letters back to the system's species.
void LerEspecie(TKitTitulo& Titulo, const QString& Letra) {
    static constexpr std::pair<const char*, const char*> especies[] = {
        {"", "OS"},  {"K", "OS"},  {"A", "DMI"}, {"B", "DR"}, {"C", "NP"}, {"D", "NR"},
        {"E", "NS"}, {"G", "RC"}, {"H", "LC"},  {"I", "ND"}, {"J", "DSI"},
    };
    for (const auto& [letra, especie] : especies)
        if (Letra == QLatin1String(letra)) {
            Titulo.EspecieDoc = QString::fromLatin1(especie);
            return;
        }
}

void AcrescentarMotivo(TKitTitulo& Titulo, const QString& Codigo, const QString& Descricao) {
    Titulo.MotivoRejeicaoComando.append(Codigo);
    Titulo.DescricaoMotivoRejeicaoComando.append(Descricao);
}

void LerTitulo(TKitBancoSicredi& Banco, const QString& Linha, TKitTitulo& T) {
    namespace R = Retorno;
    T.SetCarteira(Texto(Linha, R::Carteira));
    const bool carteiraSimples = T.Carteira() == u"1" || T.Carteira() == u"A";
    T.SetNossoNumero(carteiraSimples ? Banco.ExtrairNossoNumeroRetorno(Linha) : Texto(Linha, R::NossoNumero));
    const int ocorrencia = StrToIntDef(Trim(Texto(Linha, R::Ocorrencia)), 0);
    T.OcorrenciaOriginal.Tipo = Banco.CodigoOcorrenciaToTipo(ocorrencia);
    T.DataOcorrencia = KitCnabLeitura::Data(Linha, R::DataOcorrencia.Posicao, QStringLiteral("DDMMYY"));
    T.SeuNumero = Trim(Texto(Linha, R::NumeroDocumento));
    T.NumeroDocumento = T.SeuNumero;
    if (carteiraSimples) {
        T.SetVencimento(KitCnabLeitura::Data(Linha, R::Vencimento.Posicao, QStringLiteral("DDMMYY")));
        LerEspecie(T, Trim(Texto(Linha, R::Especie)));
        T.ValorDespesaCobranca = Valor(Linha, R::Despesas);
        T.ValorOutrasDespesas = Valor(Linha, R::OutrasDespesas);
    }
    T.SetValorDocumento(Valor(Linha, R::ValorTitulo));
    T.ValorAbatimento = Valor(Linha, R::Abatimento);
    T.ValorDesconto = Valor(Linha, R::Desconto);
    T.ValorRecebido = Valor(Linha, R::Pago);
    T.ValorMoraJuros = KitCnabLeitura::Centavos(StrToInt64Def(Trim(Texto(Linha, R::Juros)), 0));
    T.ValorOutrosCreditos = Valor(Linha, R::OutrosCreditos);

    if (ocorrencia == 19) {
        const QString aceite = Texto(Linha, R::Aceite);
        AcrescentarMotivo(T, aceite, aceite == u"A" ? QStringLiteral("A - Aceito") : QStringLiteral("D - Desprezado"));
    } else {
        const int motivos = carteiraSimples ? 5 : 1;
        for (int i = 0; i < motivos; ++i) {
            const QString motivo = Copy(Linha, 319 + 2 * i, 2);
            if (i > 0 && (motivo == u"00" || Trim(motivo).isEmpty()))
                continue;
            AcrescentarMotivo(T, motivo, Banco.CodigoMotivoToDescricao(T.OcorrenciaOriginal.Tipo, motivo));
        }
    }
    if (StrToInt64Def(Texto(Linha, R::DataCredito), 0) > 0)
        T.DataCredito = KitCnabLeitura::Data(Linha, R::DataCredito.Posicao, QStringLiteral("YYYYMMDD"));
}

} // namespace KitBancoSicrediCnab400_impl

namespace sicredi400 = KitBancoSicrediCnab400_impl;

void TKitBancoSicredi::GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    sicredi400::Acrescentar(
        Linhas, QStringLiteral("Header"),
        {Fixo(1, 26, "Identificação do Arquivo", QStringLiteral("01REMESSA01COBRANCA       ")),
         Fixo(27, 5, "Código do Beneficiário", PadLeft(cedente.CodigoCedente, 5)),
         Digitos(32, 14, "CPF/CNPJ do Beneficiário", cedente.CNPJCPF()), Brancos(46, 31), Inteiro(77, 3, "Banco", 748),
         Texto(80, 15, "Nome do Banco", QStringLiteral("SICREDI")),
         Fixo(95, 8, "Data de Gravação", FormatDateTime(QStringLiteral("yyyymmdd"), Now())), Brancos(103, 8),
         Inteiro(111, 7, "Número da Remessa", NumeroRemessa), Brancos(118, 273),
         Fixo(391, 4, "Versão do Sistema", QStringLiteral("2.00"))});
}

void TKitBancoSicredi::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    using T = TKitTipoOcorrencia;
    const TKitCedente& cedente = Cedente();
    const T tipo = Titulo.OcorrenciaOriginal.Tipo;
    const QString movimento = sicredi400::CodigoMovimento(tipo);
    // Nothing on the title carries an alteration kind yet: the first kind,
    // the one a new occurrence starts with.
    const TKitTipoAlteracao alteracaoPadrao = 0;
    const QString alteracao = tipo == T::RemessaOutrasOcorrencias ? TipoAlteracaoToCodigo(alteracaoPadrao)
                                                                  : QStringLiteral(" ");
    const QString emissao =
        cedente.ResponEmissao != tbCliEmite || Titulo.EmitidoPeloBanco ? QStringLiteral("A") : QStringLiteral("B");
    const sicredi400::TInstrucaoDias protesto = sicredi400::InstrucaoEDias(Titulo.DataProtesto(), Titulo.Vencimento());
    const sicredi400::TInstrucaoDias negativacao = sicredi400::InstrucaoEDias(Titulo.DataNegativacao(), Titulo.Vencimento());
    const QString cnpjSacado = SomenteNumeros(Titulo.Sacado.CNPJCPF);
    const QString tipoSacado = cnpjSacado.size() > 11 ? QStringLiteral("2") : QStringLiteral("1");
    Titulo.EspecieDoc = sicredi400::LetraEspecie(Titulo.EspecieDoc);
    const QString aceite = Titulo.Aceite == acSim ? QStringLiteral("S") : QStringLiteral("N");
    const QString codigoMora = sicredi400::DefinirCodigoMora(Titulo);
    // "B" a rate, "A" money.
    const bool jurosEmTaxa = codigoMora == u"B";
    ConferirMoraJuros(161, "Juros por Dia", Titulo, jurosEmTaxa);
    const int diasMora = sicredi400::DiasDaMora(Titulo);
    const KitCnabRegistro::TCampoCnab jurosDia =
        jurosEmTaxa
            ? KitCnabRegistro::Taxa(161, 13, "Juros por Dia", diasMora ? Titulo.TaxaMoraJuros / diasMora : 0)
            : KitCnabRegistro::ValorJuros(161, 13, "Juros por Dia",
                                          Titulo.CodigoMoraJuros == cjValorMensal ? JurosPorDia(161, "Juros por Dia", Titulo)
                                          : diasMora ? DividirPorTaxa(Titulo.ValorMoraJuros, diasMora, TRegraDinheiro::ABNT)
                                                     : Currency());
    const QString codigoDesconto = TipoDescontoToCodigo(Titulo.TipoDesconto);
    const QString emitido = Titulo.EmitidoPeloBanco ? QStringLiteral("S") : QStringLiteral("N");

    const QString controle = Titulo.SeuNumero.isEmpty() ? Titulo.NumeroDocumento : Titulo.SeuNumero;
    const sicredi400::TTitulo400 d{DigitosNossoNumero(Titulo), PadRight(controle, 10),
                                   StrToIntDef(cedente.Modalidade, 1) == 1};
    const bool tipoA = d.TipoA;
    const QString parcelas = sicredi400::Parcela(Titulo, Titulo.Parcela()) + sicredi400::Parcela(Titulo, Titulo.TotalParcelas);
    const TKitSacado& sacado = Titulo.Sacado;
    const TKitSacadoAvalista& avalista = sacado.SacadoAvalista;
    const QString cnpjAvalista = SomenteNumeros(avalista.CNPJCPF);
    const bool comPix = !cedente.PIX.Chave.isEmpty();

    const QString endereco = tipoA ? QStringList{sacado.Logradouro, sacado.Numero, sacado.Bairro, sacado.Cidade, sacado.UF}
                                         .join(u',')
                                   : QStringList{sacado.Logradouro, sacado.Numero, sacado.Bairro}.join(u',');
    const auto letra = [](bool Condicao, char Sim, char Nao) { return QString(QLatin1Char(Condicao ? Sim : Nao)); };
    using namespace KitCnabRegistro;
    // Modality 1 (simple, "A") and the others ("C") differ at 57 to 78, in
    // the protest, negativation and rebate fields and from 335 on.
    std::vector<TCampoCnab> campos{
        Inteiro(1, 1, "Identificação", 1), Fixo(2, 1, "Tipo de Cobrança", letra(tipoA, 'A', 'C')),
        Fixo(3, 1, "Tipo de Carteira", letra(tipoA, 'A', ' ')),
        Fixo(4, 1, "Tipo de Impressão", letra(Titulo.ImpressaoTipoA, 'A', 'B')), Brancos(5, 1),
        Fixo(6, 1, "Tipo de Moeda", letra(comPix, 'H', ' ')), Brancos(7, 10), Fixo(17, 1, "Tipo de Desconto", QStringLiteral("A")),
        Fixo(18, 1, "Código do Desconto", PadRight(codigoDesconto, 1)), Fixo(19, 1, "Tipo de Juros", PadRight(codigoMora, 1)),
        Brancos(20, 28), Fixo(48, 9, "Nosso Número", PadLeft(d.NossoNumero, 9))};
    if (tipoA)
        campos.insert(campos.end(),
                      {Brancos(57, 6), Fixo(63, 8, "Data da Instrução", FormatDateTime(QStringLiteral("yyyymmdd"), Now())),
                       Fixo(71, 1, "Campo Alterado", alteracao), Fixo(72, 1, "Postagem", emitido), Brancos(73, 1),
                       Fixo(74, 1, "Emissão do Boleto", emissao), Fixo(75, 4, "Parcelas", parcelas)});
    else
        campos.insert(campos.end(), {Fixo(57, 2, "Tipo de Cobrança", QStringLiteral(" B")), Brancos(59, 13),
                                     Fixo(72, 1, "Postagem", emitido), Brancos(73, 2), Fixo(75, 4, "Parcelas", parcelas)});
    campos.insert(
        campos.end(),
        {Brancos(79, 4), Zeros(83, 10, "Valor por Dia de Antecipação"),
         Taxa(93, 4, "Percentual de Multa", PercentualMultaExato(93, "Percentual de Multa", Titulo)), Brancos(97, 12),
         Fixo(109, 2, "Instrução", movimento), Fixo(111, 10, "Seu Número", d.Controle),
         Fixo(121, 6, "Vencimento", FormatDateTime(QStringLiteral("ddmmyy"), Titulo.Vencimento())),
         Valor(127, 13, "Valor do Título", Titulo.ValorDocumento()), Brancos(140, 9),
         Fixo(149, 1, "Espécie", PadRight(Titulo.EspecieDoc, 1)), Fixo(150, 1, "Aceite", tipoA ? aceite : QStringLiteral(" ")),
         Fixo(151, 6, "Data de Emissão", FormatDateTime(QStringLiteral("ddmmyy"), Titulo.DataDocumento)),
         tipoA ? Fixo(157, 2, "Instrução de Protesto", protesto.Instrucao) : Brancos(157, 2, "Instrução de Protesto"),
         tipoA ? Inteiro(159, 2, "Dias para Protesto", protesto.Dias) : Brancos(159, 2, "Dias para Protesto"),
         jurosDia,
         Fixo(174, 6, "Data do Desconto", sicredi400::DataOuZeros(Titulo.DataDesconto)),
         Valor(180, 13, "Desconto", Titulo.ValorDesconto),
         tipoA ? Fixo(193, 2, "Instrução de Negativação", negativacao.Instrucao) : Brancos(193, 2, "Instrução de Negativação"),
         tipoA ? Inteiro(195, 2, "Dias para Negativação", negativacao.Dias) : Brancos(195, 2, "Dias para Negativação"),
         Zeros(197, 9, "Uso do Sicredi"),
         tipoA ? Valor(206, 13, "Abatimento", Titulo.ValorAbatimento) : Zeros(206, 13, "Abatimento"),
         Fixo(219, 1, "Tipo de Pessoa do Pagador", tipoSacado), Fixo(220, 1, "Zero", letra(tipoA, '0', ' ')),
         Fixo(221, 14, "CPF/CNPJ do Pagador", PadLeft(cnpjSacado, 14)),
         Texto(235, 40, "Nome do Pagador", sicredi400::SemAcentos(sacado.NomeSacado)),
         Texto(275, 40, "Endereço do Pagador", sicredi400::SemAcentos(endereco)), Zeros(315, 5, "Código do Pagador"),
         Zeros(320, 6, "Uso do Sicredi"), Brancos(326, 1), Texto(327, 8, "CEP do Pagador", SomenteNumeros(sacado.CEP))});
    if (tipoA)
        campos.insert(campos.end(),
                      {Zeros(335, 5, "Código do Sacador/Avalista"),
                       Fixo(340, 14, "CPF/CNPJ do Sacador/Avalista",
                            cnpjAvalista.isEmpty() ? CnabBrancos(14) : PadLeft(cnpjAvalista, 14)),
                       Texto(354, 41, "Nome do Sacador/Avalista", sicredi400::SemAcentos(avalista.NomeAvalista))});
    else
        campos.insert(campos.end(), {Texto(335, 25, "Cidade do Pagador", sicredi400::SemAcentos(sacado.Cidade)),
                                     Texto(360, 2, "UF do Pagador", sacado.UF), Zeros(362, 5, "Uso do Sicredi"),
                                     Brancos(367, 28)});
    sicredi400::Acrescentar(Linhas, QStringLiteral("Detalhe"), std::move(campos));

    const QString nossoNumero15 = PadLeft(d.NossoNumero, 15, u' ');
    if (!Titulo.Mensagem.isEmpty() && tipo != T::RemessaBaixar) {
        const QStringList& m = Titulo.Mensagem;
        sicredi400::Acrescentar(
            Linhas, QStringLiteral("Mensagem"),
            {Inteiro(1, 1, "Identificação", 2), Brancos(2, 11), Fixo(13, 9, "Nosso Número", PadLeft(d.NossoNumero, 9)),
             Texto(22, 80, "Mensagem 1", m.value(0)), Texto(102, 80, "Mensagem 2", m.value(1)),
             Texto(182, 80, "Mensagem 3", m.value(2)), Texto(262, 80, "Mensagem 4", m.value(3)),
             Fixo(342, 10, "Seu Número", d.Controle), Brancos(352, 43)});
    }
    if (!Titulo.Informativo.isEmpty())
        sicredi400::Informativo(Linhas, Titulo, cedente, d, 0);
    if (Titulo.Informativo.size() > 4)
        sicredi400::Informativo(Linhas, Titulo, cedente, d, 4);
    if (sicredi400::AvalistaCompleto(avalista)) {
        const QString enderecoAvalista =
            QStringList{avalista.Logradouro, avalista.Numero, avalista.Bairro, avalista.Complemento}.join(u',');
        sicredi400::Acrescentar(
            Linhas, QStringLiteral("Sacador/Avalista"),
            {Inteiro(1, 1, "Identificação", 6), Fixo(2, 15, "Nosso Número", nossoNumero15),
             Fixo(17, 10, "Seu Número", d.Controle), Zeros(27, 5, "Código do Sacador/Avalista"),
             Fixo(32, 14, "CPF/CNPJ do Sacador/Avalista", PadLeft(cnpjAvalista, 14)),
             Texto(46, 41, "Nome do Sacador/Avalista", sicredi400::SemAcentos(avalista.NomeAvalista)),
             Texto(87, 45, "Endereço do Sacador/Avalista", sicredi400::SemAcentos(enderecoAvalista)),
             Texto(132, 20, "Cidade do Sacador/Avalista", sicredi400::SemAcentos(avalista.Cidade)),
             Texto(152, 8, "CEP do Sacador/Avalista", SomenteNumeros(avalista.CEP)), Texto(160, 2, "UF do Sacador/Avalista", avalista.UF),
             Brancos(162, 233)});
    }
    if (Titulo.ValorDesconto2 > Currency() && Titulo.DataDesconto2 > TDateTime())
        sicredi400::Acrescentar(
            Linhas, QStringLiteral("Desconto"),
            {Inteiro(1, 1, "Identificação", 7), Fixo(2, 15, "Nosso Número", nossoNumero15),
             Fixo(17, 10, "Seu Número", d.Controle), Fixo(27, 14, "CPF/CNPJ do Pagador", PadLeft(cnpjSacado, 14)),
             Fixo(41, 14, "CPF/CNPJ do Sacador/Avalista", PadLeft(cnpjAvalista, 14)),
             Fixo(55, 6, "Data do Segundo Desconto", sicredi400::DataOuZeros(Titulo.DataDesconto2)),
             Valor(61, 13, "Segundo Desconto", Titulo.ValorDesconto2), Zeros(74, 6, "Data do Terceiro Desconto"),
             Zeros(80, 13, "Terceiro Desconto"), Brancos(93, 302)});
    if (comPix)
        sicredi400::Acrescentar(
            Linhas, QStringLiteral("Pix"),
            {Inteiro(1, 1, "Identificação", 8), Texto(2, 15, "Nosso Número", d.NossoNumero),
             Fixo(17, 2, "Tipo de Cobrança", QStringLiteral(" H")), Brancos(19, 12), Fixo(31, 10, "Seu Número", d.Controle),
             Fixo(41, 35, "TxId", PadLeft(Titulo.QrCode().TxId, 35, u' ')), Brancos(76, 319)});
}

void TKitBancoSicredi::GerarRegistroTrailler400(QStringList& Linhas) {
    using namespace KitCnabRegistro;
    sicredi400::Acrescentar(Linhas, QStringLiteral("Trailer"),
                            {Fixo(1, 5, "Identificação", QStringLiteral("91748")),
                             Fixo(6, 5, "Código do Beneficiário", PadLeft(Cedente().CodigoCedente, 5)), Brancos(11, 384)});
}

void TKitBancoSicredi::LerRetorno400(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    if (StrToIntDef(Copy(header, 77, 3), -1) != 748)
        throw Exception(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);
    const QString cnpjcpf = Trim(Copy(header, 32, 14));
    const QString codigo = Trim(Copy(header, 27, 5));
    TKitCedente& cedente = Cedente();
    if (!boleto.LeCedenteRetorno && codigo != SomenteNumeros(cedente.CodigoCedente))
        throw Exception(QStringLiteral("Agencia\\Conta do arquivo inválido"));
    sicredi400::ConferirRetorno(Linhas);

    boleto.NumeroArquivo = StrToIntDef(Copy(header, 111, 7), 0);
    boleto.DataArquivo = KitCnabLeitura::Data(header, 95, QStringLiteral("YYYYMMDD"));
    cedente.SetTipoInscricao(pJuridica);
    if (cnpjcpf.left(10) != QString(10, u'0')) {
        QString numero = cnpjcpf;
        // A CPF comes zero-filled in the CNPJ's place.
        if (!TCNPJ::EhValido(cnpjcpf, true)) {
            numero = Copy(cnpjcpf, 4, 11);
            cedente.SetTipoInscricao(pFisica);
        }
        try {
            cedente.SetCNPJCPF(numero);
        } catch (const uAppCore::EValidationError&) {
            // A file with a bad number still names its assignor; keep ours.
        }
    }
    cedente.CodigoCedente = codigo;

    boleto.ListadeBoletos().Clear();
    // The readers' own-number maximum while they run, the bank's 5 after.
    const TKitTamanhoNossoNumLeitura maximo(*this, 9, 5);
    TKitTitulo* titulo = nullptr;
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (linha.startsWith(u'1')) {
            titulo = &boleto.CriarTituloNaLista(int(i) + 1);
            sicredi400::LerTitulo(*this, linha, *titulo);
        } else if (linha.startsWith(u'8') && titulo) {
            TKitBoletoPIXQRCode& pix = titulo->QrCode();
            pix.EMV = Copy(linha, 135, 256);
            pix.TxId = Copy(linha, 21, 35);
            pix.Url = Copy(linha, 57, 77);
        }
    }
}
