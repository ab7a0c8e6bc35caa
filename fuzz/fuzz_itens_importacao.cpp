// The import note's items file: checked whole, and when every line passes
// loaded into a note in memory as items with their DI and addition.
#include "FuzzComum.h"

#include <DBClient.h>
#include <SysUtils.h>
#include <uDadosNota.h>
#include <uImportadorNFImp.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    TClientDataSet dados, itens, pgtos, receber, refs, dis, adicoes, seriais;
    CriarCamposNota(dados, itens, pgtos, receber, refs, dis, adicoes, seriais);
    dados.Append();
    try {
        auto carga = std::make_shared<TCargaItensNFImp>(itens, dis, adicoes);
        TImportadorNFImp importador(carga);
        importador.Execute(QdFuzz::Arquivo(QdFuzz::Bytes(Dados, Tamanho), QStringLiteral("itens.csv")), false);
    } catch (const Exception&) {
    }
    return 0;
}
