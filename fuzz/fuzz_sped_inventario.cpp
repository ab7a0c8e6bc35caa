// The SPED Fiscal block H reader: a file is read whole or refused with a
// validation error naming the line (or the record); every record handed on
// carries numbers that are numbers and a date that exists.
#include "FuzzComum.h"

#include <uAppCore.h>
#include <uSpedFileImporter.h>

#include <cmath>
#include <cstdlib>

namespace {

class TOuvinte : public ISpedOuvinte0000, public ISpedOuvinteBlocoH {
public:
    void Registro0000(TSpedFileProcessor&, const QString&) override {}
    void RegistroH001(TSpedFileProcessor&, const QString& IndMov) override {
        if (IndMov.isEmpty() || IndMov == u"1") std::abort();
    }
    void RegistroH005(TSpedFileProcessor&, const TSped_H005& R) override {
        if (!std::isfinite(R.VL_INV) || R.DT_INV.Value() == 0) std::abort();
    }
    void RegistroH010(TSpedFileProcessor&, const TSped_H010& R) override {
        if (!std::isfinite(R.QTD) || !std::isfinite(R.VL_UNIT)) std::abort();
        ++Itens;
    }
    void FimBlocoH(TSpedFileProcessor&) override {}
    int Itens = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    TOuvinte ouvinte;
    TSpedFileProcessor processador(std::make_shared<TFileReader>(QdFuzz::Arquivo(QdFuzz::Bytes(Dados, Tamanho))));
    processador.DataProcessor().SetOuvinte0000(&ouvinte);
    processador.DataProcessor().SetOuvinteBlocoH(&ouvinte);
    try {
        processador.Processar();
        if (processador.QtdeItens() != ouvinte.Itens) std::abort();
    } catch (const uAppCore::EValidationError& e) {
        if (!e.Message().contains(QStringLiteral("linha")) && !e.Message().startsWith(QStringLiteral("Erro (Registro")))
            std::abort();
    }
    return 0;
}
