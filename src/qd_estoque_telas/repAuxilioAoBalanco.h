// Unit repAuxilioAoBalanco: "Relatório de Auxílio ao Balanço": the current
// company's products in stock count, by shelf location, with a line to write
// the counted quantity; in the conference pass with the first count beside
// it and, when asked, the system stock of the sector.
#pragma once

#include <repCustomListagem.h>

#include <QVariant>

class TqrAuxilioAoBalanco : public TqrCustomListagem {
public:
    TqrAuxilioAoBalanco();

    // The statement and columns for the sector (Null: 1001 with packing slips,
    // else 1) and the choices.
    void Preparar(const QVariant& Setor, bool ImprimirEstoque, bool SomenteDiferencas, bool Conferencia);

    // Builds, previews and frees the report.
    static void Imprimir(const QVariant& Setor, bool ImprimirEstoque, bool SomenteDiferencas, bool Conferencia);

protected:
    TQRGroup* qrgLocalizacao{};
    TQRLabel* qrlEstoqueTitulo{};
    TQRLabel* qrlEstoque{};
    TQRLabel* qrlContagemTitulo{};
    TQRLabel* qrlContagem{};
};
