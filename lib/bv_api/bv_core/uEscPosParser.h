// Reads back a receipt printer's ESC/POS byte stream and replays it as calls
// on a virtual device, so a receipt printed into memory can be drawn (as PDF)
// instead of printed.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <typeinfo>

class TMemoryStream;

// The device's vocabulary. Bytes that carry a choice (font, alignment) are
// handed over as the stream has them: a printer takes both 0 and "0".
class TCustomEscPosVirtualDevice {
public:
    virtual ~TCustomEscPosVirtualDevice() = default;

    virtual void BeginDocument() = 0;
    virtual void EndDocument() = 0;
    virtual void ResetPrinter() = 0;
    virtual void PrintText(const QString& Text) = 0;
    virtual void SetCondensed(bool On) = 0;
    virtual void SetBold(bool On) = 0;
    virtual void SelectFont(quint8 Font) = 0;
    virtual void SelectAlignment(quint8 Alignment) = 0;
    virtual void LineFeed() = 0;
    virtual void CarriageReturn() = 0;
    // Data are the symbol's bytes as the printer stores them (UTF-8 from our drivers).
    virtual void DrawQRCode(const QByteArray& Data, quint8 Size, int Param1, int Param2) = 0;
    // Type: 0 UPC-A, 1 UPC-E, 2 EAN-13, 3 EAN-8, 4 Code 39, 5 Codabar, 6 Code 93,
    // 7/8/9 Code 128 starting in code set A/B/C (8 when the printer picks the
    // sets), Data then being the characters the symbol carries, without code
    // set characters (set C's pairs as their digits).
    virtual void DrawBarcode(quint8 Type, const QString& Data) = 0;
    virtual void SetBarcodeHeight(quint8 Height) = 0;
};

class TCustomEscPosParser;

class TEscPosParserState {
public:
    explicit TEscPosParserState(TCustomEscPosParser& Parser) : Parser(Parser) {}
    virtual ~TEscPosParserState() = default;
    // True when the byte was understood; the parser does not look at it.
    virtual bool HandleByte(quint8 Byte) = 0;

    TCustomEscPosParser& Parser;
};

class TCustomEscPosParser {
public:
    using TParserEvent = std::function<void(TCustomEscPosParser& Sender)>;

    // Stream and Device are not owned; both outlive the parser.
    TCustomEscPosParser(TMemoryStream& Stream, TCustomEscPosVirtualDevice& Device);
    virtual ~TCustomEscPosParser() = default;

    virtual void Parse() = 0;
    virtual void SetState(const std::type_info& StateClass) = 0;

    TEscPosParserState* CurrentState = nullptr;
    TCustomEscPosVirtualDevice& Device;
    TMemoryStream& Stream;
    TParserEvent OnBeforeParse;
    TParserEvent OnAfterParse;
};

// Printable bytes wait in Pending until a control byte or the end of the stream.
class TNormalState : public TEscPosParserState {
public:
    using TEscPosParserState::TEscPosParserState;
    bool HandleByte(quint8 Byte) override;
    void FlushPending();

    QByteArray Pending;
};

class TEscCmdState : public TEscPosParserState {
public:
    using TEscPosParserState::TEscPosParserState;
    bool HandleByte(quint8 Byte) override;
};

class TGSCmdState : public TEscPosParserState {
public:
    using TEscPosParserState::TEscPosParserState;
    bool HandleByte(quint8 Byte) override;

    // The QR code of the last store function (GS ( k ... 31 50 30), drawn by the print function.
    QByteArray QRCodeData;
    quint8 QRCodeModuleSize = 3;
};

class TEscPosParser : public TCustomEscPosParser {
public:
    TEscPosParser(TMemoryStream& Stream, TCustomEscPosVirtualDevice& Device);

    void Execute();
    void Parse() override;
    void SetState(const std::type_info& StateClass) override;

private:
    TNormalState FNormal{*this};
    TEscCmdState FEsc{*this};
    TGSCmdState FGS{*this};
};
