// The product image editor against the fake image server: a product loaded
// (created on the server when unknown), photos added from files of several
// formats and refused ones, the strip closing up after a removal, and the set
// sent back photo by photo.
#include "../../qd_produtos_regras/tests/BancoProdutos.h"
#include "../../qd_produtos/tests/ServidorFotosTeste.h"

#include <fmDlgProductImageEditor.h>
#include <uProductImageCacheProvider.h>

#include <ActnList.h>
#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmConfig.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QTest>

namespace tst_fmDlgProductImageEditor_impl {

using QdTeste::TRespostaHttp;

// Each test gets a fresh fixture: product 0034 in the database, the parameters aimed at the fake
// server, and no editor until the first call to Editor(). Routes, rows and photos therefore have
// to be set up before that call or before CarregarProduto().
class TEditorImagensTest : public TServidorFotosBase<TBancoProdutos> {
protected:
    TEditorImagensTest() {
        NovoProduto(QStringLiteral("0034"), {{QStringLiteral("adescricao"), QStringLiteral("ESTICADOR DA CORREIA")},
                                             {QStringLiteral("areferencia"), QStringLiteral("1298")},
                                             {QStringLiteral("acodbarras"), QStringLiteral("7891234567895")}});
        Parametro(QStringLiteral("end_point_wms = :e, api_key_wms = 'k1', cod_ident_servidor_fotos = 0, "
                                 "usa_fotos_servidor_wms = 'T'"),
                  {{QStringLiteral("e"), Servidor.Endereco()}});
        // Stands for success on requests without a route of their own, so a test registers a route
        // just for the upload or deletion it wants to see fail.
        Servidor.RespostaPadrao(TRespostaHttp::Json(200, R"({"data":{}})"));
    }
    // Runs before the members and bases are destroyed, so the editor goes while the scripted
    // boxes, the server and the database still exist. A test that never asked for the editor
    // deletes a null pointer, which does nothing.
    ~TEditorImagensTest() override { delete FEditor; }

    // Created on first use and the same object afterwards. It is shown at once because focus and
    // key tests need a visible window.
    TfrmDlgProductImageEditor& Editor() {
        if (!FEditor) {
            FEditor = TForm::Create<TfrmDlgProductImageEditor>();
            FEditor->show();
        }
        return *FEditor;
    }
    // The editor on product 0034, which the server knows as p9 with Fotos photos.
    TfrmDlgProductImageEditor& Carregado(int Fotos = 0) {
        // The link is written before loading, so the editor finds p9 in the row and creates
        // nothing on the server; Alteracoes() then holds just what the test itself caused.
        Executar(QStringLiteral("update produtos set product_id = 'p9' where acodproduto = '0034'"));
        // Photos count from 1, and the red part grows with the number (20, 40, 60...), so two
        // photos of one product never look alike.
        for (int i = 1; i <= Fotos; ++i) Servir(QStringLiteral("p9"), i, Jpeg(QColor(20 * i, 80, 40)));
        TfrmDlgProductImageEditor& e = Editor();
        e.scbImages->setFocus();  // leaving the code box loads what it holds
        e.edtCodProduto->SetText(QStringLiteral("0034"));
        e.CarregarProduto();
        return e;
    }
    // "1" a filled slot, "-" an empty one.
    static QString Slots(const TfrmDlgProductImageEditor& E) {
        // The text has one character for each of the MaxFotos slots, in slot order: photos 1 and 3
        // alone give "1-1----".
        QString s;
        for (int n = 1; n <= TfrmDlgProductImageEditor::MaxFotos; ++n) s += E.Slot(n).Preenchido ? u'1' : u'-';
        return s;
    }
    // Encodes a plain 30x20 picture in memory; tests compare this size and these bytes with what
    // the editor shows and sends.
    static QByteArray Codificada(QColor Cor, const char* Formato) {
        QImage imagem(30, 20, QImage::Format_RGB32);
        imagem.fill(Cor);
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        imagem.save(&b, Formato);
        return bytes;
    }
    // Writes into Pasta, which plays the user's own folder, and returns the full path. Files made
    // here must survive whatever the editor does.
    QString Arquivo(const QString& Nome, const QByteArray& Conteudo) {
        const QString caminho = Pasta.Arquivo(Nome);
        QdTeste::GravarArquivo(caminho, Conteudo);
        return caminho;
    }
    // What reached the server other than look-ups: "METHOD path".
    QStringList Alteracoes() const {
        // Requests keep the order of arrival and pile up from the start of the test, so a second
        // call also returns what the first one saw.
        QStringList r;
        for (const QdTeste::TPedidoHttp& p : Servidor.Pedidos())
            if (p.Metodo != "GET") r << QString::fromUtf8(p.Metodo + ' ' + p.Caminho());
        return r;
    }

