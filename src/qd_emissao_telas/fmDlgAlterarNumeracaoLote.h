// Unit fmDlgAlterarNumeracaoLote: corrects the company's last batch number
// sent to the tax authority, one counter for each of the NF-e, the MDF-e and
// the NFC-e. Each read and the write run in a short session of their own
// that does not wait for a row another station holds.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

namespace AlterarNumeracao {
class TPassosNumero;
}
class QComboBox;
class QLabel;
class QPushButton;
class TztEdit;

class TfrmDlgAlterarNumeracaoLote : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgAlterarNumeracaoLote(QWidget* Owner = nullptr);
    // Modelo "55", "58" or "65" fixes the model; blank lets the user choose.
    static void Abrir(const QString& Modelo = {});
    // What Abrir does before showing the dialog.
    void Preparar(const QString& Modelo);

    QComboBox* cboModelo{};
    QLabel* lblUltNumLote{};
    TztEdit* edtUltNumLote{};
    QPushButton* btnAdicionar{};
    QPushButton* btnSubtrair{};

    void cboModeloChange();
    void btnAdicionarClick();
    void btnSubtrairClick();
    void btnOkClick();

private:
    void MostrarNumero(int Numero);
    AlterarNumeracao::TPassosNumero* FPassos{};
};
