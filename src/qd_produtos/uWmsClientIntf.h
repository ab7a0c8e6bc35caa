// Unit uWmsClientIntf: the WMS server's records and the client interface
// (products, product images, orders, order checkings, login). Field names are
// the JSON members.
#pragma once

#include <System.h>

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

struct TWmsLoginRequest {
    QString login, password;
};
struct TWmsLoginResponse {
    QString refreshToken, token;
};

struct TWmsProduct {
    QString id;
    TDateTime createdAt = 0, updatedAt = 0;
    QString sku, name, partNumber, gtin14;
};
using TWmsCreateProductResponse = TWmsProduct;
using TWmsProducts = QList<TWmsProduct>;

struct TWmsCreateProductRequest {
    QString sku, name, partNumber, gtin14;
};
// An invalid (unassigned) variant is not sent.
struct TWmsUpdateProductRequest {
    QVariant sku, name, partNumber, gtin14;
};

struct TWmsOrder {
    QString id, orderNumber;
    TDateTime orderDate = 0, createdAt = 0, updatedAt = 0;
    QString customerExternalId, customerName, sellerName, deliveryType;
};
using TWmsGetOrdersResponse = QList<TWmsOrder>;

struct TWmsCreateOrderItem {
    int itemNumber = 0;
    QString productSku;
    double quantity = 0;
    QString stockUnit;
};
struct TWmsCreateOrderRequest {
    QString orderNumber;
    TDateTime orderDate = 0;
    QString customerExternalId, customerName, sellerName, deliveryType;
    QList<TWmsCreateOrderItem> items;
};

struct TWmsUpdateOrderItem {
    QString operation;  // "add", "update", "delete"
    int itemNumber = 0;
    QString productSku;
    double quantity = 0;
    QString stockUnit;
};
struct TWmsUpdateOrderRequest {
    QString customerExternalId, customerName, sellerName, deliveryType;
    QList<TWmsUpdateOrderItem> itemsChanges;
};

struct TWmsOrderCheckingItem_ {
    int orderItemNumber = 0;
    QString productSku;
    double quantity = 0;
    QString stockUnit, notes;
};
struct TWmsCreateOrderCheckingRequest {
    QString orderNumber, orderCheckingType;
    QList<TWmsOrderCheckingItem_> items;
};
struct TWmsCreateOrderCheckingResponse {
    QString id;
};

struct TWmsOrderCheckingItem {
    QString id;
    double quantity = 0;
    QString stockUnit;
    double checkedQuantity = 0;
    QString notes;
    TWmsProduct product;
};
struct TWmsOrderChecking {
    QString id;
    TDateTime createdAt = 0, updatedAt = 0;
    QString orderCheckingType, status;
    // Null when the answer has null or nothing.
    QVariant startedAt, startedBy, canceledAt, canceledBy, cancelationReason, finishedAt;
    QList<TWmsOrderCheckingItem> items;
    TWmsOrder order;  // deliveryType stays empty
};
using TWmsGetOrdersCheckingsResponse = QList<TWmsOrderChecking>;

class IWmsClient {
public:
    virtual ~IWmsClient() = default;
    virtual TWmsLoginResponse Login(const TWmsLoginRequest& Request) = 0;
    virtual TWmsCreateProductResponse CreateProduct(const TWmsCreateProductRequest& Request) = 0;
    virtual void UpdateProduct(const QString& ProductId, const TWmsUpdateProductRequest& Request) = 0;
    virtual bool DeleteProduct(const QString& ProductId) = 0;
    virtual TWmsProduct GetProduct(const QString& ProductId) = 0;
    virtual TWmsProducts GetProducts() = 0;
    virtual TWmsProduct GetProductBySku(const QString& Sku) = 0;
    virtual TWmsProduct GetProductByPartNumber(const QString& PartNumber) = 0;
    virtual TWmsProduct GetProductByGtin14(const QString& Gtin14) = 0;
    virtual QJsonValue GetProductImage(const QString& ProductId, int ImageNumber, bool WithWidth,
                                       const QString& Format, int Width) = 0;
    virtual QString CreateOrder(const TWmsCreateOrderRequest& Request) = 0;
    virtual bool DeleteOrder(const QString& OrderId) = 0;
    virtual TWmsGetOrdersResponse GetOrders() = 0;
    virtual TWmsOrder GetOrder(const QString& OrderId) = 0;
    virtual TWmsOrder GetOrderByNumber(const QString& OrderNumber) = 0;
    virtual bool UpdateOrder(const QString& OrderId, const TWmsUpdateOrderRequest& Request) = 0;
    virtual bool UpdateOrderByNumber(const QString& OrderNumber, const TWmsUpdateOrderRequest& Request) = 0;
    virtual void LockOrder(const QString& OrderId) = 0;
    virtual void LockOrderByNumber(const QString& OrderNumber) = 0;
    virtual void UnlockOrder(const QString& OrderId) = 0;
    virtual void UnlockOrderByNumber(const QString& OrderNumber) = 0;
    virtual void CancelOrder(const QString& OrderId) = 0;
    virtual void CancelOrderByNumber(const QString& OrderNumber) = 0;
    virtual TWmsCreateOrderCheckingResponse CreateOrderChecking(const TWmsCreateOrderCheckingRequest& Request) = 0;
    virtual TWmsGetOrdersCheckingsResponse GetOrderCheckings(const QString& Query) = 0;
    virtual TWmsOrderChecking GetOrderChecking(const QString& CheckingId) = 0;
    virtual void StartOrderChecking(const QString& CheckingId) = 0;
    // Motivo is not carried: the server takes no reason on this path.
    virtual void CancelOrderChecking(const QString& CheckingId, const QString& Motivo) = 0;
    virtual void RestartOrderChecking(const QString& CheckingId) = 0;
    virtual void RestartOrderCheckingItem(const QString& CheckingId, const QString& ItemId) = 0;
    virtual void CheckOrderCheckingItem(const QString& CheckingId, const QString& ItemId, double Quantity) = 0;
    virtual void FinishOrderChecking(const QString& CheckingId) = 0;
    virtual void UploadProductImages(const QString& ProductId, const QStringList& Files) = 0;
    virtual void UploadProductImage(const QString& ProductId, const QString& FileName, int ImageNumber) = 0;
    virtual bool DeleteProductImage(const QString& ProductId, int ImageNumber) = 0;
    virtual bool DeleteProductImages(const QString& ProductId) = 0;
    virtual void RenameProductImage(const QString& ProductId, int FromNumber, int ToNumber) = 0;
};
using IWmsClientPtr = std::shared_ptr<IWmsClient>;
