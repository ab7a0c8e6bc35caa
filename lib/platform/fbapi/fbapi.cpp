#include "fbapi.h"

#include "fbIdentifier.h"
#include "fbinternal.h"

#include <Descritores.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

using namespace Firebird;

namespace fbapi_impl {

// Item names of a transaction parameter list and their TPB codes.
struct TTpbItem {
    const char* Name;
    unsigned char Code;
};
constexpr TTpbItem TpbItems[] = {
    {"consistency", isc_tpb_consistency},
    {"concurrency", isc_tpb_concurrency},
    {"wait", isc_tpb_wait},
    {"nowait", isc_tpb_nowait},
    {"read", isc_tpb_read},
    {"write", isc_tpb_write},
    {"read_committed", isc_tpb_read_committed},
    {"rec_version", isc_tpb_rec_version},
    {"no_rec_version", isc_tpb_no_rec_version},
    {"no_auto_undo", isc_tpb_no_auto_undo},
};

constexpr ISC_DATE DelphiEpochAsIscDate = 15018;  // 1899-12-30 counted from 1858-11-17
constexpr qint64 TicksPerDay = qint64(86400) * ISC_TIME_SECONDS_PRECISION;

// "host:/x.fdb" and "host/3050:x.fdb" name a server; "/x.fdb" and "x.fdb"
// are files the embedded engine opens.
bool IsLocalPath(const QString& Database) { return Database.startsWith(u'/') || !Database.contains(u':'); }

// The attachment parameter block shared by Open and Create.
IXpbBuilder* NewDpb(ThrowStatusWrapper* st, const fb::ConnectParams& Params) {
    IXpbBuilder* dpb = fb::detail::Util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
    if (!Params.user.isEmpty()) dpb->insertString(st, isc_dpb_user_name, Params.user.toUtf8().constData());
    if (!Params.password.isEmpty()) dpb->insertString(st, isc_dpb_password, Params.password.toUtf8().constData());
    if (!Params.role.isEmpty()) dpb->insertString(st, isc_dpb_sql_role_name, Params.role.toUtf8().constData());
    if (!Params.charset.isEmpty()) dpb->insertString(st, isc_dpb_lc_ctype, Params.charset.toLatin1().constData());
    dpb->insertInt(st, isc_dpb_sql_dialect, Params.dialect);
    if (Params.forcedWrites) dpb->insertInt(st, isc_dpb_force_write, *Params.forcedWrites ? 1 : 0);
    // Over the network the login and every row travel the wire: ask for
    // encryption whatever the client's firebird.conf says. The server's
    // WireCrypt decides whether it is required; the embedded engine has no wire.
    // The embedded engine is this process's own. Its default, a background
    // collector beside the attachments' own, races the next update of a row
    // that is changed over and over (a counter): when the collector cleans
    // the old version first, the update waits for two synchronous page
    // writes (ten times its own work). Its attachments collect as they go.
    if (!IsLocalPath(Params.database)) {
        dpb->insertString(st, isc_dpb_config, "WireCrypt = Enabled");
    } else {
        dpb->insertString(st, isc_dpb_config, "GCPolicy = cooperative");
    }
    return dpb;
}

// SIGINT and SIGTERM reach the handler through a signal action of our own
// and a thread that waits on a pipe, not through the client's signal thread:
// the client starts that thread before it sets what the thread waits on, and
// a thread that runs first ends at once, taking the client's signals with it
// for the life of the process.
struct TSignal {
    std::mutex Mutex;
    std::function<void()> Handler;  // guarded by Mutex
    std::atomic<bool> HasHandler{false};
    int Pipe[2] = {-1, -1};
    struct sigaction Previous[2] = {};  // SIGINT's and SIGTERM's before ours
};
// Never destroyed: the pipe's thread may still wait on it while the process
// ends.
TSignal& Signal() {
    static TSignal* signal = new TSignal;
    return *signal;
}

int Slot(int Sig) { return Sig == SIGINT ? 0 : 1; }

// Async-signal-safe. Without a handler the signal goes where it went before
// ours: a function is called, a default action taken again.
void OnSignal(int Sig, siginfo_t* Info, void* Context) {
    TSignal& s = Signal();
    const int erro = errno;
    if (s.HasHandler.load()) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(s.Pipe[1], &byte, 1);
    } else {
        const struct sigaction& p = s.Previous[Slot(Sig)];
        if (p.sa_flags & SA_SIGINFO) {
            if (p.sa_sigaction) p.sa_sigaction(Sig, Info, Context);
        } else if (p.sa_handler == SIG_DFL) {
            ::signal(Sig, SIG_DFL);
            ::raise(Sig);
        } else if (p.sa_handler != SIG_IGN) {
            p.sa_handler(Sig);
        }
    }
    errno = erro;
}

