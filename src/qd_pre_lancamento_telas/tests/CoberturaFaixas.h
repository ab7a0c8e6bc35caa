// What a grid's bands stand over and its footer cells under, read off a
// laid-out window, for the tests of the screens that group their columns.
#pragma once

#include <DBGrids.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QStringList>

namespace CoberturaFaixas_impl {
// The fields of the columns lying wholly between Esquerda and Direita (in
// Janela), flagged when the last one ends elsewhere.
inline QStringList Campos(QWidget& Janela, TDBGrid& Grade, int Esquerda, int Direita) {
    QHeaderView* cab = Grade.horizontalHeader();
    QStringList campos;
    int fim = Esquerda;
    for (int s = 0; s < cab->count(); ++s) {
        if (cab->isSectionHidden(s)) continue;
        const int x = cab->viewport()->mapTo(&Janela, QPoint(cab->sectionViewportPosition(s), 0)).x();
        if (x < Esquerda || x + cab->sectionSize(s) > Direita) continue;
        campos << Grade.ColumnOf(s)->FieldName();
        fim = x + cab->sectionSize(s);
    }
    if (campos.isEmpty() || fim != Direita) campos << QStringLiteral("(desalinhado)");
    return campos;
}
}  // namespace CoberturaFaixas_impl

// "caption: A,C | caption: D": the columns under each band that has a
// caption, left to right.
inline QString Cobertura(QWidget& Janela, TDBGrid& Grade) {
    QCoreApplication::processEvents();
    QStringList partes;
    for (const TDBGrid::TTrechoFaixa& t : Grade.TrechosFaixas()) {
        if (t.Titulo.isEmpty()) continue;
        const int esquerda = Grade.mapTo(&Janela, t.Retangulo.topLeft()).x();
        partes << t.Titulo + QStringLiteral(": ") +
                      CoberturaFaixas_impl::Campos(Janela, Grade, esquerda, esquerda + t.Retangulo.width())
                          .join(u',');
    }
    return partes.join(QStringLiteral(" | "));
}

// "text: B | text: E": each footer cell shown, left to right, with the
// column it stands under.
inline QString CoberturaRodape(QWidget& Janela, TDBGrid& Grade) {
    QCoreApplication::processEvents();
    QHeaderView* cab = Grade.horizontalHeader();
    QStringList partes;
    for (int v = 0; v < cab->count(); ++v) {
        const int s = cab->logicalIndex(v);
        TColumn* c = Grade.ColumnOf(s);
        if (cab->isSectionHidden(s) || !c || c->Rodape().Tipo == trNenhum) continue;
        const QRect r = Grade.RetanguloRodape(*c);
        const int esquerda = Grade.mapTo(&Janela, r.topLeft()).x();
        partes << Grade.TextoRodape(*c) + QStringLiteral(": ") +
                      CoberturaFaixas_impl::Campos(Janela, Grade, esquerda, esquerda + r.width()).join(u',');
    }
    return partes.join(QStringLiteral(" | "));
}
