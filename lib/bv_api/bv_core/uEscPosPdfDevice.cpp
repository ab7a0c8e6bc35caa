#include "uEscPosPdfDevice.h"

#include "uAppCore.h"
#include "uBarcodeImpl.h"
#include "uPosPrinter.h"

#include <Classes.h>
#include <Cp1252.h>

#include <System.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <mutex>

#include <qrencode.h>

namespace uEscPosPdfDevice_impl {

constexpr int Margem = 10;
constexpr int ResolucaoTela = 96;
constexpr int LimitePagina = 1072;
constexpr int ZonaDeSilencioQR = 4;

// Courier New is a Windows font; its metric twin is what Debian ships.
void SubstituirFonte() {
    static std::once_flag feito;
    std::call_once(feito,
                   [] { QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")); });
}

// The symbologies of the parser's barcode types, in type order.
constexpr quint8 Simbologias[10] = {uBarcodeImpl::bcCodeUPC_A, uBarcodeImpl::bcCodeUPC_E0, uBarcodeImpl::bcCodeEAN13,
                                    uBarcodeImpl::bcCodeEAN8,  uBarcodeImpl::bcCode39,     uBarcodeImpl::bcCodeCodabar,
                                    uBarcodeImpl::bcCode93,    uBarcodeImpl::bcCode128A,   uBarcodeImpl::bcCode128B,
                                    uBarcodeImpl::bcCode128C};

// The code set the drawing encodes Code 128 in. The renderer keeps to one set
// (its set C pads a lone digit with a zero, which would change the number), so
// it takes the first set when that carries every character, else the one of A
// and B that does: the symbol carries the printer's characters, though the
// printer may have changed sets on the way.
quint8 SimbologiaCode128(quint8 Type, const QString& Data) {
    const bool digitosPares = Data.size() % 2 == 0 && std::all_of(Data.begin(), Data.end(), [](QChar c) {
                                  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                              });
    if (Type == 9 && digitosPares) return uBarcodeImpl::bcCode128C;
    const bool controle = std::any_of(Data.begin(), Data.end(), [](QChar c) { return c.unicode() < 32; });
    const bool minuscula = std::any_of(Data.begin(), Data.end(), [](QChar c) { return c.unicode() >= 96; });
    if (controle && !minuscula) return uBarcodeImpl::bcCode128A;
    return Type == 7 && !minuscula ? uBarcodeImpl::bcCode128A : uBarcodeImpl::bcCode128B;
}

// A printer given EAN/UPC data one digit short computes the check digit
// itself; the drawn symbol must carry the same number as the printed one.
void PrepararComoImpressora(uBarcodeImpl::TBarcode& B, quint8 Type, QString Data) {
    if (Type >= 7)
        B.SetBarcodeType(SimbologiaCode128(Type, Data));
    else if ((Type == 2 && Data.size() == 12) || (Type == 3 && Data.size() == 7))
        B.SetChecksum(true);
    else if (Type == 0 && Data.size() == 11) {
        Data += QLatin1Char('0');  // the place the check digit takes
        B.SetChecksum(true);
    } else if (Type == 1 && Data.size() == 6)
        Data += QLatin1Char('0');  // six digits of number system 0; the check digit is always computed
    B.SetText(Data);
}

}  // namespace uEscPosPdfDevice_impl

using namespace uEscPosPdfDevice_impl;

TEscPosPdfDevice::TEscPosPdfDevice(const QString& FileName, int PageWidth, int PageHeight, int LineHeight)
    : FFileName(FileName), FLineHeight(LineHeight), FBuffer(std::make_unique<QBuffer>()) {
    SubstituirFonte();
    FBuffer->open(QIODevice::WriteOnly);
    FDocument = std::make_unique<QPdfWriter>(FBuffer.get());
    FDocument->setResolution(ResolucaoTela);
    FDocument->setPageLayout(QPageLayout(
        QPageSize(QSizeF(PageWidth + 20, PageHeight + 20), QPageSize::Point, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF()));
    FCanvas = std::make_unique<QPainter>(FDocument.get());
    FCanvas->setPen(QPen(Qt::black, 0.1));
    ResetPrinter();
}

TEscPosPdfDevice::~TEscPosPdfDevice() {
    if (FCanvas->isActive()) FCanvas->end();
}

void TEscPosPdfDevice::BeginDocument() {}

void TEscPosPdfDevice::EndDocument() {
    FCanvas->end();
    QSaveFile arquivo(FFileName);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(FBuffer->data()) != FBuffer->data().size() ||
        !arquivo.commit())
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(FFileName));
}

void TEscPosPdfDevice::ResetPrinter() {
    FX = FLeftMargin;
    FY = FTopMargin;
    FRightIndent = 0;
    FAlignment = 0;
    FCondensed = false;
    FLineAdvance = FLineHeight;
    FFonte.setBold(false);
    FBarcodeHeight = 20;
    SelectFont(0);
}

int TEscPosPdfDevice::LarguraW() const {
    return qRound(QFontMetricsF(FFonte, FDocument.get()).horizontalAdvance(QLatin1Char('W')));
}

void TEscPosPdfDevice::PrintText(const QString& Text) {
    const int w = LarguraW();
    const int largura = w * int(Text.size());
    int x = 0;
    switch (FAlignment) {
        case 2:
            x = (FLineWidth - largura) / 2 + Margem;
            FX = (largura + FLineWidth) / 2 + 1;
            break;
        case 1:
            x = FLineWidth - largura + Margem;
            break;
        default:
            x = FX + Margem;
            FX += largura;
    }
    // The canvas writes from the text's top, as the old one did.
    FCanvas->drawText(QPointF(x, FY + Margem + QFontMetricsF(FFonte, FDocument.get()).ascent()), Text);
    if (FAlignment == 1) {
        CarriageReturn();
        LineFeed();
    }
    if (FY >= LimitePagina) {
        FY = 0;
        FDocument->newPage();
        ++FPageCount;
        SelectFont(quint8(FFontCode));
    }
}

void TEscPosPdfDevice::SetCondensed(bool On) { FCondensed = On; }

void TEscPosPdfDevice::SetBold(bool On) {
    FFonte.setBold(On);
    FCanvas->setFont(FFonte);
}

void TEscPosPdfDevice::SelectFont(quint8 Font) {
    FFonte.setFamily(QStringLiteral("Courier New"));
    FFonte.setHintingPreference(QFont::PreferNoHinting);
    // Sizes in points on a 96-dpi canvas: a whole number of pixels, as the old canvas rounded them.
    if (Font == 0 || Font == '0')
        FFonte.setPixelSize(qRound(7.0 * ResolucaoTela / 72));
    else if (Font == 1 || Font == '1')
        FFonte.setPixelSize(qRound(6.0 * ResolucaoTela / 72));
    FCanvas->setFont(FFonte);
    FLineWidth = 57 * LarguraW();
    FFontCode = Font;
}

void TEscPosPdfDevice::SelectAlignment(quint8 Alignment) {
    if (Alignment == 0 || Alignment == '0')
        FAlignment = 0;
    else if (Alignment == 1 || Alignment == '1')
        FAlignment = 2;
    else if (Alignment == 2 || Alignment == '2')
        FAlignment = 1;
}

void TEscPosPdfDevice::LineFeed() { FY += FLineAdvance; }

void TEscPosPdfDevice::CarriageReturn() { FX = 0; }

void TEscPosPdfDevice::PosicionarImagem(int Largura, int Altura, const std::function<void(QPainter&)>& Desenhar) {
    FY += 10;
    int x = 0;
    switch (FAlignment) {
        case 1:
            x = FLineWidth - FRightIndent - Largura;
            FX = 0;
            break;
        case 2: {
            const int l = (FLineWidth - Largura) / 2;
            x = l;
            FX = l + Largura;
            break;
        }
        default:
            FX += Largura;
    }
    FCanvas->save();
    FCanvas->translate(x + Margem, FY + Margem);
    Desenhar(*FCanvas);
    FCanvas->restore();
    FY += Altura + 10;
}

void TEscPosPdfDevice::DrawQRCode(const QByteArray& Data, quint8, int, int) {
    // The generator picks numeric, alphanumeric or byte segments by itself;
    // L is the level a generator takes when none is asked for.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
        QRcode_encodeString(Data.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1), &QRcode_free);
    if (!qr) throw Exception(QStringLiteral("QR code: cannot encode %1 bytes").arg(Data.size()));
    const int lado = qr->width, total = lado + 2 * ZonaDeSilencioQR;
    PosicionarImagem(total, total, [&](QPainter& p) {
        p.fillRect(0, 0, total, total, Qt::white);
        for (int y = 0; y < lado; ++y)
            for (int x = 0; x < lado;) {
                if (!(qr->data[y * lado + x] & 1)) {
                    ++x;
                    continue;
                }
                int fim = x;  // one rectangle per run of dark modules keeps the page small
                while (fim < lado && (qr->data[y * lado + fim] & 1)) ++fim;
                p.fillRect(x + ZonaDeSilencioQR, y + ZonaDeSilencioQR, fim - x, 1, Qt::black);
                x = fim;
            }
    });
}

