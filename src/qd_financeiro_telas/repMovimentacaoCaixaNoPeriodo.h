// Unit repMovimentacaoCaixaNoPeriodo: the closing of every session of one
// register over a period, grouped by register, date and session, and after
// the register's last session its general summary: the amounts held per
// payment form with the cash reconciled, and the period's section totals.
#pragma once

#include "repCustomFechamentoCaixa.h"

#include <uAppCoreValores.h>

class TQRMemo;

class TqrMovimentacaoCaixaNoPeriodo : public TqrCustomFechamentoCaixa {
public:
    TqrMovimentacaoCaixaNoPeriodo();
    ~TqrMovimentacaoCaixaNoPeriodo() override;

    // Refuses station 0 and a missing period before anything is built.
    static void Visualizar(int Estacao, IPeriodoPtr Periodo, bool ExibirDetalhes);

    int Estacao = 0;
    IPeriodoPtr Periodo;
    void ZerarTotais() { FTotais.Zerar(); }
    const TTotaisPeriodo& Totais() const { return FTotais; }
    // The general summary's lines as last printed.
    QStringList Totalizadores() const { return FTotalizadores; }

    TIBQuery qryResumoGeralFP, qryAdiantamentosFP;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void LinhaImpressa(TSecaoCaixa Secao, TDataSet& Linha) override;

private:
    void MontarGrupos();
    void MontarResumoGeral(TQRBand& Banda);
    TDateTime Inicio() const;
    TDateTime Fim() const;

    TTotaisPeriodo FTotais;
    QStringList FTotalizadores;
    TQRMemo* qrlTotalizadores{};
};
