#include <uEscPosPdfDevice.h>
#include <uPosPrinter.h>
#include <uPrintingDevice.h>

#include <LeitorZbar.h>

#include <QdTesting.h>

#include <Classes.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

namespace tst_uEscPosPdfDevice_impl {

// The receipt-as-PDF callers' page: 226 x 842 points plus margins, lines of 9 units.
std::unique_ptr<TEscPosPdfDevice> NovoRecibo(const QString& Arquivo) {
    return std::make_unique<TEscPosPdfDevice>(Arquivo, 226, 842, 9);
}

QString Pdftoppm() { return QStandardPaths::findExecutable(QStringLiteral("pdftoppm")); }

// Page Numero (from 1) of the PDF as poppler draws it; at 96 dpi one pixel is one canvas unit.
QImage Pagina(const QString& Pdf, int Numero, int Dpi) {
    const QString prefixo = Pdf + QStringLiteral("-pagina");
    QProcess p;
    p.start(Pdftoppm(), {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-f"), QString::number(Numero),
                         QStringLiteral("-l"), QString::number(Numero), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), Pdf, prefixo});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QImage(prefixo + QStringLiteral(".png"));
}

// The box of the dark pixels inside Regiao.
QRect Tinta(const QImage& Imagem, const QRect& Regiao) {
    const QRect area = Regiao & Imagem.rect();
    QRect r;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(Imagem.pixel(x, y)) < 128) r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace tst_uEscPosPdfDevice_impl

using namespace tst_uEscPosPdfDevice_impl;

TEST(TEscPosPdfDevice, TextMovesThePositionByAlignment) {
    QdTeste::TPastaTemporaria pasta;
    auto d = NovoRecibo(pasta.Arquivo(QStringLiteral("r.pdf")));
    // Courier New 7 on a 96-dpi canvas: "W" is 5 units wide.
    ASSERT_EQ(d->LineWidth(), 285);
    ASSERT_EQ(std::pair(d->X(), d->Y()), std::pair(15, 10));
    d->PrintText(QStringLiteral("ABC"));
    EXPECT_EQ(d->X(), 30);
    d->CarriageReturn();
    EXPECT_EQ(d->X(), 0);
    d->SelectAlignment('1');
    d->PrintText(QStringLiteral("ABCD"));
    EXPECT_EQ(d->X(), (20 + 285) / 2 + 1);
    d->SelectAlignment(2);
    d->PrintText(QStringLiteral("ABC"));  // right-aligned text ends its line by itself
    EXPECT_EQ(std::pair(d->X(), d->Y()), std::pair(0, 19));
    d->SelectAlignment(7);  // not an alignment: kept
    EXPECT_EQ(d->Alignment(), 1);
}

TEST(TEscPosPdfDevice, SelectFontKeepsTheSizeOfAnUnknownFont) {
    QdTeste::TPastaTemporaria pasta;
    auto d = NovoRecibo(pasta.Arquivo(QStringLiteral("r.pdf")));
    d->SelectFont('1');
    const int larguraFonteB = d->LineWidth();
    d->SelectFont(2);
    EXPECT_EQ(d->FontCode(), 2);
    EXPECT_EQ(d->LineWidth(), larguraFonteB);
}

TEST(TEscPosPdfDevice, ResetReturnsToTheStartingValuesOnTheSamePage) {
    QdTeste::TPastaTemporaria pasta;
    auto d = NovoRecibo(pasta.Arquivo(QStringLiteral("r.pdf")));
    d->SelectAlignment(1);
    d->SetBarcodeHeight(80);
    d->SetCondensed(true);
    d->SelectFont(1);
    for (int i = 0; i < 120; ++i) d->LineFeed();
    d->PrintText(QStringLiteral("A"));
    ASSERT_EQ(d->PageCount(), 2);
    d->ResetPrinter();
    EXPECT_EQ(
        QList<int>({d->X(), d->Y(), d->Alignment(), d->BarcodeHeight(), d->Condensed(), d->FontCode(), d->PageCount()}),
        QList<int>({15, 10, 0, 20, false, 0, 2}));
}

