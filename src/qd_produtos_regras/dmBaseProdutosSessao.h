// The product object's class operations that run in a session of their own.
#pragma once

#include <dmConnection.h>

#include <QString>

#include <type_traits>

namespace dmBaseProdutos_sessao {

// Runs Acao in a new session (Parametros: its transaction's, one per line;
// empty, the default ones), committed, or rolled back and raised.
template <class F>
auto NaSessaoPropria(F&& Acao, const QString& Parametros = {}) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    if (Parametros.isEmpty())
        sessao->StartTransaction();
    else
        sessao->StartTransactionComParametros(Parametros);
    try {
        if constexpr (std::is_void_v<decltype(Acao(*sessao))>) {
            Acao(*sessao);
            sessao->Commit();
        } else {
            auto resultado = Acao(*sessao);
            sessao->Commit();
            return resultado;
        }
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}

}  // namespace dmBaseProdutos_sessao
