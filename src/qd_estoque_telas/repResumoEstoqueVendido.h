// Unit repResumoEstoqueVendido: "RESUMO DO ESTOQUE VENDIDO NO DIA": the current
// company's regular sales notes of a period by station and sale, each
// product with the quantity sold beside its stock now; rendered to a PDF for
// the daily e-mail to the stock manager.
#pragma once

#include <repGenHeader.h>
#include <uAppCoreValores.h>

class TqrResumoEstoqueVendido : public TqrGenHeader {
public:
    TqrResumoEstoqueVendido();

    void DefinirPeriodo(const IPeriodo& Periodo);

    // A new name in the temporary folder ("rel_estoque_vendido…pdf") and, when
    // the period has sales, the summary written to it (true). Without sales
    // no file is left and false comes back.
    static bool GerarPdf(const IPeriodo& Periodo, QString& Arquivo);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

    TQRLabel* qrlPeriodo{};
    TQRGroup* qrgEstacao{};
    TQRGroup* qrgVenda{};
    TQRBand* qrbCabecalho{};
    TQRBand* qrbDetalhe{};
    TQRBand* qrbResumo{};

private:
    QVariant FDataIni, FDataFin;
    int FLinhas = 0;
};
