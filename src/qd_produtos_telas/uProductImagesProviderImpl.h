// Unit uProductImagesProviderImpl: the fetch task (cache first, server
// second), the thumbnail and full-image providers and their factory.
#pragma once

#include "uProductImagesProvider.h"
#include "uProductImagesServicesFactory.h"

#include <uTasks.h>

#include <QMutex>

class TProductImage : public IProductImage {
public:
    TProductImage(int Index, QImage Image) : FIndex(Index), FImage(std::move(Image)) {}
    const QImage& GetImage() const override { return FImage; }
    int GetIndex() const override { return FIndex; }

private:
    int FIndex;
    QImage FImage;
};

// One image of one product, on a worker thread: the cached answer, or with
// Online and nothing cached, the server's answer, then cached. The answer is
// the task's JSON result.
class TGetImageDataTask : public TCustomTask {
public:
    void Execute() override;

    QString ProductId;
    int Index = 1;
    QString Format = QStringLiteral("jpg");
    int Width = 100;
    bool Thumbnail = true;
    bool Online = false;
    IProductImagesServicesPtr Factory;  // null: the cache alone, and no server
};

class TCustomImagesProvider : public IProductImagesProvider {
public:
    explicit TCustomImagesProvider(bool Online) : FOnline(Online) {}
    ~TCustomImagesProvider() override;  // waits for its tasks (see IProductImagesProvider)

    TImagesErrorEvent GetOnError() const override { return FOnError; }
    void SetOnError(TImagesErrorEvent Value) override { FOnError = std::move(Value); }
    TImageLoadedEvent GetOnImageLoaded() const override { return FOnImageLoaded; }
    void SetOnImageLoaded(TImageLoadedEvent Value) override { FOnImageLoaded = std::move(Value); }

    // The answer's picture: Base64 "data" decoded as an image; null when it
    // does not decode (that image alone is skipped).
    static IProductImagePtr Decodificar(const QJsonObject& Resposta);

protected:
    // Hands the tasks of Indices (in order) to the provider's own runner.
    void Iniciar(const QString& ProductId, std::initializer_list<int> Indices, bool Thumbnail, int Width);

private:
    void TarefaConcluida(TCustomTask& Task);
    void TarefaFalhou(const Exception& E);

    bool FOnline;
    TImagesErrorEvent FOnError;
    TImageLoadedEvent FOnImageLoaded;
    QMutex FLock;
    TBackgroundTaskRunner FRunner;  // declared last: destroyed first
};

class TThumbnailImagesProvider : public TCustomImagesProvider {
public:
    using TCustomImagesProvider::TCustomImagesProvider;
    // OnlyFirst: image 1 at 165 px; otherwise images 1 to 7 at 100 px.
    void LoadImages(const QString& ProductId, bool OnlyFirst) override;
};

class TNormalImagesProvider : public TCustomImagesProvider {
public:
    using TCustomImagesProvider::TCustomImagesProvider;
    // Images 1 to 7, whole, whatever OnlyFirst.
    void LoadImages(const QString& ProductId, bool OnlyFirst) override;
};

class TProductImagesProviderFactory : public IProductImagesProviderFactory {
public:
    IProductImagesProviderPtr CreateProvider(bool Thumbnails, bool Online) override;
};
