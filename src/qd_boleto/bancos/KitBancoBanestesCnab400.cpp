// Banestes CNAB 400: remittance records and the return reader.
#include "KitBancoBanestes.h"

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

namespace KitBancoBanestesCnab400_impl {

constexpr int Cnab = 400;

QString Data6(TDateTime Data) { return TKitBancoBanestes::DataRemessa(Data, QStringLiteral("ddmmyy")); }

// The account without its first character, then its check digit.
QString ContaBanestes(const TKitCedente& Cedente) {
    return PadLeft(SomenteNumeros(Trim(Cedente.Conta()).mid(1, 11) + Trim(Cedente.ContaDigito)), 11);
}

// The bank prints the slip, and numbers it, unless the client does.
bool ClienteEmite(TKitResponEmissao Respon) { return Respon == tbCliEmite || Respon == tbBancoNaoReemite; }

QString CodigoPessoa(TKitPessoa Pessoa, const char* Fisica, const char* Juridica, const char* Outra) {
    return QString::fromLatin1(Pessoa == pFisica ? Fisica : Pessoa == pJuridica ? Juridica : Outra);
}

QString Instrucoes(const TKitTitulo& Titulo) {
    const TDateTime protesto = Titulo.DataProtesto();
    if (protesto != TDateTime() && protesto > Titulo.Vencimento())
        return QStringLiteral("P6") + CnabNumero(DiasEntre(Titulo.Vencimento(), protesto), 2, "Dias para Protesto");
    return PadLeft(Trim(Titulo.Instrucao1), 2) + PadLeft(Trim(Titulo.Instrucao2), 2);
}

// ---- Return reading --------------------------------------------------------------

// The return detail (record 1) as the bank's layout declares it.
namespace Retorno {
using KitCnabLeitura::TCampoRetorno;
using enum KitCnabRegistro::TTipoCampoCnab;
// A field not declared here is where the common layout has it.
using namespace KitCnabLeitura::Detalhe400;
constexpr TCampoRetorno SeuNumero{38, 25, "Uso da Empresa", tcnCodigo};
constexpr TCampoRetorno NossoNumero{63, 8, "Nosso Número", tcnNumero};
constexpr TCampoRetorno CodigoLiquidacao{83, 2, "Código de Liquidação", tcnCodigo};
constexpr TCampoRetorno Carteira{108, 1, "Carteira", tcnCodigo};
constexpr TCampoRetorno Ocorrencia{109, 2, "Código da Ocorrência", tcnNumero};
constexpr TCampoRetorno DataOcorrencia{111, 6, "Data da Ocorrência", tcnData};
constexpr TCampoRetorno NumeroDocumento{117, 10, "Seu Número", tcnCodigo};
constexpr TCampoRetorno Vencimento{147, 6, "Data de Vencimento", tcnData};
constexpr TCampoRetorno ValorTitulo{156, 10, "Valor do Título", tcnValor};
constexpr TCampoRetorno Especie{174, 2, "Espécie", tcnCodigo};
constexpr TCampoRetorno Despesas{176, 13, "Despesas de Cobrança", tcnValor};
constexpr TCampoRetorno Pago{254, 13, "Valor Pago", tcnValor};
}  // namespace Retorno

// The detail fields read as numbers; the amounts must be all digits.
constexpr KitCnabLeitura::TCampoRetorno CamposNumericos[] = {Retorno::NossoNumero, Retorno::Ocorrencia};

using KitCnabLeitura::Numerico;
constexpr KitCnabLeitura::TCampoNumerico Valores[] = {
    Numerico(Retorno::ValorTitulo), Numerico(Retorno::Despesas), Numerico(Retorno::IOF),
    Numerico(Retorno::Abatimento),  Numerico(Retorno::Desconto), Numerico(Retorno::Pago),
    Numerico(Retorno::Juros),       Numerico(Retorno::OutrosCreditos),
};

QString EspecieRetorno(const QString& Codigo) {
    if (Trim(Codigo).isEmpty()) return QStringLiteral("99");
    switch (StrToIntDef(Trim(Codigo), -1)) {
        case 1:
        case 21:
            return QStringLiteral("DM");
        case 2:
        case 22:
            return QStringLiteral("NP");
        case 3:
        case 23:
            return QStringLiteral("NS");
        case 4:
        case 24:
            return QStringLiteral("CS");
        case 5:
        case 25:
            return QStringLiteral("RC");
        case 10:
        case 30:
            return QStringLiteral("LC");
        case 11:
        case 31:
            return QStringLiteral("DS");
        default:
            return QStringLiteral("DV");
    }
}

TDateTime Data(const QString& Linha, int Posicao) {
    return KitCnabLeitura::Data(Linha, Posicao, QStringLiteral("DDMMYY"));
}

struct TLeitor {
    int Linha1;
    const QString& Linha;

