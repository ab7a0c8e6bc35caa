#include "uTitulosAgrupados.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

TTitulosAgrupados::TTitulosAgrupados(QWidget* Pai) : QHeaderView(Qt::Horizontal, Pai) {
    setSectionsClickable(true);
    setHighlightSections(false);
}

void TTitulosAgrupados::SetGrupos(const QList<QString>& Grupos) {
    FGrupos = Grupos;
    updateGeometry();
    viewport()->update();
}

QSize TTitulosAgrupados::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    // Room for the group's caption above the column's own.
    s.setHeight(s.height() + fontMetrics().height() + 6);
    return s;
}

void TTitulosAgrupados::paintSection(QPainter* Painter, const QRect& Retangulo, int Coluna) const {
    const QString grupo = Grupo(Coluna);
    if (grupo.isEmpty()) {
        QHeaderView::paintSection(Painter, Retangulo, Coluna);
        return;
    }
    const int alto = Retangulo.height() / 2;
    const QRect baixo(Retangulo.left(), Retangulo.top() + alto, Retangulo.width(), Retangulo.height() - alto);
    QHeaderView::paintSection(Painter, baixo, Coluna);
    // The group's caption over all its shown columns side by side: each
    // column paints its own part of it, so scrolling keeps it whole.
    int primeira = visualIndex(Coluna), ultima = primeira;
    while (primeira > 0 && Grupo(logicalIndex(primeira - 1)) == grupo) --primeira;
    while (ultima + 1 < count() && Grupo(logicalIndex(ultima + 1)) == grupo) ++ultima;
    int esquerda = Retangulo.left(), direita = Retangulo.right() + 1;
    for (int v = primeira; v <= ultima; ++v) {
        const int l = logicalIndex(v);
        if (isSectionHidden(l)) continue;
        esquerda = std::min(esquerda, sectionViewportPosition(l));
        direita = std::max(direita, sectionViewportPosition(l) + sectionSize(l));
    }
    QStyleOptionHeader opcao;
    initStyleOption(&opcao);
    opcao.rect = QRect(esquerda, Retangulo.top(), direita - esquerda, alto);
    opcao.text = grupo;
    opcao.textAlignment = Qt::AlignCenter;
    opcao.section = Coluna;
    opcao.position = QStyleOptionHeader::Middle;
    Painter->save();
    Painter->setClipRect(QRect(Retangulo.left(), Retangulo.top(), Retangulo.width(), alto));
    style()->drawControl(QStyle::CE_Header, &opcao, Painter, this);
    Painter->restore();
}
