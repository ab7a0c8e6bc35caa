#include <QdTesting.h>

#include <uAppCore.h>
#include <uScheduler.h>

#include <DateUtils.h>
#include <SysUtils.h>

#include <QCoreApplication>
#include <QThread>

#include <memory>
#include <mutex>

namespace tst_uScheduler_impl {

TDateTime Instante(Word Ano, Word Mes, Word Dia, Word Hora = 0, Word Minuto = 0, Word Segundo = 0, Word Ms = 0) {
    return EncodeDateTime(Ano, Mes, Dia, Hora, Minuto, Segundo, Ms);
}

QString Texto(TDateTime Valor) { return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Valor); }

// "min-max/step", "?min-max/step" or the list "[a,b,c]".
QString Descrever(const TChronEntry& e) {
    if (!e.Values.isEmpty()) {
        QStringList valores;
        for (const int v : e.Values) valores << QString::number(v);
        return u'[' + valores.join(u',') + u']';
    }
    return (e.Relative ? QStringLiteral("?") : QString()) +
           QStringLiteral("%1-%2/%3").arg(e.Min).arg(e.Max).arg(e.Step);
}

// The schedule's first firings after the clock's moment, "; fim" when it has
// no further time.
QString Disparos(const QString& Agenda, int Quantos) {
    TSchedule agenda;
    agenda.SetText(Agenda);
    QStringList disparos;
    bool achou = agenda.NextTime() != 0;
    while (achou && disparos.size() < Quantos) {
        disparos << Texto(agenda.NextTime());
        achou = agenda.FindNext();
    }
    if (!achou) disparos << QStringLiteral("fim");
    return disparos.join(QStringLiteral("; "));
}

// The test's clock: the schedule threads read it while the test moves it, and
// every move wakes their waits. Installed while it lives.
class TRelogioMovel : public QdTeste::TRelogioMovel {
public:
    TRelogioMovel() : QdTeste::TRelogioMovel(NotifyClockChanged) {}
};

}  // namespace tst_uScheduler_impl

using namespace tst_uScheduler_impl;
using QdTeste::EsperarAte;

TEST(ParseEntry, BuildsRangesListsAndRelativeEntries) {
    struct {
        const char* Texto;
        const char* Esperado;
    } const casos[] = {
        {"*", "0-59/1"},
        {"*/15", "0-59/15"},
        {"?", "?0-59/0"},
        {"?/10", "?0-59/10"},
        {"10-20", "10-20/1"},
        {"0-70", "0-70/1"},      // not clamped to the field
        {"5/15", "[5]"},         // one value: the step has no effect
        {"5,1,3,1", "[1,3,5]"},  // sorted, duplicates dropped
        {"1-10/3,20", "[1,4,7,10,20]"},
        {"1-4/0,9", "[1,2,3,4,9]"},  // a step of 0 in a list must not loop forever
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(Descrever(ParseEntry(0, 59, QString::fromUtf8(c.Texto))), QString::fromUtf8(c.Esperado));
    }
}

TEST(ParseSchedule, RefusesAllRelativeFieldsAndNonNumbers) {
    EXPECT_TRUE(QdTeste::Lanca<Exception>([] { ParseSchedule(QStringLiteral("? ? ? ? ? ? ?")); },
                                          QStringLiteral("Schedule is not in valid CRON format")));
    EXPECT_NO_THROW(ParseSchedule(QStringLiteral("?/5 ? ? ? ? ? ?")));
    for (const char* texto : {"0  30 8 * * * *", "a * * * * * *", "1-x", "1,2/3"}) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(ParseSchedule(QString::fromUtf8(texto)), EConvertError);
    }
}

