// Unit fmLanNFAEntCompra: the entry of a purchase made on a separate note
// (NFA, model "1B"), whose access key, when there is one, is not checked.
#pragma once

#include "fmLanEntCompra.h"

class TfrmLanNFAEntCompra : public TfrmLanEntCompra {
    Q_OBJECT
public:
    explicit TfrmLanNFAEntCompra(QWidget* Owner = nullptr);

    QString GetModelo() override { return QStringLiteral("1B"); }
    QString GetTextoHistorico() override;
    void ValidarChaveAcesso(const QString& Chave) override { (void)Chave; }
};
