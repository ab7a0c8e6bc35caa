// Unit uImportadorIBPTax: the approximate tax-burden table the IBPT publishes
// per state, a ";"-separated file of one header line and one line per NCM (or
// service) code with its federal, state and municipal rates and the table's
// validity. The importer reads and checks the whole file; only a clean file
// reaches the strategy, which stores one header row in tabela_ibptax and one
// row per line in tabela_ibptax_items in one transaction, and points the
// company's settings at the table when it is in force today.
#pragma once

#include <SysUtils.h>
#include <uFileImporter.h>

#include <QHash>
#include <QString>

// One data line of the file: 13 fields, no record code in front. Only the
// code, exception, kind of table and the four rates go to the item row; the
// description is not kept and the validity, key, version and source are the
// header's (each of those carries "ignore_on_sql_gen").
class TRegistroIBPT : public TDelimitedImportableItemNoRecName {
public:
    TRegistroIBPT();
    QString Texto(const QString& Nome) const;
};

// What the strategy reads from the importer: the records loaded, in file
// order.
class IImportadorItens {
public:
    virtual ~IImportadorItens() = default;
    virtual TImportableItemList& GetItens() = 0;
};

class TImportadorIBPT : public TFileImporter, public IImportadorItens {
public:
    explicit TImportadorIBPT(IImportStrategyPtr Estrategia = nullptr);

    // True when the file had no error and, unless SomenteValidar, the
    // strategy ran; false when "<file>.err" was written.
    bool Execute(const QString& Arquivo, bool SomenteValidar) override;
    TImportableItemList& GetItens() override { return FItens; }

    // Checks a data line; a clean one is loaded and kept. Rates run from 0
    // to 100, an NCM code is digits, the validity does not end before it
    // starts and a code, exception and kind is given once.
    void CarregarLinha(const QString& Linha);

private:
    TImportableItemList FItens;
    QHash<QString, int> FLinhasPorChave;   // code|ex|kind → its line
};

class TImportadorIBPTState : public IImportState {
public:
    explicit TImportadorIBPTState(TImportadorIBPT& Importador) : FImportador(Importador) {}

protected:
    TImportadorIBPT& FImportador;
};

// The first line: the column titles, skipped whatever they hold.
class TImportadorIBPTState0 : public TImportadorIBPTState {
public:
    using TImportadorIBPTState::TImportadorIBPTState;
    IImportStatePtr ProcessarLinha(const QString& Linha) override;
};

// Every later line is a record.
class TImportacaoIBPTState1 : public TImportadorIBPTState, public std::enable_shared_from_this<TImportacaoIBPTState1> {
public:
    using TImportadorIBPTState::TImportadorIBPTState;
    IImportStatePtr ProcessarLinha(const QString& Linha) override;
};

// Stores the table in one transaction of its own ("nowait": a lock conflict
// fails at once); every value goes to the database as a parameter. Any error
// rolls everything back; a table already stored (same version and key) is
// told as such. The progress handler of the importer hears of every 500 rows
// and may stop the import by raising: nothing is then kept.
class TImportIBPTStrategy : public IImportStrategy {
public:
    // Hoje decides whether the table is in force; the default is today.
    explicit TImportIBPTStrategy(TDateTime Hoje = TDateTime());
    void Import(IFileImporter& Importador) override;

    // Of the last Import that committed.
    int TabelaId() const { return FTabelaId; }
    int Itens() const { return FItens; }
    bool Vigente() const { return FVigente; }

private:
    TDateTime FHoje;
    int FTabelaId = 0;
    int FItens = 0;
    bool FVigente = false;
};

namespace ImportacaoIBPT {
// The message of a table imported a second time.
extern const QString MensagemTabelaExistente;
}  // namespace ImportacaoIBPT
