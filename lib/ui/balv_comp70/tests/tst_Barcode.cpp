#include <Barcode.h>

#include <LeitorZbar.h>
#include <QdTesting.h>

#include <QImage>
#include <QPainter>

namespace {

QString Modulos(TBarcodeType Tipo, const QString& Texto, int Razao = 3) {
    TBarcode b;
    b.SetKind(Tipo);
    b.SetText(Texto);
    b.SetRatio(Razao);
    return b.Modules();
}

QString Bits(const char* Modulos) { return QString::fromLatin1(Modulos).remove(QLatin1Char(' ')); }

// Bar and space widths, bar first ("|" between symbols), written out as
// modules: "211232" is 11 0 111 00 1 000.
QString Larguras(const char* Elementos) {
    QString m;
    bool barra = true;
    for (const char* p = Elementos; *p; ++p) {
        if (*p == '|') continue;
        m += QString(*p - '0', barra ? QLatin1Char('1') : QLatin1Char('0'));
        barra = !barra;
    }
    return m;
}

// Code 128 with its code sets chosen: the text, and the symbol values from
// the start to the stop, worked out by hand from ISO/IEC 15417's rules
// (A: ASCII 32-95 as 0-63 and 0-31 as 64-95; B: ASCII 32-127 as 0-95;
// C: a digit pair; 98 shift, 99 code C, 100 code B, 101 code A, 103-105
// start A-C, 106 stop), the check value second to last.
struct TCaso128 {
    const char* Caso;
    QString Texto;
    QList<int> Valores;
};
const TCaso128 Casos128[] = {
    // Digits only: set C from the start, the same symbol as bcCode128C.
    {"key of digits only",
     "35261211222333000181550010000001231876543206",
     {105, 35, 26, 12, 11, 22, 23, 33, 0, 1, 81, 55, 0, 10, 0, 0, 1, 23, 18, 76, 54, 32, 6, 81, 106}},
    // Alphanumeric CNPJ 12ABC34501DE35 in the key: C for the first eight
    // digits, B for ABC, the odd run 34501 keeps 3 in B, C again, B for DE,
    // then C for the last 26 digits.
    {"key with an alphanumeric CNPJ",
     "35261212ABC34501DE35550010000001231876543207",
     {105, 35, 26, 12, 12, 100, 33, 34, 35, 19, 99, 45, 1,  100, 36, 37,
      99,  35, 55, 0,  10, 0,   0,  1,  23, 18, 76, 54, 32, 7,   26, 106}},
    {"letters first, an even run at the end", "AB1234", {104, 33, 34, 99, 12, 34, 102, 106}},
    {"all digits, odd: the last one in B", "12345", {105, 12, 34, 100, 21, 54, 106}},
    {"odd run inside: C after its first digit", "X12345Y", {104, 56, 17, 99, 23, 45, 100, 57, 56, 106}},
    {"a run of three stays in B", "A123B", {104, 33, 17, 18, 19, 34, 59, 106}},
    {"three digits first start in B", "123AB", {104, 17, 18, 19, 33, 34, 1, 106}},
    {"exactly two digits start in C", "12", {105, 12, 14, 106}},
    {"one digit", "1", {104, 17, 18, 106}},
    {"control first starts in A, lower case switches to B", "\tab", {103, 73, 100, 65, 66, 11, 106}},
    {"lone control character in B is shifted", "a\tb", {104, 65, 98, 73, 66, 24, 106}},
    {"lone lower-case character in A is shifted", "\ta\t", {103, 73, 98, 65, 73, 35, 106}},
};

}  // namespace

TEST(TBarcode, Code128ChoosesCodeSetsForTheShortestSymbol) {
    for (const auto& c : Casos128) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(TBarcode::Code128Values(c.Texto), c.Valores);
        EXPECT_EQ(Modulos(bcCode128, c.Texto).size(), (c.Valores.size() - 1) * 11 + 13);
    }
    // A numeric key keeps the bars it always had.
    EXPECT_EQ(Modulos(bcCode128, Casos128[0].Texto), Modulos(bcCode128C, Casos128[0].Texto));
}

// zbarimg, an outside reader, decodes each drawn symbol back to its text.
TEST(TBarcode, Code128DecodesBackToItsText) {
    const QString zbarimg = LeitorZbar::Programa();
    if (zbarimg.isEmpty()) GTEST_SKIP() << "zbarimg is not installed";
    QdTeste::TPastaTemporaria pasta;
    for (const auto& c : Casos128) {
        SCOPED_TRACE(c.Caso);
        TBarcode b;
        b.SetKind(bcCode128);
        b.SetText(c.Texto);
        b.SetModule(3);
        b.SetHeight(80);
        const int margem = 30;  // the quiet zones, ten modules
        QImage img(static_cast<int>(b.Width()) + 2 * margem, 80 + 2 * margem, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            b.Paint(p, margem, margem);
        }
        const QString png = pasta.Arquivo(QStringLiteral("simbolo.png"));
        ASSERT_TRUE(img.save(png));
        EXPECT_EQ(LeitorZbar::Ler(zbarimg, png, true), QStringList{c.Texto});
    }
}

