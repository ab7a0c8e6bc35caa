#include "QRCtrls.h"

#include "QuickRpt.h"

#include <DB.h>
#include <Math.h>
#include <SysUtils.h>

#include <QtMath>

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
    if (FKind != akSum) return;
    const TField& campo = FDataSet->FieldByName(FFieldName);
    FMoney = campo.DataType() == ftCurrency || campo.DataType() == ftBCD || campo.DataType() == ftFMTBcd;
    if (campo.IsNull()) return;
    // Doubles would drift on long money columns: add cents exactly.
    if (FMoney)
        FSumCurrency += campo.AsCurrency();
    else
        FSum += campo.AsFloat();
}

void TQRAggregate::Reset() {
    FSum = 0;
    FSumCurrency = Currency();
    FCount = 0;
}

QVariant TQRAggregate::Value() const {
    if (FKind == akCount) return FCount;
    if (FMoney) return QVariant::fromValue(FSumCurrency);
    if (FDataSet && FCount == 0) {
        // Nothing added yet: still answer in the field's kind.
        const TField* campo = FDataSet->FindField(FFieldName);
        if (campo && (campo->DataType() == ftCurrency || campo->DataType() == ftBCD || campo->DataType() == ftFMTBcd))
            return QVariant::fromValue(Currency());
    }
    return FSum;
}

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

namespace QRCtrls_impl {

// Greedy breaking at spaces; a word wider than the whole line breaks where
// it must, so nothing is ever lost past the right edge.
QStringList Quebrar(const QFont& Fonte, const QString& Linha, qreal Largura) {
    QStringList linhas;
    QString atual;
    auto cabe = [&](const QString& t) { return QRMeasureText(Fonte, t).width() <= Largura; };
    for (const QString& palavra : Linha.split(QLatin1Char(' '))) {
        const QString tentativa = atual.isEmpty() ? palavra : atual + QLatin1Char(' ') + palavra;
        if (cabe(tentativa)) {
            atual = tentativa;
            continue;
        }
        if (!atual.isEmpty()) linhas << atual;
        atual = palavra;
        while (atual.size() > 1 && !cabe(atual)) {
            int n = atual.size() - 1;
            while (n > 1 && !cabe(atual.left(n))) --n;
            linhas << atual.left(n);
            atual = atual.mid(n);
        }
    }
    linhas << atual;
    return linhas;
}

}  // namespace QRCtrls_impl

void TQRCustomLabel::Print(TQRBandInstance& Target) {
    QString texto = Value();
    if (OnPrint) OnPrint(*this, texto);
    TQRPrimitive p;
    p.Kind = TQRPrimitiveKind::Text;
    p.Font = Font;
    p.Alignment = Alignment;
    p.Color = Color;
    p.Transparent = Transparent;
    if (!Transparent) p.Brush = QBrush(BackColor);
    if (!texto.contains(QLatin1Char('\n')) && !(WordWrap && Width > 0)) {
        // A box of fixed width needs only to know whether the text fits it,
        // which is cheaper than its exact width.
        p.AwaitsPageCount = texto.contains(QRPageCountMark);
        const qreal largura = Width > 0 ? Width : QRMeasureText(Font, texto).width();
        if (!p.AwaitsPageCount) p.FitsWidth = Width <= 0 || QRTextFits(Font, texto, Width);
        p.Rect = QRectF(Left, Top, largura, Height > 0 ? Height : QRTextHeight(Font));
        p.Text = std::move(texto);
        Target.Items.push_back(std::move(p));
        return;
    }
    QStringList linhas;
    for (const QString& l : texto.split(QLatin1Char('\n')))
        linhas << (WordWrap && Width > 0 ? QRCtrls_impl::Quebrar(Font, l, Width) : QStringList{l});
    const qreal alturaLinha = QRMeasureText(Font, QStringLiteral("X")).height();
    for (int i = 0; i < linhas.size(); ++i) {
        const qreal y = Top + i * alturaLinha;
        // Without AutoStretch the control keeps its height: what falls below is cut.
        if (!AutoStretch && Height > 0 && i > 0 && y + alturaLinha > Top + Height) break;
        p.Rect = QRectF(Left, y, Width > 0 ? Width : QRMeasureText(Font, linhas[i]).width(), alturaLinha);
        p.Text = linhas[i];
        p.AwaitsPageCount = linhas[i].contains(QRPageCountMark);
        Target.Items.push_back(p);
    }
}

