// Unit uHistoricoTitulo: the amounts of one title of a history chain, shared
// by the text view and the printed report: an open title's interest, fine
// and amount to receive as of today, a settled one's as stored. The two views
// differ only in what an open or cancelled title shows as received and in a
// cancelled title's interest and fine.
#pragma once

#include <Currency.h>

class TDataSet;

struct TValoresHistorico {
    Currency Juros, Multa, Receber, Recebido, Aberto;
};

enum class TVisaoHistorico { Texto, Relatorio };

// Linha: the current row, with status, data_pgto, data_vencto,
// data_vencto_real, valor_nominal, vr_abatimento, juros, multa, desconto and
// valor_pago.
TValoresHistorico ValoresHistoricoTitulo(const TDataSet& Linha, TVisaoHistorico Visao);
