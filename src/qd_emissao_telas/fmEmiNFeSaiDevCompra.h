// Unit fmEmiNFeSaiDevCompra: the NF-e returning purchased goods to their
// supplier: a return (finality 4) saved without the header, item and
// complement checks, with the returned IPI; its write-off takes the
// purchase units.
#pragma once

#include "fmEmiNFeSaiOutras.h"

class TDBEdit;

class TfrmEmiNFeSaiDevCompra : public TfrmEmiNFeSaiOutras {
    Q_OBJECT
public:
    explicit TfrmEmiNFeSaiDevCompra(QWidget* Owner = nullptr);

    TDBEdit* edtVrIPIDevolucao{};

protected:
    QString ObterSQLTiposNota() override;
    void cdsDadosNovaNota() override;
    void ValidarCabecalho() override {}
    void ValidarItem(TDataSet&) override {}
    void ValidarComplemento() override {}
};
