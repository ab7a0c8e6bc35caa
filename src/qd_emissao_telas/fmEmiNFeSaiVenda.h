// The sale screens from an order: the NF-e sale (emitted inside the save,
// its DANFE printed and its XML e-mailed after the commit), the model-1 sale
// (printed on the pre-printed form after the commit) and the model-1
// future-delivery billing (no stock, no commission credit).
#pragma once

#include "fmCustomEmiNotaFiscalSaiVenda.h"

class TfrmEmiNFeSaiVenda : public TfrmCustomEmiNotaFiscalSaiVenda {
    Q_OBJECT
public:
    explicit TfrmEmiNFeSaiVenda(QWidget* Owner = nullptr);

protected:
    void AfterConstruction() override;
    QString ObterEspecie() override { return QStringLiteral("N"); }
    QString ObterModelo() override { return QStringLiteral("55"); }
    QString ObterStatusInicial() override { return QStringLiteral("A"); }
    QString ObterSerie() override;
    QVariant ObterAmbiente() override;
    QString ObterNumeroDocumento() override;
    void ConcluirProcesso(int NotaId) override;
    void DoProcessoConcluido(int NotaId) override;
};

class TfrmEmiNF1SaiVenda : public TfrmCustomEmiNotaFiscalSaiVenda {
    Q_OBJECT
public:
    explicit TfrmEmiNF1SaiVenda(QWidget* Owner = nullptr);

protected:
    void AfterConstruction() override;
    QString ObterEspecie() override { return QStringLiteral("N"); }
    QString ObterModelo() override { return QStringLiteral("01"); }
    QString ObterStatusInicial() override { return QStringLiteral("E"); }
    QString ObterSerie() override { return QStringLiteral("1"); }
    QString ObterNumeroDocumento() override;
    void cdsDadosNovaNota() override;
    // No savepoint: a model-1 note is not sent anywhere.
    void DoDepoisGravar() override {}
    void DoProcessoConcluido(int NotaId) override;
};

class TfrmEmiNF1SaiEntregaFutura : public TfrmEmiNF1SaiVenda {
    Q_OBJECT
public:
    explicit TfrmEmiNF1SaiEntregaFutura(QWidget* Owner = nullptr);

protected:
    QString ObterSQLTiposNota() override;
    QString ObterTextoHistorico() override;
    void BaixarEstoque(int) override {}
    void RegistrarComissoes(int) override {}
    // Every line "041": the goods leave later, under a note of their own.
    std::unique_ptr<TMotorFiscalNota> CriarMotor() override;
    QString ObterCFOPPadrao(bool ContribuinteICMS, const QVariant& TipoNota, const QString& UFDestino) override;
};
