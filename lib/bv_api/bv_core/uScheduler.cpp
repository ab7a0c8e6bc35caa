#include "uScheduler.h"

#include "uAppCoreLogger.h"

#include <DateUtils.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <optional>
#include <thread>
#include <utility>

namespace uScheduler_impl {

constexpr int Campos = 7;
constexpr int CampoSegundo = 0, CampoMinuto = 1, CampoHora = 2, CampoDia = 3, CampoMes = 4, CampoDiaSemana = 5,
              CampoAno = 6;
constexpr int Inferiores[Campos] = {0, 0, 0, 1, 1, 1, 1900};
constexpr int Superiores[Campos] = {59, 59, 23, 31, 12, 7, 3000};
constexpr qint64 EsperaMinimaMs = 50;
constexpr qint64 EsperaMaximaMs = 86400000;
// WM_USER + 1 of the old program; in Qt's user range of event types.
constexpr int MensagemDisparo = 1025;

// Every schedule wait shares one lock and one condition, so that a change of
// the clock can wake them all. Never freed: threads may still wait on it
// while the statics of the process are torn down.
struct TDominio {
    std::mutex Trava;
    std::condition_variable Despertar;
};
TDominio& Dominio() {
    static TDominio* dominio = new TDominio;
    return *dominio;
}

// Runs Alteracao under the wait lock and wakes every wait to test again.
void Alterar(const std::function<void()>& Alteracao) {
    TDominio& d = Dominio();
    {
        std::lock_guard trava(d.Trava);
        if (Alteracao) Alteracao();
    }
    d.Despertar.notify_all();
}

qint64 MsEntre(TDateTime De, TDateTime Ate) {
    return TimeStampToMSecs(DateTimeToTimeStamp(Ate)) - TimeStampToMSecs(DateTimeToTimeStamp(De));
}

// An auto-reset event whose time-outs run on the process clock.
class TStopSignal {
public:
    void SetEvent() {
        Alterar([this] { FSinalizado = true; });
    }
    // True when the signal came (and resets it); false once the process clock
    // reaches Prazo. Each sleep is also bounded by the real time left, so a
    // pinned clock only delays what it has to.
    bool WaitFor(TDateTime Prazo) {
        TDominio& d = Dominio();
        std::unique_lock trava(d.Trava);
        bool expirou = false;
        for (;;) {
            if (FSinalizado) return !(FSinalizado = false);
            const qint64 resta = MsEntre(Now(), Prazo);
            if (expirou || resta <= 0) return false;
            expirou = d.Despertar.wait_for(trava, std::chrono::milliseconds(resta)) == std::cv_status::timeout;
        }
    }
    // Waits with no time-out until Pronto() (read under the wait lock) or the
    // signal; true when the signal came.
    bool WaitUntil(const std::function<bool()>& Pronto) {
        TDominio& d = Dominio();
        std::unique_lock trava(d.Trava);
        for (;;) {
            if (FSinalizado) return !(FSinalizado = false);
            if (Pronto()) return false;
            d.Despertar.wait(trava);
        }
    }

private:
    bool FSinalizado = false;  // under the wait lock
};

// The message-only window of the old program: a QObject on the thread that
// started the event, so the firings run in that thread's event loop.
class THiddenWindow : public QObject {
public:
    explicit THiddenWindow(TScheduledEvent* Evento) : FEvento(Evento) {}
    void Desligar() { FEvento = nullptr; }
    bool Tratando() const { return FTratando; }

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::Type(MensagemDisparo)) return QObject::event(e);
        TScheduledEvent* evento = FEvento;
        if (evento && evento->OnSchedule) {
            FTratando = true;
            evento->FireFromSignal();
            FTratando = false;
        }
        return true;
    }

private:
    std::atomic<TScheduledEvent*> FEvento;
    bool FTratando = false;
};

// Workers of an event still running; shared so that a worker's last touch
// never reaches a dead event.
struct TWorkers {
    std::mutex Trava;
    std::condition_variable Terminou;
    int Ativos = 0;
};

// The search bounds of a field; the day of month ends with the month.
int SuperiorNoMes(int Campo, int Ano, int Mes) {
    return Campo == CampoDia ? DaysInAMonth(Word(Ano), Word(Mes)) : Superiores[Campo];
}

