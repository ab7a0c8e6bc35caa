// Unit uCaixaNotificacoes: the user's notification inbox as the inbox window
// reads and changes it: the rows of USUARIOS_NOTIFICACOES in a transaction of
// the inbox's own, a row marked read or deleted written back by key.
#pragma once

#include <DBClient.h>
#include <IBDatabase.h>
#include <Provider.h>
#include <ztIBQuery.h>

#include <functional>

class TCaixaNotificacoes {
public:
    TCaixaNotificacoes();
    TCaixaNotificacoes(const TCaixaNotificacoes&) = delete;
    TCaixaNotificacoes& operator=(const TCaixaNotificacoes&) = delete;

    // The inbox's rows of Banco (the process-wide connection's database): the
    // columns and table of Consulta() set, its conditions the caller's.
    void Conectar(TIBDatabase& Banco);

    TIBTransaction& Transacao() { return trsNotificacoes; }
    TztIBQuery& Consulta() { return qryNotificacoes; }
    // What the window's client dataset reads through.
    TDataSetProvider& Provedor() { return dspNotificacoes; }

    // Makes Alteracao's change to Caixa (a client dataset on Provedor()),
    // applies it and commits, in the inbox's transaction. A row the database
    // refuses (Caixa's OnReconcileError says why) rolls it back and gives
    // false; any other failure rolls it back and is raised again.
    bool Gravar(TClientDataSet& Caixa, const std::function<void()>& Alteracao);

private:
    TIBTransaction trsNotificacoes;
    TztIBQuery qryNotificacoes;
    TDataSetProvider dspNotificacoes{qryNotificacoes};
};
