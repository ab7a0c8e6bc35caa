// Unit fmDlgSelecTpCont: the choice of the NF-e contingency type and the
// justification SEFAZ records with it.
#pragma once

#include <fmDlgOkCancelHelp.h>

class QPlainTextEdit;
class QRadioButton;

class TfrmDlgSelecTpCont : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgSelecTpCont(QWidget* Owner = nullptr);

    // False when cancelled; otherwise Tipo 0 (FS-DA), 1 (SVC-AN) or 2
    // (SVC-RS) and the justification as typed, trimmed.
    static bool Escolher(int& Tipo, QString& Justificativa);

    int Tipo() const;
    QString Justificativa() const;

    QRadioButton* rbFSDA{};
    QRadioButton* rbSVCAN{};
    QRadioButton* rbSVCRS{};
    QPlainTextEdit* mmoJustificativa{};

protected:
    // SEFAZ refuses a justification outside 15 to 256 characters.
    void FormCloseQuery(bool& CanClose) override;
};