// Only text starts a page, and only after it was drawn: text at Y 1072 still lands on the page it began on.
TEST(TEscPosPdfDevice, TextAtTheBottomStartsTheNextPage) {
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("r.pdf"));
    auto d = NovoRecibo(pdf);
    while (d->Y() < 1072) d->LineFeed();
    ASSERT_EQ(d->Y(), 1072);
    d->DrawBarcode(2, QStringLiteral("789123456789"));
    EXPECT_EQ(d->PageCount(), 1);
    d->CarriageReturn();
    d->PrintText(QStringLiteral("FIM"));
    EXPECT_EQ(std::pair(d->PageCount(), d->Y()), std::pair(2, 0));
    d->PrintText(QStringLiteral("SEGUNDA"));
    d->EndDocument();
    if (Pdftoppm().isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    const QImage segunda = Pagina(pdf, 2, 96);
    ASSERT_FALSE(segunda.isNull());
    const QRect tinta = Tinta(segunda, segunda.rect());
    EXPECT_GE(tinta.top(), 10);
    EXPECT_LE(tinta.bottom(), 20);  // one line at the page's top
}

// Where things land, read from the page poppler draws at one pixel per unit.
TEST(TEscPosPdfDevice, DrawsTextAndImagesWhereTheRollWouldPrintThem) {
    if (Pdftoppm().isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("r.pdf"));
    auto d = NovoRecibo(pdf);
    d->PrintText(QStringLiteral("TOTAL"));  // at (25, 20)
    d->LineFeed();
    d->SelectAlignment('2');
    d->PrintText(QStringLiteral("HI"));  // ends at LineWidth + 10
    d->SelectAlignment('1');
    const int yBarras = d->Y() + 10;
    d->DrawBarcode(2, QStringLiteral("789123456789"));  // 95 wide: drawn at x 105
    EXPECT_EQ(std::pair(d->X(), d->Y()), std::pair(190, yBarras + 20 + 10));
    d->SelectAlignment('2');
    const int yQR = d->Y() + 10;
    d->DrawQRCode("1", 3, 2, 3);  // version 1: 21 modules and the quiet zone, 29 units
    d->EndDocument();
    const QImage pagina = Pagina(pdf, 1, 96);
    ASSERT_FALSE(pagina.isNull());
    const QRect total = Tinta(pagina, QRect(0, 15, 330, 14));
    EXPECT_GE(total.left(), 25);
    EXPECT_LE(total.left(), 27);
    EXPECT_GE(total.top(), 20);
    const QRect hi = Tinta(pagina, QRect(0, 29, 330, 10));
    EXPECT_LE(hi.right(), 294);
    EXPECT_GE(hi.right(), 291);
    EXPECT_EQ(Tinta(pagina, QRect(0, yBarras, 330, 30)), QRect(105, yBarras + 10, 95, 20));
    // The quiet zone is white: the first dark module is 4 units in.
    EXPECT_EQ(Tinta(pagina, QRect(0, yQR, 330, 40)), QRect(285 - 29 + 10 + 4, yQR + 10 + 4, 21, 21));
}

TEST(TEscPosPdfDevice, EndDocumentWritesTheWholeFileOrRaises) {
    QdTeste::TPastaTemporaria pasta;
    const QString semPasta = pasta.Arquivo(QStringLiteral("nao-existe/recibo.pdf"));
    auto d = NovoRecibo(semPasta);
    d->PrintText(QStringLiteral("A"));
    EXPECT_TRUE(QdTeste::Lanca<EInOutError>([&] { d->EndDocument(); },
                                            QStringLiteral("Não foi possível gravar o arquivo %1").arg(semPasta)));
    EXPECT_FALSE(QFile::exists(semPasta));

    const QString existente = pasta.Arquivo(QStringLiteral("recibo.pdf"));
    QdTeste::GravarArquivo(existente, QByteArray(100000, 'x'));
    auto novo = NovoRecibo(existente);
    novo->PrintText(QStringLiteral("A"));
    novo->EndDocument();
    const QByteArray gravado = QdTeste::LerArquivo(existente);
    EXPECT_TRUE(gravado.startsWith("%PDF-"));
    EXPECT_FALSE(gravado.contains("xxxx"));  // replaced, not overwritten in place
}

