// Unit repListagemPedidosCompra: "Listagem de Pedidos de Compra": the purchase
// orders of the company issued in a period, optionally of some statuses and
// of one supplier, in the order chosen, with their total.
#pragma once

#include <repGenHeader.h>

#include <Currency.h>

#include <memory>

class IBundle;
using IBundlePtr = std::shared_ptr<IBundle>;

class TqrListagemPedidosCompra : public TqrGenHeader {
public:
    TqrListagemPedidosCompra();

    // Takes "dt_ini", "dt_fin" (date-time texts), "status" (letters joined by
    // commas), "cod_forn" and "ordem" ("0" number … "4" value).
    void LerFiltros(const IBundle& Filtros);
    // The statement and the two lines above the columns, as the print makes them.
    void Preparar();
    QString LinhaPeriodo() const { return FPeriodo; }
    QString LinhaInformacoes() const { return FInformacoes; }
    // On the station's purchase-order printer; previewed or printed.
    static void Executar(const IBundlePtr& Filtros, bool Visualizar);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    void Montar();
    QVariant FDataIni, FDataFin;
    int FCodFornecedor = 0;
    QString FStatus;
    QString FOrdem = QStringLiteral("1");
    QString FPeriodo, FInformacoes;
    ::Currency FTotal;
};
