#include "fmSplashVeltrano.h"

#include <SysUtils.h>

#include <QColor>

TfrmSplashVeltrano::TfrmSplashVeltrano(QWidget* Owner) : TSplashForm(Owner) {
    setObjectName(QStringLiteral("frmSplashVeltrano"));
    img1 = Figura(QColor(18, 92, 72), QColor(96, 176, 140));
    img2 = Figura(QColor(112, 40, 24), QColor(214, 130, 70));
    img3 = Figura(QColor(60, 36, 110), QColor(150, 120, 210));
}

void TfrmSplashVeltrano::FormCreate() {
    TSplashForm::FormCreate();
    const int dia = DayOfWeek(Date());
    DefinirFundo(dia <= 3 ? img1 : dia <= 5 ? img2 : img3);
}