    // Owned by the fixture and deleted in its destructor.
    TfrmDlgProductImageEditor* FEditor = nullptr;
    // Answers message boxes in place of a user: Responder() sets the button to press and Ultima()
    // returns the last box shown.
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_fmDlgProductImageEditor_impl

using namespace tst_fmDlgProductImageEditor_impl;

TEST_F(TEditorImagensTest, WithoutAProductOnlyTheCacheCanBeCleared) {
    TfrmDlgProductImageEditor& e = Editor();
    // The object name goes into the message because the five actions share one check, and the line
    // alone would not tell which failed.
    for (TAction* a : {e.actAddImages, e.actDellmage, e.actClearImages, e.actUploadImages, e.actClearImagesRemote})
        EXPECT_FALSE(a->Enabled()) << a->objectName().toStdString();
    // Clearing the cache depends on no product, so it stays available.
    EXPECT_TRUE(e.actInvalidateCache->Enabled());
    EXPECT_EQ(e.Caption(), QStringLiteral("QD Imagens - Editor de imagens de produtos"));
    EXPECT_TRUE(e.lblBoasVindas->text().startsWith(QStringLiteral("Olá! ")));
}

TEST_F(TEditorImagensTest, AProductTheServerDoesNotKnowIsCreatedLinkedAndItsPhotosShown) {
    // An empty look-up leads to the POST, whose id novo-1 must reach the form and the products
    // row, and is then the id the photos are asked for.
    Servidor.Rota("GET", "/api/v1/products", TRespostaHttp::Json(200, R"({"data":[]})"));
    Servidor.Rota("POST", "/api/v1/products", TRespostaHttp::Json(201, R"({"data":{"id":"novo-1"}})"));
    Servir(QStringLiteral("novo-1"), 1, Jpeg(Qt::red));
    // Photo 2 is left out on purpose: loading keeps each photo at its server number and does not
    // close the gap, unlike a removal.
    Servir(QStringLiteral("novo-1"), 3, Jpeg(Qt::blue));
    TfrmDlgProductImageEditor& e = Editor();
    e.edtCodProduto->SetText(QStringLiteral("0034"));
    e.CarregarProduto();
    EXPECT_EQ(e.edtDescricao->Text(), QStringLiteral("ESTICADOR DA CORREIA"));
    EXPECT_EQ(e.edtProductId->Text(), QStringLiteral("novo-1"));
    EXPECT_EQ(Consultar(QStringLiteral("select product_id from produtos where acodproduto = '0034'")).value(0).value(0),
              QStringLiteral("novo-1"));
    EXPECT_EQ(Slots(e), QStringLiteral("1-1----"));
    EXPECT_TRUE(QFileInfo(e.Slot(3).Arquivo).fileName().startsWith(QStringLiteral("qd_image_3_")));
    EXPECT_EQ(e.TextoStatus(), QStringLiteral("Dados do produto carregados com sucesso. Fotos disponíveis: 2"));
    EXPECT_TRUE(e.actAddImages->Enabled());
    EXPECT_TRUE(e.actClearImagesRemote->Enabled());

    // An unknown code says so and leaves no product.
    Caixas.Limpar();
    e.edtCodProduto->SetText(QStringLiteral("9999"));
    e.CarregarProduto();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Produto não cadastrado"));
    // The photos of 0034 have to go as well, or they would stay on screen under a code that has no
    // product.
    EXPECT_EQ(Slots(e), QStringLiteral("-------"));
    EXPECT_FALSE(e.actAddImages->Enabled());
}

// Each file is shown from a PNG copy and sent as it is; the empty slots are
// deleted on the server.
TEST_F(TEditorImagensTest, AJpegAndAPngAreShownThroughPngAndSentInTheirOwnFormat) {
    TfrmDlgProductImageEditor& e = Carregado();
    const QByteArray jpeg = Codificada(Qt::red, "JPG"), png = Codificada(Qt::blue, "PNG");
    // The two files differ in format and content, so each request body can later be matched to its
    // file.
    const QString a = Arquivo(QStringLiteral("frente.jpg"), jpeg), b = Arquivo(QStringLiteral("lado.png"), png);
    e.AdicionarArquivos({a, b});
    ASSERT_EQ(Slots(e), QStringLiteral("11-----"));
    // The slot keeps the path of the user's file, not of the PNG copy, since that file is what
    // gets sent.
    EXPECT_EQ(e.Slot(1).Arquivo, a);
    EXPECT_EQ(e.Slot(2).Arquivo, b);
    // An exact colour can be expected of the PNG because it is lossless; for the JPEG, whose
    // colours may shift, the size is compared instead.
    EXPECT_EQ(e.Slot(2).Figura.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(e.Slot(1).Figura.size(), QSize(30, 20));
    // The selection lands on the last photo added.
    EXPECT_EQ(e.Selecionado(), 2);
    // the PNG copies are gone once read
    EXPECT_TRUE(QDir(Temporaria.Caminho()).entryList({QStringLiteral("TMP*.png")}, QDir::Files).isEmpty());
    FotografarWidget(e, QStringLiteral("frmDlgProductImageEditor"));

    ASSERT_TRUE(e.actUploadImages->Enabled());
    e.actUploadImages->Execute();
    QStringList esperado{QStringLiteral("POST /api/v1/products/p9/images/1"),
                         QStringLiteral("POST /api/v1/products/p9/images/2")};
    // Slots 3 to 7 are empty and get a DELETE each, even though the server had no photos there;
    // after sending, the server matches the strip.
    for (int n = 3; n <= 7; ++n) esperado << QStringLiteral("DELETE /api/v1/products/p9/images/%1").arg(n);
    EXPECT_EQ(Alteracoes(), esperado);
    QList<QByteArray> enviados;
    for (const QdTeste::TPedidoHttp& p : Servidor.Pedidos())
        if (p.Metodo == "POST") enviados << p.Corpo;
    // Asserted, since the lines below index both entries.
    ASSERT_EQ(enviados.size(), 2);
    // The file's bytes are looked for inside the body, which need not consist of them alone.
    EXPECT_TRUE(enviados[0].contains(jpeg));
    EXPECT_TRUE(enviados[1].contains(png));
    EXPECT_EQ(e.TextoStatus(), QStringLiteral("Operação concluída com sucesso"));
    EXPECT_TRUE(QFileInfo::exists(a)) << "the user's own file stays";
}

TEST_F(TEditorImagensTest, PastTheSeventhPhotoTheNoticeSaysSoAndTheRestIsIgnored) {
    TfrmDlgProductImageEditor& e = Carregado(3);
    ASSERT_EQ(Slots(e), QStringLiteral("111----"));
    QStringList arquivos;
    for (int i = 1; i <= 6; ++i)
        arquivos << Arquivo(QStringLiteral("f%1.jpg").arg(i), Codificada(QColor(i * 30, 0, 0), "JPG"));
    e.AdicionarArquivos(arquivos);
    EXPECT_EQ(Slots(e), QStringLiteral("1111111"));
    // Three photos are already there, so files 0 to 3 take slots 4 to 7 and files 4 and 5 are
    // dropped.
    EXPECT_EQ(e.Slot(7).Arquivo, arquivos[3]);
    EXPECT_EQ(e.QtdeFotos(), 7);
    EXPECT_EQ(e.UltimoAviso(), QStringLiteral("QD Imagens: O número máximo de fotos: 7(sete) foi excedido."));
    EXPECT_FALSE(e.actAddImages->Enabled());
}

// A file refused leaves its slot empty and the photos before it in place.
TEST_F(TEditorImagensTest, AFileThatIsNoImageOrTooLargeIsRefusedAndThePhotosStay) {
    // Each row fails at a different check. The text file has a .png name, so the name alone does
    // not let it in. Forty bytes of a JPEG still carry its signature, so that file fails only on
    // decoding. The large one is a byte over 1,000,000 and no real bitmap, yet the size is what
    // gets reported, so size is checked before content.
    const struct {
        const char* Caso;
        const char* Nome;
        QByteArray Conteudo;
        QString Motivo;
    } casos[] = {
        {"text", "nota.png", "não é imagem", QStringLiteral("o arquivo não é uma imagem png, jpeg, webp ou bmp")},
        {"cut short", "meia.jpg", Codificada(Qt::red, "JPG").left(40), QStringLiteral("a imagem está corrompida")},
        {"over 1 MB", "grande.bmp", QByteArray(1000001, 'x'), QStringLiteral("O tamanho do arquivo não pode exceder 1MB")},
    };
    TfrmDlgProductImageEditor& e = Carregado(1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString ruim = Arquivo(QLatin1String(c.Nome), c.Conteudo);
        const QString bom = Arquivo(QStringLiteral("bom.webp"), Codificada(Qt::green, "WEBP"));
        // Stays empty when nothing is thrown, and the check on the message then fails.
        QString erro;
        try {
            // The bad file comes first and its exception ends the call, so the good one behind it
            // is not added either. Every case thus starts again from one photo.
            e.AdicionarArquivos({ruim, bom});
        } catch (const EOperationError& x) {
            erro = x.Message();
        }
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Ocorreu um erro ao tentar adicionar a imagem. Erro: ") + c.Motivo))
            << erro.toStdString();
        EXPECT_EQ(Slots(e), QStringLiteral("1------"));
        EXPECT_EQ(e.QtdeFotos(), 1);
    }
    // The WebP plugin is there: the good file goes in.
    e.AdicionarArquivos({Pasta.Arquivo(QStringLiteral("bom.webp"))});
    EXPECT_EQ(Slots(e), QStringLiteral("11-----"));
    // A file that does not exist gives a notice instead of an exception.
    e.AdicionarArquivos({Pasta.Arquivo(QStringLiteral("sumiu.jpg"))});
    EXPECT_EQ(e.UltimoAviso(), QStringLiteral("QD Imagens: O arquivo selecionado não foi localizado"));
    EXPECT_EQ(Slots(e), QStringLiteral("11-----"));
}

TEST_F(TEditorImagensTest, RemovingAPhotoClosesTheStripUpAndRenamesOnlyItsOwnFiles) {
    // With the user's file added there are four photos. Removing number 2 moves the third to slot
    // 2 and the user's file to slot 3.
    TfrmDlgProductImageEditor& e = Carregado(3);
    const QString meu = Arquivo(QStringLiteral("minha foto.jpg"), Codificada(Qt::red, "JPG"));
    e.AdicionarArquivos({meu});
    // Copied before the removal, because slot 3 holds another photo afterwards.
    const QImage terceira = e.Slot(3).Figura;
    e.Selecionar(2);
    QTest::keyClick(e.scbImages, Qt::Key_Delete);
    EXPECT_EQ(Slots(e), QStringLiteral("111----"));
    EXPECT_EQ(e.Slot(2).Figura, terceira);
    // A downloaded photo's file is renamed after its new slot, whereas the user's file keeps its
    // name and place when it moves.
    EXPECT_EQ(QFileInfo(e.Slot(2).Arquivo).fileName(), QStringLiteral("qd_image_2.png"));
    EXPECT_EQ(e.Slot(3).Arquivo, meu);
    EXPECT_TRUE(QFileInfo::exists(meu));
    EXPECT_EQ(e.Selecionado(), 1);
    // A second re-lay leaves photo 2's file as it is named.
    e.Selecionar(3);
    // Slot 3 now holds the user's file: it leaves the strip but must stay on disk.
    e.RemoverSelecionada();
    EXPECT_EQ(QFileInfo(e.Slot(2).Arquivo).fileName(), QStringLiteral("qd_image_2.png"));
    EXPECT_TRUE(QFileInfo::exists(e.Slot(2).Arquivo));
    EXPECT_EQ(Slots(e), QStringLiteral("11-----"));
    EXPECT_TRUE(QFileInfo::exists(meu));

    // Delete in the code box edits the text and removes no photo.
    e.Selecionar(1);
    e.edtCodProduto->setFocus();
    // With the cursor at the start, Delete takes the first character and "0034" becomes "034".
    // Photo 1 is selected, so a key that reached the strip would show up as a lost photo.
    e.edtCodProduto->setCursorPosition(0);
    QTest::keyClick(e.edtCodProduto, Qt::Key_Delete);
    EXPECT_EQ(e.edtCodProduto->Text(), QStringLiteral("034"));
    EXPECT_EQ(Slots(e), QStringLiteral("11-----"));
}

TEST_F(TEditorImagensTest, DeletingAllOnTheServerAsksFirstAndGoesOnPastAMissingPhoto) {
    TfrmDlgProductImageEditor& e = Carregado(2);
    // Number 4 sits in the middle, so the requests for 5 to 7 prove that a 404 does not stop the
    // run.
    Servidor.Rota("DELETE", "/api/v1/products/p9/images/4", TRespostaHttp::Json(404, R"({"message":"não existe"})"));
    ASSERT_TRUE(e.actClearImagesRemote->Enabled());
    Caixas.Responder(IDNO);
    e.actClearImagesRemote->Execute();
    // MB_DEFBUTTON2 makes No the default, so pressing Enter by reflex deletes nothing.
    EXPECT_EQ(Caixas.Ultima(),
              (QdTeste::TCaixa{QStringLiteral("Tem certeza que deseja deletar todas as imagens do produto no servidor "
                                              "remoto?"),
                               QStringLiteral("Deletar imagens remotas"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2}));
    EXPECT_EQ(Alteracoes(), QStringList());

    // The cached copy has to exist here, or the count of reads at the end would prove nothing.
    ASSERT_TRUE(QFileInfo::exists(TImageCacheProvider::ArquivoImagem(QStringLiteral("p9"), 1, false)));
    Caixas.Responder(IDYES);
    e.actClearImagesRemote->Execute();
    QStringList esperado;
    for (int n = 1; n <= 7; ++n) esperado << QStringLiteral("DELETE /api/v1/products/p9/images/%1").arg(n);
    EXPECT_EQ(Alteracoes(), esperado);
    EXPECT_EQ(e.UltimoAviso(), QStringLiteral("QD Imagens: A imagem número 4 não foi localizada no servidor remoto"));
    EXPECT_EQ(e.TextoStatus(), QStringLiteral("Imagens excluídas com sucesso"));
    // the photos were read again from the server, not from the cache
    EXPECT_EQ(Slots(e), QStringLiteral("11-----"));
    int leituras = 0;
    for (const QdTeste::TPedidoHttp& p : Servidor.Pedidos())
        if (p.Metodo == "GET" && p.Caminho() == "/api/v1/products/p9/images/1") ++leituras;
    // One read when the product was loaded and one after the deletion; a reload from the cache
    // would leave the count at 1.
    EXPECT_EQ(leituras, 2);
}

TEST_F(TEditorImagensTest, APhotoTheServerRefusesIsNamedAndTheOthersStillGo) {
    TfrmDlgProductImageEditor& e = Carregado();
    Servidor.Rota("POST", "/api/v1/products/p9/images/1", TRespostaHttp::Json(422, R"({"message":"Imagem grande demais"})"));
    e.AdicionarArquivos({Arquivo(QStringLiteral("a.jpg"), Codificada(Qt::red, "JPG"))});
    e.actUploadImages->Execute();
    EXPECT_EQ(e.UltimoAviso(), QStringLiteral("QD Imagens: Aviso na imagem 1: Imagem grande demais"));
    // One refused POST for slot 1 and six DELETEs for slots 2 to 7.
    EXPECT_EQ(Alteracoes().size(), 7);
    EXPECT_EQ(e.TextoStatus(), QStringLiteral("Operação concluída com sucesso"));
}

TEST_F(TEditorImagensTest, F3SearchesFromTheCodeBoxAndLeadsThereFromElsewhere) {
    TfrmDlgProductImageEditor& e = Carregado();
    // Focus and key handling depend on the active window, so the test stops here if activation
    // fails.
    ASSERT_TRUE(QdTeste::Ativar(&e));
    QdTeste::TModalRoteirizado modal;
    QString aberto;
    // Runs when the search dialog opens: it records the class of the form and closes it with
    // Cancel, as a user giving up would.
    modal.Esperar([&](TForm& F) {
        aberto = QString::fromLatin1(F.metaObject()->className());
        return int(mrCancel);
    });
    e.edtCodProduto->setFocus();
    QTest::keyClick(e.edtCodProduto, Qt::Key_F3);
    EXPECT_EQ(aberto, QStringLiteral("TfrmDlgPesquisaProduto"));
    // a search given up clears what was shown of the product
    EXPECT_EQ(e.edtDescricao->Text(), QString());
    EXPECT_EQ(e.edtProductId->Text(), QString());

    // The modal dialog took the activation away, so it is asked for again before the second key.
    ASSERT_TRUE(QdTeste::Ativar(&e));
    e.scbImages->setFocus();
    QTest::keyClick(e.scbImages, Qt::Key_F3);
    EXPECT_TRUE(e.edtCodProduto->hasFocus());
    // Still 1: from the strip, F3 moves the focus to the code box and opens no search.
    EXPECT_EQ(modal.Executados(), 1);
}
