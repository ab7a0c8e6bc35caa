// Unit fmDlgValidaAutenticacao: the user types the authentication code of a
// printed document and learns whether it is genuine and which document it
// belongs to. Reads and writes nothing in the database.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QLabel;
class TztButton;
class TztEdit;

class TfrmDlgValidaAutenticacao : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgValidaAutenticacao(QWidget* Owner = nullptr);
    static void Executar();

    // Every failure of the check shows as "Chave Inválida!", never as an error.
    void btnVerificarClick();

    TztEdit* edtChave{};
    TztButton* btnVerificar{};
    QLabel* lblStatus{};
    QLabel* lblDocumento{};

private:
    void MostrarStatus(const QString& Texto, const QColor& Cor);
};
