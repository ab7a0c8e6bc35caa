// Unit fmDlgParamRelOrdemProducao: the two small dialogs that ask for an
// order's number and print it: "Visualizar Ordem de Produção" (the printed
// order, the dialog stays open for the next) and "Histórico da Ordem de
// Produção" (its history, then the dialog closes).
#pragma once

#include <fmDlgOkCancelHelp.h>

class QToolButton;
class TztEdit;

class TfrmDlgParamRelOrdemProducao : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelOrdemProducao(QWidget* Owner = nullptr) : TfrmDlgParamRelOrdemProducao(false, Owner) {}
    static void Executar();

    void edtOPExit();
    void spdFindOPClick();
    void btnOkClick();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TztEdit* edtOP{};
    QToolButton* spdFindOP{};
    TztEdit* edtCodProduto{};
    TztEdit* edtDescProduto{};

protected:
    TfrmDlgParamRelOrdemProducao(bool Historico, QWidget* Owner);

private:
    bool FHistorico;
};

class TfrmDlgParamRelHistoricoOrdemProducao : public TfrmDlgParamRelOrdemProducao {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelHistoricoOrdemProducao(QWidget* Owner = nullptr)
        : TfrmDlgParamRelOrdemProducao(true, Owner) {}
    static void Executar();
};
