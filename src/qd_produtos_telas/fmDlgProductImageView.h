// Unit fmDlgProductImageView: "Detalhes do Produto", a product's
// identification, sale price and application text with its seven images as
// thumbnails and one large view with a zoom. In edit mode images are added
// and removed, and the changes go to the image server when the dialog closes
// with OK (Editar).
#pragma once

#include "uAvisoImagens.h"
#include <uProductImagesProvider.h>

#include <fmDlgGeneric.h>

#include <QString>

class QFrame;
class QLabel;
class QScrollArea;
class TAction;
class TActionList;
class TztButton;
class QToolButton;

class TfrmDlgProductImageView : public TfrmDlgGeneric {
    Q_OBJECT
public:
    TfrmDlgProductImageView(QWidget* Owner, int ImagemInicial, bool ModoEdicao, const TProductImageData& ImageData);

    // A new dialog in view mode with this one's product and first image;
    // links the product to the server first when an image server is set.
    // True when it closed with OK (never, in view mode).
    bool Exibir();
    // A new dialog in edit mode; on OK its changes are sent (uploads, removals)
    // and the product's cache emptied; ProductId is the id used.
    bool Editar(QString& ProductId);

    // The server's id of the product by the key CodIdentServidorFotos names,
    // created there when the server does not know it.
    static QString LocalizarOuCriarProduto(const TProductImageData& Dados, const QString& EndPoint,
                                           const QString& ApiKey);
    // Writes Id into the product's row (a session of its own, committed);
    // false when it is already the dialog's id.
    bool VincularProductId(const QString& Id);

    // What the add button of Slot does with the files chosen: Slot, Slot + 1,
    // ... up to 7; the rest is ignored.
    void AdicionarArquivos(int Slot, const QStringList& Arquivos);
    void AdicionarImagem(int Slot, const QString& Arquivo);
    void RemoverImagem(int Slot);
    // Shows slot N large when it holds an image.
    void MostrarAmpliada(int Slot);
    // A click on the large view: the zoom on or off.
    void AlternarZoom();
    QString UltimoAviso() const { return FAviso.Ultimo(); }

    TProductImageData ImageData;
    QString EndPoint, ApiKey;
    bool ModoEdicao;
    int ImagemInicial;
    bool Carregada[7]{};
    QString Arquivos[7];
    QString Operacoes[7];
    bool Ampliado = false;

    QLabel* imgThumbnail[7]{};
    QFrame* shpThumbnail[7]{};
    QToolButton* spdAdicionar[7]{};
    QToolButton* spdRemover[7]{};
    TAction* actLoadImg[7]{};
    TAction* actAdicionar[7]{};
    QLabel *lblCodRefProduto{}, *lblDescricaoProduto{}, *lblCodBarrasProduto{}, *lblVrUnitario{}, *lblProductId{},
        *lblTituloAplicacao{}, *lblAplicacaoProduto{}, *imgFullZoom{}, *ImgFull{};
    QScrollArea* scbImgZoom{};
    TztButton* btnOk{};
    TztButton* btnCancel{};

protected:
    void FormShow() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void CriarComponentes();
    void CarregarImagens();
    void AtualizarBotoes();
    void Destacar(int Slot);
    void ClicarAdicionar(int Slot);
    void MostrarZoom(bool Ligado);

    TActionList* FAcoes{};
    QImage FImagens[7];
    TAvisoImagens FAviso;
};
