/*
 * Supplies the pieces of a ledger report by account: the query, its parameters, the opening
 * balance and the step that carries the balance from line to line. ContaDoCodigo turns a typed
 * code into the ContaID that SQL and AtribuirParametros must both receive, with 0 meaning all
 * accounts. A running balance starts from SaldoAnterior and passes through Acumular for each row
 * in the query's order.
 */
#include "uLivroRazao.h"

#include <DateUtils.h>
#include <dmContasContabeis.h>
#include <dmEmpresas.h>
#include <uAppCore.h>

// "union all": two equal lines of one moment are two postings, not one.
QString TLivroRazao::SQL(int ContaID) {
    // Each launch is read twice, once from each side: 100 debited to account 5 and credited to 9
    // gives 5 a debit of 100 and 9 a credit of 100, each with the other as counterpart.
    QString sql = QStringLiteral(
        "with lan as (\n"
        "select t.dt_ocorrencia, l.conta_deb_id conta_id, l.conta_cred_id contra_partida_id,\n"
        "  t.descricao, l.valor vr_debito, cast(0 as numeric(15,2)) vr_credito\n"
        "from contas_contabeis_trans t\n"
        "  inner join contas_contabeis_lanc l on (t.row_id = l.transacao_id)\n"
        "where l.codempresa = :empresa and t.dt_ocorrencia between :dt_ini and :dt_fin\n"
        "union all\n"
        "select t.dt_ocorrencia, l.conta_cred_id, l.conta_deb_id, t.descricao, cast(0 as numeric(15,2)), l.valor\n"
        "from contas_contabeis_trans t\n"
        "  inner join contas_contabeis_lanc l on (t.row_id = l.transacao_id)\n"
        "where l.codempresa = :empresa and t.dt_ocorrencia between :dt_ini and :dt_fin\n"
        ")\n"
        "select cast(lan.dt_ocorrencia as date) dt_ocorrencia, ctas1.row_id conta_id, ctas1.codigo, ctas1.nome,\n"
        "  ctas1.tipo, ctas2.codigo contra_partida, ctas2.nome nome_contra_partida, lan.descricao,\n"
        "  sum(lan.vr_debito) vr_debito, sum(lan.vr_credito) vr_credito\n"
        "from lan\n"
        "  inner join contas_contabeis ctas1 on (lan.conta_id = ctas1.row_id)\n"
        "  inner join contas_contabeis ctas2 on (lan.contra_partida_id = ctas2.row_id)\n");
    if (ContaID != 0) sql += QStringLiteral("where lan.conta_id = :conta_id\n");
    // Postings of one day with the same accounts and description merge into one line, so two of
    // 100 show as 200. Sorting by account code first keeps each account's lines together.
    sql += QStringLiteral("group by 1, 2, 3, 4, 5, 6, 7, 8\norder by 3, 1, 6, 8");
    return sql;
}

void TLivroRazao::AtribuirParametros(TParams& Params, TDateTime DataIni, TDateTime DataFim, int ContaID) {
    Params.ParamByName(QStringLiteral("empresa")).SetAsInteger(CodigoEmpresaAtual().trimmed().toInt());
    Params.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(DataIni));
    // dt_ocorrencia carries a time, so the period must run to the last moment of its final day.
    Params.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DataFim));
    // The placeholder exists only when SQL was built with a nonzero ContaID.
    if (ContaID != 0) Params.ParamByName(QStringLiteral("conta_id")).SetAsInteger(ContaID);
}

Currency TLivroRazao::SaldoAnterior(int ContaID, TDateTime DataIni) {
    // The balance of the day before, so that the first day's postings are not counted twice.
    return TContasContabeis::ObterSaldoPorID(ContaID, DateOf(DataIni) - 1);
}

Currency TLivroRazao::Acumular(Currency Saldo, const QString& Tipo, Currency Debito, Currency Credito) {
    // From 100, a debit of 30 and a credit of 10 give 120 for type "D" and 80 for any other type.
    return Tipo.trimmed() == QLatin1String("D") ? Saldo + Debito - Credito : Saldo - Debito + Credito;
}

int TLivroRazao::ContaDoCodigo(const QString& Codigo) {
    const QString c = Codigo.trimmed();
    if (c.isEmpty()) return 0;
    const int id = TContasContabeis::ObterRowID(c);
    // An unknown code must fail here, since returning 0 would list all accounts.
    if (id <= 0) throw uAppCore::EValidationError(QString::fromUtf8("Conta inválida"));
    return id;
}