// The data as the drivers send them: EAN and UPC one digit short (the printer
// adds the check digit), Code 128 as the parser reads it out of its code sets.
TEST(TEscPosPdfDevice, BarcodesReadAsThePrinterPrintsThem) {
    const QString zbarimg = LeitorZbar::Programa();
    if (zbarimg.isEmpty() || Pdftoppm().isEmpty()) GTEST_SKIP() << "zbarimg or pdftoppm is not installed";
    struct {
        quint8 Tipo;
        const char* Dados;
        const char* Lido;
    } const casos[] = {
        {0, "03600029145", "EAN-13:0036000291452"},  // UPC-A
        {2, "789123456789", "EAN-13:7891234567895"},
        {2, "7891234567895", "EAN-13:7891234567895"},
        {3, "1234567", "EAN-8:12345670"},
        {4, "ABC-1", "CODE-39:ABC-1"},
        {6, "CODE93", "CODE-93:CODE93"},
        {7, "QUINDORA", "CODE-128:QUINDORA"},
        {8, "Quindora", "CODE-128:Quindora"},
        {9, "12345678", "CODE-128:12345678"},
        {9, "123", "CODE-128:123"},
        {7, "A\tB", "CODE-128:A\tB"},
    };
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("codigos.pdf"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Dados);
        {
            auto d = NovoRecibo(pdf);
            d->SelectAlignment(1);
            d->SetBarcodeHeight(50);
            d->DrawBarcode(c.Tipo, QString::fromLatin1(c.Dados));
            d->EndDocument();
        }
        const QString png = pasta.Arquivo(QStringLiteral("codigos.png"));
        ASSERT_TRUE(Pagina(pdf, 1, 300).copy(0, 0, 1025, 500).save(png));
        EXPECT_EQ(LeitorZbar::Ler(zbarimg, png), QStringList{QString::fromLatin1(c.Lido)});
    }
}

