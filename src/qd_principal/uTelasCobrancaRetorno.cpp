#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <DateUtils.h>
#include <Variants.h>
#include <fmDlgLeituraArqRetorno.h>
#include <fmDlgParamRelFluxoCaixa.h>
#include <repFluxoCaixa.h>

void RegistrarTelasCobrancaRetorno(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgLeituraArqRetorno"),
                          [](TAction&) { TfrmDlgLeituraArqRetorno::Executar(); });

    Hub.DlgParamRelFluxoCaixa = [](TMainFormController::TParamFluxoCaixa& Escolha) {
        return TfrmDlgParamRelFluxoCaixa::EscolherParametros(Escolha.Periodo, Escolha.Tipo, Escolha.SaldoInicial);
    };
    // The period and the initial balance the hub hands over.
    const auto fluxo = [](auto Executar) {
        return [Executar](IPeriodoPtr Periodo, const QVariant& Saldo) {
            Executar(Saldo.value<Currency>(), VarToDateTime(Periodo->GetDataFinal()),
                     VarToDateTime(Periodo->GetDataInicial()));
        };
    };
    Hub.RegistrarRelatorio(QStringLiteral("TqrFluxoCxAnalitico"), fluxo(&TqrFluxoCxAnalitico::Executar));
    Hub.RegistrarRelatorio(QStringLiteral("TqrFluxoCxSintetico"), fluxo(&TqrFluxoCxSintetico::Executar));
}
