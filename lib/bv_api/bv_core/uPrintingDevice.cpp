#include "uPrintingDevice.h"
#include "uAppCore.h"
#include "uImpressoraRaw.h"
#include "uSerialPort.h"

#include <Classes.h>
#include <SysUtils.h>

#include <QFile>

#include <chrono>
#include <thread>

namespace uPrintingDevice_impl {

constexpr qint64 TamanhoBloco = 1000;
constexpr int EsperaEscritaMs = 1000;

[[noreturn]] void Inativo() { throw EOperacaoInvalida(QStringLiteral("Device is not active")); }

char CaractereParidade(Byte Parity) {
    switch (Parity) {
        case 1:
            return 'E';
        case 2:
            return 'O';
        case 3:
            return 'M';
        case 4:
            return 'S';
        default:
            return 'N';
    }
}

}  // namespace uPrintingDevice_impl

// ---- TCustomPrintingDevice

void TCustomPrintingDevice::Open() {
    if (FActive) throw EOperacaoInvalida(QStringLiteral("Device is already active"));
    DoOpen();
    FActive = true;
}

void TCustomPrintingDevice::Write(const QByteArray& Text) {
    if (!FActive) uPrintingDevice_impl::Inativo();
    DoWrite(Text);
}

void TCustomPrintingDevice::WriteStream(TStream& Stream) {
    if (!FActive) uPrintingDevice_impl::Inativo();
    Stream.SetPosition(0);
    QByteArray bloco;
    qint64 lidos;
    do {
        bloco.resize(uPrintingDevice_impl::TamanhoBloco);
        lidos = Stream.Read(bloco.data(), bloco.size());
        bloco.resize(lidos);
        Write(bloco);
    } while (lidos == uPrintingDevice_impl::TamanhoBloco);
}

void TCustomPrintingDevice::Close() {
    if (!FActive) uPrintingDevice_impl::Inativo();
    DoClose();
    FActive = false;
}

// ---- TFilePrintingDevice

TFilePrintingDevice::TFilePrintingDevice(const QString& FileName) : FFileName(FileName) {}

TFilePrintingDevice::~TFilePrintingDevice() = default;

void TFilePrintingDevice::DoOpen() {
    // Opening the file now creates it and makes a path that can't be written
    // fail here rather than after the whole print. Append, write only: a
    // printer's device file may refuse to be read.
    QFile arquivo(FFileName);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(FFileName, arquivo.errorString()));
    auto impressora = std::make_unique<TImpressoraRaw>(std::make_shared<TFileRawPrinter>(QStringList{FFileName}));
    impressora->BeginDoc();
    FImpressora = std::move(impressora);
}

void TFilePrintingDevice::DoWrite(const QByteArray& Text) { FImpressora->PassThrough(Text); }

void TFilePrintingDevice::DoClose() {
    const auto impressora = std::move(FImpressora);
    impressora->EndDoc();
}

// ---- TSerialPrintingDevice

TSerialPrintingDevice::TSerialPrintingDevice(const QString& Port, int Baud, int DataBits, Byte Parity, Byte StopBits,
                                             Byte FlowControl)
    : FPort(Port), FBaud(Baud), FDataBits(DataBits), FParity(Parity), FStopBits(StopBits), FFlowControl(FlowControl) {}

TSerialPrintingDevice::~TSerialPrintingDevice() = default;

void TSerialPrintingDevice::DoOpen() {
    FSerial = std::make_unique<TSerialPort>();
    try {
        FSerial->Connect(FPort);
        FSerial->Config(FBaud, FDataBits, uPrintingDevice_impl::CaractereParidade(FParity), FStopBits,
                        FFlowControl == 1, FFlowControl == 2);
        // Printers on a serial line drop the first bytes sent right after the
        // port comes up.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    } catch (...) {
        FSerial->CloseSocket();
        throw;
    }
}

void TSerialPrintingDevice::DoWrite(const QByteArray& Text) {
    if (FSerial->SendBuffer(Text, uPrintingDevice_impl::EsperaEscritaMs) < Text.size())
        throw EInOutError(QStringLiteral("Tempo esgotado enviando dados à impressora (%1)").arg(FPort));
}

void TSerialPrintingDevice::DoClose() {
    const auto serial = std::move(FSerial);
    serial->Flush(uPrintingDevice_impl::EsperaEscritaMs);
    serial->CloseSocket();
}

// ---- TSpoolerPrintingDevice

