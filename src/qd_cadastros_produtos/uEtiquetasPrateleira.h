// Unit uEtiquetasPrateleira: shelf labels of five text lines for a dot-matrix
// printer. The list keeps one row per product (by reference or by code, as
// the company identifies its products) with the number of labels; printing
// repeats each product's label that many times as raw text through the
// pass-through services.
#pragma once

#include <QList>
#include <QString>

struct TEtiquetaPrateleira {
    QString Codigo, Referencia, Descricao, Localizacao;
    int Qtde = 0;
};

class TListaEtiquetasPrateleira {
public:
    explicit TListaEtiquetasPrateleira(bool PorReferencia) : FPorReferencia(PorReferencia) {}

    bool PorReferencia() const { return FPorReferencia; }
    // Whether the current company has a product of that reference or code.
    bool ProdutoExiste(const QString& Chave) const;
    // The quantity typed for a key: it replaces the row's, 0 removes the row;
    // a new key with a quantity adds its product's row (empty texts when the
    // product does not exist). False when nothing was listed (a new key with 0).
    bool Lancar(const QString& Chave, int Qtde);
    const QList<TEtiquetaPrateleira>& Itens() const { return FItens; }

private:
    bool FPorReferencia;
    QList<TEtiquetaPrateleira> FItens;
};

// One job on the process-wide Printer: reset, 10 cpi, 1/6-inch lines, then
// per label the company's name, "LOCAL : ", the reference ("REF.  : ", when
// MostrarReferencia) or the code ("CODIGO: "), the description and "FONE  : ",
// each cut to 34 characters, and an empty line. A printer error aborts the job.
void ImprimirEtiquetasPrateleira(const QList<TEtiquetaPrateleira>& Itens, bool MostrarReferencia);
