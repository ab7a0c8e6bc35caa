// Unit repAuxBalanco: the stock-count aid: the products by group and
// subgroup, each with an empty box for the quantity counted by hand.
#pragma once

#include <repGenHeader.h>

class TStrings;

class TqrAuxBalanco : public TqrGenHeader {
public:
    // Condicoes: the caller's conditions (may be null); Ordem: its order,
    // after group, subgroup and description (may be empty).
    TqrAuxBalanco(const TStrings* Condicoes, const QString& Ordem);

    // Previews "ESTOQUE POR CLASSE - ANALÍTICO" on the default printer.
    static void Visualizar(const TStrings* Condicoes, const QString& Ordem);

protected:
    TQRBand* qrbColumnHeader{};
    TQRBand* qrbContinuacao{};
    TQRBand* qrbDetail{};
    TQRBand* qrbRodapeSubClasse{};
    TQRGroup* qrgClasse{};
    TQRGroup* qrgSubClasse{};
};
