#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <dmRelatorios.h>
#include <fmDlgParamRelLucratividade.h>
#include <fmDlgParamRelResumoVendas.h>
#include <fmDlgParamRelVendasPeriodo.h>
#include <fmDlgParamRelVendasPorConvenio.h>
#include <repComissoes1.h>
#include <repContasAReceberAgrupado.h>
#include <repContasRelatorios.h>
#include <repOndeIndoDinheiro.h>
#include <repResumoVendas.h>
#include <repVendasPeriodo.h>

void RegistrarTelasRelatorios(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelVendasPeriodo"),
                          [](TAction&) { TfrmDlgParamRelVendasPeriodo::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelVendasPorConvenio"),
                          [](TAction&) { TfrmDlgParamRelVendasPorConvenio::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelLucratividade"),
                          [](TAction&) { TfrmDlgParamRelLucratividade::Abrir(); });
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelResumoVendas"),
                                  [](const QVariant&) { return TForm::Create<TfrmDlgParamRelResumoVendas>(); });
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoVendasPorFabricante"), &TqrResumoVendasPorFabricante::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoVendasPorClasse"), &TqrResumoVendasPorClasse::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoVendasPorSubclasse"), &TqrResumoVendasPorSubclasse::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoVendasPorMunicipio"), &TqrResumoVendasPorMunicipio::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoVendasPorVendedor"), &TqrResumoVendasPorVendedor::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoVendasPorRegiao"), &TqrResumoVendasPorRegiao::Imprimir);
    // The older reports the account manager and the consoles launch through
    // the report service.
    if (!Relatorios) return;
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrOndeIndoDinheiro"), &TqrOndeIndoDinheiro::Visualizar);
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrContasAReceberPorCliente"),
                                   &TqrContasAReceberPorCliente::Visualizar);
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrContasAReceberPorVendedor"),
                                   &TqrContasAReceberPorVendedor::Visualizar);
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrMovContasAnalitico"), &TqrMovContasAnalitico::Visualizar);
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrMovContasAnaliticoCategoria"),
                                   &TqrMovContasAnaliticoCategoria::Visualizar);
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrBalancete"), &TqrBalancete::Visualizar);
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrComissoes1_Analitico"), &TqrComissoes1_Analitico::Visualizar);
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrComissoes1_Sintetico"), &TqrComissoes1_Sintetico::Visualizar);
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrComissoes2"), &TqrComissoes2::Visualizar);
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrSituacaoContas"), &TqrSituacaoContas::Visualizar);
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrFluxoCxCategoria"), &TqrFluxoCxCategoria::Visualizar);
}
