// Unit repListagemCentrosCustosXMetas: the cost centres with their budgets
// of every year.
#pragma once

#include "repCustomListagemMetas.h"

class TqrListagemCentrosCustosXMetas : public TqrCustomListagemMetas {
public:
    TqrListagemCentrosCustosXMetas();
    static void Visualizar();
};
