// Unit fmLanNF1SaiVENDA: recording a model-1 sale note issued outside the
// program, with its form, seal and AIDF numbers.
#pragma once

#include "fmCustomLanNotaFiscalSaiVenda.h"

class QGroupBox;

class TfrmLanNF1SaiVenda : public TfrmCustomLanNotaFiscalSaiVenda {
    Q_OBJECT
public:
    explicit TfrmLanNF1SaiVenda(QWidget* Owner = nullptr);
    ~TfrmLanNF1SaiVenda() override;

    QString GetEspecie() override { return QStringLiteral("N"); }
    QString GetModelo() override { return QStringLiteral("01"); }
    QString GetStatusInicial() override { return QStringLiteral("E"); }
    QString GetTextoHistorico() override;
    // A paper note has no XML or protocol to keep.
    bool GuardaXMLProtocolo() override { return false; }

    QGroupBox* gbNumerosSeguranca{};
};