bool Casa(const TChronEntry& e, int v) {
    if (!e.Values.isEmpty()) return e.Values.contains(v);
    const int passo = std::max(e.Step, 1);
    return e.Min <= v && v <= e.Max && (v - e.Min) % passo == 0;
}

// The smallest value >= v up to Superior that the field takes, if any.
std::optional<int> ProximoValor(const TChronEntry& e, std::optional<int> Fixo, int v, int Superior) {
    if (Fixo) {
        if (*Fixo >= v && *Fixo <= Superior) return Fixo;
        return std::nullopt;
    }
    const int r = TChronEntryHelper::NextValue(e, v);
    if (r >= v && r <= Superior && Casa(e, r)) return r;
    return std::nullopt;
}

// The start of the next unit of a field (the next minute, hour, day ...).
TDateTime InicioDaProximaUnidade(int Campo, TDateTime S) {
    Word a, m, d, h, n, s, z;
    DecodeDateTime(S, a, m, d, h, n, s, z);
    switch (Campo) {
        case CampoSegundo:
            return IncSecond(EncodeDateTime(a, m, d, h, n, s, 0));
        case CampoMinuto:
            return IncMinute(EncodeDateTime(a, m, d, h, n, 0, 0));
        case CampoHora:
            return IncHour(EncodeDateTime(a, m, d, h, 0, 0, 0));
        case CampoDia:
            return IncDay(EncodeDate(a, m, d));
        case CampoMes:
            return IncMonth(EncodeDate(a, m, 1));
        default:
            return IncYear(EncodeDate(a, 1, 1));
    }
}

struct TPartida {
    std::array<std::optional<int>, Campos> Fixos;
    TDateTime Minimo = 0;  // the search starts no earlier than this
};

// Relative fields take the start's own value plus their step; a field that
// wraps moves the next larger one on by one (a fixed one's value, or the
// search start of one that is not).
TPartida FixarRelativos(const TChronSchedule& Entries, TDateTime S) {
    Word partes[Campos];
    Word z;
    DecodeDateTime(S, partes[CampoAno], partes[CampoMes], partes[CampoDia], partes[CampoHora], partes[CampoMinuto],
                   partes[CampoSegundo], z);
    partes[CampoDiaSemana] = DayOfTheWeek(S);
    TPartida partida;
    partida.Minimo = S;
    const int ordem[] = {CampoSegundo, CampoMinuto, CampoHora, CampoDia, CampoMes, CampoAno};
    int transporte = 0;
    for (const int campo : ordem) {
        const TChronEntry& e = Entries[campo];
        const int superior = SuperiorNoMes(campo, partes[CampoAno], partes[CampoMes]);
        const int base = partes[campo] + transporte;
        if (e.Relative) {
            TChronEntry limites = e;
            limites.Min = Inferiores[campo];
            limites.Max = superior;
            const int r = TChronEntryHelper::First(limites, base);
            partida.Fixos[campo] = r;
            transporte = (base + std::max(e.Step, 0) > superior) ? 1 : 0;
        } else if (transporte) {
            partida.Minimo = std::max(partida.Minimo, InicioDaProximaUnidade(campo, S));
            transporte = base > superior ? 1 : 0;
        }
    }
    // The day of the week is outside the chain: it wraps within the week.
    if (Entries[CampoDiaSemana].Relative) {
        TChronEntry limites = Entries[CampoDiaSemana];
        limites.Min = Inferiores[CampoDiaSemana];
        limites.Max = Superiores[CampoDiaSemana];
        partida.Fixos[CampoDiaSemana] = TChronEntryHelper::First(limites, partes[CampoDiaSemana]);
    }
    return partida;
}

bool DiaCasa(const TChronSchedule& Entries, const TPartida& p, int Ano, int Mes, int Dia) {
    if (p.Fixos[CampoDia] ? *p.Fixos[CampoDia] != Dia : !Casa(Entries[CampoDia], Dia)) return false;
    const int semana = DayOfTheWeek(EncodeDate(Word(Ano), Word(Mes), Word(Dia)));
    return p.Fixos[CampoDiaSemana] ? *p.Fixos[CampoDiaSemana] == semana : Casa(Entries[CampoDiaSemana], semana);
}

