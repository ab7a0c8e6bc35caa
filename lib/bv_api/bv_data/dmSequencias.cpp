#include "dmSequencias.h"

#include "dmConnection.h"
#include "dmConsulta.h"
#include "uEmpresaAtual.h"

#include <IB.h>
#include <IBDatabase.h>
#include <fbIdentifier.h>
#include <fbapi.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QVarLengthArray>
#include <QThread>

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace dmSequencias_impl {

constexpr auto kFalhaGerar = "Falha ao gerar número da nota";
// isc_no_cur_rec: "no current record for fetch operation", which Firebird 3
// now and then raises on the update of a counter row that is there.
constexpr qint64 GdsNoCurrentRecord = 335544348;
// isc_record_deleted: "cannot update erased record", raised when another
// station's delete of the row commits while the statement is on it.
constexpr qint64 GdsRegistroApagado = 335544382;

// Counter and table names reach the statement text; only plain names may.
// Checked on every number taken, so by the platform's own scan rather than a
// regular expression (whose "$" also let a trailing line break through).
QString Identificador(const QString& Nome) {
    if (!fb::IsPlainIdentifier(Nome))
        throw EInvalidArgument(QStringLiteral("TSequencias: not a plain SQL identifier: \"%1\"").arg(Nome));
    return Nome;
}

IConsultaPtr NovaConsulta(TIBDatabase& Database, TIBTransaction& Transaction) {
    auto fabrica = std::dynamic_pointer_cast<IConsultaFactoryIBX>(ConsultaFactory);
    if (!fabrica) throw EOperacaoInvalida(QStringLiteral("TSequencias: no query factory registered"));
    return fabrica->NovaConsultaNaTransacao(Database, Transaction);
}

TDadosEmpresaAtual Dados(const QString& Falta) {
    if (!FonteEmpresaAtual) throw EOperacaoInvalida(QStringLiteral("TSequencias: ") + Falta);
    return FonteEmpresaAtual->Dados();
}

QString EmpresaAtual() { return Dados(QStringLiteral("the current company is not known")).Codigo; }

QString EmpresaOuPrimeira(const QVariant& Empresa) {
    const QString texto = Empresa.isNull() ? QString() : Empresa.toString();
    return texto.isEmpty() ? QStringLiteral("1") : texto;
}

// See the unit's header: with an undo log a rolled-back change can stay.
void ExigirSemUndo(TIBTransaction& Transaction) {
    if (Transaction.StartedParams().AutoUndo())
        throw EOperacaoInvalida(
            QStringLiteral("TSequencias: counters change only in a transaction started with no_auto_undo "
                           "(a session's default); this one has \"%1\"")
                .arg(Transaction.Params().CommaText()));
}

// A number is taken while the user waits on a save: past the wait, the
// station holding the counter is named in Portuguese, the engine's text logged.
constexpr auto kNumeracaoOcupada = "Outra estação está usando a numeração deste documento. Tente novamente.";

bool Repetivel(const EIBError& E) {
    return E.IsLockConflict() || E.IsUniqueViolation() || E.IBErrorCode() == GdsNoCurrentRecord;
}

// RepetirEmConflito (see there), with the step inline: a number taken with
// no conflict, the common case, then costs one call of the step.
template <class Passo>
int Repetir(TIBTransaction& Tr, int EsperaMaxima, const char* Falha, Passo&& Tentar) {
    constexpr int kSeguidasSemPausa = 4;
    const QDeadlineTimer prazo(EsperaMaxima);
    unsigned long pausa = 1;
    int semPausa = 0;
    for (;;) {
        try {
            if (const std::optional<int> valor = Tentar()) return *valor;
            if (prazo.hasExpired()) throw Exception(QString::fromUtf8(Falha));
        } catch (const EIBError& e) {
            if (!Repetivel(e) || prazo.hasExpired()) throw;
            // Read committed and waiting: each conflict came after a wait for
            // the holder's commit, so the row is free (see RepetirEmConflito).
            const fb::TransactionParams& modo = Tr.StartedParams();
            if (e.IBErrorCode() != GdsNoCurrentRecord && modo.Waits() &&
                (modo.ReadCommitted() || semPausa < kSeguidasSemPausa)) {
                ++semPausa;
                continue;
            }
        }
        QThread::msleep(pausa);
        pausa = std::min<unsigned long>(pausa * 2, 50);
    }
}

template <class Passo>
int TomarOuRecusar(TIBTransaction& Tr, int Espera, const char* Falha, Passo&& Tentar) {
    try {
        return Repetir(Tr, Espera, Falha, Tentar);
    } catch (const EIBError& e) {
        if (!e.IsLockConflict()) throw;
        const QString recusa = QString::fromUtf8(kNumeracaoOcupada);
        GetLogger()->Warn(recusa + QStringLiteral(" (") + e.Message() + QStringLiteral(")"));
        throw ERegistroOcupado(recusa);
    }
}

using TChave = QList<std::pair<QString, QVariant>>;

// One counter: a column of the row that the condition Onde finds. Chave holds
// Onde's parameters by name; Criar, when the counter's row may be created
// here, inserts it with every counter at 0 (the texts of the old program).
struct TContador {
    QString Tabela;
    QString Coluna;
    QString Onde;
    TChave Chave;
    std::function<void(IConsulta&)> Criar;
    // A fiscal document's series (NF-e, NFC-e): its numbers are reserved
    // (NUMEROS_RESERVADOS) rather than held by the counter's row lock until
    // the caller's commit. Modelo is the notes' model, empty for others.
    QString Modelo;
    int Ambiente = 0;
    int Serie = 0;
    // Another series reserved as the notes' are: its name in
    // NUMEROS_RESERVADOS.TABELA, and the select (of :numero) that finds a
    // document already carrying a number. Empty for the notes and for the
    // counters held until the commit.
    QString Reserva;
    QString Usado;
    bool Reservado() const { return !Modelo.isEmpty() || !Usado.isEmpty(); }
};

template <class Comando>
void Vincular(Comando& Q, const TChave& Chave) {
    for (const auto& [nome, valor] : Chave) Q.ParamByName(nome).SetValue(valor);
}

// The counter's value (Null reads 0); false when its row is not there.
bool Ler(IConsulta& Q, const TContador& C, int& Valor) {
    Q.GetSQL().SetText(QStringLiteral("select %1 from %2 where %3").arg(C.Coluna, C.Tabela, C.Onde));
    Vincular(Q, C.Chave);
    Q.Open();
    const QVariant valor = Q.IsEmpty() ? QVariant() : Q.Fields()[0].Value();
    const bool existe = !Q.IsEmpty();
    Q.Close();
    Valor = valor.isNull() ? 0 : valor.toInt();
    return existe;
}

// Rows changed by "set <Coluna> = <Expressao>"; 0 when the row is missing or
// the engine missed it.
int Atualizar(IConsulta& Q, const TContador& C, const QString& Expressao, int Valor) {
    Q.GetSQL().SetText(QStringLiteral("update %1 set %2 = %3 where %4").arg(C.Tabela, C.Coluna, Expressao, C.Onde));
    Q.ParamByName(QStringLiteral("valor")).SetAsInteger(Valor);
    Vincular(Q, C.Chave);
    Q.Execute();
    return Q.RowsAffected();
}

// Creates the missing row, or raises Falha when this counter's row is not
// created here (a station's).
void Criar(IConsulta& Q, const TContador& C, const char* Falha) {
    if (!C.Criar) throw Exception(QString::fromUtf8(Falha));
    C.Criar(Q);
}

// A counter's increment as a statement, with where each of its parameters
// comes from. Kept per thread for each table, column and condition: built
// for every number, the text and the parameters' names cost more than the
// rest of our own work for it.
struct TSomar {
    QString Texto;
    QList<int> Ordem;  // per parameter of Texto: -1 the increment, else its index in Chave
};

struct TChaveSomar {
    QString Tabela, Coluna, Onde;
    bool operator==(const TChaveSomar&) const = default;
};

size_t qHash(const TChaveSomar& K, size_t Seed = 0) { return qHashMulti(Seed, K.Tabela, K.Coluna, K.Onde); }

// A copy (shared, not deep): the next counter new to the thread may move the kept one.
TSomar Somar(const TContador& C) {
    thread_local QHash<TChaveSomar, TSomar> comandos;
    const TChaveSomar chave{C.Tabela, C.Coluna, C.Onde};
    if (const auto it = comandos.constFind(chave); it != comandos.cend()) return *it;
    TSomar s;
    s.Texto = QStringLiteral("update %1 set %2 = coalesce(%2, 0) + :valor where %3 returning %2")
                  .arg(C.Tabela, C.Coluna, C.Onde);
    for (const QString& nome : fb::ConvertNamedParams(s.Texto).Names) {
        int k = -1;
        if (nome.compare(QLatin1String("valor"), Qt::CaseInsensitive) != 0) {
            k = 0;
            while (k < C.Chave.size() && nome.compare(C.Chave[k].first, Qt::CaseInsensitive) != 0) ++k;
            if (k == C.Chave.size())
                throw EInvalidArgument(QStringLiteral("TSequencias: no value for parameter %1").arg(nome));
        }
        s.Ordem.append(k);
    }
    return *comandos.insert(chave, std::move(s));
}

// The increment's statement run with Valores (see Tomar), the row created
// first when it is missing; Contador gives the counter only for that.
template <class FContador>
int TomarSomando(TIBDatabase& Db, TIBTransaction& Tr, int Espera, FContador&& Contador, const QString& Texto,
                 std::span<const fb::RawParam> Valores) {
    const auto somar = [&]() -> std::optional<int> {
        // Kept per thread: its storage serves every number (nothing runs
        // between the execute and the read of its value).
        thread_local fb::Row saida;
        // The row count is a call of its own: the counter, never null once
        // incremented, comes back null only when no row was there.
        IBCall([&] {
            fb::Transaction& tra = Tr.Handle();
            return Db.Attachment().Prepare(tra, Texto)->ExecuteRaw(tra, Valores, false, &saida);
        });
        if (saida.isEmpty() || saida.first().isNull()) return std::nullopt;
        return saida.first().toInt();
    };
    IConsultaPtr q;
    return TomarOuRecusar(Tr, Espera, kFalhaGerar, [&]() -> std::optional<int> {
        if (const std::optional<int> valor = somar()) return valor;
        if (!q) q = NovaConsulta(Db, Tr);
        const TContador& c = Contador();
        int valor = 0;
        if (Ler(*q, c, valor)) return std::nullopt;
        Criar(*q, c, kFalhaGerar);
        return somar();
    });
}

bool ContadorDoChamador(TIBDatabase& Db, TIBTransaction& Tr, const TContador& C);
int TomarReservado(TIBDatabase& Db, TIBTransaction& Tr, int Espera, const TContador& C);

int Tomar(TIBDatabase& Db, TIBTransaction& Tr, int Espera, const TContador& C, int Incremento) {
    if (Incremento <= 0) {
        auto q = NovaConsulta(Db, Tr);
        return RepetirEmConflito(Tr, Espera, kFalhaGerar, [&]() -> std::optional<int> {
            int valor = 0;
            if (!Ler(*q, C, valor) && C.Criar) C.Criar(*q);
            return valor;
        });
    }
    ExigirSemUndo(Tr);
    if (Incremento == 1 && C.Reservado()) {
        if (!Db.Connected()) Db.Open();
        if (!Tr.DefaultDatabase()) Tr.SetDefaultDatabase(&Db);
        if (!ContadorDoChamador(Db, Tr, C)) return TomarReservado(Db, Tr, Espera, C);
    }
    // The increment and its result in one statement: it locks the row until
    // the caller's transaction ends, and no second look at the row is needed
    // (a look that, under contention, also made the engine rewrite its page).
    // Prepared once per connection: the attachment keeps its statements by
    // text, and a number taken is one execute of the kept statement.
    if (!Db.Connected()) Db.Open();
    if (!Tr.DefaultDatabase()) Tr.SetDefaultDatabase(&Db);
    const TSomar comando = Somar(C);
    QVarLengthArray<fb::RawParam, 4> valores;
    for (const int k : comando.Ordem)
        valores.append(k < 0 ? fb::RawParam{.Type = fb::RawParam::Int64, .Int = Incremento}
                             : fb::RawParam::FromVariant(C.Chave[k].second, ftUnknown, C.Chave[k].first));
    return TomarSomando(Db, Tr, Espera, [&]() -> const TContador& { return C; }, comando.Texto, valores);
}

// ---- Reserved document numbers ------------------------------------------------------------------------------
//
// A note's number used to be held by the counter row's lock from the moment
// it was taken to the save's commit, with the note's rows, its stock, its
// model and its signature in between: every other station's note of the
// series waited for that, and a busy shop's notes queued one behind the
// other. Now the counter moves on in a short transaction of its own that
// also writes the number's row in NUMEROS_RESERVADOS; the caller's
// transaction deletes that row, and the delete commits or rolls back with
// the caller's work. Committed: the number is used. Rolled back: the row is
// there again, given back (DEVOLVIDO 'T', written after the rollback), and
// the next number of the series is the lowest such one before the counter
// moves again, so the series keeps no gap. A station that died, or whose
// connection fell before it could give the number back, leaves the row
// unheld: after IdadeNumeroAbandonado seconds it is taken as well. A row a
// running save deletes is locked by it, so no other station can take it.

QString NumeroCurto(int Numero) { return QString::number(Numero); }
QString NumeroLongo(int Numero) { return QStringLiteral("%1").arg(Numero, 9, 10, QLatin1Char('0')); }

fb::ParamValues DaSerie(const TContador& C, std::optional<int> Numero = std::nullopt) {
    fb::ParamValues v{{QStringLiteral("tabela"), (C.Reserva.isEmpty() ? C.Tabela : C.Reserva).toUpper()},
                      {QStringLiteral("ambiente"), C.Ambiente},
                      {QStringLiteral("num_serie"), C.Serie}};
    if (Numero) v.Set(QStringLiteral("numero"), *Numero);
    return v;
}

qint64 Executar(TIBDatabase& Db, TIBTransaction& Tr, const QString& Texto, const fb::ParamValues& Valores) {
    return IBCall([&] {
        fb::Transaction& tra = Tr.Handle();
        return Db.Attachment().Prepare(tra, Texto)->Execute(tra, Valores);
    });
}

QList<fb::Row> Linhas(TIBDatabase& Db, TIBTransaction& Tr, const QString& Texto, const fb::ParamValues& Valores) {
    return IBCall([&] {
        fb::Transaction& tra = Tr.Handle();
        QList<fb::Row> linhas;
        auto cursor = Db.Attachment().Prepare(tra, Texto)->Open(tra, Valores);
        for (fb::Row linha; cursor->Fetch(linha);) linhas.append(linha);
        return linhas;
    });
}

constexpr auto kDaSerie = "tabela = :tabela and ambiente = :ambiente and num_serie = :num_serie";
constexpr auto kSemDono =
    "(devolvido = 'T' or reservado_em < dateadd(second, -cast(:idade as integer), localtimestamp))";

// Another station took the reserved row first, or holds it: the engine
// says so in one of these ways, depending on the moment it met the row.
bool TomadoPorOutra(const EIBError& E) {
    return E.IsLockConflict() || E.IBErrorCode() == GdsNoCurrentRecord || E.IBErrorCode() == GdsRegistroApagado;
}

// A short transaction of its own on the caller's attachment, ended before
// the caller goes on: Trabalho's commit is the point.
template <class Fn>
auto EmTransacaoPropria(TIBDatabase& Db, const QString& Parametros, Fn&& Trabalho) {
    TIBTransaction tr;
    tr.SetDefaultDatabase(&Db);
    tr.Params().SetText(Parametros);
    tr.StartTransaction();
    try {
        auto resultado = Trabalho(tr);
        tr.Commit();
        return resultado;
    } catch (...) {
        if (tr.InTransaction()) tr.Rollback();
        throw;
    }
}

const QString& SemEspera() {
    static const QString p = QStringLiteral("read_committed\nrec_version\nnowait\nno_auto_undo");
    return p;
}

// A note of the series already carries the number (the counter was set
// back, a savepoint gave back a number its caller kept): the row is only
// forgotten.
bool NumeroUsado(TIBDatabase& Db, TIBTransaction& Tr, const TContador& C, int Numero) {
    if (!C.Usado.isEmpty()) return !Linhas(Db, Tr, C.Usado, {{QStringLiteral("numero"), Numero}}).isEmpty();
    const auto series = Linhas(Db, Tr,
                               QStringLiteral("select serie from notas where documento in (:curto, :longo) and "
                                              "modelo = :modelo"),
                               {{QStringLiteral("curto"), NumeroCurto(Numero)},
                                {QStringLiteral("longo"), NumeroLongo(Numero)},
                                {QStringLiteral("modelo"), C.Modelo}});
    return std::any_of(series.begin(), series.end(),
                       [&](const fb::Row& l) { return l.value(0).toString().trimmed().toInt() == C.Serie; });
}

// The lowest number of the series given back or left by a station that
// died, claimed for this caller (marked held a minute more, so no other
// station claims it before the caller's delete); none when there is none or
// every such one is held.
std::optional<int> RetomarNumero(TIBDatabase& Db, TIBTransaction& Tr, const TContador& C) {
    fb::ParamValues busca = DaSerie(C);
    busca.Set(QStringLiteral("idade"), IdadeNumeroAbandonado);
    const auto livres = Linhas(Db, Tr,
                               QStringLiteral("select numero from numeros_reservados where %1 and %2 order by numero")
                                   .arg(QLatin1String(kDaSerie), QLatin1String(kSemDono)),
                               busca);
    for (const fb::Row& linha : livres) {
        const int numero = linha.value(0).toInt();
        fb::ParamValues chave = DaSerie(C, numero);
        chave.Set(QStringLiteral("idade"), IdadeNumeroAbandonado);
        try {
            const bool tomado = EmTransacaoPropria(Db, SemEspera(), [&](TIBTransaction& P) {
                const qint64 n = Executar(Db, P,
                                          QStringLiteral("update numeros_reservados set devolvido = 'F', reservado_em "
                                                         "= localtimestamp where %1 and numero = :numero and %2")
                                              .arg(QLatin1String(kDaSerie), QLatin1String(kSemDono)),
                                          chave);
                if (n != 1) return false;
                if (!NumeroUsado(Db, P, C, numero)) return true;
                Executar(Db, P,
                         QStringLiteral("delete from numeros_reservados where %1 and numero = :numero")
                             .arg(QLatin1String(kDaSerie)),
                         DaSerie(C, numero));
                return false;
            });
            if (tomado) return numero;
        } catch (const EIBError& e) {
            // Held by a running save (the lock of its delete), or taken by
            // another station meanwhile: not free.
            if (!TomadoPorOutra(e)) throw;
        }
    }
    return std::nullopt;
}

// ---- Numbers a busy station keeps ahead ----------------------------------------------------------------------
//
// Even the short transaction holds the counter's row for one commit, and
// with forced writes on a busy server a commit costs several page writes,
// whatever it changed (the engine writes, with it, the pages of other
// transactions that share its slot). Every note of the series passing
// through that one row then made a queue in the busiest hour. So a station
// that had to wait for the row reserves the next few numbers at once, in
// the same short transaction, and keeps those it does not use yet: its next
// saves take them as any reserved number is taken (the caller's delete of
// its row), without the counter. A kept number is only used while younger
// than half IdadeNumeroAbandonado: after that another station may take it
// as left by a station that died, as it takes every kept number of a
// station that ended. A station with no wait reserves one at a time.

constexpr int kBlocoMaximo = 8;
constexpr qint64 kEsperaQueAumentaBloco = 20;  // ms the counter's row was waited for

struct TGuardados {
    std::deque<std::pair<int, QDeadlineTimer>> Numeros;
    int Bloco = 1;
};

struct TNumerosGuardados {
    std::mutex Trava;
    QHash<QString, TGuardados> PorSerie;
};

TNumerosGuardados& Guardados() {
    static TNumerosGuardados g;
    return g;
}

// Per connection: the numbers are reserved by this attachment's station.
QString ChaveGuardados(TIBDatabase& Db, const TContador& C) {
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(reinterpret_cast<quintptr>(&Db))
        .arg(Db.DatabaseName(), C.Reserva.isEmpty() ? C.Tabela : C.Reserva)
        .arg(C.Ambiente)
        .arg(C.Serie);
}

// The lowest number kept and still young enough; none when there is none.
// One that aged is forgotten, and with it the block shrinks: this station
// no longer needs numbers ahead.
std::optional<int> TirarGuardado(TIBDatabase& Db, const TContador& C) {
    TNumerosGuardados& g = Guardados();
    const std::lock_guard trava(g.Trava);
    const auto it = g.PorSerie.find(ChaveGuardados(Db, C));
    if (it == g.PorSerie.end()) return std::nullopt;
    while (!it->Numeros.empty()) {
        const auto [numero, validade] = it->Numeros.front();
        it->Numeros.pop_front();
        if (!validade.hasExpired()) return numero;
        it->Bloco = 1;
    }
    return std::nullopt;
}

int BlocoAtual(TIBDatabase& Db, const TContador& C) {
    TNumerosGuardados& g = Guardados();
    const std::lock_guard trava(g.Trava);
    const auto it = g.PorSerie.constFind(ChaveGuardados(Db, C));
    return it == g.PorSerie.cend() ? 1 : it->Bloco;
}

void Guardar(TIBDatabase& Db, const TContador& C, int Primeiro, int Ultimo, bool Esperou) {
    TNumerosGuardados& g = Guardados();
    const std::lock_guard trava(g.Trava);
    TGuardados& guardados = g.PorSerie[ChaveGuardados(Db, C)];
    if (Esperou) guardados.Bloco = std::min(kBlocoMaximo, guardados.Bloco * 2);
    const qint64 validade = std::max<qint64>(1, qint64(IdadeNumeroAbandonado) * 1000 / 2);
    for (int n = Primeiro; n <= Ultimo; ++n) guardados.Numeros.emplace_back(n, QDeadlineTimer(validade));
}

// The counter moved on by the station's block and each number's row
// written, committed at once: the wait for another station is only for that
// short transaction. The first number is the caller's; the others are kept.
int ReservarNumero(TIBDatabase& Db, int Espera, const TContador& C) {
    const QString parametros =
        Espera <= 0 ? SemEspera()
                    : QStringLiteral("read_committed\nrec_version\nwait\nlock_timeout=%1\nno_auto_undo")
                          .arg(std::max(1, (Espera + 999) / 1000));
    TContador contador = C;
    contador.Modelo.clear();
    contador.Usado.clear();
    const int bloco = BlocoAtual(Db, C);
    bool esperou = false;
    const int ultimo = EmTransacaoPropria(Db, parametros, [&](TIBTransaction& A) {
        QElapsedTimer espera;
        espera.start();
        const int numero = Tomar(Db, A, Espera, contador, bloco);
        esperou = espera.elapsed() >= kEsperaQueAumentaBloco;
        if (bloco == 1) {
            Executar(Db, A,
                     QStringLiteral("update or insert into numeros_reservados (tabela, ambiente, num_serie, numero, "
                                    "devolvido, reservado_em) values (:tabela, :ambiente, :num_serie, :numero, 'F', "
                                    "localtimestamp) matching (tabela, ambiente, num_serie, numero)"),
                     DaSerie(C, numero));
            return numero;
        }
        // The block's rows in one call: the counter's row is held meanwhile.
        fb::ParamValues v = DaSerie(C);
        v.Set(QStringLiteral("primeiro"), numero - bloco + 1);
        v.Set(QStringLiteral("ultimo"), numero);
        Executar(Db, A,
                 QStringLiteral("merge into numeros_reservados r using (with recursive n (x) as (select cast(:primeiro "
                                "as integer) from rdb$database union all select x + 1 from n where x < :ultimo) select x "
                                "from n) b on r.tabela = :tabela and r.ambiente = :ambiente and r.num_serie = "
                                ":num_serie and r.numero = b.x when matched then update set devolvido = 'F', "
                                "reservado_em = localtimestamp when not matched then insert (tabela, ambiente, "
                                "num_serie, numero, devolvido, reservado_em) values (:tabela, :ambiente, :num_serie, "
                                "b.x, 'F', localtimestamp)"),
                 v);
        return numero;
    });
    Guardar(Db, C, ultimo - bloco + 2, ultimo, esperou);
    return ultimo - bloco + 1;
}

// After the caller's rollback, its number back to the series at once.
void DevolverReservado(TIBDatabase& Db, const TContador& C, int Numero) {
    EmTransacaoPropria(Db, SemEspera(), [&](TIBTransaction& D) {
        return Executar(Db, D,
                        QStringLiteral("update numeros_reservados set devolvido = 'T' where %1 and numero = :numero")
                            .arg(QLatin1String(kDaSerie)),
                        DaSerie(C, Numero));
    });
}

// True when the caller's transaction has itself changed the counter's row
// (set it, or took numbers by more than one): a transaction of our own
// would wait for the caller, so the number is taken the old way.
bool ContadorDoChamador(TIBDatabase& Db, TIBTransaction& Tr, const TContador& C) {
    fb::ParamValues v;
    for (const auto& [nome, valor] : C.Chave) v.Set(nome, valor);
    return !Linhas(Db, Tr,
                   QStringLiteral("select 1 from %1 where %2 and rdb$record_version = current_transaction")
                       .arg(C.Tabela, C.Onde),
                   v)
                .isEmpty();
}

// The caller's hold on a reserved number: its row deleted in Tr, locked
// until Tr ends and gone if it commits. False when another station took it.
bool Segurar(TIBDatabase& Db, TIBTransaction& Tr, const TContador& C, int Numero) {
    try {
        if (Executar(Db, Tr,
                     QStringLiteral("delete from numeros_reservados where %1 and numero = :numero")
                         .arg(QLatin1String(kDaSerie)),
                     DaSerie(C, Numero)) != 1)
            return false;
    } catch (const EIBError& e) {
        if (!TomadoPorOutra(e)) throw;
        return false;
    }
    Tr.OnUndo([C, Numero](TIBDatabase& Banco) { DevolverReservado(Banco, C, Numero); });
    return true;
}

int TomarReservado(TIBDatabase& Db, TIBTransaction& Tr, int Espera, const TContador& C) {
    while (const std::optional<int> guardado = TirarGuardado(Db, C))
        if (Segurar(Db, Tr, C, *guardado)) return *guardado;
    for (int tentativa = 0;; ++tentativa) {
        std::optional<int> numero = RetomarNumero(Db, Tr, C);
        if (!numero) numero = ReservarNumero(Db, Espera, C);
        if (Segurar(Db, Tr, C, *numero)) return *numero;
        if (tentativa >= 3) throw Exception(QString::fromUtf8(kFalhaGerar));
    }
}

void Gravar(TIBDatabase& Db, TIBTransaction& Tr, int Espera, const TContador& C, int Numero, const char* Falha) {
    ExigirSemUndo(Tr);
    auto q = NovaConsulta(Db, Tr);
    RepetirEmConflito(Tr, Espera, Falha, [&]() -> std::optional<int> {
        if (Atualizar(*q, C, QStringLiteral(":valor"), Numero) == 1) return Numero;
        int atual = 0;
        if (Ler(*q, C, atual)) return std::nullopt;
        Criar(*q, C, Falha);
        return Atualizar(*q, C, QStringLiteral(":valor"), Numero) == 1 ? std::optional<int>(Numero) : std::nullopt;
    });
    // The counter hands out the numbers above Numero again: none of them
    // waits reserved any more.
    if (!C.Modelo.isEmpty())
        RepetirEmConflito(Tr, Espera, Falha, [&]() -> std::optional<int> {
            fb::ParamValues v = DaSerie(C, Numero);
            Executar(Db, Tr,
                     QStringLiteral("delete from numeros_reservados where %1 and numero > :numero")
                         .arg(QLatin1String(kDaSerie)),
                     v);
            return 0;
        });
}

TContador ContadorEmpresa(const QString& Campo, const QString& Empresa) {
    TContador c{QStringLiteral("ultimos_numeros"),
                Identificador(Campo),
                QStringLiteral("acodempresa = :acodempresa"),
                {{QStringLiteral("acodempresa"), Empresa}},
                {}};
    c.Criar = [Empresa](IConsulta& Q) {
        Q.GetSQL().SetText(QStringLiteral(
            "insert into ultimos_numeros \r\n(acodempresa, ult_categoria, ult_classe, ult_cliente, ult_estacao, "
            "ult_fatura, ult_form_nf,\r\nult_fornecedor, ult_nota, ult_pedido_compra, ult_pedido_venda, ult_produto, "
            "ult_romaneio,\r\nult_selo_fiscal, ult_setor, ult_subclasse, ult_usuario, ult_vendedor, ult_cupom, "
            "ult_nfe,\r\nult_num_lote, ult_prop_veiculo, ult_veiculo, ult_cond_veiculo, ult_mdfe, \r\nult_pedido_os, "
            "ult_pedido_orcamento, ult_service_os, ult_service_orcamento)\r\nvalues \r\n(:acodempresa, 0, 0, 0, 0, "
            "0, 0,\r\n0, 0, 0, 0, 0, 0,\r\n0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, \r\n0, 0, 0, 0, 0)"));
        Q.ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
        Q.Execute();
    };
    return c;
}

// A company counter's increment, kept per thread for each column with the
// last company's code as it is sent: the counter built, its statement found
// by its parts and the code encoded for every number cost as much as the
// rest of our own work for it. A code that is not plain ASCII is sent as
// any text is, encoded each time.
struct TSomaEmpresa {
    QString Campo;
    TSomar Comando;
    QString Empresa;
    QByteArray Codigo;  // Empresa's bytes when Ascii
    bool Ascii = false;
};

int TomarDaEmpresa(TIBDatabase& Db, TIBTransaction& Tr, int Espera, const QString& Campo, int Incremento) {
    constexpr size_t kColunasGuardadas = 64;  // the program has about thirty; more means names made on the fly
    thread_local std::vector<TSomaEmpresa> somas;
    auto soma = std::find_if(somas.begin(), somas.end(), [&](const TSomaEmpresa& S) { return S.Campo == Campo; });
    if (soma == somas.end()) {
        const QString campo = Identificador(Campo);
        TSomaEmpresa nova{campo, Somar(ContadorEmpresa(campo, QString())), {}, {}, false};
        if (somas.size() >= kColunasGuardadas) somas.clear();
        somas.push_back(std::move(nova));
        soma = somas.end() - 1;
    }
    const QString empresa = EmpresaAtual();
    ExigirSemUndo(Tr);
    if (!Db.Connected()) Db.Open();
    if (!Tr.DefaultDatabase()) Tr.SetDefaultDatabase(&Db);
    if (soma->Empresa != empresa || (!soma->Ascii && soma->Codigo.isEmpty())) {
        soma->Empresa = empresa;
        soma->Ascii = std::all_of(empresa.cbegin(), empresa.cend(), [](QChar C) { return C.unicode() < 0x80; });
        soma->Codigo = soma->Ascii ? empresa.toLatin1() : QByteArray();
    }
    const fb::RawParam codigo = soma->Ascii ? fb::RawParam{.Type = fb::RawParam::Latin1,
                                                           .Data = soma->Codigo.constData(),
                                                           .Size = soma->Codigo.size()}
                                            : fb::RawParam{.Type = fb::RawParam::Utf16,
                                                           .Data = empresa.utf16(),
                                                           .Size = empresa.size()};
    QVarLengthArray<fb::RawParam, 2> valores;
    for (const int k : soma->Comando.Ordem)
        valores.append(k < 0 ? fb::RawParam{.Type = fb::RawParam::Int64, .Int = Incremento} : codigo);
    std::optional<TContador> contador;
    const auto dar = [&]() -> const TContador& {
        if (!contador) contador = ContadorEmpresa(soma->Campo, empresa);
        return *contador;
    };
    return TomarSomando(Db, Tr, Espera, dar, soma->Comando.Texto, valores);
}

// The NF-e, NFC-e and MDF-e counters: one row per environment and series.
struct TTabelaDoc {
    const char* Tabela;
    const char* Coluna;
    const char* FalhaDefinir;
    const char* Modelo;  // the notes' model whose numbers are reserved; none: held until the commit
};
const TTabelaDoc kNFe{"ultimos_numeros_nfe", "num_nota", "Falha ao atualizar o número do NF-e", "55"};
const TTabelaDoc kNFCe{"ultimos_numeros_nfce", "num_nota", "Falha ao atualizar o número da nota", "65"};
const TTabelaDoc kMDFe{"ultimos_numeros_mdfe", "num_doc", "Falha ao atualizar o número do MDF-e", nullptr};

TContador ContadorDoc(const TTabelaDoc& T, int Serie, int Ambiente) {
    const QString tabela = QLatin1String(T.Tabela);
    const QString coluna = QLatin1String(T.Coluna);
    TContador c{tabela,
                coluna,
                QStringLiteral("ambiente = :ambiente and num_serie = :num_serie"),
                {{QStringLiteral("ambiente"), Ambiente}, {QStringLiteral("num_serie"), Serie}},
                {}};
    c.Criar = [tabela, coluna, chave = c.Chave](IConsulta& Q) {
        Q.GetSQL().SetText(
            QStringLiteral("insert into %1 \r\n(ambiente, num_serie, %2)\r\nvalues \r\n(:ambiente, :num_serie, :%2)")
                .arg(tabela, coluna));
        Vincular(Q, chave);
        Q.ParamByName(coluna).SetAsInteger(0);
        Q.Execute();
    };
    if (T.Modelo) {
        c.Modelo = QLatin1String(T.Modelo);
        c.Ambiente = Ambiente;
        c.Serie = Serie;
    }
    return c;
}

// Where each document model keeps its counter: a column of the company's row,
// or its environment and series in a document table.
struct TModelo {
    const char* Codigo;
    const char* Campo;
    const TTabelaDoc* Doc;
    int TDadosEmpresaAtual::*Ambiente;  // the current environment of Doc
    const char* NomeAmbiente;
};
const TModelo kModelos[] = {
    {"00", "ult_romaneio", nullptr, nullptr, nullptr},
    {"01", "ult_nota", nullptr, nullptr, nullptr},
    {"37", "ult_cupom", nullptr, nullptr, nullptr},
    {"55", nullptr, &kNFe, &TDadosEmpresaAtual::AmbienteNFe, "NF-e"},
    {"65", nullptr, &kNFCe, &TDadosEmpresaAtual::AmbienteNFCe, "NFC-e"},
    {"58", nullptr, &kMDFe, &TDadosEmpresaAtual::AmbienteNFe, "NF-e"},  // MDF-e follows the NF-e environment
};

constexpr auto kModeloNF = "Sequencia p/ o Modelo de NF %.2d não implementado";
constexpr auto kModeloDocumento = "Sequencia p/ o Modelo de Documento %.2d não implementado";

const TModelo& Modelo(const QString& Codigo, const char* Formato) {
    for (const TModelo& m : kModelos)
        if (Codigo == QLatin1String(m.Codigo)) return m;
    bool ok = false;
    const int codigo = Codigo.toInt(&ok);
    throw EOperacaoInvalida(
        QString::fromUtf8(Formato).replace(QStringLiteral("%.2d"), ok ? QString::asprintf("%.2d", codigo) : Codigo));
}

int AmbienteAtual(const TModelo& M) {
    return Dados(QStringLiteral("the %1 environment is not known").arg(QLatin1String(M.NomeAmbiente))).*M.Ambiente;
}

// Ambiente unset: the current one of the model.
TContador Contador(const TModelo& M, int Serie, std::optional<int> Ambiente = std::nullopt) {
    if (M.Campo) return ContadorEmpresa(QLatin1String(M.Campo), EmpresaAtual());
    return ContadorDoc(*M.Doc, Serie, Ambiente ? *Ambiente : AmbienteAtual(M));
}

const char* FalhaDefinir(const TModelo& M) { return M.Doc ? M.Doc->FalhaDefinir : kFalhaGerar; }

struct TLote {
    const char* Nome;       // the company's row in tbl_sequencias
    const char* Sequencia;  // the database sequence every company shares
    const char* Falha;
};
const TLote kLoteNFe{"ult_num_lote_nfe", "gen_lote_nfe", "Falha ao gerar número do lote da NF-e"};
const TLote kLoteNFCe{"ult_num_lote_nfce", "gen_lote_nfce", "Falha ao gerar número do lote da NFC-e"};
const TLote kLoteMDFe{"ult_num_lote_mdfe", "gen_lote_mdfe", "Falha ao gerar número do lote da MDF-e"};

// The company's row: how far its numbers run above the sequence. Its name
// and the sequence's are code's own.
TContador ContadorLote(const TLote& L, const QString& Empresa) {
    const QString nome = QLatin1String(L.Nome);
    TContador c{QStringLiteral("tbl_sequencias"),
                QStringLiteral("valor"),
                QStringLiteral("nome = '%1' and acodempresa = :acodempresa").arg(nome),
                {{QStringLiteral("acodempresa"), Empresa}},
                {}};
    c.Criar = [nome, chave = c.Chave](IConsulta& Q) {
        Q.GetSQL().SetText(
            QStringLiteral("insert into tbl_sequencias (acodempresa, nome, valor) values (:acodempresa, '%1', 0)")
                .arg(nome));
        Vincular(Q, chave);
        Q.Execute();
    };
    return c;
}

// The company's row plus the sequence moved by Incremento (0 reads it), in
// one statement the attachment keeps: no row is written, so no lock is
// taken and no other station is waited for.
int TomarLote(TIBDatabase& Db, TIBTransaction& Tr, const TLote& L, const QString& Empresa, int Incremento) {
    if (!Db.Connected()) Db.Open();
    if (!Tr.DefaultDatabase()) Tr.SetDefaultDatabase(&Db);
    const QString texto =
        QStringLiteral("select coalesce((select valor from tbl_sequencias where acodempresa = :acodempresa and "
                       "nome = '%1'), 0) + gen_id(%2, cast(:incremento as integer)) from rdb$database")
            .arg(QLatin1String(L.Nome), QLatin1String(L.Sequencia));
    const fb::RawParam valores[] = {fb::RawParam::FromVariant(Empresa, ftUnknown, QStringLiteral("acodempresa")),
                                    fb::RawParam{.Type = fb::RawParam::Int64, .Int = Incremento}};
    fb::Row saida;
    IBCall([&] {
        fb::Transaction& tra = Tr.Handle();
        return Db.Attachment().Prepare(tra, texto)->ExecuteRaw(tra, valores, false, &saida);
    });
    if (saida.isEmpty() || saida.first().isNull()) throw Exception(QString::fromUtf8(L.Falha));
    return int(saida.first().toLongLong());
}

// True when the latest version of the named sequence's row is this
// transaction's: the procedure's update did reach it.
bool SequenciaAtualizada(IConsulta& Q, const QString& Nome, const QString& Empresa) {
    Q.GetSQL().SetText(
        QStringLiteral("select count(*) from tbl_sequencias where acodempresa = :acodempresa and nome = :nome "
                       "and rdb$record_version = current_transaction"));
    Q.ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    Q.ParamByName(QStringLiteral("nome")).SetAsString(Nome);
    Q.Open();
    const bool nossa = Q.Fields()[0].AsInteger() > 0;
    Q.Close();
    return nossa;
}

void VincularSerie(IConsulta& Q, int Serie, int Ambiente) {
    if (TParam* p = Q.Params().FindParam(QStringLiteral("serie"))) p->SetAsInteger(Serie);
    if (TParam* p = Q.Params().FindParam(QStringLiteral("ambiente"))) p->SetAsInteger(Ambiente);
}

}  // namespace dmSequencias_impl

