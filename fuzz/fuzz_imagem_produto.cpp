// The product images read from outside: a cached answer of the image server
// (a JSON object whose "data" is the picture in Base64) and the picture it
// carries, and a photo stored in the database converted to PNG. A file that
// is not an answer is refused naming it; a picture that does not decode is
// skipped, never a crash.
#include "FuzzComum.h"

#include <dmDownloadImagesFromFDB.h>
#include <uProductImageCacheProvider.h>
#include <uProductImagesProviderImpl.h>

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    const QByteArray corpo = QdFuzz::Bytes(Dados, Tamanho);
    try {
        TCustomImagesProvider::Decodificar(TImageCacheProvider::LerConteudo(corpo, QStringLiteral("1.json")));
    } catch (const Exception&) {
    }
    try {
        TDownloadImageFromFDB::SalvarImagem(corpo, QDir::tempPath() + QStringLiteral("/fuzz_imagem_produto.PNG"));
    } catch (const Exception&) {
    }
    return 0;
}
