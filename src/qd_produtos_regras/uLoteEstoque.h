// Unit uLoteEstoque: the stock postings of one save, applied in the order
// every save shares. Stations do not wait inside the engine for a product's
// stock rows, so the engine never sees two saves that hold each other's rows:
// one would only give up after the whole wait. Taken in one order (product,
// company, sector), no two saves can hold the rows in a cycle; within one
// product each posting takes the product's row before its sectors' rows.
#pragma once

#include <QList>
#include <QString>

#include <functional>

class TLoteEstoque {
public:
    // Everything a line writes on its product's rows (the stock, the journal,
    // the product's own columns such as the last sale).
    using TPostagem = std::function<void()>;

    // A line of the save, in the document's order.
    void Adicionar(const QString& Produto, const QString& Empresa, int Setor, TPostagem Postagem);
    // In the current company, where TBaseProdutos posts.
    void Adicionar(const QString& Produto, int Setor, TPostagem Postagem);
    // Runs the postings by product, company and sector; the lines of one key
    // keep the document's order, so each line's stock check sees the same
    // stock as before. A failure is the one of the earliest line of the
    // document that fails, as a save in the document's order refuses.
    // Leaves the batch empty; the caller ends the transaction.
    void Aplicar();
    bool Vazio() const { return FLinhas.isEmpty(); }

    struct TChave {
        QString Produto;
        QString Empresa;
        int Setor = 0;
    };
    // The positions of Chaves in the order the postings are applied.
    static QList<qsizetype> Ordem(const QList<TChave>& Chaves);

private:
    struct TLinha {
        TChave Chave;
        TPostagem Postagem;
    };
    QList<TLinha> FLinhas;
};
