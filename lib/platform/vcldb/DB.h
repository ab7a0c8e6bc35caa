// Delphi's DB unit: fields, parameters, datasets, data sources and data links
// over an in-memory row store. A cursor (one TDataSet) sees the rows of a
// store through its own view, which applies the filter, the index and the
// master range. Clones share the store. A descendant may hand its rows over
// in packets (a client dataset with PacketRecords): the view then holds the
// rows read so far, scrolling past them reads the next packet, and whatever
// needs the whole result (Last, an index, Locate that finds nothing yet,
// aggregates, a packet, a clone, Append) reads the rest first.
#pragma once

#include <Currency.h>
#include <SysUtils.h>
#include <fbFieldType.h>

#include <QFlags>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class TAggregate;
class TAppliedChanges;
class TDataLink;
class TDataSet;
class TDataSource;
class TField;
class TMasterDataLink;
class TRowStore;
struct TRow;

QD_DECLARE_EXCEPTION(EDatabaseError, Exception)
QD_DECLARE_EXCEPTION(EUpdateError, EDatabaseError)

// Raises EDatabaseError; with a named Component the message reads
// "Name: Message", as the VCL did.
[[noreturn]] void DatabaseError(const QString& Message, const QObject* Component = nullptr);
[[noreturn]] void DatabaseErrorFmt(const QString& Message, std::initializer_list<TVarRec> Args,
                                   const QObject* Component = nullptr);

// TFieldType (Delphi's codes, in Delphi's order) comes from the Firebird
// wrapper's own small header, the lowest layer that produces field types.
QString FieldTypeName(TFieldType DataType);  // "String", "Integer", … as Delphi's FieldTypeNames

enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };
enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter };
enum TProviderFlag { pfInUpdate = 0x1, pfInWhere = 0x2, pfInKey = 0x4, pfHidden = 0x8 };
Q_DECLARE_FLAGS(TProviderFlags, TProviderFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TProviderFlags)
enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TUpdateKind { ukModify, ukInsert, ukDelete };
enum TDataAction { daFail, daAbort, daRetry };
enum TLocateOption { loCaseInsensitive = 0x1, loPartialKey = 0x2 };
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)
enum TIndexOption {
    ixPrimary = 0x1,
    ixUnique = 0x2,
    ixDescending = 0x4,
    ixCaseInsensitive = 0x8,
    ixExpression = 0x10,
    ixNonMaintained = 0x20
};
Q_DECLARE_FLAGS(TIndexOptions, TIndexOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TIndexOptions)
enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };
enum TDataEvent {
    deFieldChange,
    deRecordChange,
    deDataSetChange,
    deDataSetScroll,
    deLayoutChange,
    deUpdateRecord,
    deUpdateState,
    deCheckBrowseMode,
    deFocusControl
};

// SQL LIKE of the filters: '%' any run, '_' one character, no escapes.
bool Like(const QString& Text, const QString& Pattern, bool CaseInsensitive = false);

// ---------------------------------------------------------------------------------------------------------------
class TFieldDefs;

class TFieldDef {
public:
    TFieldDef();
    TFieldDef(const QString& Name, TFieldType DataType, int Size = 0, bool Required = false);
    TFieldDef(const TFieldDef& Other);
    TFieldDef& operator=(const TFieldDef& Other);
    ~TFieldDef();

    QString Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    TFieldType DataType() const { return FDataType; }
    void SetDataType(TFieldType Value) { FDataType = Value; }
    // Characters for strings; decimals (scale) for ftBCD, as Delphi.
    int Size() const { return FSize; }
    void SetSize(int Value) { FSize = Value; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int Value) { FPrecision = Value; }
    bool Required() const { return FRequired; }
    void SetRequired(bool Value) { FRequired = Value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    QString Origin() const { return FOrigin; }  // "RELATION.COLUMN" of the source column
    void SetOrigin(const QString& Value) { FOrigin = Value; }
    TProviderFlags ProviderFlags() const { return FProviderFlags; }
    void SetProviderFlags(TProviderFlags Value) { FProviderFlags = Value; }
    TFieldDefs& ChildDefs();  // columns of an ftDataSet field
    const TFieldDefs& ChildDefs() const;
    // Display properties a provider carries in its packets (poIncFieldProps)
    // for the fields a client dataset creates from them.
    struct TDisplayProps {
        QString DisplayLabel, DisplayFormat, EditFormat, EditMask;
        bool Visible = true;
        bool Currency = false;
    };
    const std::optional<TDisplayProps>& DisplayProps() const { return FDisplayProps; }
    void SetDisplayProps(const std::optional<TDisplayProps>& Value) { FDisplayProps = Value; }

private:
    QString FName;
    TFieldType FDataType = ftUnknown;
    int FSize = 0;
    int FPrecision = 0;
    bool FRequired = false;
    bool FReadOnly = false;
    QString FOrigin;
    TProviderFlags FProviderFlags = pfInUpdate | pfInWhere;
    std::unique_ptr<TFieldDefs> FChildDefs;
    std::optional<TDisplayProps> FDisplayProps;
};

// A value list of definitions; references stay valid while defs are added.
class TFieldDefs {
public:
    TFieldDefs() = default;
    TFieldDefs(const TFieldDefs& Other);
    TFieldDefs& operator=(const TFieldDefs& Other);
    TFieldDefs(TFieldDefs&&) noexcept = default;
    TFieldDefs& operator=(TFieldDefs&&) noexcept = default;

