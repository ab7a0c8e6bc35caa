#include "../../qd_produtos/tests/ServidorFotosTeste.h"

#include <frProductThumbnailsView.h>
#include <uProductImageCacheProvider.h>

#include <dmConfig.h>
#include <uQD_Proc.h>

#include <QdFotos.h>

#include <QJsonDocument>
#include <QLabel>
#include <QPixmap>

namespace tst_frProductThumbnailsView_impl {

// The station's layout: 0 one large thumbnail, 1 four small ones.
class TMiniaturasTest : public TServidorFotosTeste {
protected:
    void Estacao(int Tipo) {
        LiberarLocalConfig();
        ArquivoConfig = Temporaria.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig,
                               QByteArray("[Miscelaneas]\r\nTipoPreVisualizacaoImagensProduto=") +
                                   QByteArray::number(Tipo) + "\r\n");
    }
    ~TMiniaturasTest() override {
        LiberarLocalConfig();
        ArquivoConfig = QString();
    }
    static TProductImageData Produto(const QString& ProductId) {
        TProductImageData d;
        d.CodProduto = QStringLiteral("000034");
        d.Descricao = QStringLiteral("ESTICADOR DA CORREIA");
        d.ProductId = ProductId;
        return d;
    }
    // Where each of the four thumbnails stands: "1" a picture, "-" empty.
    static QString Estado(const TfmeProductThumbnailsView& F) {
        QString s;
        for (int i = 1; i <= 4; ++i) s += F.Carregada(i) ? u'1' : u'-';
        return s;
    }
};

}  // namespace tst_frProductThumbnailsView_impl

using namespace tst_frProductThumbnailsView_impl;

TEST_F(TMiniaturasTest, NoProductIdShowsTheEmptyPicturesAndAsksNothing) {
    Estacao(1);
    TfmeProductThumbnailsView frame;
    frame.LoadThumbnails(Produto({}), true);
    EXPECT_EQ(Estado(frame), QStringLiteral("----"));
    EXPECT_EQ(Servidor.Conexoes(), 0);
    frame.RefreshThumbnails(Produto({}), true);
    EXPECT_EQ(frame.UltimoAviso(), QStringLiteral("Não existem fotos em cache vinculadas ao produto"));
}

TEST_F(TMiniaturasTest, FourThumbnailsFillAsTheyArriveAndTheRestStayEmpty) {
    Estacao(1);
    Servir(QStringLiteral("P1"), 1, Jpeg(QColor(0x30, 0x60, 0xC0), 300));
    Servir(QStringLiteral("P1"), 3, Jpeg(QColor(0xC0, 0x40, 0x30), 300));
    Servir(QStringLiteral("P1"), 6, Jpeg(Qt::black));  // past the fourth: not shown
    TfmeProductThumbnailsView frame;
    ASSERT_FALSE(frame.SomentePrimeira());
    int mudancas = 0;
    frame.OnThumbnailsChanged = [&] { ++mudancas; };
    frame.LoadThumbnails(Produto(QStringLiteral("P1")), true);
    EXPECT_EQ(Estado(frame), QStringLiteral("1-1-"));
    EXPECT_EQ(mudancas, 3);
    EXPECT_EQ(frame.findChild<QLabel*>(QStringLiteral("imgThumbnail1"))->pixmap().width(), 100);
    FotografarWidget(frame, QStringLiteral("fmeProductThumbnailsView_quatro"));
    frame.ClearThumbnails();
    EXPECT_EQ(Estado(frame), QStringLiteral("----"));
}

TEST_F(TMiniaturasTest, OfflineShowsWhatTheCacheHoldsWithoutARequest) {
    Estacao(0);
    TImageCacheProvider().Save(QStringLiteral("P7"), 1, true,
                               QJsonDocument::fromJson(Resposta(1, Jpeg(Qt::white, 165))).object()["data"].toObject());
    TfmeProductThumbnailsView frame;
    ASSERT_TRUE(frame.SomentePrimeira());
    frame.LoadThumbnails(Produto(QStringLiteral("P7")), false);
    EXPECT_EQ(Estado(frame), QStringLiteral("1---"));
    EXPECT_EQ(Servidor.Conexoes(), 0);
    FotografarWidget(frame, QStringLiteral("fmeProductThumbnailsView_uma"));

    // A refresh drops the cache: offline, nothing is left to show.
    frame.RefreshThumbnails(Produto(QStringLiteral("P7")), false);
    EXPECT_EQ(Estado(frame), QStringLiteral("----"));
}

TEST_F(TMiniaturasTest, AServerThatCannotBeReachedGetsItsOwnNotice) {
    Estacao(0);
    const struct {
        const char* Caso;
        bool Recusado;
        QString Aviso;
    } casos[] = {
        {"refused", true,
         QStringLiteral("Não foi possível contatar o servidor de fotos. Este provavelmente está fora do ar ou inacessível")},
        {"server error", false, QStringLiteral("Ocorreu um erro consultado a foto\r\nRota não encontrada")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        ApontarPara(c.Recusado ? QdTeste::TServidorHttp::EnderecoRecusado() : Servidor.Endereco());
        TfmeProductThumbnailsView frame;
        frame.LoadThumbnails(Produto(QStringLiteral("P404")), true);
        EXPECT_EQ(frame.UltimoAviso(), c.Aviso);
        EXPECT_EQ(Estado(frame), QStringLiteral("----"));
    }
}
