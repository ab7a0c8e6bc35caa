#include "uRelPlanoContas.h"

#include <dmConsulta.h>
#include <uEmpresaAtual.h>

QString SQLPlanoContas(const TFiltroPlanoContas& Filtro, QVariantMap& Parametros) {
    Parametros.clear();
    // The balances of the current company only; an account it never posted
    // to lists at zero.
    Parametros.insert(QStringLiteral("empresa"), DadosEmpresaAtual().Codigo);
    QString inicio = QStringLiteral("where ct.conta_mae_id is null");
    if (!Filtro.CodigosCICC.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < Filtro.CodigosCICC.size(); ++i) {
            marcas << QStringLiteral(":cicc%1").arg(i);
            Parametros.insert(QStringLiteral("cicc%1").arg(i), Filtro.CodigosCICC[i]);
        }
        inicio = QStringLiteral("where ct.codigo_cicc in (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    // The names are cast to one width on both sides of the union: each level
    // adds two blanks in front.
    // The balances joined once the tree is built: the tree's recursive part
    // cannot take an outer join.
    QString sql = QStringLiteral(
                      "with recursive ctas as (select ct.row_id, ct.codigo, cast(ct.nome as varchar(400)) nome, "
                      "ct.tipo, ct.classificacao, ct.invisivel, cast('  ' as varchar(255)) indent "
                      "from contas_contabeis ct "
                      "%1 union all select ctb.row_id, ctb.codigo, cast(t.indent || ctb.nome as varchar(400)), "
                      "ctb.tipo, ctb.classificacao, ctb.invisivel, "
                      "cast(t.indent || '  ' as varchar(255)) from contas_contabeis ctb inner join ctas t on "
                      "(ctb.conta_mae_id = t.row_id)) "
                      "select t.codigo, t.nome, coalesce(ccs.saldo_atual, 0) saldo_atual, t.tipo, t.classificacao "
                      "from ctas t left join contas_contabeis_saldos ccs on (ccs.conta_id = t.row_id and "
                      "ccs.codempresa = :empresa) where t.invisivel = 'F'")
                      .arg(inicio);
    const QString codigo = Filtro.Codigo.trimmed();
    if (!codigo.isEmpty()) {
        sql += QStringLiteral(" and t.codigo starting with :codigo");
        Parametros.insert(QStringLiteral("codigo"), codigo);
    }
    if (Filtro.SomenteComSaldo) sql += QStringLiteral(" and coalesce(ccs.saldo_atual, 0) <> 0");
    return sql + QStringLiteral(" order by t.codigo");
}

std::vector<TLinhaPlanoContas> LerPlanoContas(const TFiltroPlanoContas& Filtro) {
    QVariantMap parametros;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(SQLPlanoContas(Filtro, parametros));
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) q->ParamByName(it.key()).SetValue(*it);
    q->Open();
    std::vector<TLinhaPlanoContas> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        TFields& f = q->Fields();
        linhas.push_back({f[0].AsString(), f[1].AsString(), f[2].AsCurrency(), f[3].AsString().trimmed(),
                          f[4].AsString().trimmed()});
    }
    return linhas;
}
