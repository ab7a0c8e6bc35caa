// Unit fmCustomEmiNotaFiscalSai: the base of every outbound emission screen.
// The participant is a customer, whose state decides the ICMS situation of
// the note (inside the company's state or interstate), whose registration
// decides the final-consumer flag and whose seller comes with him; the header
// row is written with the outbound columns and the issue/exit date rules;
// the save writes the goods off stock (sector, reservation and finality
// rules); the sale layers call the customer credit checks while saving; and
// the intermediary (marketplace) of the note has a tab of its own.
#pragma once

#include "fmCustomEmiNotaFiscal.h"

#include <DBClient.h>

class QComboBox;
class QLabel;
class QToolButton;
class TDBEdit;
class TztDbValueCombobox;

class TfrmCustomEmiNotaFiscalSai : public TfrmCustomEmiNotaFiscal {
    Q_OBJECT
public:
    ~TfrmCustomEmiNotaFiscalSai() override;

    // ---- the participant's state, as the last customer load left it ---------
    // 1 inside the company's state (or no customer), 3 interstate.
    int TipoICMS() const;
    // The customer's state; the company's when there is no customer.
    QString UFDestinatario() const { return UFParticipante; }
    // The company state's sale rate, or the customer state's when he is in
    // another state with a state registration.
    double AliquotaICMSInterestadual() const;
    bool Suframa() const { return FSuframa; }
    bool DestacaImpostoSempre() const;

    // The customer credit checks (company setting controlar_credito): the
    // account's limit against valor_contabil, a blocked account, then the
    // overdue situation with its question and a supervisor's release. A No
    // or a refused release aborts silently (EAbort).
    virtual void VerificarCreditoCliente();
    // The intermediary's CPF/CNPJ when the note goes through a marketplace.
    virtual void ValidarIntermediador();

    // ---- the layer's controls --------------------------------------------------
    QWidget* tbsIntermediador{};
    TztDbValueCombobox* cboIndIntermed{};
    TDBEdit* edtCodIntermediador{};
    QToolButton* spdFindIntermediador{};
    TDBEdit* edtNomeIntermediador{};
    TDBEdit* edtCPFCNPJIntermediador{};
    QLabel* lblInfoPedido{};
    QComboBox* cboTipoEndereco{};  // 0 main address, 1 the second one
    QToolButton* spdFindDest_Remet{};
    QToolButton* spdAtlzParticipante{};
    QCheckBox* ckbDestacarDEntSai{};
    TAction* actTabCRShow{};

protected:
    explicit TfrmCustomEmiNotaFiscalSai(QWidget* Owner = nullptr);
    void AfterConstruction() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    // ---- the base's operations this layer supplies ----------------------------
    QString ObterTipo() override { return QStringLiteral("S"); }
    QString ObterTextoHistorico() override;
    QString ObterSQLInsertNota() override;
    void AtribuirParametrosNota(TIBSQL& Comando, TDataSet& Dados) override;
    TOpcoesGravacaoNota OpcoesGravacao() override;
    // The save's stock step: BaixarEstoque.
    void AtualizarEstoque(int NotaId, int Modo) override;
    void ConcluirProcesso(int) override {}
    void CarregarParticipante(const QVariant& Codigo) override;
    void HabilitarParticipante(bool Habilitar) override;
    QString ObterSQLTiposNota() override;
    void PesquisarCSTIPI() override;

    // ---- the layer's own operations -------------------------------------------
    // The customer search into ACODCLIENTE (which loads him).
    virtual void PesquisarParticipante();
    // Goods written off the note's items, in the save's transaction.
    virtual void BaixarEstoque(int NotaId);
    // Whether the write-off takes the order's reserved stock: a sale.
    virtual bool BaixarReservados();
    // "V" (sale order) for the first entry of the order-kind box, "S" else.
    virtual QString ObterTipoPedido();
    // The customer's payment condition, at the end of his load.
    virtual void AplicarCondicaoPagamento(const QVariant&) {}
    // A new note's defaults of the layer, after the base's.
    virtual void cdsDadosNovaNota();

    // The order ids invoiced by the note (NOTA_ID, PEDIDO_ID).
    TClientDataSet cdsPedidos_Nota;
    // The interstate rate and the always-detach flag reach the tax engine.
    void AplicarParticipanteFiscal(int TipoICMS, double Aliquota, bool DestacaSempre);
    // The company state's sale rate, read once when the form is made.
    double FAliquotaUFEmpresa = 0;
    bool FSuframa = false;

private:
    void DadosNotaPedidos();
    void CriarComponentesSai();
    void PesquisarIntermediador();
    // The current date-time, or for profile 31 a back-dated value's day
    // with the current time.
    static TDateTime DataComHoraAtual(TField& Campo, bool ManterDia);
};
