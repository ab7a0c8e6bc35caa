// Unit fmEmiNFeSaiSimplesEmissao: the NF-e issued by order without writing
// goods off stock (simple-emission note types), and the NF-e billing of a
// future delivery on it, whose lines carry the future-delivery CFOP and a
// non-taxed situation: the goods leave later, under a note of their own.
#pragma once

#include "fmEmiNFeSaiOutras.h"

class TfrmEmiNFeSaiSimplesEmissao : public TfrmEmiNFeSaiOutras {
    Q_OBJECT
public:
    explicit TfrmEmiNFeSaiSimplesEmissao(QWidget* Owner = nullptr);

protected:
    QString ObterSQLTiposNota() override;
    QString ObterTextoHistorico() override;
    void BaixarEstoque(int) override {}
};

class TfrmEmiNFeSaiEntregaFutura : public TfrmEmiNFeSaiSimplesEmissao {
    Q_OBJECT
public:
    explicit TfrmEmiNFeSaiEntregaFutura(QWidget* Owner = nullptr);

protected:
    void AfterConstruction() override;
    void cdsDadosNovaNota() override;
    std::unique_ptr<TMotorFiscalNota> CriarMotor() override;
    QString ObterCFOPPadrao(bool ContribuinteICMS, const QVariant& TipoNota, const QString& UFDestino) override;
};