// The earliest whole second at or after Inicio that every field matches.
TDateTime Procurar(const TChronSchedule& Entries, const TPartida& p, TDateTime Inicio) {
    Word a, m, d, h, n, s, z;
    DecodeDateTime(Inicio, a, m, d, h, n, s, z);
    int ano = a, mes = m, dia = d, hora = h, minuto = n, segundo = s;
    // TDateTime ends with year 9999; a year range written past it stops there.
    const int anoMaximo = std::min(p.Fixos[CampoAno] ? *p.Fixos[CampoAno] : Entries[CampoAno].Max, 9999);
    auto proximo = [&](int campo, int v, int superior) {
        return ProximoValor(Entries[campo], p.Fixos[campo], v, superior);
    };
    // Moves to the start of the next unit of Campo, carrying into the larger ones.
    auto avancar = [&](int campo) {
        segundo = 0;
        if (campo >= CampoHora) minuto = 0;
        if (campo >= CampoDia) hora = 0;
        if (campo >= CampoMes) dia = 1;
        if (campo >= CampoAno) mes = 1;
        switch (campo) {
            case CampoMinuto:
                ++minuto;
                break;
            case CampoHora:
                ++hora;
                break;
            case CampoDia:
                ++dia;
                break;
            case CampoMes:
                ++mes;
                break;
            default:
                ++ano;
                break;
        }
        if (minuto > 59) minuto = 0, ++hora;
        if (hora > 23) hora = 0, ++dia;
        if (dia > DaysInAMonth(Word(ano), Word(mes))) dia = 1, ++mes;
        if (mes > 12) mes = 1, ++ano;
    };
    while (ano <= anoMaximo) {
        const auto anoCasado = proximo(CampoAno, ano, anoMaximo);
        if (!anoCasado) return 0;
        if (*anoCasado != ano) ano = *anoCasado, mes = 1, dia = 1, hora = minuto = segundo = 0;
        const auto mesCasado = proximo(CampoMes, mes, 12);
        if (!mesCasado) {
            avancar(CampoAno);
            continue;
        }
        if (*mesCasado != mes) mes = *mesCasado, dia = 1, hora = minuto = segundo = 0;
        const int diasNoMes = DaysInAMonth(Word(ano), Word(mes));
        int diaCasado = dia;
        while (diaCasado <= diasNoMes && !DiaCasa(Entries, p, ano, mes, diaCasado)) ++diaCasado;
        if (diaCasado > diasNoMes) {
            avancar(CampoMes);
            continue;
        }
        if (diaCasado != dia) dia = diaCasado, hora = minuto = segundo = 0;
        const auto horaCasada = proximo(CampoHora, hora, 23);
        if (!horaCasada) {
            avancar(CampoDia);
            continue;
        }
        if (*horaCasada != hora) hora = *horaCasada, minuto = segundo = 0;
        const auto minutoCasado = proximo(CampoMinuto, minuto, 59);
        if (!minutoCasado) {
            avancar(CampoHora);
            continue;
        }
        if (*minutoCasado != minuto) minuto = *minutoCasado, segundo = 0;
        const auto segundoCasado = proximo(CampoSegundo, segundo, 59);
        if (!segundoCasado) {
            avancar(CampoMinuto);
            continue;
        }
        return EncodeDateTime(Word(ano), Word(mes), Word(dia), Word(hora), Word(minuto), Word(*segundoCasado), 0);
    }
    return 0;
}

void RegistrarErro(std::exception_ptr Erro) {
    try {
        try {
            std::rethrow_exception(Erro);
        } catch (const Exception& e) {
            GetLogger()->LogException(e);
        } catch (const std::exception& e) {
            GetLogger()->Error(QString::fromUtf8(e.what()));
        }
    } catch (...) {
        qWarning("uScheduler: an event handler failed and its error could not be logged");
    }
}

}  // namespace uScheduler_impl

// ---- TChronEntryHelper ------------------------------------------------------

int TChronEntryHelper::NextValue(const TChronEntry& Entry, int v) {
    if (Entry.Relative) {
        int r = v + Entry.Step;
        if (r > Entry.Max) r = std::max(Entry.Min, r % (Entry.Max - Entry.Min + 1));
        return r;
    }
    if (!Entry.Values.isEmpty()) {
        for (const int valor : Entry.Values)
            if (valor >= v) return valor;
        return Entry.Values.first();
    }
    const int passo = std::max(Entry.Step, 1);
    if (v < Entry.Min || v > Entry.Max) return Entry.Min;
    const int resto = (v - Entry.Min) % passo;
    if (resto == 0) return v;
    const int r = v + passo - resto;
    return r > Entry.Max ? Entry.Min : r;
}

