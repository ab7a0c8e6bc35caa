// Bank statements in OFX, SGML or XML: a statement is read whole or refused
// with a message naming its line and field; every item handed on has its
// amount and posting date, and the opening balance adds up.
#include "FuzzComum.h"

#include <OFXReader.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    try {
        const auto extrato = TOFXReader::Read(QdFuzz::Bytes(Dados, Tamanho));
        Currency soma;
        for (const TOFXItem& item : extrato->Items) {
            if (item.MovDate.Value() == 0) std::abort();
            soma += item.Value;
        }
        if (extrato->InitialBalance + soma != extrato->FinalBalance) std::abort();
    } catch (const EArquivoOFX& e) {
        if (!e.Message().startsWith(QStringLiteral("Linha "))) std::abort();
    }
    return 0;
}
