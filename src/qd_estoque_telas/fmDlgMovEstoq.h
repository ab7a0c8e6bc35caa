// Unit fmDlgMovEstoq: the three stock dialogs of one product: the counted
// quantity of a sector (balanço), a manual movement at a chosen date (by the
// counted quantity or by the difference) and a transfer between two sectors.
#pragma once

#include "fmDlgBaseMovEstoq.h"

#include <System.h>

class QDateEdit;
class QLabel;
class QRadioButton;

// "Lançamento do Balanco": the quantity counted in a sector, stored for the
// stock count to apply when it is closed.
class TfrmDlgLanBalanco : public TfrmDlgBaseMovEstoq {
    Q_OBJECT
public:
    explicit TfrmDlgLanBalanco(QWidget* Owner = nullptr);
    static void Exibir();

protected:
    void FormCreate() override;
    void FormShow() override;
    void Lancar() override;
};

// "Movimentação do Estoque": an adjustment of the sector's available stock at
// the movement date, carried into every later inventory of the company.
class TfrmDlgMovEstoq : public TfrmDlgBaseMovEstoq {
    Q_OBJECT
public:
    explicit TfrmDlgMovEstoq(QWidget* Owner = nullptr);
    static void Abrir();

    // The sector's stock at the end of the movement date, shown in "Estoq. Total".
    void AtualizarTotal();
    // EValidationError, the date set to the initialisation's, when the movement
    // date is before the product's last stock initialisation.
    void VerificarData();
    TDateTime DataMovimento() const;
    void SetDataMovimento(TDateTime Data);

    TztEdit* edtObservacao{};
    QDateEdit* edtDataMov{};
    TztEdit* edtEstoqTotal{};
    QRadioButton* rbQuantidadeContada{};
    QRadioButton* rbDiferenca{};
    QLabel* lblNotaSaida{};

protected:
    void FormCreate() override;
    void Lancar() override;

private:
    // The code or the date was accepted: the total, then the date check.
    void edtCodigoAceito();
    double FTotal = 0;
};

// "Transferência de estoque entre setores": a quantity leaves one sector
// where the product has stock and enters another.
class TfrmDlgMovEstoqTransf : public TfrmDlgBaseMovEstoq {
    Q_OBJECT
public:
    explicit TfrmDlgMovEstoqTransf(QWidget* Owner = nullptr);
    static void Exibir();

    QString GetCodigoProduto() override;
    // Leaving the transfer code: the product's stock and its sectors.
    void edtCodTransfExit();

    TztEdit* edtCodTransf{};
    QToolButton* spdFindTransf{};
    TztEdit* edtDescTransf{};
    TztEdit* edtUnidTransf{};
    TztEdit* edtLocalTransf{};
    TztEdit* edtDispTransf{};
    TztEdit* edtReservTransf{};
    QDateEdit* edtDataTransf{};
    TztEdit* edtObsTransf{};
    TNumEdit* edtQtdeTransf{};
    QComboBox* cbxOrigem{};
    QComboBox* cbxDestino{};
    TztEdit* edtDispOrigem{};
    TztEdit* edtDispDestino{};
    TztButton* btnLancarTransf{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void Lancar() override;

private:
    void spdFindTransfClick();
    void CarregarSetoresDoProduto();
    void MostrarDisponivel();
};
