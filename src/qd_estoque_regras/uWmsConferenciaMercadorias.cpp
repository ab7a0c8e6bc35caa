#include "uWmsConferenciaMercadorias.h"

#include <uAppCore.h>
#include <uAppCoreCurl.h>
#include <uAppCoreLogger.h>

#include <SysUtils.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>

#include <initializer_list>
#include <memory>
#include <utility>

#include <curl/curl.h>

namespace uWmsConferenciaMercadorias_impl {

using uAppCore::EValidationError;

// No product answer comes near this; a bigger one is not the WMS.
constexpr qsizetype TamanhoMaximoResposta = 16 * 1024 * 1024;

struct TResposta {
    long Status = 0;
    QByteArray Corpo;
    QByteArray Tipo;  // content type
};

// A header value from the settings: a line break would let it add headers.
QByteArray SemQuebras(const QString& Texto) {
    QByteArray b = Texto.toUtf8();
    b.replace('\r', "").replace('\n', "");
    return b;
}

// Failures below the HTTP layer that mean nobody answers at that address.
bool ErroDeSocket(CURLcode Codigo) {
    return Codigo == CURLE_COULDNT_CONNECT || Codigo == CURLE_COULDNT_RESOLVE_HOST || Codigo == CURLE_SEND_ERROR ||
           Codigo == CURLE_RECV_ERROR;
}

// Metodo "GET", "POST" or "PATCH"; Corpo goes as UTF-8 JSON (not for GET).
TResposta Requisitar(const char* Metodo, const QByteArray& Url, const QString& ApiKey, const QByteArray& Corpo = {}) {
    IniciarCurl();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) throw Exception(QStringLiteral("TWmsConferenciaMercadoriasServicos: curl_easy_init failed"));
    curl_slist* cabecalhos = nullptr;
    cabecalhos = curl_slist_append(cabecalhos, "Content-Type: application/json");
    cabecalhos = curl_slist_append(cabecalhos, ("x-api-key: " + SemQuebras(ApiKey)).constData());
    cabecalhos = curl_slist_append(cabecalhos, "Expect:");  // no 100-continue round trip before a body
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> liberar(cabecalhos, &curl_slist_free_all);

    TResposta resposta;
    char erro[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, Url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 3000L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    TDestinoCurl destino{&resposta.Corpo, TamanhoMaximoResposta};
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &ReceberCorpoCurl);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &destino);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    if (qstrcmp(Metodo, "GET") == 0) {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, Metodo);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, Corpo.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(Corpo.size()));
    }

    const CURLcode rc = curl_easy_perform(c);
    if (ErroDeSocket(rc))
        throw Exception(QStringLiteral("O servidor WMS (Fotos, Separação e Conferência) está fora do ar"));
    if (rc != CURLE_OK)
        throw Exception(QStringLiteral("%1 %2: %3")
                            .arg(QLatin1String(Metodo), QString::fromUtf8(Url),
                                 QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(rc))));
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resposta.Status);
    const char* tipo = nullptr;
    curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &tipo);
    resposta.Tipo = tipo ? QByteArray(tipo) : QByteArray();
    return resposta;
}

// One JSON value as text, escaped as JSON escapes it.
QByteArray ValorJson(const QJsonValue& Valor) {
    const QByteArray lista = QJsonDocument(QJsonArray{Valor}).toJson(QJsonDocument::Compact);
    return lista.mid(1, lista.size() - 2);
}

// The server's error answer {"message", "detail": text or list}, or Padrao
// when the answer is not JSON.
QString MensagemErro(const TResposta& R, const QString& Padrao) {
    if (R.Corpo.isEmpty() || !R.Tipo.toLower().startsWith("application/json")) return Padrao;
    const QJsonDocument doc = QJsonDocument::fromJson(R.Corpo);
    if (!doc.isObject()) return Padrao;
    const QJsonObject erro = doc.object();
    QString mensagem = erro.value(QStringLiteral("message")).toString();
    const QJsonValue detalhe = erro.value(QStringLiteral("detail"));
    if (detalhe.isArray()) {
        for (const QJsonValue& linha : detalhe.toArray())
            mensagem +=
                QStringLiteral("\r\n") + (linha.isString() ? linha.toString() : QString::fromUtf8(ValorJson(linha)));
    } else if (detalhe.isString()) {
        mensagem += QStringLiteral("\r\n") + detalhe.toString();
    }
    return mensagem;
}

const QString ErroOperacao = QStringLiteral("Ocorreu um erro executando a operação");

// A JSON POST's failure is typed by its status; the other verbs' are plain.
[[noreturn]] void Falhar(const TResposta& R, const QString& Padrao, bool Tipado) {
    const QString mensagem = MensagemErro(R, Padrao);
    if (Tipado) {
        switch (R.Status) {
            case 400:
                throw EInvalidArgument(mensagem);
            case 401:
            case 403:
                throw ESecurityError(mensagem);
            case 404:
                throw uAppCore::ERecNotFoundError(mensagem);
            case 422:
                throw EInvalidOperation(mensagem);
            default:
                break;
        }
    }
    throw Exception(mensagem);
}

