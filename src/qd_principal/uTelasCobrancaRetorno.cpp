#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <DateUtils.h>
#include <Forms.h>
#include <Variants.h>
#include <fmCadAgentesCobranca.h>
#include <fmCadInstrucoesCobranca.h>
#include <fmConAvanFichaKardex.h>
#include <fmDlgCustomParamContasPagar.h>
#include <fmDlgLeituraArqRetorno.h>
#include <fmDlgParamRelFluxoCaixa.h>
#include <fmDlgPropItemNota.h>
#include <repFluxoCaixa.h>

void RegistrarTelasCobrancaRetorno(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgLeituraArqRetorno"),
                          [](TAction&) { TfrmDlgLeituraArqRetorno::Executar(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadAgentesCobranca"),
                          [](TAction&) { TForm::Create<TfrmCadAgentesCobranca>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadInstrucoesCobranca"),
                          [](TAction&) { TForm::Create<TfrmCadInstrucoesCobranca>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanFichaKardex"),
                          [](TAction&) { TForm::Create<TfrmConAvanFichaKardex>()->Show(); });
    TfrmConAvanFichaKardex::AbrirItemNota() = [](int Item) { TfrmDlgPropItemNota::Exibir(Item); };
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelAQuemEstouDevendo"),
                          [](TAction&) { TfrmDlgParamRelAQuemEstouDevendo::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelPraOndeEstaIndoDinheiro"),
                          [](TAction&) { TfrmDlgParamRelPraOndeEstaIndoDinheiro::Abrir(); });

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
