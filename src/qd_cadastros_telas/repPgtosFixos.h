// Unit repPgtosFixos: "RELAÇÃO DE PAGAMENTOS FIXOS", with each payment's
// priority.
#pragma once

#include "repFixos.h"

class TqrPgtosFixos : public TqrFixos {
public:
    TqrPgtosFixos();

    // "A", "M" or "B" for priority 1, 2 or 3; nothing for any other value.
    static QString APrioridade(const QString& Prioridade);
    // Previews the listing on the station's report printer and frees it.
    static void Visualizar();
};
