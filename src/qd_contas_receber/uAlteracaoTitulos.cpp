#include "uAlteracaoTitulos.h"

#include <IBSQL.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <ztIBQuery.h>

#include <functional>

namespace uAlteracaoTitulos_impl {

void EmTransacao(const std::function<void(TIBSQL& Sql)>& Trabalho) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    try {
        TIBSQL sql;
        sql.SetDatabase(&sessao->GetDatabase());
        sql.SetTransaction(&sessao->GetTransaction());
        Trabalho(sql);
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}

}  // namespace uAlteracaoTitulos_impl

using namespace uAlteracaoTitulos_impl;

QString TAlteracaoTitulos::OndeResultado(const QString& Tabela, const TztIBQuery& Consulta) {
    if (Consulta.Condicoes.Count() == 0) return {};
    const QString id =
        Tabela.toUpper() == QLatin1String("CONTASRECEBER") ? QStringLiteral("CR.ID") : QStringLiteral("CP.ID");
    return QStringLiteral("WHERE ID IN (SELECT ") + id + QStringLiteral(" FROM ") + Consulta.Tabelas +
           QStringLiteral(" WHERE ") + Consulta.MontarWhere() + QStringLiteral(")");
}

void TAlteracaoTitulos::AlterarResultado(const QString& Tabela, const TztIBQuery& Consulta, const QString& Set,
                                         const QVariantMap& Valores) {
    const QString onde = OndeResultado(Tabela, Consulta);
    EmTransacao([&](TIBSQL& sql) {
        sql.SQL().SetText(QStringLiteral("UPDATE ") + Tabela + QStringLiteral("\r\nSET ") + Set +
                          (onde.isEmpty() ? QString() : QStringLiteral("\r\n") + onde));
        sql.Params().AssignValues(const_cast<TztIBQuery&>(Consulta).Params());
        for (auto v = Valores.cbegin(); v != Valores.cend(); ++v) sql.ParamByName(v.key()).SetValue(v.value());
        sql.ExecQuery();
    });
}

void TAlteracaoTitulos::AlterarMarcados(const QString& Tabela, const QList<int>& Ids, const QString& Set,
                                        const QVariantMap& Valores) {
    EmTransacao([&](TIBSQL& sql) {
        sql.SQL().SetText(QStringLiteral("update ") + Tabela + QStringLiteral("\r\nset ") + Set +
                          QStringLiteral("\r\nwhere id = :id and acodempresa = :acodempresa"));
        for (const int id : Ids) {
            for (auto v = Valores.cbegin(); v != Valores.cend(); ++v) sql.ParamByName(v.key()).SetValue(v.value());
            sql.ParamByName(QStringLiteral("id")).SetAsInteger(id);
            sql.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
            sql.ExecQuery();
        }
    });
}

void TAlteracaoTitulos::GravarPerfil(const QVariantMap& Perfil) {
    EmTransacao([&](TIBSQL& sql) {
        sql.SQL().SetText(QStringLiteral(
            "INSERT INTO PERFIL_CON_CP_CR (ID, DESCRICAO, CON_DATAINI, CON_DATAFIN, CUSTOM_PERIODO, CON_TIPO_DOC, "
            "TIPO_DOC, CON_STATUS, STATUS, CON_SITUACAO, SITUACAO, CON_PRIORIDADE, PRIORIDADE, TIPO_DATA) VALUES "
            "(GEN_ID(PERFIL_CON_IDGEN, 1), :DESCRICAO, :CON_DATAINI, :CON_DATAFIN, :CUSTOM_PERIODO, :CON_TIPO_DOC, "
            ":TIPO_DOC, :CON_STATUS, :STATUS, :CON_SITUACAO, :SITUACAO, :CON_PRIORIDADE, :PRIORIDADE, :TIPO_DATA)"));
        for (auto v = Perfil.cbegin(); v != Perfil.cend(); ++v) sql.ParamByName(v.key()).SetValue(v.value());
        sql.ExecQuery();
    });
}