void Dispatch() {
    TSignal& s = Signal();
    for (;;) {
        char bytes[16];
        const ssize_t got = ::read(s.Pipe[0], bytes, sizeof bytes);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        std::lock_guard lock(s.Mutex);
        if (s.Handler) s.Handler();
    }
}

// Where the client's own signal thread does run, the shutdown it would
// begin is cancelled while a handler is set.
int OnShutdown(const int Reason, const int Mask, void*) {
    if (Reason != fb_shutrsn_signal || Mask != fb_shut_confirmation) return 0;
    return Signal().HasHandler.load() ? 1 : 0;  // non-zero cancels Firebird's own shutdown
}

QByteArray DatabaseName(const QString& Database) {
    return IsLocalPath(Database) ? QFile::encodeName(Database) : Database.toUtf8();
}

}  // namespace fbapi_impl

namespace fb {

namespace {
std::atomic<quint64> Geracao{0};
}

quint64 detail::MetadataGeneration() { return Geracao.load(std::memory_order_acquire); }
void detail::MetadataChanged() { Geracao.fetch_add(1, std::memory_order_acq_rel); }

// ---- shared helpers ------------------------------------------------------------------------------------------------

namespace detail {

IMaster* Master() {
    static IMaster* master = fb_get_master_interface();
    return master;
}

IUtil* Util() {
    static IUtil* util = Master()->getUtilInterface();
    return util;
}

QByteArray AttachmentDpb(const ConnectParams& Params) {
    return Call([&](ThrowStatusWrapper* st) {
        IXpbBuilder* dpb = fbapi_impl::NewDpb(st, Params);
        auto cleanup = qScopeGuard([&] { dpb->dispose(); });
        return QByteArray(reinterpret_cast<const char*>(dpb->getBuffer(st)), qsizetype(dpb->getBufferLength(st)));
    });
}

ThrowStatusWrapper* ThreadStatus() {
    struct TStatus {
        IStatus* Status = Master()->getStatus();
        ThrowStatusWrapper Wrapper{Status};
        ~TStatus() { Status->dispose(); }
    };
    thread_local TStatus status;
    status.Wrapper.init();
    return &status.Wrapper;
}

QByteArray EncodeText(QStringView Text, const QString& Where) {
    int lost = 0;
    QByteArray bytes = Cp1252::Encode(Text, '?', &lost);
    if (lost > 0)
        qWarning().noquote()
            << QStringLiteral("fb: %1 character(s) without a Windows-1252 byte sent as '?' in %2").arg(lost).arg(Where);
    return bytes;
}

void ToIsc(TDateTime Value, ISC_DATE& Date, ISC_TIME& Time) {
    // Delphi keeps the time of a date before 1899-12-30 as a positive
    // fraction after the negative day count (-1.25 is 29/12/1899 06:00).
    const double v = Value.Value();
    qint64 days = qint64(std::trunc(v));
    qint64 ticks = std::llround(std::fabs(v - double(days)) * double(fbapi_impl::TicksPerDay));
    if (ticks >= fbapi_impl::TicksPerDay) {
        ticks -= fbapi_impl::TicksPerDay;
        ++days;
    }
    Date = ISC_DATE(days + fbapi_impl::DelphiEpochAsIscDate);
    Time = ISC_TIME(ticks);
}

TDateTime FromIsc(ISC_DATE Date, ISC_TIME Time) {
    const double days = double(qint64(Date) - fbapi_impl::DelphiEpochAsIscDate);
    const double frac = double(Time) / double(fbapi_impl::TicksPerDay);
    return TDateTime(days < 0 ? days - frac : days + frac);
}

BlobId ToBlobId(const ISC_QUAD& Quad) { return BlobId{Quad.gds_quad_high, Quad.gds_quad_low}; }

ISC_QUAD ToQuad(BlobId Id) {
    ISC_QUAD q;
    q.gds_quad_high = Id.High;
    q.gds_quad_low = Id.Low;
    return q;
}

}  // namespace detail

// ---- Error ---------------------------------------------------------------------------------------------------------

Error::Error(const intptr_t* StatusVector) : FStrings(std::make_shared<std::list<QByteArray>>()) {
    // Copy the vector with its strings: the engine's copy dies with its status.
    const intptr_t* p = StatusVector;
    while (p && *p != isc_arg_end) {
        const intptr_t kind = *p++;
        FVector.push_back(kind);
        switch (kind) {
            case isc_arg_cstring: {
                const intptr_t len = *p++;
                FStrings->push_back(QByteArray(reinterpret_cast<const char*>(*p++), len));
                FVector.back() = isc_arg_string;
                FVector.push_back(reinterpret_cast<intptr_t>(FStrings->back().constData()));
                break;
            }
            case isc_arg_string:
            case isc_arg_interpreted:
            case isc_arg_sql_state:
                FStrings->push_back(QByteArray(reinterpret_cast<const char*>(*p++)));
                FVector.push_back(reinterpret_cast<intptr_t>(FStrings->back().constData()));
                break;
            default:
                FVector.push_back(*p++);
                break;
        }
    }
    FVector.push_back(isc_arg_end);
    if (FVector.size() >= 2 && FVector[0] == isc_arg_gds) FIBErrorCode = FVector[1];
    FSQLCode = int(isc_sqlcode(FVector.data()));

    QStringList lines;
    const ISC_STATUS* cursor = FVector.data();
    char buffer[1024];
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0) lines << detail::DecodeText(buffer);
    SetMessage(lines.isEmpty() ? QStringLiteral("Firebird error %1").arg(FIBErrorCode) : lines.join(u'\n'));
}

