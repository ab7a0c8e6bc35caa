// Unit repFaturaComissoesCR: the launches of a seller's holding invoices,
// grouped by the month (or fortnight) their receivable titles fall due.
#pragma once

#include <repCustomListagem.h>

class TqrFaturaComissoesCR : public TqrCustomListagem {
public:
    TqrFaturaComissoesCR();
    ~TqrFaturaComissoesCR() override;

    static void Visualizar(int VendedorId);

private:
    void CriarComponentes();
};
