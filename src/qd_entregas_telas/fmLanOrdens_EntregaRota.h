// Unit fmLanOrdens_EntregaRota: "Ordens de Entrega por Rotas": the entry
// screen with a route, whose items the wizard fills from the route's sales
// orders or notes. The kind of items is kept per station.
#pragma once

#include "fmLanOrdens_Entrega.h"

class QRadioButton;
class QPushButton;
class TfrmWizard_OrdemEntrega;

class TfrmLanOrdens_EntregaRota : public TfrmLanOrdens_Entrega {
    Q_OBJECT
public:
    explicit TfrmLanOrdens_EntregaRota(QWidget* Owner = nullptr);

    TDBEdit* dbeRota{};
    TSpeedButton* spdFindRota{};
    TDBEdit* edtDescRota{};
    QRadioButton* rbNotas{};
    QRadioButton* rbPedidos{};
    QPushButton* btnProcurar{};

    // "Procurar (F7)": the wizard over the order's route, driver and vehicle.
    void Procurar();
    void PesquisarRota();
    // Before the wizard shows: a test's hook on the dialog (none in the program).
    std::function<void(TfrmWizard_OrdemEntrega&)> AoCriarAssistente;

    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    void FormClose(TCloseAction& Action) override;

private:
    void CriarComponentesRota();
};
