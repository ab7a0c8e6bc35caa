#include <uAppCore.h>
#include <uPosPrinter.h>
#include <uPrintingDevice.h>

#include <Classes.h>
#include <QdTesting.h>

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace tst_uPosPrinter_impl {

enum { DARUMA, ELGIN, BEMATECH, NITERE };

// Bytes written as the command references write them: hexadecimal pairs,
// and printable text between single quotes ("1B 45 31 'TOTAL' 1B 45 30").
QByteArray Bytes(const char* Descricao) {
    QByteArray r;
    for (const char* c = Descricao; *c;) {
        if (*c == ' ') {
            ++c;
        } else if (*c == '\'') {
            const char* fim = std::strchr(c + 1, '\'');
            r.append(c + 1, fim - c - 1);
            c = fim + 1;
        } else {
            r.append(char(QByteArray(c, 2).toInt(nullptr, 16)));
            c += 2;
        }
    }
    return r;
}

// The same notation from bytes, so a failure shows where the streams differ.
QString Descrever(const QByteArray& Dados) {
    QStringList partes;
    QString texto;
    for (const char c : Dados) {
        if (c >= 0x20 && c < 0x7F && c != '\'') {
            texto += QLatin1Char(c);
            continue;
        }
        if (!texto.isEmpty()) partes << u'\'' + std::exchange(texto, {}) + u'\'';
        partes << QStringLiteral("%1").arg(uchar(c), 2, 16, QLatin1Char('0')).toUpper();
    }
    if (!texto.isEmpty()) partes << u'\'' + texto + u'\'';
    return partes.join(u' ');
}

// A driver of the model printing into a memory stream.
class TImpressaoEmMemoria {
public:
    explicit TImpressaoEmMemoria(int Modelo) {
        auto dispositivo = std::make_shared<TStreamPrintingDevice>(FStream);
        dispositivo->Open();
        FImpressora = CriarImpressoraPos(Modelo, dispositivo);
    }
    IPosPrinter& Impressora() { return *FImpressora; }
    // What the driver sent, from its creation on.
    QByteArray Enviado() const { return FStream.Bytes(); }
    // What a print of Texto sent.
    QByteArray Imprimir(const QByteArray& Texto) {
        const qsizetype antes = FStream.Bytes().size();
        FImpressora->Print(Texto);
        return FStream.Bytes().mid(antes);
    }

private:
    TMemoryStream FStream;
    IPosPrinterPtr FImpressora;
};

QByteArray Repetir(char c, int n) { return QByteArray(n, c); }

}  // namespace tst_uPosPrinter_impl

using namespace tst_uPosPrinter_impl;
using QdTeste::Lanca;

TEST(uPosPrinter, CodesHaveNamesAndOthersGiveEmptyText) {
    struct {
        int Codigo;
        const char* Tipo;
        const char* Modelo;
    } const casos[] = {
        {0, "SERIAL", "DARUMA"},
        {1, "SPOOLER", "ELGIN"},
        {2, "FILE", "BEMATECH"},
        {3, "", "NITERE"},
        {4, "", ""},
        {-1, "", ""},  // -1: the generic driver
        {255, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(TipoDispositivoParaTexto(c.Codigo), c.Tipo);
        EXPECT_EQ(ModeloImpressoraPosParaTexto(c.Codigo), c.Modelo);
    }
}

TEST(uPosPrinter, ModelNamesAreReadWithoutCase) {
    EXPECT_EQ(TextoParaModeloImpressoraPos(QStringLiteral("bematech")), BEMATECH);
    EXPECT_EQ(TextoParaModeloImpressoraPos(QStringLiteral("Nitere")), NITERE);
    for (const QString& nome : {QString(), QStringLiteral("EPSON"), QStringLiteral("DARUMA ")}) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_TRUE(Lanca<EArgumentoInvalido>([&] { TextoParaModeloImpressoraPos(nome); },
                                              QStringLiteral("Modelo de impressora inválido")));
    }
}

