// The virtual device that draws a parsed receipt on the pages of a PDF file,
// as an 80 mm roll would print it.
#pragma once

#include "uEscPosParser.h"

#include <QFont>
#include <QString>

#include <memory>

class QBuffer;
class QPainter;
class QPdfWriter;

// Positions are canvas units: pixels at 96 per inch (0.75 point). Every
// drawing adds 10 units to both coordinates, the page's margins.
class TEscPosPdfDevice : public TCustomEscPosVirtualDevice {
public:
    // PageWidth and PageHeight in points; the page is 20 points wider and
    // taller. LineHeight in canvas units.
    TEscPosPdfDevice(const QString& FileName, int PageWidth, int PageHeight, int LineHeight);
    ~TEscPosPdfDevice() override;

    void BeginDocument() override;
    // Writes the file whole or not at all: EInOutError "Não foi possível gravar o arquivo %s".
    void EndDocument() override;
    void ResetPrinter() override;
    void PrintText(const QString& Text) override;
    void SetCondensed(bool On) override;
    void SetBold(bool On) override;
    void SelectFont(quint8 Font) override;
    void SelectAlignment(quint8 Alignment) override;
    void LineFeed() override;
    void CarriageReturn() override;
    void DrawQRCode(const QByteArray& Data, quint8 Size, int Param1, int Param2) override;
    void DrawBarcode(quint8 Type, const QString& Data) override;
    void SetBarcodeHeight(quint8 Height) override;

    int X() const { return FX; }
    int Y() const { return FY; }
    int LineWidth() const { return FLineWidth; }
    int Alignment() const { return FAlignment; }  // 0 left, 1 right, 2 centre
    bool Condensed() const { return FCondensed; }
    int FontCode() const { return FFontCode; }
    int BarcodeHeight() const { return FBarcodeHeight; }
    int PageCount() const { return FPageCount; }

private:
    int LarguraW() const;
    void PosicionarImagem(int Largura, int Altura, const std::function<void(QPainter&)>& Desenhar);

    QString FFileName;
    int FLineHeight;
    std::unique_ptr<QBuffer> FBuffer;  // the document, written to FileName only when it is complete
    std::unique_ptr<QPdfWriter> FDocument;
    std::unique_ptr<QPainter> FCanvas;
    QFont FFonte;
    int FPageCount = 1;
    int FX = 0;
    int FY = 0;
    int FLeftMargin = 15;
    int FTopMargin = 10;
    int FRightIndent = 0;
    int FAlignment = 0;
    bool FCondensed = false;
    int FLineAdvance = 0;
    int FLineWidth = 0;
    int FFontCode = 0;
    int FBarcodeHeight = 20;
};

// Receipt markup (the program's characters) rendered as the ELGIN model on a
// receipt-sized page (226 x 842 points, lines of 9) into Arquivo; the
// printer settings of the station play no part in it. Raises what the
// rendering or the writing raise.
void ImprimirTextoMarcadoEmPdf(const QString& Texto, const QString& Arquivo);
