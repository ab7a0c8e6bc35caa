// Unit fmDlgMovFinalizarOP: "Finalizar Ordem de Produção": the destination
// of each material left in the processes sector (lost or back to raw
// material), the lot's expiry date, and the close of the order with its
// stock postings, lot dates, serials and history in one transaction.
#pragma once

#include "fmDlgMovIniciarOP.h"

#include <uFinalizacaoOrdemProducao.h>

class QTableWidget;

class TfrmDlgMovFinalizarOP : public TfrmDlgMovIniciarOP {
    Q_OBJECT
public:
    explicit TfrmDlgMovFinalizarOP(QWidget* Owner = nullptr);

    void LimparCampos() override;
    void edtOPExit() override;
    void edtDtVencimentoExit();
    void edtDiasVencimentoExit();
    void btnOkClick() override;
    // The split typed in the grid, read back into the materials.
    QList<TMaterialFinalizacao> MateriaisDigitados();

    QTableWidget* dbgMateriais{};
    TztEdit* edtDtVencimento{};
    TztEdit* edtDiasVencimento{};

private:
    QVariant Vencimento();
    QList<TMaterialFinalizacao> FMateriais;
};
