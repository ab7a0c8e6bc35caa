// Unit MMS: the simple moving average ("média móvel simples"), the short-term
// forecast of the monthly production map.
#pragma once

#include <QList>

using TDoubleArray = QList<double>;

// Medias[i] is the mean of Valores[i .. i + Periodos - 1], summed from the
// lowest index, unrounded; n values give n - Periodos + 1 means.
// EValidationError for fewer than 2 periods, fewer than 2 values or fewer
// values than periods, checked in that order.
void CalcularMMS(const TDoubleArray& Valores, int Periodos, TDoubleArray& Medias);