    int Count() const { return int(FItems.size()); }
    TFieldDef& operator[](int Index);  // EListError "List index out of bounds (%d)"
    const TFieldDef& operator[](int Index) const;
    TFieldDef& Add(const QString& Name, TFieldType DataType, int Size = 0, bool Required = false);
    TFieldDef& AddFieldDef();
    int IndexOf(const QString& Name) const;  // case-insensitive; -1 when absent
    TFieldDef& Find(const QString& Name);    // EDatabaseError "Field 'X' not found"
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TFieldDef>> FItems;
};

// ---------------------------------------------------------------------------------------------------------------
// An immutable, shared copy of rows with their structure and change log: what
// TClientDataSet::Data and the provider pass around inside a QVariant. Safe to
// hand to another thread.
struct TPacketRow {
    QList<QVariant> Values;
    QList<QVariant> Original;  // values before the logged change (modified and deleted rows)
    TUpdateStatus Status = usUnmodified;
};

class TDataPacket {
public:
    TDataPacket() = default;
    TDataPacket(TFieldDefs FieldDefs, const std::vector<TPacketRow>& Rows);
    bool IsNull() const { return !d; }
    const TFieldDefs& FieldDefs() const;
    int RecordCount() const;
    TPacketRow Row(int Index) const;
    QVariant ToVariant() const { return QVariant::fromValue(*this); }
    static TDataPacket FromVariant(const QVariant& Value);  // Null/other payloads give a null packet

    struct TData;  // rows packed as the row store packs them (DBStore.h)

private:
    friend class TRowStore;
    friend class TPacketWriter;
    explicit TDataPacket(std::shared_ptr<const TData> Data) : d(std::move(Data)) {}
    std::shared_ptr<const TData> d;
};
Q_DECLARE_METATYPE(TDataPacket)

// ---------------------------------------------------------------------------------------------------------------
// One class for every field type: DataType() decides conversions and texts.
// Payloads: strings/memos QString, small and plain integers int, ftLargeint
// qint64, ftFloat/ftCurrency double, ftBCD/ftFMTBcd Currency, dates TDateTime,
// ftBoolean bool, binary QByteArray; Null is an invalid QVariant.
class TField {
public:
    TField(TDataSet* DataSet, const QString& FieldName, TFieldType DataType, int Size = 0,
           TFieldKind FieldKind = fkData);
    ~TField();
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TDataSet* DataSet() const { return FDataSet; }
    QString FieldName() const { return FFieldName; }
    TFieldType DataType() const { return FDataType; }
    int Size() const { return FSize; }
    void SetSize(int Value) { FSize = Value; }
    int Scale() const;  // decimals of ftBCD (its Size), else 0
    int Precision() const { return FPrecision; }
    void SetPrecision(int Value) { FPrecision = Value; }
    int Index() const;  // position in Fields()
    TFieldKind FieldKind() const { return FFieldKind; }
    bool Calculated() const { return FFieldKind == fkCalculated; }
    bool Lookup() const { return FFieldKind == fkLookup; }
    bool IsBlob() const;
    bool CanModify() const;
    void FocusControl();  // asks the bound control to take focus

    bool Required() const { return FRequired; }
    void SetRequired(bool Value) { FRequired = Value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    QString DisplayLabel() const { return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel; }
    void SetDisplayLabel(const QString& Value) { FDisplayLabel = Value; }
    QString DisplayName() const { return DisplayLabel(); }
    int DisplayWidth() const;
    void SetDisplayWidth(int Value) { FDisplayWidth = Value; }
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment Value) { FAlignment = Value; }
    // Delphi format strings (FormatFloat/FormatCurr/FormatDateTime). An empty
    // EditFormat edits with DisplayFormat, as numeric fields did.
    QString DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& Value) { FDisplayFormat = Value; }
    QString EditFormat() const { return FEditFormat; }
    void SetEditFormat(const QString& Value) { FEditFormat = Value; }
    QString EditMask() const { return FEditMask; }
    void SetEditMask(const QString& Value) { FEditMask = Value; }
    QString DisplayValues() const { return FDisplayValues; }  // booleans: "True;False"
    void SetDisplayValues(const QString& Value) { FDisplayValues = Value; }
    bool Currency() const { return FCurrency; }  // money display of float and BCD fields
    void SetCurrency(bool Value) { FCurrency = Value; }
    QVariant DefaultExpression() const { return FDefaultExpression; }  // a value, assigned to new rows
    void SetDefaultExpression(const QVariant& Value) { FDefaultExpression = Value; }
    TProviderFlags ProviderFlags() const { return FProviderFlags; }
    void SetProviderFlags(TProviderFlags Value) { FProviderFlags = Value; }
    QString Origin() const { return FOrigin; }
    void SetOrigin(const QString& Value) { FOrigin = Value; }
    bool EmptyAsNull() const { return FEmptyAsNull; }  // string fields: "" is stored as Null
    void SetEmptyAsNull(bool Value) { FEmptyAsNull = Value; }

