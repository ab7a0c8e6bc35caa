// Unit uRessarcimentos: paying a customer's store credit back in money. A
// refund is a document (RESSARCIMENTOS) with its voucher, a "31" movement of
// the credit ledger and a withdrawal from a cash or bank account, written
// together in the caller's transaction; nothing here commits.
#pragma once

#include <dmConnection.h>

#include <Currency.h>

#include <QList>
#include <QString>
#include <QStringList>

struct TDadosRessarcimento {
    QString CpfCnpj;   // digits of the holder
    int ClienteId = 0;  // the customer row the screen loaded for it
    Currency Valor;
    int ContaId = 0;
    QString Observacoes;
    // A refund authorisation handed out for this holder (CREDITOS_AUTZ);
    // empty when the refund stands on the refundable balance alone.
    QString CodigoAutorizacao;
};

struct TRessarcimentoGravado {
    int Id = 0;
    int Numero = 0;
    int LancamentoId = 0;
    QString Comprovante;
};

// A row of the credit management's list: one movement of the holder.
struct TMovimentoCredito {
    int Id = 0;
    TDateTime DhLanc;
    QString CodOp, Descricao;
    int NumDevolucao = 0, NumRessarcimento = 0, RessarcimentoId = 0, LancEstornado = 0;
    // The counterparts besides: the cash session's receipt, the advance, the
    // fiscal document (its number and model "55", "59", "65") and the order
    // (its number and type "V", "P", "S"); 0 or empty when not linked.
    int NumRecebimento = 0, NumAdiantamento = 0, NumDocFiscal = 0, NumPedido = 0;
    QString ModeloDocFiscal, TipoPedido;
    Currency Valor;  // signed: above zero an entry
    bool TemComprovante = false;
};

// A cash or bank account money may leave from: of no customer or supplier,
// not a group (the store's tills and banks are kept as credit accounts).
struct TContaDisponivel {
    int Id = 0;
    QString Nome, Numero;
    Currency Saldo;
};

class TRessarcimentos {
public:
    explicit TRessarcimentos(TDBContext Ctx);

    // The checks a refund passes before anything is written, each refusal an
    // EValidationError naming what is wrong: a value above zero, an account,
    // and never more than the holder's refundable balance, which is what the
    // store took in money and may give back.
    void Validar(const TDadosRessarcimento& Dados);
    // Validar, then the document, its voucher, the ledger's "31", the
    // account's withdrawal and, with a code, the authorisation marked used:
    // all in Ctx's transaction, so the caller's rollback undoes every part.
    // Gravar and Estornar need the right of "MAN_CREDITOS" (ESecurityError
    // naming the option).
    TRessarcimentoGravado Gravar(const TDadosRessarcimento& Dados);
    // Undoes a refund: its credit movement reversed ("21", balance and
    // refundable part restored) and the money put back in its account. The
    // authorisation stays used: it paid once. Returns the reversal's id.
    int Estornar(int RessarcimentoId);

    // Each in a session of its own, committed here, rolled back whole on
    // any error (which is raised again): what the screens call.
    static TRessarcimentoGravado Registrar(const TDadosRessarcimento& Dados);
    static int RegistrarEstorno(int RessarcimentoId);

    // The holder's balance and refundable part (zero without credit).
    static void Saldos(const QString& CpfCnpj, Currency& Saldo, Currency& Ressarcivel);
    // The holder's movements in the current company, newest first; with
    // UsarPeriodo only those of the whole days Inicio to Fim, with Codigos
    // only those codes.
    static QList<TMovimentoCredito> Movimentos(const QString& CpfCnpj, bool UsarPeriodo, TDateTime Inicio,
                                               TDateTime Fim, const QStringList& Codigos);
    static QList<TContaDisponivel> ContasDisponiveis();
    // The stored voucher text of a credit movement or of a refund; empty
    // when none was stored. ERecNotFoundError when the row does not exist.
    static QString ComprovanteCredito(int LancamentoId);
    static QString ComprovanteRessarcimento(int Numero);

private:
    void BaixarAutorizacao(const TDadosRessarcimento& Dados, int& AutzId);

    TDBContext FCtx;
};
