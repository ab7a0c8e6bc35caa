// Unit repFolhaFormulario: the layout shared by the form-sheet reports (the
// purchase order, the invoice): section titles under a rule across the page
// and lines of label and value pairs in one band.
#pragma once

#include "repGenHeader.h"

#include <QMap>
#include <QString>

#include <initializer_list>

// A label of those reports: the reports' font at 10 pixels, bold when asked.
TQRLabel* RotuloFormulario(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width = 0,
                           bool Negrito = false);

// Lays a band out from the top down; the value labels are kept by name for
// the before-print step to fill.
class TFolhaFormulario {
public:
    // Texts in UTF-8; an empty Rotulo puts the value alone.
    struct TCampo {
        const char* Nome;
        const char* Rotulo;
        qreal Left, LeftValor, Largura;
    };
    TFolhaFormulario(TQRBand& Banda, QMap<QString, TQRLabel*>& Valores, qreal Largura, qreal AlturaLinha);
    void Titulo(const QString& Texto);
    void Linha(std::initializer_list<TCampo> Campos);
    // Where the next line goes.
    qreal Y = 2;

private:
    TQRBand& FBanda;
    QMap<QString, TQRLabel*>& FValores;
    qreal FLargura, FAlturaLinha;
};