// Runs Passo until it gives a value. A conflict with another workstation, or
// a step that gives nothing (the engine missed a row that is there), is tried
// again until EsperaMaxima ms have passed; then the conflict is raised, or
// Exception(Falha). Each statement that fails is undone by the engine alone,
// so the caller's transaction stays usable.
//
// A transaction that waits meets a conflict only once the other workstation's
// transaction has ended, so the row is free and it is tried again at once: a
// pause there only lets a third workstation go first, again and again, under
// contention, until the paused one's wait runs out and its user is refused.
// A read-committed one is therefore always tried again at once (each of its
// conflicts was a wait in the engine for a commit). A snapshot that waits is
// tried again at once a few times; conflicts in a row there, or with no wait
// at all, mean the row stays out of reach (a snapshot that cannot see the new
// version, a nowait transaction): from then on a pause growing to 50 ms keeps
// it from spinning.
int RepetirEmConflito(TIBTransaction& Tr, int EsperaMaxima, const char* Falha,
                      const std::function<std::optional<int>()>& Passo) {
    return dmSequencias_impl::Repetir(Tr, EsperaMaxima, Falha, Passo);
}

int EsperaRegistroOcupado = 5000;

int IdadeNumeroAbandonado = 60;

void AlterarRegistroDisputado(TIBTransaction& Tr, const QString& Recusa, const std::function<void()>& Comando) {
    if (!Tr.StartedParams().ReadCommitted()) {
        Comando();
        return;
    }
    try {
        RepetirEmConflito(Tr, EsperaRegistroOcupado, "", [&]() -> std::optional<int> {
            Comando();
            return 0;
        });
    } catch (const EIBError& e) {
        if (!e.IsLockConflict()) throw;
        GetLogger()->Warn(Recusa + QStringLiteral(" (") + e.Message() + QStringLiteral(")"));
        throw ERegistroOcupado(Recusa);
    }
}

