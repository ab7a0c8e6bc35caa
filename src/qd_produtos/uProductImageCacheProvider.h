// Unit uProductImageCacheProvider: the local cache of the image server's
// answers, one small JSON file per product and image number under the
// station's temporary folder ("qdimages/<product id>/N.json" and
// "N_thumbnail.json"). No expiry: an answer is used until Clear.
#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QString>

#include <memory>

class IImageCacheProvider {
public:
    virtual ~IImageCacheProvider() = default;
    // Writes Data to the image's file; nothing when Data is empty.
    virtual void Save(const QString& ProductId, int Index, bool Thumbnail, const QJsonObject& Data) = 0;
    // Data is empty unless the file exists; a file that is not a JSON object
    // raises EReadError naming it.
    virtual void Load(const QString& ProductId, int Index, bool Thumbnail, QJsonObject& Data) = 0;
    // Deletes the plain files of the product's folder; the folder stays.
    virtual void Clear(const QString& ProductId) = 0;
};
using IImageCacheProviderPtr = std::shared_ptr<IImageCacheProvider>;

class TImageCacheProvider : public IImageCacheProvider {
public:
    void Save(const QString& ProductId, int Index, bool Thumbnail, const QJsonObject& Data) override;
    void Load(const QString& ProductId, int Index, bool Thumbnail, QJsonObject& Data) override;
    void Clear(const QString& ProductId) override;

    // The product's folder, created with its parents. The id is made a safe
    // folder name first: a server's id never reaches outside "qdimages".
    static QString PastaProduto(const QString& ProductId);
    static QString ArquivoImagem(const QString& ProductId, int Index, bool Thumbnail);
    // The content of a cache file: a JSON object, or EReadError naming the
    // file and the position where it stops making sense.
    static QJsonObject LerConteudo(const QByteArray& Conteudo, const QString& Arquivo);

private:
    QMutex FLock;
};