int TChronEntryHelper::First(const TChronEntry& Entry, int v) { return NextValue(Entry, v); }

int TChronEntryHelper::Next(const TChronEntry& Entry, int v) {
    return Entry.Relative ? NextValue(Entry, v) : NextValue(Entry, v + 1);
}

// ---- Parsing ------------------------------------------------------------------

TChronEntry ParseEntry(int Inferior, int Superior, const QString& Texto) {
    TChronEntry e;
    QString texto = Texto;
    int passo = 0;
    if (texto.contains(u'/') && !texto.contains(u',')) {
        passo = StrToInt(texto.mid(texto.indexOf(u'/') + 1));
        texto = texto.left(texto.indexOf(u'/'));
    }
    if (texto.contains(u'*')) {
        e.Min = Inferior, e.Max = Superior, e.Step = std::max(passo, 1);
    } else if (texto.contains(u'?')) {
        // A step below 0 counts as 1, as everywhere else; 0 keeps the start's value.
        e.Min = Inferior, e.Max = Superior, e.Step = passo < 0 ? 1 : passo, e.Relative = true;
    } else if (!texto.contains(u'-') || texto.contains(u',')) {
        int ultimoPasso = 0;
        for (const QString& parte : texto.split(u',')) {
            if (!parte.contains(u'-')) {
                e.Values << StrToInt(parte);
                continue;
            }
            const QString resto = parte.mid(parte.indexOf(u'-') + 1);
            const int a = StrToInt(parte.left(parte.indexOf(u'-')));
            int b = 0, n = 1;
            if (resto.contains(u'/')) {
                b = StrToInt(resto.left(resto.indexOf(u'/')));
                n = ultimoPasso = StrToInt(resto.mid(resto.indexOf(u'/') + 1));
            } else {
                b = StrToInt(resto);
            }
            // 1-10/0 would never end: a step below 1 counts as 1.
            for (int v = a; v <= b; v += std::max(n, 1)) e.Values << v;
        }
        std::sort(e.Values.begin(), e.Values.end());
        e.Values.erase(std::unique(e.Values.begin(), e.Values.end()), e.Values.end());
        e.Min = e.Values.isEmpty() ? 0 : e.Values.first();
        e.Max = e.Values.isEmpty() ? 0 : e.Values.last();
        e.Step = ultimoPasso;
    } else {
        e.Min = StrToInt(texto.left(texto.indexOf(u'-')));
        e.Max = StrToInt(texto.mid(texto.indexOf(u'-') + 1));
        e.Step = std::max(passo, 1);
    }
    return e;
}

TChronSchedule ParseSchedule(const QString& Texto) {
    QStringList campos = Texto.split(u' ');
    while (campos.size() < uScheduler_impl::Campos) campos << QStringLiteral("*");
    TChronSchedule entries;
    bool todosRelativosSemPasso = true;
    for (int i = 0; i < uScheduler_impl::Campos; ++i) {
        entries[i] = ParseEntry(uScheduler_impl::Inferiores[i], uScheduler_impl::Superiores[i], campos[i]);
        todosRelativosSemPasso = todosRelativosSemPasso && entries[i].Relative && entries[i].Step == 0;
    }
    if (todosRelativosSemPasso) throw Exception(QStringLiteral("Schedule is not in valid CRON format"));
    return entries;
}

TDateTime NextMatch(const TChronSchedule& Entries, TDateTime ValidTo, TDateTime ValidFrom, TDateTime Current) {
    const TDateTime S = std::max(Current, ValidFrom);
    if (ValidTo > 0 && S > ValidTo) return 0;
    const uScheduler_impl::TPartida partida = uScheduler_impl::FixarRelativos(Entries, S);
    // Later than S with its milliseconds dropped: a start on a matching second
    // does not fire for it.
    const TDateTime inicio =
        std::max(uScheduler_impl::InicioDaProximaUnidade(uScheduler_impl::CampoSegundo, S), partida.Minimo);
    const TDateTime T = uScheduler_impl::Procurar(Entries, partida, inicio);
    if (T == 0) return 0;
    if (ValidFrom != 0 && T <= ValidFrom) return 0;
    if (ValidTo > 0 && T > ValidTo) return 0;
    return T;
}

