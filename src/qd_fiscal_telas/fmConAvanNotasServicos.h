// Unit fmConAvanNotasServicos: the advanced queries of service invoices,
// provided to customers and taken from suppliers, on one common layer: the
// filters, the totals under the grid and "Abrir..." on a row. Each screen
// names its participants and opens its own entry screen.
#pragma once

#include "dmConAvanNotasServicosModel.h"

#include <fmCustomConAvan.h>

class QCheckBox;
class QComboBox;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmConAvanNotasServicos : public TfrmCustomConAvan {
    Q_OBJECT
public:
    ~TfrmConAvanNotasServicos() override;

    TConAvanNotasServicosModel& Model() { return *FModel; }

    void Pesquisar() override;
    virtual void PesquisarParticipante() = 0;
    void PesquisarCidade();
    void PesquisarBairro();
    // The entry screen of the invoice of that number and participant.
    virtual void AbrirNota(const QString& Documento, int Participante) = 0;
    // "Abrir..." on the current row.
    void AbrirLinha();

    QCheckBox* chkPeriodo{};
    TfmePeriodo* fmePeriodo{};
    QCheckBox* chkParticipante{};
    TztEdit* edtCodParticipante{};
    QToolButton* spdParticipante{};
    TztEdit* edtNomeParticipante{};
    QCheckBox* chkDocumento{};
    TztEdit* edtDocumento{};
    QCheckBox* chkBairro{};
    TztEdit* edtBairro{};
    QToolButton* spdBairro{};
    QCheckBox* chkCidade{};
    TztEdit* edtCidade{};
    QToolButton* spdCidade{};
    QCheckBox* chkUF{};
    QComboBox* cboUF{};
    QComboBox* cboCampo{};
    TztEdit* edtProcura{};
    QAction* mnuAbrir{};

protected:
    TfrmConAvanNotasServicos(TConAvanNotasServicosModel::TTipo Tipo, const QString& Participante,
                             QWidget* Owner = nullptr);
    void FormCreate() override;

private:
    void CriarFiltros(const QString& Participante);
    void CriarResultados();
    void MostrarTotais();
    TConAvanNotasServicosModel* FModel{};
};

class TfrmConAvanNotasServPrestado : public TfrmConAvanNotasServicos {
    Q_OBJECT
public:
    explicit TfrmConAvanNotasServPrestado(QWidget* Owner = nullptr);
    void PesquisarParticipante() override;
    void AbrirNota(const QString& Documento, int Participante) override;
};

class TfrmConAvanNotasServTomado : public TfrmConAvanNotasServicos {
    Q_OBJECT
public:
    explicit TfrmConAvanNotasServTomado(QWidget* Owner = nullptr);
    void PesquisarParticipante() override;
    void AbrirNota(const QString& Documento, int Participante) override;
};
