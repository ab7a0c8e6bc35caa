// Named events fired at the times a seven-field cron text describes: seconds,
// minutes, hours, day of month, month, day of week (1 Monday .. 7 Sunday) and
// year. Each started event has a schedule thread that sleeps until the next
// firing and then signals the event.
//
// Time is read only through the process clock (Now()). The threads sleep on
// waits measured by that clock: whoever sets the clock by hand (tests, a
// station clock correction) calls NotifyClockChanged() so that every wait
// measures itself again.
#pragma once

#include <SysUtils.h>

#include <QList>
#include <QString>

#include <array>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QObject;
class TScheduledEvent;

namespace uScheduler_impl {
class TStopSignal;
class THiddenWindow;
struct TWorkers;
}  // namespace uScheduler_impl

// One field of a schedule.
struct TChronEntry {
    int Min = 0;            // for a list: its smallest value
    int Max = 0;            // for a list: its largest value
    int Step = 0;           // distance between the values of a range
    bool Relative = false;  // written with "?": fixed from the start of each search
    QList<int> Values;      // the sorted values of a list; empty for ranges
};

// Second, minute, hour, day of month, month, day of week, year.
using TChronSchedule = std::array<TChronEntry, 7>;

class TChronEntryHelper {
public:
    // The entry's value at or after v; a result below v means the entry
    // wrapped round (for a relative entry: v moved on by the step).
    static int NextValue(const TChronEntry& Entry, int v);
    static int First(const TChronEntry& Entry, int v);
    static int Next(const TChronEntry& Entry, int v);
};

// Raises Exception "Schedule is not in valid CRON format" when every field is
// "?" without a step, and EConvertError for a field that is not a number.
TChronSchedule ParseSchedule(const QString& Texto);
TChronEntry ParseEntry(int Inferior, int Superior, const QString& Texto);
// The first whole second after Current (and after ValidFrom) that the
// entries match, or 0 when there is none up to ValidTo (0 = no end).
TDateTime NextMatch(const TChronSchedule& Entries, TDateTime ValidTo, TDateTime ValidFrom, TDateTime Current);

// Wakes every schedule wait so it measures its time-out against Now() again.
void NotifyClockChanged();

// A parsed schedule. Safe to read from any thread while its event runs.
class TSchedule {
public:
    enum : Byte { stWaiting = 0, stFire = 1, stFireLast = 2, stExpired = 3 };

    TSchedule();  // NextTime = Now()

    QString Text() const;
    // Parses a text that differs from Text and resets; a text that does not
    // parse raises and changes nothing.
    void SetText(const QString& Texto);
    TDateTime ValidTo() const;  // 0 = no end
    void SetValidTo(TDateTime Valor);
    TDateTime NextTime() const;  // 0 = none
    TDateTime LastTime() const;
    TDateTime ValidFrom() const;  // 0 = no start
    void SetValidFrom(TDateTime Valor);
    TChronSchedule Entries() const;
    Byte State() const;

    bool Reset();
    bool FindNext();
    void Check(bool& Primeira);

private:
    bool FindNextLocked();

    mutable std::mutex FTrava;
    QString FText;
    TDateTime FValidTo = 0;
    TDateTime FNextTime = 0;
    TDateTime FLastTime = 0;
    TDateTime FValidFrom = 0;
    TChronSchedule FEntries;
    Byte FState = stWaiting;
};

// Sleeps until the event's next firing and signals it; ends when the schedule
// is done or expired, or cooperatively when the event's stop signal comes.
class TScheduleThread {
public:
    TScheduleThread(TScheduledEvent& Event, bool FirstRun, uScheduler_impl::TStopSignal& StopSignal,
                    QObject* HiddenWindow, quint64 Generation);
    ~TScheduleThread();  // waits for the thread
    TScheduleThread(const TScheduleThread&) = delete;
    TScheduleThread& operator=(const TScheduleThread&) = delete;

    void Start();
    void WaitFor();

private:
    void Execute();
    void Laco();
    bool Sinalizar();

