// Unit fmLanNFeEntCompra: the entry of a purchase NF-e (model "55"), opened
// by the hub's action "Lançamento de NF-e de Entrada - Compra"; every item
// must carry its NCM code.
#pragma once

#include "fmLanEntCompra.h"

class TfrmLanNFeEntCompra : public TfrmLanEntCompra {
    Q_OBJECT
public:
    explicit TfrmLanNFeEntCompra(QWidget* Owner = nullptr);

    QString GetModelo() override { return QStringLiteral("55"); }
    QString GetTextoHistorico() override;
    void ValidarItens() override;
};
