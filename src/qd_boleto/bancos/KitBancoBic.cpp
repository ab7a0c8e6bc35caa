#include "KitBancoBic.h"

#include "KitBanco.h"
#include "KitBancoMotivosComuns.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabRegistro.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

#include <cmath>

using namespace KitBoletoUtil;

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoBic_impl {

using T = TKitTipoOcorrencia;

// Where Bic reads the shared return codes its own way.
constexpr KitBancoMotivosComuns::TOcorrenciaRetorno Ocorrencias[] = {
    {22, T::RetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {33, T::RetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, T::RetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
};

QString Especie(const QString& EspecieDoc) {
    static constexpr std::pair<const char*, const char*> especies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"},
    };
    const QString e = Trim(EspecieDoc);
    for (const auto& [sigla, codigo] : especies)
        if (e == QLatin1String(sigla))
            return QString::fromLatin1(codigo);
    return e;
}

// Weights 2 up to PesoMaximo from the right: the sum's remainder by 11.
int Resto11(const QString& Digitos, int PesoMaximo) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = Digitos.size() - 1; i >= 0; --i) {
        soma += Digitos.at(i).digitValue() * peso;
        peso = peso == PesoMaximo ? 2 : peso + 1;
    }
    return soma % 11;
}

QString TipoInscricao(TKitPessoaCedente Tipo) {
    return Tipo == pFisica ? QStringLiteral("01") : Tipo == pJuridica ? QStringLiteral("02") : QStringLiteral("  ");
}

bool SoDigitos(const QString& Texto, int Tamanho) {
    return Texto.size() == Tamanho && SomenteNumeros(Texto) == Texto;
}

}  // namespace KitBancoBic_impl

namespace bic = KitBancoBic_impl;

TKitBancoBic::TKitBancoBic(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 2;
    Nome = QStringLiteral("Bradesco");
    Numero = 237;
    TamanhoMaximoNossoNum = 6;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    CarteiraNoCodigoBarras = true;
}

QString TKitBancoBic::CalcularDigitoVerificador(TKitTitulo& Titulo) {
    const int resto = bic::Resto11(Titulo.Carteira() + Cedente().Modalidade.mid(1, 2) + Cedente().CodigoCedente
                                       + Titulo.NossoNumero(),
                                   7);
    if (resto == 1)
        return QStringLiteral("P");
    return IntToStr(resto == 0 ? 0 : 11 - resto);
}

QString TKitBancoBic::CalcularDigitoRemessa(TKitTitulo& Titulo) {
    const int resto = bic::Resto11(SomenteNumeros(Cedente().Modalidade) + Titulo.NossoNumero(), 9);
    if (resto == 0 || resto == 10)
        return QStringLiteral("1");
    if (resto == 1)
        return QStringLiteral("0");
    return IntToStr(11 - resto);
}

void TKitBancoBic::ConferirTitulo(TKitTitulo& Titulo) {
    TKitBancoClass::ConferirTitulo(Titulo);
    const TKitCedente& cedente = Cedente();
    if (!bic::SoDigitos(cedente.Modalidade.mid(1, 2), 2) || SomenteNumeros(cedente.Modalidade) != cedente.Modalidade)
        throw EKitBoleto(QStringLiteral("Modalidade \"%1\" inválida para o Bic: informe os 3 algarismos da modalidade; "
                                        "o código de barras leva o segundo e o terceiro.")
                             .arg(cedente.Modalidade));
    if (!bic::SoDigitos(cedente.CodigoCedente, 3))
        throw EKitBoleto(QStringLiteral("Código do cedente \"%1\" inválido para o Bic: o código de barras o leva em "
                                        "3 algarismos.")
                             .arg(cedente.CodigoCedente));
}

QString TKitBancoBic::MontarCampoLivre(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    return CnabDigitos(cedente.Agencia(), 4) + Titulo.Carteira() + cedente.Modalidade.mid(1, 2) + cedente.CodigoCedente
         + Titulo.NossoNumero() + PadLeft(SomenteNumeros(cedente.Conta()).right(7), 7) + u'0';
}

QString TKitBancoBic::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    return Titulo.Carteira() + u'/' + Cedente().Modalidade.mid(1, 2) + Cedente().CodigoCedente + Titulo.NossoNumero()
         + u'-' + CalcularDigitoVerificador(Titulo);
}

QString TKitBancoBic::MontarCampoCodigoCedente(TKitTitulo&) {
    const TKitCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

TKitTipoOcorrencia TKitBancoBic::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    const auto* o = KitBancoMotivosComuns::OcorrenciaRetorno(bic::Ocorrencias, CodOcorrencia);
    return o ? o->Tipo : TKitTipoOcorrencia::RetornoOutrasOcorrencias;
}

