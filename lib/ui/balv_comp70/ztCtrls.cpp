#include "ztCtrls.h"

#include "GradientFill.h"

#include <Math.h>

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace ztCtrls_impl {

// Windows' Frame3D of one pixel: top and left in Cima, bottom and right in Baixo.
void Moldura(QPainter& Canvas, const QRect& R, const QColor& Cima, const QColor& Baixo) {
    Canvas.setPen(Cima);
    Canvas.drawLine(R.left(), R.bottom(), R.left(), R.top());
    Canvas.drawLine(R.left(), R.top(), R.right(), R.top());
    Canvas.setPen(Baixo);
    Canvas.drawLine(R.right(), R.top(), R.right(), R.bottom());
    Canvas.drawLine(R.right(), R.bottom(), R.left(), R.bottom());
}

QPoint Deslocamento(TDirection Direcao, int D) {
    switch (Direcao) {
        case drUp:
            return {0, -D};
        case drDown:
            return {0, D};
        case drLeft:
            return {-D, 0};
        case drRight:
            return {D, 0};
        case drUpLeft:
            return {-D, -D};
        case drUpRight:
            return {D, -D};
        case drDownLeft:
            return {-D, D};
        case drDownRight:
            return {D, D};
    }
    return {};
}

constexpr int BordaSimples = 4;  // the sunken frame's room on each side

}  // namespace ztCtrls_impl

int FlagsDeTexto(TAlignment Alignment, bool WordWrap) {
    int flags = Qt::TextExpandTabs | Qt::AlignTop;
    flags |= Alignment == taRightJustify ? Qt::AlignRight : Alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    if (WordWrap) flags |= Qt::TextWordWrap;
    return flags;
}

QRect PosicionarTexto(const QFontMetrics& Medidas, const QRect& Cliente, int Flags, const QString& Texto,
                      TTextLayout Layout) {
    if (Layout == tlTop) return Cliente;
    const QString medido = Texto.isEmpty() ? QStringLiteral(" ") : Texto;
    const int altura = Medidas.boundingRect(Cliente, Flags, medido).height();
    const int livre = Cliente.height() - altura;
    return Cliente.translated(0, Layout == tlBottom ? livre : livre / 2);
}

void DefinirCor(QWidget& W, QPalette::ColorRole Papel, const QColor& Cor) {
    QPalette p = W.palette();
    p.setColor(Papel, Cor);
    W.setPalette(p);
}

void AjustarAoTexto(QWidget& W, const QSize& Tamanho, TAlignment Alignment) {
    if (Alignment == taRightJustify)
        W.setGeometry(W.x() + W.width() - Tamanho.width(), W.y(), Tamanho.width(), Tamanho.height());
    else
        W.resize(Tamanho);
    W.updateGeometry();
}

TztCustomLabel::TztCustomLabel(QWidget* Parent, const QString& Nome) : QLabel(Parent) {
    setObjectName(Nome);
    AdjustBounds();
}

void TztCustomLabel::SetCaption(const QString& Valor) {
    setText(Valor);
    AdjustBounds();
    update();
}

void TztCustomLabel::SetAlignment(TAlignment Valor) {
    FAlignment = Valor;
    update();
}

void TztCustomLabel::SetAutoSize(bool Valor) {
    FAutoSize = Valor;
    AdjustBounds();
}

void TztCustomLabel::SetColor(const QColor& Valor) { DefinirCor(*this, QPalette::Window, Valor); }

void TztCustomLabel::SetFontColor(const QColor& Valor) { DefinirCor(*this, QPalette::WindowText, Valor); }

void TztCustomLabel::SetShowAccelChar(bool Valor) {
    FShowAccelChar = Valor;
    AdjustBounds();
    update();
}

void TztCustomLabel::SetTransparent(bool Valor) {
    FTransparent = Valor;
    update();
}

void TztCustomLabel::SetLayout(TTextLayout Valor) {
    FLayout = Valor;
    update();
}

void TztCustomLabel::SetWordWrap(bool Valor) {
    FWordWrap = Valor;
    AdjustBounds();
    update();
}

void TztCustomLabel::SetBorderStyle(TFormBorderStyle Valor) {
    FBorderStyle = Valor;
    update();
}

void TztCustomLabel::SetDisabledColor(const QColor& Valor) {
    FDisabledColor = Valor;
    update();
}

void TztCustomLabel::SetOffsetX(quint16 Valor) {
    FOffsetX = Valor;
    AdjustBounds();
    update();
}

void TztCustomLabel::SetOffsetY(quint16 Valor) {
    FOffsetY = Valor;
    AdjustBounds();
    update();
}

void TztCustomLabel::SetShadowColor(const QColor& Valor) {
    FShadowColor = Valor;
    update();
}

void TztCustomLabel::SetShadowDepth(quint16 Valor) {
    FShadowDepth = Valor;
    AdjustBounds();
    update();
}

void TztCustomLabel::SetShadowDirection(TDirection Valor) {
    FShadowDirection = Valor;
    AdjustBounds();
    update();
}

int TztCustomLabel::Flags() const {
    return FlagsDeTexto(FAlignment, FWordWrap) | (FShowAccelChar ? int(Qt::TextShowMnemonic) : 0);
}

// What is measured: an empty caption, or a lone "&" shown as an accelerator, is one blank.
QString TztCustomLabel::TextoMedido() const {
    const QString s = text();
    if (s.isEmpty() || (FShowAccelChar && s == QStringLiteral("&"))) return QStringLiteral(" ");
    return s;
}

QSize TztCustomLabel::TamanhoDoTexto() const {
    const int largura = FWordWrap ? qMax(1, width()) : 100000;
    return QFontMetrics(font()).boundingRect(QRect(0, 0, largura, 100000), Flags(), TextoMedido()).size();
}

