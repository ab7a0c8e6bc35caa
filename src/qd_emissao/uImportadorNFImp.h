// Unit uImportadorNFImp: the items file of the import note. One header line,
// then one line of 57 ";"-separated fields per item with its quantities,
// prices, taxes, import declaration and addition. The whole file is checked
// before anything is loaded; a file with any failing line loads nothing and
// leaves its failures in the ".err" file beside it.
#pragma once

#include <uFileImporter.h>

#include <functional>

class TDataSet;

// The layout of an item line: every field is data, "," is the decimal
// separator, a value cannot hold ";".
class TRegistroNFImp : public TDelimitedImportableItemNoRecName {
public:
    TRegistroNFImp();
    // The loaded value of a field by name: a text, a number (0 when empty) or
    // a date (Null when empty).
    QString Texto(const QString& Nome);
    double Numero(const QString& Nome);
    QVariant Data(const QString& Nome);
};

class TImportadorNFImp : public TFileImporter {
public:
    explicit TImportadorNFImp(IImportStrategyPtr Estrategia);
    bool Execute(const QString& Arquivo, bool SomenteValidar) override;
    // Checks a line and, when it passes, keeps it loaded as a new record.
    void ProcessarRegistro(const QString& Linha);
    TImportableItemList& GetRegistros() { return FRegistros; }

private:
    TImportableItemList FRegistros;
};

class TImportadorNFImpState : public IImportState {
public:
    explicit TImportadorNFImpState(TImportadorNFImp& Importador) : FImportador(Importador) {}

protected:
    TImportadorNFImp& FImportador;
};

// The header line: skipped whatever it holds.
class TImportadorNFImpState0 : public TImportadorNFImpState {
public:
    using TImportadorNFImpState::TImportadorNFImpState;
    IImportStatePtr ProcessarLinha(const QString& Linha) override;
};

// Every further line is an item.
class TImportacaoNFImpState1 : public TImportadorNFImpState,
                               public std::enable_shared_from_this<TImportacaoNFImpState1> {
public:
    using TImportadorNFImpState::TImportadorNFImpState;
    IImportStatePtr ProcessarLinha(const QString& Linha) override;
};

// Turns the checked records into items of the note, each with one DI and one
// addition under it, in file order. The datasets are the note's items, the
// items' declarations and the declarations' additions (nested as the
// emission form holds them).
class TCargaItensNFImp : public IImportStrategy {
public:
    TCargaItensNFImp(TDataSet& Itens, TDataSet& DIs, TDataSet& Adicoes);
    // The header's CFOP, for a line whose CFOP is empty.
    std::function<QString()> CFOPCabecalho;
    // The record being appended (from 0) and their number.
    std::function<void(int Posicao, int Total)> Progresso;
    // True stops the load before the next record; what was appended stays.
    std::function<bool()> Cancelado;
    void Import(IFileImporter& Importer) override;

private:
    void CarregarItem(TRegistroNFImp& Registro);
    TDataSet& FItens;
    TDataSet& FDIs;
    TDataSet& FAdicoes;
};
