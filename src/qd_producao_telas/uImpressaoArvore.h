// Unit uImpressaoArvore: a tree of the production queries printed as it
// stands on screen: the screen's title and the tab's label, the column
// titles repeated on every page, each shown node (children of an expanded
// node) indented by its level in its own colours and weight, the page
// number at the foot.
#pragma once

#include <QString>

class QPrinter;
class QTreeWidget;

// On the printer the user chooses (TServicos::Impressao); false when the
// choice is cancelled, and nothing is printed.
bool ImprimirArvore(const QTreeWidget& Arvore, const QString& Titulo, const QString& Detalhe);
// On Impressora as it is set up.
void ImprimirArvore(QPrinter& Impressora, const QTreeWidget& Arvore, const QString& Titulo, const QString& Detalhe);
