// The report model: a report of bands holding printable controls, laid out
// by Prepare() into a TQRPreparedReport before anything is shown.
#pragma once

#include "QRCtrls.h"
#include "QRPrntr.h"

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

class TQRBand {
public:
    TQRBand(TQuickRep& Report, TQRBandType BandType, qreal Height, const QString& Name);
    TQRBand(const TQRBand&) = delete;
    TQRBand& operator=(const TQRBand&) = delete;

    TQuickRep& Report() const { return FReport; }
    QString Name() const { return FName; }

    TQRBandType BandType;
    qreal Height;          // 1/96 inch
    bool Enabled = true;
    QColor Color;          // invalid: no fill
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

    const std::vector<std::unique_ptr<TQRPrintable>>& Controls() const { return FControls; }

private:
    template <class T>
    T* Adicionar(std::unique_ptr<T> Controle);

    TQuickRep& FReport;
    QString FName;
    std::vector<std::unique_ptr<TQRPrintable>> FControls;
    std::unique_ptr<TQRBand> FChild;
};

// A group: when Expression changes between records, the footer of the old
// value prints, then the header of the new one.
struct TQRGroup {
    TQRBand* Header;
    std::function<QVariant()> Expression;
    TQRBand* FooterBand;   // may be null
};

class TQuickRep {
public:
    TQuickRep();
    virtual ~TQuickRep();
    TQuickRep(const TQuickRep&) = delete;
    TQuickRep& operator=(const TQuickRep&) = delete;

    TQRPage Page;
    TDataSet* DataSet = nullptr;   // not owned
    QString ReportTitle;
    TQROptions Options;
    bool PrintIfEmpty = true;
    std::function<void(TQuickRep& Sender, bool& PrintReport)> BeforePrint;

    TQRBand* AddBand(TQRBandType BandType, qreal Height, const QString& Name);
    // Groups nest in the order they are added, the first the outermost.
    TQRGroup* AddGroup(const QString& Name, std::function<QVariant()> Expression, TQRBand* FooterBand);

    // Runs the whole layout.
    TQRPreparedReport Prepare();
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
    std::vector<TQRAggregate*> FAggregates;   // owned by their expressions
    int FPageNumber = 0;
    int FRecordNumber = 0;
};
