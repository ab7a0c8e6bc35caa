#include <uAppCore.h>
#include <uTasks.h>

#include <QdTesting.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QObject>
#include <QScopeGuard>
#include <QSemaphore>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

namespace tst_uTasks_impl {

// A task whose work is given by the test.
class TTarefaTeste : public TCustomTask {
public:
    explicit TTarefaTeste(std::function<void(TTarefaTeste&)> Corpo = {}, bool* Liberada = nullptr)
        : Corpo(std::move(Corpo)), FLiberada(Liberada) {}
    ~TTarefaTeste() override {
        if (FLiberada) *FLiberada = true;
    }
    void Execute() override {
        ThreadDoExecute = QThread::currentThread();
        ++Execucoes;
        if (Corpo) Corpo(*this);
    }

    std::function<void(TTarefaTeste&)> Corpo;
    QThread* ThreadDoExecute = nullptr;
    std::atomic<int> Execucoes{0};

private:
    bool* FLiberada;
};

// Holds a task inside Execute until the test opens it; never waits forever.
class TPortao {
public:
    std::function<void(TTarefaTeste&)> Esperar() {
        return [this](TTarefaTeste&) {
            FDentro.release();
            if (!FAberto.tryAcquire(1, 10000)) throw Exception(QStringLiteral("gate never opened"));
        };
    }
    bool TarefaDentro() { return FDentro.tryAcquire(1, 10000); }
    void Abrir() { FAberto.release(); }

private:
    QSemaphore FDentro, FAberto;
};

// An exception that counts its live copies, to see when the task frees it.
class ERastreada : public EOperationError {
public:
    explicit ERastreada(const QString& Msg) : EOperationError(Msg) { ++Vivas; }
    ERastreada(const ERastreada& Outra) : EOperationError(Outra) { ++Vivas; }
    ~ERastreada() override { --Vivas; }
    QString ClassName() const override { return QStringLiteral("ERastreada"); }
    static inline std::atomic<int> Vivas{0};
};

// Captures what the runner shows in the exception box, for one test.
class TCapturaExcecoes {
public:
    TCapturaExcecoes() {
        SetExibirExcecaoTarefa([this](const Exception& E) { Mensagens << E.ClassName() + ": " + E.Message(); });
    }
    ~TCapturaExcecoes() { SetExibirExcecaoTarefa({}); }
    QStringList Mensagens;
};

}  // namespace tst_uTasks_impl

using namespace tst_uTasks_impl;

TEST(TCustomBackgroundTaskRunner, DoneTaskRunsOnItsOwnThreadAndReportsOnTheUiThread) {
    TBackgroundTaskRunner runner;
    QObject dono;
    auto tarefa = std::make_unique<TTarefaTeste>([](TTarefaTeste& T) {
        T.SetResult(42);
        T.SetResultJson(QJsonObject{{QStringLiteral("total"), 7}});
    });
    QThread* threadDoDone = nullptr;
    int erros = 0;
    tarefa->SetOnDone(&dono, [&](TCustomTask& Sender) {
        threadDoDone = QThread::currentThread();
        EXPECT_EQ(&Sender, tarefa.get());
    });
    tarefa->SetOnError(&dono, [&](TCustomTask&, const Exception&) { ++erros; });

    runner.Run(tarefa.get(), false);
    runner.WaitAll();

    EXPECT_EQ(tarefa->State(), 2);
    EXPECT_EQ(tarefa->Result(), QVariant(42));
    EXPECT_EQ(tarefa->ResultJson().value(QStringLiteral("total")).toInt(), 7);
    EXPECT_EQ(threadDoDone, qApp->thread());
    ASSERT_NE(tarefa->ThreadDoExecute, nullptr);
    EXPECT_NE(tarefa->ThreadDoExecute, qApp->thread());
    EXPECT_EQ(erros, 0);
    EXPECT_FALSE(tarefa->Error());
}

