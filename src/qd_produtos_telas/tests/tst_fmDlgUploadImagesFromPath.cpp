#include "../../qd_produtos_regras/tests/BancoProdutos.h"
#include "../../qd_produtos/tests/ServidorFotosTeste.h"

#include <fmDlgUploadImagesFromPath.h>

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmConfig.h>
#include <ztButton.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QStackedWidget>

namespace tst_fmDlgUploadImagesFromPath_impl {

class TDlgUploadTest : public TServidorFotosBase<TBancoProdutos> {
protected:
    TDlgUploadTest() : FConfigAnterior(qgetenv("XDG_CONFIG_HOME")) {
        // The user's stored choices live in a folder of the test's own.
        qputenv("XDG_CONFIG_HOME", Temporaria.Arquivo(QStringLiteral("config")).toLocal8Bit());
        Parametro(QStringLiteral("end_point_wms = :e, api_key_wms = 'k1', cod_ident_servidor_fotos = 2"),
                  {{QStringLiteral("e"), Servidor.Endereco()}});
        NovoProduto(QStringLiteral("000034"), {{QStringLiteral("adescricao"), QStringLiteral("ESTICADOR 1298 DA BOMBA")}});
    }
    ~TDlgUploadTest() override { qputenv("XDG_CONFIG_HOME", FConfigAnterior); }

    QdTeste::TCaixasRoteirizadas Caixas;

private:
    QByteArray FConfigAnterior;
};

}  // namespace tst_fmDlgUploadImagesFromPath_impl

using namespace tst_fmDlgUploadImagesFromPath_impl;

TEST_F(TDlgUploadTest, TheAnalysisOfAFolderFillsTheGridAndTheCounters) {
    const QString pasta = Temporaria.Arquivo(QStringLiteral("fotos"));
    QDir().mkpath(pasta);
    for (const char* n : {"000034.1 - ESTICADOR 1298 DA BOMBA.jpg", "000034.2 - ESTICADOR.jpg", "000099.1 - OUTRO.jpg"})
        QdTeste::GravarArquivo(pasta + u'/' + QLatin1String(n), Jpeg(Qt::darkCyan, 120));
    {
        TFormPtr<TfrmDlgUploadImagesFromPath> d(TForm::Create<TfrmDlgUploadImagesFromPath>());
        EXPECT_EQ(d->cboTipoOperacao->currentIndex(), 1);
        EXPECT_EQ(d->cboCodIdentificador->currentText(), QStringLiteral("Referência do Produto"));
        EXPECT_FALSE(d->edtRegex->isEnabled());
        d->cboCodIdentificador->setCurrentIndex(0);
        EXPECT_TRUE(d->edtRegex->isEnabled());
        d->edtPastaImagens->SetText(pasta);
        d->edtRegex->setText(QStringLiteral("\\d{6}"));
        Caixas.Responder(IDYES);
        d->Processar();
        EXPECT_EQ(Caixas.Caixas().first().Texto,
                  QStringLiteral("Confirma a operação com base no código identificador: [Código do Produto]?"));
        EXPECT_EQ(d->edtQtdeTotal->Text(), QStringLiteral("3"));
        EXPECT_EQ(d->edtQtdeCombinado->Text(), QStringLiteral("2"));
        EXPECT_EQ(d->edtQtdeNaoEncontrado->Text(), QStringLiteral("1"));
        FotografarWidget(*d, QStringLiteral("frmDlgUploadImagesFromPath"));

        // The upload takes the company's identifier and hides the folder pages.
        d->cboTipoOperacao->setCurrentIndex(2);
        EXPECT_FALSE(d->cboCodIdentificador->isEnabled());
        EXPECT_EQ(d->cboCodIdentificador->currentText(), QStringLiteral("Código de Barras"));
        EXPECT_FALSE(d->pgcOrigem->isVisible());
        // "No" ends it before anything is sent.
        Caixas.Responder(IDNO);
        d->Processar();
        EXPECT_EQ(Servidor.Conexoes(), 0);
    }
    // The choices come back with the next dialog; an upload opens as an analysis.
    TFormPtr<TfrmDlgUploadImagesFromPath> outro(TForm::Create<TfrmDlgUploadImagesFromPath>());
    EXPECT_EQ(outro->cboTipoOperacao->currentIndex(), 1);
    EXPECT_EQ(outro->edtRegex->text(), QStringLiteral("\\d{6}"));
    EXPECT_EQ(outro->edtPastaImagens->Text(), pasta);
}

TEST_F(TDlgUploadTest, TheExtractionWantsAnEmptyFolder) {
    const QString pasta = Temporaria.Arquivo(QStringLiteral("destino"));
    QDir().mkpath(pasta);
    QdTeste::GravarArquivo(pasta + QStringLiteral("/velho.png"), "x");
    TFormPtr<TfrmDlgUploadImagesFromPath> d(TForm::Create<TfrmDlgUploadImagesFromPath>());
    d->cboTipoOperacao->setCurrentIndex(0);
    d->edtPastaDownloadBanco->SetText(pasta);
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { d->Processar(); }),
              QStringLiteral("Erro: Selecione uma pasta vazia para armazenamento das imagens e tente novamente"));
}
