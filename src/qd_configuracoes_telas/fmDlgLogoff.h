// Unit fmDlgLogoff: how the user leaves the program: leave, leave after a
// backup, or log off and let another user log on. The main window reads the
// chosen index after Ok and acts on it.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QComboBox;
class QLabel;

class TfrmDlgLogoff : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    enum TOpcao { opSair, opBackupESair, opLogoff };

    explicit TfrmDlgLogoff(QWidget* Owner = nullptr);
    int Opcao() const;
    void cboOpcoesChange();

    QComboBox* cboOpcoes{};
    QLabel* lblDescricao{};

protected:
    void FormCreate() override;

private:
    void CriarComponentes();
};
