// Unit fmDlgAuditoriaExclusao: the parameters of the system log report (user,
// period, event type, a text of the observation); Ok previews it and the
// dialog stays open.
#pragma once

#include "repAuditoriaExclusao.h"

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QComboBox;
class QLabel;
class TfmePeriodo;
class TztEdit;

class TfrmDlgAuditoriaExclusao : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgAuditoriaExclusao(QWidget* Owner = nullptr);

    static void Executar();

    // What the controls ask for.
    TFiltroAuditoria Filtro() const;
    void btnOkClick();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    QComboBox* cboUsuario{};
    TfmePeriodo* fmePeriodo{};
    QComboBox* cboTipo{};
    TztEdit* edtObservacao{};
    QCheckBox* chkObsCompleta{};

private:
    void CriarComponentes();
    void CarregarUsuarios();
};
