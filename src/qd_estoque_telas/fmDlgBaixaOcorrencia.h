// Unit fmDlgBaixaOcorrencia: "Baixa de Ocorrência de Estoque": an open
// occurrence is settled as sent/invoiced, solved or cancelled.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QComboBox;
class QLabel;
class QToolButton;
class TztEdit;

class TfrmDlgBaixaOcorrencia : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgBaixaOcorrencia(QWidget* Owner = nullptr);
    static void Abrir();

    // Leaving the number: Ok is enabled only for an occurrence still open
    // ("Registro não encontrado", "Ocorrência já finalizada" otherwise).
    void edtNumeroExit();
    void spdFindClick();
    // Settles the occurrence in a session of its own: "Baixa efetuada com sucesso".
    void btnOkClick();

    TztEdit* edtNumero{};
    QToolButton* spdFind{};
    QComboBox* cbxStatus{};  // "Enviado/Faturado", "Solucionado", "Cancelado"
    QLabel* lblOcorrencia{};

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    // The occurrence's state, or -1 when there is none.
    int LerOcorrencia(int Numero);
};
