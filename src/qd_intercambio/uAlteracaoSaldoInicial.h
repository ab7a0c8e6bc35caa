// Unit uAlteracaoSaldoInicial: corrections of a product's initial stock in a
// sector, the quantity and the unit cost of its initial movement (movestoq,
// atipomov 'I'), for one product or for every item of the inventories of a
// "*.qd" file. Each run is one transaction of its own: all of it or nothing.
#pragma once

#include <uFileImporter.h>

#include <System.h>

#include <QString>
#include <QStringList>

#include <functional>

// What is changed: the codes of the dialog's "Tipo de alteração".
enum TTipoAlteracaoSaldo : int {
    tasPrecoCusto = 0,
    tasQuantidade = 1,
    tasCustoEQuantidade = 2,
    tasQtdeContada = 3,
};

// The initial movement of a product in a sector of the current company.
struct TSaldoInicialSetor {
    int Linhas = 0;  // more than one: the sector's initial stock is ambiguous
    TDateTime Data{};
    double Quantidade = 0;
    Currency PrecoCusto;
};
TSaldoInicialSetor LerSaldoInicialSetor(const QString& Produto, int Setor);

struct TAlteracaoSaldoInicial {
    QString Produto;  // the product's code
    int Setor = 0;
    TTipoAlteracaoSaldo Tipo = tasCustoEQuantidade;
    double NovoSaldo = 0;  // the new initial quantity, or the counted one
    Currency NovoCusto;
};

// The cost is refused when the change carries it and it is not above zero
// (EValidationError); a quantity change does not look at the cost.
void ValidarAlteracaoSaldoInicial(const TAlteracaoSaldoInicial& Alteracao);

// Applies the change in a session of its own ("concurrency", "nowait"):
// ERecNotFoundError "Produto não encontrado" for a code the company lacks;
// the stock strategy's error for a sector never initialised. Any error rolls
// everything back.
void AplicarAlteracaoSaldoInicial(const TAlteracaoSaldoInicial& Alteracao);

// The initial balance of every IIV item of the file's inventories, in the
// sector its INV line names, through the stock strategy. A rejected product
// is logged and kept in Rejeitados; at the end any rejection rolls the whole
// file back and raises EValidationError "Arquivo com erros. Verifique o
// arquivo de log para mais detalhes". A cancellation confirmed through
// ConfirmarCancelamento also rolls back, silently.
class TAlteracaoSaldoIniImportStrategy : public IImportStrategy {
public:
    void Import(IFileImporter& Importador) override;

    // Before each product: the text to show; set Cancelar to ask to stop.
    std::function<void(const QString& Mensagem, bool& Cancelar)> OnProgresso;
    // Asked when a stop was requested: true ends the run.
    std::function<bool()> ConfirmarCancelamento;

    // Of the last run: `Produto "<code>" rejeitado: <reason>` per rejection.
    const QStringList& Rejeitados() const { return FRejeitados; }
    int Alterados() const { return FAlterados; }
    bool Cancelado() const { return FCancelado; }

private:
    QStringList FRejeitados;
    int FAlterados = 0;
    bool FCancelado = false;
};
