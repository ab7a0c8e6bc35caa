// Unit uGradeFiltros: how the advanced queries of this library lay out their
// "Filtros" page: one row per filter, its check box or caption first, its
// edits after it, the rows kept to the top of the page.
#pragma once

#include <QString>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QWidget;

class TGradeFiltros {
public:
    // The grid becomes Pai's layout.
    TGradeFiltros(QWidget* Pai, int Espaco);
    QCheckBox* Caixa(const char* Nome, const char* Texto) const;
    QComboBox* Combo(const char* Nome, std::initializer_list<const char*> Itens) const;
    QLabel* Rotulo(const char* Texto) const;
    void Linha(QWidget* Rotulo, std::initializer_list<QWidget*> Widgets);
    // After the last row: the space left goes below the rows.
    void Encerrar();

private:
    QWidget* FPai;
    QGridLayout* FGrade;
    int FLinha = 0;
};
