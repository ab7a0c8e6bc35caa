// Unit uGeracaoInventario: the automatic stock-inventory task the start-up
// queues on the background task runner. No automatic inventory exists yet:
// the task only says so in the log.
#pragma once

#include <uTasks.h>

#include <memory>

class TGeracaoInventarioTask : public TCustomTask {
public:
    // Worker thread: touches neither the database nor the user interface.
    void Execute() override;
};

// A new task with its completion handler set (a line in the log).
std::unique_ptr<TCustomTask> CriarTarefaInventario();
