// Unit fmLanNFeSaiDevCompra: recording an NF-e that returned goods to a
// supplier, issued outside the program. Its header check is its own: only
// outbound return CFOPs, the digits of number and series by model, and an
// access key that names the participant.
#pragma once

#include "fmCustomLanNotaFiscalSai.h"

class TfrmLanNFeSaiDevCompra : public TfrmCustomLanNotaFiscalSai {
    Q_OBJECT
public:
    explicit TfrmLanNFeSaiDevCompra(QWidget* Owner = nullptr);
    ~TfrmLanNFeSaiDevCompra() override;

    QString GetEspecie() override { return QStringLiteral("N"); }
    QString GetModelo() override { return QStringLiteral("55"); }
    QString GetStatusInicial() override { return QStringLiteral("E"); }
    QString GetSQLTiposNota() override;
    QString GetTextoHistorico() override;
    void ValidarCabecalho() override;
    void ValidarItens() override {}
    void ValidarItem(TDataSet& Itens) override { (void)Itens; }
    void ValidarCredito() override {}
    // A new note starts without the previous participant.
    void NovoLancamento() override;

protected:
    void NovaNotaSaida() override;
};
