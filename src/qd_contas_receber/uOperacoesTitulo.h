// Unit uOperacoesTitulo: what one title's settle, cancellation, reversal and
// deletion do to the money, wherever they are asked from (the title's
// properties dialog, a batch, an import). Each asks its right here, where
// the accounts move, so that no caller can skip it. The receivables' effects
// live here; the payables' in qd_contas_pagar (uOperacoesTituloPagar.h).
#pragma once

#include <Currency.h>
#include <dmConnection.h>
#include <uAppCore.h>

#include <QString>
#include <QVariant>

#include <memory>

class TContas;
class TField;
class TIBQuery;

// What the user may be doing with the title.
enum TOperacaoTitulo { opNenhuma = -1, opBaixar = 0, opCancelar = 1, opEstornar = 2, opExcluir = 3, opCorrigir = 4 };

// The title's state forbids the operation (not a right): the dialog warns
// and keeps what was typed.
QD_DECLARE_EXCEPTION(ERecusaTitulo, uAppCore::EValidationError)

class TOperacoesTitulo {
public:
    // Titulo: the title's row, a cached-updates query on Sessao's
    // transaction, open on the title. Nothing is committed here.
    TOperacoesTitulo(IConnectionSessionPtr Sessao, TIBQuery& Titulo);
    virtual ~TOperacoesTitulo() = default;
    TOperacoesTitulo(const TOperacoesTitulo&) = delete;
    TOperacoesTitulo& operator=(const TOperacoesTitulo&) = delete;

    // Set by the caller before Gravar: the account a settlement goes to, the
    // holder's code and name as the log lines write them, and the ledger
    // pair a settlement or its reversal posts (none while either is 0).
    QVariant Conta;
    QString CodigoResponsavel, Responsavel;
    int ContaDebitoCtb = 0, ContaCreditoCtb = 0;

    // The rights of the title's kind: its entry (cancel and reverse a
    // cancellation need alter, delete needs delete) and its settlement
    // (settle and reverse a settlement).
    virtual QString ChaveLancamento() const = 0;
    virtual QString ChaveBaixa() const = 0;
    // The right to correct a listed title's values (its face value moves the
    // holder's account).
    virtual QString ChaveCorrecao() const = 0;
    // ESecurityError naming the option Operacao needs on the title as it is
    // now; that option is the one the accounts' movements then name.
    void ExigirDireito(int Operacao) const;
    // The title in edit, as the action left it (settled, cancelled or open
    // again with STATUS_ANT): the right, the money of Operacao, the row and
    // the ledger transaction. ERecusaTitulo when the title's state forbids
    // it; on any error the caller rolls back.
    void Gravar(int Operacao);
    // The cancelled title deleted, after its log line; the right first.
    void Excluir();
    // What the dialog changed on the title outside an operation (its
    // description, its dates) written: the row posted when in edit and
    // applied. Nothing is committed here; on an error the caller rolls back.
    void GravarEdicao();
    // The title in edit corrected, before its row is posted: the right
    // first; ERecusaTitulo when settled or its holder is no longer
    // TitularAnterior; the holder's account moves by what the face value
    // differs from ValorAnterior. Nothing is committed here.
    void Corrigir(const QVariant& TitularAnterior, Currency ValorAnterior);

protected:
    // The option the last ExigirDireito asked: the operation's own.
    mutable QString FDireito;
    virtual void Baixar() = 0;
    virtual void Cancelar() = 0;
    virtual void Estornar() = 0;
    // What forbids the kind's correction beyond a settlement (none here).
    virtual void RecusarCorrecao() const {}
    // The column of the title's holder and the holder's account (none: null).
    virtual QString ColunaTitular() const = 0;
    virtual std::unique_ptr<TContas> ContaDoTitular(const QVariant& Titular) const = 0;

    TField& Campo(const char* Nome) const;
    QString Texto(const char* Nome) const;
    Currency Valor(const char* Nome) const;
    // The title's suffix as the log lines write it ("A" when it has none).
    QString Sufixo() const;
    [[noreturn]] static void Recusar(const QString& Mensagem);

    IConnectionSessionPtr FSessao;
    TIBQuery& FTitulo;
};

class TOperacoesTituloReceber : public TOperacoesTitulo {
public:
    using TOperacoesTitulo::TOperacoesTitulo;
    QString ChaveLancamento() const override { return QStringLiteral("CADRECEBIMENTOS"); }
    QString ChaveBaixa() const override { return QStringLiteral("BAIXARECEBIMENT"); }
    QString ChaveCorrecao() const override { return QStringLiteral("ALTERAR_CR"); }

protected:
    // The customer's account gives what was received, the receiving account
    // takes it with interest and fine and gives discount and abatement; the
    // commissions follow the title; a partial payment leaves a remainder.
    void Baixar() override;
    // The customer's account gives the face value back.
    void Cancelar() override;
    // Undoes a settlement (refused while its remainder exists) or a
    // cancellation, on the accounts they moved.
    void Estornar() override;
    QString ColunaTitular() const override { return QStringLiteral("CLIENTE_ID"); }
    std::unique_ptr<TContas> ContaDoTitular(const QVariant& Titular) const override;

private:
    QString ClienteLog() const;
    void MoverComissoes();
    void GerarTituloRestante(Currency Restante);
};
