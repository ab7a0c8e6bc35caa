// Unit fmDlgManCredito: "Manutenção do Crédito do Cliente": a holder's two
// balances and movements, the refund of part of the credit in money (with an
// authorisation code when the customer brings one), its reversal, and the
// vouchers of a movement printed again from their stored text.
#pragma once

#include <fmDlgOkCancelHelpApp.h>
#include <uRessarcimentos.h>

#include <QList>

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QTableWidget;
class TztButton;
class TztEdit;

class TfrmDlgManCredito : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgManCredito(QWidget* Owner = nullptr);

    static void Executar();

    // Leaving "CPF / CNPJ": checks the number and loads its customer and
    // balances; a blank one clears the dialog.
    void CarregarTitular();
    void Pesquisar();
    // 0 all, 1 entries, 2 exits: the rows shown and the footer's totals.
    void Visualizar(int Tipo);
    void Ressarcir();
    // Reverses the refund of the selected row.
    void EstornarRessarcimento();
    // The stored voucher of the selected row's credit or refund.
    void ImprimirComprovante(bool Ressarcimento, bool Termica);

    QString CpfCnpjAtual() const { return FCpfCnpj; }
    const QList<TMovimentoCredito>& Movimentos() const { return FMovimentos; }

    TztEdit* edtCpfCnpj{};
    TztEdit* edtCodigo{};
    TztEdit* edtNome{};
    TztEdit* edtSaldo{};
    TztEdit* edtSaldoRessarcivel{};
    QComboBox* cboPeriodo{};
    QDateEdit* edtDataIni{};
    QDateEdit* edtDataFin{};
    QComboBox* cboOperacao{};
    TztButton* btnPesquisar{};
    TztButton* btnTodas{};
    TztButton* btnEntradas{};
    TztButton* btnSaidas{};
    QTableWidget* grdMovimentos{};
    QLabel* lblTotalEntrada{};
    QLabel* lblTotalSaida{};
    QComboBox* cboConta{};
    TztEdit* edtValor{};
    TztEdit* edtAutorizacao{};
    QPlainTextEdit* memObservacoes{};
    TztButton* btnRessarcimento{};
    TztButton* btnEstornar{};

private:
    void LimparControles();
    void AtualizarSaldos();
    void CarregarContas();
    void PreencherGrade();
    const TMovimentoCredito* Selecionado() const;

    QString FCpfCnpj;
    int FCodigoCliente = 0;
    int FTipoVisualizacao = 0;
    QList<TMovimentoCredito> FMovimentos;
    QList<TContaDisponivel> FContas;
};
