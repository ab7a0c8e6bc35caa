#include "fmDlgParamRelComissoesServicosPecasSintetico.h"

#include <Forms.h>

TfrmDlgParamRelComissoesServicosPecasSintetico::TfrmDlgParamRelComissoesServicosPecasSintetico(QWidget* Owner)
    : TfrmDlgParamRelComissoesVendCorrServicosPecasSeparado(cspOrdensServico, Owner) {}

void TfrmDlgParamRelComissoesServicosPecasSintetico::Exibir() {
    TFormPtr<TfrmDlgParamRelComissoesServicosPecasSintetico> d(
        TForm::Create<TfrmDlgParamRelComissoesServicosPecasSintetico>());
    d->ShowModal();
}
