// Unit repResumoPedidos1: "RELATÓRIO DE PEDIDOS - LISTAGEM": one line per
// order with its value under open, paid or cancelled (analytic), or only the
// totals and the general summary (synthetic).
#pragma once

#include "repListagemVendas.h"

#include <uAppCoreValores.h>
#include <uResumoPedidos1.h>

class TqrResumoPedidos1 : public TqrListagemVendas {
public:
    TqrResumoPedidos1();

    // Parametros: the dialog's array of three (uResumoPedidos1::LerParametros).
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

    uResumoPedidos1::TParametros Parametros;
    bool Sintetico() const { return Parametros.Tipo.toInt() != 0; }
    const uResumoPedidos1::TTotais& Totais() const { return FTotais; }

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    void CriarResumo();
    uResumoPedidos1::TTotais FTotais;
};