    TScheduledEvent& FEvent;  // not owned; the event joins the thread before it dies
    bool FFirstRun;
    uScheduler_impl::TStopSignal& FStopSignal;  // not owned; lives while the thread does
    QObject* FHiddenWindow;                     // not owned; destroyed only after the thread ended
    quint64 FGeneration;
    qint64 FWaitMs = 0;
    std::thread FThread;
};

namespace uScheduler {
// Fires an event once on a thread of its own, which frees itself. The
// event's destructor waits for the ones still running.
class TWorkerThread {
public:
    static void Start(TScheduledEvent& Event);
};
}  // namespace uScheduler

class TScheduledEvent {
public:
    enum : Byte { stNewThread = 0, stSynchronize = 1, stMessage = 2 };
    using TNotifyEvent = std::function<void(TScheduledEvent& Sender)>;

    explicit TScheduledEvent(const QString& Name);
    ~TScheduledEvent();  // stops the event and waits for its running workers
    TScheduledEvent(const TScheduledEvent&) = delete;
    TScheduledEvent& operator=(const TScheduledEvent&) = delete;

    QString Name() const { return FName; }
    void SetName(const QString& Valor) { FName = Valor; }
    bool Active() const { return FActive; }
    TSchedule& Schedule() { return FSchedule; }
    Byte SignalType() const { return FSignalType; }
    void SetSignalType(Byte Valor);  // raises while Active
    qint64 ExecutionCount() const;
    qint64 ExecutionLimit() const;
    void SetExecutionLimit(qint64 Valor);  // 0 = unlimited

    // Primeira: fire at once (when ValidFrom has come) and then follow the
    // schedule. False when the schedule has no next time: nothing started.
    // With signal type 2 the firings run on the calling thread's event loop.
    bool Start(bool Primeira);
    // Ends the schedule thread cooperatively and waits for it; never kills it.
    void Stop();
    void Fire();

    // Called with the event as sender. OnSchedule runs on a worker thread
    // (type 0), the UI thread (type 1) or the thread that called Start (type 2);
    // OnFinished and OnExpired on the UI thread.
    TNotifyEvent OnStart, OnStop, OnExpired, OnSchedule, OnFinished, OnLimitReached;
    // An exception of a handler run by the schedule (the schedule goes on) or
    // the one that ended its thread, on the UI thread; without a handler it is
    // logged.
    std::function<void(TScheduledEvent& Sender, std::exception_ptr Error)> OnError;

private:
    friend class TScheduleThread;
    friend class uScheduler::TWorkerThread;
    friend class uScheduler_impl::THiddenWindow;

    void FireFromSignal();
    void ReportError(std::exception_ptr Error);
    void ScheduleThreadTerminate(quint64 Generation);
    void DestroyHiddenWindow();

    QString FName;
    std::atomic<bool> FActive{false};
    TSchedule FSchedule;
    std::atomic<Byte> FSignalType{stMessage};
    mutable std::mutex FTravaContagem;
    qint64 FExecutionCount = 0;
    qint64 FExecutionLimit = 0;
    std::recursive_mutex FTrava;  // Start and Stop, which workers may call too
    std::unique_ptr<uScheduler_impl::TStopSignal> FStopSignal;
    uScheduler_impl::THiddenWindow* FHiddenWindow = nullptr;  // owned; lives on the thread that called Start
    std::unique_ptr<TScheduleThread> FScheduleThread;
    quint64 FGeneration = 0;
    std::atomic<bool> FTerminateAttached{false};
    std::unique_ptr<QObject> FContexto;  // lives on the UI thread; its death drops pending calls
    std::shared_ptr<uScheduler_impl::TWorkers> FWorkers;
};

// An owning list of events.
class TScheduler {
public:
    TScheduler() = default;
    TScheduler(const TScheduler&) = delete;
    TScheduler& operator=(const TScheduler&) = delete;

    TScheduledEvent* Add(const QString& Nome);
    int Count() const { return int(FItems.size()); }
    TScheduledEvent* operator[](int Indice) const;
    void Delete(int Indice);  // stops and frees the event

private:
    std::vector<std::unique_ptr<TScheduledEvent>> FItems;
};

// The process-wide scheduler, created on the first call; with
// SomenteSeExistir the current one or nullptr.
TScheduler* GetScheduler(bool SomenteSeExistir = false);
