// Unit uImportadorNCM: the NCM table file, one code a line in seven fields
// separated by ";" (code, description, unit, IPI rate with ".", validity start
// and end as "dd/mm/yyyy", observations), no header and no quoting. The whole
// file is checked first: a file with any bad line writes every failure to its
// ".err" file ("%.10d: %s") and reaches no strategy; a clean one is written to
// tabela_ncm in one transaction, every row marked official and stamped with
// the database's time, or not at all.
#pragma once

#include <QHash>

#include <uFileImporter.h>

#include <functional>

// A line of the file: every piece is a field; "NomeTabela" is tabela_ncm.
class TRegistroNCM : public TDelimitedImportableItemNoRecName {
public:
    TRegistroNCM();
    QString Texto(const QString& Nome) const;
    // The IPI rate of the last loaded line.
    double IPI() const;
    // A date field of the last loaded line: Null when the field was empty.
    QVariant Data(const QString& Nome) const;
};

class TImportadorNCM : public TFileImporter {
public:
    explicit TImportadorNCM(IImportStrategyPtr Estrategia);
    bool Execute(const QString& Arquivo, bool SomenteValidar) override;
    // Checks the line against the layout and, when it passes, keeps it
    // loaded: a code of digits given once, an IPI rate from 0 to 300 % and a
    // validity that does not end before it starts.
    void AdicionarRegistro(const QString& Linha);
    TImportableItemList& GetRegistros() { return FRegistros; }

private:
    TImportableItemList FRegistros;
    QHash<QString, int> FLinhasPorCodigo;   // code → its line
};

class TImportadorNCMState : public IImportState {
public:
    explicit TImportadorNCMState(TImportadorNCM& Importador) : FImportador(Importador) {}

protected:
    TImportadorNCM& FImportador;
};

// Every line is a code; a line that does not hold seven fields stops the
// reading there ("Layout do arquivo inválido").
class TImportadorNCMState1 : public TImportadorNCMState, public std::enable_shared_from_this<TImportadorNCMState1> {
public:
    using TImportadorNCMState::TImportadorNCMState;
    IImportStatePtr ProcessarLinha(const QString& Linha) override;
};

// Writes the checked records with "update or insert ... matching (codigo)" in a
// session of its own ("read_committed", "rec_version", "nowait"): an existing
// code keeps its PIS/COFINS, CEST and FCP columns. Any error rolls everything
// back and reaches the caller; a unique-key clash gets a message of its own.
class TImportNCMStrategy : public IImportStrategy {
public:
    void Import(IFileImporter& Importer) override;
    // Asked before each record: true stops the import and writes nothing.
    std::function<bool()> Interrompido;
    // The codes written by the last run.
    int Gravados() const { return FGravados; }

private:
    int FGravados = 0;
};
