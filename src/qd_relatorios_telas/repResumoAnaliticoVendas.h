// Unit repResumoAnaliticoVendas: "RESUMO ANALÍTICO DE VENDAS NO PERÍODO", the
// lines of uResumoAnaliticoVendas as a text report, with the seller filter
// under the period line.
#pragma once

#include <repCustomRelatorioTextual.h>

class TqrResumoAnaliticoVendas : public TqrCustomRelatorioTextual {
public:
    TqrResumoAnaliticoVendas();

    // Element 0 of Parametros: the seller code, Null for every seller.
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

    QVariant FiltroVendedor;
    // "Filtros: " and, with a seller, "Vendedor: " with his code in three
    // digits, "-" and his name (empty when the code is not registered).
    QString TextoFiltros() const;

protected:
    void GerarLinhas() override;

    TQRLabel* qrlFiltros{};
};
