// The maker's data-aware controls: the grid with its mouse events open to the
// screens, and the combo box that shows descriptions while the field stores
// codes (the user picks "Jurídica", the field receives "J").
#pragma once

#include "ztDBEdits.h"

#include <DBGrids.h>
#include <Forms.h>

#include <QString>
#include <QStringList>

#include <functional>

class QMouseEvent;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Each mouse event does the grid's own handling first, then calls the
// screen's handler with the button, the shift state (keys and buttons held)
// and the position in the grid.
class TztDBGrid : public TDBGrid {
    Q_OBJECT
public:
    explicit TztDBGrid(QWidget* Parent = nullptr, const QString& Nome = {});

    using TMouseEvent = std::function<void(TMouseButton Button, TShiftState Shift, int X, int Y)>;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    std::function<void(TShiftState Shift, int X, int Y)> OnMouseMove;

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void Avisar(const TMouseEvent& Handler, QMouseEvent* Event);
};

// Items are the texts shown, Values the codes stored, position by position.
class TztDbValueCombobox : public TDBComboBox {
    Q_OBJECT
public:
    explicit TztDbValueCombobox(QWidget* Parent = nullptr, const QString& Nome = {});

    QStringList Values() const { return FValues; }
    void SetValues(const QStringList& Value);

protected:
    void ShowField(TField* Field) override;
    void WriteField(TField& Field) override;

private:
    QStringList FValues;
};
