#include "uLinhaSPED.h"

#include <DateUtils.h>
#include <SysUtils.h>

#include <cmath>

namespace SPED {

QString Valor(Currency V, int Casas) {
    // Units are ten-thousandths; the last (4 - Casas) digits round away.
    qint64 u = V.Units();
    const bool negativo = u < 0;
    if (negativo)
        u = -u;
    qint64 escala = 1;
    for (int i = Casas; i < 4; ++i)
        escala *= 10;
    qint64 r = (u + escala / 2) / escala;  // in units of 10^-Casas
    qint64 divisor = 1;
    for (int i = 0; i < Casas && i < 4; ++i)
        divisor *= 10;
    QString t = QString::number(r / divisor);
    if (Casas > 0)
        t += QLatin1Char(',') + QString::number(r % divisor).rightJustified(qMin(Casas, 4), QLatin1Char('0'));
    for (int i = 4; i < Casas; ++i)
        t += QLatin1Char('0');
    return (negativo && r != 0) ? QLatin1Char('-') + t : t;
}

Currency Centavos(Currency V) {
    const qint64 u = V.Units();
    const qint64 r = (u >= 0 ? (u + 50) / 100 : -((-u + 50) / 100)) * 100;
    return Currency::FromUnits(r);
}

QString Numero(double V, int Casas) {
    // QString::number formats in the C locale, never the process's; a value
    // that rounds to zero is written without sign.
    if (std::fabs(V) < 0.5 * std::pow(10.0, -Casas))
        V = 0;
    return QString::number(V, 'f', Casas).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString Data(TDateTime D) {
    if (D.Value() == 0)
        return {};
    return ToQDate(D).toString(QStringLiteral("ddMMyyyy"));
}

QString MesAno(TDateTime D) { return ToQDate(D).toString(QStringLiteral("MMyyyy")); }

QString Digitos(const QString& Texto) {
    QString r;
    for (QChar c : Texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

QString Campo(const QString& Texto, int Maximo) {
    QString t = Texto;
    t.remove(QLatin1Char('|'));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t = t.trimmed();
    if (Maximo > 0 && t.size() > Maximo)
        t = t.left(Maximo).trimmed();
    return t;
}

QString Linha(const QString& Registro, const QStringList& Campos) {
    QString l = QLatin1Char('|') + Registro + QLatin1Char('|');
    for (const QString& c : Campos)
        l += c + QLatin1Char('|');
    return l;
}

QString VersaoLeiaute(QDate Inicio) {
    // Guia Prático, table of layout versions: one version a year since 2013,
    // two in 2012 (the second from July), one a year before.
    struct TVersao {
        QDate Desde;
        const char* Codigo;
    };
    static const TVersao Versoes[] = {
        {QDate(2026, 1, 1), "020"}, {QDate(2025, 1, 1), "019"}, {QDate(2024, 1, 1), "018"},
        {QDate(2023, 1, 1), "017"}, {QDate(2022, 1, 1), "016"}, {QDate(2021, 1, 1), "015"},
        {QDate(2020, 1, 1), "014"}, {QDate(2019, 1, 1), "013"}, {QDate(2018, 1, 1), "012"},
        {QDate(2017, 1, 1), "011"}, {QDate(2016, 1, 1), "010"}, {QDate(2015, 1, 1), "009"},
        {QDate(2014, 1, 1), "008"}, {QDate(2013, 1, 1), "007"}, {QDate(2012, 7, 1), "006"},
        {QDate(2012, 1, 1), "005"}, {QDate(2011, 1, 1), "004"}, {QDate(2010, 1, 1), "003"},
        {QDate(2009, 1, 1), "002"},
    };
    for (const TVersao& v : Versoes)
        if (Inicio >= v.Desde)
            return QString::fromLatin1(v.Codigo);
    return QStringLiteral("001");
}

bool Vigente(const QString& Registro, QDate Inicio) {
    struct TVigencia {
        const char* Registro;
        QDate Desde, Ate;
    };
    static const TVigencia Vigencias[] = {
        {"B001", QDate(2019, 1, 1), {}},
        {"B990", QDate(2019, 1, 1), {}},
        {"K001", QDate(2016, 1, 1), {}},
        {"K990", QDate(2016, 1, 1), {}},
        {"C101", QDate(2016, 1, 1), {}},
        {"1600", {}, QDate(2021, 12, 31)},
        {"1601", QDate(2022, 1, 1), {}},
        {"0200.CEST", QDate(2017, 1, 1), {}},
        {"C170.VL_ABAT_NT", QDate(2017, 1, 1), {}},
        {"0220.COD_BARRA", QDate(2022, 1, 1), {}},
        {"1010.IND_GIAF", QDate(2019, 1, 1), {}},
        {"1010.IND_REST_RESSARC_COMPL_ICMS", QDate(2020, 1, 1), {}},
    };
    for (const TVigencia& v : Vigencias)
        if (Registro == QLatin1String(v.Registro))
            return (!v.Desde.isValid() || Inicio >= v.Desde) && (!v.Ate.isValid() || Inicio <= v.Ate);
    return true;
}

}  // namespace SPED

bool SPED::TotalizadorAbrange(const QString& Codigo, const QString& Tributacao, double Aliquota) {
    // "01T1800": the taxed totaliser of a rate, in hundredths from the fourth
    // character on; "F1", "I1", "N1" and the like: the taxation of their letter.
    if (Codigo.size() < 3 || Codigo[2] != u'T')
        return !Codigo.isEmpty() && Tributacao == Codigo.left(1);
    const double taxa = StrToInt(Codigo.mid(3, 4)) / 100.0;
    return Tributacao == u"T" && std::abs(Aliquota - taxa) < 0.0001;
}
