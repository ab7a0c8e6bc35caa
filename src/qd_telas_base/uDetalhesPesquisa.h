// Unit uDetalhesPesquisa: the current row of a search shown beside its grid,
// in read-only boxes the focus skips, so the grid keeps the keyboard.
#pragma once

#include <initializer_list>

class QGridLayout;
class QWidget;
class TDataSource;

struct TDetalhePesquisa {
    const char* Rotulo;  // UTF-8
    const char* Nome;    // the box's object name
    const char* Campo;
    int Linha, Coluna, Largura;  // the label's cell; the box spans Largura columns after it
};

// Lays the boxes of Fonte's fields on a grid in Area; the box columns share
// the width. The grid is returned for anything else the search adds.
QGridLayout* MontarDetalhesPesquisa(QWidget* Area, TDataSource& Fonte, std::initializer_list<TDetalhePesquisa> Campos);
