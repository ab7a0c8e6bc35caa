// Unit repRecbtosFixos: "RELAÇÃO DE RECEBIMENTOS FIXOS".
#pragma once

#include "repFixos.h"

class TqrRecbtosFixos : public TqrFixos {
public:
    TqrRecbtosFixos();

    // Previews the listing on the station's report printer and frees it.
    static void Visualizar();
};
