// Unit fmMyInputBox: a yes/no confirmation with one line of text, what the
// bulk request actions ask their reason with.
#pragma once

#include <fmDlgOkCancelHelp.h>

#include <QString>

class QLabel;
class TztEdit;

class TfrmMyInputBox : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmMyInputBox(QWidget* Owner = nullptr);

    // Blank Titulo, Mensagem or Rotulo keep the dialog's own texts. True when
    // the user confirmed with "Sim"; Texto then holds the edit's text, and is
    // empty otherwise.
    static bool Executar(const QString& Titulo, const QString& Mensagem, const QString& Rotulo, QString& Texto);

    QLabel* lblMensagem{};
    QLabel* lblRotulo{};
    TztEdit* edtTexto{};

protected:
    void FormShow() override;

private:
    void CriarComponentes();
};
