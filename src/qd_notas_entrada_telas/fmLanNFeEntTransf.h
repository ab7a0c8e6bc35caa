// Unit fmLanNFeEntTransf: the entry of an inbound transfer NF-e (type "06").
#pragma once

#include "fmCustomLanNotaFiscalEnt.h"

class TfrmLanNFeEntTransf : public TfrmCustomLanNotaFiscalEnt {
    Q_OBJECT
public:
    explicit TfrmLanNFeEntTransf(QWidget* Owner = nullptr);

    QString GetModelo() override { return QStringLiteral("55"); }
    QString GetEspecie() override { return QStringLiteral("N"); }
    QString GetStatusInicial() override { return QStringLiteral("E"); }
    QString GetSQLTiposNota() override;
    QString GetTextoHistorico() override;
};
