// Unit dmConRequisicoesProducaoModel: the production requisition query: the
// filter, the requisitions of the current company it selects (always kind 1,
// never by approver) as a dataset a grid shows, and the lines of the
// requisition chosen. Free of widgets, so it runs headless.
#pragma once

#include "dmRequisicoesProducao.h"

#include <DBClient.h>

#include <QObject>
#include <QString>

class TConRequisicoesProducaoModel : public QObject {
    Q_OBJECT
public:
    explicit TConRequisicoesProducaoModel(QObject* Owner = nullptr);
    ~TConRequisicoesProducaoModel() override;

    // Field 1 searches by number, 2 by remarks; the rest as TRequisicoesProducao
    // searches. The kind and the approver are set by the search itself.
    TFiltroRequisicoesProducao Filtro;

    // Fills the result; true with at least one row. A number search with a
    // text that is not a number is refused with EValidationError.
    bool Pesquisar();
    // The lines of the requisition of that number (run as the cursor moves) (none for 0 or one of
    // another company).
    void CarregarItens(int RequisicaoId);

    TClientDataSet& GetDados() { return cdsDados; }
    TClientDataSet& GetItens() { return cdsItens; }

    // The user's name; false when there is no such user.
    static bool NomeUsuario(int Codigo, QString& Nome);

    TClientDataSet cdsDados;
    TClientDataSet cdsItens;

private:
    bool FEnchendo = false;
};
