// Unit dmCartoesTaxas: the card fee tables. For one administrator and one
// brand, from a start date on, the fee per number of instalments. Two
// families share the structure: anticipation tables (receiving instalments
// in advance, numbered from 1) and instalment tables (a sale in instalments,
// where instalment 0 is the debit-card fee).
#pragma once

#include <uTaxasCartao.h>

#include <dmConnection.h>

#include <System.h>
#include <uAppCore.h>

#include <QList>
#include <QString>

struct TFamiliaTaxasCartoes {
    QString Tabela;          // header table; the rows are Tabela + "_tx"
    QString ColunaCabecalho;  // the rows' link to the header
    QString Sequencia;       // per-company code counter
    QString Nome;            // "antecipação", "parcelamento": messages
    int PrimeiraParcela;     // 1, or 0 for the debit fee
    QString MensagemExclusao;  // system log of a deleted table: code, description
    QString MensagemItem;      // of each of its rows: code, number, fee
    QString Programa;          // the screen's right, asked again where the rules write
};

struct TTaxaParcelaCartao {
    int NumParcelas = 0;
    double Taxa = 0;  // percent
};

struct TTabelaTaxasCartoes {
    int Id = 0;       // 0 while new
    int Codigo = 0;   // 0 while new: the company's counter gives it
    QString Descricao;
    TDateTime DtIni;
    int AdmId = 0;       // cliente.acodcliente of an administrator ('A')
    int BandeiraId = 0;  // cartoes_bandeiras.id
    QList<TTaxaParcelaCartao> Taxas;
};

class TCartoesTaxas {
public:
    explicit TCartoesTaxas(const TFamiliaTaxasCartoes& Familia) : FFamilia(Familia) {}
    virtual ~TCartoesTaxas() = default;

    const TFamiliaTaxasCartoes& Familia() const { return FFamilia; }

    // The table with code Codigo; false when there is none.
    bool FindByKey(int Codigo, TTabelaTaxasCartoes& Tabela) const;

    // Rows 1..Quantidade (the debit row 0 is the user's own) at fee 0.
    // EValidationError when rows exist or Quantidade is outside 1..120.
    static void GerarParcelasAuto(TTabelaTaxasCartoes& Tabela, int Quantidade);
    // EValidationError "Não existem parcelas lançadas" on an empty table.
    static void LimparParcelas(TTabelaTaxasCartoes& Tabela);

    // Every refusal before anything is written: description longer than 3
    // characters, an administrator and a brand, rows present, fees within
    // 0..100, numbers consecutive from the family's first without repeats.
    void Validar(const TTabelaTaxasCartoes& Tabela) const;
    // Validar, then the header and its rows in Ctx (rows replaced whole); a
    // new table takes its id and code. First of all the right to include (a
    // new table) or to alter it on the family's program, or ESecurityError
    // naming the option. A second table for the same
    // administrator and brand, or a brand or administrator that does not
    // exist, is refused with a message of its own.
    void Gravar(TDBContext Ctx, TTabelaTaxasCartoes& Tabela) const;
    // The table and its rows, each logged in the system log; the right to
    // delete on the family's program first, or ESecurityError.
    void Excluir(TDBContext Ctx, int Codigo) const;

private:
    const TFamiliaTaxasCartoes& FFamilia;
};

class TCartoesAntecipacao : public TCartoesTaxas {
public:
    TCartoesAntecipacao();
    static const TFamiliaTaxasCartoes Definicao;
};

class TCartoesParcelas : public TCartoesTaxas {
public:
    TCartoesParcelas();
    static const TFamiliaTaxasCartoes Definicao;
};

// The fee look-up (uTaxasCartao) on a reading session of the shared connection.
TTaxaCartao ObterTaxaCartao(int AdmId, int BandeiraId, int Parcelas, TDateTime Data);
