// Unit repListagemUsuarios: the listing of users and groups, users first.
#pragma once

#include <repListagemCodDesc.h>

class TqrListagemUsuarios : public TqrListagemCodDesc {
public:
    TqrListagemUsuarios();

    // Previews the listing on the station's report printer and frees it.
    static void Visualizar();

protected:
    TQRGroup* qrgTipo{};
    TQRLabel* qrlTipo{};
};
