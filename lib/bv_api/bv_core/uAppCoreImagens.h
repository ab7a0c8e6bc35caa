// Image output of the core unit: JPEG compression and scaling of product
// images. The PDF export of a prepared report and the printer look-up are
// balv_impressao's (uAppCoreImpressao.h), out of the rules libraries' reach.
#pragma once

#include <QString>

// Both read the source as JPEG only: a missing file raises EFOpenError, one
// the codec cannot decode EReadError; a target that cannot be created raises
// EFCreateError and one the codec cannot encode EWriteError. The target is
// replaced only once the new image is complete.

// Qualidade outside 0 to 100 raises EArgumentoInvalido "Taxa de compressão
// inválida" before the source is opened.
void ComprimirJpeg(const QString& Origem, const QString& Destino, int Qualidade);
// Each side becomes Percentual × side / 100, to the nearest pixel with ties to
// even (5 px at 50 % gives 2, 7 px gives 4); saved with the codec's default
// quality. A side that comes out 0 or less leaves nothing to encode.
void RedimensionarJpeg(const QString& Origem, const QString& Destino, int Percentual);
// Whether the JPEG codec reads Arquivo whole as a picture (the name alone
// does not make one).
bool JpegLegivel(const QString& Arquivo);
// Origem scaled to PercTamanho % of its sides into Destino, stored at
// quality 100 - PercCompressao, as an attachment's picture is reduced; a
// quality outside 0 to 100 is refused before Destino is touched.
void RecomprimirJpeg(const QString& Origem, const QString& Destino, int PercTamanho, int PercCompressao);
