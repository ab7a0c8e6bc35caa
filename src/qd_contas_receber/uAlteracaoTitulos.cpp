#include "uAlteracaoTitulos.h"

#include <IBSQL.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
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

// The table's name as the statement writes it; anything else is refused,
// as it would otherwise reach the SQL.
QString TabelaTitulos(const QString& Tabela) {
    const QString t = Tabela.toUpper();
    if (t != QLatin1String("CONTASRECEBER") && t != QLatin1String("CONTASPAGAR"))
        throw EArgumentoInvalido(QString::fromUtf8("Tabela de títulos inválida: %1").arg(Tabela));
    return t;
}

// The consoles' right to alter the table's titles, asked before any write.
void ExigirDireitoAlterar(const QString& Tabela) {
    ExigirDireitoNomeado(Tabela == QLatin1String("CONTASRECEBER") ? QStringLiteral("ALTERAR_CR")
                                                                  : QStringLiteral("ALTERAR_CP"),
                         &TPermissoes::PodeAcessar);
}

// "<column> = :NOVO_VALOR" and the value bound to it, checked against what
// the column holds.
QString Atribuicao(const TAlteracaoCampo& Alteracao, QVariant& Valor) {
    const auto Codigo = [&](const char* Coluna, const char* Nome, const QString& Validos) {
        const QString c = Alteracao.Valor.toString();
        if (c.size() != 1 || !Validos.contains(c))
            throw uAppCore::EValidationError(QString::fromUtf8("Valor inválido para o campo %1 dos títulos: \"%2\"")
                                                 .arg(QString::fromUtf8(Nome), c));
        Valor = c;
        return QString::fromLatin1(Coluna);
    };
    const auto Chave = [&](const char* Coluna, const char* Nome) {
        bool ok = false;
        const int n = Alteracao.Valor.toString().toInt(&ok);
        if (!ok || n <= 0)
            throw uAppCore::EValidationError(QString::fromUtf8("Valor inválido para o campo %1 dos títulos: \"%2\"")
                                                 .arg(QString::fromUtf8(Nome), Alteracao.Valor.toString()));
        Valor = n;
        return QString::fromLatin1(Coluna);
    };
    QString coluna;
    switch (Alteracao.Campo) {
        case TCampoTitulos::Situacao: coluna = Codigo("SITUACAO", "Situação", QStringLiteral("OEVPC12D34567")); break;
        case TCampoTitulos::Status: coluna = Codigo("STATUS", "Status", QStringLiteral("ABC")); break;
        case TCampoTitulos::Categoria: coluna = Chave("CATEGORIA_ID", "Categoria"); break;
        case TCampoTitulos::Prioridade: coluna = Codigo("PRIORIDADE", "Prioridade", QStringLiteral("0123456789")); break;
    }
    return coluna + QStringLiteral(" = :NOVO_VALOR");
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

void TAlteracaoTitulos::AlterarResultado(const QString& Tabela, const TztIBQuery& Consulta,
                                         const TAlteracaoCampo& Alteracao) {
    const QString tabela = TabelaTitulos(Tabela);
    QVariant valor;
    const QString atribuicao = Atribuicao(Alteracao, valor);
    ExigirDireitoAlterar(tabela);
    const QString onde = OndeResultado(tabela, Consulta);
    EmTransacao([&](TIBSQL& sql) {
        sql.SQL().SetText(QStringLiteral("UPDATE ") + tabela + QStringLiteral("\r\nSET ") + atribuicao +
                          (onde.isEmpty() ? QStringLiteral("\r\nWHERE") : QStringLiteral("\r\n") + onde +
                                                                             QStringLiteral(" AND")) +
                          QStringLiteral(" ACODEMPRESA = :EMPRESA_ALTERACAO"));
        sql.Params().AssignValues(const_cast<TztIBQuery&>(Consulta).Params());
        sql.ParamByName(QStringLiteral("NOVO_VALOR")).SetValue(valor);
        sql.ParamByName(QStringLiteral("EMPRESA_ALTERACAO")).SetAsString(CodigoEmpresaAtual());
        sql.ExecQuery();
    });
}

void TAlteracaoTitulos::AlterarMarcados(const QString& Tabela, const QList<int>& Ids,
                                        const TAlteracaoCampo& Alteracao) {
    const QString tabela = TabelaTitulos(Tabela);
    QVariant valor;
    const QString atribuicao = Atribuicao(Alteracao, valor);
    ExigirDireitoAlterar(tabela);
    EmTransacao([&](TIBSQL& sql) {
        sql.SQL().SetText(QStringLiteral("update ") + tabela + QStringLiteral("\r\nset ") + atribuicao +
                          QStringLiteral("\r\nwhere id = :id and acodempresa = :acodempresa"));
        for (const int id : Ids) {
            sql.ParamByName(QStringLiteral("NOVO_VALOR")).SetValue(valor);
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
