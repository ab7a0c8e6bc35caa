/*
 * Shows one product's details with its photos, numbered 1 to 7, and in edit mode lets the user
 * change them. Exibir opens the dialog for viewing once the product has an identifier on the image
 * server; Editar opens it for editing and sends the changes after Ok. FormShow fills the labels
 * and loads the photos through a provider callback. The arrays FImagens, Carregada, Arquivos and
 * Operacoes share one index, the photo number minus one. Adding or removing a photo just records
 * an operation there, so cancelling leaves the server's photos as they were.
 */
#include "fmDlgProductImageView.h"

#include <uProductImageCacheProvider.h>
#include <uQDImageViewUtils.h>
#include <uQdImagesServerClientImpl.h>

#include <dmUploadImagesFromPathModel.h>

#include <ActnList.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <ztButton.h>

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgProductImageView_impl {

using uAppCore::EValidationError;

// CriarComponentes writes this same colour out as rgb(69,86,118) for the price text; change both
// to keep them matching.
const QColor CorDestaque(69, 86, 118);
const QColor CorMoldura(116, 136, 173);
const QString TituloDetalhes = QStringLiteral("Detalhes do produto");
constexpr int LadoMiniatura = 90;
// Side of the large view in pixels, and also the limit above which a photo is shrunk to fit and
// can be zoomed. Sharing the constant keeps zoom on offer exactly when the large view shows a
// reduced picture.
constexpr int LadoAmpliada = 500;
// Counted in bytes, decimal: a file of 1,000,000 bytes is accepted and one of 1,000,001 is
// refused.
constexpr qint64 TamanhoMaximoArquivo = 1000000;

}  // namespace fmDlgProductImageView_impl

using namespace fmDlgProductImageView_impl;

TfrmDlgProductImageView::TfrmDlgProductImageView(QWidget* Owner, int ImagemInicial_, bool ModoEdicao_,
                                                 const TProductImageData& ImageData_)
    : TfrmDlgGeneric(Owner), ImageData(ImageData_), ModoEdicao(ModoEdicao_), ImagemInicial(ImagemInicial_) {
    // Without a configuration both strings stay empty, and a blank EndPoint is how the other
    // methods recognise that no image server is set.
    if (Config) {
        EndPoint = Config->GetEndPointWMS();
        ApiKey = Config->GetApiKeyWMS();
    }
    // A slot still marked "none" after Ok is skipped by Editar, so photos the user did not touch
    // are not sent again.
    for (QString& o : Operacoes) o = QStringLiteral("none");
    CriarComponentes();
}

