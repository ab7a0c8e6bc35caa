// Unit fmDlgPedeSenhaVendedor: a seller or receptionist identifies himself by
// code and password before a screen releases its data.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;
class TVendedores;
class TztEdit;

class TfrmDlgPedeSenhaVendedor : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgPedeSenhaVendedor(QWidget* Owner = nullptr);
    ~TfrmDlgPedeSenhaVendedor() override;

    // Code 0 and an empty name unless the seller confirmed a matching password.
    static bool PedirSenha(int& CodVendedor, QString& NomeVendedor);

    std::unique_ptr<TVendedores> Vendedores;

    QLabel* lblCodVendedor{};
    TztEdit* edtCodVendedor{};
    QToolButton* spdFindVendedor{};
    TztEdit* edtNomeVendedor{};
    QLabel* lblSenha{};
    QLineEdit* edtSenha{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void spdFindVendedorClick();
    void edtCodVendedorExit();
    void btnOkClick();

private:
    void CriarComponentes();
};
