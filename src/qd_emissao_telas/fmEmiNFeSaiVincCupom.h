// Unit fmEmiNFeSaiVincCupom: the two screens of the note linked to a
// consumer receipt: the NF-e (emitted inside the save, DANFE and e-mail
// after the commit) and the model 1 (printed after the commit).
#pragma once

#include "fmCustomEmiNotaFiscalSaiVincCupom.h"

class TfrmEmiNFeSaiVincCupom : public TfrmCustomEmiNotaFiscalSaiVincCupom {
    Q_OBJECT
public:
    explicit TfrmEmiNFeSaiVincCupom(QWidget* Owner = nullptr);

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

class TfrmEmiNF1SaiVincCupom : public TfrmCustomEmiNotaFiscalSaiVincCupom {
    Q_OBJECT
public:
    explicit TfrmEmiNF1SaiVincCupom(QWidget* Owner = nullptr);

protected:
    QString ObterEspecie() override { return QStringLiteral("N"); }
    QString ObterModelo() override { return QStringLiteral("01"); }
    QString ObterStatusInicial() override { return QStringLiteral("E"); }
    QString ObterSerie() override { return QStringLiteral("1"); }
    QString ObterNumeroDocumento() override;
    QString ObterTextoHistorico() override;
    void cdsDadosNovaNota() override;
    // No savepoint: a model-1 note is not sent anywhere.
    void DoDepoisGravar() override {}
    void DoProcessoConcluido(int NotaId) override;
};
