/*
 * Checks how product images are kept on disk, how the images server's client reads answers and
 * sends requests, and how temporary file names are formed. The cache tests write real files under
 * a temporary folder and look at the names, contents and folders that result. The client tests
 * talk to a local test server: they queue answers first, call the client, then compare the
 * requests the server recorded. Answers are used up in the order they were queued, so the order of
 * the client calls in a test matters.
 */
#include "ServidorFotosTeste.h"

#include <uProductImageCacheProvider.h>
#include <uQDImageViewUtils.h>
#include <uQdImagesServerClientImpl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <functional>

namespace tst_uProductImages_impl {

using QdTeste::TRespostaHttp;

// Adds nothing to its base, which supplies the server, the temporary folder and the helpers. It
// only gives these tests a suite name of their own.
class TImagensTest : public TServidorFotosTeste {};

}  // namespace tst_uProductImages_impl

using namespace tst_uProductImages_impl;

TEST_F(TImagensTest, CacheFilesAreNamedByNumberAndKindInTheProductsFolder) {
    TImageCacheProvider cache;
    // The two saves share number 3 but hold different values, 3 and 30, so a mix-up between the
    // full image and the thumbnail would show in the contents.
    cache.Save(QStringLiteral("P1"), 3, false, {{QStringLiteral("index"), 3}});
    cache.Save(QStringLiteral("P1"), 3, true, {{QStringLiteral("index"), 30}});
    cache.Save(QStringLiteral("P1"), 4, true, {});  // nothing to keep
    EXPECT_EQ(QDir(Cache(QStringLiteral("P1"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("3.json"), QStringLiteral("3_thumbnail.json")}));
    EXPECT_EQ(QdTeste::LerArquivo(Cache(QStringLiteral("P1/3_thumbnail.json"))), QByteArray(R"({"index":30})"));
    QJsonObject lido;
    cache.Load(QStringLiteral("P1"), 3, false, lido);
    EXPECT_EQ(lido.value(QStringLiteral("index")).toInt(), 3);
    // The object still holds the answer loaded just above, so finding it empty shows that a load
    // without a file clears it rather than leaving old data behind.
    cache.Load(QStringLiteral("P1"), 4, true, lido);
    EXPECT_TRUE(lido.isEmpty());

    cache.Clear(QStringLiteral("P1"));
    EXPECT_TRUE(QDir(Cache(QStringLiteral("P1"))).entryList(QDir::Files).isEmpty());
    // Clearing removes the files but leaves the product's folder in place.
    EXPECT_TRUE(QFileInfo(Cache(QStringLiteral("P1"))).isDir());
}

// A server's id is a folder name here: it must not reach outside the cache.
TEST_F(TImagensTest, TheCacheFolderOfAnIdIsAlwaysInsideTheCache) {
    // Both kinds of slash become an underscore, so "../../etc" turns into the single name
    // ".._.._etc", where the dots no longer climb. An id of just ".." has no slash to replace and
    // would still mean the parent folder, so its dots are replaced as well.
    const struct {
        const char* Id;
        const char* Pasta;
    } casos[] = {
        {"abc-123", "abc-123"},
        {"../../etc", ".._.._etc"},
        {"..", "__"},
        {"a/b\\c", "a_b_c"},
        {"", ""},  // the cache's own folder: files by number only
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Id);
        const QString pasta = TImageCacheProvider::PastaProduto(QString::fromUtf8(c.Id));
        // Canonical paths have ".." and symbolic links resolved, so the comparison is about the
        // real place on disk and not how the path is spelled.
        EXPECT_EQ(QDir(pasta).canonicalPath(),
                  QDir(Temporaria.Caminho() + QStringLiteral("/qdimages/") + QLatin1String(c.Pasta)).canonicalPath());
        EXPECT_TRUE(QDir(pasta).canonicalPath().startsWith(QDir(Cache({})).canonicalPath()));
    }
}

TEST_F(TImagensTest, ACacheFileThatIsNotAnAnswerIsAnErrorNamingTheFile) {
    TImageCacheProvider cache;
    // Cut-off JSON, written at the exact path the cache reads for thumbnail 1. A file that exists
    // but cannot be parsed must raise an error, unlike a missing one, which just loads as empty.
    QdTeste::GravarArquivo(TImageCacheProvider::ArquivoImagem(QStringLiteral("P1"), 1, true), "{\"data\":");
    QJsonObject lido;
    try {
        cache.Load(QStringLiteral("P1"), 1, true, lido);
        FAIL() << "a broken file was read";
    } catch (const EReadError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("1_thumbnail.json"))) << qPrintable(e.Message());
    }
}

