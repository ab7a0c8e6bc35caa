// Banco do Brasil CNAB 400: remittance records and the two return readers
// (agreements of 6 and of 7 digits place the own number differently).
#include "KitBancoBrasil.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

#include <algorithm>
#include <vector>

using namespace KitBoletoUtil;

namespace KitBancoBrasilCnab400_impl {

// Instruction codes are two digits; an empty one is "00".
QString Par(const QString& Codigo) { return PadLeft(Codigo, 2); }

// Last characters of a field, zero-filled when it is shorter.
QString Final(const QString& Texto, int Tamanho) { return PadLeft(Texto.right(Tamanho), Tamanho); }

QString CodigoMovimento(TKitTipoOcorrencia Tipo) {
    using T = TKitTipoOcorrencia;
    switch (Tipo) {
        case T::RemessaBaixar:
            return QStringLiteral("02");
        case T::RemessaConcederAbatimento:
            return QStringLiteral("04");
        case T::RemessaCancelarAbatimento:
            return QStringLiteral("05");
        case T::RemessaConcederDesconto:
            return QStringLiteral("31");
        case T::RemessaCancelarDesconto:
            return QStringLiteral("32");
        case T::RemessaAlterarVencimento:
            return QStringLiteral("06");
        case T::RemessaProtestar:
            return QStringLiteral("09");
        case T::RemessaCancelarInstrucaoProtestoBaixa:
        case T::RemessaCancelarInstrucaoProtesto:
            return QStringLiteral("10");
        case T::RemessaDispensarJuros:
            return QStringLiteral("11");
        case T::RemessaAlterarNomeEnderecoSacado:
            return QStringLiteral("12");
        case T::RemessaAlterarNumeroControle:
            return QStringLiteral("08");
        case T::RemessaAlterarControleParticipante:
            return QStringLiteral("07");
        case T::RemessaAlterarModalidade:
            return QStringLiteral("40");
        case T::RemessaDispensarCobrancaDeMulta:
            return QStringLiteral("36");
        case T::RemessaAlterarPrazoLimiteDeRecebimento:
            return QStringLiteral("39");
        case T::RemessaDispensarPrazoLimiteDeRecebimento:
            return QStringLiteral("38");
        default:
            return QStringLiteral("01");
    }
}

QString CodigoEspecie(const QString& Especie) {
    static constexpr std::pair<const char*, const char*> especies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"}, {"DS", "12"}, {"ND", "13"},
    };
    for (const auto& [sigla, codigo] : especies)
        if (Especie == QLatin1String(sigla)) return QString::fromLatin1(codigo);
    return QStringLiteral("00");
}

QString VariacaoCarteira(int Carteira, TKitCaracTitulo Carac) {
    if (Carteira != 11 && Carteira != 17) return CnabBrancos(5);
    switch (Carac) {
        case tcVinculada:
            return QStringLiteral("02VIN");
        case tcDescontada:
            return QStringLiteral("04DSC");
        case tcVendor:
            return QStringLiteral("08VDR");
        default:
            return CnabBrancos(5);
    }
}

bool FimDeSemana(TDateTime Data) {
    const int dia = DayOfWeek(Data);
    return dia == 1 || dia == 7;
}

// Mondays to Fridays after De up to and including Ate.
int DiasUteis(TDateTime De, TDateTime Ate) {
    int dias = 0;
    for (qint64 d = Trunc(De) + 1; d <= Trunc(Ate); ++d)
        if (!FimDeSemana(TDateTime(double(d)))) ++dias;
    return dias;
}

// Limit-days text: days from the due date to the later of the payment limit
// and the write-off date.
QString DiasLimite(const TKitTitulo& Titulo, const QString& Movimento) {
    const TDateTime limite = std::max(Titulo.DataLimitePagto, Titulo.DataBaixa);
    if ((Movimento == u"01" || Movimento == u"39") && limite > Titulo.Vencimento())
        return CnabNumero(DiasEntre(Titulo.Vencimento(), limite), 3, "Dias para Recebimento");
    return CnabBrancos(3);
}

QString TextoAvalista(const TKitTitulo& Titulo) {
    const TKitSacadoAvalista& avalista = Titulo.Sacado.SacadoAvalista;
    QString texto;
    if (!Trim(avalista.CNPJCPF).isEmpty()) {
        texto = avalista.Pessoa == pJuridica
                    ? avalista.NomeAvalista.left(21) + QStringLiteral(" CNPJ") + avalista.CNPJCPF
                    : avalista.NomeAvalista.left(25) + QStringLiteral(" CPF") + avalista.CNPJCPF;
    }
    if (!Titulo.Mensagem.isEmpty() && !Titulo.Mensagem.join(QString()).isEmpty()) texto = Titulo.Mensagem.first();
    return texto;
}

