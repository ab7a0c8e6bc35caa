// Unit fmDlgParamRelCRLocalidade: "Contas a Receber por Localidade": the date
// kind and period, a state, and a district and a city (each box ticks itself
// while its text is not empty); Ok previews the report and the dialog stays
// open. The collection report's dialog adds a seller to these filters.
#pragma once

#include "repCRLocalidade.h"

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QComboBox;
class QGridLayout;
class TfmePeriodo;
class TztEdit;

class TfrmDlgParamRelCRLocalidade : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelCRLocalidade(QWidget* Owner = nullptr);

    static void Executar();
    // The filters as the controls hold them; a period is required.
    TParamRelCRLocalidade Parametros() const;
    // Ok: runs the report.
    virtual void GerarRelatorio();

    QComboBox* cboTipoData{};
    TfmePeriodo* fmePeriodo1{};
    QComboBox* cboEstado{};
    QCheckBox* chkBairro{};
    TztEdit* edtBairro{};
    QCheckBox* chkCidade{};
    TztEdit* edtCidade{};

protected:
    QGridLayout* Grade() const { return FGrade; }

private:
    void CriarComponentes();
    QGridLayout* FGrade{};
};