    // Lookup fields: the value of LookupResultField in the LookupDataSet row
    // whose LookupKeyFields equal this dataset's KeyFields.
    TDataSet* LookupDataSet() const { return FLookupDataSet; }  // not owned
    void SetLookupDataSet(TDataSet* Value) { FLookupDataSet = Value; }
    QString KeyFields() const { return FKeyFields; }
    void SetKeyFields(const QString& Value) { FKeyFields = Value; }
    QString LookupKeyFields() const { return FLookupKeyFields; }
    void SetLookupKeyFields(const QString& Value) { FLookupKeyFields = Value; }
    QString LookupResultField() const { return FLookupResultField; }
    void SetLookupResultField(const QString& Value) { FLookupResultField = Value; }

    std::function<void(TField& Sender)> OnValidate;  // raise to refuse; the old value stays
    std::function<void(TField& Sender)> OnChange;
    std::function<void(TField& Sender, QString& Text, bool DisplayText)> OnGetText;
    std::function<void(TField& Sender, const QString& Text)> OnSetText;

    QVariant Value() const;
    void SetValue(const QVariant& Value);
    QVariant AsVariant() const { return Value(); }
    void SetAsVariant(const QVariant& Value) { SetValue(Value); }
    QString AsString() const;
    qint32 AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    ::Currency AsCurrency() const;
    TDateTime AsDateTime() const;
    bool AsBoolean() const;  // strings: true when the first character is T, t, Y or y
    QByteArray AsBytes() const;
    void SetAsString(const QString& Value);
    void SetAsInteger(qint32 Value);
    void SetAsLargeInt(qint64 Value);
    void SetAsFloat(double Value);
    void SetAsCurrency(::Currency Value);
    void SetAsDateTime(TDateTime Value);
    void SetAsBoolean(bool Value);
    void SetAsBytes(const QByteArray& Value);
    bool IsNull() const;
    void Clear();

    QString DisplayText() const;         // formatted for show (grids, labels)
    QString Text() const;                // formatted for editing
    void SetText(const QString& Value);  // OnSetText, else AsString with Brazilian input rules

    QVariant OldValue() const;  // value before the pending logged change
    QVariant NewValue() const;
    void SetNewValue(const QVariant& Value);

private:
    friend class TDataSet;
    QString GetText(bool DisplayText) const;
    QString FormatText(const QVariant& V, bool DisplayText) const;
    QVariant ConvertText(const QString& Text) const;  // Brazilian text input → payload
    QVariant ConvertValue(const QVariant& Value) const;
    [[noreturn]] void AccessError(const char* TypeName) const;
    void Store(QVariant Value);

    TDataSet* FDataSet;
    QString FFieldName;
    TFieldType FDataType;
    int FSize;
    int FPrecision = 0;
    TFieldKind FFieldKind;
    int FSlot = -1;      // data slot in the store (data and internal calc fields)
    int FCalcSlot = -1;  // slot in the calc buffer (calculated and lookup fields)
    bool FDynamic = false;
    bool FRequired = false;
    bool FReadOnly = false;
    bool FVisible = true;
    bool FCurrency = false;
    bool FEmptyAsNull = true;
    QString FDisplayLabel;
    int FDisplayWidth = -1;
    std::optional<Qt::Alignment> FAlignment;
    QString FDisplayFormat, FEditFormat, FEditMask;
    QString FDisplayValues = QStringLiteral("True;False");
    QVariant FDefaultExpression;
    TProviderFlags FProviderFlags = pfInUpdate | pfInWhere;
    QString FOrigin;
    TDataSet* FLookupDataSet = nullptr;
    QString FKeyFields, FLookupKeyFields, FLookupResultField;
};

class TFields {
public:
    int Count() const { return int(FList.size()); }
    TField& operator[](int Index) const;  // EListError "List index out of bounds (%d)"
    TField* FindField(const QString& FieldName) const;
    TField& FieldByName(const QString& FieldName) const;  // "Field 'X' not found"
    int IndexOf(const TField* Field) const;
    auto begin() const { return FList.begin(); }
    auto end() const { return FList.end(); }

private:
    friend class TDataSet;
    friend class TField;
    explicit TFields(TDataSet* DataSet) : FDataSet(DataSet) {}
    void Rehash();
    TDataSet* FDataSet;
    std::vector<std::unique_ptr<TField>> FList;
    std::unordered_multimap<size_t, TField*> FHash;  // case-folded name → field
};

// ---------------------------------------------------------------------------------------------------------------
class TParam {
public:
    TParam() = default;
    explicit TParam(const QString& Name, TFieldType DataType = ftUnknown, TParamType ParamType = ptInput);

    QString Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    TFieldType DataType() const { return FDataType; }
    void SetDataType(TFieldType Value) { FDataType = Value; }
    TParamType ParamType() const { return FParamType; }
    void SetParamType(TParamType Value) { FParamType = Value; }
    bool Bound() const { return FBound; }

