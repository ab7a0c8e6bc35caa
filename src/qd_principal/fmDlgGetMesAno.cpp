#include "fmDlgGetMesAno.h"

#include <DateUtils.h>

#include <QDateEdit>
#include <QFormLayout>
#include <QSpinBox>

TfrmDlgGetMesAno::TfrmDlgGetMesAno(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgGetMesAno"));
    SetCaption(QString::fromUtf8("Mês e ano"));
    SetClientSize(260, 150);
    btnAjuda->hide();
    const QDate proximo = ToQDateTime(Date()).date().addMonths(1);
    auto* layout = new QFormLayout(Corpo());
    layout->setContentsMargins(8, 8, 8, 4);
    edtMes = new QSpinBox(Corpo());
    edtMes->setObjectName(QStringLiteral("edtMes"));
    edtMes->setRange(1, 12);
    edtMes->setValue(proximo.month());
    edtAno = new QSpinBox(Corpo());
    edtAno->setObjectName(QStringLiteral("edtAno"));
    edtAno->setRange(2000, 2099);
    edtAno->setValue(proximo.year());
    edtDataInicial = new QDateEdit(QDate(proximo.year(), proximo.month(), 1), Corpo());
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataInicial->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDataInicial->setCalendarPopup(true);
    layout->addRow(QString::fromUtf8("&Mês:"), edtMes);
    layout->addRow(QStringLiteral("&Ano:"), edtAno);
    layout->addRow(QStringLiteral("&Data inicial:"), edtDataInicial);
}

int TfrmDlgGetMesAno::Mes() const { return edtMes->value(); }

int TfrmDlgGetMesAno::Ano() const { return edtAno->value(); }

TDateTime TfrmDlgGetMesAno::DataInicial() const { return FromQDate(edtDataInicial->date()); }
