#include "Barcode.h"

#include <uTabelasCodigoBarras.h>

#include <QList>
#include <QPainter>

namespace Barcode_impl {

using namespace uTabelasCodigoBarras;

bool SoDigitos(const QString& Texto) {
    if (Texto.isEmpty()) return false;
    for (QChar c : Texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// Elements alternate bar, space, bar... from a bar; each a width in modules.
QString Desenhar(const QList<int>& Elementos) {
    QString modulos;
    bool barra = true;
    for (int largura : Elementos) {
        modulos += QString(largura, barra ? QLatin1Char('1') : QLatin1Char('0'));
        barra = !barra;
    }
    return modulos;
}

QString EAN13(QString Texto) {
    if (!SoDigitos(Texto) || (Texto.size() != 12 && Texto.size() != 13)) return {};
    const int dv = TBarcode::EAN13CheckDigit(Texto);
    if (Texto.size() == 13 && Texto[12].digitValue() != dv) return {};
    Texto = Texto.left(12) + QString::number(dv);
    const char* paridade = EanParidade[Texto[0].digitValue()];
    QString m = QStringLiteral("101");
    for (int i = 1; i <= 6; ++i) {
        const int d = Texto[i].digitValue();
        m += QLatin1String(paridade[i - 1] == 'L' ? EanL[d] : EanG[d]);
    }
    m += QStringLiteral("01010");
    for (int i = 7; i <= 12; ++i) m += QLatin1String(EanR[Texto[i].digitValue()]);
    return m + QStringLiteral("101");
}

QString Code39Texto(const QString& Texto, int Largo) {
    if (Texto.isEmpty()) return {};
    QList<int> elementos;
    const QString simbolo = QLatin1Char('*') + Texto.toUpper() + QLatin1Char('*');
    for (qsizetype i = 0; i < simbolo.size(); ++i) {
        const QChar c = simbolo[i];
        const TCode39* achado = nullptr;
        for (const auto& e : Code39)
            if (c == QLatin1Char(e.Caractere)) achado = &e;
        // "*" only frames the symbol.
        if (!achado || (achado->Caractere == '*' && i != 0 && i != simbolo.size() - 1)) return {};
        if (i > 0) elementos << 1;  // inter-character gap
        for (int bit = 8; bit >= 0; --bit) elementos << ((achado->Padrao >> bit) & 1 ? Largo : 1);
    }
    return Desenhar(elementos);
}

constexpr int Code128CodeC = 99, Code128Shift = 98, Code128CodeB = 100, Code128CodeA = 101;

// Start and data, then the check value (start + the sum of position ×
// value, modulo 103) and the stop.
QList<int> Fechar128(QList<int> Valores) {
    int soma = Valores[0];
    for (qsizetype i = 1; i < Valores.size(); ++i) soma += static_cast<int>(i) * Valores[i];
    return Valores << soma % 103 << Code128Stop;
}

QString Desenhar128(const QList<int>& Valores) {
    QList<int> elementos;
    for (int v : Valores)
        for (const char* p = Code128[v]; *p; ++p) elementos << (*p - '0');
    return Desenhar(elementos);
}

QString Code128C(const QString& Texto) {
    if (!SoDigitos(Texto) || Texto.size() % 2 != 0) return {};
    QList<int> valores{Code128StartC};
    for (qsizetype i = 0; i < Texto.size(); i += 2) valores << Texto.mid(i, 2).toInt();
    return Desenhar128(Fechar128(valores));
}

// Code set A holds ASCII 0-95, B 32-127: a control character (below 32)
// only A, a lower-case one (96 up) only B.
enum class TConjunto128 { A, B, C };

bool Controle(char16_t C) { return C < 32; }
bool Minuscula(char16_t C) { return C >= 96; }

int Valor128(char16_t C, TConjunto128 Conjunto) {
    if (Conjunto == TConjunto128::A && Controle(C)) return C + 64;
    return C - 32;
}

qsizetype Digitos128(const QString& T, qsizetype Ini) {
    qsizetype fim = Ini;
    while (fim < T.size() && T[fim].unicode() >= u'0' && T[fim].unicode() <= u'9') ++fim;
    return fim - Ini;
}

// A or B from Ini on: A when a control character comes before any lower-case
// one, B otherwise.
TConjunto128 AouB(const QString& T, qsizetype Ini) {
    for (qsizetype i = Ini; i < T.size(); ++i) {
        if (Controle(T[i].unicode())) return TConjunto128::A;
        if (Minuscula(T[i].unicode())) return TConjunto128::B;
    }
    return TConjunto128::B;
}

// Whether, after the character at I, the next character only A holds comes
// before the next only B holds (or the other way round when Outro is B): a
// lone character of the other set is shifted, a run of them switches.
bool OutroVoltaAntes(const QString& T, qsizetype I, TConjunto128 Outro) {
    for (qsizetype i = I + 1; i < T.size(); ++i) {
        const char16_t c = T[i].unicode();
        if (Controle(c)) return Outro == TConjunto128::B;
        if (Minuscula(c)) return Outro == TConjunto128::A;
    }
    return false;
}

QList<int> Code128Conjuntos(const QString& T) {
    if (T.isEmpty()) return {};
    for (QChar c : T)
        if (c.unicode() > 127) return {};
    const qsizetype inicio = Digitos128(T, 0);
    TConjunto128 conjunto = (inicio >= 4 || (inicio == 2 && T.size() == 2)) ? TConjunto128::C : AouB(T, 0);
    QList<int> valores{conjunto == TConjunto128::A   ? Code128StartA
                       : conjunto == TConjunto128::B ? Code128StartB
                                                     : Code128StartC};
    for (qsizetype i = 0; i < T.size();) {
        const char16_t c = T[i].unicode();
        const qsizetype digitos = Digitos128(T, i);
        if (conjunto == TConjunto128::C) {
            if (digitos >= 2) {
                valores << T.mid(i, 2).toInt();
                i += 2;
                continue;
            }
            // A lone digit or another character leaves C.
            conjunto = AouB(T, i);
            valores << (conjunto == TConjunto128::A ? Code128CodeA : Code128CodeB);
            continue;
        }
        // An odd run keeps its first digit here and goes to C after it.
        if (digitos >= 4 && digitos % 2 == 0) {
            conjunto = TConjunto128::C;
            valores << Code128CodeC;
            continue;
        }
        const TConjunto128 outro = conjunto == TConjunto128::A ? TConjunto128::B : TConjunto128::A;
        const bool deOutro = conjunto == TConjunto128::A ? Minuscula(c) : Controle(c);
        if (deOutro) {
            if (OutroVoltaAntes(T, i, outro)) {
                valores << Code128Shift << Valor128(c, outro);
                ++i;
                continue;
            }
            conjunto = outro;
            valores << (outro == TConjunto128::A ? Code128CodeA : Code128CodeB);
        }
        valores << Valor128(c, conjunto);
        ++i;
    }
    return Fechar128(valores);
}

int Elemento(int Digito, int Posicao, int Largo) { return (DoisDeCinco[Digito] >> (4 - Posicao)) & 1 ? Largo : 1; }

QString Intercalado(const QString& Texto, int Largo) {
    if (!SoDigitos(Texto) || Texto.size() % 2 != 0) return {};
    QList<int> elementos{1, 1, 1, 1};
    for (qsizetype i = 0; i < Texto.size(); i += 2)
        for (int p = 0; p < 5; ++p)
            elementos << Elemento(Texto[i].digitValue(), p, Largo) << Elemento(Texto[i + 1].digitValue(), p, Largo);
    elementos << Largo << 1 << 1;
    return Desenhar(elementos);
}

// Only the bars carry data; every space is narrow.
QString Industrial(const QString& Texto, int Largo) {
    if (!SoDigitos(Texto)) return {};
    QList<int> barras{Largo, Largo, 1};
    for (QChar c : Texto)
        for (int p = 0; p < 5; ++p) barras << Elemento(c.digitValue(), p, Largo);
    barras << Largo << 1 << Largo;
    QList<int> elementos;
    for (int b : barras) elementos << b << 1;
    elementos.removeLast();
    return Desenhar(elementos);
}

}  // namespace Barcode_impl

using namespace Barcode_impl;

QList<int> TBarcode::Code128Values(const QString& Texto) { return Code128Conjuntos(Texto); }

int TBarcode::EAN13CheckDigit(const QString& Digitos) {
    int soma = 0;
    for (int i = 0; i < 12 && i < Digitos.size(); ++i) soma += Digitos[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    return (10 - soma % 10) % 10;
}

QString TBarcode::Modules() const {
    const int largo = FRatio < 2 ? 2 : FRatio;
    switch (FKind) {
        case bcCodeEAN13:
            return EAN13(FText);
        case bcCode39:
            return Code39Texto(FText, largo);
        case bcCode128C:
            return Code128C(FText);
        case bcCode25Interleaved:
            return Intercalado(FText, largo);
        case bcCode25Industrial:
            return Industrial(FText, largo);
        case bcCode128: {
            const QList<int> valores = Code128Conjuntos(FText);
            return valores.isEmpty() ? QString() : Desenhar128(valores);
        }
    }
    return {};
}

qreal TBarcode::Width() const { return Modules().size() * FModule; }

QList<QRectF> TBarcode::Bars(qreal Left, qreal Top) const {
    const QString m = Modules();
    QList<QRectF> barras;
    for (qsizetype i = 0; i < m.size();) {
        qsizetype fim = i;
        while (fim < m.size() && m[fim] == m[i]) ++fim;
        if (m[i] == QLatin1Char('1')) barras << QRectF(Left + i * FModule, Top, (fim - i) * FModule, FHeight);
        i = fim;
    }
    return barras;
}

void TBarcode::Paint(QPainter& Canvas, qreal Left, qreal Top) const {
    for (const QRectF& r : Bars(Left, Top)) Canvas.fillRect(r, BarColor);
}
