// Receipt printers: every receipt, voucher and thermal carnê is written in a
// small tag markup, translated here into the commands of one printer model
// (ESC/POS and its vendors' dialects) and written to a printing device.
#pragma once

#include "uPrintingDevice.h"

#include <SysUtils.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <memory>

class IConfiguration;
class TStream;

// A file that holds no image the loader can read: "Bitmap image is not valid".
QD_DECLARE_EXCEPTION(EInvalidGraphic, Exception)

// Flags of SetStyle and the Styled prints.
enum : Byte { psBold = 1, psItalic = 2, psUnderline = 4, psDoubleStrike = 8 };

// Barcode type codes of PrintBarcode and BuildBarcode.
enum : int { cbUPCA, cbUPCE, cbEAN13, cbEAN8, cbCode39, cbCodabar, cbCode93, cbCode128 };

// Texts and formats are byte strings in the system's code page (Windows-1252).
class IPosPrinter {
public:
    virtual ~IPosPrinter() = default;
    // Height 50, module width 2, no printed digits, font B; straight to the device.
    virtual void PrintBarcode(int Type, const QByteArray& Data) = 0;
    // TextPosition 0 none, 1 above, 2 below, 3 both; Font 0 A, 1 B.
    virtual void PrintBarcodeEx(int Type, int Height, int ModuleWidth, int TextPosition, int Font,
                                const QByteArray& Data) = 0;
    virtual void PrintQRCode(const QByteArray& Data) = 0;
    // 0 left, 1 centre, 2 right; other values print nothing.
    virtual void SetAlignment(int A) = 0;
    virtual void SetStyle(Byte Flags) = 0;
    // 0 font A, 1 font B; other values print nothing.
    virtual void SetFont(int F) = 0;
    // Dots between lines (the low byte).
    virtual void SetLineSpacing(int N) = 0;
    // N is the printer's own number of the code page.
    virtual void SetCodePage(int N) = 0;
    // Each model knows one cut; Full does not change it.
    virtual void Cut(bool Full) = 0;
    virtual void Print(const QByteArray& Text) = 0;
    virtual void PrintStyled(const QByteArray& Text, Byte Flags) = 0;
    virtual void PrintFmt(const QByteArray& Fmt, const QList<TVarRec>& Args) = 0;
    virtual void PrintFmtStyled(const QByteArray& Fmt, const QList<TVarRec>& Args, Byte Flags) = 0;
    virtual void PrintLn(const QByteArray& Text) = 0;
    virtual void PrintLnStyled(const QByteArray& Text, Byte Flags) = 0;
    virtual void PrintLnFmt(const QByteArray& Fmt, const QList<TVarRec>& Args) = 0;
    virtual void PrintLnFmtStyled(const QByteArray& Fmt, const QList<TVarRec>& Args, Byte Flags) = 0;
    virtual void Reset() = 0;
};
using IPosPrinterPtr = std::shared_ptr<IPosPrinter>;

// The dots of an image, row by row from the top; true prints black.
struct TBitmapData {
    QList<bool> Dots;
    int Height = 0;
    int Width = 0;
};

// The ELGIN model is this class unchanged (TEpsonPosPrinter). A driver is made
// with Criar, which fills its command table and sends the reset (1B 40), so
// nothing a print sends can meet a printer left in another mode.
class TCustomPosPrinter : public IPosPrinter {
public:
    template <class T>
    static std::shared_ptr<T> Criar(IPrintingDevicePtr Device) {
        std::shared_ptr<T> impressora(new T(std::move(Device)));
        impressora->InitCommands();
        impressora->Reset();
        return impressora;
    }

    void PrintBarcode(int Type, const QByteArray& Data) override;
    void PrintBarcodeEx(int Type, int Height, int ModuleWidth, int TextPosition, int Font,
                        const QByteArray& Data) override;
    void PrintQRCode(const QByteArray& Data) override;
    void SetAlignment(int A) override;
    void SetStyle(Byte Flags) override;
    void SetFont(int F) override;
    void SetLineSpacing(int N) override;
    void SetCodePage(int N) override;
    void Cut(bool Full) override;
    // Logs the translated bytes at debug level before writing them.
    void Print(const QByteArray& Text) override;
    void PrintStyled(const QByteArray& Text, Byte Flags) override;
    void PrintFmt(const QByteArray& Fmt, const QList<TVarRec>& Args) override;
    void PrintFmtStyled(const QByteArray& Fmt, const QList<TVarRec>& Args, Byte Flags) override;
    void PrintLn(const QByteArray& Text) override;
    void PrintLnStyled(const QByteArray& Text, Byte Flags) override;
    void PrintLnFmt(const QByteArray& Fmt, const QList<TVarRec>& Args) override;
    void PrintLnFmtStyled(const QByteArray& Fmt, const QList<TVarRec>& Args, Byte Flags) override;
    void Reset() override;

