// Unit dmConnection: the attachment to the shared database, its default
// transaction, and sessions (units of work with a transaction of their own).
// Everything here belongs to the thread that created the connection.
#pragma once

#include <IBDatabase.h>

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class IConsulta;
using IConsultaPtr = std::shared_ptr<IConsulta>;
class TConnection;

// The database and transaction a query or business object binds to.
struct TDBContext {
    TIBDatabase* Database = nullptr;
    TIBTransaction* Transaction = nullptr;
    // Connection's Database1 and IBTransaction1; EInvalidOperation without Connection.
    static TDBContext Compartilhado();
};

class IConnectionSession {
public:
    virtual ~IConnectionSession() = default;
    virtual IConsultaPtr NovaConsulta() = 0;
    virtual IConsultaPtr CriarConsulta() = 0;
    virtual TIBDatabase& GetDatabase() = 0;
    virtual TIBTransaction& GetTransaction() = 0;
    virtual void StartTransactionComParametros(const QString& Params) = 0;  // one item per line
    virtual void StartTransaction() = 0;
    virtual void Commit() = 0;
    virtual void CommitRetaining() = 0;
    virtual void Rollback() = 0;
    virtual void RollbackRetaining() = 0;
    TDBContext Contexto() { return {&GetDatabase(), &GetTransaction()}; }
};
using IConnectionSessionPtr = std::shared_ptr<IConnectionSession>;

// Released while its transaction is active, a session rolls it back.
class TConnectionSession : public IConnectionSession {
public:
    // The default session: the connection's IBTransaction1.
    explicit TConnectionSession(TConnection& Connection);
    // A transaction of its own on the connection's Database1; empty Params:
    // "read_committed", "rec_version", "nowait", "no_auto_undo".
    static std::shared_ptr<TConnectionSession> CreateComParametros(TConnection& Connection, const QString& Params);
    ~TConnectionSession() override;
    TConnectionSession(const TConnectionSession&) = delete;
    TConnectionSession& operator=(const TConnectionSession&) = delete;

    IConsultaPtr NovaConsulta() override;
    IConsultaPtr CriarConsulta() override;
    TIBDatabase& GetDatabase() override;
    TIBTransaction& GetTransaction() override;
    void StartTransactionComParametros(const QString& Params) override;
    void StartTransaction() override;
    void Commit() override;
    void CommitRetaining() override;
    void Rollback() override;
    void RollbackRetaining() override;

private:
    TConnectionSession(TConnection& Connection, std::unique_ptr<TIBTransaction> Own);
    TConnection* FConnection;                         // not owned; outlives its sessions
    std::unique_ptr<TIBTransaction> FOwnTransaction;  // null for the default session
    TIBTransaction* FTransaction;                     // FOwnTransaction or the connection's IBTransaction1
};

class TConnection : public QObject {
    Q_OBJECT
public:
    explicit TConnection(QObject* Owner = nullptr);
    ~TConnection() override;  // disconnects (the shared transaction rolled back)

    // Declared in lifetime order: the transaction goes before the database.
    // IBTransaction1 is read-only: connecting drops "write" from its
    // parameters and adds "read". Whatever changes data does it in a session.
    TIBDatabase Database1;
    TIBTransaction IBTransaction1;

    void Conectar();
    // Attaching starts now, on a thread of its own; Conectar finishes it.
    void IniciarConexao();
    // The same with the parameters worked out on the attach's thread
    // (TIBDatabase::IniciarAbertura).
    void IniciarConexao(std::function<std::optional<fb::ConnectParams>()> Parametros);
    void Desconectar();
    TIBDatabase& GetDatabase();
    TIBTransaction& GetTransaction();
    // "server:path"; closes an open attachment first and does not reconnect.
    void SetDatabaseName(const QString& Value);
    // Identifiers must be plain names (EInvalidArgument otherwise); a value past
    // 32 bits raises EOperationError rather than wrapping.
    int ProximoValorGerador(const QString& Gerador, int Incremento);
    int MaiorValor(const QString& Campo, const QString& Tabela);  // 0 for an empty table
    IConnectionSessionPtr NovaSessao(const QString& Params = {});
    // Runs Leitura in a read-only session of its own, then commits it: a look
    // that changes nothing makes the engine force no write of the database's
    // header, which a read-write transaction's start does. Rolled back when
    // Leitura raises.
    void Ler(const std::function<void(IConnectionSession& Sessao)>& Leitura);
    IConnectionSessionPtr GetSessao();  // null while disconnected
    // A second attachment to Database with the form's transaction parameters,
    // connected; the login is the caller's (station settings).
    static std::unique_ptr<TConnection> CriarConexao(const QString& Database, const QString& Usuario,
                                                     const QString& Senha);
    TDBContext Contexto() { return {&Database1, &IBTransaction1}; }

    // Attachment login, kept as "user_name=" / "password=" lines of Database1.
    void SetLogin(const QString& Usuario, const QString& Senha);
    // Raises EInvalidOperation in builds with thread checks when called off
    // the thread that created the connection.
    void CheckThread() const;

private:
    void Database1AfterConnect();
    void Database1BeforeDisconnect();
    IConnectionSessionPtr Sessao;
};

// The process-wide connection; owned by the start-up module (or a test).
extern TConnection* Connection;
