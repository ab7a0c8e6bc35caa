// Unit fmDlgProductImageEditor: "QD Imagens - Editor de imagens de produtos".
// The user picks a product, sees its photos as the image server keeps them,
// adds photos from image files (png, jpeg, webp, bmp, jfif: each shown through
// a PNG copy and sent in its own format), removes photos, and sends the set of
// up to seven back to the server.
#pragma once

#include "uAvisoImagens.h"
#include <uProductImagesProvider.h>

#include <fmDlgOkCancelHelpApp.h>

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QStatusBar;
class QToolButton;
class TAction;
class TActionList;
class TProdutos;
class TztButton;
class TztEdit;

class TfrmDlgProductImageEditor : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgProductImageEditor(QWidget* Owner = nullptr);
    ~TfrmDlgProductImageEditor() override;

    // Creates the dialog, shows it modally and frees it.
    static void Abrir();

    static constexpr int MaxFotos = 7;
    // The largest photo file taken (1 MB).
    static constexpr qint64 TamanhoMaximoArquivo = 1000000;

    // One place of the strip, numbered 1 to 7. Its controls are made when a
    // photo first enters it.
    struct TSlot {
        QFrame* Moldura{};
        QLabel* Imagem{};
        QLabel* Numero{};
        bool Preenchido = false;
        QString Arquivo;          // the file sent: the user's own, or one this dialog wrote
        bool ArquivoProprio = false;  // written by this dialog in the temporary folder
        QImage Figura;
        bool TemControles() const { return Moldura != nullptr; }
    };

    // Leaving the code box: the product, its server identifier (created
    // there and linked when it has none) and its photos.
    void CarregarProduto();
    // The files chosen, in order, each into the first free slot; past the
    // seventh photo the notice says so and the rest is ignored. A file that
    // cannot be taken stops with its message; the photos before it stay.
    void AdicionarArquivos(const QStringList& Arquivos);
    // One file into the first free slot (see AdicionarArquivos).
    void AdicionarImagem(const QString& Arquivo);
    void Selecionar(int Slot);
    // "&Deletar": the selected photo leaves and the others close up.
    void RemoverSelecionada();
    // "Deletar &todas": every slot emptied, its controls removed.
    void RemoverTodas();
    // "&Salvar": slot n's file as photo n, photo n deleted on the server where
    // the slot is empty; then the cache cleared and the product reloaded.
    void EnviarImagens();
    // "Servidor... > Deletar Todas", after the question.
    void DeletarImagensRemotas();
    // "&Limpar Cache": the product's cached pictures removed, photos loaded again.
    void LimparCache();
    void AtualizarAcoes();

    bool ProdutoCarregado() const;
    int QtdeFotos() const { return FQtdeFotos; }
    int Selecionado() const { return FSelecionado; }
    const TSlot& Slot(int N) const { return FSlots[N - 1]; }
    QString ProductId() const;
    QString UltimoAviso() const { return FAviso.Ultimo(); }
    QString TextoStatus() const;

    QLabel *lblBoasVindas{}, *lblExplicacao{}, *imgLogo{};
    TztEdit* edtCodProduto{};
    QToolButton* spdFindProdutos{};
    TztEdit *edtDescricao{}, *edtReferencia{}, *edtCodBarras{}, *edtProductId{};
    QScrollArea* scbImages{};
    QProgressBar* Gauge1{};
    QStatusBar* StatusBar1{};
    TztButton *btnAddImages{}, *btnUploadImages{};
    TAction *actAddImages{}, *actDellmage{}, *actClearImages{}, *actUploadImages{}, *actClearImagesRemote{},
        *actInvalidateCache{};
    QMenu* popImages{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void CriarComponentes();
    void edtCodProdutoExit();
    void spdFindProdutosClick();
    void actAddImagesExecute();
    void Etapa(const QString& Texto, int Passos);
    void Passo();
    void Status(const QString& Texto);
    TProductImageData DadosImagem();
    // The server's identifier, created there when unknown, and stored in the
    // product when it differs from the product's own.
    void ResolverEVincular();
    void CarregarFotos();
    void CriarControles(int N);
    void MostrarFigura(int N);
    void EsvaziarSlots();
    void EsquecerArquivo(TSlot& S);
    int PrimeiroLivre() const;
    void Redistribuir();
    void Destacar();

    std::unique_ptr<TProdutos> FProdutos;
    TSlot FSlots[MaxFotos];
    int FQtdeFotos = 0;
    int FSelecionado = 0;
    bool FPularSaida = false;
    QWidget* FFaixa{};
    TActionList* FAcoes{};
    TAvisoImagens FAviso;
};
