// Unit repApuracaoResultadoVendas: "Apuração do Resultado das Vendas", the
// sales result statement of a period as a text report (the lines of
// uApuracaoResultadoVendas), and its period dialog.
#pragma once

#include <fmDlgParamRelPeriodo.h>
#include <repCustomRelatorioTextual.h>

class TqrApuracaoResultadoVendas : public TqrCustomRelatorioTextual {
public:
    TqrApuracaoResultadoVendas();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    void GerarLinhas() override;
};

// The period alone; its parameters are one Null.
class TfrmDlgParamRelApuracaoResultadoVendasPeriodo : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelApuracaoResultadoVendasPeriodo(QWidget* Owner = nullptr);

protected:
    void ObterParametros(QVariant& Parametros) override;
};