TSpoolerPrintingDevice::TSpoolerPrintingDevice(const QString& PrinterName) : FPrinterName(PrinterName) {}

void TSpoolerPrintingDevice::DoOpen() {
    const QStringList impressoras = Printer().Printers();
    int indice = -1;
    for (int i = 0; i < impressoras.size() && indice < 0 && !FPrinterName.isEmpty(); ++i)
        if (impressoras[i].compare(FPrinterName, Qt::CaseInsensitive) == 0) indice = i;
    if (indice < 0) throw EPrinter(QStringLiteral("Impressora inválida"));
    Printer().SetPrinterIndex(indice);
    Printer().SetTitle(FormatDateTime(QStringLiteral("'doc'yyyymmddhhnnss"), Now()));
    try {
        Printer().BeginDoc();
    } catch (const EPrinter&) {
        throw Exception(QStringLiteral("Erro iniciando trabalho de impressão"));
    }
}

void TSpoolerPrintingDevice::DoWrite(const QByteArray& Text) { Printer().PassThrough(Text); }

void TSpoolerPrintingDevice::DoClose() { Printer().EndDoc(); }

// ---- TStreamPrintingDevice

TStreamPrintingDevice::TStreamPrintingDevice(TStream& Stream) : FStream(Stream) {}

void TStreamPrintingDevice::DoOpen() {
    if (FOpened) throw EOperacaoInvalida(QStringLiteral("O dispositivo já está aberto"));
    FStream.Seek(0, soEnd);
    FOpened = true;
}

void TStreamPrintingDevice::DoWrite(const QByteArray& Text) {
    if (!FOpened) throw EOperacaoInvalida(QStringLiteral("O dispositivo está fechado"));
    FStream.WriteBuffer(Text.constData(), Text.size());
}

void TStreamPrintingDevice::DoClose() {
    if (!FOpened) throw EOperacaoInvalida(QStringLiteral("O dispositivo está fechado"));
    FOpened = false;
}

// ---- Codes and the choice of a device

QString TipoDispositivoParaTexto(int Codigo) {
    switch (Codigo) {
        case 0:
            return QStringLiteral("SERIAL");
        case 1:
            return QStringLiteral("SPOOLER");
        case 2:
            return QStringLiteral("FILE");
        default:
            return {};
    }
}

Byte TextoParaParidade(const QString& Texto) {
    static const QString codigos = QStringLiteral("NEOMS");
    const qsizetype i = Texto.size() == 1 ? codigos.indexOf(Texto[0]) : -1;
    if (i < 0) throw EArgumentoInvalido(QStringLiteral("Paridade inválida"));
    return Byte(i);
}

Byte TextoParaStopBits(const QString& Texto) {
    if (Texto == u"1") return 0;
    if (Texto == u"1.5") return 1;
    if (Texto == u"2") return 2;
    throw EArgumentoInvalido(QStringLiteral("StopBit inválido"));
}

IPrintingDevicePtr CriarDispositivoImpressao(IConfiguration& Config) {
    const QString tipo = Config.ReadString(QStringLiteral("device.type"), QStringLiteral("SERIAL"));
    if (tipo.compare(u"SERIAL", Qt::CaseInsensitive) == 0)
        // Parity and stop bits carry the prefix "dispositivos.": no settings
        // screen writes them, so their defaults hold unless a bundle sets them.
        return std::make_shared<TSerialPrintingDevice>(
            Config.ReadString(QStringLiteral("device.serial.port"), QStringLiteral("COM1")),
            Config.ReadInteger(QStringLiteral("device.serial.baud"), 9600),
            Config.ReadInteger(QStringLiteral("device.serial.databits"), 8),
            TextoParaParidade(Config.ReadString(QStringLiteral("dispositivos.serial.parity"), QStringLiteral("N"))),
            TextoParaStopBits(Config.ReadString(QStringLiteral("dispositivos.serial.stopbits"), QStringLiteral("1"))),
            0);
    if (tipo.compare(u"SPOOLER", Qt::CaseInsensitive) == 0)
        return std::make_shared<TSpoolerPrintingDevice>(
            Config.ReadString(QStringLiteral("device.spooler.printer"), QString()));
    if (tipo.compare(u"FILE", Qt::CaseInsensitive) == 0)
        return std::make_shared<TFilePrintingDevice>(
            Config.ReadString(QStringLiteral("device.file.filename"), QString()));
    throw uAppCore::EValidationError(QStringLiteral("O tipo de comunicação não foi informado corretamente"));
}