void TfrmDlgProductImageView::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgProductImageView"));
    SetCaption(QStringLiteral("Detalhes do Produto"));
    SetClientSize(1020, 660);
    SetKeyPreview(true);
    // Must exist before the slot loop below, which creates its shortcut actions on this list.
    FAcoes = new TActionList(this);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(10, 8, 10, 8);

    // Identification.
    auto* topo = new QGridLayout;
    const auto rotulo = [this](const char* Nome, int Tamanho, bool Negrito) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(Nome));
        QFont f = l->font();
        f.setPointSize(Tamanho);
        f.setBold(Negrito);
        l->setFont(f);
        return l;
    };
    lblCodRefProduto = rotulo("lblCodRefProduto", 11, true);
    lblDescricaoProduto = rotulo("lblDescricaoProduto", 13, true);
    lblCodBarrasProduto = rotulo("lblCodBarrasProduto", 10, false);
    lblProductId = rotulo("lblProductId", 8, false);
    lblProductId->setStyleSheet(QStringLiteral("color: gray"));
    auto* tituloPreco = rotulo("lblTituloPreco", 10, false);
    tituloPreco->setText(QStringLiteral("Preço de Venda"));
    lblVrUnitario = rotulo("lblVrUnitario", 18, true);
    lblVrUnitario->setStyleSheet(QStringLiteral("color: rgb(69,86,118)"));
    topo->addWidget(lblCodRefProduto, 0, 0);
    topo->addWidget(lblDescricaoProduto, 1, 0);
    topo->addWidget(lblCodBarrasProduto, 2, 0);
    topo->addWidget(lblProductId, 3, 0);
    topo->addWidget(tituloPreco, 0, 1, Qt::AlignRight);
    topo->addWidget(lblVrUnitario, 1, 1, 2, 1, Qt::AlignRight | Qt::AlignTop);
    topo->setColumnStretch(0, 1);
    principal->addLayout(topo);

    // Thumbnails on the left, the large view in the middle, the text on the right.
    auto* centro = new QHBoxLayout;
    auto* miniaturas = new QGridLayout;
    miniaturas->setSpacing(4);
    // Arrays are indexed from 0 while names, captions, shortcuts and the methods called from here
    // use the photo number from 1. The lambdas capture slot by value because the loop variable is
    // gone by the time they run.
    for (int i = 0; i < 7; ++i) {
        const int slot = i + 1;
        shpThumbnail[i] = new QFrame(this);
        shpThumbnail[i]->setObjectName(QStringLiteral("shpThumbnail%1").arg(slot));
        shpThumbnail[i]->setFixedSize(LadoMiniatura + 6, LadoMiniatura + 6);
        auto* dentro = new QVBoxLayout(shpThumbnail[i]);
        dentro->setContentsMargins(2, 2, 2, 2);
        imgThumbnail[i] = new QLabel(shpThumbnail[i]);
        imgThumbnail[i]->setObjectName(QStringLiteral("imgThumbnail%1").arg(slot));
        imgThumbnail[i]->setFixedSize(LadoMiniatura, LadoMiniatura);
        imgThumbnail[i]->setAlignment(Qt::AlignCenter);
        // QLabel has no clicked signal, so clicks on a thumbnail are caught in eventFilter.
        imgThumbnail[i]->installEventFilter(this);
        dentro->addWidget(imgThumbnail[i]);
        auto* numero = new QLabel(QString::number(slot), this);
        numero->setObjectName(QStringLiteral("lblFoto%1").arg(slot));
        spdAdicionar[i] = new QToolButton(this);
        spdAdicionar[i]->setObjectName(QStringLiteral("spdAdicionar%1").arg(slot));
        spdAdicionar[i]->setText(QStringLiteral("+"));
        spdAdicionar[i]->setToolTip(QStringLiteral("Adicionar foto %1 (Ctrl+Shift+%1)").arg(slot));
        spdRemover[i] = new QToolButton(this);
        spdRemover[i]->setObjectName(QStringLiteral("spdRemover%1").arg(slot));
        spdRemover[i]->setText(QStringLiteral("−"));
        spdRemover[i]->setToolTip(QStringLiteral("Remover foto %1").arg(slot));
        Ligar(spdAdicionar[i], &QToolButton::clicked, this, [this, slot] { ClicarAdicionar(slot); });
        Ligar(spdRemover[i], &QToolButton::clicked, this, [this, slot] { RemoverImagem(slot); });
        auto* botoes = new QVBoxLayout;
        botoes->addWidget(numero);
        botoes->addWidget(spdAdicionar[i]);
        botoes->addWidget(spdRemover[i]);
        botoes->addStretch(1);
        // Four photos go in the left pair of columns and three in the right pair, the buttons
        // beside each thumbnail. Photo 6 has i = 5, so it lands in row 1, column 2, with its
        // buttons in column 3.
        const int linha = i < 4 ? i : i - 4, coluna = i < 4 ? 0 : 2;
        miniaturas->addWidget(shpThumbnail[i], linha, coluna);
        miniaturas->addLayout(botoes, linha, coluna + 1);

        actLoadImg[i] = new TAction(FAcoes, QStringLiteral("actLoadImg%1").arg(slot));
        // Qt numbers the digit keys consecutively, so Key_0 + 3 is the key 3, which opens photo 3;
        // Ctrl+Shift+3 adds a file there.
        actLoadImg[i]->SetShortCut(QKeySequence(Qt::Key(Qt::Key_0 + slot)));
        actLoadImg[i]->OnExecute = [this, slot](TAction&) { MostrarAmpliada(slot); };
        actAdicionar[i] = new TAction(FAcoes, QStringLiteral("actAdicionar%1").arg(slot));
        actAdicionar[i]->SetShortCut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_0 + slot)));
        actAdicionar[i]->OnExecute = [this, slot](TAction&) { ClicarAdicionar(slot); };
    }
    centro->addLayout(miniaturas);

    ImgFull = new QLabel(this);
    ImgFull->setObjectName(QStringLiteral("ImgFull"));
    ImgFull->setFixedSize(LadoAmpliada, LadoAmpliada);
    ImgFull->setAlignment(Qt::AlignCenter);
    ImgFull->setToolTip(QStringLiteral("Clique na imagem/foto para visualizar no tamanho máximo "));
    // Without tracking, Qt delivers mouse moves only while a button is held, and the zoomed
    // picture would not follow the pointer.
    ImgFull->setMouseTracking(true);
    ImgFull->installEventFilter(this);
    centro->addWidget(ImgFull);

    auto* direita = new QVBoxLayout;
    lblTituloAplicacao = rotulo("lblTituloAplicacao", 10, true);
    lblTituloAplicacao->setText(QStringLiteral("Informações adicionais - Aplicação"));
    direita->addWidget(lblTituloAplicacao);
    scbImgZoom = new QScrollArea(this);
    scbImgZoom->setObjectName(QStringLiteral("scbImgZoom"));
    // Both bars stay hidden whatever the box shows: the pointer scrolls it.
    scbImgZoom->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scbImgZoom->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scbImgZoom->setFrameShape(QFrame::NoFrame);
    // One scroll box holds both the product text and the full-size picture; MostrarZoom shows one
    // and hides the other.
    auto* conteudo = new QWidget;
    auto* conteudoLayout = new QVBoxLayout(conteudo);
    lblAplicacaoProduto = rotulo("lblAplicacaoProduto", 10, false);
    lblAplicacaoProduto->setWordWrap(true);
    lblAplicacaoProduto->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    imgFullZoom = new QLabel(conteudo);
    imgFullZoom->setObjectName(QStringLiteral("imgFullZoom"));
    imgFullZoom->hide();
    conteudoLayout->addWidget(lblAplicacaoProduto);
    conteudoLayout->addWidget(imgFullZoom);
    conteudoLayout->addStretch(1);
    scbImgZoom->setWidget(conteudo);
    // The content stretches with the box so the text wraps to its width. A zoomed photo has a
    // fixed size, which makes the content larger than the box and gives the hidden scroll bars
    // their range.
    scbImgZoom->setWidgetResizable(true);
    scbImgZoom->setMinimumWidth(280);
    direita->addWidget(scbImgZoom, 1);
    centro->addLayout(direita, 1);
    principal->addLayout(centro, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    btnOk = new TztButton(this, QStringLiteral("btnOk"));
    btnOk->SetCaption(QStringLiteral("&Ok"));
    btnOk->SetModalResult(mrOk);
    btnCancel = new TztButton(this, QStringLiteral("btnCancel"));
    btnCancel->SetCaption(QStringLiteral("&Cancel"));
    btnCancel->SetModalResult(mrCancel);
    btnCancel->SetCancel(true);
    rodape->addWidget(btnOk);
    rodape->addWidget(btnCancel);
    principal->addLayout(rodape);

    lblVrUnitario->setText(QStringLiteral("R$ 0,00"));
}

