// Unit uConversaoTempo: lengths of time and values per unit of time restated
// in another unit ("HOR", "MIN", "SEG"; "UN" counts units, not time).
#pragma once

#include <QString>

// A length of time in another unit. The same unit, or a destination of
// "UN", keeps the value; a pair that does not convert gives 0.
double ConverterTempo(const QString& UnidadeOrigem, const QString& UnidadeDestino, double Tempo);
// A value per one UnidadeOrigem of time restated per one UnidadeDestino
// (30 per hour is 0,5 per minute). Same unit or "UN" keeps it; else 0.
double ConverterValorTempo(const QString& UnidadeOrigem, const QString& UnidadeDestino, double Valor);
