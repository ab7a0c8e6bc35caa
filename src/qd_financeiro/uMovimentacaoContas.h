// The rules the accounts manager and the movement dialog add to TContas:
// which groups a user may open, deposits, withdrawals and transfers with
// their own refusals and the supervisor's release of an account's limit,
// and the deletion of an account with its audit line. Nothing here commits:
// the caller's transaction takes the work or rolls it back.
#pragma once

#include <Currency.h>
#include <System.h>

#include <dmConnection.h>

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class TContas;
class TIBTransaction;

// The accounts' screens end every user action in their session this way:
// the transaction started when there is none, then uTrabalhoNaSessao's
// GravarNaSessao (Trabalho, a commit that keeps the transaction open; on an
// error a rollback that keeps it open, and the error goes on to the caller).
void GravarNaSessao(IConnectionSession& Sessao, const std::function<void()>& Trabalho);

enum TOperacaoConta { ocRetirada = 0, ocDeposito = 1, ocTransferencia = 2 };

struct TMovimentoConta {
    TOperacaoConta Operacao = ocDeposito;
    Currency Valor;
    QString Descricao;
    TDateTime Data;
    QVariant Categoria;  // withdrawals and deposits; Null: none
    QVariant FormaPgto;  // withdrawals and deposits; Null: none
};

// Asked when a movement would take an account past its limit; true when a
// supervisor released it (AutorizarSupervisor of the screens).
using TAutorizarLimite = std::function<bool()>;

// The operation's name in the dialog's question: "Retirada", "Deposito", "Tranferência".
QString NomeOperacaoConta(TOperacaoConta Operacao);

// A group is open to a supervisor, or to a user with a grant on it or above
// it and no denial on the way (TContas::UsuarioTemAcesso). A Null group (the
// top level) is open to everyone.
bool UsuarioPodeAbrirGrupo(TContas& Contas, const QVariant& GrupoID, int Usuario, bool Supervisor);
// Account (or group) ContaID is the current company's and the group holding
// it is open to Usuario; false for an unknown id too.
bool UsuarioPodeAbrirConta(TDBContext Ctx, int ContaID, int Usuario, bool Supervisor);

// What the group Grupo of the company Empresa holds: the balances of the
// accounts below it, subgroups included except those PodeAbrir refuses (and
// what lies below them). A group's own row carries no balance: no movement
// ever reaches it.
Currency SaldoConsolidado(TDBContext Ctx, int Grupo, const QString& Empresa,
                          const std::function<bool(int)>& PodeAbrir);

// Posts M on Conta's current account for Usuario (a transfer to Destino's
// current account, which may belong to anyone of the company): refuses an
// account of another company than the current one, an account linked to a
// customer or supplier and a date before the creation of either account; a movement past an account's limit runs only when
// AutorizarLimite answers true (none: never). EContaError for every refusal;
// ESecurityError naming the option without the right of "CONTAS".
void LancarMovimentoConta(TContas& Conta, TContas* Destino, const TMovimentoConta& M, int Usuario,
                          const TAutorizarLimite& AutorizarLimite);

// Writes the audit line "Conta Excluida: ..." (type 3) and deletes Conta's
// current row. False when the database refused the deletion (it already
// told the user why): the caller rolls back, and the audit line with it.
bool ExcluirContaComAuditoria(TContas& Conta, TIBTransaction& Transacao);

// One line of an account's statement: the movement split into what entered
// and what left the balance, and the balance after it.
struct TLinhaExtrato {
    TDateTime DataHora;
    QString Descricao;
    QString Operacao;
    Currency Valor;
    Currency Saldo;
    Currency Depositos() const;  // "R", or another operation that raised the balance
    Currency Retiradas() const;  // "D", or another operation that did not
};

// The movements of ContaID from the start of DataIni's day to the end of
// DataFin's, in time order, read in Ctx's transaction (sp_get_mov_contas).
QList<TLinhaExtrato> ExtratoConta(TDBContext Ctx, int ContaID, TDateTime DataIni, TDateTime DataFin);
// The newest Limite of those movements, still in time order and with the same
// balances, read from the newest backwards so that a long period costs no
// more than its last page; Mais tells whether older ones were left out.
QList<TLinhaExtrato> ExtratoContaRecente(TDBContext Ctx, int ContaID, TDateTime DataIni, TDateTime DataFin,
                                         int Limite, bool& Mais);