TEST(TCustomPosPrinter, NewDriverFirstResetsThePrinter) {
    struct {
        int Modelo;
        const char* Enviado;
    } const casos[] = {
        {DARUMA, "1B 40"},
        {ELGIN, "1B 40"},
        {BEMATECH, "1D F9 20 00 1B 40"},  // its ESC/POS mode, then the reset
        {NITERE, "1B 40"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Modelo);
        EXPECT_EQ(Descrever(TImpressaoEmMemoria(c.Modelo).Enviado()), Descrever(Bytes(c.Enviado)));
    }
}

// Golden bytes per tag and model. Where the models speak ESC/POS the bytes
// follow its command reference: ESC a (align), ESC E (bold), ESC 3 (line
// spacing), GS L and GS W (margin, area), GS ( L function 69 (stored
// graphic), GS V (cut), GS h/w/f/H with GS k (barcodes), GS ( k functions
// 165/167/169/180/181 (QR code), ESC t (code page).
TEST(TCustomPosPrinter, MarkupBecomesTheModelsCommands) {
    struct {
        int Modelo;
        const char* Markup;
        const char* Bytes;
    } const casos[] = {
        {ELGIN, "<ac><n>TOTAL</n>", "1B 61 31 1B 45 31 'TOTAL' 1B 45 30"},
        {DARUMA, "<ac><n>TOTAL</n>", "1B 6A 31 1B 45 'TOTAL' 1B 46"},
        {BEMATECH, "<ac><n>TOTAL</n>", "1B 61 31 1B 45 'TOTAL' 1B 46"},
        {NITERE, "<ac><n>TOTAL</n>", "1B 61 31 1B 45 31 'TOTAL' 1B 45 30"},
        {ELGIN, "<ae>a<ad>", "1B 61 30 'a' 1B 61 32"},
        {DARUMA, "<ae>a<ad>", "1B 6A 30 'a' 1B 6A 32"},
        {ELGIN, "<e>X</e>", "'X'"},
        {DARUMA, "<e>X</e>", "1B 57 31 'X' 1B 57 30"},
        {BEMATECH, "<e>X</e>", "1B 0E 'X' 1B 14"},
        {ELGIN, "<i>a</i><s>b</s>", "'a' 1B 47 31 'b' 1B 47 30"},
        {DARUMA, "<i>a</i><s>b</s>", "1B 34 31 'a' 1B 34 30 1B 47 31 'b' 1B 47 30"},
        {BEMATECH, "<i>a</i><s>b</s>", "1B 34 'a' 1B 35 'b'"},
        {ELGIN, "<c>a</c><u>b</u>", "1B 0F 'a' 12 1B 2D 31 'b' 1B 2D 30"},
        {BEMATECH, "<c>a</c><u>b</u>", "1B 0F 'a' 1B 48 1B 2D 01 'b' 1B 2D 00"},
        {ELGIN, "<fa><fb><gui>", "1B 4D 30 1B 4D 31 1D 56 31"},
        {DARUMA, "<fa><fb><gui>", "1B 21 01 1B 21 00 1B 6D"},
        {BEMATECH, "<fa><fb><gui>", "1B 4D 00 1B 4D 01 1B 77"},
        {NITERE, "<bp><nul><rs></bmp>", "07 00 1B 40"},
        // Tags the markup does not know, and broken ones, stay as written.
        {ELGIN, "<x>a</fa><set><bmp>", "'<x>a</fa><set><bmp>'"},
        {ELGIN, "<N>a</qrcode>", "'<N>a</qrcode>'"},
        {ELGIN, "<n\r\n>a", "'<n' 0D 0A '>a'"},
        {ELGIN, "<qrcode>sem fim", "'<qrcode>sem fim'"},
        {ELGIN, "<UPCA h=3>", "'<UPCA h=3>'"},
        {ELGIN, "<set xx=1><set ls=abc><set ls=\"a b\">", "'<set xx=1><set ls=abc><set ls=\"a b\">'"},
        {ELGIN, "<im x=1>a.bmp</im>", "'<im x=1>a.bmp</im>'"},
        // A tag that stays is passed one character at a time.
        {ELGIN, "a<<n>b<x <n>>", "'a<' 1B 45 31 'b<x ' 1B 45 31 '>'"},
        {ELGIN, "fim<", "'fim<'"},
        // set: ls, cp, lm, paw in this order whatever the tag's order.
        {ELGIN, "<set ls=24>", "1B 33 18"},
        {ELGIN, "<set ls=280>", "1B 33 18"},
        {ELGIN, "<set lm=300>", "1D 4C 2C 01"},
        {ELGIN, "<set paw=512 lm=0 line_spacing=3>", "1B 33 03 1D 4C 00 00 1D 57 00 02"},
        {ELGIN, "<set ls=5 line_spacing=9>", "1B 33 05"},
        {ELGIN, "<set ls=\"x\">", "1B 33 1F"},
        {ELGIN, "<set gui=1>", ""},
        {ELGIN, "<set cp=\"pc850\">", "1D F9 07 02"},
        {ELGIN, "<set code_page=\"wpc1252\">", "1D F9 07 10"},
        {ELGIN, "<set cp=\"PC850\">", "1D F9 07 00"},
        {DARUMA, "<set cp=\"tcvn-3\">", "1D F9 07 1E"},
        {BEMATECH, "<set cp=\"pc850\">", "1D F9 07 02"},
        {BEMATECH, "<set cp=\"utf-8\">", "1D F9 07 08"},
        {BEMATECH, "<set cp=\"wpc1252\">", "1D F9 07 00"},
        {NITERE, "<set ls=24 cp=\"pc850\">", "1B 33 18 1B 74 02"},
        // bmp: a graphic stored in the printer, its key the index's two digits.
        {ELGIN, "<bmp index=1>", "1D 28 4C 06 00 30 45 30 31 01 01"},
        {ELGIN, "<bmp i=7 index=5 x=2 y=3>", "1D 28 4C 06 00 30 45 30 37 02 03"},
        {ELGIN, "<bmp i=1 z=2>", "'<bmp i=1 z=2>'"},
        // Barcodes.
        {ELGIN, "<code128>12345678</code128>", "1D 68 32 1D 77 02 1D 66 01 1D 48 30 1D 6B 49 06 7B 43 0C 22 38 4E"},
        // An odd last digit goes in code set B (ISO/IEC 15417, annex E): alone in set C it would be a pair.
        {ELGIN, "<code128>123</code128>", "1D 68 32 1D 77 02 1D 66 01 1D 48 30 1D 6B 49 06 7B 43 0C 7B 42 '3'"},
        {ELGIN, "<code128>7</code128>", "1D 68 32 1D 77 02 1D 66 01 1D 48 30 1D 6B 49 03 7B 42 '7'"},
        {NITERE, "<code128>00001</code128>", "1D 68 32 1D 77 02 1D 66 01 1D 48 30 1D 6B 49 07 7B 43 00 00 7B 42 '1'"},
        // A brace in sets A and B goes doubled: alone it starts a code set or function character.
        {DARUMA, "<code128 cs=\"B\">a{b</code128>", "1D 68 32 1D 77 02 1D 66 01 1D 48 30 1D 6B 49 06 7B 42 'a{{b'"},
        {ELGIN, "<code128 cs=\"B\" h=80 mw=3 tp=\"AB\" ff=\"A\">Ab1</code128>",
         "1D 68 50 1D 77 03 1D 66 00 1D 48 33 1D 6B 49 05 7B 42 'Ab1'"},
        {ELGIN, "<code39 tp=\"B\">AB-1</code39>", "1D 68 32 1D 77 02 1D 66 01 1D 48 32 1D 6B 04 'AB-1' 00"},
        {ELGIN, "<EAN13 height=100 module_width=4>789123456789</EAN13>",
         "1D 68 64 1D 77 04 1D 66 01 1D 48 30 1D 6B 43 0C '789123456789'"},
        {ELGIN, "<EAN8>1234567</EAN8><UPCA>12345678901</UPCA>",
         "1D 68 32 1D 77 02 1D 66 01 1D 48 30 1D 6B 44 07 '1234567' "
         "1D 68 32 1D 77 02 1D 66 01 1D 48 30 1D 6B 41 0B '12345678901'"},
        {ELGIN, "<UPCE tp=\"A\">123456</UPCE>", "1D 68 32 1D 77 02 1D 66 01 1D 48 31 1D 6B 42 06 '123456'"},
        {ELGIN, "<code93>a<n>b</code93>", "1D 68 32 1D 77 02 1D 66 01 1D 48 30 1D 6B 48 05 'a<n>b'"},
        {BEMATECH, "<EAN13>789123456789</EAN13>",
         "1D 68 32 1D 77 02 1D 48 00 1D 66 01 1D 6B 84 00 00 1D 48 00 1D 6B 02 '789123456789' 00"},
        {BEMATECH, "<code39 tp=\"AB\">AB</code39>",
         "1D 68 32 1D 77 02 1D 48 03 1D 66 01 1D 6B 84 00 00 1D 48 03 1D 6B 04 '*AB*' 00"},
        {BEMATECH, "<code128>1234</code128>",
         "1D 68 32 1D 77 02 1D 48 00 1D 66 01 1D 6B 84 00 00 1D 48 00 1D 6B 49 04 '1234' 00"},
        {BEMATECH, "<code128 cs=\"B\">x</code128>",
         "1D 68 32 1D 77 02 1D 48 00 1D 66 01 1D 6B 84 00 00 1D 48 00 1D 6B 49 03 '{Bx' 00"},
        // QR codes: the data goes as UTF-8 (E7 is ç in Windows-1252).
        {ELGIN, "<qrcode>AB</qrcode>",
         "1D 28 6B 04 00 31 41 32 00 1D 28 6B 03 00 31 43 04 1D 28 6B 03 00 31 45 30 "
         "1D 28 6B 05 00 31 50 30 'AB' 1D 28 6B 03 00 31 51 30 0C"},
        {ELGIN, "<qrcode m=1 ms=6 ecl=3>\xE7</qrcode>",
         "1D 28 6B 04 00 31 41 31 00 1D 28 6B 03 00 31 43 06 1D 28 6B 03 00 31 45 33 "
         "1D 28 6B 05 00 31 50 30 C3 A7 1D 28 6B 03 00 31 51 30 0C"},
        {ELGIN, "<qrcode><n>\r\n</qrcode>",
         "1D 28 6B 04 00 31 41 32 00 1D 28 6B 03 00 31 43 04 1D 28 6B 03 00 31 45 30 "
         "1D 28 6B 08 00 31 50 30 '<n>' 0D 0A 1D 28 6B 03 00 31 51 30 0C"},
        {DARUMA, "<qrcode ms=5 ecl=2>AB</qrcode>", "1B 81 04 00 05 51 'AB'"},
        {DARUMA, "<qrcode ecl=1>\xE7</qrcode>", "1B 81 04 00 04 4D C3 A7"},
        {BEMATECH, "<qrcode ms=3 ecl=1>AB</qrcode>", "1D 6B 51 01 06 01 01 02 00 'AB'"},
        {NITERE, "<qrcode m=1 ms=1 ecl=3>AB</qrcode>",
         "1D 28 6B 03 00 31 41 01 1D 28 6B 03 00 31 42 02 1D 28 6B 03 00 31 43 00 1D 28 6B 03 00 31 45 04 "
         "1D 28 6B 05 00 31 50 31 'AB' 1D 28 6B 03 00 31 51 31"},
        {NITERE, "<qrcode ms=5>AB</qrcode>",
         "1D 28 6B 03 00 31 41 00 1D 28 6B 03 00 31 42 05 1D 28 6B 03 00 31 43 00 1D 28 6B 03 00 31 45 01 "
         "1D 28 6B 05 00 31 50 31 'AB' 1D 28 6B 03 00 31 51 31"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(ModeloImpressoraPosParaTexto(c.Modelo).toStdString()) + " " + c.Markup);
        TImpressaoEmMemoria impressao(c.Modelo);
        EXPECT_EQ(Descrever(impressao.Imprimir(c.Markup)), Descrever(Bytes(c.Bytes)));
    }
}

