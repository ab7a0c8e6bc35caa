// Unit fmDlgParamRelPisCofins: "Relatório de PIS / COFINS ": the period, the
// layout (analytic, synthetic, synthetic summary) and, each behind its check
// box and with its "Igual A" / "Diferente De" comparison, the note type, the
// model, the CFOP, the NCM and the marked output CSTs. Ok runs the chosen
// layout and the dialog stays open for another run.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QCheckBox;
class QComboBox;
class QListWidget;
class QToolButton;
class TztEdit;

class TfrmDlgParamRelPisCofins : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelPisCofins(QWidget* Owner = nullptr);
    static void Abrir();

    QComboBox* cboTipo{};
    QCheckBox* chkTipoNota{};
    QComboBox* cboTipoNota{};
    QCheckBox* chkModelo{};
    QComboBox* cboModelo{};
    QCheckBox* chkCFOP{};
    TztEdit* edtCFOP{};
    QCheckBox* chkNCM{};
    TztEdit* edtNCM{};
    QToolButton* spdFindCodNCM{};
    QCheckBox* chkCST{};
    QListWidget* ckbCST{};
    QComboBox *cboCompTipoNota{}, *cboCompModelo{}, *cboCompCFOP{}, *cboCompNCM{}, *cboCompCST{};

    // Marks or unmarks every CST; the "CST" box keeps its state.
    void MarcarTodos(bool Marcar);
    // The NCM search (the query right on "TABELA_NCM", else "Acesso negado").
    void spdFindCodNCMClick();
    // The ten parameters of the listings.
    void ObterParametros(QVariant& Parametros) override;

    using TfrmDlgParamRelPeriodo::fmePeriodo1;

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void cboTipoChange();
    void ckbCSTClickCheck();
};
