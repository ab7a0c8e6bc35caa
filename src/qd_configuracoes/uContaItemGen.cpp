#include "uContaItemGen.h"

void TContaItemGen::Assign(const TContaItemGen& Source) {
    TipoDoc = Source.TipoDoc;
    CodCategoria = Source.CodCategoria;
    CodBanco = Source.CodBanco;
    DataEmissao = Source.DataEmissao;
    DataVencimento = Source.DataVencimento;
    Valor = Source.Valor;
}
