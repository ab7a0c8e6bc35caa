// Unit uPaginasGraficosMetas: the chart pages below the grid of both
// goal-versus-sales frames: "Desempenho" with the team's chart at half the
// width and "Evolução" (in front) with the charts of the row under the cursor
// side by side, their legends below and whole reais on their value axes.
#pragma once

#include <initializer_list>
#include <vector>

class QSplitter;
class QTabWidget;
class TChart;

struct TGraficoMeta {
    TChart*& Grafico;
    const char* Nome;
    const char* Titulo;  // UTF-8
    int Largura;         // share of the page's width
};

// The pages in the splitter's lower pane (grid and charts half and half);
// Equipe titled "Desempenho da Equipe".
QTabWidget* CriarPaginasGraficos(QSplitter& Divisor, TChart*& Equipe, std::initializer_list<TGraficoMeta> Evolucao);