TQRMemo::TQRMemo(TQRBand& Parent, qreal Left, qreal Top, qreal Width, qreal Height)
    : TQRCustomLabel(Parent, Left, Top, Width, Height) {
    WordWrap = true;
}

TQRImage::TQRImage(TQRBand& Parent, qreal Left, qreal Top, qreal Width, qreal Height)
    : TQRPrintable(Parent, Left, Top, Width, Height) {}

void TQRImage::Print(TQRBandInstance& Target) { Desenhar(Target, Picture); }

void TQRImage::Desenhar(TQRBandInstance& Target, const QImage& Imagem) const {
    if (Imagem.isNull()) return;
    TQRPrimitive p;
    p.Kind = TQRPrimitiveKind::Image;
    if (Stretch) {
        p.Rect = QRectF(Left, Top, Width, Height);
        p.Image = Imagem;
    } else {
        const int w = Width > 0 ? qMin(Imagem.width(), qFloor(Width)) : Imagem.width();
        const int h = Height > 0 ? qMin(Imagem.height(), qFloor(Height)) : Imagem.height();
        p.Image = Imagem.copy(0, 0, w, h);
        p.Rect = QRectF(Left, Top, w, h);
    }
    Target.Items.push_back(p);
}

TQRDBImage::TQRDBImage(TQRBand& Parent, TDataSet& DataSet, const QString& FieldName, qreal Left, qreal Top, qreal Width,
                       qreal Height)
    : TQRImage(Parent, Left, Top, Width, Height), DataField(FieldName), FDataSet(&DataSet) {}

void TQRDBImage::Print(TQRBandInstance& Target) {
    const TField& campo = FDataSet->FieldByName(DataField);
    if (campo.IsNull()) return;
    Desenhar(Target, QImage::fromData(campo.AsBytes()));
}

TQRLabel::TQRLabel(TQRBand& Parent, const QString& Caption, qreal Left, qreal Top, qreal Width)
    : TQRCustomLabel(Parent, Left, Top, Width, 0), Caption(Caption) {}

TQRDBText::TQRDBText(TQRBand& Parent, TDataSet& DataSet, const QString& FieldName, qreal Left, qreal Top, qreal Width)
    : TQRCustomLabel(Parent, Left, Top, Width, 0), DataField(FieldName), FDataSet(&DataSet) {}

QString TQRDBText::Value() {
    const TField& campo = FDataSet->FieldByName(DataField);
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
        case qrsPageNumber:
            return Text + QString::number(r.PageNumber());
        case qrsPageCount:
            return Text + QRPageCountMark;
        case qrsPageNumberOfCount: {
            const QString formato = Text.isEmpty() ? QStringLiteral("Página %1 de %2") : Text;
            return formato.arg(QString::number(r.PageNumber()), QString(QRPageCountMark));
        }
        case qrsDate:
            return Text + FormatDateTime(QStringLiteral("dd/mm/yyyy"), Now());
        case qrsTime:
            return Text + FormatDateTime(QStringLiteral("hh:nn:ss"), Now());
        case qrsDateTime:
            return Text + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Now());
        case qrsReportTitle:
            return Text + r.ReportTitle;
        case qrsDetailNo:
            return Text + QString::number(r.RecordNumber());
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
        case qrsHorLine:  // through the middle of the shape, as QuickReport draws it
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

TQRChart::TQRChart(TQRBand& Parent, const TChartDescription& Chart, qreal Left, qreal Top, qreal Width, qreal Height)
    : TQRPrintable(Parent, Left, Top, Width, Height), Chart(Chart) {}

void TQRChart::Print(TQRBandInstance& Target) {
    TQRPrimitive p;
    p.Kind = TQRPrimitiveKind::Chart;
    p.Rect = QRectF(Left, Top, Width, Height);
    p.Chart = std::make_shared<const TChartDescription>(Chart);
    Target.Items.push_back(p);
}
