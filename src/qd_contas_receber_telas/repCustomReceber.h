// Unit repCustomReceber: the base of the receivables lists: the company
// header with one bold line under it (the period or the filter), previewed
// on the station's report printer.
#pragma once

#include <repGenHeader.h>

class TqrCustomReceber : public TqrGenHeader {
public:
    TqrCustomReceber();

protected:
    // Previews Relatorio on the station's report printer; the caller frees it.
    static void Visualizar(TqrCustomReceber& Relatorio);

    TQRLabel* qrlPeriodo{};  // under the page header
};
