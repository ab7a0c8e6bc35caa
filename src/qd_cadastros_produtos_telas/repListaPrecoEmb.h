// Unit repListaPrecoEmb: the price list by packaging, per group. The caller
// gives the query (fields CODCLASSE, CLASSE, ACODPRODUTO, AREFERENCIA,
// ADESCRICAO, AUNIDADE, AEMBALAGEM, NPRECOVENDA, NPRECOVENDALIQ, FABRICANTE)
// and the title.
#pragma once

#include <repGenHeader.h>

class TqrListaPrecoEmb : public TqrGenHeader {
public:
    TqrListaPrecoEmb();

protected:
    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
    TQRGroup* qrgClasse{};
};
