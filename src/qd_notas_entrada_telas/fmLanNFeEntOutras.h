// Unit fmLanNFeEntOutras: the entry of another inbound NF-e (type "07"); its
// XML import does not check the issuer against a purchase order.
#pragma once

#include "fmCustomLanNotaFiscalEnt.h"

class TfrmLanNFeEntOutras : public TfrmCustomLanNotaFiscalEnt {
    Q_OBJECT
public:
    explicit TfrmLanNFeEntOutras(QWidget* Owner = nullptr);

    QString GetModelo() override { return QStringLiteral("55"); }
    QString GetEspecie() override { return QStringLiteral("N"); }
    QString GetStatusInicial() override { return QStringLiteral("E"); }
    QString GetSQLTiposNota() override;
    QString GetTextoHistorico() override;
    void PrepararPreLancamento(TfrmDlgPreLanNFeEnt& Dialogo) override;
};
