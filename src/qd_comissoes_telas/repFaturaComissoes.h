// Unit repFaturaComissoes: one commission invoice, order by order, with each
// order's lines and the seller's commission launches on it.
#pragma once

#include <repCustomListagem.h>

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
    double FTotalLancamentos = 0, FTotalComissoes = 0;
    double FTotalPedidos = 0, FTotalItens = 0, FTotalLiquido = 0;
};
