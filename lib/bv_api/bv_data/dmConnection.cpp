#include "dmConnection.h"

#include "dmConsulta.h"

#include <uAppCore.h>
#include <uAppCoreLogger.h>

#include <QRegularExpression>
#include <QThread>

#include <limits>

TConnection* Connection = nullptr;

namespace dmConnection_impl {

// A session's rollback then marks its transaction dead instead of backing
// its changes out, which Firebird 3 can leave half done (see dmSequencias).
// Kept as a list, so each session shares its lines instead of adding them
// one by one: a session is made for every number a station takes.
const TStringList& ParametrosPadrao() {
    static const TStringList padrao(QStringList{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                                QStringLiteral("nowait"), QStringLiteral("no_auto_undo")});
    return padrao;
}

void PreencherParametros(TStrings& Destino, const QString& Params) {
    Destino.BeginUpdate();
    if (Params.trimmed().isEmpty()) {
        Destino = ParametrosPadrao();
    } else {
        Destino.Clear();
        Destino.SetText(Params);
    }
    Destino.EndUpdate();
}

// The shared transaction only reads, whatever the station's parameters say:
// writes go through sessions. Read-write and open for the whole run, it held
// back garbage collection on every row the program touched, which made the
// engine keep rolled-back counter increments far more often (see dmSequencias).
void SomenteLeitura(TStrings& Params) {
    const auto nome = [](const QString& Item) {
        QString n = Item.trimmed().toLower();
        return n.startsWith(QLatin1String("isc_tpb_")) ? n.mid(8) : n;
    };
    Params.BeginUpdate();
    bool leitura = false;
    for (int i = Params.Count() - 1; i >= 0; --i) {
        const QString n = nome(Params[i]);
        if (n == QLatin1String("write")) Params.Delete(i);
        leitura = leitura || n == QLatin1String("read");
    }
    if (!leitura) Params.Add(QStringLiteral("read"));
    Params.EndUpdate();
}

// Names spliced into statement text come from code; this keeps it that way.
QString Identificador(const QString& Nome) {
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!valido.match(Nome).hasMatch())
        throw EInvalidArgument(QStringLiteral("Not a plain SQL identifier: \"%1\"").arg(Nome));
    return Nome.toUpper();
}

qint64 PrimeiraColuna(TConnection& Conexao, const QString& Sql) {
    auto q = std::make_shared<TConsulta>(nullptr, Conexao.Contexto());
    q->GetSQL().SetText(Sql);
    q->Open();
    const TField& campo = q->Fields()[0];
    const qint64 valor = campo.IsNull() ? 0 : campo.AsLargeInt();
    q->Close();
    return valor;
}

int Para32Bits(qint64 Valor, const QString& Origem) {
    if (Valor < std::numeric_limits<qint32>::min() || Valor > std::numeric_limits<qint32>::max())
        throw EOperationError(QStringLiteral("%1 returned %2, beyond the 32-bit range").arg(Origem).arg(Valor));
    return int(Valor);
}

}  // namespace dmConnection_impl

TDBContext TDBContext::Compartilhado() {
    if (!Connection) throw EInvalidOperation(QStringLiteral("The process-wide Connection does not exist"));
    return Connection->Contexto();
}

// ---------------------------------------------------------------------------------------------------------------
TConnectionSession::TConnectionSession(TConnection& Connection)
    : FConnection(&Connection), FTransaction(&Connection.IBTransaction1) {}

TConnectionSession::TConnectionSession(TConnection& Connection, std::unique_ptr<TIBTransaction> Own)
    : FConnection(&Connection), FOwnTransaction(std::move(Own)), FTransaction(FOwnTransaction.get()) {}

std::shared_ptr<TConnectionSession> TConnectionSession::CreateComParametros(TConnection& Connection,
                                                                            const QString& Params) {
    auto tra = std::make_unique<TIBTransaction>();
    tra->SetDefaultDatabase(&Connection.Database1);
    dmConnection_impl::PreencherParametros(tra->Params(), Params);
    return std::shared_ptr<TConnectionSession>(new TConnectionSession(Connection, std::move(tra)));
}

TConnectionSession::~TConnectionSession() {
    try {
        if (FTransaction->InTransaction()) FTransaction->Rollback();
    } catch (const Exception& e) {
        try {
            if (auto log = GetLogger()) log->Error(QStringLiteral("Session rollback failed: ") + e.Message());
        } catch (...) {
        }
    } catch (...) {
    }
    FConnection = nullptr;
}

IConsultaPtr TConnectionSession::NovaConsulta() {
    return std::make_shared<TConsulta>(nullptr, TDBContext{&GetDatabase(), FTransaction});
}

IConsultaPtr TConnectionSession::CriarConsulta() { return NovaConsulta(); }

TIBDatabase& TConnectionSession::GetDatabase() { return FConnection->Database1; }

TIBTransaction& TConnectionSession::GetTransaction() { return *FTransaction; }

void TConnectionSession::StartTransactionComParametros(const QString& Params) {
    FTransaction->Params().SetText(Params);
    StartTransaction();
}

