// Unit uCreditos: the customers' store credit. One balance row per CPF/CNPJ
// (CREDITOS), shared by every customer row and company that carries the
// number, and one movement row per change (CREDITOS_LANC). Balance and
// movement change together in the caller's transaction, by relative updates;
// nothing here starts, commits or rolls back.
#pragma once

#include <dmConnection.h>
#include <dmConsulta.h>

#include <Currency.h>
#include <System.h>

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

#include <memory>

class ICreditos {
public:
    virtual ~ICreditos() = default;

    // Takes credit out (refundable part first); the new movement's id.
    virtual int BaixarCredito(const QString& CpfCnpj, const QString& CodOp, Currency Valor, TDateTime DhLanc,
                              int CodUsuario, const QVariant& NotaID, const QVariant& RessarcimentoID,
                              const QVariant& PedidoID, const QVariant& RecebimentoID) = 0;
    // Puts credit in, creating the holder's row on the first one.
    // LancarCredito and EstornarLancamento need the logged-on user's right of
    // "MAN_CREDITOS" (ESecurityError naming the option, nothing written).
    virtual int LancarCredito(const QString& CpfCnpj, const QString& CodOp, Currency Valor, Currency VrRessarcivel,
                              TDateTime DhLanc, int CodUsuario, const QVariant& DevolucaoID,
                              const QVariant& AdiantamentoID, const QVariant& RecebimentoID) = 0;
    virtual Currency ObterSaldo(const QString& CpfCnpj) = 0;
    virtual Currency ObterSaldoCliente(int CodCliente) = 0;
    virtual Currency ObterSaldoRessarcivel(const QString& CpfCnpj) = 0;
    virtual Currency ObterSaldoRessarcivelCliente(int CodCliente) = 0;
    // The balance at the end of Data's day.
    virtual Currency ObterSaldoNaData(const QString& CpfCnpj, TDateTime Data) = 0;
    virtual bool ObterSaldosCliente(int CodCliente, Currency& Saldo, Currency& Ressarcivel) = 0;
    virtual bool ObterSaldos(const QString& CpfCnpj, Currency& Saldo, Currency& Ressarcivel) = 0;
    // The holder's movements of the period with their labels and the user of
    // the writing session, opened.
    virtual IConsultaPtr ObterHistorico(const QString& CpfCnpj, TDateTime DtIni, TDateTime DtFin,
                                        bool Decrescente) = 0;
    // Pays out against a refund authorisation code.
    virtual int EfetuarPagamento(const QString& CpfCnpj, const QString& Codigo, const QString& CodOp,
                                 Currency Valor) = 0;
    // Undoes one movement with a "21"; a movement is reversed once at most.
    virtual int EstornarLancamento(int LancID, int CodUsuario, bool IgnorarPrazo) = 0;
    // Removes a movement of the current company and its reversal; the
    // balances stay as they are. Needs the credit screens' option.
    virtual void ExcluirLancamento(int LancID) = 0;
};
using ICreditosPtr = std::shared_ptr<ICreditos>;

class TCreditos : public ICreditos {
public:
    explicit TCreditos(TDBContext Ctx);

    int BaixarCredito(const QString& CpfCnpj, const QString& CodOp, Currency Valor, TDateTime DhLanc, int CodUsuario,
                      const QVariant& NotaID, const QVariant& RessarcimentoID, const QVariant& PedidoID,
                      const QVariant& RecebimentoID) override;
    int LancarCredito(const QString& CpfCnpj, const QString& CodOp, Currency Valor, Currency VrRessarcivel,
                      TDateTime DhLanc, int CodUsuario, const QVariant& DevolucaoID, const QVariant& AdiantamentoID,
                      const QVariant& RecebimentoID) override;
    Currency ObterSaldo(const QString& CpfCnpj) override;
    Currency ObterSaldoCliente(int CodCliente) override;
    Currency ObterSaldoRessarcivel(const QString& CpfCnpj) override;
    Currency ObterSaldoRessarcivelCliente(int CodCliente) override;
    Currency ObterSaldoNaData(const QString& CpfCnpj, TDateTime Data) override;
    bool ObterSaldosCliente(int CodCliente, Currency& Saldo, Currency& Ressarcivel) override;
    bool ObterSaldos(const QString& CpfCnpj, Currency& Saldo, Currency& Ressarcivel) override;
    IConsultaPtr ObterHistorico(const QString& CpfCnpj, TDateTime DtIni, TDateTime DtFin, bool Decrescente) override;
    int EfetuarPagamento(const QString& CpfCnpj, const QString& Codigo, const QString& CodOp, Currency Valor) override;
    int EstornarLancamento(int LancID, int CodUsuario, bool IgnorarPrazo) override;
    void ExcluirLancamento(int LancID) override;

    // The digits of a CPF/CNPJ; EArgumentoInvalido "CPF/CNPJ inválido"
    // unless there are 11 or 14.
    static QString SomenteDigitos(const QString& CpfCnpj);

    // The MON_ATTACHMENTS row of this run, which every movement records
    // (the reports name its user); set by the start-up, 0 or unset: none.
    using TObterSessao = int (*)();
    static TObterSessao ObterSessao;

private:
    IConsultaPtr Consulta(const QString& Sql);
    // Saldo and Ressarcivel of the holder found by Sql (parameter :chave).
    bool LerSaldos(const QString& Sql, const QVariant& Chave, Currency& Saldo, Currency& Ressarcivel);
    // One movement with its id from gen_creditos_lanc_id, the current
    // company and this run's session, plus the columns of Outros.
    int InserirLancamento(int CreditoID, const QString& CodOp, TDateTime DhLanc,
                          const QList<std::pair<QString, QVariant>>& Outros);

    TDBContext FCtx;
};