TEST(TCustomPosPrinter, QRCodeCountsItsDataInTwoBytes) {
    const QByteArray dados = Repetir('A', 300);
    TImpressaoEmMemoria elgin(ELGIN);
    EXPECT_TRUE(elgin.Imprimir("<qrcode>" + dados + "</qrcode>").contains(Bytes("1D 28 6B 2F 01 31 50 30") + dados));
    TImpressaoEmMemoria daruma(DARUMA);
    EXPECT_EQ(daruma.Imprimir("<qrcode>" + dados + "</qrcode>"), Bytes("1B 81 2E 01 04 30") + dados);
}

TEST(TBematechPosPrinter, QRCodeVersionIsTheSmallestThatHoldsTheData) {
    // Alphanumeric capacities of ISO/IEC 18004 at the version's edges.
    struct {
        int Ecl;
        int Caracteres;
        int Versao;
    } const casos[] = {
        {0, 1, 1},  {0, 25, 1}, {0, 26, 2},   {1, 20, 1},   {1, 21, 2},    {2, 16, 1},
        {3, 10, 1}, {3, 11, 2}, {1, 311, 10}, {1, 312, 11}, {0, 4296, 40}, {3, 1852, 40},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("ecl %1, %2 caracteres").arg(c.Ecl).arg(c.Caracteres).toStdString());
        TImpressaoEmMemoria impressao(BEMATECH);
        const QByteArray bytes = impressao.Imprimir("<qrcode ecl=" + QByteArray::number(c.Ecl) + '>' +
                                                    Repetir('7', c.Caracteres) + "</qrcode>");
        ASSERT_GT(bytes.size(), 8);
        EXPECT_EQ(int(uchar(bytes[5])), c.Versao);
    }
}