void EmTransacaoCurta(TIBDatabase& Db, const QString& Parametros,
                      const std::function<void(TIBTransaction&)>& Trabalho) {
    dmSequencias_impl::EmTransacaoPropria(Db, Parametros, [&](TIBTransaction& T) {
        Trabalho(T);
        return 0;
    });
}

QString ParametrosSemEspera() { return dmSequencias_impl::SemEspera(); }

QString ParametrosSessaoDisputada() {
    const int segundos = std::max(1, (EsperaRegistroOcupado + 999) / 1000);
    return QStringLiteral("read_committed\nrec_version\nwait\nlock_timeout=%1\nno_auto_undo").arg(segundos);
}

using namespace dmSequencias_impl;

std::shared_ptr<TSequencias> TSequencias::Create() {
    const TDBContext ctx = TDBContext::Compartilhado();
    return std::make_shared<TSequencias>(*ctx.Database, *ctx.Transaction);
}

std::shared_ptr<TSequencias> TSequencias::CreateComTransacao(TIBDatabase& Database, TIBTransaction& Transaction) {
    return std::make_shared<TSequencias>(Database, Transaction);
}

TSequencias::TSequencias(TIBDatabase& Database, TIBTransaction& Transaction)
    : FDatabase(&Database), FTransaction(&Transaction) {}