    // The printer's number of a code-page name (exact, lower case); 0 for a
    // name it does not know.
    virtual Byte CodePageNumber(const QByteArray& Name) const;
    virtual void InitCommands();
    // Data is converted to UTF-8 before it is counted. ECL 0 to 3 are the
    // levels L, M, Q, H.
    virtual QByteArray BuildQRCode(const QByteArray& Data, int ECL, int Model, int ModuleSize) const;
    // uAppCore::EValidationError "Conteúdo inválido para geração do código de
    // barras" for data against its type's rule, for a type outside 0 to 7 and
    // for data over 255 bytes where the command counts it in one byte.
    virtual QByteArray BuildBarcode(int Type, int Height, int ModuleWidth, int TextPosition, int Font,
                                    const QByteArray& Data) const;
    // The code-page command of a code-page name (the set tag's cp).
    virtual QByteArray BuildCodePage(const QByteArray& Name) const;
    // The printer bytes of a markup text; tags it does not know stay as text.
    virtual QByteArray TranslateMarkup(const QByteArray& Text) const;
    // The bytes of an image file (element im): raster bands of 24 dots. A
    // missing file raises EFOpenError, one that is no image EInvalidGraphic.
    QByteArray BuildImage(const QString& FileName) const;

protected:
    // The simple tags' commands, one per tag.
    enum TComando {
        cmAlignLeft,
        cmAlignCenter,
        cmAlignRight,
        cmBell,
        cmCut,
        cmFontA,
        cmFontB,
        cmBoldOn,
        cmBoldOff,
        cmUnderlineOn,
        cmUnderlineOff,
        cmItalicOn,
        cmItalicOff,
        cmCondensedOn,
        cmCondensedOff,
        cmExpandedOn,
        cmExpandedOff,
        cmDoubleStrikeOn,
        cmDoubleStrikeOff,
        cmNul,
        cmReset,
        cmQuantos
    };

    explicit TCustomPosPrinter(IPrintingDevicePtr Device);

    // The command that selects the printer's code page N.
    virtual QByteArray CodePageCommand(Byte N) const;

    std::array<QByteArray, cmQuantos> FCommands;

private:
    IPrintingDevicePtr FDevice;
    int FThreshold = 127;  // grey level below which an image's dot prints
};

using TEpsonPosPrinter = TCustomPosPrinter;

class TDarumaPosPrinter : public TCustomPosPrinter {
public:
    void InitCommands() override;
    QByteArray BuildQRCode(const QByteArray& Data, int ECL, int Model, int ModuleSize) const override;

protected:
    using TCustomPosPrinter::TCustomPosPrinter;
    friend class TCustomPosPrinter;
};

class TBematechPosPrinter : public TCustomPosPrinter {
public:
    Byte CodePageNumber(const QByteArray& Name) const override;
    // Also switches the printer to its ESC/POS mode (1D F9 20 00).
    void InitCommands() override;
    // The version is the smallest whose alphanumeric capacity at the level
    // holds the data (ISO/IEC 18004); beyond version 40 EArgumentoInvalido "A
    // quantidade de caracteres é maior que a capacidade do QRCode".
    QByteArray BuildQRCode(const QByteArray& Data, int ECL, int Model, int ModuleSize) const override;
    QByteArray BuildBarcode(int Type, int Height, int ModuleWidth, int TextPosition, int Font,
                            const QByteArray& Data) const override;

protected:
    using TCustomPosPrinter::TCustomPosPrinter;
    friend class TCustomPosPrinter;
};

class TNiterePosPrinter : public TCustomPosPrinter {
public:
    QByteArray BuildQRCode(const QByteArray& Data, int ECL, int Model, int ModuleSize) const override;

protected:
    using TCustomPosPrinter::TCustomPosPrinter;
    QByteArray CodePageCommand(Byte N) const override;
    friend class TCustomPosPrinter;
};

// "DARUMA" 0, "ELGIN" 1, "BEMATECH" 2, "NITERE" 3; empty for any other code
// (the generic driver, -1, among them).
QString ModeloImpressoraPosParaTexto(int Codigo);
// The code of a model name, without case; EArgumentoInvalido "Modelo de
// impressora inválido" for any other name.
int TextoParaModeloImpressoraPos(const QString& Nome);
// The driver of a model code (0 to 3), made on an open device.
IPosPrinterPtr CriarImpressoraPos(int Modelo, IPrintingDevicePtr Device);

// Prints a markup text on the device the printer settings bundle describes
// (CriarDispositivoImpressao) as the model of "printer.escpos.model"
// (DARUMA when absent). The device is closed whatever happens, and a second
// goes by before the call returns, so a serial printer takes the next print.
void ImprimirNaImpressoraPos(IConfiguration& Config, const QByteArray& Texto);
// A markup text in the program's characters (sent in Windows-1252) printed
// as ImprimirNaImpressoraPos does; only a serial port gets the second's
// wait, the one device that needs it before it opens again.
void ImprimirTextoMarcado(IConfiguration& Config, const QString& Texto);
// The same into the caller's stream; only "printer.escpos.model" is read.
void ImprimirNaImpressoraPosEmStream(IConfiguration& Config, const QByteArray& Texto, TStream& Stream);
