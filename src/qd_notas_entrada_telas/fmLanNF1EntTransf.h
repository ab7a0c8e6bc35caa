// Unit fmLanNF1EntTransf: the entry of an inbound model-1 transfer note (type
// "06"): one-digit series, six-digit number, the security numbers shown.
#pragma once

#include "fmCustomLanNotaFiscalEnt.h"

class TfrmLanNF1EntTransf : public TfrmCustomLanNotaFiscalEnt {
    Q_OBJECT
public:
    explicit TfrmLanNF1EntTransf(QWidget* Owner = nullptr);

    QString GetModelo() override { return QStringLiteral("01"); }
    QString GetEspecie() override { return QStringLiteral("N"); }
    QString GetStatusInicial() override { return QStringLiteral("E"); }
    QString GetSQLTiposNota() override;
    QString GetTextoHistorico() override;
};
