// Unit fmEmiNF1EntOutras: the model-1 note of other inbound operations,
// printed on the pre-printed form once saved. Parent of the model-1 sales
// return and inbound transfer screens.
#pragma once

#include "fmCustomEmiNotaFiscalEnt.h"

class TfrmEmiNF1EntOutras : public TfrmCustomEmiNotaFiscalEnt {
    Q_OBJECT
public:
    explicit TfrmEmiNF1EntOutras(QWidget* Owner = nullptr);

protected:
    void AfterConstruction() override;
    QString ObterEspecie() override { return QStringLiteral("N"); }
    QString ObterModelo() override { return QStringLiteral("01"); }
    QString ObterStatusInicial() override { return QStringLiteral("E"); }
    QString ObterSerie() override { return QStringLiteral("1"); }
    // The next model-1 number of series 1, six digits, in the save.
    QString ObterNumeroDocumento() override;
    QString ObterSQLTiposNota() override;
    QString ObterTextoHistorico() override;
    // No savepoint: a model-1 note has no emission to fall back from.
    void DoDepoisGravar() override {}
    // The base's conclusion, then the note printed.
    void DoProcessoConcluido(int NotaId) override;
    // A new note's AIDF, and the leaves' own defaults after it.
    virtual void cdsDadosNovaNota(TDataSet& Dados);
};
