// Unit fmLanNF1EntCompraOutrasMercadorias: a model-1 purchase of goods that
// are not for resale (species "R", model "00"). The note has no number box:
// the save takes the next number of model "00", series 1, from the numbering
// in its own transaction, so a failed save gives the number back.
#pragma once

#include "fmLanEntCompra.h"

class TfrmLanNF1EntCompraOutrasMercadorias : public TfrmLanEntCompra {
    Q_OBJECT
public:
    explicit TfrmLanNF1EntCompraOutrasMercadorias(QWidget* Owner = nullptr);

    QString GetModelo() override { return QStringLiteral("00"); }
    QString GetEspecie() override { return QStringLiteral("R"); }
    QString GetSerie() override { return QStringLiteral("1"); }
    QString GetTextoHistorico() override;
    void CarregarSetores() override { CarregarSetoresOutrasMercadorias(); }
    bool GuardaXMLProtocolo() override { return false; }
    void ValidarNumero() override {}
    // The number the save would take now, in the number box.
    void GerarNumeroNota() override;

protected:
    void AfterConstruction() override;
};
