#include "uHttpRemoto.h"

#include <uAppCoreCurl.h>

#include <QFile>
#include <QUrl>

#include <memory>

#include <curl/curl.h>

namespace uHttpRemoto_impl {

// No answer of these services comes near this; a bigger one is not theirs.
constexpr qsizetype TamanhoMaximoResposta = 64 * 1024 * 1024;

// Failures below the HTTP layer that mean nobody answers at that address.
bool ErroDeSocket(CURLcode Codigo) {
    return Codigo == CURLE_COULDNT_CONNECT || Codigo == CURLE_COULDNT_RESOLVE_HOST || Codigo == CURLE_SEND_ERROR ||
           Codigo == CURLE_RECV_ERROR;
}

// Keeps the reason phrase of the last status line (a redirect or a
// "100 Continue" comes before the final one).
size_t LerCabecalho(char* Dados, size_t Tamanho, size_t Quantidade, void* Destino) {
    const QByteArray linha(Dados, qsizetype(Tamanho * Quantidade));
    if (linha.startsWith("HTTP/")) {
        const QList<QByteArray> partes = linha.trimmed().split(' ');
        *static_cast<QByteArray*>(Destino) = partes.mid(2).join(' ');
    }
    return Tamanho * Quantidade;
}

struct TDestinoArquivo {
    QFile* Arquivo;
};

size_t GravarArquivo(char* Dados, size_t Tamanho, size_t Quantidade, void* Destino) {
    auto* d = static_cast<TDestinoArquivo*>(Destino);
    const qint64 n = qint64(Tamanho * Quantidade);
    return d->Arquivo->write(Dados, n) == n ? size_t(n) : 0;
}

}  // namespace uHttpRemoto_impl

QByteArray CabecalhoSeguro(const QByteArray& Nome, const QString& Valor) {
    QByteArray v = Valor.toUtf8();
    v.replace('\r', "").replace('\n', "");
    return Nome + ": " + v;
}

QByteArray CodificarUrl(const QString& Valor) { return QUrl::toPercentEncoding(Valor); }

TRespostaRemota ExecutarHttp(const TPedidoRemoto& Pedido) {
    namespace I = uHttpRemoto_impl;
    IniciarCurl();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) throw EFalhaHttp(QStringLiteral("Falha ao iniciar a comunicação (curl_easy_init)"), false);
    CURL* c = curl.get();

    curl_slist* cabecalhos = nullptr;
    for (const QByteArray& h : Pedido.Cabecalhos) cabecalhos = curl_slist_append(cabecalhos, h.constData());
    cabecalhos = curl_slist_append(cabecalhos, "Expect:");  // no 100-continue round trip before a body
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> liberar(cabecalhos, &curl_slist_free_all);

    TRespostaRemota resposta;
    char erro[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, Pedido.Url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may raise plain HTTP to HTTPS, never lower HTTPS to HTTP.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, Pedido.SeguirRedirecionamentos ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos);
    if (!Pedido.UserAgent.isEmpty()) curl_easy_setopt(c, CURLOPT_USERAGENT, Pedido.UserAgent.constData());
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    const QByteArray arquivoCA = Pedido.ArquivoCA.toLocal8Bit();
    if (!arquivoCA.isEmpty()) {
        // The bundle as the file, the system's hashed folder beside it: both
        // are trusted, neither replaces the other.
        const char* pastaSistema = nullptr;
        curl_easy_getinfo(c, CURLINFO_CAPATH, &pastaSistema);
        curl_easy_setopt(c, CURLOPT_CAINFO, arquivoCA.constData());
        curl_easy_setopt(c, CURLOPT_CAPATH, pastaSistema ? pastaSistema : "/etc/ssl/certs");
    }
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, Pedido.TempoConexaoMs > 0 ? Pedido.TempoConexaoMs : 30000L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, Pedido.TempoTotalMs > 0 ? Pedido.TempoTotalMs : 120000L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // time-outs without SIGALRM: any thread may ask
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &I::LerCabecalho);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &resposta.TextoStatus);
    const QByteArray usuario = Pedido.Usuario.toUtf8();
    const QByteArray senha = Pedido.Senha.toUtf8();
    if (!usuario.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
    }

    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(nullptr, &curl_mime_free);
    const QByteArray arquivoMultipart = Pedido.ArquivoMultipart.toLocal8Bit();
    if (!arquivoMultipart.isEmpty()) {
        mime.reset(curl_mime_init(c));
        curl_mimepart* parte = curl_mime_addpart(mime.get());
        curl_mime_name(parte, "file");
        if (curl_mime_filedata(parte, arquivoMultipart.constData()) != CURLE_OK)
            throw EFalhaHttp(QStringLiteral("Não foi possível ler o arquivo %1").arg(Pedido.ArquivoMultipart), false);
        curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    } else if (Pedido.Metodo == "GET") {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else if (Pedido.EnviarCorpo) {
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, Pedido.Corpo.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(Pedido.Corpo.size()));
    } else {
        curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
    }
    if (Pedido.Metodo != "GET" && Pedido.Metodo != "POST")
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, Pedido.Metodo.constData());

    QFile arquivo(Pedido.ArquivoDestino);
    I::TDestinoArquivo destinoArquivo{&arquivo};
    TDestinoCurl destino{&resposta.Corpo, I::TamanhoMaximoResposta};
    if (!Pedido.ArquivoDestino.isEmpty()) {
        if (!arquivo.open(QIODevice::WriteOnly))
            throw EFalhaHttp(QStringLiteral("Não foi possível criar o arquivo %1").arg(Pedido.ArquivoDestino), false);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &I::GravarArquivo);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &destinoArquivo);
    } else {
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &ReceberCorpoCurl);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &destino);
    }

    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        if (arquivo.isOpen()) arquivo.remove();  // a partial document is no document
        const QString motivo = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(rc));
        throw EFalhaHttp(QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(Pedido.Metodo),
                                                        QString::fromUtf8(Pedido.Url), motivo),
                         I::ErroDeSocket(rc));
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resposta.Status);
    const char* tipo = nullptr;
    curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &tipo);
    resposta.Tipo = tipo ? QByteArray(tipo) : QByteArray();
    if (arquivo.isOpen()) {
        arquivo.close();
        if (!resposta.Sucesso()) arquivo.remove();
    }
    return resposta;
}

void AplicarConfiguracaoWebserver(TPedidoRemoto& Pedido, const IConfiguration& Config) {
    const auto tempo = [&](const QString& Chave) {
        bool ok = false;
        const int ms = Config.GetString(Chave).toInt(&ok);
        return ok && ms > 0 ? long(ms) : 30000L;
    };
    Pedido.TempoConexaoMs = tempo(QStringLiteral("webserver.request.connect_timeout"));
    // libcurl has no idle read limit: the whole exchange gets both spans.
    Pedido.TempoTotalMs = Pedido.TempoConexaoMs + tempo(QStringLiteral("webserver.request.read_timeout"));
    Pedido.UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
    Pedido.SeguirRedirecionamentos = true;
    Pedido.ArquivoCA = Config.GetString(QStringLiteral("webserver.ssl.ca_file"));
    Pedido.Cabecalhos << "Accept: application/json";
    if (Config.GetString(QStringLiteral("webserver.auth.type")) == QStringLiteral("BASIC")) {
        Pedido.Usuario = Config.GetString(QStringLiteral("webserver.auth.username"));
        Pedido.Senha = Config.GetString(QStringLiteral("webserver.auth.password"));
    }
}
