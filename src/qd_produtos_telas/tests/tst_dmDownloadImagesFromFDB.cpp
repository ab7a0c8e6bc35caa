#include "../../qd_produtos_regras/tests/BancoProdutos.h"
#include "../../qd_produtos/tests/ServidorFotosTeste.h"

#include <dmDownloadImagesFromFDB.h>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QImage>

namespace tst_dmDownloadImagesFromFDB_impl {

class TDownloadImageFromFDBTest : public TServidorFotosBase<TBancoProdutos> {
protected:
    TDownloadImageFromFDBTest() {
        Executar(QStringLiteral("insert into marcas (id, descricao) values (7, 'FREIOS')"));
        Executar(QStringLiteral("insert into marcas (id, descricao) values (8, 'AR/COND ..')"));
    }
};

}  // namespace tst_dmDownloadImagesFromFDB_impl

using namespace tst_dmDownloadImagesFromFDB_impl;

TEST_F(TDownloadImageFromFDBTest, StoredPhotosComeOutPageByPageIntoSafeNames) {
    const QByteArray png = [] {
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(Qt::red);
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        i.save(&buf, "PNG");
        return b;
    }();
    // 45 photos, most of one brand: pages of 20 ordered by brand alone could
    // skip or repeat rows of that brand.
    for (int i = 1; i <= 45; ++i)
        NovoProduto(QStringLiteral("%1").arg(i, 4, 10, QChar(u'0')),
                    {{QStringLiteral("marca_id"), i == 45 ? QVariant(8) : (i % 9 == 0 ? QVariant() : QVariant(7))},
                     {QStringLiteral("areferencia"), i == 44 ? QStringLiteral("../../fora") : QStringLiteral("R%1").arg(i)}});
    Executar(QStringLiteral("update produtos set gfotoproduto = :f"), {{QStringLiteral("f"), png}});
    NovoProduto(QStringLiteral("0046"));  // no photo
    TDownloadImageFromFDB extracao;
    QStringList paginas;
    extracao.OnProgresso = [&](const QString& T, int A, int Tot, bool&) {
        if (T.startsWith(QStringLiteral("Processando... Carregando")) || T == u"Processo concluído")
            paginas << QStringLiteral("%1/%2").arg(A).arg(Tot);
    };
    const QString destino = Temporaria.Arquivo(QStringLiteral("extraidas"));
    QDir().mkpath(destino);
    extracao.ExtrairImagens(destino, true, 1);
    EXPECT_EQ(paginas, (QStringList{QStringLiteral("1/3"), QStringLiteral("2/3"), QStringLiteral("3/3"), QStringLiteral("3/3")}));
    QStringList arquivos;
    QDirIterator it(destino, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) arquivos << QDir(destino).relativeFilePath(it.next());
    EXPECT_EQ(arquivos.size(), 45);
    EXPECT_TRUE(arquivos.contains(QStringLiteral("00007-FREIOS/R1.PNG")));
    EXPECT_TRUE(arquivos.contains(QStringLiteral("R9.PNG")));  // no brand: the folder itself
    EXPECT_TRUE(arquivos.contains(QStringLiteral("00008-AR_COND ../R45.PNG")));
    EXPECT_TRUE(arquivos.contains(QStringLiteral("00007-FREIOS/.._.._fora.PNG")));
    EXPECT_TRUE(QImage(destino + QStringLiteral("/00007-FREIOS/R1.PNG")).pixelColor(1, 1) == QColor(Qt::red));

    bool parou = false;
    extracao.OnProgresso = [&](const QString&, int A, int, bool& Cancelar) { Cancelar = parou = A == 2; };
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { extracao.ExtrairImagens(destino, false, 0); }),
              QStringLiteral("Operação cancelada pelo usuário"));
    EXPECT_TRUE(parou);
}

// Both companies hold product 0001, each with its own photo (red for
// company 1, blue for company 2): either company's export writes its own
// photo alone, never the other's over it.
TEST_F(TDownloadImageFromFDBTest, EachCompanyExportsItsOwnPhotos) {
    const auto png = [](Qt::GlobalColor Cor) {
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(Cor);
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        i.save(&buf, "PNG");
        return b;
    };
    const struct {
        const char* Empresa;
        Qt::GlobalColor Cor;
    } casos[] = {{"1", Qt::red}, {"2", Qt::blue}};
    for (const auto& c : casos) {
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QLatin1String(c.Empresa)}}, {});
        Executar(QStringLiteral("update produtos set gfotoproduto = :f where acodempresa = :e"),
                 {{QStringLiteral("f"), png(c.Cor)}, {QStringLiteral("e"), QLatin1String(c.Empresa)}});
    }
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        DefinirEmpresa(c.Empresa);
        const QString destino = Temporaria.Arquivo(QStringLiteral("empresa%1").arg(QLatin1String(c.Empresa)));
        QDir().mkpath(destino);
        TDownloadImageFromFDB extracao;
        extracao.ExtrairImagens(destino, false, 0);
        EXPECT_EQ(QDir(destino).entryList(QDir::Files), QStringList{QStringLiteral("0001.PNG")});
        EXPECT_EQ(QImage(destino + QStringLiteral("/0001.PNG")).pixelColor(1, 1), QColor(c.Cor));
    }
    DefinirEmpresa("1");
}
