// Unit fmMainVeltrano: the edition's main window, the form the program
// creates: the frame restyled, with six picture buttons that open the side
// menus, the accounts and the system settings.
#pragma once

#include "fmCustomMain.h"

class TSpeedButton;

class TfrmMainVeltrano : public TfrmCustomMain {
    Q_OBJECT
public:
    // Hub: the action hub, which outlives the window. Create it with
    // TForm::Create<TfrmMainVeltrano>(Hub): its creation step builds the side menus.
    explicit TfrmMainVeltrano(TMainFormController& Hub, QWidget* Owner = nullptr);

    TfmeCortina* CriarCortina(const QString& Nome) override;

    void btnMenuContasClick();
    void btnMenuConfiguracoesClick();

protected:
    TSpeedButton* btnMenuEstoque{};
    TSpeedButton* btnMenuVendas{};
    TSpeedButton* btnMenuRecebimentos{};
    TSpeedButton* btnMenuPagamentos{};
    TSpeedButton* btnMenuContas{};
    TSpeedButton* btnMenuConfiguracoes{};

private:
    void CriarComponentes();
    void ExecutarAcao(const char* Nome);
};

// The application's main form; null before the start-up creates it.
extern TfrmMainVeltrano* frmMainVeltrano;
