#include "uAppCoreImagens.h"

#include "uAppCore.h"

#include <SysUtils.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace uAppCoreImagens_impl {

QImage LerJpeg(const QString& Origem) {
    QFile arquivo(Origem);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EFOpenError(Format(QStringLiteral("Cannot open file \"%s\". %s"), {Origem, arquivo.errorString()}));
    QImageReader leitor(&arquivo, QByteArrayLiteral("jpeg"));
    leitor.setAutoDetectImageFormat(false);  // a PNG named .jpg is not a JPEG
    const QImage imagem = leitor.read();
    if (imagem.isNull())
        throw EReadError(Format(QStringLiteral("JPEG error: %s (%s)"), {leitor.errorString(), Origem}));
    return imagem;
}

// Through a save file, so a failed encoding leaves an existing target as it was.
void GravarJpeg(const QImage& Imagem, const QString& Destino, int Qualidade) {
    QSaveFile arquivo(Destino);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw EFCreateError(Format(QStringLiteral("Cannot create file \"%s\". %s"), {Destino, arquivo.errorString()}));
    QImageWriter escritor(&arquivo, QByteArrayLiteral("jpeg"));
    escritor.setQuality(Qualidade);
    if (!escritor.write(Imagem))
        throw EWriteError(Format(QStringLiteral("JPEG error: %s (%s)"), {escritor.errorString(), Destino}));
    if (!arquivo.commit())
        throw EFCreateError(Format(QStringLiteral("Cannot create file \"%s\". %s"), {Destino, arquivo.errorString()}));
}

// Percentual × Lado / 100 to the nearest whole number, ties to even, in
// integers so that a tie is never lost to binary fractions.
int Escala(int Lado, int Percentual) {
    const qint64 produto = qint64(Lado) * Percentual;
    const qint64 absoluto = produto < 0 ? -produto : produto;
    qint64 inteiro = absoluto / 100;
    const qint64 resto = absoluto % 100;
    if (resto > 50 || (resto == 50 && inteiro % 2 == 1)) ++inteiro;
    return int(produto < 0 ? -inteiro : inteiro);
}

}  // namespace uAppCoreImagens_impl

void ComprimirJpeg(const QString& Origem, const QString& Destino, int Qualidade) {
    using namespace uAppCoreImagens_impl;
    if (Qualidade < 0 || Qualidade > 100) throw EArgumentoInvalido(QString::fromUtf8("Taxa de compressão inválida"));
    GravarJpeg(LerJpeg(Origem), Destino, Qualidade);
}

void RedimensionarJpeg(const QString& Origem, const QString& Destino, int Percentual) {
    using namespace uAppCoreImagens_impl;
    const QImage original = LerJpeg(Origem);
    const int largura = Escala(original.width(), Percentual);
    const int altura = Escala(original.height(), Percentual);
    QImage quadro;  // stays null for a side of 0 or less: the codec refuses it
    if (largura > 0 && altura > 0)
        quadro = original.scaled(largura, altura, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
    GravarJpeg(quadro, Destino, -1);
}

bool JpegLegivel(const QString& Arquivo) {
    QImageReader leitor(Arquivo, QByteArrayLiteral("jpeg"));
    leitor.setAutoDetectImageFormat(false);
    return !leitor.read().isNull();
}

void RecomprimirJpeg(const QString& Origem, const QString& Destino, int PercTamanho, int PercCompressao) {
    const int qualidade = 100 - PercCompressao;
    // Refused before anything is written.
    if (qualidade < 0 || qualidade > 100) ComprimirJpeg(Origem, Destino, qualidade);
    RedimensionarJpeg(Origem, Destino, PercTamanho);
    ComprimirJpeg(Destino, Destino, qualidade);
}
