// Unit ztTextReport: the description of a columnar text report (columns with
// type, width, alignment and title; separator; page size; options) that a
// data module keeps configured. Nothing prints through it: the delivery slip
// is written by TRomaneio_Entrega.
#pragma once

#include <System.h>

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

enum class TTRCDataType { dtInteger, dtFloat, dtNumeric, dtCurrency, dtString, dtDateTime };
enum TztTROption {
    troPrintHeader = 1,
    troPrintColHeader = 2,
    troPrintFooter = 4,
    troPrintColSep = 8,
    troPrintTitlesAtBeginning = 16,
    troColMargins = 32
};
using TztTROptions = int;  // a set of TztTROption bits

class TztTRColumns;

class TztTRColumn {
public:
    enum TAlinhamento { taLeftJustify, taRightJustify, taCenter };

    explicit TztTRColumn(TztTRColumns& Collection, int Index) : FCollection(Collection), FIndex(Index) {}

    // Copies Alignment and Width only.
    void Assign(const TztTRColumn& Source);
    // The Title, or the item's default name ("TztTRColumn<n>") when it is empty.
    QString GetDisplayName() const;

    TAlinhamento Alignment() const { return FAlignment; }
    void SetAlignment(TAlinhamento Valor);
    TTRCDataType DataType() const { return FDataType; }
    void SetDataType(TTRCDataType Valor) { FDataType = Valor; }
    QString DateTimeFormat() const { return FDateTimeFormat; }
    void SetDateTimeFormat(const QString& Valor) { FDateTimeFormat = Valor; }
    int Width() const { return FWidth; }
    void SetWidth(int Valor);
    int Decimals() const { return FDecimals; }
    void SetDecimals(int Valor) { FDecimals = Valor; }
    QString Title() const { return FTitle; }
    void SetTitle(const QString& Valor) { FTitle = Valor; }
    QString Name() const { return FName; }
    void SetName(const QString& Valor) { FName = Valor; }

    QVariant Value() const { return FValue; }
    void SetValue(const QVariant& Valor) { FValue = Valor; }
    QString AsString() const { return FValue.toString(); }
    void SetAsString(const QString& Valor) { FValue = Valor; }
    int AsInteger() const { return FValue.toInt(); }
    void SetAsInteger(int Valor) { FValue = Valor; }
    double AsFloat() const { return FValue.toDouble(); }
    void SetAsFloat(double Valor) { FValue = Valor; }
    TDateTime AsDateTime() const { return TDateTime(FValue.toDouble()); }
    void SetAsDateTime(TDateTime Valor) { FValue = double(Valor); }

private:
    TztTRColumns& FCollection;
    int FIndex;
    TAlinhamento FAlignment = taLeftJustify;
    TTRCDataType FDataType = TTRCDataType::dtInteger;
    QString FDateTimeFormat = QStringLiteral("dd/mm/yy");
    int FWidth = 10;
    int FDecimals = 0;
    QString FTitle;
    QString FName;
    QVariant FValue;  // unassigned until set
};

class TztCustomTextReport;

class TztTRColumns {
public:
    explicit TztTRColumns(TztCustomTextReport* Owner) : FOwner(Owner) {}
    TztTRColumns(const TztTRColumns&) = delete;
    TztTRColumns& operator=(const TztTRColumns&) = delete;

    TztTRColumn& Add();
    TztTRColumn& Items(int Index) const;  // EListError out of range
    int Count() const { return int(FItens.size()); }
    void Clear() { FItens.clear(); }
    // Copies the other collection's items (every property).
    void Assign(const TztTRColumns& Source);
    TztCustomTextReport* Owner() const { return FOwner; }

    // Told which item changed (-1: all of them).
    std::function<void(int Index)> OnUpdate;
    void Update(int Index) {
        if (OnUpdate) OnUpdate(Index);
    }

private:
    TztCustomTextReport* FOwner;
    std::vector<std::unique_ptr<TztTRColumn>> FItens;
};

class TztCustomTextReport : public QObject {
    Q_OBJECT
public:
    explicit TztCustomTextReport(QObject* Owner = nullptr) : QObject(Owner) {}

    TztTRColumns& Columns() { return FColumns; }
    void SetColumns(const TztTRColumns& Valor) { FColumns.Assign(Valor); }
    QString ColSep() const { return FColSep; }
    void SetColSep(const QString& Valor) { FColSep = Valor; }
    int PageWidth() const { return FPageWidth; }
    void SetPageWidth(int Valor) { FPageWidth = Valor; }
    int LinesPerPage() const { return FLinesPerPage; }
    void SetLinesPerPage(int Valor) { FLinesPerPage = Valor; }
    TztTROptions Options() const { return FOptions; }
    void SetOptions(TztTROptions Valor) { FOptions = Valor; }

    std::function<void(QObject* Sender)> OnGetData;

private:
    TztTRColumns FColumns{this};
    QString FColSep = QStringLiteral("|");
    int FPageWidth = 0;
    int FLinesPerPage = 60;
    TztTROptions FOptions = 0;
};

class TztTextReport : public TztCustomTextReport {
    Q_OBJECT
public:
    using TztCustomTextReport::TztCustomTextReport;
};
