#include "ztButton.h"

#include "GradientFill.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace ztButton_impl {

// Windows' RECT (left, top, right, bottom), right and bottom excluded.
QRect Ret(int Esquerda, int Topo, int Direita, int Base) {
    return QRect(Esquerda, Topo, Direita - Esquerda, Base - Topo);
}

// Windows' RoundRect: the outline covers the pixels up to right − 1 and bottom − 1.
void Arredondado(QPainter& Canvas, const QRect& R, int Canto) {
    Canvas.drawRoundedRect(QRectF(R).adjusted(0.5, 0.5, -0.5, -0.5), Canto / 2.0, Canto / 2.0);
}

}  // namespace ztButton_impl

TztButton::TztButton(QWidget* Parent, const QString& Nome) : TButton(Parent, Nome) {
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    resize(75, 25);
}

void TztButton::SetGradientStartColor(const QColor& Valor) {
    FGradientStartColor = Valor;
    update();
}

void TztButton::SetGradientEndColor(const QColor& Valor) {
    FGradientEndColor = Valor;
    update();
}

void TztButton::SetTransparent(bool Valor) {
    FTransparent = Valor;
    setAttribute(Qt::WA_OpaquePaintEvent, !Valor);
    update();
}

void TztButton::SetDefault(bool Valor) {
    TButton::SetDefault(Valor);
    update();
}

QSize TztButton::sizeHint() const {
    const QFontMetrics medidas(font());
    int posicao;
    return QSize(qMax(75, medidas.horizontalAdvance(SemAcelerador(text(), posicao)) + 16), 25);
}

void TztButton::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    if (isEnabled())
        PintarHabilitado(canvas);
    else
        PintarDesabilitado(canvas);
}

void TztButton::PintarHabilitado(QPainter& Canvas) {
    using ztButton_impl::Arredondado;
    using ztButton_impl::Ret;
    const int W = width(), H = height();
    const bool pressionado = isDown();
    if (!FTransparent) {
        Canvas.setPen(QColor(211, 211, 211));
        Canvas.setBrush(QColor(211, 211, 211));
        Arredondado(Canvas, Ret(0, 0, W, H), 3);
    }
    Canvas.setBrush(Qt::NoBrush);
    Canvas.setPen(Default() ? QColor(255, 60, 0) : QColor(0, 60, 116));
    Arredondado(Canvas, Ret(1, 1, W - 1, H - 1), 5);

    if (pressionado && FHot)
        GradientFill(Canvas, Ret(4, 4, W - 4, H - 4), FGradientStartColor, FGradientEndColor, 1, H / 2);
    else
        GradientFill(Canvas, Ret(4, 4, W - 4, H - 4), FGradientStartColor, FGradientEndColor, 0, H / 3);

    Canvas.setPen(QColor(206, 231, 255));
    Canvas.drawLine(3, 2, W - 4, 2);
    Canvas.setPen(QColor(105, 130, 238));
    Canvas.drawLine(3, H - 3, W - 4, H - 3);
    Canvas.setPen(QColor(188, 212, 246));
    Canvas.drawRect(Ret(2, 3, W - 2, H - 3).adjusted(0, 0, -1, -1));
    Canvas.setPen(QColor(247, 247, 247));
    Canvas.drawLine(3, 4, 3, H - 5);
    Canvas.drawLine(W - 4, 4, W - 4, H - 5);
    Canvas.drawLine(3, H - 1, W - 4, H - 1);
    Canvas.drawLine(W - 1, H - 4, W - 1, 3);

    if (FHot) {
        Canvas.setPen(QPen(QColor(248, 179, 48), 1));
        Arredondado(Canvas, Ret(3, 3, W - 3, H - 3), 2);
    }
    PintarLegenda(Canvas, palette().color(QPalette::ButtonText), pressionado ? 1 : 0);
    if (hasFocus()) DesenharFoco(Canvas, Ret(4, 4, W - 4, H - 4));
}

void TztButton::PintarDesabilitado(QPainter& Canvas) {
    const int W = width(), H = height();
    Canvas.setPen(QColor(196, 195, 191));
    Canvas.setBrush(QColor(241, 241, 237));
    ztButton_impl::Arredondado(Canvas, ztButton_impl::Ret(1, 1, W - 1, H - 1), 5);
    PintarLegenda(Canvas, QColor(161, 161, 146), 0);
}

void TztButton::PintarLegenda(QPainter& Canvas, const QColor& Cor, int Deslocamento) {
    int acelerador;
    const QString texto = SemAcelerador(text(), acelerador);
    const QFontMetrics medidas(font());
    const int x = (width() - medidas.horizontalAdvance(texto)) / 2 + Deslocamento;
    const int y = (height() - medidas.height()) / 2 + Deslocamento;
    Canvas.save();
    Canvas.setClipRect(ztButton_impl::Ret(4, 4, width() - 4, height() - 4));
    Canvas.setFont(font());
    Canvas.setPen(Cor);
    Canvas.drawText(QPoint(x, y + medidas.ascent()), texto);
    SublinharAcelerador(Canvas, medidas, texto, acelerador, x, y + medidas.ascent() + 2);
    Canvas.restore();
}

void TztButton::enterEvent(QEnterEvent* Evento) {
    TButton::enterEvent(Evento);
    FHot = true;
    update();
}

void TztButton::leaveEvent(QEvent* Evento) {
    TButton::leaveEvent(Evento);
    FHot = false;
    update();
}

bool TztButton::TomarFoco() {
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    // An inactive window takes no focus at all: nothing was refused there.
    return hasFocus() || !isActiveWindow();
}

void TztButton::mousePressEvent(QMouseEvent* Evento) {
    if (Evento->button() == Qt::LeftButton && !TomarFoco()) {
        Evento->accept();
        return;
    }
    TButton::mousePressEvent(Evento);
}

void TztButton::mouseDoubleClickEvent(QMouseEvent* Evento) {
    if (Evento->button() == Qt::LeftButton && !TomarFoco()) {
        Evento->accept();
        return;
    }
    TButton::mouseDoubleClickEvent(Evento);
}

bool TztButton::event(QEvent* Evento) {
    if (Evento->type() != QEvent::Shortcut) return TButton::event(Evento);
    if (!isEnabled()) return true;
    setFocus(Qt::ShortcutFocusReason);
    if (hasFocus() || !isActiveWindow()) Click();
    return true;
}
