#include "frProductThumbnailsView.h"

#include <uProductImagesServicesFactory.h>
#include <uQdImagesServerClient.h>

#include <Guard.h>
#include <dmConfig.h>

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace frProductThumbnailsView_impl {


// The station's layout choice; a station without its settings file shows the
// default, the single large thumbnail.
int TipoPreVisualizacaoFotos() {
    try {
        return GetLocalConfig().GetTipoPreVisualizacaoImagensProduto();
    } catch (const Exception&) {
        return 0;
    }
}

int LadoMiniaturaFrame(bool SomentePrimeira) { return SomentePrimeira ? 165 : 100; }

}  // namespace frProductThumbnailsView_impl

using namespace frProductThumbnailsView_impl;

TfmeProductThumbnailsView::TfmeProductThumbnailsView(QWidget* Owner) : TFrame(Owner) {
    setObjectName(QStringLiteral("fmeProductThumbnailsView"));
    FSomentePrimeira = TipoPreVisualizacaoFotos() == 0;
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(2, 2, 2, 2);
    grade->setSpacing(4);
    const int lado = LadoMiniaturaFrame(FSomentePrimeira);
    for (int i = 0; i < 4; ++i) {
        shpThumbnail[i] = new QFrame(this);
        shpThumbnail[i]->setObjectName(QStringLiteral("shpThumbnail%1").arg(i + 1));
        shpThumbnail[i]->setFixedSize(FSomentePrimeira ? QSize(174, 174) : QSize(lado + 8, lado + 8));
        shpThumbnail[i]->setStyleSheet(FSomentePrimeira
                                           ? QStringLiteral("#%1 { border: 1px solid rgb(116,136,173); }")
                                                 .arg(shpThumbnail[i]->objectName())
                                           : QStringLiteral("#%1 { border: 1px solid rgb(116,136,173); "
                                                            "border-radius: 6px; }")
                                                 .arg(shpThumbnail[i]->objectName()));
        auto* dentro = new QVBoxLayout(shpThumbnail[i]);
        dentro->setContentsMargins(0, 0, 0, 0);
        imgThumbnail[i] = new QLabel(shpThumbnail[i]);
        imgThumbnail[i]->setObjectName(QStringLiteral("imgThumbnail%1").arg(i + 1));
        imgThumbnail[i]->setFixedSize(lado, lado);
        imgThumbnail[i]->setAlignment(Qt::AlignCenter);
        imgThumbnail[i]->setCursor(Qt::PointingHandCursor);
        imgThumbnail[i]->installEventFilter(this);
        dentro->addWidget(imgThumbnail[i], 0, Qt::AlignCenter);
        grade->addWidget(shpThumbnail[i], i / 2, i % 2);
        // The large layout keeps only the first.
        shpThumbnail[i]->setVisible(!FSomentePrimeira || i == 0);
    }
    ClearThumbnails();
}

void TfmeProductThumbnailsView::ClearThumbnails() {
    const int lado = LadoMiniaturaFrame(FSomentePrimeira);
    for (int i = 0; i < 4; ++i) {
        imgThumbnail[i]->setPixmap(ImagemIndisponivel(lado));
        FCarregada[i] = false;
    }
}

void TfmeProductThumbnailsView::LoadThumbnails(const TProductImageData& ImageData, bool Online) {
    FImageData = ImageData;
    if (ImageData.ProductId.trimmed().isEmpty()) return;
    ClearThumbnails();
    IProductImagesProviderPtr provedor = ProductImagesProviderFactory()->CreateProvider(true, Online);
    provedor->SetOnImageLoaded([this](IProductImagesProvider&, const IProductImagePtr& Imagem) { ImagemCarregada(Imagem); });
    provedor->SetOnError([this](IProductImagesProvider&, const Exception& E) { Erro(E); });
    provedor->LoadImages(ImageData.ProductId, FSomentePrimeira);
    // Releasing the provider waits for its answers.
}

void TfmeProductThumbnailsView::RefreshThumbnails(const TProductImageData& ImageData, bool Online) {
    if (ImageData.ProductId.trimmed().isEmpty()) {
        FAviso.Mostrar(this, {}, QStringLiteral("Não existem fotos em cache vinculadas ao produto"));
        return;
    }
    const TCursorGuard ampulheta;
    IImageCacheProviderPtr cache;
    if (const IProductImagesServicesPtr servicos = ServicosImagensAtuais())
        servicos->CreateCacheProvider(cache);
    else
        cache = std::make_shared<TImageCacheProvider>();
    cache->Clear(ImageData.ProductId);
    LoadThumbnails(ImageData, Online);
}

void TfmeProductThumbnailsView::ImagemCarregada(const IProductImagePtr& Imagem) {
    const int indice = Imagem->GetIndex();
    if (indice >= 1 && indice <= 4) {
        const int lado = LadoMiniaturaFrame(FSomentePrimeira);
        imgThumbnail[indice - 1]->setPixmap(
            QPixmap::fromImage(Imagem->GetImage().scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        FCarregada[indice - 1] = true;
    }
    if (OnThumbnailsChanged) OnThumbnailsChanged();
}

void TfmeProductThumbnailsView::Erro(const Exception& E) {
    if (ServidorInacessivel(E))
        FAviso.Mostrar(this, {}, MensagemServidorFotosInacessivel());
    else
        FAviso.Mostrar(this, {}, QStringLiteral("Ocorreu um erro consultado a foto\r\n") + E.Message());
}

bool TfmeProductThumbnailsView::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(Evento)->button() == Qt::LeftButton) {
        for (int i = 0; i < 4; ++i)
            if (Objeto == imgThumbnail[i] && OnThumbnailClick) {
                Guard([&] { OnThumbnailClick(i + 1); });
                return true;
            }
    }
    return TFrame::eventFilter(Objeto, Evento);
}
