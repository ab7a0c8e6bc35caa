#include "uFirebirdConnectionFactory.h"

#include <DateUtils.h>
#include <SysUtils.h>

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QMutexLocker>

// The debug output of the old program: silent unless enabled
// (QT_LOGGING_RULES="qd.poolconexoes*.debug=true").
Q_LOGGING_CATEGORY(LogFirebirdConnectionFactory, "qd.poolconexoes", QtInfoMsg)

namespace uFirebirdConnectionFactory_impl {

// Gives a borrowed connection back when the borrower's last handle goes.
struct TDevolucao {
    std::shared_ptr<TFirebirdConnectionAdapter> Conexao;
    void operator()(IDatabaseConnection*) {
        Conexao->EncerrarTransacao();
        Conexao->Release();
        Conexao.reset();  // the last reference when the pool dropped it meanwhile
    }
};

}  // namespace uFirebirdConnectionFactory_impl

// ---- TCleanupThread -------------------------------------------------------------------------

void TCleanupThread::run() { Pool.ExecutarLimpeza(IntervaloSeg); }

// ---- TConnectionPool ------------------------------------------------------------------------

TConnectionPool::TConnectionPool(int Tamanho, int IntervaloLimpezaSeg, int TimeoutMs)
    : FSync(std::make_shared<TPoolSync>(Tamanho)),
      Conexoes(std::size_t(Tamanho)),
      FReservado(std::size_t(Tamanho)),
      Tamanho(Tamanho),
      TimeoutMs(TimeoutMs),
      CleanupThread(std::make_unique<TCleanupThread>(*this, IntervaloLimpezaSeg)) {
    CleanupThread->start(QThread::LowPriority);
}

TConnectionPool::~TConnectionPool() {
    if (!Fechado) Fechar();
    CleanupThread->wait();  // Fechar waits 5 s at most; a pass still closing connections must end first
    std::vector<std::shared_ptr<TFirebirdConnectionAdapter>> conexoes;
    {
        QMutexLocker trava(&FSync->Trava);
        conexoes.swap(Conexoes);
    }
    Descartar(std::move(conexoes));
}

IDatabaseConnectionPtr TConnectionPool::ObterConexao() {
    if (Fechado)
        throw EPoolConexoesError(QStringLiteral("Não é possível obter uma conexão: O Pool de conexões está fechado"));
    if (!FSync->Semaforo.tryAcquire()) {
        ++FAguardando;
        const bool obteve = FSync->Semaforo.tryAcquire(1, TimeoutMs);
        --FAguardando;
        if (!obteve) throw EPoolConexoesError(QStringLiteral("Estourado o tempo limite para obter uma conexão"));
    }

    std::shared_ptr<TFirebirdConnectionAdapter> conexao;
    int vaga = -1;
    {
        QMutexLocker trava(&FSync->Trava);
        for (int i = 0; i < Tamanho && vaga < 0; ++i) {
            if (FReservado[i]) continue;
            if (!Conexoes[i] || Conexoes[i]->GetRefCount() == 1) vaga = i;
        }
        Assert(vaga >= 0, QStringLiteral("TConnectionPool: a semaphore count without a free slot"));
        if (Conexoes[vaga]) {
            conexao = Conexoes[vaga];
            conexao->AddRef();
        } else {
            FReservado[vaga] = true;
        }
    }
    if (!conexao) {
        // Opened outside the lock, so borrowers giving connections back are not held up by the attach.
        try {
            conexao = CriarConexao();
        } catch (...) {
            {
                QMutexLocker trava(&FSync->Trava);
                FReservado[vaga] = false;
            }
            FSync->Semaforo.release();  // otherwise the pool would shrink for good
            throw;
        }
        QMutexLocker trava(&FSync->Trava);
        FReservado[vaga] = false;
        Conexoes[vaga] = conexao;
        conexao->AddRef();  // the pool's reference
        conexao->AddRef();  // the borrower's
    }
    conexao->Adotar();
    return IDatabaseConnectionPtr(conexao.get(), uFirebirdConnectionFactory_impl::TDevolucao{conexao});
}

void TConnectionPool::Fechar() {
    CleanupThread->requestInterruption();
    {
        QMutexLocker trava(&FSync->Trava);
        FParar = true;
        EventoParada.wakeAll();
    }
    CleanupThread->wait(5000);
    Fechado = true;
}

void TConnectionPool::Travar() { FSync->Trava.lock(); }

void TConnectionPool::Destravar() { FSync->Trava.unlock(); }

void TConnectionPool::ExecutarLimpeza(int IntervaloSeg) {
    for (;;) {
        {
            QMutexLocker trava(&FSync->Trava);
            QDeadlineTimer prazo(qint64(IntervaloSeg) * 1000);
            while (!FParar && !prazo.hasExpired()) EventoParada.wait(&FSync->Trava, prazo);
            if (FParar || QThread::currentThread()->isInterruptionRequested()) return;
        }
        Descartar(RetirarOciosas(IntervaloSeg));
    }
}

std::vector<std::shared_ptr<TFirebirdConnectionAdapter>> TConnectionPool::RetirarOciosas(int IntervaloSeg) {
    std::vector<std::shared_ptr<TFirebirdConnectionAdapter>> ociosas;
    QMutexLocker trava(&FSync->Trava);
    const TDateTime agora = Now();
    for (auto& conexao : Conexoes) {
        if (conexao && conexao->GetRefCount() == 1 && SecondsBetween(agora, conexao->GetUltimoUso()) >= IntervaloSeg)
            ociosas.push_back(std::move(conexao));
    }
    return ociosas;
}

// Drops the pool's reference to connections already out of their slots:
// idle ones are closed here, outside the lock; borrowed ones when their
// borrower lets go.
void TConnectionPool::Descartar(std::vector<std::shared_ptr<TFirebirdConnectionAdapter>> Conexoes) {
    for (auto& conexao : Conexoes) {
        if (!conexao) continue;
        conexao->Release();
        conexao.reset();
    }
}

// ---- TIBXConnectionPool ---------------------------------------------------------------------

TIBXConnectionPool::TIBXConnectionPool(const QString& Servidor, const QString& Banco, const QString& Usuario,
                                       const QString& Senha, const QString& Charset, int Tamanho,
                                       int IntervaloLimpezaSeg, int TimeoutMs)
    : TConnectionPool(Tamanho, IntervaloLimpezaSeg, TimeoutMs),
      Servidor(Servidor),
      Banco(Banco),
      Usuario(Usuario),
      Senha(Senha),
      Charset(Charset) {}

std::shared_ptr<TFirebirdConnectionAdapter> TIBXConnectionPool::CriarConexao() {
    qCDebug(LogFirebirdConnectionFactory).noquote()
        << QStringLiteral("Creating a new connection to ") + QStringLiteral("%1:%2...").arg(Servidor, Banco);
    auto conexao = std::make_shared<TFirebirdConnectionAdapter>(Servidor, Banco, Usuario, Senha, Charset, Sync());
    qCDebug(LogFirebirdConnectionFactory) << "Connection created successfully";
    return conexao;
}

// ---- TFirebirdConnectionFactory -------------------------------------------------------------

TFirebirdConnectionFactory::TFirebirdConnectionFactory(const QString& Servidor, const QString& Banco,
                                                       const QString& Usuario, const QString& Senha,
                                                       const QString& Charset)
    : Pool(std::make_unique<TIBXConnectionPool>(Servidor, Banco, Usuario, Senha, Charset, 10, 10, 10000)) {}

IDatabaseConnectionPtr TFirebirdConnectionFactory::GetConnection() { return Pool->ObterConexao(); }
