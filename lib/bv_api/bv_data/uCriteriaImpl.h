// Query criteria: conditions and order items built in code, rendered as the
// texts callers put behind "where " and "order by ", and saved to JSON and
// rebuilt from it. This is the one place where values become SQL text on
// purpose: texts through QuotedStr, numbers with a decimal point whatever
// FormatSettings says, dates as 'yyyy-mm-dd'. Column names come from code and
// are checked before they are kept (EArgumentoInvalido otherwise); read
// from JSON, only plain column names and the kinds rendered from checked
// parts are taken.
#pragma once

#include <DB.h>        // TFieldType
#include <uAppCore.h>  // IJSONSerializable, TJSONSerializable, EArgumentoInvalido

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class QJsonObject;

class ICritValue;
class ICriterion;
class IJuncao;
class IOrder;
class ICriteria;
using ICritValuePtr = std::shared_ptr<ICritValue>;
using ICriterionPtr = std::shared_ptr<ICriterion>;
using IJuncaoPtr = std::shared_ptr<IJuncao>;
using IOrderPtr = std::shared_ptr<IOrder>;
using ICriteriaPtr = std::shared_ptr<ICriteria>;

// ---- Interfaces ------------------------------------------------------------

class ICritValue : public virtual IJSONSerializable {
public:
    virtual TFieldType GetDataType() const = 0;
    virtual QVariant GetValue() const = 0;
    virtual void SetDataType(TFieldType Value) = 0;
    virtual void SetValue(const QVariant& Value) = 0;
    // A value its effective type can't take raises EVariantError.
    virtual QString GetSQL() const = 0;
};

class ICriterion : public virtual IJSONSerializable {
public:
    // One parenthesised condition; the empty text only for a junction
    // without members (or a criterion made only of such junctions).
    virtual QString GetSQL() const = 0;
};

class IJuncao : public virtual ICriterion {
public:
    virtual IJuncaoPtr Add(ICriterionPtr Criterion) = 0;  // returns this junction
    virtual QString GetOper() const = 0;
};

class IOrder : public virtual IJSONSerializable {
public:
    virtual QString GetSQL() const = 0;
    virtual IOrderPtr Asc() = 0;  // return this item
    virtual IOrderPtr Desc() = 0;
};

class ICriteria : public virtual IJSONSerializable {
public:
    // Empties both lists; MaxRes, SkipCount and CustomParams stay.
    virtual void Clear() = 0;
    virtual ICriteriaPtr Add(ICriterionPtr Criterion) = 0;  // both return this object
    virtual ICriteriaPtr AddOrder(IOrderPtr Order) = 0;
    virtual QString GetSQL() const = 0;
    virtual QString GetWhere() const = 0;    // without the "where " keyword
    virtual QString GetOrderBy() const = 0;  // without "order by "
    virtual int GetMaxRes() const = 0;
    virtual void SetMaxRes(int Value) = 0;
    virtual int GetSkipCount() const = 0;
    virtual void SetSkipCount(int Value) = 0;
    virtual QString GetCustomParams() const = 0;
    virtual void SetCustomParams(const QString& Value) = 0;
};

