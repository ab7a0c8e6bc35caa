// Unit uQdImagesServerClientImpl: the image-server client on one WMS client,
// and the mappers between its records and the WMS client's.
#pragma once

#include "uQdImagesServerClient.h"
#include "uWmsClientIntf.h"

#include <uAppCore.h>

class TGetProductResponseMapper {
public:
    static TGetProductResponse Map(const TWmsProduct& Produto);
};
class TCreateProductResponseMapper {
public:
    static TWmsCreateProductRequest Map(const TCreateProductRequest& Request);
};
class TUpdateProductResponseMapper {
public:
    // Every member becomes a value, so no key is left out of the update body.
    static TWmsUpdateProductRequest Map(const TUpdateProductRequest& Request);
};

class TQdImagesServerClient : public IQdImagesServerClient {
public:
    // Creates its WMS client on "server.end_point" and "server.api_key",
    // whose checks raise here; Extra adds settings such as the CA bundle.
    TQdImagesServerClient(const QString& EndPoint, const QString& ApiKey, const IConfigurationPtr& Extra = {});

    void GetImage(const QString& ProductId, int Index, bool Thumbnail, const QString& Format, int Width,
                  QJsonObject& Data) override;
    void GetProductBySku(const QString& Sku, TGetProductResponse& Response) override;
    void GetProductByPartNumber(const QString& PartNumber, TGetProductResponse& Response) override;
    void GetProductByGtin14(const QString& Gtin14, TGetProductResponse& Response) override;
    void CreateProduct(const TCreateProductRequest& Request, QString& ProductId) override;
    void UpdateProduct(const QString& ProductId, const TUpdateProductRequest& Request) override;
    void DeleteProduct(const QString& ProductId) override;
    void UploadImage(const QString& ProductId, const QString& FileName, int Index) override;
    void UploadImages(const QString& ProductId, const QStringList& Files) override;
    void DeleteImage(const QString& ProductId, int Index) override;
    void DeleteImages(const QString& ProductId) override;
    void RenameImage(const QString& ProductId, int FromIndex, int ToIndex) override;

private:
    template <class F>
    void Procurar(F&& Consulta, TGetProductResponse& Response);
    IWmsClientPtr FWms;
};
