// Unit uQuindoraFileImporter: the program's own data transfer file ("*.qd"):
// pipe-delimited master data (suppliers, salespeople, customers, classes,
// subclasses, products), inventories or one purchase order, between a CAB
// header and a TRA trailer. The importer reads it through the states that fix
// the order of its records, checks every line against its layout, and hands
// a clean file to an import strategy; a file with any error writes its errors
// to "<file>.err" and reaches no strategy. The script strategy writes the
// header records as insert statements; the inventory strategy stores the
// inventories in one transaction.
#pragma once

#include <uFileImporter.h>

#include <QSet>
#include <QString>

// The record layouts of the file. The AC Fiscal records share some class
// names (TRegistroCAB, TRegistroPRO, TRegistroIIV); each set keeps to its
// own namespace.
namespace ArquivoQD {

// A record type: its code, description, table and fields in file order.
class TRegistroQD : public TPipeDelimitedImportableItem {
public:
    TRegistroQD(const QString& Codigo, const QString& Descricao, const QString& NomeTabela);
    // The text of field Nome of the last loaded line ("" when empty).
    QString Texto(const QString& Nome) const;
    QVariant Valor(const QString& Nome) const;
};
using TRegistroQDPtr = std::shared_ptr<TRegistroQD>;

class TRegistroCAB : public TRegistroQD {
public:
    TRegistroCAB();
};
class TRegistroFRN : public TRegistroQD {
public:
    TRegistroFRN();
};
class TRegistroVDR : public TRegistroQD {
public:
    TRegistroVDR();
};
class TRegistroCLI : public TRegistroQD {
public:
    TRegistroCLI();
};
class TRegistroGRP : public TRegistroQD {  // CLS lines
public:
    TRegistroGRP();
};
class TRegistroSGP : public TRegistroQD {  // SCL lines
public:
    TRegistroSGP();
};
class TRegistroPRO : public TRegistroQD {
public:
    TRegistroPRO();
};
class TRegistroIIV : public TRegistroQD {
public:
    TRegistroIIV();
};
class TRegistroIPC : public TRegistroQD {
public:
    TRegistroIPC();
};
class TRegistroTRA : public TRegistroQD {
public:
    TRegistroTRA();
};

// A header record that owns the item lines that follow it.
class IRegistroINV {
public:
    virtual ~IRegistroINV() = default;
    virtual TImportableItemList& GetItens() = 0;
    virtual void SetItens(TImportableItemList Itens) = 0;
};
class IRegistroPDC {
public:
    virtual ~IRegistroPDC() = default;
    virtual TImportableItemList& GetItens() = 0;
    virtual void SetItens(TImportableItemList Itens) = 0;
};

class TRegistroINV : public TRegistroQD, public IRegistroINV {
public:
    TRegistroINV();  // setor_id is left out of generated scripts
    TImportableItemList& GetItens() override { return FItens; }
    void SetItens(TImportableItemList Itens) override { FItens = std::move(Itens); }

private:
    TImportableItemList FItens;
};
class TRegistroPDC : public TRegistroQD, public IRegistroPDC {
public:
    TRegistroPDC();
    TImportableItemList& GetItens() override { return FItens; }
    void SetItens(TImportableItemList Itens) override { FItens = std::move(Itens); }

private:
    TImportableItemList FItens;
};

// A new record of the code's layout, or none for a code the file does not
// know. The viewer describes the caret's field with it.
TRegistroQDPtr CriarRegistro(const QString& Codigo);

// The template line of a record type: the code and, for each field, a bar
// and the field's default, or "0", "N", "0.0" or "0.00" for a required
// integer, flag, decimal or currency without one; empty otherwise.
QString MontarModeloRegistro(IImportableItem& Registro);

}  // namespace ArquivoQD