struct TInstrucoes {
    QString Campo;         // positions 157-160
    QString Dias;          // positions 392-393 before zero-filling
    QString DataDesconto;  // positions 174-179
};

// The protest instructions and days as the bank wants them; the title keeps
// the instructions it ends with.
TInstrucoes MontarInstrucoes(TKitTitulo& Titulo, const QString& Movimento) {
    QString& i1 = Titulo.Instrucao1;
    QString& i2 = Titulo.Instrucao2;
    if (i1 == u"00") i1.clear();
    if (i2 == u"00") i2.clear();
    i1 = Trim(i1);
    i2 = Trim(i2);
    if ((!i1.isEmpty() || !i2.isEmpty()) && i1 == i2)
        throw Exception(QStringLiteral("A Instrução1 não pode ser igual a Instrução2."));
    const auto zerarProtesto = [&] {
        if (i1 == u"06") i1 = QStringLiteral("00");
        if (i2 == u"06") i2 = QStringLiteral("00");
    };

    TInstrucoes r{Par(i1) + Par(i2), QString(), QString()};
    if (i1 == u"88" || i2 == u"88") {
        zerarProtesto();
        r.Dias = IntToStr(Titulo.DiasDeProtesto());
        r.Campo = Par(i1) + Par(i2);
    } else {
        const TDateTime vencimento = Titulo.Vencimento();
        const TDateTime protesto = Titulo.DataProtesto();
        if (protesto != TDateTime() && protesto > vencimento) {
            r.Dias = CnabBrancos(2);
            const int corridos = DiasEntre(vencimento, protesto);
            const bool diasCorridos = Titulo.TipoDiasProtesto() == diCorridos;
            const int prazo = diasCorridos ? corridos : DiasUteis(vencimento, protesto);
            const QString protestar = QStringLiteral("06");
            const auto livreOu = [](const QString& I, const QString& Codigo) { return I.isEmpty() || I == Codigo; };
            if (prazo >= 3 && prazo <= 5) {
                const QString q = Par(IntToStr(prazo));
                if (livreOu(i1, q))
                    r.Campo = q + (i2 == q ? QStringLiteral("00") : Par(i2));
                else if (livreOu(i2, q))
                    r.Campo = Par(i1) + q;
            } else {
                if (livreOu(i1, protestar))
                    r.Campo = protestar + (i2 == protestar ? QStringLiteral("00") : Par(i2));
                else if (livreOu(i2, protestar))
                    r.Campo = Par(i1) + protestar;
                r.Dias = IntToStr(corridos);
            }
            if (diasCorridos && corridos > 5 && (livreOu(i1, protestar) || livreOu(i2, protestar))) {
                // Both checks run in turn: with no instructions the second wins.
                if (livreOu(i1, protestar)) r.Campo = protestar + Par(i2);
                if (livreOu(i2, protestar) && i1 != protestar) r.Campo = Par(i1) + QStringLiteral("06");
                r.Dias = IntToStr(corridos);
            }
        } else if (Movimento != u"02") {
            r.Dias = CnabBrancos(2);
        }
        static constexpr int diasDeProtesto[] = {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45};
        const auto emDias = [](const QString& I) {
            return std::ranges::find(diasDeProtesto, StrToIntDef(I, 0)) != std::end(diasDeProtesto);
        };
        if (emDias(i1) || emDias(i2)) {
            zerarProtesto();
            r.Dias = CnabBrancos(2);
            r.Campo = Par(i1) + Par(i2);
        }
    }
    r.DataDesconto = QStringLiteral("000000");
    if (Titulo.ValorDesconto > Currency())
        r.DataDesconto =
            Titulo.DataDesconto <= EncodeDate(2000, 1, 1) ? QStringLiteral("777777") : CnabData6(Titulo.DataDesconto);
    if (Movimento == u"39") {
        i1 = QStringLiteral("00");
        i2 = QStringLiteral("00");
        r.Campo = QStringLiteral("0000");
        r.DataDesconto = DiasLimite(Titulo, Movimento) + QStringLiteral("000");
    }
    return r;
}

