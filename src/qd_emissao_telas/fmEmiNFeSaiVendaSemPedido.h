// The sale screens without an order: the NF-e (emitted inside the save, its
// DANFE printed and its XML e-mailed after the commit) and the model-1 note
// (printed on the pre-printed form after the commit, the customer's CPF/CNPJ
// not required).
#pragma once

#include "fmCustomEmiNotaFiscalSaiVendaSemPedido.h"

class TfrmEmiNFeSaiVendaSemPedido : public TfrmCustomEmiNotaFiscalSaiVendaSemPedido {
    Q_OBJECT
public:
    explicit TfrmEmiNFeSaiVendaSemPedido(QWidget* Owner = nullptr);

protected:
    QString ObterEspecie() override { return QStringLiteral("N"); }
    QString ObterModelo() override { return QStringLiteral("55"); }
    QString ObterStatusInicial() override { return QStringLiteral("A"); }
    QString ObterSerie() override;
    QVariant ObterAmbiente() override;
    QString ObterNumeroDocumento() override;
    void ConcluirProcesso(int NotaId) override;
    void DoProcessoConcluido(int NotaId) override;
};

class TfrmEmiNF1SaiVENDASemPedido : public TfrmCustomEmiNotaFiscalSaiVendaSemPedido {
    Q_OBJECT
public:
    explicit TfrmEmiNF1SaiVENDASemPedido(QWidget* Owner = nullptr);

protected:
    QString ObterEspecie() override { return QStringLiteral("N"); }
    QString ObterModelo() override { return QStringLiteral("01"); }
    QString ObterStatusInicial() override { return QStringLiteral("E"); }
    QString ObterSerie() override { return QStringLiteral("1"); }
    QString ObterNumeroDocumento() override;
    QString ObterTextoHistorico() override;
    bool CPFCNPJObrigatorio() override { return false; }
    void cdsDadosNovaNota() override;
    // No savepoint: a model-1 note is not sent anywhere.
    void DoDepoisGravar() override {}
    void DoProcessoConcluido(int NotaId) override;
};