// What a strategy reads from the importer it is given
// (dynamic_cast<IQuindoraFileImporter*>(&Importador)): the accepted records,
// in file order.
class IQuindoraFileImporter {
public:
    virtual ~IQuindoraFileImporter() = default;
    virtual TImportableItemList& GetVendedores() = 0;
    virtual TImportableItemList& GetFornecedores() = 0;
    virtual TImportableItemList& GetClientes() = 0;
    virtual TImportableItemList& GetClasses() = 0;
    virtual TImportableItemList& GetSubclasses() = 0;
    virtual TImportableItemList& GetProdutos() = 0;
    virtual TImportableItemList& GetInventarios() = 0;
    virtual TImportableItemList& GetPedidosCompra() = 0;
};

class TQuindoraFileImporter : public TFileImporter, public IQuindoraFileImporter {
public:
    // Estrategia may be none when the file is only validated.
    explicit TQuindoraFileImporter(IImportStrategyPtr Estrategia = nullptr);

    // True when the file had no error (the strategy has then run, unless
    // SomenteValidar); false when "<file>.err" was written.
    bool Execute(const QString& Arquivo, bool SomenteValidar) override;

    TImportableItemList& GetVendedores() override { return FVendedores; }
    TImportableItemList& GetFornecedores() override { return FFornecedores; }
    TImportableItemList& GetClientes() override { return FClientes; }
    TImportableItemList& GetClasses() override { return FClasses; }
    TImportableItemList& GetSubclasses() override { return FSubclasses; }
    TImportableItemList& GetProdutos() override { return FProdutos; }
    TImportableItemList& GetInventarios() override { return FInventarios; }
    TImportableItemList& GetPedidosCompra() override { return FPedidosCompra; }

    // The handler of an accepted line: checks it, and stores it when clean.
    void CarregarRegistro(const QString& Codigo, const QString& Linha);
    // The trailer: one integer field equal to the number of lines of the
    // file, itself included; anything else is an error of the file.
    void VerificarTrailler(const QString& Linha);
    // Whether a supplier or customer line of this code (as text) was accepted.
    bool TemFornecedor(const QString& Codigo) const { return FCodigosFornecedores.contains(Codigo); }
    bool TemCliente(const QString& Codigo) const { return FCodigosClientes.contains(Codigo); }

private:
    TImportableItemList FVendedores, FFornecedores, FClientes, FClasses, FSubclasses, FProdutos, FInventarios,
        FPedidosCompra;
    // The header the item lines attach to: none after a refused INV or PDC,
    // so that its items join no other header.
    IImportableItemPtr FCabecalhoAtual;
    QSet<QString> FCodigosFornecedores, FCodigosClientes;
    bool FTrailerLido = false;
};

// The states of the run: which codes may follow which (see the .cpp table).
class TQuindoraFileImportState : public IImportState, public std::enable_shared_from_this<TQuindoraFileImportState> {
public:
    TQuindoraFileImportState(TQuindoraFileImporter& Importador, int Numero);
    IImportStatePtr ProcessarLinha(const QString& Linha) override;
    int Numero() const { return FNumero; }

private:
    IImportStatePtr Cabecalho(const QString& Linha);
    TQuindoraFileImporter& FImportador;
    int FNumero;
};

// Writes one insert statement per header record (suppliers, salespeople,
// customers, classes, subclasses, products, inventories, purchase orders)
// into ArquivoScript, which is replaced. The script is never run here.
class TScriptGenerationImportStrategy : public IImportStrategy {
public:
    explicit TScriptGenerationImportStrategy(const QString& ArquivoScript);
    void Import(IFileImporter& Importador) override;

private:
    QString FArquivoScript;
};

// Stores every inventory of the file with its items, in the current company,
// in one transaction of its own: all of them or, on any error, none. Values
// go to the database as parameters.
class TImpInventarioImportStrategy : public IImportStrategy {
public:
    void Import(IFileImporter& Importador) override;
    // The inventories stored by the last Import.
    int Inventarios() const { return FInventarios; }

private:
    int FInventarios = 0;
};
