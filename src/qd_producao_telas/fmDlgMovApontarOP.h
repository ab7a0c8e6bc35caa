// Unit fmDlgMovApontarOP: pointing ("Apontamento de Ordem de Produção"):
// a quantity of the product made by an order in production or paused goes
// into stock at once and is added to what the order produced; the last
// units offer the finishing.
#pragma once

#include "fmDlgMovIniciarOP.h"

class QProgressBar;
class QSlider;

class TfrmDlgMovApontarOP : public TfrmDlgMovIniciarOP {
    Q_OBJECT
public:
    explicit TfrmDlgMovApontarOP(QWidget* Owner = nullptr);

    void LimparCampos() override;
    void edtOPExit() override;
    void edtQtdProduzidaInformadaExit();
    void btnOkClick() override;

    TztEdit* edtQtdProduzidaInformada{};
    QSlider* trbOP{};
    QProgressBar* pbOP{};

private:
    // Asks whether the fully pointed order is to be finished and, if so,
    // opens the finishing on it. Whether the user said yes.
    bool OferecerFinalizacao(QString CodOrdem);
};
