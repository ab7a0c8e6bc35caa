// The amounts of a payable title as a payment reads them, and what one
// settlement moves: the supplier's debt shrinks by the part the payment
// settles, which the reversal must give back to the cent.
#pragma once

#include <Currency.h>

struct TValoresPagamento {
    Currency Nominal;
    Currency Pago;
    Currency Juros;
    Currency Multa;
    Currency Desconto;
    Currency Abatimento;

    // N + J + M − D − A: what the supplier is owed on the due date.
    Currency TotalDevido() const;
    // P + D + A − (J + M): the part of the debt this payment settles.
    Currency ParteQuitada() const;
    // T − P: what a partial payment leaves to a remainder title.
    Currency Resto() const;
};
