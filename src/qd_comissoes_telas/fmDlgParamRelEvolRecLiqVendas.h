// Unit fmDlgParamRelEvolRecLiqVendas: the years (at most ten) and optionally
// one seller of the net sales revenue evolution. The report gets the period
// from 1 January of the first year to 31 December of the last and
// [seller code] (Null unless "&Vendedor" is checked).
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QCheckBox;
class QToolButton;
class TztEdit;

class TfrmDlgParamRelEvolRecLiqVendas : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelEvolRecLiqVendas(QWidget* Owner = nullptr);

    // A reversed or too long span of years, or a seller code the registry
    // lacks, gives its error box and runs nothing.
    void Executar() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TztEdit* edtAnoIni{};
    TztEdit* edtAnoFin{};
    QCheckBox* chkVendedor{};
    TztEdit* edtCodVendedor{};
    QToolButton* spdFindVendedor{};
    TztEdit* edtNomeVendedor{};

protected:
    void ObterParametros(QVariant& Parametros) override;

private:
    void CriarComponentes();
    void edtCodVendedorExit();
    void PesquisarVendedor();
};
