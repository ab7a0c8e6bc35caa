// Variants streamed into a bundle (Base64 of the Delphi type code and value)
// and the bundle's own text form: both come back from files a user can edit.
// The first byte chooses the reader.
#include "FuzzComum.h"

#include <Classes.h>
#include <SysUtils.h>
#include <uAppCore.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    if (Tamanho == 0) return 0;
    const QByteArray resto = QdFuzz::Bytes(Dados + 1, Tamanho - 1);
    try {
        if (Dados[0] % 2 == 0) {
            const QVariant v = TVarSerialization::Deserialize(resto);
            // What was read must be writable again.
            TVarSerialization::Serialize(v);
        } else {
            TBundle bundle;
            TMemoryStream s(resto);
            bundle.LoadFromStream(s);
            for (int i = 0; i < bundle.Count(); ++i) bundle.GetVariant(bundle.KeyAt(i));
            TMemoryStream saida;
            bundle.SaveToStream(saida);
        }
    } catch (const Exception&) {
    }
    return 0;
}