    QVariant Value() const { return FValue; }
    void SetValue(const QVariant& Value);  // an ftUnknown parameter takes the type of the value
    QString AsString() const;
    qint32 AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    ::Currency AsCurrency() const;
    TDateTime AsDateTime() const;
    bool AsBoolean() const;
    QByteArray AsBlob() const;
    void SetAsString(const QString& Value);
    void SetAsInteger(qint32 Value);
    void SetAsSmallInt(qint32 Value);
    void SetAsLargeInt(qint64 Value);
    void SetAsFloat(double Value);
    void SetAsCurrency(::Currency Value);
    void SetAsBCD(::Currency Value);
    void SetAsDate(TDateTime Value);
    void SetAsTime(TDateTime Value);
    void SetAsDateTime(TDateTime Value);
    void SetAsBoolean(bool Value);
    void SetAsMemo(const QString& Value);
    void SetAsBlob(const QByteArray& Value);
    bool IsNull() const { return !FValue.isValid(); }
    void Clear();
    void AssignField(const TField& Field);  // name, type and value of the field

private:
    void Assign(TFieldType DataType, QVariant Value);
    QString FName;
    TFieldType FDataType = ftUnknown;
    TParamType FParamType = ptInput;
    QVariant FValue;
    bool FBound = false;
};

class TParams {
public:
    TParams() = default;
    TParams(const TParams& Other);
    TParams& operator=(const TParams& Other);
    TParams(TParams&&) noexcept = default;
    TParams& operator=(TParams&&) noexcept = default;

    int Count() const { return int(FItems.size()); }
    TParam& operator[](int Index) const;  // EListError "List index out of bounds (%d)"
    TParam& CreateParam(TFieldType DataType, const QString& ParamName, TParamType ParamType = ptInput);
    TParam* FindParam(const QString& Value) const;    // case-insensitive
    TParam& ParamByName(const QString& Value) const;  // EDatabaseError "Parameter 'X' not found"
    QVariant ParamValues(const QString& ParamName) const;
    void SetParamValues(const QString& ParamName, const QVariant& Value);
    void AssignValues(const TParams& Value);  // values of the parameters with the same names
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TParam>> FItems;
};

// ---------------------------------------------------------------------------------------------------------------
class TIndexDef {
public:
    TIndexDef() = default;
    TIndexDef(const QString& Name, const QString& Fields, TIndexOptions Options = {})
        : FName(Name), FFields(Fields), FOptions(Options) {}
    QString Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    QString Fields() const { return FFields; }  // "A;B"
    void SetFields(const QString& Value) { FFields = Value; }
    TIndexOptions Options() const { return FOptions; }  // ixDescending / ixCaseInsensitive: every field
    void SetOptions(TIndexOptions Value) { FOptions = Value; }
    QString DescFields() const { return FDescFields; }
    void SetDescFields(const QString& Value) { FDescFields = Value; }
    QString CaseInsFields() const { return FCaseInsFields; }
    void SetCaseInsFields(const QString& Value) { FCaseInsFields = Value; }

private:
    QString FName, FFields;
    TIndexOptions FOptions;
    QString FDescFields, FCaseInsFields;
};

class TIndexDefs {
public:
    TIndexDefs() = default;
    TIndexDefs(const TIndexDefs& Other);
    TIndexDefs& operator=(const TIndexDefs& Other);
    int Count() const { return int(FItems.size()); }
    TIndexDef& operator[](int Index) const;
    TIndexDef& Add(const QString& Name, const QString& Fields, TIndexOptions Options = {});
    TIndexDef& AddIndexDef();
    int IndexOf(const QString& Name) const;
    TIndexDef& Find(const QString& Name) const;  // EDatabaseError "Index 'X' not found"
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TIndexDef>> FItems;
};

// ---------------------------------------------------------------------------------------------------------------
// Maintained aggregates over the rows of the cursor's view: "SUM(F)",
// "COUNT(F)", "COUNT(*)", "AVG(F)", "MIN(F)", "MAX(F)"; or, with RowValue
// set, the same kinds over a value computed per row (the dataset is on that
// row while RowValue runs). Nulls are skipped; SUM/AVG/MIN/MAX of no value
// is Null, COUNT of none 0. Recomputed lazily after any change.
class TAggregate {
public:
    QString AggregateName() const { return FAggregateName; }
    void SetAggregateName(const QString& Value) { FAggregateName = Value; }
    QString Expression() const { return FExpression; }
    void SetExpression(const QString& Value);
    bool Active() const { return FActive; }
    void SetActive(bool Value);
    std::function<QVariant(TDataSet& DataSet)> RowValue;
    QVariant Value() const;  // Null while inactive, while AggregatesActive is off or the dataset closed

private:
    friend class TAggregates;
    friend class TDataSet;
    explicit TAggregate(TDataSet* DataSet) : FDataSet(DataSet) {}
    TDataSet* FDataSet;
    QString FAggregateName, FExpression;
    bool FActive = true;
    mutable QVariant FValue;
    mutable bool FValid = false;
};

