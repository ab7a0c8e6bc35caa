// Unit fmDlgValidacaoCEP: tells the user that a postal code could not be
// validated against its state and lets him declare it correct, so that the
// system does not warn about it again.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QString>

class QCheckBox;
class QLabel;

class TfrmDlgValidacaoCEP : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgValidacaoCEP(QWidget* Owner = nullptr);

    // True when closed with OK; NaoAvisar is always the box's state. OK with
    // the box ticked marks CEP in ceps (its own transaction); an error there
    // is raised after the rollback.
    static bool Confirmar(const QString& CEP, const QString& UF, bool& NaoAvisar);

    QLabel* lblAtencao{};
    QLabel* lblMotivos{};
    QLabel* lblCEP{};
    QLabel* lblUF{};
    QCheckBox* chkNaoAvisar{};
};
