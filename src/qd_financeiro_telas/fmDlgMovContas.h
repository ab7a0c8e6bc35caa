// Unit fmDlgMovContas: one financial account's statement for a period, and
// its deposits, withdrawals and transfers. Every posting is committed at
// once; a limit the movement would pass needs a supervisor.
#pragma once

#include <fmDlgGeneric.h>

#include <DBClient.h>
#include <uMovimentacaoContas.h>

#include <QList>

#include <memory>

class IConnectionSession;
class QComboBox;
class QLabel;
class QStackedWidget;
class QToolButton;
class TContas;
class TNumEdit;
class TztButton;
class TztCheckBox;
class TztDBGrid;
class TztEdit;

class TfrmDlgMovContas : public TfrmDlgGeneric {
    Q_OBJECT
public:
    explicit TfrmDlgMovContas(QWidget* Owner = nullptr);
    ~TfrmDlgMovContas() override;

    static void Executar(int ContaID);

    // False when there is no such account.
    bool CarregarConta(int ContaID);
    // The statement's newest PaginaExtrato movements, or as many pages as
    // "Movimentos anteriores" asked for since the period was last chosen.
    void btnAtualizarClick();
    void btnAnterioresClick();
    static constexpr int PaginaExtrato = 500;
    void btnLancarClick();
    void OperacaoClick(TOperacaoConta Operacao);

    TOperacaoConta OperacaoAtual = ocDeposito;

    QLabel* lblProductName{};
    TztEdit* edtDataIni{};
    TztEdit* edtDataFin{};
    TztButton* btnAtualizar{};
    TztButton* btnAnteriores{};
    TztDBGrid* dbgMovimentos{};
    QLabel* lblSaldoAnt{};
    QLabel* lblSaldoFinal{};
    QToolButton* btnRetirada{};
    QToolButton* btnDeposito{};
    QToolButton* btnTransferencia{};
    QStackedWidget* pgOperacoes{};
    // The withdrawal and deposit page.
    TNumEdit* edtValor{};
    TztEdit* edtDescricao{};
    TztEdit* edtData{};
    QComboBox* cboCategoria{};
    QComboBox* cboEspecie{};
    TztCheckBox* chkPedirConfirmacao{};
    QComboBox* cboDescPadrao{};
    // The transfer page.
    TNumEdit* edtValorTransf{};
    QComboBox* cboConta{};
    TztEdit* edtDataTransf{};
    TztEdit* edtDescricaoTransf{};
    QComboBox* cboDescPadraoTransf{};
    TztButton* btnLancar{};
    TztButton* btnFechar{};
    TClientDataSet cdsMovimentos;
    TDataSource dsMovimentos;

protected:
    void FormShow() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    QWidget* CriarPaginaMovimento();
    QWidget* CriarPaginaTransferencia();
    void CarregarListas();
    void CarregarContasDestino();
    std::shared_ptr<IConnectionSession> FSessao;
    std::unique_ptr<TContas> FConta;
    QList<TLinhaExtrato> FExtrato;
    int FLimiteExtrato = PaginaExtrato;
};
