// The main window's MDI area as the old program's client area behaved:
// scroll bars when a child runs past an edge, so a form taller or wider
// than the window is still reachable, and every child kept inside the
// visible part — placed there when shown, brought back when the window
// changes size (a form opened while the window was narrow is not left cut
// at the left once it widens).
#pragma once

#include <QMdiArea>

class QMdiSubWindow;

class TAreaMDI : public QMdiArea {
public:
    explicit TAreaMDI(QWidget* Pai = nullptr);

    // Filho in a sub-window freed on close, shown and placed inside the area.
    QMdiSubWindow* Mostrar(QWidget* Filho);
    // Moves Sub so as much of it is visible as fits; a sub-window larger
    // than the area keeps its top-left corner in view when shown, and no
    // empty band beside it when the area changes size.
    void Enquadrar(QMdiSubWindow& Sub, bool Abrindo = false);

protected:
    bool viewportEvent(QEvent* Evento) override;

private:
    bool FEnquadrando = false;
};
