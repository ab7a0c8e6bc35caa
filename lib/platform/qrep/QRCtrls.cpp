#include "QRCtrls.h"

#include "QuickRpt.h"

#include <DB.h>
#include <Math.h>
#include <SysUtils.h>

std::shared_ptr<TQRAggregate> TQRAggregate::Sum(TDataSet& DataSet, const QString& FieldName) {
    return std::shared_ptr<TQRAggregate>(new TQRAggregate(akSum, &DataSet, FieldName));
}

std::shared_ptr<TQRAggregate> TQRAggregate::Count() {
    return std::shared_ptr<TQRAggregate>(new TQRAggregate(akCount, nullptr, {}));
}

TQRAggregate::TQRAggregate(TKind Kind, TDataSet* DataSet, const QString& FieldName)
    : FKind(Kind), FDataSet(DataSet), FFieldName(FieldName) {}

void TQRAggregate::Accumulate() {
    ++FCount;
    if (FKind == akSum) {
        const TField& campo = FDataSet->FieldByName(FFieldName);
        if (!campo.IsNull()) FSum += campo.AsFloat();
    }
}

void TQRAggregate::Reset() {
    FSum = 0;
    FCount = 0;
}

QVariant TQRAggregate::Value() const { return FKind == akSum ? QVariant(FSum) : QVariant(FCount); }

TQRPrintable::TQRPrintable(TQRBand& Parent, qreal Left, qreal Top, qreal Width, qreal Height)
    : Left(Left), Top(Top), Width(Width), Height(Height), FParent(Parent) {}

TQuickRep& TQRPrintable::Report() const { return FParent.Report(); }

QString TQRCustomLabel::Formatted(const QVariant& Value) const {
    if (Value.isNull()) return {};
    switch (Value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Mask.isEmpty() ? FloatToStr(Value.toDouble()) : FormatFloat(Mask, Value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
        return Mask.isEmpty() ? Value.toString() : FormatFloat(Mask, Value.toDouble());
    default:
        if (Value.userType() == qMetaTypeId<Currency>())
            return Mask.isEmpty() ? CurrToStr(Value.value<Currency>()) : FormatCurr(Mask, Value.value<Currency>());
        if (Value.userType() == qMetaTypeId<TDateTime>())
            return FormatDateTime(Mask.isEmpty() ? QStringLiteral("dd/mm/yyyy") : Mask, Value.value<TDateTime>());
        return Value.toString();
    }
}

void TQRCustomLabel::Print(TQRBandInstance& Target) {
    QString texto = Value();
    if (OnPrint) OnPrint(*this, texto);
    const QSizeF medida = QRMeasureText(Font, texto);
    TQRPrimitive p;
    p.Kind = TQRPrimitiveKind::Text;
    p.Rect = QRectF(Left, Top, Width > 0 ? Width : medida.width(), Height > 0 ? Height : medida.height());
    p.Text = texto;
    p.Font = Font;
    p.Alignment = Alignment;
    p.Color = Color;
    p.Transparent = Transparent;
    if (!Transparent) p.Brush = QBrush(BackColor);
    p.AwaitsPageCount = texto.contains(QRPageCountMark);
    Target.Items.push_back(p);
}

TQRLabel::TQRLabel(TQRBand& Parent, const QString& Caption, qreal Left, qreal Top, qreal Width)
    : TQRCustomLabel(Parent, Left, Top, Width, 0), Caption(Caption) {}

TQRDBText::TQRDBText(TQRBand& Parent, TDataSet& DataSet, const QString& FieldName, qreal Left, qreal Top,
                     qreal Width)
    : TQRCustomLabel(Parent, Left, Top, Width, 0), DataField(FieldName), FDataSet(DataSet) {}

QString TQRDBText::Value() {
    const TField& campo = FDataSet.FieldByName(DataField);
    if (Mask.isEmpty() || campo.IsNull()) return campo.DisplayText();
    return Formatted(campo.AsVariant());
}

TQRExpr::TQRExpr(TQRBand& Parent, TQRExpression Expression, qreal Left, qreal Top, qreal Width)
    : TQRCustomLabel(Parent, Left, Top, Width, 0), Expression(std::move(Expression)) {}

void TQRExpr::AfterPrint() {
    if (ResetAfterPrint && Expression.Aggregate()) Expression.Aggregate()->Reset();
}

TQRSysData::TQRSysData(TQRBand& Parent, TQRSysDataType Data, qreal Left, qreal Top, qreal Width)
    : TQRCustomLabel(Parent, Left, Top, Width, 0), Data(Data) {}

QString TQRSysData::Value() {
    const TQuickRep& r = Report();
    switch (Data) {
    case qrsPageNumber: return Text + QString::number(r.PageNumber());
    case qrsPageCount: return Text + QRPageCountMark;
    case qrsPageNumberOfCount: {
        const QString formato = Text.isEmpty() ? QStringLiteral("Página %1 de %2") : Text;
        return formato.arg(QString::number(r.PageNumber()), QString(QRPageCountMark));
    }
    case qrsDate: return Text + FormatDateTime(QStringLiteral("dd/mm/yyyy"), Now());
    case qrsTime: return Text + FormatDateTime(QStringLiteral("hh:nn:ss"), Now());
    case qrsDateTime: return Text + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Now());
    case qrsReportTitle: return Text + r.ReportTitle;
    case qrsDetailNo: return Text + QString::number(r.RecordNumber());
    }
    return Text;
}

TQRShape::TQRShape(TQRBand& Parent, TQRShapeType Shape, qreal Left, qreal Top, qreal Width, qreal Height)
    : TQRPrintable(Parent, Left, Top, Width, Height), Shape(Shape) {}

void TQRShape::Print(TQRBandInstance& Target) {
    TQRPrimitive p;
    p.Pen = Pen;
    p.Brush = Brush;
    switch (Shape) {
    case qrsRectangle:
        p.Kind = TQRPrimitiveKind::Rect;
        p.Rect = QRectF(Left, Top, Width, Height);
        break;
    case qrsCircle:
        p.Kind = TQRPrimitiveKind::Ellipse;
        p.Rect = QRectF(Left, Top, Width, Height);
        break;
    case qrsHorLine:   // through the middle of the shape, as QuickReport draws it
        p.Kind = TQRPrimitiveKind::Line;
        p.Rect = QRectF(Left, Top + Height / 2, Width, 0);
        break;
    case qrsVertLine:
        p.Kind = TQRPrimitiveKind::Line;
        p.Rect = QRectF(Left + Width / 2, Top, 0, Height);
        break;
    }
    Target.Items.push_back(p);
}