void NotifyClockChanged() { uScheduler_impl::Alterar({}); }

// ---- TSchedule ----------------------------------------------------------------

TSchedule::TSchedule() : FNextTime(Now()) {}

QString TSchedule::Text() const {
    std::lock_guard trava(FTrava);
    return FText;
}

void TSchedule::SetText(const QString& Texto) {
    std::lock_guard trava(FTrava);
    if (Texto == FText) return;
    FEntries = ParseSchedule(Texto);
    FText = Texto;
    FNextTime = Now();
    FindNextLocked();
}

TDateTime TSchedule::ValidTo() const {
    std::lock_guard trava(FTrava);
    return FValidTo;
}

void TSchedule::SetValidTo(TDateTime Valor) {
    std::lock_guard trava(FTrava);
    FValidTo = Valor;
}

TDateTime TSchedule::NextTime() const {
    std::lock_guard trava(FTrava);
    return FNextTime;
}

TDateTime TSchedule::LastTime() const {
    std::lock_guard trava(FTrava);
    return FLastTime;
}

TDateTime TSchedule::ValidFrom() const {
    std::lock_guard trava(FTrava);
    return FValidFrom;
}

void TSchedule::SetValidFrom(TDateTime Valor) {
    std::lock_guard trava(FTrava);
    FValidFrom = Valor;
}

TChronSchedule TSchedule::Entries() const {
    std::lock_guard trava(FTrava);
    return FEntries;
}

Byte TSchedule::State() const {
    std::lock_guard trava(FTrava);
    return FState;
}

bool TSchedule::Reset() {
    std::lock_guard trava(FTrava);
    FNextTime = Now();
    return FindNextLocked();
}

bool TSchedule::FindNext() {
    std::lock_guard trava(FTrava);
    return FindNextLocked();
}

bool TSchedule::FindNextLocked() {
    FLastTime = FNextTime;
    FNextTime = NextMatch(FEntries, FValidTo, FValidFrom, FNextTime);
    return FNextTime != 0;
}

void TSchedule::Check(bool& Primeira) {
    std::lock_guard trava(FTrava);
    const TDateTime agora = Now();
    FState = stWaiting;
    if (FValidTo > 0 && agora > FValidTo) {
        FState = stExpired;
        return;
    }
    if (Primeira) {
        if (agora >= FValidFrom)
            FState = stFire;
        else
            FNextTime = FValidFrom;
        Primeira = false;
        return;
    }
    if (CompareDateTime(FNextTime, agora) > 0) return;
    if (!FindNextLocked())
        FState = stFireLast;
    else if (!(FValidFrom != 0 && agora < FValidFrom))
        FState = stFire;
}

// ---- TScheduleThread ------------------------------------------------------------

TScheduleThread::TScheduleThread(TScheduledEvent& Event, bool FirstRun, uScheduler_impl::TStopSignal& StopSignal,
                                 QObject* HiddenWindow, quint64 Generation)
    : FEvent(Event),
      FFirstRun(FirstRun),
      FStopSignal(StopSignal),
      FHiddenWindow(HiddenWindow),
      FGeneration(Generation) {
    TSchedule& agenda = Event.Schedule();
    FWaitMs = uScheduler_impl::MsEntre(Now(), agenda.NextTime());
    if (FFirstRun && Now() < agenda.ValidFrom()) {
        agenda.Check(FFirstRun);
        FWaitMs = uScheduler_impl::MsEntre(Now(), agenda.NextTime());
    }
}

TScheduleThread::~TScheduleThread() { WaitFor(); }

// A std::thread rather than a QThread: its join is a synchronisation the
// thread sanitizer sees, and a time-critical priority means nothing to Linux's
// default scheduler.
void TScheduleThread::Start() {
    FThread = std::thread([this] { Execute(); });
}

void TScheduleThread::WaitFor() {
    if (FThread.joinable()) FThread.join();
}

