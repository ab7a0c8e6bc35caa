#include "uWmsClientImpl.h"

#include <uHttpRemoto.h>
#include <uWmsUtils.h>

#include <uAppCoreLogger.h>

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <initializer_list>
#include <utility>

namespace uWmsClientImpl_impl {

using uAppCore::EValidationError;

const QString ForaDoAr = QStringLiteral("O servidor WMS (Fotos, Separação e Conferência) está fora do ar");
const QString ErroOperacao = QStringLiteral("Ocorreu um erro executando a operação");
const QByteArray UserAgent = "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0";

[[noreturn]] void Ilegivel(const QString& Campo) {
    throw EConvertError(QStringLiteral("O servidor WMS enviou um valor ilegível no campo \"%1\"").arg(Campo));
}

// One JSON value as text, escaped as JSON escapes it.
QByteArray ValorJson(const QJsonValue& Valor) {
    const QByteArray lista = QJsonDocument(QJsonArray{Valor}).toJson(QJsonDocument::Compact);
    return lista.mid(1, lista.size() - 2);
}

// Members in the given order (QJsonObject would sort them).
QByteArray ObjetoJson(std::initializer_list<std::pair<const char*, QByteArray>> Membros) {
    QByteArray json = "{";
    for (const auto& [nome, valor] : Membros) {
        if (valor.isNull()) continue;
        if (json.size() > 1) json += ',';
        json += '"' + QByteArray(nome) + "\":" + valor;
    }
    return json + '}';
}
QByteArray T(const QString& Texto) { return ValorJson(Texto); }
QByteArray N(double Numero) { return ValorJson(Numero); }

// A value by a dotted path ("product.sku").
QJsonValue Membro(const QJsonObject& J, const QString& Caminho) {
    QJsonValue v = J;
    for (const QString& parte : Caminho.split(u'.')) v = v.toObject().value(parte);
    return v;
}

QString Texto(const QJsonObject& J, const QString& Caminho) {
    const QJsonValue v = Membro(J, Caminho);
    if (v.isUndefined() || v.isNull()) return {};
    if (v.isString()) return v.toString();
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 17);
    Ilegivel(Caminho);
}

double Numero(const QJsonObject& J, const QString& Caminho) {
    const QJsonValue v = Membro(J, Caminho);
    if (v.isUndefined() || v.isNull()) return 0;
    if (!v.isDouble()) Ilegivel(Caminho);
    return v.toDouble();
}

TDateTime Data(const QJsonObject& J, const QString& Caminho) {
    const QString texto = Texto(J, Caminho);
    return texto.isEmpty() ? TDateTime(0) : UtcToLocal(WmsStrToDateTime(texto, Caminho));
}

// Null when the answer has null or nothing; dates converted to local time.
QVariant Opcional(const QJsonObject& J, const QString& Caminho, bool EData) {
    const QString texto = Texto(J, Caminho);
    if (texto.isEmpty()) return Null();
    return EData ? QVariant(ToQDateTime(UtcToLocal(WmsStrToDateTime(texto, Caminho)))) : QVariant(texto);
}

// The error answer {"message", "detail": text or list}, or Padrao when the
// answer carries no JSON.
QString MensagemErro(const TRespostaRemota& R, const QString& Padrao) {
    if (R.Corpo.isEmpty() || !R.Tipo.toLower().startsWith("application/json")) return Padrao;
    const QJsonDocument doc = QJsonDocument::fromJson(R.Corpo);
    if (!doc.isObject()) return Padrao;
    const QJsonObject erro = doc.object();
    QString mensagem = erro.value(QStringLiteral("message")).toString();
    const QJsonValue detalhe = erro.value(QStringLiteral("detail"));
    if (detalhe.isArray()) {
        mensagem += QStringLiteral("\n");
        for (const QJsonValue& linha : detalhe.toArray())
            mensagem += (linha.isString() ? linha.toString() : QString::fromUtf8(ValorJson(linha))) +
                        QStringLiteral("\n");
    } else if (detalhe.isString()) {
        mensagem += QStringLiteral("\n") + detalhe.toString();
    }
    return mensagem;
}

