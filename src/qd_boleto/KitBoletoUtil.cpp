#include "KitBoletoUtil.h"

#include "KitBoletoException.h"
#include "KitCnabRegistro.h"

#include <DateUtils.h>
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

namespace {

// Easter Sunday of the Gregorian calendar (the anonymous algorithm of 1876,
// as Meeus gives it).
TDateTime Pascoa(int Ano) {
    const int a = Ano % 19, b = Ano / 100, c = Ano % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    const int mes = (h + l - 7 * m + 114) / 31, dia = (h + l - 7 * m + 114) % 31 + 1;
    return EncodeDate(Ano, mes, dia);
}

}  // namespace

bool FeriadoBancarioNacional(TDateTime Data) {
    Word ano = 0, mes = 0, dia = 0;
    DecodeDate(Data, ano, mes, dia);
    static constexpr int fixos[][2] = {{1, 1}, {4, 21}, {5, 1}, {9, 7}, {10, 12}, {11, 2}, {11, 15}, {12, 25}};
    for (const auto& f : fixos)
        if (mes == f[0] && dia == f[1]) return true;
    if (mes == 11 && dia == 20 && ano >= 2024) return true;
    const int dias = DiasEntre(Pascoa(ano), Data);
    return dias == -48 || dias == -47 || dias == -2 || dias == 60;
}

bool DiaUtilBancario(TDateTime Data) {
    const int semana = DayOfWeek(Data);   // 1 = Sunday … 7 = Saturday
    return semana != 1 && semana != 7 && !FeriadoBancarioNacional(Data);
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
