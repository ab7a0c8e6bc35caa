// Unit fmEmiNF1SaiOutras: the model-1 note of other outbound operations
// (remittances and returns of goods that are neither a sale nor a return),
// printed on the pre-printed form once saved. Parent of the model-1
// special, return-to-supplier and transfer screens.
#pragma once

#include "fmCustomEmiNotaFiscalSai.h"

class TfrmEmiNF1SaiOutras : public TfrmCustomEmiNotaFiscalSai {
    Q_OBJECT
public:
    explicit TfrmEmiNF1SaiOutras(QWidget* Owner = nullptr);

protected:
    QString ObterEspecie() override { return QStringLiteral("N"); }
    QString ObterModelo() override { return QStringLiteral("01"); }
    QString ObterStatusInicial() override { return QStringLiteral("E"); }
    QString ObterSerie() override { return QStringLiteral("1"); }
    // The next number of the model and series, "000000", in the save.
    QString ObterNumeroDocumento() override;
    QString ObterSQLTiposNota() override;
    QString ObterTextoHistorico() override;
    void cdsDadosNovaNota() override;
    // No savepoint: a model-1 note has no emission to fall back from.
    void DoDepoisGravar() override {}
    // The base's conclusion, then the note printed.
    void DoProcessoConcluido(int NotaId) override;
};
