#include "uValoresPagamento.h"

Currency TValoresPagamento::TotalDevido() const { return Nominal + Juros + Multa - Desconto - Abatimento; }

Currency TValoresPagamento::ParteQuitada() const { return Pago + Desconto + Abatimento - (Juros + Multa); }

Currency TValoresPagamento::Resto() const { return TotalDevido() - Pago; }
