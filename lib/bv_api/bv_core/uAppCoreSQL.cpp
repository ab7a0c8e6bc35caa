#include "uAppCoreSQL.h"

#include <SysUtils.h>

TSQL::TSQL(Byte Dialect) : FCondicoes(std::make_unique<TStringList>()), FDialect(Dialect) {}

QString TSQL::GetWhere() const {
    QString where;
    for (int i = 0; i < FCondicoes->Count(); ++i)
        where += (i == 0 ? QStringLiteral("(") : QStringLiteral(" and (")) + FCondicoes->Strings(i) + u')';
    return where;
}

void TSQL::SetCondicoes(std::unique_ptr<TStrings> Value) {
    // A statement always has a list, so GetCondicoes never hands out null.
    FCondicoes = Value ? std::move(Value) : std::make_unique<TStringList>();
}

void TSQL::GerarTexto() {
    QString primeira = QStringLiteral("select ");
    if (FMaxRows >= 0) {
        if (FDialect == 0)
            primeira += Format(QStringLiteral("first %d "), {FMaxRows});
        else if (FDialect == 1)
            primeira += Format(QStringLiteral("top %d "), {FMaxRows});
    }
    if (FDialect == 0 && FSkip > 0) primeira += Format(QStringLiteral("skip %d "), {FSkip});
    if (FDistinct) primeira += QStringLiteral("distinct ");
    primeira += FCampos;

    QString texto = primeira + sLineBreak;
    texto += QStringLiteral("from ") + FFrom + sLineBreak;
    const QString where = GetWhere();
    if (!where.isEmpty()) texto += QStringLiteral("where ") + where + sLineBreak;
    if (!FGroupBy.isEmpty()) texto += QStringLiteral("group by ") + FGroupBy + sLineBreak;
    if (!FHaving.isEmpty()) texto += QStringLiteral("having ") + FHaving + sLineBreak;
    if (!FOrderBy.isEmpty()) texto += QStringLiteral("order by ") + FOrderBy + sLineBreak;

    FSQL = texto;
    if (FOnChange) FOnChange(*this);
}

TConjuntoStrings::TConjuntoStrings(QChar Separator) : FSeparator(Separator) {}

QString TConjuntoStrings::Get(int Index) const { return FItems.Strings(Index); }
void TConjuntoStrings::Put(int Index, const QString& Value) { FItems.SetStrings(Index, Value); }
int TConjuntoStrings::Count() const { return FItems.Count(); }
void TConjuntoStrings::Clear() { FItems.Clear(); }
int TConjuntoStrings::Add(const QString& Value) { return FItems.Add(Value); }
void TConjuntoStrings::AddStrings(const TStrings& Value) { FItems.AddStrings(Value); }

QString TConjuntoStrings::AsText(bool Aspas) const {
    QString texto;
    for (int i = 0; i < FItems.Count(); ++i) {
        if (i > 0) texto += FSeparator;
        // Quoted items go into SQL "in" lists: an apostrophe inside a value
        // must stay part of that one literal.
        texto += Aspas ? QuotedStr(FItems.Strings(i)) : FItems.Strings(i);
    }
    return texto;
}