// ---- Return reading --------------------------------------------------------------

// The return details (record 1 of 6-digit agreements, 7 of 7-digit ones) as
// the bank's layout declares them; where the two differ, the record names
// its own field.
namespace Retorno {
// A field not declared here is where the common layout has it.
using namespace KitCnabLeitura::Detalhe400;
using KitCnabLeitura::TCampoRetorno;
using enum KitCnabRegistro::TTipoCampoCnab;
constexpr TCampoRetorno SeuNumero6{38, 25, "Número de Controle do Participante", tcnCodigo};
constexpr TCampoRetorno SeuNumero7{39, 25, "Número de Controle do Participante", tcnCodigo};
constexpr TCampoRetorno NossoNumero6{63, 11, "Nosso Número", tcnNumero};
constexpr TCampoRetorno NossoNumeroCurto6{69, 5, "Nosso Número", tcnNumero};
constexpr TCampoRetorno NossoNumero7{71, 10, "Nosso Número", tcnNumero};
constexpr TCampoRetorno TipoCobranca7{81, 1, "Tipo de Cobrança", tcnCodigo};
constexpr TCampoRetorno Motivo6{81, 2, "Natureza do Recebimento", tcnCodigo};
constexpr TCampoRetorno Motivo7{87, 2, "Natureza do Recebimento", tcnCodigo};
constexpr TCampoRetorno Carteira{107, 2, "Carteira", tcnNumero};
constexpr TCampoRetorno DataCredito{176, 6, "Data do Crédito", tcnData};
constexpr TCampoRetorno Despesas{182, 7, "Despesa de Cobrança", tcnValor};
}  // namespace Retorno

struct TLeitor400 {
    int MaximoNossoNumero;
    const char* TiposAceitos;
    KitCnabLeitura::TCampoRetorno SeuNumero;
    KitCnabLeitura::TCampoRetorno Motivo;
    int PosicaoConvenio;
    int TamanhoConvenio;
    bool Convenio7;
};

constexpr TLeitor400 Leitor6{11, "1", Retorno::SeuNumero6, Retorno::Motivo6, 41, 6, false};
constexpr TLeitor400 Leitor7{20, "71", Retorno::SeuNumero7, Retorno::Motivo7, 150, 7, true};

// The reader's own checks name the bank in their messages.
const QString Arquivo = QStringLiteral("um retorno CNAB 400 do Banco do Brasil");

// A numeric field: blanks count as 0, anything else that is not a digit
// refuses the file.
qint64 LerNumero(const QString& Linha, int Linha1, int Posicao, int Tamanho, const char* Campo) {
    return KitCnabLeitura::LerNumero(Linha, Linha1, Posicao, Tamanho, Campo, Arquivo);
}

Currency LerValor(const QString& Linha, int Linha1, int Posicao, int Tamanho, const char* Campo) {
    return Currency::FromUnits(LerNumero(Linha, Linha1, Posicao, Tamanho, Campo) * 100);
}

TDateTime LerData(const QString& Linha, int Posicao) {
    return KitCnabLeitura::Data(Linha, Posicao, QStringLiteral("DDMMYY"));
}

void ConferirTamanho(const QString& Linha, int Linha1) {
    KitCnabLeitura::ConferirTamanho(Linha, Linha1, 400, QStringLiteral("um retorno CNAB 400"));
}

using KitCnabLeitura::TCampoNumerico;


using KitCnabLeitura::Numerico;
constexpr TCampoNumerico CamposNumericos[] = {Numerico(Retorno::Carteira), Numerico(Retorno::Ocorrencia)};

constexpr TCampoNumerico Valores[] = {
    Numerico(Retorno::ValorTitulo), Numerico(Retorno::Despesas), Numerico(Retorno::OutrasDespesas),
    Numerico(Retorno::IOF),         Numerico(Retorno::Abatimento), Numerico(Retorno::Desconto),
    Numerico(Retorno::Pago),        Numerico(Retorno::Juros),    Numerico(Retorno::OutrosCreditos),
};

