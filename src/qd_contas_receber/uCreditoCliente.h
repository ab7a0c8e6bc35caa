// What the title entry and the receipt dialog share: the new title's id, the
// user of the movements, and the credit checks of a receivable's customer: the company's credit control on the customer's
// financial account, and the situation of the customer and of a cheque's
// issuer, which a supervisor may overrule.
#pragma once

#include <Currency.h>
#include <dmConnection.h>
#include <uPergunta.h>

#include <QString>
#include <QVariant>

#include <functional>

// A new receivable's ID from generator CR_IDGEN, drawn in Sessao.
int NovoIdTitulo(IConnectionSession& Sessao);

// The customer whose CPF (or CNPJ) is Documento's digits, in any company;
// Null when there is none.
QVariant ClientePorDocumento(IConnectionSession& Sessao, const QString& Documento, bool CNPJ);
// A cheque customer (registration kind "Q") of Nome, Fone and Documento's
// digits, committed (retaining) in Sessao; its code.
QVariant CadastrarEmitenteCheque(IConnectionSession& Sessao, const QString& Documento, bool CNPJ, const QString& Nome,
                                 const QString& Fone);
// The customer's name; empty for Null or an unknown code.
QString NomeDoCliente(const QVariant& Codigo);

// The logged-on user's code, written with every account movement; 0 when
// nobody is logged on.
int CodigoUsuarioAtual();

// What the credit check needs from the screens, set by the receivables
// screens at start-up. Unset, nobody can answer: no supervisor releases a
// customer in bad standing and no credit is approved, so a batch never grants
// credit on its own.
// A supervisor's release (AutorizarSupervisor of the screens).
using TAutorizarSupervisor = std::function<bool(QString& Supervisor, bool SempreSolicitar)>;
void DefinirAutorizarSupervisorCredito(TAutorizarSupervisor Autorizar);
// The credit-approval wizard: true with the account's limit and group.
using TAprovarCredito = std::function<bool(Currency& Limite, QVariant& Grupo)>;
void DefinirAprovarCredito(TAprovarCredito Aprovar);

// Which field of the title a refusal is about.
enum TCampoCredito { ccNenhum, ccCliente, ccEmitente };

// The outcome of the credit check. A refusal with an empty Motivo is one the
// user chose (a No to the bad-standing question, or no supervisor's release).
struct TAnaliseCredito {
    bool Aceito = true;
    QString Motivo;
    TCampoCredito Campo = ccNenhum;
};

// Valor is the movement the customer's account must accept. The bad-standing
// question goes through Pergunta (No without one). An account created through
// the credit-approval wizard is committed (retaining) in Sessao at once;
// "Crédito não aprovado" is raised when the wizard is cancelled or absent.
TAnaliseCredito AnalisarCreditoCliente(IConnectionSession& Sessao, const QVariant& Cliente, const QVariant& Emitente,
                                       bool Cheque, Currency Valor, const TPergunta& Pergunta);
