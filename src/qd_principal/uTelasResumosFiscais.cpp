#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelDocFiscPorCSTCFOP.h>
#include <fmDlgParamRelItensNF.h>
#include <fmDlgParamRelMovimentoEcf.h>
#include <fmDlgParamRelPisCofins.h>
#include <repResumosDocFiscais.h>

void RegistrarTelasResumosFiscais(TMainFormController& Hub) {
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDocFiscPorCFOP"), &TqrResumoDocFiscPorCFOP::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDocFiscPorCFOPUF"), &TqrResumoDocFiscPorCFOPUF::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDocFiscPorUF"), &TqrResumoDocFiscPorUF::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDocFiscaisPorTipo"), &TqrResumoDocFiscaisPorTipo::Imprimir);
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelDocFiscPorCSTCFOP"), [](const QVariant& Tipo) {
        return TForm::Create<TfrmDlgParamRelDocFiscPorCSTCFOP>(nullptr, Tipo);
    });
    Hub.RegistrarRelatorio(QStringLiteral("TqrDocFiscPorCSTCFOP"), &TqrDocFiscPorCSTCFOP::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoPisCofinsPorCST"), &TqrResumoPisCofinsPorCST::Executar);
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelPisCofins"), [](TAction&) { TfrmDlgParamRelPisCofins::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelItensNFSai"),
                          [](TAction&) { TfrmDlgParamRelItensNFSai::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelItensNFEnt"),
                          [](TAction&) { TfrmDlgParamRelItensNFEnt::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelMovimentoEcf"),
                          [](TAction&) { TfrmDlgParamRelMovimentoEcf::Abrir(); });
}
