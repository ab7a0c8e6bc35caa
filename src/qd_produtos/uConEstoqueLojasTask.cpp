#include "uConEstoqueLojasTask.h"

#include "uQdAppServerClient.h"

#include <uAppCore.h>
#include <uAppCoreLogger.h>

#include <Variants.h>

#include <QJsonObject>
#include <QJsonValue>

namespace uConEstoqueLojasTask_impl {

// A date the server sent as a date-time number, or null when it sent none.
QJsonValue DataLojaJson(const QVariant& Valor) {
    if (!Valor.isValid() || Valor.isNull()) return QJsonValue::Null;
    return double(VarToDateTime(Valor));
}

}  // namespace uConEstoqueLojasTask_impl

using namespace uConEstoqueLojasTask_impl;

TCarregarEstoqueLojaTask::TCarregarEstoqueLojaTask(const QString& NomeLoja, const QString& EndPoint,
                                                   const QString& ApiVersion, const QString& Usuario,
                                                   const QString& Senha, const QString& CodProduto,
                                                   const QString& TipoEstoque)
    : FNomeLoja(NomeLoja),
      FEndPoint(EndPoint),
      FApiVersion(ApiVersion),
      FUsuario(Usuario),
      FSenha(Senha),
      FCodProduto(CodProduto),
      FTipoEstoque(TipoEstoque) {}

void TCarregarEstoqueLojaTask::Execute() {
    SetResult(-1);
    QJsonObject json{{QStringLiteral("nome_empresa"), FNomeLoja}, {QStringLiteral("nestoqatual"), 0}};
    try {
        auto config = std::make_shared<TConfiguration>();
        config->SetString(QStringLiteral("server.end_point"), FEndPoint);
        config->SetString(QStringLiteral("server.api_version"), FApiVersion);
        config->SetString(QStringLiteral("webserver.auth.username"), FUsuario);
        config->SetString(QStringLiteral("webserver.auth.password"), FSenha);
        config->SetString(QStringLiteral("webserver.auth.type"), QStringLiteral("BASIC"));
        TEstoqueSimplificado estoque;
        TQdAppServerClient(config).ConsultarEstoque(FCodProduto, FTipoEstoque, estoque);
        json[QStringLiteral("nestoqatual")] = estoque.Disp;
        const QVariant preco = estoque.PrecoVendaVarejoAP;
        json[QStringLiteral("nprecovenda")] =
            preco.isValid() && !preco.isNull() && preco.canConvert<double>() ? QJsonValue(preco.toDouble())
                                                                             : QJsonValue(QJsonValue::Null);
        json[QStringLiteral("dult_atlz_preco")] = DataLojaJson(estoque.DtUltAtlzPreco);
        json[QStringLiteral("dultimacompra")] = DataLojaJson(estoque.DtUltCompra);
        SetResult(0);
    } catch (const Exception& e) {
        GetLogger()->LogException(e);
        json[QStringLiteral("cod")] = QStringLiteral("001");
        json[QStringLiteral("msg")] = QStringLiteral("Erro consultando o estoque da loja: ") + e.Message();
    }
    SetResultJson(json);
}
