#include "fmDlgCustomParamDemonstrativo.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <SysUtils.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QVBoxLayout>

TfrmDlgCustomParamDemonstrativo::TfrmDlgCustomParamDemonstrativo(QWidget* Owner, const QString& Nome,
                                                                 const QString& Caption)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(Nome);
    SetCaption(Caption);
    SetClientSize(360, 170);
    btnAjuda->hide();
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(24, 8, 24, 4);
    fmePeriodo1 = new TfmePeriodo(Corpo());
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    const QVariant hoje = QVariant::fromValue(Date());
    fmePeriodo1->SetDataInicial(hoje);
    fmePeriodo1->SetDataFinal(hoje);
    layout->addWidget(fmePeriodo1);
    layout->addStretch();
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgCustomParamDemonstrativo::btnOkClick);
}

void TfrmDlgCustomParamDemonstrativo::InserirLinha(QLayout* Linha) {
    auto* corpo = static_cast<QVBoxLayout*>(Corpo()->layout());
    corpo->insertLayout(corpo->count() - 1, Linha);
}

TPeriodoDemonstrativo TfrmDlgCustomParamDemonstrativo::LerPeriodo() const {
    auto texto = [this](const char* Nome) {
        const auto* e = fmePeriodo1->findChild<TztEdit*>(QString::fromLatin1(Nome));
        return e ? e->text() : QString();
    };
    return TPeriodoDemonstrativo::Verificar(texto("edtDataIni"), texto("edtDataFin"));
}

void TfrmDlgCustomParamDemonstrativo::btnOkClick() { Gerar(LerPeriodo()); }

QString TfrmDlgCustomParamDemonstrativo::VersaoPrograma() { return Application ? Application->Version() : QString(); }