TEST_F(TImagensTest, ProductLookUpsMapTheFirstProductOrSayNotFound) {
    // Four answers for the four calls below: two products, of which the first is taken, an empty
    // list, an object where a list is expected, and a page that is not JSON. The second and third
    // both count as not found, even though the object carries an id.
    Servidor.Enfileirar(TRespostaHttp::Json(
        200, R"({"data":[{"id":"p9","sku":"000034","name":"FREIO","partNumber":"R1","gtin14":"789"},{"id":"p10"}]})"));
    Servidor.Enfileirar(TRespostaHttp::Json(200, R"({"data":[]})"));
    Servidor.Enfileirar(TRespostaHttp::Json(200, R"({"data":{"id":"p9"}})"));
    Servidor.Enfileirar(TRespostaHttp::Texto(200, "<html>manutenção</html>"));
    TQdImagesServerClient cliente(Servidor.Endereco(), QStringLiteral("k1"));
    TGetProductResponse r;
    cliente.GetProductBySku(QStringLiteral("000034"), r);
    EXPECT_EQ(QStringList({r.Id, r.Sku, r.Name, r.PartNumber, r.Gtin14}).join(u'|'),
              QStringLiteral("p9|000034|FREIO|R1|789"));
    EXPECT_THROW(cliente.GetProductByPartNumber(QStringLiteral("R1"), r), ENotFoundException);
    EXPECT_THROW(cliente.GetProductByGtin14(QStringLiteral("789"), r), ENotFoundException);
    // An answer that is not JSON is not a missing product.
    try {
        // The not-found handler stands first because the first handler that matches is the one
        // taken. Any other exception is the expected result, so the last handler is left empty.
        cliente.GetProductBySku(QStringLiteral("1"), r);
        FAIL();
    } catch (const ENotFoundException&) {
        FAIL() << "a broken answer was taken for a missing product";
    } catch (const Exception&) {
    }
    // Skips the first request, the lookup by SKU, and checks that each of the next two lookups
    // used its own query parameter.
    EXPECT_EQ(Servidor.Resumos().mid(1, 2), (QStringList{QStringLiteral("GET /api/v1/products?partNumber=R1"),
                                                         QStringLiteral("GET /api/v1/products?gtin14=789")}));
}

TEST_F(TImagensTest, UpdatesSendEveryKeyAndUploadsStopAtSeven) {
    Servidor.RespostaPadrao(TRespostaHttp::Json(200, R"({"data":{}})"));
    TQdImagesServerClient cliente(Servidor.Endereco(), QStringLiteral("k1"));
    // Only the SKU is filled in. The other three must still be sent, as empty strings, and not
    // left out of the body.
    cliente.UpdateProduct(QStringLiteral("p9"), {QStringLiteral("000034"), {}, {}, {}});
    QStringList arquivos;
    // Nine files are listed and the second is never written, so one call covers both the missing
    // file and the limit.
    for (int i = 1; i <= 9; ++i) {
        const QString nome = Temporaria.Arquivo(QStringLiteral("f%1.jpg").arg(i));
        if (i != 2) QdTeste::GravarArquivo(nome, Jpeg(Qt::red));  // the second is missing
        arquivos << nome;
    }
    cliente.UploadImages(QStringLiteral("p9"), arquivos);
    QStringList caminhos;
    for (const QdTeste::TPedidoHttp& p : Servidor.Pedidos()) caminhos << QString::fromUtf8(p.Metodo + ' ' + p.Caminho());
    EXPECT_EQ(Servidor.Resumos().first(),
              QStringLiteral(R"(PATCH /api/v1/products/p9? {"sku":"000034","name":"","partNumber":"","gtin14":""})"));
    // The number in the address is the file's place in the list, not a count of uploads. The
    // missing second file is skipped and leaves a gap, the third still goes to 3, and places 8 and
    // 9 are not sent, which makes six uploads.
    EXPECT_EQ(caminhos.mid(1), (QStringList{
                                   QStringLiteral("POST /api/v1/products/p9/images/1"),
                                   QStringLiteral("POST /api/v1/products/p9/images/3"),
                                   QStringLiteral("POST /api/v1/products/p9/images/4"),
                                   QStringLiteral("POST /api/v1/products/p9/images/5"),
                                   QStringLiteral("POST /api/v1/products/p9/images/6"),
                                   QStringLiteral("POST /api/v1/products/p9/images/7"),
                               }));
}

// Needs no server or temporary folder, so it is a plain test without the fixture. Two calls with
// the same extension must differ, and the name must lie directly in the system's temporary folder.
TEST(TQDImageViewUtils, TempFileNameGivesAFreshNameWithTheExtension) {
    const QString a = TQDImageViewUtils::TempFileName(QStringLiteral(".png"));
    const QString b = TQDImageViewUtils::TempFileName(QStringLiteral(".png"));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.endsWith(QStringLiteral(".png")));
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("TMP")));
    EXPECT_TRUE(QFileInfo(a).absolutePath() == QDir(QDir::tempPath()).absolutePath());
}
