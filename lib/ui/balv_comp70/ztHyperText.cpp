#include "ztHyperText.h"

#include "GradientFill.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TztHyperText::TztHyperText(QWidget* Parent, const QString& Nome) : QWidget(Parent) {
    setObjectName(Nome);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    resize(65, 18);
}

void TztHyperText::SetCaption(const QString& Valor) {
    FCaption = Valor;
    AdjustBounds();
    update();
}

void TztHyperText::SetAlignment(TAlignment Valor) {
    FAlignment = Valor;
    update();
}

void TztHyperText::SetAutoSize(bool Valor) {
    FAutoSize = Valor;
    AdjustBounds();
}

void TztHyperText::SetColor(const QColor& Valor) { DefinirCor(*this, QPalette::Window, Valor); }

void TztHyperText::SetFontColor(const QColor& Valor) { DefinirCor(*this, QPalette::WindowText, Valor); }

void TztHyperText::SetDisabledColor(const QColor& Valor) {
    FDisabledColor = Valor;
    update();
}

void TztHyperText::SetLayout(TTextLayout Valor) {
    FLayout = Valor;
    update();
}

void TztHyperText::SetTransparent(bool Valor) {
    FTransparent = Valor;
    update();
}

void TztHyperText::SetWordWrap(bool Valor) {
    FWordWrap = Valor;
    AdjustBounds();
    update();
}

QSize TztHyperText::sizeHint() const {
    const int largura = FWordWrap ? qMax(1, width()) : 100000;
    const QString medido = FCaption.isEmpty() ? QStringLiteral(" ") : FCaption;
    return QFontMetrics(font()).boundingRect(QRect(0, 0, largura, 100000), Flags(), medido).size() + QSize(1, 1);
}

void TztHyperText::AdjustBounds() {
    if (FAutoSize) AjustarAoTexto(*this, sizeHint(), FAlignment);
}

void TztHyperText::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    if (!FTransparent) canvas.fillRect(rect(), Color());
    const QFontMetrics medidas(font());
    const QRect area = PosicionarTexto(medidas, rect(), Flags(), FCaption, FLayout);
    canvas.setFont(font());
    canvas.setPen(isEnabled() ? FontColor() : FDisabledColor);
    QRect ocupado;
    canvas.drawText(area, Flags(), FCaption, &ocupado);
    if (hasFocus()) DesenharFoco(canvas, ocupado.intersected(rect()));
}

void TztHyperText::changeEvent(QEvent* Evento) {
    QWidget::changeEvent(Evento);
    if (Evento->type() == QEvent::FontChange) AdjustBounds();
    if (Evento->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void TztHyperText::keyPressEvent(QKeyEvent* Evento) {
    if (Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter) {
        Evento->accept();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(Evento);
}

void TztHyperText::mousePressEvent(QMouseEvent* Evento) {
    QWidget::mousePressEvent(Evento);
    setFocus(Qt::MouseFocusReason);
}

void TztHyperText::mouseReleaseEvent(QMouseEvent* Evento) {
    QWidget::mouseReleaseEvent(Evento);
    if (Evento->button() == Qt::LeftButton && rect().contains(Evento->position().toPoint())) emit clicked();
}

void TztHyperText::enterEvent(QEnterEvent* Evento) {
    QWidget::enterEvent(Evento);
    emit MouseEnter();
}

void TztHyperText::leaveEvent(QEvent* Evento) {
    QWidget::leaveEvent(Evento);
    emit MouseLeave();
}

void TztHyperText::focusInEvent(QFocusEvent* Evento) {
    QWidget::focusInEvent(Evento);
    update();
}

void TztHyperText::focusOutEvent(QFocusEvent* Evento) {
    QWidget::focusOutEvent(Evento);
    update();
}
