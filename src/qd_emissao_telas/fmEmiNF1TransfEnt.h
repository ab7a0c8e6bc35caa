// Unit fmEmiNF1TransfEnt: the model-1 note of goods transferred in from
// another establishment of the company; inbound transfer CFOPs only.
#pragma once

#include "fmEmiNF1EntOutras.h"

class TfrmEmiNF1TransfEnt : public TfrmEmiNF1EntOutras {
    Q_OBJECT
public:
    explicit TfrmEmiNF1TransfEnt(QWidget* Owner = nullptr);

protected:
    QString ObterSQLTiposNota() override;
    QString ObterTextoHistorico() override;
    void ValidarCFOPItemUF(const QString& CFOP) override;
};
