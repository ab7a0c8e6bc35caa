// What a result grid had shown when a query opened: the grid's viewport is
// watched for a paint with rows; a query's BeforeOpen calls Abriu, which
// notes whether those rows were already on screen.
#pragma once

#include <DBGrids.h>

#include <QAbstractItemModel>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QWidget>

class TVigiaGrade : public QObject {
public:
    explicit TVigiaGrade(TDBGrid& Grade) : FGrade(Grade) { FGrade.viewport()->installEventFilter(this); }
    ~TVigiaGrade() override { FGrade.viewport()->removeEventFilter(this); }

    bool eventFilter(QObject* Obj, QEvent* E) override {
        if (Obj == FGrade.viewport() && E->type() == QEvent::Paint && FGrade.model() &&
            FGrade.model()->rowCount() > 0)
            FPintouLinhas = true;
        return false;
    }
    void Abriu() { Aberturas << FPintouLinhas; }
    // Per opening, whether the grid had painted rows by then.
    QList<bool> Aberturas;

private:
    TDBGrid& FGrade;
    bool FPintouLinhas = false;
};