// PropName and OtherPropName are column expressions written in code: a plain
// name, alone or after its table's alias ("c.row_id"), or an expression with
// parentheses such as "(cast(x as varchar(100)) collate PT_BR)" whose quotes
// and parentheses balance and which holds no ";", "--" or "/*". Read from
// JSON, only the plain name is accepted.
// DataType ftVariant takes the type from the value when it is rendered.
class IRestricoes {
public:
    virtual ~IRestricoes() = default;
    // Oper one of "=", ">", "<", "<=", ">=", "<>"; anything else raises
    // EArgumentoInvalido "Operador não suportado: %s".
    virtual ICriterionPtr Comparar(const QString& PropName, const QString& Oper, const QVariant& Value,
                                   TFieldType DataType = ftVariant) = 0;
    virtual ICriterionPtr CompararPropriedades(const QString& PropName, const QString& Oper,
                                               const QString& OtherPropName) = 0;
    virtual ICriterionPtr And(ICriterionPtr Left, ICriterionPtr Right) = 0;
    virtual ICriterionPtr Between(const QString& PropName, const QVariant& Low, const QVariant& High,
                                  TFieldType DataType = ftVariant) = 0;
    virtual ICriterionPtr Eq(const QString& PropName, const QVariant& Value, TFieldType DataType = ftVariant) = 0;
    virtual ICriterionPtr EqProperty(const QString& PropName, const QString& OtherPropName) = 0;
    virtual ICriterionPtr Ge(const QString& PropName, const QVariant& Value, TFieldType DataType = ftVariant) = 0;
    virtual ICriterionPtr GeProperty(const QString& PropName, const QString& OtherPropName) = 0;
    virtual ICriterionPtr Gt(const QString& PropName, const QVariant& Value, TFieldType DataType = ftVariant) = 0;
    virtual ICriterionPtr GtProperty(const QString& PropName, const QString& OtherPropName) = 0;
    // Values: a QVariantList (or QStringList) gives one value per element.
    virtual ICriterionPtr In(const QString& PropName, const QVariant& Values, TFieldType DataType = ftVariant) = 0;
    virtual ICriterionPtr IsNotNull(const QString& PropName) = 0;
    virtual ICriterionPtr IsNull(const QString& PropName) = 0;
    virtual ICriterionPtr Le(const QString& PropName, const QVariant& Value, TFieldType DataType = ftVariant) = 0;
    virtual ICriterionPtr LeProperty(const QString& PropName, const QString& OtherPropName) = 0;
    // A text without "%" gets one appended: a prefix match.
    virtual ICriterionPtr Like(const QString& PropName, const QVariant& Value, TFieldType DataType = ftVariant) = 0;
    virtual ICriterionPtr Lt(const QString& PropName, const QVariant& Value, TFieldType DataType = ftVariant) = 0;
    virtual ICriterionPtr LtProperty(const QString& PropName, const QString& OtherPropName) = 0;
    virtual ICriterionPtr Ne(const QString& PropName, const QVariant& Value, TFieldType DataType = ftVariant) = 0;
    virtual ICriterionPtr NeProperty(const QString& PropName, const QString& OtherPropName) = 0;
    virtual ICriterionPtr Not(ICriterionPtr Criterion) = 0;
    virtual ICriterionPtr Or(ICriterionPtr Left, ICriterionPtr Right) = 0;
    // SqlText is SQL written in code and rendered as it is; the values are
    // only kept.
    virtual ICriterionPtr Sql(const QString& SqlText, const QVariant& Values, TFieldType DataType = ftVariant) = 0;
    virtual IJuncaoPtr Conjunction() = 0;
    virtual IJuncaoPtr Disjunction() = 0;
    virtual IOrderPtr Ordem(const QString& PropName) = 0;
};

class IOrdens {
public:
    virtual ~IOrdens() = default;
    virtual IOrderPtr Asc(const QString& PropName) = 0;
    virtual IOrderPtr Desc(const QString& PropName) = 0;
};

class ICriteriaFactory {
public:
    virtual ~ICriteriaFactory() = default;
    virtual ICriteriaPtr NovaCriteria() = 0;  // MaxRes -1, SkipCount 0
    virtual ICriteriaPtr NovaCriteriaJSON(const QJsonObject& Json) = 0;
};

// ---- Model -----------------------------------------------------------------
// Every class reads and writes the JSON keys named like its fields; every one
// but TCritValue writes its own "ClassName" too.

using TCritValues = QList<ICritValuePtr>;
using TCritValueArray = QList<ICritValuePtr>;

class TCritValue : public TJSONSerializable, public ICritValue {
public:
    TCritValue() = default;
    TCritValue(const QVariant& Value, TFieldType DataType);