void TScheduleThread::Execute() {
    try {
        Laco();
    } catch (...) {
        // The old program's thread died silently here; its event now hears of it.
        FEvent.ReportError(std::current_exception());
    }
    TScheduledEvent* evento = &FEvent;
    const quint64 geracao = FGeneration;
    QMetaObject::invokeMethod(
        FEvent.FContexto.get(), [evento, geracao] { evento->ScheduleThreadTerminate(geracao); }, Qt::QueuedConnection);
}

void TScheduleThread::Laco() {
    TSchedule& agenda = FEvent.Schedule();
    for (;;) {
        // The pass's deadline is fixed now, before Check: a clock that moves
        // while the pass runs finds the wait already due.
        const TDateTime inicio = Now();
        FWaitMs = FWaitMs / 2;
        agenda.Check(FFirstRun);
        const Byte estado = agenda.State();
        if (estado == TSchedule::stExpired) return;
        if (estado == TSchedule::stFire || estado == TSchedule::stFireLast) {
            if (!FEvent.OnSchedule) throw Exception(QStringLiteral("OnSchedule is not defined"));
            FWaitMs = uScheduler_impl::MsEntre(Now(), agenda.NextTime()) / 2;
            if (!Sinalizar() || estado == TSchedule::stFireLast) return;
        }
        const qint64 espera =
            std::clamp<qint64>(FWaitMs, uScheduler_impl::EsperaMinimaMs, uScheduler_impl::EsperaMaximaMs);
        if (FStopSignal.WaitFor(IncMilliSecond(inicio, espera))) return;
    }
}

// False when the stop signal came meanwhile.
bool TScheduleThread::Sinalizar() {
    switch (FEvent.SignalType()) {
        case TScheduledEvent::stNewThread:
            uScheduler::TWorkerThread::Start(FEvent);
            return true;
        case TScheduledEvent::stSynchronize: {
            // Like a synchronised call, but the stop signal also ends the wait:
            // a Stop on the UI thread never waits on a call queued behind it.
            auto pronto = std::make_shared<bool>(false);
            TScheduledEvent* evento = &FEvent;
            QMetaObject::invokeMethod(
                FEvent.FContexto.get(),
                [evento, pronto] {
                    evento->FireFromSignal();
                    uScheduler_impl::Alterar([&] { *pronto = true; });
                },
                Qt::QueuedConnection);
            return !FStopSignal.WaitUntil([&] { return *pronto; });
        }
        default:
            QCoreApplication::postEvent(FHiddenWindow, new QEvent(QEvent::Type(uScheduler_impl::MensagemDisparo)));
            return true;
    }
}

// ---- TWorkerThread --------------------------------------------------------------

void uScheduler::TWorkerThread::Start(TScheduledEvent& Event) {
    std::shared_ptr<uScheduler_impl::TWorkers> workers = Event.FWorkers;
    {
        std::lock_guard trava(workers->Trava);
        ++workers->Ativos;
    }
    std::thread([evento = &Event, workers] {
        evento->FireFromSignal();
        std::lock_guard trava(workers->Trava);
        --workers->Ativos;
        workers->Terminou.notify_all();
    }).detach();
}

// ---- TScheduledEvent ------------------------------------------------------------

TScheduledEvent::TScheduledEvent(const QString& Name)
    : FName(Name), FContexto(std::make_unique<QObject>()), FWorkers(std::make_shared<uScheduler_impl::TWorkers>()) {
    if (QCoreApplication* app = QCoreApplication::instance()) FContexto->moveToThread(app->thread());
}

TScheduledEvent::~TScheduledEvent() {
    try {
        Stop();
    } catch (...) {
        uScheduler_impl::RegistrarErro(std::current_exception());  // of OnStop: the thread has ended by then
    }
    std::unique_lock trava(FWorkers->Trava);
    FWorkers->Terminou.wait(trava, [this] { return FWorkers->Ativos == 0; });
}

void TScheduledEvent::SetSignalType(Byte Valor) {
    if (FActive) throw Exception(QStringLiteral("Cannot change signaling type while running"));
    FSignalType = Valor;
}

qint64 TScheduledEvent::ExecutionCount() const {
    std::lock_guard trava(FTravaContagem);
    return FExecutionCount;
}

qint64 TScheduledEvent::ExecutionLimit() const {
    std::lock_guard trava(FTravaContagem);
    return FExecutionLimit;
}

void TScheduledEvent::SetExecutionLimit(qint64 Valor) {
    std::lock_guard trava(FTravaContagem);
    FExecutionLimit = Valor;
}

