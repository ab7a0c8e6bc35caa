// Unit fmConAvanCheques: "Consulta Avançada de Cheques": the cheques kept as
// receivable titles, by period (settlement, issue, due or real due date),
// customer, document, issuer, number, bank, branch, account and status,
// coloured by status and due date. Reads only; the statement is
// uConsultaCheques'.
#pragma once

#include "uConsultaCheques.h"

#include <fmCustomConAvan.h>

class QCheckBox;
class QComboBox;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmConAvanCheques : public TfrmCustomConAvan {
    Q_OBJECT
public:
    explicit TfrmConAvanCheques(QWidget* Owner = nullptr);
    ~TfrmConAvanCheques() override;

    // The filters as the boxes stand.
    TFiltrosConCheques Filtros() const;
    void Pesquisar() override;
    void PesquisarCliente();
    void PesquisarEmitente();
    void PesquisarBanco();
    // Leaving a code edit: the name, or "... não cadastrado"; zero or blank clears it.
    void ConsultarCliente();
    void ConsultarEmitente();
    void ConsultarBanco();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TfmePeriodo* fmePeriodo{};
    QComboBox* cboTipoData{};
    QCheckBox* chkCliente{};
    TztEdit* edtCodCliente{};
    QToolButton* spdCliente{};
    TztEdit* edtNomeCliente{};
    QCheckBox* chkDocumento{};
    TztEdit* edtDocumento{};
    QCheckBox* chkEmitente{};
    TztEdit* edtCodEmitente{};
    QToolButton* spdEmitente{};
    TztEdit* edtNomeEmitente{};
    QCheckBox* chkNumero{};
    TztEdit* edtNumero{};
    QCheckBox* chkBanco{};
    TztEdit* edtCodBanco{};
    QToolButton* spdBanco{};
    TztEdit* edtNomeBanco{};
    QCheckBox* chkAgencia{};
    TztEdit* edtAgencia{};
    QCheckBox* chkConta{};
    TztEdit* edtConta{};
    QCheckBox* chkStatus{};
    QComboBox* cboStatus{};

private:
    void CriarFiltros();
    void CriarResultados();
};
