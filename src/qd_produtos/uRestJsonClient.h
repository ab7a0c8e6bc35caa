// Unit uRestJsonClient: the general client of JSON web services (the NCM
// table updater downloads through it). A failed call raises an exception whose
// message names the request ("GET <url>: <cause>"); OnError hears of it first.
// An exception raised by a callback reaches the caller unchanged.
#pragma once

#include <uAppCore.h>

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class IRestJsonServerClient;

using TRestErrorEvent = std::function<void(IRestJsonServerClient* Sender, const Exception& E)>;
using TRestRequestEvent = std::function<void(int RequestNumber, const QString& Url, const QString& Body)>;
using TRestResponseEvent = std::function<void(int RequestNumber, const QString& Text, int StatusCode)>;

class IRestJsonServerClient {
public:
    virtual ~IRestJsonServerClient() = default;
    virtual TRestErrorEvent GetOnError() const = 0;
    virtual TRestRequestEvent GetOnRequest() const = 0;
    virtual TRestResponseEvent GetOnResponse() const = 0;
    virtual void SetOnError(TRestErrorEvent Value) = 0;
    virtual void SetOnRequest(TRestRequestEvent Value) = 0;
    virtual void SetOnResponse(TRestResponseEvent Value) = 0;
    virtual QJsonValue Get(const QString& Path, const QString& Query) = 0;
    virtual QJsonValue Post(const QString& Path, const QString& Query, const QString& Body) = 0;
    virtual QJsonValue Put(const QString& Path, const QString& Query, const QString& Body) = 0;
};
using IRestJsonServerClientPtr = std::shared_ptr<IRestJsonServerClient>;

class TRestJsonServerClient : public IRestJsonServerClient {
public:
    static QString ServerEndpointKey() { return QStringLiteral("server.endpoint"); }
    static QString SslOptionsVersionKey() { return QStringLiteral("ssl.options.version"); }

    explicit TRestJsonServerClient(const IConfigurationPtr& Configuration);

    TRestErrorEvent GetOnError() const override { return FOnError; }
    TRestRequestEvent GetOnRequest() const override { return FOnRequest; }
    TRestResponseEvent GetOnResponse() const override { return FOnResponse; }
    void SetOnError(TRestErrorEvent Value) override { FOnError = std::move(Value); }
    void SetOnRequest(TRestRequestEvent Value) override { FOnRequest = std::move(Value); }
    void SetOnResponse(TRestResponseEvent Value) override { FOnResponse = std::move(Value); }
    QJsonValue Get(const QString& Path, const QString& Query) override;
    QJsonValue Post(const QString& Path, const QString& Query, const QString& Body) override;
    QJsonValue Put(const QString& Path, const QString& Query, const QString& Body) override;

    virtual QByteArray BuildUrl(const QString& Path, const QString& Query) const;
    int RequestCount() const { return FRequestCount; }

    // "name=value" items separated by ";", items possibly quoted, each a
    // header with name and value trimmed; an item without a name is refused.
    static QList<QPair<QString, QString>> LerCabecalhos(const QString& Texto);

private:
    template <class E>
    [[noreturn]] void Falhar(const E& Erro) {
        if (FOnError) FOnError(this, Erro);
        throw Erro;
    }
    QJsonValue Chamar(const QByteArray& Metodo, const QString& Path, const QString& Query, const QString* Body);

    QString FEndpoint;
    QString FArquivoCA;
    QString FUsuario, FSenha;
    QByteArray FTipoConteudo;
    QList<QByteArray> FCabecalhos;
    long FTempoConexaoMs = 30000;
    long FTempoLeituraMs = 30000;
    int FRequestCount = 0;
    TRestErrorEvent FOnError;
    TRestRequestEvent FOnRequest;
    TRestResponseEvent FOnResponse;
};