    QString ClassName() const { return QStringLiteral("TCritValue"); }
    TFieldType GetDataType() const override { return TFieldType(FDataType); }
    QVariant GetValue() const override { return FValue; }
    void SetDataType(TFieldType Value) override { FDataType = Byte(Value); }
    void SetValue(const QVariant& Value) override { FValue = Value; }
    QString GetSQL() const override;
    // "Value" is the bundles' variant serialisation in Base64: an Unassigned
    // value raises "Variant não atribuída. Impossível serializar".
    void ToJSON(QJsonObject& Json) const override;
    void FromJSON(const QJsonObject& Json) override;

private:
    Byte FDataType = ftUnknown;  // one byte, as the JSON form keeps it
    QVariant FValue;
};

class TCriterion : public TJSONSerializable, public virtual ICriterion {
public:
    // The name "ClassName" carries in the JSON form.
    virtual QString ClassName() const = 0;
};

class TSimpleExpression : public TCriterion {
public:
    TSimpleExpression() = default;
    // Oper one of "=", ">", "<", "<=", ">=", "<>", "like".
    TSimpleExpression(const QString& PropName, const QString& Oper, ICritValuePtr Value);

    QString ClassName() const override { return QStringLiteral("TSimpleExpression"); }
    QString GetSQL() const override;
    void ToJSON(QJsonObject& Json) const override;
    void FromJSON(const QJsonObject& Json) override;

private:
    QString FPropName;
    QString FOper;
    ICritValuePtr FValue;
};

class TPropertyExpression : public TCriterion {
public:
    TPropertyExpression() = default;
    TPropertyExpression(const QString& PropName, const QString& Oper, const QString& OtherPropName);

    QString ClassName() const override { return QStringLiteral("TPropertyExpression"); }
    QString GetSQL() const override;
    void ToJSON(QJsonObject& Json) const override;
    void FromJSON(const QJsonObject& Json) override;

private:
    QString FPropName;
    QString FOper;
    QString FOtherPropName;
};

class TBetweenExpression : public TCriterion {
public:
    TBetweenExpression() = default;
    TBetweenExpression(const QString& PropName, ICritValuePtr LowValue, ICritValuePtr HighValue);

    QString ClassName() const override { return QStringLiteral("TBetweenExpression"); }
    QString GetSQL() const override;
    void ToJSON(QJsonObject& Json) const override;
    void FromJSON(const QJsonObject& Json) override;

private:
    QString FPropName;
    ICritValuePtr FLowValue;
    ICritValuePtr FHighValue;
};

class TInExpression : public TCriterion {
public:
    TInExpression() = default;
    TInExpression(const QString& PropName, const TCritValues& Values);

    QString ClassName() const override { return QStringLiteral("TInExpression"); }
    // An empty list renders "(1 = 0)": no value matches, and "in ()" is no SQL.
    QString GetSQL() const override;
    void ToJSON(QJsonObject& Json) const override;
    void FromJSON(const QJsonObject& Json) override;

private:
    QString FPropName;
    TCritValues FValues;
};

class TNullExpression : public TCriterion {
public:
    TNullExpression() = default;
    explicit TNullExpression(const QString& PropName);

    QString ClassName() const override { return QStringLiteral("TNullExpression"); }
    QString GetSQL() const override;
    void ToJSON(QJsonObject& Json) const override;
    void FromJSON(const QJsonObject& Json) override;

protected:
    QString FPropName;
};

class TNotNullExpression : public TNullExpression {
public:
    using TNullExpression::TNullExpression;

    QString ClassName() const override { return QStringLiteral("TNotNullExpression"); }
    QString GetSQL() const override;
};

class TNotExpression : public TCriterion {
public:
    TNotExpression() = default;
    explicit TNotExpression(ICriterionPtr Criterion);

    QString ClassName() const override { return QStringLiteral("TNotExpression"); }
    QString GetSQL() const override;
    void ToJSON(QJsonObject& Json) const override;
    void FromJSON(const QJsonObject& Json) override;

private:
    ICriterionPtr FCriterion;
};

class TLogicalExpression : public TCriterion {
public:
    TLogicalExpression() = default;
    TLogicalExpression(ICriterionPtr Left, ICriterionPtr Right, const QString& Oper);  // "and" or "or"

