#include "uAppCoreCurl.h"

#include <mutex>

#include <curl/curl.h>

void IniciarCurl() {
    static std::once_flag uma;
    std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t ReceberCorpoCurl(char* Dados, size_t Tamanho, size_t Quantidade, void* Destino) {
    auto* destino = static_cast<TDestinoCurl*>(Destino);
    const size_t bytes = Tamanho * Quantidade;
    if (destino->Corpo->size() + qsizetype(bytes) > destino->Limite) return 0;
    destino->Corpo->append(Dados, qsizetype(bytes));
    return bytes;
}
