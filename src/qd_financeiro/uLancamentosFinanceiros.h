// Unit uLancamentosFinanceiros: the launches the user posts to the ledger by
// hand: expenses, revenues and general launches collected in a list and
// posted together, transfers between available-funds accounts one at a time,
// and the deletion of a stored transaction. Every posting is written in the
// caller's database transaction, which commits it whole or rolls it back.
#pragma once

#include <dmConnection.h>

#include <Currency.h>
#include <System.h>
#include <uAppCore.h>

#include <QList>
#include <QString>

// The field a refused launch points at, so the screen can put the focus there.
enum class TCampoLancamento { Data, ContaPrimeira, ContaSegunda, Valor };

class ELancamentoInvalido : public uAppCore::EValidationError {
public:
    ELancamentoInvalido(TCampoLancamento Campo, const QString& Mensagem)
        : uAppCore::EValidationError(Mensagem), FCampo(Campo) {}
    QString ClassName() const override { return QStringLiteral("ELancamentoInvalido"); }
    TCampoLancamento Campo() const { return FCampo; }

private:
    TCampoLancamento FCampo;
};

// What sets the three members of the list dialogs apart: the tree their
// first account must lie in and which side of the entry it is.
struct TRamoLancamento {
    QString CICC;               // the root's chart code; empty: any account
    QString Nome;               // "Despesa", "Receita"
    QString MensagemCodigo;     // refusal of an empty first code
    bool PrimeiraEhDebito;      // expenses debit the first account
    bool SegundaDisponivel;     // the second must be an available-funds account
    QString Direito;            // the program whose access right posting needs
};

namespace RamosLancamento {
extern const TRamoLancamento Despesas;
extern const TRamoLancamento Receitas;
extern const TRamoLancamento Geral;
}  // namespace RamosLancamento

// The chart code of the available funds (cash and banks).
inline const QString CICCDisponiveis = QStringLiteral("1.1.01");

// The first account of an expense or revenue: below the root (or the root
// itself) and analytic; EValidationError "A Conta para %s não foi indicada",
// "Esta conta não é de %s" or "A %s não é analítica". Nothing for the general
// member or an empty code.
void ValidarContaDoRamo(const TRamoLancamento& Ramo, const QString& Codigo);
// An analytic account below the available funds.
bool EhContaDisponivelAnalitica(const QString& Codigo);

struct TLancamentoFinanceiro {
    int Codigo = 0;
    TDateTime Data;
    QString ContaCredito;  // codes, as read back from the ids
    QString ContaDebito;
    Currency Valor;
    QString Historico;
    int ContaCreditoID = -1;
    int ContaDebitoID = -1;
};

// What the user typed for one launch of the list, before it is checked.
struct TDigitacaoLancamento {
    QString Data;  // dd/MM/yyyy
    QString Primeira;
    QString Segunda;
    Currency Valor;
    QString Historico;
};

// The launches waiting in a dialog, numbered from 1 in the order added; the
// numbering restarts when the list is emptied.
class TListaLancamentosFinanceiros {
public:
    explicit TListaLancamentosFinanceiros(const TRamoLancamento& Ramo) : FRamo(Ramo) {}

    // Checks Digitado (ELancamentoInvalido naming the field) and makes the
    // launch: the accounts' ids by the member's sides.
    TLancamentoFinanceiro Montar(const TDigitacaoLancamento& Digitado) const;
    // A new launch with the next number; the number given.
    int Adicionar(TLancamentoFinanceiro Lancamento);
    // Replaces launch Codigo, keeping its number.
    void Alterar(int Codigo, TLancamentoFinanceiro Lancamento);
    bool Excluir(int Codigo);
    const TLancamentoFinanceiro* Localizar(int Codigo) const;
    // The codes typed in the dialog's first and second fields for L.
    QString Primeira(const TLancamentoFinanceiro& L) const;
    QString Segunda(const TLancamentoFinanceiro& L) const;

    const QList<TLancamentoFinanceiro>& Itens() const { return FItens; }
    Currency Total() const;
    void Limpar();
    const TRamoLancamento& Ramo() const { return FRamo; }

    // One transaction (status "M") per launch, in list order, in Ctx; the
    // caller commits them together. ESecurityError naming the option without
    // the member's right, EValidationError "Não há lançamentos para serem
    // efetuados" for an empty list. The transactions' ids.
    QList<int> Gravar(TDBContext Ctx) const;

private:
    const TRamoLancamento& FRamo;
    QList<TLancamentoFinanceiro> FItens;
    int FProximo = 1;
};

// A transfer between two available-funds accounts: the "De" account is
// credited, the "Para" account debited.
struct TTransferenciaFinanceira {
    QString Data;  // dd/MM/yyyy
    QString De;
    QString Para;
    Currency Valor;
    QString Historico;
};

// ELancamentoInvalido naming the field ("Data inválida", "Código inválido",
// "As contas de Origem e Destino não podem ser iguais", "Valor inválido",
// "A conta não é do grupo de Disponíveis"); nothing is written.
void ValidarTransferencia(const TTransferenciaFinanceira& Transferencia);
// The right of "LAN_TRANSF_FIN" (ESecurityError naming the option),
// ValidarTransferencia, then one transaction in Ctx, whose id is returned.
int LancarTransferencia(TDBContext Ctx, const TTransferenciaFinanceira& Transferencia);

// One entry of a stored transaction, as the deletion dialog lists it.
struct TEntradaTransacaoFinanceira {
    QString ContaOrigem, NomeOrigem;    // the debited account
    QString ContaDestino, NomeDestino;  // the credited account
    Currency Valor;
};
struct TTransacaoFinanceira {
    int Codigo = 0;
    TDateTime DtOcorrencia, DtTransacao;
    QString Historico;
    QList<TEntradaTransacaoFinanceira> Entradas;
};

// Transaction Codigo of the current company with its entries; false when
// there is none.
bool ConsultarTransacaoFinanceira(int Codigo, TTransacaoFinanceira& Transacao);
// Removes transaction Codigo of the current company (entries first) in Ctx;
// a code of another company or of none removes nothing. Needs the right of
// "EXC_LAN_FINAN".
void ExcluirTransacaoFinanceira(TDBContext Ctx, int Codigo);

// Runs Gravar in a session of its own: committed when all was written,
// rolled back and re-raised otherwise.
template <class F>
auto GravarNumaTransacao(F Gravar) {
    IConnectionSessionPtr Sessao = Connection->NovaSessao();
    Sessao->StartTransaction();
    try {
        auto Resultado = Gravar(Sessao->Contexto());
        Sessao->Commit();
        return Resultado;
    } catch (...) {
        Sessao->Rollback();
        throw;
    }
}
