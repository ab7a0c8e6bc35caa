/*
 * Collects a period and runs a caller-supplied function with it each time Ok is pressed. Executar
 * refuses a reversed period first, then asks the descendant for extra parameters, and last widens
 * the dates to whole days.
 */
#include "fmDlgParamRelPeriodo.h"

#include "frPeriodo.h"

#include <DateUtils.h>
#include <Guard.h>
#include <Variants.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QVBoxLayout>

TfrmDlgParamRelPeriodo::TfrmDlgParamRelPeriodo(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelPeriodo"));
    SetCaption(QStringLiteral("Escolha o período para o relatório"));
    SetClientSize(322, 159);
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(36, 8, 36, 4);
    fmePeriodo1 = new TfmePeriodo(Corpo());
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    layout->addWidget(fmePeriodo1);
    layout->addStretch();
    // Removes the base's mrOk, so the dialog stays open after the run.
    btnOk->SetModalResult(mrNone);
    btnOk->SetDefault(true);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelPeriodo::btnOkClick);
}

void RecusarPeriodoInvertido(TfmePeriodo& Periodo) {
    const QVariant ini = Periodo.GetDataInicial(), fin = Periodo.GetDataFinal();
    // Equal dates pass, which makes a period of one day valid.
    if (ini.isNull() || fin.isNull() || !(VarToDateTime(fin) < VarToDateTime(ini))) return;
    Periodo.setFocus();
    throw uAppCore::EValidationError(
        QString::fromUtf8("A data final não pode ser anterior à data inicial. Corrija o período e tente novamente"));
}

void TfrmDlgParamRelPeriodo::btnOkClick() { Executar(); }

void TfrmDlgParamRelPeriodo::Executar() {
    if (!FExecutor) return;
    RecusarPeriodoInvertido(*fmePeriodo1);
    QVariant parametros;
    ObterParametros(parametros);
    // A null date stays null and leaves that side open. A period from 5 to 7 March becomes 5 March
    // 00:00:00 up to the last millisecond of 7 March, so rows with a time on the final day are
    // included.
    auto dia = [](const QVariant& Data, TDateTime (*Limite)(TDateTime)) {
        return Data.isNull() ? QVariant() : QVariant::fromValue(Limite(VarToDateTime(Data)));
    };
    auto periodo = std::make_shared<TPeriodo>(dia(fmePeriodo1->GetDataInicial(), &StartOfTheDay),
                                              dia(fmePeriodo1->GetDataFinal(), &EndOfTheDay));
    FExecutor(periodo, parametros);
}
