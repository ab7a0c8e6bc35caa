// Unit fmLanNFeEntCompraOutrasMercadorias: an NF-e purchase of goods that are
// not for resale (species "R", model "00"), entered into the sectors from
// 1000 up through the standard stock strategy.
#pragma once

#include "fmLanNFeEntCompra.h"

class TfrmLanNFeEntCompraOutrasMercadorias : public TfrmLanNFeEntCompra {
    Q_OBJECT
public:
    explicit TfrmLanNFeEntCompraOutrasMercadorias(QWidget* Owner = nullptr);

    QString GetModelo() override { return QStringLiteral("00"); }
    QString GetEspecie() override { return QStringLiteral("R"); }
    QString GetTextoHistorico() override;
    void CarregarSetores() override { CarregarSetoresOutrasMercadorias(); }

protected:
    void AfterConstruction() override;
};
