// SQL text building blocks of unit uAppCore: a select statement kept as
// separate clauses, and a string set joined into "in" value lists.
#pragma once

#include <Classes.h>
#include <System.h>

#include <QString>

#include <functional>
#include <memory>

class ISQLObj;
using TSQLChangeEvent = std::function<void(ISQLObj& Sender)>;

// Setters only store; the text is rebuilt by GerarTexto alone. Clauses and
// conditions come from code, never from outside input.
class ISQLObj {
public:
    virtual ~ISQLObj() = default;
    virtual QString GetSQL() const = 0;  // the text last built by GerarTexto
    // "(c1) and (c2) …", empty without conditions.
    virtual QString GetWhere() const = 0;
    virtual bool GetDistinct() const = 0;
    virtual void SetDistinct(bool Value) = 0;
    virtual QString GetFrom() const = 0;
    virtual void SetFrom(const QString& Value) = 0;
    virtual QString GetGroupBy() const = 0;
    virtual void SetGroupBy(const QString& Value) = 0;
    virtual QString GetHaving() const = 0;
    virtual void SetHaving(const QString& Value) = 0;
    virtual QString GetOrderBy() const = 0;
    virtual void SetOrderBy(const QString& Value) = 0;
    virtual QString GetCampos() const = 0;
    virtual void SetCampos(const QString& Value) = 0;
    // The statement's own list; callers add conditions to it.
    virtual TStrings& GetCondicoes() = 0;
    // The statement takes the list over in place of its own.
    virtual void SetCondicoes(std::unique_ptr<TStrings> Value) = 0;
    virtual TSQLChangeEvent GetOnChange() const = 0;
    virtual void SetOnChange(TSQLChangeEvent Value) = 0;
    virtual int GetMaxRows() const = 0;  // -1: no limit
    virtual void SetMaxRows(int Value) = 0;
    virtual int GetSkip() const = 0;
    virtual void SetSkip(int Value) = 0;
    // Builds the text (every line ending in CR LF), stores it and calls OnChange.
    virtual void GerarTexto() = 0;
};
using ISQLObjPtr = std::shared_ptr<ISQLObj>;

class TSQL : public ISQLObj {
public:
    // Dialect 0: Firebird "first"/"skip"; 1: "top"; any other: no row limit.
    explicit TSQL(Byte Dialect = 0);
    QString GetSQL() const override { return FSQL; }
    QString GetWhere() const override;
    bool GetDistinct() const override { return FDistinct; }
    void SetDistinct(bool Value) override { FDistinct = Value; }
    QString GetFrom() const override { return FFrom; }
    void SetFrom(const QString& Value) override { FFrom = Value; }
    QString GetGroupBy() const override { return FGroupBy; }
    void SetGroupBy(const QString& Value) override { FGroupBy = Value; }
    QString GetHaving() const override { return FHaving; }
    void SetHaving(const QString& Value) override { FHaving = Value; }
    QString GetOrderBy() const override { return FOrderBy; }
    void SetOrderBy(const QString& Value) override { FOrderBy = Value; }
    QString GetCampos() const override { return FCampos; }
    void SetCampos(const QString& Value) override { FCampos = Value; }
    TStrings& GetCondicoes() override { return *FCondicoes; }
    void SetCondicoes(std::unique_ptr<TStrings> Value) override;
    TSQLChangeEvent GetOnChange() const override { return FOnChange; }
    void SetOnChange(TSQLChangeEvent Value) override { FOnChange = std::move(Value); }
    int GetMaxRows() const override { return FMaxRows; }
    void SetMaxRows(int Value) override { FMaxRows = Value; }
    int GetSkip() const override { return FSkip; }
    void SetSkip(int Value) override { FSkip = Value; }
    void GerarTexto() override;

private:
    QString FSQL;
    bool FDistinct = false;
    QString FGroupBy;
    QString FFrom;
    QString FOrderBy;
    QString FCampos;
    QString FHaving;
    std::unique_ptr<TStrings> FCondicoes;
    TSQLChangeEvent FOnChange;
    int FMaxRows = -1;
    int FSkip = 0;
    Byte FDialect;
};

// An unsorted list of texts (repeats kept) joined by one separator character.
class IConjuntoStrings {
public:
    virtual ~IConjuntoStrings() = default;
    virtual QString Get(int Index) const = 0;  // EStringListError out of range
    virtual void Put(int Index, const QString& Value) = 0;
    virtual int Count() const = 0;
    virtual void Clear() = 0;
    virtual int Add(const QString& Value) = 0;  // the new index
    virtual void AddStrings(const TStrings& Value) = 0;
    // With Aspas every item becomes an SQL text literal (inner quotes doubled).
    virtual QString AsText(bool Aspas) const = 0;
};
using IConjuntoStringsPtr = std::shared_ptr<IConjuntoStrings>;

class TConjuntoStrings : public IConjuntoStrings {
public:
    explicit TConjuntoStrings(QChar Separator);
    QString Get(int Index) const override;
    void Put(int Index, const QString& Value) override;
    int Count() const override;
    void Clear() override;
    int Add(const QString& Value) override;
    void AddStrings(const TStrings& Value) override;
    QString AsText(bool Aspas) const override;

private:
    QChar FSeparator;
    TStringList FItems;
};
