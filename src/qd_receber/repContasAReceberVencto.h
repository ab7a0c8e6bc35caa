// Unit repContasAReceberVencto: the titles the console's last search selects,
// grouped by due date, with nominal and paid values, a total per due date and
// a grand total.
#pragma once

#include "uCriteriosTitulos.h"

#include "repCustomReceber.h"

#include <QVariant>

class TqrContasAReceberVencto : public TqrCustomReceber {
public:
    TqrContasAReceberVencto();

    // Inicio and Fim: the period's ends, Null when its box is not ticked;
    // Ordem: the console's order (its terms on other joins are left out).
    // Previews on the station's report printer and frees the report.
    static void Imprimir(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                         const QString& Ordem);
    void MontarConsulta(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                        const QString& Ordem);

private:
    void CriarComponentes();
};
