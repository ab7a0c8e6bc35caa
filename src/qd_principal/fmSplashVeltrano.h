// Unit fmSplashVeltrano: the splash of the edition's theme, whose picture
// changes with the day of the week.
#pragma once

#include "fmSplash.h"

#include <QPixmap>

class TfrmSplashVeltrano : public TSplashForm {
    Q_OBJECT
public:
    explicit TfrmSplashVeltrano(QWidget* Owner = nullptr);

    // Hidden pictures: Sunday to Tuesday, Wednesday and Thursday, Friday and Saturday.
    QPixmap img1;
    QPixmap img2;
    QPixmap img3;

protected:
    void FormCreate() override;
};
