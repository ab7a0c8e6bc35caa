#include "uBarcodeImpl.h"

#include <System.h>
#include <uTabelasCodigoBarras.h>

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace uBarcodeImpl {

const std::array<TBCdata, 23> BCdata = {{
    {"2_5_interleaved", true},
    {"2_5_industrial", true},
    {"2_5_matrix", true},
    {"Code39", false},
    {"Code39 Extended", false},
    {"Code128A", false},
    {"Code128B", false},
    {"Code128C", true},
    {"Code93", false},
    {"Code93 Extended", false},
    {"MSI", true},
    {"PostNet", true},
    {"Codebar", false},
    {"EAN8", true},
    {"EAN13", true},
    {"UPC_A", true},
    {"UPC_E0", true},
    {"UPC_E1", true},
    {"UPC Supp2", true},
    {"UPC Supp5", true},
    {"EAN128A", false},
    {"EAN128B", false},
    {"EAN128C", true},
}};

}  // namespace uBarcodeImpl

namespace uBarcodeImpl_impl {

using namespace uBarcodeImpl;
using namespace uTabelasCodigoBarras;

const QString NomeClasse = QStringLiteral("TBarcode");

// The tables here and in uTabelasCodigoBarras are written as the
// symbologies' standards print them and turned into pattern characters by
// the converters that follow.

// UPC-E, number system 0: the parity of the six digits chosen by the check digit (E even, O odd).
constexpr const char* UpcEParidade[10] = {"EEEOOO", "EEOEOO", "EEOOEO", "EEOOOE", "EOEEOO",
                                          "EOOEEO", "EOOOEE", "EOEOEO", "EOEOOE", "EOOEOE"};
// Five-digit add-on: the parity of the five digits chosen by its check value (G even, L odd).
constexpr const char* Supp5Paridade[10] = {"GGLLL", "GLGLL", "GLLGL", "GLLLG", "LGGLL",
                                           "LLGGL", "LLLGG", "LGLGL", "LGLLG", "LLGLG"};

// Codabar: characters and their seven elements (bar first).
const QString CodabarChars = QStringLiteral("0123456789-$:/.+ABCD");
constexpr const char* CodabarElementos[20] = {
    "nnnnnww", "nnnnwwn", "nnnwnnw", "wwnnnnn", "nnwnnwn", "wnnnnwn", "nwnnnnw", "nwnnwnn", "nwwnnnn", "wnnwnnn",
    "nnnwwnn", "nnwwnnn", "wnnnwnw", "wnwnnnw", "wnwnwnn", "nnwnwnw", "nnwwnwn", "nwnwnnw", "nnnwnww", "nnnwwwn"};

// POSTNET: the five bars of each digit, 1 tall.
constexpr const char* PostNet[10] = {"11000", "00011", "00101", "00110", "01001",
                                     "01010", "01100", "10001", "10010", "10100"};

// Code 93 values 0 to 46 in module counts; 43 to 46 are the shifts ($) (%) (/) (+).
const QString Code93Chars = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
constexpr const char* Code93[47] = {"131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114",
                                    "131211", "141111", "211113", "211212", "211311", "221112", "221211", "231111",
                                    "112113", "112212", "112311", "122112", "132111", "111123", "111222", "111321",
                                    "121122", "131121", "212112", "212211", "211122", "211221", "221121", "222111",
                                    "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
                                    "112131", "113121", "211131", "121221", "312111", "311121", "122211"};

// MSI: a 1 bit is a wide bar and a narrow space, a 0 bit the reverse.
constexpr const char* MsiBit[2] = {"51", "60"};

// Full ASCII: the shift (one of "$%/+") and letter that stand for each
// character 0..127 outside the basic set; a space where the character is
// its own symbol.
QString FullAscii(uchar C) {
    static const char* const Controles = "UABCDEFGHIJKLMNOPQRSTUVWXYZABCDE";  // 0..31
    if (C < 32) return QString(QLatin1Char(C == 0 || C > 26 ? '%' : '$')) + QLatin1Char(Controles[C]);
    if (C == ' ' || C == '-' || C == '.' || (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z'))
        return QString(QLatin1Char(C));
    if (C >= 'a' && C <= 'z') return QStringLiteral("+") + QLatin1Char(C - 'a' + 'A');
    if (C == ':') return QStringLiteral("/Z");
    if (C >= '!' && C <= '/') return QStringLiteral("/") + QLatin1Char(C - '!' + 'A');  // ! to / but - and .
    if (C >= ';' && C <= '?') return QStringLiteral("%") + QLatin1Char(C - ';' + 'F');
    if (C == '@') return QStringLiteral("%V");
    if (C >= '[' && C <= '_') return QStringLiteral("%") + QLatin1Char(C - '[' + 'K');
    if (C == '`') return QStringLiteral("%W");
    return QStringLiteral("%") + QLatin1Char(C - '{' + 'P');  // { | } ~ DEL
}

QChar Espaco(int Largura) { return QLatin1Char(char('0' + Largura)); }
QChar Barra(int Largura) { return QLatin1Char(char('5' + Largura)); }

// Modules as 0/1 (1 a bar) to pattern characters, one per run.
QString DeModulos(QStringView Bits) {
    QString r;
    for (qsizetype i = 0; i < Bits.size();) {
        qsizetype j = i;
        while (j < Bits.size() && Bits[j] == Bits[i]) ++j;
        const int n = int(j - i) - 1;
        r += Bits[i] == QLatin1Char('1') ? Barra(n) : Espaco(n);
        i = j;
    }
    return r;
}

// Module counts, bar first, to pattern characters.
QString DeContagens(const char* Contagens) {
    QString r;
    for (int i = 0; Contagens[i]; ++i) r += i % 2 == 0 ? Barra(Contagens[i] - '1') : Espaco(Contagens[i] - '1');
    return r;
}

// Narrow/wide elements (bar first) to pattern characters; wide is element width 1.
QString DeLargos(const char* Elementos) {
    QString r;
    for (int i = 0; Elementos[i]; ++i) {
        const int w = Elementos[i] == 'w' ? 1 : 0;
        r += i % 2 == 0 ? Barra(w) : Espaco(w);
    }
    return r;
}

// Elements (bar first) as the bits of Padrao, the first in bit Quantos - 1; a set bit is wide.
QString DeMascara(int Padrao, int Quantos) {
    QString r;
    for (int i = 0; i < Quantos; ++i) {
        const int w = (Padrao >> (Quantos - 1 - i)) & 1;
        r += i % 2 == 0 ? Barra(w) : Espaco(w);
    }
    return r;
}

// A, B and C codes of an EAN/UPC digit as modules: L, G and R of the standard.
QString CodigoA(int D) { return QString::fromLatin1(EanL[D]); }
QString CodigoB(int D) { return QString::fromLatin1(EanG[D]); }
QString CodigoC(int D) { return QString::fromLatin1(EanR[D]); }

int Digito(QChar C) { return C.digitValue(); }

QString Preencher(const QString& S, int N) { return S.size() >= N ? S : QString(N - S.size(), QLatin1Char('0')) + S; }

QString Ean13(const QString& Texto) {
    Assert(Texto.size() == 13, QStringLiteral("Invalid Text len (EAN13)"));
    const char* paridade = EanParidade[Digito(Texto[0])];
    QString m = QStringLiteral("101");
    for (int i = 1; i <= 6; ++i) m += paridade[i - 1] == 'L' ? CodigoA(Digito(Texto[i])) : CodigoB(Digito(Texto[i]));
    m += QStringLiteral("01010");
    for (int i = 7; i <= 12; ++i) m += CodigoC(Digito(Texto[i]));
    return DeModulos(m + QStringLiteral("101"));
}

// EAN-8 and UPC-A: half in code A, half in code C.
QString MetadeAMetadeC(const QString& Texto) {
    const qsizetype metade = Texto.size() / 2;
    QString m = QStringLiteral("101");
    for (qsizetype i = 0; i < metade; ++i) m += CodigoA(Digito(Texto[i]));
    m += QStringLiteral("01010");
    for (qsizetype i = metade; i < Texto.size(); ++i) m += CodigoC(Digito(Texto[i]));
    return DeModulos(m + QStringLiteral("101"));
}

QString UpcE(const QString& Seis, int CheckDigit, bool SistemaUm) {
    const char* paridade = UpcEParidade[CheckDigit];
    QString m = QStringLiteral("101");
    for (int i = 0; i < 6; ++i) {
        const bool par = (paridade[i] == 'E') != SistemaUm;
        m += par ? CodigoB(Digito(Seis[i])) : CodigoA(Digito(Seis[i]));
    }
    return DeModulos(m + QStringLiteral("010101"));
}

QString UpcSupp(const QString& Texto, const QString& Paridade) {
    QString m = QStringLiteral("1011");
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        if (i > 0) m += QStringLiteral("01");
        m += Paridade[i] == QLatin1Char('L') ? CodigoA(Digito(Texto[i])) : CodigoB(Digito(Texto[i]));
    }
    return DeModulos(m);
}

// The Code 39 value of a data character, -1 outside the table ("*" only frames the symbol).
int ValorCode39(QChar C) {
    for (int v = 0; v < 43; ++v)
        if (C == QLatin1Char(Code39[v].Caractere)) return v;
    return -1;
}

QString SimboloCode39(const QString& Texto, bool Checksum) {
    const QString separador = Espaco(0), asterisco = DeMascara(Code39[43].Padrao, 9);
    QString r = asterisco + separador;
    int soma = 0;
    for (QChar c : Texto) {
        const int v = ValorCode39(c);
        if (v < 0) continue;
        soma += v;
        r += DeMascara(Code39[v].Padrao, 9) + separador;
    }
    if (Checksum) r += DeMascara(Code39[soma % 43].Padrao, 9) + separador;
    return r + asterisco;
}

QString Codabar(const QString& Texto) {
    const QString separador = Espaco(0);
    QString r = DeLargos(CodabarElementos[CodabarChars.indexOf(QLatin1Char('A'))]) + separador;
    for (QChar c : Texto) {
        const qsizetype v = CodabarChars.indexOf(c);
        if (v >= 0) r += DeLargos(CodabarElementos[v]) + separador;
    }
    return r + DeLargos(CodabarElementos[CodabarChars.indexOf(QLatin1Char('B'))]);
}

// Code 128 (and EAN-128 with its FNC1) of code set A, B or C.
QString Code128Conjunto(const QString& Texto, char Conjunto, bool Fnc1) {
    const int inicio = Code128StartA + (Conjunto - 'A');
    QList<int> valores;
    if (Fnc1) valores << Code128Fnc1;
    if (Conjunto == 'C') {
        const QString t = Texto.size() % 2 ? QLatin1Char('0') + Texto : Texto;
        for (qsizetype i = 0; i + 1 < t.size(); i += 2) {
            bool ok = false;
            const int par = t.mid(i, 2).toInt(&ok);
            valores << (ok ? par : 0);
        }
    } else {
        for (QChar c : Texto) {
            const ushort u = c.unicode();
            int v = 0;  // the space
            if (u >= 32 && u <= 95)
                v = u - 32;
            else if (Conjunto == 'A' && u < 32)
                v = u + 64;
            else if (Conjunto == 'B' && u >= 96 && u <= 127)
                v = u - 32;
            valores << v;
        }
    }
    int soma = inicio;
    QString r = DeContagens(Code128[inicio]);
    for (qsizetype i = 0; i < valores.size(); ++i) {
        soma += valores[i] * int(i + 1);
        r += DeContagens(Code128[valores[i]]);
    }
    return r + DeContagens(Code128[soma % 103]) + DeContagens(Code128[Code128Stop]);
}

QList<int> Code93Valores(const QString& Texto, bool Estendido) {
    QList<int> valores;
    const auto adicionar = [&](QChar c) {
        const qsizetype v = Code93Chars.indexOf(c);
        if (v < 0) throw Exception(QStringLiteral("%1:Code93 bad Data <%2>").arg(NomeClasse, Texto));
        valores << int(v);
    };
    for (QChar c : Texto) {
        if (!Estendido) {
            adicionar(c);
            continue;
        }
        if (c.unicode() > 127) throw Exception(QStringLiteral("%1:Code93 bad Data <%2>").arg(NomeClasse, Texto));
        const QString seq = FullAscii(uchar(c.unicode()));
        if (seq.size() == 1) {
            adicionar(seq[0]);
            continue;
        }
        valores << 43 + int(QStringLiteral("$%/+").indexOf(seq[0]));
        adicionar(seq[1]);
    }
    return valores;
}

int Code93Verificador(const QList<int>& Valores, int PesoMaximo) {
    int soma = 0;
    for (qsizetype i = Valores.size() - 1, peso = 1; i >= 0; --i) {
        soma += Valores[i] * int(peso);
        peso = peso == PesoMaximo ? 1 : peso + 1;
    }
    return soma % 47;
}

QString Code93Simbolo(const QString& Texto, bool Estendido) {
    QList<int> valores = Code93Valores(Texto, Estendido);
    valores << Code93Verificador(valores, 20);
    valores << Code93Verificador(valores, 15);
    QString r = DeContagens("111141");
    for (int v : valores) r += DeContagens(Code93[v]);
    return r + DeContagens("1111411");
}

QString Code39Estendido(const QString& Texto, bool Checksum) {
    QString t;
    for (QChar c : Texto)
        if (c.unicode() < 128) t += FullAscii(uchar(c.unicode()));
    return SimboloCode39(t, Checksum);
}

QString Interleaved(const QString& Texto) {
    QString r = QStringLiteral("5050");
    for (qsizetype i = 0; i + 1 < Texto.size(); i += 2) {
        const int barras = DoisDeCinco[Digito(Texto[i])], espacos = DoisDeCinco[Digito(Texto[i + 1])];
        for (int k = 4; k >= 0; --k) {
            r += Barra((barras >> k) & 1);
            r += Espaco((espacos >> k) & 1);
        }
    }
    return r + QStringLiteral("605");
}

QString Industrial(const QString& Texto) {
    QString r = QStringLiteral("606050");
    for (QChar c : Texto)
        for (int k = 4; k >= 0; --k)
            r += (DoisDeCinco[Digito(c)] >> k) & 1 ? QStringLiteral("60") : QStringLiteral("50");
    return r + QStringLiteral("605060");
}

QString Matrix(const QString& Texto) {
    QString r = QStringLiteral("705050");
    for (QChar c : Texto) r += DeMascara(DoisDeCinco[Digito(c)], 5) + Espaco(0);
    return r + QStringLiteral("70505");
}

int Luhn(const QString& Digitos) {
    int soma = 0;
    for (qsizetype i = Digitos.size() - 1, k = 0; i >= 0; --i, ++k) {
        int d = Digito(Digitos[i]);
        if (k % 2 == 0) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
        soma += d;
    }
    return (10 - soma % 10) % 10;
}

QString Msi(const QString& Texto) {
    QString r = QStringLiteral("60");
    const QString digitos = Texto + QChar(QLatin1Char(char('0' + Luhn(Texto))));
    for (QChar c : digitos)
        for (int bit = 3; bit >= 0; --bit) r += QLatin1String(MsiBit[(Digito(c) >> bit) & 1]);
    return r + QStringLiteral("515");
}

QString PostNetSimbolo(const QString& Texto) {
    QString r = QStringLiteral("51");
    for (QChar c : Texto)
        for (const char* b = PostNet[Digito(c)]; *b; ++b) r += *b == '1' ? QStringLiteral("51") : QStringLiteral("A1");
    return r + QStringLiteral("5");
}

}  // namespace uBarcodeImpl_impl

namespace uBarcodeImpl {

using namespace uBarcodeImpl_impl;

TBarcode::TBarcode() = default;

void TBarcode::CalcularLarguras() {
    if (FBarcodeType == bc2of5Matrix) {
        FRatio = std::clamp(FRatio, 2.25, 3.0);
    } else {
        const bool livre =
            (FBarcodeType >= bcCode128A && FBarcodeType <= bcCodePostNet) || FBarcodeType >= bcCodeEAN128A;
        if (!livre) FRatio = std::clamp(FRatio, 2.0, 3.0);
    }
    const int largo = int(std::nearbyint(FModule * FRatio));  // Delphi's Round: halves to even
    FLarguras = {FModule, largo, largo * 3 / 2, largo * 2};
}

QString TBarcode::MakePattern() {
    CalcularLarguras();
    if (FBarcodeType < BCdata.size() && BCdata[FBarcodeType].Num) {
        FText = FText.trimmed();
        for (QChar c : FText)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                throw Exception(QStringLiteral("Barcode must be numeric"));
    }
    if (FBarcodeType >= BCdata.size()) throw Exception(QStringLiteral("%1: wrong BarcodeType").arg(NomeClasse));
    return Codificar(FText);
}

QString TBarcode::Codificar(const QString& Texto) {
    switch (FBarcodeType) {
        case bc2of5Interleaved:
            return Interleaved(Texto);
        case bc2of5Industrial:
            return Industrial(Texto);
        case bc2of5Matrix:
            return Matrix(Texto);
        case bcCode39:
            return SimboloCode39(Texto, FChecksum);
        case bcCode39Extended:
            return Code39Estendido(Texto, FChecksum);
        case bcCode128A:
            return Code128Conjunto(Texto, 'A', false);
        case bcCode128B:
            return Code128Conjunto(Texto, 'B', false);
        case bcCode128C:
            return Code128Conjunto(Texto, 'C', false);
        case bcCode93:
            return Code93Simbolo(Texto, false);
        case bcCode93Extended:
            return Code93Simbolo(Texto, true);
        case bcCodeMSI:
            return Msi(Texto);
        case bcCodePostNet:
            return PostNetSimbolo(Texto);
        case bcCodeCodabar:
            return Codabar(Texto);
        case bcCodeEAN8: {
            const QString t = FChecksum ? AddCheckDigit(Preencher(Texto, 7).right(7)) : Preencher(Texto, 8);
            Assert(t.size() == 8, QStringLiteral("Invalid Text len (EAN8)"));
            return MetadeAMetadeC(t);
        }
        case bcCodeEAN13:
            return Ean13(FChecksum ? AddCheckDigit(Preencher(Texto, 12)) : Preencher(Texto, 13));
        case bcCodeUPC_A: {
            FText = Preencher(Texto, 12);
            if (FChecksum) FText = AddCheckDigit(FText.left(11)) + FText.mid(12);
            return MetadeAMetadeC(FText.left(12));
        }
        case bcCodeUPC_E0:
        case bcCodeUPC_E1: {
            FText = Preencher(Texto, 7);
            const QString seis = FText.left(6);
            const QString comDigito = AddCheckDigit(seis);
            if (FChecksum) FText = comDigito;
            return UpcE(seis, Digito(comDigito.back()), FBarcodeType == bcCodeUPC_E1);
        }
        case bcCodeUPC_Supp2: {
            const QString t = Preencher(Texto, 2).left(2);
            static const char* const paridades[4] = {"LL", "LG", "GL", "GG"};
            return UpcSupp(t, QLatin1String(paridades[t.toInt() % 4]));
        }
        case bcCodeUPC_Supp5: {
            const QString t = Preencher(Texto, 5).left(5);
            int soma = 0;
            for (int i = 0; i < 5; ++i) soma += Digito(t[i]) * (i % 2 == 0 ? 3 : 9);
            return UpcSupp(t, QLatin1String(Supp5Paridade[soma % 10]));
        }
        default: {  // EAN-128
            const char conjunto = char('A' + (FBarcodeType - bcCodeEAN128A));
            return Code128Conjunto(FChecksum ? AddCheckDigit(Texto) : Texto, conjunto, true);
        }
    }
}

int TBarcode::Largura(QChar Elemento) const {
    const char c = Elemento.toLatin1();
    if (c >= '0' && c <= '3') return FLarguras[c - '0'];
    if (c >= '5' && c <= '8') return FLarguras[c - '5'];
    if (c >= 'A' && c <= 'D') return FLarguras[c - 'A'];
    throw Exception(QStringLiteral("%1: internal Error").arg(NomeClasse));
}

int TBarcode::PatternWidth() {
    int soma = 0;
    for (QChar c : MakePattern()) soma += Largura(c);
    return soma;
}

void TBarcode::DrawTo(QPainter& Canvas) {
    const QString padrao = MakePattern();
    QList<int> larguras;
    for (QChar c : padrao) larguras << Largura(c);  // every element checked before anything is drawn
    Canvas.save();
    const double a = FAngle * std::numbers::pi / 180;
    const auto girar = [&](int X, int Y) {
        return QPoint(int(std::nearbyint(std::cos(a) * X + std::sin(a) * Y)),
                      int(std::nearbyint(-std::sin(a) * X + std::cos(a) * Y)));
    };
    int x = 0;
    for (qsizetype i = 0; i < padrao.size(); ++i) {
        const char c = padrao[i].toLatin1();
        const int w = larguras[i];
        const bool barra = c >= '5';
        const QColor cor = barra ? FBarColor : FColor;
        const int h = c >= 'A' ? FHeight * 2 / 5 : FHeight;
        // A one-pixel pen round the polygon (x, 0)-(x + w - 1, h) covers pixels x to x + w - 1 on a raster
        // canvas; on a vector canvas that area is the polygon up to x + w, filled without a pen.
        Canvas.setPen(Qt::NoPen);
        Canvas.setBrush(cor);
        Canvas.drawPolygon(QPolygon({girar(x, 0), girar(x, h), girar(x + w, h), girar(x + w, 0)}));
        x += w;
    }
    if (FShowText != 0) {
        QFont f = Canvas.font();
        f.setPointSize(4);
        Canvas.setFont(f);
        Canvas.setPen(Qt::black);
        Canvas.setBrush(Qt::white);
        const int subida = Canvas.fontMetrics().ascent();  // the canvas writes from the text's top
        if (FShowText == 1 || FShowText == 3) Canvas.drawText(FTextLeft, FTextTop + subida, FText);
        if (FShowText == 2 || FShowText == 3) Canvas.drawText(FTextLeft, FTextTop + 14 + subida, SymbologyName());
    }
    Canvas.restore();
}

QString TBarcode::SymbologyName() const {
    return FBarcodeType < BCdata.size() ? QString::fromLatin1(BCdata[FBarcodeType].Name) : QString();
}

QString TBarcode::AddCheckDigit(const QString& Digits) const {
    if (FChecksumMethod == 0) return Digits;
    int soma = 0;
    for (qsizetype i = 0; i < Digits.size(); ++i) {
        const int d = Digito(Digits[i]);
        if (d < 0) continue;
        soma += d * ((Digits.size() - i) % 2 ? 3 : 1);
    }
    return Digits + QLatin1Char(char('0' + (soma % 10 == 0 ? 0 : 10 - soma % 10)));
}

}  // namespace uBarcodeImpl
