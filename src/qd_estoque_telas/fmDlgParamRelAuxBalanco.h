// Unit fmDlgParamRelAuxBalanco: "Relatório de Auxilio ao Balanço": the
// sector and the pass of the stock-count aid report; the system stock and
// the differences only are choices of the conference pass.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QVariant>

class QCheckBox;
class QComboBox;
class QRadioButton;

class TfrmDlgParamRelAuxBalanco : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelAuxBalanco(QWidget* Owner = nullptr);

    static void Exibir();
    // The chosen sector's id, Null when none.
    QVariant Setor() const;
    // Ok: previews the report with the choices.
    void btnOkClick();

    QComboBox* cbxSetor{};
    QRadioButton* rbPrimeira{};
    QRadioButton* rbConferencia{};
    QCheckBox* chkEstoque{};
    QCheckBox* chkDiferencas{};

protected:
    void FormCreate() override;

private:
    void CriarComponentes();
    void TipoContagemAlterado();
};
