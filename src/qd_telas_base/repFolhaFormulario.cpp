/*
 * Fills one band from the top down: titles and rows are placed at Y, which each call then
 * advances, so the order of calls is the order on paper.
 */
#include "repFolhaFormulario.h"

TQRLabel* RotuloFormulario(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width, bool Negrito) {
    TQRLabel* l = Banda.AddLabel(Texto, Left, Top, Width);
    l->Font = FonteRelatorio(10, Negrito);
    return l;
}

TFolhaFormulario::TFolhaFormulario(TQRBand& Banda, QMap<QString, TQRLabel*>& Valores, qreal Largura, qreal AlturaLinha)
    : FBanda(Banda), FValores(Valores), FLargura(Largura), FAlturaLinha(AlturaLinha) {}

void TFolhaFormulario::Titulo(const QString& Texto) {
    FBanda.AddShape(qrsHorLine, 0, Y, FLargura, 1);
    RotuloFormulario(FBanda, Texto, 0, Y + 3, FLargura, true);
    Y += FAlturaLinha + 6;
}

void TFolhaFormulario::Linha(std::initializer_list<TCampo> Campos) {
    for (const TCampo& c : Campos) {
        if (*c.Rotulo) RotuloFormulario(FBanda, QString::fromUtf8(c.Rotulo), c.Left, Y, 0, true);
        // The value label starts empty; a repeated Nome replaces the earlier pointer in the map,
        // and that earlier label can no longer be filled by name.
        FValores.insert(QLatin1String(c.Nome), RotuloFormulario(FBanda, QString(), c.LeftValor, Y, c.Largura));
    }
    Y += FAlturaLinha;
}
