// Unit fmDlgManCredito: "Manutenção do Crédito do Cliente": a holder's two
// balances and movements, the refund of part of the credit in money (with an
// authorisation code when the customer brings one), its reversal, and the
// vouchers of a movement printed again from their stored text.
#pragma once

#include <fmDlgOkCancelHelpApp.h>
#include <DB.h>
#include <DBClient.h>
#include <uRessarcimentos.h>

#include <QList>

class QComboBox;
class QDateEdit;
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class TDBGrid;
class TSpeedButton;
class TztButton;
class TztEdit;

class TfrmDlgManCredito : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgManCredito(QWidget* Owner = nullptr);
    ~TfrmDlgManCredito() override;

    static void Executar();

    // Leaving "CPF / CNPJ": checks the number and loads its customer and
    // balances; a blank one clears the dialog.
    void CarregarTitular();
    // The customer search (its button, or F3 anywhere in the dialog): the
    // chosen customer's CPF/CNPJ loaded as if typed.
    void PesquisarCliente();
    // "<" and ">": the whole month before or after the start date's.
    void MudarMes(int Meses);
    // The calendar: the first "..." sets the start (and the end for a
    // range), the second the end (and the start for a range).
    void EscolherNoCalendario(bool Inicio);
    // The movement report of the loaded holder over the dialog's period
    // (the whole history for "(Todo o período)") and operations.
    void ImprimirMovimentacao();
    void FormKeyDown(Word& Key, TShiftState Shift) override;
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
    TSpeedButton* spdPesquisarCliente{};
    TztEdit* edtCodigo{};
    TztEdit* edtNome{};
    TztEdit* edtSaldo{};
    TztEdit* edtSaldoRessarcivel{};
    QComboBox* cboPeriodo{};
    QDateEdit* edtDataIni{};
    QDateEdit* edtDataFin{};
    TztButton* btnMesAnterior{};
    TztButton* btnProxMes{};
    TztButton* btnCalendarioIni{};
    TztButton* btnCalendarioFin{};
    QComboBox* cboOrdenar{};
    QComboBox* cboOperacao{};
    TztButton* btnPesquisar{};
    TztButton* btnTodas{};
    TztButton* btnEntradas{};
    TztButton* btnSaidas{};
    // The movements shown (the view's filter applied), "Entrada" and
    // "Saída" summed under their columns.
    TClientDataSet cdsMovimentos;
    TDataSource dsMovimentos;
    TDBGrid* grdMovimentos{};
    QComboBox* cboConta{};
    TztEdit* edtValor{};
    TztEdit* edtAutorizacao{};
    QPlainTextEdit* memObservacoes{};
    TztButton* btnRessarcimento{};
    TztButton* btnEstornar{};
    // The grid's pop-up menu; its items follow the rows and the selection.
    QMenu* pmMovimentos{};
    QAction* actCreditoTermica{};
    QAction* actCreditoPdf{};
    QMenu* mnuRessarcimento{};
    QAction* actRessarcimentoTermica{};
    QAction* actRessarcimentoPdf{};
    QAction* actImprimirMovimentacao{};

private:
    void LimparControles();
    void AtualizarSaldos();
    void CarregarContas();
    void PreencherGrade();
    const TMovimentoCredito* Selecionado() const;
    void AtualizarMenu();
    // "&Pesquisar" answers Enter while the order combo has the focus.
    void FocoMudou(QWidget* Anterior, QWidget* Atual);
    // The period items write both dates; a date typed (or moved) leaves the
    // list on no item and the typed dates are the period.
    void DefinirDatas(const QDate& Inicio, const QDate& Fim);
    bool UsaPeriodo() const;
    void Ordenar();

    QString FCpfCnpj;
    int FCodigoCliente = 0;
    int FTipoVisualizacao = 0;
    bool FAtualizandoDatas = false;
    bool FOkEraPadrao = false;
    QList<TMovimentoCredito> FMovimentos;
    QList<TContaDisponivel> FContas;
};
