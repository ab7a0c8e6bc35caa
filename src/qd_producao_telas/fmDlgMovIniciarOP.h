// Unit fmDlgMovIniciarOP: the movement dialogs of a production order. The
// base is the start dialog ("Iniciar/Reiniciar Ordem de Produção"); pause,
// cancel, pointing and finishing derive from it and share its order look-up,
// its situation choice and its clearing. Each movement runs in one
// transaction of its own, committed only when the move and its history row
// are both written.
#pragma once

#include <fmDlgOkCancelHelp.h>
#include <uMovimentosOrdemProducao.h>

class QGroupBox;
class QGridLayout;
class QPlainTextEdit;
class QToolButton;
class TztEdit;

class TfrmDlgMovIniciarOP : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgMovIniciarOP(QWidget* Owner = nullptr) : TfrmDlgMovIniciarOP(TMovimentoOP::Iniciar, Owner) {}

    virtual void LimparCampos();
    // Leaving the order's number: the order admitted by the move, or a box
    // saying why not and every field emptied.
    virtual void edtOPExit();
    void edtCodSituacaoExit();
    void spdFindOPClick();
    void spdFindSituacoesClick();
    // The movement; the dialog closes when it went through.
    virtual void btnOkClick();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TMovimentoOP Movimento() const { return FMovimento; }

    TztEdit* edtOP{};
    QToolButton* spdFindOP{};
    TztEdit* edtCodProduto{};
    TztEdit* edtDescProduto{};
    TztEdit* edtStatusAtual{};
    TztEdit* edtFaseAtual{};
    TztEdit* edtSituacaoAtual{};
    TztEdit* edtNrReq{};
    TztEdit* edtStatusReq{};
    TztEdit* edtDtLancamento{};
    TztEdit* edtDtInicioProducao{};
    TztEdit* edtDtFimProducao{};
    TztEdit* edtQtdeProduzir{};
    TztEdit* edtQtdeProduzida{};
    TztEdit* edtQtdeNaoProduzida{};
    TztEdit* edtCodSituacao{};
    QToolButton* spdFindSituacoes{};
    TztEdit* edtSituacaoNova{};
    TztEdit* edtStatusNovo{};
    TztEdit* edtFaseNova{};
    TztEdit* edtObs{};
    QPlainTextEdit* memExplicacao{};
    QGroupBox* grpNova{};

protected:
    TfrmDlgMovIniciarOP(TMovimentoOP Movimento, QWidget* Owner);
    // The order as loaded (Id 0 when none).
    TDadosOrdemProducao FOrdem;
    QString StatusAtual, FaseAtual;
    QGridLayout* FGradeNova{};

private:
    void CriarComponentes();
    TMovimentoOP FMovimento;
};

class TfrmDlgMovPausarOP : public TfrmDlgMovIniciarOP {
    Q_OBJECT
public:
    explicit TfrmDlgMovPausarOP(QWidget* Owner = nullptr) : TfrmDlgMovIniciarOP(TMovimentoOP::Pausar, Owner) {}
};

class TfrmDlgMovCancelarOP : public TfrmDlgMovIniciarOP {
    Q_OBJECT
public:
    explicit TfrmDlgMovCancelarOP(QWidget* Owner = nullptr) : TfrmDlgMovIniciarOP(TMovimentoOP::Cancelar, Owner) {}
};
