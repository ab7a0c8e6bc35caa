// Unit uQdImagesServerClient: the image server's products and images, a thin
// typed layer over the WMS client (the same remote service).
#pragma once

#include <System.h>

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

struct TCreateProductRequest {
    QString Sku, Name, PartNumber, Gtin14;
};
struct TUpdateProductRequest {
    QString Sku, Name, PartNumber, Gtin14;
};
struct TGetProductResponse {
    QString Id, Sku, Name, PartNumber, Gtin14;
};

// A product look-up that found nothing: "Produto não encontrado".
QD_DECLARE_EXCEPTION(ENotFoundException, Exception)

// True for the failures that mean the server cannot be reached (refused,
// unreachable, a time-out), which the screens tell apart from the server's
// own errors.
bool ServidorInacessivel(const std::exception& E);
// "Não foi possível contatar o servidor de fotos...": what the screens say then.
QString MensagemServidorFotosInacessivel();

class IQdImagesServerClient {
public:
    virtual ~IQdImagesServerClient() = default;
    // The object under the answer's "data" (its "data" the picture in Base64,
    // "index" the image number); Width is sent only for a thumbnail.
    virtual void GetImage(const QString& ProductId, int Index, bool Thumbnail, const QString& Format, int Width,
                          QJsonObject& Data) = 0;
    virtual void GetProductBySku(const QString& Sku, TGetProductResponse& Response) = 0;
    virtual void GetProductByPartNumber(const QString& PartNumber, TGetProductResponse& Response) = 0;
    virtual void GetProductByGtin14(const QString& Gtin14, TGetProductResponse& Response) = 0;
    virtual void CreateProduct(const TCreateProductRequest& Request, QString& ProductId) = 0;
    // All four members are sent, empty texts included.
    virtual void UpdateProduct(const QString& ProductId, const TUpdateProductRequest& Request) = 0;
    virtual void DeleteProduct(const QString& ProductId) = 0;
    // Nothing is sent for a file that does not exist.
    virtual void UploadImage(const QString& ProductId, const QString& FileName, int Index) = 0;
    // The first seven entries, entry k as image k + 1; missing files skipped
    // without shifting the numbers.
    virtual void UploadImages(const QString& ProductId, const QStringList& Files) = 0;
    virtual void DeleteImage(const QString& ProductId, int Index) = 0;
    virtual void DeleteImages(const QString& ProductId) = 0;
    virtual void RenameImage(const QString& ProductId, int FromIndex, int ToIndex) = 0;
};
using IQdImagesServerClientPtr = std::shared_ptr<IQdImagesServerClient>;
