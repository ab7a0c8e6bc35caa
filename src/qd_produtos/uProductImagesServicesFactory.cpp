#include "uProductImagesServicesFactory.h"

#include "uQdImagesServerClientImpl.h"

TProductImagesServicesFactory::TProductImagesServicesFactory(const QString& EndPoint, const QString& ApiKey)
    : FEndPoint(EndPoint), FApiKey(ApiKey) {}

void TProductImagesServicesFactory::CreateCacheProvider(IImageCacheProviderPtr& Provider) {
    Provider = std::make_shared<TImageCacheProvider>();
}

void TProductImagesServicesFactory::CreateImagesServerClient(IQdImagesServerClientPtr& Client) {
    Client = std::make_shared<TQdImagesServerClient>(FEndPoint, FApiKey);
}

IProductImagesServicesPtr ServicosImagensAtuais() {
    return std::dynamic_pointer_cast<IProductImagesServices>(ProductImagesServicesFactory);
}

void RegistrarProductImagesServicesFactory() {
    CriarProductImagesServicesFactory = [](const QString& EndPoint, const QString& ApiKey) {
        return std::make_shared<TProductImagesServicesFactory>(EndPoint, ApiKey);
    };
}
