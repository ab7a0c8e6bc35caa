// Unit fmDlgListaReservas: the stock reservations made at one workstation or
// held for one product.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>
#include <dmProdutos.h>

class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;
class TDBGrid;
class TztButton;
class TztEdit;

// Two reads of the database stay apart here: the stations behind cboEstacao and the reservations
// behind the grid.
class TfrmDlgListaReservas : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgListaReservas(QWidget* Owner = nullptr);
    ~TfrmDlgListaReservas() override;

    static void Exibir();

    // True while cboTipo is at index 0. It decides both which inputs are visible and which filter
    // the search uses.
    bool PorEstacao() const;
    void btnPesquisarClick();
    void edtCodigoExit();
    void spdFindClick();

    QComboBox* cboTipo{};
    QLabel* lblEstacao{};
    QComboBox* cboEstacao{};
    QLabel* lblCodigo{};
    TztEdit* edtCodigo{};
    QToolButton* spdFind{};
    TztEdit* edtDescricao{};
    TztButton* btnPesquisar{};
    QCheckBox* chkContarRegistros{};
    TztEdit* edtQuantidade{};
    TDBGrid* dbgReservas{};

    // The declaration order matters: each provider is built on its query and feeds a client data
    // set, so the three are constructed in that order and destroyed in reverse.
    TIBQuery qryEstacoes;
    TDataSetProvider dspEstacoes;
    TClientDataSet cdsEstacoes;
    TIBQuery qryReservas;
    TDataSetProvider dspReservas;
    TClientDataSet cdsReservas;
    TDataSource dsReservas;

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    bool eventFilter(QObject* Alvo, QEvent* Evento) override;
    void cboTipoChange();
    void cboEstacaoChange();

private:
    void CriarComponentes();
    // Closes and reopens the list with the statement and parameters it has.
    void ReabrirReservas();
    // Runs from cdsReservas.AfterOpen, when the fields exist.
    void FormatarCampos();

    // Finds the description of a typed code in edtCodigoExit.
    TProdutos FProdutos;
};
