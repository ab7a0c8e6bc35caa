// The report model: a report of bands holding printable controls, laid out
// by Prepare() into a TQRPreparedReport before anything is shown.
#pragma once

#include "QRCtrls.h"
#include "QRPrntr.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TQuickRep;

struct TQROptions {
    bool FirstPageHeader = true;
    bool LastPageFooter = true;
};

// Where the report prints; ConfigurarImpressoraRelatorio points it at the
// station's report printer.
struct TQRPrinterSettings {
    QString PrinterName;  // empty: the system's default printer
};

class TQRBand {
public:
    TQRBand(TQuickRep& Report, TQRBandType BandType, qreal Height, const QString& Name);
    virtual ~TQRBand();
    TQRBand(const TQRBand&) = delete;
    TQRBand& operator=(const TQRBand&) = delete;

    TQuickRep& Report() const { return FReport; }
    QString Name() const { return FName; }

    TQRBandType BandType;
    qreal Height;  // 1/96 inch
    bool Enabled = true;
    QColor Color;  // invalid: no fill
    bool ForceNewPage = false;
    std::function<void(TQRBand& Sender, bool& PrintBand)> BeforePrint;
    std::function<void(TQRBand& Sender, bool BandPrinted)> AfterPrint;

    // Created on first call; printed right after this band.
    TQRBand* ChildBand();
    TQRBand* Child() const { return FChild.get(); }

    TQRLabel* AddLabel(const QString& Caption, qreal Left, qreal Top, qreal Width = 0);
    TQRDBText* AddDBText(TDataSet& DataSet, const QString& Field, qreal Left, qreal Top, qreal Width);
    TQRExpr* AddExpr(TQRExpression Expression, qreal Left, qreal Top, qreal Width);
    TQRSysData* AddSysData(TQRSysDataType Data, qreal Left, qreal Top, qreal Width = 0, const QString& Text = {});
    TQRShape* AddShape(TQRShapeType Shape, qreal Left, qreal Top, qreal Width, qreal Height);
    TQRMemo* AddMemo(const QStringList& Lines, qreal Left, qreal Top, qreal Width, qreal Height);
    TQRImage* AddImage(const QImage& Picture, qreal Left, qreal Top, qreal Width, qreal Height);
    TQRDBImage* AddDBImage(TDataSet& DataSet, const QString& Field, qreal Left, qreal Top, qreal Width, qreal Height);
    TQRChart* AddChart(const TChartDescription& Chart, qreal Left, qreal Top, qreal Width, qreal Height);
    // A control of the caller's own kind, made with this band as its parent.
    TQRPrintable* AddControl(std::unique_ptr<TQRPrintable> Control);

    const std::vector<std::unique_ptr<TQRPrintable>>& Controls() const { return FControls; }

private:
    template <class T>
    T* Adicionar(std::unique_ptr<T> Controle);

    TQuickRep& FReport;
    QString FName;
    std::vector<std::unique_ptr<TQRPrintable>> FControls;
    std::unique_ptr<TQRBand> FChild;
};

// Prints once per row of its own data set, from the first row, after each
// detail record of the report (a master-detail listing); the data set is
// opened when closed. Header and footer, when set, frame its rows.
class TQRSubDetail : public TQRBand {
public:
    TQRSubDetail(TQuickRep& Report, const QString& Name, TDataSet& DataSet);
    TDataSet* DataSet;  // not owned
    TQRBand* HeaderBand = nullptr;
    TQRBand* FooterBand = nullptr;
};

// Prints once per line of Items, after each detail record of the report;
// Item() is the line being printed (QuickReport's QRSSTRINGSBAND).
class TQRStringsBand : public TQRBand {
public:
    TQRStringsBand(TQuickRep& Report, const QString& Name, qreal Height);
    QStringList Items;
    int Index() const { return FIndex; }
    QString Item() const { return FIndex >= 0 && FIndex < Items.size() ? Items[FIndex] : QString(); }

private:
    friend class TQuickRep;
    int FIndex = -1;
};

// A group: when Expression changes between records, the footer of the old
// value prints, then the header of the new one.
struct TQRGroup {
    TQRBand* Header;
    std::function<QVariant()> Expression;
    TQRBand* FooterBand;  // may be null
    // The header prints again at the top of each page the group goes on to
    // (below the column header); its BeforePrint runs each time.
    bool ReprintOnNewPage = false;
};

// What shows a report on screen: the preview window registers itself at
// start-up (QuickReport's registered preview interface).
using TQRPreviewInterface = std::function<void(TQuickRep& Report, bool Modal)>;
void QRSetPreviewInterface(TQRPreviewInterface Interface);

class TQuickRep {
public:
    TQuickRep();
    virtual ~TQuickRep();
    TQuickRep(const TQuickRep&) = delete;
    TQuickRep& operator=(const TQuickRep&) = delete;

    TQRPage Page;
    TDataSet* DataSet = nullptr;  // not owned
    QString ReportTitle;
    TQROptions Options;
    TQRPrinterSettings PrinterSettings;
    bool PrintIfEmpty = true;
    std::function<void(TQuickRep& Sender, bool& PrintReport)> BeforePrint;
    // Called by Prepare as each page is completed (0-based), so a preview can
    // show page 1 while the rest is laid out. The report passed is the one
    // being built: its earlier pages are final, except that texts still
    // waiting for the page count hold QRPageCountMark (AwaitsPageCount)
    // until Prepare returns.
    std::function<void(const TQRPreparedReport& Report, int PageIndex)> OnPageReady;

    TQRBand* AddBand(TQRBandType BandType, qreal Height, const QString& Name);
    // Groups nest in the order they are added, the first the outermost.
    TQRGroup* AddGroup(const QString& Name, std::function<QVariant()> Expression, TQRBand* FooterBand);
    // Sub-details and strings bands print in the order they are added.
    TQRSubDetail* AddSubDetail(const QString& Name, TDataSet& DataSet);
    TQRStringsBand* AddStringsBand(const QString& Name, qreal Height);

    // AfterPreview: once the modal preview closes, or once a modeless one has
    // every page (the report may be freed then); AfterPrint: after printing.
    std::function<void()> AfterPreview, AfterPrint;

    // Runs the whole layout.
    TQRPreparedReport Prepare();
    // Through the registered preview interface, else the engine's own window.
    void Preview();
    void PreviewModal();
    // Prepares and prints on the report's printer (PrinterSettings), then AfterPrint.
    void Print();
    void ExportToPdf(const QString& FileName);

    // While preparing: the page being filled (1-based) and the detail record.
    int PageNumber() const { return FPageNumber; }
    int RecordNumber() const { return FRecordNumber; }

private:
    friend class TQRBand;
    struct TExecucao;

    void RegisterAggregate(TQRAggregate* Aggregate);
    TQRBand* BandOfType(TQRBandType BandType) const;

    std::vector<std::unique_ptr<TQRBand>> FBands;
    std::vector<std::unique_ptr<TQRGroup>> FGroups;
    std::vector<TQRBand*> FSubDetails;       // TQRSubDetail or TQRStringsBand, owned in FBands
    std::vector<TQRAggregate*> FAggregates;  // owned by their expressions
    int FPageNumber = 0;
    int FRecordNumber = 0;
};
