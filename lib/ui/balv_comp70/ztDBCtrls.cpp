#include "ztDBCtrls.h"

#include <Guard.h>

#include <QMouseEvent>

namespace ztDBCtrls_impl {

TMouseButton Botao(Qt::MouseButton Button) {
    switch (Button) {
        case Qt::RightButton:
            return mbRight;
        case Qt::MiddleButton:
            return mbMiddle;
        default:
            return mbLeft;
    }
}

TShiftState Estado(const QMouseEvent& Event) {
    TShiftState estado = ShiftState(Event.modifiers());
    if (Event.buttons() & Qt::LeftButton) estado |= ssLeft;
    if (Event.buttons() & Qt::RightButton) estado |= ssRight;
    if (Event.buttons() & Qt::MiddleButton) estado |= ssMiddle;
    return estado;
}

}  // namespace ztDBCtrls_impl

// ---------------------------------------------------------------------------------------------------------------
TztDBGrid::TztDBGrid(QWidget* Parent, const QString& Nome) : TDBGrid(Parent, Nome) {
    // OnMouseMove runs with no button held too, as the old grid's did.
    viewport()->setMouseTracking(true);
}

void TztDBGrid::Avisar(const TMouseEvent& Handler, QMouseEvent* Event) {
    if (!Handler) return;
    const QPoint ponto = viewport()->mapTo(this, Event->position().toPoint());
    Guard(
        [&] { Handler(ztDBCtrls_impl::Botao(Event->button()), ztDBCtrls_impl::Estado(*Event), ponto.x(), ponto.y()); });
}

void TztDBGrid::mousePressEvent(QMouseEvent* Event) {
    TDBGrid::mousePressEvent(Event);
    Avisar(OnMouseDown, Event);
}

void TztDBGrid::mouseMoveEvent(QMouseEvent* Event) {
    TDBGrid::mouseMoveEvent(Event);
    if (!OnMouseMove) return;
    const QPoint ponto = viewport()->mapTo(this, Event->position().toPoint());
    Guard([&] { OnMouseMove(ztDBCtrls_impl::Estado(*Event), ponto.x(), ponto.y()); });
}

void TztDBGrid::mouseReleaseEvent(QMouseEvent* Event) {
    TDBGrid::mouseReleaseEvent(Event);
    Avisar(OnMouseUp, Event);
}

// ---------------------------------------------------------------------------------------------------------------
TztDbValueCombobox::TztDbValueCombobox(QWidget* Parent, const QString& Nome) : TDBComboBox(Parent, Nome) {}

void TztDbValueCombobox::SetValues(const QStringList& Value) {
    FValues = Value;
    ShowField(Field());
}

void TztDbValueCombobox::ShowField(TField* Field) {
    int indice = -1;
    if (Field) {
        const QString texto = Field->Text();
        for (int i = 0; i < FValues.size() && indice < 0; ++i)
            if (FValues[i].compare(texto, Qt::CaseInsensitive) == 0) indice = i;
    }
    // A code without a description shows nothing and selects nothing.
    if (indice >= count()) indice = -1;
    setCurrentIndex(indice);
    if (Editable()) setEditText(indice >= 0 ? itemText(indice) : QString());
}

void TztDbValueCombobox::WriteField(TField& Field) {
    const int indice = ChosenIndex();
    Field.SetText(indice >= 0 && indice < FValues.size() ? FValues[indice] : QString());
}
