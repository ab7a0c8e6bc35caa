#include "uQdAppServerClient.h"

#include <uHttpRemoto.h>

#include <uAppCoreCampos.h>
#include <uAppCoreLogger.h>

#include <SysUtils.h>

#include <QJsonDocument>
#include <QJsonObject>

TQdAppServerClient::TQdAppServerClient(const IConfigurationPtr& Configuration)
    : FConfig(std::make_shared<TConfiguration>()) {
    if (Configuration) FConfig->Merge(*Configuration);
    GetLogger()->Debug(QStringLiteral("Client criado com sucesso"));
}

void TQdAppServerClient::LerResposta(const QByteArray& Corpo, TEstoqueSimplificado& Estoque) {
    const auto falhar = [](const QString& Campo) {
        return EConvertError(
            QStringLiteral("O servidor da loja enviou um valor ilegível no campo \"%1\"").arg(Campo));
    };
    const QJsonDocument doc = QJsonDocument::fromJson(Corpo);
    if (!doc.isObject()) {
        GetLogger()->Debug(QStringLiteral("O servidor não retornou os dados esperados"));
        throw Exception(QStringLiteral("O servidor não retornou os dados esperados"));
    }
    const QJsonObject json = doc.object();
    if (json.contains(QStringLiteral("data"))) {
        if (!json.value(QStringLiteral("data")).isObject()) throw falhar(QStringLiteral("data"));
        const QJsonObject dados = json.value(QStringLiteral("data")).toObject();
        const auto numero = [&](const char* Campo) {
            const QJsonValue v = dados.value(QLatin1String(Campo));
            if (v.isUndefined() || v.isNull()) return 0.0;
            if (!v.isDouble()) throw falhar(QLatin1String(Campo));
            return v.toDouble();
        };
        const auto variante = [&](const char* Campo) {
            const QJsonValue v = dados.value(QLatin1String(Campo));
            if (v.isObject() || v.isArray()) throw falhar(QLatin1String(Campo));
            return JsonParaVariant(v);
        };
        TEstoqueSimplificado lido;
        lido.PrecoVendaVarejoAP = variante("precoVendaVarejoAP");
        lido.DtUltAtlzPreco = variante("dtUltAtlzPreco");
        lido.DtUltCompra = variante("dtUltCompra");
        lido.Disp = numero("disp");
        lido.Reser = numero("reser");
        lido.Bloq = numero("bloq");
        Estoque = lido;
    }
    if (json.contains(QStringLiteral("code"))) {
        const QString codigo = json.value(QStringLiteral("code")).toVariant().toString();
        if (codigo != QStringLiteral("000")) {
            const QString msg =
                QStringLiteral("O servidor retornou a(s) seguinte(s) mensagem(ns) de erro: \r\n%1: %2")
                    .arg(codigo, json.value(QStringLiteral("msg")).toVariant().toString());
            GetLogger()->Debug(msg);
            throw Exception(msg);
        }
    }
}

void TQdAppServerClient::ConsultarEstoque(const QString& CodProduto, const QString& Tipo,
                                          TEstoqueSimplificado& Estoque) {
    const ILoggerPtr log = GetLogger();
    log->Debug(QStringLiteral("Consultando o estoque da loja"));
    if (!FConfig->Contains(QStringLiteral("server.end_point"))) {
        log->Debug(QStringLiteral("Erro: ApiEndPoint não informado"));
        throw uAppCore::EValidationError(
            QStringLiteral("Informe um endereço web válido nas configurações do sistema e tente novamente"));
    }
    QString endereco = FConfig->GetString(QStringLiteral("server.end_point"));
    if (endereco.endsWith(u'/')) endereco.chop(1);
    const QString versao = FConfig->GetStringDef(QStringLiteral("server.api_version"), QStringLiteral("v1"));
    TPedidoRemoto pedido;
    AplicarConfiguracaoWebserver(pedido, *FConfig);
    pedido.Url = endereco.toUtf8() + "/api/" + CodificarUrl(versao) + "/lojas/1/estoque/" +
                 CodificarUrl(CodProduto.toUpper()) + "?tipo=" + CodificarUrl(Tipo) +
                 "&formato=simplificado&filtros=apenasDispVenda";
    log->DebugFmt(QStringLiteral("Realizando requisição GET em: %s"), {QString::fromUtf8(pedido.Url)});
    const TRespostaRemota r = ExecutarHttp(pedido);
    log->DebugFmt(QStringLiteral("Resultado da requisição: (%d) %s"), {int(r.Status), QString::fromUtf8(r.Corpo)});
    if (!r.Sucesso()) {
        log->DebugFmt(QStringLiteral("Erro: %d-%s"), {int(r.Status), QString::fromUtf8(r.TextoStatus)});
        throw Exception(QStringLiteral("O Servidor retornou o seguinte erro: %1-%2")
                            .arg(r.Status)
                            .arg(QString::fromUtf8(r.TextoStatus)));
    }
    LerResposta(r.Corpo, Estoque);
}
