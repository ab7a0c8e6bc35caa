// Unit repComissoesVendCorrServicosMercadoriasSeparado: commissions on the lines of
// sales orders, goods and services apart, per seller or broker over a
// period. The service-order twin (repComissoesServicosMercadoriasSintetico) shares
// the layout and adds the chart of the first 20 participants.
#pragma once

#include <Currency.h>

#include <repGenHeader.h>
#include <uAppCoreValores.h>
#include <uComissoesMercadoriasServicos.h>

class TQRChart;
class TQRMemo;

class TqrComissoesVendCorrServicosMercadoriasSeparado : public TqrGenHeader {
public:
    TqrComissoesVendCorrServicosMercadoriasSeparado();
    ~TqrComissoesVendCorrServicosMercadoriasSeparado() override;

    // Parametros: the dialog's six values (status, participant kind, code or
    // Null, order, participant's %, product's %). Needs the query right on
    // the report's program ("Acesso negado" otherwise).
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

    TQRBand* qrcFiltros{};
    TQRBand* qrcGrafico{};
    TQRChart* QRChart1{};
    TQRLabel* qrlPeriodo{};
    TQRLabel* qrlParticipante{};
    TQRLabel* qrmFiltros{};

protected:
    explicit TqrComissoesVendCorrServicosMercadoriasSeparado(TOrigemComissoesMercadoriasServicos Origem);
    static void Executar(TOrigemComissoesMercadoriasServicos Origem, IPeriodoPtr Periodo, const QVariant& Parametros);
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    void CriarComponentes();
    TOrigemComissoesMercadoriasServicos FOrigem;
    TConsultaComissoesMercadoriasServicos FConsulta;
    Currency FMercadorias, FComissaoMercadorias, FServicos, FComissaoServicos;
    int FBarras = 0;
};
