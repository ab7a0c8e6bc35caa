// Unit fmLanNFeEntSimplesLancamento: an inbound NF-e recorded without moving
// stock (type "10"): the note, its payables and its order link are kept, but
// the items enter stock (through the standard strategy) only for customer
// profile 6.
#pragma once

#include "fmLanNFeEntOutras.h"

class TfrmLanNFeEntSimplesLancamento : public TfrmLanNFeEntOutras {
    Q_OBJECT
public:
    explicit TfrmLanNFeEntSimplesLancamento(QWidget* Owner = nullptr);

    QString GetSQLTiposNota() override;
    QString GetTextoHistorico() override;
};
