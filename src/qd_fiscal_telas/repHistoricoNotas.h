// Unit repHistoricoNotas: "HISTORICO DO DOCUMENTO FISCAL": the history rows
// of the notes of one direction, number, series and model, oldest first,
// landscape, under the participant and the order of the note.
#pragma once

#include <repGenHeader.h>

class TqrHistoricoNotas : public TqrGenHeader {
public:
    TqrHistoricoNotas();

    // Opens the history of the notes of the four keys for Prepare or a preview.
    void Abrir(const QString& Tipo, const QString& Documento, const QString& Modelo, const QString& Serie);
    // Builds and previews the report modally, then frees it.
    static void Imprimir(const QString& Tipo, const QString& Documento, const QString& Modelo, const QString& Serie);

protected:
    TQRBand* qrbDocumento{};
    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
};
