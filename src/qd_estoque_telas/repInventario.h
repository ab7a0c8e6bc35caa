// Unit repInventario: "INVENTÁRIO DO ESTOQUE", a stored inventory of the
// current company or its stock position per sector, with quantities, unit
// values and their totals, the grand total also in words.
#pragma once

#include <repGenHeader.h>

#include <QVariant>

class TqrInventario : public TqrGenHeader {
public:
    // TipoPreco: 0 purchase, 1 sale, 2 cost.
    struct TParametros {
        int TipoPreco = 0;
        bool Alfabetica = false;
        bool DoInventario = false;
        int FornecedorId = -1;   // -1: every supplier
        QVariant TipoProduto;    // Null: every type
        int Id = -1;             // the inventory, or the sector (-1: every sector)
    };

    TqrInventario();

    // Builds the report and previews it on the station's report printer.
    static void Imprimir(int TipoPreco, bool Alfabetica, bool DoInventario, int FornecedorId,
                         const QVariant& TipoProduto, int Id);
    // What the hub hands a report: [TipoPreco, Alfabetica, DoInventario,
    // FornecedorId, TipoProduto, SetorId].
    static void Executar(const QVariant& Parametros);

    // The query and the title for Parametros; the report shows what they give.
    void Preparar(const TParametros& Parametros);

protected:
    TQRBand* qrbCabecalho{};
    TQRBand* qrbDetalhe{};
    TQRBand* qrbRodapeTipo{};
    TQRBand* qrbResumo{};
    TQRGroup* qrgTipo{};

private:
    TParametros FParametros;
    QList<TQRPrintable*> FCodigos;      // heading and detail of the code column
    QList<TQRPrintable*> FReferencias;  // and of the reference column
};
