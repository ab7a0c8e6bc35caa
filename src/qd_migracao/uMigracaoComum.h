// What every step of the migration writes with: statements on a session's
// transaction and the commit-or-roll-back frame. Internal to the library.
#pragma once

#include <IBSQL.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uEmpresaAtual.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <type_traits>

namespace Migracao {

// A statement of Sessao's transaction, its text the lines joined.
inline std::unique_ptr<TIBSQL> Comando(IConnectionSession& Sessao, const QStringList& Linhas) {
    auto sql = std::make_unique<TIBSQL>();
    sql->SetDatabase(&Sessao.GetDatabase());
    sql->SetTransaction(&Sessao.GetTransaction());
    for (const QString& l : Linhas) sql->SQL().Add(l);
    return sql;
}

inline void Rodar(IConnectionSession& Sessao, const QStringList& Linhas) { Comando(Sessao, Linhas)->ExecQuery(); }

inline bool TemLinha(IConnectionSession& Sessao, const QString& Sql) {
    auto q = Comando(Sessao, {Sql});
    q->ExecQuery();
    return !q->Eof();
}

// Runs Trabalho in Sessao and commits; on an error rolls back and raises it again.
template <typename F>
auto NaSessao(IConnectionSession& Sessao, F&& Trabalho) {
    try {
        if constexpr (std::is_void_v<decltype(Trabalho())>) {
            Trabalho();
            Sessao.Commit();
        } else {
            auto r = Trabalho();
            Sessao.Commit();
            return r;
        }
    } catch (...) {
        Sessao.Rollback();
        throw;
    }
}

// A column's null, read from a row (an empty variant) or kept in a parameter.
inline bool Nulo(const QVariant& V) { return !V.isValid() || V.isNull(); }
inline bool Nulo(const TParam& C) { return C.IsNull() || Nulo(C.Value()); }

inline QVariant Campo(const TIBSQL& Linha, const char* Nome) { return Linha.FieldByName(QLatin1String(Nome)).Value(); }

// A field's value, or Padrao where the row holds null.
inline QVariant ValorOuPadrao(const TParam& Campo, const QVariant& Padrao) { return Nulo(Campo) ? Padrao : Campo.Value(); }

// The state of the company in use: the companies object once it holds a
// row (the companies step refreshes it), else the copy the lower layers read.
inline QString UFEmpresaAtual() {
    if (EmpresaAtual && !EmpresaAtual->GetCodigo().isNull()) return EmpresaAtual->GetUF();
    return DadosEmpresaAtual().UF;
}

// The named parameters set to null.
inline void Nulos(TParams& Destino, std::initializer_list<const char*> Nomes) {
    for (const char* n : Nomes) Destino.ParamByName(QLatin1String(n)).Clear();
}

// An upsert as lines: the first line, the column lines, "values", the same
// lines with each name as a parameter, and the matching line.
inline QStringList Upsert(const QString& Primeira, const QStringList& Colunas, const QString& Matching) {
    static const QRegularExpression nome(QStringLiteral("([a-z][a-z0-9_]*)"));
    QStringList linhas{Primeira};
    linhas << Colunas << QStringLiteral("values");
    for (QString c : Colunas) linhas << c.replace(nome, QStringLiteral(":\\1"));
    linhas << Matching;
    return linhas;
}

// What a card or electronic payment of a note or an order was authorised
// with: a refund or a dispute names it to the acquirer.
inline QStringList ColunasPagamentoEletronico() {
    return {QStringLiteral("nsu"),         QStringLiteral("num_aut"),          QStringLiteral("rede_adq"),
            QStringLiteral("nome_cartao"), QStringLiteral("qtd_parc"),         QStringLiteral("dono_cartao"),
            QStringLiteral("dig_ini_cartao"), QStringLiteral("dig_fin_cartao"), QStringLiteral("data_expiracao"),
            QStringLiteral("id_vinculacao_vfpe"), QStringLiteral("nsu_vfpe"), QStringLiteral("num_aut_validador")};
}

}  // namespace Migracao
