#include "uAvisoImagens.h"

#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <QWidget>

void TAvisoImagens::Mostrar(QWidget* Sobre, const QString& Titulo, const QString& Texto) {
    FUltimo = Titulo.isEmpty() ? Texto : Titulo + QStringLiteral(": ") + Texto;
    if (!Sobre || !Sobre->isVisible()) return;
    QString html = Texto.toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    if (!Titulo.isEmpty()) html = QStringLiteral("<b>%1</b><br>").arg(Titulo.toHtmlEscaped()) + html;
    QToolTip::showText(Sobre->mapToGlobal(QPoint(Sobre->width() / 2, Sobre->height() - 20)), html, Sobre, {}, 5000);
}

QPixmap ImagemIndisponivel(int Lado) {
    QPixmap p(Lado, Lado);
    p.fill(QColor(0xF2, 0xF2, 0xF2));
    QPainter pintor(&p);
    pintor.setPen(QColor(0xA0, 0xA0, 0xA0));
    pintor.drawRect(0, 0, Lado - 1, Lado - 1);
    QFont fonte = pintor.font();
    fonte.setPixelSize(std::max(9, Lado / 9));
    pintor.setFont(fonte);
    pintor.drawText(QRect(0, 0, Lado, Lado), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Foto\nindisponível"));
    return p;
}