bool Error::HasCode(qint64 GdsCode) const {
    for (size_t i = 0; i + 1 < FVector.size(); i += 2) {
        if (FVector[i] == isc_arg_end) break;
        if (FVector[i] == isc_arg_gds && FVector[i + 1] == GdsCode) return true;
    }
    return false;
}

// ---- TransactionParams ---------------------------------------------------------------------------------------------

// Every session start hands over the same few texts; read again each time
// (split by a regular expression) they cost twice the engine's own start of
// the transaction. Each thread keeps what it read, so no lock is taken; a
// text that does not parse is not kept and raises again on every call.
TransactionParams TransactionParams::Parse(const QString& CommaOrLines) {
    constexpr qsizetype kTextosGuardados = 64;  // a program uses a handful; more means texts made on the fly
    thread_local QHash<QString, TransactionParams> lidos;
    if (auto it = lidos.constFind(CommaOrLines); it != lidos.cend()) return *it;
    TransactionParams result = ParseText(CommaOrLines);
    if (lidos.size() >= kTextosGuardados) lidos.clear();
    lidos.insert(CommaOrLines, result);
    return result;
}

TransactionParams TransactionParams::ParseText(const QString& CommaOrLines) {
    static const QRegularExpression separators(QStringLiteral("[,\\r\\n]"));
    TransactionParams result;
    for (const QString& raw : CommaOrLines.split(separators, Qt::SkipEmptyParts)) {
        QString item = raw.trimmed().toLower();
        if (item.isEmpty()) continue;
        if (item.startsWith(QLatin1String("isc_tpb_"))) item = item.mid(8);
        if (result.FTpb.isEmpty()) result.FTpb.append(char(isc_tpb_version3));

        const int eq = item.indexOf(u'=');
        if (eq >= 0) {
            bool ok = false;
            const QString name = item.left(eq).trimmed();
            const qint64 value = item.mid(eq + 1).trimmed().toLongLong(&ok);
            if (name != QLatin1String("lock_timeout") || !ok || value < 0 || value > 0x7FFFFFFF)
                throw EInvalidArgument(QStringLiteral("Invalid transaction parameter '%1'").arg(raw.trimmed()));
            const quint32 v = quint32(value);
            result.FTpb.append(char(isc_tpb_lock_timeout));
            result.FTpb.append(char(4));
            for (int i = 0; i < 4; ++i) result.FTpb.append(char((v >> (8 * i)) & 0xFF));  // little-endian
            continue;
        }
        const auto* found = std::find_if(std::begin(fbapi_impl::TpbItems), std::end(fbapi_impl::TpbItems),
                                         [&](const fbapi_impl::TTpbItem& t) { return item == QLatin1String(t.Name); });
        if (found == std::end(fbapi_impl::TpbItems))
            throw EInvalidArgument(QStringLiteral("Unknown transaction parameter '%1'").arg(raw.trimmed()));
        result.FTpb.append(char(found->Code));
        if (found->Code == isc_tpb_no_auto_undo) result.FAutoUndo = false;
        if (found->Code == isc_tpb_nowait) result.FWaits = false;
        if (found->Code == isc_tpb_wait) result.FWaits = true;
        if (found->Code == isc_tpb_read_committed) result.FReadCommitted = true;
        if (found->Code == isc_tpb_concurrency || found->Code == isc_tpb_consistency) result.FReadCommitted = false;
    }
    return result;
}