class TAggregates {
public:
    int Count() const { return int(FItems.size()); }
    TAggregate& operator[](int Index) const;
    TAggregate& Add();
    TAggregate& Add(const QString& AggregateName, const QString& Expression);
    TAggregate* Find(const QString& AggregateName) const;
    void Clear();

private:
    friend class TDataSet;
    explicit TAggregates(TDataSet* DataSet) : FDataSet(DataSet) {}
    void Invalidate();
    TDataSet* FDataSet;
    std::vector<std::unique_ptr<TAggregate>> FItems;
};

// ---------------------------------------------------------------------------------------------------------------
// A bookmark is the row's id in the store: stable across sort, filter and
// edits, shared by clones, never reused.
class TBookmark {
public:
    constexpr TBookmark() = default;
    constexpr explicit TBookmark(qint64 RowId) : FRowId(RowId) {}
    constexpr qint64 RowId() const { return FRowId; }
    constexpr explicit operator bool() const { return FRowId != 0; }
    friend constexpr bool operator==(TBookmark A, TBookmark B) { return A.FRowId == B.FRowId; }
    friend constexpr auto operator<=>(TBookmark A, TBookmark B) { return A.FRowId <=> B.FRowId; }

private:
    qint64 FRowId = 0;
};
inline size_t qHash(TBookmark Key, size_t Seed = 0) noexcept { return ::qHash(Key.RowId(), Seed); }

// ---------------------------------------------------------------------------------------------------------------
using TDataSetNotifyEvent = std::function<void(TDataSet& DataSet)>;
using TDataSetErrorEvent = std::function<void(TDataSet& DataSet, EDatabaseError& E, TDataAction& Action)>;
using TFilterRecordEvent = std::function<void(TDataSet& DataSet, bool& Accept)>;

// Events follow the VCL order (see the tests); an exception in a Before…
// event aborts the operation and leaves the state as it was, Abort() does so
// silently. The Qt signals are for data sources, controls and models only,
// and carry grid rows: the view plus the unposted row of an Insert/Append.
class TDataSet : public QObject {
    Q_OBJECT
public:
    explicit TDataSet(QObject* Owner = nullptr);
    ~TDataSet() override;

    void Open();
    void Close();
    bool Active() const { return FState != dsInactive; }
    void SetActive(bool Value);
    TDataSetState State() const { return FState; }

    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int Distance);
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    bool IsEmpty() const;
    // Every row of the result: with rows still at the source, the source's
    // own count when it gives one and nothing in the view hides or adds rows;
    // otherwise the rest is read first.
    int RecordCount() const;
    // Rows the source has not handed over yet.
    bool MoreRows() const { return FMoreRows; }
    // The source's next packet into the view; false when none was left.
    bool FetchMore();
    void FetchAll();    // every row left
    int RecNo() const;  // 1-based; -1 without a current posted row
    void SetRecNo(int Value);

    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void Refresh();
    void CheckBrowseMode();  // posts a modified edit, cancels an untouched one
    void UpdateRecord();     // controls write their pending text
    bool Modified() const { return FModified; }
    virtual bool CanModify() const;
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    void ClearFields();

    TFields& Fields() { return FFields; }
    const TFields& Fields() const { return FFields; }
    int FieldCount() const { return FFields.Count(); }
    TField& FieldByName(const QString& FieldName) const;
    TField* FindField(const QString& FieldName) const;
    TFieldDefs& FieldDefs() { return FFieldDefs; }
    // Persistent fields, declared before Open: data fields are matched by name
    // ("Field 'X' not found" when the data lacks one); calculated and lookup
    // fields follow the data fields.
    TField& AddField(const QString& FieldName, TFieldType DataType, int Size = 0, TFieldKind FieldKind = fkData);
    QVariant FieldValues(const QString& FieldNames) const;  // a list for "A;B"
    void SetFieldValues(const QString& FieldNames, const QVariant& Values);

    TParams& Params() { return FParams; }
    TParam& ParamByName(const QString& Value) { return FParams.ParamByName(Value); }

    bool Locate(const QString& KeyFields, const QVariant& KeyValues, TLocateOptions Options = {});
    QVariant Lookup(const QString& KeyFields, const QVariant& KeyValues, const QString& ResultFields);

    TBookmark GetBookmark() const;
    void GotoBookmark(TBookmark Bookmark);  // EDatabaseError "Record not found" when it left the view
    bool BookmarkValid(TBookmark Bookmark) const;
    void FreeBookmark(TBookmark) {}
    TBookmark Bookmark() const { return GetBookmark(); }
    void SetBookmark(TBookmark Value) { GotoBookmark(Value); }
    int CompareBookmarks(TBookmark A, TBookmark B) const;  // by position in the view

    void DisableControls();
    void EnableControls();  // the last one sends one dataSetChanged
    bool ControlsDisabled() const { return FDisableCount > 0; }

    bool Filtered() const { return FFiltered; }
    void SetFiltered(bool Value);  // re-filters and goes to the first row
    TFilterRecordEvent OnFilterRecord;
    QString IndexFieldNames() const { return FIndexFieldNames; }
    void SetIndexFieldNames(const QString& Value);  // "A;B"; keeps the current row
    QString IndexName() const { return FIndexName; }
    void SetIndexName(const QString& Value);
    TIndexDefs& IndexDefs() { return FIndexDefs; }
    TAggregates& Aggregates() { return FAggregates; }
    bool AggregatesActive() const { return FAggregatesActive; }
    void SetAggregatesActive(bool Value);

    // The rows whose DetailFields (default: the same names) equal the master's
    // MasterFields; re-applied on every master scroll or key change.
    void SetMasterSource(TDataSource* MasterSource, const QString& MasterFields, const QString& DetailFields = {});
    TDataSource* MasterSource() const;
    QString MasterFields() const { return FMasterFields.join(u';'); }

    TUpdateStatus UpdateStatus() const;
    int ChangeCount() const;  // rows with a pending logged change
    bool UpdatesPending() const { return ChangeCount() > 0; }
    void CancelUpdates();
    void RevertRecord();
    void MergeChangeLog();

    // A nested dataset shows the rows of an ftDataSet field of its parent's
    // current row; its changes stay with that parent row.
    TField* DataSetField() const { return FParentField; }
    void SetDataSetField(TField* Value);

    // Grid rows: what a grid shows and models read, without moving the
    // cursor or firing events. ReadGridRow makes Row the active record while
    // Reader runs (field reads see that row; writes are refused).
    int GridRowCount() const;
    int GridRow() const;       // the current row; -1 when none
    void SetGridRow(int Row);  // moves the cursor there (scroll events)
    void ReadGridRow(int Row, const std::function<void()>& Reader);

    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose, BeforeInsert, AfterInsert, OnNewRecord,
        BeforeEdit, AfterEdit, BeforePost, AfterPost, BeforeCancel, AfterCancel, BeforeDelete, AfterDelete,
        BeforeScroll, AfterScroll, BeforeRefresh, AfterRefresh, OnCalcFields;
    TDataSetErrorEvent OnPostError, OnDeleteError, OnEditError;