TEST(ParseSchedule, FillsMissingFieldsWithStarAndIgnoresExtraOnes) {
    const TChronSchedule entries = ParseSchedule(QStringLiteral("30 0 0 1 1 1 2030 lixo"));
    EXPECT_EQ(Descrever(entries[6]), QStringLiteral("[2030]"));
    const TChronSchedule curta = ParseSchedule(QStringLiteral("30"));
    EXPECT_EQ(Descrever(curta[0]), QStringLiteral("[30]"));
    EXPECT_EQ(Descrever(curta[3]), QStringLiteral("1-31/1"));
    EXPECT_EQ(Descrever(curta[5]), QStringLiteral("1-7/1"));
    EXPECT_EQ(Descrever(curta[6]), QStringLiteral("1900-3000/1"));
}

TEST(TChronEntryHelper, NextValueStepsWrapsAndFallsBackToTheFirstValue) {
    const TChronEntry impares = ParseEntry(1, 31, QStringLiteral("*/2"));
    const TChronEntry lista = ParseEntry(0, 59, QStringLiteral("10,20,40"));
    const TChronEntry faixa = ParseEntry(0, 59, QStringLiteral("10-50/15"));  // 10, 25, 40
    const TChronEntry relativo = ParseEntry(0, 59, QStringLiteral("?/10"));
    struct {
        const char* Caso;
        const TChronEntry& Entry;
        int v, Esperado;
    } const casos[] = {
        {"odd day kept", impares, 15, 15},
        {"even day moves to the next odd one", impares, 16, 17},
        {"list: first value at or after v", lista, 11, 20},
        {"list: past the last value gives the first", lista, 41, 10},
        {"range below Min", faixa, 3, 10},
        {"range between steps", faixa, 26, 40},
        {"range: next step passes Max", faixa, 41, 10},
        {"range above Max", faixa, 55, 10},
        {"relative adds its step", relativo, 30, 40},
        {"relative wraps by the field's size", relativo, 55, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(TChronEntryHelper::NextValue(c.Entry, c.v), c.Esperado);
    }
    EXPECT_EQ(TChronEntryHelper::First(lista, 20), 20);
    EXPECT_EQ(TChronEntryHelper::Next(lista, 20), 40);
    EXPECT_EQ(TChronEntryHelper::Next(relativo, 20), 30);
}

TEST(TSchedule, FiresAtTheTimesOfItsText) {
    const TDateTime inicioPadrao = Instante(2025, 3, 14, 10, 17, 42);
    struct {
        const char* Agenda;
        TDateTime Inicio;
        const char* Disparos;
    } const casos[] = {
        {"0 30 8 */1 * * *", inicioPadrao, "15/03/2025 08:30:00; 16/03/2025 08:30:00; 17/03/2025 08:30:00"},
        // the step counts from day 1: odd days
        {"0 30 8 */2 * * *", inicioPadrao, "15/03/2025 08:30:00; 17/03/2025 08:30:00; 19/03/2025 08:30:00"},
        {"0 30 8 * * 1,3,5 *", inicioPadrao,
         "17/03/2025 08:30:00; 19/03/2025 08:30:00; 21/03/2025 08:30:00; 24/03/2025 08:30:00"},
        {"0 30 8 15 3 * 2025", inicioPadrao, "15/03/2025 08:30:00; fim"},
        // the first of a month that is a Monday
        {"0 0 0 1 * 1 *", Instante(2025, 12, 30, 23, 59, 50),
         "01/06/2026 00:00:00; 01/02/2027 00:00:00; 01/03/2027 00:00:00"},
        {"0 0 0 29 2 * *", inicioPadrao, "29/02/2028 00:00:00; 29/02/2032 00:00:00"},
        {"0 0 0 31 2 * *", inicioPadrao, "fim"},
        {"0 0 12 31 * * *", inicioPadrao, "31/03/2025 12:00:00; 31/05/2025 12:00:00; 31/07/2025 12:00:00"},
        {"0 0 0 1 1 * 2027-2028", inicioPadrao, "01/01/2027 00:00:00; 01/01/2028 00:00:00; fim"},
        {"59 59 23 31 12 * *", Instante(2025, 12, 31, 23, 59, 59, 999), "31/12/2026 23:59:59"},
        // a start on a matching second does not fire for it; milliseconds are ignored
        {"0 30 8 * * * *", Instante(2025, 3, 14, 8, 30, 0), "15/03/2025 08:30:00"},
        {"0 30 8 * * * *", Instante(2025, 3, 14, 8, 29, 59, 999), "14/03/2025 08:30:00"},
        {"5/15 * * * * * *", inicioPadrao, "14/03/2025 10:18:05; 14/03/2025 10:19:05"},
        {"*/15 * * * * * *", inicioPadrao, "14/03/2025 10:17:45; 14/03/2025 10:18:00; 14/03/2025 10:18:15"},
        {"? ? ? ? * * ?", inicioPadrao, "14/04/2025 10:17:42; 14/05/2025 10:17:42"},
        {"? ? ? ? * * ?", Instante(2025, 12, 14, 10, 0, 0), "fim"},  // the year is fixed to the start's
        {"0 ?/10 * * * * *", Instante(2025, 1, 31, 10, 55, 0), "31/01/2025 11:05:00; 31/01/2025 11:15:00"},
        // a relative field that wraps moves the next larger one on by one
        {"0 ?/10 ? * * * *", Instante(2025, 1, 31, 10, 55, 0), "31/01/2025 11:05:00; 31/01/2025 11:15:00"},
        {"0 0 0 ?/5 * * *", Instante(2025, 1, 30, 10, 0, 0), "04/02/2025 00:00:00; 09/02/2025 00:00:00"},
        {"30", inicioPadrao, "14/03/2025 10:18:30; 14/03/2025 10:19:30"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 from %2").arg(QString::fromUtf8(c.Agenda), Texto(c.Inicio)).toStdString());
        QdTeste::Relogio().Definir(c.Inicio);
        const QStringList esperados = QString::fromUtf8(c.Disparos).split(QStringLiteral("; "));
        const int quantos = int(esperados.size()) - (esperados.last() == QStringLiteral("fim") ? 1 : 0);
        EXPECT_EQ(Disparos(QString::fromUtf8(c.Agenda), quantos), QString::fromUtf8(c.Disparos));
    }
}

TEST(NextMatch, KeepsWithinValidFromAndValidTo) {
    const TChronSchedule diario = ParseSchedule(QStringLiteral("0 30 8 * * * *"));
    const TDateTime agora = Instante(2025, 3, 14, 10, 17, 42);
    struct {
        const char* Caso;
        TDateTime ValidTo, ValidFrom;
        const char* Esperado;
    } const casos[] = {
        {"no bounds", 0, 0, "15/03/2025 08:30:00"},
        {"starts after ValidFrom", 0, Instante(2025, 3, 20, 12, 0, 0), "21/03/2025 08:30:00"},
        {"ValidTo on the firing itself", Instante(2025, 3, 15, 8, 30, 0), 0, "15/03/2025 08:30:00"},
        {"ValidTo before the firing", Instante(2025, 3, 15, 8, 29, 59), 0, "none"},
        {"ValidTo already past", Instante(2025, 3, 1), 0, "none"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TDateTime t = NextMatch(diario, c.ValidTo, c.ValidFrom, agora);
        EXPECT_EQ(t == 0 ? QStringLiteral("none") : Texto(t), QString::fromUtf8(c.Esperado));
    }
}

TEST(TSchedule, SetTextThatDoesNotParseKeepsTheSchedule) {
    QdTeste::Relogio().Definir(Instante(2025, 3, 14, 10, 17, 42));
    TSchedule agenda;
    agenda.SetText(QStringLiteral("0 30 8 * * * *"));
    ASSERT_EQ(Texto(agenda.NextTime()), QStringLiteral("15/03/2025 08:30:00"));
    EXPECT_THROW(agenda.SetText(QStringLiteral("0 30 x * * * *")), EConvertError);
    EXPECT_EQ(agenda.Text(), QStringLiteral("0 30 8 * * * *"));
    EXPECT_TRUE(agenda.FindNext());
    EXPECT_EQ(Texto(agenda.NextTime()), QStringLiteral("16/03/2025 08:30:00"));
}

TEST(TSchedule, CheckFiresWhenNextTimeHasComeAndExpiresAfterValidTo) {
    QdTeste::Relogio().Definir(Instante(2025, 3, 14, 10, 17, 42));
    TSchedule agenda;
    agenda.SetText(QStringLiteral("0 30 8 * * * *"));
    bool primeira = false;
    agenda.Check(primeira);
    EXPECT_EQ(agenda.State(), TSchedule::stWaiting);
    // within a millisecond of NextTime counts as come
    QdTeste::Relogio().Definir(Instante(2025, 3, 15, 8, 30, 0) - 0.0004 / 86400.0);
    agenda.Check(primeira);
    EXPECT_EQ(agenda.State(), TSchedule::stFire);
    EXPECT_EQ(Texto(agenda.LastTime()), QStringLiteral("15/03/2025 08:30:00"));
    EXPECT_EQ(Texto(agenda.NextTime()), QStringLiteral("16/03/2025 08:30:00"));
    agenda.SetValidTo(Instante(2025, 3, 16));
    QdTeste::Relogio().Definir(Instante(2025, 3, 16, 0, 0, 1));
    agenda.Check(primeira);
    EXPECT_EQ(agenda.State(), TSchedule::stExpired);
}

TEST(TSchedule, CheckOnTheFirstRunWaitsForValidFrom) {
    QdTeste::Relogio().Definir(Instante(2025, 3, 14, 10, 17, 42));
    TSchedule agenda;
    agenda.SetText(QStringLiteral("0 30 8 * * * *"));
    agenda.SetValidFrom(Instante(2025, 3, 20));
    bool primeira = true;
    agenda.Check(primeira);
    EXPECT_FALSE(primeira);
    EXPECT_EQ(agenda.State(), TSchedule::stWaiting);
    EXPECT_EQ(Texto(agenda.NextTime()), QStringLiteral("20/03/2025 00:00:00"));
    primeira = true;
    QdTeste::Relogio().Definir(Instante(2025, 3, 20));
    agenda.Check(primeira);
    EXPECT_EQ(agenda.State(), TSchedule::stFire);
}

// Events run their schedule threads against a clock the test moves.
class TScheduledEventTest : public testing::Test {
protected:
    TScheduledEventTest() { Relogio.Definir(Instante(2025, 3, 14, 10, 17, 42)); }

    // An event counting its firings, with the moment and thread of the last.
    std::unique_ptr<TScheduledEvent> NovoEvento(const char* Agenda, Byte SignalType) {
        auto evento = std::make_unique<TScheduledEvent>(QStringLiteral("teste"));
        evento->SetSignalType(SignalType);
        evento->Schedule().SetText(QString::fromUtf8(Agenda));
        evento->OnSchedule = [this](TScheduledEvent&) {
            std::lock_guard trava(FTrava);
            FMomentos << Texto(Now());
            FThread = QThread::currentThread();
        };
        return evento;
    }
    QStringList Momentos() {
        std::lock_guard trava(FTrava);
        return FMomentos;
    }
    QThread* ThreadDoDisparo() {
        std::lock_guard trava(FTrava);
        return FThread;
    }
    bool AguardarDisparos(int Quantos) {
        return EsperarAte([&] { return Momentos().size() >= Quantos; });
    }

    TRelogioMovel Relogio;  // installed while the fixture lives

private:
    std::mutex FTrava;
    QStringList FMomentos;
    QThread* FThread = nullptr;
};

TEST_F(TScheduledEventTest, EachSignalTypeFiresOnItsThreadWhenTheClockReachesTheTime) {
    struct {
        Byte SignalType;
        bool NaThreadDaInterface;
    } const casos[] = {
        {TScheduledEvent::stNewThread, false},
        {TScheduledEvent::stSynchronize, true},
        {TScheduledEvent::stMessage, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.SignalType));
        Relogio.Definir(Instante(2025, 3, 14, 10, 17, 42));
        const int antes = int(Momentos().size());
        auto evento = NovoEvento("0 30 8 */1 * * *", c.SignalType);
        ASSERT_TRUE(evento->Start(false));
        Relogio.Definir(Instante(2025, 3, 15, 8, 30, 0));
        ASSERT_TRUE(AguardarDisparos(antes + 1));
        Relogio.Definir(Instante(2025, 3, 16, 8, 30, 0));
        ASSERT_TRUE(AguardarDisparos(antes + 2));
        EXPECT_EQ(Momentos().mid(antes),
                  QStringList({QStringLiteral("15/03/2025 08:30:00"), QStringLiteral("16/03/2025 08:30:00")}));
        EXPECT_EQ(ThreadDoDisparo() == QCoreApplication::instance()->thread(), c.NaThreadDaInterface);
        EXPECT_EQ(evento->ExecutionCount(), 2);
        evento->Stop();
        EXPECT_FALSE(evento->Active());
    }
}

TEST_F(TScheduledEventTest, ClockJumpFiresEachMissedTimeOnce) {
    auto evento = NovoEvento("0 30 8 */1 * * *", TScheduledEvent::stSynchronize);
    ASSERT_TRUE(evento->Start(false));
    Relogio.Definir(Instante(2025, 3, 17, 9, 0, 0));
    ASSERT_TRUE(AguardarDisparos(3));
    // Just before the next time, the thread's check finds nothing due. Each
    // firing waits for the UI thread, so by then every firing of the jump has
    // run: a fourth would be counted.
    Relogio.Definir(Instante(2025, 3, 18, 8, 29, 59));
    ASSERT_TRUE(EsperarAte([&] { return evento->Schedule().State() == TSchedule::stWaiting; }));
    EXPECT_EQ(Texto(evento->Schedule().NextTime()), QStringLiteral("18/03/2025 08:30:00"));
    EXPECT_EQ(evento->ExecutionCount(), 3);
    EXPECT_EQ(Momentos().size(), 3);
}

TEST_F(TScheduledEventTest, StartFirstFiresAtOnceThenFollowsTheSchedule) {
    auto evento = NovoEvento("0 30 8 * * * *", TScheduledEvent::stSynchronize);
    ASSERT_TRUE(evento->Start(true));
    ASSERT_TRUE(AguardarDisparos(1));
    EXPECT_EQ(Momentos(), QStringList{QStringLiteral("14/03/2025 10:17:42")});
    Relogio.Definir(Instante(2025, 3, 15, 8, 30, 0));
    ASSERT_TRUE(AguardarDisparos(2));
    EXPECT_EQ(Momentos().last(), QStringLiteral("15/03/2025 08:30:00"));
}

TEST_F(TScheduledEventTest, ScheduleWithoutNextTimeDoesNotStart) {
    auto evento = NovoEvento("0 0 0 31 2 * *", TScheduledEvent::stSynchronize);
    bool iniciou = false;
    evento->OnStart = [&](TScheduledEvent&) { iniciou = true; };
    EXPECT_FALSE(evento->Start(false));
    EXPECT_FALSE(evento->Active());
    EXPECT_FALSE(iniciou);
}

TEST_F(TScheduledEventTest, LastFiringCallsOnFinished) {
    auto evento = NovoEvento("0 30 8 15 3 * 2025", TScheduledEvent::stMessage);
    bool terminou = false;
    evento->OnFinished = [&](TScheduledEvent& Sender) {
        EXPECT_EQ(Sender.Schedule().State(), TSchedule::stFireLast);
        terminou = true;
    };
    ASSERT_TRUE(evento->Start(false));
    Relogio.Definir(Instante(2025, 3, 15, 8, 30, 0));
    ASSERT_TRUE(EsperarAte([&] { return terminou; }));
    EXPECT_EQ(Momentos(), QStringList{QStringLiteral("15/03/2025 08:30:00")});
}

TEST_F(TScheduledEventTest, PassingValidToCallsOnExpiredWithoutFiring) {
    auto evento = NovoEvento("0 30 8 * * * *", TScheduledEvent::stSynchronize);
    evento->Schedule().SetValidTo(Instante(2025, 3, 15, 12, 0, 0));
    bool expirou = false;
    evento->OnExpired = [&](TScheduledEvent&) { expirou = true; };
    ASSERT_TRUE(evento->Start(false));
    // the thread sleeps through 08:30 and wakes only after ValidTo
    Relogio.Definir(Instante(2025, 3, 16, 0, 0, 0));
    ASSERT_TRUE(EsperarAte([&] { return expirou; }));
    EXPECT_TRUE(Momentos().isEmpty());
}

TEST_F(TScheduledEventTest, ExecutionLimitStopsTheEvent) {
    auto evento = NovoEvento("*/15 * * * * * *", TScheduledEvent::stSynchronize);
    evento->SetExecutionLimit(2);
    int limites = 0;
    bool parou = false;
    evento->OnLimitReached = [&](TScheduledEvent&) { ++limites; };
    evento->OnStop = [&](TScheduledEvent& Sender) { parou = !Sender.Active(); };
    ASSERT_TRUE(evento->Start(false));
    Relogio.Definir(Instante(2025, 3, 14, 10, 17, 45));
    ASSERT_TRUE(AguardarDisparos(1));
    Relogio.Definir(Instante(2025, 3, 14, 10, 18, 0));
    ASSERT_TRUE(EsperarAte([&] { return parou; }));
    // Stop joined the schedule thread before OnStop: only what it queued
    // before can still arrive, and a firing that does is refused.
    QCoreApplication::sendPostedEvents();
    evento->Fire();
    EXPECT_EQ(evento->ExecutionCount(), 2);
    EXPECT_EQ(limites, 1);
    EXPECT_EQ(Momentos().size(), 2);
}

// The old program waited 3 s for a schedule thread stuck in a synchronised
// call and then killed it; the stop signal now ends that call's wait too.
TEST_F(TScheduledEventTest, StopWhileAFiringWaitsForTheUiThreadEndsCooperatively) {
    auto evento = NovoEvento("0 30 8 * * * *", TScheduledEvent::stSynchronize);
    ASSERT_TRUE(evento->Start(false));
    Relogio.Definir(Instante(2025, 3, 15, 8, 30, 0));
    // no events pumped: the schedule thread is left waiting for the UI thread
    ASSERT_TRUE(QdTeste::EsperarSemEventosAte(
        [&] { return Texto(evento->Schedule().LastTime()) == QStringLiteral("15/03/2025 08:30:00"); }));
    bool parou = false;
    evento->OnStop = [&](TScheduledEvent&) { parou = true; };
    evento->Stop();
    EXPECT_TRUE(parou);
    // The firing was queued before Stop joined the thread, so this delivers it.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(Momentos().isEmpty());  // the queued firing of a stopped event does nothing
}

TEST_F(TScheduledEventTest, StopDetachesTheEndHandlerOfAThreadThatAlreadyEnded) {
    auto evento = NovoEvento("0 30 8 15 3 * 2025", TScheduledEvent::stNewThread);
    bool terminou = false;
    evento->OnFinished = [&](TScheduledEvent&) { terminou = true; };
    ASSERT_TRUE(evento->Start(false));
    Relogio.Definir(Instante(2025, 3, 15, 8, 30, 0));
    // no events pumped: the thread's end is queued for the UI thread
    ASSERT_TRUE(QdTeste::EsperarSemEventosAte([&] { return !Momentos().isEmpty(); }));
    ASSERT_EQ(Momentos().size(), 1);
    evento->Stop();
    // The end was queued before Stop joined the thread, so this delivers it.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(terminou);
}

TEST_F(TScheduledEventTest, HandlerErrorReachesOnErrorAndTheScheduleGoesOn) {
    auto evento = NovoEvento("0 30 8 * * * *", TScheduledEvent::stNewThread);
    evento->OnSchedule = [](TScheduledEvent&) { throw uAppCore::EValidationError(QStringLiteral("falhou")); };
    QStringList erros;
    QThread* threadDoErro = nullptr;
    evento->OnError = [&](TScheduledEvent&, std::exception_ptr Erro) {
        threadDoErro = QThread::currentThread();
        try {
            std::rethrow_exception(Erro);
        } catch (const Exception& e) {
            erros << e.Message();
        }
    };
    ASSERT_TRUE(evento->Start(false));
    Relogio.Definir(Instante(2025, 3, 15, 8, 30, 0));
    ASSERT_TRUE(EsperarAte([&] { return erros.size() == 1; }));
    Relogio.Definir(Instante(2025, 3, 16, 8, 30, 0));
    ASSERT_TRUE(EsperarAte([&] { return erros.size() == 2; }));
    EXPECT_EQ(erros, QStringList({QStringLiteral("falhou"), QStringLiteral("falhou")}));
    EXPECT_EQ(threadDoErro, QCoreApplication::instance()->thread());
    EXPECT_EQ(evento->ExecutionCount(), 2);
}

TEST_F(TScheduledEventTest, FiringWithoutOnScheduleEndsTheThreadAndReportsIt) {
    auto evento = NovoEvento("0 30 8 * * * *", TScheduledEvent::stMessage);
    evento->OnSchedule = nullptr;
    QStringList erros;
    evento->OnError = [&](TScheduledEvent&, std::exception_ptr Erro) {
        try {
            std::rethrow_exception(Erro);
        } catch (const Exception& e) {
            erros << e.Message();
        }
    };
    ASSERT_TRUE(evento->Start(false));
    Relogio.Definir(Instante(2025, 3, 15, 8, 30, 0));
    ASSERT_TRUE(EsperarAte([&] { return !erros.isEmpty(); }));
    EXPECT_EQ(erros, QStringList{QStringLiteral("OnSchedule is not defined")});
    EXPECT_EQ(evento->ExecutionCount(), 0);
}

TEST_F(TScheduledEventTest, SignalTypeCannotChangeWhileRunning) {
    auto evento = NovoEvento("0 30 8 * * * *", TScheduledEvent::stSynchronize);
    ASSERT_TRUE(evento->Start(false));
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { evento->SetSignalType(TScheduledEvent::stMessage); },
                                          QStringLiteral("Cannot change signaling type while running")));
    evento->Stop();
    EXPECT_NO_THROW(evento->SetSignalType(TScheduledEvent::stMessage));
    EXPECT_EQ(evento->SignalType(), TScheduledEvent::stMessage);
}

TEST_F(TScheduledEventTest, SchedulerOwnsItsEventsAndDeleteStopsThem) {
    TScheduler* agendador = GetScheduler();
    ASSERT_NE(agendador, nullptr);
    EXPECT_EQ(GetScheduler(true), agendador);
    const int antes = agendador->Count();
    TScheduledEvent* evento = agendador->Add(QStringLiteral("notificacao 7"));
    EXPECT_EQ(agendador->Count(), antes + 1);
    EXPECT_EQ((*agendador)[antes]->Name(), QStringLiteral("notificacao 7"));
    evento->SetSignalType(TScheduledEvent::stSynchronize);
    evento->Schedule().SetText(QStringLiteral("0 30 8 * * * *"));
    evento->OnSchedule = [](TScheduledEvent&) {};
    bool parou = false;
    evento->OnStop = [&](TScheduledEvent&) { parou = true; };
    ASSERT_TRUE(evento->Start(false));
    agendador->Delete(antes);
    EXPECT_TRUE(parou);
    EXPECT_EQ(agendador->Count(), antes);
    EXPECT_THROW(agendador->Delete(antes), EListError);
}
