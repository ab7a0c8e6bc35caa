#include "KitBancoHSBC.h"

#include "KitBanco.h"
#include "KitBancoMotivosComuns.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoHSBC_impl {

// Weights 2 up to PesoMaximo from the right; 11 - r, and 0 when r is 0 or 1.
int Modulo11(const QString& Digitos, int PesoMaximo) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = Digitos.size() - 1; i >= 0; --i) {
        soma += Digitos.at(i).digitValue() * peso;
        peso = peso == PesoMaximo ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto <= 1 ? 0 : 11 - resto;
}

[[noreturn]] void RecusarCarteira() {
    throw EKitBoleto(QStringLiteral("Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\""));
}

using T = TKitTipoOcorrencia;

// Where HSBC reads the shared return codes its own way; 16 settles (read in
// CodigoOcorrenciaToTipo) though its shared row writes a cheque payment.
constexpr KitBancoMotivosComuns::TOcorrenciaRetorno Ocorrencias[] = {
    {22, T::RetornoRecebimentoInstrucaoAlterarDados, "22-Titulo com Pagamento Cancelado"},
    {31, T::RetornoLiquidadoPorConta, "31-Liquidação normal em Cheque/Compensação/Banco Correspondente"},
    {33, T::RetornoRecebimentoInstrucaoAlterarDados, nullptr},
    {34, T::RetornoRetiradoDeCartorio, nullptr},
    {38, T::RetornoLiquidadoSemRegistro, "38-Liquidação de título não registrado - em dinheiro"},
};

}  // namespace KitBancoHSBC_impl

namespace hsbc = KitBancoHSBC_impl;

TKitBancoHSBC::TKitBancoHSBC(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 9;
    Nome = QStringLiteral("HSBC");
    Numero = 399;
    TamanhoMaximoNossoNum = 13;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 3;
}

TKitBancoHSBC::TCarteiraHSBC TKitBancoHSBC::Carteira(const QString& Carteira) {
    const QString c = Trim(Carteira).toUpper();
    if (c == u"CSB" || c == u"1" || c == u"001")
        return chCSB;
    if (c == u"CNR" || c == u"2" || c == u"002")
        return chCNR;
    return chNenhuma;
}

QString TKitBancoHSBC::DataJuliana(TDateTime Data) {
    if (Data == TDateTime())
        return QStringLiteral("0000");
    return PadLeft(IntToStr(int(Trunc(double(Data)) - Trunc(double(StartOfTheYear(Data)))) + 1), 3) + IntToStr(YearOf(Data) % 10);
}

int TKitBancoHSBC::CalcularTamanhoMaximoNossoNumero(const QString& Carteira, const QString&, const QString&) {
    if (Trim(Carteira).isEmpty())
        throw EKitBoleto(QStringLiteral("Banco HSBC requer que a carteira seja informada antes do Nosso Número."));
    // Each title by its own wallet: a CSB title never narrows a CNR one after it.
    return TKitBancoHSBC::Carteira(Carteira) == chCSB ? 5 : 13;
}

QString TKitBancoHSBC::CalcularDigitoVerificador(TKitTitulo& Titulo) {
    const QString numero = PadLeft(Titulo.NossoNumero().right(13), 13);
    const QString d1 = IntToStr(hsbc::Modulo11(numero, 9));
    const qint64 soma = (numero + d1 + u'4').toLongLong() + SomenteNumeros(Cedente().CodigoCedente).toLongLong()
                      + FormatDateTime(QStringLiteral("ddmmyy"), Titulo.Vencimento()).toLongLong();
    return d1 + u'4' + IntToStr(hsbc::Modulo11(QString::number(soma), 9));
}

QString TKitBancoHSBC::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    const QString nossoNumero = Titulo.NossoNumero();
    if (Carteira(Titulo.Carteira()) != chCSB)
        return nossoNumero + u'-' + CalcularDigitoVerificador(Titulo);
    const QString base = nossoNumero.size() >= 6 ? nossoNumero.right(10)
                                                 : PadLeft(Trim(Cedente().Convenio), 5) + nossoNumero.right(5);
    return base.right(10) + IntToStr(hsbc::Modulo11(base, 7));
}

