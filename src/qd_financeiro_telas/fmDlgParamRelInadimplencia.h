// Unit fmDlgParamRelInadimplencia: "Relatório de Inadimplência": one
// customer, one seller or both for the overdue titles by customer. Ok runs
// the report and leaves the dialog open for another run; Cancel closes it.
#pragma once

#include <System.h>
#include <fmDlgOkCancelHelpApp.h>

#include <QVariant>

class QCheckBox;
class TSpeedButton;
class TztEdit;

class TfrmDlgParamRelInadimplencia : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelInadimplencia(QWidget* Owner = nullptr);

    // Shows the dialog modally and frees it.
    static void Abrir();

    // The checked filters; a checked one without a known code is refused
    // with the focus on its code, since it would list nothing.
    QVariant Cliente() const;
    QVariant Vendedor() const;
    void btnOkClick();

    // Leaving a code shows its name, or none for an unknown code.
    void edtCodClienteExit();
    void edtCodVendedorExit();
    // The searches fill code and name on Ok; Cancel changes nothing.
    void spdFindClienteClick();
    void spdFindVendedorClick();
    void FormKeyUp(Word& Key, TShiftState Shift) override;

    QCheckBox* chkCliente{};
    TztEdit* edtCodCliente{};
    TztEdit* edtNomeCliente{};
    TSpeedButton* spdFindCliente{};
    QCheckBox* chkVendedor{};
    TztEdit* edtCodVendedor{};
    TztEdit* edtNomeVendedor{};
    TSpeedButton* spdFindVendedor{};

protected:
    void FormCreate() override;

private:
    void CriarComponentes();
};
