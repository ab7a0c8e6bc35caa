// Unit fmDlgParamRelDespesasAnualXMetas: the dialogs of the yearly expense
// reports: a year (with a spin button and the Up and Down keys) and a cost
// centre, or a category and the kind of report. Ok runs the report and the
// dialog stays open; "Cancela" closes it.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <DB.h>
#include <dmConsulta.h>
#include <uAppCoreValores.h>

class QCheckBox;
class QGridLayout;
class QRadioButton;
class QToolButton;
class TDBLookupComboBox;
class TztEdit;

// The year edit, its spin button and keys, shared by the yearly dialogs.
class TfrmCustomDlgParamAnoDespesas : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmCustomDlgParamAnoDespesas(const QString& Caption, QWidget* Owner = nullptr);

    int Ano() const;
    // 1 January to 31 December of the year; EConvertError for a year that
    // forms no date.
    IPeriodoPtr PeriodoDoAno() const;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TztEdit* edtAno{};
    QToolButton* btnEscolheAnoUp{};
    QToolButton* btnEscolheAnoDown{};

protected:
    // Shows a new T modally and frees it.
    template <class T>
    static void Exibir() {
        TFormPtr<T> dlg(TForm::Create<T>());
        dlg->ShowModal();
    }
    virtual void btnOkClick() = 0;
    void btnEscolheAnoUpClick();
    void btnEscolheAnoDownClick();
    // A lookup combo over Sql (key Chave, list "descricao") at row 0 of the grid.
    TDBLookupComboBox* NovaLista(const QString& Nome, const QString& Rotulo, const QString& Chave, const QString& Sql);
    // The combo's key, Null when it is 0 or none.
    static QVariant Chave(TDBLookupComboBox* Lista);

    QGridLayout* Grade{};

private:
    IConsultaPtr FConsulta;
    TDataSource FFonte;
};

class TfrmDlgParamRelDespesasAnualXMetasPorCentrosCusto : public TfrmCustomDlgParamAnoDespesas {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelDespesasAnualXMetasPorCentrosCusto(QWidget* Owner = nullptr);
    static void Abrir();

    TDBLookupComboBox* dlcbCentroCustos{};

protected:
    void btnOkClick() override;
};

class TfrmDlgParamRelDespesasAnualXMetasPorCategorias : public TfrmCustomDlgParamAnoDespesas {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelDespesasAnualXMetasPorCategorias(QWidget* Owner = nullptr);
    ~TfrmDlgParamRelDespesasAnualXMetasPorCategorias() override;
    static void Abrir();

    TDBLookupComboBox* dlcbCategorias{};
    QRadioButton* rbSintetico{};
    QRadioButton* rbAnalitico{};
    QCheckBox* chkExibirAVMensal{};

protected:
    void btnOkClick() override;
    void rgTipoClick();
};
