/*
 * Exercises the product photo dialog, for viewing and for editing, against a fake photo server and
 * a products database. Since the dialog runs modally, a test first queues a handler with
 * Modal.Esperar and then calls Exibir or Editar; the handler checks and drives the open form, and
 * the value it returns closes it. Afterwards the test looks at the result, the requests the server
 * recorded and the product's row. File choices and message boxes are scripted too, so nothing
 * waits for a user. Some tests skip the modal run and call the dialog's methods directly.
 */
#include "../../qd_produtos_regras/tests/BancoProdutos.h"
#include "../../qd_produtos/tests/ServidorFotosTeste.h"

#include <fmDlgProductImageView.h>
#include <uProductImageCacheProvider.h>

#include <ActnList.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <Servicos.h>
#include <ztButton.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace tst_fmDlgProductImageView_impl {

using QdTeste::TRespostaHttp;

// The file chooser answers each call with the next list (empty: gives up).
class TArquivosEscolhidos : public IFileDialogs {
public:
    // Takes the place of the program's file dialogs and keeps the former ones, which the
    // destructor puts back so that later tests are not left with a dangling pointer.
    TArquivosEscolhidos() { FAnterior = TServicos::SetArquivos(this); }
    ~TArquivosEscolhidos() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QStringList AbrirArquivos(const QString&, const QString&, const QString&) override {
        ++Chamadas;
        // Each list is used up by one call. Once they run out the chooser gives up, so a dialog
        // that reopens it after a bad choice cannot loop forever.
        return Listas.isEmpty() ? QStringList() : Listas.takeFirst();
    }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }
    // Filled by the test in the order the chooser is expected to open.
    QList<QStringList> Listas;
    int Chamadas = 0;

private:
    // Borrowed, not owned: it is handed back, never deleted.
    IFileDialogs* FAnterior = nullptr;
};

// No default reply is set here, so a test that sends changes to the server has to provide one
// itself.
class TDialogoFotosTest : public TServidorFotosBase<TBancoProdutos> {
protected:
    TDialogoFotosTest() {
        NovoProduto(QStringLiteral("0034"), {{QStringLiteral("adescricao"), QStringLiteral("ESTICADOR DA CORREIA")},
                                             {QStringLiteral("areferencia"), QStringLiteral("1298")},
                                             {QStringLiteral("acodbarras"), QStringLiteral("7891234567895")}});
        Parametro(QStringLiteral("end_point_wms = :e, api_key_wms = 'k1', cod_ident_servidor_fotos = 1"),
                  {{QStringLiteral("e"), Servidor.Endereco()}});
    }
    // What a caller hands to the dialog, in step with the row the constructor inserts. An empty
    // ProductId makes the dialog look the product up; a given one is used as it is.
    static TProductImageData Dados(const QString& ProductId = {}) {
        TProductImageData d;
        d.CodProduto = QStringLiteral("0034");
        d.Descricao = QStringLiteral("ESTICADOR DA CORREIA");
        d.Referencia = QStringLiteral("1298");
        d.CodBarras = QStringLiteral("7891234567895");
        // FromUnits counts ten-thousandths, so 5600 is 0.56 and the price is 1234.56, shown as "R$
        // 1.234,56".
        d.PrecoVenda = Currency(1234) + Currency::FromUnits(5600);
        d.Observacao = QStringLiteral("GOL 1.0 2010 EM DIANTE; FOX; POLO");
        d.CodIdentServidorFotos = 1;
        d.ProductId = ProductId;
        return d;
    }
    // "1" a slot with an image, "-" an empty one.
    static QString Slots(const TfrmDlgProductImageView& D) {
        // Carregada counts from 0, so the first character stands for photo 1.
        QString s;
        for (bool c : D.Carregada) s += c ? u'1' : u'-';
        return s;
    }
    // Lado is the side in pixels; the zoom checks depend on it, while 60 will do elsewhere.
    QString Arquivo(const char* Nome, int Lado = 60) {
        const QString nome = Temporaria.Arquivo(QLatin1String(Nome));
        QdTeste::GravarArquivo(nome, Jpeg(QColor(0x30, 0x80, 0x40), Lado));
        return nome;
    }

