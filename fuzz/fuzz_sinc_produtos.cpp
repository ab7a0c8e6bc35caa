// The product import file ("Sincronizar Produtos"): a client dataset's XML
// packet read whole or refused naming its line; each row either carries
// every value it writes or the message naming its line and field.
#include "FuzzComum.h"

#include <uSincProdutos.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    try {
        for (const TLinhaSinc& l : LerArquivoSinc(QdFuzz::Bytes(Dados, Tamanho))) {
            // A row without a message must hold the product's code and description.
            if (l.Erro.isEmpty() && (l.Valores.value(QStringLiteral("acodproduto")).toString().trimmed().isEmpty() ||
                                     l.Valores.value(QStringLiteral("adescricao")).toString().trimmed().isEmpty()))
                std::abort();
            if (!l.Erro.isEmpty() && !l.Erro.startsWith(QStringLiteral("Linha "))) std::abort();
        }
    } catch (const EArquivoSinc&) {
    }
    return 0;
}
