// Unit uItensDocumento: the lines of an outbound note, for the RMA screen to
// take its product from the sale the RMA is linked to. Notes and products
// are read within the current company.
#pragma once

#include <dmConnection.h>

#include <QList>
#include <QString>

struct TItemDocumento {
    QString Codigo;      // acodproduto
    QString Descricao;   // descr_servico, as the note printed it
    QString Referencia;  // the product's reference
    QString CodBarras;   // the product's barcode
};

struct TItensDocumento {
    QString ChaveAcesso;
    QList<TItemDocumento> Itens;  // by the product's description
};

namespace uItensDocumento {

// The id of the company's note with that access key; 0 when there is none.
int NotaPorChave(const QString& ChaveAcesso, TDBContext Ctx = {});

// The note's lines of registered products with the note's key; none when the
// note is not the company's.
TItensDocumento Listar(int NotaId, TDBContext Ctx = {});

}  // namespace uItensDocumento