QString TKitBancoBic::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    const int codigo = KitBancoMotivosComuns::CodigoRetorno(bic::Ocorrencias, TipoOcorrencia);
    return codigo ? PadLeft(IntToStr(codigo), 2) : QStringLiteral("01");
}

QString TKitBancoBic::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    return KitBancoMotivosComuns::TextoRetorno(bic::Ocorrencias, StrToIntDef(TipoOcorrenciaToCodigo(TipoOcorrencia), 0));
}

QString TKitBancoBic::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return KitBancoMotivosComuns::Descricao(TipoOcorrencia, CodMotivo);
}

QString TKitBancoBic::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, const QString& CodMotivo) {
    return KitBancoMotivosComuns::Descricao(TipoOcorrencia, StrToIntDef(Trim(CodMotivo), 0));
}

TKitTipoOcorrencia TKitBancoBic::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return KitBancoMotivosComuns::TipoRemessa(CodOcorrencia);
}

QString TKitBancoBic::TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) {
    return KitBancoMotivosComuns::CodigoRemessa(TipoOcorrencia);
}

QString TKitBancoBic::GerarRegistroHeader240(int) {
    KitBancoMotivosComuns::RecusarRemessa240(QStringLiteral("Bic"));
}

QString TKitBancoBic::GerarRegistroTransacao240(TKitTitulo&) {
    KitBancoMotivosComuns::RecusarRemessa240(QStringLiteral("Bic"));
}

void TKitBancoBic::GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Header"), 400,
        {Fixo(1, 11, "Identificação do Arquivo", QStringLiteral("01REMESSA02")),
         Texto(12, 15, "Literal de Serviço", QStringLiteral("COBRANCA")),
         Digitos(27, 10, "Código de Transmissão", cedente.CodigoTransmissao), Brancos(37, 7),
         Digitos(44, 3, "Modalidade", cedente.Modalidade), Texto(47, 30, "Nome da Empresa", cedente.Nome),
         Inteiro(77, 3, "Código do Banco", 320), Texto(80, 15, "Nome do Banco", QStringLiteral("BICBANCO")),
         Data(95, 6, "Data de Gravação", Now()), Fixo(101, 5, "Densidade", QStringLiteral("01600")),
         Fixo(106, 3, "Literal de Densidade", QStringLiteral("BPI")),
         Inteiro(109, 7, "Número da Remessa", NumeroRemessa), Brancos(116, 279), Inteiro(395, 6, "Número Seqüencial", 1)})));
}

