#include "KitBoletoUtil.h"

#include "KitBoletoException.h"
#include "KitCnabRegistro.h"

#include <Math.h>
#include <SysUtils.h>

namespace KitBoletoUtil {

QString PadLeft(const QString& Texto, int Tamanho, QChar Caractere) {
    if (Texto.size() >= Tamanho)
        return Texto.left(Tamanho);
    return QString(Tamanho - Texto.size(), Caractere) + Texto;
}

QString PadRight(const QString& Texto, int Tamanho, QChar Caractere) {
    if (Texto.size() >= Tamanho)
        return Texto.left(Tamanho);
    return Texto + QString(Tamanho - Texto.size(), Caractere);
}

qint64 Centavos(Currency Valor) {
    const qint64 unidades = Valor.Units();
    qint64 q = unidades / 100;
    const qint64 resto = unidades % 100;   // same sign as unidades
    const qint64 metade = resto < 0 ? -resto : resto;
    if (metade > 50 || (metade == 50 && (q % 2) != 0))
        q += resto < 0 ? -1 : 1;
    return q;
}

int DiasEntre(TDateTime De, TDateTime Ate) {
    return int(Trunc(Ate) - Trunc(De));
}

QString CnabBrancos(int Tamanho) {
    return QString(Tamanho, u' ');
}

QString CnabZeros(int Tamanho) {
    return QString(Tamanho, u'0');
}

QString CnabNumero(qint64 Valor, int Tamanho, const char* Campo) {
    const QString digitos = IntToStr(Valor);
    // Cut to its field the number would name another record, title or day.
    if (Valor < 0 || digitos.size() > Tamanho)
        throw EKitBoleto(QStringLiteral("O número %1 não cabe no campo \"%2\" da remessa, de %3 algarismos sem sinal.")
                             .arg(digitos, QString::fromUtf8(Campo))
                             .arg(Tamanho));
    return PadLeft(digitos, Tamanho);
}

QString CnabRegistroLote(qint64 Registro) {
    // Five digits: past 99 999 a record would repeat another's number, and
    // the bank would refuse the batch or mix titles.
    if (Registro > 99999)
        throw EKitBoleto(QStringLiteral("A remessa CNAB 240 passaria de 99.999 registros no lote; divida os títulos em "
                                        "mais de uma remessa."));
    return CnabNumero(Registro, 5, "Nº do Registro no Lote");
}

QString CnabDigitos(const QString& Texto, int Tamanho) {
    return PadLeft(SomenteNumeros(Texto), Tamanho);
}

QString CnabDinheiro(Currency Valor, int Tamanho) {
    return KitCnabRegistro::Dinheiro(Valor, Tamanho);
}

QString CnabData6(TDateTime Data) {
    return FormatDateTime(QStringLiteral("ddmmyy"), Data);
}

QString CnabData8(TDateTime Data) {
    return FormatDateTime(QStringLiteral("ddmmyyyy"), Data);
}

QString CnabData8OuZeros(bool Usar, TDateTime Data) {
    return Usar ? CnabData8(Data) : CnabZeros(8);
}

} // namespace KitBoletoUtil
