#pragma once
#include <QString>

// The ORDER BY expression the fiscal-document console uses for a result column. Columns whose values are
// descriptions sort by the stored code; the participant name sorts by the note's name for outbound notes and by
// the supplier's for inbound ones; the discount, an expression, sorts by its select position.
QString ExpressaoOrdemConNotas(const QString& Campo, bool Saida);

// The ORDER BY text after a click on a column title: ascending, unless the current order already is that
// expression, then descending. The participant name alternates the other way round (its first click descends).
QString ProximaOrdemConNotas(const QString& OrdemAtual, const QString& Campo, bool Saida);
