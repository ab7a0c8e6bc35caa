// Unit fmCustomConAvanPedidos: the base of the advanced queries over orders:
// the period and the kind of date on the Filtros page, and the step in which
// each descendant hands its filters to its model.
#pragma once

#include <fmCustomConAvan.h>

class QComboBox;
class QLabel;
class TfmePeriodo;

class TfrmCustomConAvanPedidos : public TfrmCustomConAvan {
    Q_OBJECT
public:
    TfmePeriodo* fmePeriodo1{};
    QLabel* lblTipoData{};
    QComboBox* cboTipoData{};  // "Data de Emissão", "Data de Faturamento"; descendants may replace them

    // Copies the filter controls into the descendant's model, after the model
    // was reset and before it runs.
    virtual void TransferirFiltros() = 0;

protected:
    explicit TfrmCustomConAvanPedidos(QWidget* Owner = nullptr);
    // The row under the period where descendants add their filters.
    QWidget* pnlFiltrosPedidos{};
};