// The length bytes of this model's QR command are the remainder and the
// quotient of a division by 255, as the driver has always sent them.
TEST(TBematechPosPrinter, QRCodeLengthGoesInTwoBytesOf255) {
    TImpressaoEmMemoria impressao(BEMATECH);
    const QByteArray dados = Repetir('7', 300);
    EXPECT_EQ(impressao.Imprimir("<qrcode>" + dados + "</qrcode>"), Bytes("1D 6B 51 00 08 09 01 2D 01") + dados);
}

TEST(TCustomPosPrinter, MarkupThatCannotBePrintedRaises) {
    const QString conteudo = QStringLiteral("Conteúdo inválido para geração do código de barras");
    const QString tipo = QStringLiteral("Tipo de código de barras inválido");
    struct {
        int Modelo;
        QByteArray Markup;
        QString Mensagem;
    } const casos[] = {
        {ELGIN, "<EAN13>789123</EAN13>", conteudo},
        {BEMATECH, "<EAN13>789123</EAN13>", conteudo},
        {ELGIN, "<code39>abc</code39>", conteudo},
        {ELGIN, "<code128 cs=\"D\">1</code128>", conteudo},
        // The count of the barcode command is one byte.
        {ELGIN, "<code93>" + Repetir('A', 256) + "</code93>", conteudo},
        {ELGIN, "<code128>" + Repetir('1', 508) + "</code128>", conteudo},
        {BEMATECH, "<code128 cs=\"B\">" + Repetir('A', 254) + "</code128>", conteudo},
        // A name out of the barcode names' text with attributes is taken for a barcode.
        {ELGIN, "<code h=1>", tipo},
        {ELGIN, "texto <EAN x=1> texto", tipo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Markup.left(40).toStdString());
        TImpressaoEmMemoria impressao(c.Modelo);
        EXPECT_TRUE(Lanca<uAppCore::EValidationError>([&] { impressao.Imprimir(c.Markup); }, c.Mensagem));
    }

    TImpressaoEmMemoria elgin(ELGIN);
    EXPECT_TRUE(Lanca<EConvertError>([&] { elgin.Imprimir("<code128>12A4</code128>"); },
                                     QStringLiteral("'A4' is not a valid integer value")));
    TImpressaoEmMemoria bematech(BEMATECH);
    EXPECT_TRUE(
        Lanca<EArgumentoInvalido>([&] { bematech.Imprimir("<qrcode ecl=3>" + Repetir('7', 1853) + "</qrcode>"); },
                                  QStringLiteral("A quantidade de caracteres é maior que a capacidade do QRCode")));
    EXPECT_THROW(elgin.Imprimir("<im>/nao/existe.bmp</im>"), EFOpenError);
}

