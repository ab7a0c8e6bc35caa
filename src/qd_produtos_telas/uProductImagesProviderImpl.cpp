#include "uProductImagesProviderImpl.h"

#include <uAppCore.h>
#include <uAppCoreLogger.h>

#include <QByteArray>
#include <QMutexLocker>

IProductImagesProviderFactoryPtr ProductImagesProviderFactory() {
    static const IProductImagesProviderFactoryPtr fabrica = std::make_shared<TProductImagesProviderFactory>();
    return fabrica;
}

void TGetImageDataTask::Execute() {
    IImageCacheProviderPtr cache;
    if (Factory)
        Factory->CreateCacheProvider(cache);
    else
        cache = std::make_shared<TImageCacheProvider>();
    QJsonObject dados;
    cache->Load(ProductId, Index, Thumbnail, dados);
    if (dados.isEmpty() && Online) {
        if (!Factory) throw uAppCore::EValidationError(QStringLiteral("Servidor de fotos não informado"));
        IQdImagesServerClientPtr cliente;
        Factory->CreateImagesServerClient(cliente);
        cliente->GetImage(ProductId, Index, Thumbnail, Format, Width, dados);
        cache->Save(ProductId, Index, Thumbnail, dados);
    }
    SetResultJson(dados);
}

TCustomImagesProvider::~TCustomImagesProvider() {
    // The handlers below reach this object: they all run before it goes.
    FRunner.WaitAll();
}

IProductImagePtr TCustomImagesProvider::Decodificar(const QJsonObject& Resposta) {
    const QByteArray bytes = QByteArray::fromBase64(Resposta.value(QStringLiteral("data")).toString().toLatin1());
    QImage imagem;
    if (bytes.isEmpty() || !imagem.loadFromData(bytes)) return {};
    return std::make_shared<TProductImage>(Resposta.value(QStringLiteral("index")).toInt(), std::move(imagem));
}

void TCustomImagesProvider::Iniciar(const QString& ProductId, std::initializer_list<int> Indices, bool Thumbnail,
                                    int Width) {
    QList<TCustomTask*> tarefas;
    for (int indice : Indices) {
        auto* t = new TGetImageDataTask;
        t->ProductId = ProductId;
        t->Index = indice;
        t->Width = Width;
        t->Thumbnail = Thumbnail;
        t->Online = FOnline;
        t->Factory = ServicosImagensAtuais();
        t->SetOnDone(nullptr, [this](TCustomTask& Task) { TarefaConcluida(Task); });
        t->SetOnError(nullptr, [this](TCustomTask&, const Exception& E) { TarefaFalhou(E); });
        tarefas << t;
    }
    FRunner.RunAll(tarefas, true);
}

void TCustomImagesProvider::TarefaConcluida(TCustomTask& Task) {
    const QMutexLocker trava(&FLock);
    const QJsonObject resposta = Task.ResultJson();
    if (resposta.isEmpty()) return;
    const IProductImagePtr imagem = Decodificar(resposta);
    if (!imagem) {
        GetLogger()->WarnFmt(QStringLiteral("A foto %s do produto %s não pôde ser lida e foi ignorada"),
                             {QString::number(static_cast<TGetImageDataTask&>(Task).Index),
                              static_cast<TGetImageDataTask&>(Task).ProductId});
        return;
    }
    if (FOnImageLoaded) FOnImageLoaded(*this, imagem);
}

void TCustomImagesProvider::TarefaFalhou(const Exception& E) {
    if (FOnError) FOnError(*this, E);
}

void TThumbnailImagesProvider::LoadImages(const QString& ProductId, bool OnlyFirst) {
    if (OnlyFirst)
        Iniciar(ProductId, {1}, true, 165);
    else
        Iniciar(ProductId, {1, 2, 3, 4, 5, 6, 7}, true, 100);
}

void TNormalImagesProvider::LoadImages(const QString& ProductId, bool) {
    Iniciar(ProductId, {1, 2, 3, 4, 5, 6, 7}, false, 100);
}

IProductImagesProviderPtr TProductImagesProviderFactory::CreateProvider(bool Thumbnails, bool Online) {
    if (Thumbnails) return std::make_shared<TThumbnailImagesProvider>(Online);
    return std::make_shared<TNormalImagesProvider>(Online);
}