    QdTeste::TModalRoteirizado Modal;
    QdTeste::TCaixasRoteirizadas Caixas;
    TArquivosEscolhidos Escolhas;
};

}  // namespace tst_fmDlgProductImageView_impl

using namespace tst_fmDlgProductImageView_impl;

TEST_F(TDialogoFotosTest, AProductWithoutIdShowsSevenEmptySlotsAndAsksNothing) {
    // Without a server address the dialog must still open and show the product's data.
    Parametro(QStringLiteral("end_point_wms = ''"));
    Modal.Esperar([](TForm& F) {
        // The cast is unchecked, so the handler may only be queued when this dialog is the next
        // form to open.
        auto& d = static_cast<TfrmDlgProductImageView&>(F);
        EXPECT_EQ(Slots(d), QStringLiteral("-------"));
        // In viewing mode neither OK nor the add buttons are offered.
        EXPECT_FALSE(d.btnOk->isVisible());
        EXPECT_FALSE(d.spdAdicionar[0]->isVisible());
        EXPECT_EQ(d.lblCodRefProduto->text(), QStringLiteral("0034 - 1298"));
        EXPECT_EQ(d.lblCodBarrasProduto->text(), QStringLiteral("Código de Barras: 7891234567895"));
        EXPECT_EQ(d.lblVrUnitario->text(), QStringLiteral("R$ 1.234,56"));
        EXPECT_EQ(d.lblProductId->text(), QString());
        return int(mrCancel);
    });
    TfrmDlgProductImageView chamador(nullptr, 1, false, Dados());
    EXPECT_FALSE(chamador.Exibir());
    // Counts connections, not requests, so even an attempt that sent nothing would show.
    EXPECT_EQ(Servidor.Conexoes(), 0);
}

TEST_F(TDialogoFotosTest, ViewingFindsTheProductByItsKeyLinksItAndShowsTheFirstImage) {
    Servidor.Rota("GET", "/api/v1/products", TRespostaHttp::Json(200, R"({"data":[{"id":"p9","partNumber":"1298"}]})"));
    // At 300 pixels the picture already fills its place, which the zoom check below relies on.
    Servir(QStringLiteral("p9"), 1, Jpeg(QColor(0x30, 0x60, 0xC0), 300));
    Servir(QStringLiteral("p9"), 2, Jpeg(QColor(0xC0, 0x40, 0x30), 300));
    Modal.Esperar([](TForm& F) {
        auto& d = static_cast<TfrmDlgProductImageView&>(F);
        EXPECT_EQ(Slots(d), QStringLiteral("11-----"));
        EXPECT_EQ(d.lblProductId->text(), QStringLiteral("Product Id: p9"));
        EXPECT_EQ(d.ImgFull->pixmap().width(), 300);  // image 2, as asked
        FotografarWidget(F, QStringLiteral("frmDlgProductImageView"));
        // digit 1 shows image 1; an empty slot ignores its key, on the keypad too
        QTest::keyClick(&F, Qt::Key_1);
        QTest::keyClick(&F, Qt::Key_5, Qt::KeypadModifier);
        // The 2px border marks the selected thumbnail. It is still on photo 1 because slot 5 is
        // empty and its key changed nothing.
        EXPECT_TRUE(d.shpThumbnail[0]->styleSheet().contains(QStringLiteral("2px")));
        d.AlternarZoom();  // 300 px: already at its full size
        EXPECT_FALSE(d.Ampliado);
        EXPECT_EQ(d.UltimoAviso(), QStringLiteral("Detalhes do produto: Zoom indisponível, a imagem já está no seu "
                                                  "tamanho máximo"));
        return int(mrCancel);
    });
    TfrmDlgProductImageView chamador(nullptr, 2, false, Dados());
    EXPECT_FALSE(chamador.Exibir());
    // The first request is the look-up by part number, taken from Referencia; photos can be asked
    // for only once it has returned the id.
    EXPECT_EQ(Servidor.Resumos().first(), QStringLiteral("GET /api/v1/products?partNumber=1298"));
    EXPECT_EQ(NaSessao(QStringLiteral("select product_id from produtos where acodproduto = '0034'")),
              QStringLiteral("p9"));
}

