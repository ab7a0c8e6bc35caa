// A supplier's NF-e (nfeProc) as the pre-entry reads it, without the
// database: whatever the bytes, the reading either fills the three record
// sets whole or refuses with a message, and a text it accepted is read to
// the same rows a second time.
#include "FuzzComum.h"

#include <SysUtils.h>
#include <uPreLanNFeEnt.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    const QByteArray xml = QdFuzz::Bytes(Dados, Tamanho);
    TPreLanNFeEnt preLan(nullptr, TDBContext{});
    const TPreLanNFeEnt::TAcessoBanco semBanco;
    try {
        preLan.LerTextoXML(xml, semBanco);
    } catch (const Exception& e) {
        if (e.Message().isEmpty()) std::abort();
        return 0;
    }
    if (!preLan.Lido() || preLan.cdsDados.RecordCount() != 1 || preLan.cdsItens.IsEmpty()) std::abort();
    const int itens = preLan.cdsItens.RecordCount();
    preLan.LerTextoXML(xml, semBanco);
    if (preLan.cdsItens.RecordCount() != itens || preLan.cdsDados.RecordCount() != 1) std::abort();
    return 0;
}
