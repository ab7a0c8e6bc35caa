// Unit repContasAPagarVencto: the payables of the console's last search
// grouped by due date ("CONTAS A PAGAR POR DATA VENCTO"), with the face
// value and the amount paid, a total per due date and a grand total; the
// layout of the receivables' list by due date with the supplier.
#pragma once

#include <repContasAReceberVencto.h>

class TqrContasAPagarVencto : public TqrContasAReceberVencto {
public:
    TqrContasAPagarVencto();

    // As TqrContasAPagar::Imprimir, always ordered by due date first.
    static void Imprimir(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                         const QString& Ordem);
    void MontarConsulta(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                        const QString& Ordem);
};