signals:
    void stateChanged();
    void recordChanged(TField* Field);
    void dataSetChanged();
    void dataSetScrolled(int Distance);
    void rowsReset();
    void rowsAboutToBeInserted(int First, int Last);
    void rowsInserted(int First, int Last);
    void rowsAboutToBeRemoved(int First, int Last);
    void rowsRemoved(int First, int Last);
    void rowAboutToBeMoved(int From, int To);
    void rowMoved(int From, int To);
    void rowChanged(int Row);

protected:
    // Descendants load FieldDefs() and the rows here (LoadFromPacket or
    // BeginLoad/LoadRow); the base opens an empty store from FieldDefs().
    virtual void InternalOpen();
    virtual void InternalClose();
    virtual void InternalRefresh();
    virtual void MasterChanged();  // the master moved or changed a linked value
    // True: a master link limits the rows to a range of this dataset's own
    // rows; a query answers false and takes master values as parameters.
    virtual bool UsesMasterRange() const { return true; }
    virtual QVariant GetFieldOldValue(const TField& Field) const;
    virtual QVariant GetFieldNewValue(const TField& Field) const;
    virtual void SetFieldNewValue(TField& Field, const QVariant& Value);

    // A descendant that hands its rows over in packets reads the next one
    // (every row left with All) into the store through AppendPacket, and
    // answers whether rows remain; it says so after its first packet with
    // SetMoreRows.
    virtual bool InternalFetch(bool All) { return false; }
    // The result's row count as the source tells it; -1 when it cannot.
    virtual int InternalSourceCount() { return -1; }
    void SetMoreRows(bool Value) { FMoreRows = Value; }
    void AppendPacket(const TDataPacket& Packet);  // rows after those read, shown in the view

    void BeginLoad(const TFieldDefs& Defs);  // a new store with this structure
    void LoadRow(QList<QVariant> Values);
    void LoadFromPacket(const TDataPacket& Packet);
    void ReloadFromPacket(const TDataPacket& Packet);  // same rows for every cursor; positions kept
    TDataPacket SaveToPacket() const;
    void ShareStore(TDataSet& Source);  // clones
    bool HasStore() const { return bool(FStore); }
    void EmptyStore();  // drops every row and the change log
    void CheckActive() const;
    void CheckInactive() const;
    bool FLogChanges = true;
    TBookmark FOpenPosition;  // the row Open starts on (clones); first row when unset

    // Descendants that write each change to a database as it is posted (a
    // query without cached updates) write it here, before the rows take it:
    // in Post the fields hold the new values and OldValue the stored ones
    // (ukInsert; ukModify only when something changed), in Delete the fields
    // show the row going. An exception leaves the dataset as it was (still
    // editing, the row still there).
    virtual void WriteRecord(TUpdateKind UpdateKind) {}
    // The change log, for descendants that write it: the logged rows in log
    // order, deleted ones included.
    std::vector<TBookmark> LoggedRows() const;
    // Fields read Row while Reader runs, even a deleted row that left the
    // view: OldValue gives its original values, UpdateStatus its status, and
    // SetNewValue writes the row itself (without logging).
    void ReadRow(TBookmark Row, const std::function<void()>& Reader);
    // The changes of Rows are in the database, in the transaction Changes
    // belongs to: they leave the log, and come back to it when that
    // transaction rolls back before committing them.
    void RowsWritten(const std::vector<TBookmark>& Rows, TAppliedChanges& Changes);
    // *Values becomes the active record until called with nullptr: fields
    // read it and writes are refused (a provider's delta, one row at a time).
    void SetRecordOverride(const QList<QVariant>* Values);