// ---- ParamValues ---------------------------------------------------------------------------------------------------

ParamValues::ParamValues(std::initializer_list<std::pair<QString, QVariant>> Values) {
    for (const auto& [name, value] : Values) Set(name, value);
}

void ParamValues::Set(const QString& Name, const QVariant& Value, TFieldType DataType) {
    FNamed.insert(Name.toUpper(), ParamValue{Value, DataType});
}

void ParamValues::Add(const QVariant& Value, TFieldType DataType) { FPositional.append(ParamValue{Value, DataType}); }

void ParamValues::Clear() {
    FNamed.clear();
    FPositional.clear();
}

const ParamValue* ParamValues::Find(const QString& Name) const {
    // A statement asks with names it upper-cased once; a copy made per value
    // per execute was most of a bound execute's own cost.
    const bool maiusculo =
        std::all_of(Name.cbegin(), Name.cend(), [](QChar c) { return c.unicode() < 0x80 && !(c >= u'a' && c <= u'z'); });
    auto it = FNamed.constFind(maiusculo ? Name : Name.toUpper());
    return it == FNamed.cend() ? nullptr : &*it;
}

const ParamValue* ParamValues::Positional(int Index) const {
    return Index >= 0 && Index < FPositional.size() ? &FPositional[Index] : nullptr;
}

// ---- Attachment ----------------------------------------------------------------------------------------------------

Attachment::Attachment(const ConnectParams& Params, IAttachment* Att)
    : FParams(Params), FAtt(Att), FOwnerThread(QThread::currentThread()), FCacheGeneration(detail::MetadataGeneration()) {}

std::unique_ptr<Attachment> Attachment::Open(const ConnectParams& Params) {
    const QByteArray dpb = detail::AttachmentDpb(Params);
    IAttachment* att = detail::Call([&](ThrowStatusWrapper* st) {
        IProvider* provider = detail::Master()->getDispatcher();
        auto cleanup = qScopeGuard([&] { provider->release(); });
        return provider->attachDatabase(st, fbapi_impl::DatabaseName(Params.database).constData(),
                                        unsigned(dpb.size()), reinterpret_cast<const unsigned char*>(dpb.constData()));
    });
    // The client library opens its socket (and the embedded engine its files)
    // without close-on-exec: a viewer started later would inherit them.
    FecharDescritoresAoExecutar();
    return std::unique_ptr<Attachment>(new Attachment(Params, att));
}

