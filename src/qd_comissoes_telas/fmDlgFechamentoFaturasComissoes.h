// Unit fmDlgFechamentoFaturasComissoes: the closing of the sellers' commission
// invoices whose period ended, each into a credit on the seller's account and
// a payable due on the chosen day.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <DB.h>
#include <DBClient.h>

class QMenu;
class TAction;
class TDBGrid;
class TztEdit;

class TfrmDlgFechamentoFaturasComissoes : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgFechamentoFaturasComissoes(QWidget* Owner = nullptr);
    ~TfrmDlgFechamentoFaturasComissoes() override;

    static void Abrir();
    // The open invoices whose period ended, every one chosen.
    void CarregarFaturas();
    void btnOkClick();
    void actVisualizarFaturaExecute();

    TClientDataSet cdsFaturas;
    TDataSource dsFaturas;
    TDBGrid* dbgFaturas{};
    TztEdit* edtDataVencimento{};
    TAction* actVisualizarFatura{};

private:
    void CriarComponentes();
    QMenu* FMenu{};
};
