// Unit fmLanNF1EntOutras: the entry of another inbound model-1 note (type
// "07"): one-digit series, six-digit number, the security numbers shown.
#pragma once

#include "fmCustomLanNotaFiscalEnt.h"

class TfrmLanNF1EntOutras : public TfrmCustomLanNotaFiscalEnt {
    Q_OBJECT
public:
    explicit TfrmLanNF1EntOutras(QWidget* Owner = nullptr);

    QString GetModelo() override { return QStringLiteral("01"); }
    QString GetEspecie() override { return QStringLiteral("N"); }
    QString GetStatusInicial() override { return QStringLiteral("E"); }
    QString GetSQLTiposNota() override;
    QString GetTextoHistorico() override;
    // A paper note has no XML or protocol to keep.
    bool GuardaXMLProtocolo() override { return false; }
};