void TKitBancoBic::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    // Record 1 has one position for the wallet's code, which the bank gives only to wallet 09.
    if (PadLeft(Trim(Titulo.Carteira()), 2) != u"09")
        throw EKitBoleto(QStringLiteral("Carteira \"%1\" sem código na remessa do Bic: a remessa aceita só a carteira "
                                        "09. Nenhum arquivo de remessa foi gravado.")
                             .arg(Titulo.Carteira()));
    const QString digito = cedente.ResponEmissao != tbCliEmite && Trim(Titulo.NossoNumero()).isEmpty()
                               ? QStringLiteral("0")
                               : CalcularDigitoRemessa(Titulo);
    const QString ocorrencia = TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo);
    const TDateTime vencimento = Titulo.Vencimento();
    const bool protesto = Titulo.DataProtesto() > TDateTime() && Titulo.DataProtesto() > vencimento;
    const QString instrucoes = protesto              ? QStringLiteral("0700")
                             : ocorrencia == u"31" ? QStringLiteral("9999")
                                                   : PadLeft(Trim(Titulo.Instrucao1), 2) + PadLeft(Trim(Titulo.Instrucao2), 2);
    const QString dias = protesto ? PadLeft(IntToStr(std::abs(Trunc(Titulo.DataProtesto()) - Trunc(vencimento))), 2)
                                  : CnabBrancos(2);
    const QString dataDesconto = Titulo.DataDesconto < EncodeDate(2000, 1, 1)
                                     ? QStringLiteral("000000")
                                     : FormatDateTime(QStringLiteral("ddmmyy"), Titulo.DataDesconto);
    const QString nomeAvalista = Trim(sacado.SacadoAvalista.NomeAvalista);
    const QString tipoAvalista = nomeAvalista.isEmpty()                       ? QStringLiteral("  ")
                               : SomenteNumeros(nomeAvalista).size() == 14 ? QStringLiteral("02")
                                                                            : QStringLiteral("01");
    using namespace KitCnabRegistro;
    const QString inscricao = bic::TipoInscricao(cedente.TipoInscricao());
    const QString um = MontarRegistro(
        QStringLiteral("Detalhe"), 400,
        {Fixo(1, 1, "Identificação do Registro", QStringLiteral("1")), Fixo(2, 2, "Tipo de Inscrição", inscricao),
         Digitos(4, 15, "Número de Inscrição", cedente.CNPJCPF()),
         Digitos(19, 10, "Código de Transmissão", cedente.CodigoTransmissao), Brancos(29, 34), Zeros(63, 1, "Zero"),
         Fixo(64, 7, "Nosso Número", Titulo.NossoNumero() + digito), Brancos(71, 37),
         Fixo(108, 1, "Código da Carteira", QStringLiteral("4")), Fixo(109, 2, "Código de Ocorrência", ocorrencia),
         Codigo(111, 10, "Seu Número", Titulo.SeuNumero), Data(121, 6, "Vencimento", vencimento),
         Valor(127, 13, "Valor do Título", Titulo.ValorDocumento()), Inteiro(140, 3, "Banco Cobrador", 320),
         Fixo(143, 5, "Agência Cobradora", QStringLiteral("00900")),
         Codigo(148, 2, "Espécie", PadRight(bic::Especie(Titulo.EspecieDoc), 2)), Fixo(150, 1, "Aceite", QStringLiteral("N")),
         Data(151, 6, "Data de Emissão", Titulo.DataDocumento), Fixo(157, 4, "Instruções", instrucoes),
         CampoMoraJuros(161, 13, "Juros de Mora", Titulo, false), Fixo(174, 6, "Data do Desconto", dataDesconto),
         Valor(180, 13, "Valor do Desconto", Titulo.ValorDesconto), Valor(193, 13, "Valor do IOF", Titulo.ValorIOF),
         Valor(206, 13, "Valor do Abatimento", Titulo.ValorAbatimento),
         Fixo(219, 2, "Tipo de Inscrição do Sacado",
              sacado.Pessoa == pFisica ? QStringLiteral("01") : sacado.Pessoa == pJuridica ? QStringLiteral("02")
                                                                                           : QStringLiteral("99")),
         Digitos(221, 15, "Número de Inscrição do Sacado", sacado.CNPJCPF), Texto(236, 40, "Nome do Sacado", sacado.NomeSacado),
         Texto(276, 40, "Endereço", sacado.Logradouro + sacado.Numero), Texto(316, 12, "Bairro", sacado.Bairro),
         Digitos(328, 8, "CEP", sacado.CEP), Texto(336, 15, "Cidade", sacado.Cidade), Texto(351, 2, "UF", sacado.UF),
         Fixo(353, 1, "Código da Multa", Titulo.PercentualMulta > 0 ? QStringLiteral("2") : QStringLiteral("3")),
         Data(354, 6, "Data da Multa", DataInicioMulta(Titulo)),
         Taxa(360, 13, "Percentual da Multa", PercentualMultaExato(360, "Percentual da Multa", Titulo)), Brancos(373, 19),
         Fixo(392, 2, "Prazo de Protesto", dias), Fixo(394, 1, "Moeda", QStringLiteral("9")),
         Inteiro(395, 6, "Número Seqüencial", Linhas.size() + 1)});
    const QString dois = MontarRegistro(
        QStringLiteral("Detalhe 2"), 400,
        {Fixo(1, 1, "Identificação do Registro", QStringLiteral("2")), Fixo(2, 2, "Tipo de Inscrição", inscricao),
         Digitos(4, 15, "Número de Inscrição", cedente.CNPJCPF()),
         Digitos(19, 10, "Código de Transmissão", cedente.CodigoTransmissao), Brancos(29, 34), Zeros(63, 1, "Zero"),
         Fixo(64, 7, "Nosso Número", Titulo.NossoNumero() + digito), Brancos(71, 37),
         Texto(108, 40, "Nome do Sacado", sacado.NomeSacado), Fixo(148, 2, "Tipo de Inscrição do Avalista", tipoAvalista),
         Digitos(150, 15, "Inscrição do Avalista", nomeAvalista), Brancos(165, 230),
         Inteiro(395, 6, "Número Seqüencial", Linhas.size() + 2)});
    Linhas.append(UpperCase(um));
    Linhas.append(UpperCase(dois));
}

void RegistrarKitBancoBic() {
    TKitBanco::RegistrarLayout(cobBicBanco, &TKitBanco::CriarLayout<TKitBancoBic>);
}
