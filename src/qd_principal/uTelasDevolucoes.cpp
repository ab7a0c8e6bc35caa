#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmCadMotivosDevolucoes.h>
#include <fmCadRMA.h>
#include <fmCadRMAMotivos.h>
#include <fmDlgParamRelDevolucoes.h>
#include <fmEmiNFeSaiEntregaClienteRMA.h>
#include <fmEmiNFeSaiRemessaPraConserto.h>
#include <fmLanNFeEntRetornoEmGarantiaRMA.h>
#include <fmLanSolicitacaoTroca.h>
#include <repListagemSolicitacaoTroca.h>

#include <DateUtils.h>

void RegistrarTelasDevolucoes(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadRMA"), [](TAction&) { TForm::Create<TfrmCadRMA>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadMotivosDevolucoes"),
                          [](TAction&) { TForm::Create<TfrmCadMotivosDevolucoes>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadRMAMotivos"),
                          [](TAction&) { TForm::Create<TfrmCadRMAMotivos>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanSolicitacaoTroca"),
                          [](TAction&) { TForm::Create<TfrmLanSolicitacaoTroca>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmEmiNFeSaiRemessaPraConserto"),
                          [](TAction&) { TForm::Create<TfrmEmiNFeSaiRemessaPraConserto>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmEmiNFeSaiEntregaClienteRMA"),
                          [](TAction&) { TForm::Create<TfrmEmiNFeSaiEntregaClienteRMA>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanNFeEntRetornoEmGarantiaRMA"),
                          [](TAction&) { TForm::Create<TfrmLanNFeEntRetornoEmGarantiaRMA>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelDevolucoesNoPeriodo"),
                          [](TAction&) { TfrmDlgParamRelDevolucoesNoPeriodo::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelDevolucoesNoPeriodoPorProduto"),
                          [](TAction&) { TfrmDlgParamRelDevolucoesNoPeriodoPorProduto::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelAcompProdutoEmRMA"),
                          [](TAction&) { TfrmDlgParamRelAcompProdutoEmRMA::Abrir(); });
    // The listing's dialog runs it with its own filters; the report alone
    // (the hub's executor) lists the whole period.
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelSolicitacaoTroca"), [](const QVariant&) {
        return static_cast<TfrmDlgParamRelPeriodo*>(TForm::Create<TfrmDlgParamRelSolicitacaoTroca>());
    });
    Hub.RegistrarRelatorio(QStringLiteral("TqrListagemSolicitacaoTroca"), [](IPeriodoPtr Periodo, const QVariant&) {
        uRelatoriosDevolucoes::TFiltrosSolicitacoes f;
        if (Periodo) {
            f.Inicio = Periodo->GetDataInicial().value<TDateTime>();
            f.Fim = Periodo->GetDataFinal().value<TDateTime>();
        }
        TqrListagemSolicitacaoTroca::Executar(f);
    });
}
