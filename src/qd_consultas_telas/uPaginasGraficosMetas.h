// Unit uPaginasGraficosMetas: the chart pages below the grid of both
// goal-versus-sales frames: "Desempenho" with the team's chart at half the
// width and "Evolução" (in front) with the charts of the row under the cursor
// side by side, their legends below and whole reais on their value axes.
#pragma once

#include <initializer_list>
#include <vector>

#include <QString>

class QSplitter;
class QTabWidget;
class TChart;
class TDBGrid;

// "jan" … "dez": the month groups of the goal grids.
extern const char* const MesesMetas[12];

// A group's title: month N (1-12) of "m", quarter N of "trim", or "Total".
QString TituloGrupoMeta(const char* Grupo, int N);

// Each group's columns ("m_01.planejado" …) under a band with the group's
// title, each titled by its part alone; the share of the total and the
// average stand alone.
void AgruparColunasMetas(TDBGrid& Grade);

// The selected cells pale orange, their text in the window's colour.
void DestacarSelecaoMetas(TDBGrid& Grade);

struct TGraficoMeta {
    TChart*& Grafico;
    const char* Nome;
    const char* Titulo;  // UTF-8
    int Largura;         // share of the page's width
};

// The pages in the splitter's lower pane (grid and charts half and half);
// Equipe titled "Desempenho da Equipe".
QTabWidget* CriarPaginasGraficos(QSplitter& Divisor, TChart*& Equipe, std::initializer_list<TGraficoMeta> Evolucao);
