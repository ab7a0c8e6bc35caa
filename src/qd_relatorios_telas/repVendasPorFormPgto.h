// Unit repVendasPorFormPgto: "VENDAS POR FORMA DE PGTO": the payments
// received on the sales of a period per station and day, every payment line
// (analytic) or per payment form with the totals of the whole period
// (synthetic).
#pragma once

#include "repComprasVendas.h"

class TqrVendasPorFormPgtoAnalitico : public TqrListagemVendas {
public:
    TqrVendasPorFormPgtoAnalitico();
    // Ordem: 0 document, 1 order, 2 payment form, 3 value.
    static void Executar(TDateTime DataIni, TDateTime DataFin, const QVariant& Estacao, int Ordem);

    int Ordem = 2;

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    TDateTime FDia;  // of the last line printed, for the day's footer
};

// A station or day whose header runs onto a new page reads " (cont.)".
class TqrVendasPorFormPgtoSintetico : public TqrListagemContinuada {
public:
    TqrVendasPorFormPgtoSintetico();
    static void Executar(TDateTime DataIni, TDateTime DataFin, const QVariant& Estacao);

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    // Whether the last line printed belongs to the period's total block
    // (no date), and its day.
    bool FBlocoTotal = false;
    TDateTime FDia;
    QString FUltimoDia;  // as its header printed it, within the station
};
