// The maker's labels: a label with a drop shadow, offsets and a sunken
// border, a label that behaves like a web link, and a gradient panel.
#pragma once

#include "CustomEdit.h"

#include <Forms.h>

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>

class QFontMetrics;

enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TDirection { drUp, drDown, drLeft, drRight, drUpLeft, drUpRight, drDownLeft, drDownRight };
enum TGradientOrientation { goHorizontal, goVertical };

// The text flags of the labels: tabs expanded, the alignment, word break.
int FlagsDeTexto(TAlignment Alignment, bool WordWrap);
// Where a text of Cliente goes: moved down by the free height for a centred
// or bottom layout. An empty text measures as one blank.
QRect PosicionarTexto(const QFontMetrics& Medidas, const QRect& Cliente, int Flags, const QString& Texto,
                      TTextLayout Layout);

// Sets one colour of W's palette (a VCL Color or Font.Color).
void DefinirCor(QWidget& W, QPalette::ColorRole Papel, const QColor& Cor);
// Gives W the size of its text; a right-aligned control keeps its right edge.
void AjustarAoTexto(QWidget& W, const QSize& Tamanho, TAlignment Alignment);

class TztCustomLabel : public QLabel {
    Q_OBJECT
public:
    explicit TztCustomLabel(QWidget* Parent = nullptr, const QString& Nome = {});

    QString Caption() const { return text(); }
    void SetCaption(const QString& Valor);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Valor);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Valor);
    QColor Color() const { return palette().color(QPalette::Window); }
    void SetColor(const QColor& Valor);
    QColor FontColor() const { return palette().color(QPalette::WindowText); }
    void SetFontColor(const QColor& Valor);
    QWidget* FocusControl() const { return buddy(); }
    void SetFocusControl(QWidget* Valor) { setBuddy(Valor); }
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Valor);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Valor);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Valor);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Valor);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Valor);  // bsNone or bsSingle
    QColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(const QColor& Valor);
    int OffsetX() const { return FOffsetX; }
    void SetOffsetX(quint16 Valor);
    int OffsetY() const { return FOffsetY; }
    void SetOffsetY(quint16 Valor);
    QColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(const QColor& Valor);
    int ShadowDepth() const { return FShadowDepth; }
    void SetShadowDepth(quint16 Valor);
    TDirection ShadowDirection() const { return FShadowDirection; }
    void SetShadowDirection(TDirection Valor);

    // Measures the caption and takes its size (AutoSize); a right-aligned
    // label keeps its right edge.
    void AdjustBounds();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void clicked();
    void MouseEnter();
    void MouseLeave();

protected:
    void paintEvent(QPaintEvent* Evento) override;
    void changeEvent(QEvent* Evento) override;
    void mouseReleaseEvent(QMouseEvent* Evento) override;
    void enterEvent(QEnterEvent* Evento) override;
    void leaveEvent(QEvent* Evento) override;
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();

private:
    int Flags() const;
    QString TextoMedido() const;
    QSize TamanhoDoTexto() const;

    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    bool FShowAccelChar = true;
    bool FTransparent = false;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    TFormBorderStyle FBorderStyle = bsNone;
    QColor FDisabledColor{192, 192, 192};
    quint16 FOffsetX = 0;
    quint16 FOffsetY = 0;
    QColor FShadowColor{160, 160, 160};
    quint16 FShadowDepth = 0;
    TDirection FShadowDirection = drDownRight;
};

class TztLabel : public TztCustomLabel {
    Q_OBJECT
public:
    explicit TztLabel(QWidget* Parent = nullptr, const QString& Nome = {});
};

// A label like a web link: under the mouse it takes SelectedColor and an
// underline, and gets its own font back when the mouse leaves.
class TztHyperLabel : public TztLabel {
    Q_OBJECT
public:
    explicit TztHyperLabel(QWidget* Parent = nullptr, const QString& Nome = {});
    QColor SelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(const QColor& Valor) { FSelectedColor = Valor; }

protected:
    void DoMouseEnter() override;
    void DoMouseLeave() override;
    void changeEvent(QEvent* Evento) override;

private:
    QColor FSelectedColor{0, 0, 255};
    QFont FFonteSalva;
    QColor FCorSalva;
    bool FSobre = false;
};

// A panel filled with Steps bands from ColorA to ColorB (a banner background).
class TztGradient : public QWidget {
    Q_OBJECT
public:
    explicit TztGradient(QWidget* Parent = nullptr, const QString& Nome = {});
    QColor ColorA() const { return FColorA; }
    void SetColorA(const QColor& Valor);
    QColor ColorB() const { return FColorB; }
    void SetColorB(const QColor& Valor);
    // Fewer than 2 steps paint ColorA alone.
    int Steps() const { return FSteps; }
    void SetSteps(int Valor);
    TGradientOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TGradientOrientation Valor);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* Evento) override;
    void mouseReleaseEvent(QMouseEvent* Evento) override;

private:
    QColor FColorA{0, 0, 255};
    QColor FColorB{0, 0, 0};
    int FSteps = 64;
    TGradientOrientation FOrientation = goVertical;
};
