#include "ztCheckBox.h"

#include "GradientFill.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QPainter>

TztCheckBox::TztCheckBox(QWidget* Parent, const QString& Nome) : QCheckBox(Parent) {
    setObjectName(Nome);
    setAttribute(Qt::WA_Hover);
    setAutoFillBackground(false);
    resize(97, 17);
}

void TztCheckBox::SetAlignment(TCheckBoxAlignment Valor) {
    FAlignment = Valor;
    update();
}

QColor TztCheckBox::Color() const { return palette().color(QPalette::Window); }

void TztCheckBox::SetColor(const QColor& Valor) {
    QPalette p = palette();
    p.setColor(QPalette::Window, Valor);
    setPalette(p);
    update();
}

QSize TztCheckBox::sizeHint() const {
    int posicao;
    const int texto = QFontMetrics(font()).horizontalAdvance(SemAcelerador(text(), posicao));
    return QSize(qMax(97, texto + 26), qMax(17, QFontMetrics(font()).height() + 4));
}

// The box, 14 × 14, vertically centred at the side the alignment gives it.
QRect TztCheckBox::Caixa() const {
    const int meio = height() / 2;
    const int esquerda = FAlignment == cbaRight ? 1 : width() - 15;
    return QRect(esquerda, meio - 7, 14, 14);
}

// The whole control answers the mouse, as the old control did.
bool TztCheckBox::hitButton(const QPoint& Ponto) const { return rect().contains(Ponto); }

void TztCheckBox::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    canvas.fillRect(rect(), Color());
    const QRect caixa = Caixa();
    PintarCaixa(canvas, caixa);

    if (isChecked()) {
        canvas.setPen(QPen(isEnabled() ? QColor(0, 160, 0) : QColor(192, 192, 192), 3));
        const int direita = caixa.left() + caixa.width(), base = caixa.top() + caixa.height();
        const QPoint tique[] = {
            {caixa.left() + 3, caixa.top() + 6}, {caixa.left() + 5, base - 5}, {direita - 5, caixa.top() + 4}};
        canvas.drawPolyline(tique, 3);
    }

    int acelerador;
    const QString texto = SemAcelerador(text(), acelerador);
    const QFontMetrics medidas(font());
    const int W = width(), H = height();
    const int x = FAlignment == cbaRight ? 20 : 2;
    const QRect recorte = FAlignment == cbaRight ? QRect(20, 2, W - 22, H - 2) : QRect(2, 2, W - 22, H - 2);
    const int y = (H - medidas.height()) / 2;
    canvas.save();
    canvas.setClipRect(recorte);
    canvas.setFont(font());
    canvas.setPen(isEnabled() ? palette().color(QPalette::WindowText) : QColor(128, 128, 128));
    canvas.drawText(QPoint(x, y + medidas.ascent()), texto);
    SublinharAcelerador(canvas, medidas, texto, acelerador, x, medidas.height() + 2);
    canvas.restore();

    if (isEnabled() && hasFocus()) {
        const int largura = medidas.horizontalAdvance(texto);
        DesenharFoco(canvas, FAlignment == cbaRight ? QRect(17, 1, largura + 25 - 17, H - 2)
                                                    : QRect(1, 1, largura + 8 - 1, H - 2));
    }
}

void TztCheckBox::PintarCaixa(QPainter& Canvas, const QRect& Caixa) {
    if (!isEnabled()) {
        Canvas.setPen(QColor(128, 128, 128));
        Canvas.setBrush(Qt::white);
        Canvas.drawRect(Caixa.adjusted(0, 0, -1, -1));
        return;
    }
    if (isDown()) {
        GradientFill(Canvas, Caixa, QColor(176, 176, 167), QColor(241, 239, 223), 0, 10);
    } else if (FHot) {
        GradientFill(Canvas, Caixa, QColor(255, 240, 207), QColor(248, 179, 48), 0, 10);
        Canvas.fillRect(Caixa.adjusted(2, 2, -2, -2), Color());
    } else {
        GradientFill(Canvas, Caixa, QColor(220, 220, 215), QColor(255, 255, 255), 0, 10);
    }
    Canvas.setPen(QColor(28, 81, 128));
    Canvas.setBrush(Qt::NoBrush);
    Canvas.drawRect(Caixa.adjusted(0, 0, -1, -1));
}

void TztCheckBox::enterEvent(QEnterEvent* Evento) {
    QCheckBox::enterEvent(Evento);
    FHot = true;
    update();
}

void TztCheckBox::leaveEvent(QEvent* Evento) {
    QCheckBox::leaveEvent(Evento);
    FHot = false;
    update();
}

bool TztCheckBox::event(QEvent* Evento) {
    if (Evento->type() != QEvent::Shortcut) return QCheckBox::event(Evento);
    if (!isEnabled()) return true;
    setFocus(Qt::ShortcutFocusReason);
    if (hasFocus() || !isActiveWindow()) click();
    return true;
}
