// Unit fmDlgCustomParamRelFinanceiro: the period and filters of the analytic
// listings of open receivable and payable titles: document type, customer
// or supplier, situation, priority (payables), category, and grouping by
// category. Ok hands the report the seven cells of TFiltrosTitulos; a filter
// checked without a value is refused and the dialog keeps what was typed.
#pragma once

#include <fmDlgParamRelPeriodo.h>
#include <uListagemTitulos.h>

class QCheckBox;
class QComboBox;
class TSpeedButton;
class TztEdit;

class TfrmDlgCustomParamRelFinanceiro : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    TfrmDlgCustomParamRelFinanceiro(TLadoTitulos Lado, QWidget* Owner = nullptr);

    // Leaving the code: the customer's or supplier's name, or nothing.
    void edtCodigoExit();
    void spdFindClick();
    void FormKeyUp(Word& Key, TShiftState Shift) override;

    QCheckBox* chkTipoDoc{};
    QComboBox* cboTipoDoc{};
    QCheckBox* chkCredorDevedor{};
    TztEdit* edtCodigo{};
    TSpeedButton* spdFind{};
    TztEdit* edtNome{};
    QCheckBox* chkSituacao{};
    QComboBox* cboSituacao{};
    QCheckBox* chkPrioridade{};
    QComboBox* cboPrioridade{};
    QCheckBox* chkCategoria{};
    QComboBox* cboCategoria{};
    QCheckBox* chkAgrupar{};

protected:
    void FormCreate() override;
    void ObterParametros(QVariant& Parametros) override;
    // The customer or supplier search; true and Codigo, Nome when one was chosen.
    virtual bool PesquisarCredorDevedor(int& Codigo, QString& Nome) = 0;

    TLadoTitulos FLado;

private:
    void CriarComponentes();
};

class TfrmDlgParamRelContasAReceberAnalitico : public TfrmDlgCustomParamRelFinanceiro {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelContasAReceberAnalitico(QWidget* Owner = nullptr);

protected:
    bool PesquisarCredorDevedor(int& Codigo, QString& Nome) override;
};

class TfrmDlgParamRelContasAPagarAnalitico : public TfrmDlgCustomParamRelFinanceiro {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelContasAPagarAnalitico(QWidget* Owner = nullptr);

protected:
    bool PesquisarCredorDevedor(int& Codigo, QString& Nome) override;
};