// A JSON POST's failure is typed by its status; the other verbs' are plain.
[[noreturn]] void Falhar(const TRespostaRemota& R, const QString& Padrao, bool Tipado) {
    const QString mensagem = MensagemErro(R, Padrao);
    if (Tipado) {
        switch (R.Status) {
            case 400: throw EInvalidArgument(mensagem);
            case 401:
            case 403: throw ESecurityError(mensagem);
            case 404: throw uAppCore::ERecNotFoundError(mensagem);
            case 422: throw EInvalidOperation(mensagem);
            default: break;
        }
    }
    throw Exception(mensagem);
}

QString Id(const QString& Valor) { return QString::fromLatin1(CodificarUrl(Valor)); }

}  // namespace uWmsClientImpl_impl

using namespace uWmsClientImpl_impl;

// ---- TMapper

QByteArray TMapper::ToJson(const TWmsLoginRequest& R) {
    return ObjetoJson({{"login", T(R.login)}, {"password", T(R.password)}});
}

QByteArray TMapper::ToJson(const TWmsCreateProductRequest& R) {
    return ObjetoJson({{"sku", T(R.sku)}, {"name", T(R.name)}, {"partNumber", T(R.partNumber)}, {"gtin14", T(R.gtin14)}});
}

QByteArray TMapper::ToJson(const TWmsUpdateProductRequest& R) {
    const auto v = [](const QVariant& Valor) { return Valor.isValid() ? T(Valor.toString()) : QByteArray(); };
    return ObjetoJson({{"sku", v(R.sku)}, {"name", v(R.name)}, {"partNumber", v(R.partNumber)}, {"gtin14", v(R.gtin14)}});
}

QByteArray TMapper::ToJson(const TWmsCreateOrderRequest& R) {
    QByteArray itens = "[";
    for (const TWmsCreateOrderItem& i : R.items) {
        if (itens.size() > 1) itens += ',';
        itens += ObjetoJson({{"itemNumber", N(i.itemNumber)},
                             {"productSku", T(i.productSku)},
                             {"quantity", N(i.quantity)},
                             {"stockUnit", T(i.stockUnit)}});
    }
    return ObjetoJson({{"orderNumber", T(R.orderNumber)},
                       {"orderDate", T(WmsDateTimeToStr(R.orderDate))},
                       {"customerExternalId", T(R.customerExternalId)},
                       {"customerName", T(R.customerName)},
                       {"sellerName", T(R.sellerName)},
                       {"deliveryType", T(R.deliveryType)},
                       {"items", itens + ']'}});
}

QByteArray TMapper::ToJson(const TWmsUpdateOrderRequest& R) {
    QByteArray itens = "[";
    for (const TWmsUpdateOrderItem& i : R.itemsChanges) {
        if (itens.size() > 1) itens += ',';
        itens += ObjetoJson({{"operation", T(i.operation)},
                             {"itemNumber", N(i.itemNumber)},
                             {"productSku", T(i.productSku)},
                             {"quantity", N(i.quantity)},
                             {"stockUnit", T(i.stockUnit)}});
    }
    return ObjetoJson({{"customerExternalId", T(R.customerExternalId)},
                       {"customerName", T(R.customerName)},
                       {"sellerName", T(R.sellerName)},
                       {"deliveryType", T(R.deliveryType)},
                       {"itemsChanges", itens + ']'}});
}

QByteArray TMapper::ToJson(const TWmsCreateOrderCheckingRequest& R) {
    QByteArray itens = "[";
    for (const TWmsOrderCheckingItem_& i : R.items) {
        if (itens.size() > 1) itens += ',';
        itens += ObjetoJson({{"orderItemNumber", N(i.orderItemNumber)},
                             {"productSku", T(i.productSku)},
                             {"quantity", N(i.quantity)},
                             {"stockUnit", T(i.stockUnit)},
                             {"notes", T(i.notes)}});
    }
    return ObjetoJson(
        {{"orderNumber", T(R.orderNumber)}, {"orderCheckingType", T(R.orderCheckingType)}, {"items", itens + ']'}});
}