void TEscPosPdfDevice::DrawBarcode(quint8 Type, const QString& Data) {
    if (Type >= std::size(Simbologias)) return;
    uBarcodeImpl::TBarcode b;
    b.SetBarcodeType(Simbologias[Type]);
    b.SetHeight(FBarcodeHeight);
    b.SetShowText(0);
    b.SetChecksum(false);
    b.SetModule(1);
    b.SetRatio(2);
    PrepararComoImpressora(b, Type, Data);
    PosicionarImagem(b.PatternWidth(), FBarcodeHeight, [&](QPainter& p) { b.DrawTo(p); });
}

void TEscPosPdfDevice::SetBarcodeHeight(quint8 Height) { FBarcodeHeight = Height; }

void ImprimirTextoMarcadoEmPdf(const QString& Texto, const QString& Arquivo) {
    TConfiguration ajustes;
    ajustes.SetString(QStringLiteral("device.type"), QStringLiteral("FILE"));
    ajustes.SetString(QStringLiteral("printer.escpos.model"), QStringLiteral("ELGIN"));
    TMemoryStream fluxo;
    TEscPosPdfDevice pdf(Arquivo, 226, 842, 9);
    TEscPosParser leitor(fluxo, pdf);
    ImprimirNaImpressoraPosEmStream(ajustes, Cp1252::Encode(Texto), fluxo);
    fluxo.SetPosition(0);
    leitor.Execute();
}