TEST(TCustomPosPrinter, BarcodeDataFollowsItsSymbologysRule) {
    struct {
        int Tipo;
        const char* Dados;
        bool Valido;
    } const casos[] = {
        {cbUPCA, "12345678901", true},
        {cbUPCA, "1234567890", false},
        {cbUPCA, "1234567890A", false},
        {cbUPCE, "123456", true},
        {cbUPCE, "12345678", true},
        {cbUPCE, "123456789", false},
        {cbUPCE, "123456789012", true},
        {cbEAN13, "7891234567895", true},
        {cbEAN13, "78912345678950", false},
        {cbEAN8, "1234567", true},
        {cbEAN8, "123456", false},
        {cbCode39, "*AB-1 $%+./*", true},
        {cbCode39, "AB", true},
        {cbCode39, "*AB", false},
        {cbCode39, "**", false},
        {cbCode39, "", false},
        {cbCodabar, "A12:3$B", true},
        {cbCodabar, "a1d", true},
        {cbCodabar, "AB", false},
        {cbCodabar, "A1E", false},
        {cbCode93, "\x7F", true},
        {cbCode93, "", false},
        {cbCode93, "\x80", false},
        {cbCode128, "{A1", true},
        {cbCode128, "{A", false},
        {cbCode128, "{D1", false},
        {cbCode128, "12", false},
        {8, "1", false},
        {-1, "1", false},
    };
    TImpressaoEmMemoria impressao(ELGIN);
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Tipo).arg(QString::fromLatin1(c.Dados)).toStdString());
        if (c.Valido) {
            EXPECT_NO_THROW(impressao.Impressora().PrintBarcode(c.Tipo, c.Dados));
        }
        else
            EXPECT_THROW(impressao.Impressora().PrintBarcode(c.Tipo, c.Dados), uAppCore::EValidationError);
    }
}

