// Unit uConjuntoDados: what an ad hoc query (IConsulta) and a business object
// seen as a query (IBizObjDados) both offer as a set of rows: the statement
// and its parameters, the current row's fields, navigation, editing and the
// apply. Both derive from it, so the two cannot drift apart.
#pragma once

#include <Classes.h>
#include <DB.h>

#include <QString>
#include <QVariant>

class IConjuntoDados {
public:
    virtual ~IConjuntoDados() = default;
    virtual bool Eof() = 0;
    virtual bool Bof() = 0;
    virtual TStrings& GetSQL() = 0;
    virtual void SetSQL(const TStrings& Strings) = 0;
    virtual TFields& Fields() = 0;
    virtual TParams& Params() = 0;
    virtual bool IsEmpty() = 0;
    virtual QVariant GetFieldValue(const QString& Name) = 0;
    virtual void SetFieldValue(const QString& Name, const QVariant& Value) = 0;
    virtual int RowsAffected() = 0;
    virtual QVariant GetData() = 0;
    virtual void Refresh() = 0;
    virtual void Close() = 0;
    virtual void Execute() = 0;
    virtual void First() = 0;
    virtual void Last() = 0;
    virtual void Next() = 0;
    virtual void Open() = 0;
    virtual void Prior() = 0;
    virtual void Edit() = 0;
    virtual void Insert() = 0;
    virtual void Delete() = 0;
    virtual void Cancel() = 0;
    virtual void Post() = 0;
    virtual int ApplyUpdates() = 0;
    virtual void DisableControls() = 0;
    virtual void EnableControls() = 0;
    virtual TField& FieldByName(const QString& Name) = 0;
    virtual TField* FindField(const QString& Name) = 0;
    virtual TParam& ParamByName(const QString& Name) = 0;
};
