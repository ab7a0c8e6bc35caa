// Unit uFaixasGrade: title bands over groups of a grid's columns (the old
// grids' banded headers): a strip above the grid whose labels follow the
// widths and the horizontal scrolling of the columns they head.
#pragma once

#include <QWidget>

#include <vector>

class TDBGrid;

struct TFaixaGrade {
    QString Titulo;
    int Primeira = 0;  // the first column headed, by position
    int Quantas = 1;
};

// The strip, to be laid out right above Grade.
QWidget* CriarFaixasGrade(QWidget* Pai, TDBGrid& Grade, const std::vector<TFaixaGrade>& Faixas);
