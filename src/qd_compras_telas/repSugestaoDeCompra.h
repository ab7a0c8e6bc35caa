// Unit repSugestaoDeCompra: "SUGESTÃO DE COMPRA", the active products below
// their minimum stock or their reorder point, grouped by brand, with what is
// still to arrive on purchase orders and the quantity that brings each to
// its maximum. Landscape.
#pragma once

#include <repGenHeader.h>

#include <QVariant>
#include <QVariantList>

class TqrSugestaoDeCompra : public TqrGenHeader {
public:
    // Positions of the filter list; a null element is no filter.
    enum { fClasse, fSubClasse, fFabricante, fMarca };

    TqrSugestaoDeCompra();

    // Builds the statement with the filters bound and opens it (title set).
    void Abrir(const QVariantList& Filtros);
    // The filter line under the header: "Marca: (Todos)", then each filter given.
    QString TextoFiltros() const;
    static void Visualizar(const QVariantList& Filtros);

protected:
    TQRBand* qrbFiltros{};
    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
    TQRBand* qrbSummary{};

private:
    QVariantList FFiltros{QVariant(), QVariant(), QVariant(), QVariant()};
};