int TSequencias::ProximoNumeroNFeAmbienteAtual(int Serie, int Incremento) {
    return ProximoNumeroPorModelo(QStringLiteral("55"), Serie, Incremento);
}

int TSequencias::ProximoNumeroNFe(int Serie, int Ambiente, int Incremento) {
    return ProximoNumeroPorModeloAmbiente(QStringLiteral("55"), Serie, Ambiente, Incremento);
}

int TSequencias::ProximoNumeroNFCeAmbienteAtual(int Serie, int Incremento) {
    return ProximoNumeroPorModelo(QStringLiteral("65"), Serie, Incremento);
}

int TSequencias::ProximoNumeroNFCe(int Serie, int Ambiente, int Incremento) {
    return ProximoNumeroPorModeloAmbiente(QStringLiteral("65"), Serie, Ambiente, Incremento);
}

int TSequencias::ProximoNumero(const QString& Campo, int Incremento) {
    if (Incremento > 0) return TomarDaEmpresa(*FDatabase, *FTransaction, FEsperaMaxima, Campo, Incremento);
    const QString campo = Identificador(Campo);
    return Tomar(*FDatabase, *FTransaction, FEsperaMaxima, ContadorEmpresa(campo, EmpresaAtual()), Incremento);
}

// Compare-and-set: only when nobody took a later number meanwhile.
void TSequencias::DevolverNumero(const QString& Campo, int Numero, int Anterior) {
    const QString campo = Identificador(Campo);
    const QString empresa = EmpresaAtual();
    ExigirSemUndo(*FTransaction);
    auto q = NovaConsulta(*FDatabase, *FTransaction);
    RepetirEmConflito(*FTransaction, FEsperaMaxima, kFalhaGerar, [&]() -> std::optional<int> {
        q->GetSQL().SetText(
            QStringLiteral(
                "update ultimos_numeros set %1 = :numero where acodempresa = :acodempresa and %1 = :anterior")
                .arg(campo));
        q->ParamByName(QStringLiteral("numero")).SetAsInteger(Numero);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        q->ParamByName(QStringLiteral("anterior")).SetAsInteger(Anterior);
        q->Execute();
        return Numero;
    });
}

