// Unit uResumosFinanceiros: the period statements read straight from the
// ledger's postings of the current company: the daily financial summary
// (entries, exits and net per account and day), the cash book (every
// posting of the cash accounts with a running balance) and the expense and
// revenue summaries (every posting below the expense or revenue root,
// signed by the account's nature). An entry is a posting on the side of the
// account's nature, an exit one on the other side.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>

#include <vector>

struct TLinhaResumoDiario {
    TDateTime DataMov = 0;
    QString CodConta;
    QString NomeConta;
    Currency VrTotalEntradas;
    Currency VrTotalSaidas;
    Currency VrTotal;
    int RowIDConta = 0;
    QString ClassificacaoConta;  // "A" analytic, "S" synthetic
    QString TipoConta;           // "D" or "C"
};

// One posting line seen from one of its two accounts (the account "of the
// row"), with the other account as the counterpart.
struct TLancamentoConta {
    int RowID = 0;  // the posting line
    TDateTime DtOcorrencia = 0;
    QString Descricao;
    QString Codigo;
    QString Nome;
    Currency Valor;
    QString Tipo;  // the nature of the account of the row
    QString CodigoContra;
    QString NomeContra;
    QString TipoContra;
    QString TipoLancConta;  // "C" when the account of the row is the credited one, else "D"

    // An entry in the nature of the account of the row: a credit unless the
    // nature is "D", a debit unless it is "C".
    bool Entrada() const;
};

struct TLinhaLivroCaixa : TLancamentoConta {
    Currency ValorEntrada;
    Currency ValorSaida;
    Currency ValorTotal;  // the running balance after the row
    Currency Saldo;       // the opening balance, on every row
};

// The accounts below a root, each followed at once by its own subtree.
struct TContaResumo {
    QString CodConta;
    QString NomeConta;
    int RowIDConta = 0;
    int IDContaMae = 0;
    QString ClassificacaoConta;
    QString TipoConta;
};

// The two twins of the summary of an account tree.
struct TResumoContasTipo {
    const char* Caption;
    const char* CodigoCICC;  // of the root
    const char* MensagemSemRaiz;
    const char* Titulo;

    static const TResumoContasTipo Despesas;
    static const TResumoContasTipo Receitas;
};

class TResumosFinanceiros {
public:
    // Every account with postings on a day of the period, by account code
    // then day; a synthetic account's amounts stay zero.
    static std::vector<TLinhaResumoDiario> ResumoDiario(TDateTime DataIni, TDateTime DataFim);

    // The postings of the cash accounts (CICC "1.1.01.01") by account and
    // moment, the opening balance being the first account's on the day
    // before the period; uAppCore::EValidationError "Não há lançamentos
    // nesse período" when there are none.
    static std::vector<TLinhaLivroCaixa> LivroCaixa(TDateTime DataIni, TDateTime DataFim);

    // The subtree below the account RowID, children in code order.
    static std::vector<TContaResumo> IncluirContasFilhas(int ContaMaeID);

    // Every posting of every account below the twin's root (not of the root
    // itself), account by account in tree order; a posting against the
    // account's nature is negative. uAppCore::EValidationError with the
    // twin's message when no account stands for the root.
    static std::vector<TLancamentoConta> ResumoContas(const TResumoContasTipo& Tipo, TDateTime DataIni,
                                                      TDateTime DataFim);

    // The postings of the accounts of one condition on cc (":codigo" or
    // ":codigo_cicc"), in the period of whole days, of the current company.
    static std::vector<TLancamentoConta> Lancamentos(const QString& Condicao, const QString& Parametro,
                                                     const QString& Valor, TDateTime DataIni, TDateTime DataFim);
};

// The revenue against expense chart: a month per row, the oldest first.
struct TMesReceitaDespesa {
    QString MesAno;  // "mmm/yyyy"
    TDateTime Inicio = 0;
    TDateTime Fim = 0;
    Currency ValorReceita;
    Currency ValorDespesa;
};

// A day of the break-even chart: the revenue up to that day, the period's
// fixed costs and its break-even revenue.
struct TDiaPontoEquilibrio {
    TDateTime Dia = 0;
    Currency ValorReceita;
    Currency ValorDespesaFixa;
    Currency PontoEquilibrio;
};

// The break-even of a period from the current company's ledger postings:
// revenue is the revenue root's tree (CICC "4"); variable costs the accounts
// of the sales deductions' and cost of sales' roles with their subtrees;
// fixed costs the rest of the expense root's tree (CICC "3"). The level is
// the revenue that pays the fixed costs at the period's contribution margin.
struct TPontoEquilibrio {
    Currency Receita;
    Currency CustoVariavel;
    Currency CustoFixo;
    Currency Nivel;
    std::vector<TDiaPontoEquilibrio> Dias;  // every day of the period
};

class TGraficosFinanceiros {
public:
    // The current month up to Agora and the MesesAnteriores whole months
    // before it: the movements of the revenue root (CICC "4") and of the
    // expense root (CICC "3"); uAppCore::ERecNotFoundError when either root
    // has no account.
    static std::vector<TMesReceitaDespesa> ReceitasDespesas(int MesesAnteriores, TDateTime Agora);

    // The break-even from Inicio to Fim, whole days. uAppCore::EValidationError
    // when the company posted no revenue nor cost in the period, or when its
    // revenue does not pay its variable costs (no level can be reached);
    // uAppCore::ERecNotFoundError when a root has no account.
    static TPontoEquilibrio PontoEquilibrio(TDateTime Inicio, TDateTime Fim);
};
