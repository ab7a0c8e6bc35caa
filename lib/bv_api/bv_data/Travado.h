// A switch that holds while a block of work runs: handlers that would react to
// the block's own changes (a field's change writing back to the field) look
// at it and stay quiet.
#pragma once

// Runs Acao with Chave on and turns it off again however Acao ends.
template <class F>
void Travado(bool& Chave, F Acao) {
    Chave = true;
    try {
        Acao();
    } catch (...) {
        Chave = false;
        throw;
    }
    Chave = false;
}
