// Unit fmDlgParamRelDespesas: the period dialog of the analytic expense
// reports: cost centre, category and supplier (0: all), the date the period
// applies to, the two orders and a text searched in one expense field.
// "Imprimir" previews, "Exportar" exports; the dialog stays open.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QComboBox;
class QGridLayout;
class TSpeedButton;
class TztButton;
class TztEdit;

class TfrmDlgParamRelDespesas : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelDespesas(QWidget* Owner = nullptr);
    ~TfrmDlgParamRelDespesas() override;

    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TztEdit* edtCodCentroCusto{};
    TztEdit* edtDescrCentroCusto{};
    TSpeedButton* spdFindCentroCusto{};
    TztEdit* edtCodCategoria{};
    TztEdit* edtDescrCategoria{};
    TSpeedButton* spdFindCategoria{};
    TztEdit* edtCodFornecedor{};
    TztEdit* edtNomeFornecedor{};
    TSpeedButton* spdFindFornecedor{};
    QComboBox* cboOrdemAgrupamento{};
    QComboBox* cboOrdemDespesas{};
    QComboBox* cboTipoData{};
    QComboBox* cboCampoDespesa{};
    TztEdit* edtProcura{};
    TztButton* btnExportar{};

    void edtCodCentroCustoExit();
    void edtCodCategoriaExit();
    void edtCodFornecedorExit();
    void btnExportarClick();

protected:
    void ObterParametros(QVariant& Parametros) override;
    void cboCampoDespesaChange();
    void spdFindCentroCustoClick();
    void spdFindCategoriaClick();
    void spdFindFornecedorClick();

private:
    void CriarComponentes();
    bool FExportar = false;
};
