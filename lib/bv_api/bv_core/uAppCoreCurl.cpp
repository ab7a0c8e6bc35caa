#include "uAppCoreCurl.h"

#include <memory>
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

TRespostaCurl HttpGetCurl(const TPedidoCurl& Pedido) {
    IniciarCurl();
    TRespostaCurl resposta;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        resposta.Falha = QStringLiteral("curl_easy_init failed");
        return resposta;
    }
    curl_slist* cabecalhos = nullptr;
    for (const QByteArray& linha : Pedido.Cabecalhos) cabecalhos = curl_slist_append(cabecalhos, linha.constData());
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> liberar(cabecalhos, &curl_slist_free_all);
    const QByteArray arquivoCA = Pedido.ArquivoCA.toLocal8Bit();

    char erro[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, Pedido.Url.constData());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    if (cabecalhos) curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos);
    if (!Pedido.AgenteUsuario.isEmpty()) curl_easy_setopt(c, CURLOPT_USERAGENT, Pedido.AgenteUsuario.constData());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may raise plain HTTP to HTTPS, never lower HTTPS to HTTP.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!arquivoCA.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, arquivoCA.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(Pedido.TimeOut));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(Pedido.TimeOut));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // time-outs without SIGALRM: any thread may ask
    TDestinoCurl destino{&resposta.Corpo, Pedido.Limite};
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &ReceberCorpoCurl);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &destino);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);

    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        resposta.Falha = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(rc));
        resposta.TempoEsgotado = rc == CURLE_OPERATION_TIMEDOUT;
        return resposta;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resposta.Status);
    return resposta;
}
