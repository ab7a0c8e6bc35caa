#include "uReduzirJpeg.h"

#include <SysUtils.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>

QByteArray ReduzirJpeg(const QByteArray& Original, const TReducaoJpeg& Reducao) {
    QBuffer entrada;
    entrada.setData(Original);
    entrada.open(QIODevice::ReadOnly);
    QImageReader leitor(&entrada);
    leitor.setAutoTransform(true);  // the telephone's rotation, before the size is taken
    // A 6000 x 4000 photograph is 96 MB decoded: well under the reader's own
    // limit, which is raised only as far as that.
    QImageReader::setAllocationLimit(256);
    const QImage imagem = leitor.read();
    if (imagem.isNull())
        throw EConvertError(Format(QString::fromUtf8("A imagem não pôde ser lida: %s"), {leitor.errorString()}));
    double escala = std::clamp(Reducao.Percentual, 1, 100) / 100.0;
    const int lado = std::max(imagem.width(), imagem.height());
    if (Reducao.LadoMaximo > 0 && lado * escala > Reducao.LadoMaximo) escala = double(Reducao.LadoMaximo) / lado;
    const QImage reduzida =
        escala < 1.0 ? imagem.scaled(std::max(1, qRound(imagem.width() * escala)),
                                     std::max(1, qRound(imagem.height() * escala)), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation)
                     : imagem;
    QByteArray saida;
    QBuffer buffer(&saida);
    buffer.open(QIODevice::WriteOnly);
    if (!reduzida.save(&buffer, "JPG", std::clamp(100 - Reducao.Compressao, 1, 100)))
        throw EConvertError(QString::fromUtf8("A imagem não pôde ser gravada como JPEG"));
    return saida;
}
