// An NF-e XML whose items are appended to the import note in memory.
#include "FuzzComum.h"

#include <DBClient.h>
#include <SysUtils.h>
#include <uDadosNota.h>
#include <uImportadorXMLNFeImp.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    TClientDataSet dados, itens, pgtos, receber, refs, dis, adicoes, seriais;
    CriarCamposNota(dados, itens, pgtos, receber, refs, dis, adicoes, seriais);
    dados.Append();
    try {
        TImportadorXMLNFeImp(itens, dis, adicoes).Importar(QdFuzz::Bytes(Dados, Tamanho));
    } catch (const Exception&) {
    }
    return 0;
}
