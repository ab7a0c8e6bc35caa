#include "fmDlgParamRelComissoesServicosMercadoriasSintetico.h"

#include <Forms.h>

TfrmDlgParamRelComissoesServicosMercadoriasSintetico::TfrmDlgParamRelComissoesServicosMercadoriasSintetico(QWidget* Owner)
    : TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado(cspOrdensServico, Owner) {}

void TfrmDlgParamRelComissoesServicosMercadoriasSintetico::Exibir() {
    TFormPtr<TfrmDlgParamRelComissoesServicosMercadoriasSintetico> d(
        TForm::Create<TfrmDlgParamRelComissoesServicosMercadoriasSintetico>());
    d->ShowModal();
}