void TConnectionSession::StartTransaction() {
    FConnection->CheckThread();
    FTransaction->StartTransaction();
}

void TConnectionSession::Commit() { FTransaction->Commit(); }
void TConnectionSession::CommitRetaining() { FTransaction->CommitRetaining(); }
void TConnectionSession::Rollback() { FTransaction->Rollback(); }
void TConnectionSession::RollbackRetaining() { FTransaction->RollbackRetaining(); }

// ---------------------------------------------------------------------------------------------------------------
TConnection::TConnection(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("Connection"));
    Database1.Params().Add(QStringLiteral("lc_ctype=ISO8859_1"));
    Database1.SetLoginPrompt(false);
    Database1.SetDefaultTransaction(&IBTransaction1);
    IBTransaction1.SetDefaultDatabase(&Database1);
    IBTransaction1.Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait\nread"));
    IBTransaction1.SetDefaultAction(TACommitRetaining);
    Database1.AfterConnect = [this](TIBDatabase&) { Database1AfterConnect(); };
    Database1.BeforeDisconnect = [this](TIBDatabase&) { Database1BeforeDisconnect(); };
}

TConnection::~TConnection() {
    try {
        if (Database1.Connected()) Desconectar();
    } catch (const Exception& e) {
        try {
            if (auto log = GetLogger()) log->Error(QStringLiteral("Disconnect failed: ") + e.Message());
        } catch (...) {
        }
    } catch (...) {
    }
    Database1.AfterConnect = nullptr;
    Database1.BeforeDisconnect = nullptr;
    Sessao.reset();
}

void TConnection::CheckThread() const {
#ifdef QD_THREAD_CHECKS
    if (QThread::currentThread() != thread())
        throw EInvalidOperation(
            QStringLiteral("TConnection to %1 used from a thread that does not own it").arg(Database1.DatabaseName()));
#endif
}

void TConnection::SetLogin(const QString& Usuario, const QString& Senha) {
    TStrings& p = Database1.Params();
    p.SetValues(QStringLiteral("user_name"), Usuario);
    p.SetValues(QStringLiteral("password"), Senha);
}

void TConnection::Conectar() {
    CheckThread();
    Database1.Open();
}

void TConnection::IniciarConexao() {
    CheckThread();
    Database1.IniciarAbertura();
}

void TConnection::IniciarConexao(std::function<std::optional<fb::ConnectParams>()> Parametros) {
    CheckThread();
    Database1.IniciarAbertura(std::move(Parametros));
}

void TConnection::Desconectar() {
    CheckThread();
    Database1.Close();
}

TIBDatabase& TConnection::GetDatabase() { return Database1; }

TIBTransaction& TConnection::GetTransaction() { return IBTransaction1; }

void TConnection::SetDatabaseName(const QString& Value) {
    CheckThread();
    if (Database1.Connected()) Desconectar();
    Database1.SetDatabaseName(Value);
}

int TConnection::ProximoValorGerador(const QString& Gerador, int Incremento) {
    using namespace dmConnection_impl;
    CheckThread();
    const QString sql =
        QStringLiteral("select gen_id(%1,%2) from rdb$database ").arg(Identificador(Gerador)).arg(Incremento);
    return Para32Bits(PrimeiraColuna(*this, sql), QStringLiteral("Generator %1").arg(Gerador));
}

int TConnection::MaiorValor(const QString& Campo, const QString& Tabela) {
    using namespace dmConnection_impl;
    CheckThread();
    const QString sql = QStringLiteral("select max(%1) from %2 ").arg(Identificador(Campo), Identificador(Tabela));
    return Para32Bits(PrimeiraColuna(*this, sql), QStringLiteral("max(%1) of %2").arg(Campo, Tabela));
}

IConnectionSessionPtr TConnection::NovaSessao(const QString& Params) {
    CheckThread();
    return TConnectionSession::CreateComParametros(*this, Params);
}

IConnectionSessionPtr TConnection::GetSessao() { return Sessao; }

void TConnection::Ler(const std::function<void(IConnectionSession& Sessao)>& Leitura) {
    IConnectionSessionPtr sessao = NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait\nread"));
    sessao->StartTransaction();
    try {
        Leitura(*sessao);
    } catch (...) {
        sessao->Rollback();
        throw;
    }
    sessao->Commit();
}

std::unique_ptr<TConnection> TConnection::CriarConexao(const QString& Database, const QString& Usuario,
                                                       const QString& Senha) {
    auto conexao = std::make_unique<TConnection>();
    conexao->SetDatabaseName(Database);
    conexao->SetLogin(Usuario, Senha);
    conexao->Conectar();
    return conexao;
}

void TConnection::Database1AfterConnect() {
    dmConnection_impl::SomenteLeitura(IBTransaction1.Params());
    Sessao = std::make_shared<TConnectionSession>(*this);
    Sessao->StartTransaction();
}

void TConnection::Database1BeforeDisconnect() {
    if (IBTransaction1.InTransaction()) IBTransaction1.Rollback();
    Sessao.reset();
}
