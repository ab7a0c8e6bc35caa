// Unit uReduzirJpeg: a photograph taken by a telephone runs to several
// megabytes; before it is attached to an RMA it is scaled and recompressed
// so that it fits the attachment limit and still shows the defect.
#pragma once

#include <QByteArray>
#include <QString>

struct TReducaoJpeg {
    int Percentual = 100;   // size, in percent of the original's sides
    int Compressao = 60;    // JPEG quality is 100 minus this
    int LadoMaximo = 2560;  // the longer side never above this (0: no bound)
};

// The reduced JPEG of the bytes given; EConvertError "A imagem ... não pôde ser
// lida" when they are no image.
QByteArray ReduzirJpeg(const QByteArray& Original, const TReducaoJpeg& Reducao = {});
