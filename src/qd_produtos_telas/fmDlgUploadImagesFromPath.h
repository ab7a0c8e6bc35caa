// Unit fmDlgUploadImagesFromPath: "Enviar fotos para o servidor de fotos a
// partir de uma pasta": the photos stored in the database written to a folder,
// a folder's image files matched to products, and the matched files sent to
// the image server.
#pragma once

#include <dmUploadImagesFromPathModel.h>

#include <fmDlgOkCancelHelpApp.h>

#include <DB.h>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QStackedWidget;
class QTimer;
class TDBGrid;
class TztButton;
class TztEdit;

class TfrmDlgUploadImagesFromPath : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgUploadImagesFromPath(QWidget* Owner = nullptr);
    ~TfrmDlgUploadImagesFromPath() override;

    // The hub's "Envio de Imagens em Lote": the dialog, modally.
    static void Abrir();

    // "Processar": the chosen operation after its confirmation.
    void Processar();
    void TipoOperacaoAlterado();
    void CodIdentificadorAlterado();

    TUploadImagesFromPathModel Model;
    QComboBox* cboTipoOperacao{};
    QComboBox* cboCodIdentificador{};
    QStackedWidget* pgcOrigem{};
    TztEdit* edtPastaImagens{};
    TztButton* btnLocalizarPastaImagens{};
    QLineEdit* edtRegex{};
    TztEdit* edtPastaDownloadBanco{};
    TztButton* btnLocalizarPastaDownloadBanco{};
    QComboBox* cboFormatoImagens{};
    TDBGrid* dbgProdutos{};
    QLabel* imgPreviewImage{};
    QTimer* tmrImagePreview{};
    TztEdit *edtQtdeTotal{}, *edtQtdeCombinado{}, *edtQtdeJaVinculado{}, *edtQtdeNaoEncontrado{},
        *edtQtdeImagemInvalida{}, *edtQtdeImagemEnviada{};
    QWidget* pnlContadores{};
    QProgressBar* Gauge1{};
    QProgressBar* Gauge2{};
    QLabel* stbStatus{};
    TztButton* btnProcessar{};
    TztButton* btnCancelarOperacao{};
    bool CancelarSolicitado = false;

private:
    void CriarComponentes();
    bool Confirmar();
    void Extrair();
    void Analisar();
    void Enviar();
    void Estatisticas(int Encontrados, int ComProductId, int NaoEncontrados, int Invalidos, int Enviados, int Total);
    void MostrarPreview();
    void EscolherPasta(TztEdit* Campo, const QString& Titulo);
    void LerRegistro();
    void GravarRegistro();

    TDataSource dsProdutos;
};
