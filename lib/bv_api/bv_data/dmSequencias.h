// Unit dmSequencias: every visible number the system hands out. Each number is
// taken in the caller's transaction, the counter row incremented before it is
// read back, so the row lock keeps two workstations from getting the same
// number and a rollback gives the number back. The batch numbers are the
// exception (ProximoLoteNFe below): nothing is given back there.
//
// NF-e and NFC-e numbers, taken one at a time, are held otherwise: a note's
// save runs long (its rows, stock, model and signature), and a row lock held
// through it made every station's note of the series wait for it. The
// counter moves on in a short transaction of its own that reserves the
// number (NUMEROS_RESERVADOS); the caller's transaction takes the
// reservation, and commits or rolls back with it. A rollback gives the
// number back to the series (TIBTransaction::OnUndo) and the next note takes
// it before the counter moves again; a station that died leaves its number
// to be taken after IdadeNumeroAbandonado. A connection that had to wait
// for the counter reserves the next few numbers at once and keeps them for
// its next saves (the counter's one commit shared by them). Numbers stay
// unique and the series has no gap, but a number given back or kept may be
// used after a higher one.
//
// A rollback gives it back only without an undo log: Firebird 3 backs a
// rolled-back transaction out record by record and then marks it committed,
// and when another attachment holds a record's garbage-collection lock the
// back-out silently gives up, so the rolled-back increment stands as
// committed and the series has a gap. Started with no_auto_undo, a rolled-back
// transaction is marked dead and nobody sees its versions. Every operation
// that changes a counter row therefore refuses a transaction started without
// no_auto_undo (sessions start with it).
#pragma once

#include <uAppCoreExcecoes.h>

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class TIBDatabase;
class TIBTransaction;

class ISequencias {
public:
    virtual ~ISequencias() = default;
    virtual int ProximoNumeroNFeAmbienteAtual(int Serie, int Incremento) = 0;
    virtual int ProximoNumeroNFe(int Serie, int Ambiente, int Incremento) = 0;
    virtual int ProximoNumeroNFCeAmbienteAtual(int Serie, int Incremento) = 0;
    virtual int ProximoNumeroNFCe(int Serie, int Ambiente, int Incremento) = 0;
    virtual int ProximoNumero(const QString& Campo, int Incremento) = 0;
    virtual void DevolverNumero(const QString& Campo, int Numero, int Anterior) = 0;
    virtual void DefinirNumero(const QString& Campo, int Valor) = 0;
    virtual int ProximoValorSequencia(const QString& Nome, const QString& Empresa, int Incremento) = 0;
    // The middle argument is kept for old callers and has no effect.
    virtual int ProximoNumero(const QString& Campo, const QVariant& Ignorado, int Incremento) = 0;
    virtual int ProximoNumeroPorModelo(const QString& Modelo, int Serie, int Incremento) = 0;
    virtual int ProximoNumeroPorModeloAmbiente(const QString& Modelo, int Serie, int Ambiente, int Incremento) = 0;
    virtual void DefinirNumeroPorModelo(const QString& Modelo, int Serie, int Numero) = 0;
    virtual void DefinirNumeroPorModeloAmbiente(const QString& Modelo, int Serie, int Ambiente, int Numero) = 0;
    virtual int ProximoCupomEstacao(int Estacao, int Incremento) = 0;
    // Batch numbers (lotes) of the electronic documents. SEFAZ asks only that
    // the sender choose them, with no rule of sequence, and each send takes
    // one: a number comes from a database sequence of the document kind,
    // shared by every company, plus the company's own row of tbl_sequencias,
    // which holds how far above the sequence its numbers run. Taking one
    // writes no row and waits for no other station, so it needs no commit of
    // its own and any transaction will do (a read-only one too); the number
    // is never given back, whatever becomes of the transaction. A company's
    // numbers only grow, one by one while it alone sends. Empresa null or
    // empty: company "1". Incremento 0 reads the number the company's next
    // one follows (its last while it alone sends). Definir makes Numero that
    // number (0 or less only reads) and writes the row in the caller's
    // transaction.
    virtual int ProximoLoteNFe(const QVariant& Empresa, int Incremento) = 0;
    virtual int ProximoLoteNFCe(const QVariant& Empresa, int Incremento) = 0;
    virtual int ProximoLoteMDFe(const QVariant& Empresa, int Incremento) = 0;
    virtual int DefinirLoteNFe(const QVariant& Empresa, int Numero) = 0;
    virtual int DefinirLoteNFCe(const QVariant& Empresa, int Numero) = 0;
    virtual int DefinirLoteMDFe(const QVariant& Empresa, int Numero) = 0;
};
using ISequenciasPtr = std::shared_ptr<ISequencias>;

