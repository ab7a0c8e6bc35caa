#include "uRestJsonClient.h"

#include <uHttpRemoto.h>

#include <SysUtils.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace uRestJsonClient_impl {

long Tempo(const IConfiguration& Config, const QString& Chave) {
    bool ok = false;
    const int ms = Config.GetString(Chave).toInt(&ok);
    return ok && ms > 0 ? long(ms) : 30000L;
}

}  // namespace uRestJsonClient_impl

QList<QPair<QString, QString>> TRestJsonServerClient::LerCabecalhos(const QString& Texto) {
    QList<QPair<QString, QString>> lista;
    for (QString item : Texto.split(u';', Qt::SkipEmptyParts)) {
        item = item.trimmed();
        if (item.size() >= 2 && item.startsWith(u'"') && item.endsWith(u'"')) item = item.mid(1, item.size() - 2);
        const qsizetype igual = item.indexOf(u'=');
        const QString nome = item.left(igual).trimmed();
        if (igual <= 0 || nome.isEmpty() || nome.contains(u':') || nome.contains(u' '))
            throw EArgumentoInvalido(
                QStringLiteral("request.custom_headers: item \"%1\" não está no formato nome=valor").arg(item));
        lista.append({nome, item.mid(igual + 1).trimmed()});
    }
    return lista;
}

TRestJsonServerClient::TRestJsonServerClient(const IConfigurationPtr& Configuration) {
    using namespace uRestJsonClient_impl;
    if (!Configuration) throw EArgumentoInvalido(QStringLiteral("pConfiguration não informado"));
    const IConfiguration& c = *Configuration;
    FEndpoint = c.GetString(ServerEndpointKey());
    if (FEndpoint.isEmpty()) throw EArgumentoInvalido(QStringLiteral("server.endpoint não informado"));
    if (FEndpoint.endsWith(u'/')) FEndpoint.chop(1);
    FArquivoCA = c.GetString(QStringLiteral("ssl.ca_file"));
    if (c.GetString(QStringLiteral("auth.type")) == QStringLiteral("BASIC")) {
        FUsuario = c.GetString(QStringLiteral("auth.username"));
        FSenha = c.GetString(QStringLiteral("auth.password"));
    }
    FTipoConteudo = c.GetStringDef(QStringLiteral("request.content_type"), QStringLiteral("application/json")).toUtf8();
    FTempoConexaoMs = Tempo(c, QStringLiteral("request.connect_timeout"));
    FTempoLeituraMs = Tempo(c, QStringLiteral("request.read_timeout"));
    if (c.GetBooleanDef(QStringLiteral("request.use_custom_headers"), false))
        for (const auto& [nome, valor] : LerCabecalhos(c.GetString(QStringLiteral("request.custom_headers"))))
            FCabecalhos << CabecalhoSeguro(nome.toUtf8(), valor);
}

QByteArray TRestJsonServerClient::BuildUrl(const QString& Path, const QString& Query) const {
    QString q = Query;
    q.replace(u';', u'&');
    return QUrl(FEndpoint + u'/' + Path + u'?' + q, QUrl::TolerantMode).toEncoded();
}

QJsonValue TRestJsonServerClient::Chamar(const QByteArray& Metodo, const QString& Path, const QString& Query,
                                         const QString* Body) {
    const int numero = ++FRequestCount;
    TPedidoRemoto pedido;
    pedido.Metodo = Metodo;
    pedido.Url = BuildUrl(Path, Query);
    // The callbacks' own errors reach the caller as they are: they are not the server's.
    if (FOnRequest) FOnRequest(numero, QString::fromUtf8(pedido.Url), Body ? *Body : QString());
    pedido.UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
    pedido.SeguirRedirecionamentos = true;
    pedido.ArquivoCA = FArquivoCA;
    pedido.Usuario = FUsuario;
    pedido.Senha = FSenha;
    pedido.TempoConexaoMs = FTempoConexaoMs;
    pedido.TempoTotalMs = FTempoConexaoMs + FTempoLeituraMs;
    pedido.Cabecalhos << "Accept: */*" << CabecalhoSeguro("Content-Type", QString::fromUtf8(FTipoConteudo))
                      << FCabecalhos;
    if (Body) {
        pedido.Corpo = Body->toUtf8();
        pedido.EnviarCorpo = true;
    }
    // Every failure of the exchange names the request: "<method> <url>: <cause>".
    // One arg() call each: a chained one would read the URL's "%3A" as a marker.
    const QString requisicao = QString::fromLatin1(Metodo) + u' ' + QString::fromUtf8(pedido.Url);
    TRespostaRemota r;
    try {
        r = ExecutarHttp(pedido);  // its transport errors already name the request
    } catch (const EFalhaHttp& e) {
        Falhar(e);
    }
    if (r.Status >= 400)
        Falhar(EInOutError(QStringLiteral("%1: HTTP/1.1 %2 %3")
                               .arg(requisicao, QString::number(r.Status), QString::fromUtf8(r.TextoStatus))));
    if (FOnResponse) FOnResponse(numero, QString::fromUtf8(r.Corpo), int(r.Status));
    if (!r.Sucesso())
        Falhar(Exception(QStringLiteral("%1: O Servidor retornou o seguinte erro: %2-%3")
                             .arg(requisicao, QString::number(r.Status), QString::fromUtf8(r.TextoStatus))));
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(r.Corpo, &erro);
    if (doc.isNull())
        Falhar(EConvertError(QStringLiteral("%1: a resposta do servidor não é um JSON válido (posição %2: %3)")
                                 .arg(requisicao, QString::number(erro.offset), erro.errorString())));
    return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
}

QJsonValue TRestJsonServerClient::Get(const QString& Path, const QString& Query) {
    return Chamar("GET", Path, Query, nullptr);
}

QJsonValue TRestJsonServerClient::Post(const QString& Path, const QString& Query, const QString& Body) {
    return Chamar("POST", Path, Query, &Body);
}

QJsonValue TRestJsonServerClient::Put(const QString& Path, const QString& Query, const QString& Body) {
    return Chamar("PUT", Path, Query, &Body);
}
