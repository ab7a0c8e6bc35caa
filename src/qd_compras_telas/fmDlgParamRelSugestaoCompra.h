// Unit fmDlgParamRelSugestaoCompra: "Relatório de Sugestão de Compra": the
// group, subgroup, manufacturer and brand the suggestion report is limited
// to (0 or "Todos": every one). "Ok" previews the report and the dialog
// stays open for another run.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QVariantList>

class QComboBox;
class QToolButton;
class TztEdit;

class TfrmDlgParamRelSugestaoCompra : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelSugestaoCompra(QWidget* Owner = nullptr);

    static void Abrir();

    // Group, subgroup, manufacturer and brand, null where the field says "every one".
    QVariantList Filtros() const;
    void btnOkClick();
    void edtClasseExit();
    void edtSubClasseExit();
    void edtFabricanteExit();
    void spdClasseClick();
    void spdSubClasseClick();
    void spdFabricanteClick();

    TztEdit* edtClasse{};
    QToolButton* spdClasse{};
    TztEdit* edtNomeClasse{};
    TztEdit* edtSubClasse{};
    QToolButton* spdSubClasse{};
    TztEdit* edtNomeSubClasse{};
    TztEdit* edtFabricante{};
    QToolButton* spdFabricante{};
    TztEdit* edtNomeFabricante{};
    QComboBox* cboMarca{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CodigoExit(TztEdit* Codigo, TztEdit* Nome, const char* Sql);
};
