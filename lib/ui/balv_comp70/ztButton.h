// The maker's push button: a rounded frame round a vertical gradient face,
// hot-tracking, and an orange frame on the default button. Default, Cancel
// and ModalResult are TButton's, so the forms' dialog keys know it.
#pragma once

#include <StdCtrls.h>

#include <QColor>

class TztButton : public TButton {
    Q_OBJECT
public:
    explicit TztButton(QWidget* Parent = nullptr, const QString& Nome = {});

    QColor GradientStartColor() const { return FGradientStartColor; }
    void SetGradientStartColor(const QColor& Valor);
    QColor GradientEndColor() const { return FGradientEndColor; }
    void SetGradientEndColor(const QColor& Valor);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Valor);
    // TButton's, repainting the frame.
    void SetDefault(bool Valor);
    bool Hot() const { return FHot; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Evento) override;
    void enterEvent(QEnterEvent* Evento) override;
    void leaveEvent(QEvent* Evento) override;
    void mousePressEvent(QMouseEvent* Evento) override;
    void mouseDoubleClickEvent(QMouseEvent* Evento) override;
    // The accelerator clicks at once, and only when the focus arrives.
    bool event(QEvent* Evento) override;

private:
    void PintarHabilitado(QPainter& Canvas);
    void PintarDesabilitado(QPainter& Canvas);
    void PintarLegenda(QPainter& Canvas, const QColor& Cor, int Deslocamento);
    // The focus must arrive before a press counts: a control refusing to
    // give it up (an exit rule) cancels the click.
    bool TomarFoco();

    QColor FGradientStartColor{253, 253, 253};
    QColor FGradientEndColor{205, 204, 223};
    bool FTransparent = false;
    bool FHot = false;
};
