// Unit repDemonstFiscalEstoque: "DEMONSTRATIVO FISCAL DO ESTOQUE": per product
// of the current company with regular fiscal documents, the initialisation
// quantity plus the entries less the exits of those documents, beside the
// stock recorded now; a product whose two balances differ prints in red.
#pragma once

#include <repCustomListagemPeriodo.h>
#include <uAppCoreValores.h>

#include <vector>

class TqrDemonstFiscalEstoque : public TqrCustomListagemPeriodo {
public:
    TqrDemonstFiscalEstoque();

    // The statement over the whole history, for the current company.
    void Preparar();

    // The period dialog's report callback: the period does not restrict the
    // data (the balances are compared with the stock of today).
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Parametros = {});

protected:
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    std::vector<TQRLabel*> FTextos;
};
