// What the query-screen benches do alike on the screen's side: one search
// timed from "Pesquisar" until the grid has painted its first rows, and the
// result's key columns read back as lines to set against the cursor's.
#pragma once

#include "Comparacao.h"

#include <DB.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

namespace PesquisaTela {

template <class TTela>
double Cronometrar(TTela& Tela) {
    QElapsedTimer t;
    t.start();
    Tela.btnPesquisarClick();
    QApplication::processEvents();  // the grid paints its first rows
    return Comparacao::Segundos(t);
}

// "A|B" for every row, without repainting the grid row by row.
inline QStringList Linhas(TDataSet& D, const char* CampoA, const char* CampoB) {
    QStringList linhas;
    D.DisableControls();
    for (D.First(); !D.Eof(); D.Next())
        linhas << D.FieldByName(QLatin1String(CampoA)).AsString() + u'|' + D.FieldByName(QLatin1String(CampoB)).AsString();
    D.EnableControls();
    return linhas;
}

}  // namespace PesquisaTela
