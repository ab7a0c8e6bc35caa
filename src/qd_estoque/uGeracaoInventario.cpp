#include "uGeracaoInventario.h"

#include <uAppCore.h>

void TGeracaoInventarioTask::Execute() {
    if (ILoggerPtr Log = GetLogger()) Log->Debug(QStringLiteral("No automatic inventory is configured"));
}

std::unique_ptr<TCustomTask> CriarTarefaInventario() {
    auto Tarefa = std::make_unique<TGeracaoInventarioTask>();
    Tarefa->SetOnDone(nullptr, [](TCustomTask&) {
        if (ILoggerPtr Log = GetLogger()) Log->Debug(QStringLiteral("Automatic inventory task ended"));
    });
    return Tarefa;
}
