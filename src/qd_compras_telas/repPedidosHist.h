// Unit repPedidosHist: "HISTÓRICO DO PEDIDO": the history lines of one order
// (any kind: its number and kind letter), oldest first, with who wrote them.
#pragma once

#include <repCustomListagem.h>

#include <QVariant>

class TqrPedidosHist : public TqrCustomListagem {
public:
    TqrPedidosHist();

    // The order of that number and kind, of the current company.
    void DefinirPedido(int Numero, const QString& Tipo);
    // Previews it and frees the report.
    static void Imprimir(int Numero, const QString& Tipo);
    // The hub's executor: Parametros is [Numero, Tipo].
    static void Executar(const QVariant& Parametros);
    // What a history line's status reads as; a quotation's "P" is "Finalizado",
    // a code outside the list reads nothing.
    static QString TextoStatus(const QString& Status, const QString& TipoPedido);
};
