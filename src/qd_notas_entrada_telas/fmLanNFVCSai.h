// Unit fmLanNFVCSai: recording a consumer sale note (model 02, series D)
// issued outside the program: no seller, participant, address or series
// checks, and each item's situation from its product's tax legend.
#pragma once

#include "fmCustomLanNotaFiscalSaiVenda.h"

class TfrmLanNFVCSai : public TfrmCustomLanNotaFiscalSaiVenda {
    Q_OBJECT
public:
    explicit TfrmLanNFVCSai(QWidget* Owner = nullptr);
    ~TfrmLanNFVCSai() override;

    QString GetEspecie() override { return QStringLiteral("N"); }
    QString GetModelo() override { return QStringLiteral("02"); }
    QString GetStatusInicial() override { return QStringLiteral("E"); }
    QString GetSerie() override { return QStringLiteral("D"); }
    QString GetTextoHistorico() override;
    void ValidarVendedor() override {}
    void ValidarSerie() override {}
    void ValidarParticipante() override {}
    void ValidarEndereco() override {}
    void DoAntesCarregarProduto() override {}
    // A paper note has no XML or protocol to keep.
    bool GuardaXMLProtocolo() override { return false; }

    // The situation of a product's tax legend: "T" 000, "F" 060, "I" 040,
    // "N" 041, any other none.
    static QString CSTDaLegenda(const QString& Legenda);

protected:
    void NovaNotaSaida() override;
};
