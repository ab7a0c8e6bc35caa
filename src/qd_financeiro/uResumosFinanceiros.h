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

#include <functional>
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

// A day of the break-even chart.
struct TDiaPontoEquilibrio {
    TDateTime Dia = 0;
    double ValorReceita = 0;
    double ValorDespesaFixa = 0;
    double PontoEquilibrio = 0;
};

class TGraficosFinanceiros {
public:
    // The current month up to Agora and the MesesAnteriores whole months
    // before it: the movements of the revenue root (CICC "4") and of the
    // expense root (CICC "3"); uAppCore::ERecNotFoundError when either root
    // has no account.
    static std::vector<TMesReceitaDespesa> ReceitasDespesas(int MesesAnteriores, TDateTime Agora);

    // Thirty days from the day after Inicio. The figures are placeholders
    // until the break-even has a source of its own: the level 75, the fixed
    // expense 36, the revenue from 10 growing each day by Sorteio(20) (a
    // whole number from 0 to 19).
    static std::vector<TDiaPontoEquilibrio> PontoEquilibrio(TDateTime Inicio, const std::function<int(int)>& Sorteio);
};
