#include "ztIBQuery.h"

TztIBQuery::TztIBQuery(QObject* Owner) : TIBQuery(Owner) {}

QString TztIBQuery::MontarWhere() const {
    QString where;
    for (int i = 0; i < Condicoes.Count(); ++i)
        where += (i == 0 ? QStringLiteral("(") : QStringLiteral(" AND (")) + Condicoes[i] + u')';
    return where;
}

QString TztIBQuery::MontarSelect() const {
    const QString crlf = QStringLiteral("\r\n");
    QString texto =
        QStringLiteral("SELECT") + (Distinto ? QStringLiteral(" DISTINCT ") : QStringLiteral(" ALL ")) + Campos + crlf;
    texto += QStringLiteral(" FROM ") + Tabelas + crlf;
    const QString where = MontarWhere();
    if (!where.isEmpty()) texto += QStringLiteral(" WHERE ") + where + crlf;
    if (!Agrupamento.isEmpty()) texto += QStringLiteral(" GROUP BY ") + Agrupamento + crlf;
    if (!Having.isEmpty()) texto += QStringLiteral(" HAVING ") + Having + crlf;
    return texto;
}

void TztIBQuery::MontarSQL() {
    QString texto = MontarSelect();
    if (!Ordem.isEmpty()) texto += QStringLiteral(" ORDER BY ") + Ordem + QStringLiteral("\r\n");
    SQL().Clear();
    SQL().SetText(texto);
}
