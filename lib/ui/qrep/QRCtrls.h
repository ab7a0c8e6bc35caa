// The printable controls of a band: labels, data fields, expressions,
// system data and shapes. Each one adds its primitives to the band
// instance being printed.
#pragma once

#include "QRPrntr.h"

#include <Currency.h>
#include <TeEngine.h>

#include <QImage>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <type_traits>

class TDataSet;
class TQRBand;
class TQuickRep;

// A running total over the printed detail records. A sum over a money field
// (Currency, BCD) adds Currency, exactly, and answers a Currency; over any
// other field it adds doubles.
class TQRAggregate {
public:
    enum TKind { akSum, akCount };

    [[nodiscard]] static std::shared_ptr<TQRAggregate> Sum(TDataSet& DataSet, const QString& FieldName);
    [[nodiscard]] static std::shared_ptr<TQRAggregate> Count();

    void Accumulate();
    void Reset();
    QVariant Value() const;

private:
    TQRAggregate(TKind Kind, TDataSet* DataSet, const QString& FieldName);
    TKind FKind;
    TDataSet* FDataSet;  // not owned
    QString FFieldName;
    double FSum = 0;
    Currency FSumCurrency;
    bool FMoney = false;  // known at the first record
    int FCount = 0;
};

// Either a C++ lambda or an aggregate; textual expressions are not read.
class TQRExpression {
public:
    template <class F>
    requires std::is_invocable_r_v<QVariant, F> TQRExpression(F Function)
        : FFunction(std::move(Function)) {}                                                       // NOLINT: either kind
    TQRExpression(std::shared_ptr<TQRAggregate> Aggregate) : FAggregate(std::move(Aggregate)) {}  // NOLINT
    QVariant Value() const { return FAggregate ? FAggregate->Value() : FFunction(); }
    TQRAggregate* Aggregate() const { return FAggregate.get(); }

private:
    std::function<QVariant()> FFunction;
    std::shared_ptr<TQRAggregate> FAggregate;
};

class TQRPrintable {
public:
    TQRPrintable(TQRBand& Parent, qreal Left, qreal Top, qreal Width, qreal Height);
    virtual ~TQRPrintable() = default;
    TQRPrintable(const TQRPrintable&) = delete;
    TQRPrintable& operator=(const TQRPrintable&) = delete;

    TQRBand& Parent() const { return FParent; }
    qreal Left, Top, Width, Height;  // 1/96 inch inside the band; 0 size: measured
    bool Enabled = true;

    virtual void Print(TQRBandInstance& Target) = 0;
    // After the band printed: an aggregate's reset, say.
    virtual void AfterPrint() {}
    // Whether the band grows to hold what this control printed.
    virtual bool Stretches() const { return false; }

protected:
    TQuickRep& Report() const;

private:
    TQRBand& FParent;
};

class TQRCustomLabel : public TQRPrintable {
public:
    using TQRPrintable::TQRPrintable;
    QFont Font = QFont(QStringLiteral("Arial"), 10);
    Qt::Alignment Alignment = Qt::AlignLeft;
    QColor Color = Qt::black;
    bool Transparent = true;
    QColor BackColor = Qt::white;
    QString Mask;  // Delphi display format for numbers and dates
    // Lines longer than Width break at spaces (a word wider than Width at a
    // character). Without AutoStretch only the lines inside Height print.
    bool WordWrap = false;
    bool AutoStretch = false;
    std::function<void(TQRCustomLabel& Sender, QString& Value)> OnPrint;

    void Print(TQRBandInstance& Target) override;
    bool Stretches() const override { return AutoStretch; }

protected:
    virtual QString Value() = 0;
    QString Formatted(const QVariant& Value) const;
};

class TQRLabel : public TQRCustomLabel {
public:
    TQRLabel(TQRBand& Parent, const QString& Caption, qreal Left, qreal Top, qreal Width);
    QString Caption;

protected:
    QString Value() override { return Caption; }
};

class TQRDBText : public TQRCustomLabel {
public:
    TQRDBText(TQRBand& Parent, TDataSet& DataSet, const QString& FieldName, qreal Left, qreal Top, qreal Width);
    QString DataField;
    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet& DataSet) { FDataSet = &DataSet; }

protected:
    QString Value() override;

private:
    TDataSet* FDataSet;  // not owned
};

class TQRExpr : public TQRCustomLabel {
public:
    TQRExpr(TQRBand& Parent, TQRExpression Expression, qreal Left, qreal Top, qreal Width);
    TQRExpression Expression;
    bool ResetAfterPrint = false;  // a group footer's total starts again

    void AfterPrint() override;

protected:
    QString Value() override { return Formatted(Expression.Value()); }
};

enum TQRSysDataType {
    qrsPageNumber,
    qrsPageCount,
    qrsPageNumberOfCount,
    qrsDate,
    qrsTime,
    qrsDateTime,
    qrsReportTitle,
    qrsDetailNo
};

// Text is the prefix, except for qrsPageNumberOfCount where it is the
// format, %1 the page and %2 the count.
class TQRSysData : public TQRCustomLabel {
public:
    TQRSysData(TQRBand& Parent, TQRSysDataType Data, qreal Left, qreal Top, qreal Width);
    TQRSysDataType Data;
    QString Text;

protected:
    QString Value() override;
};

// Lines of text; WordWrap is on.
class TQRMemo : public TQRCustomLabel {
public:
    TQRMemo(TQRBand& Parent, qreal Left, qreal Top, qreal Width, qreal Height);
    QStringList Lines;

protected:
    QString Value() override { return Lines.join(QLatin1Char('\n')); }
};

// A picture; Stretch scales it into the control, otherwise it keeps its own
// size (one image pixel a 1/96 inch), cut at the control's edges.
class TQRImage : public TQRPrintable {
public:
    TQRImage(TQRBand& Parent, qreal Left, qreal Top, qreal Width, qreal Height);
    QImage Picture;
    bool Stretch = false;

    void Print(TQRBandInstance& Target) override;

protected:
    void Desenhar(TQRBandInstance& Target, const QImage& Imagem) const;
};

// A picture read from a blob field (any format Qt reads); nothing prints
// when the field is empty or holds no picture.
class TQRDBImage : public TQRImage {
public:
    TQRDBImage(TQRBand& Parent, TDataSet& DataSet, const QString& FieldName, qreal Left, qreal Top, qreal Width,
               qreal Height);
    QString DataField;
    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet& DataSet) { FDataSet = &DataSet; }

    void Print(TQRBandInstance& Target) override;

private:
    TDataSet* FDataSet;  // not owned
};

enum TQRShapeType { qrsRectangle, qrsCircle, qrsHorLine, qrsVertLine };

class TQRShape : public TQRPrintable {
public:
    TQRShape(TQRBand& Parent, TQRShapeType Shape, qreal Left, qreal Top, qreal Width, qreal Height);
    TQRShapeType Shape;
    QPen Pen = QPen(Qt::black, 1);
    QBrush Brush;

    void Print(TQRBandInstance& Target) override;
};

// A chart laid out by Qt Charts at the control's size and drawn into the page
// as shapes and text, never a bitmap: a PDF keeps it sharp and its labels
// searchable. Each print takes the description as it stands then.
class TQRChart : public TQRPrintable {
public:
    TQRChart(TQRBand& Parent, const TChartDescription& Chart, qreal Left, qreal Top, qreal Width, qreal Height);
    TChartDescription Chart;

    void Print(TQRBandInstance& Target) override;
};
