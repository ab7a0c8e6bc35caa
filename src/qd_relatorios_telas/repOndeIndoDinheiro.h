// Unit repOndeIndoDinheiro: "CONTAS PAGAS NO PERÍODO P/ CATEGORIA": the bills
// of the current company settled in a period (no upper bound when the end is
// Null), optionally of one supplier, grouped by financial category: where the
// money goes. Descendants replace the statement and keep the layout.
#pragma once

#include <repGenHeader.h>

struct TPedidoRelatorio;

class TqrOndeIndoDinheiro : public TqrGenHeader {
public:
    TqrOndeIndoDinheiro();

    // The report service's launcher: the request's DataIni, DataFin and
    // Fornecedor (Null: none), its title and printer.
    static void Visualizar(const TPedidoRelatorio& Pedido);

    QVariant DataIni, DataFin, Fornecedor;

protected:
    // For a descendant that lays its own bands out: the period line alone.
    struct TSoPeriodo {};
    explicit TqrOndeIndoDinheiro(TSoPeriodo);
    void qrGenericoBeforePrint(bool& PrintReport) override;
    virtual void MontarConsulta();
    // The statement of the company's payables of status Status whose
    // ColunaData falls in the period (DataFin Null: no end), of Fornecedor
    // when given, in the order Ordem; SoData: a date column, bound as dates.
    struct TConsultaPagar {
        QString ColunaData, Status, Ordem;
        bool SoData = false;
    };
    void MontarConsultaPagar(const TConsultaPagar& Consulta);

private:
    void CriarPeriodo();
    void CriarComponentes();
};
