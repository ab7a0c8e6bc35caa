#include "uGravacaoNaSessao.h"

#include <Guard.h>

namespace uGravacaoNaSessao_impl {

void Desfazer(IConnectionSession& Sessao, TFalhaDesfazer Falha) {
    if (Falha == TFalhaDesfazer::Mostrar)
        Guard([&Sessao] { Sessao.RollbackRetaining(); });
    else
        Sessao.RollbackRetaining();
}

}  // namespace uGravacaoNaSessao_impl

void GravarNaSessao(IConnectionSession* Sessao, const std::function<void()>& Escrever, TFalhaDesfazer Falha) {
    try {
        Escrever();
        if (Sessao) Sessao->CommitRetaining();
    } catch (...) {
        if (Sessao) uGravacaoNaSessao_impl::Desfazer(*Sessao, Falha);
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
