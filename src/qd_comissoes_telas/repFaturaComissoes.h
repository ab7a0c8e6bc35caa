// Unit repFaturaComissoes: one commission invoice, order by order, with each
// order's lines and the seller's commission launches on it.
#pragma once

#include <repCustomListagem.h>

#include <Currency.h>
#include <IBQuery.h>

class TqrFaturaComissoes : public TqrCustomListagem {
public:
    TqrFaturaComissoes();
    ~TqrFaturaComissoes() override;

    static void Visualizar(const QString& Numero);

    TIBQuery qryItems;
    TIBQuery qryLancamentos;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    void CriarComponentes();
    // The launches printed since the order's footer, and since the report began.
    Currency FTotalLancamentos, FTotalComissoes;
    Currency FTotalPedidos, FTotalItens, FTotalLiquido;
};
