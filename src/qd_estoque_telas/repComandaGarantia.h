// Unit repComandaGarantia: "COMANDA DE GARANTIA": the ticket of one line of
// an occurrence (the part handed over, its defect, the customer and the
// purchase), with an optional second copy on the same page.
#pragma once

#include <repGenHeader.h>

class TqrComandaGarantia : public TqrGenHeader {
public:
    // Copia adds the second copy under the first.
    explicit TqrComandaGarantia(bool Copia);
    // The line LinhaId of its occurrence.
    void Preparar(int LinhaId);

    // One ticket per line of occurrence Id, in line order, each asking for a
    // copy and previewed or printed as the station's report printer says.
    static void ImprimirOcorrencia(int Id);

    // Text cut one character at a time from the end until it fits Largura
    // in Fonte.
    static QString Encurtar(const QString& Texto, const QFont& Fonte, qreal Largura);

protected:
    TQRBand* qrbComanda{};

private:
    void Via(qreal Topo);
};