    QString Texto(const KitCnabLeitura::TCampoRetorno& Campo) const { return Copy(Linha, Campo.Posicao, Campo.Tamanho); }
    qint64 Numero(const KitCnabLeitura::TCampoRetorno& Campo) const {
        return TKitBancoBanestes::NumeroRetorno(Linha, Linha1, Campo.Posicao, Campo.Tamanho, Cnab);
    }
    Currency Valor(const KitCnabLeitura::TCampoRetorno& Campo) const {
        return Currency::FromUnits(Numero(Campo) * 100);
    }
    TDateTime Data(const KitCnabLeitura::TCampoRetorno& Campo) const {
        return KitCnabLeitura::Data(Linha, Campo.Posicao, QStringLiteral("DDMMYY"));
    }
};

void LerTitulo(TKitBancoBanestes& Banco, const QString& Linha, int Linha1, TKitTitulo& T) {
    namespace R = Retorno;
    const TLeitor l{Linha1, Linha};
    T.SeuNumero = Trim(l.Texto(R::SeuNumero));
    T.NumeroDocumento = Trim(l.Texto(R::NumeroDocumento));
    const TKitTipoOcorrencia tipo = Banco.CodigoOcorrenciaToTipo(int(l.Numero(R::Ocorrencia)));
    T.OcorrenciaOriginal.Tipo = tipo;
    for (int posicao = 319; posicao <= 327; posicao += 2) {
        QString motivo = Copy(Linha, posicao, 2);
        if (motivo == u"  ") motivo = QStringLiteral("00");
        T.MotivoRejeicaoComando.append(motivo);
        if (motivo != u"00")
            T.DescricaoMotivoRejeicaoComando.append(Banco.CodigoMotivoToDescricao(tipo, StrToIntDef(motivo, 0)));
    }
    T.DataOcorrencia = l.Data(R::DataOcorrencia);
    T.EspecieDoc = EspecieRetorno(l.Texto(R::Especie));
    T.SetVencimento(l.Data(R::Vencimento));
    T.SetValorDocumento(l.Valor(R::ValorTitulo));
    T.ValorIOF = l.Valor(R::IOF);
    T.ValorAbatimento = l.Valor(R::Abatimento);
    T.ValorDesconto = l.Valor(R::Desconto);
    T.ValorPago = l.Valor(R::Pago);
    T.ValorMoraJuros = KitCnabLeitura::Centavos(l.Numero(R::Juros));
    T.ValorOutrosCreditos = l.Valor(R::OutrosCreditos);
    T.ValorRecebido = l.Valor(R::Pago) - l.Valor(R::Despesas);
    T.SetNossoNumero(l.Texto(R::NossoNumero));
    T.SetCarteira(l.Texto(R::Carteira));
    T.ValorDespesaCobranca = l.Valor(R::Despesas);
    // A settled title's occurrence date is the day of its credit.
    if (StrToInt64Def(l.Texto(R::DataOcorrencia), 0) != 0) {
        T.DataCredito = l.Data(R::DataOcorrencia);
        T.DataBaixa = T.DataCredito;
    }
    T.CodigoLiquidacao = l.Texto(R::CodigoLiquidacao);
}

}  // namespace KitBancoBanestesCnab400_impl

namespace bn400 = KitBancoBanestesCnab400_impl;

void TKitBancoBanestes::GerarRegistroHeader400(int, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Header"), 400,
        {Fixo(1, 26, "Identificação do Arquivo", QStringLiteral("01REMESSA01COBRANCA       ")),
         Fixo(27, 11, "Conta", bn400::ContaBanestes(cedente)), Brancos(38, 9), Texto(47, 30, "Nome da Empresa", cedente.Nome),
         Inteiro(77, 3, "Banco", 21), Texto(80, 15, "Nome do Banco", QStringLiteral("BANESTES")),
         Fixo(95, 6, "Data de Gravação", bn400::Data6(Now())), Brancos(101, 294), Inteiro(395, 6, "Sequencial", 1)})));
}