private:
    friend class TField;
    friend class TAggregate;
    friend class TDataSource;
    friend class TMasterDataLink;
    friend class TDataSetProvider;  // its resolver reads and settles a client's change log
    friend class TAppliedChanges;   // settles the rows of a transaction that ended

    struct TRecordRef {
        const QList<QVariant>* Values = nullptr;  // null: Row's
        QList<QVariant>* Calc = nullptr;
        TRow* Row = nullptr;
        bool CalcReady = false;
    };
    struct TIndexField {
        int Slot;
        bool Descending;
        bool CaseInsensitive;
        bool IsString;
    };

    // state and notifications
    void SetState(TDataSetState Value);
    void DataEvent(TDataEvent Event, qintptr Info = 0);
    bool Notifying() const { return FDisableCount == 0; }
    void CheckCanModify() const;
    void CheckParentState();
    void CheckOperation(const std::function<void()>& Operation, const TDataSetErrorEvent& ErrorEvent);
    void DoEvent(const TDataSetNotifyEvent& Event) {
        if (Event) Event(*this);
    }
    template <class Fn>
    void WithRecord(const TRecordRef& Ref, TDataSetState TempState, Fn&& F);
    // opening
    void DoOpen();
    void DoClose(bool FireEvents);
    void BindFields();
    void CreateDynamicField(const TFieldDef& Def, int Slot);
    static void DefineDynamicField(TField& F, const TFieldDef& Def);
    void UnbindFields();
    void FieldDestroyed(TField* Field);
    void DetachStore();
    // field access
    QVariant FieldData(const TField& Field) const;
    void CheckFieldWritable(const TField& Field) const;
    void SetFieldData(TField& Field, QVariant Value);
    QVariant ComputeLookup(const TField& Field) const;
    void CalculateFields(const QList<QVariant>* Values, TRow* Row, QList<QVariant>& Calc);  // Values null: Row's
    void RefreshCurrentCalc();
    QVariant ActiveValue(int Slot) const;
    TRow* CurrentRow() const;
    // view
    bool PlainView() const;
    void RebuildView();
    void ResolveIndex();
    bool RowInView(TRow* Row);
    bool PassesRange(const TRow* Row) const;
    bool PassesFilter(TRow* Row);
    void BuildIndex();
    int CompareRows(TRow* A, TRow* B) const;
    int FindViewPosition(TRow* Row, int Exclude = -1) const;  // where Row belongs, without FView[Exclude]
    int IndexInView(const TRow* Row) const;
    int GridIndexOfView(int ViewIndex) const;
    void ViewInsert(int ViewIndex, TRow* Row);
    void ViewRemove(int ViewIndex);
    void ViewMove(int From, int To);
    void EmitRowChanged(int ViewIndex);
    void ResetView();                        // rowsReset (or later, when controls are disabled)
    void PlaceRow(TRow* Row, int OldIndex);  // after a change of Row's values
    // store changes made by other cursors
    void StoreRowInserted(TRow* Row);
    void StoreRowChanged(TRow* Row);
    void StoreRowRemoved(TRow* Row);
    void StoreReset();  // rebuilds the view, keeping the current row
    void StoreReset(qint64 KeepRowId, int FallbackIndex);
    // Every cursor of Store drops its row pointers, Change runs, then each
    // rebuilds its view on the row it was on (or the same position).
    static void ResetCursors(TRowStore& Store, const std::function<void()>& Change);
    template <class Fn>
    void ForOtherCursors(Fn F);
    void StoreChanged();  // aggregates, calc caches, lookup users
    // editing
    void BeginInsertAppend(bool Append);
    void InitNewRecord();
    void InternalPost();
    void InternalDelete();
    void CheckRequiredFields();
    void CancelInsertBuffer();
    void DoScroll(const std::function<void()>& Move);
    void Moved(int OldIndex);  // calc fields, scroll notice, nested datasets
    // master–detail and nested datasets
    QVariant MasterValue(int Index) const;
    void ApplyMasterRange();
    void ParentRecordChanged();
    std::shared_ptr<TRowStore> NestedStore(int NestedIndex);
    void SnapshotNested();
    void RestoreNested();
    void NestedPosted();
    void BindNestedStore();
    // search
    int FindRecord(const QStringList& KeyFields, const QVariantList& Values, TLocateOptions Options);
    // aggregates
    void ComputeAggregate(const TAggregate& Aggregate) const;
    // packets
    void FetchPacket(bool All);
    void RowsFetched(const std::vector<TRow*>& Rows);
    void FetchAllRows() const { const_cast<TDataSet*>(this)->FetchAll(); }

    TDataSetState FState = dsInactive;
    TFields FFields{this};
    TFieldDefs FFieldDefs;
    TParams FParams;
    TIndexDefs FIndexDefs;
    TAggregates FAggregates{this};
    std::shared_ptr<TRowStore> FStore;
    std::vector<TRow*> FView;
    int FCurIndex = -1;      // position in FView
    bool FMoreRows = false;  // the descendant has rows still to hand over
    bool FBof = true, FEof = true;
    bool FReadOnly = false;
    bool FModified = false;
    int FDisableCount = 0;
    bool FPendingReset = false;
    TDataSetState FDisableState = dsInactive;
    // edit buffer
    QList<QVariant> FBuffer;
    QList<QVariant> FCurCalc;
    bool FCurCalcValid = false;
    int FInsertIndex = -1;        // view position of the unposted row (dsInsert)
    int FInsertReturnIndex = -1;  // where Cancel of an Append returns
    bool FInsertAppend = false;
    std::optional<TRecordRef> FOverride;  // ReadGridRow, filters and calc fields
    bool FOverrideWritable = false;       // ReadRow: SetNewValue writes the row
    bool FOverrideWritten = false;
    QList<QVariant> FOverrideCalc;
    mutable std::unordered_map<const TRow*, QList<QVariant>> FCalcCache;
    int FCalcCount = 0;
    // filter, index, aggregates
    bool FFiltered = false;
    QString FIndexFieldNames, FIndexName;
    std::vector<TIndexField> FIndex;
    bool FAggregatesActive = false;
    // master–detail
    std::unique_ptr<TMasterDataLink> FMasterLink;
    QStringList FMasterFields, FDetailFields;
    std::vector<int> FDetailSlots;
    QVariantList FLastMasterValues;
    bool FRangeApplied = false;
    // nested datasets
    TField* FParentField = nullptr;
    std::vector<TDataSet*> FNestedDataSets;
    std::vector<std::shared_ptr<TRowStore>> FInsertNested;    // the unposted row's details
    std::vector<std::shared_ptr<TRowStore>> FNestedSnapshot;  // details before Edit
    bool FNestedSnapshotTaken = false;
    bool FNestedDirty = false;  // a nested dataset posted during this edit
    // data sources bound to this dataset
    QList<TDataSource*> FDataSources;
};