QString TKitBancoHSBC::MontarCampoCodigoCedente(TKitTitulo& Titulo) {
    if (Carteira(Titulo.Carteira()) == chCSB)
        return Cedente().Agencia() + u'-' + Cedente().CodigoCedente;
    return Cedente().CodigoCedente;
}

void TKitBancoHSBC::ConferirTitulo(TKitTitulo& Titulo) {
    TKitBancoClass::ConferirTitulo(Titulo);
    const TCarteiraHSBC carteira = Carteira(Titulo.Carteira());
    if (carteira == chNenhuma)
        hsbc::RecusarCarteira();
    const TKitCedente& cedente = Cedente();
    // The digits are added and weighed as numbers: a letter would change them silently.
    const auto numerico = [](const QString& Valor, int Tamanho) {
        const QString v = Trim(Valor);
        return SomenteNumeros(v) == v && v.size() <= Tamanho;
    };
    if (carteira == chCSB && !numerico(cedente.Convenio, 5))
        throw EKitBoleto(QStringLiteral("Convênio \"%1\" inválido para a carteira CSB do HSBC: informe até 5 "
                                        "algarismos.")
                             .arg(cedente.Convenio));
    if (carteira == chCNR && (Trim(cedente.CodigoCedente).isEmpty() || !numerico(cedente.CodigoCedente, 7)))
        throw EKitBoleto(QStringLiteral("Código do cedente \"%1\" inválido para a carteira CNR do HSBC: informe "
                                        "até 7 algarismos.")
                             .arg(cedente.CodigoCedente));
    if (carteira == chCSB && !numerico(cedente.ContaDigito, 2))
        throw EKitBoleto(QStringLiteral("Dígito da conta \"%1\" inválido para o HSBC: o código de barras o leva em "
                                        "2 algarismos.")
                             .arg(cedente.ContaDigito));
}

QString TKitBancoHSBC::MontarCampoLivre(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    switch (Carteira(Titulo.Carteira())) {
    case chCSB:
        return PadLeft(MontarCampoNossoNumero(Titulo), 13).right(11) + CnabDigitos(cedente.Agencia(), 4)
             + CnabDigitos(cedente.Conta(), 5) + CnabDigitos(cedente.ContaDigito, 2) + QStringLiteral("001");
    case chCNR:
        return PadLeft(Trim(cedente.CodigoCedente), 7) + PadLeft(Titulo.NossoNumero().right(13), 13)
             + DataJuliana(Titulo.Vencimento()) + u'2';
    default: hsbc::RecusarCarteira();
    }
}

TKitTipoOcorrencia TKitBancoHSBC::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    if (CodOcorrencia == 16)
        return TKitTipoOcorrencia::RetornoLiquidado;
    const auto* o = KitBancoMotivosComuns::OcorrenciaRetorno(hsbc::Ocorrencias, CodOcorrencia);
    return o ? o->Tipo : TKitTipoOcorrencia::RetornoOutrasOcorrencias;
}

// "02" both for an entry confirmed and for any type without a code of its own.
QString TKitBancoHSBC::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) {
    const int codigo = KitBancoMotivosComuns::CodigoRetorno(hsbc::Ocorrencias, TipoOcorrencia);
    return codigo ? PadLeft(IntToStr(codigo), 2) : QStringLiteral("02");
}

QString TKitBancoHSBC::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) {
    return KitBancoMotivosComuns::TextoRetorno(hsbc::Ocorrencias, StrToIntDef(TipoOcorrenciaToCodigo(TipoOcorrencia), 0));
}

QString TKitBancoHSBC::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return KitBancoMotivosComuns::Descricao(TipoOcorrencia, CodMotivo);
}

TKitTipoOcorrencia TKitBancoHSBC::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return KitBancoMotivosComuns::TipoRemessa(CodOcorrencia);
}

QString TKitBancoHSBC::TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) {
    return KitBancoMotivosComuns::CodigoRemessa(TipoOcorrencia);
}

QString TKitBancoHSBC::GerarRegistroHeader240(int) {
    KitBancoMotivosComuns::RecusarRemessa240(Nome);
}

QString TKitBancoHSBC::GerarRegistroTransacao240(TKitTitulo&) {
    KitBancoMotivosComuns::RecusarRemessa240(Nome);
}

void RegistrarKitBancoHSBC() {
    TKitBanco::RegistrarLayout(cobHSBC, &TKitBanco::CriarLayout<TKitBancoHSBC>);
}