bool Sucesso(const TResposta& R) { return R.Status >= 200 && R.Status <= 299; }

// The answer's payload, "data".
QJsonValue Dados(const TResposta& R) { return QJsonDocument::fromJson(R.Corpo).object().value(QStringLiteral("data")); }

QString Texto(const QJsonValue& Valor) {
    return Valor.isDouble() ? QString::number(Valor.toDouble(), 'g', 17) : Valor.toString();
}

// Members in the given order (QJsonObject would sort them).
QByteArray ObjetoJson(std::initializer_list<std::pair<const char*, QString>> Membros) {
    QByteArray json = "{";
    for (const auto& [nome, valor] : Membros) {
        if (json.size() > 1) json += ',';
        json += '"' + QByteArray(nome) + "\":" + ValorJson(valor);
    }
    return json + '}';
}

}  // namespace uWmsConferenciaMercadorias_impl

TWmsConferenciaMercadoriasServicos::TWmsConferenciaMercadoriasServicos(const IConfiguration& Config) {
    using uAppCore::EValidationError;
    if (!Config.Contains(QStringLiteral("server.end_point"))) {
        GetLogger()->Debug(QStringLiteral("Erro: ApiEndPoint não informado"));
        throw EValidationError(
            QStringLiteral("Informe um endereço web válido nas configurações do sistema e tente novamente"));
    }
    FEndPoint = Config.GetString(QStringLiteral("server.end_point"));
    if (FEndPoint.endsWith(u'/')) FEndPoint.chop(1);
    if (!Config.Contains(QStringLiteral("server.api_key")))
        throw EValidationError(
            QStringLiteral("O token de acesso (api_key), não foi informado. Verifique e tente novamente"));
    FApiKey = Config.GetString(QStringLiteral("server.api_key"));
}

void TWmsConferenciaMercadoriasServicos::ObterOuCriarProduto(const QString& Codigo, const QString& Descricao,
                                                             const QString& Referencia, const QString& CodBarras,
                                                             QString& Id) {
    namespace I = uWmsConferenciaMercadorias_impl;
    const QByteArray produtos = QUrl(FEndPoint).toEncoded() + "/api/v1/products";
    Id.clear();
    try {
        const I::TResposta r = I::Requisitar("GET", produtos + "?sku=" + QUrl::toPercentEncoding(Codigo), FApiKey);
        if (!I::Sucesso(r)) I::Falhar(r, I::ErroOperacao, false);
        const QJsonValue lista = I::Dados(r);
        if (!lista.isArray() || lista.toArray().isEmpty())
            throw uAppCore::ERecNotFoundError(QStringLiteral("Produto não encontrado"));
        Id = I::Texto(lista.toArray().first().toObject().value(QStringLiteral("id")));
    } catch (const uAppCore::ERecNotFoundError&) {
    } catch (const Exception& e) {
        // A failed look-up still leaves the creation to try.
        GetLogger()->DebugFmt(QStringLiteral("Ocorreu um erro consultando produto no servidor WMS: %s"), {e.Message()});
    }
    if (!Id.trimmed().isEmpty()) return;
    try {
        const I::TResposta r = I::Requisitar(
            "POST", produtos, FApiKey,
            I::ObjetoJson({{"sku", Codigo}, {"name", Descricao}, {"partNumber", Referencia}, {"gtin14", CodBarras}}));
        if (!I::Sucesso(r)) I::Falhar(r, I::ErroOperacao, true);
        Id = I::Texto(I::Dados(r).toObject().value(QStringLiteral("id")));
    } catch (const Exception& e) {
        GetLogger()->DebugFmt(QStringLiteral("Ocorreu um erro tentando criar produto no servidor WMS: %s"),
                              {e.Message()});
        throw uAppCore::EValidationError(e.Message());
    }
}

void TWmsConferenciaMercadoriasServicos::AtualizarProduto(const QString& Id, const QString& Codigo,
                                                          const QString& Descricao, const QString& Referencia,
                                                          const QString& CodBarras) {
    namespace I = uWmsConferenciaMercadorias_impl;
    try {
        const I::TResposta r = I::Requisitar(
            "PATCH", QUrl(FEndPoint).toEncoded() + "/api/v1/products/" + QUrl::toPercentEncoding(Id), FApiKey,
            I::ObjetoJson({{"sku", Codigo}, {"name", Descricao}, {"partNumber", Referencia}, {"gtin14", CodBarras}}));
        if (!I::Sucesso(r)) I::Falhar(r, I::ErroOperacao + QStringLiteral(" PATCH"), false);
    } catch (const Exception& e) {
        GetLogger()->DebugFmt(QStringLiteral("Ocorreu um erro tentando atualizar o produto no servidor WMS: %s"),
                              {e.Message()});
        throw uAppCore::EValidationError(e.Message());
    }
}
