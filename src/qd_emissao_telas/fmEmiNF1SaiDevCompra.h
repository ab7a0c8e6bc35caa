// Unit fmEmiNF1SaiDevCompra: the model-1 note returning purchased goods to
// their supplier: a return (finality 4) saved without the header, item and
// complement checks, whose write-off takes the purchase units.
#pragma once

#include "fmEmiNF1SaiOutras.h"

class TfrmEmiNF1SaiDevCompra : public TfrmEmiNF1SaiOutras {
    Q_OBJECT
public:
    explicit TfrmEmiNF1SaiDevCompra(QWidget* Owner = nullptr);

protected:
    QString ObterSQLTiposNota() override;
    QString ObterTextoHistorico() override;
    void cdsDadosNovaNota() override;
    void ValidarCabecalho() override {}
    void ValidarItem(TDataSet&) override {}
    void ValidarComplemento() override {}
};
