// Unit repListagemCategoriasXMetas: the financial categories with their
// budgets of every year.
#pragma once

#include "repCustomListagemMetas.h"

class TqrListagemCategoriasXMetas : public TqrCustomListagemMetas {
public:
    TqrListagemCategoriasXMetas();
    static void Visualizar();
};
