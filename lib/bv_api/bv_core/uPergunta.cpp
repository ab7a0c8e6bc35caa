#include "uPergunta.h"

#include <MessageHook.h>

int Perguntar(const TPergunta& Pergunta, const QString& Texto, const QString& Titulo, int Flags) {
    return Pergunta ? Pergunta(Texto, Titulo, Flags) : RespostaSemEscolha(Flags);
}
