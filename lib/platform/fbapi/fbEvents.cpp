// Database events: POST_EVENT counts delivered on the engine's thread.
#include "fbapi.h"

#include "fbinternal.h"

#include <QScopeGuard>

#include <atomic>

using namespace Firebird;

namespace fbEvents_impl {

constexpr char EventBlockVersion = 1;

// The event block: version, then per name its length, the name and a 4-byte
// little-endian count.
QByteArray EventBlock(const QStringList& Names) {
    QByteArray block(1, EventBlockVersion);
    for (const QString& name : Names) {
        const QByteArray bytes = Cp1252::Encode(name);
        if (bytes.isEmpty() || bytes.size() > 255)
            throw EInvalidArgument(QStringLiteral("Invalid event name '%1'").arg(name));
        block.append(char(bytes.size()));
        block.append(bytes);
        block.append(4, '\0');
    }
    return block;
}

QList<quint32> Counts(const QByteArray& Block) {
    QList<quint32> counts;
    qsizetype i = 1;
    while (i < Block.size()) {
        const int len = quint8(Block[i]);
        i += 1 + len;
        if (i + 4 > Block.size()) break;
        quint32 v = 0;
        for (int b = 3; b >= 0; --b) v = (v << 8) | quint8(Block[i + b]);
        counts.append(v);
        i += 4;
    }
    return counts;
}

}  // namespace fbEvents_impl

namespace fb {

// Runs on the engine's thread: keeps the counts it brings and calls Notify
// under the mutex, so that Cancel, which clears Notify under the same mutex,
// is never followed by a late call.
class EventListener::TCallback : public IEventCallbackImpl<TCallback, ThrowStatusWrapper> {
public:
    std::mutex Mutex;
    std::function<void()> Notify;  // guarded by Mutex
    QByteArray Result;             // guarded by Mutex
    bool Fired = false;            // guarded by Mutex

    void addRef() override { ++FRefs; }
    int release() override {
        if (--FRefs == 0) {
            delete this;
            return 0;
        }
        return 1;
    }
    void eventCallbackFunction(unsigned Length, const unsigned char* Events) override {
        std::lock_guard lock(Mutex);
        if (!Notify || !Events || Length == 0) return;
        Result = QByteArray(reinterpret_cast<const char*>(Events), qsizetype(Length));
        Fired = true;
        Notify();
    }

private:
    std::atomic<int> FRefs{1};
};

EventListener::EventListener(Attachment& Att, const QStringList& Names)
    : FAtt(Att), FNames(Names), FEvents(fbEvents_impl::EventBlock(Names)), FCallback(new TCallback) {}

EventListener::~EventListener() {
    Cancel();
    FCallback->release();
}

void EventListener::Queue(std::function<void()> Notify) {
    Cancel();
    {
        std::lock_guard lock(FCallback->Mutex);
        FCallback->Notify = std::move(Notify);
        FCallback->Fired = false;
    }
    FFirst = true;
    Arm();
}

void EventListener::Arm() {
    IAttachment* att = FAtt.Raw();
    FQueued = detail::Call([&](ThrowStatusWrapper* st) {
        return att->queEvents(st, FCallback, unsigned(FEvents.size()),
                              reinterpret_cast<const unsigned char*>(FEvents.constData()));
    });
}

QList<int> EventListener::TakeCounts() {
    FAtt.CheckThread();
    QByteArray result;
    {
        std::lock_guard lock(FCallback->Mutex);
        if (!FCallback->Fired) return QList<int>(FNames.size(), 0);
        result = FCallback->Result;
        FCallback->Fired = false;
    }
    const QList<quint32> antes = fbEvents_impl::Counts(FEvents), agora = fbEvents_impl::Counts(result);
    QList<int> diff(FNames.size(), 0);
    for (int i = 0; i < FNames.size() && i < antes.size() && i < agora.size(); ++i)
        diff[i] = agora[i] > antes[i] ? int(agora[i] - antes[i]) : 0;
    if (result.size() == FEvents.size()) FEvents = result;

    // A delivered request is spent: release it and queue a new one.
    if (FQueued) FQueued->release();
    FQueued = nullptr;
    Arm();
    if (FFirst) {
        FFirst = false;
        return QList<int>(FNames.size(), 0);  // the counts as they stood when armed
    }
    return diff;
}

void EventListener::Cancel() {
    {
        std::lock_guard lock(FCallback->Mutex);
        FCallback->Notify = nullptr;
    }
    if (FQueued && !detail::TryCall([&](ThrowStatusWrapper* st) { FQueued->cancel(st); })) FQueued->release();
    FQueued = nullptr;
}

}  // namespace fb
