// Delphi's IBEvents unit: database events (POST_EVENT) delivered on the
// thread that owns the component. It listens on an attachment of its own
// (the database's parameters), so arming never waits behind UI statements.
// The engine's thread only posts a queued call; counts are taken and the
// listener re-armed on the owner thread, then OnEventAlert runs once per
// event whose count rose. The delivery that arming produces is swallowed.
#pragma once

#include "IBDatabase.h"

#include <Classes.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

namespace fb {
class EventListener;
}

class TIBEvents : public QObject {
    Q_OBJECT
public:
    explicit TIBEvents(QObject* Owner = nullptr);
    ~TIBEvents() override;  // cancels; calls still queued are dropped

    TIBDatabase* Database() const { return FDatabase; }
    void SetDatabase(TIBDatabase* Value);   // not owned; unregisters
    TStrings& Events() { return FEvents; }  // e.g. "NOTIF_EVENT"
    bool Registered() const { return bool(FListener); }
    void RegisterEvents();    // EIBClientError without a database or events
    void UnRegisterEvents();  // detaches the component's own attachment

    // CancelAlerts set by the handler unregisters the component.
    std::function<void(const QString& EventName, int EventCount, bool& CancelAlerts)> OnEventAlert;
    // Errors of a delivery (the handler's or the engine's), which run outside
    // any caller; without a handler they are logged.
    std::function<void(std::exception_ptr Error)> OnError;

private:
    void Deliver();
    void Report(std::exception_ptr Error) const;
    QPointer<TIBDatabase> FDatabase;
    TStringList FEvents;
    std::unique_ptr<fb::Attachment> FAttachment;
    std::unique_ptr<fb::EventListener> FListener;  // declared after the attachment it listens on
};