std::unique_ptr<Attachment> Attachment::Create(const ConnectParams& Params, int PageSize) {
    if (fbapi_impl::IsLocalPath(Params.database) && QFileInfo::exists(Params.database))
        throw EFCreateError(QStringLiteral("Database file already exists: %1").arg(Params.database));
    IAttachment* att = detail::Call([&](ThrowStatusWrapper* st) {
        IXpbBuilder* dpb = fbapi_impl::NewDpb(st, Params);
        IProvider* provider = detail::Master()->getDispatcher();
        auto cleanup = qScopeGuard([&] {
            provider->release();
            dpb->dispose();
        });
        dpb->insertInt(st, isc_dpb_page_size, PageSize);
        dpb->insertInt(st, isc_dpb_set_db_sql_dialect, Params.dialect);
        if (!Params.charset.isEmpty())
            dpb->insertString(st, isc_dpb_set_db_charset, Params.charset.toLatin1().constData());
        return provider->createDatabase(st, fbapi_impl::DatabaseName(Params.database).constData(),
                                        dpb->getBufferLength(st), dpb->getBuffer(st));
    });
    FecharDescritoresAoExecutar();
    return std::unique_ptr<Attachment>(new Attachment(Params, att));
}

Attachment::~Attachment() { Detach(); }

void Attachment::Detach() noexcept {
    if (!FAtt) return;
    ClearStatementCache();
    // Transactions still alive are rolled back: the engine refuses to detach
    // with open transactions, and their owners would otherwise hold dead handles.
    for (Transaction* t : std::set<Transaction*>(FTransactions)) t->Orphan();
    for (Statement* s : std::set<Statement*>(FStatements)) s->Orphan();
    FTransactions.clear();
    FStatements.clear();
    if (!detail::TryCall([&](ThrowStatusWrapper* st) { FAtt->detach(st); })) {
        qWarning().noquote() << QStringLiteral("fb: detach from %1 failed; handle released").arg(FParams.database);
        FAtt->release();
    }
    FAtt = nullptr;
}

void Attachment::Drop() {
    CheckUsable();
    ClearStatementCache();
    for (Transaction* t : std::set<Transaction*>(FTransactions)) t->Orphan();
    for (Statement* s : std::set<Statement*>(FStatements)) s->Orphan();
    FTransactions.clear();
    FStatements.clear();
    detail::Call([&](ThrowStatusWrapper* st) { FAtt->dropDatabase(st); });
    FAtt = nullptr;
}

void Attachment::CheckThread() const {
#ifdef QD_THREAD_CHECKS
    if (QThread::currentThread() != FOwnerThread)
        throw EInvalidOperation(
            QStringLiteral("fb::Attachment to %1 used from a thread that does not own it").arg(FParams.database));
#endif
}

void Attachment::CheckUsable() const {
    if (!FAtt) throw EInvalidOperation(QStringLiteral("fb::Attachment to %1 is closed").arg(FParams.database));
    CheckThread();
}

void Attachment::Adopt() { FOwnerThread = QThread::currentThread(); }

IAttachment* Attachment::Raw() {
    CheckUsable();
    return FAtt;
}

std::unique_ptr<Transaction> Attachment::Start(const TransactionParams& Params) {
    CheckUsable();
    const QByteArray tpb = Params.Tpb();
    ITransaction* tra = detail::Call([&](ThrowStatusWrapper* st) {
        return FAtt->startTransaction(
            st, unsigned(tpb.size()),
            reinterpret_cast<const unsigned char*>(tpb.isEmpty() ? nullptr : tpb.constData()));
    });
    return std::unique_ptr<Transaction>(new Transaction(*this, tra));
}