TWmsLoginResponse TMapper::ToLoginResponse(const QJsonObject& J) {
    return {Texto(J, QStringLiteral("refreshToken")), Texto(J, QStringLiteral("token"))};
}

TWmsProduct TMapper::ToProduct(const QJsonObject& J, const QString& Prefixo) {
    TWmsProduct p;
    p.id = Texto(J, Prefixo + QStringLiteral("id"));
    p.createdAt = Data(J, Prefixo + QStringLiteral("createdAt"));
    p.updatedAt = Data(J, Prefixo + QStringLiteral("updatedAt"));
    p.sku = Texto(J, Prefixo + QStringLiteral("sku"));
    p.name = Texto(J, Prefixo + QStringLiteral("name"));
    p.partNumber = Texto(J, Prefixo + QStringLiteral("partNumber"));
    p.gtin14 = Texto(J, Prefixo + QStringLiteral("gtin14"));
    return p;
}

TWmsOrder TMapper::ToOrder(const QJsonObject& J, const QString& Prefixo) {
    TWmsOrder o;
    o.id = Texto(J, Prefixo + QStringLiteral("id"));
    o.orderNumber = Texto(J, Prefixo + QStringLiteral("orderNumber"));
    o.orderDate = Data(J, Prefixo + QStringLiteral("orderDate"));
    o.createdAt = Data(J, Prefixo + QStringLiteral("createdAt"));
    o.updatedAt = Data(J, Prefixo + QStringLiteral("updatedAt"));
    o.customerExternalId = Texto(J, Prefixo + QStringLiteral("customerExternalId"));
    o.customerName = Texto(J, Prefixo + QStringLiteral("customerName"));
    o.sellerName = Texto(J, Prefixo + QStringLiteral("sellerName"));
    if (Prefixo.isEmpty()) o.deliveryType = Texto(J, QStringLiteral("deliveryType"));
    return o;
}

TWmsOrderChecking TMapper::ToOrderChecking(const QJsonObject& J) {
    TWmsOrderChecking c;
    c.id = Texto(J, QStringLiteral("id"));
    c.createdAt = Data(J, QStringLiteral("createdAt"));
    c.updatedAt = Data(J, QStringLiteral("updatedAt"));
    c.orderCheckingType = Texto(J, QStringLiteral("orderCheckingType"));
    c.status = Texto(J, QStringLiteral("status"));
    c.startedAt = Opcional(J, QStringLiteral("startedAt"), true);
    c.startedBy = Opcional(J, QStringLiteral("startedBy"), false);
    c.canceledAt = Opcional(J, QStringLiteral("canceledAt"), true);
    c.canceledBy = Opcional(J, QStringLiteral("canceledBy"), false);
    c.cancelationReason = Opcional(J, QStringLiteral("cancelationReason"), false);
    c.finishedAt = Opcional(J, QStringLiteral("finishedAt"), true);
    const QJsonValue itens = J.value(QStringLiteral("items"));
    if (!itens.isUndefined() && !itens.isNull() && !itens.isArray()) Ilegivel(QStringLiteral("items"));
    for (const QJsonValue& v : itens.toArray()) {
        if (!v.isObject()) Ilegivel(QStringLiteral("items"));
        const QJsonObject i = v.toObject();
        TWmsOrderCheckingItem item;
        item.id = Texto(i, QStringLiteral("id"));
        item.quantity = Numero(i, QStringLiteral("quantity"));
        item.stockUnit = Texto(i, QStringLiteral("stockUnit"));
        item.checkedQuantity = Numero(i, QStringLiteral("checkedQuantity"));
        item.notes = Texto(i, QStringLiteral("notes"));
        item.product = ToProduct(i, QStringLiteral("product."));
        c.items << item;
    }
    c.order = ToOrder(J, QStringLiteral("order."));
    return c;
}

