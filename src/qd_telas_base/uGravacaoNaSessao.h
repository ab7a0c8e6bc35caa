// Unit uGravacaoNaSessao: a screen's write in its session's transaction (the
// rules' uTrabalhoNaSessao), with the choice of showing a rollback that fails
// as well while the first error goes on.
#pragma once

#include <dmConnection.h>
#include <uTrabalhoNaSessao.h>

#include <functional>

// A rollback that fails as well: raised in place of the first error
// (Propagar), or shown while the first error goes on (Mostrar).
enum class TFalhaDesfazer { Propagar, Mostrar };

// GravarNaSessao of uTrabalhoNaSessao, the failed rollback as Falha says.
void GravarNaSessao(IConnectionSession* Sessao, const std::function<void()>& Escrever, TFalhaDesfazer Falha);
