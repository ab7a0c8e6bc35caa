#include "uFirebirdConnectionAdapter.h"

#include <IB.h>
#include <SysUtils.h>
#include <fbapi.h>

#include <QLoggingCategory>
#include <QScopeGuard>

// The debug output of the old program: silent unless enabled
// (QT_LOGGING_RULES="qd.poolconexoes*.debug=true").
Q_LOGGING_CATEGORY(LogFirebirdConnectionAdapter, "qd.poolconexoes.conexao", QtInfoMsg)

namespace uFirebirdConnectionAdapter_impl {

[[noreturn]] void IndiceInvalido() { throw EVariantError(QStringLiteral("Variant or safe array index out of bounds")); }

}  // namespace uFirebirdConnectionAdapter_impl

// ---- TFirebirdConnectionAdapter -------------------------------------------------------------

TFirebirdConnectionAdapter::TFirebirdConnectionAdapter(const QString& Servidor, const QString& Banco,
                                                       const QString& Usuario, const QString& Senha,
                                                       const QString& Charset, TPoolSyncPtr Sync)
    : Sync(std::move(Sync)) {
    fb::ConnectParams p;
    p.database = Servidor.isEmpty() ? Banco : QStringLiteral("%1:%2").arg(Servidor, Banco);
    p.user = Usuario;
    p.password = Senha;
    p.charset = Charset;
    Database = IBCall([&] { return fb::Attachment::Open(p); });
}

TFirebirdConnectionAdapter::~TFirebirdConnectionAdapter() {
    EncerrarTransacao();
    Database.reset();
}

TDateTime TFirebirdConnectionAdapter::GetUltimoUso() { return UltimoUso.load(); }

int TFirebirdConnectionAdapter::GetRefCount() { return RefCount.load(); }

void TFirebirdConnectionAdapter::StartTransaction(const QString& Params) {
    if (Transaction) throw EIBClientError(QStringLiteral("Transaction is active"));
    const bool novos = !Trim(Params).isEmpty();
    // Parsed before they are kept: a bad list must not spoil the next blank call.
    const fb::TransactionParams tpb = fb::TransactionParams::Parse(novos ? Params : FParams);
    if (novos) FParams = Params;
    Transaction = IBCall([&] { return Database->Start(tpb); });
    qCDebug(LogFirebirdConnectionAdapter) << "Transaction started";
}

void TFirebirdConnectionAdapter::Commit() {
    if (!Transaction) throw EIBClientError(QStringLiteral("Transaction is not active"));
    IBCall([&] { Transaction->Commit(); });
    Transaction.reset();
    qCDebug(LogFirebirdConnectionAdapter) << "Transaction commited";
}

void TFirebirdConnectionAdapter::Rollback() {
    if (!Transaction) throw EIBClientError(QStringLiteral("Transaction is not active"));
    IBCall([&] { Transaction->Rollback(); });
    Transaction.reset();
    qCDebug(LogFirebirdConnectionAdapter) << "Transaction rolled back";
}

fb::Transaction& TFirebirdConnectionAdapter::IniciarSeInativa() {
    if (!Transaction) StartTransaction(QString());
    return *Transaction;
}

IResultSetPtr TFirebirdConnectionAdapter::ExecuteQuery(const QString& SQL) {
    fb::Transaction& tra = IniciarSeInativa();
    return IBCall([&] {
        auto comando = Database->Prepare(tra, SQL);
        const auto tipo = comando->StatementType();
        if (tipo == fb::Statement::Select || tipo == fb::Statement::SelectForUpdate) {
            auto cursor = comando->Open(tra);
            return std::make_shared<TVarArrayResultSet>(*cursor);
        }
        // IBX's ExecQuery ran any statement: without a cursor the result is
        // the output row (EXECUTE PROCEDURE, RETURNING) or nothing.
        fb::Row saida;
        comando->Execute(tra, {}, &saida);
        return std::make_shared<TVarArrayResultSet>(comando->Columns(), saida);
    });
}

void TFirebirdConnectionAdapter::ExecuteCommand(const QString& SQL) {
    fb::Transaction& tra = IniciarSeInativa();
    IBCall([&] { Database->Prepare(tra, SQL)->Execute(tra); });
}

void TFirebirdConnectionAdapter::AddRef() { ++RefCount; }

void TFirebirdConnectionAdapter::Release() {
    bool devolvida = false;
    {
        if (Sync) Sync->Trava.lock();
        auto destravar = qScopeGuard([this] {
            if (Sync) Sync->Trava.unlock();
        });
        const int restante = --RefCount;
        if (restante > 0) UltimoUso = Now().Value();
        devolvida = restante == 1;
    }
    if (devolvida && Sync) Sync->Semaforo.release();
}

void TFirebirdConnectionAdapter::Adotar() {
    if (Database) Database->Adopt();
}

void TFirebirdConnectionAdapter::EncerrarTransacao() noexcept {
    Transaction.reset();  // an active one is rolled back; never throws
}

// ---- TVarArrayResultSet ---------------------------------------------------------------------

TVarArrayResultSet::TVarArrayResultSet(fb::Cursor& Cursor) {
    for (const fb::ColumnInfo& coluna : Cursor.Columns()) Colunas.append(coluna.Name.toLower());
    fb::Row linha;
    while (Cursor.Fetch(linha)) Dados.append(linha);
    Cursor.Close();
}

TVarArrayResultSet::TVarArrayResultSet(const std::vector<fb::ColumnInfo>& Colunas, const QList<QVariant>& Saida) {
    for (const fb::ColumnInfo& coluna : Colunas) this->Colunas.append(coluna.Name.toLower());
    if (!Colunas.empty()) Dados.append(Saida);
}

QVariant TVarArrayResultSet::FieldValue(const QString& Nome) {
    return FieldValueByIndex(Colunas.indexOf(Nome.toLower()));
}

QVariant TVarArrayResultSet::FieldValueByIndex(int Indice) {
    if (Linha < 0 || Linha >= Dados.size()) uFirebirdConnectionAdapter_impl::IndiceInvalido();
    const QList<QVariant>& linha = Dados[Linha];
    if (Indice < 0 || Indice >= linha.size()) uFirebirdConnectionAdapter_impl::IndiceInvalido();
    return linha[Indice];
}

bool TVarArrayResultSet::IsEmpty() { return Dados.isEmpty(); }

bool TVarArrayResultSet::HasRow() { return Linha < Dados.size(); }

void TVarArrayResultSet::Next() { ++Linha; }

void TVarArrayResultSet::Close() { Dados.clear(); }
