#include <uEscPosParser.h>

#include <QdTesting.h>

#include <Classes.h>

#include <QStringList>

namespace tst_uEscPosParser_impl {

// Writes down every call, one line each.
class TDispositivoGravador : public TCustomEscPosVirtualDevice {
public:
    void BeginDocument() override { Chamadas << QStringLiteral("BeginDocument"); }
    void EndDocument() override { Chamadas << QStringLiteral("EndDocument"); }
    void ResetPrinter() override { Chamadas << QStringLiteral("ResetPrinter"); }
    void PrintText(const QString& Text) override { Chamadas << QStringLiteral("PrintText(%1)").arg(Text); }
    void SetCondensed(bool On) override { Chamadas << QStringLiteral("SetCondensed(%1)").arg(On); }
    void SetBold(bool On) override { Chamadas << QStringLiteral("SetBold(%1)").arg(On); }
    void SelectFont(quint8 Font) override { Chamadas << QStringLiteral("SelectFont(%1)").arg(Font); }
    void SelectAlignment(quint8 A) override { Chamadas << QStringLiteral("SelectAlignment(%1)").arg(A); }
    void LineFeed() override { Chamadas << QStringLiteral("LineFeed"); }
    void CarriageReturn() override { Chamadas << QStringLiteral("CarriageReturn"); }
    void DrawQRCode(const QByteArray& Data, quint8 Size, int, int) override {
        Chamadas << QStringLiteral("DrawQRCode(%1,%2)").arg(QString::fromUtf8(Data)).arg(Size);
    }
    void DrawBarcode(quint8 Type, const QString& Data) override {
        Chamadas << QStringLiteral("DrawBarcode(%1,%2)").arg(Type).arg(Data);
    }
    void SetBarcodeHeight(quint8 H) override { Chamadas << QStringLiteral("SetBarcodeHeight(%1)").arg(H); }

    QStringList Chamadas;
};

// Hex bytes with spaces, and text between quotes taken byte for byte.
QByteArray Bytes(const char* Descricao) {
    QByteArray r;
    const QByteArray d(Descricao);
    for (qsizetype i = 0; i < d.size();) {
        if (d[i] == ' ') {
            ++i;
        } else if (d[i] == '"') {
            const qsizetype fim = d.indexOf('"', i + 1);
            r += d.mid(i + 1, fim - i - 1);
            i = fim + 1;
        } else {
            r += char(d.mid(i, 2).toInt(nullptr, 16));
            i += 2;
        }
    }
    return r;
}

// What the device heard between BeginDocument and EndDocument.
QString Reproduzir(const QByteArray& Fluxo) {
    TMemoryStream s(Fluxo);
    TDispositivoGravador d;
    TEscPosParser(s, d).Execute();
    EXPECT_EQ(d.Chamadas.value(0), QStringLiteral("BeginDocument"));
    EXPECT_EQ(d.Chamadas.value(d.Chamadas.size() - 1), QStringLiteral("EndDocument"));
    return d.Chamadas.mid(1, d.Chamadas.size() - 2).join(QLatin1Char('|'));
}

}  // namespace tst_uEscPosParser_impl

using namespace tst_uEscPosParser_impl;

