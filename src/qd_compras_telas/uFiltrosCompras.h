// Unit uFiltrosCompras: the check lists of the purchasing filters: items of a
// text and a letter, the letters ticked, and the ticks kept per station as a
// text of "1" and "0".
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QBoxLayout;
class QCheckBox;
class QListWidget;
class QMenu;
class QWidget;

struct TItemMarcavel {
    const char* Texto;  // UTF-8
    const char* Letra;
};

// Every item ticked.
QListWidget* NovaListaMarcavel(QWidget* Pai, const char* Nome, const TItemMarcavel* Itens, int Quantos);
// The letters of the ticked items, in list order.
QStringList LetrasMarcadas(const QListWidget& Lista);
// "1" per ticked item, "0" per other one.
QString MarcasComoTexto(const QListWidget& Lista);
// Item i ticked exactly when Texto's character i is "1" (missing: unticked).
void MarcarPeloTexto(QListWidget& Lista, const QString& Texto);
void MarcarTodos(QListWidget& Lista, bool Marcar);
// A ticked list with its check box above it, as a column appended to
// Linha; a right click pops Menu up ("Marcar Todos", "Desmarcar Todos")
// after AoAbrir learned which list it was.
QListWidget* NovaColunaMarcavel(QBoxLayout& Linha, QCheckBox* Caixa, const char* Nome, const TItemMarcavel* Itens,
                                int Quantos, QMenu& Menu, std::function<void(QListWidget* Lista)> AoAbrir);
