// Unit uGradeConsulta: what the result grids of the query screens (the
// generic queries and the titles consoles) share from their clip menu:
// marking every row, the column chooser, the font chooser and the one grid
// font of the station, kept in the station file's section GridFontStyle.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

class QWidget;
class TDataSet;
class TDBGrid;

// The grid font every query screen shows (process-wide).
struct TGridFontStyle {
    QColor Cor = Qt::black;
    int Tamanho = 8;
    bool Negrito = false, Italico = false, Sublinhado = false, Riscado = false;
    QString Nome = QStringLiteral("Tahoma");
};
TGridFontStyle& GridFontStyle();

namespace GradeConsulta {

// Every row of Dados from the first, its controls held, the grid's mark of
// each set by Marcar from the old one. Nothing when Dados is closed.
void PercorrerSelecao(TDataSet& Dados, TDBGrid& Grade, const std::function<bool(bool Selecionada)>& Marcar);

// The column chooser over Grade's columns (a grid that shows the dataset's
// own fields gets one column a field first); true when confirmed.
bool EscolherCampos(TDBGrid& Grade, TDataSet& Dados);

// The font dialog; false when cancelled.
bool EscolherFonte(QWidget* Pai, QFont& Fonte);

// Puts the chosen font on Grade, sizes held to the dialog's 6 to 14, and
// makes it the station's grid font (GridFontStyle), the text colour kept.
void AdotarFonte(TDBGrid& Grade, QFont Fonte);

// "Restaurar Padrões" asked (caption "Estilo"); on Yes the default font
// becomes the station's grid font. False when declined.
bool RestaurarPadrao();

// Writes GridFontStyle to the station file: colour, size, the style's code
// (0 bold, 1 italic, 2 underline, 3 strike-out, 4 none; a mix of several has
// no code and the stored one stays) and the name.
void GravarFonte();

// The station file's grid font on Grade: any style code but 0 to 3 leaves
// the grid's style as it is.
void CarregarFonte(TDBGrid& Grade);

}  // namespace GradeConsulta