TEST(TCustomBackgroundTaskRunner, EachTaskGetsAThreadOfItsOwn) {
    // Each task waits for the other: run one after the other, both would time out.
    QSemaphore a, b;
    TBackgroundTaskRunner runner;
    TTarefaTeste primeira([&](TTarefaTeste&) {
        a.release();
        if (!b.tryAcquire(1, 10000)) throw Exception(QStringLiteral("alone"));
    });
    TTarefaTeste segunda([&](TTarefaTeste&) {
        b.release();
        if (!a.tryAcquire(1, 10000)) throw Exception(QStringLiteral("alone"));
    });
    runner.RunAll({&primeira, &segunda}, false);
    runner.WaitAll();
    EXPECT_EQ(primeira.State(), 2);
    EXPECT_EQ(segunda.State(), 2);
}

TEST(TCustomBackgroundTaskRunner, WhateverExecuteRaisesBecomesTheFailedStateAndReachesOnError) {
    struct {
        const char* Caso;
        std::function<void()> Levantar;
        QString Classe;
        QString Mensagem;
    } const casos[] = {
        {"project exception keeps its class", [] { throw EOperationError(QStringLiteral("sem estoque")); },
         QStringLiteral("EOperationError"), QStringLiteral("sem estoque")},
        {"standard exception keeps its text", [] { throw std::runtime_error("disk full"); },
         QStringLiteral("Exception"), QStringLiteral("disk full")},
        {"anything else still fails the task", [] { throw 42; }, QStringLiteral("Exception"),
         QStringLiteral("Unknown exception raised by a task")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TBackgroundTaskRunner runner;
        QObject dono;
        TTarefaTeste tarefa([&](TTarefaTeste&) { c.Levantar(); });
        QString recebido;
        const Exception* objeto = nullptr;
        int concluidas = 0;
        tarefa.SetOnDone(&dono, [&](TCustomTask&) { ++concluidas; });
        tarefa.SetOnError(&dono, [&](TCustomTask& Sender, const Exception& E) {
            EXPECT_EQ(&Sender, &tarefa);
            recebido = E.ClassName() + ": " + E.Message();
            objeto = &E;
        });

        runner.Run(&tarefa, false);
        runner.WaitAll();

        EXPECT_EQ(tarefa.State(), 4);
        EXPECT_EQ(recebido, c.Classe + ": " + c.Mensagem);
        EXPECT_EQ(concluidas, 0);
        ASSERT_TRUE(tarefa.Error());
        try {
            std::rethrow_exception(tarefa.Error());
        } catch (const Exception& e) {
            EXPECT_EQ(&e, objeto) << "OnError got a copy, not the task's Error";
        }
    }
}

TEST(TCustomBackgroundTaskRunner, ExceptionObjectLivesAsLongAsTheTask) {
    ASSERT_EQ(ERastreada::Vivas, 0);
    TBackgroundTaskRunner runner;
    QObject dono;
    auto mantida = std::make_unique<TTarefaTeste>([](TTarefaTeste&) { throw ERastreada(QStringLiteral("x")); });
    mantida->SetOnError(&dono, [](TCustomTask&, const Exception&) {});
    bool liberada = false;
    auto* solta = new TTarefaTeste([](TTarefaTeste&) { throw ERastreada(QStringLiteral("y")); }, &liberada);
    solta->SetOnError(&dono, [](TCustomTask&, const Exception&) {});

    runner.Run(mantida.get(), false);
    runner.Run(solta, true);
    runner.WaitAll();

    EXPECT_TRUE(liberada);
    EXPECT_EQ(ERastreada::Vivas, 1) << "the kept task still holds its Error";
    mantida.reset();
    EXPECT_EQ(ERastreada::Vivas, 0);
}

TEST(TCustomBackgroundTaskRunner, FailedTaskWithoutOnErrorGoesToTheExceptionBox) {
    TCapturaExcecoes caixa;
    TBackgroundTaskRunner runner;
    TTarefaTeste tarefa([](TTarefaTeste&) { throw EOperationError(QStringLiteral("Falha na consulta")); });
    runner.Run(&tarefa, false);
    runner.WaitAll();
    EXPECT_EQ(caixa.Mensagens, QStringList{QStringLiteral("EOperationError: Falha na consulta")});
}

TEST(TCustomBackgroundTaskRunner, HandlerThatRaisesIsReportedAndTheRunnerGoesOn) {
    TCapturaExcecoes caixa;
    TBackgroundTaskRunner runner;
    QObject dono;
    TTarefaTeste tarefa;
    tarefa.SetOnDone(&dono, [](TCustomTask&) { throw uAppCore::EValidationError(QStringLiteral("Valor inválido")); });
    runner.Run(&tarefa, false);
    runner.WaitAll();  // returns: the thread left the list although its handler raised
    EXPECT_EQ(caixa.Mensagens, QStringList{QStringLiteral("EValidationError: Valor inválido")});

    TTarefaTeste outra;
    runner.Run(&outra, false);
    runner.WaitAll();
    EXPECT_EQ(outra.State(), 2);
}

TEST(TCustomBackgroundTaskRunner, TaskWhoseOwnerIsGoneDeliversNothing) {
    struct {
        const char* Caso;
        bool Falha;
    } const casos[] = {{"done", false}, {"failed", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TCapturaExcecoes caixa;
        TBackgroundTaskRunner runner;
        TPortao portao;
        auto dono = std::make_unique<QObject>();
        bool liberada = false;
        int entregues = 0;
        auto* tarefa = new TTarefaTeste(
            [&, espera = portao.Esperar()](TTarefaTeste& T) {
                espera(T);
                if (c.Falha) throw EOperationError(QStringLiteral("x"));
            },
            &liberada);
        tarefa->SetOnDone(dono.get(), [&](TCustomTask&) { ++entregues; });
        tarefa->SetOnError(dono.get(), [&](TCustomTask&, const Exception&) { ++entregues; });

        runner.Run(tarefa, true);
        ASSERT_TRUE(portao.TarefaDentro());
        dono.reset();  // the form closes while its task runs
        portao.Abrir();
        runner.WaitAll();

        EXPECT_EQ(entregues, 0);
        EXPECT_TRUE(caixa.Mensagens.isEmpty());
        EXPECT_TRUE(liberada);
    }
}

TEST(TCustomBackgroundTaskRunner, RunRefusesARunningOrDoneTaskButRunsAFailedOneAgain) {
    const QString mensagem = QStringLiteral("Can't execute a started or finished Task");
    TBackgroundTaskRunner runner;
    TPortao portao;
    TTarefaTeste tarefa(portao.Esperar());
    runner.Run(&tarefa, false);
    ASSERT_TRUE(portao.TarefaDentro());
    EXPECT_TRUE(QdTeste::Lanca<EInvalidOperation>([&] { runner.Run(&tarefa, false); }, mensagem));
    portao.Abrir();
    runner.WaitAll();
    ASSERT_EQ(tarefa.State(), 2);
    EXPECT_TRUE(QdTeste::Lanca<EInvalidOperation>([&] { runner.Run(&tarefa, false); }, mensagem));
    EXPECT_EQ(tarefa.Execucoes.load(), 1);

    QObject dono;
    TTarefaTeste instavel([](TTarefaTeste& T) {
        if (T.Execucoes == 1) throw EOperationError(QStringLiteral("primeira vez"));
    });
    instavel.SetOnError(&dono, [](TCustomTask&, const Exception&) {});
    runner.Run(&instavel, false);
    runner.WaitAll();
    ASSERT_EQ(instavel.State(), 4);
    runner.Run(&instavel, false);
    runner.WaitAll();
    EXPECT_EQ(instavel.State(), 2);
    EXPECT_FALSE(instavel.Error()) << "the error of the earlier run was kept";
}

TEST(TCustomBackgroundTaskRunner, AfterTerminateAllRunRefusesWhileRunningTasksStillReport) {
    TBackgroundTaskRunner runner;
    TPortao portao;
    QObject dono;
    TTarefaTeste emCurso(portao.Esperar());
    int concluidas = 0;
    emCurso.SetOnDone(&dono, [&](TCustomTask&) { ++concluidas; });
    runner.Run(&emCurso, false);
    ASSERT_TRUE(portao.TarefaDentro());

    runner.TerminateAll();
    TTarefaTeste nova;
    EXPECT_TRUE(QdTeste::Lanca<EInvalidOperation>([&] { runner.Run(&nova, false); },
                                                  QStringLiteral("Can't run a task while is terminated")));
    portao.Abrir();
    runner.WaitAll();

    EXPECT_EQ(concluidas, 1);
    EXPECT_EQ(nova.State(), 0);
}

TEST(TCustomBackgroundTaskRunner, RunAllStopsAtTheFirstRefusal) {
    TBackgroundTaskRunner runner;
    TTarefaTeste concluida;
    runner.Run(&concluida, false);
    runner.WaitAll();
    ASSERT_EQ(concluida.State(), 2);

    TTarefaTeste antes, depois;
    EXPECT_THROW(runner.RunAll({&antes, &concluida, &depois}, false), EInvalidOperation);
    runner.WaitAll();
    EXPECT_EQ(antes.State(), 2);
    EXPECT_EQ(depois.State(), 0);
}

TEST(TCustomBackgroundTaskRunner, WaitAllFromAWorkerThreadIsRefused) {
    TBackgroundTaskRunner runner;
    TTarefaTeste tarefa([&](TTarefaTeste&) { runner.WaitAll(); });
    QString erro;
    QObject dono;
    tarefa.SetOnError(&dono, [&](TCustomTask&, const Exception& E) { erro = E.ClassName(); });
    runner.Run(&tarefa, false);
    runner.WaitAll();
    EXPECT_EQ(tarefa.State(), 4);
    EXPECT_EQ(erro, QStringLiteral("EInvalidOperation"));
}

TEST(GetBackgroundTaskRunner, SomenteSeExistirNeverCreatesTheRunner) {
    FinalizarTasks();
    auto fim = qScopeGuard([] { FinalizarTasks(); });
    EXPECT_EQ(GetBackgroundTaskRunner(true), nullptr);
    TBackgroundTaskRunner* criado = GetBackgroundTaskRunner();
    ASSERT_NE(criado, nullptr);
    EXPECT_EQ(GetBackgroundTaskRunner(), criado);
    EXPECT_EQ(GetBackgroundTaskRunner(true), criado);
}

TEST(FinalizarTasks, WaitsForTheRunningTasksOfTheProcessWideRunner) {
    FinalizarTasks();
    TPortao portao;
    bool liberada = false;
    auto* tarefa = new TTarefaTeste(portao.Esperar(), &liberada);
    GetBackgroundTaskRunner()->Run(tarefa, true);
    ASSERT_TRUE(portao.TarefaDentro());
    portao.Abrir();
    FinalizarTasks();
    EXPECT_TRUE(liberada);
    EXPECT_EQ(GetBackgroundTaskRunner(true), nullptr);
}

TEST(RegisterTaskClass, NamesAreLookedUpIgnoringCaseAndRegisteredOnce) {
    class TTarefaA : public TTarefaTeste {};
    class TTarefaB : public TTarefaTeste {};
    FinalizarTasks();
    auto fim = qScopeGuard([] { FinalizarTasks(); });
    EXPECT_EQ(CreateTaskByName(QStringLiteral("Estatisticas")), nullptr) << "before any registration";

    RegisterTaskClass<TTarefaA>(QStringLiteral("Estatisticas"));
    auto tarefa = CreateTaskByName(QStringLiteral("ESTATISTICAS"));
    EXPECT_NE(dynamic_cast<TTarefaA*>(tarefa.get()), nullptr);
    ASSERT_NE(tarefa, nullptr);
    EXPECT_EQ(tarefa->State(), 0);
    EXPECT_EQ(CreateTaskByName(QStringLiteral("Notificacoes")), nullptr);

    EXPECT_TRUE(QdTeste::Lanca<EStringListError>([] { RegisterTaskClass<TTarefaB>(QStringLiteral("estatisticas")); },
                                                 QStringLiteral("String list does not allow duplicates")));
    EXPECT_NE(dynamic_cast<TTarefaA*>(CreateTaskByName(QStringLiteral("Estatisticas")).get()), nullptr);
}
