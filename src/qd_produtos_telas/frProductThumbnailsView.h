// Unit frProductThumbnailsView: up to four thumbnails of one product, for the
// screens that show a product beside a list (the product search, the product
// registry). The frame's whole interface is below; the caller fills a
// TProductImageData and decides whether the server may be asked.
//
//   frame->LoadThumbnails(dados, online);  // show the product's thumbnails
//   frame->ClearThumbnails();              // no product: empty pictures
//   frame->RefreshThumbnails(dados, true); // drop the cache, ask again
//
// Online false is the offline mode: only what the local cache holds is shown
// and no request is made. The station setting
// "Miscelaneas.TipoPreVisualizacaoImagensProduto" 0 (the default) shows one
// large thumbnail (image 1 at 165 px); any other value four small ones.
#pragma once

#include "uAvisoImagens.h"
#include <uProductImagesProvider.h>

#include <Forms.h>

#include <functional>

class QFrame;
class QLabel;

class TfmeProductThumbnailsView : public TFrame {
    Q_OBJECT
public:
    explicit TfmeProductThumbnailsView(QWidget* Owner = nullptr);

    // The empty picture in the four thumbnails.
    void ClearThumbnails();
    // Loads the product's thumbnails and returns when every answer arrived
    // or failed (the window stays responsive meanwhile). A blank ProductId
    // leaves the thumbnails as they are and asks nothing.
    void LoadThumbnails(const TProductImageData& ImageData, bool Online);
    // Empties the product's cache, then loads; with a blank ProductId only the
    // notice "Não existem fotos em cache vinculadas ao produto".
    void RefreshThumbnails(const TProductImageData& ImageData, bool Online);

    // After each thumbnail that arrives.
    std::function<void()> OnThumbnailsChanged;
    // A click on thumbnail 1 to 4 (the caller opens the image dialog).
    std::function<void(int Indice)> OnThumbnailClick;

    bool SomentePrimeira() const { return FSomentePrimeira; }
    const TProductImageData& ImageData() const { return FImageData; }
    // Whether thumbnail Indice (1 to 4) holds a picture of the product.
    bool Carregada(int Indice) const { return FCarregada[Indice - 1]; }
    QString UltimoAviso() const { return FAviso.Ultimo(); }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void ImagemCarregada(const IProductImagePtr& Imagem);
    void Erro(const Exception& E);

    QLabel* imgThumbnail[4]{};
    QFrame* shpThumbnail[4]{};
    bool FCarregada[4]{};
    bool FSomentePrimeira = true;
    TProductImageData FImageData;
    TAvisoImagens FAviso;
};
