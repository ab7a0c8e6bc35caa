// What the labels of a grid strip stand over or under, read off a laid-out
// window, for the tests of the screens that use the strips.
#pragma once

#include <uFaixasGrade.h>

#include <DBGrids.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>

// "text: A,C | text: D": the columns lying wholly under each label, left to
// right; a label that ends elsewhere than its last column is flagged.
inline QString Cobertura(QWidget& Janela, TDBGrid& Grade, TFaixasGrade& Faixas) {
    QCoreApplication::processEvents();
    QHeaderView* cab = Grade.horizontalHeader();
    QStringList partes;
    for (const auto& [faixa, rotulo] : Faixas.Rotulos()) {
        const int esquerda = rotulo->mapTo(&Janela, QPoint(0, 0)).x(), direita = esquerda + rotulo->width();
        QStringList campos;
        int fim = esquerda;
        for (int s = 0; s < cab->count(); ++s) {
            const int x = cab->viewport()->mapTo(&Janela, QPoint(cab->sectionViewportPosition(s), 0)).x();
            if (x < esquerda || x + cab->sectionSize(s) > direita) continue;
            campos << Grade.ColumnOf(s)->FieldName();
            fim = x + cab->sectionSize(s);
        }
        if (campos.isEmpty() || fim != direita) campos << QStringLiteral("(desalinhado)");
        partes << rotulo->text() + QStringLiteral(": ") + campos.join(u',');
    }
    return partes.join(QStringLiteral(" | "));
}
