// A link text reached with Tab and pressed with Enter (a label cannot take
// the focus). The caption is shown as written: "&" is an ordinary character.
#pragma once

#include "ztCtrls.h"

#include <QColor>
#include <QWidget>

class TztHyperText : public QWidget {
    Q_OBJECT
public:
    explicit TztHyperText(QWidget* Parent = nullptr, const QString& Nome = {});

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Valor);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Valor);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Valor);
    QColor Color() const { return palette().color(QPalette::Window); }
    void SetColor(const QColor& Valor);
    QColor FontColor() const { return palette().color(QPalette::WindowText); }
    void SetFontColor(const QColor& Valor);
    QColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(const QColor& Valor);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Valor);
    // Kept for the screens that set it; the painting does not use it.
    QColor SelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(const QColor& Valor) { FSelectedColor = Valor; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Valor);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Valor);

    // Takes the text's size plus one pixel; a right-aligned control keeps its right edge.
    void AdjustBounds();
    QSize sizeHint() const override;

signals:
    void clicked();
    void MouseEnter();
    void MouseLeave();

protected:
    void paintEvent(QPaintEvent* Evento) override;
    void changeEvent(QEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    void mousePressEvent(QMouseEvent* Evento) override;
    void mouseReleaseEvent(QMouseEvent* Evento) override;
    void enterEvent(QEnterEvent* Evento) override;
    void leaveEvent(QEvent* Evento) override;
    void focusInEvent(QFocusEvent* Evento) override;
    void focusOutEvent(QFocusEvent* Evento) override;

private:
    int Flags() const { return FlagsDeTexto(FAlignment, FWordWrap); }

    QString FCaption;
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    QColor FDisabledColor{128, 128, 128};
    TTextLayout FLayout = tlTop;
    QColor FSelectedColor{0, 0, 255};
    bool FTransparent = false;
    bool FWordWrap = false;
};
