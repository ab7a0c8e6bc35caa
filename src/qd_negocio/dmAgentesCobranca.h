// Unit dmAgentesCobranca: the collection agents (table AGENTES_COBRANCA)
// whose bank issues the company's boletos; so far the start-up's check that
// the agent chosen for boletos can print its bank's logo.
#pragma once

#include <uPergunta.h>

class TAgentesCobranca {
public:
    TAgentesCobranca() = delete;

    // When the company issues boletos through a registered agent: tells
    // Aviso ("Aviso", a warning) when the station's bank-logo folder is
    // missing or holds no logo ("001.png" or "001.bmp") for the agent's bank.
    // Never raises: an error is logged and the start-up goes on.
    static void VerificarConfiguracoesBoleto(const TPergunta& Aviso);
};
