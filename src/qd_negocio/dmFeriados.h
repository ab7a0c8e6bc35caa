// Unit dmFeriados: the holidays of each company (table FERIADOS); so far the
// process-wide cache of the current company's holidays that the start-up
// loads once.
#pragma once

#include <System.h>

#include <QList>

class TFeriados {
public:
    TFeriados() = delete;

    // Empties the cache and loads into it the current company's holiday
    // dates, in ascending order, then marks it loaded. Holidays changed
    // afterwards count only after the next load. UI thread only.
    static void InicializarCache();
    static bool CacheCarregado();
    static QList<TDateTime> DatasEmCache();
};
