/*
 * Builds a small modal dialog that collects a month, a year and a separate start date, which the
 * caller reads through the accessors after an Ok. The three fields start from one reading of today
 * and are independent afterwards: changing the month or the year leaves the start date alone. Ok
 * and Cancela keep the modal results the base constructor gave them, so no click handler is needed
 * here.
 */
#include "fmDlgGetMesAno.h"

#include <DateUtils.h>
#include <ztButton.h>

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

TfrmDlgGetMesAno::TfrmDlgGetMesAno(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgGetMesAno"));
    SetCaption(QString::fromUtf8("Mês e ano"));
    SetClientSize(260, 150);
    btnAjuda->hide();
    const QDate hoje = ToQDateTime(Date()).date();
    // Corpo() comes without a layout, so the form layout is installed on it here.
    auto* layout = new QFormLayout(Corpo());
    layout->setContentsMargins(8, 8, 8, 4);
    edtMes = new QSpinBox(Corpo());
    edtMes->setObjectName(QStringLiteral("edtMes"));
    edtMes->setRange(1, 12);
    edtMes->setValue(hoje.month());
    edtMes->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edtMes->setFixedWidth(40);
    edtAno = new QSpinBox(Corpo());
    edtAno->setObjectName(QStringLiteral("edtAno"));
    edtAno->setRange(1, 9999);
    edtAno->setValue(hoje.year());
    edtAno->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edtAno->setFixedWidth(56);
    edtDataInicial = new QDateEdit(hoje, Corpo());
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataInicial->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDataInicial->setCalendarPopup(true);
    auto* mesAno = new QHBoxLayout();
    mesAno->addWidget(edtMes);
    mesAno->addWidget(new QLabel(QStringLiteral("/"), Corpo()));
    mesAno->addWidget(edtAno);
    mesAno->addStretch();
    layout->addRow(QString::fromUtf8("Mês:"), mesAno);
    layout->addRow(QStringLiteral("Data inicial:"), edtDataInicial);
}

int TfrmDlgGetMesAno::Mes() const { return edtMes->value(); }

int TfrmDlgGetMesAno::Ano() const { return edtAno->value(); }

TDateTime TfrmDlgGetMesAno::DataInicial() const { return FromQDate(edtDataInicial->date()); }