QJsonValue DadosWms(const QByteArray& Corpo, bool Lista) {
    if (Corpo.trimmed().isEmpty()) throw EConvertError(QStringLiteral("O servidor WMS respondeu sem conteúdo"));
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(Corpo, &erro);
    if (!doc.isObject())
        throw EConvertError(QStringLiteral("O servidor WMS não retornou os dados esperados (resposta não é JSON)"));
    const QJsonValue dados = doc.object().value(QStringLiteral("data"));
    if (Lista ? !dados.isArray() : !dados.isObject())
        throw EConvertError(QStringLiteral("O servidor WMS não retornou os dados esperados (campo \"data\")"));
    return dados;
}

// ---- TWmsClient

TWmsClient::TWmsClient(const IConfigurationPtr& Configuration) : FConfig(std::make_shared<TConfiguration>()) {
    if (Configuration) FConfig->Merge(*Configuration);
    const IConfigurationPtr log = std::make_shared<TConfiguration>();
    log->SetString(QStringLiteral("appender.FileAppender.FileName"), QStringLiteral("./wms.log"));
    log->SetString(QStringLiteral("level"), QStringLiteral("ALL"));
    FLog = CreateLogger(log);
    if (!FConfig->Contains(QStringLiteral("server.end_point"))) {
        FLog->Debug(QStringLiteral("Erro: ApiEndPoint não informado"));
        throw EValidationError(
            QStringLiteral("Informe um endereço web válido nas configurações do sistema e tente novamente"));
    }
    FEndPoint = FConfig->GetString(QStringLiteral("server.end_point"));
    if (FEndPoint.endsWith(u'/')) FEndPoint.chop(1);
    if (!FConfig->Contains(QStringLiteral("server.api_key")))
        throw EValidationError(
            QStringLiteral("O token de acesso (api_key), não foi informado. Verifique e tente novamente"));
    FApiKey = FConfig->GetString(QStringLiteral("server.api_key"));
    FArquivoCA = FConfig->GetString(QStringLiteral("webserver.ssl.ca_file"));
}

QByteArray TWmsClient::BuildUrl(const QString& Path, const QString& Query) const {
    QString q = Query;
    q.replace(u';', u'&');
    return FEndPoint.toUtf8() + '/' + Path.toUtf8() + '?' + q.toUtf8();
}

TRespostaRemota TWmsClient::Enviar(const QByteArray& Metodo, const QByteArray& Url, const QByteArray* Corpo,
                                   const QString& Arquivo) {
    TPedidoRemoto p;
    p.Metodo = Metodo;
    p.Url = Url;
    p.UserAgent = UserAgent;
    p.ArquivoCA = FArquivoCA;
    p.TempoConexaoMs = 3000;
    p.Cabecalhos << CabecalhoSeguro("x-api-key", FApiKey);
    if (Arquivo.isEmpty()) p.Cabecalhos << "Content-Type: application/json";
    p.ArquivoMultipart = Arquivo;
    if (Corpo) {
        p.Corpo = *Corpo;
        p.EnviarCorpo = true;
    }
    try {
        return ExecutarHttp(p);
    } catch (const EFalhaHttp& e) {
        if (e.Socket()) throw Exception(ForaDoAr);
        throw;
    }
}

QByteArray TWmsClient::DoGet(const QString& Path, const QString& Query) {
    const QByteArray url = BuildUrl(Path, Query);
    FLog->DebugFmt(QStringLiteral("Realizando requisição GET em: %s"), {QString::fromUtf8(url)});
    const TRespostaRemota r = Enviar("GET", url, nullptr);
    if (!r.Sucesso()) Falhar(r, ErroOperacao, false);
    return r.Corpo;
}

QByteArray TWmsClient::DoPost(const QString& Path, const QByteArray& Corpo, const QString& Query) {
    const QByteArray url = BuildUrl(Path, Query);
    FLog->DebugFmt(QStringLiteral("Realizando requisição POST em: %s, conteúdo: %s"),
                   {QString::fromUtf8(url), QString::fromUtf8(Corpo)});
    const TRespostaRemota r = Enviar("POST", url, &Corpo);
    if (!r.Sucesso()) Falhar(r, ErroOperacao, true);
    return r.Corpo;
}