// Runs Passo in Tr until it gives a value. A lock conflict with another
// workstation, a unique-key clash of two first inserts, or a step that gives
// nothing (the engine missed a row that is there) is tried again until
// EsperaMaxima ms have passed; then the conflict is raised, or
// Exception(Falha). A failed statement is undone alone, so Tr stays usable.
// Every counter of the system takes its numbers through it.
int RepetirEmConflito(TIBTransaction& Tr, int EsperaMaxima, const char* Falha,
                      const std::function<std::optional<int>()>& Passo);

// A row every workstation changes (a product's stock, the cash account's
// balance) was still held by another when the wait ran out. Its message is
// the user's; the engine's text went to the log.
QD_DECLARE_EXCEPTION(ERegistroOcupado, EOperacaoInvalida)

// How long, in ms, a statement on such a row waits for the other
// workstation before ERegistroOcupado: a few seconds, as a user waits on a
// save. Process-wide; tests shorten it.
extern int EsperaRegistroOcupado;

// Seconds after which a reserved NF-e or NFC-e number that no running save
// holds, and that no rollback gave back (its station died, or lost its
// connection first), is handed out again. Process-wide; tests shorten it.
extern int IdadeNumeroAbandonado;

// Runs Comando, one statement on a row other workstations change too, in
// Tr: a lock conflict is tried again in the same transaction (the failed
// statement alone is undone) until EsperaRegistroOcupado has passed, then
// ERegistroOcupado(Recusa) is raised. Only a read-committed transaction can
// get the row once the other ends; a snapshot's conflict is raised as it is,
// for its caller to start again.
void AlterarRegistroDisputado(TIBTransaction& Tr, const QString& Recusa, const std::function<void()>& Comando);

// Trabalho in a short transaction of its own on Db's attachment, started
// with Parametros and committed before the caller goes on (rolled back when
// Trabalho raises): what it changes is not held until the caller's commit.
void EmTransacaoCurta(TIBDatabase& Db, const QString& Parametros,
                      const std::function<void(TIBTransaction&)>& Trabalho);

// Read committed with no undo log and no wait: a row another transaction
// holds is a lock conflict at once.
QString ParametrosSemEspera();

// The parameters of a session that changes such rows: read committed and no
// undo log as every session, but waiting in the engine for the station that
// holds a row, up to EsperaRegistroOcupado in whole seconds (at least one).
// A nowait session polls with pauses and gets the row some time after the
// other station's commit; a waiting one is woken by that commit, so a row
// everybody changes passes from station to station without idle gaps.
QString ParametrosSessaoDisputada();

// Numbers Inicio to Fim, both included.
struct TFaixaNumeros {
    int Inicio = 0;
    int Fim = 0;
    bool operator==(const TFaixaNumeros&) const = default;
};

// A series' counter against the documents issued in it. Numbers handed out
// with no document must be voided at SEFAZ (inutilização, which takes ranges);
// MaiorUsado above Contador means the counter would hand out a number again.
struct TConferenciaSerie {
    int Contador = 0;                // last number handed out
    int MaiorUsado = 0;              // highest document number (0: none)
    QList<TFaixaNumeros> Faltantes;  // up to the larger of the two, in order
};

// A number taken while another workstation holds the counter past the wait
// raises ERegistroOcupado, whose text is the user's; the engine's is logged.
//
// The current company and the environments come from FonteEmpresaAtual
// (uEmpresaAtual); unset, an operation that needs one raises
// EOperacaoInvalida rather than guessing.
//
// Holds no state besides its database and transaction (neither owned). Used by
// the thread that owns the transaction.
class TSequencias : public ISequencias {
public:
    // The process-wide connection and its default transaction, which only
    // reads: numbers are taken through CreateComTransacao in a session.
    static std::shared_ptr<TSequencias> Create();
    static std::shared_ptr<TSequencias> CreateComTransacao(TIBDatabase& Database, TIBTransaction& Transaction);
    TSequencias(TIBDatabase& Database, TIBTransaction& Transaction);

