// Unit uSQL: the SELECT builder of the management reports. It keeps one
// statement as separate clauses and renders it with upper-case keywords, one
// clause a line, every line after the first starting with a blank. It is not
// the query facade's builder (::TSQL, ISQLObj): the reports' texts differ from
// that one's on purpose, so the two are kept apart.
//
// Clause texts are code and are inserted verbatim. Values never are: a
// condition names a :parameter and the value is kept here, bound when the
// statement goes into a query, so a name such as "D'Ávila" stays a value.
#pragma once

#include <Classes.h>

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class TIBQuery;

namespace uSQL {

class TSQL {
public:
    using TOnChange = std::function<void(TSQL& Sender)>;

    TSQL();
    TSQL(const TSQL&) = delete;
    TSQL& operator=(const TSQL&) = delete;

    // The statement rendered by the last GerarTexto.
    QString GetTexto() const { return FTexto; }
    // "(c1) AND (c2) …"; empty without conditions.
    QString MontarWhere() const;
    bool GetDistinct() const { return FDistinct; }
    void SetDistinct(bool Valor) { FDistinct = Valor; }
    QString GetFrom() const { return FFrom; }
    void SetFrom(const QString& Valor) { FFrom = Valor; }
    QString GetGroupBy() const { return FGroupBy; }
    void SetGroupBy(const QString& Valor) { FGroupBy = Valor; }
    QString GetHaving() const { return FHaving; }
    void SetHaving(const QString& Valor) { FHaving = Valor; }
    QString GetOrderBy() const { return FOrderBy; }
    void SetOrderBy(const QString& Valor) { FOrderBy = Valor; }
    QString GetCampos() const { return FCampos; }
    void SetCampos(const QString& Valor) { FCampos = Valor; }
    // The live list: callers clear it and add conditions to it.
    TStrings& GetCondicoes() { return *FCondicoes; }
    // The builder owns the given list from now on; null gives an empty one.
    void SetCondicoes(std::unique_ptr<TStrings> Valor);
    TOnChange GetOnChange() const { return FOnChange; }
    void SetOnChange(TOnChange Valor) { FOnChange = std::move(Valor); }
    // Renders the text, then notifies; setters never do either.
    void GerarTexto();

    // A value for the parameter :Nome of a condition; set again, it replaces.
    void SetParametro(const QString& Nome, const QVariant& Valor);
    const QList<QPair<QString, QVariant>>& Parametros() const { return FParametros; }
    void LimparParametros() { FParametros.clear(); }
    // Puts the rendered text into Query and binds every parameter kept.
    void Aplicar(TIBQuery& Query) const;

private:
    QString FTexto;
    bool FDistinct = false;
    QString FGroupBy;
    QString FFrom;
    QString FOrderBy;
    QString FCampos;
    QString FHaving;
    std::unique_ptr<TStrings> FCondicoes;
    TOnChange FOnChange;
    QList<QPair<QString, QVariant>> FParametros;
};

}  // namespace uSQL