    QString ClassName() const override { return QStringLiteral("TLogicalExpression"); }
    QString GetSQL() const override;
    void ToJSON(QJsonObject& Json) const override;
    void FromJSON(const QJsonObject& Json) override;

private:
    ICriterionPtr FLeft;
    ICriterionPtr FRight;
    QString FOper;
};

// Raw SQL from code: written to JSON like the others, but never read back
// (FromJSON raises EArgumentoInvalido and CriarDoJSON does not know it).
class TSQLCriterion : public TCriterion {
public:
    TSQLCriterion() = default;
    TSQLCriterion(const QString& Sql, const TCritValueArray& Values);

    QString ClassName() const override { return QStringLiteral("TSQLCriterion"); }
    QString GetSQL() const override { return FSql; }
    void ToJSON(QJsonObject& Json) const override;
    void FromJSON(const QJsonObject& Json) override;

private:
    QString FSql;
    TCritValueArray FValues;
};

// Create with std::make_shared: Add hands the junction itself back.
class TJuncao : public TCriterion, public IJuncao, public std::enable_shared_from_this<TJuncao> {
public:
    TJuncao() = default;
    explicit TJuncao(const QString& Oper);  // "and" or "or"

    QString ClassName() const override { return QStringLiteral("TJuncao"); }
    IJuncaoPtr Add(ICriterionPtr Criterion) override;
    QString GetOper() const override { return FOper; }
    QString GetSQL() const override;
    void ToJSON(QJsonObject& Json) const override;
    void FromJSON(const QJsonObject& Json) override;

private:
    QList<ICriterionPtr> FCriteria;
    QString FOper;
};

class TConjuncao : public TJuncao {
public:
    TConjuncao() : TJuncao(QStringLiteral("and")) {}
    QString ClassName() const override { return QStringLiteral("TConjuncao"); }
};

class TDisjuncao : public TJuncao {
public:
    TDisjuncao() : TJuncao(QStringLiteral("or")) {}
    QString ClassName() const override { return QStringLiteral("TDisjuncao"); }
};

// Create with std::make_shared: Asc and Desc hand the item itself back.
class TOrder : public TJSONSerializable, public IOrder, public std::enable_shared_from_this<TOrder> {
public:
    TOrder() = default;
    TOrder(const QString& PropName, bool Asc);

    QString ClassName() const { return QStringLiteral("TOrder"); }
    QString GetSQL() const override;
    IOrderPtr Asc() override;
    IOrderPtr Desc() override;
    void ToJSON(QJsonObject& Json) const override;
    void FromJSON(const QJsonObject& Json) override;

private:
    QString FPropName;
    bool FAsc = false;
};

// Create with std::make_shared: Add and AddOrder hand the object itself back.
// MaxRes, SkipCount and CustomParams travel in the JSON form only; the
// rendering does not use them.
class TCriteria : public TJSONSerializable, public ICriteria, public std::enable_shared_from_this<TCriteria> {
public:
    QString ClassName() const { return QStringLiteral("TCriteria"); }
    void Clear() override;
    // A missing criterion raises EArgumentoInvalido "Criterion é requerido".
    ICriteriaPtr Add(ICriterionPtr Criterion) override;
    ICriteriaPtr AddOrder(IOrderPtr Order) override;
    // Both join the criteria with " and "; a criterion without text (an
    // empty junction) leaves no separator behind.
    QString GetSQL() const override;
    QString GetWhere() const override;
    QString GetOrderBy() const override;
    int GetMaxRes() const override { return FMaxRes; }
    void SetMaxRes(int Value) override { FMaxRes = Value; }
    int GetSkipCount() const override { return FSkipCount; }
    void SetSkipCount(int Value) override { FSkipCount = Value; }
    QString GetCustomParams() const override { return FCustomParams; }
    void SetCustomParams(const QString& Value) override { FCustomParams = Value; }
    void ToJSON(QJsonObject& Json) const override;
    // An absent "MaxRes" reads as 0. The lists change only when the whole
    // object reads.
    void FromJSON(const QJsonObject& Json) override;

private:
    QList<ICriterionPtr> FCritList;
    QList<IOrderPtr> FOrdList;
    int FMaxRes = -1;
    int FSkipCount = 0;
    QString FCustomParams;
};

