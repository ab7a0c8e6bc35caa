// Unit fmDlgParamRelVendasNoPeriodoPorEstacao: "Relatório de Vendas No
// Período Por Estação": the period, one customer (0 all), one station
// (Delete clears it), the sellers checked (all at first) and the analytic
// or synthetic report, the analytic one in the order chosen. Ok runs the
// report and the dialog stays open.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QComboBox;
class QListWidget;
class QMenu;
class QRadioButton;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmDlgParamRelVendasNoPeriodoPorEstacao : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelVendasNoPeriodoPorEstacao(QWidget* Owner = nullptr);
    static void Exibir();
    void btnOkClick();
    // "Todos", "Nenhum" or the checked codes joined by ",".
    QString TextoVendedores() const;
    // The pop-up's three commands: check all, uncheck all, invert.
    void MarcarVendedores(int Comando);

    TfmePeriodo* fmePeriodo1{};
    TztEdit *edtCodCliente{}, *edtNomeCliente{};
    QToolButton* spdCliente{};
    QComboBox* dlcbEstacao{};
    QListWidget* clbVendedores{};
    QToolButton* spdPopVendedores{};
    QMenu* popVendedores{};
    QRadioButton *radAnalitico{}, *radSintetico{};
    QComboBox* cboOrdem{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void SairCliente();
    void PesquisarCliente();
};
