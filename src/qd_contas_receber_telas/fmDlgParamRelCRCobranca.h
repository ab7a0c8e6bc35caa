// Unit fmDlgParamRelCRCobranca: "Relatório para Cobrança de CR": the
// locality filters and a seller, looked up as its code is typed (F3 or the
// button searches); Ok previews the collection report.
#pragma once

#include "fmDlgParamRelCRLocalidade.h"

#include <QVariant>

class QLabel;
class TSpeedButton;

class TfrmDlgParamRelCRCobranca : public TfrmDlgParamRelCRLocalidade {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelCRCobranca(QWidget* Owner = nullptr);

    static void Executar();
    // [date kind, state, seller, city, district], Null where unused.
    QVariant ParametrosCobranca() const;
    void GerarRelatorio() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void PesquisarVendedor();
    void edtCodVendedorChange();

    QCheckBox* chkVendedor{};
    TztEdit* edtCodVendedor{};
    QLabel* lblNomeVendedor{};
    TSpeedButton* spdFindVendedor{};

protected:
    void FormCreate() override;
};
