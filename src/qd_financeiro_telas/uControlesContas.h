// The edits the accounts' dialogs share: an amount with two decimals and no
// currency sign, and a text kept in capitals as it is typed; and the bound
// edits, lists and captions the registries lay out in a grid.
#pragma once

#include <QString>
#include <QStringList>

class QGridLayout;
class QLabel;
class QWidget;
class TDataSource;
class TDBEdit;
class TNumEdit;
class TztDbValueCombobox;
class TztEdit;

// Zero, 120 pixels wide.
TNumEdit* NovoValorMonetario(QWidget* Pai, const char* Nome);
void ManterMaiusculas(TztEdit* Edit);

// An edit of column Campo of Fonte, Largura pixels wide (0: as laid out).
TDBEdit* NovoCampoDB(QWidget* Pai, const char* Nome, TDataSource* Fonte, const char* Campo, int Largura);
// A drop-down list of Itens storing the matching Valores in column Campo.
TztDbValueCombobox* NovaListaDB(QWidget* Pai, const char* Nome, TDataSource* Fonte, const char* Campo,
                                const QStringList& Itens, const QStringList& Valores);
// A caption at Linha, Coluna of Grade, over Colunas columns.
QLabel* NovoRotulo(QGridLayout* Grade, const QString& Texto, int Linha, int Coluna, int Colunas = 1);
