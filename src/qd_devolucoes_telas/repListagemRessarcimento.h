// Unit repListagemRessarcimento: "LISTAGEM DE RESSARCIMENTOS": the refunds
// paid out at the company's cash registers in a period, by day with the
// day's total and the grand total, filtered by register, session or
// customer.
#pragma once

#include <Currency.h>
#include <repCustomListagem.h>

#include <QVariant>

class TqrListagemRessarcimento : public TqrCustomListagem {
public:
    TqrListagemRessarcimento();

    // Filtros: [cash register id, cash session id, customer code], Null
    // where not filtered.
    void Definir(TDateTime Inicio, TDateTime Fim, const QVariant& Filtros);
    static void Imprimir(TDateTime Inicio, TDateTime Fim, const QVariant& Filtros);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    TQRLabel* qrlPeriodo{};
    TQRLabel* qrlFiltros{};
    ::Currency FTotalDia, FTotalGeral;
};
