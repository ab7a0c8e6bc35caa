#include "dmImageLists.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

TImageLists* ImageLists = nullptr;

// Resources of a static library are registered by hand, outside any namespace.
static void RegistrarRecursosImagens() { Q_INIT_RESOURCE(imagens); }

namespace dmImageLists_impl {

struct TGlifo {
    int Indice;
    const char* Arquivo;
    QRgb Cor;
};

constexpr QRgb Azul = 0xff2f5d9b;
constexpr QRgb Verde = 0xff2e8b3d;
constexpr QRgb Vermelho = 0xffc0392b;
constexpr QRgb Ambar = 0xffc27c0e;
constexpr QRgb Grafite = 0xff3c4452;
constexpr QRgb Cinza = 0xffa0a4aa;

// The indexes the screens ask for, with the glyph that says the same thing.
constexpr TGlifo GlifosDaBarra[] = {
    {4, "go-jump", Azul},          {6, "edit-clear", Vermelho},   {7, "document-open", Ambar},
    {8, "document-save", Azul},    {21, "go-previous", Azul},     {24, "system-search", Azul},
    {25, "call-start", Verde},     {26, "mail-send", Azul},       {29, "view-refresh", Verde},
    {49, "document-new", Verde},   {55, "go-previous", Azul},     {56, "go-next", Azul},
    {57, "help-browser", Azul},    {58, "edit-undo", Vermelho},   {60, "application-exit", Vermelho},
    {62, "edit-copy", Grafite},    {63, "document-save", Azul},   {64, "edit-find", Azul},
    {65, "edit-delete", Vermelho}, {66, "edit-paste", Grafite},   {68, "document-print", Grafite},
    {70, "media-playback-start", Verde},
};
constexpr int TamanhoDaBarra = 72;

// The data navigator's buttons in their order: first, prior, next, last,
// insert, delete, edit, post, cancel, refresh.
constexpr const char* GlifosNavegador[] = {"go-first",     "go-previous", "go-next",       "go-last",   "list-add",
                                           "list-remove", "document-edit", "emblem-ok", "edit-undo", "view-refresh"};

// Each glyph file is decoded once: the lists paint it in several colours and sizes.
QPixmap Mascara(const char* Arquivo) {
    static QHash<QByteArray, QPixmap> decodificadas;
    const QByteArray chave(Arquivo);
    auto it = decodificadas.constFind(chave);
    if (it == decodificadas.cend())
        it = decodificadas.insert(chave,
                                  LerPngDoPrograma(QStringLiteral(":/imagens/%1.png").arg(QLatin1String(Arquivo))));
    return *it;
}

// The glyph file painted in Cor, centred in a transparent image of Tamanho.
QPixmap Pintar(const char* Arquivo, QRgb Cor, QSize Tamanho) {
    QPixmap resultado(Tamanho);
    resultado.fill(Qt::transparent);
    QPixmap mascara = Mascara(Arquivo);
    if (mascara.isNull()) return resultado;
    const int lado = qMin(Tamanho.width(), Tamanho.height());
    mascara = mascara.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&resultado);
    const QPoint origem((Tamanho.width() - mascara.width()) / 2, (Tamanho.height() - mascara.height()) / 2);
    p.drawPixmap(origem, mascara);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(resultado.rect(), QColor::fromRgba(Cor));
    return resultado;
}

QPixmap SemFoto() {
    QPixmap foto(150, 150);
    foto.fill(QColor(0xee, 0xf0, 0xf3));
    QPainter p(&foto);
    p.drawPixmap(11, 11, Pintar("avatar-default", Cinza, QSize(128, 128)));
    return foto;
}

// A painting for the list's size, done when the image is first asked for.
TImageList::TPintura Pintura(const char* Arquivo, QRgb Cor) {
    return [Arquivo, Cor](QSize Tamanho) { return Pintar(Arquivo, Cor, Tamanho); };
}

}  // namespace dmImageLists_impl

QPixmap TImageList::Imagem(int Indice) const {
    if (Indice >= 0 && Indice < FImagens.size() && FImagens.at(Indice).isNull() && Indice < FPinturas.size() &&
        FPinturas.at(Indice))
        FImagens[Indice] = FPinturas.at(Indice)(FTamanho);
    if (Indice >= 0 && Indice < FImagens.size() && !FImagens.at(Indice).isNull()) return FImagens.at(Indice);
    QPixmap vazia(FTamanho);
    vazia.fill(Qt::transparent);
    return vazia;
}

void TImageList::Definir(int Indice, const QPixmap& Imagem) {
    if (Indice < 0) return;
    while (FImagens.size() <= Indice) FImagens.append(QPixmap());
    FImagens[Indice] = Imagem;
    if (Indice < FPinturas.size()) FPinturas[Indice] = nullptr;
}

void TImageList::DefinirPintura(int Indice, TPintura Pintura) {
    if (Indice < 0) return;
    while (FImagens.size() <= Indice) FImagens.append(QPixmap());
    while (FPinturas.size() <= Indice) FPinturas.append(nullptr);
    FImagens[Indice] = QPixmap();
    FPinturas[Indice] = std::move(Pintura);
}

TImageLists::TImageLists(QObject* Owner) : QObject(Owner) {
    using namespace dmImageLists_impl;
    RegistrarRecursosImagens();
    for (int i = 0; i < TamanhoDaBarra; ++i) {
        ImagesDaBarra.Definir(i, QPixmap());
        ImagesDaBarraDisabled.Definir(i, QPixmap());
    }
    for (const TGlifo& g : GlifosDaBarra) {
        ImagesDaBarra.DefinirPintura(g.Indice, Pintura(g.Arquivo, g.Cor));
        ImagesDaBarraDisabled.DefinirPintura(g.Indice, Pintura(g.Arquivo, Cinza));
        imgMainMenu.DefinirPintura(g.Indice, Pintura(g.Arquivo, g.Cor));
        imgMainMenuDisabled.DefinirPintura(g.Indice, Pintura(g.Arquivo, Cinza));
    }
    int i = 0;
    for (const char* arquivo : GlifosNavegador) {
        NavigatorImages.DefinirPintura(i, Pintura(arquivo, Grafite));
        NavigatorHotImages.DefinirPintura(i, Pintura(arquivo, Azul));
        ++i;
    }
    // A composition tree shows groups and the products in them.
    ilProdutosComposicao.DefinirPintura(0, Pintura("folder", Ambar));
    ilProdutosComposicao.DefinirPintura(1, Pintura("document-new", Grafite));
    ilCadeado.DefinirPintura(0, Pintura("changes-allow", Verde));
    ilCadeado.DefinirPintura(1, Pintura("changes-prevent", Vermelho));
    imgSemFotoUsuario = {SemFoto()};
}

QPixmap LerPngDoPrograma(const QString& Caminho) {
    QImageReader leitor(Caminho, "png");
    leitor.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(leitor.read());
}

void CarregarImagemDaBarra(int Indice, QPixmap& Bitmap) {
    Bitmap = ImageLists ? ImageLists->ImagesDaBarra.Imagem(Indice) : TImageList().Imagem(Indice);
}