TEST(TBarcode, EAN13CheckDigitOfPublishedNumbers) {
    struct {
        const char* Digitos;
        int Dv;
    } const casos[] = {
        {"400638133393", 1},  // 4006381333931
        {"590123412345", 7},  // 5901234123457
        {"978020137962", 4},  // ISBN 978-0-201-37962-4
        {"000000000000", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitos);
        EXPECT_EQ(TBarcode::EAN13CheckDigit(QString::fromLatin1(c.Digitos)), c.Dv);
    }
}

TEST(TBarcode, EncodesEachSymbologyAsPublished) {
    struct {
        TBarcodeType Tipo;
        const char* Texto;
        QString Esperado;
    } const casos[] = {
        // First digit 5: parity LGGLLG for 9 0 1 2 3 4, then code R; the check digit 7 is added.
        {bcCodeEAN13, "590123412345",
         Bits("101 0001011 0100111 0110011 0010011 0111101 0011101 01010 "
              "1100110 1101100 1000010 1011100 1001110 1000100 101")},
        // Start C (105), 12, 34, check (105 + 1×12 + 2×34) mod 103 = 82, stop.
        {bcCode128C, "1234", Larguras("211232|112232|131123|121241|2331112")},
        // Start NNNN, 1 in bars and 2 in spaces interleaved (W N N N W / N W N N W), stop W N N.
        {bcCode25Interleaved, "12", Larguras("1111|3113111133|311")},
        // Start W W N, 1 as W N N N W, stop W N W; every space narrow.
        {bcCode25Industrial, "1", Larguras("313111|3111111131|31113")},
        // *A*: * is N W N N W N W N N, A is W N N N N W N N W, narrow gaps.
        {bcCode39, "a", Larguras("131131311|1|311113113|1|131131311")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(Modulos(c.Tipo, QString::fromLatin1(c.Texto)), c.Esperado);
    }
}

TEST(TBarcode, FullEAN13WithItsRightCheckDigitEncodesLikeTwelveDigits) {
    EXPECT_EQ(Modulos(bcCodeEAN13, "5901234123457"), Modulos(bcCodeEAN13, "590123412345"));
    EXPECT_EQ(Modulos(bcCodeEAN13, "5901234123457").size(), 95);
}

TEST(TBarcode, AccessKeyInCode128CHasTwentyTwoPairs) {
    // 44 digits: start, 22 pairs, check (11 modules each) and the 13-module stop.
    const QString chave = QStringLiteral("35240112345678000190550010000001231000001238");
    EXPECT_EQ(Modulos(bcCode128C, chave).size(), 24 * 11 + 13);
}

TEST(TBarcode, WideElementsFollowTheRatio) {
    EXPECT_EQ(Modulos(bcCode25Interleaved, "12", 2), Larguras("1111|2112111122|211"));
}

TEST(TBarcode, TextTheSymbologyCantCarryGivesNoBars) {
    struct {
        TBarcodeType Tipo;
        const char* Texto;
    } const casos[] = {
        {bcCodeEAN13, "5901234123458"},  // wrong check digit
        {bcCodeEAN13, "59012341234"},    // 11 digits
        {bcCodeEAN13, "59012341234A"},
        {bcCode128C, "123"},  // odd number of digits
        {bcCode128C, "12A4"},
        {bcCode25Interleaved, "123"},
        {bcCode25Industrial, "12-3"},
        {bcCode39, "AB*C"},  // "*" only frames the symbol
        {bcCode39, "Ç"},
        {bcCode39, ""},
        {bcCode128, ""},
        {bcCode128, "AÇÃO"},  // beyond ASCII
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        TBarcode b;
        b.SetKind(c.Tipo);
        b.SetText(QString::fromUtf8(c.Texto));
        EXPECT_EQ(b.Modules(), QString());
        EXPECT_EQ(b.Width(), 0);
        EXPECT_TRUE(b.Bars(0, 0).isEmpty());
    }
}

TEST(TBarcode, PaintDrawsEachModuleModuleWidthWide) {
    TBarcode b;
    b.SetKind(bcCode128C);
    b.SetText(QStringLiteral("1234"));
    b.SetModule(3);
    b.SetHeight(10);
    const QString m = b.Modules();
    QImage img(static_cast<int>(b.Width()) + 10, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        b.Paint(p, 5, 4);
    }
    QString lido;
    for (int x = 5; x < 5 + b.Width(); x += 3) lido += img.pixel(x + 1, 9) == qRgb(0, 0, 0) ? '1' : '0';
    EXPECT_EQ(lido, m);
    EXPECT_EQ(img.pixel(6, 3), qRgb(255, 255, 255));   // above the bars
    EXPECT_EQ(img.pixel(6, 13), qRgb(0, 0, 0));        // the first bar's last row
    EXPECT_EQ(img.pixel(6, 14), qRgb(255, 255, 255));  // below the bars
    EXPECT_EQ(img.pixel(4, 9), qRgb(255, 255, 255));   // left of the symbol
}
