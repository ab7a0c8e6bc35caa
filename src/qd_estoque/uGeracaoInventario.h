// Unit uGeracaoInventario: the two inventory jobs of the background task
// runner, each on a connection and transaction of its own: the monthly
// automatic inventory the start-up queues, and the SPED block H import.
// Both leave a JSON result with "cod_res" ("000" success, "001" error, "002"
// nothing to do) and "msg", and end with a user notification.
#pragma once

#include "dmInventario.h"

#include <uTasks.h>

#include <memory>

class TGeracaoInventarioTask : public TCustomTask {
public:
    // Reads the shared database's location and login and the current company
    // now, on the user-interface thread: the worker never touches them.
    TGeracaoInventarioTask();
    // A new task whose completion handler is TarefaConcluida.
    static std::unique_ptr<TGeracaoInventarioTask> Criar();

    void Execute() override;
    // User-interface thread: "NTF_INV_002" for user 0 when an inventory was made.
    static void TarefaConcluida(TCustomTask& Sender);

private:
    TContextoImportacaoSped FContexto;
};

// What the start-up queues: TGeracaoInventarioTask::Criar().
std::unique_ptr<TCustomTask> CriarTarefaInventario();

class TImportacaoInventarioTask : public TCustomTask {
public:
    // Reads the context now (TContextoImportacaoSped::Atual).
    explicit TImportacaoInventarioTask(const QString& Arquivo);
    void Execute() override;
    // User-interface thread: "NTF_INV_003" for the user who started it.
    static void TarefaConcluida(TCustomTask& Sender);

    // The database's refusal of an unknown product told as such; any other
    // message as it came.
    static QString MensagemErro(const QString& Mensagem);

private:
    QString FArquivo;
    TContextoImportacaoSped FContexto;
};
