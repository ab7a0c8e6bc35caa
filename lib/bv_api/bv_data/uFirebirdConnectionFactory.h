// Unit uFirebirdConnectionFactory: the pool of Firebird attachments that
// background work borrows from (never the user interface's connection), its
// clean-up thread and the factory the start-up creates.
#pragma once

#include "uFirebirdConnectionAdapter.h"

#include <System.h>

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <vector>

QD_DECLARE_EXCEPTION(EPoolConexoesError, Exception)

class IConnectionFactory {
public:
    virtual ~IConnectionFactory() = default;
    virtual IDatabaseConnectionPtr GetConnection() = 0;
};
using IConnectionFactoryPtr = std::shared_ptr<IConnectionFactory>;

class TConnectionPool;

// Closes connections nobody borrowed for IntervaloSeg seconds, waking every
// IntervaloSeg seconds; runs below normal priority.
class TCleanupThread : public QThread {
public:
    TCleanupThread(TConnectionPool& Pool, int IntervaloSeg) : IntervaloSeg(IntervaloSeg), Pool(Pool) {}
    const int IntervaloSeg;
    TConnectionPool& Pool;  // not owned; owns this thread

protected:
    void run() override;
};

class TConnectionPool {
public:
    // Starts the clean-up thread at once.
    TConnectionPool(int Tamanho, int IntervaloLimpezaSeg, int TimeoutMs);
    // Closes the pool and every idle connection. A connection still borrowed
    // stays usable and is closed when its borrower releases it.
    virtual ~TConnectionPool();
    TConnectionPool(const TConnectionPool&) = delete;
    TConnectionPool& operator=(const TConnectionPool&) = delete;

    // From any thread. The connection belongs to the calling thread until
    // the last copy of the handle is released, which gives it back (a
    // transaction left active is rolled back). Waits at most TimeoutMs for a
    // free one. EPoolConexoesError when closed or on time-out; a new
    // attachment that fails to open raises the database error and gives its
    // place back.
    IDatabaseConnectionPtr ObterConexao();
    // Stops the clean-up thread; every later ObterConexao fails.
    void Fechar();
    void Travar();
    void Destravar();
    // Borrowers that found every connection taken and wait for one now; lets
    // a test give one back only once a borrower waits for it.
    int Aguardando() const { return FAguardando; }

protected:
    // A new open connection that shares the pool's lock and semaphore (Sync).
    virtual std::shared_ptr<TFirebirdConnectionAdapter> CriarConexao() = 0;
    TPoolSyncPtr Sync() const { return FSync; }

private:
    friend class TCleanupThread;
    // Runs the clean-up loop on the clean-up thread until Fechar.
    void ExecutarLimpeza(int IntervaloSeg);
    // Takes, under the lock, the connections idle for IntervaloSeg seconds or more out of their slots.
    std::vector<std::shared_ptr<TFirebirdConnectionAdapter>> RetirarOciosas(int IntervaloSeg);
    static void Descartar(std::vector<std::shared_ptr<TFirebirdConnectionAdapter>> Conexoes);

    std::atomic<bool> Fechado{false};
    std::atomic<int> FAguardando{0};
    TPoolSyncPtr FSync;           // Trava and Semaforo, shared with the connections
    QWaitCondition EventoParada;  // waited on with Trava held
    bool FParar = false;          // under Trava
    std::vector<std::shared_ptr<TFirebirdConnectionAdapter>> Conexoes;  // the pool's own references; under Trava
    std::vector<bool> FReservado;  // slots whose connection is being opened; under Trava
    const int Tamanho;
    const int TimeoutMs;
    std::unique_ptr<TCleanupThread> CleanupThread;  // declared last: stopped before the rest goes
};

class TIBXConnectionPool : public TConnectionPool {
public:
    TIBXConnectionPool(const QString& Servidor, const QString& Banco, const QString& Usuario, const QString& Senha,
                       const QString& Charset, int Tamanho, int IntervaloLimpezaSeg, int TimeoutMs);

protected:
    std::shared_ptr<TFirebirdConnectionAdapter> CriarConexao() override;

private:
    QString Servidor, Banco, Usuario, Senha, Charset;
};

// The login comes from the caller (the station settings at start-up).
class TFirebirdConnectionFactory : public IConnectionFactory {
public:
    // A pool of 10 connections, closed after 10 s idle, waiting at most 10,000 ms.
    TFirebirdConnectionFactory(const QString& Servidor, const QString& Banco, const QString& Usuario,
                               const QString& Senha, const QString& Charset);
    IDatabaseConnectionPtr GetConnection() override;

private:
    std::unique_ptr<TIBXConnectionPool> Pool;
};
