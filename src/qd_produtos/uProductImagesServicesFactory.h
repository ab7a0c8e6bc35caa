// Unit uProductImagesServicesFactory: the services the image screens and the
// fetch tasks take from the company settings — a cache provider and a client
// of the image server — on the process-wide factory the settings renew each
// time they load (ProductImagesServicesFactory, dmConfigEmpresa).
#pragma once

#include "uProductImageCacheProvider.h"
#include "uQdImagesServerClient.h"

#include <dmConfigEmpresa.h>

#include <QString>

class IProductImagesServices : public IProductImagesServicesFactory {
public:
    // A new cache provider on every call.
    virtual void CreateCacheProvider(IImageCacheProviderPtr& Provider) = 0;
    // A new client on every call; the WMS client's checks of the address and
    // the key raise here.
    virtual void CreateImagesServerClient(IQdImagesServerClientPtr& Client) = 0;
};
using IProductImagesServicesPtr = std::shared_ptr<IProductImagesServices>;

class TProductImagesServicesFactory : public IProductImagesServices {
public:
    TProductImagesServicesFactory(const QString& EndPoint, const QString& ApiKey);
    void CreateCacheProvider(IImageCacheProviderPtr& Provider) override;
    void CreateImagesServerClient(IQdImagesServerClientPtr& Client) override;

private:
    QString FEndPoint;
    QString FApiKey;
};

// The settings' current factory as image services; null before the settings
// loaded one.
IProductImagesServicesPtr ServicosImagensAtuais();

// Points the settings' constructor hook (CriarProductImagesServicesFactory) at
// TProductImagesServicesFactory; called by the start-up module.
void RegistrarProductImagesServicesFactory();