// A receipt as the ELGIN driver writes it, from the ESC/POS reference: the
// page is drawn at a printer's resolution and read back as paper would be.
TEST(TEscPosPdfDevice, ReceiptFromItsBytesReadsBackWithZbar) {
    const QString zbarimg = LeitorZbar::Programa();
    if (zbarimg.isEmpty() || Pdftoppm().isEmpty()) GTEST_SKIP() << "zbarimg or pdftoppm is not installed";
    const QByteArray qr =
        "https://www.fazenda.sp.gov.br/sat/consulta?chave=35261211222333000181590000000010000012345678";
    QByteArray bytes;
    bytes += "\x1B\x40";                                                  // reset
    bytes += "\x1B\x61\x31\x1B\x45\x31QUINDORA MERCADO\x1B\x45\x30\r\n";  // centred, bold
    bytes +=
        "\x1B\x4D\x31"
        "CNPJ 11.222.333/0001-81\r\n\x1B\x4D\x30";               // font B, back to A
    bytes += "\x1B\x61\x30";                                     // left
    bytes += "001 CAF\xC9 TORRADO 500G   2 x 12,50  25,00\r\n";  // Windows-1252 text
    bytes +=
        "002 A\xC7\xDA"
        "CAR REFINADO 1KG   1 x 4,99    4,99\r\n";
    bytes += "\x1B\x61\x32\x1B\x45\x31TOTAL R$ 29,99\x1B\x45\x30\r\n";  // right
    bytes += "\x1B\x61\x31";
    bytes += QByteArray("\x1D\x68\x32\x1D\x77\x02\x1D\x66\x01\x1D\x48\x30", 12);  // height 50, module 2
    bytes += QByteArray("\x1D\x6B\x49\x08{C\x0C\x22\x38\x4E\x05\x63", 12);        // Code 128, set C: 12 34 56 78 05 99
    bytes += "\r\n";
    const QByteArray armazenar =
        "1"
        "P"
        "0" +
        qr;
    bytes += QByteArray("\x1D\x28\x6B\x04\x00\x31\x41\x32\x00", 9);  // model 2
    bytes += QByteArray("\x1D\x28\x6B\x03\x00\x31\x43\x04", 8);      // module size 4
    bytes += QByteArray("\x1D\x28\x6B\x03\x00\x31\x45\x30", 8);      // level L
    bytes += QByteArray("\x1D\x28\x6B", 3) + char(armazenar.size() % 256) + char(armazenar.size() / 256) + armazenar;
    bytes += QByteArray("\x1D\x28\x6B\x03\x00\x31\x51\x30", 8);  // print the stored symbol
    bytes += "\r\nVOLTE SEMPRE\r\n\x1D\x56\x31";                 // cut

    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("recibo.pdf"));
    {
        TMemoryStream s(bytes);
        auto d = NovoRecibo(pdf);
        TEscPosParser(s, *d).Execute();
    }
    const QImage pagina = Pagina(pdf, 1, 300);
    ASSERT_FALSE(pagina.isNull());
    const QString png = pasta.Arquivo(QStringLiteral("recibo.png"));
    ASSERT_TRUE(pagina.save(png));
    QStringList lidos = LeitorZbar::Ler(zbarimg, png);
    lidos.sort();
    EXPECT_EQ(lidos, QStringList({QStringLiteral("CODE-128:123456780599"), QStringLiteral("QR-Code:") + qr}));
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        pagina.copy(0, 0, pagina.width(), 1100).save(QDir(fotos).filePath(QStringLiteral("recibo-escpos.png")));

    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(60000));
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char* t : {"QUINDORA MERCADO", "CAFÉ TORRADO", "AÇÚCAR REFINADO", "TOTAL R$ 29,99", "VOLTE SEMPRE"})
        EXPECT_TRUE(lido.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(lido.contains(QLatin1String("1P0"))) << "QR functions drawn as text";
}

// Markup through each model's driver, its bytes replayed into the PDF and the
// page read back: what a printer would have printed is what the reader sees.
TEST(TEscPosPdfDevice, Code128OfTheDriversReadsBackAsItsMarkup) {
    const QString zbarimg = LeitorZbar::Programa();
    if (zbarimg.isEmpty() || Pdftoppm().isEmpty()) GTEST_SKIP() << "zbarimg or pdftoppm is not installed";
    struct {
        int Modelo;  // 0 DARUMA, 1 ELGIN, 2 BEMATECH, 3 NITERE
        const char* Markup;
        const char* Lido;
    } const casos[] = {
        {1, "<code128>123</code128>", "CODE-128:123"},
        {0, "<code128>7</code128>", "CODE-128:7"},
        {3, "<code128>1234567</code128>", "CODE-128:1234567"},
        {1, "<code128>12345678</code128>", "CODE-128:12345678"},
        {1, "<code128 cs=\"B\">a{b</code128>", "CODE-128:a{b"},
        {2, "<code128>123</code128>", "CODE-128:123"},  // BEMATECH's printer picks the code sets itself
    };
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("codigo.pdf"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Markup);
        TMemoryStream bytes;
        auto dispositivo = std::make_shared<TStreamPrintingDevice>(bytes);
        dispositivo->Open();
        CriarImpressoraPos(c.Modelo, dispositivo)->Print(c.Markup);
        {
            TMemoryStream s(bytes.Bytes());
            auto d = NovoRecibo(pdf);
            TEscPosParser(s, *d).Execute();
        }
        const QString png = pasta.Arquivo(QStringLiteral("codigo.png"));
        ASSERT_TRUE(Pagina(pdf, 1, 300).copy(0, 0, 1025, 500).save(png));
        EXPECT_EQ(LeitorZbar::Ler(zbarimg, png), QStringList{QString::fromLatin1(c.Lido)});
    }
}
