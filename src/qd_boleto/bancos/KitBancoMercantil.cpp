#include "KitBancoMercantil.h"

#include "KitBanco.h"
#include "KitBoletoException.h"
#include "KitBoletoTitulo.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>

using namespace KitBoletoUtil;

namespace {

constexpr int TamanhoAgenciaMercantil = 4;

} // namespace

TKitBancoMercantil::TKitBancoMercantil(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 1;
    Nome = QStringLiteral("Banco Mercantil");
    Numero = 389;
    TamanhoMaximoNossoNum = 6;
    TamanhoCarteira = 2;
    CarteiraNoCodigoBarras = true;
}

QString TKitBancoMercantil::Agencia() const {
    // Filling a short branch would shift every later field of the combined
    // own number and the barcode, so only an exact branch is accepted.
    const QString agencia = Cedente().Agencia();
    if (agencia.size() != TamanhoAgenciaMercantil || SomenteNumeros(agencia) != agencia)
        throw EKitBoleto(QStringLiteral("Agência do cedente inválida para o Banco Mercantil: \"%1\". "
                                        "Informe a agência com exatamente %2 dígitos, sem o dígito verificador.")
                             .arg(agencia)
                             .arg(TamanhoAgenciaMercantil));
    return agencia;
}

QString TKitBancoMercantil::Modalidade() const {
    const QString modalidade = Cedente().Modalidade;
    return Trim(modalidade).size() == 2 ? modalidade : QStringLiteral("22");
}

QString TKitBancoMercantil::NossoNumero6(TKitTitulo& Titulo) {
    return PadRight(Titulo.NossoNumero(), 6, u'0');
}

QString TKitBancoMercantil::CalcularDigitoVerificador(TKitTitulo& Titulo) {
    CalcDigito.Limpar();
    CalcDigito.MultAtu = 2;
    CalcDigito.Documento = Agencia() + Modalidade() + Titulo.Carteira() + NossoNumero6(Titulo);
    CalcDigito.Calcular();
    return IntToStr(CalcDigito.DigitoFinal);
}

QString TKitBancoMercantil::MontarNossoNumeroMercantil(TKitTitulo& Titulo) {
    return Agencia() + Modalidade() + Titulo.Carteira() + NossoNumero6(Titulo) + CalcularDigitoVerificador(Titulo);
}

QString TKitBancoMercantil::MontarCodigoBarras(TKitTitulo& Titulo) {
    const QString campoLivre = MontarNossoNumeroMercantil(Titulo) + PadRight(Cedente().CodigoCedente, 9, u'0')
                             + (Titulo.ValorDesconto > Currency() ? u'0' : u'2');
    const QString corpo = IntToStr(Numero) + u'9' + CalcularFatorVencimento(Titulo.Vencimento())
                        + PadLeft(IntToStr(Centavos(Titulo.ValorDocumento())), 10) + campoLivre;
    return corpo.left(4) + CalcularDigitoCodigoBarras(corpo) + corpo.mid(4);
}

QString TKitBancoMercantil::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    return Copy(MontarNossoNumeroMercantil(Titulo), 5, 11);
}

QString TKitBancoMercantil::MontarCampoCodigoCedente(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    return cedente.Agencia() + u'-' + cedente.AgenciaDigito + u'/' + cedente.CodigoCedente;
}

void RegistrarKitBancoMercantil() {
    TKitBanco::RegistrarLayout(cobBancoMercantil, &TKitBanco::CriarLayout<TKitBancoMercantil>);
}
