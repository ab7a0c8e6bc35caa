#include "../../qd_produtos/tests/ServidorFotosTeste.h"

#include <uProductImagesProviderImpl.h>
#include <uQdImagesServerClientImpl.h>

#include <QFileInfo>

namespace tst_uProductImagesProvider_impl {

using QdTeste::TRespostaHttp;

// What a provider delivered: "index:colour" per image, and the errors.
struct TEntregas {
    QStringList Imagens;
    QStringList Erros;
};

TEntregas Carregar(bool Miniaturas, bool Online, const QString& Produto, bool SomentePrimeira) {
    TEntregas entregas;
    {
        IProductImagesProviderPtr p = ProductImagesProviderFactory()->CreateProvider(Miniaturas, Online);
        p->SetOnImageLoaded([&](IProductImagesProvider&, const IProductImagePtr& I) {
            entregas.Imagens << QStringLiteral("%1:%2").arg(I->GetIndex()).arg(I->GetImage().pixelColor(5, 5).red() > 128
                                                                                     ? QStringLiteral("claro")
                                                                                     : QStringLiteral("escuro"));
        });
        p->SetOnError([&](IProductImagesProvider&, const Exception& E) { entregas.Erros << E.Message(); });
        p->LoadImages(Produto, SomentePrimeira);
    }  // released: every answer has arrived
    entregas.Imagens.sort();
    return entregas;
}

class TImagensProviderTest : public TServidorFotosTeste {};

}  // namespace tst_uProductImagesProvider_impl

using namespace tst_uProductImagesProvider_impl;

TEST_F(TImagensProviderTest, ThumbnailsAreAskedOnceAtTheirWidthThenServedFromTheCache) {
    Servir(QStringLiteral("P1"), 1, Jpeg(Qt::white));
    const TEntregas primeira = Carregar(true, true, QStringLiteral("P1"), true);
    EXPECT_EQ(primeira.Imagens, QStringList{QStringLiteral("1:claro")});
    EXPECT_EQ(Servidor.Resumos(), QStringList{QStringLiteral("GET /api/v1/products/P1/images/1?format=jpg&width=165")});
    EXPECT_TRUE(QFileInfo::exists(Cache(QStringLiteral("P1/1_thumbnail.json"))));

    // The seven-thumbnail load takes image 1 from the cache (the width is not
    // part of the file name) and asks the server for the other six.
    const TEntregas segunda = Carregar(true, true, QStringLiteral("P1"), false);
    EXPECT_EQ(segunda.Imagens, QStringList{QStringLiteral("1:claro")});
    EXPECT_EQ(segunda.Erros.size(), 6);  // the server has no images 2 to 7
    EXPECT_EQ(Servidor.Resumos().size(), 7);
    EXPECT_FALSE(Servidor.Resumos().contains(QStringLiteral("GET /api/v1/products/P1/images/1?format=jpg&width=100")));
}

TEST_F(TImagensProviderTest, OfflineWithAnEmptyCacheAsksNothingAndDeliversNothing) {
    Servir(QStringLiteral("P1"), 1, Jpeg(Qt::white));
    const TEntregas e = Carregar(false, false, QStringLiteral("P1"), false);
    EXPECT_TRUE(e.Imagens.isEmpty());
    EXPECT_TRUE(e.Erros.isEmpty());
    EXPECT_EQ(Servidor.Conexoes(), 0);
}

TEST_F(TImagensProviderTest, FullImagesAreAskedWithoutWidthAndAPictureThatDoesNotDecodeSkipsOnlyItself) {
    for (int i = 1; i <= 7; ++i) Servir(QStringLiteral("P2"), i, i == 4 ? QByteArray("isto não é jpeg") : Jpeg(Qt::black));
    const TEntregas e = Carregar(false, true, QStringLiteral("P2"), true);
    EXPECT_EQ(e.Imagens, (QStringList{QStringLiteral("1:escuro"), QStringLiteral("2:escuro"), QStringLiteral("3:escuro"),
                                      QStringLiteral("5:escuro"), QStringLiteral("6:escuro"), QStringLiteral("7:escuro")}));
    EXPECT_TRUE(e.Erros.isEmpty());
    EXPECT_TRUE(Servidor.Resumos().contains(QStringLiteral("GET /api/v1/products/P2/images/4?format=jpg")));
}

TEST_F(TImagensProviderTest, AnUnreachableServerIsReportedAsSuch) {
    ApontarPara(QdTeste::TServidorHttp::EnderecoRecusado());
    QStringList inacessivel;
    {
        IProductImagesProviderPtr p = ProductImagesProviderFactory()->CreateProvider(true, true);
        p->SetOnError([&](IProductImagesProvider&, const Exception& E) {
            inacessivel << (ServidorInacessivel(E) ? QStringLiteral("sim") : E.Message());
        });
        p->LoadImages(QStringLiteral("P1"), true);
    }
    EXPECT_EQ(inacessivel, QStringList{QStringLiteral("sim")});
}
