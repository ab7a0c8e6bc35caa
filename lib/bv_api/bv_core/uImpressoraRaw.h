// The printer object of raw output: a printer list, the selected printer and
// a document whose bytes go unchanged to that printer as one job when the
// document ends. Where the job goes is a backend: CUPS, a file or device
// path, or a capture for tests.
#pragma once

#include <System.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;

// Errors of the printer object and of its backends; messages are for the user.
QD_DECLARE_EXCEPTION(EPrinter, Exception)

// A destination of raw print jobs.
class IRawPrinter {
public:
    virtual ~IRawPrinter() = default;
    virtual QStringList Printers() const = 0;
    virtual QString DefaultPrinter() const = 0;  // empty when there is none
    // Sends Data unchanged as one job; raises EPrinter when the job can't be delivered.
    virtual void SendJob(const QString& PrinterName, const QString& Title, const QByteArray& Data) = 0;
};
using IRawPrinterPtr = std::shared_ptr<IRawPrinter>;

// The CUPS scheduler of the machine (or the given "host[:port]"); jobs are
// submitted in the raw format, so the queue's filters leave them alone.
class TCupsRawPrinter : public IRawPrinter {
public:
    explicit TCupsRawPrinter(const QString& Server = {});
    // Empty when the scheduler can't be reached.
    QStringList Printers() const override;
    QString DefaultPrinter() const override;
    void SendJob(const QString& PrinterName, const QString& Title, const QByteArray& Data) override;

private:
    QString FServer;
};

// Printers that are paths: a device such as /dev/usb/lp0 or a plain file,
// which collects the jobs one after another. The first path is the default.
class TFileRawPrinter : public IRawPrinter {
public:
    explicit TFileRawPrinter(const QStringList& Paths);
    QStringList Printers() const override { return FPaths; }
    QString DefaultPrinter() const override;
    void SendJob(const QString& PrinterName, const QString& Title, const QByteArray& Data) override;

private:
    QStringList FPaths;
};

// Keeps every job in memory instead of printing it.
class TCaptureRawPrinter : public IRawPrinter {
public:
    struct TJob {
        QString PrinterName;
        QString Title;
        QByteArray Data;
    };

    explicit TCaptureRawPrinter(const QStringList& PrinterNames = {QStringLiteral("Captura")},
                                const QString& DefaultName = QStringLiteral("Captura"));
    QStringList Printers() const override { return FPrinters; }
    QString DefaultPrinter() const override { return FDefault; }
    void SendJob(const QString& PrinterName, const QString& Title, const QByteArray& Data) override;

    const QList<TJob>& Jobs() const { return FJobs; }
    // From now on every job is refused with EPrinter(Message); empty accepts again.
    void SetFailure(const QString& Message) { FFailure = Message; }

private:
    QStringList FPrinters;
    QString FDefault;
    QString FFailure;
    QList<TJob> FJobs;
};

// The VCL Printer as raw output needs it. The selection is kept by name, so
// a printer list that changes between calls does not move it.
class TImpressoraRaw {
public:
    explicit TImpressoraRaw(IRawPrinterPtr Backend);
    TImpressoraRaw(const TImpressoraRaw&) = delete;
    TImpressoraRaw& operator=(const TImpressoraRaw&) = delete;

    IRawPrinterPtr Backend() const { return FBackend; }
    // Drops an open document.
    void SetBackend(IRawPrinterPtr Backend);

    QStringList Printers() const;
    // -1 is the backend's default printer. Raises EPrinter "Printer index out
    // of range" outside -1 .. Printers().size() - 1.
    int PrinterIndex() const;
    void SetPrinterIndex(int Index);
    // The printer the next document goes to; empty when -1 is selected and
    // the backend has no default.
    QString PrinterName() const;

    QString Title() const { return FTitle; }
    void SetTitle(const QString& Title) { FTitle = Title; }

    bool Printing() const { return FPrinting; }
    // EPrinter "Printing in progress" when a document is open, and "There is
    // no default printer currently selected" when there is nowhere to print.
    void BeginDoc();
    // Sends the document as one job; the document is closed even when the
    // backend refuses it (the error then reaches the caller).
    void EndDoc();
    // Drops the document; nothing is sent. Harmless when none is open.
    void Abort();
    // The pass-through escape: Data joins the open document as it is.
    // EPrinter "Printer is not currently printing" when no document is open.
    void PassThrough(const QByteArray& Data);

    // Where the print head of the current job stands (Passthru): line and
    // column counters that belong to the job, so that a print never inherits
    // what the previous one left. BeginDoc puts both back to 0.
    int LinhaCabeca() const { return FLinhaCabeca; }
    int ColunaCabeca() const { return FColunaCabeca; }
    void SetLinhaCabeca(int Linha) { FLinhaCabeca = Linha; }
    void SetColunaCabeca(int Coluna) { FColunaCabeca = Coluna; }

    // A page printer's canvas for the callers that draw instead of sending
    // bytes; not owned, set by whoever paints the page, null otherwise.
    QPainter* Canvas() const { return FCanvas; }
    void SetCanvas(QPainter* Canvas) { FCanvas = Canvas; }

private:
    IRawPrinterPtr FBackend;
    QString FSelected;  // empty: the default printer
    QString FTitle;
    QString FJobPrinter;
    QByteArray FDocument;
    bool FPrinting = false;
    int FLinhaCabeca = 0;
    int FColunaCabeca = 0;
    QPainter* FCanvas = nullptr;
};

// The process-wide printer object; the first call creates it on CUPS.
TImpressoraRaw& Printer();

// Sends the process-wide Printer's jobs to a capture backend for the guard's
// lifetime; afterwards the previous backend, the default printer and no open
// document are back.
class TCapturaImpressao {
public:
    explicit TCapturaImpressao(const QStringList& PrinterNames = {QStringLiteral("Captura")},
                               const QString& DefaultName = QStringLiteral("Captura"));
    ~TCapturaImpressao();
    TCapturaImpressao(const TCapturaImpressao&) = delete;
    TCapturaImpressao& operator=(const TCapturaImpressao&) = delete;

    TCaptureRawPrinter& Captura() { return *FCaptura; }
    const QList<TCaptureRawPrinter::TJob>& Jobs() const { return FCaptura->Jobs(); }

private:
    std::shared_ptr<TCaptureRawPrinter> FCaptura;
    IRawPrinterPtr FAnterior;
};
