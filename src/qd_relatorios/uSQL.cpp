#include "uSQL.h"

#include <IBQuery.h>
#include <SysUtils.h>

namespace uSQL {

TSQL::TSQL() : FCondicoes(std::make_unique<TStringList>()) {}

QString TSQL::MontarWhere() const {
    QString where;
    for (int i = 0; i < FCondicoes->Count(); ++i)
        where += (i == 0 ? QStringLiteral("(") : QStringLiteral(" AND (")) + FCondicoes->Strings(i) + u')';
    return where;
}

void TSQL::SetCondicoes(std::unique_ptr<TStrings> Valor) {
    FCondicoes = Valor ? std::move(Valor) : std::make_unique<TStringList>();
}

void TSQL::GerarTexto() {
    QString texto = QStringLiteral("SELECT") + (FDistinct ? QStringLiteral(" DISTINCT ") : QStringLiteral(" ALL ")) +
                    FCampos + sLineBreak;
    // The FROM line is written even without a source: the reports rely on
    // the clause order, not on the builder checking what it was given.
    texto += QStringLiteral(" FROM ") + FFrom + sLineBreak;
    const QString where = MontarWhere();
    if (!where.isEmpty()) texto += QStringLiteral(" WHERE ") + where + sLineBreak;
    if (!FGroupBy.isEmpty()) texto += QStringLiteral(" GROUP BY ") + FGroupBy + sLineBreak;
    if (!FHaving.isEmpty()) texto += QStringLiteral(" HAVING ") + FHaving + sLineBreak;
    if (!FOrderBy.isEmpty()) texto += QStringLiteral(" ORDER BY ") + FOrderBy + sLineBreak;
    FTexto = texto;
    if (FOnChange) FOnChange(*this);
}

void TSQL::SetParametro(const QString& Nome, const QVariant& Valor) {
    for (auto& p : FParametros)
        if (p.first.compare(Nome, Qt::CaseInsensitive) == 0) {
            p.second = Valor;
            return;
        }
    FParametros.append({Nome, Valor});
}

void TSQL::Aplicar(TIBQuery& Query) const {
    Query.Close();
    Query.SQL().SetText(FTexto);
    for (const auto& p : FParametros) Query.ParamByName(p.first).SetValue(p.second);
}

}  // namespace uSQL