TEST(TEscPosParser, ReplaysTheStreamOnTheDevice) {
    struct {
        const char* Caso;
        const char* Fluxo;
        const char* Chamadas;
    } const casos[] = {
        {"alignment, text, line end", R"(1B 61 31 "TOTAL" 0D 0A)",
         "SelectAlignment(49)|PrintText(TOTAL)|CarriageReturn|LineFeed"},
        {"text at the end of the stream", R"("ABC")", "PrintText(ABC)"},
        {"Windows-1252 text", R"("PRE" C7 "O R$ 1,00")", "PrintText(PREÇO R$ 1,00)"},
        {"bold as the driver sends it", R"(1B 45 31 "N" 1B 45 30)", "SetBold(1)|PrintText(N)|SetBold(0)"},
        {"fonts, condensed, reset", R"(1B 40 1B 4D 31 0F 12 1B 0F 1B 50)",
         "ResetPrinter|SelectFont(49)|SetCondensed(1)|SetCondensed(0)|SetCondensed(1)|SetCondensed(0)"},
        {"line spacing takes its byte", R"(1B 33 18 "A")", "PrintText(A)"},
        {"control bytes without effect split the text", R"("A" 07 "B" 09 "C")",
         "PrintText(A)|PrintText(B)|PrintText(C)"},
        {"Code 128 set C", "1D 6B 49 06 7B 43 0C 22 05 4E", "DrawBarcode(9,12340578)"},
        // Code 128 data as the printer reads them: code set characters, "{{" for a brace, set C in pairs.
        {"Code 128 set B", R"(1D 6B 49 05 "{BABC")", "DrawBarcode(8,ABC)"},
        {"Code 128 odd digit in set B after set C", R"(1D 6B 49 06 7B 43 0C "{B3")", "DrawBarcode(9,123)"},
        {"Code 128 from set B into set C", R"(1D 6B 49 0A "{BNo.{C" 0C 22 38)", "DrawBarcode(8,No.123456)"},
        {"Code 128 shift and doubled brace", R"(1D 6B 49 08 "{BA{S" 09 "{{")", "DrawBarcode(8,A\t{)"},
        {"Code 128 without a code set: the printer picks", R"(1D 6B 49 03 "123" 00 "X")",
         "DrawBarcode(8,123)|PrintText(X)"},
        // Data the printer refuses print no symbol.
        {"Code 128 pair over 99", R"(1D 6B 49 03 7B 43 64 "X")", "PrintText(X)"},
        {"Code 128 unknown special character", R"(1D 6B 49 05 "{BA{Z" "X")", "PrintText(X)"},
        {"Code 128 brace at the end", R"(1D 6B 49 04 "{BA{" "X")", "PrintText(X)"},
        {"Code 128 lower case in set A", R"(1D 6B 49 03 "{Aa" "X")", "PrintText(X)"},
        {"EAN-13 counted", R"(1D 68 32 1D 77 02 1D 66 01 1D 48 30 1D 6B 43 0C "789123456789")",
         "SetBarcodeHeight(50)|DrawBarcode(2,789123456789)"},
        {"Code 39 up to NUL, as the reference numbers it", R"(1D 6B 04 "ABC-1" 00 "X")",
         "DrawBarcode(4,ABC-1)|PrintText(X)"},
        {"Code 39 with the digit the old driver sent", R"(1D 6B 34 "12" 00)", "DrawBarcode(4,12)"},
        {"unknown symbology reads nothing", R"(1D 6B 7A "Z")", "PrintText(Z)"},
        {"QR code functions, drawn from the store function",
         R"(1D 28 6B 04 00 31 41 32 00 1D 28 6B 03 00 31 43 04 1D 28 6B 03 00 31 45 30 )"
         R"(1D 28 6B 0D 00 31 50 30 "QUINDORA " 0A 1D 28 6B 03 00 31 51 30 "OK")",
         "DrawQRCode(QUINDORA \n,4)|PrintText(OK)"},
        {"QR code of the other dialect", R"(1B 81 04 00 03 "ABCD" "OK")", "DrawQRCode(ABCD,3)|PrintText(OK)"},
        {"raster image skipped by its length", R"(1B 2A 21 02 00 41 0A 1B 42 1D 0D "OK")", "PrintText(OK)"},
        {"stored graphic, margins, code page, cut, underline, double strike",
         R"(1D 28 4C 06 00 30 45 30 31 01 01 1D 4C 2C 01 1D 57 41 0A 1D F9 07 10 1B 2D 31 1B 47 31 1D 56 31 "OK")",
         "PrintText(OK)"},
        {"cut with feed", R"(1D 56 41 0A "OK")", "PrintText(OK)"},
        {"unknown commands take no parameter", R"(1B 7E "A" 1D 7E "B")", "PrintText(A)|PrintText(B)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Reproduzir(Bytes(c.Fluxo)), QString::fromUtf8(c.Chamadas));
    }
}

TEST(TEscPosParser, TruncatedCommandsAtTheEndAreDropped) {
    const char* const fluxos[] = {
        "1B 61",
        "1B 45",
        "1D 68",
        "1D 6B 49 06 7B 43 0C",
        R"(1D 6B 04 "ABC")",
        "1D 6B 49",
        "1D 28 6B 0C 00 31 50 30 41",
        "1B 81 04 00 03 41",
        "1B 2A 21 02 00 41",
    };
    for (const char* f : fluxos) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Reproduzir(Bytes(f)), QString());
    }
}

TEST(TEscPosParser, BoldParameterThatIsNoDigitEndsTheDocument) {
    TMemoryStream s(Bytes(R"("A" 1B 45 01 "B")"));
    TDispositivoGravador d;
    EXPECT_TRUE(QdTeste::Lanca<EConvertError>([&] { TEscPosParser(s, d).Execute(); },
                                              QStringLiteral("'\x01' is not a valid integer value")));
    EXPECT_EQ(d.Chamadas, QStringList({QStringLiteral("BeginDocument"), QStringLiteral("PrintText(A)")}));
}

TEST(TEscPosParser, ExecuteCallsTheNotificationsAroundTheDocument) {
    TMemoryStream s(Bytes(R"("A")"));
    TDispositivoGravador d;
    TEscPosParser p(s, d);
    p.OnBeforeParse = [&](TCustomEscPosParser& Sender) {
        EXPECT_EQ(&Sender, &p);
        d.Chamadas << QStringLiteral("antes");
    };
    p.OnAfterParse = [&](TCustomEscPosParser&) { d.Chamadas << QStringLiteral("depois"); };
    s.SetPosition(1);  // the parse starts from the beginning whatever the position
    p.Execute();
    EXPECT_EQ(d.Chamadas.join(QLatin1Char('|')), QStringLiteral("antes|BeginDocument|PrintText(A)|EndDocument|depois"));
}