void TWmsClient::DoPatch(const QString& Path, const QByteArray& Corpo) {
    const QByteArray url = BuildUrl(Path);
    FLog->DebugFmt(QStringLiteral("Realizando requisição PATCH em: %s, conteúdo: %s"),
                   {QString::fromUtf8(url), QString::fromUtf8(Corpo)});
    const TRespostaRemota r = Enviar("PATCH", url, &Corpo);
    if (!r.Sucesso()) Falhar(r, ErroOperacao + QStringLiteral(" PATCH"), false);
}

bool TWmsClient::DoDelete(const QString& Path) {
    const QByteArray url = BuildUrl(Path);
    FLog->DebugFmt(QStringLiteral("Realizando requisição DELETE em: %s"), {QString::fromUtf8(url)});
    try {
        const TRespostaRemota r = Enviar("DELETE", url, nullptr);
        if (!r.Sucesso()) Falhar(r, ErroOperacao, false);
        return true;
    } catch (const Exception& e) {
        FLog->DebugFmt(QStringLiteral("Erro ao executar DELETE: %s"), {e.Message()});
        throw;
    }
}

void TWmsClient::DoPostMultipart(const QString& Path, const QString& Arquivo) {
    const QByteArray url = BuildUrl(Path);
    FLog->DebugFmt(QStringLiteral("Realizando requisição Post em: %s, conteúdo: multipart/form-data"),
                   {QString::fromUtf8(url)});
    const TRespostaRemota r = Enviar("POST", url, nullptr, Arquivo);
    if (!r.Sucesso()) Falhar(r, ErroOperacao, false);
}

TWmsLoginResponse TWmsClient::Login(const TWmsLoginRequest& Request) {
    if (!FConfig->Contains(QStringLiteral("server.end_point"))) {
        FLog->Debug(QStringLiteral("Erro: ApiEndPoint não informado"));
        throw EValidationError(
            QStringLiteral("Informe um endereço web válido nas configurações do sistema e tente novamente"));
    }
    const QByteArray url = FEndPoint.toUtf8() + "/api/v1/login";
    FLog->DebugFmt(QStringLiteral("Realizando requisição POST em: %s"), {QString::fromUtf8(url)});
    const QByteArray corpo = TMapper::ToJson(Request);
    const TRespostaRemota r = Enviar("POST", url, &corpo);
    const QJsonDocument doc = QJsonDocument::fromJson(r.Corpo);
    if (!doc.isObject())
        throw Exception(QStringLiteral("O servidor de atualizações não retornou os dados esperados"));
    const QJsonObject j = doc.object();
    const int status = j.value(QStringLiteral("statusCode")).toInt();
    if (status != 0)
        throw Exception(QStringLiteral("Ocorreu um erro tentando realizar operação: \r\nCódigo: %1 \r\nMensagem: %2")
                            .arg(status)
                            .arg(j.value(QStringLiteral("message")).toString()));
    const QJsonValue dados = j.value(QStringLiteral("data"));
    if (dados.isArray() && dados.toArray().isEmpty())
        throw Exception(QStringLiteral("A lista de objetos retornou vazio"));
    return TMapper::ToLoginResponse(DadosWms(r.Corpo, false).toObject());
}

TWmsCreateProductResponse TWmsClient::CreateProduct(const TWmsCreateProductRequest& Request) {
    return TMapper::ToProduct(DadosWms(DoPost(QStringLiteral("api/v1/products"), TMapper::ToJson(Request)), false)
                                  .toObject());
}

void TWmsClient::UpdateProduct(const QString& ProductId, const TWmsUpdateProductRequest& Request) {
    DoPatch(QStringLiteral("api/v1/products/") + Id(ProductId), TMapper::ToJson(Request));
}

bool TWmsClient::DeleteProduct(const QString& ProductId) {
    return DoDelete(QStringLiteral("api/v1/products/") + Id(ProductId));
}

TWmsProduct TWmsClient::GetProduct(const QString& ProductId) {
    return TMapper::ToProduct(DadosWms(DoGet(QStringLiteral("api/v1/products/") + Id(ProductId)), false).toObject());
}

TWmsProducts TWmsClient::GetProducts() {
    TWmsProducts lista;
    for (const QJsonValue& v : DadosWms(DoGet(QStringLiteral("api/v1/products")), true).toArray())
        lista << TMapper::ToProduct(v.toObject());
    return lista;
}