std::shared_ptr<Statement> Attachment::Prepare(Transaction& Tra, const QString& SqlWithNamedParams) {
    CheckUsable();
    Tra.CheckUsable();
    if (Tra.FOwner != this) throw EInvalidOperation(QStringLiteral("fb: transaction of another attachment"));
    if (const quint64 g = detail::MetadataGeneration(); g != FCacheGeneration) {
        ClearStatementCache();
        FMetadata.Clear();
        FCacheGeneration = g;
    }
    auto it = FCacheIndex.find(SqlWithNamedParams);
    if (it != FCacheIndex.end()) {
        std::shared_ptr<Statement> cached = **it;
        if (!cached->HasOpenCursor()) {
            FCache.splice(FCache.begin(), FCache, *it);
            return cached;
        }
        // Busy: the caller gets a private statement, the cache keeps its own.
        return std::shared_ptr<Statement>(new Statement(*this, Tra, SqlWithNamedParams));
    }
    std::shared_ptr<Statement> fresh(new Statement(*this, Tra, SqlWithNamedParams));
    FCache.push_front(fresh);
    FCacheIndex.insert(SqlWithNamedParams, FCache.begin());
    if (FCache.size() > StatementCacheSize) {
        FCacheIndex.remove(FCache.back()->Sql());
        FCache.pop_back();
    }
    return fresh;
}

void Attachment::ClearStatementCache() {
    FCacheIndex.clear();
    FCache.clear();
}

void Attachment::ExecuteImmediate(Transaction& Tra, const QString& Sql) {
    CheckUsable();
    Tra.CheckUsable();
    if (Tra.FOwner != this) throw EInvalidOperation(QStringLiteral("fb: transaction of another attachment"));
    const QByteArray text = detail::EncodeText(Sql, QStringLiteral("statement text"));
    FMetadata.Clear();  // scripts change tables
    Tra.FChangedMetadata = true;
    detail::Call([&](ThrowStatusWrapper* st) {
        FAtt->execute(st, Tra.FTra, unsigned(text.size()), text.constData(), unsigned(FParams.dialect), nullptr,
                      nullptr, nullptr, nullptr);
    });
}

qint64 Attachment::GenId(Transaction& Tra, const QString& Generator, int Increment) {
    if (!IsPlainIdentifier(Generator))
        throw EInvalidArgument(QStringLiteral("Invalid generator name '%1'").arg(Generator));
    auto stmt = Prepare(Tra, QStringLiteral("select gen_id(%1, %2) from rdb$database").arg(Generator).arg(Increment));
    auto cursor = stmt->Open(Tra);
    Row row;
    if (!cursor->Fetch(row) || row.isEmpty()) throw EInvalidOperation(QStringLiteral("fb: gen_id returned no row"));
    return row[0].toLongLong();
}

// ---- Transaction ---------------------------------------------------------------------------------------------------

Transaction::Transaction(Attachment& Owner, ITransaction* Tra) : FOwner(&Owner), FTra(Tra) {
    FOwner->FTransactions.insert(this);
}

Transaction::~Transaction() { Orphan(); }

void Transaction::Orphan() {
    if (FTra) {
        CloseCursors();
        if (!detail::TryCall([&](ThrowStatusWrapper* st) { FTra->rollback(st); })) {
            qWarning().noquote() << QStringLiteral("fb: rollback of a released transaction failed; handle released");
            FTra->release();
        }
        FTra = nullptr;
    }
    if (FOwner) FOwner->FTransactions.erase(this);
    FOwner = nullptr;
}

void Transaction::CheckUsable() const {
    if (!FOwner) throw EInvalidOperation(QStringLiteral("fb::Transaction: its attachment is closed"));
    FOwner->CheckThread();
    if (!FTra) throw EInvalidOperation(QStringLiteral("fb::Transaction is not active"));
}

void Transaction::CloseCursors() {
    for (Cursor* c : std::set<Cursor*>(FCursors)) c->Release(true);
    FCursors.clear();
}

