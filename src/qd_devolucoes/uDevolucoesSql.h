// Unit uDevolucoesSql: the statement helpers the units of this library share.
#pragma once

#include <IBSQL.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmUsuarios.h>

#include <memory>

namespace uDevolucoesSql {

// A statement on the context's database and transaction; the shared
// connection's when the context is empty.
inline std::unique_ptr<TIBSQL> Comando(TDBContext Ctx, const QString& Sql) {
    if (!Ctx.Database) Ctx = TDBContext::Compartilhado();
    auto c = std::make_unique<TIBSQL>();
    c->SetDatabase(Ctx.Database);
    c->SetTransaction(Ctx.Transaction);
    c->SQL().SetText(Sql);
    return c;
}

// -1 stands for the logged-on user (0 when nobody is).
inline int Usuario(int UsuarioId) {
    if (UsuarioId != -1) return UsuarioId;
    return UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : 0;
}

inline TDBContext Contexto(TDBContext Ctx) { return Ctx.Database ? Ctx : TDBContext::Compartilhado(); }

}  // namespace uDevolucoesSql