void TfrmDlgProductImageView::FormShow() {
    // Viewing leaves Cancel as the visible way out. The hidden Ok gets the cancel result as well,
    // so triggering it could not report a confirmed edit.
    if (!ModoEdicao) {
        btnOk->hide();
        btnOk->SetModalResult(mrCancel);
    }
    // Product "123" with reference "AB-9" reads "123 - AB-9"; with a blank reference it reads just
    // "123".
    QString codRef = ImageData.CodProduto;
    if (!ImageData.Referencia.trimmed().isEmpty()) codRef += QStringLiteral(" - ") + ImageData.Referencia;
    lblCodRefProduto->setText(codRef);
    lblCodBarrasProduto->setText(ImageData.CodBarras.trimmed().isEmpty()
                                     ? QString()
                                     : QStringLiteral("Código de Barras: %1").arg(ImageData.CodBarras));
    lblDescricaoProduto->setText(ImageData.Descricao);
    lblAplicacaoProduto->setText(ImageData.Observacao);
    lblVrUnitario->setText(FormatCurr(QStringLiteral("R$ ###,###,##0.00"), ImageData.PrecoVenda));
    lblProductId->setText(ImageData.ProductId.trimmed().isEmpty() ? QString()
                                                                  : QStringLiteral("Product Id: %1").arg(ImageData.ProductId));
    // Carregada is cleared before CarregarImagens, whose callback sets it for the photos that
    // arrive. The add actions are disabled separately because hiding a button does not stop its
    // shortcut.
    for (int i = 0; i < 7; ++i) {
        spdAdicionar[i]->setVisible(ModoEdicao);
        spdRemover[i]->setVisible(ModoEdicao);
        actAdicionar[i]->SetEnabled(ModoEdicao);
        Carregada[i] = false;
    }
    ImgFull->setPixmap(ImagemIndisponivel(LadoAmpliada));
    CarregarImagens();
    // Reads Carregada, so it has to follow the loading.
    AtualizarBotoes();
}

