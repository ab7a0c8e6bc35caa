// Unit repCustomListagemPeriodo: a listing of a period, shown under the
// page header.
#pragma once

#include "repCustomListagem.h"

#include <QVariant>

class TqrCustomListagemPeriodo : public TqrCustomListagem {
public:
    TqrCustomListagemPeriodo();

    QVariant DataInicial;  // TDateTime or Null
    QVariant DataFinal;

protected:
    TQRLabel* qrlPeriodo{};  // its caption is the format
};