QSize TztCustomLabel::sizeHint() const {
    QSize s = TamanhoDoTexto();
    if (FBorderStyle == bsSingle) s += QSize(2 * ztCtrls_impl::BordaSimples, 2 * ztCtrls_impl::BordaSimples);
    s += QSize(FOffsetX, FOffsetY);
    const TDirection d = FShadowDirection;
    if (d == drDown || d == drDownLeft || d == drDownRight) s.rheight() += FShadowDepth;
    if (d == drRight || d == drUpRight || d == drDownRight) s.rwidth() += FShadowDepth;
    return s;
}

void TztCustomLabel::AdjustBounds() {
    if (FAutoSize) AjustarAoTexto(*this, sizeHint(), FAlignment);
}

void TztCustomLabel::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    if (!FTransparent) canvas.fillRect(rect(), Color());
    QRect cliente = rect();
    if (FBorderStyle == bsSingle) {
        ztCtrls_impl::Moldura(canvas, cliente, QColor(160, 160, 160), QColor(227, 227, 227));
        ztCtrls_impl::Moldura(canvas, cliente.adjusted(1, 1, -1, -1), QColor(105, 105, 105), Qt::white);
        cliente.adjust(ztCtrls_impl::BordaSimples, ztCtrls_impl::BordaSimples, -ztCtrls_impl::BordaSimples,
                       -ztCtrls_impl::BordaSimples);
    }
    const QFontMetrics medidas(font());
    const QRect texto = PosicionarTexto(medidas, cliente, Flags(), text(), FLayout).translated(FOffsetX, FOffsetY);
    const QRect sombra = texto.translated(ztCtrls_impl::Deslocamento(FShadowDirection, FShadowDepth));
    canvas.setFont(font());
    canvas.setPen(FShadowColor);
    canvas.drawText(sombra, Flags(), text());
    canvas.setPen(isEnabled() ? FontColor() : FDisabledColor);
    canvas.drawText(texto, Flags(), text());
}

void TztCustomLabel::changeEvent(QEvent* Evento) {
    QLabel::changeEvent(Evento);
    if (Evento->type() == QEvent::FontChange) AdjustBounds();
}

void TztCustomLabel::mouseReleaseEvent(QMouseEvent* Evento) {
    QLabel::mouseReleaseEvent(Evento);
    if (Evento->button() == Qt::LeftButton && rect().contains(Evento->position().toPoint())) emit clicked();
}

void TztCustomLabel::enterEvent(QEnterEvent* Evento) {
    QLabel::enterEvent(Evento);
    DoMouseEnter();
}

void TztCustomLabel::leaveEvent(QEvent* Evento) {
    QLabel::leaveEvent(Evento);
    DoMouseLeave();
}

void TztCustomLabel::DoMouseEnter() { emit MouseEnter(); }

void TztCustomLabel::DoMouseLeave() { emit MouseLeave(); }

TztLabel::TztLabel(QWidget* Parent, const QString& Nome) : TztCustomLabel(Parent, Nome) {}

TztHyperLabel::TztHyperLabel(QWidget* Parent, const QString& Nome) : TztLabel(Parent, Nome) {
    setCursor(Qt::PointingHandCursor);
}

void TztHyperLabel::DoMouseEnter() {
    FFonteSalva = font();
    FCorSalva = FontColor();
    FSobre = true;
    if (isEnabled()) {
        QFont sublinhada = font();
        sublinhada.setUnderline(true);
        setFont(sublinhada);
        SetFontColor(FSelectedColor);
    }
    TztLabel::DoMouseEnter();
}

void TztHyperLabel::DoMouseLeave() {
    TztLabel::DoMouseLeave();
    if (!FSobre) return;
    FSobre = false;
    setFont(FFonteSalva);
    SetFontColor(FCorSalva);
}

void TztHyperLabel::changeEvent(QEvent* Evento) {
    TztLabel::changeEvent(Evento);
    if (Evento->type() == QEvent::EnabledChange) setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

TztGradient::TztGradient(QWidget* Parent, const QString& Nome) : QWidget(Parent) {
    setObjectName(Nome);
    resize(150, 80);
}

void TztGradient::SetColorA(const QColor& Valor) {
    if (Valor == FColorA) return;
    FColorA = Valor;
    update();
}

void TztGradient::SetColorB(const QColor& Valor) {
    if (Valor == FColorB) return;
    FColorB = Valor;
    update();
}

void TztGradient::SetSteps(int Valor) {
    if (Valor == FSteps) return;
    FSteps = Valor;
    update();
}

void TztGradient::SetOrientation(TGradientOrientation Valor) {
    if (Valor == FOrientation) return;
    FOrientation = Valor;
    update();
}

void TztGradient::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    if (FSteps < 2) {
        canvas.fillRect(rect(), FColorA);
        return;
    }
    const bool vertical = FOrientation == goVertical;
    const double faixa = double(vertical ? height() : width()) / FSteps;
    for (int i = 0; i < FSteps; ++i) {
        const int inicio = int(Round(i * faixa)), fim = int(Round((i + 1) * faixa));
        const QRect r = vertical ? QRect(0, inicio, width(), fim - inicio) : QRect(inicio, 0, fim - inicio, height());
        canvas.fillRect(r, CorIntermediaria(FColorA, FColorB, i, FSteps));
    }
}

void TztGradient::mouseReleaseEvent(QMouseEvent* Evento) {
    QWidget::mouseReleaseEvent(Evento);
    if (isEnabled() && Evento->button() == Qt::LeftButton && rect().contains(Evento->position().toPoint()))
        emit clicked();
}