void TSequencias::DefinirNumero(const QString& Campo, int Valor) {
    const QString campo = Identificador(Campo);
    Gravar(*FDatabase, *FTransaction, FEsperaMaxima, ContadorEmpresa(campo, EmpresaAtual()), Valor, kFalhaGerar);
}

int TSequencias::ProximoValorSequencia(const QString& Nome, const QString& Empresa, int Incremento) {
    if (Incremento != 0) ExigirSemUndo(*FTransaction);
    auto q = NovaConsulta(*FDatabase, *FTransaction);
    return TomarOuRecusar(*FTransaction, FEsperaMaxima, kFalhaGerar, [&]() -> std::optional<int> {
        q->GetSQL().SetText(QStringLiteral("select * from obter_valor_sequencia(:acodempresa, :nome, :incremento)"));
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
        q->ParamByName(QStringLiteral("nome")).SetAsString(Nome);
        q->ParamByName(QStringLiteral("incremento")).SetAsInteger(Incremento);
        q->Open();
        const int valor = q->FieldByName(QStringLiteral("valor")).AsInteger();
        q->Close();
        if (Incremento != 0 && !SequenciaAtualizada(*q, Nome, Empresa)) return std::nullopt;
        return valor;
    });
}

int TSequencias::ReservarValorSequencia(const QString& Nome, const QString& Empresa, const QString& Usado) {
    if (Usado.trimmed().isEmpty()) throw EInvalidArgument(QStringLiteral("TSequencias: no select of the used numbers"));
    TContador c{QStringLiteral("tbl_sequencias"),
                QStringLiteral("valor"),
                QStringLiteral("acodempresa = :acodempresa and nome = :nome"),
                {{QStringLiteral("acodempresa"), Empresa}, {QStringLiteral("nome"), Nome}},
                {}};
    // As the procedure the old way goes through makes it.
    c.Criar = [chave = c.Chave](IConsulta& Q) {
        Q.GetSQL().SetText(
            QStringLiteral("insert into tbl_sequencias (acodempresa, nome, valor) values (:acodempresa, :nome, 0)"));
        Vincular(Q, chave);
        Q.Execute();
    };
    c.Reserva = Nome;
    c.Usado = Usado;
    return Tomar(*FDatabase, *FTransaction, FEsperaMaxima, c, 1);
}

