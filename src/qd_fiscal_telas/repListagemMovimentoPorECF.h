// Unit repListagemMovimentoPorECF: "MOVIMENTO POR ECF": each fiscal printer
// (also one without a reduction in the period), its Z reductions of the
// period and, in the analytic form, the documents recorded under each
// reduction, cancelled ones in red. The statement is uMovimentoECF's.
#pragma once

#include <repCustomListagemPeriodo.h>
#include <uAppCoreValores.h>
#include <uMovimentoECF.h>

class TqrListagemMovimentoPorECF : public TqrCustomListagemPeriodo {
public:
    TqrListagemMovimentoPorECF();

    // Parametros: [analytic (bool) or Null, printer id or Null].
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
    // The documents' band on (analytic) or off (synthetic), with the title
    // and the column header that go with it.
    void DefinirAnalitico(bool Analitico);

    QVariant FiltroEcf;  // the printer's id; Null for all

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    QString Texto(const char* Campo) const;

    bool FAnalitico = true;
    TQRBand* FReducao{};
    std::vector<TQRLabel*> FLinhaReducao;
    std::vector<TQRLabel*> FTitulosDocumentos;
    std::vector<TQRLabel*> FLinhaDocumento;
};
