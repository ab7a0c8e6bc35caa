// Unit uLayoutsClienteFinanceiro: the figures of the statements laid out
// for customer 4 (the income statement and the cash-flow planning of fixed
// lines read by reference codes, the cash book of the cash and cheque
// accounts, the invoicing by means of payment), all of the current company.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>

#include <vector>

// The money received in a period by means of payment, from the ledger
// accounts standing for each (reference codes 1.1.01.01 cash, .07 deposit,
// .05 cheque at sight, .04.02 post-dated cheque, .04.03 bank slip; the card
// accounts are the children of 1.1.01.04.01, each a card administrator's).
struct TMeiosPagamento {
    Currency Dinheiro, DepConta, ChequesAVista, ChequesAPrazo, Boleto;
    Currency Visa, Mastercard, Diners, Amex, Elo, Hipercard;

    // The eleven added up ("TOTAL FATURADO COM VENDAS").
    Currency TotalFaturadoComVendas() const;

    // How a statement reads its launches: the income statement sums the
    // debits of each account among the normal launches and trims the
    // administrator's name; the cash-flow planning sums the credits of every
    // launch not cancelled and compares the name as stored.
    struct TLeitura {
        bool Debitos = true;
        bool SoNormais = true;
        bool AparaNomes = true;
    };
    static TMeiosPagamento Ler(TDateTime Inicio, TDateTime Fim, TLeitura Leitura);

    // The brand's total of a card administrator named Nome, null when the
    // name is none of the six brands.
    Currency* TotalDaBandeira(const QString& Nome);
};

// A line of a fixed statement: its block, text and value; a heading
// carries no value.
struct TLinhaLayout {
    int Linha = 0;  // from 1
    int Nivel = 0;
    QString Descricao;
    Currency Valor;
    bool Titulo = false;
};

// The footer of a block: its sum, then the running result (the entries at
// the top less every block so far) and the texts that name them.
struct TRodapeLayout {
    int Nivel = 0;
    int UltimaLinha = 0;
    Currency Soma;
    Currency Resultado;
    QString Rotulo;
    QString RotuloResultado;
    bool MostraResultado = true;
};

// The texts a statement gives a block's footer by the number of its last line.
struct TRotuloRodape {
    int UltimaLinha;
    const char* Rotulo;
    const char* RotuloResultado;
    bool MostraResultado;
};

struct TDemonstrativoLayout {
    TMeiosPagamento Meios;
    std::vector<TLinhaLayout> Linhas;
    std::vector<TRodapeLayout> Rodapes;

    // The customer's income statement: 56 lines; Pendencias is the period of
    // the pending orders, Inadimplencias that of the open receivables.
    static TDemonstrativoLayout DRE(TDateTime Inicio, TDateTime Fim, TDateTime PendenciasInicio,
                                    TDateTime PendenciasFim, const QString& TextoPendencias,
                                    TDateTime InadimplenciasInicio, TDateTime InadimplenciasFim);
    // The customer's cash-flow planning: 50 lines.
    static TDemonstrativoLayout FluxoCaixa(TDateTime Inicio, TDateTime Fim);

    // The footers of Linhas' blocks, the running result starting from Entradas.
    static std::vector<TRodapeLayout> CalcularRodapes(const std::vector<TLinhaLayout>& Linhas, Currency Entradas,
                                              const std::vector<TRotuloRodape>& Rotulos);
};

// The reference codes' figures a fixed line reads, over a period.
struct TMovimentoCICC {
    // The account's balance at the end less its balance the day before the start.
    static Currency Movimento(const QString& CICC, TDateTime Inicio, TDateTime Fim);
    // The launches that debit (or credit) the account, whatever their status.
    static Currency Lancamentos(const QString& CICC, TDateTime Inicio, TDateTime Fim, bool Debitos);
};

// A launch of the cash book. A launch between two of its accounts is one
// line, a transfer: from the account credited to the account debited, its
// value both in and out, so the book's balance does not move.
struct TLinhaLivroCaixaLayout {
    int RowID = 0;
    TDateTime Data = 0;
    QString Descricao;
    QString Codigo, Nome;                // where the money went
    QString CodigoContra, NomeContra;    // where it came from
    Currency Entrada, Saida;
    bool Transferencia = false;
};

struct TLivroCaixaLayout {
    enum TMeio { Dinheiro, ChequeAVista, ChequePre };
    // "Tipo de Pagamento": every means, or one.
    enum TFiltro { Todos = -1 };

    std::vector<TLinhaLivroCaixaLayout> Linhas;
    Currency SaldoAnterior;
    Currency Entradas[3];
    Currency Saidas[3];

    // The launches of the cash (1.1.01.01), cheque at sight (1.1.01.05) and
    // post-dated cheque (1.1.01.04.02) accounts, by account and day; launches
    // made by settling a title are left out. Meio restricts the book to one.
    static TLivroCaixaLayout Ler(TDateTime Inicio, TDateTime Fim, int Meio = Todos);
    // Adds Valor to the means of CICC on its side ('E' entry, 'S' exit).
    void AcumularTotal(const QString& CICC, QChar Direcao, Currency Valor);
};

// A receipt of the invoicing report.
struct TLinhaFaturamento {
    TDateTime Data = 0;
    QString Cliente;
    QString Descricao;
    QString CodigoConta, NomeConta;
    Currency Valor;
};

struct TFaturamentoLayout {
    std::vector<TLinhaFaturamento> Linhas;
    Currency Dinheiro, DepConta, ChequesAVista, ChequesAPrazo, Boleto;
    // Per brand in the order Visa, Mastercard, Diners, Amex, Elo, Hipercard.
    Currency Debito[6], Credito[6];

    static const char* const Bandeiras[6];

    // The launches on the means-of-payment accounts in the period; those that
    // credit the deposit account are left out.
    static TFaturamentoLayout Ler(TDateTime Inicio, TDateTime Fim);
};
