#include "uQdImagesServerClientImpl.h"

#include "uHttpRemoto.h"
#include "uWmsClientImpl.h"

#include <QJsonValue>

namespace uQdImagesServerClientImpl_impl {

const QString MensagemWmsForaDoAr = QStringLiteral("O servidor WMS (Fotos, Separação e Conferência) está fora do ar");
const QString MensagemDadosNaoSaoLista = QStringLiteral("O servidor WMS não retornou os dados esperados (campo \"data\")");

}  // namespace uQdImagesServerClientImpl_impl

using namespace uQdImagesServerClientImpl_impl;

QString MensagemServidorFotosInacessivel() {
    return QStringLiteral(
        "Não foi possível contatar o servidor de fotos. Este provavelmente está fora do ar ou inacessível");
}

bool ServidorInacessivel(const std::exception& E) {
    if (dynamic_cast<const EFalhaHttp*>(&E)) return true;
    const auto* e = dynamic_cast<const Exception*>(&E);
    return e && e->Message() == MensagemWmsForaDoAr;
}

TGetProductResponse TGetProductResponseMapper::Map(const TWmsProduct& Produto) {
    return {Produto.id, Produto.sku, Produto.name, Produto.partNumber, Produto.gtin14};
}

TWmsCreateProductRequest TCreateProductResponseMapper::Map(const TCreateProductRequest& Request) {
    return {Request.Sku, Request.Name, Request.PartNumber, Request.Gtin14};
}

TWmsUpdateProductRequest TUpdateProductResponseMapper::Map(const TUpdateProductRequest& Request) {
    return {QVariant(Request.Sku), QVariant(Request.Name), QVariant(Request.PartNumber), QVariant(Request.Gtin14)};
}

TQdImagesServerClient::TQdImagesServerClient(const QString& EndPoint, const QString& ApiKey,
                                             const IConfigurationPtr& Extra) {
    auto config = std::make_shared<TConfiguration>();
    if (Extra) config->Merge(*Extra);
    config->SetString(QStringLiteral("server.end_point"), EndPoint);
    config->SetString(QStringLiteral("server.api_key"), ApiKey);
    FWms = std::make_shared<TWmsClient>(config);
}

void TQdImagesServerClient::GetImage(const QString& ProductId, int Index, bool Thumbnail, const QString& Format,
                                     int Width, QJsonObject& Data) {
    Data = FWms->GetProductImage(ProductId, Index, Thumbnail, Format, Width).toObject();
}

// The three look-ups share the not-found rule: an empty list, a "data" that
// is not a list and the server's 404 all mean no such product.
template <class F>
void TQdImagesServerClient::Procurar(F&& Consulta, TGetProductResponse& Response) {
    try {
        Response = TGetProductResponseMapper::Map(Consulta());
    } catch (const uAppCore::ERecNotFoundError&) {
        throw ENotFoundException(QStringLiteral("Produto não encontrado"));
    } catch (const EConvertError& e) {
        // A body that is not JSON stays an error of its own.
        if (e.Message() != MensagemDadosNaoSaoLista) throw;
        throw ENotFoundException(QStringLiteral("Produto não encontrado"));
    }
}

void TQdImagesServerClient::GetProductBySku(const QString& Sku, TGetProductResponse& Response) {
    Procurar([&] { return FWms->GetProductBySku(Sku); }, Response);
}

void TQdImagesServerClient::GetProductByPartNumber(const QString& PartNumber, TGetProductResponse& Response) {
    Procurar([&] { return FWms->GetProductByPartNumber(PartNumber); }, Response);
}

void TQdImagesServerClient::GetProductByGtin14(const QString& Gtin14, TGetProductResponse& Response) {
    Procurar([&] { return FWms->GetProductByGtin14(Gtin14); }, Response);
}

void TQdImagesServerClient::CreateProduct(const TCreateProductRequest& Request, QString& ProductId) {
    ProductId = FWms->CreateProduct(TCreateProductResponseMapper::Map(Request)).id;
}

void TQdImagesServerClient::UpdateProduct(const QString& ProductId, const TUpdateProductRequest& Request) {
    FWms->UpdateProduct(ProductId, TUpdateProductResponseMapper::Map(Request));
}

void TQdImagesServerClient::DeleteProduct(const QString& ProductId) { FWms->DeleteProduct(ProductId); }

void TQdImagesServerClient::UploadImage(const QString& ProductId, const QString& FileName, int Index) {
    FWms->UploadProductImage(ProductId, FileName, Index);
}

void TQdImagesServerClient::UploadImages(const QString& ProductId, const QStringList& Files) {
    FWms->UploadProductImages(ProductId, Files);
}

void TQdImagesServerClient::DeleteImage(const QString& ProductId, int Index) {
    FWms->DeleteProductImage(ProductId, Index);
}

void TQdImagesServerClient::DeleteImages(const QString& ProductId) { FWms->DeleteProductImages(ProductId); }

void TQdImagesServerClient::RenameImage(const QString& ProductId, int FromIndex, int ToIndex) {
    FWms->RenameProductImage(ProductId, FromIndex, ToIndex);
}
