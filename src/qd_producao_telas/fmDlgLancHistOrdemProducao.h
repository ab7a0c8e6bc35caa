// Unit fmDlgLancHistOrdemProducao: "Lançamento de Histórico da Ordem de
// Produção": a line written by hand into an order's history, in a
// transaction of its own.
#pragma once

#include <fmDlgOkCancelHelp.h>

class QToolButton;
class TztEdit;

class TfrmDlgLancHistOrdemProducao : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgLancHistOrdemProducao(QWidget* Owner = nullptr);
    static void Executar();

    void edtOPExit();
    void btnOkClick();

    TztEdit* edtOP{};
    QToolButton* spdFindOP{};
    TztEdit* edtCodProduto{};
    TztEdit* edtDescProduto{};
    TztEdit* edtObs{};
};
