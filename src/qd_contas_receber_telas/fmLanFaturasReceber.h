// Unit fmLanFaturasReceber: the receivable invoice of goods notes. The user
// opens an invoice by number or starts one, picks the customer and the
// seller, includes the customer's issued sale notes that belong to no
// invoice and open titles set against its value, and covers the rest with a
// down payment, customer credit and instalments from the instalment dialog.
// Finalising takes a supervisor and posts the credit movements. Every write
// goes through the screen's own session, committed or rolled back retaining.
#pragma once

#include "fmCustomLanFaturas.h"
#include "uFaturas.h"

#include <dmConnection.h>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class TContas;
class TNumEdit;
class TqrFaturas;

// What the instalment dialog is given: the amount to split, the emission
// date and the document; it answers its lines and its other boxes.
struct TPedidoParcelas {
    Currency Valor;
    TDateTime DataEmissao;
    QString Documento;
    QString BancoPadrao;
};

class TfrmLanFaturasReceber : public TfrmCustomLanFaturas {
    Q_OBJECT
public:
    explicit TfrmLanFaturasReceber(QWidget* Owner = nullptr);
    ~TfrmLanFaturasReceber() override;

    // Shows the instalment dialog; false when cancelled. The invoices'
    // instalment dialog unless replaced.
    using TDialogoParcelas =
        std::function<bool(const TPedidoParcelas& Pedido, std::vector<TContaItemGen>& Linhas, TRespostaParcelas& Resposta)>;
    static TDialogoParcelas& DialogoParcelas();

    void spdFindFaturaClick() override;
    void spdFindParticipanteClick() override;
    void LancarNotaSelecionada() override;
    void LancarTodasNotas() override;
    void LancarContaSelecionada() override;
    void LancarTodasContas() override;
    void ImprimirFatura() override;
    void AtualizarSaldo() override;
    void LimparFatura() override;
    void AtualizarResto() override;
    Currency CalcularResto() override;
    void LimparPesquisaNotas() override;
    void AtualizarRodape() override;
    void PesquisarNotas() override;

    // Leaving the number box: the invoice of that number, a new one for 0.
    void edtNumeroFaturaExit();
    void edtCodParticipanteExit();
    void edtCodVendedorExit();
    void edtVrEntradaExit();
    void edtSaldoContaExit();
    void btnPesquisarContasClick();
    void spdExcluirUmaCRClick();
    // Delete on the included notes: the current one leaves the invoice after a confirmation.
    void ExcluirNotaSelecionada();
    // A number typed in the document column of the included notes, on the
    // row of note NotaDaLinha (0: the blank row at the end): the company's
    // issued note of that number takes the row's place; a blank text takes
    // the row's note out.
    void DigitarDocumento(int NotaDaLinha, const QString& Texto);
    // F3 in the document column: the customer's notes outside any invoice;
    // the chosen one goes on the current row (a new one on the blank row).
    void PesquisarNotaDoCliente();
    // Whether notes may still be typed in: not finalised, no instalments.
    bool AceitaNotas() const;
    void actGerarDuplicatasExecute();
    void btnFinalizarClick();
    void btnUsarSaldoContaClick();
    // The printed invoice of the loaded one, filled and ready to print; the services
    // form prints its parts and services apart.
    virtual std::unique_ptr<TqrFaturas> PrepararRelatorio();

    TFaturaReceber& Fatura() { return *FFatura; }
    bool Alterada() const { return FAlterada; }

    QGroupBox* gpbPrestacaoContas{};
    TztEdit* edtVrContabil{};
    TztEdit* edtSaldoCliente{};
    TNumEdit* edtVrEntrada{};
    TNumEdit* edtSaldoConta{};
    TztEdit* edtVrDuplicata{};
    TztEdit* edtRestoAPagar{};
    TGradeFatura* dbgContas_Receber{};
    TztButton* btnGerarDuplicatas{};
    TztButton* btnFinalizar{};
    TztButton* btnUsarSaldoConta{};
    QComboBox* dlcbContas{};
    QComboBox* cboStaus{};
    QLabel* lblAssinatura{};
    TztEdit* edtCreditoDisponivel{};
    QLabel* lblVendedor{};
    TztEdit* edtCodVendedor{};
    TSpeedButton* spdFindVendedor{};
    TztEdit* edtVendedor{};
    QComboBox* cboSituacoes{};
    TztButton* spdExcluirUmaCR{};

protected:
    // Servicos: the parts and services invoice builds on this screen.
    TfrmLanFaturasReceber(QWidget* Owner, bool Servicos);
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;

    // The invoice's values in every box and grid.
    virtual void MostrarFatura();
    virtual void AtualizarBotoes();
    // Stores the invoice, commits, offers the print; false after a refusal.
    bool GravarFatura(int ImprimirConforme);
    // The header boxes into the invoice.
    void LerCabecalho();
    void Alterar() { FAlterada = true; }
    void MostrarParcelas();
    // The included notes, and the blank row at the end where a number is typed.
    virtual void MostrarNotas();
    // The instalment dialog for Valor; the lines and answer on OK.
    bool PedirParcelas(Currency Valor, const QString& Documento, std::vector<TContaItemGen>& Linhas,
                       TRespostaParcelas& Resposta);
    // Runs F in the session; a failure rolls back retaining and shows its message.
    bool NaTransacao(const std::function<void()>& F);
    void ImprimirConforme(int Opcao);
    // The blocked-account warning; true when the account is blocked.
    bool AvisarContaBloqueada(TContas& Contas);
    QString NumeroTexto() const;

    IConnectionSessionPtr FSessao;
    std::unique_ptr<TFaturaReceber> FFatura;
    std::vector<TNotaFatura> FBuscaNotas;
    std::vector<TTituloFatura> FBuscaTitulos;
    bool FAlterada = false;
    bool FServicos = false;

private:
    void CriarComponentes();
    void MostrarBusca();
};