TEST(TCustomPosPrinter, OperationsPrintThroughTheMarkup) {
    TImpressaoEmMemoria impressao(DARUMA);
    IPosPrinter& p = impressao.Impressora();
    p.SetAlignment(1);
    p.SetAlignment(3);  // nothing
    p.SetStyle(psBold | psItalic);
    p.SetFont(1);
    p.SetFont(2);  // nothing
    p.PrintLnFmt("Total: %s", {QStringLiteral("R$ 1,00")});
    p.PrintLnStyled("<x>", psUnderline);
    // Barcodes go straight to the device, never through the markup.
    p.PrintBarcodeEx(cbCode93, 40, 3, 2, 0, "<n>");
    p.PrintQRCode("Q");
    p.SetLineSpacing(30);
    p.Cut(true);
    p.Reset();
    EXPECT_EQ(Descrever(impressao.Enviado()), Descrever(Bytes("1B 40 "
                                                              "1B 6A 31 "
                                                              "1B 2D 30 1B 45 1B 47 30 1B 34 31 "
                                                              "1B 21 00 "
                                                              "'Total: R$ 1,00' 0D 0A "
                                                              "1B 2D 31 1B 46 1B 47 30 1B 34 30 '<x>' 0D 0A "
                                                              "1D 68 28 1D 77 03 1D 66 00 1D 48 32 1D 6B 48 03 '<n>' "
                                                              "1B 81 03 00 04 30 'Q' "
                                                              "1B 33 1E "
                                                              "1B 6D "
                                                              "1B 40")));
}

TEST(TCustomPosPrinter, SetCodePageSendsTheModelsCommand) {
    TImpressaoEmMemoria elgin(ELGIN);
    elgin.Impressora().SetCodePage(2);
    TImpressaoEmMemoria nitere(NITERE);
    nitere.Impressora().SetCodePage(2);
    EXPECT_EQ(elgin.Enviado(), Bytes("1B 40 1D F9 07 02"));
    EXPECT_EQ(nitere.Enviado(), Bytes("1B 40 1B 74 02"));
}

