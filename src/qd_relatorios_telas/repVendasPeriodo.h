// Unit repVendasPeriodo: "VENDAS NO PERÍODO": the sales of the current
// company in a period, one line each (cancelled ones in red), optionally of
// one station and one seller, in the order chosen, with the totals of the
// period: the gross, the cancellations, the net really sold and what
// freight, surcharges and discounts make of it.
#pragma once

#include <repGenHeader.h>

#include <Currency.h>

struct TPedidoRelatorio;

class TqrVendasPeriodo : public TqrGenHeader {
public:
    TqrVendasPeriodo();

    // Creates the report, points it at the station's report printer,
    // previews it modally and frees it whatever happens. Ordem is
    // "SESTACAO", "NUMERO", "DVENDA", "ACODVENDEDOR" or empty.
    static void Executar(const QVariant& Estacao, const QVariant& Vendedor, TDateTime DataIni, TDateTime DataFin,
                         const QString& Ordem, bool SomenteValores);

    QVariant Estacao, Vendedor;
    QString Ordem;
    bool SomenteValores = false;  // the dialog's choice; the layout is the same
    TDateTime DataIni, DataFin;

    ::Currency Total, TotalCancelado, TotalFrete, TotalAcrescimos, TotalDescontos;
    int Quantidade = 0;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    // Fills the report query; the commission layout of profile 1 replaces it.
    virtual void MontarConsulta();
    // Binds the period, the company and the station the statement names.
    void AtribuirPeriodo();
    // What the last column shows for the current sale: the ordering's value.
    virtual QString TextoAgrupamento();

    TQRLabel* qrlAgrupamento{};
    TQRBand* qrbDetail{};

    QString CampoAgrupamento() const;
    // Whether the current sale was cancelled, in time or late.
    bool Cancelada();
    // The statuses a sales figure reads: the regular sales and the cancelled
    // ones it lists and takes back.
    static QString CondicaoStatus();

private:
    void CriarComponentes();
};

// Customer profile 1's commission per sale: 2 % of a cash sale, 1,5 % of a
// term one (a title more than 16 days after its issue), the returns' and the
// cancelled sales' commissions deducted, totalled per seller.
class TqrComissoes2 : public TqrVendasPeriodo {
public:
    TqrComissoes2();
    static void Visualizar(const TPedidoRelatorio& Pedido);

    ::Currency TotalComissao, ComissaoDevolucoes, ComissaoCanceladas;
    // The sale's kind and commission.
    static ::Currency Comissao(::Currency Valor, bool APrazo);

protected:
    void MontarConsulta() override;
    QString TextoAgrupamento() override;
    void qrGenericoBeforePrint(bool& PrintReport) override;
};