bool TScheduledEvent::Start(bool Primeira) {
    std::lock_guard trava(FTrava);
    // A second thread for the same event would fire it twice.
    Stop();
    FActive = false;
    if (!FSchedule.Reset()) return false;
    if (FSignalType == stMessage) FHiddenWindow = new uScheduler_impl::THiddenWindow(this);
    FActive = true;
    FStopSignal = std::make_unique<uScheduler_impl::TStopSignal>();
    FScheduleThread = std::make_unique<TScheduleThread>(*this, Primeira, *FStopSignal, FHiddenWindow, ++FGeneration);
    FTerminateAttached = true;
    FScheduleThread->Start();
    if (OnStart) OnStart(*this);
    return true;
}

void TScheduledEvent::Stop() {
    std::lock_guard trava(FTrava);
    if (!FActive) return;
    FTerminateAttached = false;
    FActive = false;
    FStopSignal->SetEvent();
    // Every wait of the thread ends on the stop signal, so this returns.
    FScheduleThread->WaitFor();
    FScheduleThread.reset();
    FStopSignal.reset();
    DestroyHiddenWindow();
    if (OnStop) OnStop(*this);
}

void TScheduledEvent::Fire() {
    bool atingiuLimite = false;
    {
        std::lock_guard trava(FTravaContagem);
        if ((FExecutionLimit != 0 && FExecutionCount >= FExecutionLimit) || !FActive) return;
        ++FExecutionCount;
        // Decided here, so overlapping workers report the limit once.
        atingiuLimite = FExecutionLimit > 0 && FExecutionCount >= FExecutionLimit;
    }
    if (OnSchedule) OnSchedule(*this);
    if (atingiuLimite) {
        if (OnLimitReached) OnLimitReached(*this);
        Stop();
    }
}

void TScheduledEvent::FireFromSignal() {
    try {
        Fire();
    } catch (...) {
        ReportError(std::current_exception());
    }
}

void TScheduledEvent::ReportError(std::exception_ptr Error) {
    QMetaObject::invokeMethod(
        FContexto.get(),
        [this, Error] {
            try {
                if (OnError)
                    OnError(*this, Error);
                else
                    uScheduler_impl::RegistrarErro(Error);
            } catch (...) {
                uScheduler_impl::RegistrarErro(std::current_exception());
            }
        },
        Qt::QueuedConnection);
}

void TScheduledEvent::ScheduleThreadTerminate(quint64 Generation) {
    if (!FTerminateAttached || Generation != FGeneration) return;
    try {
        const Byte estado = FSchedule.State();
        if (estado == TSchedule::stFireLast && OnFinished) OnFinished(*this);
        if (estado == TSchedule::stExpired && OnExpired) OnExpired(*this);
    } catch (...) {
        ReportError(std::current_exception());
    }
}

void TScheduledEvent::DestroyHiddenWindow() {
    if (!FHiddenWindow) return;
    uScheduler_impl::THiddenWindow* janela = std::exchange(FHiddenWindow, nullptr);
    janela->Desligar();
    // A Stop from the window's own firing must not free it under its feet.
    if (janela->Tratando() || janela->thread() != QThread::currentThread())
        janela->deleteLater();
    else
        delete janela;
}

// ---- TScheduler -----------------------------------------------------------------

TScheduledEvent* TScheduler::Add(const QString& Nome) {
    FItems.push_back(std::make_unique<TScheduledEvent>(Nome));
    return FItems.back().get();
}

TScheduledEvent* TScheduler::operator[](int Indice) const {
    if (Indice < 0 || Indice >= Count())
        throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Indice}));
    return FItems[size_t(Indice)].get();
}

void TScheduler::Delete(int Indice) {
    if (Indice < 0 || Indice >= Count())
        throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Indice}));
    FItems.erase(FItems.begin() + Indice);
}

namespace uScheduler_impl {
std::unique_ptr<TScheduler>& Agendador() {
    static std::unique_ptr<TScheduler> agendador;
    return agendador;
}
}  // namespace uScheduler_impl

TScheduler* GetScheduler(bool SomenteSeExistir) {
    auto& agendador = uScheduler_impl::Agendador();
    if (!agendador && !SomenteSeExistir) agendador = std::make_unique<TScheduler>();
    return agendador.get();
}