TWmsProduct TWmsClient::ProdutoPorConsulta(const QString& Query) {
    const QJsonArray lista = DadosWms(DoGet(QStringLiteral("api/v1/products"), Query), true).toArray();
    if (lista.isEmpty()) throw uAppCore::ERecNotFoundError(QStringLiteral("Produto não encontrado"));
    return TMapper::ToProduct(lista.first().toObject());
}

TWmsProduct TWmsClient::GetProductBySku(const QString& Sku) { return ProdutoPorConsulta(QStringLiteral("sku=") + Id(Sku)); }

TWmsProduct TWmsClient::GetProductByPartNumber(const QString& PartNumber) {
    return ProdutoPorConsulta(QStringLiteral("partNumber=") + Id(PartNumber));
}

TWmsProduct TWmsClient::GetProductByGtin14(const QString& Gtin14) {
    return ProdutoPorConsulta(QStringLiteral("gtin14=") + Id(Gtin14));
}

QJsonValue TWmsClient::GetProductImage(const QString& ProductId, int ImageNumber, bool WithWidth,
                                       const QString& Format, int Width) {
    QString query = QStringLiteral("format=") + Id(Format);
    if (WithWidth) query += QStringLiteral("&width=%1").arg(Width);
    return DadosWms(DoGet(QStringLiteral("api/v1/products/%1/images/%2").arg(Id(ProductId)).arg(ImageNumber), query),
                    false);
}

QString TWmsClient::CreateOrder(const TWmsCreateOrderRequest& Request) {
    return Texto(DadosWms(DoPost(QStringLiteral("api/v1/orders"), TMapper::ToJson(Request)), false).toObject(),
                 QStringLiteral("id"));
}

bool TWmsClient::DeleteOrder(const QString& OrderId) { return DoDelete(QStringLiteral("api/v1/orders/") + Id(OrderId)); }

TWmsGetOrdersResponse TWmsClient::GetOrders() {
    TWmsGetOrdersResponse lista;
    for (const QJsonValue& v : DadosWms(DoGet(QStringLiteral("api/v1/orders")), true).toArray())
        lista << TMapper::ToOrder(v.toObject());
    return lista;
}

TWmsOrder TWmsClient::GetOrder(const QString& OrderId) {
    return TMapper::ToOrder(DadosWms(DoGet(QStringLiteral("api/v1/orders/") + Id(OrderId)), false).toObject());
}

TWmsOrder TWmsClient::GetOrderByNumber(const QString& OrderNumber) {
    return TMapper::ToOrder(
        DadosWms(DoGet(QStringLiteral("api/v1/orders/by-number/") + Id(OrderNumber)), false).toObject());
}

bool TWmsClient::UpdateOrder(const QString& OrderId, const TWmsUpdateOrderRequest& Request) {
    DoPatch(QStringLiteral("api/v1/orders/") + Id(OrderId), TMapper::ToJson(Request));
    return true;
}

bool TWmsClient::UpdateOrderByNumber(const QString& OrderNumber, const TWmsUpdateOrderRequest& Request) {
    DoPatch(QStringLiteral("api/v1/orders/by-number/") + Id(OrderNumber), TMapper::ToJson(Request));
    return true;
}

void TWmsClient::LockOrder(const QString& OrderId) { DoPost(QStringLiteral("api/v1/orders/%1/lock").arg(Id(OrderId)), {}); }
void TWmsClient::LockOrderByNumber(const QString& OrderNumber) {
    DoPost(QStringLiteral("api/v1/orders/by-number/%1/lock").arg(Id(OrderNumber)), {});
}
void TWmsClient::UnlockOrder(const QString& OrderId) {
    DoPost(QStringLiteral("api/v1/orders/%1/unlock").arg(Id(OrderId)), {});
}
void TWmsClient::UnlockOrderByNumber(const QString& OrderNumber) {
    DoPost(QStringLiteral("api/v1/orders/by-number/%1/unlock").arg(Id(OrderNumber)), {});
}
void TWmsClient::CancelOrder(const QString& OrderId) {
    DoPost(QStringLiteral("api/v1/orders/%1/cancel").arg(Id(OrderId)), {});
}
void TWmsClient::CancelOrderByNumber(const QString& OrderNumber) {
    DoPost(QStringLiteral("api/v1/orders/by-number/%1/cancel").arg(Id(OrderNumber)), {});
}

