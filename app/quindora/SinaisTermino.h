// SIGINT and SIGTERM end the program in order: the database detached, the
// log written. The handler is installed first thing, before the first
// attachment, and it only records the request, so a signal is never lost to
// a moment when nobody listens: start-up steps ask TerminoPedido, the main
// loop is woken.
#pragma once

#include <functional>

class QObject;

void InstalarSinaisTermino();
// True once SIGINT or SIGTERM has arrived.
bool TerminoPedido();
// Runs Acao on Contexto's thread, from its event loop, when a signal arrives,
// at once when one already has. The watcher belongs to Contexto.
void AoPedirTermino(QObject* Contexto, std::function<void()> Acao);
