// Unit uAtualizarMediaVendas: the quantities of each product sold in each of
// the last four whole months and their average (TBL_MEDIA_VENDAS_PROD, per
// company), which the product searches and the purchasing screens show beside
// the stock; refreshed at the first start-up of each month.
#pragma once

class TAtualizarMediaVendas {
public:
    TAtualizarMediaVendas() = delete;

    // When the current company's TABPARAM.DULT_ATLZ_MED_VDA is not in the
    // current month: stamps now there and, in the same transaction, rewrites
    // the company's rows: M_04 the quantity sold in the previous month, M_03
    // the one before, down to M_01 four months back, MEDIA their sum / 4
    // (NQTDE as stored; outbound notes of kind "01" or "05" in status "E" or
    // "T", lines in status "E", of the current company). Products unsold in
    // the four months get zeros. A start that finds the stamp current reads
    // nothing else; one that finds another station refreshing leaves the work
    // to it and returns.
    static void Executar();
};
