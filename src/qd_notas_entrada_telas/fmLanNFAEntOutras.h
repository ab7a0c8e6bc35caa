// Unit fmLanNFAEntOutras: the entry of another inbound separate note (NFA,
// model "1B", type "07"): no XML, and its access key is not checked.
#pragma once

#include "fmCustomLanNotaFiscalEnt.h"

class TfrmLanNFAEntOutras : public TfrmCustomLanNotaFiscalEnt {
    Q_OBJECT
public:
    explicit TfrmLanNFAEntOutras(QWidget* Owner = nullptr);

    QString GetModelo() override { return QStringLiteral("1B"); }
    QString GetEspecie() override { return QStringLiteral("N"); }
    QString GetStatusInicial() override { return QStringLiteral("E"); }
    QString GetSQLTiposNota() override;
    QString GetTextoHistorico() override;
    // A paper note has no XML or protocol to keep.
    bool GuardaXMLProtocolo() override { return false; }
    void ValidarChaveAcesso(const QString& Chave) override { (void)Chave; }
};
