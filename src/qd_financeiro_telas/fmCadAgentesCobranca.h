// Unit fmCadAgentesCobranca: the registry of the company's collection agents:
// the bank account through which it issues boletos and exchanges remittance
// files (bank, branch, account, agreement, wallet, own-number counter), the
// texts printed on the boleto, the remittance file's settings and its two
// collection instructions; with customer personalisation 4, the ledger
// account of the agent under the CICC "1.1.01.02" group. Another company's
// agents are not shown.
#pragma once

#include <fmCad2Flds.h>
#include <uCampoContaContabil.h>

class QLabel;
class QWidget;
class TAgentesCobranca;
class TDBCheckBox;
class TDBEdit;
class TztButton;
class TztDbValueCombobox;

class TfrmCadAgentesCobranca : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadAgentesCobranca(QWidget* Owner = nullptr);
    ~TfrmCadAgentesCobranca() override;

    TAgentesCobranca* Agentes() const { return FAgentes; }

    TDBEdit* edtCodBanco{};
    TSpeedButton* spdFindBanco{};
    TDBEdit* edtNomeBanco{};
    TDBEdit* edtConta{};
    TDBEdit* edtDigConta{};
    TDBEdit* edtAgencia{};
    TDBEdit* edtDigAgencia{};
    TDBEdit* edtConvenio{};
    TDBEdit* edtNossoNumero{};
    TDBEdit* edtQtdeDigNossoNumero{};
    TDBEdit* edtEspecie{};
    TDBEdit* edtCarteira{};
    TztDbValueCombobox* cboTipoCarteira{};
    TDBEdit* edtModalidade{};
    TDBEdit* edtMsgInstrucao1{};
    TDBEdit* edtMsgInstrucao2{};
    TDBEdit* edtMsgInstrucao3{};
    TDBEdit* edtMsgProtesto{};
    TDBEdit* edtLocalPagamento{};
    TDBEdit* edtDiasProtesto{};
    TDBCheckBox* chkEmiteBoleto{};
    TztDbValueCombobox* cboTipoImpressaoBoleto{};
    TztDbValueCombobox* cboTipoDiasProtesto{};
    TDBCheckBox* chkImprimirMsgProtestoAuto{};
    QWidget* grpContaFinanceira{};
    TCampoContaContabil ContaFinanceira;
    QLabel* lblGrupo{};
    TDBEdit* edtNumUltLote{};
    TDBEdit* edtLocalArqRemessa{};
    TztButton* btnPasta{};
    TDBEdit* edtNomeArqRemessa{};
    TDBEdit* edtCodigoTransmissao{};
    TDBEdit* edtCodInstrCob1{};
    TSpeedButton* spdFindInstrCob1{};
    TDBEdit* edtDescrInstrCob1{};
    TDBEdit* edtCodInstrCob2{};
    TSpeedButton* spdFindInstrCob2{};
    TDBEdit* edtDescrInstrCob2{};

    void spdFindBancoClick();
    void PesquisarInstrucao(int Numero);
    void btnPastaClick();
    void chkEmiteBoletoClick();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;

private:
    void CriarComponentes();
    void ExigirConsulta() const;
    bool ComContaFinanceira() const;
    // The ledger account of the current row into the edits, or nothing.
    void MostrarContaFinanceira();
    void LimparContaFinanceira();
    // The account typed: its name and, under "Grupo:", its full name, when
    // it lies under the agents' group; neither otherwise.
    void ConferirContaFinanceira();
    TAgentesCobranca* FAgentes = nullptr;  // owned by the form
};
