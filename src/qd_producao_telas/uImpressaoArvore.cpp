#include "uImpressaoArvore.h"

#include <Servicos.h>
#include <SysUtils.h>

#include <QPainter>
#include <QPrinter>
#include <QTreeWidget>

#include <functional>

namespace uImpressaoArvore_impl {

constexpr qreal RecuoArvore = 14;  // points a level

struct TPaginaArvore {
    QPainter& P;
    QRectF Area;
    QList<int> Colunas;
    QList<qreal> Larguras;
    qreal Recuo = 0;  // a level's indentation
    qreal Folga = 0;  // between a column's text and its neighbours
    int Numero = 0;
    qreal Y = 0;
    qreal Altura = 0;
};

void CabecalhoArvore(TPaginaArvore& Pg, const QTreeWidget& Arvore, const QString& Titulo, const QString& Detalhe) {
    ++Pg.Numero;
    Pg.Y = Pg.Area.top();
    QFont f = Pg.P.font();
    f.setBold(true);
    f.setPointSizeF(11);
    Pg.P.setFont(f);
    Pg.P.setPen(Qt::black);
    const qreal linhaTitulo = Pg.P.fontMetrics().height();
    Pg.P.drawText(QRectF(Pg.Area.left(), Pg.Y, Pg.Area.width(), linhaTitulo), Qt::AlignLeft | Qt::AlignVCenter, Titulo);
    Pg.P.drawText(QRectF(Pg.Area.left(), Pg.Y, Pg.Area.width(), linhaTitulo), Qt::AlignRight | Qt::AlignVCenter,
                  DateTimeToStr(Now()));
    Pg.Y += linhaTitulo;
    f.setPointSizeF(8);
    Pg.P.setFont(f);
    if (!Detalhe.isEmpty()) {
        Pg.P.drawText(QRectF(Pg.Area.left(), Pg.Y, Pg.Area.width(), Pg.Altura), Qt::AlignLeft | Qt::AlignVCenter,
                      Detalhe);
        Pg.Y += Pg.Altura;
    }
    Pg.Y += Pg.Altura / 2;
    qreal x = Pg.Area.left();
    const QTreeWidgetItem* titulos = Arvore.headerItem();
    for (int i = 0; i < Pg.Colunas.size(); ++i) {
        const int c = Pg.Colunas[i];
        const Qt::Alignment alinhamento = Qt::Alignment(titulos->textAlignment(c)) & Qt::AlignHorizontal_Mask;
        Pg.P.drawText(QRectF(x + Pg.Folga, Pg.Y, Pg.Larguras[i] - 2 * Pg.Folga, Pg.Altura),
                      (alinhamento ? alinhamento : Qt::AlignLeft) | Qt::AlignVCenter, titulos->text(c));
        x += Pg.Larguras[i];
    }
    Pg.Y += Pg.Altura;
    Pg.P.drawLine(QPointF(Pg.Area.left(), Pg.Y), QPointF(Pg.Area.right(), Pg.Y));
    Pg.Y += 2;
    f.setBold(false);
    Pg.P.setFont(f);
    const QRectF rodape(Pg.Area.left(), Pg.Area.bottom() - Pg.Altura, Pg.Area.width(), Pg.Altura);
    Pg.P.drawText(rodape, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Página %1").arg(Pg.Numero));
}

void LinhaArvore(TPaginaArvore& Pg, const QTreeWidgetItem& No, int Nivel, const int ColunaArvore) {
    qreal x = Pg.Area.left();
    for (int i = 0; i < Pg.Colunas.size(); ++i) {
        const int c = Pg.Colunas[i];
        QFont f = No.font(c);
        f.setPointSizeF(8);
        Pg.P.setFont(f);
        const QColor cor = No.foreground(c).color();
        Pg.P.setPen(No.foreground(c).style() == Qt::NoBrush ? QColor(Qt::black) : cor);
        const qreal recuo = c == ColunaArvore ? Nivel * Pg.Recuo : 0;
        const Qt::Alignment alinhamento = Qt::Alignment(No.textAlignment(c)) & Qt::AlignHorizontal_Mask;
        Pg.P.drawText(QRectF(x + Pg.Folga + recuo, Pg.Y, Pg.Larguras[i] - 2 * Pg.Folga - recuo, Pg.Altura),
                      (alinhamento ? alinhamento : Qt::AlignLeft) | Qt::AlignVCenter, No.text(c));
        x += Pg.Larguras[i];
    }
    Pg.Y += Pg.Altura;
}

}  // namespace uImpressaoArvore_impl

using namespace uImpressaoArvore_impl;

bool ImprimirArvore(const QTreeWidget& Arvore, const QString& Titulo, const QString& Detalhe) {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageOrientation(QPageLayout::Landscape);
    if (!TServicos::Impressao().EscolherImpressora(impressora)) return false;
    ImprimirArvore(impressora, Arvore, Titulo, Detalhe);
    return true;
}

void ImprimirArvore(QPrinter& Impressora, const QTreeWidget& Arvore, const QString& Titulo, const QString& Detalhe) {
    QPainter p(&Impressora);
    // In the printer's pixels, where its fonts are measured.
    const QRectF area(QPointF(0, 0), Impressora.pageLayout().paintRectPixels(Impressora.resolution()).size());
    TPaginaArvore pg{p, area, {}, {}};
    pg.Recuo = RecuoArvore * Impressora.resolution() / 72.0;
    pg.Folga = 3 * Impressora.resolution() / 72.0;
    // The tree's own first column only holds the expander: not printed.
    const int colunaArvore = Arvore.treePosition() >= 0 ? Arvore.treePosition() : 0;
    qreal total = 0;
    for (int c = 0; c < Arvore.columnCount(); ++c) {
        if (Arvore.isColumnHidden(c) || (c < colunaArvore && Arvore.headerItem()->text(c).isEmpty())) continue;
        pg.Colunas << c;
        pg.Larguras << Arvore.columnWidth(c);
        total += Arvore.columnWidth(c);
    }
    if (total <= 0) return;
    for (qreal& l : pg.Larguras) l *= area.width() / total;
    QFont f = p.font();
    f.setPointSizeF(8);
    p.setFont(f);
    pg.Altura = p.fontMetrics().height() + 2;
    CabecalhoArvore(pg, Arvore, Titulo, Detalhe);
    std::function<void(const QTreeWidgetItem&, int)> imprimir = [&](const QTreeWidgetItem& No, int Nivel) {
        if (pg.Y + pg.Altura > area.bottom() - pg.Altura) {
            Impressora.newPage();
            CabecalhoArvore(pg, Arvore, Titulo, Detalhe);
        }
        LinhaArvore(pg, No, Nivel, colunaArvore);
        if (No.isExpanded())
            for (int i = 0; i < No.childCount(); ++i) imprimir(*No.child(i), Nivel + 1);
    };
    for (int i = 0; i < Arvore.topLevelItemCount(); ++i) imprimir(*Arvore.topLevelItem(i), 0);
}
