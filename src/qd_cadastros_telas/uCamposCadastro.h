// Unit uCamposCadastro: the data-aware editors of the supplier and seller
// registries, made and laid out the same way: each under its caption in a
// grid cell, bound to a column of the screen's data source.
#pragma once

#include <fmToolBarForm.h>

#include <QString>
#include <QStringList>

class QGridLayout;
class QWidget;
class TDBEdit;
class TztDbValueCombobox;

struct TCamposCadastro {
    TfrmToolBarForm& Tela;
    TDataSource& Fonte;

    // Largura 0: as wide as the cell.
    TDBEdit* Edit(const char* Nome, const char* Campo, int Largura = 0,
                  TfrmToolBarForm::TFiltroTecla Filtro = nullptr) const;
    // A list of texts storing the codes of the same position.
    TztDbValueCombobox* Valores(const char* Nome, const char* Campo, const QStringList& Itens,
                                const QStringList& Codigos) const;
    // The caption above Controle, both in Grade's cell (Linha, Coluna).
    // Controle and the caption that names it (its buddy) hidden.
    static void Ocultar(QWidget* Controle);
    static QWidget* Por(QGridLayout* Grade, const QString& Rotulo, QWidget* Controle, int Linha, int Coluna,
                        int Colunas = 1);
};