// ---------------------------------------------------------------------------------------------------------------
class TDataSource : public QObject {
    Q_OBJECT
public:
    explicit TDataSource(QObject* Owner = nullptr);
    ~TDataSource() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* Value);  // not owned; "Circular datalinks are not allowed"
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool AutoEdit() const { return FAutoEdit; }
    void SetAutoEdit(bool Value) { FAutoEdit = Value; }
    TDataSetState State() const;
    void Edit();  // the dataset's Edit when AutoEdit and browsing
    bool IsLinkedTo(const TDataSet* DataSet) const;

    std::function<void(QObject* Sender, TField* Field)> OnDataChange;
    std::function<void(QObject* Sender)> OnStateChange;
    std::function<void(QObject* Sender)> OnUpdateData;

private:
    friend class TDataSet;
    friend class TDataLink;
    void DataEvent(TDataEvent Event, qintptr Info);
    void NotifyActive();
    TDataSet* FDataSet = nullptr;
    bool FEnabled = true;
    bool FAutoEdit = true;
    TDataSetState FState = dsInactive;
    QList<TDataLink*> FDataLinks;
};

// What a control or a detail dataset attaches to a data source.
class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* Value);  // not owned
    TDataSet* DataSet() const;
    bool Active() const { return FActive; }
    bool Editing() const { return FEditing; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    bool Edit();  // true when the dataset is (now) editing
    void UpdateRecord();

protected:
    virtual void ActiveChanged() {}
    virtual void CheckBrowseMode() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled(int Distance) { DataSetChanged(); }
    virtual void EditingChanged() {}
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void RecordChanged(TField* Field) {}
    virtual void UpdateData() {}
    virtual void FocusControl(TField* Field) {}

private:
    friend class TDataSource;
    void DataEvent(TDataEvent Event, qintptr Info);
    void UpdateState();
    TDataSource* FDataSource = nullptr;
    bool FActive = false;
    bool FEditing = false;
    bool FReadOnly = false;
    bool FUpdating = false;
};

// The VCL contract of one data-aware control: the control shows the field
// on OnDataChange, calls Edit() on the first keystroke and Modified() after
// it, and writes its text in OnUpdateData (run by UpdateRecord before Post).
class TFieldDataLink : public TDataLink {
public:
    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString& Value);
    TField* Field() const { return FField; }
    bool CanModify() const;
    bool Editing() const { return FEditing; }
    bool Edit();
    void Modified() { FModified = true; }
    bool IsModified() const { return FModified; }
    void Reset();  // the control shows the field again (Esc)

    std::function<void()> OnDataChange, OnEditingChange, OnUpdateData, OnActiveChange;

protected:
    void ActiveChanged() override;
    void EditingChanged() override;
    void LayoutChanged() override;
    void RecordChanged(TField* Field) override;
    void UpdateData() override;

private:
    void UpdateField();
    void SetEditing(bool Value);
    QString FFieldName;
    TField* FField = nullptr;
    bool FEditing = false;
    bool FModified = false;
};
