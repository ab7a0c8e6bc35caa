// Unit fmLanNFeEntDevVenda: the entry of a customer's NF-e returning goods
// sold (type "03"): no purchase order, and its XML import does not check the
// issuer against one.
#pragma once

#include "fmCustomLanNotaFiscalEnt.h"

class TfrmLanNFeEntDevVenda : public TfrmCustomLanNotaFiscalEnt {
    Q_OBJECT
public:
    explicit TfrmLanNFeEntDevVenda(QWidget* Owner = nullptr);

    QString GetModelo() override { return QStringLiteral("55"); }
    QString GetEspecie() override { return QStringLiteral("N"); }
    QString GetStatusInicial() override { return QStringLiteral("E"); }
    QString GetSQLTiposNota() override;
    QString GetTextoHistorico() override;
    void PrepararPreLancamento(TfrmDlgPreLanNFeEnt& Dialogo) override;
};
