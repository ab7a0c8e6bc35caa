// Unit uTelasConsultas: what the order query screens build alike: the
// status list of an order and a drop-down list of fixed choices.
#pragma once

#include <uFiltrosCompras.h>

#include <QStringList>

#include <initializer_list>

class QComboBox;
class QWidget;

// "Aberto", "Pendente", "Baixado", "Cancelado", "Baixando no CX" (A, P, B, C, X).
extern const TItemMarcavel ItensStatusPedido[5];

// A drop-down list of Itens, the first one chosen.
QComboBox* NovaListaEscolhas(QWidget* Pai, const char* Nome, const QStringList& Itens);

class QCheckBox;
class QGridLayout;
class TDBGrid;


// The filter rows of a query screen: a check box or label, then its controls.
class TLinhasFiltro {
public:
    TLinhasFiltro(QWidget* Pai, QGridLayout* Grade) : FPai(Pai), FGrade(Grade) {}
    QCheckBox* Caixa(const char* Nome, const char* Texto) const;
    // The controls left-aligned; Estica: the one that takes the spare width (-1: none).
    void Linha(QWidget* Rotulo, std::initializer_list<QWidget*> Widgets, int Estica = -1);
    // A row of its own across both columns (a heading).
    void Inteira(QWidget* Widget);
    int Linhas() const { return FLinhas; }

private:
    QWidget* FPai;
    QGridLayout* FGrade;
    int FLinhas = 0;
};
