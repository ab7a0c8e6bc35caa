#include "AreaMDI.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QScopeGuard>

#include <algorithm>

namespace AreaMDI_impl {

// One axis: a piece that fits lies wholly inside [0, Limite); a larger one
// covers it, starting at 0 when just opened.
int Posicao(int Atual, int Tamanho, int Limite, bool Abrindo) {
    if (Tamanho <= Limite) return std::clamp(Atual, 0, Limite - Tamanho);
    return Abrindo ? 0 : std::clamp(Atual, Limite - Tamanho, 0);
}

// A screen of fixed design size larger than the area gives up the room its
// layout does not need, so it opens whole on a small screen; what its layout
// needs it keeps (and the scroll bars reach the rest).
void Encolher(QMdiSubWindow& Sub, const QSize& Area) {
    QWidget* tela = Sub.widget();
    if (!tela || tela->minimumSize() != tela->maximumSize()) return;
    const QMargins moldura = Sub.contentsMargins();
    const QSize livre = Area.shrunkBy(moldura);
    const QSize tamanho = tela->size().boundedTo(livre).expandedTo(tela->minimumSizeHint()).boundedTo(tela->size());
    if (tamanho == tela->size()) return;
    tela->setFixedSize(tamanho);
    Sub.resize(tamanho.grownBy(moldura));
}

}  // namespace AreaMDI_impl

TAreaMDI::TAreaMDI(QWidget* Pai) : QMdiArea(Pai) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QMdiSubWindow* TAreaMDI::Mostrar(QWidget* Filho) {
    QMdiSubWindow* sub = addSubWindow(Filho);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    AreaMDI_impl::Encolher(*sub, viewport()->size());
    Enquadrar(*sub, true);
    return sub;
}

void TAreaMDI::Enquadrar(QMdiSubWindow& Sub, bool Abrindo) {
    if (Sub.isMaximized() || Sub.isMinimized() || !Sub.isVisible()) return;
    FEnquadrando = true;
    const auto fim = qScopeGuard([this] { FEnquadrando = false; });
    const QSize area = viewport()->size();
    const QRect atual = Sub.geometry();
    const QPoint destino(AreaMDI_impl::Posicao(atual.x(), atual.width(), area.width(), Abrindo),
                         AreaMDI_impl::Posicao(atual.y(), atual.height(), area.height(), Abrindo));
    if (destino != atual.topLeft()) Sub.move(destino);
}

bool TAreaMDI::viewportEvent(QEvent* Evento) {
    const bool tratado = QMdiArea::viewportEvent(Evento);
    // Moving a child may show or hide a scroll bar, which resizes the viewport again.
    if (Evento->type() == QEvent::Resize && !FEnquadrando)
        for (QMdiSubWindow* sub : subWindowList()) Enquadrar(*sub);
    return tratado;
}