// The other company's product of the same code, already linked (and read
// first), does not stand for this company's.
TEST_F(TDialogoFotosTest, TheOtherCompanysLinkOfTheSameCodeIsNotThisCompanys) {
    // The update runs while there is a single row with code 0034; the row inserted next is the
    // unlinked one.
    Executar(QStringLiteral("update produtos set acodempresa = '2', product_id = 'p9' where acodproduto = '0034'"));
    NovoProduto(QStringLiteral("0034"), {{QStringLiteral("areferencia"), QStringLiteral("1298")}}, {});
    Servidor.Rota("GET", "/api/v1/products", TRespostaHttp::Json(200, R"({"data":[{"id":"p9","partNumber":"1298"}]})"));
    Modal.Esperar([](TForm&) { return int(mrCancel); });
    TfrmDlgProductImageView chamador(nullptr, 1, false, Dados());
    EXPECT_FALSE(chamador.Exibir());
    // The code alone now matches two rows, so the company has to be part of the condition.
    EXPECT_EQ(NaSessao(QStringLiteral("select product_id from produtos where acodproduto = '0034' and "
                                      "acodempresa = '1'")),
              QStringLiteral("p9"));
}

TEST_F(TDialogoFotosTest, AProductUnknownToTheServerIsCreatedThereAndALostServerIsNamed) {
    Servidor.Rota("GET", "/api/v1/products", TRespostaHttp::Json(200, R"({"data":[]})"));
    Servidor.Rota("POST", "/api/v1/products", TRespostaHttp::Json(201, R"({"data":{"id":"novo-1"}})"));
    // Called as a static function, without a form: the look-up finds nothing, and the id returned
    // is the one the POST answers with.
    EXPECT_EQ(TfrmDlgProductImageView::LocalizarOuCriarProduto(Dados(), Servidor.Endereco(), QStringLiteral("k1")),
              QStringLiteral("novo-1"));
    // Shows where each field goes: the code as sku, the description as name, the reference as
    // partNumber and the bar code as gtin14.
    EXPECT_EQ(Servidor.Resumos().last(),
              QStringLiteral(R"(POST /api/v1/products? {"sku":"0034","name":"ESTICADOR DA CORREIA","partNumber":"1298",)"
                             R"("gtin14":"7891234567895"})"));
    // A refused connection must reach the caller as an EOperationError with a readable message.
    EXPECT_EQ(Erro<EOperationError>([] {
                  TfrmDlgProductImageView::LocalizarOuCriarProduto(Dados(), QdTeste::TServidorHttp::EnderecoRecusado(),
                                                                   QStringLiteral("k1"));
              }),
              QStringLiteral("Não foi possível contatar o servidor de fotos. Este provavelmente está fora do ar ou "
                             "inacessível"));
}

