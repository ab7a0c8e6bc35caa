// Unit repComissaoVendedorCorretorGerente: "RELATÓRIO DE COMISSÃO
// (VENDEDOR/CORRETOR/GERENTE)": each sale document of the period with its
// product groups and what the seller, the broker and the manager earn on
// them, the document's total, and a summary per person.
#pragma once

#include <IBQuery.h>
#include <repGenHeader.h>
#include <uAppCoreValores.h>
#include <uComissaoVendedorCorretorGerente.h>

class TqrComissaoPorVendedorCorretorGerente : public TqrGenHeader {
public:
    TqrComissaoPorVendedorCorretorGerente();
    // Parametros: the dialog's four-element array.
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

    IPeriodoPtr Periodo;
    uComissaoVendedorCorretorGerente::TFiltros Filtros;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

    TIBQuery qrySumario;
};
