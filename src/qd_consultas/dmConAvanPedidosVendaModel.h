// Unit dmConAvanPedidosVendaModel: the sales-order advanced query: the filter
// values the screen hands over, the statement over the company's orders with
// their customer, payment, salespeople and deliveries (every value bound), the
// result and the names of the filter codes. Free of widgets, so its conditions
// run headless.
#pragma once

#include "dmConAvanPedidosModel.h"

#include <QString>
#include <QVariant>

class TConAvanPedidosVendaModel : public TConAvanPedidosModel {
    Q_OBJECT
public:
    // Date kinds.
    enum { tdEmissao = 0, tdConclusao = 1 };

    explicit TConAvanPedidosVendaModel(QObject* Owner = nullptr);

    // Codes; 0 or less: no filter.
    int TranspID = 0, VendedorID = 0, CorretorID = 0, EntregadorID = 0;
    // The codes ticked in each list; Null: no filter, an empty list: nothing;
    // the code "" keeps the orders where the column was left empty (also for
    // Tipos and Status).
    QVariant TiposFrete, IndPres, IndIntermed, TiposEntrega;

    void LimparFiltros() override;

    static QString ObterNomeTransportador(int Codigo);
    static QString ObterNomeVendedor(int Codigo);
    static QString ObterNomeCorretor(int Codigo) { return ObterNomeVendedor(Codigo); }
    static QString ObterNomeEntregador(int Codigo);

private:
    void MontarCondicoes() override;
    QString ColunaData() const override;
    void FormatarResultado(TDataSet& Dados) override;
};