int TSequencias::ProximoNumero(const QString& Campo, const QVariant& /*Ignorado*/, int Incremento) {
    return ProximoNumero(Campo, Incremento);
}

int TSequencias::ProximoNumeroPorModelo(const QString& Modelo, int Serie, int Incremento) {
    const TContador c = Contador(dmSequencias_impl::Modelo(Modelo, kModeloNF), Serie);
    return Tomar(*FDatabase, *FTransaction, FEsperaMaxima, c, Incremento);
}

int TSequencias::ProximoNumeroPorModeloAmbiente(const QString& Modelo, int Serie, int Ambiente, int Incremento) {
    const TContador c = Contador(dmSequencias_impl::Modelo(Modelo, kModeloNF), Serie, Ambiente);
    return Tomar(*FDatabase, *FTransaction, FEsperaMaxima, c, Incremento);
}

void TSequencias::DefinirNumeroPorModelo(const QString& Modelo, int Serie, int Numero) {
    const TModelo& m = dmSequencias_impl::Modelo(Modelo, kModeloDocumento);
    Gravar(*FDatabase, *FTransaction, FEsperaMaxima, Contador(m, Serie), Numero, FalhaDefinir(m));
}

void TSequencias::DefinirNumeroPorModeloAmbiente(const QString& Modelo, int Serie, int Ambiente, int Numero) {
    const TModelo& m = dmSequencias_impl::Modelo(Modelo, kModeloDocumento);
    Gravar(*FDatabase, *FTransaction, FEsperaMaxima, Contador(m, Serie, Ambiente), Numero, FalhaDefinir(m));
}

