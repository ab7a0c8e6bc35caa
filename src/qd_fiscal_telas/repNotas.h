// Unit repNotas: the fiscal-note listings of a period the report service
// launches: the entry notes one line each (TqrNotas, landscape) or summed per
// supplier (TqrNotas_Sintetico), and the exit notes one line each
// (TqrNotasSaida, landscape); all grouped by CFOP and participant, with the
// participant's, the CFOP's and the listing's totals.
#pragma once

#include <uRelNotasPeriodo.h>

#include <Currency.h>
#include <repGenHeader.h>

struct TPedidoRelatorio;

class TqrCustomNotasPeriodo : public TqrGenHeader {
public:
    TFiltroNotasPeriodo Filtro;

protected:
    explicit TqrCustomNotasPeriodo(TLayoutNotasPeriodo Layout);
    void qrGenericoBeforePrint(bool& PrintReport) override;
    // The request's fields as the report service names them.
    void LerPedido(const TPedidoRelatorio& Pedido, const QString& Participante, const QString& PorData);

    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
    TQRBand* qrbRodapeParticipante{};
    TQRBand* qrbRodapeCFOP{};
    TQRBand* qrbSummary{};
    TQRGroup* qrgCFOP{};
    TQRGroup* qrgParticipante{};
    TQRLabel* qrlPeriodo{};

private:
    struct TSomas {
        Currency Valor, Base, Icms, Ipi, Frete;
    };
    // The five sums of a footer at the amount columns of the layout.
    void LinhaSomas(TQRBand& Banda, const QString& Rotulo, qreal Top, TSomas& Somas);
    void Acumular();

    TLayoutNotasPeriodo FLayout;
    TSomas FParticipante, FCFOP, FTotal;
    QString FUltimoCodigo, FUltimoNome;
};

class TqrNotas : public TqrCustomNotasPeriodo {
public:
    TqrNotas();
    static void Visualizar(const TPedidoRelatorio& Pedido);
};

class TqrNotas_Sintetico : public TqrCustomNotasPeriodo {
public:
    TqrNotas_Sintetico();
    static void Visualizar(const TPedidoRelatorio& Pedido);
};

class TqrNotasSaida : public TqrCustomNotasPeriodo {
public:
    TqrNotasSaida();
    static void Visualizar(const TPedidoRelatorio& Pedido);
};
