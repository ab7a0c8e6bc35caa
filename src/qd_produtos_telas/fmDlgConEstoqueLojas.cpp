#include "fmDlgConEstoqueLojas.h"

#include "frEstoqueLojas.h"

#include <ztButton.h>

#include <QVBoxLayout>

TfrmDlgConEstoqueLojas::TfrmDlgConEstoqueLojas(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgConEstoqueLojas"));
    SetCaption(QStringLiteral("Estoque das lojas"));
    SetClientSize(760, 440);
    btnCancela->hide();
    auto* vertical = new QVBoxLayout(Corpo());
    vertical->setContentsMargins(6, 6, 6, 2);
    fmeEstoqueLojas = new TfmeEstoqueLojas(Corpo());
    vertical->addWidget(fmeEstoqueLojas);
}

void TfrmDlgConEstoqueLojas::Executar(const QString& CodProduto) {
    TFormPtr<TfrmDlgConEstoqueLojas> f(TForm::Create<TfrmDlgConEstoqueLojas>());
    f->fmeEstoqueLojas->Consultar(CodProduto);
    f->ShowModal();
}
