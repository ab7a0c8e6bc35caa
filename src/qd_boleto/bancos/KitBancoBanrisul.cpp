#include "KitBancoBanrisul.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

TKitBanrisul::TKitBanrisul(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 8;
    Nome = QStringLiteral("Banrisul");
    Numero = 41;
    TamanhoMaximoNossoNum = 8;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 1;
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 20;
    CodigosMoraAceitos = QStringLiteral("0123");
    OrientacoesBanco.clear();
    OrientacoesBanco.append(QStringLiteral("SAC       BANRISUL - 0800 646 1515\r\n"
                                           "OUVIDORIA BANRISUL - 0800 644 2200"));
}

bool TKitBanrisul::Cnab240() const {
    return LayoutRemessa() == c240;
}

int TKitBanrisul::DigitoModulo10(const QString& Valor) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = Valor.size() - 1; i >= 0; --i) {
        int produto = Valor.at(i).digitValue() * peso;
        if (produto > 9)
            produto -= 9;
        soma += produto;
        peso = peso == 2 ? 1 : 2;
    }
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

int TKitBanrisul::DigitoModulo11(const QString& Valor, int& Digito1) {
    for (;;) {
        const QString texto = Valor + QString::number(Digito1);
        int soma = 0;
        int peso = 2;
        for (qsizetype i = texto.size() - 1; i >= 0; --i) {
            soma += texto.at(i).digitValue() * peso;
            peso = peso == 7 ? 2 : peso + 1;
        }
        const int resto = soma % 11;
        if (resto == 0)
            return 0;
        if (resto > 1)
            return 11 - resto;
        // Remainder 1 has no digit: the first digit moves on and the sum is
        // taken again (it carries weight 2, so the next remainder is 3 or 5).
        Digito1 = (Digito1 + 1) % 10;
    }
}

QString TKitBanrisul::CalcularDuploDigito(const QString& Valor) {
    int digito1 = DigitoModulo10(Valor);
    const int digito2 = DigitoModulo11(Valor, digito1);
    return QString::number(digito1) + QString::number(digito2);
}

QString TKitBanrisul::CodigoCedenteCampoLivre() const {
    const QString codigo = Cedente().CodigoCedente;
    // The new layout's 13 characters are branch, code and its two digits.
    const QString usado = LayoutNovo() && codigo.size() == 13 ? codigo.mid(4, 9) : codigo;
    return PadLeft(SomenteNumeros(usado).left(7), 7);
}

QString TKitBanrisul::AgenciaCodigoCedente() const {
    const TKitCedente& cedente = Cedente();
    return Trim(cedente.Agencia()).left(4) + SomenteNumeros(cedente.CodigoCedente);
}

void TKitBanrisul::ConferirTitulo(TKitTitulo& Titulo) {
    TKitBancoClass::ConferirTitulo(Titulo);
    const QString codigo = Trim(Cedente().CodigoCedente);
    const QString digitos = SomenteNumeros(codigo);
    const qsizetype n = digitos.size();
    // Seven digits are the code; nine carry its two check digits, which the
    // free field leaves out; thirteen (new layout) begin with the branch.
    // Any other size would put part of the branch or of the digits into the
    // code the bank reads.
    const bool aceito = n > 0 && digitos == codigo && (n <= 7 || n == 9 || (n == 13 && LayoutNovo()));
    if (!aceito)
        throw EKitBoleto(QStringLiteral("Código do cedente \"%1\" inválido para o Banrisul: informe os 7 algarismos do "
                                        "código, com ou sem os 2 dígitos de controle%2.")
                             .arg(Cedente().CodigoCedente,
                                  LayoutNovo() ? QStringLiteral(", ou os 13 de agência, código e dígitos")
                                               : QString()));
}

QString TKitBanrisul::MontarCampoLivre(TKitTitulo& Titulo) {
    const QString produto = Cedente().ResponEmissao == tbCliEmite ? QStringLiteral("2") : QStringLiteral("1");
    const QString agencia = PadLeft(Trim(Cedente().Agencia()).left(4), 4);
    const QString campo = produto + u'1' + agencia + CodigoCedenteCampoLivre()
                        + PadLeft(Titulo.NossoNumero(), 8) + QStringLiteral("40");
    return campo + CalcularDuploDigito(campo);
}

QString TKitBanrisul::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    const QString nossoNumero = PadLeft(Titulo.NossoNumero(), 8);
    return nossoNumero + u'.' + CalcularDuploDigito(nossoNumero);
}

QString TKitBanrisul::MontarCampoCodigoCedente(TKitTitulo&) {
    const TKitCedente& cedente = Cedente();
    const QString& codigo = cedente.CodigoCedente;
    if (LayoutNovo())
        return codigo.size() == 13 ? codigo : cedente.Agencia() + codigo;
    QString campo = cedente.Agencia().left(4);
    if (!cedente.AgenciaDigito.isEmpty())
        campo += u'-' + cedente.AgenciaDigito;
    return campo + u'/' + codigo.left(7) + u'-' + codigo.mid(7, 2);
}

void RegistrarKitBancoBanrisul() {
    TKitBanco::RegistrarLayout(cobBanrisul, &TKitBanco::CriarLayout<TKitBanrisul>);
}
