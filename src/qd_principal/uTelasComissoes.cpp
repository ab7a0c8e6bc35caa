#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmCadVendedores.h>
#include <fmDlgFechamentoFaturasComissoes.h>
#include <fmDlgParamRelComissoes.h>
#include <fmDlgParamRelComissoesServicosMercadoriasSintetico.h>
#include <fmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado.h>
#include <fmDlgParamRelFaturaComissoes.h>

void RegistrarTelasComissoes(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgFechamentoFaturasComissoes"),
                          [](TAction&) { TfrmDlgFechamentoFaturasComissoes::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelFaturaComissoes"),
                          [](TAction&) { TfrmDlgParamRelFaturaComissoes::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelComissoes"), [](TAction&) { TfrmDlgParamRelComissoes::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado"),
                          [](TAction&) { TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelComissoesServicosMercadoriasSintetico"),
                          [](TAction&) { TfrmDlgParamRelComissoesServicosMercadoriasSintetico::Exibir(); });
    // The seller registry prints the current invoice it numbers for the seller.
    TfrmCadVendedores::FaturaComissoes() = [](const QString& Numero) { TfrmDlgParamRelFaturaComissoes::Exibir(Numero); };
}
