// Unit repTabelaPrecos: the price table of the products the caller selects,
// with one of four prices.
#pragma once

#include <repGenHeader.h>

class TStrings;

class TqrTabelaPrecos : public TqrGenHeader {
public:
    // TipoPreco: 0 sale price, 1 net sale price, 2 price A, 3 price B
    // (anything else reads as 0). Condicoes may be null.
    TqrTabelaPrecos(int TipoPreco, const TStrings* Condicoes, const QString& Ordem);

    // Previews "TABELA DE PREÇOS" on the station's report printer.
    static void Visualizar(int TipoPreco, const TStrings* Condicoes, const QString& Ordem);

protected:
    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
};
