// Unit fmLanContasReceber: the receivable titles typed one after another
// (cheques, card receipts, duplicates, boletos, carnê coupons...). Besides
// the entry base it moves the customer's financial account by the value
// entered (creating the account when missing), enforces the company's credit
// control, keeps cheque issuers and gives boletos their own number from the
// collection agent of the company settings.
#pragma once

#include "fmLanTitulos.h"

#include <IBQuery.h>

class TztDbValueCombobox;

class TfrmLanContasReceber : public TfrmLanTitulos {
    Q_OBJECT
public:
    explicit TfrmLanContasReceber(QWidget* Owner = nullptr);
    ~TfrmLanContasReceber() override;

    QLabel* lblEmitente{};
    TDBEdit* dbeEmitente{};
    TztEdit* edtNomeEmit{};
    TSpeedButton* spdFindEmitente{};
    TSpeedButton* spdCadEmitentes{};
    QLabel* lblCPFEmit{};
    TztEdit* edtCPFEmit{};
    QLabel* lblCNPJEmit{};
    TztEdit* edtCNPJEmit{};
    QLabel* lblChequeC3{};
    TDBEdit* dbeChequeC3{};
    QLabel* lblSituacao{};
    TztDbValueCombobox* dvcbSituacao{};
    TSpeedButton* spdFindCliente{};
    TztEdit* edtRGCliente{};
    TztEdit* edtFoneCliente{};
    QLabel* lblNotas{};
    TDBLookupComboBox* dlcbNotas{};
    QLabel* lblNSU{};
    TDBEdit* edtNSU{};
    QLabel* lblRedeAdq{};
    TDBEdit* edtRedeAdq{};
    QLabel* lblNomeAdm{};
    TDBEdit* edtNomeAdm{};
    QLabel* lblNumAutorizacao{};
    TDBEdit* edtNumAutorizacao{};
    QLabel* lblDataVenctoReal{};
    TDBEdit* edtDataVenctoReal{};
    QLabel* lblVrAbatimento{};
    TDBEdit* edtVrAbatimento{};
    TIBQuery qry_Notas;
    TDataSource DSNotas;

    void btnSalvarClick() override;
    // Leaving the CPF or CNPJ box: finds the issuer, or registers a cheque
    // customer with the name and telephone asked for.
    void edtCPFEmitExit();
    void edtCNPJEmitExit();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void AdicionarTituloNaLista() override;
    void AtualizarTituloNaLista() override;
    void GravarTitulo() override;
    bool ValidarTitulo() override;
    void AjustarCamposCheque() override;
    void PreencherDadosBoleto() override;
    void FormCreate() override;
    void TitulosNewRecord(TDataSet& DataSet) override;
    void TitulosBeforePost(TDataSet& DataSet) override;
    void TitulosAfterOpen(TDataSet& DataSet) override;
    void DSDadosDataChange(TField* Field) override;

private:
    void CriarComponentes();
    void EmitentePorDocumento(TztEdit* Caixa, bool CNPJ);
    void PesquisarCliente(const char* Campo);
};