void TKitBancoBanestes::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    const TKitSacadoAvalista& avalista = sacado.SacadoAvalista;
    const bool clienteEmite = bn400::ClienteEmite(cedente.ResponEmissao);
    const QString tipoAvalista =
        avalista.CNPJCPF.isEmpty() ? QStringLiteral("0") : bn400::CodigoPessoa(avalista.Pessoa, "1", "2", "9");
    const TDateTime dataDesconto = Titulo.DataDesconto < EncodeDate(2000, 1, 1) ? TDateTime() : Titulo.DataDesconto;

    // Banestes CNAB 400 detail. The inscriptions and the CEP are numeric
    // fields: digits, zeros on the left (the assignor's CPF went out with
    // its zeros on the right, a CEP typed with its dash was cut).
    using namespace KitCnabRegistro;
    const QString registro = MontarRegistro(
        QStringLiteral("Detalhe"), 400,
        {Inteiro(1, 1, "Registro", 1), Inteiro(2, 2, "Tipo de Inscrição", cedente.TipoInscricao() == pFisica ? 1 : 2),
         Digitos(4, 14, "Inscrição", cedente.CNPJCPF()), Fixo(18, 11, "Conta", bn400::ContaBanestes(cedente)),
         Brancos(29, 9), Codigo(38, 25, "Uso da Empresa", Titulo.SeuNumero),
         Fixo(63, 10, "Nosso Número", PadRight(Titulo.NossoNumero().left(8) + CalcularDigitoVerificador(Titulo), 10, u'0')),
         Inteiro(73, 1, "Código da Multa", Titulo.PercentualMulta > 0 ? 1 : 0),
         Taxa(74, 9, "Multa", PercentualMultaExato(74, "Multa", Titulo)), Brancos(83, 6), Zeros(89, 4, "Complemento"),
         Fixo(93, 1, "Tipo de Inscrição do Avalista", tipoAvalista),
         Digitos(94, 14, "Inscrição do Avalista", avalista.CNPJCPF),
         Fixo(108, 1, "Carteira", IntToStr(StrToIntDef(Trim(Titulo.Carteira()), 0)).left(1)),
         Fixo(109, 2, "Código de Movimento", TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo)),
         Codigo(111, 10, "Número do Documento", Titulo.NumeroDocumento), Data(121, 6, "Vencimento", Titulo.Vencimento()),
         Zeros(127, 3, "Complemento"), Valor(130, 10, "Valor do Título", Titulo.ValorDocumento()),
         Inteiro(140, 3, "Banco", 21),
         Fixo(143, 7, "Agência e Espécie", clienteEmite ? QStringLiteral("0050101") : QStringLiteral("0000021")),
         Fixo(150, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N")),
         Data(151, 6, "Data de Emissão", Titulo.DataDocumento), Fixo(157, 4, "Instruções", bn400::Instrucoes(Titulo)),
         Inteiro(161, 1, "Tipo de Mora", Titulo.CodigoMoraJuros == cjValorDia ? 0 : 1),
         CampoMoraJuros(162, 12, "Mora", Titulo, Titulo.CodigoMoraJuros != cjValorDia),
         Data(174, 6, "Data do Desconto", dataDesconto),
         Valor(180, 13, "Desconto", Titulo.ValorDesconto), Valor(193, 13, "IOF", Titulo.ValorIOF),
         Valor(206, 13, "Abatimento", Titulo.ValorAbatimento),
         Fixo(219, 2, "Tipo de Inscrição do Pagador", bn400::CodigoPessoa(sacado.Pessoa, "01", "02", "99")),
         Digitos(221, 14, "Inscrição do Pagador", sacado.CNPJCPF), Texto(235, 40, "Nome do Pagador", sacado.NomeSacado),
         Texto(275, 40, "Endereço", sacado.Logradouro + sacado.Numero), Texto(315, 12, "Bairro", sacado.Bairro),
         Digitos(327, 8, "CEP", sacado.CEP), Texto(335, 15, "Cidade", sacado.Cidade), Texto(350, 2, "UF", sacado.UF),
         Texto(352, 40, "Mensagem", Titulo.Mensagem.value(0)), Zeros(392, 3, "Complemento"),
         Inteiro(395, 6, "Número Seqüencial do Registro", Linhas.size() + 1)});
    Linhas.append(UpperCase(registro));
}

