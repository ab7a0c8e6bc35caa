#include "KitBancoBradesco.h"

#include "KitBanco.h"
#include "KitBoletoTitulo.h"
#include "KitBoletoUtil.h"

#include <Dinheiro.h>
#include <KitCnabRegistro.h>
#include <SysUtils.h>

using namespace KitBoletoUtil;

TKitBancoBradesco::TKitBancoBradesco(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 2;
    Nome = QStringLiteral("BRADESCO");
    Numero = 237;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    CarteiraNoCodigoBarras = true;
    LayoutVersaoArquivo = 84;
    LayoutVersaoLote = 42;
    DensidadeGravacao = QStringLiteral("06250");
    PesoFinalDV = 7;   // weights 2 to 7; the start stays the calculator's 2
    IdentificacaoSistema = QStringLiteral("MX");
    CodigosMoraAceitos = QStringLiteral("123");
}

QString TKitBancoBradesco::FormatarDigitoNossoNumero() {
    // Bradesco prints "P" where remainder 1 would give the two-digit 10.
    if (CalcDigito.ModuloFinal == 1)
        return QStringLiteral("P");
    return IntToStr(CalcDigito.DigitoFinal);
}

QString TKitBancoBradesco::MontarCampoLivre(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    return PadLeft(SomenteNumeros(cedente.Agencia()), TamanhoAgencia) + Titulo.Carteira() + Titulo.NossoNumero()
         + PadLeft(cedente.Conta().right(7), 7) + u'0';
}

void TKitBancoBradesco::DefinirNossoNumeroEDigito(TKitTitulo& Titulo, QString& NossoNumero, QString& Digito) {
    const QString nossoNumero = Titulo.NossoNumero();
    const bool bancoNumera = Cedente().ResponEmissao == tbBancoEmite;
    // A bank-numbered title keeps an own number the bank already gave it.
    if (bancoNumera && (nossoNumero.isEmpty() || nossoNumero == QString(TamanhoMaximoNossoNum, u'0'))) {
        NossoNumero = QString(CalcularTamanhoMaximoNossoNumero(Titulo.Carteira(), nossoNumero, QString()), u'0');
        Digito = QStringLiteral("0");
        return;
    }
    NossoNumero = nossoNumero;
    Digito = nossoNumero.isEmpty() ? QStringLiteral("0") : CalcularDigitoVerificador(Titulo);
}

QString TKitBancoBradesco::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    return Titulo.Carteira() + u'/' + Titulo.NossoNumero() + u'-' + CalcularDigitoVerificador(Titulo);
}

Currency TKitBancoBradesco::CalcularJurosDiario(const TKitTitulo& Titulo) {
    const Currency documento = Titulo.ValorDocumento();
    switch (Titulo.CodigoMoraJuros) {
    case cjValorDia: return ArredondarDinheiroABNT(Titulo.ValorMoraJuros, 2);
    case cjTaxaMensal: return ParteDoPercentual(documento, Titulo.TaxaMoraJuros, 1, 30, TRegraDinheiro::ABNT);
    case cjValorMensal: return DividirPorTaxa(Titulo.ValorMoraJuros, 30, TRegraDinheiro::ABNT);
    case cjTaxaDiaria: return AplicarPercentual(documento, Titulo.TaxaMoraJuros, TRegraDinheiro::ABNT);
    default: return Currency();
    }
}

double TKitBancoBradesco::CalcularPercentualMulta(const TKitTitulo& Titulo) {
    if (!Titulo.MultaValorFixo)
        return Titulo.PercentualMulta;
    const Currency documento = Titulo.ValorDocumento();
    return documento > Currency() ? Titulo.PercentualMulta / documento.ToDouble() * 100 : 0;
}

void RegistrarKitBancoBradesco() {
    TKitBanco::RegistrarLayout(cobBradesco, &TKitBanco::CriarLayout<TKitBancoBradesco>);
}