TEST_F(TDialogoFotosTest, EditingAddsAtTheEndRemovesFromTheEndAndSendsOnlyTheChangedSlots) {
    // Six photos leave slot 7 as the one free place.
    for (int i = 1; i <= 6; ++i) Servir(QStringLiteral("p9"), i, Jpeg(Qt::gray));
    Servidor.RespostaPadrao(TRespostaHttp::Json(200, R"({"data":{}})"));
    const QString a = Arquivo("a.jpg"), b = Arquivo("b.jpg"), c = Arquivo("c.jpg");
    Escolhas.Listas << QStringList{a, b, c};
    // Plants a cache entry for photo 7; the final check expects it gone once that photo has been
    // replaced on the server.
    TImageCacheProvider().Save(QStringLiteral("p9"), 7, true, {{QStringLiteral("index"), 7}});
    Modal.Esperar([&](TForm& F) {
        auto& d = static_cast<TfrmDlgProductImageView&>(F);
        EXPECT_EQ(Slots(d), QStringLiteral("111111-"));
        // Adding is open at the first empty slot, 7, and removing at the last filled one, 6, which
        // keeps the photos without gaps when the buttons are used.
        EXPECT_TRUE(d.spdAdicionar[6]->isEnabled());
        EXPECT_FALSE(d.spdAdicionar[5]->isEnabled());
        EXPECT_TRUE(d.spdRemover[5]->isEnabled());
        // three files on slot 6: slots 6 and 7, the third ignored
        d.spdAdicionar[5]->setEnabled(true);
        d.spdAdicionar[5]->click();
        EXPECT_EQ(Slots(d), QStringLiteral("1111111"));
        EXPECT_EQ(d.Arquivos[5], a);
        EXPECT_EQ(d.Arquivos[6], b);
        EXPECT_FALSE(d.spdAdicionar[6]->isEnabled());
        // the last one removed and another file put in its place: an upload only
        d.RemoverImagem(7);
        EXPECT_EQ(d.Operacoes[6], QStringLiteral("delete"));
        d.AdicionarArquivos(7, {c});
        // The later operation replaces the earlier one instead of joining it, so slot 7 costs one
        // POST and no DELETE.
        EXPECT_EQ(d.Operacoes[6], QStringLiteral("insert"));
        // Called directly on a middle slot: the photos after it keep their numbers, as the
        // requests for 6 and 7 show.
        d.RemoverImagem(3);
        FotografarWidget(F, QStringLiteral("frmDlgProductImageView_edicao"));
        return int(mrOk);
    });
    TfrmDlgProductImageView chamador(nullptr, 1, true, Dados(QStringLiteral("p9")));
    QString id;
    ASSERT_TRUE(chamador.Editar(id));
    EXPECT_EQ(id, QStringLiteral("p9"));
    QStringList enviados;
    for (const QdTeste::TPedidoHttp& p : Servidor.Pedidos())
        if (p.Metodo != "GET") enviados << QString::fromUtf8(p.Metodo + ' ' + p.Caminho());
    // Requests go out in slot order. Slots 1, 2, 4 and 5 were not touched and send nothing.
    EXPECT_EQ(enviados, (QStringList{QStringLiteral("DELETE /api/v1/products/p9/images/3"),
                                     QStringLiteral("POST /api/v1/products/p9/images/6"),
                                     QStringLiteral("POST /api/v1/products/p9/images/7")}));
    EXPECT_FALSE(QFileInfo::exists(TImageCacheProvider::ArquivoImagem(QStringLiteral("p9"), 7, true)));
}

TEST_F(TDialogoFotosTest, FilesAreCheckedBeforeTheyReachASlot) {
    TfrmDlgProductImageView visualizar(nullptr, 1, false, Dados());
    // The file is there and valid, so the refusal comes from the viewing mode alone.
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { visualizar.AdicionarImagem(1, Arquivo("a.jpg")); }),
              QStringLiteral("Erro: Não é possível editar fotos em modo de visualização"));
    TfrmDlgProductImageView editar(nullptr, 1, true, Dados());
    // This path is built but never written, so the file is missing.
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { editar.AdicionarImagem(1, Temporaria.Arquivo(QStringLiteral("x.jpg"))); }),
              QStringLiteral("O arquivo selecionado não foi localizado"));
    const QString texto = Temporaria.Arquivo(QStringLiteral("nota.png"));
    QdTeste::GravarArquivo(texto, "não é imagem");
    EXPECT_TRUE(Erro<EOperationError>([&] { editar.AdicionarImagem(2, texto); })
                    .startsWith(QStringLiteral("Ocorreu um erro ao tentar adicionar a imagem. Erro: ")));
    // Index 1 is slot 2, which a refused file must leave empty.
    EXPECT_FALSE(editar.Carregada[1]);

    // Over 1 MB the chooser says so and opens again.
    const QString grande = Temporaria.Arquivo(QStringLiteral("grande.jpg"));
    QdTeste::GravarArquivo(grande, QByteArray(1000001, 'x'));
    // The first answer is a byte over the limit and the second is acceptable, so the chooser must
    // open exactly twice.
    Escolhas.Listas << QStringList{grande} << QStringList{Arquivo("ok.jpg", 800)};
    editar.show();
    editar.spdAdicionar[0]->setEnabled(true);
    editar.spdAdicionar[0]->click();
    EXPECT_EQ(Escolhas.Chamadas, 2);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("O tamanho do arquivo não pode exceder 1MB"));
    EXPECT_TRUE(editar.Carregada[0]);
    // An 800-pixel picture is larger than its place, unlike the 300-pixel one in the viewing test,
    // so the zoom switches on.
    editar.AlternarZoom();  // 800 px: the zoom has room
    EXPECT_TRUE(editar.Ampliado);
}
