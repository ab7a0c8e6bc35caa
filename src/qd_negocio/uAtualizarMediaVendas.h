// Unit uAtualizarMediaVendas: the average monthly quantity sold of each
// product (TBL_MEDIA_VENDAS_PROD), which the product searches and the
// purchasing tools show beside the stock; refreshed at the first start-up of
// each month.
#pragma once

class TAtualizarMediaVendas {
public:
    TAtualizarMediaVendas() = delete;

    // How many whole months before the current one the average covers.
    static constexpr int MesesMedia = 3;

    // When the current company's TABPARAM.DULT_ATLZ_MED_VDA is not in the
    // current month: stamps today there and, in the same transaction, sets
    // each product's average to its quantity sold (base units, sale notes
    // not cancelled) over the last MesesMedia whole months divided by
    // MesesMedia; products without sales then average 0. A station that
    // finds the row being stamped by another leaves the work to it.
    static void Executar();
};
