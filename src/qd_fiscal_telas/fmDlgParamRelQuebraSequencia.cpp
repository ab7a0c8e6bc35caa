#include "fmDlgParamRelQuebraSequencia.h"

#include "repQuebraSequencia.h"

#include <Forms.h>
#include <Guard.h>
#include <frPeriodo.h>
#include <uCamposRelatorios.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

TfrmDlgParamRelQuebraSequencia::TfrmDlgParamRelQuebraSequencia(QWidget* Owner)
    : TfrmDlgParamRelComprasVendas(Owner, QStringLiteral("frmDlgParamRelQuebraSequencia"),
                                   QString::fromUtf8("Relatório de Quebra Sequência"), true) {
    auto* g = new QGridLayout;
    const auto linha = [this, g](const QString& Texto, const char* NomeCaixa, const char* NomeCombo, bool Editavel) {
        auto* c = new QCheckBox(Texto, Corpo());
        c->setObjectName(QLatin1String(NomeCaixa));
        auto* b = new QComboBox(Corpo());
        b->setObjectName(QLatin1String(NomeCombo));
        b->setEditable(Editavel);
        const int r = g->rowCount();
        g->addWidget(c, r, 0);
        g->addWidget(b, r, 1);
        return std::pair{c, b};
    };
    std::tie(chkModelo, cboModelo) = linha(QStringLiteral("Modelo"), "chkModelo", "cboModelo", false);
    std::tie(chkAmbiente, cboAmbiente) = linha(QStringLiteral("Ambiente"), "chkAmbiente", "cboAmbiente", false);
    std::tie(chkNumSerieMFe, cboNumeroSerieMFe) =
        linha(QString::fromUtf8("Num. Série MF-e"), "chkNumSerieMFe", "cboNumeroSerieMFe", true);
    cboModelo->addItems({QStringLiteral("00 - Romaneio"), QStringLiteral("01 - Nota Fiscal - Modelo 1"),
                         QStringLiteral("02 - Nota Fiscal ao Consumidor"),
                         QString::fromUtf8("55 - Nota Fiscal Eletrônica"),
                         QString::fromUtf8("59 - Cupom Fiscal Eletrônico"),
                         QString::fromUtf8("65 - Nota Fiscal Eletrônica ao Consumidor")});
    cboModelo->setCurrentIndex(3);
    cboAmbiente->addItems({QString::fromUtf8("1 - Produção"), QString::fromUtf8("2 - Homologação")});
    cboAmbiente->setCurrentIndex(0);
    cboNumeroSerieMFe->addItems(NumerosSerieMFe());
    cboNumeroSerieMFe->setCurrentIndex(cboNumeroSerieMFe->count() > 0 ? 0 : -1);
    Layout()->addLayout(g);
    Layout()->addStretch();
}

TFiltroQuebraSequencia TfrmDlgParamRelQuebraSequencia::ObterParametros() const {
    TFiltroQuebraSequencia f;
    if (chkModelo->isChecked() && cboModelo->currentIndex() >= 0) f.Modelo = cboModelo->currentText().left(2);
    if (chkAmbiente->isChecked()) f.Ambiente = cboAmbiente->currentIndex() + 1;
    if (chkNumSerieMFe->isChecked()) f.NumeroSerieMFe = cboNumeroSerieMFe->currentText().trimmed();
    return f;
}

void TfrmDlgParamRelQuebraSequencia::Executar() {
    TDateTime ini, fin;
    LerPeriodo(*fmePeriodo1, ini, fin);
    TFiltroQuebraSequencia f = ObterParametros();
    f.DataIni = QVariant::fromValue(ini);
    f.DataFin = QVariant::fromValue(fin);
    TqrQuebraSequencia::Executar(f);
}

void TfrmDlgParamRelQuebraSequencia::Abrir() {
    TFormPtr<TfrmDlgParamRelQuebraSequencia> f(TForm::Create<TfrmDlgParamRelQuebraSequencia>());
    f->ShowModal();
}