TEST(TCustomPosPrinter, ImagePrintsInBandsOf24Dots) {
    // Three columns, 25 rows: the first all black, the second mid-grey
    // dark and light, the third black at rows 0 and 24 only.
    QImage imagem(3, 25, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    for (int y = 0; y < 25; ++y) imagem.setPixelColor(0, y, Qt::black);
    imagem.setPixelColor(1, 0, QColor(100, 100, 100));
    imagem.setPixelColor(1, 9, QColor(200, 200, 200));
    imagem.setPixelColor(1, 23, QColor(0, 0, 250));  // blue weighs 0.11: dark
    imagem.setPixelColor(2, 0, Qt::black);
    imagem.setPixelColor(2, 24, Qt::black);
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(imagem.save(arquivo, "BMP"));

    TImpressaoEmMemoria impressao(ELGIN);
    EXPECT_EQ(Descrever(impressao.Imprimir("a<im>" + arquivo.toLocal8Bit() + "</im>b")),
              Descrever(Bytes("'a' 1B 33 18 "
                              "1B 2A 21 03 00  FF FF FF  80 00 01  80 00 00  0D 0A "
                              "1B 2A 21 03 00  80 00 00  00 00 00  80 00 00  0D 0A "
                              "1B 33 1E 'b'")));

    const QString texto = pasta.Arquivo(QStringLiteral("nao_imagem.bmp"));
    QdTeste::GravarArquivo(texto, "isto não é imagem");
    EXPECT_TRUE(Lanca<EInvalidGraphic>([&] { impressao.Imprimir("<im>" + texto.toLocal8Bit() + "</im>"); },
                                       QStringLiteral("Bitmap image is not valid")));
}

TEST(ImprimirNaImpressoraPos, PrintsOnTheDeviceOfTheSettings) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("cupom.prn"));
    TConfiguration config;
    config.SetString(QStringLiteral("device.type"), QStringLiteral("FILE"));
    config.SetString(QStringLiteral("device.file.filename"), arquivo);
    config.SetString(QStringLiteral("printer.escpos.model"), QStringLiteral("elgin"));
    ImprimirNaImpressoraPos(config, "<n>OK</n>\r\n");
    EXPECT_EQ(Descrever(QdTeste::LerArquivo(arquivo)), Descrever(Bytes("1B 40 1B 45 31 'OK' 1B 45 30 0D 0A")));
}

TEST(ImprimirNaImpressoraPosEmStream, AppendsToTheCallersStreamAsTheSettingsModel) {
    struct {
        const char* Modelo;  // null: the key is absent
        const char* Bytes;
    } const casos[] = {
        {nullptr, "'antes' 1B 40 1B 45 'OK'"},  // DARUMA
        {"BEMATECH", "'antes' 1D F9 20 00 1B 40 1B 45 'OK'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Modelo ? c.Modelo : "(none)");
        TConfiguration config;
        if (c.Modelo) config.SetString(QStringLiteral("printer.escpos.model"), QString::fromLatin1(c.Modelo));
        TMemoryStream stream(QByteArray("antes"));
        ImprimirNaImpressoraPosEmStream(config, "<n>OK", stream);
        EXPECT_EQ(Descrever(stream.Bytes()), Descrever(Bytes(c.Bytes)));
    }
}

// A failed print still closes its device; what was written stays written.
TEST(ImprimirNaImpressoraPos, FailureClosesTheDeviceAndReachesTheCaller) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("cupom.prn"));
    TConfiguration config;
    config.SetString(QStringLiteral("device.type"), QStringLiteral("file"));
    config.SetString(QStringLiteral("device.file.filename"), arquivo);
    config.SetString(QStringLiteral("printer.escpos.model"), ModeloImpressoraPosParaTexto(7));
    EXPECT_TRUE(Lanca<EArgumentoInvalido>([&] { ImprimirNaImpressoraPos(config, "x"); },
                                          QStringLiteral("Modelo de impressora inválido")));
    config.SetString(QStringLiteral("printer.escpos.model"), QStringLiteral("NITERE"));
    EXPECT_THROW(ImprimirNaImpressoraPos(config, "<EAN13>1</EAN13>"), uAppCore::EValidationError);
    EXPECT_EQ(QdTeste::LerArquivo(arquivo), Bytes("1B 40"));
}
