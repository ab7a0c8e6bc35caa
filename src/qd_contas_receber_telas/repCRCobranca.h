// Unit repCRCobranca: "CONTAS A RECEBER PARA COBRANÇA": for the people who
// call on customers, each open title of the current company with the
// customer's address and telephones, interest, fine and amount to receive up
// to today, the order and note of the sale and the products sold, by seller
// and customer. Every filter reaches the query bound.
#pragma once

#include "repCustomReceber.h"

#include <uAppCoreValores.h>

#include <QVariant>

class TqrCRCobranca : public TqrCustomReceber {
public:
    TqrCRCobranca();

    // Parametros: [date kind (0 issue, 1 effective due date), state, seller
    // code, city, district], each Null when unused.
    void MontarConsulta(IPeriodoPtr Periodo, const QVariant& Parametros);
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

private:
    void CriarComponentes();
};
