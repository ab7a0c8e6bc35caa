// Unit repLivroRazao: the ledger extract ("LIVRO RAZÃO"), landscape: per
// account its balance before the period, its lines with the counterpart
// and the running balance in the account's nature, and the totals.
#pragma once

#include <repCustomListagemPeriodo.h>

#include <Currency.h>
#include <uAppCoreValores.h>

class TqrLivroRazao : public TqrCustomListagemPeriodo {
public:
    TqrLivroRazao();

    // ContaID 0: every account. Shows the preview modally and frees the report.
    static void Executar(IPeriodoPtr Periodo, int ContaID);
    // The period's two dates and the account, before the report is prepared.
    void Definir(TDateTime DataIni, TDateTime DataFim, int ContaID);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    TDateTime FDataIni, FDataFim;
    int FContaID = 0;
    Currency FSaldo, FDebitos, FCreditos;
    TQRLabel* qrlConta{};
    TQRLabel* qrlSaldoAnterior{};
};
