// Unit uProductImagesProvider: what the image screens are given — the product
// as they show it and as the image server knows it — and the providers that
// fetch a product's images on worker threads and hand each decoded image to
// the screen on the user-interface thread.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

struct TProductImageData {
    QString CodProduto;   // produtos.acodproduto
    QString Descricao;
    QString Referencia;
    QString CodBarras;
    Currency PrecoVenda;
    QString Observacao;   // shown as the product's application text
    // Which local key names the product on the image server: 0 the code as
    // "sku", 1 the reference as "partNumber", 2 the barcode as "gtin14".
    int CodIdentServidorFotos = 0;
    QString ProductId;    // the server's id, empty while not linked
};

class IProductImage {
public:
    virtual ~IProductImage() = default;
    virtual const QImage& GetImage() const = 0;
    virtual int GetIndex() const = 0;  // 1 to 7
};
using IProductImagePtr = std::shared_ptr<IProductImage>;

class IProductImagesProvider;
using TImageLoadedEvent = std::function<void(IProductImagesProvider& Sender, const IProductImagePtr& Image)>;
using TImagesErrorEvent = std::function<void(IProductImagesProvider& Sender, const Exception& E)>;

// Releasing the last reference waits for the provider's tasks, processing the
// application's events meanwhile: a screen that holds it in a local variable
// gets every image and error before its load step returns.
class IProductImagesProvider {
public:
    virtual ~IProductImagesProvider() = default;
    virtual TImagesErrorEvent GetOnError() const = 0;
    virtual void SetOnError(TImagesErrorEvent Value) = 0;
    // Starts the tasks; Online false reads the cache only.
    virtual void LoadImages(const QString& ProductId, bool OnlyFirst) = 0;
    virtual TImageLoadedEvent GetOnImageLoaded() const = 0;
    virtual void SetOnImageLoaded(TImageLoadedEvent Value) = 0;
};
using IProductImagesProviderPtr = std::shared_ptr<IProductImagesProvider>;

class IProductImagesProviderFactory {
public:
    virtual ~IProductImagesProviderFactory() = default;
    // Thumbnails: the reduced pictures (165 px for the first only, else 100 px).
    virtual IProductImagesProviderPtr CreateProvider(bool Thumbnails, bool Online) = 0;
};
using IProductImagesProviderFactoryPtr = std::shared_ptr<IProductImagesProviderFactory>;

// The process-wide provider factory (created on first use).
IProductImagesProviderFactoryPtr ProductImagesProviderFactory();
