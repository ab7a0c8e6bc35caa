#include "IBEvents.h"

#include <fbapi.h>

#include <QLoggingCategory>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace IBEvents_impl {
Q_LOGGING_CATEGORY(LogIBEvents, "qd.ibevents")
}

TIBEvents::TIBEvents(QObject* Owner) : QObject(Owner) {}

TIBEvents::~TIBEvents() { UnRegisterEvents(); }

void TIBEvents::SetDatabase(TIBDatabase* Value) {
    if (Value == FDatabase) return;
    UnRegisterEvents();
    FDatabase = Value;
}

void TIBEvents::RegisterEvents() {
    if (Registered()) return;
    if (!FDatabase) throw EIBClientError(QStringLiteral("Database not assigned"));
    QStringList names;
    for (int i = 0; i < FEvents.Count(); ++i)
        if (!FEvents[i].trimmed().isEmpty()) names << FEvents[i].trimmed();
    if (names.isEmpty()) throw EIBClientError(QStringLiteral("No events to register"));
    const fb::ConnectParams params = FDatabase->ConnectParams();
    // The engine answers the arming at once with the counts as they stand.
    // Waiting for that answer and taking it here means every event posted
    // after RegisterEvents returns is counted as news.
    struct TArmed {
        std::mutex Mutex;
        std::condition_variable Answered;
        bool Fired = false;
    };
    auto armed = std::make_shared<TArmed>();
    IBCall([&] {
        FAttachment = fb::Attachment::Open(params);
        FListener = std::make_unique<fb::EventListener>(*FAttachment, names);
        // Runs on the engine's thread: hand over and nothing more.
        FListener->Queue([this, armed] {
            {
                std::lock_guard lock(armed->Mutex);
                armed->Fired = true;
            }
            armed->Answered.notify_all();
            QMetaObject::invokeMethod(
                this, [this] { Deliver(); }, Qt::QueuedConnection);
        });
    });
    std::unique_lock lock(armed->Mutex);
    if (armed->Answered.wait_for(lock, std::chrono::seconds(5), [&] { return armed->Fired; })) {
        lock.unlock();
        Deliver();
    }
}

void TIBEvents::UnRegisterEvents() {
    FListener.reset();
    FAttachment.reset();
}

void TIBEvents::Deliver() {
    if (!FListener) return;
    QList<int> counts;
    try {
        counts = IBCall([&] { return FListener->TakeCounts(); });
    } catch (...) {
        Report(std::current_exception());
        return;
    }
    const QStringList names = FListener->Names();
    bool cancel = false;
    for (int i = 0; i < names.size() && i < counts.size() && !cancel; ++i) {
        if (counts[i] <= 0 || !OnEventAlert) continue;
        try {
            OnEventAlert(names[i], counts[i], cancel);
        } catch (...) {
            Report(std::current_exception());
        }
    }
    if (cancel) UnRegisterEvents();
}

void TIBEvents::Report(std::exception_ptr Error) const {
    if (OnError) {
        OnError(Error);
        return;
    }
    try {
        std::rethrow_exception(Error);
    } catch (const std::exception& e) {
        qCWarning(IBEvents_impl::LogIBEvents, "TIBEvents: %s", e.what());
    } catch (...) {
        qCWarning(IBEvents_impl::LogIBEvents, "TIBEvents: unknown error");
    }
}
