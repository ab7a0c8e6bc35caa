// Unit uWmsClientImpl: the WMS client over HTTP, its JSON mapper and the
// client's own log (".\wms.log").
#pragma once

#include <uWmsClientIntf.h>

#include <uAppCore.h>

#include <QJsonObject>

struct TRespostaRemota;

// Records to JSON for the requests and JSON back to records. A reader refuses
// what it cannot read whole with a message naming the member.
class TMapper {
public:
    static QByteArray ToJson(const TWmsLoginRequest& R);
    static QByteArray ToJson(const TWmsCreateProductRequest& R);
    static QByteArray ToJson(const TWmsUpdateProductRequest& R);
    static QByteArray ToJson(const TWmsCreateOrderRequest& R);
    static QByteArray ToJson(const TWmsUpdateOrderRequest& R);
    static QByteArray ToJson(const TWmsCreateOrderCheckingRequest& R);
    static TWmsLoginResponse ToLoginResponse(const QJsonObject& J);
    static TWmsProduct ToProduct(const QJsonObject& J, const QString& Prefixo = {});
    static TWmsOrder ToOrder(const QJsonObject& J, const QString& Prefixo = {});
    static TWmsOrderChecking ToOrderChecking(const QJsonObject& J);
};

// The answer's "data": an object or a list as asked; an answer without a
// body, that is not JSON or has no "data" raises EConvertError.
QJsonValue DadosWms(const QByteArray& Corpo, bool Lista);

class TWmsClient : public IWmsClient {
public:
    explicit TWmsClient(const IConfigurationPtr& Configuration);

    QByteArray BuildUrl(const QString& Path, const QString& Query = {}) const;

    TWmsLoginResponse Login(const TWmsLoginRequest& Request) override;
    TWmsCreateProductResponse CreateProduct(const TWmsCreateProductRequest& Request) override;
    void UpdateProduct(const QString& ProductId, const TWmsUpdateProductRequest& Request) override;
    bool DeleteProduct(const QString& ProductId) override;
    TWmsProduct GetProduct(const QString& ProductId) override;
    TWmsProducts GetProducts() override;
    TWmsProduct GetProductBySku(const QString& Sku) override;
    TWmsProduct GetProductByPartNumber(const QString& PartNumber) override;
    TWmsProduct GetProductByGtin14(const QString& Gtin14) override;
    QJsonValue GetProductImage(const QString& ProductId, int ImageNumber, bool WithWidth, const QString& Format,
                               int Width) override;
    QString CreateOrder(const TWmsCreateOrderRequest& Request) override;
    bool DeleteOrder(const QString& OrderId) override;
    TWmsGetOrdersResponse GetOrders() override;
    TWmsOrder GetOrder(const QString& OrderId) override;
    TWmsOrder GetOrderByNumber(const QString& OrderNumber) override;
    bool UpdateOrder(const QString& OrderId, const TWmsUpdateOrderRequest& Request) override;
    bool UpdateOrderByNumber(const QString& OrderNumber, const TWmsUpdateOrderRequest& Request) override;
    void LockOrder(const QString& OrderId) override;
    void LockOrderByNumber(const QString& OrderNumber) override;
    void UnlockOrder(const QString& OrderId) override;
    void UnlockOrderByNumber(const QString& OrderNumber) override;
    void CancelOrder(const QString& OrderId) override;
    void CancelOrderByNumber(const QString& OrderNumber) override;
    TWmsCreateOrderCheckingResponse CreateOrderChecking(const TWmsCreateOrderCheckingRequest& Request) override;
    TWmsGetOrdersCheckingsResponse GetOrderCheckings(const QString& Query) override;
    TWmsOrderChecking GetOrderChecking(const QString& CheckingId) override;
    void StartOrderChecking(const QString& CheckingId) override;
    void CancelOrderChecking(const QString& CheckingId, const QString& Motivo) override;
    void RestartOrderChecking(const QString& CheckingId) override;
    void RestartOrderCheckingItem(const QString& CheckingId, const QString& ItemId) override;
    void CheckOrderCheckingItem(const QString& CheckingId, const QString& ItemId, double Quantity) override;
    void FinishOrderChecking(const QString& CheckingId) override;
    void UploadProductImages(const QString& ProductId, const QStringList& Files) override;
    void UploadProductImage(const QString& ProductId, const QString& FileName, int ImageNumber) override;
    bool DeleteProductImage(const QString& ProductId, int ImageNumber) override;
    bool DeleteProductImages(const QString& ProductId) override;
    void RenameProductImage(const QString& ProductId, int FromNumber, int ToNumber) override;

private:
    TRespostaRemota Enviar(const QByteArray& Metodo, const QByteArray& Url, const QByteArray* Corpo,
                           const QString& Arquivo = {});
    QByteArray DoGet(const QString& Path, const QString& Query = {});
    QByteArray DoPost(const QString& Path, const QByteArray& Corpo, const QString& Query = {});
    void DoPatch(const QString& Path, const QByteArray& Corpo);
    bool DoDelete(const QString& Path);
    void DoPostMultipart(const QString& Path, const QString& Arquivo);
    TWmsProduct ProdutoPorConsulta(const QString& Query);

    IConfigurationPtr FConfig;
    ILoggerPtr FLog;
    QString FEndPoint;
    QString FApiKey;
    QString FArquivoCA;
};