TWmsCreateOrderCheckingResponse TWmsClient::CreateOrderChecking(const TWmsCreateOrderCheckingRequest& Request) {
    return {Texto(DadosWms(DoPost(QStringLiteral("api/v1/order-checkings"), TMapper::ToJson(Request)), false).toObject(),
                  QStringLiteral("id"))};
}

TWmsGetOrdersCheckingsResponse TWmsClient::GetOrderCheckings(const QString& Query) {
    TWmsGetOrdersCheckingsResponse lista;
    for (const QJsonValue& v : DadosWms(DoGet(QStringLiteral("api/v1/orders-checkings"), Query), true).toArray())
        lista << TMapper::ToOrderChecking(v.toObject());
    return lista;
}

TWmsOrderChecking TWmsClient::GetOrderChecking(const QString& CheckingId) {
    return TMapper::ToOrderChecking(
        DadosWms(DoGet(QStringLiteral("api/v1/order-checkings/") + Id(CheckingId)), false).toObject());
}

void TWmsClient::StartOrderChecking(const QString& CheckingId) {
    DoPost(QStringLiteral("api/v1/order-checkings/%1/start").arg(Id(CheckingId)), {});
}
void TWmsClient::CancelOrderChecking(const QString& CheckingId, const QString&) {
    DoPost(QStringLiteral("api/v1/order-checkings/%1/cancel").arg(Id(CheckingId)), {});
}
void TWmsClient::RestartOrderChecking(const QString& CheckingId) {
    DoPost(QStringLiteral("api/v1/order-checkings/%1/restart").arg(Id(CheckingId)), {});
}
void TWmsClient::RestartOrderCheckingItem(const QString& CheckingId, const QString& ItemId) {
    DoPost(QStringLiteral("api/v1/order-checkings/%1/items/%2/restart").arg(Id(CheckingId), Id(ItemId)), {});
}
void TWmsClient::CheckOrderCheckingItem(const QString& CheckingId, const QString& ItemId, double Quantity) {
    DoPost(QStringLiteral("api/v1/order-checkings/%1/items/%2/check").arg(Id(CheckingId), Id(ItemId)), {},
           QStringLiteral("checkedQuantity=") + FloatToStr(Quantity));
}
void TWmsClient::FinishOrderChecking(const QString& CheckingId) {
    DoPost(QStringLiteral("api/v1/order-checkings/%1/finish").arg(Id(CheckingId)), {});
}

void TWmsClient::UploadProductImages(const QString& ProductId, const QStringList& Files) {
    // The server keeps seven pictures per product, numbered 1 to 7.
    for (qsizetype i = 0; i < std::min<qsizetype>(Files.size(), 7); ++i) UploadProductImage(ProductId, Files[i], int(i + 1));
}

void TWmsClient::UploadProductImage(const QString& ProductId, const QString& FileName, int ImageNumber) {
    if (!QFileInfo(FileName).isFile()) return;
    DoPostMultipart(QStringLiteral("api/v1/products/%1/images/%2").arg(Id(ProductId)).arg(ImageNumber), FileName);
}

bool TWmsClient::DeleteProductImage(const QString& ProductId, int ImageNumber) {
    return DoDelete(QStringLiteral("api/v1/products/%1/images/%2").arg(Id(ProductId)).arg(ImageNumber));
}

bool TWmsClient::DeleteProductImages(const QString& ProductId) {
    return DoDelete(QStringLiteral("api/v1/products/%1/images").arg(Id(ProductId)));
}

void TWmsClient::RenameProductImage(const QString& ProductId, int FromNumber, int ToNumber) {
    DoGet(QStringLiteral("api/v1/products/%1/images/rename/%2/%3").arg(Id(ProductId)).arg(FromNumber).arg(ToNumber));
}
