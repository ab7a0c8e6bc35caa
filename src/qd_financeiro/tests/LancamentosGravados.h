// The ledger's entries as the tests compare them: one
// "debit>credit value status|description" line each, in the order written.
#pragma once

#include <fbapi.h>

#include <QString>
#include <QStringList>

inline const QString SqlLancamentosGravados = QStringLiteral(
    "select l.conta_deb_id, l.conta_cred_id, cast(l.valor as varchar(20)), coalesce(l.status, '-'), t.descricao "
    "from contas_contabeis_lanc l join contas_contabeis_trans t on (t.row_id = l.transacao_id) order by l.row_id");

inline QStringList TextoLancamentos(const QList<fb::Row>& Linhas) {
    QStringList l;
    for (const fb::Row& r : Linhas)
        l << QStringLiteral("%1>%2 %3 %4|%5")
                 .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString());
    return l;
}
