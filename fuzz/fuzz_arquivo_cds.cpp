// The automatic backup of a note being typed: any bytes in place of the file
// are read as the emission screen reads it back, the whole file (frame and
// digest) and, since random bytes never pass the digest, the body alone.
#include "FuzzComum.h"

#include <DBClient.h>
#include <DataPacketFile.h>

namespace {

// Every row and nested row visited, as a screen showing them would.
void Percorrer(TClientDataSet& Cds) {
    for (Cds.First(); !Cds.Eof(); Cds.Next()) {
        for (const auto& f : Cds.Fields()) {
            if (f->DataType() == ftDataSet) {
                Percorrer(Cds.NestedDataSet(f->FieldName()));
            } else {
                (void)f->AsString();
            }
        }
    }
}

void Carregar(const TDataPacket& Pacote) {
    TClientDataSet cds;
    cds.SetData(Pacote.ToVariant());
    Percorrer(cds);
    cds.CancelUpdates();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    const QByteArray bytes = QdFuzz::Bytes(Dados, Tamanho);
    try {
        Carregar(DataPacketFile::Read(bytes));
    } catch (const Exception&) {
    }
    try {
        Carregar(DataPacketFile::ReadBody(bytes));
    } catch (const Exception&) {
    }
    return 0;
}
