// The maker's check box: a gradient box with a green tick, painted by hand.
#pragma once

#include <QCheckBox>
#include <QColor>

enum TCheckBoxAlignment { cbaLeft, cbaRight };

class TztCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TztCheckBox(QWidget* Parent = nullptr, const QString& Nome = {});

    QString Caption() const { return text(); }
    void SetCaption(const QString& Valor) { setText(Valor); }
    // Setting it repaints without clicked (OnClick); the user's toggle emits clicked.
    bool Checked() const { return isChecked(); }
    void SetChecked(bool Valor) { setChecked(Valor); }
    // cbaRight: the box at the left and the text to its right; cbaLeft the reverse.
    TCheckBoxAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TCheckBoxAlignment Valor);
    QColor Color() const;
    void SetColor(const QColor& Valor);
    bool Hot() const { return FHot; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Evento) override;
    bool hitButton(const QPoint& Ponto) const override;
    void enterEvent(QEnterEvent* Evento) override;
    void leaveEvent(QEvent* Evento) override;
    // The accelerator takes the focus and toggles at once.
    bool event(QEvent* Evento) override;

private:
    QRect Caixa() const;
    void PintarCaixa(QPainter& Canvas, const QRect& Caixa);

    TCheckBoxAlignment FAlignment = cbaRight;
    bool FHot = false;
};
