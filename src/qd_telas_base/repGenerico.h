// Unit repGenerico: the bare report with its main query, the base of every
// banded report of the system.
#pragma once

#include <QuickRpt.h>
#include <ztIBQuery.h>

class TqrGenerico : public TQuickRep {
public:
    // Letter, 12.7 mm margins; qryDados on the shared database and its
    // default transaction (none without a connection, as in some tests).
    TqrGenerico();

    TztIBQuery qryDados;
};
