// Unit dmContas: the company's financial accounts (cash, bank, the credit
// accounts of customers and suppliers) and the groups that arrange them in a
// tree; debits, credits and transfers with their history rows.
#pragma once

#include <dmDataSetBizObj.h>

#include <Currency.h>
#include <IBQuery.h>
#include <IBSQL.h>
#include <System.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

QD_DECLARE_EXCEPTION(EContaError, Exception)

enum TTipoConta { tcCredito = 0, tcDebito = 1, tcGrupo = 2 };

// Never commits or rolls back: the caller owns the transaction. A refused
// movement leaves the balance statements already run in it, so the caller
// rolls back. Amounts are in the company's currency; every movement takes
// the absolute value rounded to cents (halves to even).
class TContas : public TDataSetBizObj {
    Q_OBJECT
public:
    // Opens empty (FindByKey(-1)); VerificarLimite on, IgnorarBloqueio off.
    explicit TContas(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TContas() override;

    // A Null key answers false and leaves the dataset as it is.
    bool FindByKey(const QVariant& Key) override;
    // Tipos: bit 8 accounts linked to nobody; bits 2 'D', 4 'C', 1 'G'; -1 and 7 no type filter.
    bool FindAll(const QString& Ordem, int Tipos) override;
    // FindAll's conditions for Tipos, the current company's bound as :acodempresa.
    static QStringList CondicoesFindAll(int Tipos);
    bool CheckExist(const QVariant& Key) override;
    bool FindByGrupo(const QVariant& GrupoID, int Tipos);
    // The holder's account in the current company; EAssertionFailed for Null.
    bool FindByCliente(const QVariant& ClienteID);
    bool FindByFornecedor(const QVariant& FornecedorID);

    // Debitar, Creditar and Transferir first ask the logged-on user's access
    // to Direito (ESecurityError, nothing moved).
    void Debitar(const QString& Descricao, int Usuario, Currency Valor, TDateTime DataHora, const QVariant& FormaPgto,
                 const QVariant& Categoria);
    void Creditar(const QString& Descricao, int Usuario, Currency Valor, TDateTime DataHora, const QVariant& FormaPgto,
                  const QVariant& Categoria);
    // From the current account to Destino's current row.
    void Transferir(TContas& Destino, const QString& Descricao, Currency Valor, TDateTime DataHora, int Usuario);
    bool MovimentoPermitido(Currency Valor);  // never raises
    void ValidarSaldo(Currency NovoSaldo);
    void ValidarValor(Currency Valor);
    void SubtrairSaldo(Currency Valor);
    void SomarSaldo(Currency Valor);
    void AjustarSaldosTransferencia(TContas& Destino, Currency Valor);
    // The parameterised insert into historicocontas, in the object's transaction.
    std::unique_ptr<TIBSQL> CriarComandoHistorico();

    void CriarConta(const QString& Nome, const QString& Numero, TDateTime DataCriacao, Currency SaldoInicial,
                    bool PermiteSaldoNegativo, bool Debito, Currency Limite, bool CheckLimite, const QVariant& GrupoID);
    void IncluirConta(const QString& Nome, const QVariant& GrupoID, TDateTime DataCriacao);
    void VincularCliente(int ClienteID);
    // What the account's properties dialog changes of the current account:
    // "update contas set numero, permite_saldo_negat, limite, check_limite,
    // bloqueada, motivo where id", in the object's transaction. Needs the
    // accounts option (ESecurityError) and an account of the current company
    // (EContaError).
    void GravarPropriedades(const QString& Numero, bool PermiteSaldoNegativo, Currency Limite, bool CheckLimite,
                            bool Bloqueada, const QString& Motivo);
    void VincularFornecedor(int FornecedorID);
    int GetVinculo();                          // 1 customer, 2 supplier, 0 none
    void SetNome(const QString& Nome);         // the caller posts
    void SetGrupoID(const QVariant& GrupoID);  // the caller posts
    void LigarVerificacaoLimite();
    void DesligarVerificacaoLimite();

    int GetID();
    QString GetNome();
    QString GetNumero();
    QString GetMotivo();
    Currency GetSaldo();
    Currency GetSaldoInicial();
    Currency GetLimite();
    TDateTime GetDataCriacao();
    bool GetBloqueada();
    bool GetPermiteSaldoNegat();
    QVariant GetClienteID();
    TTipoConta GetTipo();
    bool GetCheckLimite();  // CHECK_LIMITE and VerificarLimite

    Currency GetSaldoAnterior(TDateTime Data);
    QString GetNomeCompleto();
    int GetNivel();
    TDateTime GetDataUltMov();
    bool UsuarioTemAcesso(int Usuario);
    bool UsuarioTemAcessoNegado(int Usuario);
    void PermitirAcesso(int Usuario);
    void NegarAcesso(int Usuario);
    void RemoverNegacaoAcesso(int Usuario);

    // The credit other open receivable invoices of the customer already commit.
    static Currency ObterCreditoUtilizado(int ClienteID, int FaturaID);

    bool VerificarLimite = true;
    bool IgnorarBloqueio = false;
    // The option of the operation that moves the money (the sale's screen,
    // the bank return, the settlement...), named by whoever moves it: the
    // account holds no right of its own, and a rules call reached from a
    // second screen or a batch must still hold its operation's. Empty: no
    // movement at all.
    QString Direito;
    // The note whose save posts the debits and credits that follow (null:
    // none): a note SEFAZ does not authorise gives each of them back by its
    // opposite, from the database, whoever settles its answer.
    QVariant NotaID;

protected:
    TIBQuery qryGetUlt_Mov;
    TIBQuery sqlGetSaldo_Ant;

    void DataModuleCreate();
    // Shows why the database refused a deletion; the row stays and no
    // exception reaches the caller.
    void qryDadosDeleteError(TDataSet& DataSet, EDatabaseError& E, TDataAction& Action);
    // Deletions are written when they happen (cached updates applied at once),
    // so the refusal arrives here rather than at OnDeleteError.
    void qryDadosUpdateError(TDataSet& DataSet, EDatabaseError& E, TUpdateKind UpdateKind,
                             TIBUpdateAction& UpdateAction) override;
    void qryDadosAfterDelete(TDataSet& DataSet) override;
    // An account of another company, as read or as typed, is refused
    // (EContaError) before it is written, however the dataset was filled.
    void qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind);

private:
    // Direito named and held by the logged-on user, or ESecurityError.
    void ExigirDireitoOperacao();
    // Callers find the account by its id: one of another company (a stale
    // id, a batch, an import) never has its balance moved from this one.
    void ExigirDaEmpresaAtual();
    void ExigirAdministracaoDeAcesso();
    // Runs one statement with its parameters in the object's transaction.
    std::unique_ptr<TIBSQL> Comando(const QString& Sql);
    // Sql's statement kept by the object in Comando, made at its first use:
    // a batch moving accounts many times parses each text once.
    TIBSQL& ComandoGuardado(std::unique_ptr<TIBSQL>& Comando, const char* Sql);
    // Comando moves the balance in the caller's transaction, when the amount
    // cannot move ahead of it (see SaldoAdiantavel); Sinal is its direction.
    Currency AlterarSaldo(TIBSQL& Comando, Currency Valor, int Sinal);
    bool SaldoAdiantavel();
    Currency ReservarSaldo(Currency Delta, const QString& Recusa);
    void Movimentar(bool Debito, const QString& Descricao, int Usuario, Currency Valor, TDateTime DataHora,
                    const QVariant& FormaPgto, const QVariant& Categoria);
    void Vincular(const QString& Coluna, int Codigo);
    void GravarPermissao(const QString& Sql, int Usuario, const QString& Campo, const QString& Valor);
    std::unique_ptr<TIBSQL> FSomarSaldo, FSubtrairSaldo, FHistorico;
};

// Lets the fiscal-note emission screens reach what TContas does not publish.
class TContasHacker : public TContas {
    Q_OBJECT
public:
    using TContas::TContas;
};

// The process-wide financial accounts, owned by the start-up module (Tdm1).
extern TContas* Contas;

// Seconds after which an amount moved into a balance by a save that no
// longer runs, and that no rollback gave back (its station died, or lost its
// connection first), is taken off the balance by the account's next
// movement. Process-wide; tests shorten it.
extern int IdadeSaldoAbandonado;