Attachment& Transaction::Owner() {
    if (!FOwner) throw EInvalidOperation(QStringLiteral("fb::Transaction: its attachment is closed"));
    return *FOwner;
}

ITransaction* Transaction::Raw() {
    CheckUsable();
    return FTra;
}

void Transaction::Commit() {
    CheckUsable();
    CloseCursors();
    detail::Call([&](ThrowStatusWrapper* st) { FTra->commit(st); });
    FTra = nullptr;
    if (FChangedMetadata) detail::MetadataChanged();
}

void Transaction::CommitRetaining() {
    CheckUsable();
    detail::Call([&](ThrowStatusWrapper* st) { FTra->commitRetaining(st); });
    if (FChangedMetadata) detail::MetadataChanged();
    FChangedMetadata = false;
}

void Transaction::Rollback() {
    CheckUsable();
    CloseCursors();
    detail::Call([&](ThrowStatusWrapper* st) { FTra->rollback(st); });
    FTra = nullptr;
}

void Transaction::RollbackRetaining() {
    CheckUsable();
    detail::Call([&](ThrowStatusWrapper* st) { FTra->rollbackRetaining(st); });
}

// ---- signals -------------------------------------------------------------------------------------------------------

void SetSignalHandler(std::function<void()> Handler) {
    using namespace fbapi_impl;
    TSignal& s = Signal();
    static std::once_flag registered;
    std::call_once(registered, [&s] {
        ISC_STATUS_ARRAY status{};
        fb_shutdown_callback(status, &OnShutdown, fb_shut_confirmation, nullptr);
        if (::pipe2(s.Pipe, O_CLOEXEC) != 0) throw EInvalidOperation(QStringLiteral("fb: no pipe for signals"));
        std::thread(&Dispatch).detach();
        struct sigaction ours = {};
        ours.sa_sigaction = &OnSignal;
        sigemptyset(&ours.sa_mask);
        ours.sa_flags = SA_SIGINFO | SA_RESTART;
        for (const int sig : {SIGINT, SIGTERM}) ::sigaction(sig, &ours, &s.Previous[Slot(sig)]);
    });
    std::lock_guard lock(s.Mutex);
    s.HasHandler.store(bool(Handler));
    s.Handler = std::move(Handler);
}

// ---- Blob ----------------------------------------------------------------------------------------------------------

QByteArray Blob::Read(Attachment& Att, Transaction& Tra, BlobId Id) {
    IAttachment* att = Att.Raw();
    ITransaction* tra = Tra.Raw();
    ISC_QUAD quad = detail::ToQuad(Id);
    QByteArray data;
    detail::Call([&](ThrowStatusWrapper* st) {
        IBlob* blob = att->openBlob(st, tra, &quad, 0, nullptr);
        auto release = qScopeGuard([&] {
            if (blob) blob->release();
        });
        char buffer[32768];
        for (;;) {
            unsigned got = 0;
            const int r = blob->getSegment(st, sizeof buffer, buffer, &got);
            if (r == IStatus::RESULT_NO_DATA) break;
            data.append(buffer, qsizetype(got));
        }
        blob->close(st);
        blob = nullptr;
    });
    return data;
}

BlobId Blob::Write(Attachment& Att, Transaction& Tra, QByteArrayView Data) {
    IAttachment* att = Att.Raw();
    ITransaction* tra = Tra.Raw();
    ISC_QUAD quad{};
    detail::Call([&](ThrowStatusWrapper* st) {
        IBlob* blob = att->createBlob(st, tra, &quad, 0, nullptr);
        auto release = qScopeGuard([&] {
            if (blob) blob->release();
        });
        constexpr qsizetype Segment = 32768;
        for (qsizetype pos = 0; pos < Data.size(); pos += Segment)
            blob->putSegment(st, unsigned(std::min(Segment, Data.size() - pos)), Data.data() + pos);
        blob->close(st);
        blob = nullptr;
    });
    return detail::ToBlobId(quad);
}

}  // namespace fb