int TSequencias::ProximoCupomEstacao(int Estacao, int Incremento) {
    const TContador c{QStringLiteral("estacoes"),
                      QStringLiteral("ult_cupom_nf"),
                      QStringLiteral("id = :id"),
                      {{QStringLiteral("id"), Estacao}},
                      {}};
    return Tomar(*FDatabase, *FTransaction, FEsperaMaxima, c, Incremento);
}

int TSequencias::ProximoLoteNFe(const QVariant& Empresa, int Incremento) {
    return TomarLote(*FDatabase, *FTransaction, kLoteNFe, EmpresaOuPrimeira(Empresa), Incremento);
}

int TSequencias::ProximoLoteNFCe(const QVariant& Empresa, int Incremento) {
    return TomarLote(*FDatabase, *FTransaction, kLoteNFCe, EmpresaOuPrimeira(Empresa), Incremento);
}

int TSequencias::ProximoLoteMDFe(const QVariant& Empresa, int Incremento) {
    return TomarLote(*FDatabase, *FTransaction, kLoteMDFe, EmpresaOuPrimeira(Empresa), Incremento);
}

namespace dmSequencias_impl {

// Numero 0 or less only reads. The row becomes Numero less the sequence, so
// Numero reads back at once and the company's next number follows it.
int DefinirLote(TIBDatabase& Db, TIBTransaction& Tr, int Espera, const TLote& L, const QVariant& Empresa,
                int Numero) {
    const QString empresa = EmpresaOuPrimeira(Empresa);
    const TContador linha = ContadorLote(L, empresa);
    int acima = 0;
    Ler(*NovaConsulta(Db, Tr), linha, acima);
    const int sequencia = TomarLote(Db, Tr, L, empresa, 0) - acima;
    if (Numero <= 0) return sequencia + acima;
    Gravar(Db, Tr, Espera, linha, Numero - sequencia, L.Falha);
    return Numero;
}

}  // namespace dmSequencias_impl

