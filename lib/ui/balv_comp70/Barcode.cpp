#include "Barcode.h"

#include <QList>
#include <QPainter>

namespace Barcode_impl {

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

// EAN-13 code sets: L (odd parity), G (even parity) and R, as published.
constexpr const char* EanL[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                  "0110001", "0101111", "0111011", "0110111", "0001011"};
constexpr const char* EanG[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                  "0111001", "0000101", "0010001", "0001001", "0010111"};
constexpr const char* EanR[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                  "1001110", "1010000", "1000100", "1001000", "1110100"};
// The first digit is carried by the L/G choice of digits 2 to 7.
constexpr const char* EanParidade[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                         "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};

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

// Code 39: nine elements per character, bit 8 the first; a set bit is wide.
struct TCode39 {
    char Caractere;
    int Padrao;
};
constexpr TCode39 Code39[] = {
    {'0', 0x034}, {'1', 0x121}, {'2', 0x061}, {'3', 0x160}, {'4', 0x031}, {'5', 0x130}, {'6', 0x070}, {'7', 0x025},
    {'8', 0x124}, {'9', 0x064}, {'A', 0x109}, {'B', 0x049}, {'C', 0x148}, {'D', 0x019}, {'E', 0x118}, {'F', 0x058},
    {'G', 0x00D}, {'H', 0x10C}, {'I', 0x04C}, {'J', 0x01C}, {'K', 0x103}, {'L', 0x043}, {'M', 0x142}, {'N', 0x013},
    {'O', 0x112}, {'P', 0x052}, {'Q', 0x007}, {'R', 0x106}, {'S', 0x046}, {'T', 0x016}, {'U', 0x181}, {'V', 0x0C1},
    {'W', 0x1C0}, {'X', 0x091}, {'Y', 0x190}, {'Z', 0x0D0}, {'-', 0x085}, {'.', 0x184}, {' ', 0x0C4}, {'$', 0x0A8},
    {'/', 0x0A2}, {'+', 0x08A}, {'%', 0x02A}, {'*', 0x094},
};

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

// Code 128: bar, space, bar, space, bar, space widths of values 0 to 106.
constexpr const char* Code128[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312",  "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211",  "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",  "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113",  "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113",  "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",  "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112",  "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112",  "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113",  "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};
constexpr int Code128CodeC = 99, Code128Shift = 98, Code128CodeB = 100, Code128CodeA = 101;
constexpr int Code128StartA = 103, Code128StartB = 104, Code128StartC = 105, Code128Stop = 106;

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

// The 2-of-5 digits: five elements, a set bit wide, bit 4 the first.
constexpr int DoisDeCinco[10] = {0b00110, 0b10001, 0b01001, 0b11000, 0b00101,
                                 0b10100, 0b01100, 0b00011, 0b10010, 0b01010};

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
