#include "fmDlgParamRelVendasNoPeriodoPorFP.h"

#include "repPedidosPdv.h"
#include "uCamposRelatorios.h"

#include <Forms.h>
#include <Guard.h>
#include <frPeriodo.h>
#include <uAppCoreValores.h>

#include <QComboBox>
#include <QGroupBox>

TfrmDlgParamRelVendasNoPeriodoPorFP::TfrmDlgParamRelVendasNoPeriodoPorFP(QWidget* Owner)
    : TfrmDlgParamRelVendasPorFormaPgto(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelVendasNoPeriodoPorFP"));
    SetCaption(QString::fromUtf8("Vendas no Período por Formas de Pagamento"));
    dlcbEstacao->setToolTip(QString::fromUtf8("Escolha a Estacao para tirar o relatório. Deixe em branco para listar "
                                              "todas. Pressione DEL para limpar o conteúdo."));
}

void TfrmDlgParamRelVendasNoPeriodoPorFP::btnOkClick() { Executar(); }

void TfrmDlgParamRelVendasNoPeriodoPorFP::Executar() { TfrmDlgParamRelVendasPorFormaPgto::btnOkClick(); }

void TfrmDlgParamRelVendasNoPeriodoPorFP::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgParamRelVendasPorFormaPgto::FormKeyDown(Key, Shift);
    if (Key == VK_DELETE && Shift == 0) {
        Key = 0;
        dlcbEstacao->setCurrentIndex(-1);
    }
}

void TfrmDlgParamRelVendasNoPeriodoPorFP::Abrir() {
    TFormPtr<TfrmDlgParamRelVendasNoPeriodoPorFP> f(TForm::Create<TfrmDlgParamRelVendasNoPeriodoPorFP>());
    f->ShowModal();
}

TfrmDlgParamRelMovPDVsNoPeriodoPorEstacao::TfrmDlgParamRelMovPDVsNoPeriodoPorEstacao(QWidget* Owner)
    : TfrmDlgParamRelVendasNoPeriodoPorFP(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelMovPDVsNoPeriodoPorEstacao"));
    SetCaption(QString::fromUtf8("Status dos PDV's por forma de pagamento no periodo"));
    if (auto* tipo = findChild<QGroupBox*>(QStringLiteral("rgpTipo"))) tipo->hide();
}

void TfrmDlgParamRelMovPDVsNoPeriodoPorEstacao::Executar() {
    TDateTime ini, fin;
    LerPeriodo(*fmePeriodo1, ini, fin);
    TqrMovPDVs::Executar(std::make_shared<TPeriodo>(QVariant::fromValue(ini), QVariant::fromValue(fin)),
                         {EstacaoEscolhida(*dlcbEstacao)});
}

void TfrmDlgParamRelMovPDVsNoPeriodoPorEstacao::Abrir() {
    TFormPtr<TfrmDlgParamRelMovPDVsNoPeriodoPorEstacao> f(
        TForm::Create<TfrmDlgParamRelMovPDVsNoPeriodoPorEstacao>());
    f->ShowModal();
}