// Puts the placeholder in all seven thumbnails first, so a photo the server does not have keeps
// it. A product without an identifier stops there, with nothing to ask for.
void TfrmDlgProductImageView::CarregarImagens() {
    for (int i = 0; i < 7; ++i) imgThumbnail[i]->setPixmap(ImagemIndisponivel(LadoMiniatura));
    if (ImageData.ProductId.trimmed().isEmpty()) return;
    IProductImagesProviderPtr provedor =
        ProductImagesProviderFactory()->CreateProvider(false, !EndPoint.trimmed().isEmpty());
    // Called for a photo as it is loaded. The full picture is kept in FImagens for the large view
    // and the zoom; the thumbnail gets a scaled copy.
    provedor->SetOnImageLoaded([this](IProductImagesProvider&, const IProductImagePtr& Imagem) {
        const int slot = Imagem->GetIndex();
        // The index comes from the provider and addresses fixed arrays of seven, so anything
        // outside 1 to 7 is ignored.
        if (slot < 1 || slot > 7) return;
        FImagens[slot - 1] = Imagem->GetImage();
        imgThumbnail[slot - 1]->setPixmap(QPixmap::fromImage(
            Imagem->GetImage().scaled(LadoMiniatura, LadoMiniatura, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        Carregada[slot - 1] = true;
        // The photo the caller asked for opens as soon as it arrives; if it never arrives, the
        // large view keeps its placeholder.
        if (slot == ImagemInicial) MostrarAmpliada(slot);
    });
    // A loading error becomes a notice rather than an exception, so the dialog still opens with
    // the product's text.
    provedor->SetOnError([this](IProductImagesProvider&, const Exception& E) {
        FAviso.Mostrar(this, TituloDetalhes, QStringLiteral("Ocorreu um erro consultado a foto\r\n") + E.Message());
    });
    provedor->LoadImages(ImageData.ProductId, false);
}

void TfrmDlgProductImageView::Destacar(int Slot) {
    for (int i = 0; i < 7; ++i) {
        const bool destaque = i == Slot - 1;
        // The object name in the selector keeps the border on the frame itself; a bare border rule
        // would also reach the label inside it.
        shpThumbnail[i]->setStyleSheet(QStringLiteral("#%1 { border: %2px solid %3; }")
                                           .arg(shpThumbnail[i]->objectName())
                                           .arg(destaque ? 2 : 1)
                                           .arg((destaque ? CorDestaque : CorMoldura).name()));
    }
}

// Puts a photo in the large view and its unscaled copy in the zoom label. Pictures are shrunk but
// not enlarged: 1200x800 is shown as 500x333, while 300x200 stays as it is.
void TfrmDlgProductImageView::MostrarAmpliada(int Slot) {
    // Lets the digit keys and thumbnail clicks do nothing on an empty slot.
    if (Slot < 1 || Slot > 7 || !Carregada[Slot - 1]) return;
    const QImage& imagem = FImagens[Slot - 1];
    ImgFull->setPixmap(QPixmap::fromImage(imagem.width() > LadoAmpliada || imagem.height() > LadoAmpliada
                                              ? imagem.scaled(LadoAmpliada, LadoAmpliada, Qt::KeepAspectRatio,
                                                              Qt::SmoothTransformation)
                                              : imagem));
    imgFullZoom->setPixmap(QPixmap::fromImage(imagem));
    // The label takes the photo's real size, which the scrolling in eventFilter uses as its scale.
    imgFullZoom->setFixedSize(imagem.size());
    Destacar(Slot);
}

// Enables one "+", at the first empty slot, and one "−", at the last filled slot, so the buttons
// fill and empty the row from its end. With photos 1 to 3 present these are "+" on 4 and "−" on 3;
// with all seven filled there is no "+".
void TfrmDlgProductImageView::AtualizarBotoes() {
    for (int i = 0; i < 7; ++i) {
        spdAdicionar[i]->setEnabled(false);
        spdRemover[i]->setEnabled(false);
    }
    for (int i = 0; i < 7; ++i)
        if (!Carregada[i]) {
            spdAdicionar[i]->setEnabled(true);
            break;
        }
    for (int i = 6; i >= 0; --i)
        if (Carregada[i]) {
            spdRemover[i]->setEnabled(true);
            break;
        }
}

void TfrmDlgProductImageView::ClicarAdicionar(int Slot) {
    if (!ModoEdicao) return;
    QStringList arquivos;
    // Cancelling the chooser gives an empty list, which ends the loop and adds nothing.
    for (;;) {
        arquivos = TServicos::Arquivos().AbrirArquivos(
            QStringLiteral("Adicionar fotos"), QString(),
            QStringLiteral("Arquivos de imagens (*.png *.jpeg *.jpg *.webp *.bmp *.jfif)"));
        // The chooser refused to close on a file over the limit: it opens again.
        if (arquivos.isEmpty() || QFileInfo(arquivos.first()).size() <= TamanhoMaximoArquivo) break;
        MessageBox(QStringLiteral("O tamanho do arquivo não pode exceder 1MB"), Caption(), MB_OK | MB_ICONWARNING);
    }
    AdicionarArquivos(Slot, arquivos);
}

// Files go into consecutive slots starting at Slot. Three files from slot 6 fill 6 and 7, and the
// third is dropped without a message. An exception from one file ends the loop; the photos added
// before it stay.
void TfrmDlgProductImageView::AdicionarArquivos(int Slot, const QStringList& Lista) {
    int slot = Slot;
    for (const QString& arquivo : Lista) {
        if (slot > 7) break;
        AdicionarImagem(slot++, arquivo);
        AtualizarBotoes();
    }
    AtualizarBotoes();
}

// Slot must be from 1 to 7, as it indexes the arrays without a check here.
void TfrmDlgProductImageView::AdicionarImagem(int Slot, const QString& Arquivo) {
    if (!ModoEdicao) throw EValidationError(QStringLiteral("Erro: Não é possível editar fotos em modo de visualização"));
    Destacar(Slot);
    if (!QFileInfo::exists(Arquivo)) throw EValidationError(QStringLiteral("O arquivo selecionado não foi localizado"));
    const int i = Slot - 1;
    QImage imagem(Arquivo);
    QString erro;
    if (imagem.isNull()) {
        erro = QStringLiteral("formato de imagem não reconhecido");
    } else {
        // Shown from a PNG copy, as the upload will read the original.
        const QString png = TQDImageViewUtils::TempFileName(QStringLiteral(".png"));
        // The second half runs only if the save worked: it reloads the copy into imagem, so a PNG
        // that cannot be read back is caught as well.
        if (!imagem.save(png, "PNG") || (imagem = QImage(png)).isNull()) erro = QStringLiteral("falha ao converter para PNG");
    }
    if (!erro.isEmpty()) {
        Carregada[i] = false;
        throw EOperationError(QStringLiteral("Ocorreu um erro ao tentar adicionar a imagem. Erro: %1").arg(erro));
    }
    // Reached once the picture has been read, so an unreadable file is not recorded for upload.
    FImagens[i] = imagem;
    imgThumbnail[i]->setPixmap(QPixmap::fromImage(
        imagem.scaled(LadoMiniatura, LadoMiniatura, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    Carregada[i] = true;
    // The path is recorded, not the contents: Editar reads the file after Ok, so it must still be
    // there by then.
    Arquivos[i] = Arquivo;
    Operacoes[i] = QStringLiteral("insert");
    MostrarAmpliada(Slot);
}

void TfrmDlgProductImageView::RemoverImagem(int Slot) {
    if (!ModoEdicao || Slot < 1 || Slot > 7) return;
    const int i = Slot - 1;
    // Replaces an earlier "insert", since a slot holds one operation and the last one wins. Adding
    // a file to the slot afterwards turns it back into "insert", and the upload goes out under the
    // same photo number.
    Operacoes[i] = QStringLiteral("delete");
    Carregada[i] = false;
    FImagens[i] = QImage();
    imgThumbnail[i]->setPixmap(ImagemIndisponivel(LadoMiniatura));
    ImgFull->setPixmap(ImagemIndisponivel(LadoAmpliada));
    // With no pixmap here, AlternarZoom reports zoom as unavailable instead of enlarging the
    // removed photo.
    imgFullZoom->setPixmap(QPixmap());
    AtualizarBotoes();
}

// Swaps the product text for the full-size picture and back. Ampliado also decides the cursor and
// whether mouse moves scroll.
void TfrmDlgProductImageView::MostrarZoom(bool Ligado) {
    Ampliado = Ligado;
    imgFullZoom->setVisible(Ligado);
    lblAplicacaoProduto->setVisible(!Ligado);
    lblTituloAplicacao->setVisible(!Ligado);
    scbImgZoom->setFrameShape(Ligado ? QFrame::Box : QFrame::NoFrame);
    ImgFull->setCursor(Ligado ? Qt::SizeAllCursor : Qt::CrossCursor);
}

void TfrmDlgProductImageView::AlternarZoom() {
    const QPixmap zoom = imgFullZoom->pixmap();
    // Zoom needs a side longer than 500 pixels: 501x300 qualifies, while 500x500 is already shown
    // whole.
    if (zoom.isNull() || (zoom.width() <= LadoAmpliada && zoom.height() <= LadoAmpliada)) {
        MostrarZoom(false);
        FAviso.Mostrar(this, TituloDetalhes, QStringLiteral("Zoom indisponível, a imagem já está no seu tamanho máximo"));
        return;
    }
    MostrarZoom(!Ampliado);
}

bool TfrmDlgProductImageView::eventFilter(QObject* Objeto, QEvent* Evento) {
    for (int i = 0; i < 7; ++i)
        if (Objeto == imgThumbnail[i] && Evento->type() == QEvent::MouseButtonRelease) {
            Guard([&] { MostrarAmpliada(i + 1); });
            return true;
        }
    if (Objeto == ImgFull) {
        switch (Evento->type()) {
            case QEvent::Enter:
                ImgFull->setCursor(Ampliado ? Qt::SizeAllCursor : Qt::CrossCursor);
                break;
            case QEvent::Leave:
                ImgFull->unsetCursor();
                // Leaving the large view ends the zoom and brings the product text back.
                MostrarZoom(false);
                break;
            case QEvent::MouseButtonRelease:
                Guard([&] { AlternarZoom(); });
                return true;
            case QEvent::MouseMove:
                if (Ampliado) {
                    const QPointF p = static_cast<QMouseEvent*>(Evento)->position();
                    const QSize z = imgFullZoom->size();
                    // Maps the pointer's place on the large view to the full picture, starting 100
                    // pixels in. On a 1500-pixel-wide photo, x = 300 scrolls to (300 - 100) * 1500
                    // / 500 = 600. Below x = 100 the value is negative and the scroll bar holds it
                    // at its minimum.
                    scbImgZoom->horizontalScrollBar()->setValue(qRound((p.x() - 100) * z.width() / ImgFull->width()));
                    scbImgZoom->verticalScrollBar()->setValue(qRound((p.y() - 100) * z.height() / ImgFull->height()));
                }
                break;
            default:
                break;
        }
    }
    return TfrmDlgGeneric::eventFilter(Objeto, Evento);
}

// Returns the product's identifier on the image server, looked up by the key that
// CodIdentServidorFotos selects: product code, reference or barcode. A product not found is
// created from the same data and its new identifier returned.
QString TfrmDlgProductImageView::LocalizarOuCriarProduto(const TProductImageData& Dados, const QString& EndPoint,
                                                         const QString& ApiKey) {
    try {
        TQdImagesServerClient cliente(EndPoint, ApiKey);
        TGetProductResponse produto;
        try {
            switch (Dados.CodIdentServidorFotos) {
                case 0: cliente.GetProductBySku(Dados.CodProduto, produto); break;
                case 1: cliente.GetProductByPartNumber(Dados.Referencia, produto); break;
                case 2: cliente.GetProductByGtin14(Dados.CodBarras, produto); break;
                // Any other setting gives an empty identifier and creates nothing.
                default: return {};
            }
            return produto.Id;
        } catch (const ENotFoundException&) {
            QString id;
            cliente.CreateProduct({Dados.CodProduto, Dados.Descricao, Dados.Referencia, Dados.CodBarras}, id);
            return id;
        }
    } catch (const Exception& e) {
        // An unreachable server gets the common message; any other error continues unchanged.
        if (ServidorInacessivel(e)) throw EOperationError(MensagemServidorFotosInacessivel());
        throw;
    }
}

// Stores the identifier in the product's row. Returns false without writing when it equals
// ImageData.ProductId apart from surrounding spaces; a blank one is refused with an exception.
bool TfrmDlgProductImageView::VincularProductId(const QString& Id) {
    if (Id.trimmed().isEmpty())
        throw EValidationError(
            QStringLiteral("Não foi possível vincular o ProductId do servidor de fotos ao produto. ProductId não informado"));
    if (Id.trimmed() == ImageData.ProductId.trimmed()) return false;
    return GravarProductId(ImageData.CodProduto, Id.trimmed(),
                           QStringLiteral("Não foi possível vincular a pasta de fotos do servidor ao produto. Erro: %1"));
}

// Works on a second dialog created from this one's data, in view mode. Without an endpoint it
// skips the lookup and gives a notice, but the dialog is still shown.
bool TfrmDlgProductImageView::Exibir() {
    TFormPtr<TfrmDlgProductImageView> f(TForm::Create<TfrmDlgProductImageView>(nullptr, ImagemInicial, false, ImageData));
    if (!f->EndPoint.trimmed().isEmpty()) {
        QString id = f->ImageData.ProductId;
        if (id.trimmed().isEmpty()) id = LocalizarOuCriarProduto(f->ImageData, f->EndPoint, f->ApiKey);
        QString gravado;
        Connection->Ler([&](IConnectionSession& S) {
            IConsultaPtr q = S.NovaConsulta();
            q->GetSQL().SetText(QStringLiteral(
                "select product_id from produtos where acodproduto = :acodproduto and acodempresa = :acodempresa"));
            q->ParamByName(QStringLiteral("acodproduto")).SetAsString(f->ImageData.CodProduto);
            q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
            q->Open();
            if (!q->IsEmpty()) gravado = q->Fields()[0].AsString().trimmed();
        });
        // If the caller knows "A" but the row is empty, VincularProductId would compare "A" with
        // "A" and write nothing. Giving it the row's value first makes the difference visible and
        // the row is updated.
        if (!id.trimmed().isEmpty() && id.trimmed() != gravado) {
            // Compared with what the row holds, not with what the caller knew.
            f->ImageData.ProductId = gravado;
            f->VincularProductId(id);
        }
        // Must be set before ShowModal, since CarregarImagens loads the photos by this identifier.
        f->ImageData.ProductId = id.trimmed();
    } else {
        f->FAviso.Mostrar(f.get(), TituloDetalhes, QStringLiteral("Servidor de fotos não informado"));
    }
    return f->ShowModal() == mrOk;
}

// Returns false on cancel, with ProductId untouched. After Ok it hands the identifier back through
// ProductId, creating the product on the server if needed, and applies the recorded operations in
// photo order.
bool TfrmDlgProductImageView::Editar(QString& ProductId) {
    TFormPtr<TfrmDlgProductImageView> f(TForm::Create<TfrmDlgProductImageView>(nullptr, ImagemInicial, true, ImageData));
    if (f->ShowModal() != mrOk) return false;
    ProductId = f->ImageData.ProductId.trimmed();
    if (ProductId.isEmpty()) ProductId = LocalizarOuCriarProduto(f->ImageData, f->EndPoint, f->ApiKey);
    TQdImagesServerClient cliente(f->EndPoint, f->ApiKey);
    for (int i = 0; i < 7; ++i) {
        if (f->Operacoes[i] == u"insert") {
            cliente.UploadImage(ProductId, f->Arquivos[i], i + 1);
        } else if (f->Operacoes[i] == u"delete") {
            try {
                cliente.DeleteImage(ProductId, i + 1);
            } catch (const Exception&) {
                // A removal that fails leaves the server's image; nothing else depends on it.
            }
        }
    }
    // Drops this product's cached pictures, which may no longer match the server after the changes
    // above.
    TImageCacheProvider().Clear(ProductId);
    return true;
}
