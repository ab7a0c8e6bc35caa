#include "uGravacaoNaSessao.h"

#include <Guard.h>

void GravarNaSessao(IConnectionSession* Sessao, const std::function<void()>& Escrever, TFalhaDesfazer Falha) {
    if (Falha == TFalhaDesfazer::Propagar) {
        GravarNaSessao(Sessao, Escrever);
        return;
    }
    try {
        Escrever();
        if (Sessao) Sessao->CommitRetaining();
    } catch (...) {
        if (Sessao) Guard([Sessao] { Sessao->RollbackRetaining(); });
        throw;
    }
}
