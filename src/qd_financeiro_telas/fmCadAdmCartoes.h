// Unit fmCadAdmCartoes: the registry of the card administrators, customers
// of registration type 'A': name, CNPJ and IE, address (filled from the
// postal code), the acquirer's nickname the NF-e looks them up by, how
// their receivables are generated and, where the shop's ledger takes card
// receivables (customer personalisation 4), the collection agent, the
// ledger account and the three fees.
#pragma once

#include <fmCadDataSet.h>

class QLabel;
class QPushButton;
class TClientesMD;
class TField;
class TDBEdit;
class TfmeEndereco;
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
    TfmeEndereco* fmeEndereco1{};
    TDBEdit* edtMail{};
    TDBEdit* edtSite{};
    TDBEdit* edtCodinomeRedeAdq{};
    TDBEdit* edtCodigoAgenteCobranca{};
    TSpeedButton* spdFindAgenteCobranca{};
    TztEdit* edtNomeAgenteCobranca{};
    TztEdit* edtCodContaFinanc{};
    TSpeedButton* spdFindContaFinanc{};
    TztEdit* edtDescContaFinanc{};
    TztDbValueCombobox* cboQtdeDiasGeracaoCRCartao{};
    TztDbValueCombobox* cboGerarCRAntecipAuto{};
    TztDbValueCombobox* cboPlanoParc{};
    TDBEdit* edtPercTaxaDebito{};
    TDBEdit* edtPercTaxaCredito{};
    TDBEdit* edtPercTaxaParcLoja{};
    QLabel* lblIdEquals{};
    TDBEdit* edtIdEquals{};
    QPushButton* btnAprovCred{};
    QPushButton* btnContaDoCliente{};

    TClientesMD* Clientes() const { return FClientes; }

    // Leaving the code, the postal code, the agent and the account (also run by the tests).
    void edtCodigoExit();
    void edtCEPExit();
    void edtCodigoAgenteCobrancaExit();
    void edtCodContaFinancExit();
    // The agent's and the ledger account's searches; F3 runs the search of
    // the focused edit (code, postal code, agent, account).
    void spdFindAgenteCobrancaClick();
    void spdFindContaFinancClick();
    void actPesquisaExecute();
    // "Aprov. Cred." and "Conta": the administrator's own financial account,
    // approved once and opened, as the customers' registry does it.
    void btnAprovCredClick();
    void btnContaDoClienteClick();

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
    void DSDadosDataChange(TField* Field);
    QList<QWidget*> FSoPersonalizacao4;
    TClientesMD* FClientes = nullptr;  // owned by the form
};
