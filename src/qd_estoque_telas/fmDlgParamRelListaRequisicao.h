// Unit fmDlgParamRelListaRequisicao: "Listagem de Requisições": the period,
// an optional requester, sector and kind, the state and the grouping of the
// requisition list. Ok previews the list; the dialog stays open.
#pragma once

#include "repListaRequisicao.h"

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmDlgParamRelListaRequisicao : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelListaRequisicao(QWidget* Owner = nullptr);

    static void Executar();
    // The report of the chosen grouping with the dialog's filters.
    std::unique_ptr<TqrListaRequisicao> PrepararRelatorio();
    TqrListaRequisicao::TFiltros Filtros() const;

    // Leaving the requester: its name, or "Usuário não cadastrado!" and 0.
    void edtRequisitanteExit();
    void spdFindRequisitanteClick();
    void btnOkClick();

    TfmePeriodo* fmePeriodo1{};
    QCheckBox* chkRequisitante{};
    TztEdit* edtRequisitante{};
    QToolButton* spdFindRequisitante{};
    TztEdit* edtNomeRequisitante{};
    QCheckBox* chkSetor{};
    QComboBox* cbxSetor{};
    QCheckBox* chkTipo{};
    QComboBox* cbxTipo{};
    QList<QRadioButton*> rgStatus;         // "Aberto" … "Cancelado", "Todas"
    QList<QRadioButton*> rgTipoRelatorio;  // "Requisitante", "Setor", "Tipo"

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
};
