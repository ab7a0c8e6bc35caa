// Unit repContasAReceber: "CONTAS A RECEBER", the receipts console's listing
// of the titles its last search selects, in landscape: one line a title with
// its status, the check's situation, what was received, what is open (with
// interest and fine up to today), the discount, the check and the days late,
// and the totals. A settled title shows the day it was paid under the date
// column, whose header reads "Pgto" when the page starts on one. The listings
// grouped by customer and by seller derive from it.
#pragma once

#include "repTitulos.h"
#include "uCriteriosTitulos.h"

#include <QVariant>

class TqrContasAReceber : public TqrTitulos {
public:
    TqrContasAReceber();

    // The console's print without subtotals: with a selection, only the open
    // titles it selects; without one, every title of the company.
    static void Executar(const QVariant& DataIni, const QVariant& DataFin, const TCriteriosTitulos& Filtro,
                         const QString& Ordem);
    void MontarConsulta(const QVariant& DataIni, const QVariant& DataFin, const TCriteriosTitulos& Filtro,
                        const QString& Ordem);

protected:
    // ComCliente false puts the issue date where the customer goes (a group
    // names him); CampoNome is the statement's column of the customer's name.
    TqrContasAReceber(bool ComCliente, const QString& CampoNome);

    // The statement the launchers complete with their conditions and order.
    static QString Selecao();

private:
    void MontarColunas(bool ComCliente);
    QString FCampoNome;
};
