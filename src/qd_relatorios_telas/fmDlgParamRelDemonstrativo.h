// Unit fmDlgParamRelDemonstrativo: the dialogs of the stock and sales
// demonstratives: a period, and optionally a manufacturer, a product group
// and a brand. Ok hands the period (whole days) and the array of
// uDemonstrativosEstoque::TFiltrosDemonstrativo to the descendant's report
// and the dialog stays open for the next run.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QCheckBox;
class QComboBox;
class QToolButton;
class TztEdit;

class TfrmDlgCustomParamRelDemonstrativo : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    using TfrmDlgParamRelPeriodo::btnOkClick;
    using TfrmDlgParamRelPeriodo::fmePeriodo1;

    // A period without both dates is refused: the statements need both ends.
    void Executar() override;

    QCheckBox* chkFabricante{};
    TztEdit* edtCodFabricante{};
    TztEdit* edtNome{};
    QToolButton* spdFindFabricante{};
    QCheckBox* chkClasse{};
    TztEdit* edtCodClasse{};
    TztEdit* edtNomeClasse{};
    QToolButton* spdFindClasses{};
    QCheckBox* chkMarca{};
    QComboBox* cboMarca{};

    void edtCodFabricanteExit();
    void edtCodClasseExit();
    void cboMarcaChange();
    // Both need the query right of their registry: "Acesso negado" without it.
    void spdFindFabricanteClick();
    void spdFindClassesClick();

protected:
    TfrmDlgCustomParamRelDemonstrativo(QWidget* Owner, const QString& Nome, const QString& Caption, TExecutor Executor);

    // The array of the filters in use; Tamanho 4 adds the safety margin.
    virtual void GetParametros(QVariant& Parametros);
    void ObterParametros(QVariant& Parametros) final { GetParametros(Parametros); }
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // Where the descendants add their own rows, before the stretch.
    void InserirLinha(QLayout* Linha);

private:
    void CriarComponentes();
};

class TfrmDlgParamRelDemonstrativoCustos : public TfrmDlgCustomParamRelDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelDemonstrativoCustos(QWidget* Owner = nullptr);
    static void Abrir();
};

class TfrmDlgParamRelDemonstrativoVendas : public TfrmDlgCustomParamRelDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelDemonstrativoVendas(QWidget* Owner = nullptr);
    static void Abrir();
};

class TfrmDlgParamRelDemonstCustoExportavel : public TfrmDlgCustomParamRelDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelDemonstCustoExportavel(QWidget* Owner = nullptr);
    static void Abrir();
};

class TfrmDlgParamRelDemonstVendasSimplificado : public TfrmDlgCustomParamRelDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelDemonstVendasSimplificado(QWidget* Owner = nullptr);
    static void Abrir();
    // A margin of zero days or less is refused before anything runs.
    void Executar() override;

    TztEdit* edtMargemSeguranca{};

protected:
    void GetParametros(QVariant& Parametros) override;
};
