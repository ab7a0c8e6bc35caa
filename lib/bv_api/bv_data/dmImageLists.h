// Unit dmImageLists: the image lists shared by every screen, created once by
// the start-up. Screens ask for glyphs by the old program's indexes (24 is the
// search glyph, 49 insert, 63 save …); an index nobody drew is a blank image
// of the list's size, never an error.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

// A list of same-sized images reached by index, as the old image lists.
class TImageList {
public:
    // Paints the image for the list's size.
    using TPintura = std::function<QPixmap(QSize Tamanho)>;

    explicit TImageList(QSize Tamanho = QSize(32, 32)) : FTamanho(Tamanho) {}
    QSize Tamanho() const { return FTamanho; }
    int Count() const { return FImagens.size(); }
    // The image at Indice; a blank one of the list's size when there is none.
    QPixmap Imagem(int Indice) const;
    void Definir(int Indice, const QPixmap& Imagem);
    // The image at Indice is painted the first time it is asked for: a
    // screen uses a few of the glyphs, and the start-up painted them all.
    void DefinirPintura(int Indice, TPintura Pintura);

private:
    QSize FTamanho;
    mutable QList<QPixmap> FImagens;
    QList<TPintura> FPinturas;
};

class TImageLists : public QObject {
    Q_OBJECT
public:
    // Fills every list from the program's resources.
    explicit TImageLists(QObject* Owner = nullptr);

    TImageList NavigatorImages{QSize(30, 20)};
    TImageList NavigatorHotImages{QSize(30, 20)};
    TImageList ImagesDaBarra;           // the toolbar glyphs of every screen
    TImageList imgMainMenu;
    TImageList ImagesDaBarraDisabled;   // the same glyphs greyed
    TImageList imgMainMenuDisabled;
    TImageList ilProdutosComposicao{QSize(16, 16)};
    // A padlock: 0 open (an access granted), 1 closed.
    TImageList ilCadeado{QSize(16, 16)};
    // 150 x 150; image 0 is the picture of a person without photo.
    QList<QPixmap> imgSemFotoUsuario;
};

// The process-wide image lists; owned by the start-up (or a test), null before.
extern TImageLists* ImageLists;

// A PNG of the program's own resources (":/imagens/…"), read as PNG and
// nothing else: left to detect the format, even of a file named .png, Qt first
// asks every image plug-in installed, which loads them all and their libraries
// (eighteen files, 8 to 40 ms of the start-up). A null image when it is not a
// PNG.
QPixmap LerPngDoPrograma(const QString& Caminho);

// Copies image Indice of ImagesDaBarra of the global lists into Bitmap (a
// blank image when the lists don't exist yet).
void CarregarImagemDaBarra(int Indice, QPixmap& Bitmap);