// ---- Factories -------------------------------------------------------------

class TRestricoesFactory : public IRestricoes {
public:
    ICriterionPtr Comparar(const QString& PropName, const QString& Oper, const QVariant& Value,
                           TFieldType DataType) override;
    ICriterionPtr CompararPropriedades(const QString& PropName, const QString& Oper,
                                       const QString& OtherPropName) override;
    ICriterionPtr And(ICriterionPtr Left, ICriterionPtr Right) override;
    // With ftVariant and a date-time at either end, both ends become ftDate.
    ICriterionPtr Between(const QString& PropName, const QVariant& Low, const QVariant& High,
                          TFieldType DataType) override;
    ICriterionPtr Eq(const QString& PropName, const QVariant& Value, TFieldType DataType) override;
    ICriterionPtr EqProperty(const QString& PropName, const QString& OtherPropName) override;
    ICriterionPtr Ge(const QString& PropName, const QVariant& Value, TFieldType DataType) override;
    ICriterionPtr GeProperty(const QString& PropName, const QString& OtherPropName) override;
    ICriterionPtr Gt(const QString& PropName, const QVariant& Value, TFieldType DataType) override;
    ICriterionPtr GtProperty(const QString& PropName, const QString& OtherPropName) override;
    ICriterionPtr In(const QString& PropName, const QVariant& Values, TFieldType DataType) override;
    ICriterionPtr IsNotNull(const QString& PropName) override;
    ICriterionPtr IsNull(const QString& PropName) override;
    ICriterionPtr Le(const QString& PropName, const QVariant& Value, TFieldType DataType) override;
    ICriterionPtr LeProperty(const QString& PropName, const QString& OtherPropName) override;
    ICriterionPtr Like(const QString& PropName, const QVariant& Value, TFieldType DataType) override;
    ICriterionPtr Lt(const QString& PropName, const QVariant& Value, TFieldType DataType) override;
    ICriterionPtr LtProperty(const QString& PropName, const QString& OtherPropName) override;
    ICriterionPtr Ne(const QString& PropName, const QVariant& Value, TFieldType DataType) override;
    ICriterionPtr NeProperty(const QString& PropName, const QString& OtherPropName) override;
    ICriterionPtr Not(ICriterionPtr Criterion) override;
    ICriterionPtr Or(ICriterionPtr Left, ICriterionPtr Right) override;
    ICriterionPtr Sql(const QString& SqlText, const QVariant& Values, TFieldType DataType) override;
    IJuncaoPtr Conjunction() override;
    IJuncaoPtr Disjunction() override;
    IOrderPtr Ordem(const QString& PropName) override;
};

class TOrdensFactory : public IOrdens {
public:
    IOrderPtr Asc(const QString& PropName) override;
    IOrderPtr Desc(const QString& PropName) override;
};

class TCriteriaFactory : public ICriteriaFactory {
public:
    ICriteriaPtr NovaCriteria() override;
    ICriteriaPtr NovaCriteriaJSON(const QJsonObject& Json) override;
};

class TCriterionFactory {
public:
    TCriterionFactory() = delete;
    // Builds the registered class named by "ClassName": EClassNotFound
    // "Class %s not found" for a name nobody registered, EArgumentoInvalido
    // for a registered class that is no criterion (TCritValue, TCriteria).
    static ICriterionPtr CriarDoJSON(const QJsonObject& Json);
};

// Stateless; usable from any thread once registered.
extern IRestricoes* Restricoes;
extern IOrdens* Ordens;
extern ICriteriaFactory* CriteriaFactory;

// Creates the three factories and registers the 12 classes CriarDoJSON
// builds (TSQLCriterion is not one of them); a second call changes nothing. Called once at start-up, before any
// worker thread runs.
void RegistrarClassesCriteria();
// Unregisters the classes and releases the factories (the globals become null).
void LiberarClassesCriteria();