// Everything that could refuse the file is checked before anything changes.
void ConferirRetorno(const TKitBancoBrasil& Banco, const QString& NomeArquivo, const QStringList& Linhas,
                     const QString& TiposAceitos) {
    const QString header = Linhas.value(0);
    if (StrToIntDef(Copy(header, 77, 3), -1) != 1)
        throw Exception(NomeArquivo + QStringLiteral("não é um arquivo de retorno do ") + Banco.Nome);
    // The other agreement's detail (1 or 7) gets its own message below.
    KitCnabLeitura::ConferirRetorno400(Linhas, Valores, Arquivo, TiposAceitos, QStringLiteral("17"));
    // Details are records 1 (agreements of 6 digits) and 7 (of 7).
    static constexpr KitCnabLeitura::TCampoData datas[] = {
        {'0', {95, 6, "Data de Gravação", "DDMMYY"}},
        {'1', KitCnabLeitura::Numerico(Retorno::DataOcorrencia, "DDMMYY")},
        {'7', KitCnabLeitura::Numerico(Retorno::DataOcorrencia, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(Retorno::Vencimento, "DDMMYY")},
        {'7', KitCnabLeitura::Numerico(Retorno::Vencimento, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(Retorno::DataCredito, "DDMMYY")},
        {'7', KitCnabLeitura::Numerico(Retorno::DataCredito, "DDMMYY")},
    };
    KitCnabLeitura::ConferirDatas(Linhas, datas, Arquivo);
    ConferirTamanho(header, 1);
    LerNumero(header, 1, 101, 7, "Número do Arquivo");
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        // A title of the other agreement's record would be passed over, and
        // the file read "com sucesso" without it.
        if (!linha.isEmpty() && (linha.at(0) == u'1' || linha.at(0) == u'7') && !TiposAceitos.contains(linha.at(0)))
            throw EKitBoleto(QStringLiteral("Linha %1, coluna 1 do arquivo de retorno: o registro de detalhe tipo %2 "
                                            "não é do convênio de %3 dígitos do header.\r\nVerifique se o arquivo é "
                                            "um retorno CNAB 400 do Banco do Brasil e se não foi alterado; nada foi "
                                            "lido dele.")
                                 .arg(int(i) + 1)
                                 .arg(linha.at(0))
                                 .arg(TiposAceitos.contains(u'7') ? 7 : 6));
        if (linha.isEmpty() || !TiposAceitos.contains(linha.at(0))) continue;
        const int numeroLinha = int(i) + 1;
        ConferirTamanho(linha, numeroLinha);
        KitCnabLeitura::ConferirCampos(linha, numeroLinha, CamposNumericos, Arquivo);
        // The own number's size, and so its setter, needs the wallet.
        if (Trim(Copy(linha, 107, 2)).isEmpty())
            throw EKitBoleto(
                QStringLiteral("Linha %1 do arquivo de retorno: a carteira (posições 107 a 108) "
                               "não foi informada.\r\nVerifique se o arquivo é um retorno CNAB 400 do Banco do "
                               "Brasil e se não foi alterado.")
                    .arg(numeroLinha));
        const KitCnabLeitura::TCampoRetorno& nossoNumero =
            linha.startsWith(u'1') ? Retorno::NossoNumero6 : Retorno::NossoNumero7;
        LerNumero(linha, numeroLinha, nossoNumero.Posicao, nossoNumero.Tamanho, nossoNumero.Nome);
    }
}

TKitCaracTitulo Caracteristica(QChar Codigo) {
    switch (Codigo.unicode()) {
        case u'2':
            return tcVinculada;
        case u'4':
            return tcDescontada;
        case u'7':
            return tcDiretaEspecial;
        case u'8':
            return tcVendor;
        default:
            return tcSimples;
    }
}

void LerTitulo(TKitBancoBrasil& Banco, const TLeitor400& Leitor, const QString& Linha, int NumeroLinha, TKitTitulo& T) {
    namespace R = Retorno;
    const auto texto = [&](const KitCnabLeitura::TCampoRetorno& Campo) { return Copy(Linha, Campo.Posicao, Campo.Tamanho); };
    const auto numero = [&](const KitCnabLeitura::TCampoRetorno& Campo) {
        return LerNumero(Linha, NumeroLinha, Campo.Posicao, Campo.Tamanho, Campo.Nome);
    };
    const auto valor = [&](const KitCnabLeitura::TCampoRetorno& Campo) { return Currency::FromUnits(numero(Campo) * 100); };
    const auto data = [&](const KitCnabLeitura::TCampoRetorno& Campo) { return LerData(Linha, Campo.Posicao); };
    T.SeuNumero = Trim(texto(Leitor.SeuNumero));
    T.NumeroDocumento = Trim(texto(R::NumeroDocumento));
    const int ocorrencia = int(numero(R::Ocorrencia));
    const TKitTipoOcorrencia tipo = Banco.CodigoOcorrenciaToTipo(ocorrencia);
    T.OcorrenciaOriginal.Tipo = tipo;
    static constexpr int liquidacoes[] = {5, 6, 7, 8, 15, 46};
    if (std::ranges::find(liquidacoes, ocorrencia) != std::end(liquidacoes)) {
        T.CodigoLiquidacao = Leitor.Convenio7 ? texto(R::Ocorrencia) : IntToStr(ocorrencia);
        T.CodigoLiquidacaoDescricao = Banco.TipoOcorrenciaToDescricao(tipo);
    }
    const bool comMotivo = (ocorrencia >= 2 && ocorrencia <= 10) ||
                           (Leitor.Convenio7 ? ocorrencia == 85 || ocorrencia == 86 : ocorrencia > 84);
    if (comMotivo) {
        const QString motivo = texto(Leitor.Motivo);
        T.MotivoRejeicaoComando.append(motivo);
        T.DescricaoMotivoRejeicaoComando.append(Banco.CodigoMotivoToDescricao(tipo, StrToIntDef(motivo, 0)));
    }
    T.DataOcorrencia = data(R::DataOcorrencia);
    T.SetVencimento(data(R::Vencimento));
    T.SetValorDocumento(valor(R::ValorTitulo));
    T.ValorIOF = valor(R::IOF);
    T.ValorAbatimento = valor(R::Abatimento);
    T.ValorDesconto = valor(R::Desconto);
    T.ValorRecebido = valor(R::Pago);
    T.ValorMoraJuros = KitCnabLeitura::Centavos(numero(R::Juros));
    T.ValorOutrosCreditos = valor(R::OutrosCreditos);
    T.SetCarteira(texto(R::Carteira));
    if (Leitor.Convenio7) {
        T.SetNossoNumero(texto(R::NossoNumero7));
        if (Linha.startsWith(u'7')) T.CaracTitulo = Caracteristica(texto(R::TipoCobranca7).at(0));
    } else {
        const bool onze = Banco.CalcularTamanhoMaximoNossoNumero(T.Carteira(), QString(), QString()) == 11;
        T.SetNossoNumero(texto(onze ? R::NossoNumero6 : R::NossoNumeroCurto6));
    }
    T.ValorDespesaCobranca = valor(R::Despesas);
    T.ValorOutrasDespesas = valor(R::OutrasDespesas);
    if (StrToInt64Def(texto(R::DataCredito), 0) != 0) T.DataCredito = data(R::DataCredito);
}

void LerRetorno(TKitBancoBrasil& Banco, const TLeitor400& Leitor, const QStringList& Linhas) {
    // The bank's own-number maximum is the reader's while it runs and 10 after.
    const TKitTamanhoNossoNumLeitura maximo(Banco, Leitor.MaximoNossoNumero, 10);
    TKitBoleto& boleto = *Banco.KitBanco()->KitBoleto();
    ConferirRetorno(Banco, boleto.NomeArqRetorno, Linhas, QString::fromLatin1(Leitor.TiposAceitos));

    const QString header = Linhas.at(0);
    const QString nome = Trim(Copy(header, 47, 30));
    const QString agencia = Trim(Copy(header, 27, 4));
    const QString agenciaDigito = Copy(header, 31, 1);
    const QString conta = Trim(Copy(header, 32, 8));
    const QString contaDigito = Copy(header, 40, 1);
    const QString convenio = Copy(header, Leitor.PosicaoConvenio, Leitor.TamanhoConvenio);
    Banco.ValidarCedenteRetorno(agencia, conta, QString(), false);

    boleto.NumeroArquivo = int(LerNumero(header, 1, 101, 7, "Número do Arquivo"));
    boleto.DataArquivo = LerData(header, 95);
    if (boleto.LeCedenteRetorno) {
        TKitCedente& cedente = boleto.Cedente();
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.SetConta(conta);
        cedente.AgenciaDigito = agenciaDigito;
        cedente.ContaDigito = contaDigito;
        cedente.CodigoCedente = convenio;
        cedente.Convenio = convenio;
    }

    TListadeBoletos& titulos = boleto.ListadeBoletos();
    titulos.Clear();
    Banco.TamanhoMaximoNossoNum = Leitor.MaximoNossoNumero;
    try {
        for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
            const QString& linha = Linhas.at(i);
            if (!linha.isEmpty() && QString::fromLatin1(Leitor.TiposAceitos).contains(linha.at(0)))
                LerTitulo(Banco, Leitor, linha, int(i) + 1, boleto.CriarTituloNaLista(int(i) + 1));
        }
    } catch (...) {
        // No half-read list: the caller sees the error and no titles.
        titulos.Clear();
        throw;
    }
}

}  // namespace KitBancoBrasilCnab400_impl

