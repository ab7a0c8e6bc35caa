// Unit uPergunta: how a business object asks its caller a question or tells it
// something. Objects below the screens never show a box themselves: a batch
// (an emission, a start-up check, a background task) would block on it. The
// screen that calls an object gives the function that shows the box; without
// one, the question takes the answer a box nobody can press gives.
#pragma once

#include <MessageHook.h>
#include <QString>

#include <functional>

// Texto, Titulo and Flags as MessageBox takes them (MB_* of MessageHook.h);
// the answer is an ID* of the same header. A screen passes MessageBox itself.
using TPergunta = std::function<int(const QString& Texto, const QString& Titulo, int Flags)>;

// Asks Pergunta, or, when nobody gave one, answers RespostaSemEscolha(Flags):
// No, Cancel, else OK, as the old program's box did with nobody to answer it.
int Perguntar(const TPergunta& Pergunta, const QString& Texto, const QString& Titulo, int Flags);
