#include "KitBancoSicoob.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoSicoob_impl {

QString SemZerosEsquerda(const QString& Texto) {
    QString t = Trim(Texto);
    while (t.size() > 1 && t.startsWith(u'0'))
        t.remove(0, 1);
    return t == u"0" ? QString() : t;
}

bool SoDigitos(const QString& Texto) {
    return !Texto.isEmpty() && SomenteNumeros(Texto) == Texto;
}

} // namespace KitBancoSicoob_impl

namespace sicoob = KitBancoSicoob_impl;

TKitBancoSicoob::TKitBancoSicoob(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 0;
    Nome = QStringLiteral("SICOOB");
    Numero = 756;
    TamanhoMaximoNossoNum = 9;
    TamanhoCarteira = 1;
    TamanhoConta = 12;
    CodigosMoraAceitos = QStringLiteral("0123");
    LayoutVersaoArquivo = 81;
    LayoutVersaoLote = 40;
}

int TKitBancoSicoob::CalcularTamanhoMaximoNossoNumero(const QString& Carteira, const QString&, const QString&) {
    const int carteira = StrToIntDef(Trim(Carteira), 0);
    if (carteira == 9)
        TamanhoMaximoNossoNum = 9;
    else if (carteira >= 1 && carteira <= 5 && LayoutVersaoArquivo == 810)
        TamanhoMaximoNossoNum = 8;
    else
        TamanhoMaximoNossoNum = 7;
    return TamanhoMaximoNossoNum;
}

QString TKitBancoSicoob::CalcularDigitoVerificador(TKitTitulo& Titulo) {
    if (LayoutVersaoArquivo == 810)
        return QString();
    const QString nossoNumero = Titulo.NossoNumero();
    const QString parte = LayoutVersaoArquivo == -81 ? PadLeft(nossoNumero.left(6), 7)
                                                     : PadLeft(sicoob::SemZerosEsquerda(nossoNumero), 7);
    const QString documento = PadLeft(SomenteNumeros(Cedente().Agencia()), 4)
                            + PadLeft(SomenteNumeros(Trim(Cedente().CodigoCedente)), 10) + parte;
    // The bank's constant 3197 repeated from the left.
    static constexpr int Pesos[] = {3, 1, 9, 7};
    int soma = 0;
    for (qsizetype i = 0; i < documento.size(); ++i)
        soma += documento.at(i).digitValue() * Pesos[i % 4];
    const int digito = 11 - soma % 11;
    return IntToStr(digito >= 10 ? 0 : digito);
}

QString TKitBancoSicoob::NossoNumeroComDigito(TKitTitulo& Titulo) {
    return sicoob::SemZerosEsquerda(Titulo.NossoNumero()) + CalcularDigitoVerificador(Titulo);
}

void TKitBancoSicoob::ConferirTitulo(TKitTitulo& Titulo) {
    TKitBancoClass::ConferirTitulo(Titulo);
    const QString carteira = Trim(Titulo.Carteira());
    if (carteira != u"1" && carteira != u"3" && carteira != u"9")
        throw EKitBoleto(QStringLiteral("Carteira Inválida.\r\nUtilize \"1\", \"3\" ou \"9\"."));
    const TKitCedente& cedente = Cedente();
    // The check digit weighs each digit of the assignor code: a letter or a
    // dash typed in it would make a digit the bank never computes.
    const QString codigo = Trim(cedente.CodigoCedente);
    const int tamanhoCodigo = carteira == u"9" && !Trim(cedente.CodigoTransmissao).isEmpty() ? 10
                            : carteira == u"9"                                             ? 9
                                                                                           : 7;
    if (!sicoob::SoDigitos(codigo) || sicoob::SemZerosEsquerda(codigo).size() > tamanhoCodigo)
        throw EKitBoleto(QStringLiteral("Código do cedente \"%1\" inválido para o SICOOB: informe o código do "
                                        "cooperado com até %2 algarismos, sem pontos nem traço.")
                             .arg(codigo)
                             .arg(tamanhoCodigo));
    const QString modalidade = Trim(cedente.Modalidade);
    if (!modalidade.isEmpty() && (!sicoob::SoDigitos(modalidade) || sicoob::SemZerosEsquerda(modalidade).size() > 2))
        throw EKitBoleto(QStringLiteral("Modalidade \"%1\" inválida para o SICOOB: o código de barras leva a "
                                        "modalidade em 2 algarismos (01 simples com registro, 02 sem registro...).")
                             .arg(modalidade));
    if (carteira == u"9") {
        const QString transmissao = Trim(cedente.CodigoTransmissao);
        if (!transmissao.isEmpty() && (!sicoob::SoDigitos(transmissao) || sicoob::SemZerosEsquerda(transmissao).size() > 9))
            throw EKitBoleto(QStringLiteral("Código de transmissão \"%1\" inválido para o SICOOB: o código de barras "
                                            "da carteira 9 o leva em 9 algarismos.")
                                 .arg(transmissao));
    }
}

QString TKitBancoSicoob::MontarCampoLivre(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    const QString carteira = Trim(Titulo.Carteira());
    if (carteira != u"1" && carteira != u"3" && carteira != u"9")
        throw EKitBoleto(QStringLiteral("Carteira Inválida.\r\nUtilize \"1\", \"3\" ou \"9\"."));
    const QString nossoNumero = NossoNumeroComDigito(Titulo);
    const QString modalidade = PadLeft(Trim(cedente.Modalidade), 2);
    QString campo;
    if (carteira == u"9") {
        const QString transmissao = Trim(cedente.CodigoTransmissao).isEmpty() ? Trim(cedente.CodigoCedente)
                                                                                : Trim(cedente.CodigoTransmissao);
        campo = PadLeft(transmissao, 9) + PadLeft(nossoNumero.left(9), 9) + modalidade;
    } else {
        campo = modalidade + PadLeft(Trim(cedente.CodigoCedente), 7) + PadLeft(nossoNumero.left(8), 8)
              + PadLeft(IntToStr(std::max(1, Titulo.Parcela())), 3);
    }
    return carteira + PadLeft(SomenteNumeros(cedente.Agencia()), 4) + campo;
}

QString TKitBancoSicoob::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    if (LayoutVersaoArquivo == 810)
        return Titulo.NossoNumero();
    return PadLeft(sicoob::SemZerosEsquerda(Titulo.NossoNumero()), TamanhoMaximoNossoNum) + u'-'
         + CalcularDigitoVerificador(Titulo);
}

QString TKitBancoSicoob::MontarCampoCodigoCedente(TKitTitulo&) {
    const TKitCedente& c = Cedente();
    const QString codigo = c.CodigoCedente;
    return c.Agencia() + u'/' + codigo.left(codigo.size() - 1) + u'-' + codigo.right(1);
}

void RegistrarKitBancoSicoob() {
    TKitBanco::RegistrarLayout(cobBancoob, &TKitBanco::CriarLayout<TKitBancoSicoob>);
}
