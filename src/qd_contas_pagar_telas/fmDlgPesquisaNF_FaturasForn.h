// Unit fmDlgPesquisaNF_FaturasForn: the search of one supplier's inbound
// notes, regular or regular out of time, that belong to no invoice, opened
// by F3 in the included-notes grid of the supplier invoices. The caller sets
// the supplier (ClienteId) and its period, which the search does not use,
// and reads the chosen note's ID and DOCUMENTO from Query1. The entry date
// shows in the sale date's place.
#pragma once

#include <fmDlgPesquisaNF_FaturasCli.h>

class TfrmDlgPesquisaNF_FaturasForn : public TfrmDlgPesquisaNF_FaturasCli {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaNF_FaturasForn(QWidget* Owner = nullptr);

protected:
    void MontarSQL() override;
};
