// Unit fmDlgCadClienteSimplificado: registers a new customer from inside
// another task — a handful of fields and one address, checked, saved through
// TClientesMD and handed back as a bundle.
#pragma once

#include <DBClient.h>
#include <fmDlgOkCancelHelpApp.h>
#include <uAppCore.h>

#include <QString>

class QLabel;
class TfmeEndereco;
class TztButton;
class TztEdit;

class TfrmDlgCadClienteSimplificado : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgCadClienteSimplificado(QWidget* Owner = nullptr);
    ~TfrmDlgCadClienteSimplificado() override;

    // True when the user confirmed and the customer was saved (Cliente: "codigo",
    // "nome", "apelido", "telefone", "celular", "cpf_cnpj", "cnpj", "cpf", "rg");
    // false on cancel. Errors while saving reach the caller after the rollback.
    static bool Cadastrar(IBundlePtr& Cliente, const QString& CpfCnpj, bool CriarFornecedor, bool ExigirCpfCnpj,
                          bool ValidarEndereco);

    // The checks of OK, in order; false keeps the dialog open.
    bool ConfirmarDados();
    // The address checks; a failure is logged, never shown: false.
    bool ValidarEndereco();
    // The company-number look-up of the document (button or F3).
    void CarregarDados();
    // The document's digits.
    QString Documento() const;

    QLabel* lblDocumento{};
    TztEdit* edtDocumento{};
    TztEdit* edtNome{};
    TztEdit* edtNascimento{};
    TztEdit* edtFone{};
    TztEdit* edtCelular{};
    TztEdit* edtRG{};
    TztEdit* edtContato{};
    TztEdit* edtEmail{};
    TztButton* btnCarregar{};
    TfmeEndereco* fmeEndereco{};
    TClientDataSet cdsEndereco;  // the one address, in memory
    TDataSource DSEndereco;

    bool ExigirCpfCnpj = false;
    bool ValidarEnderecoAoConfirmar = false;

protected:
    void FormShow() override;
    void FormCloseQuery(bool& CanClose) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void cdsEnderecoCEPChange();
    void cdsEnderecoCIDADEChange();
    // Sets the mask of the document's length, or refuses another length.
    void edtDocumentoExit();
    void Gravar(IBundlePtr& Cliente, bool CriarFornecedor);
    bool FPreenchendo = false;
};
