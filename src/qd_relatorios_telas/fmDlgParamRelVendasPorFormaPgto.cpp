#include "fmDlgParamRelVendasPorFormaPgto.h"

#include "repVendasPorFormPgto.h"
#include "uCamposRelatorios.h"

#include <Forms.h>
#include <Guard.h>
#include <ztButton.h>
#include <frPeriodo.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmDlgParamRelVendasPorFormaPgto::TfrmDlgParamRelVendasPorFormaPgto(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelVendasPorFormaPgto::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelVendasPorFormaPgto"));
    SetCaption(QStringLiteral("Vendas por Forma de Pagamento"));
    SetClientSize(460, 320);
    SetKeyPreview(true);
    QVBoxLayout* v = CorpoComPeriodo(*Corpo(), fmePeriodo1);
    dlcbEstacao = CampoEstacao(*Corpo(), *v, QString::fromUtf8("&Estação (Pressione a tecla \"Delete\" para limpar o filtro da estação):"));

    auto* tipo = new QGroupBox(QStringLiteral("Tipo"), Corpo());
    tipo->setObjectName(QStringLiteral("rgpTipo"));
    auto* h = new QHBoxLayout(tipo);
    radAnalitico = new QRadioButton(QString::fromUtf8("Analítico"), tipo);
    radAnalitico->setObjectName(QStringLiteral("radAnalitico"));
    radSintetico = new QRadioButton(QString::fromUtf8("Sintético"), tipo);
    radSintetico->setObjectName(QStringLiteral("radSintetico"));
    radAnalitico->setChecked(true);
    h->addWidget(radAnalitico);
    h->addWidget(radSintetico);
    v->addWidget(tipo);

    rgpOrdem = new QGroupBox(QStringLiteral("Ordenar por..."), Corpo());
    rgpOrdem->setObjectName(QStringLiteral("rgpOrdem"));
    auto* g = new QGridLayout(rgpOrdem);
    const char* itens[] = {"No Documento", "No Pedido", "Forma de Pgto ", "Valor"};
    for (int i = 0; i < 4; ++i) {
        radOrdem[i] = new QRadioButton(QLatin1String(itens[i]), rgpOrdem);
        radOrdem[i]->setObjectName(QStringLiteral("radOrdem%1").arg(i));
        g->addWidget(radOrdem[i], i / 2, i % 2);
    }
    radOrdem[2]->setChecked(true);
    v->addWidget(rgpOrdem);
    v->addStretch();
    // The synthetic report has no lines to order.
    Ligar(radAnalitico, &QRadioButton::toggled, this, [this](bool Sim) { rgpOrdem->setEnabled(Sim); });
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelVendasPorFormaPgto::btnOkClick);
}

void TfrmDlgParamRelVendasPorFormaPgto::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
    if (Key == VK_DELETE && Shift == 0 && dlcbEstacao->hasFocus()) {
        Key = 0;
        dlcbEstacao->setCurrentIndex(-1);
    }
}

int TfrmDlgParamRelVendasPorFormaPgto::Ordem() const {
    for (int i = 0; i < 4; ++i)
        if (radOrdem[i]->isChecked()) return i;
    return 2;
}

void TfrmDlgParamRelVendasPorFormaPgto::btnOkClick() {
    TDateTime ini, fin;
    LerPeriodo(*fmePeriodo1, ini, fin);
    if (radSintetico->isChecked())
        TqrVendasPorFormPgtoSintetico::Executar(ini, fin, EstacaoEscolhida(*dlcbEstacao));
    else
        TqrVendasPorFormPgtoAnalitico::Executar(ini, fin, EstacaoEscolhida(*dlcbEstacao), Ordem());
}

void TfrmDlgParamRelVendasPorFormaPgto::Abrir() {
    TFormPtr<TfrmDlgParamRelVendasPorFormaPgto> f(TForm::Create<TfrmDlgParamRelVendasPorFormaPgto>());
    f->ShowModal();
}
