// Unit uImportadorXMLNFeImp: the items of an NF-e XML appended to the import
// note on the screen: product, quantities, prices, the ICMS group's values,
// IPI, II, PIS and COFINS, and of each item its first import declaration
// with that declaration's first addition. Nothing of the document's header
// is read.
#pragma once

#include <QByteArray>

class TDataSet;

class TImportadorXMLNFeImp {
public:
    // The note's items, the items' declarations and the declarations'
    // additions, nested as the emission form holds them.
    TImportadorXMLNFeImp(TDataSet& Itens, TDataSet& DIs, TDataSet& Adicoes);
    // Appends one item per det, in document order. A text that is not
    // well-formed XML, has a DOCTYPE or holds no infNFe adds nothing and
    // raises with a Portuguese message; a value that does not convert stops
    // at its item (the items before it stay) naming the item and the tag.
    void Importar(const QByteArray& Xml);

private:
    TDataSet& FItens;
    TDataSet& FDIs;
    TDataSet& FAdicoes;
};