namespace bb400 = KitBancoBrasilCnab400_impl;

void TKitBancoBrasil::GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const QString convenio = Trim(cedente.Convenio);
    // A 7-position agreement goes at 130; shorter ones at 41.
    const bool curto = convenio.size() < 7;
    std::vector<TCampoCnab> campos{
        Fixo(1, 26, "Identificação do Arquivo", QStringLiteral("01REMESSA01COBRANCA       ")),
        Fixo(27, 4, "Prefixo da Agência", bb400::Final(cedente.Agencia(), 4)),
        Fixo(31, 1, "Dígito da Agência", PadRight(cedente.AgenciaDigito, 1)),
        Fixo(32, 8, "Conta", bb400::Final(cedente.Conta(), 8)), Fixo(40, 1, "Dígito da Conta", PadRight(cedente.ContaDigito, 1)),
        Fixo(41, 6, "Convênio", curto ? PadLeft(convenio, 6) : QStringLiteral("000000")),
        Texto(47, 30, "Nome da Empresa", cedente.Nome), Inteiro(77, 3, "Banco", Numero),
        Texto(80, 15, "Nome do Banco", UpperCase(QString(Nome).remove(u' '))), Data(95, 6, "Data de Gravação", Now()),
        Inteiro(101, 7, "Seqüencial da Remessa", NumeroRemessa)};
    if (curto)
        campos.push_back(Brancos(108, 287));
    else
        campos.insert(campos.end(),
                      {Brancos(108, 22), Fixo(130, 7, "Convênio", PadLeft(convenio, 7)), Brancos(137, 258)});
    campos.push_back(Inteiro(395, 6, "Seqüencial do Registro", 1));
    Linhas.append(UpperCase(MontarRegistro(QStringLiteral("Header"), 400, campos)));
}

