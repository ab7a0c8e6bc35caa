// Unit fmLanEntCompra: the common base of the purchase entry screens (type
// "02" only): a purchase without items is refused before any other header
// check, and the supplier NF-e import checks the purchase order against the
// file's issuer. Never opened by itself.
#pragma once

#include "fmCustomLanNotaFiscalEnt.h"

class TfrmLanEntCompra : public TfrmCustomLanNotaFiscalEnt {
    Q_OBJECT
public:
    QString GetEspecie() override { return QStringLiteral("N"); }
    QString GetStatusInicial() override { return QStringLiteral("E"); }
    QString GetSQLTiposNota() override;
    QString GetTextoHistorico() override;
    void ValidarCabecalho() override;
    void PrepararPreLancamento(TfrmDlgPreLanNFeEnt& Dialogo) override;

protected:
    explicit TfrmLanEntCompra(QWidget* Owner = nullptr);
    // The two screens of other goods (resale "R", model "00"): the sectors
    // from 1000 up except 1002 and 1003, and sector 1001 on every new header
    // (called once the layer has made its first header).
    void CarregarSetoresOutrasMercadorias();
    void IniciarSetorOutrasMercadorias();
};