void TKitBancoBanestes::GerarRegistroTrailler400(QStringList& Linhas) {
    Linhas.append(u'9' + CnabBrancos(393) + CnabNumero(Linhas.size() + 1, 6, "Nº Seqüencial do Registro"));
}

void TKitBancoBanestes::LerRetorno400(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    if (StrToIntDef(Copy(header, 77, 3), -1) != Numero)
        throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);

    // Everything that could refuse the file is checked before anything changes.
    KitCnabLeitura::ConferirRetorno400(Linhas, bn400::Valores, QStringLiteral("um retorno CNAB 400 do Banestes"));
    static constexpr KitCnabLeitura::TCampoData datas[] = {
        {'0', {95, 6, "Data de Gravação", "DDMMYY"}},
        {'1', KitCnabLeitura::Numerico(bn400::Retorno::DataOcorrencia, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(bn400::Retorno::Vencimento, "DDMMYY")},
    };
    KitCnabLeitura::ConferirDatas(Linhas, datas, QStringLiteral("um retorno CNAB 400 do Banestes"));
    for (qsizetype i = 0; i < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (i == 0 || i + 1 == Linhas.size() || !linha.startsWith(u'1')) continue;
        for (const KitCnabLeitura::TCampoRetorno& campo : bn400::CamposNumericos)
            NumeroRetorno(linha, int(i) + 1, campo.Posicao, campo.Tamanho, bn400::Cnab);
    }
    // The assignor's registration comes from the first detail; a return
    // without titles has none to check or copy.
    const QString segunda = Linhas.size() > 2 ? Linhas.at(1) : QString();
    const bool comInscricao = segunda.startsWith(u'1');
    const bool pessoaFisica = comInscricao && NumeroRetorno(segunda, 2, 2, 2, bn400::Cnab) == 1;
    const QString cnpjcpf = pessoaFisica ? Copy(segunda, 7, 11) : Copy(segunda, 4, 14);
    const QString nome = Trim(Copy(header, 47, 30));
    const QString conta = Trim(Copy(header, 27, 11));
    TKitCedente& cedente = Cedente();
    if (!boleto.LeCedenteRetorno) {
        if (comInscricao && cnpjcpf != SomenteNumeros(cedente.CNPJCPF()))
            throw EKitBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
        // The header carries the account as the remittance's header writes it.
        if (conta != bn400::ContaBanestes(cedente))
            throw EKitBoleto(QStringLiteral("Agencia\\Conta do arquivo inválido"));
    }

    if (comInscricao) {
        // The number's validator may refuse it: the assignor stays as it was.
        const TKitPessoaCedente tipoAnterior = cedente.TipoInscricao();
        cedente.SetTipoInscricao(pessoaFisica ? pFisica : pJuridica);
        try {
            cedente.SetCNPJCPF(cnpjcpf);
        } catch (const Exception&) {
            cedente.SetTipoInscricao(tipoAnterior);
            const int posicao = pessoaFisica ? 7 : 4;
            throw EKitBoleto(QStringLiteral("Linha 2, coluna %1 do arquivo de retorno: o campo CNPJ/CPF do "
                                            "beneficiário (posições %1 a %2) traz \"%3\", que não é um %4 válido. "
                                            "Verifique se o arquivo é um retorno do Banestes e se não foi alterado.")
                                 .arg(posicao)
                                 .arg(posicao + cnpjcpf.size() - 1)
                                 .arg(cnpjcpf, pessoaFisica ? QStringLiteral("CPF") : QStringLiteral("CNPJ")));
        }
    }
    cedente.Nome = nome;
    // The header's account has lost its first character and ends with the
    // check digit: a zero in that place writes the same header back.
    cedente.SetConta(conta.isEmpty() ? conta : QChar(u'0') + conta.chopped(1));
    cedente.ContaDigito = conta.right(1);
    boleto.DataArquivo = bn400::Data(header, 95);

    TListadeBoletos& titulos = boleto.ListadeBoletos();
    titulos.Clear();
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i)
        if (Linhas.at(i).startsWith(u'1'))
            bn400::LerTitulo(*this, Linhas.at(i), int(i) + 1, boleto.CriarTituloNaLista(int(i) + 1));
}