void TKitBancoBrasil::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    const TKitCedente& cedente = Cedente();
    const QString convenio = Trim(cedente.Convenio);
    const int carteira = StrToInt(Titulo.Carteira());
    const QString movimento = bb400::CodigoMovimento(Titulo.OcorrenciaOriginal.Tipo);

    QString nossoNumero;
    QString digito;
    // As in CNAB 240: the bank numbers the title only when it comes without
    // an own number; one the slip carries is written (wallets 11, 31, 51 too).
    const bool bancoNumera =
        (carteira == 11 || carteira == 31 || carteira == 51 ||
         ((carteira == 12 || carteira == 15 || carteira == 17) && cedente.ResponEmissao != tbCliEmite)) &&
        StrToInt64Def(Titulo.NossoNumero(), 0) == 0;
    if (bancoNumera) {
        nossoNumero = QString(20, u'0');
        digito = QStringLiteral(" ");
    } else {
        nossoNumero = ComporNossoNumero(Titulo);
        digito = CalcularDigitoVerificador(Titulo);
    }
    const QString aval =
        Trim(Titulo.Sacado.SacadoAvalista.CNPJCPF).isEmpty() ? QStringLiteral(" ") : QStringLiteral("A");
    const QString inscricao = cedente.TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02");
    const QString modalidade = PadLeft(Trim(cedente.Modalidade), 3);

    // The 6-position agreement's record keeps 11 positions for the own
    // number: the 17 free positions of wallets 16 and 18 were cut to their
    // first 11, a file naming another title. Only CNAB 240 (20 positions)
    // carries them.
    if (!bancoNumera && convenio.size() <= 6 && nossoNumero.size() > 11)
        throw EKitBoleto(QStringLiteral("O nosso número livre %1 (carteira %2, 17 posições) não cabe no campo de 11 "
                                        "posições do registro CNAB 400 do Banco do Brasil para convênio de %3 "
                                        "posições. Gere a remessa em CNAB 240.")
                             .arg(nossoNumero, Titulo.Carteira())
                             .arg(convenio.size()));

    // Checks the instructions first: a refused title appends nothing.
    const bb400::TInstrucoes instrucoes = bb400::MontarInstrucoes(Titulo, movimento);
    const TKitSacado& sacado = Titulo.Sacado;
    const QString tipoSacado = sacado.Pessoa == pFisica     ? QStringLiteral("01")
                               : sacado.Pessoa == pJuridica ? QStringLiteral("02")
                                                            : QStringLiteral("00");
    const QString endereco = Trim(sacado.Logradouro) + QStringLiteral(", ") + Trim(sacado.Numero) +
                             QStringLiteral(", ") + Trim(sacado.Complemento);
    const QString dias =
        Titulo.DiasDeNegativacao() > 0 ? CnabNumero(Titulo.DiasDeNegativacao(), 2, "Dias para Negativação") : PadLeft(instrucoes.Dias, 2);
    const qsizetype antes = Linhas.size();
    using namespace KitCnabRegistro;
    // Up to position 101 the record follows the agreement's size: record
    // type 1 with 6 positions for the agreement and 11 for the own number
    // and its digit, type 7 with 7 and 17, where the number has no digit.
    const bool seis = convenio.size() <= 6;
    std::vector<TCampoCnab> campos{
        Fixo(1, 1, "Tipo de Registro", seis ? QStringLiteral("1") : QStringLiteral("7")),
        Fixo(2, 2, "Tipo de Inscrição do Beneficiário", inscricao),
        Fixo(4, 14, "Inscrição do Beneficiário", PadLeft(SomenteNumeros(cedente.CNPJCPF()), 14)),
        Fixo(18, 4, "Prefixo da Agência", PadLeft(cedente.Agencia(), 4)),
        Fixo(22, 1, "Dígito da Agência", PadRight(cedente.AgenciaDigito, 1)),
        Fixo(23, 8, "Conta", bb400::Final(cedente.Conta(), 8)),
        Fixo(31, 1, "Dígito da Conta", PadRight(cedente.ContaDigito, 1))};
    if (seis)
        campos.insert(campos.end(),
                      {Fixo(32, 6, "Convênio", PadLeft(convenio, 6, convenio.size() == 4 ? u'0' : u' ')),
                       Texto(38, 25, "Número de Controle do Participante", Titulo.SeuNumero),
                       Fixo(63, 11, "Nosso Número", PadLeft(nossoNumero, 11, u' ')),
                       Fixo(74, 1, "Dígito do Nosso Número", digito), Zeros(75, 4, "Número da Prestação"),
                       Brancos(79, 3), Fixo(82, 1, "Indicativo de Sacador/Avalista", aval), Brancos(83, 3),
                       Fixo(86, 3, "Modalidade", modalidade), Zeros(89, 13, "Zeros")});
    else
        campos.insert(campos.end(),
                      {Fixo(32, 7, "Convênio", PadLeft(convenio, 7, u' ')),
                       Texto(39, 25, "Número de Controle do Participante", Titulo.SeuNumero),
                       Fixo(64, 17, "Nosso Número", PadLeft(nossoNumero, 17)), Zeros(81, 4, "Número da Prestação"),
                       Brancos(85, 3), Fixo(88, 1, "Indicativo de Sacador/Avalista", aval), Brancos(89, 3),
                       Fixo(92, 3, "Modalidade", modalidade), Zeros(95, 7, "Zeros")});
    campos.insert(
        campos.end(),
        {Fixo(102, 5, "Variação da Carteira", bb400::VariacaoCarteira(carteira, cedente.CaracTitulo)),
         Fixo(107, 2, "Carteira", PadRight(Titulo.Carteira(), 2)), Fixo(109, 2, "Comando", movimento),
         Codigo(111, 10, "Seu Número", Titulo.NumeroDocumento), Data(121, 6, "Vencimento", Titulo.Vencimento()),
         Valor(127, 13, "Valor do Título", Titulo.ValorDocumento()), Inteiro(140, 3, "Banco", 1),
         Zeros(143, 4, "Agência Cobradora"), Brancos(147, 1, "Dígito da Agência Cobradora"),
         Fixo(148, 2, "Espécie", PadLeft(bb400::CodigoEspecie(Titulo.EspecieDoc), 2)),
         Fixo(150, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N")),
         Data(151, 6, "Data de Emissão", Titulo.DataDocumento), Fixo(157, 4, "Instruções", instrucoes.Campo),
         CampoMoraJuros(161, 13, "Juros de Mora por Dia", Titulo, false),
         Fixo(174, 6, "Data Limite do Desconto", instrucoes.DataDesconto), Valor(180, 13, "Desconto", Titulo.ValorDesconto),
         Valor(193, 13, "IOF", Titulo.ValorIOF), Valor(206, 13, "Abatimento", Titulo.ValorAbatimento),
         Fixo(219, 2, "Tipo de Inscrição do Pagador", tipoSacado), Digitos(221, 14, "Inscrição do Pagador", sacado.CNPJCPF),
         Texto(235, 37, "Nome do Pagador", sacado.NomeSacado), Brancos(272, 3), Texto(275, 40, "Endereço", endereco),
         Texto(315, 12, "Bairro", Trim(sacado.Bairro)),
         Fixo(327, 8, "CEP", PadLeft(SomenteNumeros(sacado.CEP), 8, u' ')), Texto(335, 15, "Cidade", Trim(sacado.Cidade)),
         Texto(350, 2, "UF", sacado.UF), Texto(352, 40, "Sacador/Avalista", bb400::TextoAvalista(Titulo)),
         Fixo(392, 2, "Dias para Protesto", dias), Brancos(394, 1),
         Inteiro(395, 6, "Seqüencial de Registro", antes + 1)});
    Linhas.append(UpperCase(MontarRegistro(QStringLiteral("Detalhe"), 400, campos)));

    if (movimento == u"01") {
        const bool multa = Titulo.PercentualMulta > 0;
        const QString codigoMulta =
            multa ? (Titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2")) : QStringLiteral("9");
        Linhas.append(UpperCase(MontarRegistro(
            QStringLiteral("Multa"), 400,
            {Fixo(1, 1, "Tipo de Registro", QStringLiteral("5")), Fixo(2, 2, "Tipo de Serviço", QStringLiteral("99")),
             Fixo(4, 1, "Código da Multa", codigoMulta),
             Fixo(5, 6, "Data de Início da Multa", DataMulta(Titulo, QStringLiteral("ddmmyy"))),
             Taxa(11, 12, "Valor ou Percentual da Multa", Titulo.PercentualMulta),
             Fixo(23, 3, "Dias para Recebimento após o Vencimento", bb400::DiasLimite(Titulo, movimento)),
             Brancos(26, 369), Inteiro(395, 6, "Seqüencial de Registro", antes + 2)})));
    }
    const int codigoMovimento = StrToInt(movimento);
    if ((codigoMovimento == 1 || codigoMovimento == 85 || codigoMovimento == 86) &&
        (Titulo.Instrucao1 == u"88" || Titulo.Instrucao2 == u"88")) {
        Linhas.append(UpperCase(MontarRegistro(
            QStringLiteral("Tipo 5, serviço 08"), 400,
            {Fixo(1, 1, "Tipo de Registro", QStringLiteral("5")), Fixo(2, 2, "Tipo de Serviço", QStringLiteral("08")),
             Fixo(4, 2, "Código", PadLeft(Titulo.CodigoRegistro508, 2)), Brancos(6, 395)})));
    }
}

void TKitBancoBrasil::GerarRegistroTrailler400(QStringList& Linhas) {
    using namespace KitCnabRegistro;
    Linhas.append(MontarRegistro(QStringLiteral("Trailer"), 400,
                                 {Fixo(1, 1, "Tipo de Registro", QStringLiteral("9")), Brancos(2, 393),
                                  Inteiro(395, 6, "Seqüencial do Registro", Linhas.size() + 1)}));
}

void TKitBancoBrasil::LerRetorno400(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    bb400::ConferirRetorno(*this, boleto.NomeArqRetorno, Linhas, QStringLiteral("17"));
    const QString header = Linhas.at(0);
    if (boleto.LeCedenteRetorno) {
        const QString curto = Trim(Copy(header, 41, 6));
        Cedente().Convenio = StrToInt64Def(curto, 0) != 0 ? curto : Copy(header, 150, 7);
    }
    if (Trim(Cedente().Convenio).size() < 7)
        LerRetorno400Convenio6(Linhas);
    else
        LerRetorno400Convenio7(Linhas);
}

void TKitBancoBrasil::LerRetorno400Convenio6(const QStringList& Linhas) {
    bb400::LerRetorno(*this, bb400::Leitor6, Linhas);
}

void TKitBancoBrasil::LerRetorno400Convenio7(const QStringList& Linhas) {
    bb400::LerRetorno(*this, bb400::Leitor7, Linhas);
}
