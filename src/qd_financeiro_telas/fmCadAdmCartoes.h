// Unit fmCadAdmCartoes: the registry of the card administrators, customers
// of registration type 'A': name, CNPJ and IE, address (filled from the
// postal code), the acquirer's nickname the NF-e looks them up by, how
// their receivables are generated and, where the shop's ledger takes card
// receivables (customer personalisation 4), the collection agent, the
// ledger account and the three fees.
#pragma once

#include <fmCadDataSet.h>

class QLabel;
class TClientesMD;
class TDBEdit;
class TSpeedButton;
class TztDbValueCombobox;
class TztEdit;

class TfrmCadAdmCartoes : public TfrmCadDataSet {
    Q_OBJECT
public:
    explicit TfrmCadAdmCartoes(QWidget* Owner = nullptr);
    ~TfrmCadAdmCartoes() override;

    // The registry opened on administrator Codigo (the electronic-receipts
    // query opens it so).
    static void Abrir(int Codigo);

    TztEdit* edtCodigo{};
    TSpeedButton* spdFindCliente{};
    TDBEdit* edtNome{};
    TDBEdit* edtCNPJ{};
    TDBEdit* edtCGF{};
    TDBEdit* edtCEP{};
    TDBEdit* edtEndereco{};
    TDBEdit* edtNumero{};
    TDBEdit* edtBairro{};
    TDBEdit* edtCidade{};
    TDBEdit* edtUF{};
    TDBEdit* edtMail{};
    TDBEdit* edtSite{};
    TDBEdit* edtCodinomeRedeAdq{};
    TDBEdit* edtCodigoAgenteCobranca{};
    TztEdit* edtNomeAgenteCobranca{};
    TztEdit* edtCodContaFinanc{};
    TztEdit* edtDescContaFinanc{};
    TztDbValueCombobox* cboQtdeDiasGeracaoCRCartao{};
    TztDbValueCombobox* cboGerarCRAntecipAuto{};
    TztDbValueCombobox* cboPlanoParc{};
    TDBEdit* edtPercTaxaDebito{};
    TDBEdit* edtPercTaxaCredito{};
    TDBEdit* edtPercTaxaParcLoja{};
    QLabel* lblIdEquals{};
    TDBEdit* edtIdEquals{};

    TClientesMD* Clientes() const { return FClientes; }

    // Leaving the code, the postal code, the agent and the account (also run by the tests).
    void edtCodigoExit();
    void edtCEPExit();
    void edtCodigoAgenteCobrancaExit();
    void edtCodContaFinancExit();

protected:
    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;

private:
    void CriarComponentes();
    void ValidarDados();
    void MostrarContaFinanceira();
    void PesquisarAdministradora();
    QList<QWidget*> FSoPersonalizacao4;
    TClientesMD* FClientes = nullptr;  // owned by the form
};
