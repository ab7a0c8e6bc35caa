// Raw output devices of the receipt and label printers: a serial port, the
// print spooler, a file or a memory stream. They carry finished bytes and
// know nothing of printer commands.
#pragma once

#include <System.h>

#include <QByteArray>
#include <QString>

#include <memory>

class IConfiguration;
class TImpressoraRaw;
class TSerialPort;
class TStream;

class IPrintingDevice {
public:
    virtual ~IPrintingDevice() = default;
    virtual void Open() = 0;
    // The bytes go unchanged.
    virtual void Write(const QByteArray& Text) = 0;
    // The whole stream from its beginning, in writes of up to 1000 bytes.
    virtual void WriteStream(TStream& Stream) = 0;
    virtual void Close() = 0;
};
using IPrintingDevicePtr = std::shared_ptr<IPrintingDevice>;

// Open on an active device raises EOperacaoInvalida "Device is already
// active"; Write, WriteStream and Close on an inactive one "Device is not
// active". A failed Open leaves the device inactive; a closed one may be
// opened again.
class TCustomPrintingDevice : public IPrintingDevice {
public:
    void Open() final;
    void Write(const QByteArray& Text) final;
    void WriteStream(TStream& Stream) final;
    void Close() final;
    bool Active() const { return FActive; }

protected:
    virtual void DoOpen() = 0;
    virtual void DoWrite(const QByteArray& Text) = 0;
    virtual void DoClose() = 0;

private:
    bool FActive = false;
};

// Every print is appended to the file, which Open creates when missing. The
// bytes of a print reach the file as one job when it closes.
class TFilePrintingDevice : public TCustomPrintingDevice {
public:
    explicit TFilePrintingDevice(const QString& FileName);
    ~TFilePrintingDevice() override;
    QString FileName() const { return FFileName; }

protected:
    void DoOpen() override;
    void DoWrite(const QByteArray& Text) override;
    void DoClose() override;

private:
    QString FFileName;
    std::unique_ptr<TImpressoraRaw> FImpressora;  // while open
};

// Parity: 0 none, 1 even, 2 odd, 3 mark, 4 space. StopBits: 0 one, 1 one and
// a half, 2 two. FlowControl: 1 software (XON/XOFF), 2 hardware (RTS/CTS),
// any other none.
class TSerialPrintingDevice : public TCustomPrintingDevice {
public:
    TSerialPrintingDevice(const QString& Port, int Baud, int DataBits, Byte Parity, Byte StopBits, Byte FlowControl);
    ~TSerialPrintingDevice() override;
    QString Port() const { return FPort; }
    int Baud() const { return FBaud; }
    int DataBits() const { return FDataBits; }
    Byte Parity() const { return FParity; }
    Byte StopBits() const { return FStopBits; }
    Byte FlowControl() const { return FFlowControl; }

protected:
    // Waits 250 ms after configuring the port before any byte goes.
    void DoOpen() override;
    // EInOutError "Tempo esgotado enviando dados à impressora (<port>)" when
    // the port stays busy for 1000 ms: a print must not lose bytes unnoticed.
    void DoWrite(const QByteArray& Text) override;
    void DoClose() override;

private:
    QString FPort;
    int FBaud;
    int FDataBits;
    Byte FParity;
    Byte FStopBits;
    Byte FFlowControl;
    std::unique_ptr<TSerialPort> FSerial;
};

// A raw job on the named printer of the process-wide Printer(). Open raises
// EPrinter "Impressora inválida" for a name (compared without case) that is
// not among its printers.
class TSpoolerPrintingDevice : public TCustomPrintingDevice {
public:
    explicit TSpoolerPrintingDevice(const QString& PrinterName);
    QString PrinterName() const { return FPrinterName; }

protected:
    // The job's title is "doc" and the time of opening as yyyymmddhhmmss.
    void DoOpen() override;
    void DoWrite(const QByteArray& Text) override;
    void DoClose() override;

private:
    QString FPrinterName;
};

// Writes at the end of the caller's stream, which keeps its content after
// Close. Its own checks raise EOperacaoInvalida "O dispositivo já está
// aberto" and "O dispositivo está fechado".
class TStreamPrintingDevice : public TCustomPrintingDevice {
public:
    explicit TStreamPrintingDevice(TStream& Stream);

protected:
    void DoOpen() override;
    void DoWrite(const QByteArray& Text) override;
    void DoClose() override;

private:
    TStream& FStream;  // not owned; outlives the device
    bool FOpened = false;
};

// "SERIAL" 0, "SPOOLER" 1, "FILE" 2; empty for any other code.
QString TipoDispositivoParaTexto(int Codigo);
// The codes of "N", "E", "O", "M", "S" (exact); EArgumentoInvalido "Paridade inválida" otherwise.
Byte TextoParaParidade(const QString& Texto);
// The codes of "1", "1.5", "2"; EArgumentoInvalido "StopBit inválido" otherwise.
Byte TextoParaStopBits(const QString& Texto);

// The device a printer settings bundle describes ("device.type" SERIAL,
// SPOOLER or FILE, without case; SERIAL when absent), not yet open. Any other
// type raises uAppCore::EValidationError "O tipo de comunicação não foi
// informado corretamente".
IPrintingDevicePtr CriarDispositivoImpressao(IConfiguration& Config);
