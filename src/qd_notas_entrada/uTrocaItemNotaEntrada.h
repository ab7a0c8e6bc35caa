// Unit uTrocaItemNotaEntrada: the exchange of the product of items of a
// stored inbound note, without the screen: each exchanged row keeps its
// quantities and values but points to another product; stock moves from the
// old product to the new one, the new product's cost is worked out from this
// entry and the old product's from its latest remaining entry, all in the
// caller's transaction (neither committed nor rolled back here).
#pragma once

#include <uAppCore.h>
#include <dmConnection.h>

#include <QSet>
#include <QVariantMap>
#include <QString>

class TClientDataSet;
class TDataSet;
class TProdutos;

namespace TrocaItemNotaEntrada {
// Sql with its parameters in Sessao: opened (Abrir) or executed.
IConsultaPtr Consulta(IConnectionSession& Sessao, const QString& Sql, const QVariantMap& Parametros,
                      bool Abrir = true);
}  // namespace TrocaItemNotaEntrada

class TTrocaItemNotaEntrada {
public:
    TTrocaItemNotaEntrada(IConnectionSession& Sessao, int NotaId);

    // The options handed to the cost update (the note type's and the
    // average-price choice).
    TBundle Opcoes;

    // Every row of Itens whose ITEM_ID is in Trocados written with its new
    // product, each with its own stored values.
    void Gravar(TClientDataSet& Itens, const QSet<int>& Trocados);

private:
    // One exchanged item, on each side of its row's update (Nota: the stored
    // header with its type; ItemGravado: the stored row).
    void AntesGravarTroca(TDataSet& Nota, TDataSet& ItemGravado, TProdutos& Produtos, TBundle& Opcoes,
                          const QString& Novo);
    void DepoisGravarTroca(TDataSet& Nota, const QString& Anterior, TProdutos& Produtos, TBundle& Opcoes);

    IConnectionSession& FSessao;
    int FNotaId;
};
