// Unit fmLanNF1EntCompra: the entry of a model-1 purchase note (paper, series
// "1", six-digit number): no XML, no access key, the security numbers shown.
#pragma once

#include "fmLanEntCompra.h"

class TfrmLanNF1EntCompra : public TfrmLanEntCompra {
    Q_OBJECT
public:
    explicit TfrmLanNF1EntCompra(QWidget* Owner = nullptr);

    QString GetModelo() override { return QStringLiteral("01"); }
    QString GetSerie() override { return QStringLiteral("1"); }
    QString GetTextoHistorico() override;
    // A paper note has no XML or protocol to keep.
    bool GuardaXMLProtocolo() override { return false; }
};
