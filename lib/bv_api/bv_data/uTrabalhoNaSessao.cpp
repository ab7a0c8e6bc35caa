#include "uTrabalhoNaSessao.h"

void GravarNaSessao(IConnectionSession* Sessao, const std::function<void()>& Escrever) {
    try {
        Escrever();
        if (Sessao) Sessao->CommitRetaining();
    } catch (...) {
        if (Sessao) Sessao->RollbackRetaining();
        throw;
    }
}

bool AplicarNaSessao(IConnectionSession* Sessao, const std::function<int()>& Aplicar) {
    try {
        if (Aplicar() != 0) {
            if (Sessao) Sessao->RollbackRetaining();
            return false;
        }
        if (Sessao) Sessao->CommitRetaining();
    } catch (...) {
        if (Sessao) Sessao->RollbackRetaining();
        throw;
    }
    return true;
}

void GravarEmTransacao(IConnectionSession& Sessao, const std::function<void()>& Trabalho) {
    Sessao.StartTransaction();
    try {
        Trabalho();
        Sessao.Commit();
    } catch (...) {
        Sessao.Rollback();
        throw;
    }
}
