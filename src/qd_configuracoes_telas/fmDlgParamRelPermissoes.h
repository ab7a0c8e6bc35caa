// Unit fmDlgParamRelPermissoes: asks for the user whose rights are listed and
// previews the listing; the dialog stays open for the next one.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QLabel;
class TztEdit;

class TfrmDlgParamRelPermissoes : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelPermissoes(QWidget* Owner = nullptr);

    static void Executar();

    void edtCodigoExit();
    void btnOkClick();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    // The users' search; true with the chosen code and name. Tests replace it.
    virtual bool PesquisarUsuario(int& Codigo, QString& Nome);
    // Previews the rights listing of Codigo; tests replace it.
    virtual void Visualizar(int Codigo);

    QLabel* lblCodigo{};
    TztEdit* edtCodigo{};
    QLabel* lblNome{};

private:
    void CriarComponentes();
};
