// Unit uTrabalhoNaSessao: a write in a session's transaction, committed with
// the transaction kept open for the next one and rolled back (kept open too)
// when anything in it fails; or a write in a transaction of its own, started
// and ended around it. Rules and screens end their writes through these; the
// screens' variant that shows a failed rollback is qd_telas_base's
// uGravacaoNaSessao.
#pragma once

#include "dmConnection.h"

#include <functional>

// Escrever, then CommitRetaining. What Escrever or the commit raises rolls the
// work back (RollbackRetaining) and goes on to the caller. Without a session,
// Escrever alone.
void GravarNaSessao(IConnectionSession* Sessao, const std::function<void()>& Escrever);

// The same for a cached-updates apply: Aplicar gives the count of rows the
// database refused; any refused rolls the work back and gives false, none
// commits and gives true.
bool AplicarNaSessao(IConnectionSession* Sessao, const std::function<int()>& Aplicar);

// StartTransaction, Trabalho, Commit; what Trabalho or the commit raises rolls
// the transaction back (Rollback) and goes on to the caller.
void GravarEmTransacao(IConnectionSession& Sessao, const std::function<void()>& Trabalho);
