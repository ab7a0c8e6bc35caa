// Unit frSolicitacoesComprasLegenda: the colour key of the request states
// that the request screens embed: a dot per state and its name; the states
// whose rows are written bold and white carry a small black dot.
#pragma once

#include <Forms.h>

class QLabel;

class TfmeSolicitacoesComprasLegenda : public TFrame {
    Q_OBJECT
public:
    explicit TfmeSolicitacoesComprasLegenda(QWidget* Owner = nullptr);

    // The dots, top to bottom ("shpAberta" …), each a QWidget painted in its colour.
    QList<QWidget*> Pontos() const { return FPontos; }
    QList<QLabel*> Rotulos() const { return FRotulos; }

private:
    QList<QWidget*> FPontos;
    QList<QLabel*> FRotulos;
};