int TSequencias::DefinirLoteNFe(const QVariant& Empresa, int Numero) {
    return DefinirLote(*FDatabase, *FTransaction, FEsperaMaxima, kLoteNFe, Empresa, Numero);
}

int TSequencias::DefinirLoteNFCe(const QVariant& Empresa, int Numero) {
    return DefinirLote(*FDatabase, *FTransaction, FEsperaMaxima, kLoteNFCe, Empresa, Numero);
}

int TSequencias::DefinirLoteMDFe(const QVariant& Empresa, int Numero) {
    return DefinirLote(*FDatabase, *FTransaction, FEsperaMaxima, kLoteMDFe, Empresa, Numero);
}

int TSequencias::ProximoNumeroMDFeAmbienteAtual(int Serie, int Incremento) {
    return ProximoNumeroPorModelo(QStringLiteral("58"), Serie, Incremento);
}

int TSequencias::ProximoNumeroMDFe(int Serie, int Ambiente, int Incremento) {
    return ProximoNumeroPorModeloAmbiente(QStringLiteral("58"), Serie, Ambiente, Incremento);
}

void TSequencias::DefinirNumeroNFeAmbienteAtual(int Serie, int Numero) {
    DefinirNumeroPorModelo(QStringLiteral("55"), Serie, Numero);
}

void TSequencias::DefinirNumeroNFCeAmbienteAtual(int Serie, int Numero) {
    DefinirNumeroPorModelo(QStringLiteral("65"), Serie, Numero);
}

void TSequencias::DefinirNumeroMDFeAmbienteAtual(int Serie, int Numero) {
    DefinirNumeroPorModelo(QStringLiteral("58"), Serie, Numero);
}

void TSequencias::DefinirNumeroNFe(int Serie, int Ambiente, int Numero) {
    DefinirNumeroPorModeloAmbiente(QStringLiteral("55"), Serie, Ambiente, Numero);
}

void TSequencias::DefinirNumeroNFCe(int Serie, int Ambiente, int Numero) {
    DefinirNumeroPorModeloAmbiente(QStringLiteral("65"), Serie, Ambiente, Numero);
}

void TSequencias::DefinirNumeroMDFe(int Serie, int Ambiente, int Numero) {
    DefinirNumeroPorModeloAmbiente(QStringLiteral("58"), Serie, Ambiente, Numero);
}

void TSequencias::EsquecerNumerosInutilizados(const QString& Modelo, int Serie, int Inicio, int Fim) {
    const TContador c = Contador(dmSequencias_impl::Modelo(Modelo, kModeloNF), Serie);
    if (c.Modelo.isEmpty()) return;
    if (!FDatabase->Connected()) FDatabase->Open();
    if (!FTransaction->DefaultDatabase()) FTransaction->SetDefaultDatabase(FDatabase);
    fb::ParamValues v = DaSerie(c);
    v.Set(QStringLiteral("inicio"), Inicio);
    v.Set(QStringLiteral("fim"), Fim);
    RepetirEmConflito(*FTransaction, FEsperaMaxima, kFalhaGerar, [&]() -> std::optional<int> {
        Executar(*FDatabase, *FTransaction,
                 QStringLiteral("delete from numeros_reservados where %1 and numero between :inicio and :fim")
                     .arg(QLatin1String(kDaSerie)),
                 v);
        return 0;
    });
}

TConferenciaSerie TSequencias::ConferirSerie(const QString& Modelo, int Serie, int Ambiente,
                                             const QString& NumerosUsados) {
    TConferenciaSerie r;
    auto q = NovaConsulta(*FDatabase, *FTransaction);
    Ler(*q, Contador(dmSequencias_impl::Modelo(Modelo, kModeloNF), Serie, Ambiente), r.Contador);

    q->GetSQL().SetText(QStringLiteral("select max(numero) from (%1) usados (numero)").arg(NumerosUsados));
    VincularSerie(*q, Serie, Ambiente);
    q->Open();
    r.MaiorUsado = q->Fields()[0].IsNull() ? 0 : q->Fields()[0].AsInteger();
    q->Close();

    // 0 and limite + 1 bound the series, so the numbers missing before the
    // first document and after the last one come out as ranges too.
    q->GetSQL().SetText(QStringLiteral(R"(with usados (numero) as (%1),
marcos (numero) as (
  select numero from usados where numero between 1 and :limite
  union select 0 from rdb$database
  union select cast(:limite as integer) + 1 from rdb$database)
select numero + 1 as inicio, proximo - 1 as fim
  from (select numero, lead(numero) over (order by numero) as proximo from marcos) m
 where proximo > numero + 1
 order by 1)")
                            .arg(NumerosUsados));
    VincularSerie(*q, Serie, Ambiente);
    q->ParamByName(QStringLiteral("limite")).SetAsInteger(std::max(r.Contador, r.MaiorUsado));
    q->Open();
    for (; !q->Eof(); q->Next()) r.Faltantes.append({q->Fields()[0].AsInteger(), q->Fields()[1].AsInteger()});
    q->Close();
    return r;
}