    int ProximoNumeroNFeAmbienteAtual(int Serie, int Incremento) override;
    int ProximoNumeroNFe(int Serie, int Ambiente, int Incremento) override;
    int ProximoNumeroNFCeAmbienteAtual(int Serie, int Incremento) override;
    int ProximoNumeroNFCe(int Serie, int Ambiente, int Incremento) override;
    int ProximoNumero(const QString& Campo, int Incremento) override;
    void DevolverNumero(const QString& Campo, int Numero, int Anterior) override;
    void DefinirNumero(const QString& Campo, int Valor) override;
    int ProximoValorSequencia(const QString& Nome, const QString& Empresa, int Incremento) override;
    int ProximoNumero(const QString& Campo, const QVariant& Ignorado, int Incremento) override;
    int ProximoNumeroPorModelo(const QString& Modelo, int Serie, int Incremento) override;
    int ProximoNumeroPorModeloAmbiente(const QString& Modelo, int Serie, int Ambiente, int Incremento) override;
    void DefinirNumeroPorModelo(const QString& Modelo, int Serie, int Numero) override;
    void DefinirNumeroPorModeloAmbiente(const QString& Modelo, int Serie, int Ambiente, int Numero) override;
    int ProximoCupomEstacao(int Estacao, int Incremento) override;
    // The next value of the named counter (ProximoValorSequencia's), reserved
    // as an NF-e's number is: the counter moves on in a short transaction of
    // its own, so no other station's save waits for this caller's commit,
    // and a rollback gives the number back, to be taken before the counter
    // moves again (NUMEROS_RESERVADOS, under TABELA Nome). Usado selects a
    // row when a document already carries :numero; a number so found is
    // forgotten rather than handed out again. A caller that changed the
    // counter's row itself takes the number the old way.
    int ReservarValorSequencia(const QString& Nome, const QString& Empresa, const QString& Usado);
    int ProximoLoteNFe(const QVariant& Empresa, int Incremento) override;
    int ProximoLoteNFCe(const QVariant& Empresa, int Incremento) override;
    int ProximoLoteMDFe(const QVariant& Empresa, int Incremento) override;
    int DefinirLoteNFe(const QVariant& Empresa, int Numero) override;
    int DefinirLoteNFCe(const QVariant& Empresa, int Numero) override;
    int DefinirLoteMDFe(const QVariant& Empresa, int Numero) override;

    int ProximoNumeroMDFeAmbienteAtual(int Serie, int Incremento);
    int ProximoNumeroMDFe(int Serie, int Ambiente, int Incremento);
    void DefinirNumeroNFeAmbienteAtual(int Serie, int Numero);
    void DefinirNumeroNFCeAmbienteAtual(int Serie, int Numero);
    void DefinirNumeroMDFeAmbienteAtual(int Serie, int Numero);
    void DefinirNumeroNFe(int Serie, int Ambiente, int Numero);
    void DefinirNumeroNFCe(int Serie, int Ambiente, int Numero);
    void DefinirNumeroMDFe(int Serie, int Ambiente, int Numero);

    // Numbers Inicio to Fim of Modelo's series, in its current environment,
    // were voided at SEFAZ (inutilização): none of them given back by a
    // rollback is handed out again. Writes in the bound transaction.
    void EsquecerNumerosInutilizados(const QString& Modelo, int Serie, int Inicio, int Fim);

    // The counter of Modelo's series against the documents NumerosUsados
    // selects (one integer column; it may use :serie and :ambiente, bound to
    // Serie and Ambiente). Reads only.
    TConferenciaSerie ConferirSerie(const QString& Modelo, int Serie, int Ambiente, const QString& NumerosUsados);

    // Another workstation holding the counter row, inserting the first row of
    // a new company or series at the same moment, or the engine missing the
    // row now and then: each is tried again, in the caller's transaction,
    // until this many milliseconds have passed; then the last error is raised.
    void SetEsperaMaxima(int Milissegundos) { FEsperaMaxima = Milissegundos; }

private:
    TIBDatabase* FDatabase;        // not owned; outlives this object
    TIBTransaction* FTransaction;  // not owned; the caller commits or rolls back
    int FEsperaMaxima = 10000;
};
