// Unit fmDlgLanTransferenciasFinanceiras: a transfer between two
// available-funds accounts (cash and banks), posted at once: "De:" is
// credited, "Para:" debited. Also the deletion of a stored financial
// transaction (TfrmDlgExclusaoTransFinanceiras).
#pragma once

#include "fmDlgCustomLanDespRec.h"

class QTableWidget;

class TfrmDlgLanTransferenciasFinanceiras : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgLanTransferenciasFinanceiras(QWidget* Owner = nullptr);
    static void Executar();

    void edtDeExit();
    void edtParaExit();
    void btnLancarClick();

    TCampoContaLancamento De;
    TCampoContaLancamento Para;
    TztEdit* edtData{};
    TNumEdit* edtValor{};
    TztEdit* edtHistorico{};
    QPushButton* btnLancar{};
    QPushButton* btnFechar{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    // Leaving a side: empty clears it, the other side's code or an account
    // outside the available funds is cleared with Aviso.
    void SairDaConta(TCampoContaLancamento& Campo, const TCampoContaLancamento& Outra, const QString& Aviso);
    void Pesquisar(TCampoContaLancamento& Campo, const TCampoContaLancamento& Outra);
};

class TfrmDlgExclusaoTransFinanceiras : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgExclusaoTransFinanceiras(QWidget* Owner = nullptr);
    // Transacao above 0 (from the query) is looked up at once.
    static void Executar(int Transacao = 0);

    void edtCodigoExit();
    void btnConfirmarClick();

    TNumEdit* edtCodigo{};
    TztEdit* edtDtOcorrencia{};
    TztEdit* edtDtTransacao{};
    TztEdit* edtHistorico{};
    QTableWidget* dbgLancamentos{};
    QPushButton* btnConfirmar{};
    QPushButton* btnFechar{};

private:
    void Limpar();
};
