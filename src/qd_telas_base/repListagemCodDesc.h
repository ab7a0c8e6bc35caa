// Unit repListagemCodDesc: the listing of a code and a description; the
// concrete listings only set the SQL (columns CODIGO and DESCRICAO) and the
// title.
#pragma once

#include "repCustomListagem.h"

class TqrListagemCodDesc : public TqrCustomListagem {
public:
    TqrListagemCodDesc();

protected:
    TQRLabel* qrlCodigo{};
    TQRLabel* qrlDescricao{};
    TQRDBText* qdbtCodigo{};
    TQRDBText* qdbtDescricao{};
};
